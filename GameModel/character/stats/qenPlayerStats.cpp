#include "GameModel/character/stats/qenPlayerStats.h"

#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace playerStats {

bool validType(int type, int typeCount) {
  if (type >= 0 && type < typeCount) return true;
  NETBASE_LOG(LogSevAssert, Log::Stat, "Attempting to get invalid stat type %i, out of %i possible types", type,
              typeCount);
  return false;
}

bool validAmount(int amount) {
  if (amount >= 0) return true;
  NETBASE_LOG(LogSevAssert, Log::Stat, "Attempting to add negative number to a stat");
  return false;
}

const char* whoOf(const char* who) { return who != nullptr ? who : ""; }

void add(qenStatDayBuckets* buckets, int amount) {
  if (buckets != nullptr) buckets->addToStat(static_cast<uint32_t>(amount));
}

uint64_t allTime(const qenStatDayBuckets* buckets) { return buckets != nullptr ? buckets->getAllTimeStats() : 0; }

// Counts and levels of one record: a count (even type) takes the amount with a warning; a level
// also counts the event, and a personal level (1 or 5 when `toSide`) goes to the side too.
template <class Record>
void addCountOrLevel(Record* record, int amount, int type, int typeCount, bool toSide, const char* directMessage) {
  if (!validType(type, typeCount) || !validAmount(amount)) return;
  if (type % 2 == 0) {
    NETBASE_LOG(LogSevAssert, Log::Stat, "%s", directMessage);
    add(record->get(type), amount);
    return;
  }
  add(record->get(type), amount);
  add(record->get(type - 1), 1);
  if (toSide && (type == 1 || type == 5)) {
    add(record->get(type + 1), 1);
    add(record->get(type + 2), amount);
  }
}

template <class Record>
uint64_t recordAllTime(const Record* record, int type, int typeCount) {
  if (!validType(type, typeCount)) return 0;
  return allTime(record->get(type));
}

}  // namespace playerStats

// --- qenBroadStats, qenSuccessOnlyStats, qenDuelStats ------------------------------------------------

IG_IMPLEMENT_CLASS(qenBroadStats, GameModel, IG_CONCRETE, IG_DEPENDS(qenStatDayBuckets))
void qenBroadStats::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(personalCount).construct();
  IG_F(personalLevel).construct();
  IG_F(sideCount).construct();
  IG_F(sideLevel).construct();
  IG_F(personalCountFailure).construct();
  IG_F(personalLevelFailure).construct();
  IG_F(sideCountFailure).construct();
  IG_F(sideLevelFailure).construct();
}

qenStatDayBuckets* qenBroadStats::get(int index) const {
  switch (index) {
    case 0:
      return _personalCount.get();
    case 1:
      return _personalLevel.get();
    case 2:
      return _sideCount.get();
    case 3:
      return _sideLevel.get();
    case 4:
      return _personalCountFailure.get();
    case 5:
      return _personalLevelFailure.get();
    case 6:
      return _sideCountFailure.get();
    case 7:
      return _sideLevelFailure.get();
    default:
      return nullptr;
  }
}

void qenBroadStats::addToStat(int amount, qenStatEnums::STAT_BROAD_TYPE type) {
  playerStats::addCountOrLevel(this, amount, type, qenStatEnums::NUM_STAT_BROAD_TYPES, true,
                               "Adding directly to count stat in qenBroadStat::addToStat");
}

uint64_t qenBroadStats::getAllTimeStat(qenStatEnums::STAT_BROAD_TYPE type) const {
  return playerStats::recordAllTime(this, type, qenStatEnums::NUM_STAT_BROAD_TYPES);
}

IG_IMPLEMENT_CLASS(qenSuccessOnlyStats, GameModel, IG_CONCRETE, IG_DEPENDS(qenStatDayBuckets))
void qenSuccessOnlyStats::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(personalCount).construct();
  IG_F(personalLevel).construct();
  IG_F(sideCount).construct();
  IG_F(sideLevel).construct();
}

qenStatDayBuckets* qenSuccessOnlyStats::get(int index) const {
  switch (index) {
    case 0:
      return _personalCount.get();
    case 1:
      return _personalLevel.get();
    case 2:
      return _sideCount.get();
    case 3:
      return _sideLevel.get();
    default:
      return nullptr;
  }
}

void qenSuccessOnlyStats::addToStat(int amount, qenStatEnums::STAT_BROAD_TYPE type) {
  playerStats::addCountOrLevel(this, amount, type, qenStatEnums::NUM_SUCCESS_STAT_TYPES, true,
                               "Adding directly to count stat in qenSuccessOnlyStat::addToStat");
}

uint64_t qenSuccessOnlyStats::getAllTimeStat(qenStatEnums::STAT_BROAD_TYPE type) const {
  return playerStats::recordAllTime(this, type, qenStatEnums::NUM_SUCCESS_STAT_TYPES);
}

IG_IMPLEMENT_CLASS(qenDuelStats, GameModel, IG_CONCRETE, IG_DEPENDS(qenStatDayBuckets))
void qenDuelStats::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(count).construct();
  IG_F(level).construct();
  IG_F(countFailure).construct();
  IG_F(levelFailure).construct();
}

qenStatDayBuckets* qenDuelStats::get(int index) const {
  switch (index) {
    case 0:
      return _count.get();
    case 1:
      return _level.get();
    case 2:
      return _countFailure.get();
    case 3:
      return _levelFailure.get();
    default:
      return nullptr;
  }
}

void qenDuelStats::addToStat(int amount, qenStatEnums::STAT_DUEL_TYPE type) {
  playerStats::addCountOrLevel(this, amount, type, qenStatEnums::NUM_STAT_DUEL_TYPES, false,
                               "Adding directly to count stat in qenDuelStats::addToStat");
}

uint64_t qenDuelStats::getAllTimeStat(qenStatEnums::STAT_DUEL_TYPE type) const {
  return playerStats::recordAllTime(this, type, qenStatEnums::NUM_STAT_DUEL_TYPES);
}

// --- the families of records -------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenPlayerCombatStats, GameModel, IG_CONCRETE, IG_DEPENDS(qenBroadStats))
void qenPlayerCombatStats::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(ship).construct();
  IG_F(boarding).construct();
  IG_F(avatar).construct();
  IG_F(shipSkirmish).construct();
  IG_F(boardingSkirmish).construct();
  IG_F(avatarSkirmish).construct();
}

qenBroadStats* qenPlayerCombatStats::get(int index) const {
  switch (index) {
    case 0:
      return _ship.get();
    case 1:
      return _boarding.get();
    case 2:
      return _avatar.get();
    case 3:
      return _shipSkirmish.get();
    case 4:
      return _boardingSkirmish.get();
    case 5:
      return _avatarSkirmish.get();
    default:
      return nullptr;
  }
}

IG_IMPLEMENT_CLASS(qenPlayerDuelStats, GameModel, IG_CONCRETE, IG_DEPENDS(qenDuelStats))
void qenPlayerDuelStats::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(ship).construct();
  IG_F(avatar).construct();
}

qenDuelStats* qenPlayerDuelStats::get(int index) const {
  switch (index) {
    case 0:
      return _ship.get();
    case 1:
      return _avatar.get();
    default:
      return nullptr;
  }
}

IG_IMPLEMENT_CLASS(qenEnvironmentStats, GameModel, IG_CONCRETE, IG_DEPENDS(qenSuccessOnlyStats))
void qenEnvironmentStats::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(ship).construct();
  IG_F(boarding).construct();
  IG_F(grunt).construct();
  IG_F(lieutenant).construct();
  IG_F(boss).construct();
}

qenSuccessOnlyStats* qenEnvironmentStats::get(int index) const {
  switch (index) {
    case 0:
      return _ship.get();
    case 1:
      return _boarding.get();
    case 2:
      return _grunt.get();
    case 3:
      return _lieutenant.get();
    case 4:
      return _boss.get();
    default:
      return nullptr;
  }
}

IG_IMPLEMENT_CLASS(qenEconomyStats, GameModel, IG_CONCRETE, IG_DEPENDS(qenStatDayBuckets))
void qenEconomyStats::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(damagePersonal).construct();
  IG_F(damageSide).construct();
  IG_F(damagePersonalFailure).construct();
  IG_F(damageSideFailure).construct();
  IG_F(recipesExecuted).construct();
  IG_F(labor).construct();
  IG_F(moneySpentOnRecipies).construct();
}

qenStatDayBuckets* qenEconomyStats::get(int index) const {
  switch (index) {
    case qenStatEnums::STAT_ECON_DAMAGE_PERSONAL:
      return _damagePersonal.get();
    case qenStatEnums::STAT_ECON_DAMAGE_SIDE:
      return _damageSide.get();
    case qenStatEnums::STAT_ECON_DAMAGE_PERSONAL_FAILURE:
      return _damagePersonalFailure.get();
    case qenStatEnums::STAT_ECON_DAMAGE_SIDE_FAILURE:
      return _damageSideFailure.get();
    case qenStatEnums::STAT_ECON_LABOR_SECONDS:
      return _labor.get();
    case qenStatEnums::STAT_ECON_RECIPES_EXECUTED:
      return _recipesExecuted.get();
    case qenStatEnums::STAT_ECON_MONEY_SPENT_ON_RECIPES:
      return _moneySpentOnRecipies.get();
    default:
      return nullptr;
  }
}

// --- qenPlayerStats ----------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenPlayerStats, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenPlayerCombatStats, qenPlayerDuelStats, qenEnvironmentStats, qenEconomyStats))
void qenPlayerStats::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(playerStats).construct();
  IG_F(duelStats).construct();
  IG_F(environmentStats).construct();
  IG_F(economyStats).construct();
}

void qenPlayerStats::addToVSPlayerStats(int amount, qenStatEnums::STAT_VS_PLAYER_COMBAT combat,
                                        qenStatEnums::STAT_BROAD_TYPE type, const char* who) {
  if (!playerStats::validType(combat, qenStatEnums::NUM_STAT_VS_PLAYER_COMBAT)) return;
  NETBASE_LOG(LogSevInfo, Log::Stat, "Increasing %s stat %s, %s, by %i", playerStats::whoOf(who),
              qenStatEnums::nameOf(qenStatEnums::getSTAT_VS_PLAYER_COMBATMetaEnum(), combat),
              qenStatEnums::nameOf(qenStatEnums::getSTAT_BROAD_TYPEMetaEnum(), type), amount);
  if (qenBroadStats* record = _playerStats ? _playerStats->get(combat) : nullptr) record->addToStat(amount, type);
}

uint64_t qenPlayerStats::getAllTimeVSPlayerStat(qenStatEnums::STAT_VS_PLAYER_COMBAT combat,
                                                qenStatEnums::STAT_BROAD_TYPE type) const {
  if (!playerStats::validType(combat, qenStatEnums::NUM_STAT_VS_PLAYER_COMBAT)) return 0;
  const qenBroadStats* record = _playerStats ? _playerStats->get(combat) : nullptr;
  return record != nullptr ? record->getAllTimeStat(type) : 0;
}

qenStatDayBuckets* qenPlayerStats::getVSPlayerStatBucket(qenStatEnums::STAT_VS_PLAYER_COMBAT combat,
                                                         qenStatEnums::STAT_BROAD_TYPE type) const {
  const qenBroadStats* record = _playerStats ? _playerStats->get(combat) : nullptr;
  return record != nullptr ? record->getStatBucket(type) : nullptr;
}

int qenPlayerStats::getVSPlayerStatMask(qenStatEnums::STAT_VS_PLAYER_COMBAT combat,
                                        qenStatEnums::STAT_BROAD_TYPE type) {
  return getBaseOffSet(qenStatEnums::STAT_VS_PLAYER_COMBAT_OFFSET) + combat * int{qenStatEnums::NUM_STAT_BROAD_TYPES} +
         type;
}

void qenPlayerStats::addToDuelStats(int amount, qenStatEnums::STAT_VS_PLAYER_DUEL duel,
                                    qenStatEnums::STAT_DUEL_TYPE type, const char* who) {
  if (!playerStats::validType(duel, qenStatEnums::NUM_STAT_VS_PLAYER_DUEL)) return;
  NETBASE_LOG(LogSevInfo, Log::Stat, "Increasing %s stat %s, %s, by %i", playerStats::whoOf(who),
              qenStatEnums::nameOf(qenStatEnums::getSTAT_VS_PLAYER_DUELMetaEnum(), duel),
              qenStatEnums::nameOf(qenStatEnums::getSTAT_DUEL_TYPEMetaEnum(), type), amount);
  if (qenDuelStats* record = _duelStats ? _duelStats->get(duel) : nullptr) record->addToStat(amount, type);
}

uint64_t qenPlayerStats::getAllTimeDuelStat(qenStatEnums::STAT_VS_PLAYER_DUEL duel,
                                            qenStatEnums::STAT_DUEL_TYPE type) const {
  if (!playerStats::validType(duel, qenStatEnums::NUM_STAT_VS_PLAYER_DUEL)) return 0;
  const qenDuelStats* record = _duelStats ? _duelStats->get(duel) : nullptr;
  return record != nullptr ? record->getAllTimeStat(type) : 0;
}

qenStatDayBuckets* qenPlayerStats::getDuelStatBucket(qenStatEnums::STAT_VS_PLAYER_DUEL duel,
                                                     qenStatEnums::STAT_DUEL_TYPE type) const {
  const qenDuelStats* record = _duelStats ? _duelStats->get(duel) : nullptr;
  return record != nullptr ? record->getStatBucket(type) : nullptr;
}

int qenPlayerStats::getDuelStatMask(qenStatEnums::STAT_VS_PLAYER_DUEL duel, qenStatEnums::STAT_DUEL_TYPE type) {
  return getBaseOffSet(qenStatEnums::STAT_VS_PLAYER_DUEL_OFFSET) + duel * int{qenStatEnums::NUM_STAT_DUEL_TYPES} + type;
}

void qenPlayerStats::addToVSEnvironmentStats(int amount, qenStatEnums::STAT_VS_ENVIRONMENT environment,
                                             qenStatEnums::STAT_BROAD_TYPE type, const char* who) {
  if (!playerStats::validType(environment, qenStatEnums::NUM_STAT_VS_ENVIRONMENT)) return;
  NETBASE_LOG(LogSevInfo, Log::Stat, "Increasing %s stat %s, %s, by %i", playerStats::whoOf(who),
              qenStatEnums::nameOf(qenStatEnums::getSTAT_VS_ENVIRONMENTMetaEnum(), environment),
              qenStatEnums::nameOf(qenStatEnums::getSTAT_BROAD_TYPEMetaEnum(), type), amount);
  if (qenSuccessOnlyStats* record = _environmentStats ? _environmentStats->get(environment) : nullptr)
    record->addToStat(amount, type);
}

uint64_t qenPlayerStats::getAllTimeVSEnvironmentStat(qenStatEnums::STAT_VS_ENVIRONMENT environment,
                                                     qenStatEnums::STAT_BROAD_TYPE type) const {
  if (!playerStats::validType(environment, qenStatEnums::NUM_STAT_VS_ENVIRONMENT)) return 0;
  const qenSuccessOnlyStats* record = _environmentStats ? _environmentStats->get(environment) : nullptr;
  return record != nullptr ? record->getAllTimeStat(type) : 0;
}

qenStatDayBuckets* qenPlayerStats::getVSEnvironmentStatBucket(qenStatEnums::STAT_VS_ENVIRONMENT environment,
                                                              qenStatEnums::STAT_BROAD_TYPE type) const {
  const qenSuccessOnlyStats* record = _environmentStats ? _environmentStats->get(environment) : nullptr;
  return record != nullptr ? record->getStatBucket(type) : nullptr;
}

int qenPlayerStats::getVSEnvironmentStatMask(qenStatEnums::STAT_VS_ENVIRONMENT environment,
                                             qenStatEnums::STAT_BROAD_TYPE type) {
  // Environment records hold the four success types only.
  return getBaseOffSet(qenStatEnums::STAT_VS_ENVIRONMENT_OFFSET) +
         environment * int{qenStatEnums::NUM_SUCCESS_STAT_TYPES} + type;
}

void qenPlayerStats::addToEconomyStat(int amount, qenStatEnums::STAT_ECONOMY type, const char* who) {
  if (!playerStats::validType(type, qenStatEnums::NUM_STAT_ECONOMY) || !playerStats::validAmount(amount)) return;
  NETBASE_LOG(LogSevInfo, Log::Stat, "Increasing %s stat %s, by %i", playerStats::whoOf(who),
              qenStatEnums::nameOf(qenStatEnums::getSTAT_ECONOMYMetaEnum(), type), amount);
  if (!_economyStats) return;
  if (type >= qenStatEnums::FIRST_PVP_ECON_STAT) {
    NETBASE_LOG(LogSevAssert, Log::Stat,
                "Adding directly to PVE economy stats, use qenPlayerStats::addToPVEEconomyStats instead");
  } else if (type == qenStatEnums::STAT_ECON_DAMAGE_PERSONAL ||
             type == qenStatEnums::STAT_ECON_DAMAGE_PERSONAL_FAILURE) {
    playerStats::add(_economyStats->get(type + int{qenStatEnums::STAT_ECONOMY_SIDE_FROM_PERSONAL}), amount);
  }
  playerStats::add(_economyStats->get(type), amount);
}

void qenPlayerStats::addToPVEEconomyStats(int recipes, int labor, int money, const char* who) {
  if (labor < 0 || money < 0) {
    const char* which = labor < 0 && money < 0 ? "labor and money" : (money < 0 ? "money" : "labor");
    NETBASE_LOG(LogSevAssert, Log::Stat, "Adding negative value to %s stat in qenPlayerStats::addToEconomyStats",
                which);
  }
  NETBASE_LOG(LogSevInfo, Log::Stat, "Increasing %s economy labor stat by %i, money stat by %i and recipes stat by %d",
              playerStats::whoOf(who), labor, money, recipes);
  if (!_economyStats) return;
  // The buckets count upwards without sign: a negative amount would wrap them round.
  if (labor >= 0) playerStats::add(_economyStats->get(qenStatEnums::STAT_ECON_LABOR_SECONDS), labor);
  if (recipes >= 0) playerStats::add(_economyStats->get(qenStatEnums::STAT_ECON_RECIPES_EXECUTED), recipes);
  if (money >= 0) playerStats::add(_economyStats->get(qenStatEnums::STAT_ECON_MONEY_SPENT_ON_RECIPES), money);
}

uint64_t qenPlayerStats::getAllTimeEconomyStat(qenStatEnums::STAT_ECONOMY type) const {
  if (!playerStats::validType(type, qenStatEnums::NUM_STAT_ECONOMY)) return 0;
  return _economyStats ? playerStats::allTime(_economyStats->get(type)) : 0;
}

qenStatDayBuckets* qenPlayerStats::getEconomyStatBucket(qenStatEnums::STAT_ECONOMY type) const {
  return _economyStats ? _economyStats->get(type) : nullptr;
}

int qenPlayerStats::getEconomyStatMask(qenStatEnums::STAT_ECONOMY type) {
  return getBaseOffSet(qenStatEnums::STAT_ECONOMY_OFFSET) + type;
}

void qenPlayerStats::resetAllStats() {
  _playerStats = qenPlayerCombatStats::_instantiateRef();
  _duelStats = qenPlayerDuelStats::_instantiateRef();
  _environmentStats = qenEnvironmentStats::_instantiateRef();
  _economyStats = qenEconomyStats::_instantiateRef();
}

int qenPlayerStats::getBaseOffSet(qenStatEnums::STAT_MASK_OFFSETS offset) {
  switch (offset) {
    case qenStatEnums::STAT_ECONOMY_OFFSET:
      return 0;
    case qenStatEnums::STAT_VS_PLAYER_COMBAT_OFFSET:
      return 7;
    case qenStatEnums::STAT_VS_PLAYER_DUEL_OFFSET:
      return 55;
    case qenStatEnums::STAT_VS_ENVIRONMENT_OFFSET:
      return 63;
    case qenStatEnums::STAT_MISSION_OFFSET:
      return 83;
    case qenStatEnums::STAT_MISSIONS_COMPLETED_OFFSET:
      return 88;
  }
  NETBASE_LOG(LogSevAssert, Log::Stat, "Attempting to get invalid stat offset %i, your crawler database is toast.",
              static_cast<int>(offset));
  return 0;
}

// --- qenMissionStats ---------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenMissionStats, GameModel, IG_CONCRETE, IG_DEPENDS(qenStatDayBuckets))
void qenMissionStats::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(missionsCompleted).construct();
  IG_F(portVictories).construct();
  IG_F(portDefeats).construct();
  IG_F(serverVictories).construct();
  IG_F(unrestGenerated).construct();
}

qenStatDayBuckets* qenMissionStats::get(int index) const {
  switch (index) {
    case qenStatEnums::STAT_DAILIES_COMPLETED:
      return _missionsCompleted.get();
    case qenStatEnums::STAT_PORT_VICTORY:
      return _portVictories.get();
    case qenStatEnums::STAT_PORT_DEFEAT:
      return _portDefeats.get();
    case qenStatEnums::STAT_SERVER_VICTORIES:
      return _serverVictories.get();
    case qenStatEnums::STAT_UNREST_GENERATED:
      return _unrestGenerated.get();
    default:
      return nullptr;
  }
}

void qenMissionStats::addToStat(int amount, qenStatEnums::STAT_MISSION type, const char* who) {
  if (!playerStats::validType(type, qenStatEnums::NUM_STAT_MISSION) || !playerStats::validAmount(amount)) return;
  const char* typeName = qenStatEnums::nameOf(qenStatEnums::getSTAT_MISSIONMetaEnum(), type);
  if (type <= qenStatEnums::STAT_SERVER_VICTORIES && amount != 1)
    NETBASE_LOG(LogSevAssert, Log::Stat, "Adding more than 1 to %s in qenMissionStats::addToStat", typeName);
  NETBASE_LOG(LogSevInfo, Log::Stat, "Increasing %s stat %s, by %i", playerStats::whoOf(who), typeName, amount);
  playerStats::add(get(type), amount);
}

uint64_t qenMissionStats::getAllTimeStat(qenStatEnums::STAT_MISSION type) const {
  return playerStats::recordAllTime(this, type, qenStatEnums::NUM_STAT_MISSION);
}

int qenMissionStats::getStatMask(qenStatEnums::STAT_MISSION type) {
  return qenPlayerStats::getBaseOffSet(qenStatEnums::STAT_MISSION_OFFSET) + type;
}

void qenMissionStats::resetAllStats() {
  _missionsCompleted = qenStatDayBuckets::_instantiateRef();
  _portVictories = qenStatDayBuckets::_instantiateRef();
  _portDefeats = qenStatDayBuckets::_instantiateRef();
  _serverVictories = qenStatDayBuckets::_instantiateRef();
  _unrestGenerated = qenStatDayBuckets::_instantiateRef();
}

}  // namespace Zez::Qen
