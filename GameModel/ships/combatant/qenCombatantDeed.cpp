#include "GameModel/ships/combatant/qenCombatantDeed.h"

#include <string>

#include "GameModel/rules/qenReqShipUse.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/skills/modifiers/qenAttributeManager.h"
#include "GameModel/skills/modifiers/qenModifier.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace combatantDeed {
const char* orEmpty(const char* text) { return text ? text : ""; }

qenStaticCombatantConstants* staticConstantsOf(const qenCombatantDeed& deed) {
  const qenShipTypeConstants* type = deed.getShipConstants();
  return type ? type->getStaticConstants() : nullptr;
}
}  // namespace combatantDeed

IG_IMPLEMENT_CLASS(qenCombatantDeed, GameModel, IG_CONCRETE, IG_DEPENDS(qenModifierList))

void qenCombatantDeed::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(combatantType);
  IG_F(maxLives).def(1);
  IG_F(modifierString);
  IG_F(modifiers).construct().transient();
  IG_F(captureDeedExists).def(false);
  IG_F(allowDurabilityTransfer).def(true);
  f.redeclare("_keyTable", k_keyTable).def("shipNames");
  f.redeclare("_useNameKey", k_useNameKey).def("use_activate_deed");
  f.redeclare("_UIFilter", k_UIFilter).def("filter_outfitting");
}

bool qenCombatantDeed::postObjectsInit() {
  igSmartPointer<qenReqOpenGarageSlot> garageSlot = qenReqOpenGarageSlot::_instantiateRef();
  appendActivationRequirement(garageSlot.get());
  igSmartPointer<qenReqControlType> onFoot = qenReqControlType::_instantiateRef();
  onFoot->setControlType(qenEnums::ACTOR_AVATAR);
  appendActivationRequirement(onFoot.get());
  igSmartPointer<qenReqEncounterType> inPort = qenReqEncounterType::_instantiateRef();
  inPort->setType(qenEnums::ZONE_PERSISTENT);
  inPort->setDisplayKey("requirements^qenReqEncounterType_port");
  appendActivationRequirement(inPort.get());

  qenAttributeManager* attributes = qenAttributeManager::getInstance();
  qenStackingCategory* category = attributes ? attributes->findStackingCategory("Deed") : nullptr;
  if (category == nullptr)
    NETBASE_LOG(LogSevError, Log::Characteristics, "Unable to find stacking category \"deeds\" for deed %s",
                combatantDeed::orEmpty(getName()));
  const bool parsed = _modifiers->parseModifierString(_modifierString.c_str(), category);

  const std::string captureName = std::string(combatantDeed::orEmpty(getName())) + "_capture";
  _captureDeedExists = findCombatantDeed(captureName.c_str()) != nullptr;
  return parsed && qenInventoryType::postObjectsInit();
}

int qenCombatantDeed::use(const qenInventoryUnit* unit, qenRuleParameters* parameters) {
  const int result = qenInventoryType::use(unit, parameters);
  if (result != 0) return result;
  igSmartPointer<qenMsgUseDeed> message = qenMsgUseDeed::_instantiateRef();
  message->setUnit(const_cast<qenInventoryUnit*>(unit));
  qenSendMessage(message);
  return 0;
}

qenEnums::OutfitSize qenCombatantDeed::getOutfitSize() const {
  const qenStaticCombatantConstants* constants = combatantDeed::staticConstantsOf(*this);
  return constants ? constants->getOutfitSize() : qenEnums::MAX_OUTFIT;
}

void qenCombatantDeed::collectModifiers(qenModifierList* list) {
  if (list != nullptr) _modifiers->collect(list, 1.0F);
}

uint32_t qenCombatantDeed::getSkirmishPointValue() const {
  const qenStaticCombatantConstants* constants = combatantDeed::staticConstantsOf(*this);
  return constants ? constants->getSkirmishPointValue() : 0;
}

qenShipTypeConstants* qenCombatantDeed::getShipConstants() const {
  if (_combatantType.isEmpty()) return nullptr;
  return qenCombatant::getConstantsByName(_combatantType.c_str());
}

int qenCombatantDeed::getCombatLevel() const {
  const qenStaticCombatantConstants* constants = combatantDeed::staticConstantsOf(*this);
  if (constants != nullptr && constants->getCombatLevel() != -1) return constants->getCombatLevel();
  return getLevel();
}

qenCombatantDeed* qenCombatantDeed::findCombatantDeed(const char* name) {
  igSmartPointer<qenSharedObject> found = findByName(getClassMetaSafe(), name);
  // The object manager holds the deed, so the plain pointer stays valid.
  return qenCombatantDeed::dynamicCast(found.get());
}

igSmartPointer<qenCombatant> qenCombatantDeed::createNewCombatant(const char* shipName, int ownerLocalId,
                                                                  unsigned containerId, bool isAI,
                                                                  const qenShipCustomizationNP* customization) {
  qenShipTypeConstants* type = getShipConstants();
  if (type == nullptr) {
    NETBASE_LOG(LogSevError, Log::ShipInitialization, "Unable to find ship constants %s in createNewCombatant",
                combatantDeed::orEmpty(_combatantType.c_str()));
    return nullptr;
  }
  igSmartPointer<qenCombatant> ship = qenCombatant::_instantiateRef();
  ship->setDeedName(getName());
  ship->setDeed(this);
  ship->init(type->getName());
  if (ship->getShipConstants() == nullptr) {
    NETBASE_LOG(LogSevError, Log::ShipInitialization, "qenCombatantView::createNewCombatantView failed to create %s",
                combatantDeed::orEmpty(type->getName()));
    return nullptr;
  }
  ship->setCombatantName(shipName ? shipName : "");
  ship->setLives(_maxLives);
  ship->setContainerID(static_cast<int32_t>(containerId));

  const qenStaticCombatantConstants* constants = type->getStaticConstants();
  const char* descriptionName = constants ? constants->getContainerDescriptionString() : nullptr;
  igSmartPointer<qenSharedObject> found =
      findByName(qenContainerDescription::getClassMetaSafe(), combatantDeed::orEmpty(descriptionName));
  qenContainerDescription* description = qenContainerDescription::dynamicCast(found.get());
  if (description == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Inventory,
                "Unable to find container description %s for ship deed type %s for player %d",
                combatantDeed::orEmpty(descriptionName), combatantDeed::orEmpty(getName()), ownerLocalId);
    return nullptr;
  }

  igSmartPointer<qenContainer> hold = qenContainer::_instantiateRef();
  hold->setContainerDescription(description);
  hold->setParentId(getId());
  hold->setContainerPermissions(qenContainerPermissions::create(ownerLocalId, !isAI).get());
  ship->setInventory(hold);

  if (const qenInventoryUnitList* outfitting =
          constants ? (isAI ? constants->getAIOutfitting() : constants->getOutfitting()) : nullptr) {
    for (int i = 0; i < outfitting->getCount(); ++i) {
      const qenInventoryUnit* unit = outfitting->get(i);
      qenInventoryType* unitType = unit ? unit->getCargoType() : nullptr;
      if (unitType == nullptr) continue;
      igSmartPointer<qenInventoryUnit> fresh = unitType->createUnit(unit->getCount(), 1);
      ship->addOutfitting(fresh.get(), false);
    }
  }
  hold->autoEquip(nullptr);

  if (customization)
    ship->getShipCustomization()->setSettings(customization);
  else
    ship->getShipCustomization()->setToDefaults();

  ship->addToDatabase(-1);

  const char* ammo = constants ? constants->getStartingAmmo() : nullptr;
  if (ammo != nullptr && *ammo != '\0')
    if (const qenInventoryUnit* unit = hold->findByTypeName(ammo))
      ship->setStartupAmmoType(qenCannonShotType::dynamicCast(unit->getCargoType()));
  return ship;
}

igSmartPointer<qenCombatant> qenCombatantDeed::createCombatantFromDeedType(
    const char* deedName, int ownerLocalId, unsigned containerId, bool isAI,
    const qenShipCustomizationNP* customization) {
  qenCombatantDeed* deed = findCombatantDeed(deedName);
  if (deed == nullptr) {
    NETBASE_LOG(LogSevError, Log::ShipInitialization, "Unable to find deed type %s in createFromDeed",
                deedName ? deedName : "");
    return nullptr;
  }
  return deed->createNewCombatant("", ownerLocalId, containerId, isAI, customization);
}

IG_IMPLEMENT_CLASS(qenMsgUseDeed, GameModel, IG_CONCRETE, IG_DEPENDS(qenInventoryUnit))
void qenMsgUseDeed::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(unit);
}

}  // namespace Zez::Qen
