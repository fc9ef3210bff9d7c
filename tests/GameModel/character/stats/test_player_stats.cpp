// Player statistics: day buckets rolling over one, two and more than 31 days, reads that never
// roll, adjustments that clamp, the cascades of the families and the flat crawler numbers.
#include <ctime>
#include <string>
#include <vector>

#include "GameModel/character/stats/qenPlayerStats.h"
#include "GameModelTestSupport.h"
#include "NetBase/util/SharedTools.h"

using namespace Zez;
using namespace Zez::Qen;
using E = qenStatEnums;

namespace playerStatsTest {

constexpr int64_t kDay = 86400;
constexpr int64_t kToday = 19'700;  // a day number; the clock is set to its noon

class StatsTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    savedOffset = GetSecondsSinceEpoch() - static_cast<int64_t>(std::time(nullptr));
    int dbId = 90;
    for (igMetaObject* meta : {qenStatDayBuckets::getClassMetaSafe(), qenBroadStats::getClassMetaSafe(),
                               qenSuccessOnlyStats::getClassMetaSafe(), qenDuelStats::getClassMetaSafe(),
                               qenPlayerCombatStats::getClassMetaSafe(), qenPlayerDuelStats::getClassMetaSafe(),
                               qenEnvironmentStats::getClassMetaSafe(), qenEconomyStats::getClassMetaSafe(),
                               qenPlayerStats::getClassMetaSafe(), qenMissionStats::getClassMetaSafe()})
      ASSERT_NE(addClass(dbId++, meta), nullptr);
    setDay(kToday);
  }
  void TearDown() override {
    SetSecondsSinceEpoch(static_cast<int64_t>(std::time(nullptr)) + savedOffset);
    GameModelTest::TearDown();
  }
  static void setDay(int64_t day) { SetSecondsSinceEpoch(day * kDay + kDay / 2); }
  static std::vector<uint32_t> firstBuckets(const qenStatDayBuckets* b, int n) {
    std::vector<uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(b->get(i));
    return out;
  }

  int64_t savedOffset = 0;
};

TEST_F(StatsTest, FirstAdditionFillsThirtyOneBucketsDatedToday) {
  igSmartPointer<qenStatDayBuckets> b = qenStatDayBuckets::_instantiateRef();
  EXPECT_EQ(b->getChangeTime(), kToday * kDay + kDay / 2);  // stamped when made
  EXPECT_EQ(b->getCount(), 0);
  b->addToStat(7);
  EXPECT_EQ(b->getCount(), 31);
  EXPECT_EQ(b->getFirstBucketDate(), kToday);
  EXPECT_EQ(b->getRelativeDayStat(0), 7u);
  EXPECT_EQ(b->getAllTimeStats(), 7u);
  EXPECT_EQ(b->getMonthOldPlus(), 0u);
  EXPECT_TRUE(b->getFlag(SO_UpdateDirty));
}

TEST_F(StatsTest, RollingKeepsTheAllTimeValueOverOneTwoAndManyIdleDays) {
  struct Case {
    int idleDays;
    std::vector<uint32_t> firstFour;  // after adding 1 today
    uint64_t monthOldPlus;            // the field, after the roll
  };
  // Day d-k received 100 + k for k = 0..30 (bucket k), so the oldest buckets are 130, 129, ...
  const Case cases[] = {
      {1, {1, 100, 101, 102}, 130},
      {2, {1, 0, 100, 101}, 130 + 129},
      {31, {1, 0, 0, 0}, 0},  // filled below: every bucket folded
      {400, {1, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idleDays);
    setDay(kToday);
    igSmartPointer<qenStatDayBuckets> b = qenStatDayBuckets::_instantiateRef();
    b->addToStat(0);
    for (int k = 0; k < 31; ++k) b->set(k, 100u + static_cast<uint32_t>(k));
    const uint64_t before = b->getAllTimeStats();

    setDay(kToday + c.idleDays);
    // Reading does not roll, but answers by today's date.
    EXPECT_EQ(b->getFirstBucketDate(), kToday);
    EXPECT_EQ(b->getRelativeDayStat(0), 0u);
    if (c.idleDays <= 30) {
      EXPECT_EQ(b->getRelativeDayStat(c.idleDays), 100u);
    }
    EXPECT_EQ(b->getAllTimeStats(), before);

    b->addToStat(1);
    EXPECT_EQ(b->getFirstBucketDate(), kToday + c.idleDays);
    EXPECT_EQ(b->getCount(), 31);
    EXPECT_EQ(firstBuckets(b.get(), 4), c.firstFour);
    EXPECT_EQ(b->getAllTimeStats(), before + 1);
    const uint64_t expectedOld = c.idleDays >= 31 ? before : c.monthOldPlus;
    EXPECT_EQ(static_cast<uint64_t>(b->_monthOldPlus), expectedOld);
    EXPECT_EQ(b->getMonthOldPlus(), expectedOld);
  }
}

TEST_F(StatsTest, MonthOldValueCountsBucketsThatAgedWithoutARoll) {
  igSmartPointer<qenStatDayBuckets> b = qenStatDayBuckets::_instantiateRef();
  b->addToStat(0);
  for (int k = 0; k < 31; ++k) b->set(k, 1u << (k % 8));
  b->_monthOldPlus = 1000;
  setDay(kToday + 2);  // buckets 29 and 30 are now 31 and 32 days old
  EXPECT_EQ(b->getMonthOldPlus(), 1000u + (1u << (29 % 8)) + (1u << (30 % 8)));
  EXPECT_EQ(b->getFirstBucketDate(), kToday);
  // Last rolled yesterday: yesterday is bucket 0.
  setDay(kToday + 1);
  EXPECT_EQ(b->getRelativeDayStat(1), 1u);
}

TEST_F(StatsTest, ReadingAnInvalidDayLogsAndAnswersZero) {
  igSmartPointer<qenStatDayBuckets> b = qenStatDayBuckets::_instantiateRef();
  b->addToStat(5);
  for (int day : {31, -1, 1000}) {
    LogCapture::lines().clear();
    EXPECT_EQ(b->getRelativeDayStat(day), 0u) << day;
    EXPECT_TRUE(
        LogCapture::contains("Attemping to get a stat for an invalid day in qenStatDayBuckets::getRelativeDayStat"));
  }
}

TEST_F(StatsTest, AdjustingADayOrTheOldTotalClampsAtZero) {
  igSmartPointer<qenStatDayBuckets> b = qenStatDayBuckets::_instantiateRef();
  b->addToStat(0);
  b->set(3, 4);
  b->_monthOldPlus = 6;
  struct Case {
    int daysBack;
    int delta;
    int returned;
    uint32_t bucket3;
    int64_t monthOldPlus;
  };
  const Case cases[] = {
      {3, -10, -4, 0, 6},                      // clamps the day
      {3, 9, 9, 9, 6},     {3, -9, -9, 0, 6},  // exactly to zero
      {40, -10, -6, 0, 0},                     // clamps the old total
      {31, 25, 25, 0, 25}, {-1, 5, 0, 0, 25},  // a day that does not exist yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.daysBack) + " " + std::to_string(c.delta));
    EXPECT_EQ(b->adjustRelativeDayBucket(c.daysBack, c.delta), c.returned);
    EXPECT_EQ(b->get(3), c.bucket3);
    EXPECT_EQ(b->_monthOldPlus, c.monthOldPlus);
  }
  EXPECT_TRUE(LogCapture::contains(
      "Attemping to adjust bucket that does not exist yet in qenStatDayBuckets::adjustRelativeDayBucket"));

  // Adjusting rolls first: three days later the bucket of three days back is today's old one.
  b->addToStat(2);
  setDay(kToday + 3);
  EXPECT_EQ(b->adjustRelativeDayBucket(3, -1), -1);
  EXPECT_EQ(b->getRelativeDayStat(3), 1u);
}

TEST_F(StatsTest, ChangeTimeFollowsChangesAndDecidesCrawling) {
  igSmartPointer<qenBroadStats> broad = qenBroadStats::_instantiateRef();
  qenStatDayBuckets* level = broad->get(E::STAT_PERSONAL_LEVEL);
  setDay(kToday + 5);
  level->addToStat(1);
  const int64_t changed = (kToday + 5) * kDay + kDay / 2;
  EXPECT_EQ(level->getChangeTime(), changed);
  EXPECT_TRUE(level->shouldBeCrawled(604800));
  EXPECT_TRUE(level->shouldBeCrawled(changed - 1));
  EXPECT_FALSE(level->shouldBeCrawled(changed));
}

TEST_F(StatsTest, BroadLevelsCountAndGoToTheSideStatistics) {
  struct Case {
    E::STAT_BROAD_TYPE type;
    int amount;
    std::vector<uint64_t> expected;  // all eight broad types
  };
  const Case cases[] = {
      {E::STAT_PERSONAL_LEVEL, 25, {1, 25, 1, 25, 0, 0, 0, 0}},
      {E::STAT_SIDE_LEVEL, 25, {0, 0, 1, 25, 0, 0, 0, 0}},
      {E::STAT_PERSONAL_LEVEL_FAILURE, 3, {0, 0, 0, 0, 1, 3, 1, 3}},
      {E::STAT_SIDE_LEVEL_FAILURE, 4, {0, 0, 0, 0, 0, 0, 1, 4}},
      {E::STAT_PERSONAL_COUNT, 2, {2, 0, 0, 0, 0, 0, 0, 0}},  // a count takes the amount as is
      {E::STAT_PERSONAL_LEVEL, -1, {0, 0, 0, 0, 0, 0, 0, 0}},
      {static_cast<E::STAT_BROAD_TYPE>(8), 1, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.amount));
    igSmartPointer<qenBroadStats> broad = qenBroadStats::_instantiateRef();
    broad->addToStat(c.amount, c.type);
    std::vector<uint64_t> got;
    for (int t = 0; t < 8; ++t) got.push_back(broad->getAllTimeStat(static_cast<E::STAT_BROAD_TYPE>(t)));
    EXPECT_EQ(got, c.expected);
  }
  EXPECT_TRUE(LogCapture::contains("Adding directly to count stat in qenBroadStat::addToStat"));
  EXPECT_TRUE(LogCapture::contains("Attempting to add negative number to a stat"));
  EXPECT_TRUE(LogCapture::contains("Attempting to get invalid stat type 8, out of 8 possible types"));
}

TEST_F(StatsTest, SuccessOnlyAndDuelRecordsCascadeWithinTheirTypes) {
  igSmartPointer<qenSuccessOnlyStats> success = qenSuccessOnlyStats::_instantiateRef();
  success->addToStat(10, E::STAT_PERSONAL_LEVEL);
  success->addToStat(1, E::STAT_PERSONAL_COUNT_FAILURE);  // type 4: out of 4
  EXPECT_EQ(success->getAllTimeStat(E::STAT_SIDE_LEVEL), 10u);
  EXPECT_EQ(success->getAllTimeStat(E::STAT_SIDE_COUNT), 1u);
  EXPECT_EQ(success->getAllTimeStat(E::STAT_PERSONAL_COUNT), 1u);
  EXPECT_EQ(success->get(4), nullptr);
  EXPECT_TRUE(LogCapture::contains("Attempting to get invalid stat type 4, out of 4 possible types"));

  igSmartPointer<qenDuelStats> duel = qenDuelStats::_instantiateRef();
  duel->addToStat(7, E::STAT_LEVEL_FAILURE);
  duel->addToStat(2, E::STAT_COUNT);
  EXPECT_EQ(duel->getAllTimeStat(E::STAT_LEVEL_FAILURE), 7u);
  EXPECT_EQ(duel->getAllTimeStat(E::STAT_COUNT_FAILURE), 1u);
  EXPECT_EQ(duel->getAllTimeStat(E::STAT_COUNT), 2u);
  EXPECT_EQ(duel->getAllTimeStat(E::STAT_LEVEL), 0u);
  EXPECT_TRUE(LogCapture::contains("Adding directly to count stat in qenDuelStats::addToStat"));
}

TEST_F(StatsTest, PlayerStatsReachTheirFamiliesAndLogWhoseStatisticChanged) {
  igSmartPointer<qenPlayerStats> stats = qenPlayerStats::_instantiateRef();
  stats->addToVSPlayerStats(30, E::STAT_VS_PLAYER_AVATAR_SKIRMISH, E::STAT_PERSONAL_LEVEL, "Wren");
  EXPECT_EQ(stats->getAllTimeVSPlayerStat(E::STAT_VS_PLAYER_AVATAR_SKIRMISH, E::STAT_SIDE_LEVEL), 30u);
  EXPECT_EQ(
      stats->getVSPlayerStatBucket(E::STAT_VS_PLAYER_AVATAR_SKIRMISH, E::STAT_PERSONAL_COUNT)->getRelativeDayStat(0),
      1u);
  EXPECT_TRUE(LogCapture::contains("Increasing Wren stat STAT_VS_PLAYER_AVATAR_SKIRMISH, STAT_PERSONAL_LEVEL, by 30"))
      << LogCapture::dump();

  stats->addToDuelStats(4, E::STAT_VS_PLAYER_AVATAR_DUEL, E::STAT_LEVEL, "Wren");
  EXPECT_EQ(stats->getAllTimeDuelStat(E::STAT_VS_PLAYER_AVATAR_DUEL, E::STAT_COUNT), 1u);
  EXPECT_EQ(stats->getAllTimeDuelStat(E::STAT_VS_PLAYER_SHIP_DUEL, E::STAT_LEVEL), 0u);

  stats->addToVSEnvironmentStats(9, E::STAT_VS_ENVIRONMENT_BOSS, E::STAT_PERSONAL_LEVEL, "Wren");
  EXPECT_EQ(stats->getAllTimeVSEnvironmentStat(E::STAT_VS_ENVIRONMENT_BOSS, E::STAT_SIDE_LEVEL), 9u);
  EXPECT_TRUE(LogCapture::contains("Increasing Wren stat STAT_VS_ENVIRONMENT_BOSS, STAT_PERSONAL_LEVEL, by 9"));

  // A first index out of range: logged, nothing added, no bucket.
  LogCapture::lines().clear();
  stats->addToVSPlayerStats(1, static_cast<E::STAT_VS_PLAYER_COMBAT>(6), E::STAT_PERSONAL_LEVEL, "Wren");
  stats->addToDuelStats(1, static_cast<E::STAT_VS_PLAYER_DUEL>(2), E::STAT_LEVEL, "Wren");
  stats->addToVSEnvironmentStats(1, static_cast<E::STAT_VS_ENVIRONMENT>(-1), E::STAT_PERSONAL_LEVEL, "Wren");
  EXPECT_TRUE(LogCapture::contains("Attempting to get invalid stat type 6, out of 6 possible types"));
  EXPECT_TRUE(LogCapture::contains("Attempting to get invalid stat type 2, out of 2 possible types"));
  EXPECT_TRUE(LogCapture::contains("Attempting to get invalid stat type -1, out of 5 possible types"));
  EXPECT_EQ(LogCapture::count(LogSevInfo), 0);
  EXPECT_EQ(stats->getVSPlayerStatBucket(static_cast<E::STAT_VS_PLAYER_COMBAT>(6), E::STAT_PERSONAL_LEVEL), nullptr);
  EXPECT_EQ(stats->getAllTimeVSPlayerStat(static_cast<E::STAT_VS_PLAYER_COMBAT>(6), E::STAT_PERSONAL_LEVEL), 0u);

  // A reset brings new, empty families.
  qenPlayerCombatStats* before = stats->_playerStats.get();
  stats->resetAllStats();
  EXPECT_NE(stats->_playerStats.get(), before);
  EXPECT_EQ(stats->getAllTimeVSEnvironmentStat(E::STAT_VS_ENVIRONMENT_BOSS, E::STAT_SIDE_LEVEL), 0u);
}

TEST_F(StatsTest, EconomyStatisticsFollowTheEnumerationNotTheFieldOrder) {
  igSmartPointer<qenPlayerStats> stats = qenPlayerStats::_instantiateRef();
  stats->addToEconomyStat(100, E::STAT_ECON_DAMAGE_PERSONAL, "Wren");
  stats->addToEconomyStat(5, E::STAT_ECON_DAMAGE_PERSONAL_FAILURE, "Wren");
  stats->addToEconomyStat(8, E::STAT_ECON_DAMAGE_SIDE_FAILURE, "Wren");
  EXPECT_EQ(stats->getAllTimeEconomyStat(E::STAT_ECON_DAMAGE_PERSONAL), 100u);
  EXPECT_EQ(stats->getAllTimeEconomyStat(E::STAT_ECON_DAMAGE_SIDE), 100u);
  EXPECT_EQ(stats->getAllTimeEconomyStat(E::STAT_ECON_DAMAGE_PERSONAL_FAILURE), 5u);
  EXPECT_EQ(stats->getAllTimeEconomyStat(E::STAT_ECON_DAMAGE_SIDE_FAILURE), 13u);
  EXPECT_TRUE(LogCapture::contains("Increasing Wren stat STAT_ECON_DAMAGE_PERSONAL, by 100"));

  stats->addToPVEEconomyStats(2, 300, 50, "Wren");
  qenEconomyStats* economy = stats->_economyStats.get();
  EXPECT_EQ(economy->_labor->getAllTimeStats(), 300u);
  EXPECT_EQ(economy->_recipesExecuted->getAllTimeStats(), 2u);
  EXPECT_EQ(economy->_moneySpentOnRecipies->getAllTimeStats(), 50u);
  EXPECT_EQ(stats->getEconomyStatBucket(E::STAT_ECON_LABOR_SECONDS), economy->_labor.get());
  EXPECT_EQ(stats->getEconomyStatBucket(E::STAT_ECON_RECIPES_EXECUTED), economy->_recipesExecuted.get());
  EXPECT_TRUE(
      LogCapture::contains("Increasing Wren economy labor stat by 300, money stat by 50 and recipes stat by 2"));

  // Direct additions to the PVE types are reported and still made.
  stats->addToEconomyStat(1, E::STAT_ECON_MONEY_SPENT_ON_RECIPES, "Wren");
  EXPECT_EQ(stats->getAllTimeEconomyStat(E::STAT_ECON_MONEY_SPENT_ON_RECIPES), 51u);
  EXPECT_TRUE(
      LogCapture::contains("Adding directly to PVE economy stats, use qenPlayerStats::addToPVEEconomyStats instead"));

  // Negative amounts are reported and never wrap a bucket round.
  struct Case {
    int labor;
    int money;
    const char* which;
  };
  const Case cases[] = {{-5, 1, "labor"}, {1, -5, "money"}, {-1, -1, "labor and money"}};
  for (const Case& c : cases) {
    stats->addToPVEEconomyStats(0, c.labor, c.money, "Wren");
    EXPECT_TRUE(LogCapture::contains(std::string("Adding negative value to ") + c.which +
                                     " stat in qenPlayerStats::addToEconomyStats"))
        << c.which;
  }
  EXPECT_EQ(economy->_labor->getAllTimeStats(), 301u);
  EXPECT_EQ(economy->_moneySpentOnRecipies->getAllTimeStats(), 52u);
  stats->addToEconomyStat(-3, E::STAT_ECON_DAMAGE_SIDE, "Wren");
  stats->addToEconomyStat(3, static_cast<E::STAT_ECONOMY>(7), "Wren");
  EXPECT_EQ(stats->getAllTimeEconomyStat(E::STAT_ECON_DAMAGE_SIDE), 100u);
  EXPECT_TRUE(LogCapture::contains("Attempting to get invalid stat type 7, out of 7 possible types"));
}

TEST_F(StatsTest, MissionStatisticsExpectOneAtATimeButAddWhatTheyAreGiven) {
  igSmartPointer<qenMissionStats> missions = qenMissionStats::_instantiateRef();
  missions->addToStat(1, E::STAT_DAILIES_COMPLETED, "Wren");
  missions->addToStat(2, E::STAT_PORT_VICTORY, "Wren");
  missions->addToStat(0, E::STAT_PORT_DEFEAT, "Wren");
  missions->addToStat(40, E::STAT_UNREST_GENERATED, "Wren");
  EXPECT_EQ(missions->getAllTimeStat(E::STAT_DAILIES_COMPLETED), 1u);
  EXPECT_EQ(missions->_missionsCompleted->getAllTimeStats(), 1u);
  EXPECT_EQ(missions->getAllTimeStat(E::STAT_PORT_VICTORY), 2u);
  EXPECT_EQ(missions->getAllTimeStat(E::STAT_UNREST_GENERATED), 40u);
  EXPECT_TRUE(LogCapture::contains("Adding more than 1 to STAT_PORT_VICTORY in qenMissionStats::addToStat"));
  EXPECT_TRUE(LogCapture::contains("Adding more than 1 to STAT_PORT_DEFEAT in qenMissionStats::addToStat"));
  EXPECT_FALSE(LogCapture::contains("Adding more than 1 to STAT_UNREST_GENERATED in qenMissionStats::addToStat"));
  EXPECT_TRUE(LogCapture::contains("Increasing Wren stat STAT_UNREST_GENERATED, by 40"));

  qenStatDayBuckets* before = missions->_portVictories.get();
  missions->resetAllStats();
  EXPECT_NE(missions->_portVictories.get(), before);
  EXPECT_EQ(missions->getAllTimeStat(E::STAT_PORT_VICTORY), 0u);
}

TEST_F(StatsTest, FlatStatisticNumbersRunThroughTheFamiliesWithoutGaps) {
  struct Case {
    int number;
    int expected;
  };
  const Case cases[] = {
      {qenPlayerStats::getEconomyStatMask(E::STAT_ECON_DAMAGE_PERSONAL), 0},
      {qenPlayerStats::getEconomyStatMask(E::STAT_ECON_MONEY_SPENT_ON_RECIPES), 6},
      {qenPlayerStats::getVSPlayerStatMask(E::STAT_VS_PLAYER_SHIP, E::STAT_PERSONAL_COUNT), 7},
      {qenPlayerStats::getVSPlayerStatMask(E::STAT_VS_PLAYER_AVATAR_SKIRMISH, E::STAT_SIDE_LEVEL_FAILURE), 54},
      {qenPlayerStats::getDuelStatMask(E::STAT_VS_PLAYER_SHIP_DUEL, E::STAT_COUNT), 55},
      {qenPlayerStats::getDuelStatMask(E::STAT_VS_PLAYER_AVATAR_DUEL, E::STAT_LEVEL_FAILURE), 62},
      {qenPlayerStats::getVSEnvironmentStatMask(E::STAT_VS_ENVIRONMENT_SHIP, E::STAT_PERSONAL_COUNT), 63},
      {qenPlayerStats::getVSEnvironmentStatMask(E::STAT_VS_ENVIRONMENT_BOSS, E::STAT_SIDE_LEVEL), 82},
      {qenMissionStats::getStatMask(E::STAT_DAILIES_COMPLETED), 83},
      {qenMissionStats::getStatMask(E::STAT_UNREST_GENERATED), 87},
      {qenPlayerStats::getBaseOffSet(E::STAT_MISSIONS_COMPLETED_OFFSET), 88},
  };
  for (const Case& c : cases) EXPECT_EQ(c.number, c.expected);
  EXPECT_EQ(qenPlayerStats::getBaseOffSet(static_cast<E::STAT_MASK_OFFSETS>(6)), 0);
  EXPECT_TRUE(LogCapture::contains("Attempting to get invalid stat offset 6, your crawler database is toast."));
}

TEST_F(StatsTest, EnumerationsAreRegisteredUnderTheirNamesWithFirstNamesForAliases) {
  qenStatEnums::getClassMetaSafe();
  struct Case {
    const char* enumeration;
    int value;
    const char* name;
  };
  const Case cases[] = {
      {"STAT_BROAD_TYPE", 4, "STAT_PERSONAL_COUNT_FAILURE"},
      {"STAT_BROAD_TYPE_RELATIVE_POSITIONS", -1, "STAT_COUNT_FROM_LEVEL"},
      {"STAT_VS_PLAYER_COMBAT", 3, "STAT_VS_PLAYER_SHIP_SKIRMISH"},
      {"STAT_ECONOMY", 4, "STAT_ECON_LABOR_SECONDS"},
      {"STAT_ECONOMY", 2, "STAT_ECON_DAMAGE_PERSONAL_FAILURE"},
      {"STAT_MISSION", 3, "STAT_SERVER_VICTORIES"},
      {"STAT_MASK_OFFSETS", 5, "STAT_MISSIONS_COMPLETED_OFFSET"},
      {"STAT_KILL_TYPE", 2, "STAT_KILL_BOARDING"},
      {"STAT_TYPE", 3, "STAT_TYPE_ECONOMY"},
      {"STAT_DUEL_TYPE", 4, "NUM_STAT_DUEL_TYPES"},
      {"STAT_VS_PLAYER_DUEL", 1, "STAT_VS_PLAYER_AVATAR_DUEL"},
      {"STAT_VS_ENVIRONMENT", 3, "STAT_VS_ENVIRONMENT_LIEUTENANT"},
      {"STAT_ECONOMY_TYPE_RELATIVE_POSITIONS", 1, "STAT_ECONOMY_SIDE_FROM_PERSONAL"},
  };
  for (const Case& c : cases) {
    igMetaEnum* e = igMetaEnum::findMetaEnum(c.enumeration);
    ASSERT_NE(e, nullptr) << c.enumeration;
    EXPECT_STREQ(e->getEnumName(c.value), c.name) << c.enumeration;
  }
  int32_t value = 0;
  ASSERT_EQ(igMetaEnum::findMetaEnum("STAT_ECONOMY")->getEnumValue("FIRST_PVP_ECON_STAT", value), 0);
  EXPECT_EQ(value, 4);
}

}  // namespace playerStatsTest
