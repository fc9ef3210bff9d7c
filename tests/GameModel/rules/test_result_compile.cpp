// Result lists beyond applying: compiling for an outcome with qualifiers and category priorities,
// copying by side and owner, intrinsic requirements, descriptions, the copy of context data,
// saving and loading, and a peer's bad list.
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "GameModel/missions/qenMissionQualifier.h"
#include "NetBase/transport/PackedData.h"
#include "RuleTestSupport.h"
#include "tests/BaseKit/TempDir.h"

using namespace Zez;
using namespace Zez::Qen;

namespace resultCompileTest {

class ResultCompiling : public GameModelTest {};

struct ResultEntry {
  int32_t amount;
  RESULT_STATUS status = STATUS_ANY;
  const char* qualifier = "";
  const char* category = "";
  int32_t priority = 1;
};

igSmartPointer<qenResultList> listOf(const std::vector<ResultEntry>& entries) {
  igSmartPointer<qenResultList> list = qenResultList::_instantiateRef();
  for (const ResultEntry& entry : entries) {
    igSmartPointer<qenTestRuleResult> result = qenTestRuleResult::_instantiateRef();
    result->_amount = entry.amount;
    result->setStatus(entry.status);
    result->setQualifier(entry.qualifier);
    result->setResultCategory(entry.category);
    result->setPriority(entry.priority);
    list->append(result.get());
  }
  return list;
}

std::vector<int32_t> amountsOf(const qenResultList* list) {
  std::vector<int32_t> amounts;
  for (int32_t i = 0; i < list->getCount(); ++i)
    amounts.push_back(static_cast<qenTestRuleResult*>(list->get(i))->_amount);
  return amounts;
}

TEST_F(ResultCompiling, ByOutcomeQualifierAndCategoryPriority) {
  igSmartPointer<qenMissionQualifierList> qualifiers = qenMissionQualifierList::_instantiateRef();
  igSmartPointer<qenMissionQualifier> fast = qenMissionQualifier::_instantiateRef();
  fast->setQualifierName("Fast");
  fast->initQualifier();
  qualifiers->addQualifier(fast);

  struct Case {
    const char* label;
    std::vector<ResultEntry> results;
    bool success, ignoreStatus;
    std::vector<int32_t> compiled;
  } cases[] = {
      {"status", {{1, STATUS_ANY}, {2, STATUS_SUCCESS}, {3, STATUS_FAILURE}}, false, false, {1, 3}},
      {"status ignored", {{1, STATUS_ANY}, {2, STATUS_SUCCESS}, {3, STATUS_FAILURE}}, false, true, {1, 2, 3}},
      {"qualifier held, in any case", {{1, STATUS_ANY, "fAST"}, {2, STATUS_ANY, "Slow"}, {3}}, true, false, {1, 3}},
      {"category keeps its highest priority, ties included",
       {{1, STATUS_ANY, "", "X", 2}, {2, STATUS_ANY, "", "X", 1}, {3, STATUS_ANY, "", "X", 2}, {4}},
       true,
       false,
       {1, 3, 4}},
      {"a category of negative priorities loses all", {{1, STATUS_ANY, "", "Y", -1}, {2}}, true, false, {2}},
      {"categories apart", {{1, STATUS_ANY, "", "X", 1}, {2, STATUS_ANY, "", "Y", 3}}, true, false, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    igSmartPointer<qenResultList> destination = qenResultList::_instantiateRef();
    listOf(c.results)->compileResults(destination.get(), qualifiers.get(), c.success, c.ignoreStatus);
    EXPECT_EQ(amountsOf(destination.get()), c.compiled);
  }

  // What the destination held already takes part in the pruning.
  igSmartPointer<qenResultList> destination = listOf({{9, STATUS_ANY, "", "X", 5}});
  listOf({{1, STATUS_ANY, "", "X", 2}, {2}})->compileResults(destination.get(), qualifiers.get(), true, false);
  EXPECT_EQ(amountsOf(destination.get()), (std::vector<int32_t>{9, 2}));
  EXPECT_EQ(listOf({{1, STATUS_ANY, "", "X", -4}})->findHighestPriority("x"), 0);
}

TEST_F(ResultCompiling, CopiesIntrinsicRequirementsAndDescriptions) {
  igSmartPointer<qenResultList> list = listOf({{1}, {2}, {3}});
  static_cast<qenTestRuleResult*>(list->get(1))->type = RES_MISSION;
  list->get(2)->setOwnerOnly(true);
  igSmartPointer<qenTestRuleRequirement> room = makeTestRequirement(ErrorCode::InsufficientSpace);
  static_cast<qenTestRuleResult*>(list->get(0))->intrinsic = room;

  igSmartPointer<qenResultList> zone = qenResultList::_instantiateRef();
  list->copyMatching(zone.get(), RES_ZONE);
  EXPECT_EQ(amountsOf(zone.get()), (std::vector<int32_t>{1, 3}));
  igSmartPointer<qenResultList> owner = qenResultList::_instantiateRef();
  list->copyOwnerOnly(owner.get(), true);
  EXPECT_EQ(amountsOf(owner.get()), (std::vector<int32_t>{3}));
  igSmartPointer<qenRequirementList> requirements = qenRequirementList::_instantiateRef();
  list->addIntrinsicRequirements(requirements.get());
  ASSERT_EQ(requirements->getCount(), 1);
  EXPECT_EQ(requirements->get(0), room.get());
  EXPECT_EQ(ruleText(list->getDescription()), "Result 1\r\nResult 2\r\nResult 3");

  EXPECT_EQ(list->copyRuleParams(nullptr, RES_UNKNOWN), ErrorCode::None);
  EXPECT_TRUE(LogCapture::contains("Copy rule params (None): Result 2")) << LogCapture::dump();
}

TEST_F(ResultCompiling, ApplyingLogsEachResultAndValidationFailuresWithTheirTexts) {
  igSmartPointer<qenResultList> list = listOf({{1}, {2}});
  EXPECT_EQ(list->apply(nullptr, RES_UNKNOWN), ErrorCode::None);
  EXPECT_TRUE(LogCapture::contains("Applied qenTestRuleResult (None): Result 2")) << LogCapture::dump();
  static_cast<qenTestRuleResult*>(list->get(1))->validity = ErrorCode::ResultInvalid;
  EXPECT_EQ(list->apply(nullptr, RES_UNKNOWN), ErrorCode::ResultInvalid);
  EXPECT_EQ(static_cast<qenTestRuleResult*>(list->get(0))->applied, 1);  // nothing of the list applied
  EXPECT_TRUE(LogCapture::contains("Validate for qenTestRuleResult failed (ResultInvalid): Result 2"))
      << LogCapture::dump();
}

TEST_F(ResultCompiling, SavedListsLoadBackAndOtherObjectsAreNotTakenForOne) {
  TempDir folder;
  igSmartPointer<qenResultList> list = listOf({{4, STATUS_FAILURE, "Fast", "X", 3}});
  const std::string path = folder.path() + "/results.xml";
  ASSERT_TRUE(list->save(path.c_str()));
  igSmartPointer<qenResultList> back = qenResultList::load(path.c_str());
  ASSERT_TRUE(back);
  ASSERT_EQ(back->getCount(), 1);
  EXPECT_EQ(amountsOf(back.get()), (std::vector<int32_t>{4}));
  EXPECT_EQ(back->get(0)->getPriority(), 3);

  const std::string other = folder.path() + "/other.xml";
  igSmartPointer<qenTestRuleResult> single = qenTestRuleResult::_instantiateRef();
  ASSERT_TRUE(writeObjectToXML(single.get(), other.c_str()));
  EXPECT_FALSE(qenResultList::load(other.c_str()));
}

TEST_F(ResultCompiling, APeersListNamingAnythingButAResultIsDroppedAsBad) {
  for (const char* name : {"qenNoSuchClass", "qenTestRuleRequirement", "qenResult"}) {
    SCOPED_TRACE(name);
    CPackedData packed;
    packed.PutUint16(3);
    packed.PutString("qenTestRuleResult");
    listOf({{1}})->get(0)->pack(&packed);
    packed.PutString(name);
    packed.PutString("qenTestRuleResult");
    listOf({{2}})->get(0)->pack(&packed);
    CPackedData reader(packed.data(), packed.size());
    igSmartPointer<qenResultList> back = qenResultList::_instantiateRef();
    back->unpack(&reader);
    EXPECT_TRUE(reader.getReadErrorFlag());
    EXPECT_EQ(amountsOf(back.get()), (std::vector<int32_t>{1}));
  }
  // A count larger than the body: the body runs out, which marks it bad.
  CPackedData shortBody;
  shortBody.PutUint16(60000);
  CPackedData reader(shortBody.data(), shortBody.size());
  igSmartPointer<qenResultList> none = qenResultList::_instantiateRef();
  none->unpack(&reader);
  EXPECT_EQ(none->getCount(), 0);
  EXPECT_TRUE(reader.getReadErrorFlag());
}

}  // namespace resultCompileTest
