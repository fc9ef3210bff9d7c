#pragma once
// What a rule shows or plays: lines of speech, sounds, an NPC's movable sound, emotes, animations,
// the animation, audio and particle variant suffixes, and a theme-music override on the player's
// client. Only the NPC sound and the music override act in this library; the others carry their
// data for the servers, never validate and change nothing when applied.
#include "BaseKit/config/qenEnums.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/rules/qenServerRule.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

// The nine kinds whose effect is the servers'.
using qenTPresentationServerResult = qenTServerResult<qenResult, ErrorCode::RequirementInvalid, ErrorCode::None>;

class qenResSpeech : public qenTPresentationServerResult {
  IG_DECLARE_CLASS(qenResSpeech, qenResult)

 public:
  IG_FIELD(igStringRef, speech);
  IG_FIELD(bool, withBubble);
  IG_GETSET(speech, Speech)
  IG_GETSET(withBubble, WithBubble)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

// A line said by a speaker made up for it: a known persona, or only a name.
class qenResBogusSpeech : public qenTPresentationServerResult {
  IG_DECLARE_CLASS(qenResBogusSpeech, qenResult)

 public:
  IG_FIELD(igStringRef, speech);
  IG_FIELD(igStringRef, chatOverride);
  IG_FIELD(igStringRef, persona);
  IG_FIELD(igStringRef, personaName);
  IG_GETSET(speech, Speech)
  IG_GETSET(chatOverride, ChatOverride)
  IG_GETSET(persona, Persona)
  IG_GETSET(personaName, PersonaName)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

class qenResSound : public qenTPresentationServerResult {
  IG_DECLARE_CLASS(qenResSound, qenResult)

 public:
  IG_FIELD(float, delay);
  IG_FIELD(igStringRef, placer);
  IG_FIELD(igStringRef, sound);
  IG_FIELD(qenEnums::SOUND_TYPE, soundType);
  IG_GETSET(delay, Delay)
  IG_GETSET(placer, Placer)
  IG_GETSET(sound, Sound)
  IG_GETSET(soundType, SoundType)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

// Gives the context's controlled object its movable sound; the object then replicates it.
class qenResSetNPCSound : public qenResult {
  IG_DECLARE_CLASS(qenResSetNPCSound, qenResult)

 public:
  IG_FIELD(igStringRef, soundEffectName);
  IG_GETSET(soundEffectName, SoundEffectName)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  // Needs the context's controlled object.
  Error validate(const qenRuleParameters* parameters) override;
  // Without a controlled object: a warning and Generic, nothing changed.
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

// Starts or stops the movable sound of the context's controlled object.
class qenResPlayNPCSound : public qenResult {
  IG_DECLARE_CLASS(qenResPlayNPCSound, qenResult)

 public:
  IG_FIELD(bool, playing);
  IG_GETSET(playing, Playing)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

// The random lists are made with the result and read through their getters only.
class qenResEmote : public qenTPresentationServerResult {
  IG_DECLARE_CLASS(qenResEmote, qenResult)

 public:
  IG_FIELD(igStringRef, emote);
  IG_FIELD(igSmartPointer<igStringRefList>, randomEmotes);
  IG_FIELD(igStringRef, followerEmote);
  IG_FIELD(igSmartPointer<igStringRefList>, randomFollowerEmotes);
  IG_FIELD(igStringRef, skillType);
  IG_FIELD(bool, forcePlayEmote);
  IG_GETSET(emote, Emote)
  igStringRefList* getRandomEmotes() const { return _randomEmotes.get(); }
  IG_GETSET(followerEmote, FollowerEmote)
  igStringRefList* getRandomFollowerEmotes() const { return _randomFollowerEmotes.get(); }
  IG_GETSET(skillType, SkillType)
  IG_GETSET(forcePlayEmote, ForcePlayEmote)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

// Fails validation as a misconfigured result rather than an unmet requirement.
class qenResCancelEmote : public qenTServerResult<qenResult, ErrorCode::ResultInvalid, ErrorCode::None> {
  IG_DECLARE_CLASS(qenResCancelEmote, qenResult)

 public:
  IG_FIELD(igStringRef, emote);
  IG_GETSET(emote, Emote)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

class qenResAnimation : public qenTPresentationServerResult {
  IG_DECLARE_CLASS(qenResAnimation, qenResult)

 public:
  IG_FIELD(igStringRef, animation);
  IG_GETSET(animation, Animation)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

class qenResAnimationSuffix : public qenTPresentationServerResult {
  IG_DECLARE_CLASS(qenResAnimationSuffix, qenResult)

 public:
  IG_FIELD(igStringRef, animationSuffix);
  IG_GETSET(animationSuffix, AnimationSuffix)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

class qenResAudioSuffix : public qenTPresentationServerResult {
  IG_DECLARE_CLASS(qenResAudioSuffix, qenResult)

 public:
  IG_FIELD(igStringRef, audioSuffix);
  IG_GETSET(audioSuffix, AudioSuffix)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

class qenResParticleSuffix : public qenTPresentationServerResult {
  IG_DECLARE_CLASS(qenResParticleSuffix, qenResult)

 public:
  IG_FIELD(igStringRef, particleSuffix);
  IG_GETSET(particleSuffix, ParticleSuffix)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

// Sends the character's client one notification override that names only the music
// ("ShowClientNotificationOverride" with the event "AreaAnnouncement").
class qenResOverrideThemeMusic : public qenResult {
  IG_DECLARE_CLASS(qenResOverrideThemeMusic, qenResult)

 public:
  IG_FIELD(igStringRef, musicTheme);
  IG_GETSET(musicTheme, MusicTheme)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  // Needs a music theme.
  Error validate(const qenRuleParameters* parameters) override;
  // Sent to the context's character, or with no target without one; always None.
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

}  // namespace Zez::Qen
