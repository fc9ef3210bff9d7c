#pragma once
// Objectives: one goal of an encounter or a mission, tracked for a character or a side, with its
// state, progress, countdown and hidden flag; the named template each is made from; the lists
// they live in, whose owner tracker applies their result lists; and the handler a server
// attaches to each objective to watch the world for it. Servers create and drive objectives;
// clients receive the lists and only read them.
#include <cstdint>

#include "GameModel/rules/qenResult.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/events/qenServerEvent.h"
#include "ModelBase/statics/qenNamedStatic.h"

namespace Zez::Qen {

class qenEO;
class qenEOList;
class qenStringKeyDesc;
class qenZoneObject;

class qenEOTemplate : public qenNamedStatic {
  IG_DECLARE_CLASS(qenEOTemplate, qenNamedStatic)

 public:
  IG_FIELD(igStringRef, displayName);
  IG_FIELD(igStringRef, windowText);
  IG_FIELD(igStringRef, activeFormatOverride);
  IG_FIELD(int32_t, sortOrder);  // replicated, never stored or packed whole
  IG_FIELD(int32_t, target);
  IG_FIELD(int32_t, offset);
  IG_FIELD(int32_t, expirationTime);
  IG_FIELD(bool, failOnExpire);
  IG_FIELD(bool, failOnComplete);
  IG_FIELD(bool, optional);
  IG_FIELD(bool, hidden);
  IG_FIELD(igStringRef, placerRoom);
  IG_FIELD(igStringRef, placerName);
  // Rule-engine lists are no shared objects: they stay in the process that loaded the template.
  IG_FIELD(igSmartPointer<qenResultList>, onActivation);
  IG_FIELD(igSmartPointer<qenResultList>, onCompletion);
  IG_FIELD(igSmartPointer<qenResultList>, onFailure);
  IG_FIELD(igSmartPointer<qenResultList>, onIncrement);
  IG_FIELD(igSmartPointer<qenResultList>, onIncrementTarget);
  IG_FIELD(bool, keepIncrementing);
  IG_FIELD(bool, onActivationMulti);
  IG_FIELD(bool, onCompletionMulti);
  IG_FIELD(bool, onFailureMulti);
  IG_FIELD(bool, onIncrementMulti);
  IG_FIELD(bool, announceIncrements);

  IG_GETSET(displayName, DisplayName)
  IG_GETSET(windowText, WindowText)
  IG_GETSET(activeFormatOverride, ActiveFormatOverride)
  IG_GETSET(sortOrder, SortOrder)
  IG_GETSET(target, Target)
  IG_GETSET(offset, Offset)
  IG_GETSET(expirationTime, ExpirationTime)
  IG_GETSET(failOnExpire, FailOnExpire)
  IG_GETSET(failOnComplete, FailOnComplete)
  IG_GETSET(optional, Optional)
  IG_GETSET(hidden, Hidden)
  IG_GETSET(placerRoom, PlacerRoom)
  IG_GETSET(placerName, PlacerName)
  IG_GETSET(keepIncrementing, KeepIncrementing)
  IG_GETSET(onActivationMulti, OnActivationMulti)
  IG_GETSET(onCompletionMulti, OnCompletionMulti)
  IG_GETSET(onFailureMulti, OnFailureMulti)
  IG_GETSET(onIncrementMulti, OnIncrementMulti)
  IG_GETSET(announceIncrements, AnnounceIncrements)
  qenResultList* getOnActivation() const { return _onActivation.get(); }
  qenResultList* getOnCompletion() const { return _onCompletion.get(); }
  qenResultList* getOnFailure() const { return _onFailure.get(); }
  qenResultList* getOnIncrement() const { return _onIncrement.get(); }
  qenResultList* getOnIncrementTarget() const { return _onIncrementTarget.get(); }
  void setOnActivation(qenResultList* list) { _onActivation = list; }
  void setOnCompletion(qenResultList* list) { _onCompletion = list; }
  void setOnFailure(qenResultList* list) { _onFailure = list; }
  void setOnIncrement(qenResultList* list) { _onIncrement = list; }
  void setOnIncrementTarget(qenResultList* list) { _onIncrementTarget = list; }

  // The objective class of the kind.
  virtual igMetaObject* getEOMeta() const = 0;
  // The class name of the kind's server handler; unset for none.
  virtual const char* getHandlerClass() const = 0;
  // Nothing for an unset prefix; otherwise the name and the placer room (an unset room becomes
  // the prefix alone) take the prefix, and the five result lists are told. The id stays.
  virtual void prefixNames(const char* prefix);

  // The template of that name among the objects of every concrete template class, or null.
  static igSmartPointer<qenEOTemplate> getTemplate(const char* name);
  // A new objective of the kind with its handler attached, registered under a new id; null
  // (after an error line) when the handler class is missing or is not a handler.
  igSmartPointer<qenEO> createEO();
};

// The server side of one objective: told of every state change through the hooks; the waypoint
// sensor asks it which objects count. The concrete handlers are server classes.
class qenEOHandler : public qenIServerEventReceiver {
  IG_DECLARE_CLASS(qenEOHandler, qenIServerEventReceiver)

 public:
  IG_FIELD(qenEO*, eo);  // a back pointer: the objective holds the handler

  qenEO* getEo() const { return _eo; }

  void processEvent(qenBaseServerEvent*) override {}

  virtual bool onInit(qenEO*) { return true; }
  virtual void onActivate() {}
  virtual void onShown() {}
  virtual void onIncrement() {}
  virtual void onComplete() {}
  virtual void onFailed() {}
  virtual void onSuccess() {}
  virtual bool onCleanup() { return true; }
  virtual bool isRelevantZoneObject(qenZoneObject*) { return false; }
  virtual void runTargetResults(qenZoneObject*) {}

  // Becomes the objective's only handler; a handler it replaces no longer points at it.
  bool init(qenEO* objective);
  // Detaches from the objective; the objective's handler is cleared only while it is this one.
  void cleanup();
};

class qenEO : public qenSharedObject {
  IG_DECLARE_CLASS(qenEO, qenSharedObject)

 public:
  enum EOState : int32_t { Inactive = 0, Active = 1, Complete = 2, Failed = 3, STATE_MAX = 4 };
  // Which objective list an operation addresses.
  enum EOOwnership : int32_t { Personal = 0, OwnSide = 1, Side = 2, OWNERSHIP_MAX = 3 };
  static igMetaEnum* getEOStateMetaEnum();
  static igMetaEnum* getEOOwnershipMetaEnum();
  friend igMetaEnum* igMetaEnumOf(EOState*) { return getEOStateMetaEnum(); }
  friend igMetaEnum* igMetaEnumOf(EOOwnership*) { return getEOOwnershipMetaEnum(); }

  IG_FIELD(igSmartPointer<qenEOTemplate>, template);  // sent by id, never as a child
  IG_FIELD(EOState, state);
  IG_FIELD(int32_t, progress);
  IG_FIELD(int32_t, target);
  IG_FIELD(int64_t, expires);                       // seconds since 1970 when the running countdown ends
  IG_FIELD(int32_t, expirationTime);                // the countdown's length; while paused, the seconds left
  IG_FIELD(igSmartPointer<qenEOHandler>, handler);  // only where the objective was made
  IG_FIELD(bool, hidden);

  qenEOTemplate* getTemplate() const { return _template.get(); }
  void setTemplate(qenEOTemplate* eoTemplate) { _template = eoTemplate; }
  qenEOHandler* getHandler() const { return _handler.get(); }
  // The list that holds the objective (its parent), or null.
  qenEOList* getParentList() const;
  IG_GET(state, State)
  IG_GET(progress, Progress)
  IG_GETSET(target, Target)
  IG_GETSET(expires, Expires)
  IG_GETSET(expirationTime, ExpirationTime)
  IG_GET(hidden, Hidden)
  // Clearing the flag on an active objective shows it through the handler.
  void setHidden(bool hidden);

  // Each transition: state, countdown, the template's results through the list's owner,
  // handler hooks, then the change goes out at once. Transitions that are not allowed log and
  // change nothing.
  void setActive();
  void setComplete(bool success);
  void setFailed();
  void setInactive();

  // Stored in any state; while active, reaching the target completes (or fails) the objective.
  void setProgress(int32_t progress);
  // Nothing below 1; runs the increment results and the handler's hook.
  void incrementProgress(int32_t amount);

  void startTimer();
  void pauseTimer();
  void timerExpired(float elapsedSeconds) override;

  void userRelease() override;
  void fillFieldList(qenSharedMeta* classData) override;
  virtual void fillStatusText(qenStringKeyDesc* desc) const;
  virtual void fillStringArgs(qenStringKeyDesc* desc) const;

 protected:
  // Through the owner tracker of the parent list; skipped with a warning without one.
  void applyResults(qenResultList* list, bool multi);

 private:
  void setState(EOState state);
  // Active with offset plus progress at the target: completes the objective.
  void testGoal();
};

// The owner of one objective list: applies the result lists its objectives trigger. The
// concrete trackers are servers'.
class qenEOListOwnerTracker : public igObject {
  IG_DECLARE_CLASS(qenEOListOwnerTracker, igObject)

 public:
  IG_FIELD(qenEOList*, list);  // a back pointer: the list holds the tracker

  qenEOList* getList() const { return _list; }
  void setList(qenEOList* list) { _list = list; }

  virtual void applyResults(qenResultList* list, bool multi) = 0;
  // Declared for the servers' trackers; nothing here calls them.
  virtual void ownerReserved1() = 0;
  virtual void ownerReserved2() = 0;
  virtual void ownerReserved3() = 0;
};

class qenEOList : public qenSharedObjectList<qenEO> {
  IG_DECLARE_CLASS(qenEOList, qenSharedObjectList<qenEO>)

 public:
  IG_FIELD(igSmartPointer<qenEOListOwnerTracker>, ownerTracker);  // never replicated

  qenEOListOwnerTracker* getOwnerTracker() const { return _ownerTracker.get(); }
  void setOwnerTracker(qenEOListOwnerTracker* tracker) { _ownerTracker = tracker; }

  // The first objective made from that very template, or null.
  qenEO* findEOByTemplate(const qenEOTemplate* eoTemplate) const;
  // Every objective made from it leaves the list (still registered with the manager).
  void removeEOByTemplate(const qenEOTemplate* eoTemplate);
};

class qenEOTemplateList : public qenSharedObjectList<qenEOTemplate> {
  IG_DECLARE_CLASS(qenEOTemplateList, qenSharedObjectList<qenEOTemplate>)

 public:
  // The first template of exactly that name (case counts), or null.
  qenEOTemplate* findTemplate(const char* name) const;
};

}  // namespace Zez::Qen
