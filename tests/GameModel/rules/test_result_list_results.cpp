// Results that hold a list: the merged side, random picks with and without repeats, weighted
// picks by running sums, the requirement guard, and what each kind's wire form carries.
#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "BaseKit/data/qenTimeAndMath.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/rules/qenResultListResult.h"
#include "ResultFamilyTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace resultListResultsTest {

// Reseeds the shared generator from the system afterwards, as other tests expect it unseeded.
class ResultListResults : public GameModelTest {
 protected:
  void TearDown() override {
    seedRand(std::random_device{}());
    GameModelTest::TearDown();
  }
  std::vector<int> record;
};

igSmartPointer<qenRandomResultList> randomList(int entries, int count, bool repeats, std::vector<int>* record) {
  igSmartPointer<qenRandomResultList> random = qenRandomResultList::_instantiateRef();
  random->setResults(makeRecordingList(entries, record).get());
  random->setCount(count);
  random->setAllowRepeats(repeats);
  return random;
}

igSmartPointer<qenWeightedResult> weighted(float weight, int number, std::vector<int>* record) {
  igSmartPointer<qenWeightedResult> entry = qenWeightedResult::_instantiateRef();
  entry->setWeight(weight);
  entry->getResults()->append(makeRecordingResult(number, record).get());
  return entry;
}

TEST_F(ResultListResults, TheListsSideIsTheFirstTypedEntrysAndMixedSidesAreUnknown) {
  struct Case {
    std::vector<RESULT_TYPE> entries;
    RESULT_TYPE merged;
    bool logged;
  } cases[] = {
      {{}, RES_UNKNOWN, false},
      {{RES_UNKNOWN, RES_MISSION, RES_UNKNOWN, RES_MISSION}, RES_MISSION, false},
      {{RES_UNKNOWN, RES_ZONE}, RES_ZONE, false},
      {{RES_ZONE, RES_UNKNOWN, RES_MISSION}, RES_UNKNOWN, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries.size());
    log.lines().clear();
    igSmartPointer<qenResultListResult> holder = qenResultListResult::_instantiateRef();
    for (RESULT_TYPE type : c.entries) {
      igSmartPointer<qenRecordingResult> entry = makeRecordingResult(0, nullptr);
      entry->type = type;
      holder->getResults()->append(entry.get());
    }
    EXPECT_EQ(holder->getResultType(), c.merged);
    EXPECT_EQ(log.contains("A result list has mis-matched zone/mission results."), c.logged);
  }
}

TEST_F(ResultListResults, APickyListMergesItsRequirementsSidesWithItsResults) {
  struct Case {
    RESULT_TYPE result;  // RES_UNKNOWN: no result
    std::vector<REQUIREMENT_TYPE> requirements;
    RESULT_TYPE merged;
  } cases[] = {
      {RES_UNKNOWN, {REQ_UNKNOWN, REQ_MISSION}, RES_MISSION}, {RES_UNKNOWN, {REQ_ZONE}, RES_ZONE},
      {RES_ZONE, {REQ_UNKNOWN, REQ_ZONE}, RES_ZONE},          {RES_MISSION, {REQ_ZONE}, RES_UNKNOWN},
      {RES_UNKNOWN, {REQ_MISSION, REQ_ZONE}, RES_UNKNOWN},
  };
  for (const Case& c : cases) {
    igSmartPointer<qenPickyResultListResult> picky = qenPickyResultListResult::_instantiateRef();
    if (c.result != RES_UNKNOWN) {
      igSmartPointer<qenRecordingResult> entry = makeRecordingResult(0, nullptr);
      entry->type = c.result;
      picky->getResults()->append(entry.get());
    }
    for (REQUIREMENT_TYPE type : c.requirements)
      picky->getReqList()->append(makeTestRequirement(ErrorCode::None, type).get());
    EXPECT_EQ(picky->getResultType(), c.merged);
  }
}

TEST_F(ResultListResults, AListResultRunsItsWholeListAfterValidatingAllOfIt) {
  igSmartPointer<qenResultListResult> holder = qenResultListResult::_instantiateRef();
  holder->setResults(makeRecordingList(3, &record).get());
  EXPECT_EQ(holder->apply(nullptr), ErrorCode::None);
  EXPECT_EQ(record, (std::vector<int>{0, 1, 2}));
  qenRecordingResult::dynamicCast(holder->getResults()->get(2))->validity = ErrorCode::NoCharacter;
  record.clear();
  EXPECT_EQ(holder->validate(nullptr), ErrorCode::NoCharacter);
  EXPECT_EQ(holder->apply(nullptr), ErrorCode::NoCharacter);
  EXPECT_TRUE(record.empty());
  EXPECT_EQ(ruleText(holder->getDescription()), "Recorded 0\r\nRecorded 1\r\nRecorded 2");
}

TEST_F(ResultListResults, RandomPicksRunCountEntriesRepeatingOnlyWhenAllowedOrNeeded) {
  struct Case {
    int entries;
    int count;
    bool repeats;
    int applied;
  } cases[] = {{4, 4, false, 4},  {2, 3, false, 3}, {3, 0, false, 0}, {3, -2, true, 0},
               {3, 40, true, 40}, {5, 2, false, 2}, {0, 2, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.entries << " entries, " << c.count << " picks");
    for (unsigned seed : {1u, 2u, 3u, 77u}) {
      record.clear();
      seedRand(seed);
      igSmartPointer<qenRandomResultList> random = randomList(c.entries, c.count, c.repeats, &record);
      EXPECT_EQ(random->apply(nullptr), ErrorCode::None);
      ASSERT_EQ(static_cast<int>(record.size()), c.applied);
      const std::set<int> distinct(record.begin(), record.end());
      if (!c.repeats && c.count <= c.entries) EXPECT_EQ(static_cast<int>(distinct.size()), c.applied);
      if (c.count > c.entries && c.entries > 0) EXPECT_LE(static_cast<int>(distinct.size()), c.entries);
    }
  }
}

TEST_F(ResultListResults, RandomPicksDependOnTheSeedAndInterleaveWithTheEntriesChanceDraws) {
  // Each pick draws an index, then the entry's chance test draws once.
  seedRand(42);
  std::vector<int> expected;
  for (int i = 0; i < 6; ++i) {
    expected.push_back(irand(0, 4));
    frand();
  }
  seedRand(42);
  igSmartPointer<qenRandomResultList> random = randomList(5, 6, true, &record);
  EXPECT_EQ(random->apply(nullptr), ErrorCode::None);
  EXPECT_EQ(record, expected);

  // All entries once, in an order that changes with the seed.
  std::set<std::vector<int>> orders;
  for (unsigned seed = 1; seed <= 8; ++seed) {
    record.clear();
    seedRand(seed);
    randomList(5, 5, false, &record)->apply(nullptr);
    std::vector<int> sorted = record;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
    orders.insert(record);
  }
  EXPECT_GT(orders.size(), 1u);
}

TEST_F(ResultListResults, ARandomListThatDoesNotValidateRunsNothing) {
  igSmartPointer<qenRandomResultList> random = randomList(3, 3, true, &record);
  qenRecordingResult::dynamicCast(random->getResults()->get(1))->validity = ErrorCode::NotAI;
  EXPECT_EQ(random->apply(nullptr), ErrorCode::NotAI);
  EXPECT_TRUE(record.empty());
  EXPECT_EQ(random->getResultType(), RES_ZONE);
  EXPECT_FALSE(qenResultListResult::dynamicCast(random.get())) << "not a list result";
  EXPECT_EQ(ruleText(random->getDescription()), "Execute 3 of 3 results, allowing repeats");
  random->setAllowRepeats(false);
  random->setCount(1);
  EXPECT_EQ(ruleText(random->getDescription()), "Execute 1 of 3 results, without repeats");
}

TEST_F(ResultListResults, AWeightedPickIsTheFirstEntryWhoseRunningSumReachesTheDraw) {
  // Weights 1, 2, 1: a draw in [0, 1] picks the first, (1, 3] the second, (3, 4] the third.
  for (unsigned seed = 1; seed <= 300; ++seed) {
    seedRand(seed);
    const float draw = frand(0.0f, 4.0f);
    const int expected = draw <= 1.0f ? 0 : (draw <= 3.0f ? 1 : 2);
    record.clear();
    igSmartPointer<qenWeightedRandomResultList> list = qenWeightedRandomResultList::_instantiateRef();
    for (const auto& [weight, number] : {std::pair{1.0f, 0}, std::pair{2.0f, 1}, std::pair{1.0f, 2}})
      list->getResults()->append(weighted(weight, number, &record).get());
    ASSERT_EQ(list->validate(nullptr), ErrorCode::None);
    EXPECT_EQ(list->getTotalWeight(), 4.0f);
    seedRand(seed);
    ASSERT_EQ(list->apply(nullptr), ErrorCode::None);
    ASSERT_EQ(record, std::vector<int>{expected}) << "draw " << draw;
  }
}

TEST_F(ResultListResults, ThePickedEntrysOwnChanceIsIgnored) {
  igSmartPointer<qenWeightedRandomResultList> list = qenWeightedRandomResultList::_instantiateRef();
  igSmartPointer<qenWeightedResult> only = weighted(0.5f, 7, &record);
  only->_applyChance = 0.1f;
  list->getResults()->append(only.get());
  ASSERT_EQ(list->validate(nullptr), ErrorCode::None);
  seedRand(5);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(list->apply(nullptr), ErrorCode::None);
  EXPECT_EQ(record.size(), 20u);
}

TEST_F(ResultListResults, AWeightingIsInvalidForAnEmptyListAZeroWeightOrAForeignEntryAndIsCheckedOnce) {
  const auto build = [&](int kind) {
    igSmartPointer<qenWeightedRandomResultList> list = qenWeightedRandomResultList::_instantiateRef();
    if (kind == 1) list->getResults()->append(weighted(0.0f, 0, &record).get());
    if (kind == 2) list->getResults()->append(weighted(-1.0f, 0, &record).get());
    if (kind == 3) list->getResults()->append(makeRecordingResult(0, &record).get());
    if (kind != 0) list->getResults()->append(weighted(3.0f, 1, &record).get());
    return list;
  };
  for (int kind : {0, 1, 2, 3}) {
    SCOPED_TRACE(kind);
    igSmartPointer<qenWeightedRandomResultList> list = build(kind);
    EXPECT_EQ(list->validate(nullptr), ErrorCode::ResultInvalid);
    EXPECT_FALSE(list->getListValid());
    // A list holding it applies nothing.
    igSmartPointer<qenResultList> outer = qenResultList::_instantiateRef();
    outer->append(list.get());
    outer->append(makeRecordingResult(9, &record).get());
    EXPECT_EQ(outer->apply(nullptr, RES_UNKNOWN), ErrorCode::ResultInvalid);
    EXPECT_TRUE(record.empty());
  }
  // The first validation decides: a later fix of the weights is not seen.
  igSmartPointer<qenWeightedRandomResultList> list = build(1);
  EXPECT_EQ(list->validate(nullptr), ErrorCode::ResultInvalid);
  qenWeightedResult::dynamicCast(list->getResults()->get(0))->setWeight(1.0f);
  EXPECT_EQ(list->validate(nullptr), ErrorCode::ResultInvalid);
  // Post-initialisation validates too.
  igSmartPointer<qenWeightedRandomResultList> fresh = qenWeightedRandomResultList::_instantiateRef();
  fresh->getResults()->append(weighted(1.5f, 0, &record).get());
  EXPECT_TRUE(fresh->postObjectsInit());
  EXPECT_TRUE(fresh->getListValidated());
  EXPECT_EQ(fresh->getTotalWeight(), 1.5f);
}

TEST_F(ResultListResults, APickedEntryThatDoesNotValidateIsResultInvalid) {
  igSmartPointer<qenWeightedRandomResultList> list = qenWeightedRandomResultList::_instantiateRef();
  igSmartPointer<qenWeightedResult> entry = weighted(1.0f, 0, &record);
  list->getResults()->append(entry.get());
  ASSERT_EQ(list->validate(nullptr), ErrorCode::None);
  qenRecordingResult::dynamicCast(entry->getResults()->get(0))->validity = ErrorCode::Dead;
  EXPECT_EQ(list->apply(nullptr), ErrorCode::ResultInvalid);
  EXPECT_TRUE(
      log.contains("qenWeightedRandomResultList::apply: Selected random weighted resultlist but that list did "
                   "not validate! Error was Dead"))
      << log.dump();
  EXPECT_TRUE(record.empty());
  // An entry taken away after validation leaves nothing to pick.
  list->getResults()->remove(0);
  EXPECT_EQ(list->apply(nullptr), ErrorCode::Generic);
  EXPECT_EQ(ruleText(list->getDescription()), "Random weighted result list: ");
  EXPECT_EQ(ruleText(entry->getDescription()), "Weight 1.000000: Recorded 0");
}

TEST_F(ResultListResults, APickyListRunsOnlyWhenItsRequirementsPassAndAFailureIsNoError) {
  igSmartPointer<qenPickyResultListResult> picky = qenPickyResultListResult::_instantiateRef();
  picky->setResults(makeRecordingList(2, &record).get());
  igSmartPointer<qenTestRuleRequirement> requirement = makeTestRequirement(ErrorCode::WrongNation);
  picky->getReqList()->append(requirement.get());
  igSmartPointer<qenRuleParameters> context = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(picky->apply(context.get()), ErrorCode::None);
  EXPECT_TRUE(record.empty());
  EXPECT_TRUE(log.contains("Requirements on picky result list failed (WrongNation): Test 0")) << log.dump();
  EXPECT_TRUE(log.contains("So not doing results: Recorded 0\r\nRecorded 1"));

  requirement->verdict = ErrorCode::None;
  EXPECT_EQ(picky->apply(context.get()), ErrorCode::None);
  EXPECT_EQ(record, (std::vector<int>{0, 1}));

  // Validation: the requirements first, then the results.
  requirement->validity = ErrorCode::RequirementInvalid;
  qenRecordingResult::dynamicCast(picky->getResults()->get(0))->validity = ErrorCode::ResultInvalid;
  EXPECT_EQ(picky->validate(context.get()), ErrorCode::RequirementInvalid);
  requirement->validity = ErrorCode::None;
  EXPECT_EQ(picky->validate(context.get()), ErrorCode::ResultInvalid);
}

TEST_F(ResultListResults, TargetingKindsDescribeTheirTargetAndRunTheListOnTheContext) {
  igSmartPointer<qenSpawnGroupResultListResult> group = qenSpawnGroupResultListResult::_instantiateRef();
  group->setSpawnGroupName("Raiders");
  group->setResults(makeRecordingList(1, &record).get());
  EXPECT_EQ(ruleText(group->getDescription()), "Apply results to NPCs in Spawn Group 'Raiders': Recorded 0");
  EXPECT_EQ(group->apply(nullptr), ErrorCode::None);
  igSmartPointer<qenAOEResultListResult> area = qenAOEResultListResult::_instantiateRef();
  area->setResults(makeRecordingList(1, &record).get());
  EXPECT_EQ(ruleText(area->getDescription()), "Apply results to agents within rangeRecorded 0");
  EXPECT_EQ(area->getTargetType(), qenEnums::TARGET_EVERYONE);
  EXPECT_TRUE(area->getCheckParticipant());
  EXPECT_EQ(area->apply(nullptr), ErrorCode::None);
  igSmartPointer<qenRemoteMissionResultListResult> remote = qenRemoteMissionResultListResult::_instantiateRef();
  EXPECT_EQ(remote->getResultType(), RES_ZONE);
  EXPECT_EQ(record, (std::vector<int>{0, 0}));
}

}  // namespace resultListResultsTest
