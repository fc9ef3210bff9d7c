#pragma once
// The frame driver: pulse objects registered on numbered pulse intervals (every frame, every N
// seconds, or round-robin within a time budget) or on one-shot timers, all run from one call of
// qenPulseManager::pulse per frame.
#include <cstdint>
#include <vector>

#include "BaseKit/config/qenCommandLine.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/os/Locks.h"
#include "platform/os/Win32Types.h"

namespace Zez {
inline namespace Core {
class igRegistry;
}
}  // namespace Zez

namespace Zez::Qen {

using CRITICAL_SECTION = qplat::CRITICAL_SECTION;

class qenPulseObject : public igObject {
  IG_DECLARE_CLASS(qenPulseObject, igObject)

 public:
  static constexpr uint8_t InvalidInterval = 255;
  static constexpr int kTimerBit = 63;

  // Bit n (0..61): registered on interval n; bit 63: a timer is pending. Only the pulse
  // manager changes it; the timer bit may change from other threads, so every change is atomic.
  IG_FIELD(uint64_t, pulseIntervals);

  virtual void pulse(float elapsedSeconds, unsigned char intervalId);
  virtual void timerExpired(float elapsedSeconds);
  // The pulse manager was cleaned up while this object's timer was pending: it never fires.
  virtual void timerAbandoned() {}
  virtual void postPulse(unsigned char intervalId);

  void markPulseRegistration(uint8_t id);
  void unmarkPulseRegistration(uint8_t id);
  bool isPulseRegistered(uint8_t id) const;
  void markTimerRegistration() { markPulseRegistration(kTimerBit); }
  void unmarkTimerRegistration() { unmarkPulseRegistration(kTimerBit); }
  bool isTimerRegistered() const { return isPulseRegistered(kTimerBit); }
  uint64_t getPulseIntervals() const;

  // Drops a pending timer and every interval registration: neither keeps an object alive.
  void userRelease() override;

  // Sets bit id and answers whether it was set already (one atomic step).
  bool testAndMark(uint8_t id);
};

class qenPulseObjectList : public igTObjectList<qenPulseObject> {
  IG_DECLARE_CLASS(qenPulseObjectList, igTObjectList<qenPulseObject>)
};

// Pointers to pulse objects without references.
class qenPulseObjectNoRefList : public igObject {
  IG_DECLARE_CLASS(qenPulseObjectNoRefList, igObject)

 public:
  int32_t getCount() const { return static_cast<int32_t>(_items.size()); }
  qenPulseObject* get(int32_t index) const {
    return index >= 0 && index < getCount() ? _items[static_cast<size_t>(index)] : nullptr;
  }
  void set(int32_t index, qenPulseObject* object) {
    if (index >= 0 && index < getCount()) _items[static_cast<size_t>(index)] = object;
  }
  void append(qenPulseObject* object) { _items.push_back(object); }
  void remove(int32_t index) {
    if (index >= 0 && index < getCount()) _items.erase(_items.begin() + index);
  }
  void removeAll() { _items.clear(); }
  // First index holding the pointer, or -1.
  int32_t find(const qenPulseObject* object) const;

 private:
  std::vector<qenPulseObject*> _items;
};

class qenPulseInterval : public igObject {
  IG_DECLARE_CLASS(qenPulseInterval, igObject)

 public:
  IG_FIELD(uint8_t, type);
  IG_FIELD(float, interval);
  IG_FIELD(igSmartPointer<qenPulseObjectNoRefList>, objects);
  IG_FIELD(float, timeAccumulator);
  IG_FIELD(igSmartPointer<igUnsignedIntList>, holes);
  IG_FIELD(igStringRef, name);
  IG_FIELD(bool, isEnabled);
  IG_GETSET(type, Type)
  IG_GETSET(name, Name)
  IG_GETSET(interval, Interval)
  IG_GETSET(isEnabled, IsEnabled)

  virtual void pulse(float elapsedSeconds, CRITICAL_SECTION* lock);
  // The slot index, or -1 when the object is on this interval already.
  virtual int32_t addObject(qenPulseObject* object);
  virtual void removeObject(qenPulseObject* object);

 protected:
  // One object's pulse and postPulse inside the caller's lock, holding a reference meanwhile.
  void pulseOne(qenPulseObject* object, float elapsedSeconds, CRITICAL_SECTION* lock);
};

class qenStaggeredPulseInterval : public qenPulseInterval {
  IG_DECLARE_CLASS(qenStaggeredPulseInterval, qenPulseInterval)

 public:
  IG_FIELD(int32_t, currentIndex);
  IG_FIELD(int32_t, allowableProcessTime);  // milliseconds per pulse
  IG_FIELD(igSmartPointer<igFloatList>, staggeredAccumulators);
  IG_GETSET(currentIndex, CurrentIndex)
  IG_GETSET(allowableProcessTime, AllowableProcessTime)
  IG_GET(staggeredAccumulators, StaggeredAccumulators)

  void pulse(float elapsedSeconds, CRITICAL_SECTION* lock) override;
  // A new object is due at once.
  int32_t addObject(qenPulseObject* object) override;
};

class qenPulseIntervalList : public igTObjectList<qenPulseInterval> {
  IG_DECLARE_CLASS(qenPulseIntervalList, igTObjectList<qenPulseInterval>)
};

class qenTimer : public igObject {
  IG_DECLARE_CLASS(qenTimer, igObject)

 public:
  IG_FIELD(qenPulseObject*, object);  // not counted
  IG_FIELD(float, timeout);           // absolute expiry time in seconds
  IG_FIELD(float, startTime);
};

class qenTimerList : public igTObjectList<qenTimer> {
  IG_DECLARE_CLASS(qenTimerList, igTObjectList<qenTimer>)
};

class qenPulseManager : public igObject {
  IG_DECLARE_CLASS(qenPulseManager, igObject)

 public:
  static constexpr int32_t kMaxIntervals = 62;

  IG_FIELD(igSmartPointer<qenPulseIntervalList>, intervals);
  IG_FIELD(igSmartPointer<qenTimerList>, timers);  // sorted by timeout, ascending
  IG_FIELD(double, lastPulseTime);
  IG_FIELD(igSmartPointer<qenTimerList>, timersToAdd);
  IG_FIELD(igSmartPointer<qenPulseObjectNoRefList>, timerObjectsToRemove);
  IG_GET(intervals, Intervals)
  IG_GET(timers, Timers)
  IG_GET(timersToAdd, TimersToAdd)
  IG_GET(timerObjectsToRemove, TimerObjectsToRemove)

  static igSmartPointer<qenPulseManager> s_instance;

  static void init();
  static void cleanup();
  static qenPulseManager* getInstance() { return s_instance.get(); }

  // The per-frame step. `lock`, when given, is held around every single object callback.
  void pulse(double now, CRITICAL_SECTION* lock);

  // Each call makes a new interval; InvalidInterval on failure.
  static uint8_t createNewInterval(float periodSeconds, const char* name);
  static uint8_t createStaggeredInterval(float periodSeconds, float budgetSeconds, const char* name);
  // The first interval of that name, ignoring case, or InvalidInterval.
  uint8_t findInterval(const char* name) const;
  // The interval's name, or "unknown".
  static const char* getIntervalName(uint8_t id);
  int32_t getIntervalCount() const { return _intervals->getCount(); }

  void registerPulse(qenPulseObject* object, uint8_t id);
  void unregisterPulse(qenPulseObject* object, uint8_t id);
  void unregisterObject(qenPulseObject* object);
  static void registerPulseSafe(qenPulseObject* object, uint8_t id);
  static void unregisterObjectSafe(qenPulseObject* object);

  // Callable from any thread. `now` is the caller's current local or global time.
  static void registerForTimer(qenPulseObject* object, float now, float delaySeconds);
  static void unregisterTimer(qenPulseObject* object);

 private:
  qenPulseInterval* getPulseInterval(uint8_t id) const;
  static int32_t findTimer(const qenPulseObject* object, const qenTimerList* timerList);
  void applyTimerRemovals();
  void applyTimerAdditions();
  void fireExpiredTimers(float now, CRITICAL_SECTION* lock);

  qplat::CriticalSection _addLock;      // guards _timersToAdd
  qplat::CriticalSection _removalLock;  // guards _timerObjectsToRemove; held around timer callbacks
};

class qenPulseConfig : public qenConfiguration {
  IG_DECLARE_CLASS(qenPulseConfig, qenConfiguration)

 public:
  IG_FIELD(bool, disableStaggeredInterval);
  IG_GETSET(disableStaggeredInterval, DisableStaggeredInterval)

  // Reads and installs a record unless one is installed; false when reading fails.
  static bool initialize(igRegistry* registry);
  // Installs the given record, replacing any.
  static bool initialize(qenPulseConfig* config);
  static void cleanup();
  static igSmartPointer<qenPulseConfig> getInstance() { return s_instance; }

 private:
  static igSmartPointer<qenPulseConfig> s_instance;
};

}  // namespace Zez::Qen
