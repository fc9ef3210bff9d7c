#include "GameModel/skills/effects/qenChannelingEffect.h"

#include "GameModel/encounters/qenEncounter.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "GameModel/triggers/qenTriggerKinds.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenChannelingEffect, GameModel, IG_CONCRETE)
void qenChannelingEffect::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(floatyName);
  IG_F(floatyIconName);
}

IG_IMPLEMENT_CLASS(qenChannelingEffectTemplate, GameModel, IG_CONCRETE, IG_DEPENDS(qenChannelingEffect))
void qenChannelingEffectTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(interruptedResults);
}

bool qenChannelingEffectTemplate::init(igRegistry* registry, int section) {
  const bool read = qenGameEffectTemplate::init(registry, section);
  _interruptedResults = readCompiledResults(registry, section, "interruptedResults");
  return read;
}

igSmartPointer<qenGameEffect> qenChannelingEffectTemplate::makeEffect() {
  igSmartPointer<qenChannelingEffect> made = qenChannelingEffect::_instantiateRef();
  return igSmartPointer<qenGameEffect>(made.get());
}

namespace channelingEffect {

igSmartPointer<qenRuleParameters> parametersFor(qenControlledZoneObject* object) {
  qenEncounter* encounter = qenEncounter::getInstance();
  if (object == nullptr || encounter == nullptr) return nullptr;
  return encounter->buildRuleParam(object);
}

}  // namespace channelingEffect

qenChannelingTrigger* qenChannelingEffect::getTrigger() const {
  return static_cast<qenChannelingTrigger*>(_channelTrigger.get());
}

void qenChannelingEffect::setTrigger(qenChannelingTrigger* trigger) {
  _channelTrigger = trigger;
  if (trigger == nullptr) return;
  if (trigger->getBaseDuration() > 0) setCalcDuration(static_cast<float>(trigger->getBaseDuration()));
  if (isSet(trigger->getFloatyName())) setFloatyName(trigger->getFloatyName());
  if (isSet(trigger->getFloatyIconName())) setFloatyIconName(trigger->getFloatyIconName());
}

bool qenChannelingEffect::onStart(qenSharedObject* owner) {
  qenGameEffect::onStart(owner);
  igSmartPointer<qenChannelingTrigger> trigger(getTrigger());
  if (!trigger) {
    NETBASE_LOG(LogSevError, Log::GameEffects, "%s: onStart() called, but trigger was null, returning!",
                getEffectType());
    return true;
  }
  if (owner == nullptr || !owner->isOfType(qenControlledZoneObject::getClassMeta())) {
    NETBASE_LOG(LogSevError, Log::GameEffects,
                "%s: onStart() called, but patron is not a controlled zone object, returning!", getEffectType());
    return true;
  }
  auto* object = static_cast<qenControlledZoneObject*>(owner);
  igSmartPointer<qenRuleParameters> parameters = channelingEffect::parametersFor(object);
  if (!parameters) {
    NETBASE_LOG(LogSevError, Log::GameEffects,
                "%s: onStart() called, but couldn't build parameters, is this a derelict?", getEffectType());
    return true;
  }
  if (qenResultList* results = trigger->getStartResults()) results->apply(parameters.get(), RES_UNKNOWN);
  trigger->addParticipant(object);
  return false;
}

void qenChannelingEffect::onFinish(qenSharedObject* owner) {
  const bool completed = getExpireTargetShared() <= static_cast<float>(getGlobalTime());
  igSmartPointer<qenChannelingTrigger> trigger(getTrigger());
  if (!trigger) {
    NETBASE_LOG(LogSevError, Log::GameEffects, "%s: onFinish() called, but trigger was null, returning!",
                getEffectType());
    return;
  }
  if (owner == nullptr || !owner->isOfType(qenControlledZoneObject::getClassMeta())) {
    NETBASE_LOG(LogSevError, Log::GameEffects,
                "%s: onFinish() called, but patron is not a controlled zone object, returning!", getEffectType());
    return;
  }
  auto* object = static_cast<qenControlledZoneObject*>(owner);
  trigger->removeParticipant(object, completed);
  igSmartPointer<qenRuleParameters> parameters = channelingEffect::parametersFor(object);
  if (!parameters) {
    NETBASE_LOG(LogSevError, Log::GameEffects,
                "%s: onFinish() called, but couldn't build parameters, is this a derelict?", getEffectType());
    return;
  }
  if (completed) {
    qenGameEffect::onFinish(owner);
    if (qenResultList* results = trigger->getFinishResults()) results->apply(parameters.get(), RES_UNKNOWN);
    return;
  }
  const qenGameEffectTemplate* effectTemplate = getEffectTemplate();
  if (effectTemplate != nullptr && effectTemplate->getFinishEvent() != -1) {
    owner->eventAllListeners(static_cast<Event>(effectTemplate->getFinishEvent()));
  }
  if (effectTemplate == nullptr || !effectTemplate->isOfType(qenChannelingEffectTemplate::getClassMeta())) {
    NETBASE_LOG(LogSevError, Log::GameEffects, "%s: onFinish() called, but template not found!", getEffectType());
    return;
  }
  const auto* channeling = static_cast<const qenChannelingEffectTemplate*>(effectTemplate);
  if (qenCompiledResults* results = channeling->getInterruptedResults()) results->applyResults(owner);
  if (qenResultList* results = trigger->getInterruptResults()) results->apply(parameters.get(), RES_UNKNOWN);
}

void qenChannelingEffect::channelStarted(qenControlledZoneObject* object) {
  igSmartPointer<qenChannelingTrigger> trigger(getTrigger());
  if (!trigger) return;
  igSmartPointer<qenRuleParameters> parameters = channelingEffect::parametersFor(object);
  if (!parameters) return;
  if (qenResultList* results = trigger->getStartResults()) results->apply(parameters.get(), RES_UNKNOWN);
  trigger->addParticipant(object);
}

void qenChannelingEffect::channelFinished(qenControlledZoneObject* object, bool completed) {
  igSmartPointer<qenChannelingTrigger> trigger(getTrigger());
  if (!trigger || object == nullptr) return;
  trigger->removeParticipant(object, completed);
  igSmartPointer<qenRuleParameters> parameters = channelingEffect::parametersFor(object);
  if (!parameters) return;
  qenResultList* results = completed ? trigger->getFinishResults() : trigger->getInterruptResults();
  if (results != nullptr) results->apply(parameters.get(), RES_UNKNOWN);
}

}  // namespace Zez::Qen
