#pragma once
// The records of open-sea battles: one side of an ad hoc battle (or a team of a skirmish match)
// with its players, reinforcements and AI ships, and the marker that shows a battle on the
// sailing map. The side's three lists travel whole after its fields, in its packed form and in
// every create and update message.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "GameModel/encounters/qenBattleParticipants.h"
#include "GameModel/ports/skirmish/qenSkirmishSide.h"
#include "ModelBase/collections/qenSharedObjectList.h"

class CPackedData;

namespace Zez::Qen {

class qenBattleSide : public qenSharedObject {
  IG_DECLARE_CLASS(qenBattleSide, qenSharedObject)

 public:
  IG_FIELD(qenEnums::Nation, nation);
  IG_FIELD(float, initialHeading);
  IG_FIELD(igSmartPointer<qenPlayerLocationMappingList>, players);         // not stored
  IG_FIELD(igSmartPointer<qenPlayerLocationMappingList>, reinforcements);  // not stored
  IG_FIELD(igSmartPointer<qenAISpawnList>, AIs);                           // not stored
  IG_FIELD(int64_t, distressedTime);                                       // -1: never
  IG_FIELD(uint16_t, index);
  IG_FIELD(int32_t, groupStrength);
  IG_GETSET(nation, Nation)
  IG_GETSET(initialHeading, InitialHeading)
  IG_GET(players, Players)
  IG_GET(reinforcements, Reinforcements)
  IG_GET(AIs, AIs)
  IG_GETSET(distressedTime, DistressedTime)
  IG_GETSET(index, Index)
  IG_GETSET(groupStrength, GroupStrength)

  // The players' captain levels, the AI ships' levels and the captain levels of reinforcements
  // with an open join prompt, averaged and rounded half up; 0 for none.
  int getAverageLevel() const;
  // Reinforcements whose join prompt is open.
  int getNumActiveAutoJoinPrompts() const;
  // The first player of that character, or null.
  qenPlayerLocationMapping* findPlayer(int64_t characterId) const;
  // Raises the strength to the players' and AI ships' contributions when their sum is greater:
  // a leaving ship never lowers it.
  void updateGroupStrength();
  // Lowers the strength by one player's contribution.
  void removePlayerGSC(const qenPlayerLocationMapping* mapping);

  void preBuildPacket(CPackedData* packet, qenEnums::PacketType type, qenObjectListener* listener) override;
  bool preParsePacket(CPackedData* packet, qenEnums::PacketType type) override;

  // The side's stored fields (a subclass's after them), then the three lists; unpacking empties
  // each list before it reads it.
  virtual void pack(CPackedData* data) const;
  virtual void unpack(CPackedData* data);

 protected:
  // The players' and AI ships' contributions; reinforcements do not count.
  int calculateGroupStrength() const;

 private:
  void packLists(CPackedData* data) const;
  void unpackLists(CPackedData* data);
};

class qenBattleSideList : public qenSharedObjectList<qenBattleSide> {
  IG_DECLARE_CLASS(qenBattleSideList, qenSharedObjectList<qenBattleSide>)
};

// A team of a skirmish match; packed and replicated as a side, its team after the side's fields.
class qenSkirmishBattleSide : public qenBattleSide {
  IG_DECLARE_CLASS(qenSkirmishBattleSide, qenBattleSide)

 public:
  IG_FIELD(qenSkirmishSide, skirmishSide);
  IG_GETSET(skirmishSide, SkirmishSide)

  // The team's enumerator name (the first one listed for a shared value); null outside the
  // enumeration.
  igStringRef getSideName() const;
};

class qenSkirmishBattleSideList : public qenSharedObjectList<qenSkirmishBattleSide> {
  IG_DECLARE_CLASS(qenSkirmishBattleSideList, qenSharedObjectList<qenSkirmishBattleSide>)
};

}  // namespace Zez::Qen
