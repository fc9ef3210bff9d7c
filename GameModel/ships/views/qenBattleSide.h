#pragma once
// The records of open-sea battles: one side of an ad hoc battle, and the marker that shows a
// battle on the sailing map. Their battle logic belongs to the ad hoc battle code.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "GameModel/encounters/qenBattleParticipants.h"
#include "ModelBase/collections/qenSharedObjectList.h"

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
};

class qenBattleSideList : public qenSharedObjectList<qenBattleSide> {
  IG_DECLARE_CLASS(qenBattleSideList, qenSharedObjectList<qenBattleSide>)
};

}  // namespace Zez::Qen
