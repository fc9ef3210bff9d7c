#include "GameModel/items/items/qenCargoTypes.h"

#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/items/items/qenCargoMessages.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace cargoTypes {

// The item type's use check, then after a pass the one zone-server request for the unit: through
// the call's shared-object sender once the call registry is built, the plain message before.
template <class Call, class Sender>
int useThenRequest(qenInventoryType* type, const qenInventoryUnit* unit, qenRuleParameters* parameters, Sender sender) {
  const int result = type->qenInventoryType::use(unit, parameters);
  if (result != static_cast<int>(ErrorCode::None)) return result;
  auto* sent = const_cast<qenInventoryUnit*>(unit);
  if (sender != nullptr) {
    sender(nullptr, sent);
  } else {
    Call{}(sent);
  }
  return static_cast<int>(ErrorCode::None);
}

// The type's post-initialisation shared by the kinds that apply results: the results' own
// conditions join `requirements` (made when absent), then the results are initialised.
bool addResultRequirements(const qenInventoryType* type, qenResultList* results,
                           igSmartPointer<qenRequirementList>& requirements) {
  if (results == nullptr || results->getCount() == 0) {
    NETBASE_LOG(LogSevFatal, Log::Inventory, "No results list for %s", type->getName());
  }
  if (results == nullptr) return true;
  if (!requirements) requirements = qenRequirementList::_instantiateRef();
  results->addIntrinsicRequirements(requirements.get());
  return results->callPostObjectsInit();
}

}  // namespace cargoTypes

IG_IMPLEMENT_CLASS(qenInstaUseCargoType, GameModel, IG_CONCRETE, IG_DEPENDS(qenResultList))
void qenInstaUseCargoType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_category", k_category).def(qenEnums::INSTAUSE);
  f.redeclare("_keyTable", k_keyTable).def("instause");
  f.redeclare("_UIFilter", k_UIFilter).def("filter_default");
  f.redeclare("_helpDoc", k_helpDoc).def(false);
  IG_F(results).construct();
  IG_F(clientEventCount).def(1);
  IG_F(clientEventKey).def("");
}

bool qenInstaUseCargoType::postObjectsInit() {
  if (!qenInventoryType::postObjectsInit()) return false;
  // A shop sells an insta-use item only to those who could take its results.
  return cargoTypes::addResultRequirements(this, _results.get(), _purchaseRequirements);
}

IG_IMPLEMENT_CLASS(qenActivatableCargoType, GameModel, IG_CONCRETE, IG_DEPENDS(igStringRefList))
void qenActivatableCargoType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_keyTable", k_keyTable).def("outfitting");
  f.redeclare("_useNameKey", k_useNameKey).def("use_activate_item");
  f.redeclare("_UIFilter", k_UIFilter).def("filter_outfitting");
  IG_F(selfEffects).construct();
}

void qenActivatableCargoType::preAddToDatabase() {
  qenInventoryType::preAddToDatabase();
  const qenGameEffectManager* manager = qenGameEffectManager::getInstance();
  if (manager == nullptr || !_selfEffects) return;
  for (int32_t i = 0; i < _selfEffects->getCount(); ++i) {
    if (!manager->validateEffect(_selfEffects->get(i))) {
      NETBASE_LOG(LogSevFatal, Log::Skills,
                  "Activatable %s uses effect '%s', but this does not appear to be a legit effect", getName(),
                  _selfEffects->get(i));
    }
  }
}

int qenActivatableCargoType::use(const qenInventoryUnit* unit, qenRuleParameters* parameters) {
  return cargoTypes::useThenRequest<ActivateInventoryUnit>(this, unit, parameters, ActivateInventoryUnitSO);
}

IG_IMPLEMENT_CLASS(qenResultsCargoType, GameModel, IG_CONCRETE, IG_DEPENDS(qenResultList))
void qenResultsCargoType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_keyTable", k_keyTable).def("outfitting");
  f.redeclare("_useNameKey", k_useNameKey).def("use_activate_item");
  f.redeclare("_UIFilter", k_UIFilter).def("filter_outfitting");
  IG_F(results).construct();
}

bool qenResultsCargoType::postObjectsInit() {
  if (!qenInventoryType::postObjectsInit()) return false;
  return cargoTypes::addResultRequirements(this, _results.get(), _activationRequirements);
}

int qenResultsCargoType::use(const qenInventoryUnit* unit, qenRuleParameters* parameters) {
  return cargoTypes::useThenRequest<UseResultsInventory>(this, unit, parameters, UseResultsInventorySO);
}

IG_IMPLEMENT_CLASS(qenMissionCargoType, GameModel, IG_CONCRETE, IG_DEPENDS(igStringRefList))
void qenMissionCargoType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_keyTable", k_keyTable).def("MissionItems");
  f.redeclare("_useNameKey", k_useNameKey).def("use_activate_item");
  f.redeclare("_helpDoc", k_helpDoc).def(false);
  IG_F(seedList).construct();
}

void qenMissionCargoType::preAddToDatabase() {
  qenInventoryType::preAddToDatabase();
  if (!_seedList || _seedList->getCount() == 0) {
    NETBASE_LOG(LogSevFatal, Log::Inventory, "No seed list for %s", getName());
  }
}

int qenMissionCargoType::use(const qenInventoryUnit* unit, qenRuleParameters* parameters) {
  return cargoTypes::useThenRequest<UseMissionInventory>(this, unit, parameters, UseMissionInventorySO);
}

IG_IMPLEMENT_CLASS(qenDialogCargoType, GameModel, IG_CONCRETE)
void qenDialogCargoType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_keyTable", k_keyTable).def("outfitting");
  f.redeclare("_useNameKey", k_useNameKey).def("use_activate_item");
  f.redeclare("_UIFilter", k_UIFilter).def("filter_outfitting");
  IG_F(dialog).def("");
}

void qenDialogCargoType::preAddToDatabase() {
  qenInventoryType::preAddToDatabase();
  if (_dialog.isEmpty()) NETBASE_LOG(LogSevFatal, Log::Inventory, "No dialog specified for %s", getName());
}

int qenDialogCargoType::use(const qenInventoryUnit* unit, qenRuleParameters* parameters) {
  const int result = qenInventoryType::use(unit, parameters);
  if (result != static_cast<int>(ErrorCode::None)) return result;
  if (_dialog.isEmpty()) return static_cast<int>(ErrorCode::InvalidArguments);
  qenMsgCreateCargoDialog::sendMessage(_dialog.c_str(), unit);
  return static_cast<int>(ErrorCode::None);
}

}  // namespace Zez::Qen
