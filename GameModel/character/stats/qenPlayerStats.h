#pragma once
// A player's statistics by family: combat against players (also in skirmishes), duels, fights
// against the environment, the economy and missions. Counters are day buckets; adding a level
// also counts the event, and a personal level also goes to the side's statistics.
#include <cstdint>

#include "GameModel/character/stats/qenStatDayBuckets.h"
#include "GameModel/character/stats/qenStatEnums.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

using qenStatDayBucketsRef = igSmartPointer<qenStatDayBuckets>;

// Personal and side counts and levels, for successes and failures (STAT_BROAD_TYPE 0-7).
class qenBroadStats : public qenSharedObject {
  IG_DECLARE_CLASS(qenBroadStats, qenSharedObject)

 public:
  IG_FIELD(qenStatDayBucketsRef, personalCount);
  IG_FIELD(qenStatDayBucketsRef, personalLevel);
  IG_FIELD(qenStatDayBucketsRef, sideCount);
  IG_FIELD(qenStatDayBucketsRef, sideLevel);
  IG_FIELD(qenStatDayBucketsRef, personalCountFailure);
  IG_FIELD(qenStatDayBucketsRef, personalLevelFailure);
  IG_FIELD(qenStatDayBucketsRef, sideCountFailure);
  IG_FIELD(qenStatDayBucketsRef, sideLevelFailure);

  // Null outside 0-7.
  qenStatDayBuckets* get(int index) const;
  qenStatDayBuckets* getStatBucket(qenStatEnums::STAT_BROAD_TYPE type) const { return get(type); }
  void addToStat(int amount, qenStatEnums::STAT_BROAD_TYPE type);
  uint64_t getAllTimeStat(qenStatEnums::STAT_BROAD_TYPE type) const;
};

// Successes only (STAT_BROAD_TYPE 0-3).
class qenSuccessOnlyStats : public qenSharedObject {
  IG_DECLARE_CLASS(qenSuccessOnlyStats, qenSharedObject)

 public:
  IG_FIELD(qenStatDayBucketsRef, personalCount);
  IG_FIELD(qenStatDayBucketsRef, personalLevel);
  IG_FIELD(qenStatDayBucketsRef, sideCount);
  IG_FIELD(qenStatDayBucketsRef, sideLevel);

  qenStatDayBuckets* get(int index) const;
  qenStatDayBuckets* getStatBucket(qenStatEnums::STAT_BROAD_TYPE type) const { return get(type); }
  void addToStat(int amount, qenStatEnums::STAT_BROAD_TYPE type);
  uint64_t getAllTimeStat(qenStatEnums::STAT_BROAD_TYPE type) const;
};

class qenDuelStats : public qenSharedObject {
  IG_DECLARE_CLASS(qenDuelStats, qenSharedObject)

 public:
  IG_FIELD(qenStatDayBucketsRef, count);
  IG_FIELD(qenStatDayBucketsRef, level);
  IG_FIELD(qenStatDayBucketsRef, countFailure);
  IG_FIELD(qenStatDayBucketsRef, levelFailure);

  qenStatDayBuckets* get(int index) const;
  qenStatDayBuckets* getStatBucket(qenStatEnums::STAT_DUEL_TYPE type) const { return get(type); }
  void addToStat(int amount, qenStatEnums::STAT_DUEL_TYPE type);
  uint64_t getAllTimeStat(qenStatEnums::STAT_DUEL_TYPE type) const;
};

class qenPlayerCombatStats : public qenSharedObject {
  IG_DECLARE_CLASS(qenPlayerCombatStats, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenBroadStats>, ship);
  IG_FIELD(igSmartPointer<qenBroadStats>, boarding);
  IG_FIELD(igSmartPointer<qenBroadStats>, avatar);
  IG_FIELD(igSmartPointer<qenBroadStats>, shipSkirmish);
  IG_FIELD(igSmartPointer<qenBroadStats>, boardingSkirmish);
  IG_FIELD(igSmartPointer<qenBroadStats>, avatarSkirmish);

  // Null outside STAT_VS_PLAYER_COMBAT 0-5.
  qenBroadStats* get(int index) const;
  qenBroadStats* getStatBucket(qenStatEnums::STAT_VS_PLAYER_COMBAT type) const { return get(type); }
};

class qenPlayerDuelStats : public qenSharedObject {
  IG_DECLARE_CLASS(qenPlayerDuelStats, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenDuelStats>, ship);
  IG_FIELD(igSmartPointer<qenDuelStats>, avatar);

  qenDuelStats* get(int index) const;
  qenDuelStats* getStatBucket(qenStatEnums::STAT_VS_PLAYER_DUEL type) const { return get(type); }
};

class qenEnvironmentStats : public qenSharedObject {
  IG_DECLARE_CLASS(qenEnvironmentStats, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenSuccessOnlyStats>, ship);
  IG_FIELD(igSmartPointer<qenSuccessOnlyStats>, boarding);
  IG_FIELD(igSmartPointer<qenSuccessOnlyStats>, grunt);
  IG_FIELD(igSmartPointer<qenSuccessOnlyStats>, lieutenant);
  IG_FIELD(igSmartPointer<qenSuccessOnlyStats>, boss);

  qenSuccessOnlyStats* get(int index) const;
  qenSuccessOnlyStats* getStatBucket(qenStatEnums::STAT_VS_ENVIRONMENT type) const { return get(type); }
};

// Fields in their own order; the STAT_ECONOMY values 4-6 address labor, recipes, money.
class qenEconomyStats : public qenSharedObject {
  IG_DECLARE_CLASS(qenEconomyStats, qenSharedObject)

 public:
  IG_FIELD(qenStatDayBucketsRef, damagePersonal);
  IG_FIELD(qenStatDayBucketsRef, damageSide);
  IG_FIELD(qenStatDayBucketsRef, damagePersonalFailure);
  IG_FIELD(qenStatDayBucketsRef, damageSideFailure);
  IG_FIELD(qenStatDayBucketsRef, recipesExecuted);
  IG_FIELD(qenStatDayBucketsRef, labor);
  IG_FIELD(qenStatDayBucketsRef, moneySpentOnRecipies);

  // By STAT_ECONOMY value; null outside 0-6.
  qenStatDayBuckets* get(int index) const;
  qenStatDayBuckets* getStatBucket(qenStatEnums::STAT_ECONOMY type) const { return get(type); }
};

class qenPlayerStats : public qenSharedObject {
  IG_DECLARE_CLASS(qenPlayerStats, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenPlayerCombatStats>, playerStats);
  IG_FIELD(igSmartPointer<qenPlayerDuelStats>, duelStats);
  IG_FIELD(igSmartPointer<qenEnvironmentStats>, environmentStats);
  IG_FIELD(igSmartPointer<qenEconomyStats>, economyStats);

  // `who` names the character in the log lines only.
  void addToVSPlayerStats(int amount, qenStatEnums::STAT_VS_PLAYER_COMBAT combat, qenStatEnums::STAT_BROAD_TYPE type,
                          const char* who);
  uint64_t getAllTimeVSPlayerStat(qenStatEnums::STAT_VS_PLAYER_COMBAT combat, qenStatEnums::STAT_BROAD_TYPE type) const;
  qenStatDayBuckets* getVSPlayerStatBucket(qenStatEnums::STAT_VS_PLAYER_COMBAT combat,
                                           qenStatEnums::STAT_BROAD_TYPE type) const;
  static int getVSPlayerStatMask(qenStatEnums::STAT_VS_PLAYER_COMBAT combat, qenStatEnums::STAT_BROAD_TYPE type);

  void addToDuelStats(int amount, qenStatEnums::STAT_VS_PLAYER_DUEL duel, qenStatEnums::STAT_DUEL_TYPE type,
                      const char* who);
  uint64_t getAllTimeDuelStat(qenStatEnums::STAT_VS_PLAYER_DUEL duel, qenStatEnums::STAT_DUEL_TYPE type) const;
  qenStatDayBuckets* getDuelStatBucket(qenStatEnums::STAT_VS_PLAYER_DUEL duel, qenStatEnums::STAT_DUEL_TYPE type) const;
  static int getDuelStatMask(qenStatEnums::STAT_VS_PLAYER_DUEL duel, qenStatEnums::STAT_DUEL_TYPE type);

  void addToVSEnvironmentStats(int amount, qenStatEnums::STAT_VS_ENVIRONMENT environment,
                               qenStatEnums::STAT_BROAD_TYPE type, const char* who);
  uint64_t getAllTimeVSEnvironmentStat(qenStatEnums::STAT_VS_ENVIRONMENT environment,
                                       qenStatEnums::STAT_BROAD_TYPE type) const;
  qenStatDayBuckets* getVSEnvironmentStatBucket(qenStatEnums::STAT_VS_ENVIRONMENT environment,
                                                qenStatEnums::STAT_BROAD_TYPE type) const;
  static int getVSEnvironmentStatMask(qenStatEnums::STAT_VS_ENVIRONMENT environment,
                                      qenStatEnums::STAT_BROAD_TYPE type);

  void addToEconomyStat(int amount, qenStatEnums::STAT_ECONOMY type, const char* who);
  void addToPVEEconomyStats(int recipes, int labor, int money, const char* who);
  uint64_t getAllTimeEconomyStat(qenStatEnums::STAT_ECONOMY type) const;
  qenStatDayBuckets* getEconomyStatBucket(qenStatEnums::STAT_ECONOMY type) const;
  static int getEconomyStatMask(qenStatEnums::STAT_ECONOMY type);

  // New family records in place of the four; the owner is not marked.
  void resetAllStats();
  // The first flat statistic number of a family; 0 (with a log line) for another value.
  static int getBaseOffSet(qenStatEnums::STAT_MASK_OFFSETS offset);
};

class qenMissionStats : public qenSharedObject {
  IG_DECLARE_CLASS(qenMissionStats, qenSharedObject)

 public:
  IG_FIELD(qenStatDayBucketsRef, missionsCompleted);
  IG_FIELD(qenStatDayBucketsRef, portVictories);
  IG_FIELD(qenStatDayBucketsRef, portDefeats);
  IG_FIELD(qenStatDayBucketsRef, serverVictories);
  IG_FIELD(qenStatDayBucketsRef, unrestGenerated);

  qenStatDayBuckets* get(int index) const;
  qenStatDayBuckets* getStatBucket(qenStatEnums::STAT_MISSION type) const { return get(type); }
  void addToStat(int amount, qenStatEnums::STAT_MISSION type, const char* who);
  uint64_t getAllTimeStat(qenStatEnums::STAT_MISSION type) const;
  static int getStatMask(qenStatEnums::STAT_MISSION type);
  void resetAllStats();
};

}  // namespace Zez::Qen
