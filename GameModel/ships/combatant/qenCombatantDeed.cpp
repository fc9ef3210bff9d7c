#include "GameModel/ships/combatant/qenCombatantDeed.h"

#include "GameModel/rules/qenRequirement.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCombatantDeed, GameModel, IG_CONCRETE)

void qenCombatantDeed::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(combatantType);
  IG_F(maxLives).def(1);
  IG_F(modifierString);
  IG_F(allowDurabilityTransfer).def(true);
}

int qenCombatantDeed::getCombatLevel() const {
  const qenShipTypeConstants* type = qenCombatant::getConstantsByName(_combatantType.c_str());
  const qenStaticCombatantConstants* constants = type ? type->getStaticConstants() : nullptr;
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
  igSmartPointer<qenCombatant> ship = qenCombatant::_instantiateRef();
  ship->setDeedName(getName());
  ship->setDeed(this);
  ship->setConstantsName(_combatantType);
  ship->setCombatantName(shipName ? shipName : "");
  ship->setLives(_maxLives);
  ship->setContainerID(static_cast<int32_t>(containerId));
  if (qenContainer* hold = ship->getInventory())
    hold->setContainerPermissions(qenContainerPermissions::create(ownerLocalId, !isAI).get());
  if (customization) ship->getShipCustomization()->setSettings(customization);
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

}  // namespace Zez::Qen
