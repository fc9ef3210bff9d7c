// Port, influence and society results: deposits into a port's treasury with their audit lines,
// the refund-influence call as it leaves the process, the society feature checks, and the kinds
// carried for the servers.
#include <string>
#include <vector>

#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/missions/qenMissionCharacter.h"
#include "GameModel/rules/qenPortResults.h"
#include "NetBase/rpc/Rpc.h"
#include "PortRuleTestSupport.h"
#include "RpcCallTestSupport.h"
#include "RuleTestSupport.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/GameModel/EventLogScope.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

// A treasury as the game model's own processes hold one.
class qenTestTreasury : public qenPurse {
  IG_DECLARE_CLASS(qenTestTreasury, qenPurse)
};
IG_IMPLEMENT_CLASS(qenTestTreasury, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestTreasury)

}  // namespace Zez::Qen

namespace portResultsTest {

struct Dispatched {
  int64_t objectId;
  uint32_t fid;
  std::string bytes;
};
std::vector<Dispatched>& dispatched() {
  static std::vector<Dispatched> s_dispatched;
  return s_dispatched;
}
void keepDispatched(int64_t objectId, uint32_t fid, CPackedData* data) {
  dispatched().push_back({objectId, fid, std::string(data->data(), data->size())});
}

class PortResults : public PortRuleTest {
 protected:
  void SetUp() override {
    PortRuleTest::SetUp();
    addClass(472, qenTestTreasury::getClassMetaSafe());
    addClass(473, qenMissionCharacter::getClassMetaSafe());
    CRpcMgr::Cleanup();
    CRpcMgr::RegisterDispatchMessage(&keepDispatched);
    dispatched().clear();
  }
  void TearDown() override {
    kept.clear();
    CRpcMgr::RegisterDispatchMessage(nullptr);
    dispatched().clear();
    CRpcMgr::Reopen();
    CRpcMgr::Cleanup();
    PortRuleTest::TearDown();
  }

  // A port known by name, with a treasury holding `balance` unless `balance` is negative.
  igSmartPointer<qenLandmark> port(const char* name, double balance, bool hidden = false) {
    igSmartPointer<qenLandmarkTemplate> definition = portTemplate(name);
    definition->setHidden(hidden);
    igSmartPointer<qenLandmark> made = qenLandmark::_instantiateRef();
    made->setTemplate(definition.get());
    made->setLocalId(qenNamedStatic::getLocalIdFromName(name));
    made->addToManager(false);
    kept.push_back(definition);
    if (balance >= 0.0) {
      igSmartPointer<qenTestTreasury> treasury = qenTestTreasury::_instantiateRef();
      treasury->deposit(balance, nullptr, nullptr, -1);
      made->setTreasury(treasury.get());
    }
    return made;
  }
  // The templates the manager only indexes.
  std::vector<igSmartPointer<qenLandmarkTemplate>> kept;
};

TEST_F(PortResults, TreasuryDepositsAddTheAmountUnchangedAndWriteTheirAudit) {
  EventLogScope events({"treasury_money_gained_result"}, false);
  igSmartPointer<qenLandmark> nassau = port("Nassau", 100.0);
  igSmartPointer<qenMissionCharacter> payer = qenMissionCharacter::_instantiateRef();
  payer->setLocalId(77);

  igSmartPointer<qenResAddTreasury> result = qenResAddTreasury::_instantiateRef();
  EXPECT_EQ(result->validate(context.get()), ErrorCode::RequirementInvalid) << "no port named anywhere";
  struct Case {
    const char* own;      // the result's port name
    const char* context;  // the context's
    bool withPayer;
    int32_t amount;
    double balance;      // afterwards
    const char* detail;  // the audit's text, after the port's id
  } cases[] = {
      {"Nassau", "", true, 250, 350.0, ", 250, 77"},
      {"", "Nassau", true, -500, -150.0, ", -500, 77"},  // below zero, unchecked
      {"Nassau", "Tortuga", false, 0, -150.0, ", 0, -1"},
  };
  const std::string portId = std::to_string(nassau->getLocalId());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.amount));
    events.output->lines.clear();
    result->setLandmarkName(c.own);
    result->setAmount(c.amount);
    context->setLandmarkName(c.context);
    context->setMissionCharacter(c.withPayer ? payer.get() : nullptr);
    ASSERT_EQ(result->validate(context.get()), ErrorCode::None);
    nassau->getTreasury()->setFlag(SO_UpdateDirty, false);
    EXPECT_EQ(result->apply(context.get()), ErrorCode::None);
    EXPECT_EQ(nassau->getTreasury()->_balance, c.balance);
    EXPECT_TRUE(nassau->getTreasury()->getFlag(SO_UpdateDirty)) << "the new balance replicates";
    ASSERT_EQ(events.output->lines.size(), 1u);
    EXPECT_NE(events.output->lines[0].find("Flog_treasury_money_gained_result"), std::string::npos)
        << events.output->lines[0];
    EXPECT_NE(events.output->lines[0].find(portId + c.detail), std::string::npos) << events.output->lines[0];
  }
  EXPECT_STREQ(result->getDescription(), "Add 0 to Nassau's treasury.. Group, Any Completion, , Pri 1");
  result->setLandmarkName("");
  EXPECT_STREQ(result->getDescription(), "Add 0 to the current landmark's treasury.. Group, Any Completion, , Pri 1");
  EXPECT_EQ(result->getResultType(), RES_MISSION);
}

TEST_F(PortResults, AnUnknownOrHiddenPortIsSkippedAndOneWithoutATreasuryFails) {
  igSmartPointer<qenLandmark> nassau = port("Nassau", 100.0);
  igSmartPointer<qenLandmark> secret = port("Tortuga", 100.0, true);
  igSmartPointer<qenLandmark> poor = port("Havana", -1.0);
  struct Case {
    const char* name;
    Error expected;
    LogItemSeverityLevel severity;
    const char* logged;
  } cases[] = {
      {"Atlantis", ErrorCode::None, LogSevWarning, "Didn't find a landmark Atlantis in qenResAddTreasury. Skipping."},
      {"Tortuga", ErrorCode::None, LogSevWarning, "Didn't find a landmark Tortuga in qenResAddTreasury. Skipping."},
      {"Havana", ErrorCode::Generic, LogSevError,
       "Somehow don't have a treasury for landmark Havana in qenResAddTreasury."},
  };
  igSmartPointer<qenResAddTreasury> result = qenResAddTreasury::_instantiateRef();
  result->setAmount(40);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture::clear();
    result->setLandmarkName(c.name);
    EXPECT_EQ(result->apply(context.get()), c.expected);
    const CapturedLine* line = LogCapture::line(c.logged);
    ASSERT_NE(line, nullptr) << LogCapture::dump();
    EXPECT_EQ(line->severity, c.severity);
    EXPECT_EQ(line->category, Log::Landmark);
  }
  EXPECT_EQ(secret->getTreasury()->_balance, 100.0) << "a hidden port's treasury is left alone";
  EXPECT_EQ(qenLandmark::findLandmark("Nassau")->getTreasury()->_balance, 100.0);
}

TEST_F(PortResults, PersonalInfluenceGoesToTheMissionSideRecordWithItsReasonBySign) {
  character->setLocalId(1234);
  const int64_t missionSide = qenSharedObject::makeId(473, 1234);
  struct Case {
    int32_t influence;
    const char* amountBytes;  // the double, little-endian
    const char* reason;
  } cases[] = {
      {12, "00 00 00 00 00 00 28 40", "influence_gained_personal_result"},
      {0, "00 00 00 00 00 00 00 00", "influence_gained_personal_result"},
      {-5, "00 00 00 00 00 00 14 C0", "influence_lost_personal_result"},
  };
  igSmartPointer<qenResAddPersonalInfluence> result = qenResAddPersonalInfluence::_instantiateRef();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.influence);
    dispatched().clear();
    result->setInfluence(c.influence);
    ASSERT_EQ(result->validate(context.get()), ErrorCode::None);
    EXPECT_EQ(result->apply(context.get()), ErrorCode::None);
    ASSERT_EQ(dispatched().size(), 1u);
    EXPECT_EQ(dispatched()[0].objectId, missionSide);
    EXPECT_EQ(dispatched()[0].fid, 0xAFA3AE0Au);
    // The number -1, the amount, then the reason as a packed string.
    const std::string& bytes = dispatched()[0].bytes;
    EXPECT_EQ(rpctest::hexBytes(bytes.substr(0, 5)), "00 FF FF FF FF");
    EXPECT_EQ(rpctest::hexBytes(bytes.substr(5, 8)), c.amountBytes);
    const std::string reason(c.reason);
    EXPECT_EQ(bytes.substr(13), std::string(1, static_cast<char>(reason.size())) + std::string(1, '\0') + reason);
  }
  EXPECT_TRUE(
      LogCapture::has("Adding -5 to " + std::string(character->getDisplayName().c_str()) + "'s personal influence."))
      << LogCapture::dump();
  EXPECT_EQ(LogCapture::line("'s personal influence.")->category, Log::Influence);
  EXPECT_STREQ(result->getDescription(), "Give the participant -5 personal influence. Group, Any Completion, , Pri 1");

  // Without a character: refused at validation with an assert line, and nothing is sent.
  dispatched().clear();
  igSmartPointer<qenRuleParameters> nobody = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(result->validate(nobody.get()), ErrorCode::NoCharacter);
  const CapturedLine* refused = LogCapture::line("qenResAddPersonalInfluence called on a character with no purse.");
  ASSERT_NE(refused, nullptr);
  EXPECT_EQ(refused->severity, LogSevAssert);
  EXPECT_EQ(result->apply(nobody.get()), ErrorCode::NoCharacter);
  EXPECT_TRUE(dispatched().empty());
}

TEST_F(PortResults, SocietyFeatureResultsValidateMembershipAndTheFeatureButChangeNothing) {
  struct Case {
    const char* feature;
    bool withEnum;
    int64_t society;  // -1: none
    bool captain;
    Error expected;
  } cases[] = {
      {"", true, 42, true, ErrorCode::RequirementInvalid},
      {"Warehouse", true, 42, false, ErrorCode::NoCharacter},
      {"Warehouse", true, -1, true, ErrorCode::OrgNotMember},
      {"Warehouse", false, 42, true, ErrorCode::RequirementInvalid},
      {"Fleet", true, 42, true, ErrorCode::UnknownFeature},
      {"warehouse", true, 42, true, ErrorCode::None},
  };
  SoftEnumScope::add("SocietyFeatures", {"warehouse", "banner"});
  igSmartPointer<qenCaptainInfo> captain(character->getCaptainInfo());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.feature) + " / " + std::to_string(c.society));
    for (igSmartPointer<qenResSocietyFeatureBase> result :
         {igSmartPointer<qenResSocietyFeatureBase>(fresh<qenResAddSocietyFeature>()),
          igSmartPointer<qenResSocietyFeatureBase>(fresh<qenResRemoveSocietyFeature>())}) {
      result->_societyFeature = c.feature;
      if (c.withEnum) EXPECT_TRUE(result->postObjectsInit());
      captain->setOrgID(qenEnums::ORG_SOCIETY, c.society);
      character->setCaptainInfo(c.captain ? captain.get() : nullptr);
      EXPECT_EQ(result->validate(context.get()), c.expected);
      EXPECT_EQ(result->apply(context.get()), ErrorCode::ResultInvalid);
    }
  }
  igSmartPointer<qenRuleParameters> nobody = qenRuleParameters::_instantiateRef();
  igSmartPointer<qenResAddSocietyFeature> add = qenResAddSocietyFeature::_instantiateRef();
  add->_societyFeature = "banner";
  EXPECT_EQ(add->validate(nobody.get()), ErrorCode::NoCharacter);
  EXPECT_STREQ(add->getDescription(), "Add feature banner to character's society. Group, Any Completion, , Pri 1");
  igSmartPointer<qenResRemoveSocietyFeature> remove = qenResRemoveSocietyFeature::_instantiateRef();
  remove->_societyFeature = "banner";
  EXPECT_STREQ(remove->getDescription(),
               "Remove feature banner from character's society. Group, Any Completion, , Pri 1");
  EXPECT_TRUE(qenResSocietyFeatureBase::getClassMetaSafe()->isAbstract());
}

TEST_F(PortResults, AMissingFeaturesFileIsLoggedWithItsFullPath) {
  igSmartPointer<qenResAddSocietyFeature> result = qenResAddSocietyFeature::_instantiateRef();
  result->_societyFeature = "warehouse";
  EXPECT_FALSE(result->postObjectsInit());
  const CapturedLine* line = LogCapture::line("qenResSocietyFeatureBase::postObjectsInit: Could not find society");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->severity, LogSevError);
  EXPECT_EQ(line->category, Log::Requirement);
  EXPECT_NE(line->text.find("\\data\\shared\\soft_enums\\SocietyFeatures.txt."), std::string::npos) << line->text;
  character->getCaptainInfo()->setOrgID(qenEnums::ORG_SOCIETY, 42);
  EXPECT_EQ(result->validate(context.get()), ErrorCode::RequirementInvalid);
}

TEST_F(PortResults, TheServersKindsFailTheirListBeforeAnythingApplies) {
  igSmartPointer<qenResAddSocietyInfluence> society = qenResAddSocietyInfluence::_instantiateRef();
  society->setInfluence(2.5f);
  igSmartPointer<qenResApplyUnrest> unrest = qenResApplyUnrest::_instantiateRef();
  unrest->setUnrestAmount(1.234f);
  igSmartPointer<qenResRvRPoints> points = qenResRvRPoints::_instantiateRef();
  points->setPoints(7.25f);
  struct Row {
    qenResult* result;
    RESULT_TYPE type;
    Error validated;
    const char* head;
  } rows[] = {
      {society.get(), RES_ZONE, ErrorCode::Generic, "Give the participant's society 2.5 influence"},
      {unrest.get(), RES_MISSION, ErrorCode::RequirementInvalid, "Apply unrest: 1.23"},
      {points.get(), RES_MISSION, ErrorCode::RequirementInvalid, "Add RvR points: 7.2"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.head);
    EXPECT_EQ(r.result->getResultType(), r.type);
    EXPECT_EQ(r.result->validate(context.get()), r.validated);
    EXPECT_EQ(r.result->apply(context.get()), ErrorCode::Generic);
    EXPECT_EQ(std::string(r.result->getDescription().c_str()),
              std::string(r.head) + ". Group, Any Completion, , Pri 1");

    // A list holding the kind validates it first and applies none of its results.
    igSmartPointer<qenTestRuleResult> other = qenTestRuleResult::_instantiateRef();
    other->type = r.type;
    igSmartPointer<qenResultList> list = qenResultList::_instantiateRef();
    list->append(other.get());
    list->append(r.result);
    EXPECT_EQ(list->apply(context.get(), RES_UNKNOWN), r.validated);
    EXPECT_EQ(list->apply(context.get(), r.type), r.validated);
    EXPECT_EQ(other->applied, 0);
  }
}

}  // namespace portResultsTest
