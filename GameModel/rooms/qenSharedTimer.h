#pragma once
// Shared timers: replicated, named countdowns that a zone server runs and clients show. A timer
// runs cycles of a fixed length and ends after a goal number of them (a negative goal never
// ends by itself); an encounter timer also posts encounter events at the end of every cycle.
// The manager keeps the process's timers sorted by the string id of their names, drops ended
// ones once a frame and holds the display categories a timer's display type refers to.
#include <cstdint>

#include "BaseKit/frame/qenMsgInfoManager.h"
#include "BaseKit/text/qenKeyObjectList.h"
#include "BaseKit/text/qenSoftEnum.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenSharedTimer : public qenSharedObject {
  IG_DECLARE_CLASS(qenSharedTimer, qenSharedObject)

 public:
  IG_FIELD(uint32_t, timerStringID);  // the string id of the name: the manager's key
  IG_FIELD(igStringRef, timerName);
  IG_FIELD(int32_t, cycleGoal);   // cycles after which the timer ends; negative: never
  IG_FIELD(float, timePerCycle);  // seconds
  IG_FIELD(bool, paused);
  IG_FIELD(int32_t, displayType);  // a value of the "DisplayCategories" enumeration
  IG_FIELD(igStringRef, timerTextKey);
  IG_FIELD(int32_t, cycleIteration);  // cycles completed
  IG_FIELD(float, timeTarget);        // global time in seconds at which the running cycle ends
  IG_FIELD(bool, remove);             // ended: the manager drops it

  IG_GETSET(timerStringID, TimerStringID)
  IG_GETSET(timerName, TimerName)
  IG_GETSET(cycleGoal, CycleGoal)
  IG_GETSET(timePerCycle, TimePerCycle)
  IG_GETSET(paused, Paused)
  IG_GETSET(displayType, DisplayType)
  IG_GETSET(timerTextKey, TimerTextKey)
  IG_GETSET(cycleIteration, CycleIteration)
  IG_GETSET(timeTarget, TimeTarget)
  IG_GETSET(remove, Remove)

  // Starts a cycle now: sets the target time and asks the pulse manager for the expiry.
  void registerSharedTimer();

  void timerExpired(float elapsedSeconds) override;
  // The local id follows the name, as for named statics.
  int getSuggestedLocalId() const override;
  // The server adds a timer to its database when it creates it: its first cycle starts then.
  void preAddToDatabase() override;
  void preBuildPacket(CPackedData* packet, qenEnums::PacketType type, qenObjectListener* listener) override;
  void fillFieldList(qenSharedMeta* classData) override;
};

class qenEncounterTimer : public qenSharedTimer {
  IG_DECLARE_CLASS(qenEncounterTimer, qenSharedTimer)

 public:
  IG_FIELD(igSmartPointer<igStringRefList>, events);  // posted at the end of every cycle
  IG_FIELD(int64_t, createdById);                     // the creator, or -1

  igStringRefList* getEvents() const { return _events.get(); }
  void setEvents(igStringRefList* events) { _events = events; }
  IG_GETSET(createdById, CreatedById)

  // Posts the events, with the creator's rule parameters while the creator exists, then ends
  // the cycle as every timer does.
  void timerExpired(float elapsedSeconds) override;
};

using qenSharedTimerMapBase = qenTKeyObjectList<qenSharedTimer, uint32_t, igUnsignedIntMetaField>;

// The live timers, each once, in ascending unsigned order of their string ids.
class qenSharedTimerMap : public qenSharedTimerMapBase {
  IG_DECLARE_CLASS(qenSharedTimerMap, qenSharedTimerMapBase)

 public:
  using qenSharedTimerMapBase::findByKey;
  using qenSharedTimerMapBase::findIndexByKey;
  using qenSharedTimerMapBase::insertByKey;
  using qenSharedTimerMapBase::removeByKey;

  qenSharedTimer* findByKey(uint32_t id) const { return findByKey(keyField(), id); }
  int32_t findIndexByKey(uint32_t id) const { return findIndexByKey(keyField(), id); }
  int32_t insertByKey(qenSharedTimer* timer) { return insertByKey(keyField(), timer); }
  // 0 when a timer was taken out, 1 when none has that id.
  int32_t removeByKey(uint32_t id) { return removeByKey(keyField(), id); }

 private:
  static igUnsignedIntMetaField* keyField();
};

class qenSharedTimerMgr : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenSharedTimerMgr, qenMsgInfoManager)

 public:
  IG_FIELD(igSmartPointer<qenSharedTimerMap>, timerMap);

  qenSharedTimerMap* getTimerMap() const { return _timerMap.get(); }

  // Loads the display categories and makes the process's manager when there is none yet; false
  // when the display-types file gives no categories.
  static bool init();
  static qenSharedTimerMgr* getInstance() { return s_manager.get(); }
  // Setting none also forgets the display categories.
  static void setInstance(qenSharedTimerMgr* manager);
  static qenSoftEnum* getDisplayCategories() { return s_DisplayCategories.get(); }

  // None when no timer has the id. By name, a timer whose id matches but whose name differs is
  // a collision of string ids, not the same timer: it is logged and not answered.
  qenSharedTimer* findTimer(uint32_t id) const;
  qenSharedTimer* findTimer(const char* name) const;
  // False when a timer with the same id is held already.
  bool addTimer(qenSharedTimer* timer);
  // False when no timer has the id (or, by name, when the id is another name's).
  bool removeTimer(uint32_t id);
  bool removeTimer(const char* name);
  // Tells the timer's listeners it is going away, drops them and stops its expiry.
  void cleanUpTimer(qenSharedTimer* timer);
  // Drops every held timer whose removal flag is set.
  void checkDeadTimers();

  void pulse(float elapsedSeconds, unsigned char intervalId) override;
  void cleanup() override;

  static constexpr const char* kDisplayTypesFile = "data\\sharedTimers\\timerDisplayTypes.ini";
  static constexpr const char* kDisplayCategories = "DisplayCategories";

 private:
  // The held timer of that name's id when its name is that name; logs a collision.
  qenSharedTimer* findNamedTimer(const char* name) const;

  static inline igSmartPointer<qenSharedTimerMgr> s_manager;
  static inline igSmartPointer<qenSoftEnum> s_DisplayCategories;
};

}  // namespace Zez::Qen
