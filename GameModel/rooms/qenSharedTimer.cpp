#include "GameModel/rooms/qenSharedTimer.h"

#include <string>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "NetBase/util/PerfCounter.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace sharedTimer {

// A cycle of no length would expire inside its own registration and start the next one there,
// without end for a timer that never finishes: such cycles end on the next frame instead.
constexpr float kShortestCycle = 0.001f;

const char* textOf(const igStringRef& text) { return text.c_str() ? text.c_str() : ""; }

// String ids ignore letter case, so names that differ only in case are one timer; any other
// difference behind one id is a collision of two timers.
bool sameName(const char* a, const char* b) { return qplat::_stricmp(a ? a : "", b ? b : "") == 0; }

}  // namespace sharedTimer

// --- timers -------------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenSharedTimer, GameModel, IG_CONCRETE)
void qenSharedTimer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(timerStringID).def(0u);
  IG_F(timerName);
  IG_F(cycleGoal).def(0);
  IG_F(timePerCycle).def(0.0f);
  IG_F(paused).def(false);
  IG_F(displayType).def(0);
  IG_F(timerTextKey);
  IG_F(cycleIteration).def(0);
  IG_F(timeTarget).def(0.0f);
  IG_F(remove).def(false);
}

void qenSharedTimer::registerSharedTimer() {
  const auto now = static_cast<float>(getGlobalTime());
  _timeTarget = now + _timePerCycle;
  const float delay = _timePerCycle > sharedTimer::kShortestCycle ? _timePerCycle : sharedTimer::kShortestCycle;
  qenPulseManager::registerForTimer(this, now, delay);
}

void qenSharedTimer::timerExpired(float) {
  // The pulse manager holds no reference, and the manager may drop the last one here.
  igSmartPointer<qenSharedTimer> self(this);
  if (_cycleGoal >= 0) {
    ++_cycleIteration;
    if (_cycleIteration >= _cycleGoal) _remove = true;
  }
  if (_remove) {
    qenSharedTimerMgr* manager = qenSharedTimerMgr::getInstance();
    // Only this very timer: another one may hold its string id after a collision of names.
    if (manager != nullptr && manager->findTimer(_timerStringID) == this) manager->removeTimer(_timerStringID);
    return;
  }
  registerSharedTimer();
  markDirty();
  makeClean(false);
}

int qenSharedTimer::getSuggestedLocalId() const { return qenNamedStatic::getLocalIdFromName(_timerName.c_str()); }

void qenSharedTimer::preAddToDatabase() { registerSharedTimer(); }

void qenSharedTimer::preBuildPacket(CPackedData* packet, qenEnums::PacketType type, qenObjectListener* listener) {
  qenSharedObject::preBuildPacket(packet, type, listener);
}

void qenSharedTimer::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  // Goal, cycle length and count stay on the server: clients keep their defaults.
  for (const igMetaField* serverOnly :
       {static_cast<const igMetaField*>(k_cycleIteration), static_cast<const igMetaField*>(k_cycleGoal),
        static_cast<const igMetaField*>(k_timePerCycle)}) {
    if (qenSharedMetaField* descriptor = classData->getField(serverOnly)) descriptor->setSendInPackets(false);
  }
}

IG_IMPLEMENT_CLASS(qenEncounterTimer, GameModel, IG_CONCRETE)
void qenEncounterTimer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(events).construct();
  IG_F(createdById).def(int64_t{-1});
}

void qenEncounterTimer::timerExpired(float elapsedSeconds) {
  igSmartPointer<qenEncounterTimer> self(this);
  qenEncounter* encounter = qenEncounter::getInstance();
  igSmartPointer<qenRuleParameters> parameters;
  if (_createdById != -1) {
    igSmartPointer<qenSharedObject> creator = qenSharedObject::findObject(_createdById);
    if (creator) {
      if (encounter != nullptr)
        parameters = encounter->buildRuleParam(qenControlledZoneObject::dynamicCast(creator.get()));
    } else {
      _createdById = -1;
    }
  }
  if (encounter != nullptr) encounter->postEventList(_events.get(), nullptr, parameters.get(), 0.0f);
  qenSharedTimer::timerExpired(elapsedSeconds);
}

// --- the map --------------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenSharedTimerMap, GameModel, IG_CONCRETE | IG_ELEMENT(qenSharedTimer))
IG_NO_FIELDS(qenSharedTimerMap)

igUnsignedIntMetaField* qenSharedTimerMap::keyField() {
  qenSharedTimer::getClassTypeSafe();
  return qenSharedTimer::getk_timerStringID();
}

// --- the manager ----------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenSharedTimerMgr, GameModel, IG_CONCRETE, IG_DEPENDS(qenSharedTimerMap))
void qenSharedTimerMgr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(timerMap).construct();
}

bool qenSharedTimerMgr::init() {
  PerfLogCounter counter("qenSharedTimerMgr::init()", Log::ManagerPerf, 0);
  // A second start finds the enumeration it made the first time: keep using it.
  qenSoftEnum* categories = qenSoftEnum::findEnum(kDisplayCategories);
  if (categories == nullptr) {
    const std::string path = GetFullPath(kDisplayTypesFile);
    categories = qenSoftEnum::createFromFile(kDisplayCategories, path.c_str());
  }
  s_DisplayCategories = categories;
  if (categories == nullptr) {
    NETBASE_LOG(LogSevWarning, Log::Startup, "Unable to load timer display types INI file");
    return false;
  }
  if (!s_manager) s_manager = qenSharedTimerMgr::_instantiateRef();
  return true;
}

void qenSharedTimerMgr::setInstance(qenSharedTimerMgr* manager) {
  s_manager = manager;
  if (manager == nullptr) s_DisplayCategories = nullptr;
}

qenSharedTimer* qenSharedTimerMgr::findTimer(uint32_t id) const {
  return _timerMap ? _timerMap->findByKey(id) : nullptr;
}

qenSharedTimer* qenSharedTimerMgr::findNamedTimer(const char* name) const {
  const char* wanted = name ? name : "";
  qenSharedTimer* held = findTimer(makeStringID(wanted));
  if (held == nullptr) return nullptr;
  const char* heldName = sharedTimer::textOf(held->_timerName);
  if (sharedTimer::sameName(heldName, wanted)) return held;
  NETBASE_LOG(LogSevError, Log::Encounter, "Shared timer name %s has the string id 0x%08x of the timer %s", wanted,
              held->getTimerStringID(), heldName);
  return nullptr;
}

qenSharedTimer* qenSharedTimerMgr::findTimer(const char* name) const { return findNamedTimer(name); }

bool qenSharedTimerMgr::addTimer(qenSharedTimer* timer) {
  if (timer == nullptr || !_timerMap) return false;
  if (qenSharedTimer* held = findTimer(timer->getTimerStringID())) {
    if (held != timer && !sharedTimer::sameName(held->getTimerName(), timer->getTimerName())) {
      NETBASE_LOG(LogSevError, Log::Encounter, "Shared timer name %s has the string id 0x%08x of the timer %s",
                  sharedTimer::textOf(timer->_timerName), timer->getTimerStringID(),
                  sharedTimer::textOf(held->_timerName));
    }
    return false;
  }
  _timerMap->insertByKey(timer);
  return true;
}

bool qenSharedTimerMgr::removeTimer(uint32_t id) {
  igSmartPointer<qenSharedTimer> timer(findTimer(id));
  if (!timer) return false;
  cleanUpTimer(timer.get());
  // The clean-up may have changed the map: take out this timer wherever it now stands.
  _timerMap->removeByValue(timer.get());
  return true;
}

bool qenSharedTimerMgr::removeTimer(const char* name) {
  qenSharedTimer* timer = findNamedTimer(name);
  return timer != nullptr && removeTimer(timer->getTimerStringID());
}

void qenSharedTimerMgr::cleanUpTimer(qenSharedTimer* timer) {
  if (timer == nullptr) return;
  igSmartPointer<qenSharedTimer> held(timer);
  timer->eventAllListeners(EventKind::SharedTimerCancel);
  timer->removeAllListeners();
  qenPulseManager::unregisterTimer(timer);
}

void qenSharedTimerMgr::checkDeadTimers() {
  if (!_timerMap) return;
  for (int32_t i = _timerMap->getCount() - 1; i >= 0; --i) {
    if (i >= _timerMap->getCount()) continue;
    igSmartPointer<qenSharedTimer> timer(_timerMap->get(i));
    if (!timer || !timer->getRemove()) continue;
    cleanUpTimer(timer.get());
    _timerMap->removeByValue(timer.get());
  }
}

void qenSharedTimerMgr::pulse(float elapsedSeconds, unsigned char intervalId) {
  if (intervalId == 0) checkDeadTimers();
  qenMsgInfoManager::pulse(elapsedSeconds, intervalId);
}

void qenSharedTimerMgr::cleanup() {
  igSmartPointer<qenSharedTimerMgr> self(this);
  s_manager = nullptr;
  s_DisplayCategories = nullptr;
}

}  // namespace Zez::Qen
