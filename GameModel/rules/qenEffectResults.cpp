#include "GameModel/rules/qenEffectResults.h"

#include <string>

#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/text/qenString.h"
#include "GameModel/character/avatar/qenAvatar.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/encounters/qenEncounterEffect.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/ships/combat/qenDamageSummary.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace effectResults {
const char* nameOf(igMetaEnum* meta, int32_t value) {
  const char* name = meta != nullptr ? meta->getEnumName(value) : nullptr;
  return name != nullptr ? name : "";
}

bool isSet(const igStringRef& text) { return text.c_str() != nullptr && text.c_str()[0] != '\0'; }

igStringRef ref(const qenString& formatted) { return igStringRef(static_cast<const char*>(formatted)); }
}  // namespace effectResults

// --- damage ----------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResApplyDamage, GameModel, IG_CONCRETE)
void qenResApplyDamage::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(damageAmount).def(0.0f);
  IG_F(damageArea).def(qenEnums::DAMAGE_AREA_UNKNOWN);
  IG_F(damageType).def(qenEnums::DAMAGE_TYPE_UNKNOWN);
}

Error qenResApplyDamage::validate(const qenRuleParameters* parameters) {
  if (!(_damageAmount > 0.0f)) return ErrorCode::ResultInvalid;
  // The battery group has no single location to hit.
  if (_damageArea == qenEnums::DAMAGE_AREA_UNKNOWN || _damageArea == qenEnums::DAMAGE_AREA_BATTERIES ||
      _damageType == qenEnums::DAMAGE_TYPE_UNKNOWN)
    return ErrorCode::ResultInvalid;
  const qenControlledZoneObject* actor = parameters != nullptr ? parameters->getControlledObj() : nullptr;
  if (actor == nullptr) return ErrorCode::NoControlledObject;
  switch (actor->getControlType()) {
    case qenEnums::ACTOR_SHIP:
    case qenEnums::ACTOR_FORT:
    case qenEnums::ACTOR_AVATAR:
      return ErrorCode::None;
    default:
      return ErrorCode::WrongControlType;
  }
}

Error qenResApplyDamage::apply(qenRuleParameters* parameters) {
  const qenControlledZoneObject* actor = parameters != nullptr ? parameters->getControlledObj() : nullptr;
  const qenEnums::ACTOR_TYPE type = actor != nullptr ? actor->getControlType() : qenEnums::ACTOR_NONE;
  switch (type) {
    case qenEnums::ACTOR_SHIP:
    case qenEnums::ACTOR_FORT:
      applyCombatantDamage(parameters);
      break;
    case qenEnums::ACTOR_AVATAR:
      applyAvatarDamage(parameters);
      break;
    default:
      NETBASE_LOG(LogSevAssert, Log::Encounter, "Invalid control type %s in qenResApplyDamage::apply",
                  effectResults::nameOf(qenEnums::getACTOR_TYPEMetaEnum(), type));
      break;
  }
  return ErrorCode::None;
}

void qenResApplyDamage::applyCombatantDamage(qenRuleParameters* parameters) const {
  qenCombatantView* view = parameters->getControlledCombatantView();
  if (view == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Encounter,
                "qenResApplyDamage::applyCombatantDamage called without a controlled combatant view in the rule "
                "parameters.");
    return;
  }
  qenDamageSummary* summary = view->getDamageSummary();
  float dealt = 0.0f;
  if (_damageArea == qenEnums::DAMAGE_AREA_CREW) {
    dealt = static_cast<float>(view->injureCrew(_damageAmount));
  } else if (summary != nullptr) {
    dealt = summary->addDamage(_damageArea, 0, _damageAmount, _damageType, 0.0f, 0.0f, 0.0f, 1.0f);
  }
  view->addStructureDamageEntry(getGlobalTimeAsLong(), dealt);
  if (_damageArea != qenEnums::DAMAGE_AREA_STRUCTURE || view->getIntegrity(qenEnums::DAMAGE_AREA_STRUCTURE, 0) > 0.0f)
    return;
  if (summary != nullptr && qenBlockingEffect::isBlockingEffect(*view, "DestroyStructure")) {
    summary->removeDamage(qenEnums::DAMAGE_AREA_STRUCTURE, 0, 1.0f);
  } else {
    view->beginDoom(0.0f);
  }
}

void qenResApplyDamage::applyAvatarDamage(qenRuleParameters* parameters) const {
  qenAvatar* avatar = parameters->getControlledAvatar();
  if (avatar == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Encounter,
                "qenResApplyDamage::applyAvatarDamage called without a controlled avatar in the rule parameters.");
    return;
  }
  qenDamageSummary* summary = avatar->getDamageSummary();
  // An avatar holds only its life: damage to an area it does not have neither hurts nor kills it.
  if (summary == nullptr || summary->getDamageAreaIndex(_damageArea, 0) < 0) return;
  const float dealt = summary->addDamage(_damageArea, 0, _damageAmount, _damageType, 0.0f, 0.0f, 0.0f, 1.0f);
  if (dealt > 0.0f) {
    if (qenGameEffectContainer* effects = avatar->getEffectContainer())
      effects->removeEffectsByEventName("AvatarDamage");
  }
  if (summary->getIntegrity(_damageArea, 0) > 0.0f) return;
  if (qenBlockingEffect::isBlockingEffect(*avatar, "KillAvatar")) {
    summary->removeDamage(qenEnums::DAMAGE_AREA_AVATAR_LIFE, 0, 1.0f);
  } else {
    avatar->die(true);
  }
}

igStringRef qenResApplyDamage::getDescription() {
  return effectResults::ref(qenString::format("Apply %.2f %s damage to the %s", static_cast<double>(_damageAmount),
                                              effectResults::nameOf(qenEnums::getDAMAGE_TYPEMetaEnum(), _damageType),
                                              effectResults::nameOf(qenEnums::getDamageAreaMetaEnum(), _damageArea)));
}

// --- add effect ------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResAddEffect, GameModel, IG_CONCRETE)
void qenResAddEffect::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(effectName);
  IG_F(durationMult).def(1.0f);
  IG_F(intensityMult).def(1.0f);
}

Error qenResAddEffect::validate(const qenRuleParameters* parameters) {
  const bool receiver =
      parameters != nullptr && (parameters->getControlledObj() != nullptr || parameters->getCharacter() != nullptr);
  return receiver && effectResults::isSet(_effectName) ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenResAddEffect::apply(qenRuleParameters* parameters) {
  if (parameters == nullptr || !effectResults::isSet(_effectName)) return ErrorCode::RequirementInvalid;
  igSmartPointer<qenGameEffect> effect = qenEncounterEffect::createEncounterEffect(_effectName.c_str());
  // Neither the named template nor the generic one exists (the manager has logged it).
  if (!effect) return ErrorCode::Generic;
  effect->setDurationMult(_durationMult);
  effect->setIntensityMult(_intensityMult);
  effect->setExpireTargetShared(static_cast<float>(getGlobalTime()) + effect->getCalcDuration());
  if (qenControlledZoneObject* actor = parameters->getControlledObj()) {
    actor->addEffect(effect.get());
    return ErrorCode::None;
  }
  qenCharacter* character = parameters->getCharacter();
  qenGameEffectContainer* masterEffects = character != nullptr ? character->getMasterEffects() : nullptr;
  if (masterEffects != nullptr && effect->getIsMasterEffect()) {
    masterEffects->addEffect(effect);
    return ErrorCode::None;
  }
  NETBASE_LOG(LogSevAssert, Log::GameEffects, "Can not add effect %s because it is not a master effect!",
              _effectName.c_str());
  return ErrorCode::Generic;
}

igStringRef qenResAddEffect::getDescription() {
  return igStringRef(
      (std::string("Add effect: ") + (_effectName.c_str() != nullptr ? _effectName.c_str() : "")).c_str());
}

// --- remove effect ---------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResRemoveEffect, GameModel, IG_CONCRETE)
void qenResRemoveEffect::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(effectName);
}

Error qenResRemoveEffect::validate(const qenRuleParameters* parameters) {
  const bool actor = parameters != nullptr && parameters->getControlledObj() != nullptr;
  return actor && effectResults::isSet(_effectName) ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenResRemoveEffect::apply(qenRuleParameters* parameters) {
  qenControlledZoneObject* actor = parameters != nullptr ? parameters->getControlledObj() : nullptr;
  if (actor != nullptr && effectResults::isSet(_effectName)) actor->removeEffectsByName(_effectName.c_str());
  return ErrorCode::None;
}

igStringRef qenResRemoveEffect::getDescription() {
  return igStringRef(
      (std::string("Remove effect: ") + (_effectName.c_str() != nullptr ? _effectName.c_str() : "")).c_str());
}

// --- the zone server's kinds -----------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResAddHate, GameModel, IG_CONCRETE)
void qenResAddHate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(hateAmount).def(0.0f);
  IG_F(singleRandomTarget).def(false);
  IG_F(scrambleTargets).def(false);
}

igStringRef qenResAddHate::getDescription() {
  return effectResults::ref(qenString::format(
      "Add %f hate for a specific enemy, scrambled = %s, singleRandomTarget = %s", static_cast<double>(_hateAmount),
      _scrambleTargets ? "true" : "false", _singleRandomTarget ? "true" : "false"));
}

IG_IMPLEMENT_CLASS(qenResSetAvatarPiece, GameModel, IG_CONCRETE)
void qenResSetAvatarPiece::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(pieceList);
  IG_F(temporary).def(false);
}

}  // namespace Zez::Qen
