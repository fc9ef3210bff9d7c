#include "GameModel/items/qenContainer.h"

#include <climits>

#include "GameModel/frame/qenSharedContainer.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenInventoryType, GameModel, IG_CONCRETE)
void qenInventoryType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(tradable).def(true);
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
