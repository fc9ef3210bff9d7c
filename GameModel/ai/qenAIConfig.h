#pragma once
// The tuning values of the non-player AI, one set for the process.
#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "platform/engine/core/igSmartPointer.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenAIConfig : public qenConfiguration {
  IG_DECLARE_CLASS(qenAIConfig, qenConfiguration)

 public:
  // Seconds by which two predicted courses with equal controls may differ and still count as one.
  IG_FIELD(float, maxCachedFuturePositionAge);
  IG_FIELD_ARRAY(float, pathfindShapeRadius, 4);
  // Melee places around an avatar: how many, how far out, how many attackers may share one.
  IG_FIELD(uint32_t, attackSlotCount);
  IG_FIELD(float, maxAttackSlotRadiusM);
  IG_FIELD(uint32_t, maxAttackSlotOccupants);

  IG_GETSET(maxCachedFuturePositionAge, MaxCachedFuturePositionAge)
  IG_GETSET(attackSlotCount, AttackSlotCount)
  IG_GETSET(maxAttackSlotRadiusM, MaxAttackSlotRadiusM)
  IG_GETSET(maxAttackSlotOccupants, MaxAttackSlotOccupants)

  // The path-finding shape radius of an actor type; an index outside the table is logged and
  // answers 0.
  float getPathfindShapeRadius(qenEnums::ACTOR_TYPE type) const;
};

// None until the configuration is read.
extern igSmartPointer<qenAIConfig> g_pAIConfig;

}  // namespace Zez::Qen
