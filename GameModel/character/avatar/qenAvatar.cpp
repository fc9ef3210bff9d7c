#include "GameModel/character/avatar/qenAvatar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <string_view>
#include <strings.h>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/ai/qenAIConfig.h"
#include "GameModel/ai/qenAPFParameters.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/character/qenSharedPref.h"
#include "GameModel/navigation/qenNavMesh.h"
#include "GameModel/navigation/qenPathEngine.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/world/qenWorldMap.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

QEN_ENUMS_META_ENUM(AvatarLifeState, ALIVE, DEAD)

namespace avatar {

constexpr float kControlEpsilon = 5e-7f;
constexpr double kNanosPerSecond = 1.0e9;

int64_t epochSeconds() { return static_cast<int64_t>(std::time(nullptr)); }

// Fixed at the first send in the process; later configuration changes do not move it.
int64_t g_motionUpdateInterval = 0;

const char* yesNo(bool value) { return value ? "TRUE" : "FALSE"; }

bool finite(const igVec3f& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool isFiniteState(const CAvatarMotionData& data) {
  const CAvatarMotionControls& c = data.getControls();
  return finite(data.getPosition()) && std::isfinite(data.getHeading()) && std::isfinite(data.getForwardSpeed()) &&
         std::isfinite(data.getStrafeSpeed()) && std::isfinite(data.getAngularVelocity()) && std::isfinite(c.forward) &&
         std::isfinite(c.strafe) && std::isfinite(c.turn);
}

bool validResult(qenEnums::ManeuverResult result) {
  return result >= qenEnums::MANEUVER_RESULT_DEATH && result < qenEnums::MANEUVER_RESULT_COUNT;
}

}  // namespace avatar

qenAvatar::Clock qenAvatar::s_epochClock = &avatar::epochSeconds;

int64_t qenAvatar::getMotionUpdateInterval() { return avatar::g_motionUpdateInterval; }
int64_t qenAvatar::now() { return getGlobalTimeAsLong(); }

IG_IMPLEMENT_CLASS(qenAvatar, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenAvatarMotion, qenSharedAttachments, qenAvatarDamageSummary, qenAvatarConstants,
                              qenDynamicAvatarCombatConstants, qenControlledZoneObjectList))
void qenAvatar::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(state).def(ALIVE);
  IG_F(leaveEncounterTime).def(int64_t{-1});
  IG_F(motion).construct();
  IG_F(lastMotionUpdateTime).def(int64_t{-1});
  IG_F(lastMotionUpdateSent).def(int64_t{-1});
  IG_F(motionChanged).def(false);
  IG_F(pathSpeed).def(0.0f).transient();
  IG_F(previousValidationNavPosition);
  IG_F(failedValidationTime).def(0.0f);
  IG_F(idleAnimation).def("idle");
  IG_F(animationSuffix).def("");
  IG_F(particleSuffix).def("");
  IG_F(audioSuffix).def("");
  IG_F(attachments).construct();
  IG_F(attackSlotBitmask).construct();
  IG_F(avatarDamageSummary).construct();
  IG_F(attackHistory).construct();
  IG_F(respawnDelay).def(int32_t{0});
  IG_F(respawnDelayed).def(false);
  IG_F(respawnEnabled).def(false);
  IG_F(constants);
  IG_F(combatConstants).construct();
  IG_F(alwaysDetectable).def(false);
  IG_F(showBlob).def(true);
  IG_F(maxVisibleAvatars).def(uint32_t{1000000}).transient();
  IG_F(forcedVisibleAvatars).construct().transient();
  IG_F(defensiveManeuverTime);
  IG_F(hasStation).def(false);
}

void qenAvatar::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenControlledZoneObject::fillFieldList(classData);
  // Sent when the avatar is created, never again with its updates.
  for (const igMetaField* field : std::initializer_list<const igMetaField*>{
           k_constants, k_motion, k_attachments, k_avatarDamageSummary, k_combatConstants, k_showBlob})
    classData->setFieldLevel(field, false, true);
  classData->setFieldAsChild(k_constants, true);
  for (const igMetaField* field : std::initializer_list<const igMetaField*>{
           k_leaveEncounterTime, k_lastMotionUpdateTime, k_lastMotionUpdateSent, k_motionChanged, k_alwaysDetectable,
           k_pathSpeed, k_attackHistory, k_respawnDelayed, k_forcedVisibleAvatars, k_maxVisibleAvatars,
           k_attackSlotBitmask, k_previousValidationNavPosition, k_failedValidationTime, k_defensiveManeuverTime})
    classData->removeField(field);
}

// --- simple operations ------------------------------------------------------------------------------

const char* qenAvatar::getCaptainName() const {
  return getCaptainInfo() ? qenControlledZoneObject::getCaptainName() : "MysteriousAvatar";
}

qenEnums::Nation qenAvatar::getCaptainNation() const {
  return getCaptainInfo() ? qenControlledZoneObject::getCaptainNation() : qenEnums::PIRATE;
}

qenAvatarMotionConstants* qenAvatar::getMotionConstants() const {
  return _constants ? _constants->getMotionConstants() : nullptr;
}

qenDynamicAvatarCombatConstants* qenAvatar::getBaseDynamicConstants() const {
  return _constants ? _constants->getBaseDynamic() : nullptr;
}

float qenAvatar::getMaxForwardSpeed() const {
  const qenAvatarMotionConstants* m = getMotionConstants();
  return m ? m->getMaxForwardSpeed() : 0.0f;
}
float qenAvatar::getMaxBackwardSpeed() const {
  const qenAvatarMotionConstants* m = getMotionConstants();
  return m ? m->getMaxBackwardSpeed() : 0.0f;
}
float qenAvatar::getMaxTurnSpeed() const {
  const qenAvatarMotionConstants* m = getMotionConstants();
  return m ? m->getMaxTurnSpeed() : 0.0f;
}
float qenAvatar::getMaxStrafeSpeed() const {
  const qenAvatarMotionConstants* m = getMotionConstants();
  return m ? m->getMaxStrafeSpeed() : 0.0f;
}

igVec3f qenAvatar::getPosition() const { return _motion ? _motion->getMotionData().getPosition() : igVec3f{}; }
float qenAvatar::getDirectionRadians() const { return _motion ? _motion->getMotionData().getHeading() : 0.0f; }
igVec3f qenAvatar::getDirection() const {
  const float h = getDirectionRadians();
  return {std::sin(h), 0.0f, std::cos(h)};
}
void qenAvatar::setDirectionRadians(float heading) {
  if (_motion) _motion->getMotionData().forceHeading(heading);
}
void qenAvatar::getNavPosition(cNavPosition& out) const {
  if (_motion) out = _motion->getMotionData().getNavPosition();
}
igVec3f qenAvatar::getVelocity() const {
  const float speed = _motion ? _motion->getMotionData().getForwardSpeed() : 0.0f;
  const igVec3f d = getDirection();
  return {d.x * speed, d.y * speed, d.z * speed};
}
bool qenAvatar::getIsMoving() const { return (_motion && _motion->getMotionData().getIsMoving()) || _pathSpeed > 0.0f; }
float qenAvatar::getAngularVelocity() const { return getControlsTurn() * getMaxTurnSpeed(); }

float qenAvatar::getControlsForward() const { return _motion ? _motion->getMotionData().getControls().forward : 0.0f; }
float qenAvatar::getControlsTurn() const { return _motion ? _motion->getMotionData().getControls().turn : 0.0f; }
float qenAvatar::getControlsStrafe() const { return _motion ? _motion->getMotionData().getControls().strafe : 0.0f; }

void qenAvatar::setControlsForward(float value) {
  CAvatarMotionData* data = getMotionData();
  if (data && std::fabs(value - data->getControls().forward) > avatar::kControlEpsilon) {
    CAvatarMotionControls c = data->getControls();
    c.forward = value;
    data->setControls(c);
  }
}
void qenAvatar::setControlsTurn(float value) {
  CAvatarMotionData* data = getMotionData();
  if (data && std::fabs(value - data->getControls().turn) > avatar::kControlEpsilon) {
    CAvatarMotionControls c = data->getControls();
    c.turn = value;
    data->setControls(c);
  }
}
void qenAvatar::setControlsStrafe(float value) {
  CAvatarMotionData* data = getMotionData();
  if (data && std::fabs(value - data->getControls().strafe) > avatar::kControlEpsilon) {
    CAvatarMotionControls c = data->getControls();
    c.strafe = value;
    data->setControls(c);
  }
}
void qenAvatar::setRunAmount(float amount, float lag) {
  updateMotion(lag);
  setControlsForward(amount);
}
void qenAvatar::setStrafeAmount(float amount, float lag) {
  updateMotion(lag);
  setControlsStrafe(amount);
}
void qenAvatar::setTurnAmount(float amount, float lag) {
  updateMotion(lag);
  setControlsTurn(amount);
}

AvatarMotionType qenAvatar::getCurrentMotionType() const {
  const CAvatarMotionData* data = getMotionData();
  if (data == nullptr) return AVATAR_MOTION_STOPPED;
  const float m = getMaxForwardSpeed();
  if (m > 0.0f) {
    float s = data->getForwardSpeed();
    if (isNPC() && _pathSpeed != 0.0f) s = _pathSpeed;
    const float r = s / m;
    if (r > 0.4f) return AVATAR_MOTION_FORWARD_RUN;
    if (r > 0.0f) return AVATAR_MOTION_FORWARD_WALK;
    if (r < -0.4f) return AVATAR_MOTION_BACKWARD_RUN;
    if (r < 0.0f) return AVATAR_MOTION_BACKWARD_WALK;
  }
  const float n = getMaxStrafeSpeed();
  if (n <= 0.0f) return AVATAR_MOTION_STOPPED;
  const float q = std::fabs(data->getStrafeSpeed()) / n;
  if (q > 0.5f) return AVATAR_MOTION_STRAFE_FAST;
  if (q > 0.0f) return AVATAR_MOTION_STRAFE_SLOW;
  return AVATAR_MOTION_STOPPED;
}

float qenAvatar::getSpawnRange() const { return g_pAvatarConstants ? g_pAvatarConstants->getSpawnRadius() : 0.0f; }
float qenAvatar::getSpawnSearchRange() const {
  return g_pAvatarConstants ? g_pAvatarConstants->getAvatarSpawnSearchRadiusM() * 100.0f : 0.0f;
}

int qenAvatar::getMaxDetectedObjectsWithBuffer() {
  const float buffer = g_pAvatarConstants ? g_pAvatarConstants->getDefaultMaxDetectedBuffer() : 0.0f;
  return static_cast<int>((buffer + 1.0f) * static_cast<float>(_maxVisibleAvatars));
}

float qenAvatar::getInCombatSearchRadius2() const {
  return g_pAvatarCombatConfig ? g_pAvatarCombatConfig->getInCombatSearchRadius2() : 0.0f;
}
float qenAvatar::modifyAIReactionRange(float range) {
  return _combatConstants ? range * _combatConstants->getAggroRangeMult() + _combatConstants->getAggroRangeMod()
                          : range;
}
float qenAvatar::modifyAIReactionHate(float hate) {
  return _combatConstants ? hate * _combatConstants->getAggroHateMult() + _combatConstants->getAggroHateMod() : hate;
}

float qenAvatar::getDetectRange(qenZoneObject* other) {
  if (other == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Characteristics,
                "We should not be calling qenAvatar::getDetectRange with a NULL value anymore.");
    return 0.0f;
  }
  if (qenControlledZoneObject::dynamicCast(other) != nullptr) {
    if (blockedOn(other, "AvatarVision") || blocked("AvatarDetection")) return 0.0f;
    if (other->isNPC() && blocked("AvatarAIDetection")) return 0.0f;
    if (other->isPlayer() && blocked("AvatarPlayerDetection")) return 0.0f;
  }
  if (!_combatConstants) return 0.0f;
  return _alwaysDetectable ? _combatConstants->getMissionDetectRange() : _combatConstants->getDetectRange();
}

float qenAvatar::getDisregardRange(qenZoneObject* other) {
  auto* avatarOther = qenAvatar::dynamicCast(other);
  if (avatarOther != nullptr && isSameGroup(avatarOther)) return 1.0e8f;
  const float mult = _combatConstants ? _combatConstants->getDisregardRangeMult() : 1.0f;
  return getDetectRange(other) * mult;
}

float qenAvatar::getMaxDetectingRange() {
  if (blocked("AvatarVision") || !_combatConstants) return 0.0f;
  return std::max(_combatConstants->getDetectRange(), _combatConstants->getMissionDetectRange());
}

int qenAvatar::getDetectionPriority(qenZoneObject* other) {
  if (!isPlayer()) return 0;
  if (other == nullptr) {
    NETBASE_LOG(LogSevError, Log::ZoneObject, "getDetectionPriority recieved a null");
    return 2147483647;
  }
  auto* avatarOther = qenAvatar::dynamicCast(other);
  if (avatarOther == nullptr || avatarOther->getAlwaysDetectable()) return 0;
  if (avatarOther->getTarget() == this || getTarget() == other || isSameGroup(avatarOther)) return 0;
  if (_forcedVisibleAvatars && _forcedVisibleAvatars->find(avatarOther) >= 0) return 0;
  if (isOnAttackableSide(avatarOther) || blockedOn(other, "PCFriendVisibilityCulling")) return 1;
  const qenCaptainInfo* mine = getCaptainInfo();
  const qenCaptainInfo* theirs = avatarOther->getCaptainInfo();
  if (!other->isPlayer() || mine == nullptr || theirs == nullptr) return 4;
  if (mine->_orgIDs[1] == theirs->_orgIDs[1] && mine->_orgIDs[1] != -1) return 2;
  return mine->getNation() == theirs->getNation() ? 3 : 4;
}

bool qenAvatar::hasLineOfSightTo(const qenZoneObject* other) const {
  if (other == nullptr || getRoom() == nullptr || other->getRoom() != getRoom()) return false;
  return other->hasLineOfSightFrom(this);
}

bool qenAvatar::hasLineOfSightFrom(const qenZoneObject* other) const {
  if (other == nullptr || getRoom() == nullptr || other->getRoom() != getRoom()) return false;
  cNavPosition from;
  other->getNavPosition(from);
  return hasLineOfSightFrom(from);
}

bool qenAvatar::hasLineOfSightFrom(const cNavPosition& from) const {
  qenNavMesh* mesh = navMesh();
  if (mesh == nullptr || !mesh->positionIsValid(from, false)) return false;
  const igVec3f to = getPosition();
  return mesh->getCellForEndOfLine(from, to.x, to.z) != -1;
}

// --- combat, attack slots, future course ------------------------------------------------------------

void qenAvatar::updateCombatEffect() {
  if (!isInCombat() || !isAlive() || !g_pAvatarCombatConfig) return;
  qenControlledZoneObject* hostile = getClosestDetectedHostileObject();
  if (hostile == nullptr) return;
  const igVec3f a = getPosition();
  const igVec3f b = hostile->getPosition();
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  const float reach = g_pAvatarCombatConfig->getCloseCombatDistanceM() * 100.0f;
  if (dx * dx + dy * dy + dz * dz <= reach * reach) addEffect("InCloseAvatarCombat");
}

void qenAvatar::updateOverwhelmingAttackEffect() {
  igSmartPointer<qenMsgUpdateOverwhelmingAttackEffect> message =
      qenMsgUpdateOverwhelmingAttackEffect::_instantiateRef();
  message->setAvatar(this);
  qenSendMessage(message);
}

void qenAvatar::onAttacked() {
  if (!_attackHistory) _attackHistory = igDoubleList::_instantiateRef();
  _attackHistory->append(getLocalTime());
}

int qenAvatar::calcAttackedCount() {
  if (!_attackHistory) return 0;
  const double window = g_pAvatarCombatConfig ? g_pAvatarCombatConfig->getOverwhelmingAttackWindow() : 0.0;
  const double t = getLocalTime();
  int stale = 0;
  while (stale < _attackHistory->getCount() && t - _attackHistory->get(stale) > window) ++stale;
  for (int i = 0; i < stale; ++i) _attackHistory->remove(0);
  return _attackHistory->getCount();
}

bool qenAvatar::isAttackSlotOpen(int index) const {
  return _attackSlotBitmask && index >= 0 && index < _attackSlotBitmask->getCount() && !_attackSlotBitmask->get(index);
}

void qenAvatar::claimAttackSlot(int index) {
  if (_attackSlotBitmask && index >= 0 && index < _attackSlotBitmask->getCount()) _attackSlotBitmask->set(index, true);
}

void qenAvatar::releaseAttackSlot(int index) {
  if (_attackSlotBitmask && index >= 0 && index < _attackSlotBitmask->getCount()) _attackSlotBitmask->set(index, false);
}

unsigned qenAvatar::countClaimedAttackSlots() const {
  unsigned count = 0;
  if (_attackSlotBitmask)
    for (int i = 0; i < _attackSlotBitmask->getCount(); ++i) count += _attackSlotBitmask->get(i) ? 1u : 0u;
  return count;
}

cNavPosition qenAvatar::getAttackSlotPosition(int index) const {
  const int slots = g_pAIConfig ? static_cast<int>(g_pAIConfig->getAttackSlotCount()) : 12;
  const float radius = (g_pAIConfig ? g_pAIConfig->getMaxAttackSlotRadiusM() : 2.3f) * 100.0f;
  const float angle = static_cast<float>(index) * 2.0f * 3.14159265f / static_cast<float>(std::max(slots, 1));
  cNavPosition position;
  getNavPosition(position);
  position.add({std::sin(angle) * radius, 0.0f, std::cos(angle) * radius}, navMesh());
  return position;
}

int qenAvatar::getNearestAttackSlot(qenZoneObject* attacker) {
  const unsigned occupants = g_pAIConfig ? g_pAIConfig->getMaxAttackSlotOccupants() : 12u;
  if (attacker == nullptr || countClaimedAttackSlots() >= occupants) return -1;
  qenNavMesh* mesh = navMesh();
  if (mesh == nullptr) return -1;
  const float clearanceM = g_pAvatarCombatConfig ? g_pAvatarCombatConfig->getMinAttackSlotClearanceM() : 0.0f;
  const float radiusM = g_pAIConfig ? g_pAIConfig->getMaxAttackSlotRadiusM() : 2.3f;
  const float clearance = clearanceM * 100.0f;
  igSmartPointer<qenZoneObjectList> nearby = qenZoneObjectList::_instantiateRef();
  const igVec3f own = getPosition();
  if (qenWorldMap* map = getRoom()->getWorldMap())
    map->buildObjectListInRadius({own.x, own.z}, (radiusM + clearanceM) * 100.0f, nearby.get());
  const igVec3f target = attacker->getPosition();
  int chosen = -1;
  float best = 0.0f;
  const int count = _attackSlotBitmask ? _attackSlotBitmask->getCount() : 0;
  for (int i = 0; i < count; ++i) {
    if (!isAttackSlotOpen(i)) continue;
    const cNavPosition slot = getAttackSlotPosition(i);
    if (!slot.isValid()) continue;
    const igVec3f p = slot.getPositionWithHeight(mesh);
    const float d2 =
        (p.x - target.x) * (p.x - target.x) + (p.y - target.y) * (p.y - target.y) + (p.z - target.z) * (p.z - target.z);
    if (chosen != -1 && !(d2 < best)) continue;
    cNavPosition back;
    mesh->getPosition(p, back, nullptr, 100, 1000);
    if (!back.isValid() || mesh->testPointCollision(getPathingShape(mesh), back)) continue;
    bool crowded = false;
    for (int j = 0; j < nearby->getCount() && !crowded; ++j) {
      auto* other = qenAvatar::dynamicCast(nearby->get(j));
      if (other == nullptr || other == this || other == attacker || !other->isAlive()) continue;
      const igVec3f q = other->getPosition();
      const float o2 = (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z);
      crowded = o2 < clearance * clearance;
    }
    if (crowded) continue;
    chosen = i;
    best = d2;
  }
  return chosen;
}

float qenAvatar::getEscortTargetPotential(const igVec3f& p, const igVec3f& v, float r, float,
                                          qenAPFParameters* parameters) {
  if (parameters == nullptr) return 0.0f;
  const float escort = (r + 50.0f) * parameters->getIdealEscortDistMult();
  const igVec3f own = getPosition();
  const igVec3f dir = getDirection();
  const igVec3f goal{own.x - dir.x * escort, own.y - dir.y * escort, own.z - dir.z * escort};
  const igVec3f toGoal{goal.x - p.x, goal.y - p.y, goal.z - p.z};
  const float dg = std::sqrt(toGoal.x * toGoal.x + toGoal.y * toGoal.y + toGoal.z * toGoal.z);
  const igVec3f g = dg > 0.0f ? igVec3f{toGoal.x / dg, toGoal.y / dg, toGoal.z / dg} : igVec3f{};
  const float allyHeading = -(v.x * dir.x + v.y * dir.y + v.z * dir.z) * parameters->getEscortAllyHeadingWeight();
  const float goalHeading = -(v.x * g.x + v.y * g.y + v.z * g.z) * parameters->getEscortGoalHeadingWeight();
  const float care = parameters->getMaxCareDistM() * 100.0f;
  const float distance =
      care > 0.0f ? (std::min(dg, care) * 2.0f / care - 1.0f) * parameters->getEscortDistanceWeight() : 0.0f;
  NETBASE_LOG(LogSevInfo, Log::APF_Friendly,
              "Friendly potential: goal heading %f + ally heading %f + dist %f.  Avatar distance %.0f",
              static_cast<double>(goalHeading), static_cast<double>(allyHeading), static_cast<double>(distance),
              static_cast<double>(dg));
  const float result = goalHeading + allyHeading + distance;
  NETBASE_LOG(LogSevInfo, Log::APF_Friendly, "Friendly potential: %f", static_cast<double>(result));
  return result;
}

float qenAvatar::getNeutralPotential(const igVec3f& p, const igVec3f&, float r, float t, qenAPFParameters* parameters) {
  if (parameters == nullptr) return 0.0f;
  const float reach = (r + 50.0f) * parameters->getMinNeutralAvoidanceDistMult();
  const float a = reach * reach;
  const igVec3f own = getPosition();
  const float d2 = (own.x - p.x) * (own.x - p.x) + (own.y - p.y) * (own.y - p.y) + (own.z - p.z) * (own.z - p.z);
  if (d2 > 2.0f * a || a <= 0.0f) return -1.0f;
  igSmartPointer<qenFutureCourse> course = qenFutureCourse::_instantiateRef();
  setFutureCourseControls(course.get(), t);
  getFutureCourse(course.get(), t, true);
  const igVec3f f3 = course->getPosition();
  const float f = (f3.x - p.x) * (f3.x - p.x) + (f3.y - p.y) * (f3.y - p.y) + (f3.z - p.z) * (f3.z - p.z);
  const float result = std::max(a - f, 0.0f) / a - 1.0f;
  NETBASE_LOG(LogSevInfo, Log::APF_Neutral, "Neutral potential for %s: %f", getName(), static_cast<double>(result));
  return result;
}

qenAvatar::CombatNotificationSender qenAvatar::s_combatNotificationSender = nullptr;

namespace avatar {

const char* floatingKey(qenEnums::ManeuverResult result, qenEnums::AC_DAMAGE_TYPE type, float amount) {
  switch (result) {
    case qenEnums::MANEUVER_RESULT_DEATH:
    case qenEnums::MANEUVER_RESULT_SUCCESS:
      if (amount <= 0.0f) return nullptr;
      if (type == qenEnums::AC_DAMAGE_TYPE_LIFE) return "DamageReportAvatar";
      if (type == qenEnums::AC_DAMAGE_TYPE_BALANCE) return "DamageReportAvatar_Balance";
      if (type == qenEnums::AC_DAMAGE_TYPE_INITIATIVE) return "DamageReportAvatar_Initiative";
      return nullptr;
    case qenEnums::MANEUVER_RESULT_DODGE:
      return "DamageReportAvatarDodge";
    case qenEnums::MANEUVER_RESULT_BLOCK:
      return "DamageReportAvatarBlock";
    case qenEnums::MANEUVER_RESULT_PARRY:
      return "DamageReportAvatarParry";
    default:
      return nullptr;
  }
}

const char* chatKey(qenEnums::ManeuverResult result, qenEnums::AC_DAMAGE_TYPE type, float amount) {
  switch (result) {
    case qenEnums::MANEUVER_RESULT_DEATH:
      return type == qenEnums::AC_DAMAGE_TYPE_LIFE ? "AC_AvatarDied" : nullptr;
    case qenEnums::MANEUVER_RESULT_SUCCESS:
      return amount > 0.0f ? "AC_AttackHitReport" : nullptr;
    case qenEnums::MANEUVER_RESULT_DODGE:
    case qenEnums::MANEUVER_RESULT_BLOCK:
    case qenEnums::MANEUVER_RESULT_PARRY:
      return "AC_AttackMissReport";
    default:
      return nullptr;
  }
}

void deliver(qenObjectListener* attackerContext, qenObjectListener* targetContext, const char* key,
             qenStringKeyDesc* desc, qenAvatar* other, qenAvatar* self) {
  if (key == nullptr || qenAvatar::s_combatNotificationSender == nullptr) return;
  for (qenObjectListener* context : {attackerContext, targetContext})
    if (context != nullptr) qenAvatar::s_combatNotificationSender(context, key, desc, other, self);
}

}  // namespace avatar

void qenAvatar::showFloatingCombatResults(qenObjectListener* attackerContext, qenEnums::ManeuverResult result,
                                          qenEnums::AC_DAMAGE_TYPE damageType, qenAvatar* other,
                                          qenObjectListener* targetContext, float amount) {
  const char* key = avatar::floatingKey(result, damageType, amount);
  if (key == nullptr) return;
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
  if (result == qenEnums::MANEUVER_RESULT_DEATH || result == qenEnums::MANEUVER_RESULT_SUCCESS)
    desc->addFormattedString("AMOUNT", "%d", -static_cast<int>(std::lround(amount)));
  avatar::deliver(attackerContext, targetContext, key, desc.get(), other, this);
}

void qenAvatar::showChatCombatResults(qenObjectListener* attackerContext, qenEnums::ManeuverResult result,
                                      qenEnums::AC_DAMAGE_TYPE damageType, qenAvatar* other,
                                      qenObjectListener* targetContext, float amount) {
  const char* key = avatar::chatKey(result, damageType, amount);
  if (key == nullptr) return;
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
  desc->addFormattedString("DAMAGE", "%d", static_cast<int>(std::lround(amount)));
  const char* typeName = qenEnums::getAC_DAMAGE_TYPEMetaEnum()->getEnumName(damageType);
  const char* resultName = qenEnums::getManeuverResultMetaEnum()->getEnumName(result);
  desc->addStringLiteral("DAMAGE_TYPE", typeName ? typeName : "");
  desc->addStringLiteral("MANEUVER_RESULT", resultName ? resultName : "");
  avatar::deliver(attackerContext, targetContext, key, desc.get(), other, this);
}

void qenAvatar::setFutureCourseControls(qenFutureCourse* course, float seconds) {
  qenControlledZoneObject::setFutureCourseControls(course, seconds);
  if (course == nullptr) return;
  course->setControlsForward(getControlsForward());
  course->setControlsTurn(getControlsTurn());
  course->setControlsStrafe(getControlsStrafe());
}

bool qenAvatar::calcFutureCourse(qenFutureCourse* course, float seconds) {
  qenNavMesh* mesh = navMesh();
  if (mesh == nullptr || !_motion || course == nullptr) {
    NETBASE_LOG(LogSevWarning, Log::AvatarMotion_NPC, "%s - Room or NavMesh was NULL in qenAvatar::calcFutureCourse",
                getName());
    return true;
  }
  CAvatarMotionData copy;
  copy.clientCopy(_motion->getMotionData());
  copy.setControls({course->getControlsForward(), course->getControlsStrafe(), course->getControlsTurn()});
  bool blockedMove = false;
  copy.updateMotion(seconds, getMotionConstants(), _combatConstants.get(), mesh, false, &blockedMove);
  const float h = copy.getHeading();
  const igVec3f direction{std::sin(h), 0.0f, std::cos(h)};
  course->setPosition(copy.getPosition());
  course->setDirection(direction);
  const float speed = copy.getForwardSpeed();
  course->setVelocity({direction.x * speed, direction.y * speed, direction.z * speed});
  return blockedMove;
}

iShape* qenAvatar::getCollisionShape(qenNavMesh*) { return qenPathEngine::getCollisionShape(qenEnums::ACTOR_AVATAR); }
iShape* qenAvatar::getPathingShape(qenNavMesh*) { return qenPathEngine::getPathingShape(qenEnums::ACTOR_AVATAR); }

const char* qenAvatar::getMapIconName() const {
  const char* own = qenControlledZoneObject::getMapIconName();
  if (own[0] != '\0') return own;
  switch (getInteractionType()) {
    case qenEnums::INTERACTION_TALK:
    case qenEnums::INTERACTION_HOOK:
    case qenEnums::INTERACTION_MISSION:
      return "mapicon_persona";
    case qenEnums::INTERACTION_EXITSERVICE:
      return "mapicon_exitservice";
    case qenEnums::INTERACTION_GARAGE:
      return "mapicon_drydock";
    case qenEnums::INTERACTION_SHOP:
      return "mapicon_shop";
    default:
      return "";
  }
}

void qenAvatar::assignIdleAnimation(const char* name) {
  if (std::string_view(name ? name : "") == getIdleAnimation()) return;
  _idleAnimation = name ? name : "";
  markDirty();
}

double qenAvatar::getDefensiveManeuverTime(qenEnums::ManeuverResult result) const {
  if (!avatar::validResult(result)) {
    NETBASE_LOG(LogSevError, Log::Avatar, "%s: maneuver result %d out of range", getName(), static_cast<int>(result));
    return 0.0;
  }
  return _defensiveManeuverTime[result];
}

void qenAvatar::setDefensiveManeuverTime(qenEnums::ManeuverResult result, double time) {
  if (!avatar::validResult(result)) {
    NETBASE_LOG(LogSevError, Log::Avatar, "%s: maneuver result %d out of range", getName(), static_cast<int>(result));
    return;
  }
  _defensiveManeuverTime[result] = time;
}

// --- pools ------------------------------------------------------------------------------------------

float qenAvatar::getCombatPoolStartValue(int pool) const {
  if (pool < 1) return qenControlledZoneObject::getCombatPoolStartValue(pool);
  return _combatConstants ? _combatConstants->getPoolStartValue(pool - 1) : 0.0f;
}

float qenAvatar::getCombatPoolMaxValue(int pool, bool withoutPenalty) const {
  if (pool < 1) return qenControlledZoneObject::getCombatPoolMaxValue(pool, withoutPenalty);
  if (!_combatConstants) return 0.0f;
  const float max = _combatConstants->getPoolMaxValue(pool - 1);
  return withoutPenalty ? max : max - _combatConstants->getPoolMaxPenaltyPercent(pool - 1) * max;
}

float qenAvatar::getCombatPoolRecoveryRate(int pool) const {
  if (pool < 1) return qenControlledZoneObject::getCombatPoolRecoveryRate(pool);
  if (!_combatConstants || !isAlive()) return 0.0f;
  return _combatConstants->getPoolRecoveryRate(pool - 1);
}

float qenAvatar::adjustCombatPoolValue(int pool, float delta) {
  if (pool == qenEnums::AVATAR_POOL_BALANCE && delta < 0.0f && blocked("BalanceLoss")) return 0.0f;
  const float result = qenControlledZoneObject::adjustCombatPoolValue(pool, delta);
  if (pool == qenEnums::AVATAR_POOL_BALANCE && result < 0.0f) removeEffectsByName("BalanceLoss");
  return result;
}

void qenAvatar::refillCombatPools() {
  refillCombatPools(qenEnums::FIRST_AVATAR_POOL_INDEX, qenEnums::AVATAR_POOL_AIM);
  qenControlledZoneObject::refillCombatPools();
}

void qenAvatar::putInCombat() { addEffect("InAvatarCombat"); }

// --- life cycle -------------------------------------------------------------------------------------

void qenAvatar::init(qenCharacter* character, qenObjectListener* listener) {
  if (character == nullptr) return;
  const igStringRef display = character->getDisplayName();
  hookUpConstants(text(character->getAvatarConstantsType()), listener, character->getLocalId(), text(display));
  initializeCombatPools(6, false);
  initializeAttackSlots(g_pAIConfig ? static_cast<int>(g_pAIConfig->getAttackSlotCount()) : 12);
  std::fill(std::begin(_defensiveManeuverTime), std::end(_defensiveManeuverTime), 0.0);
  if (qenSharedPrefList* prefs = character->getPrefs()) {
    if (const qenSharedPref* pref = prefs->findByName("MaxVisibleAvatars")) {
      const unsigned long value = std::strtoul(text(pref->getValue()), nullptr, 10);
      if (value != 0) _maxVisibleAvatars = static_cast<uint32_t>(value);
    }
  }
}

void qenAvatar::hookUpConstants(const char* name, qenObjectListener*, int64_t id, const char* ownerName) {
  const char* wanted = name ? name : "";
  const int localId = getLocalId();
  if (_constants && strcasecmp(_constants->getName(), wanted) == 0) {
    NETBASE_LOG(LogSevWarning, Log::Avatar,
                "Tried to replace avatar constants %s (%d) on %s (%d) with the same constants file.", wanted, localId,
                ownerName, static_cast<int>(id));
    return;
  }
  // Found before the old ones go, so a failed lookup leaves the avatar with working constants.
  igSmartPointer<qenAvatarConstants> found = qenAvatarConstants::find(wanted);
  if (!found) {
    const char* fallback = g_pAvatarConstants ? text(g_pAvatarConstants->getDefaultConstantsName()) : "Player";
    NETBASE_LOG(LogSevAssert, Log::Avatar, "Could not find avatar constants %s.  Falling back to default constants %s.",
                wanted, fallback);
    found = qenAvatarConstants::find(fallback);
    if (!found) {
      NETBASE_LOG(LogSevAssert, Log::Avatar, "Could not find the default avatar constants %s either.", fallback);
      return;
    }
  }
  const bool replacing = static_cast<bool>(_constants);
  if (replacing) {
    NETBASE_LOG(LogSevInfo, Log::Avatar,
                "Destroying avatar constants %s (%d) on %s (%d) to make way for new constants.", _constants->getName(),
                localId, ownerName, static_cast<int>(id));
    _constants->destroyAllListeners(this);
  }
  _constants = found;
  if (replacing) _constants->createAllListeners(this);
  NETBASE_LOG(LogSevInfo, Log::Avatar, "Hooking up %savatar constants %s (%d) on %s (%d).",
              replacing ? "and sending " : "", _constants->getName(), localId, ownerName, static_cast<int>(id));
  if (_combatConstants && _constants->getBaseDynamic()) _combatConstants->reset(_constants->getBaseDynamic());
  if (_avatarDamageSummary) {
    _avatarDamageSummary->updateIntegrityCount(0);
    _avatarDamageSummary->initialize(_combatConstants.get());
  }
  markDirty();
}

void qenAvatar::initializeAttackSlots(int count) {
  if (!_attackSlotBitmask) _attackSlotBitmask = igBoolList::_instantiateRef();
  _attackSlotBitmask->setCount(0);
  for (int i = 0; i < std::max(count, 0); ++i) _attackSlotBitmask->append(false);
}

void qenAvatar::postCreate() {
  qenControlledZoneObject::postCreate();
  if (_avatarDamageSummary) _avatarDamageSummary->setAvatarConstants(_combatConstants.get());
  if (qenCombatPoolSummary* pools = getCombatPoolSummary()) pools->setHandler(this);
}

void qenAvatar::enterRoom(const NavPosition& position) {
  for (uint8_t interval : {s_UpdateInterval, s_MotionInterval, s_CombatStatusInterval})
    if (interval != qenPulseObject::InvalidInterval) qenPulseManager::registerPulseSafe(this, interval);
  qenNavMesh* mesh = position.room ? position.room->getNavMesh() : nullptr;
  if (_motion) _motion->getMotionData().resetState(position.navPosition, position.heading, mesh);
  _previousValidationNavPosition = position.navPosition;
  sendMotionUpdate(true, 0);
  qenControlledZoneObject::enterRoom(position);
}

bool qenAvatar::teleport(const cNavPosition& position) {
  if (getRoom() == nullptr) {
    NETBASE_LOG(LogSevError, Log::Avatar, "Can't teleport avatar when not in a room");
    return false;
  }
  if (_motion) _motion->getMotionData().resetState(position, getDirectionRadians(), navMesh());
  sendMotionUpdate(true, 0);
  _previousValidationNavPosition = position;
  _failedValidationTime = 0.0f;
  return qenControlledZoneObject::teleport(position);
}

void qenAvatar::pulse(float dt, unsigned char interval) {
  if (blocked("Updates")) {
    _lastMotionUpdateTime = now();
    return;
  }
  qenControlledZoneObject::pulse(dt, interval);
  if (interval == s_MotionInterval) updateMotion(0.0f);
  if (interval == s_UpdateInterval) {
    validateSpeed(dt);
    if (_leaveEncounterTime >= 0 && s_epochClock() > _leaveEncounterTime) {
      // Cleared before posting, so each bail-out is announced once.
      _leaveEncounterTime = -1;
      igSmartPointer<qenMsgAvatarBail> message = qenMsgAvatarBail::_instantiateRef();
      message->setAvatar(this);
      qenSendMessage(message);
    }
  }
  if (interval == s_CombatStatusInterval) updateCombatEffect();
}

void qenAvatar::timerExpired(float) { allowRespawn(); }

void qenAvatar::die(bool withEmote) {
  if (isDead()) return;
  NETBASE_LOG(LogSevInfo, Log::Combat, "%s has died.", getName());
  _state = DEAD;
  markDirty();
  makeClean(false);
  if (_respawnDelay > 0) {
    _respawnDelayed = true;
    qenPulseManager::registerForTimer(this, static_cast<float>(static_cast<double>(now()) / avatar::kNanosPerSecond),
                                      static_cast<float>(_respawnDelay));
  }
  eventAllListeners(withEmote ? EventKind::AvatarDeath : EventKind::AvatarDeath_NoEmote);
  if (_respawnDelay == 0 && !inSkirmish()) allowRespawn();
  removeEffectsByName("AvatarDeath");
  addEffectAlways("AvatarDeath");
  igSmartPointer<qenMsgAvatarKilled> message = qenMsgAvatarKilled::_instantiateRef();
  message->setAvatar(this);
  qenSendMessage(message);
  assignIdleAnimation(g_pAvatarConstants ? text(g_pAvatarConstants->getDefaultIdleDeathAnimation()) : "");
  makeClean(false);
}

void qenAvatar::allowRespawn() {
  _respawnDelayed = false;
  eventAllListeners(EventKind::AgentCanRespawn);
}

void qenAvatar::disallowRespawn() {
  eventAllListeners(EventKind::AgentNoRespawn);
  cancelRespawnDelayTimer();
}

void qenAvatar::cancelRespawnDelayTimer() {
  if (_respawnDelayed) qenPulseManager::unregisterTimer(this);
  _respawnDelayed = false;
}

void qenAvatar::revive(float fraction) {
  _leaveEncounterTime = -1;
  if (_avatarDamageSummary) {
    const float max = _avatarDamageSummary->getMaxIntegrity(qenEnums::DAMAGE_AREA_AVATAR_LIFE, 0);
    _avatarDamageSummary->setIntegrity(qenEnums::DAMAGE_AREA_AVATAR_LIFE, 0, max * fraction);
  }
  _state = ALIVE;
  setCombatPoolValue(qenEnums::AVATAR_POOL_BALANCE, getCombatPoolMaxValue(qenEnums::AVATAR_POOL_BALANCE, false));
  setCombatPoolValue(qenEnums::AVATAR_POOL_INITIATIVE, getCombatPoolMaxValue(qenEnums::AVATAR_POOL_INITIATIVE, false));
  removeEffectsByName("AvatarRevive");
  assignIdleAnimation("idle");
  markDirty();
  makeClean(false);
}

// --- motion -----------------------------------------------------------------------------------------

qenNavMesh* qenAvatar::navMesh() const { return getRoom() ? getRoom()->getNavMesh() : nullptr; }

bool qenAvatar::blocked(const char* type) const { return blockedOn(this, type); }
bool qenAvatar::blockedOn(const qenZoneObject* object, const char* type) {
  return object != nullptr && qenBlockingEffect::isBlockingEffect(*object, type);
}

void qenAvatar::updateMotion(float lag) {
  if (getRoom() == nullptr || !_motion) return;
  CAvatarMotionData& data = _motion->getMotionData();
  if (blocked("Move")) {
    CAvatarMotionControls c = data.getControls();
    c.forward = 0.0f;
    c.strafe = 0.0f;
    data.setControls(c);
  }
  if (blocked("Turn")) {
    CAvatarMotionControls c = data.getControls();
    c.turn = 0.0f;
    data.setControls(c);
  }
  const int64_t t = now();
  float dt = static_cast<float>(static_cast<double>(t - _lastMotionUpdateTime) / avatar::kNanosPerSecond) - lag;
  if (dt < 0.0f) dt = 0.0f;
  if (data.getDestTime() != 0) {
    updatePositionOnMap();
  } else {
    bool changed = false;
    if (isPlayer()) {
      changed = data.getIsMoving();
    } else {
      bool blockedMove = false;
      changed = data.updateMotion(dt, getMotionConstants(), _combatConstants.get(), navMesh(), true, &blockedMove);
    }
    _motionChanged = _motionChanged || changed;
    sendMotionUpdate(false, 0);
  }
  _lastMotionUpdateTime = t;
}

void qenAvatar::sendMotionUpdate(bool forced, int64_t time) {
  if (avatar::g_motionUpdateInterval == 0) {
    const float slice = g_pAvatarConstants ? g_pAvatarConstants->getMotionUpdateTimeSlice() : 0.25f;
    avatar::g_motionUpdateInterval = static_cast<int64_t>(static_cast<double>(slice) * avatar::kNanosPerSecond);
  }
  if (!_motion) return;
  CAvatarMotionData& data = _motion->getMotionData();
  const int64_t t = time != 0 ? time : now();
  updatePositionOnMap();
  if (!forced) {
    const bool due = t > _lastMotionUpdateSent + avatar::g_motionUpdateInterval && t > data.getDestTime();
    if (!due || !_motionChanged) {
      if (isNPC())
        NETBASE_LOG(LogSevDetail, Log::AvatarMotion,
                    "%s - Skipping avatar motion update, last sent %.3f, dest time %.3f, motion changed %s", getName(),
                    static_cast<double>(_lastMotionUpdateSent) / avatar::kNanosPerSecond,
                    static_cast<double>(data.getDestTime()) / avatar::kNanosPerSecond, avatar::yesNo(_motionChanged));
      return;
    }
  }
  if (_motionChanged) {
    const CAvatarMotionControls& c = data.getControls();
    if (c.turn != 0.0f) removeEffectsByName("Turn");
    if (c.strafe != 0.0f || c.forward != 0.0f) removeEffectsByName("Move");
  }
  _motion->markDirty();
  if (forced) _motion->setNextUpdateGuaranteed(true);
  _motionChanged = false;
  _lastMotionUpdateSent = t;
  if (isNPC())
    NETBASE_LOG(LogSevInfo, Log::AvatarMotion, "%s - Sending avatar motion update, forced = %s", getName(),
                avatar::yesNo(forced));
}

void qenAvatar::sendStartPath(const cNavPosition& destination, float delaySeconds) {
  if (!_motion) return;
  const int64_t when = now() + static_cast<int64_t>(static_cast<double>(delaySeconds) * avatar::kNanosPerSecond);
  const bool accepted = _motion->getMotionData().setDestination(destination, when);
  sendMotionUpdate(accepted, 0);
  _motion->makeClean(false);
}

void qenAvatar::stopPathing(bool send) {
  if (!_motion) return;
  _motion->getMotionData().clearDestination();
  if (!send) return;
  const igVec3f p = getPosition();
  NETBASE_LOG(LogSevInfo, Log::AvatarMotion, "%s - SENDING Stop pathing at (%.1f, %.1f)", getName(),
              static_cast<double>(p.x), static_cast<double>(p.z));
  sendMotionUpdate(true, 0);
}

void qenAvatar::validateSpeed(float dt) {
  if (!isPlayer()) return;
  if (getRoom() == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::AvatarMotion, "No room for %s in validateSpeed.", getName());
    return;
  }
  qenNavMesh* mesh = navMesh();
  cNavPosition current;
  getNavPosition(current);
  if (current == _previousValidationNavPosition) {
    _failedValidationTime = std::max(_failedValidationTime - dt, 0.0f);
    return;
  }
  if (mesh == nullptr || !mesh->positionIsValid(current, false)) {
    const igVec2f p = current.getPosition2D(mesh);
    NETBASE_LOG(LogSevAssert, Log::AvatarMotion, "%s was off the nav mesh at %lf %lf in validate speed", getName(),
                static_cast<double>(p.x), static_cast<double>(p.y));
    _previousValidationNavPosition = current;
    return;
  }
  const float speedMult = _combatConstants ? _combatConstants->getMovementSpeedMult() : 1.0f;
  const float limit = getMaxForwardSpeed() * speedMult * dt;
  const float lowerFudge = g_pAvatarConstants ? g_pAvatarConstants->getLowerSpeedValidationFudgePercent() : 0.5f;
  const float upperFudge = g_pAvatarConstants ? g_pAvatarConstants->getUpperSpeedValidationFudgePercent() : 3.0f;
  const float maxViolation = g_pAvatarConstants ? g_pAvatarConstants->getMaxSpeedValidationViolationSeconds() : 1.0f;
  const float lower = std::max(limit * (1.0f + lowerFudge), 0.0f);
  const int64_t d2 = _previousValidationNavPosition.distance2(mesh, current);
  if (d2 <= static_cast<int64_t>(lower * lower)) {
    _previousValidationNavPosition = current;
    _failedValidationTime = std::max(_failedValidationTime - dt, 0.0f);
    return;
  }
  _failedValidationTime += dt;
  if (_failedValidationTime >= maxViolation) {
    rejectSpeed(d2, dt, lower, limit);
    return;
  }
  const float upper = std::max(limit * (1.0f + upperFudge), 0.0f);
  if (d2 > static_cast<int64_t>(upper * upper)) {
    rejectSpeed(d2, dt, upper, limit);
    return;
  }
  NETBASE_LOG(LogSevInfo, Log::AvatarMotion,
              "%s tried to move their avatar %.4f cm in %.4f seconds, exceeding the limit of %.4f cm (%.4f cm limit + "
              "%.4f cm buffer) for %.2f seconds. Navmesh scale is %.2f.",
              getName(), std::sqrt(static_cast<double>(d2)), static_cast<double>(dt), static_cast<double>(lower),
              static_cast<double>(limit), static_cast<double>(lower - limit),
              static_cast<double>(_failedValidationTime), static_cast<double>(mesh->getScale()));
  _previousValidationNavPosition = current;
}

void qenAvatar::rejectSpeed(int64_t distance2, float dt, float reportedLimit, float limit) {
  qenNavMesh* mesh = navMesh();
  NETBASE_LOG(LogSevWarning, Log::AvatarMotion,
              "%s tried to move their avatar %.4f cm in %.4f seconds, exceeding the limit of %.4f cm (%.4f cm limit + "
              "%.4f cm buffer) for %.2f seconds. Navmesh scale is %.2f.",
              getName(), std::sqrt(static_cast<double>(distance2)), static_cast<double>(dt),
              static_cast<double>(reportedLimit), static_cast<double>(limit),
              static_cast<double>(reportedLimit - limit), static_cast<double>(_failedValidationTime),
              static_cast<double>(mesh ? mesh->getScale() : 1.0f));
  CAvatarMotionData& data = _motion->getMotionData();
  data.setCurrentState(_previousValidationNavPosition, mesh, 0.0f);
  data.incrementUpdateID();
  sendMotionUpdate(true, 0);
  _motion->makeClean(false);
}

bool qenAvatar::setNewMotionState(const CAvatarMotionData& received) {
  if (!_motion) return true;
  CAvatarMotionData& mine = _motion->getMotionData();
  if (received.getUpdateID() != mine.getUpdateID()) return true;
  if (!avatar::isFiniteState(received)) {
    NETBASE_LOG(LogSevWarning, Log::AvatarMotion, "%s - ignoring a motion state holding a non-finite value", getName());
    return true;
  }
  CAvatarMotionData data = received;
  bool result = true;
  qenNavMesh* mesh = navMesh();
  if (mesh != nullptr) {
    const cNavPosition& wanted = data.getNavPosition();
    if (!mesh->positionIsValid(wanted, false) || !mesh->checkSurfaceType(wanted, this)) {
      const cNavPosition& old = mine.getNavPosition();
      const igVec2f w = wanted.getPosition2D(mesh);
      const igVec2f o = old.getPosition2D(mesh);
      cNavPosition chosen = old;
      if (mesh->positionIsValid(old, false) && mesh->checkSurfaceType(old, this)) {
        NETBASE_LOG(LogSevAssert, Log::AvatarMotion,
                    "%s - invalid navPosition  %lf, %lf found for %s in setNewMotionState, using old position %lf %lf "
                    "(i.e. not moving)",
                    getName(), static_cast<double>(w.x), static_cast<double>(w.y), getName(), static_cast<double>(o.x),
                    static_cast<double>(o.y));
      } else {
        NETBASE_LOG(LogSevAssert, Log::AvatarMotion,
                    "invalid new (%lf, %lf ) and old ( %lf, %lf ) nav position found in setNewMotionState for %s - "
                    "teleporting to nearest position",
                    static_cast<double>(w.x), static_cast<double>(w.y), static_cast<double>(o.x),
                    static_cast<double>(o.y), getName());
        mesh->getPosition(data.getPosition(), chosen, nullptr, -1, -1);
        if (!mesh->positionIsValid(chosen, false)) {
          NETBASE_LOG(LogSevAssert, Log::AvatarMotion,
                      "all attempts to find a new position in setNewMotionState for %s has failed, aborting",
                      getName());
          return true;
        }
      }
      data.setCurrentState(chosen, mesh, data.getForwardSpeed());
      result = false;
    }
  }
  // The path agent stays the avatar's own: a received one would be freed twice.
  mine.clientCopy(data);
  return result;
}

bool qenAvatar::forceMovement(const igVec3f& offset, float turn) {
  if (getRoom() == nullptr || !_motion) return false;
  CAvatarMotionData& data = _motion->getMotionData();
  bool result = false;
  if (offset.x != 0.0f || offset.y != 0.0f || offset.z != 0.0f) {
    const igVec3f p = data.getPosition();
    result = data.tryMovement({p.x + offset.x, p.y + offset.y, p.z + offset.z}, true, false, navMesh());
  }
  if (turn != 0.0f) data.forceHeading(data.getHeading() - turn);
  eventAllListeners(EventKind::ForceLocalUpdate);
  sendMotionUpdate(true, 0);
  _motion->makeClean(false);
  return result;
}

void qenAvatar::facePosition(const igVec3f& target) {
  if (blocked("Turn")) return;
  const igVec3f p = getPosition();
  const igVec3f d{target.x - p.x, target.y - p.y, target.z - p.z};
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (length < 1.0f) return;
  float heading = std::acos(std::clamp(d.z / length, -1.0f, 1.0f));
  if (!(d.x / length > 0.0f)) heading = -heading;
  heading = normalizeAngleRadians(heading);
  if (std::fabs(heading - getDirectionRadians()) > avatar::kControlEpsilon) {
    setDirectionRadians(heading);
    sendMotionUpdate(true, 0);
  }
}

void qenAvatar::faceObject(qenZoneObject* other) {
  if (other == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Avatar, "%s is trying to face a NULL target", getName());
    return;
  }
  facePosition(other->getPosition());
}

// --- messages ---------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenMsgAvatarKilled, GameModel, IG_CONCRETE, IG_DEPENDS(qenAvatar))
void qenMsgAvatarKilled::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(avatar);
}

IG_IMPLEMENT_CLASS(qenMsgUpdateOverwhelmingAttackEffect, GameModel, IG_CONCRETE, IG_DEPENDS(qenAvatar))
void qenMsgUpdateOverwhelmingAttackEffect::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(avatar);
}

IG_IMPLEMENT_CLASS(qenMsgAvatarBail, GameModel, IG_CONCRETE, IG_DEPENDS(qenAvatar))
void qenMsgAvatarBail::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(avatar);
}

}  // namespace Zez::Qen
