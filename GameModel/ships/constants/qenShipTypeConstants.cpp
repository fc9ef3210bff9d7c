#include "GameModel/ships/constants/qenShipTypeConstants.h"

#include <cmath>
#include <cstring>
#include <string>

#include "BaseKit/config/qenIniRegistry.h"
#include "GameModel/ai/qenAIConfig.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/navigation/qenPathEngine.h"
#include "GameModel/physics/qenNxPhysics.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igFolder.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez::Qen {

namespace shipTypeConstants {

// Case-blind comparison of the first `length` characters; a shorter text never matches.
bool startsWithIgnoringCase(const char* text, const char* prefix) {
  const size_t length = std::strlen(prefix);
  if (text == nullptr || std::strlen(text) < length) return false;
  for (size_t i = 0; i < length; ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i]))) {
      return false;
    }
  }
  return true;
}

// The name without the extension of its last path component.
std::string withoutExtension(const char* name) {
  std::string out = name ? name : "";
  const size_t dot = out.find_last_of('.');
  const size_t separator = out.find_last_of("\\/");
  if (dot != std::string::npos && (separator == std::string::npos || dot > separator)) out.erase(dot);
  return out;
}

float toRadians(float degrees) {
  return static_cast<float>(static_cast<double>(degrees) * qenStaticCombatantConstants::kDegreesToRadians);
}

}  // namespace shipTypeConstants

// --- static constants ----------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenStaticCombatantConstants, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenBatteryPositionList, qenCombatantTypeHitLocationList, qenInventoryUnitList))

void qenStaticCombatantConstants::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(shipTypeFriendlyName);
  IG_F(graphicsFileName);
  IG_F(lowResGraphicsFileName);
  IG_F(combatUIFileName).def("ui_battle.xml");
  IG_F(selectionHeight).def(1300.0f);
  IG_F(bowsprayParticle).def("");
  IG_F(bowsprayGeometry).def("");
  IG_F(combatantInfoKey).def("");
  IG_F(alwaysDrawCaptain);
  IG_F(archetype).def(qenEnums::ARCH_UNKNOWN);
  IG_F(batteries).construct();
  IG_F(hitLocations).construct();
  IG_F(sailUVScale);
  IG_F(maxSquareSailRotation);
  IG_F(hullLength);
  IG_F(hullBeam);
  IG_F(heightOffset);
  IG_F(hullWeight);
  IG_F(shipRollSpeedLimit).def(6.0f);
  IG_F(rollPeriod).def(5.0f);
  IG_F(rollAmount).def(5.0f);
  IG_F(pitchPeriod).def(5.0f);
  IG_F(pitchAmount).def(5.0f);
  IG_F(maxHeel);
  IG_F(maxRudderAngle);
  IG_F(containerDescriptionString).def("SmallContainer");
  IG_F(backwardDragMult).def(1.0f);
  IG_F(sidewaysDragMult).def(1.0f);
  IG_F(inertia).def(igVec3f{0.8f, 0.001f, 0.3f});
  IG_F(collisionMass).def(150.0f);
  IG_F(minFP).def(50);
  IG_F(maxFP).def(100);
  IG_F(maxGrunts);
  IG_F(explosionParticle).def("");
  IG_F(explosionSound).def("");
  IG_F(sinkingSound).def("");
  IG_F(sinkSoundStopDepthM).def(20.0f);
  IG_F(sinkBilgePumpStopDepthM).def(0.0f);
  IG_F(bowArcDegrees).def(90);
  IG_F(sternArcDegrees).def(90);
  IG_F(bowArcCos);
  IG_F(sternArcCos);
  IG_F(minGunPercent);
  IG_F(outfittingString);
  IG_F(AIOutfittingString);
  IG_F(outfitting).construct().transient();
  IG_F(AIOutfitting).construct().transient();
  IG_F(startingAmmo).def("");
  IG_F(minProductionCost);
  IG_F(skirmishPointValue).def(1u);
  IG_F(physicsHandle).def(kMeshNotLoaded).transient();
  IG_F(physicsCameraHandle).def(kMeshNotLoaded).transient();
  IG_F(collisionSound);
  IG_F(FXCategoryListName).def("");
  IG_F(customizableFlagName).def("");
  IG_F(flagModelName).def("");
  IG_F(firingArcFileName).def("FiringArc");
  IG_F(firingArcNarrowFileName).def("FiringArcNarrow");
  IG_F(firingArcHeightOffset).def(5.0f);
  IG_F(windIndFileName).def("XYZ");
  IG_F(windIndHeightOffset).def(5.0f);
  IG_F(windIndScale).def(1.5f);
  IG_F(windIndOkMinMult).def(0.3333f);
  IG_F(windIndGoodMinMult).def(0.6667f);
  IG_F(spawnCompiledResultsName).def("");
  IG_F(combatLevel).def(-1);
}

const char* qenStaticCombatantConstants::getLowResGraphicsFileName() const {
  return _lowResGraphicsFileName && *_lowResGraphicsFileName.c_str() ? _lowResGraphicsFileName.c_str()
                                                                     : _graphicsFileName.c_str();
}

qenEnums::OutfitSize qenStaticCombatantConstants::getOutfitSize() const {
  using shipTypeConstants::startsWithIgnoringCase;
  const char* text = _containerDescriptionString.c_str();
  if (startsWithIgnoringCase(text, "Small")) return qenEnums::SMALL;
  if (startsWithIgnoringCase(text, "Medium")) return qenEnums::MEDIUM;
  if (startsWithIgnoringCase(text, "Large")) return qenEnums::LARGE;
  if (startsWithIgnoringCase(text, "VeryLarge")) return qenEnums::VERY_LARGE;
  return qenEnums::HUGE;
}

bool qenStaticCombatantConstants::readConstantsFromRegistry(igRegistry* registry, int section) {
  readObjectFromRegistry(this, registry, section, false, true);
  return true;
}

bool qenStaticCombatantConstants::initFromRegistry(igRegistry* registry, const char* sectionName) {
  using shipTypeConstants::toRadians;
  const int section = registry ? registry->findSection(sectionName) : -1;
  if (section < 0) return false;
  readConstantsFromRegistry(registry, section);

  _maxSquareSailRotation = toRadians(_maxSquareSailRotation);
  _maxHeel = toRadians(_maxHeel);
  _maxRudderAngle = toRadians(_maxRudderAngle);
  _rollAmount = toRadians(_rollAmount);
  _pitchAmount = toRadians(_pitchAmount);
  _shipRollSpeedLimit = toRadians(_shipRollSpeedLimit);
  _collisionMass = static_cast<float>(static_cast<double>(_collisionMass) * kCollisionMassScale);

  for (int n = 0;; ++n) {
    const int battery = registry->findSection(("Battery" + std::to_string(n)).c_str());
    if (battery < 0) break;
    igSmartPointer<qenBatteryPosition> position = qenBatteryPosition::_instantiateRef();
    readObjectFromRegistry(position.get(), registry, battery, false, true);
    position->setPosition(static_cast<uint8_t>(n));
    position->init(this);
    _batteries->append(position.get());
  }

  const int parts = registry->findSection("ShipParts");
  if (parts < 0) {
    NETBASE_LOG(LogSevError, Log::ShipInitialization, "Ship init failed to find the ship parts section");
    return false;
  }
  igSmartPointer<qenCombatantTypeHitLocationList> later = qenCombatantTypeHitLocationList::_instantiateRef();
  for (int32_t i = 0; i < qenShipHitLocation::getCount(); ++i) {
    qenShipHitLocation* part = qenShipHitLocation::get(i);
    igSmartPointer<qenCombatantTypeHitLocation> location =
        qenCombatantTypeHitLocation::create(this, part, registry, parts);
    if (!location) continue;
    if (part->getSolid()) {
      appendHitLocation(location.get());
    } else {
      later->append(location.get());
    }
  }
  for (int32_t i = 0; i < later->getCount(); ++i) appendHitLocation(later->get(i));

  for (int32_t i = 0; i < _hitLocations->getCount(); ++i) {
    qenCombatantTypeHitLocation* parent = _hitLocations->get(i);
    qenShipHitLocationNoRefList* children = parent->getLocation()->getChildList();
    const int32_t childCount = children ? children->getCount() : 0;
    for (int32_t c = 0; c < childCount; ++c) {
      qenShipHitLocation* childPart = children->get(c);
      qenCombatantTypeHitLocation* child = findHitLocation(childPart);
      if (child == nullptr) {
        NETBASE_LOG(LogSevInfo, Log::Outfitting, "No ship location found corresponding to %s on ship %s",
                    childPart->getName(), _shipTypeFriendlyName.c_str());
        continue;
      }
      parent->getChildren()->append(child);
      child->getParents()->append(parent);
    }
  }

  _bowArcCos = static_cast<float>(std::cos(_bowArcDegrees * 0.5 * kDegreesToRadians));
  _sternArcCos = static_cast<float>(std::cos(_sternArcDegrees * 0.5 * kDegreesToRadians));
  initNonPersistentFields();
  return true;
}

void qenStaticCombatantConstants::resetToDefaults() {
  // A fresh record holds the defaults and new lists; holders of the old lists keep them.
  igSmartPointer<qenStaticCombatantConstants> fresh = _instantiateRef();
  igMetaObject* meta = getMeta();
  for (int32_t i = 0; i < meta->getMetaFieldCount(); ++i) {
    igMetaField* field = meta->getIndexedMetaField(i);
    const std::string name = field->getName();
    if (name == "_refCount" || name == "_memPoolIndex") continue;
    field->copyValue(this, fresh.get());
  }
}

void qenStaticCombatantConstants::initNonPersistentFields() {
  if (!_outfitting) _outfitting = qenInventoryUnitList::_instantiateRef();
  if (!_AIOutfitting) _AIOutfitting = qenInventoryUnitList::_instantiateRef();
  qenInventoryType::parseInventory(_outfittingString, _outfitting.get(), _shipTypeFriendlyName);
  qenInventoryType::parseInventory(_AIOutfittingString, _AIOutfitting.get(), _shipTypeFriendlyName);
}

int32_t qenStaticCombatantConstants::getBatteryCount() const { return _batteries ? _batteries->getCount() : 0; }

qenBatteryPosition* qenStaticCombatantConstants::getBattery(int32_t index) const {
  if (index < 0 || index >= getBatteryCount()) return nullptr;
  return _batteries->get(index);
}

qenBatteryPosition* qenStaticCombatantConstants::findBatteryPosition(qenEnums::DECK deck, qenEnums::FIRING_ARC arc,
                                                                     qenEnums::GUNSTYLE gunstyle) const {
  for (int32_t i = 0; i < getBatteryCount(); ++i) {
    qenBatteryPosition* position = _batteries->get(i);
    if ((deck == qenEnums::NODECK || position->getDeck() == deck) &&
        (arc == qenEnums::NO_ARC || position->getArc() == arc) &&
        (gunstyle == qenEnums::NO_GUNSTYLE || position->getGunstyle() == gunstyle)) {
      return position;
    }
  }
  return nullptr;
}

int32_t qenStaticCombatantConstants::getHitLocationCount() const {
  return _hitLocations ? _hitLocations->getCount() : 0;
}

qenCombatantTypeHitLocation* qenStaticCombatantConstants::getHitLocation(int32_t index) const {
  if (index < 0 || index >= getHitLocationCount()) return nullptr;
  return _hitLocations->get(index);
}

qenCombatantTypeHitLocation* qenStaticCombatantConstants::findHitLocation(
    const qenShipHitLocation* shipHitLocation) const {
  for (int32_t i = 0; i < getHitLocationCount(); ++i) {
    if (_hitLocations->get(i)->getLocation() == shipHitLocation) return _hitLocations->get(i);
  }
  return nullptr;
}

void qenStaticCombatantConstants::appendHitLocation(qenCombatantTypeHitLocation* hitLocation) {
  if (hitLocation == nullptr) return;
  hitLocation->setId(static_cast<uint8_t>(getHitLocationCount()));
  _hitLocations->append(hitLocation);
}

uint64_t qenStaticCombatantConstants::loadMesh(const char* suffix) {
  const std::string path = shipTypeConstants::withoutExtension(_graphicsFileName.c_str()) + suffix;
  return qenNxPhysics::initMesh(path.c_str());
}

uint64_t qenStaticCombatantConstants::getPhysicsHandle(bool checkDimensions) {
  if (_physicsHandle != kMeshNotLoaded) return _physicsHandle;
  _physicsHandle = loadMesh(".pys");
  if (_physicsHandle != kMeshBox && checkDimensions) {
    igVec3f min{}, max{};
    qenNxPhysics::getMeshDims(_physicsHandle, min, max);
    const float beam = 0.75f * _hullBeam;
    const float length = 0.75f * _hullLength;
    if (min.x < -beam || max.x > beam || min.z < -length || max.z > length) {
      NETBASE_LOG(LogSevWarning, Log::Physics,
                  "ship %s has physics dimensions of %lf, %lf,  to %lf, %lf and constant dimensions of %lf %lf this "
                  "could lead to spawn problems",
                  _shipTypeFriendlyName.c_str(), static_cast<double>(min.x), static_cast<double>(min.z),
                  static_cast<double>(max.x), static_cast<double>(max.z), static_cast<double>(_hullBeam),
                  static_cast<double>(_hullLength));
    }
  }
  return _physicsHandle;
}

uint64_t qenStaticCombatantConstants::getPhysicsCameraHandle() {
  if (_physicsCameraHandle == kMeshNotLoaded) _physicsCameraHandle = loadMesh("_camera.pys");
  return _physicsCameraHandle;
}

int32_t qenStaticCombatantConstants::getPathingShapeRadius(float scale, qenEnums::ACTOR_TYPE actorType) {
  const float configured = g_pAIConfig ? g_pAIConfig->getPathfindShapeRadius(actorType) : 0.0f;
  const int32_t radius = static_cast<int32_t>(configured * scale);
  if (radius > kMaxShapeRadius) {
    NETBASE_LOG(LogSevWarning, Log::NavMesh, "radius limited to %d (instead of desired value %d).", kMaxShapeRadius,
                radius);
    return kMaxShapeRadius;
  }
  return radius;
}

int32_t qenStaticCombatantConstants::getCollisionShapeRadius(float scale, qenEnums::ACTOR_TYPE actorType) {
  return getPathingShapeRadius(scale, actorType);
}

iShape* qenStaticCombatantConstants::getPathingShape(float scale, qenEnums::ACTOR_TYPE actorType) {
  if (iShape* shape = qenPathEngine::getPathingShape(actorType)) return shape;
  return qenPathEngine::createPathingShape(actorType, getPathingShapeRadius(scale, actorType));
}

iShape* qenStaticCombatantConstants::getCollisionShape(float scale, qenEnums::ACTOR_TYPE actorType) {
  if (iShape* shape = qenPathEngine::getCollisionShape(actorType)) return shape;
  return qenPathEngine::createCollisionShape(actorType, getCollisionShapeRadius(scale, actorType));
}

// --- ship type ---------------------------------------------------------------------------------------------

uint8_t qenShipTypeConstants::PulseShipMotion = qenPulseObject::InvalidInterval;
uint8_t qenShipTypeConstants::PulseShipUpdates = qenPulseObject::InvalidInterval;
uint8_t qenShipTypeConstants::PulseShipCrewEffectUpdates = qenPulseObject::InvalidInterval;
uint8_t qenShipTypeConstants::PulseShipDamage = qenPulseObject::InvalidInterval;
uint8_t qenShipTypeConstants::PulseDirectionalEffects = qenPulseObject::InvalidInterval;
uint8_t qenShipTypeConstants::PulseGroupStrength = qenPulseObject::InvalidInterval;

IG_IMPLEMENT_CLASS(qenShipTypeConstants, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenDynamicMotionConstants, qenDynamicCombatConstants, qenStaticCombatantConstants))

void qenShipTypeConstants::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name);
  IG_F(dynamicMotionConstants).construct();
  IG_F(dynamicSailingMapMotionConstants).construct();
  IG_F(dynamicCombatConstants).construct();
  IG_F(staticConstants).construct();
}

const char* qenShipTypeConstants::getBowsprayParticle() const {
  return _staticConstants ? _staticConstants->getBowsprayParticle() : "";
}

const char* qenShipTypeConstants::getBowsprayGeometry() const {
  return _staticConstants ? _staticConstants->getBowsprayGeometry() : "";
}

qenEnums::ARCHETYPE qenShipTypeConstants::getArchetype() const {
  return _staticConstants ? _staticConstants->getArchetype() : qenEnums::ARCH_UNKNOWN;
}

const char* qenShipTypeConstants::getGraphicsFileName() const {
  return _staticConstants ? _staticConstants->getGraphicsFileName() : "";
}

const char* qenShipTypeConstants::getLowResGraphicsFileName() const {
  return _staticConstants ? _staticConstants->getLowResGraphicsFileName() : "";
}

const char* qenShipTypeConstants::getShipTypeFriendlyName() const {
  if (!_staticConstants) return "";
  const char* name = _staticConstants->getShipTypeFriendlyName();
  return name ? name : "";
}

int32_t qenShipTypeConstants::getMaxCannonCount(int32_t batteryIndex) const {
  qenBatteryPosition* position = _staticConstants ? _staticConstants->getBattery(batteryIndex) : nullptr;
  return position ? static_cast<int32_t>(position->getMaxCannonCount()) : 0;
}

std::string qenShipTypeConstants::getFullPathName() const {
  return std::string(isFort() ? kFortFolder : kShipFolder) + (_name ? _name.c_str() : "") + ".ini";
}

bool qenShipTypeConstants::initFromRegistry(igRegistry* registry) {
  if (!_dynamicMotionConstants->initFromRegistry(registry, "Dynamic")) return false;
  if (!_dynamicCombatConstants->initFromRegistry(registry, "Combat")) return false;
  if (!_staticConstants->initFromRegistry(registry, "Static")) return false;
  return _dynamicSailingMapMotionConstants->initFromRegistry(registry, "SailingMap");
}

bool qenShipTypeConstants::reload() {
  igSmartPointer<igRegistry> registry = createInsensitiveRegistry();
  registry->load(GetRemoteFullPath(getFullPathName().c_str()).c_str());
  // Reading again over filled blocks would append the lists and convert kept values twice.
  igSmartPointer<qenDynamicMotionConstants> freshMotion = qenDynamicMotionConstants::_instantiateRef();
  igSmartPointer<qenDynamicCombatConstants> freshCombat = qenDynamicCombatConstants::_instantiateRef();
  _dynamicMotionConstants->reset(freshMotion.get());
  _dynamicSailingMapMotionConstants->reset(freshMotion.get());
  _dynamicCombatConstants->reset(freshCombat.get());
  _staticConstants->resetToDefaults();
  return initFromRegistry(registry.get());
}

void qenShipTypeConstants::resetDynamicConstants(const qenMyCombatantConstants* myConstants) {
  if (myConstants == nullptr) return;
  _dynamicMotionConstants->reset(myConstants->getMyZoneConsts());
  _dynamicSailingMapMotionConstants->reset(myConstants->getMySailingMapConsts());
  _dynamicCombatConstants->reset(myConstants->getCombatConsts());
}

// --- catalogue ----------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenShipTypeConstantsList, GameModel, IG_CONCRETE | IG_ELEMENT(qenShipTypeConstants))
IG_NO_FIELDS(qenShipTypeConstantsList)

bool qenShipTypeConstantsList::initialize() {
  removeAll();
  if (!loadFromFolder(qenShipTypeConstants::kShipFolder)) return false;
  return loadFromFolder(qenShipTypeConstants::kFortFolder);
}

bool qenShipTypeConstantsList::loadFromFolder(const char* folder) {
  const std::string path = GetRemoteFullPath(folder);
  igSmartPointer<igFolder> directory = igFolder::_instantiateRef();
  directory->setName(path.c_str());
  igSmartPointer<igStringRefList> files = directory->getFiles();
  if (!files) {
    NETBASE_LOG(LogSevFatal, Log::Startup, "Failed to open folder for ship constants: %s", path.c_str());
    return false;
  }
  bool result = true;
  for (int32_t i = 0; i < files->getCount(); ++i) {
    const char* entry = files->get(i);
    const std::string file = entry ? entry : "";
    const size_t dot = file.find_last_of('.');
    if (dot == std::string::npos || !shipTypeConstants::startsWithIgnoringCase(file.c_str() + dot, ".ini") ||
        file.size() - dot != 4) {
      continue;
    }
    igSmartPointer<igRegistry> registry = createInsensitiveRegistry();
    std::string full = path;
    if (!full.empty() && full.back() != '\\' && full.back() != '/') full += '\\';
    registry->load((full + file).c_str());
    igSmartPointer<qenShipTypeConstants> type = qenShipTypeConstants::_instantiateRef();
    type->setName(file.substr(0, dot).c_str());
    if (type->initFromRegistry(registry.get())) {
      append(type.get());
      continue;
    }
    NETBASE_LOG(result ? LogSevFatal : LogSevError, Log::Startup,
                "Failed to init ship constants for %s (Check log file for compete list)", type->getName());
    result = false;
  }
  return result;
}

}  // namespace Zez::Qen
