#include "GameModel/rules/qenMessageResults.h"

#include <string>

#include "GameModel/character/qenCharacter.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/rules/qenRuleText.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

using ruleText::textOf;

IG_IMPLEMENT_CLASS(qenResAreaAnnouncement, GameModel, IG_CONCRETE)
void qenResAreaAnnouncement::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(clientEventName).def("AreaAnnouncement");
  IG_F(chatChannelName).def("Area");
  IG_F(hudOverride).def("");
  IG_F(chatOverride).def("");
  IG_F(bubbleOverride).def("");
  IG_F(popupOverride).def("");
  IG_F(popupCancelOverride).def("");
  IG_F(audioOverride).def("");
  IG_F(musicOverride).def("");
}

Error qenResAreaAnnouncement::validate(const qenRuleParameters*) {
  return ruleText::isSet(_clientEventName) && ruleText::isSet(_chatChannelName) ? ErrorCode::None
                                                                                : ErrorCode::RequirementInvalid;
}

igStringRef qenResAreaAnnouncement::getDescription() {
  return ruleText::text(qenString::format(
      "Announce with client event %s to %s chat: hud=%s, chat=%s, bubble=%s, popup=%s, cancel=%s, audio=%s, Pri=%d",
      textOf(_clientEventName), textOf(_chatChannelName), textOf(_hudOverride), textOf(_chatOverride),
      textOf(_bubbleOverride), textOf(_popupOverride), textOf(_popupCancelOverride), textOf(_audioOverride),
      _priority));
}

IG_IMPLEMENT_CLASS(qenResFloatingMessage, GameModel, IG_CONCRETE)
void qenResFloatingMessage::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(eventName).def("");
}

igStringRef qenResFloatingMessage::getDescription() {
  return ruleText::text(qenString::format("Show custom floating message %s", textOf(_eventName)));
}

IG_IMPLEMENT_CLASS(qenResShowSurvey, GameModel, IG_CONCRETE)
void qenResShowSurvey::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(surveyName).def("");
  IG_F(context).def("");
}

Error qenResShowSurvey::validate(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getZonePlayer() != nullptr ? ErrorCode::None
                                                                         : ErrorCode::RequirementInvalid;
}

igStringRef qenResShowSurvey::getDescription() {
  return ruleText::text(
      qenString::format("Show user survey %s with context %s", textOf(_surveyName), textOf(_context)));
}

IG_IMPLEMENT_CLASS(qenResWebEvent, GameModel, IG_CONCRETE, IG_DEPENDS(igStringRefList))
void qenResWebEvent::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(eventType).def("");
  IG_F(extraParams).construct();
  IG_F(extraValues).construct();
}

Error qenResWebEvent::validate(const qenRuleParameters*) {
  const int32_t params = _extraParams ? _extraParams->getCount() : 0;
  const int32_t values = _extraValues ? _extraValues->getCount() : 0;
  return ruleText::isSet(_eventType) && params == values ? ErrorCode::None : ErrorCode::ResultInvalid;
}

igStringRef qenResWebEvent::getDescription() {
  return ruleText::text(
      qenString::format("Send a web event of type '%s'", ruleText::isSet(_eventType) ? textOf(_eventType) : "UNKNOWN"));
}

IG_IMPLEMENT_CLASS(qenResSystemMail, GameModel, IG_CONCRETE, IG_DEPENDS(qenKeySubstitutionPairList))
void qenResSystemMail::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sender).def("default_system_mail_sender");
  IG_F(senderKeySubs).construct();
  IG_F(subject).def("");
  IG_F(subjectKeySubs).construct();
  IG_F(body).def("");
  IG_F(bodyKeySubs).construct();
}

igStringRef qenResSystemMail::getDescription() {
  return ruleText::text(qenString::format("Sending a system mail from %s, subjectKey: %s, bodyKey %s", textOf(_sender),
                                          textOf(_subject), textOf(_body)));
}

IG_IMPLEMENT_CLASS(qenResEvent, GameModel, IG_CONCRETE, IG_DEPENDS(igStringRefList))
void qenResEvent::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(eventNames).construct();
}

igStringRef qenResEvent::getDescription() {
  const char* first = _eventNames && _eventNames->getCount() > 0 ? _eventNames->get(0) : nullptr;
  return ruleText::text(qenString::format("Run encounter event: %s", first != nullptr ? first : "(unknown)"));
}

IG_IMPLEMENT_CLASS(qenResRunCommand, GameModel, IG_CONCRETE)
void qenResRunCommand::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(command).def("");
  IG_F(param).def("");
}

Error qenResRunCommand::validate(const qenRuleParameters*) {
  return ruleText::isSet(_command) ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenResRunCommand::apply(qenRuleParameters* parameters) {
  qenCharacter* character = parameters != nullptr ? parameters->getCharacter() : nullptr;
  DoCommand call{igSmartPointer<qenSharedObject>(character)};
  call(std::string(textOf(_command)), std::string(textOf(_param)));
  return ErrorCode::None;
}

igStringRef qenResRunCommand::getDescription() {
  return describeWithTail(qenString::format("Run Command '%s %s'", textOf(_command), textOf(_param)));
}

}  // namespace Zez::Qen
