#include "GameModel/rules/qenDelayedResult.h"

#include "BaseKit/data/qenTimeAndMath.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenDelayedTimerList, GameModel, IG_CONCRETE | IG_ELEMENT(qenDelayedResultTimer),
                   IG_DEPENDS(qenDelayedResultTimer))
IG_NO_FIELDS(qenDelayedTimerList)

IG_IMPLEMENT_CLASS(qenDelayedResultListResult, GameModel, IG_CONCRETE, IG_DEPENDS(qenDelayedTimerList))
void qenDelayedResultListResult::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(delayTime).def(-1);
  IG_F(timerList).construct();
}

Error qenDelayedResultListResult::apply(qenRuleParameters* parameters) {
  igSmartPointer<qenDelayedResultTimer> timer = qenDelayedResultTimer::_instantiateRef();
  if (!timer->setupAndStart(this, parameters)) {
    NETBASE_LOG(LogSevAssert, Log::Result, "qenDelayedResultListResult: Failed to start timer, returning!");
    return ErrorCode::Generic;
  }
  if (timer->isTimerRegistered()) {
    if (!_timerList) _timerList = qenDelayedTimerList::_instantiateRef();
    _timerList->append(timer.get());
  }
  return ErrorCode::None;
}

bool qenDelayedResultListResult::removeTimer(qenDelayedResultTimer* timer) {
  const int32_t index = _timerList ? _timerList->find(timer) : -1;
  if (index < 0) return false;
  _timerList->remove(index);
  return true;
}

Error qenDelayedResultListResult::applyDelayed(qenRuleParameters* parameters, qenDelayedResultTimer* timer) {
  // A timer that fired inside its own registration (no delay) never joined the list.
  if (!removeTimer(timer) && timer != nullptr && timer->wasPending())
    NETBASE_LOG(LogSevAssert, Log::Result, "qenDelayedResultListResult: Couldn't find timer in timerList?");
  return _results ? _results->apply(parameters, RES_UNKNOWN) : ErrorCode::None;
}

IG_IMPLEMENT_CLASS(qenDelayedResultTimer, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE, IG_DEPENDS(qenRuleParameters))
void qenDelayedResultTimer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(delay).def(0);
  IG_F(resultList).transient();
  IG_F(params).transient();
}

bool qenDelayedResultTimer::setupAndStart(qenDelayedResultListResult* result, qenRuleParameters* parameters) {
  _resultList = result;
  _params = parameters;
  _pending = false;
  const qenCharacter* character = parameters != nullptr ? parameters->getCharacter() : nullptr;
  const qenControlledZoneObject* controlled = parameters != nullptr ? parameters->getControlledObj() : nullptr;
  _characterManaged = character != nullptr && character->getFlag(SO_Managed);
  _controlledManaged = controlled != nullptr && controlled->getFlag(SO_Managed);
  if (qenPulseManager::getInstance() == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Result, "No pulse manager for delayed result timer!");
    return false;
  }
  // Held across the registration: with no delay the timer fires inside it.
  igSmartPointer<qenDelayedResultTimer> self(this);
  const float delay = result != nullptr ? static_cast<float>(result->getDelayTime()) : 0.0f;
  qenPulseManager::registerForTimer(this, static_cast<float>(getLocalTime()), delay);
  _pending = isTimerRegistered();
  return true;
}

bool qenDelayedResultTimer::contextLeftManager() const {
  const qenCharacter* character = _params ? _params->getCharacter() : nullptr;
  const qenControlledZoneObject* controlled = _params ? _params->getControlledObj() : nullptr;
  return (_characterManaged && (character == nullptr || !character->getFlag(SO_Managed))) ||
         (_controlledManaged && (controlled == nullptr || !controlled->getFlag(SO_Managed)));
}

void qenDelayedResultTimer::timerExpired(float) {
  igSmartPointer<qenDelayedResultTimer> self(this);
  igSmartPointer<qenRuleParameters> parameters = _params;
  if (igSmartPointer<qenDelayedResultListResult> result = _resultList) {
    if (contextLeftManager()) {
      NETBASE_LOG(LogSevInfo, Log::Result,
                  "Delayed results not applied: the character or controlled object they were for is gone");
      result->removeTimer(this);
    } else {
      result->applyDelayed(parameters.get(), this);
    }
  }
  qenPulseManager::unregisterTimer(this);
  _resultList = nullptr;
  _params = nullptr;
}

void qenDelayedResultTimer::timerAbandoned() {
  igSmartPointer<qenDelayedResultTimer> self(this);
  if (_resultList) _resultList->removeTimer(this);
  _resultList = nullptr;
  _params = nullptr;
}

}  // namespace Zez::Qen
