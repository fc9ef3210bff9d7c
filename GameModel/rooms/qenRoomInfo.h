#pragma once
// The record of one room that a process is given when it enters a zone: the room's files, name,
// title, music and string id, and the changes to make to its placers once it is loaded. The four
// change lists follow the record's own fields in its packed form.
#include <cstdint>

#include "BaseKit/data/qenPackedContainers.h"
#include "GameModel/rooms/qenPlacerMod.h"

class CPackedData;

namespace Zez::Qen {

class qenRoomInfo : public igObject {
  IG_DECLARE_CLASS(qenRoomInfo, igObject)

 public:
  IG_FIELD(igStringRef, roomFile);      // folder and stem under "data\World\Rooms"
  IG_FIELD(igStringRef, roomInfoFile);  // the information file in that folder
  IG_FIELD(igStringRef, roomName);
  IG_FIELD(igStringRef, roomTitle);
  IG_FIELD(igStringRef, musicThemeOverride);
  IG_FIELD(bool, silenceMusic);
  IG_FIELD(uint32_t, roomStringID);  // the key of the room manager's maps
  IG_FIELD(igSmartPointer<qenPlacerDeltaList>, placerDeltas);
  IG_FIELD(igSmartPointer<qenExtraPlacerPacketList>, placerAdds);
  IG_FIELD(igSmartPointer<qenSoundDeltaList>, soundDeltas);
  IG_FIELD(igSmartPointer<qenParticleDeltaList>, particleDeltas);

  IG_GETSET(roomFile, RoomFile)
  IG_GETSET(roomInfoFile, RoomInfoFile)
  IG_GETSET(roomName, RoomName)
  IG_GETSET(roomTitle, RoomTitle)
  IG_GETSET(musicThemeOverride, MusicThemeOverride)
  IG_GETSET(silenceMusic, SilenceMusic)
  IG_GETSET(roomStringID, RoomStringID)
  IG_GET(placerDeltas, PlacerDeltas)
  IG_GET(placerAdds, PlacerAdds)
  IG_GET(soundDeltas, SoundDeltas)
  IG_GET(particleDeltas, ParticleDeltas)

  // The seven fields, then the placer deltas, placer adds, sound and particle deltas.
  void pack(CPackedData* data) const;
  // Reads the same into this record.
  void unpack(CPackedData* data);
};

class qenRoomInfoList : public qenTPacketObjectList<qenRoomInfo> {
  IG_DECLARE_CLASS(qenRoomInfoList, qenTPacketObjectList<qenRoomInfo>)

 public:
  // The count, then each record in full; nothing for more records than a count can carry.
  void pack(CPackedData* data) const override;
  // Replaces the records held.
  void unpack(CPackedData* data) override;
};

}  // namespace Zez::Qen
