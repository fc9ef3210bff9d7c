#include "GameModel/ships/config/qenShipConfiguration.h"

#include <string>

#include "BaseKit/config/qenIniRegistry.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez::Qen {

igSmartPointer<qenShipConfiguration> g_pShipConfig;
igSmartPointer<qenRepairConfiguration> g_pRepairConfig;

IG_IMPLEMENT_CLASS(qenShipConfiguration, GameModel, IG_CONCRETE)

void qenShipConfiguration::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(motionInterval).def(0.1f);
  IG_F(updateInterval).def(0.66f);
  IG_F(updateCrewEffectsInterval).def(5.0f);
  IG_F(updateGroupStrengthInterval).def(10.0f);
  IG_F(maxFrame).def(3.0f);
  IG_F(directionalEffectsInterval).def(1.0f);
  IG_F(damageInterval).def(1.0f);
  IG_F(disregardRangeMult).def(1.1f);
  IG_F(shipInteractionRange).def(10000.0f);
  IG_F(avatarInteractionRange).def(200.0f);
  IG_F(smapInteractionRange).def(400.0f);
  IG_F(clientShipInteractionRange).def(10000.0f);
  IG_F(clientAvatarInteractionRange).def(200.0f);
  IG_F(clientSmapInteractionRange).def(400.0f);
  IG_F(shipPickUpRange).def(200.0f);
  IG_F(avatarPickUpRange).def(200.0f);
  IG_F(smapPickUpRange).def(400.0f);
  IG_F(shipLocalChatRange).def(1000.0f);
  IG_F(avatarLocalChatRange).def(30.0f);
  IG_F(smapLocalChatRange).def(100.0f);
  IG_F(speedMult).def(6.0f);
  IG_F(turnMult).def(1.0f);
  IG_F(cargoUnitWeight).def(1.0f);
  IG_F(defaultEngagmentInterval).def(0.5f);
  IG_F(draftPercentageSlowStart).def(1.0f);
  IG_F(draftPercentageSlowEnd).def(2.0f);
  IG_F(draftEndSpeedMult).def(0.1f);
  IG_F(initialGarageSlots).def(3);
  IG_F(maxDrydockSlots).def(100u);
  IG_F(damageAreaRepairType);
  IG_F(damageAreaRepairPriority);
  IG_F(shipWindSpeeds);
  IG_F(turningRateSpeedIndicies);
  IG_F(defaultThrottleValues);
  IG_F(staticFriction).def(0.1f);
  IG_F(dynamicFriction).def(0.1f);
  IG_F(restitution).def(0.75f);
  IG_F(physicsFrameRate).def(30.0f);
  IG_F(maxSpottingRangeM).def(2000.0f);
  IG_F(ucFlagPriceGold).def(10);
  IG_F(ucSailPriceGold).def(10);
  IG_F(shipSpawnSearchRadiusM).def(300.0f);
  IG_F(openSeaSpawnSearchRadiusM).def(300.0f);
  IG_F(levelCap).def(0);
}

bool qenShipConfiguration::initFromRegistry(igRegistry* registry, const char* section) {
  const char* name = section ? section : "";
  setName(name);
  const int main = registry != nullptr ? registry->findSection(name) : -1;
  if (main < 0) {
    NETBASE_LOG(LogSevError, Log::ShipInitialization, "qenShipConfiguration failed to find its section");
    return false;
  }
  readObjectFromRegistry(this, registry, main, false, false);

  const std::string arraysName = (std::string(name) + "Arrays").substr(0, 255);
  const int arrays = registry->findSection(arraysName.c_str());
  if (arrays < 0) {
    NETBASE_LOG(LogSevError, Log::ShipInitialization, "qenShipConfiguration failed to find the dynamic arrays section");
    return false;
  }
  if (!readEnumEnumArrayFromRegistry(this, k_damageAreaRepairType, qenEnums::getDamageAreaMetaEnum(),
                                     qenEnums::getRepairAreaMetaEnum(), registry, arrays, false,
                                     qenEnums::REPAIR_AREA_NONE)) {
    NETBASE_LOG(LogSevError, Log::ShipInitialization, "couldn't init qenShipConfiguration because of repair types.");
    return false;
  }
  if (!readEnumNumberArrayFromRegistry(this, k_damageAreaRepairPriority, qenEnums::getDamageAreaMetaEnum(), registry,
                                       arrays, false, 0.0f)) {
    NETBASE_LOG(LogSevError, Log::ShipInitialization, "couldn't init qenShipConfiguration because of repair priority.");
    return false;
  }
  if (!readEnumNumberArrayFromRegistry(this, k_shipWindSpeeds, qenEnums::getWINDSPEEDSMetaEnum(), registry, arrays,
                                       false, 0.0f)) {
    NETBASE_LOG(LogSevError, Log::ShipInitialization, "couldn't init qenShipConfiguration because of wind speeds ");
    return false;
  }
  for (float& speed : _shipWindSpeeds) speed *= kKnotsToCmPerSecond;
  if (!readEnumNumberArrayFromRegistry(this, k_turningRateSpeedIndicies, qenEnums::getTURN_RATESMetaEnum(), registry,
                                       arrays, false, 0.0f)) {
    NETBASE_LOG(LogSevError, Log::ShipInitialization,
                "couldn't init qenShipConfiguration because of turn speed indices");
    return false;
  }
  for (float& speed : _turningRateSpeedIndicies) speed *= kKnotsToCmPerSecond;
  if (!readEnumNumberArrayFromRegistry(this, k_defaultThrottleValues, qenEnums::getSAIL_TYPEMetaEnum(), registry,
                                       arrays, false, 0.0f)) {
    // Our own wording: the throttle presets had no text of their own.
    NETBASE_LOG(LogSevError, Log::ShipInitialization,
                "couldn't init qenShipConfiguration because of default throttle values.");
    return false;
  }
  return true;
}

namespace shipConfiguration {
// The range of the actor type among the ship (ships and forts), avatar and sailing-map ranges.
float pickRange(qenEnums::ACTOR_TYPE type, float ship, float avatar, float smap, const char* what) {
  switch (type) {
    case qenEnums::ACTOR_SHIP:
    case qenEnums::ACTOR_FORT:
      return ship;
    case qenEnums::ACTOR_AVATAR:
      return avatar;
    case qenEnums::ACTOR_SAILINGMAP:
      return smap;
    default:
      NETBASE_LOG(LogSevAssert, Log::ShipInitialization, "Invalid actor type in %s: %d", what, static_cast<int>(type));
      return 0.0f;
  }
}

bool areaInRange(qenEnums::DamageArea area, const char* what) {
  if (area >= 0 && area < qenShipConfiguration::kDamageAreas) return true;
  NETBASE_LOG(LogSevAssert, Log::ShipInitialization, "Invalid damage area in %s: %d", what, static_cast<int>(area));
  return false;
}
}  // namespace shipConfiguration

float qenShipConfiguration::getInteractionRange(qenEnums::ACTOR_TYPE type) const {
  return shipConfiguration::pickRange(type, _shipInteractionRange, _avatarInteractionRange, _smapInteractionRange,
                                      "getInteractionRange");
}

float qenShipConfiguration::getClientInteractionRange(qenEnums::ACTOR_TYPE type) const {
  return shipConfiguration::pickRange(type, _clientShipInteractionRange, _clientAvatarInteractionRange,
                                      _clientSmapInteractionRange, "getClientInteractionRange");
}

float qenShipConfiguration::getPickUpRange(qenEnums::ACTOR_TYPE type) const {
  return shipConfiguration::pickRange(type, _shipPickUpRange, _avatarPickUpRange, _smapPickUpRange, "getPickUpRange");
}

float qenShipConfiguration::getLocalChatRange(qenEnums::ACTOR_TYPE type) const {
  return shipConfiguration::pickRange(type, _shipLocalChatRange, _avatarLocalChatRange, _smapLocalChatRange,
                                      "getLocalChatRange");
}

qenEnums::RepairArea qenShipConfiguration::getRepairType(qenEnums::DamageArea area) const {
  if (!shipConfiguration::areaInRange(area, "getRepairType")) return qenEnums::REPAIR_AREA_NONE;
  return _damageAreaRepairType[area];
}

int32_t qenShipConfiguration::getRepairPriority(qenEnums::DamageArea area) const {
  if (!shipConfiguration::areaInRange(area, "getRepairPriority")) return 0;
  return _damageAreaRepairPriority[area];
}

qenEnums::DamageArea qenShipConfiguration::getDamageArea(qenEnums::AIM_TARGET aim, qenEnums::FIRING_ARC side) {
  switch (aim) {
    case qenEnums::AIM_HULL:
      // The four hull areas are numbered like the arcs they face.
      return static_cast<qenEnums::DamageArea>(side);
    case qenEnums::AIM_CREW:
      return qenEnums::DAMAGE_AREA_CREW;
    case qenEnums::AIM_SAILS:
      return qenEnums::DAMAGE_AREA_UNKNOWN_MAST;
    default:
      return qenEnums::DAMAGE_AREA_UNKNOWN;
  }
}

IG_IMPLEMENT_CLASS(qenRepairConfiguration, GameModel, IG_CONCRETE)

void qenRepairConfiguration::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(outOfCombatRepairCrewPercent).def(0.5f);
  IG_F(restRepairCrewPercent).def(0.5f);
  IG_F(repairZeroCrewMult).def(0.3f);
  IG_F(injuryRecoveryRate).def(0.5f);
  IG_F(boardingInjuryRecoveryRate).def(0.0f);
}

IG_IMPLEMENT_CLASS(qenShipConfigChanged, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenShipConfigChanged)

void installShipConfiguration(qenShipConfiguration* ship, qenRepairConfiguration* repair) {
  g_pShipConfig = ship;
  g_pRepairConfig = repair;
  igSmartPointer<qenShipConfigChanged> changed = qenShipConfigChanged::_instantiateRef();
  qenSendMessage(igSmartPointer<qenMessage>(changed.get()));
}

}  // namespace Zez::Qen
