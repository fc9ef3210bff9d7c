#pragma once
// Surveys the server puts in front of a player, and the player's response. Both are packed
// records; mixed lists put the string id of each element's class name before it, so the class
// names below are part of the wire form.
#include <cstdint>

#include "BaseKit/data/qenPackedContainers.h"
#include "ModelBase/calls/RpcWords.h"

namespace Zez::Qen {

class qenSurveyChoice : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenSurveyChoice, qenCustomPackObject)

 public:
  IG_FIELD(igStringRef, descKey);
  IG_FIELD(int32_t, id);
  IG_FIELD(bool, selected);

  IG_GETSET(descKey, DescKey)
  IG_GETSET(id, Id)
  IG_GETSET(selected, Selected)
};

// One kind of element, packed without class ids; reading empties the list first.
class qenSurveyChoiceList : public qenTCustomPackObjectList<qenSurveyChoice> {
  IG_DECLARE_CLASS(qenSurveyChoiceList, qenTCustomPackObjectList<qenSurveyChoice>)
};

class qenSurveyQuestion : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenSurveyQuestion, qenCustomPackObject)

 public:
  IG_FIELD(int32_t, id);
  IG_FIELD(igStringRef, promptKey);

  IG_GETSET(id, Id)
  IG_GETSET(promptKey, PromptKey)
};

class qenSurveyChoicesQuestion : public qenSurveyQuestion {
  IG_DECLARE_CLASS(qenSurveyChoicesQuestion, qenSurveyQuestion)

 public:
  IG_FIELD(igSmartPointer<qenSurveyChoiceList>, choiceList);
  IG_FIELD(bool, packUI);

  IG_GETSET(choiceList, ChoiceList)
  IG_GETSET(packUI, PackUI)

  // The fields, then the choices.
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
};

// At most one choice.
class qenSurveyRadioQuestion : public qenSurveyChoicesQuestion {
  IG_DECLARE_CLASS(qenSurveyRadioQuestion, qenSurveyChoicesQuestion)
};

// Any number of choices.
class qenSurveyListQuestion : public qenSurveyChoicesQuestion {
  IG_DECLARE_CLASS(qenSurveyListQuestion, qenSurveyChoicesQuestion)
};

class qenSurveyTextQuestion : public qenSurveyQuestion {
  IG_DECLARE_CLASS(qenSurveyTextQuestion, qenSurveyQuestion)

 public:
  IG_FIELD(int32_t, maxLength);
  IG_FIELD(igStringRef, defaultTextKey);

  IG_GETSET(maxLength, MaxLength)
  IG_GETSET(defaultTextKey, DefaultTextKey)
};

// Mixed kinds, each after its class id; reading appends.
class qenSurveyQuestionList : public qenTPolyPackObjectList<qenSurveyQuestion> {
  IG_DECLARE_CLASS(qenSurveyQuestionList, qenTPolyPackObjectList<qenSurveyQuestion>)
};

class qenSurvey : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenSurvey, qenCustomPackObject)

 public:
  IG_FIELD(igStringRef, name);
  IG_FIELD(int32_t, id);
  IG_FIELD(igStringRef, descKey);
  IG_FIELD(igStringRef, titleKey);
  IG_FIELD(igSmartPointer<qenSurveyQuestionList>, questionList);
  IG_FIELD(igStringRef, context);

  IG_GETSET(name, Name)
  IG_GETSET(id, Id)
  IG_GETSET(descKey, DescKey)
  IG_GETSET(titleKey, TitleKey)
  IG_GETSET(questionList, QuestionList)
  IG_GETSET(context, Context)

  // The five value fields, then the questions.
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
};

// The client's queue of surveys waiting to be shown; not packed.
class qenSurveyList : public igTObjectList<qenSurvey> {
  IG_DECLARE_CLASS(qenSurveyList, igTObjectList<qenSurvey>)
};

class qenSurveyAnswer : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenSurveyAnswer, qenCustomPackObject)

 public:
  IG_FIELD(int32_t, questionId);
  IG_GETSET(questionId, QuestionId)
};

class qenSurveyRadioAnswer : public qenSurveyAnswer {
  IG_DECLARE_CLASS(qenSurveyRadioAnswer, qenSurveyAnswer)

 public:
  // -1 when nothing was chosen.
  IG_FIELD(int32_t, choiceId);
  IG_GETSET(choiceId, ChoiceId)
};

class qenSurveyListAnswer : public qenSurveyAnswer {
  IG_DECLARE_CLASS(qenSurveyListAnswer, qenSurveyAnswer)

 public:
  IG_FIELD(igSmartPointer<igIntList>, choiceIdList);
  IG_GETSET(choiceIdList, ChoiceIdList)

  // The question id, then the chosen ids as one data list.
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
};

class qenSurveyTextAnswer : public qenSurveyAnswer {
  IG_DECLARE_CLASS(qenSurveyTextAnswer, qenSurveyAnswer)

 public:
  IG_FIELD(igStringRef, result);
  IG_GETSET(result, Result)
};

class qenSurveyAnswerList : public qenTPolyPackObjectList<qenSurveyAnswer> {
  IG_DECLARE_CLASS(qenSurveyAnswerList, qenTPolyPackObjectList<qenSurveyAnswer>)
};

class qenSurveyResponse : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenSurveyResponse, qenCustomPackObject)

 public:
  IG_FIELD(igStringRef, name);
  IG_FIELD(int32_t, elapsedTime);
  IG_FIELD(igSmartPointer<qenSurveyAnswerList>, answerList);

  IG_GETSET(name, Name)
  IG_GETSET(elapsedTime, ElapsedTime)
  IG_GETSET(answerList, AnswerList)

  // Name and seconds, then the answers.
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
};

using w_qenSurveyRef = qenRpcByContents<qenSurvey, "qenSurveyRef">;
using w_qenSurveyResponseRef = qenRpcByContents<qenSurveyResponse, "qenSurveyResponseRef">;

}  // namespace Zez::Qen
