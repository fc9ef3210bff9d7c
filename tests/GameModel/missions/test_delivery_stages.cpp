// Delivery stages: the template's preparation for a nation (recipient texts, their fallbacks and
// the override's bits), its categories and their descriptions, and the stage's counting,
// text arguments and report.
#include <climits>
#include <string>

#include "BaseKit/text/qenString.h"
#include "GameModel/missions/qenBountyStage.h"
#include "GameModel/missions/qenDeliveryStage.h"
#include "tests/GameModel/missions/MissionTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using missionTest::makeTemplate;
using missionTest::MissionStrings;
using missionTest::MissionTest;

namespace deliveryStageTest {

class DeliveryStageTest : public MissionTest {};

igSmartPointer<qenDeliveryCatTemplate> category(const char* name, int target, const char* type,
                                                const char* display = "") {
  igSmartPointer<qenDeliveryCatTemplate> made = qenDeliveryCatTemplate::_instantiateRef();
  made->setName(name);
  made->setDeliveryTarget(target);
  made->setInventoryType(type);
  made->setDisplayName(display);
  return made;
}

// A template whose categories have these targets (named C0, C1, … of types T0, T1, …) and a
// stage made for it.
struct DeliveryFixture {
  igSmartPointer<qenDeliveryStageTemplate> stageTemplate = makeTemplate<qenDeliveryStageTemplate>("Foo");
  igSmartPointer<qenDeliveryStage> stage = qenDeliveryStage::_instantiateRef();

  explicit DeliveryFixture(std::initializer_list<int> targets) {
    int n = 0;
    for (int target : targets) {
      const std::string name = "C" + std::to_string(n), type = "T" + std::to_string(n);
      stageTemplate->getCategoryTemplates()->append(category(name.c_str(), target, type.c_str()).get(), true);
      ++n;
    }
    stage->setTemplate(stageTemplate.get());
  }
};

TEST_F(DeliveryStageTest, PreparationChoosesEveryRecipientTextAndFallsBackOnlyForNothingAndNoPartial) {
  MissionStrings strings;
  igSmartPointer<qenDeliveryStageTemplate> foo = makeTemplate<qenDeliveryStageTemplate>("Foo");
  foo->initForNation("MissionTest", qenEnums::ENGLAND, nullptr, nullptr);
  EXPECT_STREQ(foo->getDeliveryUnderway(), "MissionTest^Foo_br_DeliveryRecipientGreeting");  // the nation's
  EXPECT_STREQ(foo->getDeliveryNothing(), "MissionTest^Foo_DeliveryRecipientNothing");       // the generic
  EXPECT_STREQ(foo->getDeliveryNoPartial(), "W_Patron_NoPartial");                           // neither: fallback
  EXPECT_STREQ(foo->getDeliveryPartial(), "MissionTest^Foo_br_DeliveryRecipientPartial");    // neither: kept
  EXPECT_STREQ(foo->getDeliveryComplete(), "MissionTest^Foo_br_DeliveryRecipientComplete");  // both
  EXPECT_STREQ(foo->getServerClassName(), "qenServerDeliveryMission");

  igSmartPointer<qenDeliveryStageTemplate> bar = makeTemplate<qenDeliveryStageTemplate>("Bar");
  bar->initForNation("MissionTest", qenEnums::SPAIN, nullptr, nullptr);
  EXPECT_STREQ(bar->getDeliveryNothing(), "W_Patron_NoDelivery");
  EXPECT_STREQ(bar->getDeliveryNoPartial(), "W_Patron_NoPartial");
  EXPECT_STREQ(bar->getDeliveryUnderway(), "MissionTest^Bar_sp_DeliveryRecipientGreeting");
  EXPECT_EQ(log.count(LogSevAssert), 0) << log.dump();
}

TEST_F(DeliveryStageTest, EachOverrideBitReplacesItsOwnFieldForThePlayerNationsOnly) {
  MissionStrings strings;
  constexpr uint64_t kLocus = qenMSTNationOverride::OverrideLocus;
  constexpr uint64_t kList = qenMSTNationOverride::OverrideDeliveryTemplates;
  constexpr uint64_t kPersona = qenMSTNationOverride::OverrideTargetPersona;
  struct Case {
    qenEnums::Nation nation;
    uint64_t flags;
    bool locus, list, persona, bogus;
  };
  const Case cases[] = {
      {qenEnums::ENGLAND, 0, false, false, false, false},
      {qenEnums::ENGLAND, kLocus, true, false, false, false},
      {qenEnums::SPAIN, kList, false, true, false, false},
      {qenEnums::FRANCE, kPersona, false, false, true, false},
      {qenEnums::PIRATE, kLocus | kList | kPersona, true, true, true, false},
      // Another bit of the override is the base preparation's, not the delivery's.
      {qenEnums::PIRATE, qenMSTNationOverride::OverrideBountyTemplates, false, false, false, false},
      {qenEnums::DUTCH, kLocus | kList | kPersona, false, false, false, true},
      {qenEnums::UNKNOWN_NATION, kLocus | kList | kPersona, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.nation) + " flags " + std::to_string(c.flags));
    log.clear();
    igSmartPointer<qenDeliveryStageTemplate> t = makeTemplate<qenDeliveryStageTemplate>("Foo");
    t->setLocus("own locus");
    t->setPersona("Own Persona");
    t->setDeliveryNothing("as loaded");
    qenDeliveryCatTemplateList* own = t->getCategoryTemplates();
    igSmartPointer<qenDeliveryCatTemplateList> theirs = qenDeliveryCatTemplateList::_instantiateRef();
    // Every nation's override asks for everything; only the one of the nation prepared may apply.
    for (qenMSTNationOverride* o :
         {t->getEnglishOverride(), t->getSpanishOverride(), t->getFrenchOverride(), t->getPirateOverride()}) {
      o->setFlags(0);
      o->setLocus("their locus");
      o->setTargetPersona("Their Persona");
    }
    qenMSTNationOverride* mine = t->getNationOverride(c.nation);
    if (mine) {
      mine->setFlags(c.flags);
      mine->_deliveryTemplates = theirs;
    }
    t->initForNation("MissionTest", c.nation, nullptr, nullptr);
    EXPECT_STREQ(t->getLocus(), c.locus ? "their locus" : "own locus");
    EXPECT_EQ(t->getCategoryTemplates(), c.list ? theirs.get() : own);
    EXPECT_STREQ(t->getPersona(), c.persona ? "Their Persona" : "Own Persona");
    EXPECT_EQ(log.has("Trying to nationalize to bogus nation " + std::to_string(c.nation)), c.bogus) << log.dump();
    // Outside the player nations the texts are left as the base preparation left them.
    EXPECT_STREQ(t->getDeliveryNothing(), c.bogus ? "as loaded" : "MissionTest^Foo_DeliveryRecipientNothing");
  }
}

TEST_F(DeliveryStageTest, CategoriesAreFoundByIndexAndDescribedOneLineEach) {
  DeliveryFixture f({5, 3});
  qenDeliveryStageTemplate* t = f.stageTemplate.get();
  EXPECT_EQ(t->getCategoryTemplate(-1), nullptr);
  EXPECT_EQ(t->getCategoryTemplate(2), nullptr);
  ASSERT_NE(t->getCategoryTemplate(1), nullptr);
  EXPECT_STREQ(t->getCategoryTemplate(1)->getName(), "C1");
  EXPECT_STREQ(t->getCategoryTemplates()->getDescription().c_str(), "5 of T0\r\n3 of T1");
  EXPECT_STREQ(t->getCategoryTemplate(0)->getDescription().c_str(), "5 of T0");
  igSmartPointer<qenDeliveryCatTemplateList> empty = qenDeliveryCatTemplateList::_instantiateRef();
  EXPECT_STREQ(empty->getDescription().c_str(), "");

  // A stray element of another class is reported and read as no category.
  igSmartPointer<qenBountyCategoryTemplate> stray = qenBountyCategoryTemplate::_instantiateRef();
  t->getCategoryTemplates()->appendUntyped(stray.get(), true);
  EXPECT_EQ(t->getCategoryTemplate(2), nullptr);
  EXPECT_TRUE(log.has("assertCast: Object is of type qenBountyCategoryTemplate instead of qenDeliveryCatTemplate"))
      << log.dump();
}

TEST_F(DeliveryStageTest, CountsStartAtZeroPerCategoryAndNeedADeliveryTemplate) {
  DeliveryFixture two({5, 3});
  EXPECT_TRUE(two.stage->initializeCategories());
  ASSERT_EQ(two.stage->getCategoryCounts()->getCount(), 2);
  EXPECT_EQ(two.stage->getDeliveryCount(0), 0);
  EXPECT_EQ(two.stage->getDeliveryCount(7), 0);
  EXPECT_EQ(two.stage->getCategoryCount(), 2);

  DeliveryFixture none({});
  EXPECT_FALSE(none.stage->initializeCategories());
  EXPECT_TRUE(log.has("Must have more than one category on a delivery stage"));

  igSmartPointer<qenDeliveryStage> wrong = qenDeliveryStage::_instantiateRef();
  wrong->setTemplate(makeTemplate<qenBountyStageTemplate>("Hunt").get());
  EXPECT_FALSE(wrong->initializeCategories());
  EXPECT_TRUE(log.has("Mission Hunt is a delivery stage but does not have a matching template")) << log.dump();
  EXPECT_EQ(wrong->getCategoryCount(), 0);
  EXPECT_EQ(wrong->getDeliveryNothing(), nullptr);
}

TEST_F(DeliveryStageTest, DepositsAddUpToTheTargetAndNeverPastIt) {
  addClass(216, qenDeliveryCategoryList::getClassMetaSafe());  // a class in the table is marked when changed
  struct Case {
    int target, count, amount;
    bool complete;
    int after;
    bool marked;
  };
  const Case cases[] = {
      {5, 3, 4, true, 5, true},        // completes, capped at the target
      {5, 3, 1, false, 4, true},       // partial
      {5, 0, 5, true, 5, true},        // exactly
      {5, 5, 0, true, 5, false},       // already complete: nothing stored
      {5, 5, 9, true, 5, false},       // whatever the amount
      {5, 2, 0, false, 2, false},      // nothing deposited
      {5, 2, -3, false, 2, false},     // a negative deposit
      {5, 4, INT_MAX, true, 5, true},  // no wrap round
      {0, 0, 0, true, 0, false},       // a category of nothing is complete
      {5, -1, 3, false, -1, false},    // never initialised
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.target) + "/" + std::to_string(c.count) + "+" + std::to_string(c.amount));
    log.clear();
    DeliveryFixture f({1, c.target});
    f.stage->getCategoryCounts()->append(0);
    f.stage->getCategoryCounts()->append(c.count);
    f.stage->getCategoryCounts()->setFlag(SO_UpdateDirty, false);
    EXPECT_EQ(f.stage->handleCategoryDeposit(1, c.amount), c.complete);
    EXPECT_EQ(f.stage->getDeliveryCount(1), c.after);
    EXPECT_EQ(f.stage->getDeliveryCount(0), 0);
    EXPECT_EQ(f.stage->getCategoryCounts()->getFlag(SO_UpdateDirty), c.marked);
    EXPECT_EQ(log.has("Some category not initialized in checkDelivery()"), c.count == -1);
  }
}

TEST_F(DeliveryStageTest, ADepositWithoutAStoredCountOrACategoryIsRefused) {
  // Two categories but one stored count: the second can record nothing, so it never completes.
  DeliveryFixture f({5, 1});
  f.stage->getCategoryCounts()->append(0);
  EXPECT_FALSE(f.stage->handleCategoryDeposit(1, 4));
  EXPECT_EQ(f.stage->getCategoryCounts()->getCount(), 1);
  EXPECT_TRUE(log.has("Some category not initialized in checkDelivery()"));
  log.clear();
  EXPECT_FALSE(f.stage->handleCategoryDeposit(2, 4));
  EXPECT_FALSE(f.stage->handleCategoryDeposit(-1, 4));
  EXPECT_EQ(log.count("Some category not initialized in checkDelivery()"), 2);
  EXPECT_EQ(f.stage->getDeliveryCount(0), 0);
}

TEST_F(DeliveryStageTest, EachCategoryBecomesFourTextArgumentsRefreshedInPlace) {
  DeliveryFixture f({});
  f.stageTemplate->getCategoryTemplates()->append(category("Rum", 10, "Rum", "K_Rum").get(), true);
  f.stageTemplate->getCategoryTemplates()->append(category("Silk", 2, "Silk", "K_Silk").get(), true);
  f.stage->getCategoryCounts()->append(4);
  f.stage->getCategoryCounts()->append(-1);
  f.stage->createDeliveryMadlibs();
  qenStringKeyDesc* desc = f.stage->getMadlibs()->getStringDesc();
  auto value = [&](const char* name) {
    qenStringKeyDescArgument* argument = desc->findByName(name);
    return argument ? std::string(argument->getFormat() ? argument->getFormat() : "") : std::string("<none>");
  };
  EXPECT_EQ(value("Rum_NAME"), "K_Rum");
  EXPECT_TRUE(desc->findByName("Rum_NAME")->getIsKey());
  EXPECT_EQ(value("Rum_COUNT"), "4");
  EXPECT_EQ(value("Rum_LEFT"), "6");
  EXPECT_EQ(value("Rum_TARGET"), "10");
  EXPECT_FALSE(desc->findByName("Rum_COUNT")->getIsKey());
  // An uninitialised count shows as nothing delivered.
  EXPECT_EQ(value("Silk_COUNT"), "0");
  EXPECT_EQ(value("Silk_LEFT"), "2");
  EXPECT_EQ(desc->getCount(), 8);

  // An update refreshes the same arguments.
  f.stage->getCategoryCounts()->set(0, 9);
  f.stage->postUpdate();
  EXPECT_EQ(value("Rum_COUNT"), "9");
  EXPECT_EQ(value("Rum_LEFT"), "1");
  EXPECT_EQ(desc->getCount(), 8);
}

TEST_F(DeliveryStageTest, TheReportAddsTheRecipientAndOneLinePerCount) {
  igSmartPointer<qenDeliveryStage> stage = qenDeliveryStage::_instantiateRef();
  stage->setTargetPersona("Governor Hale");
  stage->getCategoryCounts()->append(3);
  stage->getCategoryCounts()->append(0);
  qenStringBuffer base;
  stage->qenMissionStage::appendMissionToReport(base, "> ");
  qenStringBuffer out;
  stage->appendMissionToReport(out, "> ");
  EXPECT_EQ(std::string(out.get()), std::string(base.get()) +
                                        "> Target Persona: Governor Hale\n"
                                        "> Delivery Progress:\n"
                                        "> \tItem #1: 3 Delivered\n"
                                        "> \tItem #2: 0 Delivered\n");
}

}  // namespace deliveryStageTest
