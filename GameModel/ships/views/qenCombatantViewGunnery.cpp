// Whether a vessel may fire, engage from the sailing map or grapple, and the movement, size and
// mass modifiers of attack and grappling rolls.
#include <algorithm>
#include <climits>
#include <cmath>

#include "BaseKit/data/qenTimeAndMath.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "GameModel/ships/views/qenBattleMarker.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/ships/weapons/qenBatterySelection.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "NetBase/logger/Logger.h"

namespace Zez::Qen {

namespace combatantViewGunnery {

constexpr float kTolerance = 0.0000005f;
constexpr float kKnotsPerCmPerSecond = 0.0194384604692f;
constexpr float kDegreesToRadians = 0.0174532923847f;
constexpr float kRadiansToDegrees = 57.2957801819f;

// The best error so far and its rank, starting above every rank a table can give.
struct AimChoice {
  qenEnums::AIM_ERROR best = qenEnums::AIM_SUCCESS;
  int priority = INT_MAX;
  void offer(qenEnums::AIM_ERROR candidate) { qenCombatantView::updateAimErrorPriority(candidate, &best, &priority); }
};

const qenStaticCombatantConstants* staticsOf(const qenControlledZoneObject* view) {
  const qenMyCombatantConstants* constants = view ? view->getMyCombatantConstants() : nullptr;
  return constants ? constants->getStaticConstants() : nullptr;
}

const qenDynamicCombatConstants* combatOf(const qenControlledZoneObject* view) {
  const qenMyCombatantConstants* constants = view ? view->getMyCombatantConstants() : nullptr;
  return constants ? constants->getCombatConsts() : nullptr;
}

float hullLengthOf(const qenControlledZoneObject* view) {
  const qenStaticCombatantConstants* statics = staticsOf(view);
  return statics ? statics->getHullLength() : 0.0f;
}

// The cosine of the angle between two vectors; 1 when either has no length.
float cosineBetween(const igVec3f& a, const igVec3f& b) {
  const float lengths = a.length() * b.length();
  if (!(lengths > 0.0f)) return 1.0f;
  return std::clamp(a.dot(b) / lengths, -1.0f, 1.0f);
}

// Linear from minMod at the lower bound to maxMod at the upper one; 0 below, maxMod above.
float banded(float value, float low, float high, float lowMod, float highMod) {
  if (value < low) return 0.0f;
  if (value > high) return highMod;
  const float t = high == low ? 0.0f : (value - low) / (high - low);
  return lowMod + (highMod - lowMod) * t;
}

}  // namespace combatantViewGunnery

// --- choosing among errors -----------------------------------------------------------------------

void qenCombatantView::updateAimErrorPriority(qenEnums::AIM_ERROR candidate, qenEnums::AIM_ERROR* best,
                                              int* bestPriority) {
  if (candidate == qenEnums::AIM_SUCCESS || best == nullptr || bestPriority == nullptr) return;
  int priority = INT_MAX;
  if (candidate >= 0 && candidate < qenCombatConfig::kAimErrorCount) {
    const qenCombatConfig* config = qenCombatConfig::getInstance();
    // Without a configuration every error ranks alike: the first one tested is kept.
    priority = config ? config->getAimErrorPriority()[candidate] : 0;
  }
  if (priority < *bestPriority) {
    *best = candidate;
    *bestPriority = priority;
  }
}

// --- firing ----------------------------------------------------------------------------------------

qenEnums::AIM_ERROR qenCombatantView::canHitBasic(const qenCombatantView& target) const {
  if (&target == this) return qenEnums::AIM_SELF_TARGET;
  if (!target.isFloating()) return qenEnums::AIM_NO_TARGET;
  if (isSameGroup(&target)) return qenEnums::AIM_INVALID_IS_GROUP;
  if (!isOnAttackableSide(&target)) return qenEnums::AIM_INVALID_SIDE;
  if (qenBlockingEffect::isBlockingEffect(target, "BeAttacked")) return qenEnums::AIM_TARGET_INVULNERABLE;
  return qenEnums::AIM_SUCCESS;
}

qenEnums::AIM_ERROR qenCombatantView::canHitTarget(qenCombatantView* target, int batteryIndex,
                                                   qenEnums::GUNSTYLE gunStyle, qenEnums::AIM_TARGET aimTarget,
                                                   qenEnums::CANNON_STATE cannonState, float* singleGunPercent) {
  using namespace combatantViewGunnery;
  if (singleGunPercent != nullptr) *singleGunPercent = 0.0f;
  if (target == nullptr) return qenEnums::AIM_NO_TARGET;
  const qenBattery* battery = getBattery(batteryIndex);
  const qenBatteryPosition* position = battery ? battery->getPosition() : nullptr;
  if (position == nullptr) return qenEnums::AIM_INVALID_BATTERY;
  if (singleGunPercent != nullptr) *singleGunPercent = battery->getSingleGunPercent();

  AimChoice choice;
  if (gunStyle != qenEnums::NO_GUNSTYLE && gunStyle != position->getGunstyle())
    choice.offer(qenEnums::AIM_UNSUITABLE_BATTERY);
  if (battery->getState() < cannonState) choice.offer(qenEnums::AIM_UNLOADED);
  const qenCannonShotType* shot = battery->getAmmoType();
  if (shot == nullptr) {
    // Nothing to load, not even free shot: the battery cannot fire, and there is no shot to ask
    // about aim points or crew damage.
    choice.offer(qenEnums::AIM_UNLOADED);
  } else if (aimTarget != qenEnums::AIMLESS && aimTarget != shot->getAimTarget()) {
    choice.offer(qenEnums::AIM_INVALID_AIM_POINT);
  }
  if (position->getCannonType() == nullptr) choice.offer(qenEnums::AIM_NO_GUNS);
  if (shot != nullptr && shot->getAimTarget() == qenEnums::AIM_CREW &&
      qenBlockingEffect::isBlockingEffect(*target, "DamageCrew"))
    choice.offer(qenEnums::AIM_NO_CREW_DAMAGE);

  const igVec3f own = getPosition();
  const igVec3f other = target->getPosition();
  igVec3f u{other.x - own.x, 0.0f, other.z - own.z};
  float d = u.length();
  if (d <= kTolerance) {
    d = 0.0f;
    u = igVec3f{};
  } else {
    u /= d;
  }
  if (d < battery->calculateMinRange() || d > battery->calculateMaxRange()) choice.offer(qenEnums::AIM_OUT_OF_RANGE);

  const igVec3f facing =
      getObjectToWorldTransform().transformVector(qenBatteryPosition::getFiringArcFacing3(position->getArc()));
  if (facing.dot(u) < 0.0f)
    choice.offer(qenEnums::AIM_UNSUITABLE_BATTERY);
  else if (!isBatteryInYawRange(battery, target, facing))
    choice.offer(qenEnums::AIM_OUT_OF_ANGLE);
  return choice.best;
}

qenEnums::AIM_ERROR qenCombatantView::canHitTarget(qenCombatantView* target, qenBatterySelection* selection,
                                                   qenEnums::GUNSTYLE gunStyle, qenEnums::AIM_TARGET aimTarget,
                                                   qenEnums::CANNON_STATE cannonState) {
  using namespace combatantViewGunnery;
  if (target == nullptr) return qenEnums::AIM_NO_TARGET;
  const int count = getBatteryCount();
  if (count <= 0) return qenEnums::AIM_NO_GUNS;

  AimChoice vessel;
  if (getControlType() == qenEnums::ACTOR_SAILINGMAP) vessel.offer(qenEnums::AIM_IN_SAILING_MAP);
  vessel.offer(canHitBasic(*target));
  if (qenBlockingEffect::isBlockingEffectTarget(this, "FireCannons", target) ||
      qenBlockingEffect::isBlockingEffect(*this, "FireCannons"))
    vessel.offer(qenEnums::AIM_SELF_EFFECT);
  const int tested = std::min(count, 32);
  if (selection != nullptr) {
    const uint32_t present = tested >= 32 ? 0xFFFFFFFFu : (1u << tested) - 1u;
    if ((selection->getSelectedBatteries() & present) == 0) vessel.offer(qenEnums::AIM_NO_GUNS);
  }

  AimChoice result = vessel;
  bool firable = false;
  for (int i = 0; selection != nullptr && i < tested; ++i) {
    if (!selection->getSelected(i)) continue;
    const qenEnums::AIM_ERROR error = canHitTarget(target, i, gunStyle, aimTarget, cannonState, nullptr);
    if (error == qenEnums::AIM_SUCCESS && vessel.best == qenEnums::AIM_SUCCESS) {
      firable = true;
      continue;
    }
    selection->setSelected(i, false);
    result.offer(error);
  }
  if (!firable && result.best != qenEnums::AIM_SUCCESS) return result.best;
  return isAimBlocked(target);
}

qenEnums::AIM_ERROR qenCombatantView::isAimBlocked(qenCombatantView* target) const {
  if (target == nullptr) return qenEnums::AIM_NO_TARGET;
  if (target == this) return qenEnums::AIM_SUCCESS;
  qenRoom* room = getRoom();
  if (room == nullptr) {
    NETBASE_LOG(LogSevError, Log::Physics, "no current room in isAimBlocked");
    return qenEnums::AIM_SUCCESS;
  }
  igVec3f from = getPosition();
  igVec3f to = target->getPosition();
  from.y = 10.0f;
  to.y = 10.0f;
  const bool all = getControlType() != qenEnums::ACTOR_FORT && target->getControlType() != qenEnums::ACTOR_FORT;
  const qenZoneObject* hit = room->findObjectCollision(from, to, all);
  if (hit == target) return qenEnums::AIM_SUCCESS;
  return hit != nullptr ? qenEnums::AIM_BLOCKED_SHIP : qenEnums::AIM_BLOCKED_LAND;
}

qenEnums::FIRING_ARC qenCombatantView::getTargetArc(const qenCombatantView* target) const {
  if (target == nullptr || getCaptainId() == -1 || target == this || !isOnAttackableSide(target))
    return qenEnums::NO_ARC;
  const igVec3f d = (getPosition() - target->getPosition()).normalized();
  const float c = target->getForward().dot(d);
  const qenStaticCombatantConstants* statics = combatantViewGunnery::staticsOf(target);
  const float bowArcCos = statics ? statics->getBowArcCos() : 0.0f;
  const float sternArcCos = statics ? statics->getSternArcCos() : 0.0f;
  if (bowArcCos < c) return qenEnums::FORE;
  if (sternArcCos <= -c) return qenEnums::AFT;
  return target->getRight().dot(d) > 0.0f ? qenEnums::STARBOARD : qenEnums::PORT;
}

float qenCombatantView::getBatteryMaxYaw(const qenBattery* battery) const {
  const qenBatteryPosition* position = battery ? battery->getPosition() : nullptr;
  const qenCannonType* cannon = position ? position->getCannonType() : nullptr;
  if (cannon == nullptr) return 0.0f;
  return std::min(position->getMaxFiringYaw(), cannon->getMaxYaw());
}

bool qenCombatantView::isBatteryInYawRange(const qenBattery* battery, qenCombatantView* target,
                                           const igVec3f& facing) const {
  using namespace combatantViewGunnery;
  const qenBatteryPosition* position = battery ? battery->getPosition() : nullptr;
  if (position == nullptr || target == nullptr) return false;
  const float cosMax = std::cos(getBatteryMaxYaw(battery) * kDegreesToRadians);
  const qenStaticCombatantConstants* statics = staticsOf(this);
  const bool broadside = position->getArc() == qenEnums::PORT || position->getArc() == qenEnums::STARBOARD;
  const igVec3f axis = broadside ? getForward() : getRight();
  const float halfLength = statics ? (broadside ? statics->getHullLength() : statics->getHullBeam()) * 0.5f : 0.0f;
  const igVec3f h = axis * halfLength;
  const igVec3f own = getPosition();
  const igVec3f other = target->getPosition();
  const igVec3f U = (other - (own + h)).normalized();
  const igVec3f V = (other - (own - h)).normalized();
  const igVec3f n = h.normalized();
  // Between the planes through both ends of the hull segment: alongside, always in reach.
  if ((-n).dot(U) >= 0.0f && n.dot(V) >= 0.0f) return true;
  return cosMax <= facing.dot(U) || cosMax <= facing.dot(V);
}

float qenCombatantView::getCannonIntersectionDist(const igVec3f& origin, const igVec3f& direction) const {
  const igVec3f flatOrigin{origin.x, 0.0f, origin.z};
  const igVec3f flatDirection = igVec3f{direction.x, 0.0f, direction.z}.normalized();
  const igVec3f own = getPosition();
  return raySphereIntersectPos(flatOrigin, flatDirection, igVec3f{own.x, 0.0f, own.z},
                               combatantViewGunnery::hullLengthOf(this) * 0.5f);
}

qenCombatantView* qenCombatantView::getClosestCombatantIntersection(const igVec3f& origin, const igVec3f& direction,
                                                                    qenZoneObjectList* candidates) const {
  qenCombatantView* closest = nullptr;
  float closestDistance = 0.0f;
  for (int i = 0; candidates != nullptr && i < candidates->getCount(); ++i) {
    qenCombatantView* view = qenCombatantView::dynamicCast(candidates->get(i));
    if (view == nullptr || view == this || !view->isAlive()) continue;
    const float distance = view->getCannonIntersectionDist(origin, direction);
    if (distance == -1.0f) continue;
    if (closest == nullptr || distance < closestDistance) {
      closest = view;
      closestDistance = distance;
    }
  }
  return closest;
}

float qenCombatantView::getSmallestEffectiveAngle(const igVec3f& from, const igVec3f& to, float windCostMult) {
  const float A = std::acos(combatantViewGunnery::cosineBetween(from, to));
  const qenEncounter* encounter = qenEncounter::getInstance();
  const igVec2f wind = encounter ? encounter->getWindDirection() : igVec2f{};
  const igVec3f W{-wind.x, 0.0f, -wind.y};
  const igVec3f M = (from + to) / 2.0f;
  // Without wind, or for headings opposite each other (no middle direction), no upwind arc is
  // crossed on the way.
  const float O =
      W.lengthSquared() > 0.0f && M.lengthSquared() > 0.0f ? getOverlappingRadians(W, 1.5707964f, M, A) : 0.0f;
  const float T = A - O + O * windCostMult;
  const float K = windCostMult * 1.5707963705f + 4.71238911151886f;
  return T < K - T ? A : 6.28318548203f - A;
}

// --- engaging from the sailing map ---------------------------------------------------------------------

qenEnums::AIM_ERROR qenCombatantView::canNavAttack(qenZoneObject* target) {
  if (target == nullptr) return qenEnums::AIM_NO_TARGET;
  combatantViewGunnery::AimChoice choice;
  if (getControlType() != qenEnums::ACTOR_SAILINGMAP) choice.offer(qenEnums::AIM_IN_SAILING_MAP);
  if (isNPC() && target->isNPC()) choice.offer(qenEnums::AIM_INVALID_TARGET);
  if (qenBlockingEffect::isBlockingEffect(*this, "AdHoc")) choice.offer(qenEnums::AIM_SELF_EFFECT);
  if (qenCombatantView* view = qenCombatantView::dynamicCast(target)) {
    choice.offer(canHitBasic(*view));
    if (!canAttackPlayer(*view)) choice.offer(qenEnums::AIM_NO_PVP);
    if (qenBlockingEffect::isBlockingEffect(*view, "AdHoc")) choice.offer(qenEnums::AIM_TARGET_INVULNERABLE);
  } else if (const qenBattleMarker* marker = qenBattleMarker::dynamicCast(target)) {
    const qenAdHocInfo* battle = marker->getAdHocInfo();
    if (battle == nullptr || !battle->playerCanJoin(this, -1)) choice.offer(qenEnums::AIM_BATTLE_LOCKED);
  } else {
    choice.offer(qenEnums::AIM_INVALID_TARGET);
  }
  return choice.best;
}

qenEnums::AIM_ERROR qenCombatantView::canNavAttackWithRangeCheck(qenZoneObject* target) {
  if (target == nullptr) return qenEnums::AIM_NO_TARGET;
  combatantViewGunnery::AimChoice choice;
  if (const qenCombatConfig* config = qenCombatConfig::getInstance()) {
    const qenDynamicCombatConstants* combat = combatantViewGunnery::combatOf(this);
    const float mult = combat ? combat->getNavZoneMaxAttackDistMult() : 1.0f;
    const float mod = combat ? combat->getNavZoneMaxAttackDistMod() : 0.0f;
    const float maxDistance = config->getMaxAttackDistanceM() * 100.0f * mult + mod;
    if ((target->getPosition() - getPosition()).length() > maxDistance) choice.offer(qenEnums::AIM_OUT_OF_RANGE);
  }
  choice.offer(canNavAttack(target));
  return choice.best;
}

// --- attack modifiers --------------------------------------------------------------------------------------

float qenCombatantView::getFakeSpeed() const {
  if (!g_pShipConfig || g_pShipConfig->getSpeedMult() == 0.0f) return 0.0f;
  return getVelocityMagnitude() / g_pShipConfig->getSpeedMult();
}

int qenCombatantView::getShipSourceMovementAttackMod() const {
  const qenCombatConfig* config = qenCombatConfig::getInstance();
  if (config == nullptr) return 0;
  const float knots = getFakeSpeed() * combatantViewGunnery::kKnotsPerCmPerSecond;
  const int mod = static_cast<int>(std::lround(static_cast<float>(config->getMod_AttackerMovement()) * knots));
  return std::max(mod, config->getMaxAttackerMovementMod());
}

int qenCombatantView::getTargetMovementAttackMod(const qenCombatantView* target, int batteryIndex,
                                                 float distance) const {
  using namespace combatantViewGunnery;
  const qenBattery* battery = getBattery(batteryIndex);
  const qenBatteryPosition* position = battery ? battery->getPosition() : nullptr;
  const qenCombatConfig* config = qenCombatConfig::getInstance();
  if (position == nullptr || target == nullptr || config == nullptr) return 0;
  const igVec3f r = getObjectToWorldTransform()
                        .transformVector(qenBatteryPosition::getFiringArcRight3(position->getArc()))
                        .normalized();
  const igVec3f w = target->getVelocity() - getVelocity();
  const igVec3f L = r * r.dot(w);
  const igVec3f P = target->getPosition() - getPosition();
  const igVec3f Q = P + L;
  const float theta = std::acos(cosineBetween(P, Q)) * kRadiansToDegrees;
  const int mod = static_cast<int>(std::lround(theta * config->getDefenderRelativeMovementMod(distance)));
  return std::max(mod, config->getMaxDefenderMovementMod());
}

int qenCombatantView::getSizeAttackMod() const {
  return qenCombatConfig::getSizeMod(combatantViewGunnery::hullLengthOf(this) / 100.0f);
}

// --- grappling ---------------------------------------------------------------------------------------------

qenEnums::AIM_ERROR qenCombatantView::canGrappleTargetAsShip(qenCombatantView* target) {
  if (target == nullptr) return qenEnums::AIM_NO_TARGET;
  combatantViewGunnery::AimChoice choice;
  if (getControlType() == qenEnums::ACTOR_SAILINGMAP) choice.offer(qenEnums::AIM_IN_SAILING_MAP);
  if (target == this) choice.offer(qenEnums::AIM_SELF_TARGET);
  if (!target->isFloating()) choice.offer(qenEnums::AIM_NO_TARGET);
  if (isSameGroup(target)) choice.offer(qenEnums::AIM_INVALID_IS_GROUP);
  if (!isOnAttackableSide(target)) choice.offer(qenEnums::AIM_INVALID_SIDE);
  if (qenBlockingEffect::isBlockingEffect(*target, "BeAttacked")) choice.offer(qenEnums::AIM_TARGET_INVULNERABLE);
  if (qenBlockingEffect::isBlockingEffect(*target, "BeGrappled")) choice.offer(qenEnums::AIM_TARGET_INVULNERABLE);
  if (qenBlockingEffect::isBlockingEffect(*this, "Grapple")) choice.offer(qenEnums::AIM_SELF_EFFECT);
  if (target->getCaptainInfo() == nullptr) choice.offer(qenEnums::AIM_TARGET_DERELICT);
  if (const qenCombatConfig* config = qenCombatConfig::getInstance()) {
    const qenDynamicCombatConstants* combat = combatantViewGunnery::combatOf(target);
    const float range = config->getBoarding_MinRangeM() * 100.0f * (combat ? combat->getBoardingRangeMult() : 1.0f);
    if ((target->getPosition() - getPosition()).lengthSquared() > range * range)
      choice.offer(qenEnums::AIM_OUT_OF_RANGE);
  }
  if (getCrew() == nullptr || getCrew()->getHealthy() < 1) choice.offer(qenEnums::AIM_CHANCE_TOO_LOW);
  if (choice.best == qenEnums::AIM_SUCCESS) choice.offer(isAimBlocked(target));
  return choice.best;
}

int qenCombatantView::getDefenderMovementGrapplingMod() const {
  const qenCombatConfig* config = qenCombatConfig::getInstance();
  if (config == nullptr) return 0;
  const float knots = getFakeSpeed() * combatantViewGunnery::kKnotsPerCmPerSecond;
  return static_cast<int>(std::lround(combatantViewGunnery::banded(
      knots, config->getGrappling_Defender_MinSpeed(), config->getGrappling_Defender_MaxSpeed(),
      config->getGrappling_Defender_MinSpeed_Mod(), config->getGrappling_Defender_MaxSpeed_Mod())));
}

int qenCombatantView::getRelativeMovementGrapplingMod(const qenCombatantView* other) const {
  const qenCombatConfig* config = qenCombatConfig::getInstance();
  if (config == nullptr || other == nullptr) return 0;
  float speed = 0.0f;
  if (g_pShipConfig && g_pShipConfig->getSpeedMult() != 0.0f)
    speed = (getVelocity() - other->getVelocity()).length() / g_pShipConfig->getSpeedMult();
  return static_cast<int>(std::lround(config->getGrappling_Attacker_RelativeSpeedMult() * speed *
                                      combatantViewGunnery::kKnotsPerCmPerSecond));
}

int qenCombatantView::getMassRatioGrapplingMod(const qenCombatantView* other) const {
  const qenCombatConfig* config = qenCombatConfig::getInstance();
  if (config == nullptr || other == nullptr) return 0;
  const qenStaticCombatantConstants* own = combatantViewGunnery::staticsOf(this);
  if (own == nullptr || own->getHullWeight() == 0.0f) {
    const qenMyCombatantConstants* constants = getMyCombatantConstants();
    NETBASE_LOG(LogSevError, Log::Grappling, "Tried to grapple with ship type %s, which has no weight.",
                constants && constants->getName() ? constants->getName() : "");
    return 0;
  }
  const qenStaticCombatantConstants* theirs = combatantViewGunnery::staticsOf(other);
  const float ratio = (theirs ? theirs->getHullWeight() : 0.0f) / own->getHullWeight();
  return static_cast<int>(std::lround(combatantViewGunnery::banded(
      ratio, config->getGrappling_Attacker_MinMassRatio(), config->getGrappling_Attacker_MaxMassRatio(),
      config->getGrappling_Attacker_MinMassRatio_Mod(), config->getGrappling_Attacker_MaxMassRatio_Mod())));
}

}  // namespace Zez::Qen
