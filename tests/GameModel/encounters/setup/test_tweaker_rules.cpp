// Tweaker rules: identifiers recomputed on demand, the highest-priority rule of a category and
// the rule map sorted by a key the caller chooses.
#include <cstdint>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/setup/qenTweakerRule.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace tweakerRulesTest {

igSmartPointer<qenTweakerRuleBase> rule(const char* name, uint32_t category, int32_t priority) {
  igSmartPointer<qenTweakerRuleBase> r = qenTweakerRuleBase::_instantiateRef();
  r->setRuleName(name);
  r->setRuleCategoryID(category);
  r->setRulePriority(priority);
  return r;
}

TEST(TweakerRules, InitRuleRecomputesTheIdsAndAnEmptyCategoryKeepsItsId) {
  igSmartPointer<qenTweakerRuleBase> r = qenTweakerRuleBase::_instantiateRef();
  EXPECT_EQ(r->getRulePriority(), -1);
  r->setRuleName("NoFleeing");
  r->setRuleCategoryID(55);
  EXPECT_EQ(r->getRuleNameID(), 0u) << "a new name counts only after initRule";
  r->initRule();
  EXPECT_EQ(r->getRuleNameID(), makeStringID("NoFleeing"));
  EXPECT_EQ(r->getRuleCategoryID(), 55u) << "an empty category leaves the id set before";

  r->setRuleCategory("Morale");
  r->setRuleName("");
  r->initRule();
  EXPECT_EQ(r->getRuleCategoryID(), makeStringID("Morale"));
  EXPECT_EQ(r->getRuleNameID(), 0u);
}

TEST(TweakerRules, TheHighestPriorityOfACategoryWinsAndTheFirstOfATie) {
  const uint32_t category = 7;
  struct Case {
    const char* name;
    std::vector<igSmartPointer<qenTweakerRuleBase>> rules;
    const char* expected;  // null: none
  };
  const std::vector<Case> cases = {
      {"empty", {}, nullptr},
      {"other categories only", {rule("a", 8, 9), rule("b", 0, 1)}, nullptr},
      {"5, 7, 7", {rule("five", category, 5), rule("sevenA", category, 7), rule("sevenB", category, 7)}, "sevenA"},
      {"higher of another category ignored", {rule("x", 9, 100), rule("mine", category, 1)}, "mine"},
      {"only a default priority", {rule("lone", category, -1)}, "lone"},
      {"a later higher one replaces", {rule("low", category, -1), rule("high", category, 0)}, "high"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    igSmartPointer<qenTweakerRuleList> list = qenTweakerRuleList::_instantiateRef();
    for (const auto& r : c.rules) list->append(r.get());
    const qenTweakerRuleBase* found = list->findHighestPriority(category);
    if (c.expected == nullptr) {
      EXPECT_EQ(found, nullptr);
    } else {
      ASSERT_NE(found, nullptr);
      EXPECT_STREQ(found->getRuleName(), c.expected);
    }
  }
}

TEST(TweakerRules, TheMapKeepsRulesSortedByTheChosenKeyAsUnsignedNumbers) {
  libGameModel_arkRegister();
  igSmartPointer<qenTweakerRuleMap> map = qenTweakerRuleMap::_instantiateRef();
  igUnsignedIntMetaField* key = qenTweakerRuleBase::getk_ruleCategoryID();
  ASSERT_NE(key, nullptr);
  for (uint32_t id : {30u, 0x80000000u, 10u, 20u}) map->insertByKey(key, rule("r", id, 0).get());
  std::vector<uint32_t> order;
  for (int32_t i = 0; i < map->getCount(); ++i) order.push_back(map->get(i)->getRuleCategoryID());
  EXPECT_EQ(order, (std::vector<uint32_t>{10u, 20u, 30u, 0x80000000u}));
  EXPECT_EQ(map->findIndexByKey(key, 0x80000000u), 3);
  EXPECT_EQ(map->findIndexByKey(key, 25u), -1);
}

}  // namespace tweakerRulesTest
