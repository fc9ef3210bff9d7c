#pragma once
// One room of an encounter definition: the room's file stem, the file its modifications come
// from, the entry's own name, a title, a music override and a modification of its own. The room
// is read on first request and kept.
#include "GameModel/rooms/qenRoom.h"

namespace Zez::Qen {

class qenRoomEntry : public igObject {
  IG_DECLARE_CLASS(qenRoomEntry, igObject)

 public:
  IG_FIELD(igStringRef, roomFile);      // folder and stem under "data\World\Rooms"
  IG_FIELD(igStringRef, roomInfoFile);  // the information file in that folder
  IG_FIELD(igStringRef, name);          // how encounters and the client find the entry
  IG_FIELD(igStringRef, title);
  IG_FIELD(igStringRef, musicThemeOverride);
  IG_FIELD(igSmartPointer<qenRoomMod>, roomMod);
  IG_FIELD(igSmartPointer<qenRoom>, room);  // once loaded

  IG_GETSET(roomFile, RoomFile)
  IG_GETSET(roomInfoFile, RoomInfoFile)
  IG_GETSET(name, Name)
  IG_GETSET(title, Title)
  IG_GETSET(musicThemeOverride, MusicThemeOverride)
  qenRoomMod* getRoomMod() const { return _roomMod.get(); }
  qenRoom* getRoom() const { return _room.get(); }
  void setRoom(qenRoom* room) { _room = room; }

  // A freshly read room, not kept; none when the room file holds no room.
  igSmartPointer<qenRoom> loadRoom() const;
  // The room, read the first time and kept.
  qenRoom* getCachedRoom();
  qenExtraPlacer* findExtraPlacer(const char* name) const;
};

class qenRoomEntryList : public igTObjectList<qenRoomEntry> {
  IG_DECLARE_CLASS(qenRoomEntryList, igTObjectList<qenRoomEntry>)

 public:
  // In list order, names compared ignoring case; none when nothing matches.
  const char* findRoomFileFromRoomName(const char* name) const;
  qenRoomEntry* findRoomEntryFromRoomFile(const char* file) const;
  qenRoomEntry* findRoomEntryFromRoomName(const char* name) const;
};

}  // namespace Zez::Qen
