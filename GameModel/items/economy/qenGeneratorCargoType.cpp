#include "GameModel/items/economy/qenGeneratorCargoType.h"

#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/rules/qenItemRules.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenGeneratorCargoType, GameModel, IG_CONCRETE)
void qenGeneratorCargoType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_keyTable", k_keyTable).def("outfitting");
  f.redeclare("_useNameKey", k_useNameKey).def("use_generate_item");
  f.redeclare("_useAllNameKey", k_useAllNameKey).def("use_generate_items");
  f.redeclare("_UIFilter", k_UIFilter).def("filter_outfitting");
  f.redeclare("_alwaysConsume", k_alwaysConsume).def(true);
  IG_F(generates).def(nullptr);
  IG_F(generateCount).def(1);
  IG_F(generatesType);
}

bool qenGeneratorCargoType::postObjectsInit() {
  if (!qenInventoryType::postObjectsInit()) return false;
  if (_generateCount < 1)
    NETBASE_LOG(LogSevFatal, Log::Inventory, "Generator %s is set to produce %d units", getName(), _generateCount);
  igSmartPointer<qenReqFitItem> fit = qenReqFitItem::_instantiateRef();
  fit->setCount(_generateCount);
  fit->setObjectKey(_generates.c_str());
  appendActivationRequirement(fit.get());
  qenSharedObject* found = getObjectFromKey(_generates.c_str());
  _generatesType = found != nullptr && found->isOfType(qenInventoryType::getClassMeta())
                       ? static_cast<qenInventoryType*>(found)
                       : nullptr;
  if (!_generatesType) {
    NETBASE_LOG(LogSevError, Log::Inventory, "Generator %s produces invalid cargo type %s", getName(),
                _generates.c_str() != nullptr ? _generates.c_str() : "");
    return false;
  }
  return true;
}

int qenGeneratorCargoType::use(const qenInventoryUnit* unit, qenRuleParameters* parameters) {
  const int result = qenInventoryType::use(unit, parameters);
  if (result != static_cast<int>(ErrorCode::None)) return result;
  auto* sent = const_cast<qenInventoryUnit*>(unit);
  if (UseInventoryGeneratorSO != nullptr) {
    UseInventoryGeneratorSO(nullptr, sent);
  } else {
    UseInventoryGenerator{}(sent);  // the same message, before the call registry is built
  }
  return static_cast<int>(ErrorCode::None);
}

}  // namespace Zez::Qen
