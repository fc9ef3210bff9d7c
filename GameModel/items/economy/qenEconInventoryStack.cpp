#include "GameModel/items/economy/qenEconInventoryStack.h"

#include "GameModel/character/qenCharacter.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEconInventoryStack, GameModel, IG_CONCRETE)
void qenEconInventoryStack::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(amount).def(0);
  IG_F(cargoType);
}

Error qenEconInventoryStack::owns(const qenRuleParameters* parameters, qenStringKeyDescList*, igBoolList*) const {
  const qenCharacter* character = parameters != nullptr ? parameters->getCharacter() : nullptr;
  const int64_t owned = character != nullptr && _cargoType ? character->ownsHowMany(_cargoType.get()) : 0;
  // Wide: a count and an amount near their limits must not wrap.
  const int64_t needed = static_cast<int64_t>(parameters != nullptr ? parameters->getCount() : 1) * _amount;
  return owned < needed ? ErrorCode::InsufficientGoods : ErrorCode::None;
}

IG_IMPLEMENT_CLASS(qenEconInventoryStackList, GameModel, IG_CONCRETE | IG_ELEMENT(qenEconInventoryStack),
                   IG_DEPENDS(qenEconInventoryStack))
IG_NO_FIELDS(qenEconInventoryStackList)

}  // namespace Zez::Qen
