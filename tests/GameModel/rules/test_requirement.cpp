// The requirement base, its list and the compounds: negation and validation, the display rules
// of check over the situations, text keys and descriptions, hashing, side filters, the three
// combinations with their explaining member, and the packed form with nesting and substitutes.
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/data/qenPackedObject.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "NetBase/transport/PackedData.h"
#include "RuleTestSupport.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igMetaObject.h"

using namespace Zez;
using namespace Zez::Qen;

namespace requirementTest {

class Requirements : public GameModelTest {};

TEST_F(Requirements, NegationHoldsWhenThePlainTestFailsAndValidationComesFirst) {
  struct Case {
    const char* label;
    Error verdict, validity;
    bool negated;
    Error expected;
    int tests;
  } cases[] = {
      {"holds", ErrorCode::None, ErrorCode::None, false, ErrorCode::None, 1},
      {"fails", ErrorCode::LevelTooLow, ErrorCode::None, false, ErrorCode::LevelTooLow, 1},
      {"negated, plain fails with any code", ErrorCode::LevelTooLow, ErrorCode::None, true, ErrorCode::None, 1},
      {"negated, plain holds", ErrorCode::None, ErrorCode::None, true, ErrorCode::Generic, 1},
      {"invalid: not tested", ErrorCode::None, ErrorCode::RequirementInvalid, false, ErrorCode::RequirementInvalid, 0},
      {"invalid negated: not tested", ErrorCode::None, ErrorCode::RequirementInvalid, true,
       ErrorCode::RequirementInvalid, 0},
  };
  igSmartPointer<qenRuleParameters> context = qenRuleParameters::_instantiateRef();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    igSmartPointer<qenTestRuleRequirement> requirement = makeTestRequirement(c.verdict);
    requirement->validity = c.validity;
    requirement->setNegated(c.negated);
    EXPECT_EQ(requirement->validateAndTest(context.get()), c.expected);
    EXPECT_EQ(requirement->tests, c.tests);
  }
}

TEST_F(Requirements, TestsAndFailedValidationsAreLoggedWithTheirTexts) {
  igSmartPointer<qenTestRuleRequirement> requirement = makeTestRequirement(ErrorCode::LevelTooLow, REQ_ZONE, 4);
  requirement->setNegated(true);
  requirement->test(nullptr);
  EXPECT_TRUE(LogCapture::contains("Tested (return=None): NOT Test 4")) << LogCapture::dump();
  requirement->validity = ErrorCode::RequirementInvalid;
  requirement->validateAndTest(nullptr);
  EXPECT_TRUE(LogCapture::contains("Validate for qenTestRuleRequirement failed (RequirementInvalid): NOT Test 4"))
      << LogCapture::dump();
  // An error value outside the table has the name "Error".
  requirement->verdict = static_cast<Error>(99999);
  requirement->setNegated(false);
  requirement->test(nullptr);
  EXPECT_TRUE(LogCapture::contains("Tested (return=Error): Test 4")) << LogCapture::dump();
}

TEST_F(Requirements, CheckTestsAndExplainsByDisplaySettingAndSituation) {
  struct Case {
    const char* label;
    REQUIREMENT_DISPLAY display;
    REQ_CONTEXT situation;
    bool helpDoc;
    Error verdict;
    Error expected;
    int tests;
    bool explained;  // with both lists given
  } cases[] = {
      {"default, play, holds", REQ_PURCHASE_DISPLAY_ONLY, NORMAL_CONTEXT, true, ErrorCode::None, ErrorCode::None, 1,
       true},
      {"default, shop: shown untested", REQ_PURCHASE_DISPLAY_ONLY, SHOP_CONTEXT, true, ErrorCode::LevelTooLow,
       ErrorCode::None, 0, true},
      {"default, help page, no help text", REQ_PURCHASE_DISPLAY_ONLY, HELPDOC_CONTEXT, false, ErrorCode::LevelTooLow,
       ErrorCode::None, 0, false},
      {"default, auto-equip tests", REQ_PURCHASE_DISPLAY_ONLY, AUTO_EQUIP_CONTEXT, true, ErrorCode::LevelTooLow,
       ErrorCode::LevelTooLow, 1, true},
      {"purchase, shop tests", REQ_PURCHASE, SHOP_CONTEXT, true, ErrorCode::LevelTooLow, ErrorCode::LevelTooLow, 1,
       true},
      {"failure display, holds: silent", REQ_FAILURE_DISPLAY, SHOP_CONTEXT, true, ErrorCode::None, ErrorCode::None, 1,
       false},
      {"failure display, fails: explained", REQ_FAILURE_DISPLAY, HELPDOC_CONTEXT, false, ErrorCode::LevelTooLow,
       ErrorCode::LevelTooLow, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    igSmartPointer<qenRuleParameters> context = qenRuleParameters::_instantiateRef();
    context->setReqContext(c.situation);
    igSmartPointer<qenTestRuleRequirement> requirement = makeTestRequirement(c.verdict);
    requirement->setDisplaySetting(c.display);
    requirement->helpDoc = c.helpDoc;
    igSmartPointer<qenStringKeyDescList> descriptions = qenStringKeyDescList::_instantiateRef();
    igSmartPointer<igBoolList> passed = igBoolList::_instantiateRef();
    EXPECT_EQ(requirement->check(context.get(), descriptions.get(), passed.get(), nullptr), c.expected);
    EXPECT_EQ(requirement->tests, c.tests);
    ASSERT_EQ(descriptions->getCount(), c.explained ? 1 : 0);
    ASSERT_EQ(passed->getCount(), c.explained ? 1 : 0);
    if (c.explained) {
      EXPECT_EQ(passed->get(0) != 0, c.expected == ErrorCode::None);
      EXPECT_STREQ(descriptions->get(0)->getFormat(), "requirements^qenTestRuleRequirement");
      EXPECT_TRUE(descriptions->get(0)->getIsKey());
    }
  }

  // Without a description list the pass flag still goes in; without pass flags a passing
  // requirement adds nothing.
  igSmartPointer<qenTestRuleRequirement> requirement = makeTestRequirement(ErrorCode::None);
  igSmartPointer<igBoolList> passed = igBoolList::_instantiateRef();
  requirement->check(nullptr, nullptr, passed.get(), nullptr);
  EXPECT_EQ(passed->getCount(), 1);
  igSmartPointer<qenStringKeyDescList> descriptions = qenStringKeyDescList::_instantiateRef();
  requirement->check(nullptr, descriptions.get(), nullptr, nullptr);
  EXPECT_EQ(descriptions->getCount(), 0);
}

TEST_F(Requirements, TextKeysDescriptionsAndTheActorArgument) {
  igSmartPointer<qenTestRuleRequirement> requirement = makeTestRequirement(ErrorCode::None, REQ_ZONE, 2);
  EXPECT_EQ(ruleText(requirement->getTextKey()), "requirements^qenTestRuleRequirement");
  requirement->setNegated(true);
  EXPECT_EQ(ruleText(requirement->getTextKey()), "requirements^qenTestRuleRequirement_NOT");
  EXPECT_EQ(ruleText(requirement->getDescription()), "NOT Test 2");
  // A display key is taken as it stands, negated or not; an empty one is not set.
  requirement->setDisplayKey("reqs^custom");
  EXPECT_EQ(ruleText(requirement->getTextKey()), "reqs^custom");
  requirement->setDisplayKey("");
  EXPECT_EQ(ruleText(requirement->getTextKey()), "requirements^qenTestRuleRequirement_NOT");

  igSmartPointer<qenStringKeyDesc> description =
      requirement->getLocalizedDescription(nullptr, ErrorCode::None, nullptr);
  ASSERT_TRUE(description);
  ASSERT_NE(description->getMadlibList(), nullptr);
  EXPECT_NE(description->getMadlibList()->findMadlib("ACTOR"), nullptr);
}

TEST_F(Requirements, HashesAreThoseOfTheClassesNotOfTheFields) {
  igSmartPointer<qenTestRuleRequirement> one = makeTestRequirement(ErrorCode::None, REQ_ZONE, 1);
  igSmartPointer<qenTestRuleSubstitute> other = qenTestRuleSubstitute::_instantiateRef();
  other->_amount = 7;
  EXPECT_EQ(one->getHash(), other->getHash());
  EXPECT_EQ(one->getHash(), makeStringID("qenRequirement"));
  igSmartPointer<qenRequirementList> list = qenRequirementList::_instantiateRef();
  list->append(one.get());
  list->append(other.get());
  EXPECT_EQ(list->getHash(), makeStringID("qenRequirementList"));  // equal hashes cancel in pairs
}

TEST_F(Requirements, ListCheckSkipsMissionMembersAndExplainsAllOnlyWithPassFlags) {
  igSmartPointer<qenRequirementList> list = qenRequirementList::_instantiateRef();
  igSmartPointer<qenTestRuleRequirement> mission = makeTestRequirement(ErrorCode::WrongNation, REQ_MISSION);
  igSmartPointer<qenTestRuleRequirement> first = makeTestRequirement(ErrorCode::LevelTooLow, REQ_ZONE);
  igSmartPointer<qenTestRuleRequirement> second = makeTestRequirement(ErrorCode::Generic, REQ_UNKNOWN);
  list->append(mission.get());
  list->append(first.get());
  list->append(second.get());

  igSmartPointer<qenStringKeyDescList> descriptions = qenStringKeyDescList::_instantiateRef();
  igSmartPointer<igBoolList> passed = igBoolList::_instantiateRef();
  EXPECT_EQ(list->check(nullptr, descriptions.get(), passed.get(), nullptr), ErrorCode::LevelTooLow);
  EXPECT_EQ(mission->tests, 0);
  EXPECT_EQ(second->tests, 1);
  EXPECT_EQ(descriptions->getCount(), 2);
  EXPECT_EQ(passed->getCount(), 2);

  EXPECT_EQ(list->check(nullptr, descriptions.get(), nullptr, nullptr), ErrorCode::LevelTooLow);
  EXPECT_EQ(second->tests, 1);  // stopped at the first failure

  // The side filters of test, validate and copyMatching.
  EXPECT_EQ(list->test(nullptr, REQ_MISSION), ErrorCode::WrongNation);
  mission->validity = ErrorCode::RequirementInvalid;
  EXPECT_EQ(list->validate(nullptr, REQ_ZONE), ErrorCode::None);
  EXPECT_EQ(list->validate(nullptr, REQ_UNKNOWN), ErrorCode::RequirementInvalid);
  igSmartPointer<qenRequirementList> zone = qenRequirementList::_instantiateRef();
  list->copyMatching(zone.get(), REQ_ZONE);
  ASSERT_EQ(zone->getCount(), 1);
  EXPECT_EQ(zone->get(0), first.get());
}

TEST_F(Requirements, ListDescriptionsSeparateByIndexInBothForms) {
  igSmartPointer<qenRequirementList> list = qenRequirementList::_instantiateRef();
  for (int amount : {1, 2, 3}) list->append(makeTestRequirement(ErrorCode::None, REQ_ZONE, amount).get());
  static_cast<qenTestRuleRequirement*>(list->get(2))->omitted = true;
  EXPECT_EQ(ruleText(list->getDescription(false)), "Test 1\r\nTest 2\r\nTest 3");
  // The separator follows the index, so a short list whose last member is omitted ends with one.
  EXPECT_EQ(ruleText(list->getDescription(true)), "Test 1; Test 2; ");
}

// Members: {side, verdict, priority}.
struct Member {
  REQUIREMENT_TYPE type;
  Error verdict;
  int32_t priority;
};

igSmartPointer<qenReqCompound> compoundOf(igMetaObject* meta, const std::vector<Member>& members) {
  igSmartPointer<qenReqCompound> compound =
      igSmartPointer<qenReqCompound>::adopt(static_cast<qenReqCompound*>(meta->createInstance()));
  int32_t amount = 0;
  for (const Member& m : members) {
    igSmartPointer<qenTestRuleRequirement> member = makeTestRequirement(m.verdict, m.type, ++amount);
    member->setFailureDisplayPriority(m.priority);
    compound->getReqList()->append(member.get());
  }
  return compound;
}

TEST_F(Requirements, CompoundsCombineTheirMembersAndChooseTheExplainingOne) {
  const Error fail1 = ErrorCode::LevelTooLow, fail2 = ErrorCode::WrongNation;
  struct Case {
    const char* label;
    igMetaObject* meta;
    std::vector<Member> members;
    Error expected;
    std::vector<int> tests;
    int explainer;  // 1-based member, 0 none
  } cases[] = {
      {"and: empty", qenReqAnd::getClassMetaSafe(), {}, ErrorCode::None, {}, 0},
      {"and: all pass",
       qenReqAnd::getClassMetaSafe(),
       {{REQ_ZONE, ErrorCode::None, 0}, {REQ_ZONE, ErrorCode::None, 0}},
       ErrorCode::None,
       {1, 1},
       0},
      {"and: first failure answers, all evaluated, highest priority explains",
       qenReqAnd::getClassMetaSafe(),
       {{REQ_ZONE, fail1, 1}, {REQ_ZONE, fail2, 5}, {REQ_ZONE, ErrorCode::None, 9}},
       fail1,
       {1, 1, 1},
       2},
      {"and: equal priority keeps the earlier",
       qenReqAnd::getClassMetaSafe(),
       {{REQ_ZONE, fail1, 3}, {REQ_ZONE, fail2, 3}},
       fail1,
       {1, 1},
       1},
      {"or: empty", qenReqOr::getClassMetaSafe(), {}, ErrorCode::None, {}, 0},
      {"or: stops at the first pass",
       qenReqOr::getClassMetaSafe(),
       {{REQ_ZONE, fail1, 0}, {REQ_ZONE, ErrorCode::None, 0}, {REQ_ZONE, fail2, 0}},
       ErrorCode::None,
       {1, 1, 0},
       1},
      {"or: all fail, the last answers",
       qenReqOr::getClassMetaSafe(),
       {{REQ_ZONE, fail1, 0}, {REQ_ZONE, fail2, 0}},
       fail2,
       {1, 1},
       1},
      {"xor: empty", qenReqXor::getClassMetaSafe(), {}, ErrorCode::Generic, {}, 0},
      {"xor: exactly one",
       qenReqXor::getClassMetaSafe(),
       {{REQ_ZONE, fail1, 0}, {REQ_ZONE, ErrorCode::None, 0}},
       ErrorCode::None,
       {1, 1},
       1},
      {"xor: two of three",
       qenReqXor::getClassMetaSafe(),
       {{REQ_ZONE, ErrorCode::None, 0}, {REQ_ZONE, fail2, 0}, {REQ_ZONE, ErrorCode::None, 0}},
       fail2,
       {1, 1, 1},
       2},
      {"xor: all pass",
       qenReqXor::getClassMetaSafe(),
       {{REQ_ZONE, ErrorCode::None, 0}, {REQ_ZONE, ErrorCode::None, 0}, {REQ_ZONE, ErrorCode::None, 0}},
       ErrorCode::Generic,
       {1, 1, 1},
       0},
      {"xor: none pass", qenReqXor::getClassMetaSafe(), {{REQ_ZONE, fail1, 0}, {REQ_ZONE, fail2, 0}}, fail2, {1, 1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    igSmartPointer<qenReqCompound> compound = compoundOf(c.meta, c.members);
    EXPECT_EQ(compound->testInternal(nullptr), c.expected);
    std::vector<int> tests;
    for (int32_t i = 0; i < compound->getReqList()->getCount(); ++i)
      tests.push_back(static_cast<qenTestRuleRequirement*>(compound->getReqList()->get(i))->tests);
    EXPECT_EQ(tests, c.tests);
    qenRequirement* expected = c.explainer > 0 ? compound->getReqList()->get(c.explainer - 1) : nullptr;
    EXPECT_EQ(compound->getFailureDisplayReq(), expected);
  }
}

TEST_F(Requirements, ACompoundBelongsToOneSideOnlyWhenItsTypedMembersAgree) {
  struct Case {
    const char* label;
    std::vector<REQUIREMENT_TYPE> types;
    REQUIREMENT_TYPE expected;
  } cases[] = {
      {"empty", {}, REQ_UNKNOWN},
      {"zone", {REQ_ZONE, REQ_ZONE}, REQ_ZONE},
      {"mixed", {REQ_MISSION, REQ_ZONE}, REQ_UNKNOWN},
      {"untyped first, then zone", {REQ_UNKNOWN, REQ_ZONE, REQ_ZONE}, REQ_ZONE},
      {"zone, then untyped", {REQ_ZONE, REQ_UNKNOWN}, REQ_UNKNOWN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<Member> members;
    for (REQUIREMENT_TYPE type : c.types) members.push_back({type, ErrorCode::None, 0});
    igSmartPointer<qenReqCompound> compound = compoundOf(qenReqAnd::getClassMetaSafe(), members);
    EXPECT_EQ(compound->getRequirementType(), c.expected);
    EXPECT_EQ(compound->validate(nullptr),
              c.expected == REQ_UNKNOWN ? Error(ErrorCode::RequirementMismatch) : Error(ErrorCode::None));
  }
  // So an empty compound in a list fails the list's test.
  igSmartPointer<qenRequirementList> list = qenRequirementList::_instantiateRef();
  list->append(compoundOf(qenReqOr::getClassMetaSafe(), {}).get());
  EXPECT_EQ(list->test(nullptr, REQ_UNKNOWN), ErrorCode::RequirementMismatch);
}

TEST_F(Requirements, AFailedCompoundIsExplainedByItsChosenMemberUnlessItHasADisplayKey) {
  igSmartPointer<qenReqCompound> compound = compoundOf(
      qenReqAnd::getClassMetaSafe(), {{REQ_ZONE, ErrorCode::LevelTooLow, 0}, {REQ_ZONE, ErrorCode::WrongNation, 2}});
  static_cast<qenRequirement*>(compound->getReqList()->get(1))->setNegated(false);
  EXPECT_EQ(ruleText(compound->getDescription()), "AND(Test 1; Test 2)");
  compound->setNegated(true);
  EXPECT_EQ(ruleText(compound->getDescription()), "NOT AND(Test 1; Test 2)");
  compound->setNegated(false);
  compound->testInternal(nullptr);
  compound->getReqList()->get(1)->setDisplayKey("reqs^second");
  EXPECT_STREQ(compound->getLocalizedDescription(nullptr, ErrorCode::None, nullptr)->getFormat(), "reqs^second");
  compound->setDisplayKey("reqs^whole");
  EXPECT_STREQ(compound->getLocalizedDescription(nullptr, ErrorCode::None, nullptr)->getFormat(), "reqs^whole");
}

// The expected bytes of a list, written by hand: count, then per member the name and fields.
void putTestMember(CPackedData& out, const char* name, bool negated, int32_t amount) {
  out.PutString(name);
  igSmartPointer<qenTestRuleRequirement> member = makeTestRequirement(ErrorCode::None, REQ_ZONE, amount);
  member->setNegated(negated);
  packOdlObject(member.get(), &out, nullptr);
}

TEST_F(Requirements, APackedListNestsCompoundsAndReadsBackAppended) {
  for (bool tags : {false, true}) {
    SCOPED_TRACE(tags ? "tagged" : "untagged");
    igSmartPointer<qenRequirementList> list = qenRequirementList::_instantiateRef();
    igSmartPointer<qenReqCompound> compound =
        compoundOf(qenReqOr::getClassMetaSafe(), {{REQ_ZONE, ErrorCode::None, 0}, {REQ_ZONE, ErrorCode::None, 0}});
    compound->setNegated(true);
    compound->setFailureDisplayPriority(4);
    static_cast<qenTestRuleRequirement*>(compound->getReqList()->get(1))->_amount = 9;
    list->append(makeTestRequirement(ErrorCode::None, REQ_ZONE, 5).get());
    list->append(compound.get());

    CPackedData packed;
    packed.setDebug(tags);
    list->pack(&packed);

    // Count, then per member its class name and fields; the compound's fields precede its
    // own list in the same form.
    igSmartPointer<qenReqOr> fields = qenReqOr::_instantiateRef();
    fields->setNegated(true);
    fields->setFailureDisplayPriority(4);
    CPackedData reference;
    reference.setDebug(tags);
    reference.PutUint16(2);
    putTestMember(reference, "qenTestRuleRequirement", false, 5);
    reference.PutString("qenReqOr");
    packOdlObject(fields.get(), &reference, nullptr);
    reference.PutUint16(2);
    putTestMember(reference, "qenTestRuleRequirement", false, 1);
    putTestMember(reference, "qenTestRuleRequirement", false, 9);
    EXPECT_EQ(bytesOf(packed), bytesOf(reference));

    CPackedData reader(packed.data(), packed.size());
    reader.setDebug(tags);
    igSmartPointer<qenRequirementList> back = qenRequirementList::_instantiateRef();
    back->append(makeTestRequirement(ErrorCode::None).get());
    back->unpack(&reader);
    EXPECT_FALSE(reader.getReadErrorFlag());
    EXPECT_EQ(reader.GetGetIndex(), reader.size());
    ASSERT_EQ(back->getCount(), 3);
    auto* readCompound = qenReqOr::dynamicCast(back->get(2));
    ASSERT_NE(readCompound, nullptr);
    EXPECT_TRUE(readCompound->getNegated());
    EXPECT_EQ(readCompound->getFailureDisplayPriority(), 4);
    ASSERT_EQ(readCompound->getReqList()->getCount(), 2);
    EXPECT_EQ(static_cast<qenTestRuleRequirement*>(readCompound->getReqList()->get(1))->_amount, 9);
    EXPECT_EQ(ruleText(back->getDescription(true)), "Test 0; Test 5; NOT OR(Test 1; Test 9)");
  }
}

TEST_F(Requirements, ASubstituteTravelsUnderTheClassItStandsFor) {
  igMetaObject* shared = qenTestRuleRequirement::getClassMetaSafe();
  igMetaObject* substitute = qenTestRuleSubstitute::getClassMetaSafe();
  shared->setAbstractProxy(&qenTestRuleSubstitute::getClassMetaSafe);
  substitute->setStandsFor(shared);
  igSmartPointer<qenRequirementList> list = qenRequirementList::_instantiateRef();
  igSmartPointer<qenTestRuleSubstitute> member = qenTestRuleSubstitute::_instantiateRef();
  list->append(member.get());
  CPackedData packed;
  list->pack(&packed);
  CPackedData reader(packed.data(), packed.size());
  igSmartPointer<qenRequirementList> back = qenRequirementList::_instantiateRef();
  back->unpack(&reader);
  shared->setAbstractProxy(nullptr);
  substitute->setStandsFor(nullptr);

  reader.setGetIndex(0);
  reader.GetUint16();
  EXPECT_EQ(reader.GetString(), "qenTestRuleRequirement");
  ASSERT_EQ(back->getCount(), 1);
  EXPECT_NE(qenTestRuleSubstitute::dynamicCast(back->get(0)), nullptr);  // built through the proxy
}

TEST_F(Requirements, APeersListNamingAnythingButARequirementIsDroppedAsBad) {
  for (const char* name : {"qenNoSuchClass", "qenRuleParameters", "qenRequirement"}) {
    SCOPED_TRACE(name);
    CPackedData packed;
    packed.PutUint16(2);
    putTestMember(packed, "qenTestRuleRequirement", false, 1);
    packed.PutString(name);
    putTestMember(packed, "qenTestRuleRequirement", false, 2);
    CPackedData reader(packed.data(), packed.size());
    igSmartPointer<qenRequirementList> back = qenRequirementList::_instantiateRef();
    back->unpack(&reader);
    EXPECT_TRUE(reader.getReadErrorFlag());
    EXPECT_EQ(back->getCount(), 1);
  }

  // Compounds nested past the cap: the packet is bad, whatever it holds further in.
  CPackedData deep;
  for (int32_t i = 0; i <= qenRequirementList::kMaxNesting; ++i) {
    deep.PutUint16(1);
    deep.PutString("qenReqAnd");
    packOdlObject(igSmartPointer<qenReqAnd>(qenReqAnd::_instantiateRef()).get(), &deep, nullptr);
  }
  deep.PutUint16(0);
  CPackedData reader(deep.data(), deep.size());
  igSmartPointer<qenRequirementList> back = qenRequirementList::_instantiateRef();
  back->unpack(&reader);
  EXPECT_TRUE(reader.getReadErrorFlag());
}

TEST_F(Requirements, SharedRequirementsCarryTheirListInEveryPacketButUpdates) {
  igSmartPointer<qenSharedRequirements> shared = qenSharedRequirements::_instantiateRef();
  EXPECT_TRUE(shared->isEmpty());
  shared->append(makeTestRequirement(ErrorCode::None, REQ_ZONE, 1).get());
  shared->prepend(makeTestRequirement(ErrorCode::LevelTooLow, REQ_ZONE, 2).get());
  EXPECT_EQ(static_cast<qenTestRuleRequirement*>(shared->getReqList()->get(0))->_amount, 2);
  EXPECT_EQ(shared->testZone(nullptr, nullptr), ErrorCode::LevelTooLow);
  for (qenEnums::PacketType type : {qenEnums::PACKET_CREATE, qenEnums::PACKET_UPDATE, qenEnums::PACKET_DATABASE}) {
    SCOPED_TRACE(type);
    CPackedData packed;
    shared->preBuildPacket(&packed, type, nullptr);
    CPackedData list;
    if (type != qenEnums::PACKET_UPDATE) shared->getReqList()->pack(&list);
    EXPECT_EQ(bytesOf(packed), bytesOf(list));
    CPackedData reader(packed.data(), packed.size());
    igSmartPointer<qenSharedRequirements> back = qenSharedRequirements::_instantiateRef();
    EXPECT_TRUE(back->preParsePacket(&reader, type));
    EXPECT_EQ(back->getReqList()->getCount(), type == qenEnums::PACKET_UPDATE ? 0 : 2);
  }
}

}  // namespace requirementTest
