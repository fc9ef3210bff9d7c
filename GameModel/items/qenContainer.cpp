#include "GameModel/items/qenContainer.h"

#include <climits>

#include "GameModel/frame/qenSharedContainer.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenInventoryType, GameModel, IG_CONCRETE)
void qenInventoryType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(weightPerUnit).def(0.0f);
  IG_F(maxPerStack).def(1);
  IG_F(displayCategoryKey).def("");
  IG_F(tradable).def(true);
  IG_F(canAuction).def(false);
  IG_F(autostack).def(false);
  IG_F(consumedOnUse).def(false);
  IG_F(canDestroy).def(false);
  IG_F(keyTable).def("");
  IG_F(category).def(qenEnums::UNKNOWN_INVENTORY_CATEGORY);
  IG_F(helpDoc).def(false);
  IG_F(icon).def("");
}

IG_IMPLEMENT_CLASS(qenInventoryUnit, GameModel, IG_CONCRETE, IG_DEPENDS(qenInventoryType))
void qenInventoryUnit::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(cargoType);
}

qenContainer* qenInventoryUnit::findContainer() const {
  for (qenSharedObject* up = getParent(); up != nullptr; up = up->getParent()) {
    if (qenContainer* container = qenContainer::dynamicCast(up)) return container;
  }
  return nullptr;
}

IG_IMPLEMENT_CLASS(qenInventoryUnitList, GameModel, IG_CONCRETE | IG_ELEMENT(qenInventoryUnit))
IG_NO_FIELDS(qenInventoryUnitList)

IG_IMPLEMENT_CLASS(qenContainer, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenContainer)

Error qenContainer::canAddItem(qenInventoryUnit*, bool) { return ErrorCode::None; }
Error qenContainer::canMove(const qenRuleParameters*, const qenContainer*) { return ErrorCode::None; }
int qenContainer::canAddHowMany(const qenInventoryType*) const { return INT_MAX; }
qenSharedObject* qenContainer::findOwner() const { return findTopLevelDatabaseObject(this); }

IG_IMPLEMENT_CLASS(qenContainerDescription, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenContainerDescription)

bool qenContainerDescription::typeIsAllowed(const qenInventoryType*) const { return true; }

}  // namespace Zez::Qen
