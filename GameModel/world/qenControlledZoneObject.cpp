#include "GameModel/world/qenControlledZoneObject.h"

#include <algorithm>
#include <cmath>

#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/ai/qenAIConfig.h"
#include "GameModel/ai/qenAPFParameters.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/rules/qenProcManager.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "GameModel/world/qenWorldMap.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenFutureCourse, GameModel, IG_CONCRETE)
void qenFutureCourse::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(controlsForward).def(0.0f);
  IG_F(controlsTurn).def(0.0f);
  IG_F(controlsStrafe).def(0.0f);
  IG_F(position);
  IG_F(velocity);
  IG_F(direction);
  IG_F(futureTime).def(0.0f);
}

float qenFutureCourse::getDirectionRadians() const { return std::atan2(_direction.x, _direction.z); }

bool qenFutureCourse::approximates(const qenFutureCourse* other) const {
  if (other == nullptr) return false;
  const float age = g_pAIConfig ? g_pAIConfig->getMaxCachedFuturePositionAge() : 0.0f;
  return _controlsForward == other->_controlsForward && _controlsTurn == other->_controlsTurn &&
         _controlsStrafe == other->_controlsStrafe && std::fabs(_futureTime - other->_futureTime) <= age;
}

IG_IMPLEMENT_CLASS(qenControlledZoneObjectList, GameModel, IG_CONCRETE | IG_ELEMENT(qenControlledZoneObject))
IG_NO_FIELDS(qenControlledZoneObjectList)

IG_IMPLEMENT_CLASS(qenControlledMotion, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenControlledMotion)

IG_IMPLEMENT_CLASS(qenControlledZoneObject, GameModel, IG_ABSTRACT,
                   IG_DEPENDS(qenFutureCourse, qenCombatPoolSummary, qenGameEffectContainer, qenCaptainInfo,
                              qenMyCombatantConstants, qenResultList))
void qenControlledZoneObject::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(target);
  IG_F(targetExplicit).def(false).transient();
  IG_F(AIStatus).def(qenEnums::AI_STATUS_NONE);
  IG_F(forceMovement).def(false);
  IG_F(forcedPosition);
  IG_F(forcedSpeed).def(0.0f);
  IG_F(forcedDirection);
  IG_F(forcedRotationalSpeed).def(0.0f);
  IG_F(captainInfo);
  IG_F(myCombatantConstants);
  IG_F(cachedFutureCourse).construct();
  IG_F(combatPoolSummary).construct();
  IG_F(skillMaintenance).def(0.0f);
  IG_F(spawnPlacerName).def("");
  IG_F(soundEffectName).def("");
  IG_F(soundEffectPlaying).def(false);
  IG_F(effectContainer).construct();
  IG_F(effectContainerInited).def(false);
  IG_F(IFFColorOverride).def(qenEnums::IFF_COLOR_UNKNOWN);
  IG_F(selfProcResults).transient();
  IG_F(targetProcResults).transient();
}

void qenControlledZoneObject::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenZoneObject::fillFieldList(classData);
  // The target travels as its id only; the receiver may not know it, and it is not stored.
  classData->setFieldAsChild(k_target, false);
  if (qenSharedMetaField* target = classData->getField(k_target)) {
    target->setPermitMissing(true);
    target->setStoreInDb(false);
    if (auto* reference = qenSharedObjectRefField::dynamicCast(target)) reference->setSendObject(false);
  }
  classData->removeField(k_cachedFutureCourse);
  classData->removeField(k_selfProcResults);
  classData->removeField(k_targetProcResults);
  classData->removeField(k_targetExplicit);
  classData->setFieldLevel(k_combatPoolSummary, false, true);
  classData->setFieldLevel(k_spawnPlacerName, false, true);
  classData->setFieldLevel(k_effectContainer, false, true);
  classData->setFieldLevel(k_effectContainerInited, false, true);
  if (qenSharedMetaField* maintenance = classData->getField(k_skillMaintenance)) maintenance->setSendInPackets(false);
}

namespace controlledZoneObject {

constexpr const char* kDerelict = "Derelict";
constexpr float kEpsilon = 5e-7f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;

const char* text(const char* value) { return value != nullptr ? value : ""; }

bool logs(int category, LogItemSeverityLevel severity) {
  return theLogger != nullptr && theLogger->CheckConditional(category, severity) && !theLogger->getBSquelchLogger();
}

void copyCourse(qenFutureCourse* to, const qenFutureCourse* from) {
  to->setControlsForward(from->getControlsForward());
  to->setControlsTurn(from->getControlsTurn());
  to->setControlsStrafe(from->getControlsStrafe());
  to->setPosition(from->getPosition());
  to->setVelocity(from->getVelocity());
  to->setDirection(from->getDirection());
  to->setFutureTime(from->getFutureTime());
}

// The angle between two directions; 0 when either has no length.
float angleBetween(const igVec3f& a, const igVec3f& b) {
  const float lengths = a.length() * b.length();
  if (!(lengths > 0.0f)) return 0.0f;
  return std::acos(std::clamp(a.dot(b) / lengths, -1.0f, 1.0f));
}

// The equipped items' proc results, split by whom they run on. Containers, items and item types
// answer as having no items, none equipped and no proc results until the item subsystem gives
// them these operations.
template <class Container>
void collectProcResults(Container* container, qenResultList* self, qenResultList* target) {
  if constexpr (requires(Container * c) {
                  c->getItemCount();
                  c->getItem(0)->isEquipped();
                  c->getItem(0)->getCargoType()->getProcResults();
                }) {
    if (container == nullptr) return;
    for (int i = 0; i < container->getItemCount(); ++i) {
      auto* item = container->getItem(i);
      if (item == nullptr || !item->isEquipped() || item->getCargoType() == nullptr) continue;
      const qenResultList* results = item->getCargoType()->getProcResults();
      for (int r = 0; results != nullptr && r < results->getCount(); ++r) {
        qenProcResult* proc = qenProcResult::dynamicCast(results->get(r));
        if (proc != nullptr) (proc->getRunOnSelf() ? self : target)->append(proc);
      }
    }
  } else {
    (void)container;
    (void)self;
    (void)target;
  }
}

}  // namespace controlledZoneObject

// --- room membership --------------------------------------------------------------------------------

void qenControlledZoneObject::enterRoom(const NavPosition& position) {
  qenZoneObject::enterRoom(position);
  markDirty();
}

void qenControlledZoneObject::exitRoom() {
  qenPulseManager::unregisterObjectSafe(this);
  qenZoneObject::exitRoom();
}

// --- identity -----------------------------------------------------------------------------------------

int64_t qenControlledZoneObject::getCaptainId() const { return _captainInfo ? _captainInfo->getCaptainID() : -1; }

uint32_t qenControlledZoneObject::getSideId() const { return _captainInfo ? _captainInfo->getSideId() : 0u; }

const char* qenControlledZoneObject::getCaptainName() const {
  return _captainInfo ? controlledZoneObject::text(_captainInfo->getFullName()) : controlledZoneObject::kDerelict;
}

const char* qenControlledZoneObject::getDisplayName() const {
  return _captainInfo ? controlledZoneObject::text(_captainInfo->getDisplayName()) : controlledZoneObject::kDerelict;
}

const char* qenControlledZoneObject::getCaptainMarkedUpName() const {
  return _captainInfo ? controlledZoneObject::text(_captainInfo->getMarkedUpFullName(true)) : "";
}

int64_t qenControlledZoneObject::getCaptainGroup() const {
  return _captainInfo ? _captainInfo->getOrgID(qenEnums::ORG_GROUP) : -1;
}

int64_t qenControlledZoneObject::getCaptainSocietyID() const {
  return _captainInfo ? _captainInfo->getOrgID(qenEnums::ORG_SOCIETY) : -1;
}

const char* qenControlledZoneObject::getCaptainSocietyName() const {
  return _captainInfo ? controlledZoneObject::text(_captainInfo->getOrgName(qenEnums::ORG_SOCIETY)) : "";
}

const char* qenControlledZoneObject::getCaptainFactionName() const {
  return _captainInfo ? controlledZoneObject::text(_captainInfo->getFactionName()) : "";
}

qenEnums::Nation qenControlledZoneObject::getCaptainNation() const {
  return _captainInfo ? _captainInfo->getNation() : qenEnums::UNKNOWN_NATION;
}

qenEnums::CAREER qenControlledZoneObject::getCaptainCareer() const {
  return _captainInfo ? _captainInfo->getCareer() : qenEnums::CAREER_UNKNOWN;
}

int qenControlledZoneObject::getCaptainLevel() const { return _captainInfo ? _captainInfo->getLevel() : 0; }

void qenControlledZoneObject::populateNameDesc(qenStringKeyDesc* desc) {
  if (desc == nullptr) return;
  if (_captainInfo)
    _captainInfo->populateNameDesc(desc);
  else
    desc->setFormat(controlledZoneObject::kDerelict, true, false);
}

void qenControlledZoneObject::logTestInfo() {
  const char* name = controlledZoneObject::text(getName());
  NETBASE_LOG(LogSevInfo, Log::TestBuilder,
              "\n\t<MoveToObject>\n\t\t<name>%s</name>\n\t</MoveToObject>\n\t<InteractObject>\n\t\t<name>%s</name>\n\t"
              "</InteractObject>",
              name, name);
}

// --- target -------------------------------------------------------------------------------------------

bool qenControlledZoneObject::setTarget(qenZoneObject* target) {
  if (target == _target) return true;
  getClassTypeSafe();
  if (target == nullptr) {
    NETBASE_LOG(LogSevInfo, Log::Target, "%s's %s is clearing its target", getDisplayName(), getClassName());
    storeReference(this, k_target, nullptr);
    markDirty();
    return true;
  }
  if (controlledZoneObject::logs(Log::Target, LogSevInfo)) {
    const auto* controlled = qenControlledZoneObject::dynamicCast(target);
    NETBASE_LOG(LogSevInfo, Log::Target, "%s's %s is targeting an %s (%s)", getDisplayName(), getClassName(),
                target->getClassName(), controlled != nullptr ? controlled->getDisplayName() : "No Captain");
  }
  if (target != this && !hasDetected(target)) return false;
  storeReference(this, k_target, target);
  markDirty();
  return true;
}

void qenControlledZoneObject::disregardObject(qenZoneObject* other) {
  qenZoneObject::disregardObject(other);
  if (other != nullptr && other == _target) {
    setTarget(nullptr);
    makeClean(false);
  }
}

bool qenControlledZoneObject::hasTargetingPriority() {
  return qenBlockingEffect::isBlockingEffect(*this, "PriorityTarget");
}

qenControlledZoneObject* qenControlledZoneObject::getClosestDetectedHostileObject() {
  qenControlledZoneObject* best = nullptr;
  float bestDistance2 = 0.0f;
  const igVec3f here = getPosition();
  for (int i = 0; i < getDetectedCount(); ++i) {
    auto* candidate = qenControlledZoneObject::dynamicCast(getDetected(i));
    if (candidate == nullptr || !candidate->isAlive() || !candidate->isOnAttackableSide(this)) continue;
    const float distance2 = (candidate->getPosition() - here).lengthSquared();
    if (best == nullptr || distance2 < bestDistance2) {
      best = candidate;
      bestDistance2 = distance2;
    }
  }
  return best;
}

qenControlledZoneObject* qenControlledZoneObject::findControlledObject(int64_t id) {
  igSmartPointer<qenSharedObject> found = qenSharedObject::findObject(id);
  return qenControlledZoneObject::dynamicCast(found.get());
}

// --- AI state ------------------------------------------------------------------------------------------

void qenControlledZoneObject::setAIStatus(qenEnums::AI_STATUS status) {
  if (status == _AIStatus) return;
  _AIStatus = status;
  markDirty();
}

bool qenControlledZoneObject::pauseNPC() {
  if (!isNPC()) return false;
  addEffect("Paused");
  return true;
}

bool qenControlledZoneObject::unpauseNPC() {
  if (!isNPC()) return false;
  removeEffectsByName("Paused");
  return true;
}

// --- sides and groups -----------------------------------------------------------------------------------

bool qenControlledZoneObject::isOnAttackableSide(const qenControlledZoneObject* other) const {
  return other != nullptr && sidesAttackable(getSideId(), other->getSideId());
}

bool qenControlledZoneObject::isAlly(const qenControlledZoneObject* other) const {
  return other != nullptr && sidesAllied(getSideId(), other->getSideId());
}

bool qenControlledZoneObject::inSkirmish() {
  const qenRoomMgrBase* manager = qenRoomMgrBase::getInstance();
  const qenEncounterInfo* info = manager != nullptr ? manager->getInfo() : nullptr;
  return info != nullptr &&
         qenEnums::determineZoneType(controlledZoneObject::text(info->getEncounterName())) == qenEnums::ZONE_SKIRMISH;
}

bool qenControlledZoneObject::isSameGroup(const qenControlledZoneObject* other) const {
  if (other == nullptr) return false;
  const int64_t group = getCaptainGroup();
  const int64_t otherGroup = other->getCaptainGroup();
  if (group != -1 && group == otherGroup) return true;
  if (!_captainInfo || !other->_captainInfo) return false;
  // An owned object (an escort whose captain names an owner) is grouped with its owner and the
  // owner's group.
  const auto ownerInGroup = [](int64_t ownerId, int64_t wantedGroup) {
    igSmartPointer<qenSharedObject> found = qenSharedObject::findObject(ownerId);
    const auto* owner = qenCaptainInfo::dynamicCast(found.get());
    return owner != nullptr && owner->getOrgID(qenEnums::ORG_GROUP) == wantedGroup;
  };
  const int64_t ownerA = _captainInfo->getOwnerId();
  if (ownerA != -1) {
    if (ownerA == other->_captainInfo->getId()) return true;
    if (otherGroup != -1 && ownerInGroup(ownerA, otherGroup)) return true;
  }
  const int64_t ownerB = other->_captainInfo->getOwnerId();
  if (ownerB == -1) return false;
  if (ownerB == _captainInfo->getId()) return true;
  if (group == -1) return false;
  return ownerInGroup(ownerB, group);
}

// --- combat state ---------------------------------------------------------------------------------------

qenEnums::COMBAT_STATUS qenControlledZoneObject::getCombatStatus() const {
  // An effect that blocks leaving combat is what puts the object in combat.
  if (!qenBlockingEffect::isBlockingEffect(*this, "OutOfCombat")) return qenEnums::OUT_OF_COMBAT;
  return qenBlockingEffect::isBlockingEffect(*this, "OutOfCloseCombat") ? qenEnums::IN_CLOSE_COMBAT
                                                                        : qenEnums::IN_COMBAT;
}

void qenControlledZoneObject::putInCombat() { addEffect("InCombat"); }

bool qenControlledZoneObject::isResting() const { return _effectContainer && _effectContainer->hasEffect("Rest"); }

Error qenControlledZoneObject::checkLogout() {
  if (qenBlockingEffect::isBlockingEffect(*this, "Logout")) return ErrorCode::InCombat;
  if (getIsMoving()) return ErrorCode::SpeedTooHigh;
  if (!isAlive()) return getControlType() == qenEnums::ACTOR_AVATAR ? ErrorCode::Dead : ErrorCode::Sinking;
  if (qenBlockingEffect::isBlockingEffect(*this, "ImmediateLogout")) return ErrorCode::TimerRequired;
  return ErrorCode::None;
}

const char* qenControlledZoneObject::getFightingSchoolName() const {
  if (isPlayer()) {
    for (const char* school : {"DirtyFighting", "Florentine", "Fencing"})
      if (hasEffect(school)) return school;
    return "Untrained";
  }
  for (const char* rank : {"Lieutenant", "Boss"})
    if (hasEffect(rank)) return rank;
  return "Grunt";
}

// --- pools ------------------------------------------------------------------------------------------------

float qenControlledZoneObject::getCombatPoolValue(int pool) const {
  return _combatPoolSummary ? _combatPoolSummary->getPoolValue(pool) : 0.0f;
}

float qenControlledZoneObject::getCombatPoolValuePct(int pool, bool full) const {
  return _combatPoolSummary ? _combatPoolSummary->getPoolValuePct(pool, full) : 0.0f;
}

void qenControlledZoneObject::setCombatPoolValue(int pool, float value) {
  if (_combatPoolSummary) _combatPoolSummary->setPoolValue(pool, value);
}

float qenControlledZoneObject::adjustCombatPoolValue(int pool, float delta) {
  return _combatPoolSummary ? _combatPoolSummary->adjustPoolValue(pool, delta) : 0.0f;
}

void qenControlledZoneObject::reCalibrateCombatPools() {
  if (_combatPoolSummary) _combatPoolSummary->reCalibratePools();
}

float qenControlledZoneObject::getCombatPoolStartValue(int pool) const {
  if (pool != qenEnums::SHARED_POOL_ENERGY) {
    NETBASE_LOG(LogSevAssert, Log::CombatPools, "Trying to get start value for unknown pool type %d.", pool);
    return 0.0f;
  }
  // An object without a damage summary has no energy.
  const qenDamageSummary* damage = getDamageSummary();
  return damage != nullptr ? damage->getMaxEnergy() : 0.0f;
}

float qenControlledZoneObject::getCombatPoolMaxValue(int pool, bool) const {
  if (pool != qenEnums::SHARED_POOL_ENERGY) {
    NETBASE_LOG(LogSevAssert, Log::CombatPools, "Trying to get max value for unknown pool type %d.", pool);
    return 0.0f;
  }
  const qenDamageSummary* damage = getDamageSummary();
  return damage != nullptr ? damage->getMaxEnergy() : 0.0f;
}

float qenControlledZoneObject::getCombatPoolRecoveryRate(int pool) const {
  if (pool != qenEnums::SHARED_POOL_ENERGY) {
    NETBASE_LOG(LogSevAssert, Log::CombatPools, "Trying to get recovery rate value for unknown pool type %d.", pool);
    return 0.0f;
  }
  const float rate = g_pCombatConfig ? g_pCombatConfig->getEnergyRecoveryRate() : 0.0f;
  const qenDamageSummary* damage = getDamageSummary();
  const float mult = damage != nullptr ? damage->getEnergyRecoveryRateMult() : 0.0f;
  return rate * mult - _skillMaintenance;
}

void qenControlledZoneObject::initializeCombatPools(int count, bool addToDatabase) {
  if (qenDamageSummary* damage = getDamageSummary())
    damage->setMaxEnergy(g_pCombatConfig ? g_pCombatConfig->getMaxEnergy() : 0.0f);
  if (_combatPoolSummary) _combatPoolSummary->initialize(this, count, addToDatabase);
}

void qenControlledZoneObject::refillCombatPools(int first, int last) {
  for (int pool = first; pool <= last; ++pool) setCombatPoolValue(pool, getCombatPoolMaxValue(pool, false));
}

float qenControlledZoneObject::getIntegrity(qenEnums::DamageArea area, int index) const {
  const qenDamageSummary* damage = getDamageSummary();
  if (damage == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::CombatPools, "%s has no damage summary to ask for its integrity", getDisplayName());
    return 0.0f;
  }
  return damage->getIntegrity(area, index);
}

float qenControlledZoneObject::getMaxIntegrity(qenEnums::DamageArea area, int index) const {
  const qenDamageSummary* damage = getDamageSummary();
  if (damage == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::CombatPools, "%s has no damage summary to ask for its maximum integrity",
                getDisplayName());
    return 0.0f;
  }
  return damage->getMaxIntegrity(area, index);
}

float qenControlledZoneObject::getInCombatSearchRadius2() const {
  return g_pCombatConfig ? g_pCombatConfig->getInCombatSearchRadius2() : 0.0f;
}

// --- effects ----------------------------------------------------------------------------------------------

void qenControlledZoneObject::initEffectContainer() {
  if (_effectContainerInited) return;
  if (_effectContainer) _effectContainer->initialize();
  _effectContainerInited = true;
}

qenGameEffectContainer* qenControlledZoneObject::validateEffectContainer() {
  initEffectContainer();
  return _effectContainer.get();
}

void qenControlledZoneObject::addEffect(qenGameEffect* effect) {
  if (!isAlive()) return;
  initEffectContainer();
  if (_effectContainer) _effectContainer->addEffect(igSmartPointer<qenGameEffect>(effect));
}

qenGameEffect* qenControlledZoneObject::addEffectAlways(const char* name) {
  initEffectContainer();
  return _effectContainer ? _effectContainer->addEffect(name) : nullptr;
}

qenGameEffect* qenControlledZoneObject::addEffect(const char* name) {
  return isAlive() ? addEffectAlways(name) : nullptr;
}

bool qenControlledZoneObject::hasEffect(const char* name) const {
  return _effectContainerInited && _effectContainer && _effectContainer->hasEffect(name);
}

bool qenControlledZoneObject::removeEffect(qenGameEffect* effect) {
  return _effectContainer && _effectContainer->removeEffect(effect);
}

bool qenControlledZoneObject::removeEffectsByName(const char* name) {
  return _effectContainer && _effectContainer->removeEffectsByName(name);
}

bool qenControlledZoneObject::removeEffectsByStringID(uint32_t nameId) {
  return _effectContainer && _effectContainer->removeEffectsByStringID(nameId);
}

bool qenControlledZoneObject::removeEffectsByCat(const char* category) {
  return _effectContainer && _effectContainer->removeEffectsByCat(category, 2147483647, nullptr);
}

qenGameEffect* qenControlledZoneObject::getGameEffect(int index) const {
  return _effectContainer ? _effectContainer->getEffect(index) : nullptr;
}

int qenControlledZoneObject::getGameEffectCount() const {
  return _effectContainer ? _effectContainer->getEffectCount() : 0;
}

void qenControlledZoneObject::collectModifiers(qenModifierList* list) {
  if (_effectContainer) _effectContainer->collectModifiers(list);
}

void qenControlledZoneObject::compileProcResults(qenContainer* container) {
  for (igSmartPointer<qenResultList>* list : {&_selfProcResults, &_targetProcResults}) {
    if (*list)
      (*list)->removeAll();
    else
      *list = qenResultList::_instantiateRef();
  }
  controlledZoneObject::collectProcResults(container, _selfProcResults.get(), _targetProcResults.get());
}

// --- other --------------------------------------------------------------------------------------------------

void qenControlledZoneObject::setMyCombatantConstants(qenMyCombatantConstants* constants) {
  if (constants == nullptr) return;
  if (constants == _myCombatantConstants.get() && constants->getParent() == this) return;
  if (_myCombatantConstants) {
    _myCombatantConstants->destroyAllListeners(nullptr);
    _myCombatantConstants->setParent(nullptr);
  }
  _myCombatantConstants = constants;
  constants->setParent(igSmartPointer<qenSharedObject>(this));
  constants->createAllListeners(nullptr);
  markDirty();
}

void qenControlledZoneObject::setIFFColorOverride(qenEnums::IFF_COLOR_TYPE color) {
  if (color != _IFFColorOverride) markDirty();
  _IFFColorOverride = color;
}

void qenControlledZoneObject::forceTargetPosition(const igVec3f& position, const igVec3f& direction, float seconds) {
  if (!(seconds > 0.0f)) return;
  _forceMovement = true;
  _forcedPosition = position;
  _forcedSpeed = (position - getPosition()).length() / seconds;
  _forcedDirection = direction;
  const igVec3f current = getDirection();
  float angle = controlledZoneObject::angleBetween(direction, current);
  if (angle > controlledZoneObject::kHalfPi) {
    // Turn to the nearer of the two opposite headings.
    _forcedDirection = -direction;
    angle = controlledZoneObject::kPi - angle;
  }
  const igVec3f normal = current.cross(_forcedDirection);
  _forcedRotationalSpeed = normal.y > 0.0f ? -angle / seconds : angle / seconds;
  markDirty();
}

void qenControlledZoneObject::releaseTargetPosition() {
  _forceMovement = false;
  markDirty();
}

bool qenControlledZoneObject::canDetectThisFrame(qenZoneObject* candidate) {
  if (candidate == nullptr || candidate->getControlType() == qenEnums::ACTOR_NONE) return true;
  const qenWorldMap* map = getMap();
  if (map == nullptr || getInteractionType() != qenEnums::INTERACTION_PLAYER) return true;
  const qenWorldMapConfig* config = map->getConfig();
  if (config == nullptr || _detectedObjectsThisFrame <= config->getMaxDetectsPerFrame()) return true;
  NETBASE_LOG(LogSevInfo, Log::Map, "stalling a detection for %s",
              _captainInfo ? controlledZoneObject::text(_captainInfo->getFullName()) : "unnamed");
  return false;
}

// --- area targeting and sight --------------------------------------------------------------------------------

void qenControlledZoneObject::getObjectsInRange(qenEnums::SKILL_TARGET type, float range, qenZoneObjectList* out,
                                                bool needSight, qenZoneObject* selfObject, bool includeSelf, int sideId,
                                                int64_t groupId, float coneAngle, float coneOffset,
                                                bool includeGroupedNPCAllies) {
  if (type == qenEnums::TARGET_ALL_GROUP && getCaptainGroup() == -1 && !includeGroupedNPCAllies) {
    // An object without a group is a group of one.
    if (includeSelf && out != nullptr && selfObject != nullptr) out->append(selfObject);
    return;
  }
  if (sideId < 0) sideId = static_cast<int>(getSideId());
  if (groupId < 0) groupId = getCaptainGroup();
  qenZoneObject::getObjectsInRange(type, range, out, needSight, selfObject, includeSelf, sideId, groupId, coneAngle,
                                   coneOffset, includeGroupedNPCAllies);
}

bool qenControlledZoneObject::validateAOETarget(qenZoneObject* selfObject, const qenZoneObject* source,
                                                qenEnums::SKILL_TARGET type, bool needSight, bool includeSelf,
                                                int sideId, int64_t groupId, float coneAngle, float coneOffset,
                                                bool includeGroupedNPCAllies) const {
  if (!includeSelf && this == selfObject) return false;
  if (!passesTargetType(selfObject, type, sideId, groupId, includeGroupedNPCAllies)) return false;
  if (source != nullptr && std::fabs(coneAngle) > controlledZoneObject::kEpsilon) {
    const igVec3f offset = getPosition() - source->getPosition();
    const float heading = source->getDirectionRadians() + coneOffset;
    const igVec3f facing{std::sin(heading), 0.0f, std::cos(heading)};
    const float cosine = std::clamp(offset.dot(facing) / (offset.length() * facing.length()), -1.0f, 1.0f);
    if (std::acos(cosine) > coneAngle * 0.5f) return false;
  }
  if (needSight && (source == nullptr || !source->hasLineOfSightTo(this))) return false;
  return true;
}

bool qenControlledZoneObject::passesTargetType(qenZoneObject* selfObject, qenEnums::SKILL_TARGET type, int sideId,
                                               int64_t groupId, bool includeGroupedNPCAllies) const {
  switch (type) {
    case qenEnums::TARGET_ALL_GROUP: {
      if (includeGroupedNPCAllies && isGroupedNPCAlly(static_cast<uint32_t>(sideId)) && isNPC()) return true;
      if (this == selfObject) return true;
      const int64_t group = getCaptainGroup();
      return group != -1 && group == groupId;
    }
    case qenEnums::TARGET_ALL_ALLY:
      return sidesAllied(static_cast<uint32_t>(sideId), getSideId());
    case qenEnums::TARGET_ALL_ENEMY:
      return sidesAttackable(static_cast<uint32_t>(sideId), getSideId());
    case qenEnums::TARGET_EVERYONE:
      return true;
    default:
      return false;
  }
}

bool qenControlledZoneObject::checkLineOfSight(const qenRoom* room, qenControlledZoneObject* other) const {
  if (room == nullptr || other == nullptr) return false;
  igVec3f from = getPosition();
  from.y += getLineOfSightHeight();
  igVec3f to = other->getPosition();
  to.y += other->getLineOfSightHeight();
  igVec3f hit;
  // The query builds the room's camera scene on first use; the room itself does not change.
  return !const_cast<qenRoom*>(room)->findCameraCollision(from, to, hit);
}

bool qenControlledZoneObject::willClearWaypoint(float clearRadius, float passRadius, const igVec3f& position,
                                                const igVec3f& heading, const cNavPosition& waypoint,
                                                const igVec3f& pathDirection, bool skipPassTest, float* outLateral,
                                                float* outDistance, qenNavMesh* mesh) {
  if (mesh == nullptr && _room != nullptr) mesh = _room->getNavMesh();
  const igVec3f point = waypoint.getPosition(mesh);
  const igVec3f offset{point.x - position.x, 0.0f, point.z - position.z};
  const float distance = offset.length();
  igVec3f toward = offset;
  if (distance != 0.0f) toward = toward / distance;
  if (outDistance != nullptr) *outDistance = distance;
  bool cleared = clearRadius > distance;
  if (!cleared && !skipPassTest)
    cleared = pathDirection.dot(toward) < 0.0f && heading.dot(pathDirection) > 0.0f && distance < passRadius;
  if (outLateral != nullptr) {
    const igVec3f side = pathDirection.cross(igVec3f{0.0f, 1.0f, 0.0f});
    *outLateral = std::fabs(side.dot(offset));
  }
  return cleared;
}

// --- course prediction -----------------------------------------------------------------------------------------

bool qenControlledZoneObject::calcFutureCourse(qenFutureCourse* course, float) {
  if (course == nullptr) return false;
  course->setPosition(getPosition());
  course->setDirection(getDirection());
  course->setVelocity(getVelocity());
  return false;
}

void qenControlledZoneObject::setFutureCourseControls(qenFutureCourse* course, float seconds) {
  if (course != nullptr) course->setFutureTime(static_cast<float>(getGlobalTime()) + seconds);
}

bool qenControlledZoneObject::findFutureCourse(qenFutureCourse* course) const {
  if (course == nullptr) return false;
  if (_cachedFutureCourse && course->approximates(_cachedFutureCourse.get())) {
    controlledZoneObject::copyCourse(course, _cachedFutureCourse.get());
    NETBASE_LOG(LogSevDetail, Log::AI_Prediction, "%s has retrieved the future position at %.3f seconds.",
                getDisplayName(), static_cast<double>(_cachedFutureCourse->getFutureTime()));
    return true;
  }
  NETBASE_LOG(LogSevDetail, Log::AI_Prediction, "%s is not retrieving the future position at %.3f seconds.",
              getDisplayName(), static_cast<double>(course->getFutureTime()));
  return false;
}

void qenControlledZoneObject::cacheFutureCourse(qenFutureCourse* course) {
  if (course == nullptr) return;
  if (_cachedFutureCourse && course->approximates(_cachedFutureCourse.get())) return;
  if (!_cachedFutureCourse) _cachedFutureCourse = qenFutureCourse::_instantiateRef();
  controlledZoneObject::copyCourse(_cachedFutureCourse.get(), course);
  NETBASE_LOG(LogSevDetail, Log::AI_Prediction, "%s has cached its future position at %.3f seconds.", getDisplayName(),
              static_cast<double>(_cachedFutureCourse->getFutureTime()));
}

bool qenControlledZoneObject::getFutureCourse(qenFutureCourse* course, float seconds, bool useCache) {
  if (useCache && findFutureCourse(course)) return false;
  const bool result = calcFutureCourse(course, seconds);
  if (useCache) cacheFutureCourse(course);
  return result;
}

// --- potentials -------------------------------------------------------------------------------------------------

float qenControlledZoneObject::getHostilePotential(const igVec3f& pos, const igVec3f& dir,
                                                   qenAPFParameters* parameters) {
  if (parameters != nullptr) {
    parameters->setIdealMinTargetRangeMult(0.0f);
    parameters->setIdealMaxTargetRangeMult(0.0f);
    parameters->setHostileTargetDirWeight(0.0f);
    parameters->setBowChaserMult(1.0f);
    parameters->setSternChaserMult(1.0f);
  }
  return getHostilePotential(getPosition(), getDirection(), pos, dir, parameters);
}

float qenControlledZoneObject::getTargetOffensivePotential(const igVec3f& pos, const igVec3f& dir,
                                                           qenControlledZoneObject* other, float seconds,
                                                           qenAPFParameters* parameters) {
  if (parameters != nullptr) {
    parameters->setHostileYawWeight(parameters->getTargetOffensiveYawWeight());
    parameters->setHostileDistanceWeight(parameters->getTargetOffensiveDistanceWeight());
    parameters->setHostileDirWeight(0.0f);
    parameters->setHostileTargetDirWeight(parameters->getTargetOffensiveDirWeight());
    parameters->setBowChaserMult(0.05f);
    parameters->setSternChaserMult(0.0f);
  }
  igSmartPointer<qenFutureCourse> course = qenFutureCourse::_instantiateRef();
  setFutureCourseControls(course.get(), seconds);
  getFutureCourse(course.get(), seconds, true);
  if (other == nullptr) return 0.0f;
  return -other->getHostilePotential(pos, dir, course->getPosition(), course->getDirection(), parameters);
}

float qenControlledZoneObject::getFriendlyPotential(const igVec3f& pos, const igVec3f& dir,
                                                    qenAPFParameters* parameters) {
  if (parameters == nullptr) return 0.0f;
  const igVec3f here = getPosition();
  igVec3f toward{here.x - pos.x, 0.0f, here.z - pos.z};
  float distance = toward.length();
  if (distance <= controlledZoneObject::kEpsilon)
    distance = 0.0f;
  else
    toward = toward / distance;
  const float friendlyRange = 100.0f * (parameters->getInIdealRange()
                                            ? parameters->getMaxFriendlyDistM()
                                            : parameters->getMaxFriendlyDistM() - parameters->getFriendlyDistBufferM());
  float distanceTerm = 0.0f;
  float headingTerm = 0.0f;
  if (parameters->getAllyDistanceWeight() > 0.0f && distance > friendlyRange) {
    const float care = 100.0f * parameters->getMaxCareDistM();
    distanceTerm = parameters->getAllyDistanceWeight() * (2.0f * std::min(distance, care) / care - 1.0f);
  }
  if (parameters->getAllyHeadingWeight() > 0.0f && distance > friendlyRange)
    headingTerm = -parameters->getAllyHeadingWeight() * dir.dot(toward);
  const float result = headingTerm + distanceTerm;
  if (controlledZoneObject::logs(Log::APF_Friendly, LogSevInfo)) {
    NETBASE_LOG(LogSevInfo, Log::APF_Friendly, "Friendly potential: goal heading %f + dist %f.",
                static_cast<double>(headingTerm), static_cast<double>(distanceTerm));
    NETBASE_LOG(LogSevInfo, Log::APF_Friendly, "Friendly potential: %f", static_cast<double>(result));
  }
  return result;
}

// --- the room manager's sides ------------------------------------------------------------------------------------

bool qenControlledZoneObject::sidesAllied(uint32_t side, uint32_t otherSide) {
  const qenRoomMgrBase* manager = qenRoomMgrBase::getInstance();
  return manager != nullptr && manager->isAlly(side, otherSide);
}

bool qenControlledZoneObject::sidesAttackable(uint32_t side, uint32_t otherSide) {
  const qenRoomMgrBase* manager = qenRoomMgrBase::getInstance();
  return manager != nullptr && manager->isAttackable(side, otherSide);
}

bool qenControlledZoneObject::isGroupedNPCAlly(uint32_t side) const {
  const qenRoomMgrBase* manager = qenRoomMgrBase::getInstance();
  return manager != nullptr && manager->isAlly(side, getSideId()) && manager->isGroupedWithPlayer(getSideId());
}

}  // namespace Zez::Qen
