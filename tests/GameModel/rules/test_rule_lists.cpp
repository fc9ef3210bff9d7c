// Requirement and result lists as the world objects use them: members filtered by type, the
// first failure answered, validation all or nothing, application in order.
#include <string>
#include <vector>

#include "tests/GameModel/triggers/ProximityTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace ruleListsTest {

TEST(RuleLists, ARequirementListAnswersTheFirstFailureOfTheMembersOfTheType) {
  struct Member {
    REQUIREMENT_TYPE type;
    Error validity, verdict;
  };
  struct Case {
    const char* label;
    std::vector<Member> members;
    REQUIREMENT_TYPE asked;
    Error expected;
    std::vector<int> tested;  // per member
  } cases[] = {
      {"empty", {}, REQ_UNKNOWN, ErrorCode::None, {}},
      {"all pass",
       {{REQ_ZONE, ErrorCode::None, ErrorCode::None}, {REQ_MISSION, ErrorCode::None, ErrorCode::None}},
       REQ_UNKNOWN,
       ErrorCode::None,
       {1, 1}},
      {"first failure stops",
       {{REQ_ZONE, ErrorCode::None, ErrorCode::WrongNation}, {REQ_ZONE, ErrorCode::None, ErrorCode::LevelTooLow}},
       REQ_UNKNOWN,
       ErrorCode::WrongNation,
       {1, 0}},
      {"other type skipped",
       {{REQ_MISSION, ErrorCode::None, ErrorCode::WrongNation}, {REQ_ZONE, ErrorCode::None, ErrorCode::None}},
       REQ_ZONE,
       ErrorCode::None,
       {0, 1}},
      {"invalid is not tested",
       {{REQ_ZONE, ErrorCode::RequirementInvalid, ErrorCode::None}},
       REQ_ZONE,
       ErrorCode::RequirementInvalid,
       {0}},
  };
  igSmartPointer<qenRuleParameters> parameters = qenRuleParameters::_instantiateRef();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    igSmartPointer<qenRequirementList> list = qenRequirementList::_instantiateRef();
    std::vector<igSmartPointer<qenTestProximityRequirement>> made;
    for (const Member& m : c.members) {
      made.emplace_back(qenTestProximityRequirement::_instantiateRef());
      made.back()->type = m.type;
      made.back()->validity = m.validity;
      made.back()->verdict = m.verdict;
      list->append(made.back().get());
    }
    EXPECT_EQ(list->test(parameters.get(), c.asked), c.expected);
    std::vector<int> tested;
    for (const auto& r : made) tested.push_back(r->tests);
    EXPECT_EQ(tested, c.tested);
  }
}

TEST(RuleLists, AResultListAppliesItsMembersOfTheTypeOnlyWhenAllValidate) {
  struct Member {
    const char* label;
    RESULT_TYPE type;
    Error validity;
  };
  struct Case {
    const char* label;
    std::vector<Member> members;
    RESULT_TYPE asked;
    Error expected;
    std::vector<std::string> applied;
  } cases[] = {
      {"in order",
       {{"a", RES_ZONE, ErrorCode::None}, {"b", RES_MISSION, ErrorCode::None}},
       RES_UNKNOWN,
       ErrorCode::None,
       {"a", "b"}},
      {"type filter",
       {{"a", RES_ZONE, ErrorCode::None}, {"b", RES_MISSION, ErrorCode::None}},
       RES_ZONE,
       ErrorCode::None,
       {"a"}},
      {"one invalid: none applied",
       {{"a", RES_ZONE, ErrorCode::None}, {"b", RES_ZONE, ErrorCode::ResultInvalid}},
       RES_ZONE,
       ErrorCode::ResultInvalid,
       {}},
      {"invalid of another type ignored",
       {{"a", RES_ZONE, ErrorCode::None}, {"b", RES_MISSION, ErrorCode::ResultInvalid}},
       RES_ZONE,
       ErrorCode::None,
       {"a"}},
  };
  igSmartPointer<qenRuleParameters> parameters = qenRuleParameters::_instantiateRef();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    qenTestProximityResult::journal().clear();
    igSmartPointer<qenResultList> list = qenResultList::_instantiateRef();
    for (const Member& m : c.members) {
      igSmartPointer<qenTestProximityResult> result = qenTestProximityResult::_instantiateRef();
      result->label = m.label;
      result->type = m.type;
      result->validity = m.validity;
      list->append(result.get());
    }
    EXPECT_EQ(list->apply(parameters.get(), c.asked), c.expected);
    EXPECT_EQ(qenTestProximityResult::journal(), c.applied);
  }
  qenTestProximityResult::journal().clear();
}

}  // namespace ruleListsTest
