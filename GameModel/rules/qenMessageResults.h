#pragma once
// Results through which a rule tells a player or a service something: area announcements,
// floating messages, surveys, web events, system mails, encounter events and a console command
// run on the player's client. Only the command acts in this library; the others carry their
// configuration and answer fixed codes, their effects being the servers'.
#include "GameModel/rules/qenMissionCharacterRules.h"
#include "GameModel/rules/qenResult.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenResAreaAnnouncement : public qenResult {
  IG_DECLARE_CLASS(qenResAreaAnnouncement, qenResult)

 public:
  IG_FIELD(igStringRef, clientEventName);
  IG_FIELD(igStringRef, chatChannelName);
  IG_FIELD(igStringRef, hudOverride);
  IG_FIELD(igStringRef, chatOverride);
  IG_FIELD(igStringRef, bubbleOverride);
  IG_FIELD(igStringRef, popupOverride);
  IG_FIELD(igStringRef, popupCancelOverride);
  IG_FIELD(igStringRef, audioOverride);
  IG_FIELD(igStringRef, musicOverride);

  IG_GETSET(clientEventName, ClientEventName)
  IG_GETSET(chatChannelName, ChatChannelName)
  IG_GETSET(hudOverride, HudOverride)
  IG_GETSET(chatOverride, ChatOverride)
  IG_GETSET(bubbleOverride, BubbleOverride)
  IG_GETSET(popupOverride, PopupOverride)
  IG_GETSET(popupCancelOverride, PopupCancelOverride)
  IG_GETSET(audioOverride, AudioOverride)
  IG_GETSET(musicOverride, MusicOverride)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  // Needs both the client event and the chat channel.
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters*) override { return ErrorCode::Generic; }
  igStringRef getDescription() override;
};

class qenResFloatingMessage : public qenResult {
  IG_DECLARE_CLASS(qenResFloatingMessage, qenResult)

 public:
  IG_FIELD(igStringRef, eventName);
  IG_GETSET(eventName, EventName)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::RequirementInvalid; }
  Error apply(qenRuleParameters*) override { return ErrorCode::None; }
  igStringRef getDescription() override;
};

class qenResShowSurvey : public qenResult {
  IG_DECLARE_CLASS(qenResShowSurvey, qenResult)

 public:
  IG_FIELD(igStringRef, surveyName);
  IG_FIELD(igStringRef, context);
  IG_GETSET(surveyName, SurveyName)
  IG_GETSET(context, Context)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  // Needs the context's zone player, which only a zone server's context holds.
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters*) override { return ErrorCode::None; }
  igStringRef getDescription() override;
};

// The n-th extra value is the value of the n-th extra parameter.
class qenResWebEvent : public qenResult {
  IG_DECLARE_CLASS(qenResWebEvent, qenResult)

 public:
  IG_FIELD(igStringRef, eventType);
  IG_FIELD(igSmartPointer<igStringRefList>, extraParams);
  IG_FIELD(igSmartPointer<igStringRefList>, extraValues);

  IG_GETSET(eventType, EventType)
  igStringRefList* getExtraParams() const { return _extraParams.get(); }
  void setExtraParams(igStringRefList* list) { _extraParams = list; }
  igStringRefList* getExtraValues() const { return _extraValues.get(); }
  void setExtraValues(igStringRefList* list) { _extraValues = list; }

  RESULT_TYPE getResultType() const override { return RES_UNKNOWN; }
  // Needs the event type and as many values as parameters.
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters*) override { return ErrorCode::Generic; }
  igStringRef getDescription() override;
};

// Sender, subject and body are text keys; each substitution list names its text's arguments.
class qenResSystemMail : public qenResult {
  IG_DECLARE_CLASS(qenResSystemMail, qenResult)

 public:
  IG_FIELD(igStringRef, sender);
  IG_FIELD(igSmartPointer<qenKeySubstitutionPairList>, senderKeySubs);
  IG_FIELD(igStringRef, subject);
  IG_FIELD(igSmartPointer<qenKeySubstitutionPairList>, subjectKeySubs);
  IG_FIELD(igStringRef, body);
  IG_FIELD(igSmartPointer<qenKeySubstitutionPairList>, bodyKeySubs);

  IG_GETSET(sender, Sender)
  qenKeySubstitutionPairList* getSenderKeySubs() const { return _senderKeySubs.get(); }
  void setSenderKeySubs(qenKeySubstitutionPairList* list) { _senderKeySubs = list; }
  IG_GETSET(subject, Subject)
  qenKeySubstitutionPairList* getSubjectKeySubs() const { return _subjectKeySubs.get(); }
  void setSubjectKeySubs(qenKeySubstitutionPairList* list) { _subjectKeySubs = list; }
  IG_GETSET(body, Body)
  qenKeySubstitutionPairList* getBodyKeySubs() const { return _bodyKeySubs.get(); }
  void setBodyKeySubs(qenKeySubstitutionPairList* list) { _bodyKeySubs = list; }

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::RequirementInvalid; }
  Error apply(qenRuleParameters*) override { return ErrorCode::None; }
  igStringRef getDescription() override;
};

class qenResEvent : public qenResult {
  IG_DECLARE_CLASS(qenResEvent, qenResult)

 public:
  IG_FIELD(igSmartPointer<igStringRefList>, eventNames);
  igStringRefList* getEventNames() const { return _eventNames.get(); }
  void setEventNames(igStringRefList* list) { _eventNames = list; }

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::RequirementInvalid; }
  Error apply(qenRuleParameters*) override { return ErrorCode::None; }
  igStringRef getDescription() override;
};

// Sends the command and its parameter to the character's client ("DoCommand"), which runs them
// as one console line. Only the sending is here: the client decides what it accepts.
class qenResRunCommand : public qenResult {
  IG_DECLARE_CLASS(qenResRunCommand, qenResult)

 public:
  IG_FIELD(igStringRef, command);
  IG_FIELD(igStringRef, param);
  IG_GETSET(command, Command)
  IG_GETSET(param, Param)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  // Needs a command; the parameter may be empty.
  Error validate(const qenRuleParameters* parameters) override;
  // Sends the call to the context's character, or with no target without one; always None.
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

}  // namespace Zez::Qen
