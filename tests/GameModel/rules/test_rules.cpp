// Rules and numbered rule lists: a rule applies its results only when its requirements hold, a
// list applies the rules above the id a caller last saw and answers its highest id, and a list
// file is taken only when it holds a rule list.
#include <filesystem>
#include <string>
#include <vector>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/rules/qenRule.h"
#include "ResultFamilyTestSupport.h"
#include "tests/BaseKit/TempDir.h"

using namespace Zez;
using namespace Zez::Qen;

namespace rulesTest {

TEST(RulesRegistration, RulesAndTheirListsHaveTheirBasesAndFields) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenRule::getClassMetaSafe,
       "qenRule",
       "igObject",
       false,
       {"_id:igIntMetaField", "_reqs:igObjectRefMetaField", "_results:igObjectRefMetaField"}},
      {&qenRuleList::getClassMetaSafe,
       "qenRuleList",
       "igObjectList",
       false,
       {"_id:igIntMetaField", "_idMax:igIntMetaField"}},
      {&qenRuleListList::getClassMetaSafe, "qenRuleListList", "igObjectList", false, {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
  igSmartPointer<qenRuleList> list = qenRuleList::_instantiateRef();
  EXPECT_EQ(list->getIdMax(), -1);
}

class Rules : public GameModelTest {
 protected:
  // A rule of that id whose one result records the id; its requirement answers `verdict`.
  igSmartPointer<qenRule> rule(int id, Error verdict = ErrorCode::None) {
    igSmartPointer<qenRule> made = qenRule::_instantiateRef();
    made->setId(id);
    made->getResults()->append(makeRecordingResult(id, &applied).get());
    if (verdict != ErrorCode::None) {
      igSmartPointer<qenTestRuleRequirement> failing = qenTestRuleRequirement::_instantiateRef();
      failing->verdict = verdict;
      made->getReqs()->append(failing.get());
    }
    return made;
  }
  // The list written to a file and loaded back, its results recording here again.
  igSmartPointer<qenRuleList> loaded(const std::vector<int>& ids) {
    igSmartPointer<qenRuleList> list = qenRuleList::_instantiateRef();
    for (int id : ids) list->append(rule(id).get());
    const std::string path = dir.file("rules.xml");
    EXPECT_TRUE(writeObjectToXML(list.get(), path.c_str()));
    igSmartPointer<qenRuleList> back = qenRuleList::loadFromXML(path.c_str());
    for (int i = 0; back && i < back->getCount(); ++i) {
      qenResultList* results = back->get(i)->getResults();
      for (int j = 0; results && j < results->getCount(); ++j)
        if (auto* recording = qenRecordingResult::dynamicCast(results->get(j))) recording->record = &applied;
    }
    return back;
  }

  std::vector<int> applied;
  TempDir dir;
};

TEST_F(Rules, ARuleAppliesItsResultsOnlyWhenItsRequirementsHold) {
  igSmartPointer<qenRuleParameters> context = qenRuleParameters::_instantiateRef();
  rule(1)->apply(context.get());
  rule(2, ErrorCode::LevelTooLow)->apply(context.get());
  EXPECT_EQ(applied, std::vector<int>{1});
}

TEST_F(Rules, AListAppliesOnlyTheRulesAboveTheLastIdAndAnswersItsHighest) {
  igSmartPointer<qenRuleList> list = loaded({3, 7, 5});
  ASSERT_TRUE(list);
  EXPECT_EQ(list->getIdMax(), 7);
  igSmartPointer<qenRuleParameters> context = qenRuleParameters::_instantiateRef();
  const struct {
    int lastId;
    std::vector<int> applied;
  } cases[] = {
      {-2, {}}, {5, {7}}, {7, {}}, {-1, {3, 7, 5}}, {4, {7, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastId);
    applied.clear();
    EXPECT_EQ(list->apply(context.get(), c.lastId), 7);
    EXPECT_EQ(applied, c.applied);
  }
}

TEST_F(Rules, TheHighestIdOfALoadedListIsItsLargestEvenBelowMinusOne) {
  const struct {
    std::vector<int> ids;
    int idMax;
  } cases[] = {{{}, -1}, {{-5, -3}, -3}, {{0}, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ids.size());
    igSmartPointer<qenRuleList> list = loaded(c.ids);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getIdMax(), c.idMax);
  }
}

TEST_F(Rules, AFileHoldingAnythingButARuleListLoadsNothing) {
  igSmartPointer<qenRule> single = rule(4);
  const std::string path = dir.file("single.xml");
  ASSERT_TRUE(writeObjectToXML(single.get(), path.c_str()));
  EXPECT_FALSE(qenRuleList::loadFromXML(path.c_str()));
  EXPECT_TRUE(log.has("contained object of type qenRule (not qenRuleList) which is being ignored")) << log.dump();
  EXPECT_FALSE(qenRuleList::loadFromXML(dir.file("missing.xml").c_str()));
}

}  // namespace rulesTest
