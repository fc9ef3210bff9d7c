#include "GameModel/rules/qenPresentationResults.h"

#include <string>

#include "BaseKit/config/qenPreferences.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/rules/qenRuleText.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace presentationResults {

qenControlledZoneObject* controlledObjectOf(const qenRuleParameters* parameters) {
  return parameters != nullptr ? parameters->getControlledObj() : nullptr;
}

Error needsControlledObject(const qenRuleParameters* parameters) {
  return controlledObjectOf(parameters) != nullptr ? ErrorCode::None : ErrorCode::ResultInvalid;
}

}  // namespace presentationResults

using ruleText::textOf;

// --- speech --------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResSpeech, GameModel, IG_CONCRETE)
void qenResSpeech::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(speech).def("");
  IG_F(withBubble).def(false);
}

igStringRef qenResSpeech::getDescription() {
  return ruleText::text(qenString::format("Say text%s: %s", _withBubble ? " (with bubble)" : "", textOf(_speech)));
}

IG_IMPLEMENT_CLASS(qenResBogusSpeech, GameModel, IG_CONCRETE)
void qenResBogusSpeech::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(speech).def("");
  IG_F(chatOverride).def("");
  IG_F(persona).def("");
  IG_F(personaName).def("");
}

igStringRef qenResBogusSpeech::getDescription() {
  if (ruleText::isSet(_persona)) {
    return ruleText::text(qenString::format("Say text: %s from persona %s", textOf(_speech), textOf(_persona)));
  }
  return ruleText::text(
      qenString::format("Say text: %s using fake persona named %s", textOf(_speech), textOf(_personaName)));
}

// --- sounds --------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResSound, GameModel, IG_CONCRETE)
void qenResSound::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(delay).def(0.0f);
  IG_F(placer).def("");
  IG_F(sound).def("");
  IG_F(soundType).def(qenEnums::ST_LOCAL);
}

igStringRef qenResSound::getDescription() { return ruleText::text(qenString::format("Play sound %s", textOf(_sound))); }

IG_IMPLEMENT_CLASS(qenResSetNPCSound, GameModel, IG_CONCRETE)
void qenResSetNPCSound::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(soundEffectName).def("");
}

Error qenResSetNPCSound::validate(const qenRuleParameters* parameters) {
  return presentationResults::needsControlledObject(parameters);
}

Error qenResSetNPCSound::apply(qenRuleParameters* parameters) {
  qenControlledZoneObject* object = presentationResults::controlledObjectOf(parameters);
  if (object == nullptr) {
    NETBASE_LOG(LogSevWarning, Log::Encounter, "qenZoneResSetNPCSound: the target agent had no controlled object");
    return ErrorCode::Generic;
  }
  object->setSoundEffectName(textOf(_soundEffectName));
  object->markDirty();
  return ErrorCode::None;
}

igStringRef qenResSetNPCSound::getDescription() {
  return ruleText::text(qenString::format("Set the NPC's movable sound to %s", textOf(_soundEffectName)));
}

IG_IMPLEMENT_CLASS(qenResPlayNPCSound, GameModel, IG_CONCRETE)
void qenResPlayNPCSound::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(playing).def(true);
}

Error qenResPlayNPCSound::validate(const qenRuleParameters* parameters) {
  return presentationResults::needsControlledObject(parameters);
}

Error qenResPlayNPCSound::apply(qenRuleParameters* parameters) {
  qenControlledZoneObject* object = presentationResults::controlledObjectOf(parameters);
  if (object == nullptr) {
    NETBASE_LOG(LogSevWarning, Log::Encounter, "qenZoneResPlayNPCSound: the target agent had no controlled object");
    return ErrorCode::Generic;
  }
  object->setSoundEffectPlaying(_playing);
  object->markDirty();
  return ErrorCode::None;
}

igStringRef qenResPlayNPCSound::getDescription() {
  return ruleText::text(qenString::format("%s the participant's movable sound", _playing ? "Play" : "Stop"));
}

// --- emotes and animations -----------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResEmote, GameModel, IG_CONCRETE, IG_DEPENDS(igStringRefList))
void qenResEmote::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(emote).def("");
  IG_F(randomEmotes).construct();
  IG_F(followerEmote).def("");
  IG_F(randomFollowerEmotes).construct();
  IG_F(skillType).def("-");
  IG_F(forcePlayEmote).def(true);
}

igStringRef qenResEmote::getDescription() {
  return ruleText::text(qenString::format("Play emote %s, skill type: %s", textOf(_emote), textOf(_skillType)));
}

IG_IMPLEMENT_CLASS(qenResCancelEmote, GameModel, IG_CONCRETE)
void qenResCancelEmote::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(emote).def("");
}

igStringRef qenResCancelEmote::getDescription() {
  return ruleText::text(qenString::format("Cancels the emote on the character %s", textOf(_emote)));
}

IG_IMPLEMENT_CLASS(qenResAnimation, GameModel, IG_CONCRETE)
void qenResAnimation::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(animation).def("");
}

igStringRef qenResAnimation::getDescription() {
  return ruleText::text(qenString::format("Play animation %s", textOf(_animation)));
}

IG_IMPLEMENT_CLASS(qenResAnimationSuffix, GameModel, IG_CONCRETE)
void qenResAnimationSuffix::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(animationSuffix).def("");
}

igStringRef qenResAnimationSuffix::getDescription() {
  return ruleText::text(qenString::format("Set animation suffix %s", textOf(_animationSuffix)));
}

IG_IMPLEMENT_CLASS(qenResAudioSuffix, GameModel, IG_CONCRETE)
void qenResAudioSuffix::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(audioSuffix).def("");
}

igStringRef qenResAudioSuffix::getDescription() {
  return ruleText::text(qenString::format("Set audio suffix %s", textOf(_audioSuffix)));
}

IG_IMPLEMENT_CLASS(qenResParticleSuffix, GameModel, IG_CONCRETE)
void qenResParticleSuffix::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(particleSuffix).def("");
}

igStringRef qenResParticleSuffix::getDescription() {
  return ruleText::text(qenString::format("Set particle suffix %s", textOf(_particleSuffix)));
}

// --- theme music ---------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResOverrideThemeMusic, GameModel, IG_CONCRETE)
void qenResOverrideThemeMusic::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(musicTheme).def("");
}

Error qenResOverrideThemeMusic::validate(const qenRuleParameters*) {
  return ruleText::isSet(_musicTheme) ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenResOverrideThemeMusic::apply(qenRuleParameters* parameters) {
  igSmartPointer<qenClientNotificationOverride> presentation = qenClientNotificationOverride::_instantiateRef();
  presentation->setMusicOverride(textOf(_musicTheme));
  igSmartPointer<qenStringKeyDesc> keyDesc = qenStringKeyDesc::_instantiateRef();
  qenCharacter* character = parameters != nullptr ? parameters->getCharacter() : nullptr;
  ShowClientNotificationOverride call{igSmartPointer<qenSharedObject>(character)};
  call(std::string("AreaAnnouncement"), keyDesc.get(), presentation.get(), nullptr);
  return ErrorCode::None;
}

igStringRef qenResOverrideThemeMusic::getDescription() {
  return ruleText::text(qenString::format("Override current theme music with %s", textOf(_musicTheme)));
}

}  // namespace Zez::Qen
