#pragma once
// A result list that runs a number of seconds after it is applied: each application starts a
// one-shot pulse-manager timer that holds the evaluation context (out of the pool) until it
// fires, then validates and applies the list on that same context.
#include <cstdint>

#include "BaseKit/frame/qenPulseManager.h"
#include "GameModel/rules/qenResultListResult.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenDelayedResultListResult;
class qenDelayedResultTimer;

// The pending timers of one delayed result, in the order they started.
class qenDelayedTimerList : public igTObjectList<qenDelayedResultTimer> {
  IG_DECLARE_CLASS(qenDelayedTimerList, igTObjectList<qenDelayedResultTimer>)
};

// `_delayTime` never travels: a received delayed result runs its list at once.
class qenDelayedResultListResult : public qenResultListResult {
  IG_DECLARE_CLASS(qenDelayedResultListResult, qenResultListResult)

 public:
  IG_FIELD(int32_t, delayTime);  // whole seconds; zero or less runs the list inside apply
  IG_FIELD(igSmartPointer<qenDelayedTimerList>, timerList);

  IG_GETSET(delayTime, DelayTime)
  qenDelayedTimerList* getTimerList() const { return _timerList.get(); }
  void setTimerList(qenDelayedTimerList* list) { _timerList = list; }

  // Starts a timer and answers None at once (Generic without a pulse manager).
  Error apply(qenRuleParameters* parameters) override;
  // The timer's expiry: takes the timer off the list and applies the list on the context.
  Error applyDelayed(qenRuleParameters* parameters, qenDelayedResultTimer* timer);
  // Takes the timer off the list; false when it was not there.
  bool removeTimer(qenDelayedResultTimer* timer);
};

class qenDelayedResultTimer : public qenPulseObject {
  IG_DECLARE_CLASS(qenDelayedResultTimer, qenPulseObject)

 public:
  IG_FIELD(int32_t, delay);  // kept for callers; the owner's delay is what counts
  IG_FIELD(igSmartPointer<qenDelayedResultListResult>, resultList);
  IG_FIELD(igSmartPointer<qenRuleParameters>, params);

  IG_GETSET(delay, Delay)
  qenDelayedResultListResult* getResultList() const { return _resultList.get(); }
  void setResultList(qenDelayedResultListResult* result) { _resultList = result; }
  qenRuleParameters* getParams() const { return _params.get(); }
  void setParams(qenRuleParameters* parameters) { _params = parameters; }

  // Registers the timer at the local time with the owner's delay; false without a pulse manager.
  bool setupAndStart(qenDelayedResultListResult* result, qenRuleParameters* parameters);
  void timerExpired(float elapsedSeconds) override;
  // The pulse manager went first: the timer lets go of its result and context.
  void timerAbandoned() override;
  // Whether the timer was still pending when setupAndStart returned.
  bool wasPending() const { return _pending; }

 private:
  // Whether the context's character or controlled object was indexed by the shared-object
  // manager when the timer started: one that has left it since is not acted on.
  bool contextLeftManager() const;

  bool _pending = false;
  bool _characterManaged = false;
  bool _controlledManaged = false;
};

}  // namespace Zez::Qen
