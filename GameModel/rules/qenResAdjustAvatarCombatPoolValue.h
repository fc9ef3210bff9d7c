#pragma once
// The result that moves one of the controlled object's avatar combat pools by an amount.
#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/rules/qenResult.h"

namespace Zez::Qen {

class qenResAdjustAvatarCombatPoolValue : public qenResult {
  IG_DECLARE_CLASS(qenResAdjustAvatarCombatPoolValue, qenResult)

 public:
  IG_FIELD(qenEnums::AvatarCombatPoolType, poolType);  // -1 (no pool) until the data names one
  IG_FIELD(float, adjustmentAmount);
  IG_GETSET(poolType, PoolType)
  IG_GETSET(adjustmentAmount, AdjustmentAmount)

  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

}  // namespace Zez::Qen
