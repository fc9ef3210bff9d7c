#include "GameModel/encounters/ai/qenAIPersonality.h"

#include <cmath>

#include "BaseKit/config/qenEnumsMeta.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAIPersonality, GameModel, IG_CONCRETE)
void qenAIPersonality::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(basePersonality).def("");
  IG_F(skillFileOverride).def("");
  IG_F(skillUseDelayMin).def(0.0f);
  IG_F(skillUseDelayMax).def(0.0f);
  IG_F(spotHateValue).def(0.0f);
  IG_F(attackHateValues);
  IG_F(boardHateValues);
  IG_F(timeHateValue).def(-2.0f);
  IG_F(minimumAttackValue).def(3.0f);
  IG_F(maximumAttackReputation).def(qenEnums::FR_LOVED);
  IG_F(maxPositiveLevelDiff).def(1000);
  IG_F(maxNegativeLevelDiff).def(1000);
  IG_F(baseState).def(qenEnums::AI_STATE_UNKNOWN);
  IG_F(defaultHostileState).def(qenEnums::AI_STATE_UNKNOWN);
  IG_F(idleReactionRangeM).def(1000.0f);
  IG_F(movingReactionRangeM).def(1000.0f);
  IG_F(patrolReactionRangeM).def(1000.0f);
  IG_F(escortReactionRangeM).def(1000.0f);
  IG_F(workingReactionRangeM).def(1000.0f);
  IG_F(aggressionResponseRangeM).def(1000.0f);
  IG_F(activeDisregardRangeM).def(1500.0f);
  IG_F(switchRoomsForEscortTarget).def(false);
  IG_F(switchRoomsForAttackTarget).def(false);
  IG_F(idleReactionHate).def(0.0f);
  IG_F(movingReactionHate).def(0.0f);
  IG_F(patrolReactionHate).def(0.0f);
  IG_F(escortReactionHate).def(0.0f);
  IG_F(workingReactionHate).def(0.0f);
  IG_F(activeDisregardHate).def(0.0f);
  IG_F(attackValueHateExponent).def(1.0f);
  IG_F(attackValueDistExponent).def(0.0f);
  IG_F(openAttackSlotPercentExponent).def(0.0f);
  IG_F(currentTargetHatePercentBonus).def(0.0f);
  IG_F(reciprocalTargetHatePercentBonus).def(0.0f);
  IG_F(grapplingDesiredSuccess).def(0.75f);
  IG_F(minBoardingTargetCrewRatio).def(1.0f);
  IG_F(maxBoardingTargetCrewPercent).def(1.0f);
  IG_F(idealAvoidingDistM).def(1000.0f);
  IG_F(idealMinTargetRangeMult).def(0.0f);
  IG_F(idealMaxTargetRangeMult).def(1.0f);
  IG_F(idealTargetRangeMultBuffer).def(0.0f);
  IG_F(minNeutralAvoidanceDistMult).def(1.0f);
  IG_F(minFriendlyAvoidanceDistMult).def(1.0f);
  IG_F(minHostileDistMult).def(1.0f);
  IG_F(idealEscortDistMult).def(1.0f);
  IG_F(escortWaitDistMult).def(1.0f);
  IG_F(minAnchorDistM).def(0.0f);
  IG_F(maxAnchorDistM).def(1000.0f);
  IG_F(maxFriendlyDistM).def(1000.0f);
  IG_F(friendlyDistBufferM).def(200.0f);
  IG_F(escortStyle).def(AI_ESCORT_FOLLOW);
  IG_F(aimPointMinHealthPercent);
  IG_F(hostileYawWeight).def(0.33f);
  IG_F(hostileDistanceWeight).def(0.33f);
  IG_F(hostileDirWeight).def(0.33f);
  IG_F(targetOffensiveYawWeight).def(0.75f);
  IG_F(targetOffensiveDistanceWeight).def(0.25f);
  IG_F(targetOffensiveDirWeight).def(0.0f);
  IG_F(targetDefensiveYawWeight).def(0.25f);
  IG_F(targetDefensiveDistanceWeight).def(0.75f);
  IG_F(boardingDistanceWeight).def(0.8f);
  IG_F(boardingHeadingWeight).def(0.15f);
  IG_F(boardingMatchHeadingWeight).def(0.15f);
  IG_F(boardingMatchSpeedWeight).def(0.05f);
  IG_F(escortGoalHeadingWeight).def(0.5f);
  IG_F(escortAllyHeadingWeight).def(0.25f);
  IG_F(escortDistanceWeight).def(0.25f);
  IG_F(allyHeadingWeight).def(0.5f);
  IG_F(allyDistanceWeight).def(0.5f);
  IG_F(movingPathDistanceWeight).def(0.4f);
  IG_F(movingGoalDistanceWeight).def(0.5f);
  IG_F(movingHeadingWeight).def(0.1f);
  IG_F(movingCurrentGoalWeight).def(0.9f);
  IG_F(movingNextGoalWeight).def(0.1f);
  IG_F(windCostMult).def(1.0f);
  IG_F(maxPursuitTime).def(60.0f);
  IG_F(pursuitResetTime).def(120.0f);
  IG_F(maxSurrenderTTDRatio).def(0.0f);
  IG_F(AI_STATE_IDLE_Weights);
  IG_F(AI_STATE_AVOIDING_Weights);
  IG_F(AI_STATE_ATTACKING_Weights);
  IG_F(AI_STATE_BOARDING_Weights);
  IG_F(AI_STATE_ESCORTING_Weights);
  IG_F(AI_STATE_ESCORTING_WAITING_Weights);
  IG_F(AI_STATE_MOVING_Weights);
  IG_F(AI_STATE_PATROLLING_Weights);
  IG_F(AI_STATE_WORKING_Weights);
  IG_F(AI_STATE_IDLE_AimPriority);
  IG_F(AI_STATE_AVOIDING_AimPriority);
  IG_F(AI_STATE_ATTACKING_AimPriority);
  IG_F(AI_STATE_BOARDING_AimPriority);
  IG_F(AI_STATE_ESCORTING_AimPriority);
  IG_F(AI_STATE_ESCORTING_WAITING_AimPriority);
  IG_F(AI_STATE_MOVING_AimPriority);
  IG_F(AI_STATE_PATROLLING_AimPriority);
  IG_F(AI_STATE_WORKING_AimPriority);
  IG_F(AI_STATE_IDLE_MinMovementSpeed).def(qenEnums::SPEED_FAST);
  IG_F(AI_STATE_AVOIDING_MinMovementSpeed).def(qenEnums::SPEED_FAST);
  IG_F(AI_STATE_ATTACKING_MinMovementSpeed).def(qenEnums::SPEED_FAST);
  IG_F(AI_STATE_BOARDING_MinMovementSpeed).def(qenEnums::SPEED_FAST);
  IG_F(AI_STATE_ESCORTING_MinMovementSpeed).def(qenEnums::SPEED_FAST);
  IG_F(AI_STATE_ESCORTING_WAITING_MinMovementSpeed).def(qenEnums::SPEED_FAST);
  IG_F(AI_STATE_MOVING_MinMovementSpeed).def(qenEnums::SPEED_FAST);
  IG_F(AI_STATE_PATROLLING_MinMovementSpeed).def(qenEnums::SPEED_FAST);
  IG_F(AI_STATE_WORKING_MinMovementSpeed).def(qenEnums::SPEED_FAST);
  IG_F(AI_STATE_IDLE_MaxMovementSpeed).def(qenEnums::SPEED_FAST);
  IG_F(AI_STATE_AVOIDING_MaxMovementSpeed).def(qenEnums::SPEED_FAST);
  IG_F(AI_STATE_ATTACKING_MaxMovementSpeed).def(qenEnums::SPEED_FAST);
  IG_F(AI_STATE_BOARDING_MaxMovementSpeed).def(qenEnums::SPEED_FAST);
  IG_F(AI_STATE_ESCORTING_MaxMovementSpeed).def(qenEnums::SPEED_FAST);
  IG_F(AI_STATE_ESCORTING_WAITING_MaxMovementSpeed).def(qenEnums::SPEED_FAST);
  IG_F(AI_STATE_MOVING_MaxMovementSpeed).def(qenEnums::SPEED_FAST);
  IG_F(AI_STATE_PATROLLING_MaxMovementSpeed).def(qenEnums::SPEED_FAST);
  IG_F(AI_STATE_WORKING_MaxMovementSpeed).def(qenEnums::SPEED_FAST);
}

IG_IMPLEMENT_CLASS(qenAIPersonalityMap, GameModel, IG_CONCRETE | IG_ELEMENT(qenAIPersonality),
                   IG_DEPENDS(qenAIPersonality))
IG_NO_FIELDS(qenAIPersonalityMap)

igMetaEnum* qenAIPersonality::getAIEscortStyleMetaEnum() {
  static const int32_t values[] = {AI_ESCORT_FOLLOW, AI_ESCORT_ENCIRCLE};
  static igMetaEnum* const metaEnum =
      qenEnums::createMetaEnumFromList("AIEscortStyle", "AI_ESCORT_FOLLOW, AI_ESCORT_ENCIRCLE", values, 2);
  return metaEnum;
}

namespace aiPersonality {

constexpr int kStates = qenEnums::AI_STATE_MAX;

using WeightArray = float[qenEnums::APF_TYPE_MAX];
using AimArray = qenEnums::AIM_TARGET[3];

constexpr WeightArray qenAIPersonality::*kWeights[kStates] = {
    &qenAIPersonality::_AI_STATE_IDLE_Weights,      &qenAIPersonality::_AI_STATE_AVOIDING_Weights,
    &qenAIPersonality::_AI_STATE_ATTACKING_Weights, &qenAIPersonality::_AI_STATE_BOARDING_Weights,
    &qenAIPersonality::_AI_STATE_ESCORTING_Weights, &qenAIPersonality::_AI_STATE_ESCORTING_WAITING_Weights,
    &qenAIPersonality::_AI_STATE_MOVING_Weights,    &qenAIPersonality::_AI_STATE_PATROLLING_Weights,
    &qenAIPersonality::_AI_STATE_WORKING_Weights};
constexpr AimArray qenAIPersonality::*kAimPriorities[kStates] = {
    &qenAIPersonality::_AI_STATE_IDLE_AimPriority,      &qenAIPersonality::_AI_STATE_AVOIDING_AimPriority,
    &qenAIPersonality::_AI_STATE_ATTACKING_AimPriority, &qenAIPersonality::_AI_STATE_BOARDING_AimPriority,
    &qenAIPersonality::_AI_STATE_ESCORTING_AimPriority, &qenAIPersonality::_AI_STATE_ESCORTING_WAITING_AimPriority,
    &qenAIPersonality::_AI_STATE_MOVING_AimPriority,    &qenAIPersonality::_AI_STATE_PATROLLING_AimPriority,
    &qenAIPersonality::_AI_STATE_WORKING_AimPriority};
constexpr qenEnums::MovementSpeed qenAIPersonality::*kMinSpeeds[kStates] = {
    &qenAIPersonality::_AI_STATE_IDLE_MinMovementSpeed,
    &qenAIPersonality::_AI_STATE_AVOIDING_MinMovementSpeed,
    &qenAIPersonality::_AI_STATE_ATTACKING_MinMovementSpeed,
    &qenAIPersonality::_AI_STATE_BOARDING_MinMovementSpeed,
    &qenAIPersonality::_AI_STATE_ESCORTING_MinMovementSpeed,
    &qenAIPersonality::_AI_STATE_ESCORTING_WAITING_MinMovementSpeed,
    &qenAIPersonality::_AI_STATE_MOVING_MinMovementSpeed,
    &qenAIPersonality::_AI_STATE_PATROLLING_MinMovementSpeed,
    &qenAIPersonality::_AI_STATE_WORKING_MinMovementSpeed};
constexpr qenEnums::MovementSpeed qenAIPersonality::*kMaxSpeeds[kStates] = {
    &qenAIPersonality::_AI_STATE_IDLE_MaxMovementSpeed,
    &qenAIPersonality::_AI_STATE_AVOIDING_MaxMovementSpeed,
    &qenAIPersonality::_AI_STATE_ATTACKING_MaxMovementSpeed,
    &qenAIPersonality::_AI_STATE_BOARDING_MaxMovementSpeed,
    &qenAIPersonality::_AI_STATE_ESCORTING_MaxMovementSpeed,
    &qenAIPersonality::_AI_STATE_ESCORTING_WAITING_MaxMovementSpeed,
    &qenAIPersonality::_AI_STATE_MOVING_MaxMovementSpeed,
    &qenAIPersonality::_AI_STATE_PATROLLING_MaxMovementSpeed,
    &qenAIPersonality::_AI_STATE_WORKING_MaxMovementSpeed};

const char* stateName(int32_t state) {
  const char* name = qenEnums::getAIStateTypeMetaEnum()->getEnumName(state);
  return name ? name : "";
}

// False (logged) for a state outside the nine or an index outside its array.
bool inRange(const qenAIPersonality* personality, int32_t state, int32_t index, int32_t size, const char* what) {
  if (state >= 0 && state < kStates && index >= 0 && index < size) return true;
  NETBASE_LOG(LogSevAssert, Log::AI, "Index %d of state %d out of range reading %s in personality %s", index, state,
              what, personality->getName() ? personality->getName() : "");
  return false;
}

}  // namespace aiPersonality

float qenAIPersonality::getHateValue(qenAIConfig::AIHateEvent event, qenAIConfig::AIVictimType victim) const {
  const bool victimValid = victim >= 0 && victim < qenAIConfig::AI_VICTIM_TYPE_MAX;
  switch (event) {
    case qenAIConfig::AI_HATE_SPOTTED:
      return _spotHateValue;
    case qenAIConfig::AI_HATE_ATTACKING:
      return victimValid ? _attackHateValues[victim] : 0.0f;
    case qenAIConfig::AI_HATE_BOARDING:
      return victimValid ? _boardHateValues[victim] : 0.0f;
    default:
      return 0.0f;
  }
}

float qenAIPersonality::getAPFWeight(qenEnums::AIStateType state, qenEnums::APFType field) const {
  if (!aiPersonality::inRange(this, state, field, qenEnums::APF_TYPE_MAX, "Weights")) return 0.0f;
  return (this->*aiPersonality::kWeights[state])[field];
}

qenEnums::AIM_TARGET qenAIPersonality::getAimPriority(qenEnums::AIStateType state, int position) const {
  if (!aiPersonality::inRange(this, state, position, 3, "AimPriority")) return qenEnums::AIM_HULL;
  return (this->*aiPersonality::kAimPriorities[state])[position];
}

float qenAIPersonality::getAimPointMinHealthPercent(qenEnums::AIM_TARGET target) const {
  if (!aiPersonality::inRange(this, 0, target, 3, "_aimPointMinHealthPercent")) return 0.0f;
  return _aimPointMinHealthPercent[target];
}

qenEnums::MovementSpeed qenAIPersonality::getMinMovementSpeed(qenEnums::AIStateType state) const {
  if (!aiPersonality::inRange(this, state, 0, 1, "MinMovementSpeed")) return qenEnums::SPEED_STOPPED;
  return this->*aiPersonality::kMinSpeeds[state];
}

qenEnums::MovementSpeed qenAIPersonality::getMaxMovementSpeed(qenEnums::AIStateType state) const {
  if (!aiPersonality::inRange(this, state, 0, 1, "MaxMovementSpeed")) return qenEnums::SPEED_STOPPED;
  return this->*aiPersonality::kMaxSpeeds[state];
}

float qenAIPersonality::getReactionRangeM(qenEnums::AIStateType state) const {
  switch (state) {
    case qenEnums::AI_STATE_IDLE:
      return _idleReactionRangeM;
    case qenEnums::AI_STATE_ESCORTING:
    case qenEnums::AI_STATE_ESCORTING_WAITING:
      return _escortReactionRangeM;
    case qenEnums::AI_STATE_MOVING:
      return _movingReactionRangeM;
    case qenEnums::AI_STATE_PATROLLING:
      return _patrolReactionRangeM;
    case qenEnums::AI_STATE_WORKING:
      return _workingReactionRangeM;
    default:
      NETBASE_LOG(LogSevAssert, Log::AI, "Trying to get reaction range for aggressive state %s, in personality %s",
                  aiPersonality::stateName(state), getName() ? getName() : "");
      return 0.0f;
  }
}

float qenAIPersonality::getReactionHate(qenEnums::AIStateType state) const {
  switch (state) {
    case qenEnums::AI_STATE_IDLE:
      return _idleReactionHate;
    case qenEnums::AI_STATE_ESCORTING:
    case qenEnums::AI_STATE_ESCORTING_WAITING:
      return _escortReactionHate;
    case qenEnums::AI_STATE_MOVING:
      return _movingReactionHate;
    case qenEnums::AI_STATE_PATROLLING:
      return _patrolReactionHate;
    case qenEnums::AI_STATE_WORKING:
      return _workingReactionHate;
    default:
      NETBASE_LOG(LogSevAssert, Log::AI, "Trying to get reaction hate for aggressive state %s, in personality %s",
                  aiPersonality::stateName(state), getName() ? getName() : "");
      return 0.0f;
  }
}

bool qenAIPersonality::validate() const {
  const char* name = getName() ? getName() : "";
  bool valid = true;
  const auto fail = [&valid](const char* format, auto... args) {
    NETBASE_LOG(LogSevError, Log::AI, format, args...);
    valid = false;
  };
  const float disregardRange = _activeDisregardRangeM;
  const float disregardHate = _activeDisregardHate;

  if (_skillUseDelayMax < _skillUseDelayMin) fail("Skill use delay min is greater than max in personality %s", name);
  if (_idleReactionRangeM < 0) fail("Idle reaction range is less than 0 in personality %s", name);
  if (_movingReactionRangeM < 0) fail("Moving reaction range is less than 0 in personality %s", name);
  if (_patrolReactionRangeM < 0) fail("Patrol reaction range is less than 0 in personality %s", name);
  if (_escortReactionRangeM < 0) fail("Escort reaction range is less than 0 in personality %s", name);
  if (_workingReactionRangeM < 0) fail("Working reaction range is less than 0 in personality %s", name);
  // The idle check is guarded by the disregard range, the other four by their own range.
  if (disregardRange > 0 && _idleReactionRangeM >= disregardRange)
    fail("Idle reaction range is greater than active disregard range in personality %s", name);
  if (_movingReactionRangeM > 0 && _movingReactionRangeM >= disregardRange)
    fail("Moving reaction range is greater than active disregard range in personality %s", name);
  if (_patrolReactionRangeM > 0 && _patrolReactionRangeM >= disregardRange)
    fail("Patrol reaction range is greater than active disregard range in personality %s", name);
  if (_escortReactionRangeM > 0 && _escortReactionRangeM >= disregardRange)
    fail("Escort reaction range is greater than active disregard range in personality %s", name);
  if (_workingReactionRangeM > 0 && _workingReactionRangeM >= disregardRange)
    fail("Working reaction range is greater than active disregard range in personality %s", name);
  if (_idleReactionHate > 0 && _idleReactionHate <= disregardHate)
    fail("Idle reaction hate is less than active disregard hate in personality %s", name);
  if (_movingReactionHate > 0 && _movingReactionHate <= disregardHate)
    fail("Moving reaction hate is less than active disregard hate in personality %s", name);
  if (_patrolReactionHate > 0 && _patrolReactionHate <= disregardHate)
    fail("Patrol reaction hate is less than active disregard hate in personality %s", name);
  if (_escortReactionHate > 0 && _escortReactionHate <= disregardHate)
    fail("Escort reaction hate is less than active disregard hate in personality %s", name);
  if (_workingReactionHate > 0 && _workingReactionHate <= disregardHate)
    fail("Working reaction hate is less than active disregard hate in personality %s", name);
  if (_idealMaxTargetRangeMult < _idealMinTargetRangeMult)
    fail("The minimum ideal range is greater than the maximum ideal range in personality %s", name);
  if (_idealTargetRangeMultBuffer + _idealMaxTargetRangeMult > std::nextafter(1.0f, 2.0f))
    fail("The maximum ideal range plus buffer is outside of cannon range in personality %s", name);
  if (_baseState != qenEnums::AI_STATE_IDLE && _baseState != qenEnums::AI_STATE_PATROLLING &&
      _baseState != qenEnums::AI_STATE_WORKING)
    fail("Personality %s is not using a valid base state (%s).", name, aiPersonality::stateName(_baseState));
  if (_defaultHostileState < qenEnums::AI_STATE_IDLE || _defaultHostileState > qenEnums::AI_STATE_WORKING)
    fail("Personality %s is not using a valid default hostile state (%s).", name,
         aiPersonality::stateName(_defaultHostileState));
  if (_maxAnchorDistM < _minAnchorDistM)
    fail("Personality %s has a minAnchorDistM (%f) > maxAnchorDistM (%f).", name, static_cast<double>(_minAnchorDistM),
         static_cast<double>(_maxAnchorDistM));

  // A sum that is not a number fails too.
  const auto sumFails = [](float sum) { return !(std::fabs(sum - 1.0f) <= 5e-7f); };
  float sum = _targetOffensiveYawWeight + _targetOffensiveDistanceWeight + _targetOffensiveDirWeight;
  if (sumFails(sum))
    fail(
        "Personality %s has a total target offensive weight (targetOffensiveYawWeight + _targetOffensiveDistanceWeight "
        "+ _targetOffensiveDirWeight) of %f.",
        name, static_cast<double>(sum));
  sum = _targetDefensiveYawWeight + _targetDefensiveDistanceWeight;
  if (sumFails(sum))
    fail(
        "Personality %s has a total target defensive weight (_targetDefensiveYawWeight + "
        "_targetDefensiveDistanceWeight) of %f.",
        name, static_cast<double>(sum));
  sum = _hostileDistanceWeight + _hostileYawWeight + _hostileDirWeight;
  if (sumFails(sum))
    fail(
        "Personality %s has a total hostile weight (_hostileDistWeight + _hostileYawWeight + _hostileDirWeight) of "
        "%f.",
        name, static_cast<double>(sum));
  sum = _boardingDistanceWeight + _boardingHeadingWeight + _boardingMatchHeadingWeight + _boardingMatchSpeedWeight;
  if (sumFails(sum))
    fail(
        "Personality %s has a total boarding weight (_boardingDistWeight + _boardingHeadingWeight + "
        "_boardingMatchHeadingWeight + _boardingMatchSpeedWeight) of %f",
        name, static_cast<double>(sum));
  sum = _escortAllyHeadingWeight + _escortGoalHeadingWeight + _escortDistanceWeight;
  if (sumFails(sum))
    fail(
        "Personality %s has a total escort weight (_escortAllyHeadingWeight + _escortGoalHeadingWeight + "
        "_escortDistanceWeight) of %f",
        name, static_cast<double>(sum));
  sum = _allyHeadingWeight + _allyDistanceWeight;
  if (sumFails(sum))
    fail("Personality %s has a total friendly weight (_allyHeadingWeight + _allyDistanceWeight) of %f", name,
         static_cast<double>(sum));
  sum = _movingPathDistanceWeight + _movingGoalDistanceWeight + _movingHeadingWeight;
  if (sumFails(sum))
    fail(
        "Personality %s has a total moving weight (_movingPathDistanceWeight + _movingGoalDistanceWeight + "
        "_movingHeadingWeight) of %f",
        name, static_cast<double>(sum));
  return valid;
}

}  // namespace Zez::Qen
