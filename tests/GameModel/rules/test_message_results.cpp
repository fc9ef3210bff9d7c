// The results that tell a player or a service something: their fields, sides, fixed answers and
// texts, and the console command sent to the character's client.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/rules/qenMessageResults.h"
#include "NetBase/rpc/Rpc.h"
#include "RpcCallTestSupport.h"
#include "tests/BaseKit/data/PackedBytes.h"
#include "tests/GameModel/rules/CharacterRuleTestSupport.h"
#include "tests/GameModel/rules/RuleTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace messageResultsTest {

std::string s(const char* name) { return std::string(name) + ":igStringMetaField"; }
std::string r(const char* name) { return std::string(name) + ":igObjectRefMetaField"; }

TEST(MessageResultsRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenResAreaAnnouncement::getClassMetaSafe,
       "qenResAreaAnnouncement",
       "qenResult",
       false,
       {s("_clientEventName"), s("_chatChannelName"), s("_hudOverride"), s("_chatOverride"), s("_bubbleOverride"),
        s("_popupOverride"), s("_popupCancelOverride"), s("_audioOverride"), s("_musicOverride")}},
      {&qenResFloatingMessage::getClassMetaSafe, "qenResFloatingMessage", "qenResult", false, {s("_eventName")}},
      {&qenResShowSurvey::getClassMetaSafe, "qenResShowSurvey", "qenResult", false, {s("_surveyName"), s("_context")}},
      {&qenResWebEvent::getClassMetaSafe,
       "qenResWebEvent",
       "qenResult",
       false,
       {s("_eventType"), r("_extraParams"), r("_extraValues")}},
      {&qenResSystemMail::getClassMetaSafe,
       "qenResSystemMail",
       "qenResult",
       false,
       {s("_sender"), r("_senderKeySubs"), s("_subject"), r("_subjectKeySubs"), s("_body"), r("_bodyKeySubs")}},
      {&qenResEvent::getClassMetaSafe, "qenResEvent", "qenResult", false, {r("_eventNames")}},
      {&qenResRunCommand::getClassMetaSafe, "qenResRunCommand", "qenResult", false, {s("_command"), s("_param")}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

// Calls without a target go to the send hook; the registry is rebuilt around each test.
class MessageResults : public CharacterRuleTest {
 protected:
  void SetUp() override {
    CharacterRuleTest::SetUp();
    CRpcMgr::Cleanup();
    rpctest::clearSent();
    CRpcMgr::RegisterSendMessage(&keepSent);
  }
  void TearDown() override {
    CRpcMgr::RegisterSendMessage(nullptr);
    rpctest::clearSent();
    CRpcMgr::Reopen();
    CRpcMgr::Cleanup();
    CharacterRuleTest::TearDown();
  }
  static void keepSent(CConnection*, CPackedData& data) {
    rpctest::CallTableTest::sentForHook().emplace_back(data.data(), data.size());
  }
};

TEST_F(MessageResults, EveryKindAnswersItsSideFixedCodesAndDefaultDescription) {
  const Error invalid = ErrorCode::RequirementInvalid;
  struct Row {
    igMetaObject* meta;
    RESULT_TYPE side;
    Error validation;
    Error application;
    const char* description;
  } rows[] = {
      {qenResAreaAnnouncement::getClassMetaSafe(), RES_ZONE, ErrorCode::None, ErrorCode::Generic,
       "Announce with client event AreaAnnouncement to Area chat: hud=, chat=, bubble=, popup=, cancel=, audio=, "
       "Pri=1"},
      {qenResFloatingMessage::getClassMetaSafe(), RES_ZONE, invalid, ErrorCode::None, "Show custom floating message "},
      {qenResShowSurvey::getClassMetaSafe(), RES_ZONE, invalid, ErrorCode::None, "Show user survey  with context "},
      {qenResWebEvent::getClassMetaSafe(), RES_UNKNOWN, ErrorCode::ResultInvalid, ErrorCode::Generic,
       "Send a web event of type 'UNKNOWN'"},
      {qenResSystemMail::getClassMetaSafe(), RES_ZONE, invalid, ErrorCode::None,
       "Sending a system mail from default_system_mail_sender, subjectKey: , bodyKey "},
      {qenResEvent::getClassMetaSafe(), RES_ZONE, invalid, ErrorCode::None, "Run encounter event: (unknown)"},
      {qenResRunCommand::getClassMetaSafe(), RES_ZONE, invalid, ErrorCode::None,
       "Run Command ' '. Group, Any Completion, , Pri 1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.meta->getName());
    igSmartPointer<qenResult> made =
        igSmartPointer<qenResult>::adopt(qenResult::dynamicCast(row.meta->createInstance()));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getResultType(), row.side);
    EXPECT_EQ(made->validate(context.get()), row.validation);
    EXPECT_EQ(made->apply(context.get()), row.application);
    EXPECT_EQ(ruleText(made->getDescription()), row.description);
  }
  igSmartPointer<qenResSystemMail> mail = fresh<qenResSystemMail>();
  for (const qenKeySubstitutionPairList* list :
       {mail->getSenderKeySubs(), mail->getSubjectKeySubs(), mail->getBodyKeySubs()}) {
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getCount(), 0);
  }
}

TEST_F(MessageResults, ValidationFollowsTheConfiguration) {
  igSmartPointer<qenResAreaAnnouncement> announcement = fresh<qenResAreaAnnouncement>();
  announcement->setChatChannelName("");
  EXPECT_EQ(announcement->validate(context.get()), ErrorCode::RequirementInvalid);

  struct Case {
    const char* label;
    const char* type;
    std::vector<const char*> params, values;
    Error expected;
  } cases[] = {
      {"no extras", "Login", {}, {}, ErrorCode::None},
      {"pairs", "Login", {"a", "b"}, {"1", "2"}, ErrorCode::None},
      {"a value short", "Login", {"a", "b"}, {"1"}, ErrorCode::ResultInvalid},
      {"no type", "", {}, {}, ErrorCode::ResultInvalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    igSmartPointer<qenResWebEvent> web = fresh<qenResWebEvent>();
    web->setEventType(c.type);
    for (const char* p : c.params) web->getExtraParams()->append(p);
    for (const char* v : c.values) web->getExtraValues()->append(v);
    EXPECT_EQ(web->validate(context.get()), c.expected);
  }
  igSmartPointer<qenResWebEvent> web = fresh<qenResWebEvent>();
  web->setEventType("Login");
  EXPECT_EQ(ruleText(web->getDescription()), "Send a web event of type 'Login'");

  igSmartPointer<qenResEvent> event = fresh<qenResEvent>();
  event->getEventNames()->append("SpawnWave");
  event->getEventNames()->append("Ignored");
  EXPECT_EQ(ruleText(event->getDescription()), "Run encounter event: SpawnWave");
}

// The command goes to the character's listeners as a client-bound call, the empty parameter
// included; without a character it is sent with no target and still answers None.
TEST_F(MessageResults, TheCommandIsSentToTheCharactersClient) {
  igSmartPointer<qenRpcTestServerPeer> client = qenRpcTestServerPeer::_instantiateRef();
  character->addListener(client.get());
  igSmartPointer<qenResRunCommand> command = fresh<qenResRunCommand>();
  command->setCommand("look");
  command->setPriority(3);
  EXPECT_EQ(command->validate(context.get()), ErrorCode::None);
  EXPECT_EQ(command->apply(context.get()), ErrorCode::None);
  ASSERT_EQ(client->packets.size(), 1u);
  const std::string expected = rpctest::callHeader(0x4552DBB0) + " 04 00 6C 6F 6F 6B 00 00";
  EXPECT_EQ(rpctest::hexBytes(client->packets[0]), expected);
  EXPECT_EQ(rpctest::sentCount(), 0u);
  EXPECT_EQ(ruleText(command->getDescription()), "Run Command 'look '. Group, Any Completion, , Pri 3");

  command->setParam("north");
  igSmartPointer<qenRuleParameters> noCharacter = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(command->apply(noCharacter.get()), ErrorCode::None);
  EXPECT_EQ(client->packets.size(), 1u);
  ASSERT_EQ(rpctest::sentCount(), 1u);
  EXPECT_EQ(rpctest::hexBytes(rpctest::lastSent()),
            rpctest::callHeader(0x4552DBB0) + " 04 00 6C 6F 6F 6B 05 00 6E 6F 72 74 68");
}

}  // namespace messageResultsTest
