#include "GameModel/items/economy/qenEconStructureDeedType.h"

#include "BaseKit/data/qenPackedObject.h"
#include "BaseKit/frame/qenMessages.h"
#include "BaseKit/frame/qenMessenger.h"
#include "BaseKit/config/qenPreferences.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/items/containers/qenContainerDescription.h"
#include "GameModel/rules/qenCharacterRequirements.h"
#include "GameModel/rules/qenPortRequirements.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "ModelBase/config/qenEconomyConfig.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace econStructureDeedType {

// The economy configuration keeps no field for the cap of stored labour; this is its value.
constexpr int32_t kConfiguredMaxStoredLabor = 259200;

// Appends one line (and with flags, a failed flag) for a check that failed.
void appendFailure(qenStringKeyDescList* descriptions, igBoolList* met, const char* key) {
  if (descriptions == nullptr) return;
  descriptions->append(qenStringKeyDesc::create(key, true, false).get());
  if (met != nullptr) met->append(false);
}

// Whether the character holds the cost (gold with tax, without the gold multiplier); no cost is
// always held.
Error ownsCost(const qenEconResources* cost, const qenRuleParameters* parameters) {
  if (cost == nullptr) return ErrorCode::None;
  return cost->owns(parameters, false, nullptr, nullptr, true);
}

bool isEmptyCost(const qenEconResources* cost) { return cost == nullptr || cost->isEmpty(); }

}  // namespace econStructureDeedType

IG_IMPLEMENT_CLASS(qenEconStructureDeedType, GameModel, IG_CONCRETE,
                   IG_DEPENDS(igStringRefList, qenEconResources, qenResultList))
void qenEconStructureDeedType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_keyTable", k_keyTable).def("structures");
  f.redeclare("_useNameKey", k_useNameKey).def("use_activate_structure_deed");
  f.redeclare("_UIFilter", k_UIFilter).def("filter_outfitting");
  f.redeclare("_showConfirmDialogName", k_showConfirmDialogName).def("qenUIBuildStructureConfirmHandler");
  IG_F(structureNameKey).def("");
  IG_F(structureIcon).def("");
  IG_F(structureCategories).construct();
  IG_F(slotsUsed).def(int8_t{1});
  IG_F(recipeLaborMult).def(-1.0f);
  IG_F(upkeepTimeSpan).def(-1);
  IG_F(maxStoredLabor).def(-1);
  IG_F(portResourceReqs).construct();
  IG_F(constructionTime).def(3600);
  IG_F(constructionResources).construct();
  IG_F(constructionOutput).construct();
  IG_F(constructionStructureReq).def("");
  IG_F(upkeepResources).construct();
  IG_F(initialStoredLabor).def(-1);
  IG_F(results).construct();
}

void qenEconStructureDeedType::setStructureCategories(const std::vector<std::string>& categories) {
  if (!_structureCategories) _structureCategories = igStringRefList::_instantiateRef();
  _structureCategories->removeAll();
  for (const std::string& category : categories) _structureCategories->append(igStringRef(category.c_str()));
}

int32_t qenEconStructureDeedType::getInitialStoredLabor() const {
  if (_initialStoredLabor >= 0) return _initialStoredLabor;
  if (const qenEconomyConfig* config = qenEconomyConfig::getInstance()) return config->getInitialStoredLabor();
  igSmartPointer<qenEconomyConfig> defaults = qenEconomyConfig::_instantiateRef();
  return defaults->getInitialStoredLabor();
}

int32_t qenEconStructureDeedType::getUpkeepTimeSpan() const {
  const qenEconomyConfig* config = qenEconomyConfig::getInstance();
  if (_upkeepTimeSpan == -1 && config != nullptr) return config->getStructureUpkeepTimeSpan();
  return _upkeepTimeSpan;
}

float qenEconStructureDeedType::getRecipeLaborMult() const {
  const qenEconomyConfig* config = qenEconomyConfig::getInstance();
  if (config == nullptr) return _recipeLaborMult;
  if (_recipeLaborMult == -1.0f) return config->getRecipeLaborMult();
  return static_cast<float>(static_cast<double>(_recipeLaborMult) * config->getRecipeLaborMult());
}

int32_t qenEconStructureDeedType::getMaxStoredLabor(const qenRuleParameters*) const {
  if (_maxStoredLabor != -1) return _maxStoredLabor;
  if (qenEconomyConfig::getInstance() == nullptr)
    NETBASE_LOG(LogSevError, Log::Economy,
                "qenEconStructureDeedType::getMaxStoredLabor: Could not get singleton qenEconomyConfig instance, using "
                "defaults defined in ODL.");
  return econStructureDeedType::kConfiguredMaxStoredLabor;
}

bool qenEconStructureDeedType::matchesCategory(const char* category) const {
  if (category == nullptr || !_structureCategories) return false;
  for (int i = 0; i < _structureCategories->getCount(); ++i) {
    const char* held = _structureCategories->get(i);
    if (held != nullptr && qplat::_stricmp(held, category) == 0) return true;
  }
  return false;
}

Error qenEconStructureDeedType::checkUse(qenRuleParameters* parameters, const qenInventoryUnit* unit,
                                         qenStringKeyDescList* descriptions, igBoolList* met) {
  const Error inherited = qenInventoryType::checkUse(parameters, unit, descriptions, met);
  if (inherited != ErrorCode::None && met == nullptr) return inherited;
  const qenControlledZoneObject* controlled = parameters ? parameters->getControlledObj() : nullptr;
  if (controlled == nullptr) return ErrorCode::InvalidOperation;
  if (qenBlockingEffect::isBlockingEffect(*controlled, "BuildEconStructure")) {
    econStructureDeedType::appendFailure(descriptions, met, "Error_StructureBuildingBlocked");
    return ErrorCode::StructureBuildingBlocked;
  }
  const Error cost = econStructureDeedType::ownsCost(_constructionResources.get(), parameters);
  if (cost != ErrorCode::None) {
    if (descriptions != nullptr && met == nullptr)
      descriptions->append(
          qenStringKeyDesc::create((std::string("Error_") + Error_ValueToName(cost)).c_str(), true, false).get());
    return cost;
  }
  return inherited;
}

int qenEconStructureDeedType::use(const qenInventoryUnit* unit, qenRuleParameters* parameters) {
  const int result = qenInventoryType::use(unit, parameters);
  if (result != static_cast<int>(ErrorCode::None)) return result;

  igSmartPointer<qenMsgShowClientEvent> event = qenMsgShowClientEvent::_instantiateRef();
  event->setEvent("BuildStructure");
  igSmartPointer<qenStringKeyDesc> description = qenStringKeyDesc::_instantiateRef();
  description->addStringKey("STRUCTURENAME", _structureNameKey);
  description->addTimePeriod("CONSTRUCTIONTIME", _constructionTime, true);
  event->setDesc(description.get());
  if (_constructionTime == 0) {
    igSmartPointer<qenClientNotificationOverride> notification = qenClientNotificationOverride::_instantiateRef();
    notification->setChatOverride("structures^notifyBuildStructureImmediate");
    event->setOverride(notification.get());
  }
  qenSendMessage(event);

  auto* sent = const_cast<qenInventoryUnit*>(unit);
  if (ActivateStructureDeedSO != nullptr) {
    ActivateStructureDeedSO(nullptr, sent);
  } else {
    ActivateStructureDeed{}(sent);
  }
  return static_cast<int>(ErrorCode::None);
}

bool qenEconStructureDeedType::postObjectsInit() {
  if (!qenInventoryType::postObjectsInit()) return false;
  if (_results && !_results->callPostObjectsInit()) return false;

  if (_slotsUsed > 0) {
    igSmartPointer<qenReqOpenStructureSlots> slots = qenReqOpenStructureSlots::_instantiateRef();
    slots->setOpenSlots(_slotsUsed);
    slots->setOperation(OP_GREATEREQUALS);
    appendActivationRequirement(slots.get());
  }
  if (!_constructionStructureReq.isEmpty()) {
    igSmartPointer<qenReqEconStructure> structure = qenReqEconStructure::_instantiateRef();
    structure->setStructureCategory(_constructionStructureReq);
    appendActivationRequirement(structure.get());
  }
  for (int i = 0; _portResourceReqs && i < _portResourceReqs->getCount(); ++i) {
    igSmartPointer<qenReqPortResource> resource = qenReqPortResource::_instantiateRef();
    resource->setResource(_portResourceReqs->get(i));
    appendActivationRequirement(resource.get());
  }
  igSmartPointer<qenReqFactionStandingRep> standing = qenReqFactionStandingRep::_instantiateRef();
  standing->setFactionName("landmark");
  standing->setFactionRep(qenEnums::FR_NEUTRAL);
  standing->setOperation(OP_GREATEREQUALS);
  appendActivationRequirement(standing.get());
  return true;
}

void qenEconStructureDeedType::preBuildPacket(CPackedData* data, qenEnums::PacketType type,
                                              qenObjectListener* listener) {
  qenInventoryType::preBuildPacket(data, type, listener);
  if (data == nullptr) return;
  packOdlStringRefList(_structureCategories.get(), data);
  packOdlStringRefList(_portResourceReqs.get(), data);
}

bool qenEconStructureDeedType::preParsePacket(CPackedData* data, qenEnums::PacketType type) {
  const bool result = qenInventoryType::preParsePacket(data, type);
  if (data == nullptr) return result;
  // The packet holds the whole lists: reading appends, so a second packet must not add to the first.
  for (igSmartPointer<igStringRefList>* list : {&_structureCategories, &_portResourceReqs}) {
    if (!*list) *list = igStringRefList::_instantiateRef();
    (*list)->removeAll();
    parseOdlStringRefList(list->get(), data);
  }
  return result;
}

IG_IMPLEMENT_CLASS(qenSocWarehouseDeedType, GameModel, IG_CONCRETE, IG_DEPENDS(qenContainerDescription))
void qenSocWarehouseDeedType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_displayCategoryKey", k_displayCategoryKey).def("SocietyConsumables");
  f.redeclare("_tradable", k_tradable).def(false);
  f.redeclare("_showConfirmDialogName", k_showConfirmDialogName).def("qenUIBuildSocWarehouseHandler");
  IG_F(containerDesc).persistent(false);
  IG_F(containerDescKey).def("");
}

bool qenSocWarehouseDeedType::postObjectsInit() {
  if (!qenEconStructureDeedType::postObjectsInit()) return false;
  _containerDesc = qenContainerDescription::dynamicCast(getObjectFromKey(_containerDescKey.c_str()));
  if (_containerDesc) return true;
  NETBASE_LOG(LogSevError, Log::Inventory,
              "qenSocWarehouseDeedType '%s' references invalid container description type '%s'", getObjectKey(),
              _containerDescKey.c_str());
  return false;
}

}  // namespace Zez::Qen
