#include "GameModel/ai/qenAIConfig.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/config/qenStringID.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igRegistry.h"
#include "platform/engine/system/igReport.h"

namespace Zez::Qen {

igSmartPointer<qenAIConfig> g_pAIConfig;

const char* const qenAIConfig::HATE_EVENT_STRINGS[AI_HATE_MAX] = {"was spotted by", "attacked", "boarded"};

IG_IMPLEMENT_CLASS(qenAIConfig, GameModel, IG_CONCRETE)

void qenAIConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(handledEventNames);
  IG_F(handledEvents).construct().transient();
  IG_F(targetSelectionInterval);
  IG_F(hateUpdateInterval).def(1.0f);
  IG_F(movementCheckInterval).def(1.0f);
  IG_F(maxEfficiencyUpdateInterval);
  IG_F(maxTurningUpdateInterval);
  IG_F(stateUpdateInterval);
  IG_F(debugUpdateInterval);
  IG_F(minimumHate).def(1.0f);
  IG_F(attackLimit);
  IG_F(rudderChoices);
  IG_F(speedChoices);
  IG_F(maxHostileAgents);
  IG_F(maxRudderPercent);
  IG_F(maxPathErrorM);
  IG_F(maxWaypointHitDistM);
  IG_F(maxWaypointPassDistM);
  IG_F(maxAPFCareDistM);
  IG_F(maxAPFCareSpeedKnots);
  IG_F(minIslandDistMult).def(1.0f);
  IG_F(minIslandParallelDistMult).def(1.0f);
  IG_F(minBoardingDistanceM).def(0.0f);
  IG_F(maxBoardingDistanceM).def(0.0f);
  IG_F(goodEscortDistanceMult).def(0.5f);
  IG_F(islandWeight).def(1.0f);
  IG_F(parallelIslandWeight).def(1.0f);
  IG_F(minCannonState).def(qenEnums::CANNON_READY);
  IG_F(lookAheadDistanceM);
  IG_F(lookAheadTimeMax);
  IG_F(maxCachedFuturePositionAge).def(0.0f);
  IG_F(minTackingDivisionLengthM).def(300.0f);
  IG_F(minSeekingRepathDistanceM).def(100.0f);
  IG_F(debugHateListLimit).def(5);
  IG_F(debugEscortListLimit).def(5);
  IG_F(debugFriendListLimit).def(3);
  IG_F(potentialDiffListLimit).def(5);
  IG_F(pathfindShapeRadius);
  IG_F(pathfindUseSmoothing);
  IG_F(pathfindMinSectionLengthM);
  IG_F(pathfindTurnDegrees1);
  IG_F(pathfindTurnDegrees2);
  IG_F(maxStationRotError).def(0.0f);
  IG_F(automatonSearchInterval).def(1.0f);
  IG_F(automatonIdleLoopLength).def(3.0f);
  IG_F(maxStuckCount).def(10);
  IG_F(minEnergyPercent).def(0.0f);
  IG_F(energyRecoveryMult).def(1.0f);
  IG_F(attackValueMult).def(1.0f);
  IG_F(minAttackSlotRadiusM).def(1.3f);
  IG_F(maxAttackSlotRadiusM).def(2.3f);
  IG_F(attackSlotCount).def(uint32_t{12});
  IG_F(attackSlotOffsetRad).def(0.0f);
  IG_F(maxAttackSlotOccupants).def(uint32_t{12});
  IG_F(idealAttackSlotOccupants).def(uint32_t{2});
  IG_F(shipMinSpeedPercentages);
  IG_F(shipMaxSpeedPercentages);
  IG_F(avatarMinSpeedPercentages);
  IG_F(avatarMaxSpeedPercentages);
  IG_F(surrender25AcceptPercentage).def(50.0f);
  IG_F(surrender50AcceptPercentage).def(75.0f);
  IG_F(TTDMinSampleTime);
  IG_F(TTDMaxSampleTime);
  IG_F(minSurrenderTTD);
  IG_F(maxSurrenderTTD);
  IG_F(minSurrenderTargetTime);
  IG_F(maxSurrenderTimeSinceLastDamage).def(3.0f);
  IG_F(surrenderDelay).def(2.0f);
  IG_F(displayDebugInfo).def(false);
  IG_F(defaultSpawnDistanceScalar).def(0.0f);
  IG_F(validateAllSkills).def(false);
  IG_F(countSpawnsWhenCalculatingOSShipLevel).def(true);
  IG_F(countGroupmatesWhenCalculatingOSShipLevel).def(true);
}

igMetaEnum* qenAIConfig::getAIHateEventMetaEnum() {
  static const int32_t values[] = {AI_HATE_SPOTTED, AI_HATE_ATTACKING, AI_HATE_BOARDING, AI_HATE_MAX};
  static igMetaEnum* const metaEnum = qenEnums::createMetaEnumFromList(
      "AIHateEvent", "AI_HATE_SPOTTED, AI_HATE_ATTACKING, AI_HATE_BOARDING, AI_HATE_MAX", values, 4);
  return metaEnum;
}

igMetaEnum* qenAIConfig::getAIVictimTypeMetaEnum() {
  static const int32_t values[] = {AI_VICTIM_TYPE_SELF, AI_VICTIM_TYPE_VISIBLE, AI_VICTIM_TYPE_FRIENDLY,
                                   AI_VICTIM_TYPE_MAX};
  static igMetaEnum* const metaEnum = qenEnums::createMetaEnumFromList(
      "AIVictimType", "AI_VICTIM_TYPE_SELF, AI_VICTIM_TYPE_VISIBLE, AI_VICTIM_TYPE_FRIENDLY, AI_VICTIM_TYPE_MAX",
      values, 4);
  return metaEnum;
}

namespace aiConfig {

constexpr const char* kIniPath = "data\\ai\\ai.ini";

// The element of a table indexed by an enumeration; an index outside it is logged and reads 0.
template <class T, size_t N>
T checkedElement(const T (&table)[N], int index, const char* what) {
  if (index < 0 || index >= static_cast<int>(N)) {
    NETBASE_LOG(LogSevAssert, Log::AI, "Index %d out of range reading %s of the AI configuration", index, what);
    return T{};
  }
  return table[index];
}

}  // namespace aiConfig

void qenAIConfig::init() {
  igSmartPointer<qenAIConfig> config = qenAIConfig::_instantiateRef();
  g_pAIConfig = config;
  config->setName("AI");
  igSmartPointer<igRegistry> registry = readRegistryWithLocal(aiConfig::kIniPath);
  if (!registry) {
    igReport(kReportError, "Failed loading file \"%s\".", aiConfig::kIniPath);
    return;
  }
  if (readRegistryConfiguration(config.get(), registry.get()) != 0) {
    NETBASE_LOG(LogSevFatal, Log::Configuration, "Unable to read AI configuration");
    return;
  }
  igUnsignedIntList* ids = config->_handledEvents.get();
  ids->removeAll();
  const std::string names = config->_handledEventNames.c_str() ? config->_handledEventNames.c_str() : "";
  size_t at = 0;
  while (at < names.size()) {
    const size_t start = names.find_first_not_of(" \t", at);
    if (start == std::string::npos) break;
    const size_t end = std::min(names.find_first_of(" \t", start), names.size());
    ids->append(makeStringID(names.substr(start, end - start).c_str()));
    at = end;
  }
  std::sort(ids->getData(), ids->getData() + ids->getCount());
}

void qenAIConfig::cleanup() { g_pAIConfig = nullptr; }

qenAIConfig* qenAIConfig::getInstance() { return g_pAIConfig.get(); }

bool qenAIConfig::isEventHandled(uint32_t stringId) const {
  const igUnsignedIntList* ids = _handledEvents.get();
  if (ids == nullptr || ids->getCount() == 0) return false;
  const uint32_t* data = ids->getData();
  int32_t low = 0;
  int32_t high = ids->getCount() - 1;
  while (low < high) {
    const int32_t mid = (low + high) / 2;
    if (data[mid] < stringId) {
      low = mid + 1;
    } else if (data[mid] == stringId) {
      return true;
    } else {
      high = mid - 1;
    }
  }
  // A step below mid can leave high under low; low is still a valid index then.
  return data[std::min(low, ids->getCount() - 1)] == stringId;
}

#define QEN_AI_CONFIG_BY_ACTOR(Type, Getter, field) \
  Type qenAIConfig::Getter(qenEnums::ACTOR_TYPE type) const { return aiConfig::checkedElement(field, type, #field); }
QEN_AI_CONFIG_BY_ACTOR(float, getTargetSelectionInterval, _targetSelectionInterval)
QEN_AI_CONFIG_BY_ACTOR(float, getMaxEfficiencyUpdateInterval, _maxEfficiencyUpdateInterval)
QEN_AI_CONFIG_BY_ACTOR(float, getMaxTurningUpdateInterval, _maxTurningUpdateInterval)
QEN_AI_CONFIG_BY_ACTOR(float, getStateUpdateInterval, _stateUpdateInterval)
QEN_AI_CONFIG_BY_ACTOR(float, getDebugUpdateInterval, _debugUpdateInterval)
QEN_AI_CONFIG_BY_ACTOR(int32_t, getAttackLimit, _attackLimit)
QEN_AI_CONFIG_BY_ACTOR(int32_t, getRudderChoices, _rudderChoices)
QEN_AI_CONFIG_BY_ACTOR(int32_t, getSpeedChoices, _speedChoices)
QEN_AI_CONFIG_BY_ACTOR(int32_t, getMaxHostileAgents, _maxHostileAgents)
QEN_AI_CONFIG_BY_ACTOR(float, getMaxRudderPercent, _maxRudderPercent)
QEN_AI_CONFIG_BY_ACTOR(float, getMaxPathErrorM, _maxPathErrorM)
QEN_AI_CONFIG_BY_ACTOR(float, getMaxWaypointHitDistM, _maxWaypointHitDistM)
QEN_AI_CONFIG_BY_ACTOR(float, getMaxWaypointPassDistM, _maxWaypointPassDistM)
QEN_AI_CONFIG_BY_ACTOR(float, getMaxAPFCareDistM, _maxAPFCareDistM)
QEN_AI_CONFIG_BY_ACTOR(float, getMaxAPFCareSpeedKnots, _maxAPFCareSpeedKnots)
QEN_AI_CONFIG_BY_ACTOR(float, getLookAheadDistanceM, _lookAheadDistanceM)
QEN_AI_CONFIG_BY_ACTOR(float, getLookAheadTimeMax, _lookAheadTimeMax)
QEN_AI_CONFIG_BY_ACTOR(bool, getPathfindUseSmoothing, _pathfindUseSmoothing)
QEN_AI_CONFIG_BY_ACTOR(float, getPathfindMinSectionLengthM, _pathfindMinSectionLengthM)
QEN_AI_CONFIG_BY_ACTOR(float, getPathfindTurnDegrees1, _pathfindTurnDegrees1)
QEN_AI_CONFIG_BY_ACTOR(float, getPathfindTurnDegrees2, _pathfindTurnDegrees2)
#undef QEN_AI_CONFIG_BY_ACTOR

float qenAIConfig::getPathfindShapeRadius(qenEnums::ACTOR_TYPE type) const {
  if (type < 0 || type >= qenEnums::ACTOR_TYPE_MAX) {
    NETBASE_LOG(LogSevError, Log::NavMesh, "actor type %d out of range in getPathfindShapeRadius",
                static_cast<int>(type));
    return 0.0f;
  }
  return _pathfindShapeRadius[type];
}

float qenAIConfig::getShipMinSpeedPercentage(qenEnums::MovementSpeed speed) const {
  return aiConfig::checkedElement(_shipMinSpeedPercentages, speed, "_shipMinSpeedPercentages");
}
float qenAIConfig::getShipMaxSpeedPercentage(qenEnums::MovementSpeed speed) const {
  return aiConfig::checkedElement(_shipMaxSpeedPercentages, speed, "_shipMaxSpeedPercentages");
}
float qenAIConfig::getAvatarMinSpeedPercentage(qenEnums::MovementSpeed speed) const {
  return aiConfig::checkedElement(_avatarMinSpeedPercentages, speed, "_avatarMinSpeedPercentages");
}
float qenAIConfig::getAvatarMaxSpeedPercentage(qenEnums::MovementSpeed speed) const {
  return aiConfig::checkedElement(_avatarMaxSpeedPercentages, speed, "_avatarMaxSpeedPercentages");
}

float qenAIConfig::getTTDMinSampleTime(int8_t level) const { return _TTDMinSampleTime[levelRangeForLevel(level)]; }
float qenAIConfig::getTTDMaxSampleTime(int8_t level) const { return _TTDMaxSampleTime[levelRangeForLevel(level)]; }
float qenAIConfig::getMinSurrenderTTD(int8_t level) const { return _minSurrenderTTD[levelRangeForLevel(level)]; }
float qenAIConfig::getMaxSurrenderTTD(int8_t level) const { return _maxSurrenderTTD[levelRangeForLevel(level)]; }
float qenAIConfig::getMinSurrenderTargetTime(int8_t level) const {
  return _minSurrenderTargetTime[levelRangeForLevel(level)];
}

float qenAIConfig::getRudderPercent(int choice, qenEnums::ACTOR_TYPE type) const {
  const int32_t n = getRudderChoices(type);
  if (n == 1 || choice == 0) return 0.0f;
  const float t = static_cast<float>(static_cast<double>(choice) / static_cast<double>(n - 1));
  static const float c = std::pow(0.5f, 1.0f / 3.0f);
  const float x = 2.0f * c * t - c;
  return x * x * x + 0.5f;
}

qenEnums::AILevelRange qenAIConfig::levelRangeForLevel(int8_t level) {
  const int quotient = level / 10;
  if (quotient >= 0 && quotient <= 4) return static_cast<qenEnums::AILevelRange>(quotient);
  return qenEnums::AI_LEVEL_RANGE_50;
}

}  // namespace Zez::Qen
