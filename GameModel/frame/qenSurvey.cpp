#include "GameModel/frame/qenSurvey.h"

#include "BaseKit/data/qenPackedObject.h"
#include "GameModel/frame/qenPackedListField.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSurveyChoice, GameModel, IG_CONCRETE)
void qenSurveyChoice::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(descKey).def(nullptr);
  IG_F(id).def(-1);
  IG_F(selected).def(false);
}

IG_IMPLEMENT_CLASS(qenSurveyChoiceList, GameModel, IG_CONCRETE, IG_DEPENDS(qenSurveyChoice))
IG_NO_FIELDS(qenSurveyChoiceList)

IG_IMPLEMENT_CLASS(qenSurveyQuestion, GameModel, IG_ABSTRACT)
void qenSurveyQuestion::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(id).def(-1);
  IG_F(promptKey).def(nullptr);
}

IG_IMPLEMENT_CLASS(qenSurveyChoicesQuestion, GameModel, IG_ABSTRACT, IG_DEPENDS(qenSurveyChoiceList))
void qenSurveyChoicesQuestion::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(choiceList).construct();
  IG_F(packUI).def(false);
}

IG_IMPLEMENT_CLASS(qenSurveyRadioQuestion, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenSurveyRadioQuestion)

IG_IMPLEMENT_CLASS(qenSurveyListQuestion, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenSurveyListQuestion)

IG_IMPLEMENT_CLASS(qenSurveyTextQuestion, GameModel, IG_CONCRETE)
void qenSurveyTextQuestion::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(maxLength).def(0);
  IG_F(defaultTextKey).def(nullptr);
}

IG_IMPLEMENT_CLASS(qenSurveyQuestionList, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenSurveyQuestion, qenSurveyRadioQuestion, qenSurveyListQuestion, qenSurveyTextQuestion))
IG_NO_FIELDS(qenSurveyQuestionList)

IG_IMPLEMENT_CLASS(qenSurvey, GameModel, IG_CONCRETE, IG_DEPENDS(qenSurveyQuestionList))
void qenSurvey::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def(nullptr);
  IG_F(id).def(-1);
  IG_F(descKey).def(nullptr);
  IG_F(titleKey).def(nullptr);
  IG_F(questionList).construct();
  IG_F(context).def(nullptr);
}

IG_IMPLEMENT_CLASS(qenSurveyList, GameModel, IG_CONCRETE | IG_ELEMENT(qenSurvey))
IG_NO_FIELDS(qenSurveyList)

IG_IMPLEMENT_CLASS(qenSurveyAnswer, GameModel, IG_ABSTRACT)
void qenSurveyAnswer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(questionId).def(-1);
}

IG_IMPLEMENT_CLASS(qenSurveyRadioAnswer, GameModel, IG_CONCRETE)
void qenSurveyRadioAnswer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(choiceId).def(-1);
}

IG_IMPLEMENT_CLASS(qenSurveyListAnswer, GameModel, IG_CONCRETE)
void qenSurveyListAnswer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(choiceIdList).construct();
}

IG_IMPLEMENT_CLASS(qenSurveyTextAnswer, GameModel, IG_CONCRETE)
void qenSurveyTextAnswer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(result).def(nullptr);
}

IG_IMPLEMENT_CLASS(qenSurveyAnswerList, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenSurveyAnswer, qenSurveyRadioAnswer, qenSurveyListAnswer, qenSurveyTextAnswer))
IG_NO_FIELDS(qenSurveyAnswerList)

IG_IMPLEMENT_CLASS(qenSurveyResponse, GameModel, IG_CONCRETE, IG_DEPENDS(qenSurveyAnswerList))
void qenSurveyResponse::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def(nullptr);
  IG_F(elapsedTime).def(0);
  IG_F(answerList).construct();
}

// The plain field packing skips the list references; each record then adds its list.

void qenSurveyChoicesQuestion::pack(CPackedData* data) const {
  qenCustomPackObject::pack(data);
  listToPack(_choiceList)->pack(data);
}

void qenSurveyChoicesQuestion::unpack(CPackedData* data) {
  qenCustomPackObject::unpack(data);
  listToUnpack(_choiceList)->unpack(data);
}

void qenSurvey::pack(CPackedData* data) const {
  qenCustomPackObject::pack(data);
  listToPack(_questionList)->pack(data);
}

void qenSurvey::unpack(CPackedData* data) {
  qenCustomPackObject::unpack(data);
  listToUnpack(_questionList)->unpack(data);
}

void qenSurveyListAnswer::pack(CPackedData* data) const {
  qenCustomPackObject::pack(data);
  packDataList(listToPack(_choiceIdList).get(), data);
}

void qenSurveyListAnswer::unpack(CPackedData* data) {
  qenCustomPackObject::unpack(data);
  parseDataList(listToUnpack(_choiceIdList), data);
}

void qenSurveyResponse::pack(CPackedData* data) const {
  qenCustomPackObject::pack(data);
  listToPack(_answerList)->pack(data);
}

void qenSurveyResponse::unpack(CPackedData* data) {
  qenCustomPackObject::unpack(data);
  listToUnpack(_answerList)->unpack(data);
}

}  // namespace Zez::Qen
