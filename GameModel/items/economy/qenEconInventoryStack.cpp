#include "GameModel/items/economy/qenEconInventoryStack.h"

#include <cstdio>
#include <string>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igDataList.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEconInventoryStack, GameModel, IG_CONCRETE)
void qenEconInventoryStack::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(amount).def(0);
  IG_F(cargoType).transient();
  IG_F(cargoTypeKey).def(nullptr);
}

void qenEconInventoryStack::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  classData->setFieldAsChild(k_cargoType, false);
  classData->removeField(k_cargoTypeKey);
}

bool qenEconInventoryStack::postObjectsInit() {
  if (!qenSharedObject::postObjectsInit()) return false;
  qenSharedObject* found = getObjectFromKey(_cargoTypeKey.c_str());
  _cargoType = found != nullptr && found->isOfType(qenInventoryType::getClassMeta())
                   ? static_cast<qenInventoryType*>(found)
                   : nullptr;
  if (!_cargoType) {
    NETBASE_LOG(LogSevError, Log::Inventory, "qenEconInventoryStack references invalid cargo type %s",
                _cargoTypeKey.c_str());
    return false;
  }
  if (_amount <= 0) {
    NETBASE_LOG(LogSevError, Log::Inventory, "qenEconInventoryStack cargo type %s has invalid amount %d",
                _cargoTypeKey.c_str(), _amount);
    return false;
  }
  return true;
}

int64_t qenEconInventoryStack::ownsHowManyUnits(const qenRuleParameters* parameters) const {
  const qenCharacter* character = parameters != nullptr ? parameters->getCharacter() : nullptr;
  return character != nullptr && _cargoType ? character->ownsHowMany(_cargoType.get()) : 0;
}

int64_t qenEconInventoryStack::ownsHowMany(const qenRuleParameters* parameters) const {
  // A stack without a positive amount asks for nothing: its post-initialisation refuses it.
  if (_amount <= 0) return 0;
  return ownsHowManyUnits(parameters) / _amount;
}

Error qenEconInventoryStack::owns(const qenRuleParameters* parameters, int64_t& owned) const {
  owned = ownsHowManyUnits(parameters);
  const int32_t count = parameters != nullptr ? parameters->getCount() : 1;
  // Wide: a count and an amount near their limits must not wrap.
  const int64_t needed = static_cast<int64_t>(count) * _amount;
  return owned < needed ? ErrorCode::InsufficientGoods : ErrorCode::None;
}

Error qenEconInventoryStack::owns(const qenRuleParameters* parameters, qenStringKeyDescList* descriptions,
                                  igBoolList* met) const {
  int64_t owned = 0;
  const Error result = owns(parameters, owned);
  if (descriptions == nullptr) return result;
  if (met == nullptr && result == ErrorCode::None) return result;
  igSmartPointer<qenStringKeyDesc> text = qenStringKeyDesc::create(
      _amount == 1 ? "requirements^econResourceStack1" : "requirements^econResourceStack", true, false);
  text->addFormattedString("COUNT", "%d", _amount);
  text->addStringKey("CARGOTYPE", _cargoType ? _cargoType->getNameKey() : "");
  descriptions->append(text.get());
  if (met != nullptr) met->append(result == ErrorCode::None);
  return result;
}

igStringRef qenEconInventoryStack::getDescription() const {
  char line[512];
  std::snprintf(line, sizeof line, "%3d %s", _amount, _cargoTypeKey.c_str());
  return igStringRef(line);
}

IG_IMPLEMENT_CLASS(qenEconInventoryStackList, GameModel, IG_CONCRETE | IG_ELEMENT(qenEconInventoryStack),
                   IG_DEPENDS(qenEconInventoryStack))
IG_NO_FIELDS(qenEconInventoryStackList)

igStringRef qenEconInventoryStackList::getDescription() const {
  std::string text;
  for (int i = 0; i < getCount(); ++i) {
    if (i > 0) text += "\r\n";
    if (const qenEconInventoryStack* stack = get(i)) text += stack->getDescription().c_str();
  }
  return igStringRef(text.c_str());
}

}  // namespace Zez::Qen
