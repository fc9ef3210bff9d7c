#include "GameModel/skills/qenChannelingEffect.h"

#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/triggers/qenTriggerKinds.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenChannelingEffect, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenChannelingEffect)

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

void qenChannelingEffect::setTrigger(qenChannelingTrigger* trigger) { _channelTrigger = trigger; }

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
