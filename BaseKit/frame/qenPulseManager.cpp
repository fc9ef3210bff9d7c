#include "BaseKit/frame/qenPulseManager.h"

#include <atomic>
#include <cstring>
#include <string>
#include <vector>

#include "NetBase/logger/LogCategories.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/PerfCounter.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {
namespace pulseManager {

const char* className(const igObject* object) {
  const igMetaObject* meta = object ? object->getMeta() : nullptr;
  const char* name = meta ? meta->getName() : nullptr;
  return name ? name : "NULL";
}

unsigned int addressOf(const void* p) { return static_cast<unsigned int>(reinterpret_cast<uintptr_t>(p)); }

uint64_t bitOf(uint8_t id) { return id < 64 ? (uint64_t{1} << id) : 0; }

// Enters and leaves the caller's lock when one is given.
class OptionalLock {
 public:
  explicit OptionalLock(CRITICAL_SECTION* lock) : _lock(lock) {
    if (_lock) _lock->m.lock();
  }
  ~OptionalLock() {
    if (_lock) _lock->m.unlock();
  }
  OptionalLock(const OptionalLock&) = delete;
  OptionalLock& operator=(const OptionalLock&) = delete;

 private:
  CRITICAL_SECTION* _lock;
};

}  // namespace pulseManager

namespace pmi = pulseManager;

// --- pulse objects ---------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenPulseObject, BaseKit, IG_CONCRETE)
void qenPulseObject::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(pulseIntervals).def(uint64_t{0});
}

void qenPulseObject::pulse(float, unsigned char) {}
void qenPulseObject::timerExpired(float) {}
void qenPulseObject::postPulse(unsigned char) {}

void qenPulseObject::markPulseRegistration(uint8_t id) {
  std::atomic_ref<uint64_t>(_pulseIntervals).fetch_or(pmi::bitOf(id));
}

void qenPulseObject::unmarkPulseRegistration(uint8_t id) {
  std::atomic_ref<uint64_t>(_pulseIntervals).fetch_and(~pmi::bitOf(id));
}

bool qenPulseObject::isPulseRegistered(uint8_t id) const { return (getPulseIntervals() & pmi::bitOf(id)) != 0; }

uint64_t qenPulseObject::getPulseIntervals() const {
  return std::atomic_ref<uint64_t>(const_cast<uint64_t&>(_pulseIntervals)).load();
}

bool qenPulseObject::testAndMark(uint8_t id) {
  const uint64_t bit = pmi::bitOf(id);
  return (std::atomic_ref<uint64_t>(_pulseIntervals).fetch_or(bit) & bit) != 0;
}

void qenPulseObject::userRelease() {
  const bool timer = isTimerRegistered();
  NETBASE_LOG(LogSevInfo, Log::Pulse, "Calling userRelease for pulse object %s (0x%08x).  Registered = %s",
              pmi::className(this), pmi::addressOf(this), timer ? "true" : "false");
  if (timer) qenPulseManager::unregisterTimer(this);
  if ((getPulseIntervals() & ~pmi::bitOf(kTimerBit)) != 0) qenPulseManager::unregisterObjectSafe(this);
  igObject::userRelease();
}

IG_IMPLEMENT_CLASS(qenPulseObjectList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenPulseObject))
IG_NO_FIELDS(qenPulseObjectList)

IG_IMPLEMENT_CLASS(qenPulseObjectNoRefList, BaseKit, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenPulseObjectNoRefList)

int32_t qenPulseObjectNoRefList::find(const qenPulseObject* object) const {
  for (size_t i = 0; i < _items.size(); ++i)
    if (_items[i] == object) return static_cast<int32_t>(i);
  return -1;
}

// --- intervals -------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenPulseInterval, BaseKit, IG_CONCRETE, IG_DEPENDS(qenPulseObjectNoRefList, igUnsignedIntList))
void qenPulseInterval::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(type).def(uint8_t{0});
  IG_F(interval).def(0.0f);
  IG_F(objects).construct();
  IG_F(timeAccumulator).def(0.0f);
  IG_F(holes).construct();
  IG_F(name).def("");
  IG_F(isEnabled).def(true);
}

void qenPulseInterval::pulseOne(qenPulseObject* object, float elapsedSeconds, CRITICAL_SECTION* lock) {
  igSmartPointer<qenPulseObject> hold(object);
  pmi::OptionalLock guard(lock);
  NETBASE_LOG(LogSevDetail, Log::Pulse, "\t Pulsing %s (0x%X).", pmi::className(object), pmi::addressOf(object));
  object->pulse(elapsedSeconds, _type);
  object->postPulse(_type);
}

void qenPulseInterval::pulse(float elapsedSeconds, CRITICAL_SECTION* lock) {
  PerfLogCounter counter(_name.c_str(), Log::PerfCounter, 1);
  if (!_isEnabled || elapsedSeconds < 0.0f) return;
  _timeAccumulator += elapsedSeconds;
  if (_timeAccumulator < _interval) return;
  if (_interval > 0.0f && _timeAccumulator >= 2.0f * _interval) {
    NETBASE_LOG(LogSevInfo, Log::Load, "Pulse %s took %.2f seconds; expected %.2f", _name.c_str(),
                static_cast<double>(_timeAccumulator), static_cast<double>(_interval));
  }
  NETBASE_LOG(LogSevDetail, Log::Pulse, "Pulsing %s. Time lapse: %f. Objects: %d", _name.c_str(),
              static_cast<double>(_timeAccumulator), _objects->getCount());
  const float elapsed = _timeAccumulator;
  int32_t count = _objects->getCount();
  for (int32_t i = 0; i < count; ++i) {
    qenPulseObject* object = _objects->get(i);
    if (object == nullptr) continue;
    pulseOne(object, elapsed, lock);
    if (_objects->getCount() < count) {
      NETBASE_LOG(LogSevAssert, Log::Pulse, "Unregistered a pulse object from %s while pulsing %s (0x%X).",
                  _name.c_str(), pmi::className(object), pmi::addressOf(object));
      count = _objects->getCount();
    }
  }
  // The excess over the period is not carried over.
  _timeAccumulator = 0.0f;
}

int32_t qenPulseInterval::addObject(qenPulseObject* object) {
  if (object->testAndMark(_type)) return -1;
  const int32_t holeCount = _holes->getCount();
  if (holeCount > 0) {
    const auto slot = static_cast<int32_t>(_holes->get(holeCount - 1));
    _holes->remove(holeCount - 1);
    _objects->set(slot, object);
    return slot;
  }
  _objects->append(object);
  return _objects->getCount() - 1;
}

void qenPulseInterval::removeObject(qenPulseObject* object) {
  if (!object->isPulseRegistered(_type)) return;
  object->unmarkPulseRegistration(_type);
  const int32_t index = _objects->find(object);
  if (index >= 0) {
    _objects->set(index, nullptr);
    _holes->append(static_cast<uint32_t>(index));
  }
  NETBASE_LOG(LogSevInfo, Log::Pulse, "Unregistering %s from index %d at interval %d (%s)", pmi::className(object),
              index, static_cast<int>(_type), _name.c_str());
}

IG_IMPLEMENT_CLASS(qenStaggeredPulseInterval, BaseKit, IG_CONCRETE, IG_DEPENDS(igFloatList))
void qenStaggeredPulseInterval::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(currentIndex).def(0);
  IG_F(allowableProcessTime).def(50);
  IG_F(staggeredAccumulators).construct();
}

int32_t qenStaggeredPulseInterval::addObject(qenPulseObject* object) {
  const int32_t slot = qenPulseInterval::addObject(object);
  if (slot < 0) return slot;
  if (_staggeredAccumulators->getCount() <= slot) _staggeredAccumulators->setCount(slot + 1);
  _staggeredAccumulators->set(slot, _interval);
  return slot;
}

void qenStaggeredPulseInterval::pulse(float elapsedSeconds, CRITICAL_SECTION* lock) {
  const std::string counterName = "Staggered Pulse:  " + std::string(_name.c_str());
  PerfLogCounter counter(counterName.c_str(), Log::PerfCounter, 15);
  if (!_isEnabled) return;
  if (elapsedSeconds < 0.0f) {
    NETBASE_LOG(LogSevAssert, Log::StaggeredPulse, "Pulse for interval %s had a time lapse of %f seconds.",
                _name.c_str(), static_cast<double>(elapsedSeconds));
    return;
  }
  const int32_t n = _objects->getCount();
  if (_staggeredAccumulators->getCount() < n) _staggeredAccumulators->setCount(n);
  for (int32_t i = 0; i < n; ++i) {
    if (_objects->get(i) != nullptr) _staggeredAccumulators->set(i, _staggeredAccumulators->get(i) + elapsedSeconds);
  }
  const uint32_t deadline = PerfTickCount() + static_cast<uint32_t>(_allowableProcessTime);
  if (n == 0) return;
  const int32_t start = _currentIndex;
  int32_t pulsed = 0;
  for (int32_t c = 0; c < n; ++c) {
    const int32_t i = static_cast<int32_t>((static_cast<int64_t>(start) + c) % n + n) % n;
    _currentIndex = i;
    if (PerfTickCount() >= deadline) {
      NETBASE_LOG(LogSevInfo, Log::StaggeredPulse, "%s - pulsed %d/%d objects before running out of time.",
                  _name.c_str(), pulsed, n);
      return;
    }
    qenPulseObject* object = _objects->get(i);
    if (object == nullptr) continue;
    const float accumulated = _staggeredAccumulators->get(i);
    if (accumulated < _interval) {
      NETBASE_LOG(pulsed > 0 ? LogSevInfo : LogSevDetail, Log::StaggeredPulse,
                  "%s - pulsed %d/%d objects before running out of objects needing a pulse.", _name.c_str(), pulsed, n);
      return;
    }
    pulseOne(object, accumulated, lock);
    _staggeredAccumulators->set(i, 0.0f);
    ++pulsed;
  }
  NETBASE_LOG(LogSevInfo, Log::StaggeredPulse, "%s - pulsed all %d objects.", _name.c_str(), n);
}

IG_IMPLEMENT_CLASS(qenPulseIntervalList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenPulseInterval))
IG_NO_FIELDS(qenPulseIntervalList)

// --- timers ----------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenTimer, BaseKit, IG_CONCRETE, IG_DEPENDS(qenPulseObject))
void qenTimer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(object);
  IG_F(timeout).def(0.0f);
  IG_F(startTime).def(0.0f);
}

IG_IMPLEMENT_CLASS(qenTimerList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenTimer))
IG_NO_FIELDS(qenTimerList)

// --- the manager -----------------------------------------------------------------------------------------

igSmartPointer<qenPulseManager> qenPulseManager::s_instance;

IG_IMPLEMENT_CLASS(qenPulseManager, BaseKit, IG_CONCRETE | IG_NOT_PERSISTABLE,
                   IG_DEPENDS(qenPulseIntervalList, qenTimerList, qenPulseObjectNoRefList))
void qenPulseManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(intervals).construct();
  IG_F(timers).construct();
  IG_F(lastPulseTime).def(0.0);
  IG_F(timersToAdd).construct();
  IG_F(timerObjectsToRemove).construct();
}

void qenPulseManager::init() {
  s_instance = nullptr;
  s_instance = qenPulseManager::_instantiateRef();
  createNewInterval(0.0f, "Every Frame");
}

void qenPulseManager::cleanup() {
  qenPulseManager* manager = s_instance.get();
  if (manager == nullptr) return;
  // Pending timers never fire now; their objects are told once the manager is gone, so that
  // what they hold for the timer can go.
  std::vector<igSmartPointer<qenPulseObject>> abandoned;
  {
    qplat::ScopedLock lock(manager->_addLock);
    for (int32_t i = 0; i < manager->_timersToAdd->getCount(); ++i)
      if (qenTimer* timer = manager->_timersToAdd->get(i)) abandoned.emplace_back(timer->_object);
    manager->_timersToAdd->removeAll();
  }
  {
    qplat::ScopedLock lock(manager->_removalLock);
    for (int32_t i = 0; i < manager->_timers->getCount(); ++i) {
      qenTimer* timer = manager->_timers->get(i);
      if (timer != nullptr && manager->_timerObjectsToRemove->find(timer->_object) < 0)
        abandoned.emplace_back(timer->_object);
    }
    manager->_timers->removeAll();
    manager->_timerObjectsToRemove->removeAll();
  }
  for (const igSmartPointer<qenPulseObject>& object : abandoned)
    if (object) object->unmarkTimerRegistration();
  s_instance = nullptr;
  for (const igSmartPointer<qenPulseObject>& object : abandoned)
    if (object) object->timerAbandoned();
}

qenPulseInterval* qenPulseManager::getPulseInterval(uint8_t id) const {
  return _intervals->get(static_cast<int32_t>(id));
}

uint8_t qenPulseManager::createNewInterval(float periodSeconds, const char* name) {
  qenPulseManager* manager = s_instance.get();
  if (manager == nullptr) {
    NETBASE_LOG(LogSevError, Log::Generic,
                "qenPulseManager::createNewInterval called for %s before manager initialized\n", name ? name : "");
    return qenPulseObject::InvalidInterval;
  }
  const int32_t count = manager->_intervals->getCount();
  if (count >= kMaxIntervals) {
    NETBASE_LOG(LogSevError, Log::Generic, "qenPulseManager::createInterval too many pulse intervals registered");
    return qenPulseObject::InvalidInterval;
  }
  igSmartPointer<qenPulseInterval> interval = qenPulseInterval::_instantiateRef();
  interval->setType(static_cast<uint8_t>(count));
  interval->setInterval(periodSeconds);
  interval->setName(name ? name : "");
  interval->setIsEnabled(true);
  manager->_intervals->append(interval);
  NETBASE_LOG(LogSevInfo, Log::Pulse, "createNewInterval %s at interval %f id %d\n", name ? name : "",
              static_cast<double>(periodSeconds), count);
  return static_cast<uint8_t>(count);
}

uint8_t qenPulseManager::createStaggeredInterval(float periodSeconds, float budgetSeconds, const char* name) {
  qenPulseManager* manager = s_instance.get();
  if (manager == nullptr) {
    NETBASE_LOG(LogSevError, Log::Generic,
                "qenPulseManager::createStaggeredInterval called before manager initialized\n");
    return qenPulseObject::InvalidInterval;
  }
  igSmartPointer<qenPulseConfig> config = qenPulseConfig::getInstance();
  if (!config) {
    NETBASE_LOG(LogSevAssert, Log::Chat, "qenPulseConfig has not been initialized yet.");
    return qenPulseObject::InvalidInterval;
  }
  if (config->getDisableStaggeredInterval()) return createNewInterval(periodSeconds, name);
  const int32_t count = manager->_intervals->getCount();
  if (count >= kMaxIntervals) {
    NETBASE_LOG(LogSevError, Log::Generic,
                "qenPulseManager::createStaggeredInterval too many pulse intervals registered");
    return qenPulseObject::InvalidInterval;
  }
  igSmartPointer<qenStaggeredPulseInterval> interval = qenStaggeredPulseInterval::_instantiateRef();
  interval->setType(static_cast<uint8_t>(count));
  interval->setInterval(periodSeconds);
  interval->setName(name ? name : "");
  interval->setIsEnabled(true);
  interval->setAllowableProcessTime(static_cast<int32_t>(budgetSeconds * 1000.0f));
  manager->_intervals->append(interval);
  NETBASE_LOG(LogSevInfo, Log::Pulse, "createNewStaggeredInterval %s at interval %f  slice of %lf, id %d\n",
              name ? name : "", static_cast<double>(periodSeconds), static_cast<double>(budgetSeconds), count);
  return static_cast<uint8_t>(count);
}

uint8_t qenPulseManager::findInterval(const char* name) const {
  const int32_t count = _intervals->getCount();
  for (int32_t i = 0; i < count; ++i) {
    const char* own = _intervals->get(i)->getName();
    if (qplat::_stricmp(own ? own : "", name ? name : "") == 0) return static_cast<uint8_t>(i);
  }
  return qenPulseObject::InvalidInterval;
}

const char* qenPulseManager::getIntervalName(uint8_t id) {
  const qenPulseInterval* interval = s_instance ? s_instance->getPulseInterval(id) : nullptr;
  return interval ? interval->getName() : "unknown";
}

void qenPulseManager::registerPulse(qenPulseObject* object, uint8_t id) {
  if (object == nullptr) return;
  if (id >= _intervals->getCount()) {
    NETBASE_LOG(LogSevAssert, Log::Pulse, "trying to register a %s with an invalid type id", pmi::className(object));
    return;
  }
  qenPulseInterval* interval = getPulseInterval(id);
  const int32_t index = interval->addObject(object);
  if (index < 0) {
    NETBASE_LOG(LogSevError, Log::Pulse, "Unable to add %s (0x%08x) at interval %s (%d)", pmi::className(object),
                pmi::addressOf(object), interval->getName(), static_cast<int>(id));
  } else {
    NETBASE_LOG(LogSevInfo, Log::Pulse, "Registering %s to index %d at interval %d (%s)", pmi::className(object), index,
                static_cast<int>(id), interval->getName());
  }
}

void qenPulseManager::unregisterPulse(qenPulseObject* object, uint8_t id) {
  if (object == nullptr) return;
  if (id >= _intervals->getCount()) {
    NETBASE_LOG(LogSevAssert, Log::Pulse, "trying to unregister a %s with an invalid type id", pmi::className(object));
    return;
  }
  getPulseInterval(id)->removeObject(object);
}

void qenPulseManager::unregisterObject(qenPulseObject* object) {
  if (object == nullptr) return;
  const int32_t count = _intervals->getCount();
  for (int32_t id = 0; id < count; ++id) {
    if (object->isPulseRegistered(static_cast<uint8_t>(id)))
      getPulseInterval(static_cast<uint8_t>(id))->removeObject(object);
  }
}

void qenPulseManager::registerPulseSafe(qenPulseObject* object, uint8_t id) {
  if (s_instance) s_instance->registerPulse(object, id);
}

void qenPulseManager::unregisterObjectSafe(qenPulseObject* object) {
  if (s_instance) s_instance->unregisterObject(object);
}

int32_t qenPulseManager::findTimer(const qenPulseObject* object, const qenTimerList* timerList) {
  const int32_t count = timerList->getCount();
  for (int32_t i = 0; i < count; ++i)
    if (timerList->get(i)->_object == object) return i;
  return -1;
}

void qenPulseManager::registerForTimer(qenPulseObject* object, float now, float delaySeconds) {
  if (object == nullptr) return;
  if (delaySeconds <= 0.0f) {
    NETBASE_LOG(LogSevError, Log::Pulse, "registerForTimer called with a timeout of %f",
                static_cast<double>(delaySeconds));
    object->timerExpired(0.0f);
    return;
  }
  qenPulseManager* manager = s_instance.get();
  if (manager == nullptr) {
    NETBASE_LOG(LogSevError, Log::Generic, "qenPulseManager::registerForTimer called before manager initialized");
    return;
  }
  igSmartPointer<qenTimer> timer = qenTimer::_instantiateRef();
  timer->_startTime = now;
  timer->_timeout = now + delaySeconds;
  timer->_object = object;
  // The bit is set and the timer queued in one step, so a cancel from another thread finds
  // either no timer bit or the queued timer.
  qplat::ScopedLock lock(manager->_addLock);
  if (object->testAndMark(qenPulseObject::kTimerBit)) {
    NETBASE_LOG(LogSevError, Log::Pulse, "Object tried to register for two timers at once");
    return;
  }
  NETBASE_LOG(LogSevInfo, Log::Pulse,
              "Caching timer object of type %s (0x%08x), timeout %.4f, for future registration.",
              pmi::className(object), pmi::addressOf(object), static_cast<double>(timer->_timeout));
  manager->_timersToAdd->append(timer);
}

void qenPulseManager::unregisterTimer(qenPulseObject* object) {
  if (object == nullptr) return;
  if (!object->isTimerRegistered()) {
    NETBASE_LOG(LogSevInfo, Log::Pulse,
                "Timer object of type %s (0x%08x) is not registered so it will not be unregistered.",
                pmi::className(object), pmi::addressOf(object));
    return;
  }
  qenPulseManager* manager = s_instance.get();
  if (manager == nullptr) return;
  {
    qplat::ScopedLock lock(manager->_addLock);
    const int32_t pending = findTimer(object, manager->_timersToAdd);
    if (pending >= 0) {
      NETBASE_LOG(LogSevInfo, Log::Pulse, "Unregistering timer object of type %s (0x%08x) before it ever pulsed.",
                  pmi::className(object), pmi::addressOf(object));
      manager->_timersToAdd->remove(pending);
      object->unmarkTimerRegistration();
      return;
    }
  }
  qplat::ScopedLock lock(manager->_removalLock);
  NETBASE_LOG(LogSevInfo, Log::Pulse, "Setting timer object of type %s (0x%08x), for future removal",
              pmi::className(object), pmi::addressOf(object));
  if (manager->_timerObjectsToRemove->find(object) < 0) manager->_timerObjectsToRemove->append(object);
  object->unmarkTimerRegistration();
}

void qenPulseManager::applyTimerRemovals() {
  qplat::ScopedLock lock(_removalLock);
  const int32_t count = _timerObjectsToRemove->getCount();
  for (int32_t i = 0; i < count; ++i) {
    // The object may be gone already: only its address is compared, never used.
    qenPulseObject* object = _timerObjectsToRemove->get(i);
    const int32_t index = findTimer(object, _timers);
    if (index >= 0) {
      NETBASE_LOG(LogSevInfo, Log::Pulse, "Unregistering timer object of type (0x%08x), index %d",
                  pmi::addressOf(object), index);
      _timers->remove(index);
    } else {
      NETBASE_LOG(LogSevWarning, Log::Pulse, "Failed to find object (0x%08x) when unregistering its timer",
                  pmi::addressOf(object));
    }
  }
  _timerObjectsToRemove->removeAll();
}

void qenPulseManager::applyTimerAdditions() {
  qplat::ScopedLock lock(_addLock);
  const int32_t count = _timersToAdd->getCount();
  for (int32_t t = 0; t < count; ++t) {
    qenTimer* timer = _timersToAdd->get(t);
    // Binary insertion after any equal timeouts.
    int32_t lo = 0;
    int32_t hi = _timers->getCount();
    while (lo < hi) {
      const int32_t mid = lo + (hi - lo) / 2;
      if (_timers->get(mid)->_timeout <= timer->_timeout)
        lo = mid + 1;
      else
        hi = mid;
    }
    _timers->insert(lo, timer);
    NETBASE_LOG(LogSevInfo, Log::Pulse, "Registering for timer object of type %s (0x%08x), timeout %.4f, index %d.",
                pmi::className(timer->_object), pmi::addressOf(timer->_object), static_cast<double>(timer->_timeout),
                lo);
  }
  _timersToAdd->removeAll();
}

void qenPulseManager::fireExpiredTimers(float now, CRITICAL_SECTION* lock) {
  for (int32_t i = _timers->getCount() - 1; i >= 0; --i) {
    igSmartPointer<qenTimer> timer(_timers->get(i));
    if (!timer || timer->_timeout > now) continue;
    pmi::OptionalLock callerLock(lock);
    qplat::ScopedLock removal(_removalLock);
    qenPulseObject* object = timer->_object;
    // Cancelled meanwhile: the removal phase of the next pulse drops it.
    if (_timerObjectsToRemove->find(object) >= 0) continue;
    NETBASE_LOG(LogSevInfo, Log::Pulse,
                "Expired timer object of type %s (0x%08x), timeout %.4f, index %d, being removed.",
                pmi::className(object), pmi::addressOf(object), static_cast<double>(timer->_timeout), i);
    const std::string counterName = std::string("Timer: ") + pmi::className(object);
    PerfLogCounter counter(counterName.c_str(), Log::PerfCounter, 25);
    object->unmarkTimerRegistration();
    object->timerExpired(now - timer->_startTime);
    if (_timers->get(i) == timer.get())
      _timers->remove(i);
    else
      _timers->removeByValue(timer.get());
  }
}

void qenPulseManager::pulse(double now, CRITICAL_SECTION* lock) {
  {
    PerfLogCounter allPulses("All Pulses", Log::PerfCounter, 10);
    const auto elapsed = static_cast<float>(now - _lastPulseTime);
    _lastPulseTime = now;
    const int32_t count = _intervals->getCount();
    for (int32_t id = 0; id < count; ++id) _intervals->get(id)->pulse(elapsed, lock);
  }
  PerfLogCounter allTimers("All Timers", Log::PerfCounter, 25);
  applyTimerRemovals();
  applyTimerAdditions();
  fireExpiredTimers(static_cast<float>(now), lock);
}

// --- configuration ------------------------------------------------------------------------------------------

igSmartPointer<qenPulseConfig> qenPulseConfig::s_instance;

IG_IMPLEMENT_CLASS(qenPulseConfig, BaseKit, IG_CONCRETE)
void qenPulseConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(disableStaggeredInterval).def(false);
}

bool qenPulseConfig::initialize(igRegistry* registry) {
  if (s_instance) return true;
  igSmartPointer<qenPulseConfig> config = qenPulseConfig::_instantiateRef();
  if (qenConfiguration::readRegistryConfiguration(config, registry) != 0) return false;
  s_instance = config;
  return true;
}

bool qenPulseConfig::initialize(qenPulseConfig* config) {
  s_instance = config;
  return true;
}

void qenPulseConfig::cleanup() { s_instance = nullptr; }

}  // namespace Zez::Qen
