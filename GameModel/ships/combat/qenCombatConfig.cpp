#include "GameModel/ships/combat/qenCombatConfig.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/data/qenFileHelpers.h"
#include "BaseKit/data/qenPackedObject.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/engine/io/igRegistry.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

igSmartPointer<qenCombatConfig> g_pCombatConfig;

IG_IMPLEMENT_CLASS(qenGroupStrengthRatioBucketList, GameModel, IG_CONCRETE)
void qenGroupStrengthRatioBucketList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(bucketKeys).construct();
  IG_F(bucketValues).construct();
}

IG_IMPLEMENT_CLASS(qenCombatConfig, GameModel, IG_CONCRETE, IG_DEPENDS(qenGroupStrengthRatioBucketList))
void qenCombatConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(inCombatSearchRadiusM).def(1000.0f);
  IG_F(inCombatSearchRadius2).def(0.0f).transient();
  IG_F(cannonDelayMult).def(1.0f);
  IG_F(reloadMult).def(1.0f);
  IG_F(killClaimTimeout).def(1.0f);
  IG_F(volleyDurationMult).def(1.0f);
  IG_F(maxAttackDistanceM).def(50.0f);
  IG_F(maxPvEGroupAttackDistanceM).def(100.0f);
  IG_F(maxPvPGroupAttackDistanceM).def(100.0f);
  IG_F(battleMarkerJoinableDuration).def(int64_t{-1});
  IG_F(battleMarkerDistressTime).def(120.0f);
  IG_F(battleMarkerVisibilityM).def(5000.0f);
  IG_F(battleMarkerMaxNations).def(uint16_t{5});
  IG_F(battleMarkerMaxPerNation).def(6);
  IG_F(battleMarkerMaxWhenOutnumbered).def(10);
  IG_F(unbalancedAdHoc_MinDefenderCount).def(8);
  IG_F(unbalancedAdHoc_MaxAttackerCount).def(6);
  IG_F(minAttackerAdvantageForDefenderToBeConsideredOutnumbered).def(2);
  IG_F(maxBlockedSightLines).def(0);
  IG_F(aimTimeBonus).def(10);
  IG_F(baseDefenseSails);
  IG_F(baseDefenseCrew);
  IG_F(baseDefenseBow);
  IG_F(baseDefenseStern);
  IG_F(baseDefenseSide);
  IG_F(mod_Sails_Battle);
  IG_F(mod_Sails_Furled);
  IG_F(mod_Size_05m);
  IG_F(mod_Size_10m);
  IG_F(mod_Size_15m);
  IG_F(mod_Size_20m);
  IG_F(mod_Size_25m);
  IG_F(mod_Size_30m);
  IG_F(mod_Size_35m);
  IG_F(mod_Size_40m);
  IG_F(mod_Size_45m);
  IG_F(mod_Size_50m);
  IG_F(mod_Size_55m);
  IG_F(mod_Size_60m);
  IG_F(mod_Size_Huge);
  IG_F(mod_Visibility_Dawn);
  IG_F(mod_Visibility_Day);
  IG_F(mod_Visibility_Dusk);
  IG_F(mod_Visibility_Night);
  IG_F(mod_AttackerMovement);
  IG_F(mod_DefenderMovement);
  IG_F(zeroDefenderMovementModDistanceM).def(0.0f);
  IG_F(maxDefenderMovementModDistanceM).def(100.0f);
  IG_F(maxAttackerMovementMod);
  IG_F(maxDefenderMovementMod);
  IG_F(minArmorDamage).def(1.0f);
  IG_F(minCrewDamageMult).def(0.1f);
  IG_F(minMastDamageMult).def(0.1f);
  IG_F(minMastDamage).def(1.0f);
  IG_F(bow_ChancetoHit_MainMast).def(0.25f);
  IG_F(bow_ChancetoHit_ForeMast).def(0.25f);
  IG_F(bow_ChancetoHit_MizzenMast).def(0.25f);
  IG_F(stern_ChancetoHit_MainMast).def(0.25f);
  IG_F(stern_ChancetoHit_ForeMast).def(0.25f);
  IG_F(stern_ChancetoHit_MizzenMast).def(0.25f);
  IG_F(side_ChancetoHit_MainMast).def(0.25f);
  IG_F(side_ChancetoHit_ForeMast).def(0.25f);
  IG_F(side_ChancetoHit_MizzenMast).def(0.25f);
  IG_F(grappling_RequiredChance).def(0);
  IG_F(grappling_AlwaysSucceedChance).def(75);
  IG_F(grappling_RequiredChancePVP).def(0);
  IG_F(grappling_AlwaysSucceedChancePVP).def(100);
  IG_F(grappling_Defender_MinSpeed);
  IG_F(grappling_Defender_MaxSpeed);
  IG_F(grappling_Defender_MinSpeed_Mod);
  IG_F(grappling_Defender_MaxSpeed_Mod);
  IG_F(grappling_Attacker_RelativeSpeedMult);
  IG_F(grappling_Attacker_MinMassRatio);
  IG_F(grappling_Attacker_MaxMassRatio);
  IG_F(grappling_Attacker_MinMassRatio_Mod);
  IG_F(grappling_Attacker_MaxMassRatio_Mod);
  IG_F(boarding_CrewInjuredPercent_Lower).def(0.0f);
  IG_F(boarding_CrewInjuredPercent_Upper).def(1.0f);
  IG_F(boarding_MinCrewInjured_Lower);
  IG_F(boarding_MinCrewInjured_Upper);
  IG_F(boarding_BaseWithdrawChance);
  IG_F(boarding_WithdrawChancePerCrew);
  IG_F(boarding_GapM);
  IG_F(boarding_ApproachTime);
  IG_F(boarding_MinRangeM);
  IG_F(energyRecoveryRate).def(0.1f);
  IG_F(energyRecoveryRateMult).def(1.0f);
  IG_F(maxEnergy).def(100.0f);
  IG_F(aimErrorPriority);
  IG_F(adHocInvisibilityMaxDistM).def(100.0f);
  IG_F(battleStartTimerDuration).def(int64_t{45});
  IG_F(groupStrengthRangeM).def(1000.0f);
  IG_F(openSeaEngageGSRBucketList).construct();
  IG_F(adhocReinforcementGSRBucketList).construct();
  IG_F(aiGroupStrengthMult).def(1.0f);
}

namespace combatConfig {

constexpr const char* kOpenSeaTable = "data\\server\\numericTables\\openSeaEngageGSR.csv";
constexpr const char* kAdhocTable = "data\\server\\numericTables\\adhocReinforcementGSR.csv";

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool toInt(const std::string& token, int32_t& out) {
  const std::string text = trimmed(token);
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value < INT32_MIN || value > INT32_MAX) return false;
  out = static_cast<int32_t>(value);
  return true;
}

bool toFloat(const std::string& token, float& out) {
  const std::string text = trimmed(token);
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const float value = std::strtof(text.c_str(), &end);
  if (errno == ERANGE || *end != '\0') return false;
  out = value;
  return true;
}

}  // namespace combatConfig

// --- ratio table ---------------------------------------------------------------------------------

igSmartPointer<qenGroupStrengthRatioBucketList> qenGroupStrengthRatioBucketList::create(const igIntList* keys,
                                                                                        const igFloatList* values) {
  if (keys == nullptr || values == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::GroupStrength,
                "qenGroupStrengthRatioBucketList::create: Got NULL key list or NULL value list.");
    return nullptr;
  }
  if (keys->getCount() != values->getCount()) {
    NETBASE_LOG(LogSevError, Log::GroupStrength,
                "qenGroupStrengthRatioBucketList::create: Got bucket list where key count did not match value count.");
    return nullptr;
  }
  igSmartPointer<qenGroupStrengthRatioBucketList> table = qenGroupStrengthRatioBucketList::_instantiateRef();
  igIntList* sortedKeys = table->_bucketKeys.get();
  igFloatList* sortedValues = table->_bucketValues.get();
  for (int i = 0; i < keys->getCount(); ++i) {
    const int32_t key = keys->get(i);
    // Bisection for the first position whose key is smaller: keys stay descending.
    int low = 0, high = sortedKeys->getCount();
    while (low < high) {
      const int mid = (low + high) / 2;
      if (sortedKeys->get(mid) >= key) {
        low = mid + 1;
      } else {
        high = mid;
      }
    }
    sortedKeys->insert(low, key);
    sortedValues->insert(low, values->get(i));
  }
  return table;
}

float qenGroupStrengthRatioBucketList::getGroupStrengthRatio(int groupStrength) const {
  // A peer's table may hold fewer values than keys: only complete pairs count.
  const int pairs = std::min(_bucketKeys->getCount(), _bucketValues->getCount());
  for (int i = 0; i < pairs; ++i)
    if (groupStrength >= _bucketKeys->get(i)) return _bucketValues->get(i);
  NETBASE_LOG(LogSevError, Log::GroupStrength,
              "qenGroupStrengthRatioBucketList::getGroupStrengthRatio: Could not find GSR bucket for group strength "
              "value %d, returning 1.0",
              groupStrength);
  return 1.0f;
}

void qenGroupStrengthRatioBucketList::pack(CPackedData* data) const {
  if (data == nullptr) return;
  packDataList(_bucketKeys.get(), data);
  packDataList(_bucketValues.get(), data);
}

void qenGroupStrengthRatioBucketList::unpack(CPackedData* data) {
  if (data == nullptr) return;
  parseDataList(_bucketKeys.get(), data);
  parseDataList(_bucketValues.get(), data);
}

bool parseGroupStrengthRatioLines(const igStringRefList* lines, igIntList* keys, igFloatList* values) {
  if (lines == nullptr) return false;
  for (int i = 0; i < lines->getCount(); ++i) {
    const std::string line = lines->get(i) ? lines->get(i) : "";
    const size_t comma = line.find(',');
    if (comma == std::string::npos || line.find(',', comma + 1) != std::string::npos) return false;
    int32_t key = 0;
    float value = 0.0f;
    if (!combatConfig::toInt(line.substr(0, comma), key) || !combatConfig::toFloat(line.substr(comma + 1), value))
      return false;
    if (keys != nullptr) keys->append(key);
    if (values != nullptr) values->append(value);
  }
  return true;
}

bool qenGroupStrengthRatioBucketList::parseTableLines(const igStringRefList* lines, igIntList* keys,
                                                      igFloatList* values) {
  if (keys == nullptr || values == nullptr) return false;
  return parseGroupStrengthRatioLines(lines, keys, values);
}

bool qenGroupStrengthRatioBucketList::readTableFile(const char* path, igIntList* keys, igFloatList* values) {
  igSmartPointer<igStringRefList> lines = readFileOfStrings(path);
  return lines && parseTableLines(lines.get(), keys, values);
}

// --- configuration -------------------------------------------------------------------------------

qenCombatConfig* qenCombatConfig::getInstance() { return g_pCombatConfig.get(); }

bool qenCombatConfig::initFromRegistry(igRegistry* registry, const char* section) {
  const char* name = section ? section : "";
  setName(name);
  const int main = registry != nullptr ? registry->findSection(name) : -1;
  if (main < 0) {
    NETBASE_LOG(LogSevError, Log::ShipInitialization, "qenCombatConfig failed to find its section");
    return false;
  }
  readObjectFromRegistry(this, registry, main, false, false);

  const std::string arraysName = (std::string(name) + "Arrays").substr(0, 255);
  const int arrays = registry->findSection(arraysName.c_str());
  if (arrays < 0) {
    NETBASE_LOG(LogSevError, Log::ShipInitialization, "qenCombatConfig failed to find the dynamic arrays section");
    return false;
  }
  if (!readEnumNumberArrayFromRegistry(this, k_aimErrorPriority, qenEnums::getAIM_ERRORMetaEnum(), registry, arrays,
                                       true, 0.0f)) {
    NETBASE_LOG(LogSevError, Log::Generic, "couldn't init qenCombatConfig because of aim error priority.");
    return false;
  }
  _inCombatSearchRadius2 = (_inCombatSearchRadiusM * 100.0f) * (_inCombatSearchRadiusM * 100.0f);

  igSmartPointer<igIntList> keys = igIntList::_instantiateRef();
  igSmartPointer<igFloatList> values = igFloatList::_instantiateRef();
  const std::string openSea = GetFullPath(combatConfig::kOpenSeaTable);
  if (!qenGroupStrengthRatioBucketList::readTableFile(openSea.c_str(), keys.get(), values.get())) {
    NETBASE_LOG(LogSevError, Log::Configuration,
                "qenCombatConfig::initFromRegistry: Could not init combat config because the open sea engagement GSR "
                "table could not be parsed. File should be located at %s.",
                openSea.c_str());
    return false;
  }
  if (auto table = qenGroupStrengthRatioBucketList::create(keys.get(), values.get()))
    _openSeaEngageGSRBucketList = table;

  keys->setCount(0);
  values->setCount(0);
  const std::string adhoc = GetFullPath(combatConfig::kAdhocTable);
  if (!qenGroupStrengthRatioBucketList::readTableFile(adhoc.c_str(), keys.get(), values.get())) {
    NETBASE_LOG(LogSevError, Log::Configuration,
                "qenCombatConfig::initFromRegistry: Could not init combat config because the adhoc reinforcement GSR "
                "table could not be parsed. File should be located at %s.",
                adhoc.c_str());
    return false;
  }
  if (auto table = qenGroupStrengthRatioBucketList::create(keys.get(), values.get()))
    _adhocReinforcementGSRBucketList = table;
  return true;
}

int qenCombatConfig::getAimErrorCode(qenEnums::AIM_ERROR error) {
  return error == qenEnums::AIM_SUCCESS ? 0 : 300 + static_cast<int>(error);
}

int qenCombatConfig::getTargetAttackMod(qenEnums::AIM_TARGET aim, qenEnums::SAIL_TYPE sailState) const {
  if (aim != qenEnums::AIM_SAILS) return 0;
  if (sailState == qenEnums::NO_SAIL) return _mod_Sails_Furled;
  if (sailState == qenEnums::BATTLE_SAIL) return _mod_Sails_Battle;
  return 0;
}

int qenCombatConfig::getVisibilityMod(qenEnums::TIMEOFDAY time) const {
  switch (time) {
    case qenEnums::TIME_DAY:
      return _mod_Visibility_Day;
    case qenEnums::TIME_DUSK:
      return _mod_Visibility_Dusk;
    case qenEnums::TIME_DAWN:
      return _mod_Visibility_Dawn;
    case qenEnums::TIME_NIGHT:
      return _mod_Visibility_Night;
    default:
      return 0;
  }
}

int32_t qenDefenseForArea(const qenDefenseByArea& values, qenEnums::DamageArea area) {
  switch (area) {
    case qenEnums::DAMAGE_AREA_HULL_PORT:
    case qenEnums::DAMAGE_AREA_HULL_STARBOARD:
      return values.side;
    case qenEnums::DAMAGE_AREA_HULL_BOW:
      return values.bow;
    case qenEnums::DAMAGE_AREA_HULL_STERN:
      return values.stern;
    case qenEnums::DAMAGE_AREA_MAST_BOWSPRIT:
    case qenEnums::DAMAGE_AREA_MAST_FOREMAST:
    case qenEnums::DAMAGE_AREA_MAST_MAINMAST:
    case qenEnums::DAMAGE_AREA_MAST_MIZZENMAST:
    case qenEnums::DAMAGE_AREA_UNKNOWN_MAST:
      return values.sails;
    case qenEnums::DAMAGE_AREA_CREW:
      return values.crew;
    default: {
      const char* name = qenEnums::getDamageAreaMetaEnum()->getEnumName(area);
      NETBASE_LOG(LogSevError, Log::Combat_Totals, "Trying to get a defense value for an invalid target - %s.",
                  name ? name : "");
      return 0;
    }
  }
}

int qenCombatConfig::getDefenseValue(qenEnums::DamageArea area) const {
  const int value = qenDefenseForArea(
      {_baseDefenseSide, _baseDefenseBow, _baseDefenseStern, _baseDefenseSails, _baseDefenseCrew}, area);
  NETBASE_LOG(LogSevInfo, Log::Combat_Totals, "Defense Value: %d", value);
  return value;
}

int qenCombatConfig::getSizeMod(float sizeM) {
  const qenCombatConfig* config = getInstance();
  if (config == nullptr) return 0;
  const int32_t bands[] = {config->_mod_Size_05m, config->_mod_Size_10m, config->_mod_Size_15m, config->_mod_Size_20m,
                           config->_mod_Size_25m, config->_mod_Size_30m, config->_mod_Size_35m, config->_mod_Size_40m,
                           config->_mod_Size_45m, config->_mod_Size_50m, config->_mod_Size_55m, config->_mod_Size_60m};
  for (int i = 0; i < 12; ++i)
    if (sizeM <= 5.0f * static_cast<float>(i + 1)) return bands[i];
  return config->_mod_Size_Huge;
}

float qenCombatConfig::getDefenderRelativeMovementMod(float distance) const {
  const float zero = _zeroDefenderMovementModDistanceM * 100.0f;
  const float full = _maxDefenderMovementModDistanceM * 100.0f;
  float fraction = (distance - zero) / (full - zero);
  // Equal distances (or a NaN) leave no ramp: the nearer side of the step.
  fraction = fraction > 0.0f ? (fraction < 1.0f ? fraction : 1.0f) : 0.0f;
  return fraction * static_cast<float>(_mod_DefenderMovement);
}

float qenCombatConfig::getOpenSeaEngageMaxGSR(int groupStrength) const {
  return _openSeaEngageGSRBucketList ? _openSeaEngageGSRBucketList->getGroupStrengthRatio(groupStrength) : 1.0f;
}

float qenCombatConfig::getAdhocReinforcementMaxGSR(int groupStrength) const {
  return _adhocReinforcementGSRBucketList ? _adhocReinforcementGSRBucketList->getGroupStrengthRatio(groupStrength)
                                          : 1.0f;
}

void qenCombatConfig::pack(CPackedData* data) const {
  if (data == nullptr) return;
  qenConfiguration::pack(data);
  for (const auto* table : {_openSeaEngageGSRBucketList.get(), _adhocReinforcementGSRBucketList.get()}) {
    if (table) {
      table->pack(data);
    } else {
      data->PutUint16(0);
      data->PutUint16(0);
    }
  }
}

void qenCombatConfig::unpack(CPackedData* data) {
  if (data == nullptr) return;
  qenConfiguration::unpack(data);
  for (auto* field : {&_openSeaEngageGSRBucketList, &_adhocReinforcementGSRBucketList}) {
    if (!*field) *field = qenGroupStrengthRatioBucketList::_instantiateRef();
    (*field)->unpack(data);
  }
}

}  // namespace Zez::Qen
