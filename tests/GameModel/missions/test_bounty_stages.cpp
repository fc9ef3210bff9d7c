// Bounty stages: the template's preparation for a nation, its kill categories and their
// descriptions, and the stage's counting of kills, completion, text arguments and report.
#include <string>
#include <vector>

#include "BaseKit/text/qenString.h"
#include "GameModel/missions/qenBountyStage.h"
#include "GameModel/missions/qenDeliveryStage.h"
#include "GameModel/rules/qenBountyRequirements.h"
#include "tests/GameModel/missions/MissionTestSupport.h"
#include "tests/GameModel/rules/RuleTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using missionTest::makeTemplate;
using missionTest::MissionTest;

namespace bountyStageTest {

class BountyStageTest : public MissionTest {};

igSmartPointer<qenBountyCategoryTemplate> category(const char* name, int target,
                                                   std::initializer_list<const char*> adjectives = {}) {
  igSmartPointer<qenBountyCategoryTemplate> made = qenBountyCategoryTemplate::_instantiateRef();
  made->setName(name);
  made->setDisplayName((std::string("K_") + name).c_str());
  made->setBountyTarget(target);
  for (const char* adjective : adjectives) made->getPersonaAdjectives()->append(adjective);
  return made;
}

igSmartPointer<qenTestRuleRequirement> requirement(REQUIREMENT_TYPE side, Error verdict, int amount = 0) {
  igSmartPointer<qenTestRuleRequirement> made = qenTestRuleRequirement::_instantiateRef();
  made->type = side;
  made->verdict = verdict;
  made->_amount = amount;
  return made;
}

// A bounty template with the given categories and a stage made for it.
struct BountyFixture {
  igSmartPointer<qenBountyStageTemplate> stageTemplate = makeTemplate<qenBountyStageTemplate>("Hunt");
  igSmartPointer<qenBountyStage> stage = qenBountyStage::_instantiateRef();

  explicit BountyFixture(std::initializer_list<igSmartPointer<qenBountyCategoryTemplate>> categories) {
    for (const auto& c : categories) stageTemplate->getCategoryTemplates()->append(c.get(), true);
    stage->setTemplate(stageTemplate.get());
  }
};

// A context whose victim carries these adjectives, filled as a victory parameter fills it.
igSmartPointer<qenRuleParameters> victim(std::initializer_list<const char*> adjectives) {
  igSmartPointer<qenRuleParameters> context = qenRuleParameters::_instantiateRef();
  for (const char* adjective : adjectives) insertAdjectiveSorted(context->getAdjectives(), igStringRef(adjective));
  return context;
}

TEST_F(BountyStageTest, PreparationSharesTheNationsListOnlyWhenItsBitIsSet) {
  struct Case {
    qenEnums::Nation nation;
    uint64_t flags;
    bool replaced, bogus;
  };
  const Case cases[] = {
      {qenEnums::SPAIN, qenMSTNationOverride::OverrideBountyTemplates, true, false},
      {qenEnums::SPAIN, qenMSTNationOverride::OverrideDeliveryTemplates, false, false},
      {qenEnums::PIRATE, 0, false, false},
      {qenEnums::DUTCH, ~uint64_t{0}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nation);
    log.clear();
    igSmartPointer<qenBountyStageTemplate> t = makeTemplate<qenBountyStageTemplate>("Hunt");
    t->setDisplayDestination("somewhere");
    qenBountyCategoryTemplateList* own = t->getCategoryTemplates();
    qenMSTNationOverride* o = t->getNationOverride(c.nation);
    qenBountyCategoryTemplateList* theirs = o ? o->getBountyTemplates() : nullptr;
    if (o) o->setFlags(c.flags);
    t->initForNation("MissionTest", c.nation, nullptr, nullptr);
    EXPECT_EQ(t->getCategoryTemplates(), c.replaced ? theirs : own);
    EXPECT_EQ(log.has("Trying to nationalize to bogus nation 4"), c.bogus) << log.dump();
    // The base preparation chooses the destination key; a bounty stage then names its own.
    if (c.bogus) {
      EXPECT_STRNE(t->getDisplayDestination(), "bounty_destination");
    } else {
      EXPECT_STREQ(t->getDisplayDestination(), "bounty_destination");
    }
    EXPECT_STREQ(t->getServerClassName(), "qenServerBountyMission");
  }
}

TEST_F(BountyStageTest, CategoriesAreFoundByIndexAndDescribedWithTheirAdjectivesAndRequirements) {
  BountyFixture f({category("Smugglers", 5, {"a", "b"}), category("Navy", 3)});
  qenBountyStageTemplate* t = f.stageTemplate.get();
  EXPECT_EQ(t->getCategoryTemplate(-1), nullptr);
  EXPECT_EQ(t->getCategoryTemplate(2), nullptr);
  EXPECT_STREQ(t->getCategoryTemplate(0)->getName(), "Smugglers");

  qenBountyCategoryTemplate* smugglers = t->getCategoryTemplate(0);
  qenBountyCategoryTemplate* navy = t->getCategoryTemplate(1);
  smugglers->getRequirements()->append(requirement(REQ_MISSION, ErrorCode::None, 7).get());
  EXPECT_STREQ(smugglers->getDescription().c_str(), "5 of Adjs=(a OR b) Reqs=(Test 7)");
  EXPECT_STREQ(navy->getDescription().c_str(), "3 of ");
  EXPECT_STREQ(t->getCategoryTemplates()->getDescription().c_str(), "5 of Adjs=(a OR b) Reqs=(Test 7)\r\n3 of ");
  // Without adjectives the requirements follow "of " directly; a negated one says so.
  igSmartPointer<qenTestRuleRequirement> negated = requirement(REQ_MISSION, ErrorCode::None, 8);
  negated->setNegated(true);
  navy->getRequirements()->append(requirement(REQ_ZONE, ErrorCode::None, 1).get());
  navy->getRequirements()->append(negated.get());
  EXPECT_STREQ(navy->getDescription().c_str(), "3 of  Reqs=(Test 1 AND NOT Test 8)");
  igSmartPointer<qenBountyCategoryTemplateList> empty = qenBountyCategoryTemplateList::_instantiateRef();
  EXPECT_STREQ(empty->getDescription().c_str(), "");
}

TEST_F(BountyStageTest, CountsStartAtZeroAndNeedABountyTemplate) {
  BountyFixture two({category("Smugglers", 5), category("Navy", 2)});
  EXPECT_TRUE(two.stage->initializeCategories());
  EXPECT_EQ(two.stage->getCategoryCounts()->getCount(), 2);
  EXPECT_EQ(two.stage->getBountyCount(1), 0);
  EXPECT_EQ(two.stage->getBountyCount(2), 0);
  EXPECT_EQ(two.stage->getBountyCount(-1), 0);

  BountyFixture none({});
  EXPECT_FALSE(none.stage->initializeCategories());
  EXPECT_EQ(log.count(LogSevError) + log.count(LogSevAssert), 0) << log.dump();

  igSmartPointer<qenBountyStage> wrong = qenBountyStage::_instantiateRef();
  wrong->setTemplate(makeTemplate<qenDeliveryStageTemplate>("Errand").get());
  EXPECT_FALSE(wrong->initializeCategories());
  EXPECT_EQ(log.find("Errand is a bounty stage"),
            "Mission Errand is a bounty stage but does not have a matching template");
  EXPECT_EQ(log.line("Errand is a bounty stage")->severity, LogSevError);
  EXPECT_EQ(wrong->getCategoryCount(), 0);
  bool completed = false;
  EXPECT_FALSE(wrong->checkMatch(0, victim({}).get(), completed));
  EXPECT_FALSE(wrong->checkComplete(0));

  igSmartPointer<qenBountyStage> bare = qenBountyStage::_instantiateRef();
  EXPECT_FALSE(bare->initializeCategories());
  EXPECT_TRUE(log.has("Mission  is a bounty stage but does not have a matching template")) << log.dump();
}

TEST_F(BountyStageTest, AKillMatchesByAnyAdjectiveIgnoringCaseAndByMissionSideRequirementsOnly) {
  struct Case {
    const char* what;
    std::vector<const char*> wanted;
    std::vector<const char*> victim;
    REQUIREMENT_TYPE side;
    Error verdict;
    bool matches;
  };
  const Case cases[] = {
      {"one adjective in common", {"Pirate", "Smuggler"}, {"smuggler", "captain"}, REQ_MISSION, ErrorCode::None, true},
      {"none in common", {"Pirate", "Smuggler"}, {"navy"}, REQ_MISSION, ErrorCode::None, false},
      {"a victim without adjectives", {"Pirate"}, {}, REQ_MISSION, ErrorCode::None, false},
      {"letter case", {"PIRATE"}, {"pirate"}, REQ_MISSION, ErrorCode::None, true},
      {"no adjectives wanted", {}, {"navy"}, REQ_MISSION, ErrorCode::None, true},
      {"no adjectives at all", {}, {}, REQ_MISSION, ErrorCode::None, true},
      {"a failing mission requirement", {"Pirate"}, {"pirate"}, REQ_MISSION, ErrorCode::Generic, false},
      {"a failing zone requirement", {}, {}, REQ_ZONE, ErrorCode::Generic, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    igSmartPointer<qenBountyCategoryTemplate> wanted = category("Prey", 2);
    for (const char* adjective : c.wanted) wanted->getPersonaAdjectives()->append(adjective);
    wanted->getRequirements()->append(requirement(c.side, c.verdict).get());
    BountyFixture f({wanted});
    ASSERT_TRUE(f.stage->initializeCategories());
    igSmartPointer<qenRuleParameters> context = qenRuleParameters::_instantiateRef();
    for (const char* adjective : c.victim) insertAdjectiveSorted(context->getAdjectives(), igStringRef(adjective));
    bool completed = false;
    EXPECT_EQ(f.stage->checkMatch(0, context.get(), completed), c.matches);
    EXPECT_EQ(f.stage->getBountyCount(0), c.matches ? 1 : 0);
    EXPECT_FALSE(completed);
  }
}

TEST_F(BountyStageTest, KillsCountPastTheTargetAndOnlyEverSetCompletion) {
  BountyFixture f({category("Smugglers", 5), category("Navy", 2)});
  ASSERT_TRUE(f.stage->initializeCategories());
  igSmartPointer<qenRuleParameters> kill = victim({"navy"});
  bool completed = false;
  EXPECT_TRUE(f.stage->checkMatch(1, kill.get(), completed));
  EXPECT_EQ(f.stage->getBountyCount(1), 1);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(f.stage->checkComplete(1));
  EXPECT_TRUE(f.stage->checkMatch(1, kill.get(), completed));
  EXPECT_EQ(f.stage->getBountyCount(1), 2);
  EXPECT_TRUE(completed);
  EXPECT_TRUE(f.stage->checkComplete(1));
  completed = false;
  EXPECT_TRUE(f.stage->checkMatch(1, kill.get(), completed));
  EXPECT_EQ(f.stage->getBountyCount(1), 3) << "no cap";
  EXPECT_TRUE(completed);
  // A kill short of its target leaves a caller's completion as it was.
  completed = true;
  EXPECT_TRUE(f.stage->checkMatch(0, kill.get(), completed));
  EXPECT_TRUE(completed);
  EXPECT_EQ(f.stage->getBountyCount(0), 1);
  EXPECT_FALSE(f.stage->checkComplete(0));
  EXPECT_FALSE(f.stage->checkComplete(2)) << "no category there";
}

TEST_F(BountyStageTest, AnUninitialisedOrMissingCountRefusesTheKill) {
  BountyFixture f({category("Smugglers", 1), category("Navy", 1)});
  f.stage->getCategoryCounts()->append(-1);
  bool completed = false;
  EXPECT_FALSE(f.stage->checkMatch(0, victim({}).get(), completed));
  EXPECT_TRUE(log.has("qenBountyStage::checkMatch: Bounty count should be at least initialized to zero"));
  EXPECT_FALSE(f.stage->checkComplete(0));
  EXPECT_TRUE(log.has("qenBountyStage::checkComplete: Bounty count should be at least initialized to zero"));
  EXPECT_EQ(f.stage->getBountyCount(0), -1);
  // The second category has no stored count: a kill for it would complete it yet cannot be kept.
  for (bool before : {false, true}) {
    completed = before;
    EXPECT_FALSE(f.stage->checkMatch(1, victim({}).get(), completed));
    EXPECT_EQ(completed, before);
  }
  EXPECT_EQ(f.stage->getCategoryCounts()->getCount(), 1);

  f.stage->createBountyMadlibs();
  const qenStringKeyDescArgument* count = f.stage->getMadlibs()->getStringDesc()->findByName("Smugglers_COUNT");
  ASSERT_NE(count, nullptr);
  EXPECT_STREQ(count->getFormat(), "0");
}

TEST_F(BountyStageTest, EachCategoryBecomesThreeTextArgumentsRefreshedInPlace) {
  BountyFixture f({category("Smugglers", 5), category("Navy", 2)});
  ASSERT_TRUE(f.stage->initializeCategories());
  f.stage->postCreate();
  qenStringKeyDesc* desc = f.stage->getMadlibs()->getStringDesc();
  auto value = [&](const char* name) {
    qenStringKeyDescArgument* argument = desc->findByName(name);
    return argument ? std::string(argument->getFormat()) + (argument->getIsKey() ? " (key)" : "")
                    : std::string("<none>");
  };
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"Smugglers_NAME", "K_Smugglers (key)"}, {"Smugglers_COUNT", "0"}, {"Smugglers_TARGET", "5"},
      {"Navy_NAME", "K_Navy (key)"},           {"Navy_COUNT", "0"},      {"Navy_TARGET", "2"}};
  for (const auto& [name, text] : expected) EXPECT_EQ(value(name), text) << name;
  EXPECT_EQ(desc->getCount(), 6);
  bool completed = false;
  ASSERT_TRUE(f.stage->checkMatch(1, victim({}).get(), completed));
  f.stage->postUpdate();
  EXPECT_EQ(value("Navy_COUNT"), "1");
  EXPECT_EQ(desc->getCount(), 6);
}

TEST_F(BountyStageTest, TheReportAddsOneLinePerStoredCount) {
  igSmartPointer<qenBountyStage> stage = qenBountyStage::_instantiateRef();
  stage->getCategoryCounts()->append(4);
  stage->getCategoryCounts()->append(0);
  qenStringBuffer base;
  stage->qenMissionStage::appendMissionToReport(base, "  ");
  qenStringBuffer out;
  stage->appendMissionToReport(out, "  ");
  EXPECT_EQ(std::string(out.get()), std::string(base.get()) +
                                        "  Bounty Progress:\n"
                                        "  \tBounty #1: 4 Killed\n"
                                        "  \tBounty #2: 0 Killed\n");
}

}  // namespace bountyStageTest
