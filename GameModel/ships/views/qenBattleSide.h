#pragma once
// One side of an ad hoc battle. Here only its nation and summed group strength; its players, AI
// spawns and distress time come with the battle records.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "ModelBase/collections/qenSharedObjectList.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenBattleSide : public qenSharedObject {
  IG_DECLARE_CLASS(qenBattleSide, qenSharedObject)

 public:
  IG_FIELD(qenEnums::Nation, nation);
  IG_FIELD(int32_t, groupStrength);
  IG_GETSET(nation, Nation)
  IG_GETSET(groupStrength, GroupStrength)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenBattleSideList : public qenSharedObjectList<qenBattleSide> {
  IG_DECLARE_CLASS(qenBattleSideList, qenSharedObjectList<qenBattleSide>)
};

}  // namespace Zez::Qen
