#pragma once
// The skill generator: an item whose use asks the server for the stacks it lists, refused once
// the character owns them all.
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/items/economy/qenEconInventoryStack.h"

namespace Zez::Qen {

class qenSkillGenCargoType : public qenInventoryType {
  IG_DECLARE_CLASS(qenSkillGenCargoType, qenInventoryType)

 public:
  IG_FIELD_REDECLARE(igStringRef, keyTable);
  IG_FIELD_REDECLARE(igStringRef, useNameKey);
  IG_FIELD_REDECLARE(igStringRef, UIFilter);
  IG_FIELD(igSmartPointer<qenEconInventoryStackList>, stackList);

  qenEconInventoryStackList* getStackList() const { return _stackList.get(); }

  InventoryUseType getUseType() const override { return InventoryUse; }
  // Sends UseSkillGenerator once the use check passes.
  int use(const qenInventoryUnit* unit, qenRuleParameters* parameters) override;
  // The item's own check, then AlreadyOwned_Skill when every stack is owned already.
  Error checkUse(qenRuleParameters* parameters, const qenInventoryUnit* unit, qenStringKeyDescList* descriptions,
                 igBoolList* met) override;
};

}  // namespace Zez::Qen
