// Surveys and survey responses: the exact wire bytes, round trips, and which list readers empty
// their list first.
#include <string>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/frame/qenSurvey.h"
#include "GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace surveyTest {

// Little-endian building blocks of an untagged packet body.
struct SurveyWire {
  std::string bytes = std::string(1, '\0');  // the header byte: no tags, no digest
  SurveyWire& i32(int32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
    return *this;
  }
  SurveyWire& u16(uint16_t v) {
    bytes.push_back(static_cast<char>(v & 0xFF));
    bytes.push_back(static_cast<char>(v >> 8));
    return *this;
  }
  SurveyWire& flag(bool v) {
    bytes.push_back(v ? 1 : 0);
    return *this;
  }
  SurveyWire& str(const std::string& s) {
    u16(static_cast<uint16_t>(s.size()));
    bytes += s;
    return *this;
  }
  SurveyWire& cls(const char* className) { return i32(static_cast<int32_t>(makeStringID(className))); }
};

template <class T>
igSmartPointer<T> makeRecord() {
  return igSmartPointer<T>(T::_instantiateRef());
}

igSmartPointer<qenSurveyChoice> choice(int id, const char* key, bool selected) {
  auto c = makeRecord<qenSurveyChoice>();
  c->setId(id);
  c->setDescKey(key);
  c->setSelected(selected);
  return c;
}

igSmartPointer<qenSurveyResponse> fullResponse() {
  auto response = makeRecord<qenSurveyResponse>();
  response->setName("feedback");
  response->setElapsedTime(95);
  auto radio = makeRecord<qenSurveyRadioAnswer>();
  radio->setQuestionId(1);
  radio->setChoiceId(12);
  auto list = makeRecord<qenSurveyListAnswer>();
  list->setQuestionId(2);
  list->getChoiceIdList()->append(21);
  list->getChoiceIdList()->append(23);
  auto text = makeRecord<qenSurveyTextAnswer>();
  text->setQuestionId(3);
  text->setResult("more ships");
  response->getAnswerList()->append(radio.get());
  response->getAnswerList()->append(list.get());
  response->getAnswerList()->append(text.get());
  return response;
}

TEST_F(GameModelTest, SurveyResponsePacksToTheExactBytesAndReadsBackEqual) {
  igSmartPointer<qenSurveyResponse> response = fullResponse();
  CPackedData packed;
  response->pack(&packed);
  SurveyWire wire;
  wire.str("feedback").i32(95).u16(3);
  wire.cls("qenSurveyRadioAnswer").i32(1).i32(12);
  wire.cls("qenSurveyListAnswer").i32(2).u16(2).i32(21).i32(23);
  wire.cls("qenSurveyTextAnswer").i32(3).str("more ships");
  EXPECT_EQ(bytesOf(packed), wire.bytes);

  CPackedData reader(packed.data(), packed.size());
  auto back = makeRecord<qenSurveyResponse>();
  back->unpack(&reader);
  EXPECT_EQ(reader.GetGetIndex(), packed.size());
  EXPECT_STREQ(back->getName(), "feedback");
  EXPECT_EQ(back->getElapsedTime(), 95);
  qenSurveyAnswerList* answers = back->getAnswerList();
  ASSERT_EQ(answers->getCount(), 3);
  auto* radio = qenSurveyRadioAnswer::dynamicCast(answers->get(0));
  auto* list = qenSurveyListAnswer::dynamicCast(answers->get(1));
  auto* text = qenSurveyTextAnswer::dynamicCast(answers->get(2));
  ASSERT_TRUE(radio && list && text);
  EXPECT_EQ(radio->getQuestionId(), 1);
  EXPECT_EQ(radio->getChoiceId(), 12);
  ASSERT_EQ(list->getChoiceIdList()->getCount(), 2);
  EXPECT_EQ(list->getChoiceIdList()->get(1), 23);
  EXPECT_STREQ(text->getResult(), "more ships");
  // Packing what was read gives the same bytes again.
  CPackedData again;
  back->pack(&again);
  EXPECT_EQ(bytesOf(again), wire.bytes);
}

TEST_F(GameModelTest, EmptyRecordsPackTheirFieldsAndACountOfZero) {
  // A response sent when the player closed the survey.
  auto closed = makeRecord<qenSurveyResponse>();
  closed->setName("feedback");
  closed->setElapsedTime(4);
  CPackedData packedResponse;
  closed->pack(&packedResponse);
  EXPECT_EQ(bytesOf(packedResponse), SurveyWire().str("feedback").i32(4).u16(0).bytes);

  // A list answer without choices: no raw block after its count.
  auto none = makeRecord<qenSurveyListAnswer>();
  none->setQuestionId(6);
  CPackedData packedAnswer;
  none->pack(&packedAnswer);
  EXPECT_EQ(bytesOf(packedAnswer), SurveyWire().i32(6).u16(0).bytes);

  // A survey without questions; its unset keys are zero-length strings.
  auto survey = makeRecord<qenSurvey>();
  survey->setName("s");
  survey->setId(9);
  CPackedData packedSurvey;
  survey->pack(&packedSurvey);
  EXPECT_EQ(bytesOf(packedSurvey), SurveyWire().str("s").i32(9).str("").str("").str("").u16(0).bytes);
  CPackedData reader(packedSurvey.data(), packedSurvey.size());
  auto back = makeRecord<qenSurvey>();
  back->unpack(&reader);
  EXPECT_EQ(back->getQuestionList()->getCount(), 0);
  ASSERT_NE(back->getDescKey(), nullptr);
  EXPECT_STREQ(back->getDescKey(), "");
}

TEST_F(GameModelTest, SurveyWithEveryQuestionKindRoundTrips) {
  auto survey = makeRecord<qenSurvey>();
  survey->setName("abc");
  survey->setId(3);
  survey->setDescKey("survey_desc");
  survey->setTitleKey("survey_title");
  survey->setContext("port");
  auto radio = makeRecord<qenSurveyRadioQuestion>();
  radio->setId(1);
  radio->setPromptKey("q_colour");
  radio->setPackUI(true);
  radio->getChoiceList()->append(choice(11, "red", false).get());
  radio->getChoiceList()->append(choice(12, "blue", true).get());
  auto text = makeRecord<qenSurveyTextQuestion>();
  text->setId(2);
  text->setPromptKey("q_free");
  text->setMaxLength(200);
  text->setDefaultTextKey("type_here");
  survey->getQuestionList()->append(radio.get());
  survey->getQuestionList()->append(text.get());

  CPackedData packed;
  survey->pack(&packed);
  SurveyWire wire;
  wire.str("abc").i32(3).str("survey_desc").str("survey_title").str("port").u16(2);
  wire.cls("qenSurveyRadioQuestion").i32(1).str("q_colour").flag(true).u16(2);
  wire.str("red").i32(11).flag(false).str("blue").i32(12).flag(true);
  wire.cls("qenSurveyTextQuestion").i32(2).str("q_free").i32(200).str("type_here");
  EXPECT_EQ(bytesOf(packed), wire.bytes);

  CPackedData reader(packed.data(), packed.size());
  auto back = makeRecord<qenSurvey>();
  back->unpack(&reader);
  EXPECT_STREQ(back->getContext(), "port");
  ASSERT_EQ(back->getQuestionList()->getCount(), 2);
  auto* radioBack = qenSurveyRadioQuestion::dynamicCast(back->getQuestionList()->get(0));
  ASSERT_NE(radioBack, nullptr);
  EXPECT_TRUE(radioBack->getPackUI());
  ASSERT_EQ(radioBack->getChoiceList()->getCount(), 2);
  EXPECT_TRUE(radioBack->getChoiceList()->get(1)->getSelected());
  EXPECT_STREQ(radioBack->getChoiceList()->get(0)->getDescKey(), "red");
  auto* textBack = qenSurveyTextQuestion::dynamicCast(back->getQuestionList()->get(1));
  ASSERT_NE(textBack, nullptr);
  EXPECT_EQ(textBack->getMaxLength(), 200);
}

TEST_F(GameModelTest, ChoiceReadersReplaceWhileQuestionAndAnswerReadersAppend) {
  auto question = makeRecord<qenSurveyListQuestion>();
  question->getChoiceList()->append(choice(1, "one", false).get());
  CPackedData packedQuestion;
  question->pack(&packedQuestion);
  CPackedData questionReader(packedQuestion.data(), packedQuestion.size());
  question->unpack(&questionReader);
  EXPECT_EQ(question->getChoiceList()->getCount(), 1);

  auto answer = makeRecord<qenSurveyListAnswer>();
  answer->getChoiceIdList()->append(5);
  CPackedData packedAnswer;
  answer->pack(&packedAnswer);
  CPackedData answerReader(packedAnswer.data(), packedAnswer.size());
  answer->unpack(&answerReader);
  EXPECT_EQ(answer->getChoiceIdList()->getCount(), 1);

  igSmartPointer<qenSurveyResponse> response = fullResponse();
  CPackedData packedResponse;
  response->pack(&packedResponse);
  CPackedData responseReader(packedResponse.data(), packedResponse.size());
  response->unpack(&responseReader);
  EXPECT_EQ(response->getAnswerList()->getCount(), 6);
}

TEST_F(GameModelTest, FreshRecordsStartWithTheirDefaults) {
  EXPECT_EQ(makeRecord<qenSurveyRadioAnswer>()->getChoiceId(), -1);
  EXPECT_EQ(makeRecord<qenSurveyRadioAnswer>()->getQuestionId(), -1);
  EXPECT_EQ(makeRecord<qenSurveyChoice>()->getId(), -1);
  EXPECT_EQ(makeRecord<qenSurveyTextQuestion>()->getId(), -1);
  EXPECT_EQ(makeRecord<qenSurveyTextQuestion>()->getMaxLength(), 0);
  EXPECT_EQ(makeRecord<qenSurvey>()->getName(), nullptr);
  EXPECT_NE(makeRecord<qenSurvey>()->getQuestionList(), nullptr);
  EXPECT_NE(makeRecord<qenSurveyRadioQuestion>()->getChoiceList(), nullptr);
  EXPECT_NE(makeRecord<qenSurveyResponse>()->getAnswerList(), nullptr);
  EXPECT_NE(makeRecord<qenSurveyListAnswer>()->getChoiceIdList(), nullptr);
}

TEST_F(GameModelTest, TaggedSurveyStartsWithTheStringTag) {
  auto survey = makeRecord<qenSurvey>();
  survey->setName("abc");
  CPackedData packed;
  packed.setDebug(true);
  survey->pack(&packed);
  ASSERT_GE(packed.size(), 7u);
  EXPECT_EQ(std::string(packed.data() + 1, 6), std::string("i\x03\x00"
                                                           "abc",
                                                           6));
  CPackedData reader(packed.data(), packed.size());
  auto back = makeRecord<qenSurvey>();
  back->unpack(&reader);
  EXPECT_STREQ(back->getName(), "abc");
  EXPECT_FALSE(reader.getReadErrorFlag());
}

TEST_F(GameModelTest, CopiedRecordsShareTheirLists) {
  auto survey = makeRecord<qenSurvey>();
  survey->setName("copied");
  qenSurvey copy(*survey);
  EXPECT_STREQ(copy.getName(), "copied");
  EXPECT_EQ(copy.getQuestionList(), survey->getQuestionList());
  auto answer = makeRecord<qenSurveyListAnswer>();
  qenSurveyListAnswer answerCopy(*answer);
  EXPECT_EQ(answerCopy.getChoiceIdList(), answer->getChoiceIdList());
  // A setter takes the new list before it lets the old one go: setting the held list keeps it.
  auto response = makeRecord<qenSurveyResponse>();
  response->setAnswerList(response->getAnswerList());
  ASSERT_NE(response->getAnswerList(), nullptr);
  EXPECT_EQ(response->getAnswerList()->getCount(), 0);
}

}  // namespace surveyTest
