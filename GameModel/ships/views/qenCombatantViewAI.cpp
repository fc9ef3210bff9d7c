// How far a vessel sees and when it loses sight of another, and the potential fields the AI asks
// of it: hostile guns, defence as a target, boarding, escorting, avoiding neutrals and land.
#include <algorithm>
#include <cmath>

#include "GameModel/ai/qenAIConfig.h"
#include "GameModel/ai/qenAPFParameters.h"
#include "GameModel/character/avatar/qenMotionConstants.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "NetBase/logger/Logger.h"

namespace Zez::Qen {

namespace combatantViewAI {

constexpr float kTolerance = 0.0000005f;
constexpr float kTwoPi = 6.28318548203f;
constexpr float kDegreesToRadians = 0.0174532923847f;
constexpr float kKnotsToCmPerSecond = 51.4444f;
constexpr float kNeverDisregarded = 100000000.0f;

const qenDynamicMotionConstants* motionOf(const qenZoneObject* object) {
  const auto* controlled = qenControlledZoneObject::dynamicCast(const_cast<qenZoneObject*>(object));
  const qenMyCombatantConstants* constants = controlled ? controlled->getMyCombatantConstants() : nullptr;
  return constants ? constants->getMotionConsts() : nullptr;
}

float hullLengthOf(const qenControlledZoneObject& view) {
  const qenMyCombatantConstants* constants = view.getMyCombatantConstants();
  const qenStaticCombatantConstants* statics = constants ? constants->getStaticConstants() : nullptr;
  return statics ? statics->getHullLength() : 0.0f;
}

bool isVessel(qenEnums::ACTOR_TYPE type) {
  return type == qenEnums::ACTOR_SHIP || type == qenEnums::ACTOR_FORT || type == qenEnums::ACTOR_SAILINGMAP;
}

// The offset from `from` to `to` on the water plane, its length (0 at or below the tolerance) and
// its direction (the raw offset when it has no length).
struct Flat {
  igVec3f delta, n;
  float d = 0.0f;
  Flat(const igVec3f& from, const igVec3f& to) : delta{to.x - from.x, 0.0f, to.z - from.z} {
    d = delta.length();
    if (d <= kTolerance) {
      d = 0.0f;
      n = delta;
    } else {
      n = delta / d;
    }
  }
};

// The view's course `seconds` ahead, through its cached prediction.
struct Prediction {
  igVec3f position, heading, velocity;
  float headingRadians = 0.0f;
};

Prediction predict(qenCombatantView& view, float seconds) {
  igSmartPointer<qenFutureCourse> course = qenFutureCourse::_instantiateRef();
  view.setFutureCourseControls(course.get(), seconds);
  view.getFutureCourse(course.get(), seconds, true);
  return {course->getPosition(), course->getDirection(), course->getVelocity(), course->getDirectionRadians()};
}

// 1 at distance 0, 0 at the reference length.
float falloff(float distance, float length) { return 2.0f / (distance / length + 1.0f) - 1.0f; }

}  // namespace combatantViewAI

// --- ranges ----------------------------------------------------------------------------------------------

float qenCombatantView::getDetectRange(qenZoneObject* other) {
  using namespace combatantViewAI;
  if (other == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Characteristics,
                "We should not be calling qenCombatantView::getDetectRange with a NULL value anymore.");
    return 0.0f;
  }
  if (!isAlive()) return 0.0f;
  if (isNPC() && other->isNPC() && getControlType() == qenEnums::ACTOR_SAILINGMAP) return 0.0f;
  const qenEnums::ACTOR_TYPE type = other->getControlType();
  const bool vessel = isVessel(type);
  if ((vessel || type == qenEnums::ACTOR_AVATAR) && qenBlockingEffect::isBlockingEffect(*this, "CombatantDetection"))
    return 0.0f;

  const qenDynamicMotionConstants* own = motionOf(this);
  const float base = own ? own->getDetectionRange() : 0.0f;
  float mult = 1.0f, mod = 0.0f;
  if (vessel) {
    // How visible the other is.
    if (const qenDynamicMotionConstants* theirs = motionOf(other)) {
      mult = theirs->getDetectingRangeMult();
      mod = theirs->getDetectingRangeMod();
    }
  }
  float range = mult * base + mod;
  if (!(range > 0.0f)) range = 0.0f;
  const char* otherName = other->getDisplayName();
  NETBASE_LOG(LogSevDetail, Log::Characteristics,
              "%s has a %.02f detecting range mult and %.02f mod.  %s has a base detection range = %.1fm. Final "
              "detection range = %.1fm.",
              otherName ? otherName : "Unknown", static_cast<double>(mult), static_cast<double>(mod), getDisplayName(),
              static_cast<double>(base / 100.0f), static_cast<double>(range / 100.0f));
  return range;
}

float qenCombatantView::getMaxDetectingRange() {
  const qenDynamicMotionConstants* own = combatantViewAI::motionOf(this);
  const float mult = own ? own->getDetectingRangeMult() : 1.0f;
  const float mod = own ? own->getDetectingRangeMod() : 0.0f;
  const float spotting = g_pShipConfig ? g_pShipConfig->getMaxSpottingRangeM() * 100.0f : 0.0f;
  float range = mult * spotting + mod;
  if (!(range > 0.0f)) range = 0.0f;
  NETBASE_LOG(LogSevDetail, Log::Characteristics,
              "%s has a maximum %.02f detecting range mult and %.02f mod.  Final detection range = %.1fm.",
              getDisplayName(), static_cast<double>(mult), static_cast<double>(mod),
              static_cast<double>(range / 100.0f));
  return range;
}

float qenCombatantView::getDisregardRange(qenZoneObject* other) {
  const qenCombatantView* view = qenCombatantView::dynamicCast(other);
  if (view != nullptr && isSameGroup(view)) return combatantViewAI::kNeverDisregarded;
  const float mult = g_pShipConfig ? g_pShipConfig->getDisregardRangeMult() : 1.1f;
  return getDetectRange(other) * mult;
}

// --- hostile and defensive potentials ---------------------------------------------------------------------

float qenCombatantView::getHostilePotential(const igVec3f& own, const igVec3f& ownHeading, const igVec3f& point,
                                            const igVec3f& pointHeading, qenAPFParameters* parameters) {
  if (getControlType() == qenEnums::ACTOR_SAILINGMAP)
    return getHostilePotential_NavZone(own, ownHeading, point, pointHeading, parameters);
  return getHostilePotential_Combat(own, ownHeading, point, pointHeading, parameters);
}

float qenCombatantView::getHostilePotential_Combat(const igVec3f& own, const igVec3f& ownHeading, const igVec3f& point,
                                                   const igVec3f& pointHeading, qenAPFParameters* parameters) {
  using namespace combatantViewAI;
  if (parameters == nullptr) return 0.0f;
  const qenAPFParameters& p = *parameters;
  const float care = p.getMaxCareDistM() * 100.0f;
  const Flat flat(own, point);
  const float d = flat.d;
  const igVec3f& n = flat.n;
  const igVec3f side = n.cross(igVec3f{0.0f, 1.0f, 0.0f});
  if (getBatteryCount() == 0) {
    NETBASE_LOG(LogSevInfo, Log::APF_Hostile, "Combat hostile potential for %s is 0.  Combatant has no batteries.",
                getDisplayName());
    return 0.0f;
  }

  float minIdeal = 3.4028235e38f, maxIdeal = 0.0f, weightSum = 0.0f, distanceSum = 0.0f, yawSum = 0.0f;
  for (int i = 0; i < getBatteryCount(); ++i) {
    const qenBattery* battery = getBattery(i);
    const qenBatteryPosition* position = battery ? battery->getPosition() : nullptr;
    const qenCannonType* cannon = position ? position->getCannonType() : nullptr;
    if (position == nullptr) continue;
    if (_hasCannons && cannon != nullptr && cannon->getGunStyle() == qenEnums::SWIVEL) continue;
    const qenEnums::FIRING_ARC arc = position->getArc();
    const float R = battery->calculateMaxRange();
    float w = battery->getThrowWeight();
    if (arc == qenEnums::FORE) w *= p.getBowChaserMult();
    if (arc == qenEnums::AFT) w *= p.getSternChaserMult();
    weightSum += w;
    const float lo = p.getIdealMinTargetRangeMult() * R;
    const float hi = p.getIdealMaxTargetRangeMult() * R;
    const float buffer = p.getInIdealRange() ? p.getIdealTargetRangeMultBuffer() * R : 0.0f;
    const float cap = std::max(R, care);
    float outside = 0.0f;
    if (lo - buffer > d)
      outside = lo - d;
    else if (d > hi + buffer)
      outside = d - hi;
    minIdeal = std::min(minIdeal, lo);
    maxIdeal = std::max(maxIdeal, hi);
    float distanceTerm = 0.0f, yawTerm = 0.0f;
    if (p.getHostileDistanceWeight() > 0.0f && w > 0.0f && cap > 0.0f) {
      distanceTerm = w * p.getHostileDistanceWeight() * (1.0f - std::min(cap, outside) / cap);
      distanceSum += distanceTerm;
    }
    if (p.getHostileYawWeight() > 0.0f && w > 0.0f && d <= hi) {
      igVec3f bearing = n;
      if (arc == qenEnums::PORT) bearing = side;
      if (arc == qenEnums::STARBOARD) bearing = -side;
      if (arc == qenEnums::AFT) bearing = -n;
      const float a = getSmallestEffectiveAngle(ownHeading, bearing, p.getWindCostMult());
      const float maxYaw = (cannon ? cannon->getMaxYaw() : 0.0f) * kDegreesToRadians;
      // A gun that cannot yaw counts only when it bears exactly.
      const float share = maxYaw > 0.0f ? std::exp2(-a / maxYaw) : (a > 0.0f ? 0.0f : 1.0f);
      yawTerm = w * p.getHostileYawWeight() * share;
      yawSum += yawTerm;
    }
    NETBASE_LOG(LogSevDetail, Log::APF_Hostile,
                "Hostile potential for battery %d.  Distance 1 (%f) + Distance 2 (%f) + Yaw (%f) = %f. Weight=%.0f, "
                "Range=%.0f, Distance=%.2f",
                i, static_cast<double>(distanceTerm), 0.0, static_cast<double>(yawTerm),
                static_cast<double>(distanceTerm + yawTerm), static_cast<double>(w), static_cast<double>(R),
                static_cast<double>(d));
  }

  float direction = 0.0f;
  if (p.getHostileDirWeight() > 0.0f && d <= care)
    direction =
        p.getHostileDirWeight() * (1.0f - getSmallestEffectiveAngle(pointHeading, n, p.getWindCostMult()) / kTwoPi);
  float targetDirection = 0.0f;
  if (p.getHostileTargetDirWeight() > 0.0f && (d < minIdeal || d > maxIdeal)) {
    // Open the range when too close, close it when too far.
    const igVec3f wanted = d < minIdeal ? -n : n;
    targetDirection = p.getHostileTargetDirWeight() *
                      (1.0f - getSmallestEffectiveAngle(ownHeading, wanted, p.getWindCostMult()) / kTwoPi);
  }
  const float total = weightSum > 0.0f ? (distanceSum + yawSum) / weightSum + direction + targetDirection : 0.0f;
  NETBASE_LOG(LogSevInfo, Log::APF_Hostile,
              "Combat hostile potential for %s. Yaw: %f Distance: %f Direction: %f Target Direction: %f Total: %f.  "
              "Ship Distance: %f",
              getDisplayName(), static_cast<double>(yawSum), static_cast<double>(distanceSum),
              static_cast<double>(direction), static_cast<double>(targetDirection), static_cast<double>(total),
              static_cast<double>(d));
  return total;
}

float qenCombatantView::getHostilePotential_NavZone(const igVec3f& own, const igVec3f& ownHeading, const igVec3f& point,
                                                    const igVec3f& pointHeading, qenAPFParameters* parameters) {
  using namespace combatantViewAI;
  if (parameters == nullptr) return 0.0f;
  const qenAPFParameters& p = *parameters;
  const float care = p.getMaxCareDistM() * 100.0f;
  if (care < 0.0f) return 0.0f;
  const Flat flat(own, point);
  const float d = flat.d;
  const float distance = p.getHostileDistanceWeight() > 0.0f && care > 0.0f
                             ? p.getHostileDistanceWeight() * (1.0f - std::min(d, care) / care)
                             : 0.0f;
  float direction = 0.0f;
  if (p.getHostileDirWeight() > 0.0f && d <= care) {
    const float h = std::min(pointHeading.dot(flat.n), 1.0f);
    direction = p.getHostileDirWeight() * (1.0f - h) / 2.0f;
  }
  const float targetDirection =
      p.getHostileTargetDirWeight() > 0.0f
          ? p.getHostileTargetDirWeight() *
                (1.0f - getSmallestEffectiveAngle(ownHeading, flat.n, p.getWindCostMult()) / kTwoPi)
          : 0.0f;
  const float total = direction + distance + targetDirection;
  NETBASE_LOG(LogSevInfo, Log::APF_Hostile,
              "Nav zone hostile potential for %s. Distance: %f Direction: %f Target Direction: %f Total: %f.  Ship "
              "Distance: %f",
              getDisplayName(), static_cast<double>(distance), static_cast<double>(direction),
              static_cast<double>(targetDirection), static_cast<double>(total), static_cast<double>(d));
  return total;
}

float qenCombatantView::getTargetDefensivePotential(const igVec3f& point, const igVec3f& pointHeading, float seconds,
                                                    qenAPFParameters* parameters) {
  if (parameters == nullptr) return 0.0f;
  // The caller's record is changed in place: the AI reads the defensive weights through it.
  parameters->setHostileYawWeight(parameters->getTargetDefensiveYawWeight());
  parameters->setHostileDistanceWeight(parameters->getTargetDefensiveDistanceWeight());
  parameters->setHostileDirWeight(0.0f);
  parameters->setIdealMinTargetRangeMult(0.0f);
  parameters->setIdealMaxTargetRangeMult(0.0f);
  parameters->setIdealTargetRangeMultBuffer(0.0f);
  const combatantViewAI::Prediction future = combatantViewAI::predict(*this, seconds);
  return getHostilePotential(future.position, future.heading, point, pointHeading, parameters);
}

// --- boarding, escorting, neutrals ------------------------------------------------------------------------

float qenCombatantView::getBoardingTargetPotential(const igVec3f& point, const igVec3f& pointHeading, float pointSpeed,
                                                   qenAPFParameters* parameters) {
  using namespace combatantViewAI;
  if (parameters == nullptr) return 0.0f;
  const qenAPFParameters& p = *parameters;
  const Flat flat(point, getPosition());
  const float d = flat.d;
  const float minB = p.getMinBoardingDistanceM() * 100.0f;
  const float maxB = p.getMaxBoardingDistanceM() * 100.0f;
  // Equal bounds leave no band to scale the distance across.
  if (maxB == minB) return 0.0f;
  const float distance =
      p.getBoardingDistanceWeight() > 0.0f
          ? p.getBoardingDistanceWeight() *
                (2.0f * (std::clamp(d, std::min(minB, maxB), std::max(minB, maxB)) - minB) / (maxB - minB) - 1.0f)
          : 0.0f;
  float heading = 0.0f;
  if (p.getBoardingHeadingWeight() > 0.0f && d > minB)
    heading = p.getBoardingHeadingWeight() *
              (2.0f * getSmallestEffectiveAngle(pointHeading, flat.n, p.getWindCostMult()) / 6.2831855f - 1.0f);
  float matchHeading = 0.0f, matchSpeed = 0.0f;
  if (p.getBoardingMatchHeadingWeight() > 0.0f && d <= minB)
    matchHeading =
        p.getBoardingMatchHeadingWeight() *
        (2.0f * getSmallestEffectiveAngle(pointHeading, getDirection(), p.getWindCostMult()) / 6.2831855f - 1.0f);
  if (p.getBoardingMatchSpeedWeight() > 0.0f && d <= minB) {
    const float s = std::fabs(getVelocity().length() - pointSpeed);
    const float cap = p.getMaxCareSpeedKnots() * kKnotsToCmPerSecond;
    matchSpeed = cap > 0.0f ? p.getBoardingMatchSpeedWeight() * (2.0f * std::min(s, cap) / cap - 1.0f) : 0.0f;
  }
  const float total = heading + distance + matchHeading + matchSpeed;
  NETBASE_LOG(LogSevInfo, Log::APF_Boarding,
              "Boarding potential: distance %f + heading %f + match heading %f + match speed %f.",
              static_cast<double>(distance), static_cast<double>(heading), static_cast<double>(matchHeading),
              static_cast<double>(matchSpeed));
  NETBASE_LOG(LogSevInfo, Log::APF_Boarding, "Boarding potential: %f", static_cast<double>(total));
  return total;
}

float qenCombatantView::getEscortTargetPotential(const igVec3f& point, const igVec3f& pointHeading, float extraLength,
                                                 float seconds, qenAPFParameters* parameters) {
  using namespace combatantViewAI;
  if (parameters == nullptr) return 0.0f;
  const qenAPFParameters& p = *parameters;
  const Prediction future = predict(*this, seconds);
  const float size = hullLengthOf(*this) + extraLength;
  const float near = size * (g_pAIConfig ? g_pAIConfig->getGoodEscortDistanceMult() : 0.0f);
  // The offset is given in the escorted ship's frame: turn it by the predicted heading about Y.
  const igVec3f offset = p.getEscortOffset();
  const float s = std::sin(future.headingRadians), c = std::cos(future.headingRadians);
  const igVec3f turned{offset.x * c + offset.z * s, offset.y, offset.z * c - offset.x * s};
  const igVec3f goal = future.position + turned * (size * p.getIdealEscortDistMult());
  const Flat flat(point, goal);
  const float d = flat.d;
  const float care = p.getMaxCareDistM() * 100.0f;
  const float distance = p.getEscortDistanceWeight() > 0.0f && care > 0.0f
                             ? p.getEscortDistanceWeight() * (2.0f * std::min(d, care) / care - 1.0f)
                             : 0.0f;
  const float ally = p.getEscortAllyHeadingWeight() > 0.0f && d <= near
                         ? -p.getEscortAllyHeadingWeight() * pointHeading.dot(future.heading)
                         : 0.0f;
  const float goalHeading = p.getEscortGoalHeadingWeight() > 0.0f && d > near
                                ? -p.getEscortGoalHeadingWeight() * pointHeading.dot(flat.n)
                                : 0.0f;
  const float total = goalHeading + ally + distance;
  NETBASE_LOG(LogSevInfo, Log::APF_Escort, "Escort potential: goal heading %f + ally heading %f + dist %f.",
              static_cast<double>(goalHeading), static_cast<double>(ally), static_cast<double>(distance));
  NETBASE_LOG(LogSevInfo, Log::APF_Escort, "Escort potential: %f", static_cast<double>(total));
  return total;
}

float qenCombatantView::getNeutralPotential(const igVec3f& point, const igVec3f& pointHeading, float extraLength,
                                            float seconds, qenAPFParameters* parameters) {
  using namespace combatantViewAI;
  if (parameters == nullptr) return 0.0f;
  const float radius = (hullLengthOf(*this) + extraLength) * parameters->getMinNeutralAvoidanceDistMult();
  // A neutral without extent has nothing to avoid.
  if (!(radius > 0.0f)) return 0.0f;
  if ((getPosition() - point).lengthSquared() > 2.0f * radius * radius) return 0.0f;
  const Prediction future = predict(*this, seconds);
  const igVec3f delta{future.position.x - point.x, 0.0f, future.position.z - point.z};
  const float g = delta.length();
  if (g > radius) return 0.0f;
  if (parameters->getAiState() != qenEnums::AI_STATE_ESCORTING && pointHeading.dot(delta) < -0.707f) return 0.0f;
  const float potential = falloff(g, radius);
  NETBASE_LOG(LogSevInfo, Log::APF_Neutral, "Neutral potential for %s: %f", getDisplayName(),
              static_cast<double>(potential));
  return potential;
}

// --- land -------------------------------------------------------------------------------------------------

float qenCombatantView::getObstructionPotential(const igVec3f& point, const igVec3f& pointHeading) {
  qenRoom* room = getRoom();
  const float L = combatantViewAI::hullLengthOf(*this) * (g_pAIConfig ? g_pAIConfig->getMinIslandDistMult() : 0.0f);
  float potential = 0.0f;
  igVec3f hit;
  if (room != nullptr && L > 0.0f && room->findCollision(point, point + pointHeading * L, hit)) {
    const float f = igVec3f{hit.x - point.x, 0.0f, hit.z - point.z}.length();
    potential = combatantViewAI::falloff(f, L);
  }
  NETBASE_LOG(LogSevInfo, Log::APF_Obstruction, "Obstruction potential for %s: %f", getDisplayName(),
              static_cast<double>(potential));
  return potential;
}

float qenCombatantView::getParallelObstructionPotential(const igVec3f& point, const igVec3f& pointHeading) {
  qenRoom* room = getRoom();
  const float L =
      combatantViewAI::hullLengthOf(*this) * (g_pAIConfig ? g_pAIConfig->getMinIslandParallelDistMult() : 0.0f);
  float potential = 0.0f;
  if (room != nullptr && L > 0.0f) {
    const igVec3f side = pointHeading.cross(igVec3f{0.0f, 1.0f, 0.0f});
    igVec3f hit;
    float nearest = L;
    bool found = false;
    for (const float sign : {-1.0f, 1.0f}) {
      if (!room->findCollision(point, point + side * (sign * L), hit)) continue;
      found = true;
      nearest = std::min(nearest, (hit - point).length());
    }
    if (found) potential = 1.0f - std::min(L, nearest) / L;
  }
  NETBASE_LOG(LogSevInfo, Log::APF_Obstruction, "Parallel obstruction potential for %s: %f", getDisplayName(),
              static_cast<double>(potential));
  return potential;
}

}  // namespace Zez::Qen
