#include "GameModel/items/items/qenInventoryUnit.h"

#include "GameModel/items/qenContainer.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenInventoryUnit, GameModel, IG_CONCRETE, IG_DEPENDS(qenInventoryType))
void qenInventoryUnit::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(cargoType);
}

Error qenInventoryUnit::canDestroy(const qenRuleParameters*, bool) const {
  return _cargoType && !_cargoType->_canDestroy ? ErrorCode::Generic : ErrorCode::None;
}

qenContainer* qenInventoryUnit::findContainer() const {
  for (qenSharedObject* up = getParent(); up != nullptr; up = up->getParent()) {
    if (qenContainer* container = qenContainer::dynamicCast(up)) return container;
  }
  return nullptr;
}

IG_IMPLEMENT_CLASS(qenInventoryUnitList, GameModel, IG_CONCRETE | IG_ELEMENT(qenInventoryUnit))
IG_NO_FIELDS(qenInventoryUnitList)

void qenInventoryUnit::setEquipSlot(int32_t slot) {
  if (_equipSlot == slot) return;
  _equipSlot = slot;
  markDirty();
}

}  // namespace Zez::Qen
