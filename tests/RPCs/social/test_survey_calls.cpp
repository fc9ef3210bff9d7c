// User surveys: the game master's request, the survey the client shows and the player's
// response, whose mixed lists name each element's class.
#include <gtest/gtest.h>

#include <cstdio>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "GameModel/GameModelLibrary.h"
#include "CharacterCallTestSupport.h"
#include "RPCs/social/SurveyCalls.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::admission;
using rpctest::callHeader;
using rpctest::expectRoundTripTagged;
using rpctest::hexBytes;

namespace surveyCallsTest {

// The string id of a class name as a mixed list writes it before the element.
std::string classIdBytes(const char* className) {
  const uint32_t id = makeStringID(className);
  char b[16];
  std::snprintf(b, sizeof b, "%02X %02X %02X %02X", id & 0xFF, (id >> 8) & 0xFF, (id >> 16) & 0xFF, id >> 24);
  return b;
}

igSmartPointer<qenSurveyResponse> g_response;
igSmartPointer<qenSurvey> g_survey;

}  // namespace surveyCallsTest

class SurveyCallsTest : public rpctest::CallTableTest {
 protected:
  void SetUp() override {
    // Mixed lists find their elements' classes by the string ids of their names.
    libGameModel_arkRegister();
    hadMetaMap = qenMetaMap::findMeta("igObject") != nullptr;
    qenMetaMap::init();
    survey = qenSurvey::_instantiateRef();
    survey->setName("exit");
    survey->setId(9);
    survey->setTitleKey("t");
    survey->setContext("c");
    igSmartPointer<qenSurveyRadioQuestion> radio = qenSurveyRadioQuestion::_instantiateRef();
    radio->setId(1);
    radio->setPromptKey("p");
    radio->setPackUI(true);
    igSmartPointer<qenSurveyChoice> yes = qenSurveyChoice::_instantiateRef();
    yes->setDescKey("y");
    yes->setId(2);
    yes->setSelected(true);
    radio->getChoiceList()->append(yes.get());
    igSmartPointer<qenSurveyTextQuestion> text = qenSurveyTextQuestion::_instantiateRef();
    text->setId(3);
    text->setMaxLength(80);
    igSmartPointer<qenSurveyListQuestion> list = qenSurveyListQuestion::_instantiateRef();
    list->setId(4);
    survey->getQuestionList()->append(radio.get());
    survey->getQuestionList()->append(text.get());
    survey->getQuestionList()->append(list.get());
    emptySurvey = qenSurvey::_instantiateRef();

    response = qenSurveyResponse::_instantiateRef();
    response->setName("s");
    response->setElapsedTime(12);
    igSmartPointer<qenSurveyRadioAnswer> choice = qenSurveyRadioAnswer::_instantiateRef();
    choice->setQuestionId(1);
    choice->setChoiceId(2);
    igSmartPointer<qenSurveyTextAnswer> typed = qenSurveyTextAnswer::_instantiateRef();
    typed->setQuestionId(3);
    typed->setResult("ok");
    igSmartPointer<qenSurveyListAnswer> several = qenSurveyListAnswer::_instantiateRef();
    several->setQuestionId(4);
    several->getChoiceIdList()->append(5);
    several->getChoiceIdList()->append(6);
    response->getAnswerList()->append(choice.get());
    response->getAnswerList()->append(typed.get());
    response->getAnswerList()->append(several.get());
    closed = qenSurveyResponse::_instantiateRef();
    closed->setName("s");
    closed->setElapsedTime(300);
  }
  void TearDown() override {
    fptr_UserSurveyResponse = nullptr;
    fptr_StartUserSurvey = nullptr;
    surveyCallsTest::g_response = nullptr;
    surveyCallsTest::g_survey = nullptr;
    if (!hadMetaMap) qenMetaMap::cleanup();
  }

  // The response's bytes with the class id of its first answer replaced by that of `className`.
  std::string responseNamingFirst(const char* className) {
    const std::string bytes = rpctest::sendCall<UserSurveyResponse>(response.get());
    // Header, the name "s", the seconds and the count come first.
    const size_t at = 6 + 3 + 4 + 2;
    const uint32_t id = makeStringID(className);
    std::string changed = bytes;
    for (int i = 0; i < 4; ++i) changed[at + i] = static_cast<char>((id >> (8 * i)) & 0xFF);
    return changed;
  }

  bool hadMetaMap = false;
  igSmartPointer<qenSurvey> survey, emptySurvey;
  igSmartPointer<qenSurveyResponse> response, closed;
};

TEST_F(SurveyCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int Z = qenEnums::Zone, C = qenEnums::Client;
  rpctest::expectTableMatches(
      {
          {"ShowUserSurvey", 0xA0F40641, Z, false, "string &, string &", "Debug"},
          {"StartUserSurvey", 0xECA1970B, C, false, "qenSurveyRef", ""},
          {"UserSurveyResponse", 0x4DFE3150, Z, false, "qenSurveyResponseRef", "Normal"},
      },
      kSurveyCallIds);
}

TEST_F(SurveyCallsTest, EachRecordTravelsAsItsFieldsThenItsClassNamedElements) {
  using surveyCallsTest::classIdBytes;
  EXPECT_EQ(hexBytes(rpctest::sendCall<ShowUserSurvey>("exit", "")),
            callHeader(0xA0F40641) + " 04 00 65 78 69 74 00 00");
  // Name, id, description, title, context; then three questions, each after its class id: the
  // radio question's id, prompt and flag, then its one choice; the text question's id, prompt,
  // length and default text; the list question without choices.
  EXPECT_EQ(hexBytes(rpctest::sendCall<StartUserSurvey>(survey.get())),
            callHeader(0xECA1970B) + " 04 00 65 78 69 74 09 00 00 00 00 00 01 00 74 01 00 63 03 00 " +
                classIdBytes("qenSurveyRadioQuestion") + " 01 00 00 00 01 00 70 01 01 00 01 00 79 02 00 00 00 01 " +
                classIdBytes("qenSurveyTextQuestion") + " 03 00 00 00 00 00 50 00 00 00 00 00 " +
                classIdBytes("qenSurveyListQuestion") + " 04 00 00 00 00 00 00 00 00");
  EXPECT_EQ(hexBytes(rpctest::sendCall<StartUserSurvey>(emptySurvey.get())),
            callHeader(0xECA1970B) + " 00 00 FF FF FF FF 00 00 00 00 00 00 00 00");
  // Name and seconds; three answers: a choice, a text, and two choice ids as one block.
  EXPECT_EQ(hexBytes(rpctest::sendCall<UserSurveyResponse>(response.get())),
            callHeader(0x4DFE3150) + " 01 00 73 0C 00 00 00 03 00 " + classIdBytes("qenSurveyRadioAnswer") +
                " 01 00 00 00 02 00 00 00 " + classIdBytes("qenSurveyTextAnswer") + " 03 00 00 00 02 00 6F 6B " +
                classIdBytes("qenSurveyListAnswer") + " 04 00 00 00 02 00 05 00 00 00 06 00 00 00");
  EXPECT_EQ(hexBytes(rpctest::sendCall<UserSurveyResponse>(closed.get())),
            callHeader(0x4DFE3150) + " 01 00 73 2C 01 00 00 00 00");
}

TEST_F(SurveyCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTripTagged<ShowUserSurvey>("exit", "");
  expectRoundTripTagged<ShowUserSurvey>("exit", "after_tutorial");
  expectRoundTripTagged<StartUserSurvey>(survey.get());
  expectRoundTripTagged<StartUserSurvey>(emptySurvey.get());
  expectRoundTripTagged<UserSurveyResponse>(response.get());
  expectRoundTripTagged<UserSurveyResponse>(closed.get());
}

TEST_F(SurveyCallsTest, EachAnswerAndQuestionArrivesAsItsOwnKind) {
  CGeneratedRpc::setLocalProcessType(qenEnums::Zone);
  fptr_UserSurveyResponse = [](qenContextObj*, igSmartPointer<qenSurveyResponse> received) {
    surveyCallsTest::g_response = received;
  };
  igSmartPointer<qenContextObj> player = qenContextObj::_instantiateRef();
  rpctest::receiveOn(player.get(), rpctest::sendCall<UserSurveyResponse>(response.get()));
  const igSmartPointer<qenSurveyResponse> got = surveyCallsTest::g_response;
  ASSERT_TRUE(got) << log.dump();
  EXPECT_STREQ(got->getName(), "s");
  EXPECT_EQ(got->getElapsedTime(), 12);
  qenSurveyAnswerList* answers = got->getAnswerList();
  ASSERT_EQ(answers->getCount(), 3);
  const qenSurveyRadioAnswer* choice = qenSurveyRadioAnswer::dynamicCast(answers->get(0));
  const qenSurveyTextAnswer* typed = qenSurveyTextAnswer::dynamicCast(answers->get(1));
  const qenSurveyListAnswer* several = qenSurveyListAnswer::dynamicCast(answers->get(2));
  ASSERT_TRUE(choice && typed && several);
  EXPECT_EQ(choice->getQuestionId(), 1);
  EXPECT_EQ(choice->getChoiceId(), 2);
  EXPECT_EQ(typed->getQuestionId(), 3);
  EXPECT_STREQ(typed->getResult(), "ok");
  EXPECT_EQ(several->getQuestionId(), 4);
  ASSERT_EQ(several->getChoiceIdList()->getCount(), 2);
  EXPECT_EQ(several->getChoiceIdList()->get(0), 5);
  EXPECT_EQ(several->getChoiceIdList()->get(1), 6);

  CGeneratedRpc::setLocalProcessType(qenEnums::Client);
  fptr_StartUserSurvey = [](qenContextObj*, igSmartPointer<qenSurvey> received) {
    surveyCallsTest::g_survey = received;
  };
  igSmartPointer<qenContextObj> server = qenContextObj::_instantiateRef();
  rpctest::receiveOn(server.get(), rpctest::sendCall<StartUserSurvey>(survey.get()));
  ASSERT_TRUE(surveyCallsTest::g_survey);
  qenSurveyQuestionList* questions = surveyCallsTest::g_survey->getQuestionList();
  ASSERT_EQ(questions->getCount(), 3);
  const qenSurveyRadioQuestion* radio = qenSurveyRadioQuestion::dynamicCast(questions->get(0));
  ASSERT_TRUE(radio);
  ASSERT_EQ(radio->getChoiceList()->getCount(), 1);
  EXPECT_TRUE(radio->getChoiceList()->get(0)->getSelected());
  EXPECT_TRUE(qenSurveyTextQuestion::dynamicCast(questions->get(1)));
  EXPECT_TRUE(qenSurveyListQuestion::dynamicCast(questions->get(2)));

  // A survey without questions arrives with an empty list, not as none.
  surveyCallsTest::g_survey = nullptr;
  rpctest::receiveOn(server.get(), rpctest::sendCall<StartUserSurvey>(emptySurvey.get()));
  ASSERT_TRUE(surveyCallsTest::g_survey);
  ASSERT_TRUE(surveyCallsTest::g_survey->getQuestionList());
  EXPECT_EQ(surveyCallsTest::g_survey->getQuestionList()->getCount(), 0);
}

TEST_F(SurveyCallsTest, AnAnswerOfAForeignClassDropsTheWholeResponse) {
  const std::string malformed = "Malformed arguments in RPC UserSurveyResponse; the call is dropped.";
  // A question is no answer; an unknown class id names nothing at all.
  for (const char* className : {"qenSurveyTextQuestion", "qenSurveyAnswer", "qenNoSuchSurveyClass"}) {
    LogCapture::clear();
    EXPECT_FALSE(rpctest::receiveCall<UserSurveyResponse>(responseNamingFirst(className))) << className;
    EXPECT_TRUE(LogCapture::contains(malformed)) << className << "\n" << LogCapture::dump();
  }
}

TEST_F(SurveyCallsTest, AResponseTheSenderMayNotSendIsNotRead) {
  // Nothing of the body is read: the foreign class inside it is never met.
  igSmartPointer<qenRpcTestSelfWriter> noPlayer = qenRpcTestSelfWriter::_instantiateRef();
  EXPECT_FALSE(rpctest::admits<UserSurveyResponse>(noPlayer.get(), responseNamingFirst("qenSurveyTextQuestion")));
  EXPECT_FALSE(LogCapture::has("qenPolyPackObjectList")) << LogCapture::dump();
  EXPECT_FALSE(LogCapture::has("Malformed arguments")) << LogCapture::dump();

  rpctest::expectAdmission({
      admission<ShowUserSurvey>(rpctest::sendCall<ShowUserSurvey>("exit", ""), false, true, false),
      admission<UserSurveyResponse>(rpctest::sendCall<UserSurveyResponse>(response.get()), true, true, false),
      admission<StartUserSurvey>(rpctest::sendCall<StartUserSurvey>(survey.get()), true, true, true),
  });
}
