#include "GameModel/world/qenZoneObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "BaseKit/frame/qenPulseManager.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/missions/qenSOMadlibParameters.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/world/qenWorldMap.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/math/igVolume.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenZoneObjectList, GameModel, IG_CONCRETE | IG_ELEMENT(qenZoneObject))
IG_NO_FIELDS(qenZoneObjectList)

IG_IMPLEMENT_CLASS(qenSortedZoneObjectList, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenSortedZoneObjectList)

IG_IMPLEMENT_CLASS(qenZoneObject, GameModel, IG_ABSTRACT, IG_DEPENDS(qenZoneObjectList, qenObjectListenerList))
void qenZoneObject::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(detectedObjects);
  IG_F(enteredObjects);
  IG_F(trackingObjects);
  IG_F(observers);
  IG_F(cellX).def(int16_t{-1});
  IG_F(cellY).def(int16_t{-1});
  IG_F(room);
  IG_F(clientID).def(-1).transient();
  IG_F(connectionID).def(int16_t{-1}).transient();
  IG_F(interactionType).def(qenEnums::INTERACTION_NONE);
  IG_F(mapIconName).def("");
  IG_F(suppressMapIcon).def(false);
  IG_F(detectedObjectsThisFrame).def(0).transient();
  IG_F(roomId).def(0u);
  IG_F(inhibitClicks).def(false);
}

namespace zoneObjectTracking {

// Lists of detected and entered objects are kept in identity (address) order. The search runs
// over the slots directly: it is the innermost step of every sweep.
int32_t lowerBoundByIdentity(const qenZoneObjectList* list, const qenZoneObject* object) {
  const auto key = reinterpret_cast<std::uintptr_t>(object);
  const auto* slots = static_cast<const qenZoneObject* const*>(list->getData());
  int32_t count = list->getCount();
  if (count <= 0 || slots == nullptr) return 0;
  // Halving without a branch on the comparison: the lists are short and the branch unpredictable.
  const qenZoneObject* const* base = slots;
  while (count > 1) {
    const int32_t half = count / 2;
    base = reinterpret_cast<std::uintptr_t>(base[half - 1]) < key ? base + half : base;
    count -= half;
  }
  return static_cast<int32_t>(base - slots) + (reinterpret_cast<std::uintptr_t>(*base) < key ? 1 : 0);
}

bool holdsByIdentity(const qenZoneObjectList* list, const qenZoneObject* object) {
  if (list == nullptr || object == nullptr) return false;
  const int32_t index = lowerBoundByIdentity(list, object);
  return index < list->getCount() && list->get(index) == object;
}

void insertByIdentity(igSmartPointer<qenZoneObjectList>& list, qenZoneObject* object) {
  if (!list) list = qenZoneObjectList::_instantiateRef();
  const int32_t index = lowerBoundByIdentity(list.get(), object);
  if (index < list->getCount() && list->get(index) == object) return;
  list->insert(index, object);
}

void removeByIdentity(qenZoneObjectList* list, const qenZoneObject* object) {
  if (list == nullptr || object == nullptr) return;
  const int32_t index = lowerBoundByIdentity(list, object);
  if (index < list->getCount() && list->get(index) == object) list->remove(index);
}

int compareSortInfo(const void* a, const void* b, void*) {
  const auto* left = static_cast<const ZoneObjectSortInfo*>(a);
  const auto* right = static_cast<const ZoneObjectSortInfo*>(b);
  if (left->priority != right->priority) return left->priority < right->priority ? -1 : 1;
  if (left->distance2 != right->distance2) return left->distance2 < right->distance2 ? -1 : 1;
  return 0;
}

const char* nameOrEmpty(const char* name) { return name ? name : ""; }

const char* roomNameOf(const qenRoom* room) { return room ? room->getEntryName() : ""; }

// A vector borrowed from a per-thread pool for one sweep, so a sweep allocates nothing once the
// pool is warm; nested sweeps (callbacks that sweep) each borrow their own.
template <class T>
class ScratchVector {
 public:
  ScratchVector() {
    std::vector<std::vector<T>>& pool = poolOf();
    if (!pool.empty()) {
      items = std::move(pool.back());
      pool.pop_back();
    }
  }
  ~ScratchVector() {
    items.clear();
    poolOf().push_back(std::move(items));
  }
  ScratchVector(const ScratchVector&) = delete;
  ScratchVector& operator=(const ScratchVector&) = delete;
  std::vector<T> items;

 private:
  static std::vector<std::vector<T>>& poolOf() {
    thread_local std::vector<std::vector<T>> pool;
    return pool;
  }
};

// The detected list as a small open-addressed set, asked instead of the list's binary search
// while the list cannot have changed (before the sweep's first call that may change relations).
class DetectedSet {
 public:
  explicit DetectedSet(const qenZoneObjectList* list) {
    const int count = list != nullptr ? list->getCount() : 0;
    if (count > static_cast<int>(kSlots / 2)) return;  // too many for the table: the list is asked
    _usable = true;
    for (int i = 0; i < count; ++i) {
      const qenZoneObject* object = list->get(i);
      size_t slot = slotOf(object);
      while (_slots[slot] != nullptr) slot = (slot + 1) % kSlots;
      _slots[slot] = object;
    }
  }
  bool usable() const { return _usable; }
  bool contains(const qenZoneObject* object) const {
    for (size_t slot = slotOf(object);; slot = (slot + 1) % kSlots) {
      if (_slots[slot] == object) return true;
      if (_slots[slot] == nullptr) return false;
    }
  }

 private:
  static constexpr size_t kSlots = 64;
  static size_t slotOf(const qenZoneObject* object) { return (reinterpret_cast<std::uintptr_t>(object) >> 4) % kSlots; }
  const qenZoneObject* _slots[kSlots] = {};
  bool _usable = false;
};

// A private copy of a list, holding each entry, for walks whose callbacks change the list.
igSmartPointer<qenZoneObjectList> heldCopy(const qenZoneObjectList* list) {
  igSmartPointer<qenZoneObjectList> copy = qenZoneObjectList::_instantiateRef();
  if (list != nullptr) copy->concatenate(list);
  return copy;
}

}  // namespace zoneObjectTracking

int32_t qenSortedZoneObjectList::insertSorted(const ZoneObjectSortInfo& info) {
  return sortedInsert(info, &zoneObjectTracking::compareSortInfo);
}

// --- relations -----------------------------------------------------------------------------------------

bool qenZoneObject::hasDetected(const qenZoneObject* other) const {
  return zoneObjectTracking::holdsByIdentity(_detectedObjects.get(), other);
}

bool qenZoneObject::hasEntered(const qenZoneObject* other) const {
  return zoneObjectTracking::holdsByIdentity(_enteredObjects.get(), other);
}

void qenZoneObject::detectObject(qenZoneObject* other) {
  using namespace zoneObjectTracking;
  if (other == nullptr) return;
  NETBASE_LOG(LogSevInfo, Log::ZoneObject, "%s %d has detected %s %d", getClassName(), getLocalId(),
              other->getClassName(), other->getLocalId());
  if (other == this) {
    NETBASE_LOG(LogSevError, Log::Map, "object of type %s was trying to detect itself", getClassName());
    return;
  }
  if (_room == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Map, "object with NULL room can't detect other object. [%s,%d] detecting [%s,%d]",
                getClassName(), getLocalId(), other->getClassName(), other->getLocalId());
    return;
  }
  if (other->_room == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Map, "can't detect object with a NULL room. [%s,%d in %s] detecting [%s,%d]",
                getClassName(), getLocalId(), roomNameOf(_room), other->getClassName(), other->getLocalId());
    return;
  }
  if (other->_room != _room) {
    NETBASE_LOG(LogSevAssert, Log::Map,
                "can't detect objects in different rooms. [%s,%d in %s] detecting [%s,%d in %s].", getClassName(),
                getLocalId(), roomNameOf(_room), other->getClassName(), other->getLocalId(), roomNameOf(other->_room));
    return;
  }
  igSmartPointer<qenZoneObject> hold = other;
  ++_detectedObjectsThisFrame;
  insertByIdentity(_detectedObjects, other);
  other->trackObject(this);
  if (_observers) {
    for (int i = 0; i < _observers->getCount(); ++i)
      other->addListener(igSmartPointer<qenObjectListener>(_observers->get(i)));
  }
  other->onDetect(this);
}

void qenZoneObject::enterObject(qenZoneObject* other) {
  if (other == nullptr) return;
  NETBASE_LOG(LogSevInfo, Log::ZoneObject, "%s %d has entered %s %d", getClassName(), getLocalId(),
              other->getClassName(), other->getLocalId());
  if (other->_room != _room) {
    NETBASE_LOG(LogSevAssert, Log::Map, "can't enter objects in different rooms");
    return;
  }
  igSmartPointer<qenZoneObject> hold = other;
  zoneObjectTracking::insertByIdentity(_enteredObjects, other);
  other->trackObject(this);
  other->onEnter(this);
}

void qenZoneObject::disregardObject(qenZoneObject* other) {
  if (other == nullptr) return;
  NETBASE_LOG(LogSevInfo, Log::ZoneObject, "%s %d has disregarded %s %d", getClassName(), getLocalId(),
              other->getClassName(), other->getLocalId());
  igSmartPointer<qenZoneObject> hold = other;
  zoneObjectTracking::removeByIdentity(_detectedObjects.get(), other);
  if (!hasEntered(other)) other->untrackObject(this);
  if (_observers) {
    for (int i = 0; i < _observers->getCount(); ++i)
      other->removeListener(igSmartPointer<qenObjectListener>(_observers->get(i)));
  }
  other->onDisregard(this);
}

void qenZoneObject::exitObject(qenZoneObject* other) {
  if (other == nullptr) return;
  NETBASE_LOG(LogSevInfo, Log::ZoneObject, "%s %d has exited %s %d", getClassName(), getLocalId(),
              other->getClassName(), other->getLocalId());
  igSmartPointer<qenZoneObject> hold = other;
  zoneObjectTracking::removeByIdentity(_enteredObjects.get(), other);
  if (!hasDetected(other)) other->untrackObject(this);
  other->onExit(this);
}

void qenZoneObject::trackObject(qenZoneObject* observer) {
  if (observer == nullptr) return;
  if (!_trackingObjects) _trackingObjects = qenZoneObjectList::_instantiateRef();
  _trackingObjects->appendUnique(observer);
}

void qenZoneObject::untrackObject(qenZoneObject* observer) {
  if (!_trackingObjects || observer == nullptr) return;
  while (_trackingObjects->removeByValue(observer)) {
  }
}

void qenZoneObject::forceTrackedObjectsToForgetThisObject() {
  igSmartPointer<qenZoneObject> hold = this;
  for (int i = getTrackingCount() - 1; i >= 0; --i) {
    // Callbacks may take more than one tracker off the list.
    if (i >= getTrackingCount()) continue;
    igSmartPointer<qenZoneObject> tracker = getTracking(i);
    if (tracker->hasEntered(this)) tracker->exitObject(this);
    if (tracker->hasDetected(this)) tracker->disregardObject(this);
  }
}

void qenZoneObject::forceDetect(qenZoneObject* other) {
  if (other == nullptr || other == this || hasDetected(other)) return;
  detectObject(other);
}

void qenZoneObject::autoDetect(qenZoneObject* other) {
  if (other == nullptr || other == this || hasDetected(other)) return;
  const float range = getDetectRange(other);
  if (getDistance2(other) < range * range) detectObject(other);
}

void qenZoneObject::forceDisregard(qenZoneObject* other) {
  if (other != nullptr && hasDetected(other)) disregardObject(other);
}

bool qenZoneObject::disregardMostSuitableObject(qenZoneObject* newcomer) {
  qenZoneObject* best = newcomer;
  int bestPriority = getDetectionPriority(newcomer);
  float bestDistance2 = newcomer ? getDistance2(newcomer) : 0.0f;
  for (int i = 0; i < getDetectedCount(); ++i) {
    qenZoneObject* object = getDetected(i);
    const int priority = getDetectionPriority(object);
    const float distance2 = getDistance2(object);
    if (priority > bestPriority || (priority == bestPriority && distance2 > bestDistance2)) {
      best = object;
      bestPriority = priority;
      bestDistance2 = distance2;
    }
  }
  if (best == newcomer || bestPriority < 1) {
    NETBASE_LOG(LogSevWarning, Log::Map,
                "%s %d couldn't find an object to disregard. %d/%d objects are currently detected", getClassName(),
                getLocalId(), getDetectedCount(), getMaxDetectedObjectsWithBuffer());
    return false;
  }
  disregardObject(best);
  return true;
}

void qenZoneObject::addObserver(qenObjectListener* listener) {
  if (listener == nullptr) return;
  if (!_observers) _observers = qenObjectListenerList::_instantiateRef();
  _observers->append(listener);
  for (int i = 0; i < getDetectedCount(); ++i) getDetected(i)->addListener(igSmartPointer<qenObjectListener>(listener));
  if (_room != nullptr) addListener(igSmartPointer<qenObjectListener>(listener));
}

void qenZoneObject::removeObserver(qenObjectListener* listener) {
  if (listener == nullptr) return;
  igSmartPointer<qenObjectListener> hold = listener;
  if (_observers) {
    while (_observers->removeByValue(listener)) {
    }
  }
  for (int i = 0; i < getDetectedCount(); ++i) getDetected(i)->removeListener(hold);
  if (_room != nullptr) removeListener(hold);
}

// --- the sweep ------------------------------------------------------------------------------------------

void qenZoneObject::updateNearbyObjects(bool wholeMap, bool throttled) {
  using namespace zoneObjectTracking;
  if (_room == nullptr || !canObserve()) return;
  igSmartPointer<qenZoneObject> self = this;
  _detectedObjectsThisFrame = 0;
  igVec3f p = getPosition();

  // Objects are held only around the calls that may change the relations (and so free them).
  for (int i = getEnteredCount() - 1; i >= 0; --i) {
    if (i >= getEnteredCount()) continue;
    qenZoneObject* entered = getEntered(i);
    bool leaves;
    if (igVolume* volume = entered->getBounds()) {
      leaves = !volume->contains(p);
    } else {
      const float exit = entered->getExitRange(this);
      leaves = exit * exit < getDistanceToPosition2(entered->getPosition());
    }
    if (leaves) {
      igSmartPointer<qenZoneObject> hold = entered;
      exitObject(entered);
      p = getPosition();
    }
  }

  for (int i = getDetectedCount() - 1; i >= 0; --i) {
    if (i >= getDetectedCount()) continue;
    qenZoneObject* detected = getDetected(i);
    const float distance2 = (detected->getPosition() - p).lengthSquared();
    NETBASE_LOG(LogSevDetail, Log::ZoneObject, "%s %d tracking %s %d at range2 %.0f", getClassName(), getLocalId(),
                detected->getClassName(), detected->getLocalId(), distance2);
    const float disregard = detected->getDisregardRange(this);
    if (disregard * disregard < distance2) {
      igSmartPointer<qenZoneObject> hold = detected;
      disregardObject(detected);
      p = getPosition();
    }
  }

  const float detecting = getMaxDetectingRange();
  const float entering = getMaxEnteringRange();
  const float radius = entering > detecting ? entering : detecting;
  if (!wholeMap && !(radius > 0.0f)) return;
  qenWorldMap* map = getMap();
  if (map == nullptr) return;
  p = getPosition();

  // The map keeps its objects alive while only questions are asked; before the first call that
  // may change relations every candidate is held, since callbacks may move or remove any of them.
  ScratchVector<qenZoneObject*> candidateScratch;
  std::vector<qenZoneObject*>& candidates = candidateScratch.items;
  {
    WorldMapRadiusQuery query = wholeMap ? WorldMapRadiusQuery(map) : WorldMapRadiusQuery(map, p, radius);
    // Candidates out of their published reach can change nothing; only the trace of each
    // evaluation needs them all.
    const bool traced = theLogger && theLogger->CheckConditional(Log::ZoneObject, LogSevDetail);
    if (traced)
      query.collectRest(candidates);
    else
      query.collectReachable(p, candidates);
  }
  ScratchVector<igSmartPointer<qenZoneObject>> heldScratch;
  std::vector<igSmartPointer<qenZoneObject>>& held = heldScratch.items;
  const auto holdAll = [&held, &candidates] {
    if (held.empty()) held.assign(candidates.begin(), candidates.end());
  };

  ScratchVector<ZoneObjectSortInfo> inRangeScratch;
  std::vector<ZoneObjectSortInfo>& inRange = inRangeScratch.items;
  const DetectedSet detectedAtStart(_detectedObjects.get());
  bool anyNew = false;
  int throttlable = 0;
  for (qenZoneObject* candidate : candidates) {
    if (candidate == this) continue;
    if (_room == nullptr) break;
    const igVec3f c = candidate->getPosition();
    const float distance2 = (c - p).lengthSquared();
    NETBASE_LOG(LogSevDetail, Log::ZoneObject, "%s %d evaluating %s %d at range %.0f", getClassName(), getLocalId(),
                candidate->getClassName(), candidate->getLocalId(), std::sqrt(distance2));
    const float detect = candidate->getDetectRange(this);
    const float detect2 = detect * detect;
    const bool inDetectRange = detect2 > 0.0f && distance2 <= detect2;
    // Whether it was detected before matters only inside the detect range. Until a relation
    // call (which holds every candidate first) nothing can have changed the detected list.
    const bool detectedBefore =
        inDetectRange &&
        (held.empty() && detectedAtStart.usable() ? detectedAtStart.contains(candidate) : hasDetected(candidate));
    bool enterPending = false;
    const float enter = candidate->getEnterRange(this);
    const float enter2 = enter * enter;
    if (enter2 > 0.0f && distance2 <= enter2 && !hasEntered(candidate)) {
      igVolume* volume = candidate->getBounds();
      if (volume == nullptr || volume->contains(p)) {
        if (inDetectRange && !detectedBefore) {
          enterPending = true;  // entered after the detection decision below
        } else {
          holdAll();
          enterObject(candidate);
          p = getPosition();
        }
      }
    }
    if (inDetectRange) {
      ZoneObjectSortInfo info;
      info.object = candidate;
      info.priority = getDetectionPriority(candidate);
      info.distance2 = distance2;
      info.notYetDetected = detectedBefore ? 0 : 1;
      info.enterPending = enterPending ? 1 : 0;
      anyNew = anyNew || !detectedBefore;
      throttlable += candidate->isThrottlable() ? 1 : 0;
      inRange.push_back(info);
    }
  }

  // Nothing new and no room to make: no decision can change a relation, so none is taken.
  const bool decide = anyNew || throttlable > getMaxDetectedObjectsWithBuffer();
  if (decide) {
    holdAll();
    // Lower priority numbers first, then nearer; equal records keep the order they were met in.
    std::stable_sort(inRange.begin(), inRange.end(), [](const ZoneObjectSortInfo& a, const ZoneObjectSortInfo& b) {
      return compareSortInfo(&a, &b, nullptr) < 0;
    });
  }
  int throttledCount = 0;
  if (!decide) inRange.clear();
  for (const ZoneObjectSortInfo& info : inRange) {
    qenZoneObject* candidate = info.object;
    const int contribution = candidate->isThrottlable() ? 1 : 0;
    throttledCount += contribution;
    if (info.notYetDetected) {
      if ((throttledCount <= getMaxDetectedObjects() || info.priority < 1) &&
          (!throttled || canDetectThisFrame(candidate)))
        detectObject(candidate);
      if (info.enterPending && !hasEntered(candidate)) enterObject(candidate);
    } else if (throttledCount > getMaxDetectedObjectsWithBuffer() && info.priority >= 1) {
      if (hasDetected(candidate)) disregardObject(candidate);
      throttledCount -= contribution;
    }
  }

  if (getDetectedCount() > getMaxDetectedObjectsWithBuffer()) {
    NETBASE_LOG(LogSevInfo, Log::Map, "%s %d has detected %d out of %d objects", getClassName(), getLocalId(),
                getDetectedCount(), getMaxDetectedObjectsWithBuffer());
  }
}

void qenZoneObject::updateNearbyObject(qenZoneObject* observer) {
  if (observer == nullptr || observer == this) return;
  igSmartPointer<qenZoneObject> self = this;
  igSmartPointer<qenZoneObject> holdObserver = observer;
  const igVec3f observerPosition = observer->getPosition();
  const float distance2 = getDistanceToPosition2(observerPosition);
  NETBASE_LOG(LogSevInfo, Log::ZoneObject, "%s %d evaluating %s %d at range %.0f on demand", observer->getClassName(),
              observer->getLocalId(), getClassName(), getLocalId(), std::sqrt(distance2));
  const bool enteredBefore = observer->hasEntered(this);
  if (enteredBefore) {
    const float exit = getExitRange(observer);
    if (exit * exit < distance2) observer->exitObject(this);
  }
  if (observer->hasDetected(this)) {
    const float disregard = getDisregardRange(observer);
    if (disregard * disregard < distance2) observer->disregardObject(this);
  } else {
    const float detect = getDetectRange(observer);
    const float detect2 = detect * detect;
    if (detect2 > 0.0f && distance2 < detect2) {
      if (static_cast<int64_t>(observer->getDetectedCount()) + 1 <= observer->getMaxDetectedObjects()) {
        if (observer->canDetectThisFrame(this)) observer->detectObject(this);
      } else if (observer->canDetectThisFrame(this) &&
                 (observer->getDetectionPriority(this) < 1 || observer->disregardMostSuitableObject(this))) {
        observer->detectObject(this);
      }
    }
  }
  if (!enteredBefore) {
    const float enter = getEnterRange(observer);
    const float enter2 = enter * enter;
    igVolume* volume = getBounds();
    if (enter2 > 0.0f && distance2 < enter2 && (volume == nullptr || volume->contains(observerPosition)))
      observer->enterObject(this);
  }
}

// --- rooms and the map ----------------------------------------------------------------------------------

qenWorldMap* qenZoneObject::getMap() const { return _room ? _room->getWorldMap() : nullptr; }

void qenZoneObject::enterRoom(const NavPosition& position) {
  if (_room != nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Room, "attempting to add a zone object to a room while it still thinks it's in one");
    return;
  }
  qenRoom* room = position.room;
  NETBASE_LOG(LogSevInfo, Log::Room, "%s:%d is entering room %d, from room %d", getClassName(), getLocalId(),
              room ? static_cast<int>(room->getRoomId()) : 0, static_cast<int>(_roomId));
  igSmartPointer<qenZoneObject> self = this;
  _room = room;
  _roomId = room ? room->getRoomId() : 0;
  if (room == nullptr) return;
  if (qenWorldMap* map = room->getWorldMap()) map->addObject(this);
  if (_observers) {
    for (int i = 0; i < _observers->getCount(); ++i) addListener(igSmartPointer<qenObjectListener>(_observers->get(i)));
  }
  if (getInteractionType() == qenEnums::INTERACTION_PLAYER) room->incrementPlayerCount();
}

void qenZoneObject::exitRoom() {
  igSmartPointer<qenZoneObject> self = this;
  if (_room != nullptr) {
    if (getInteractionType() == qenEnums::INTERACTION_PLAYER) _room->decrementPlayerCount();
    removeFromMap();
    _room = nullptr;
  }
  NETBASE_LOG(LogSevInfo, Log::Room, "%s:%d is exiting room %d", getClassName(), getLocalId(),
              static_cast<int>(_roomId));
  _roomId = 0;
  removeAllListeners();
  markDirty();
}

void qenZoneObject::removeFromMap() {
  igSmartPointer<qenZoneObject> self = this;
  if (qenWorldMap* map = getMap()) {
    map->removeObject(this);
  } else {
    NETBASE_LOG(LogSevAssert, Log::Map, "Unable to remove zone object %s from map",
                zoneObjectTracking::nameOrEmpty(getName()));
  }
  _cellX = -1;
  _cellY = -1;
  if (canObserve()) {
    for (int i = getEnteredCount() - 1; i >= 0; --i)
      if (i < getEnteredCount()) exitObject(getEntered(i));
    for (int i = getDetectedCount() - 1; i >= 0; --i)
      if (i < getDetectedCount()) disregardObject(getDetected(i));
  }
  forceTrackedObjectsToForgetThisObject();
}

bool qenZoneObject::teleport(const cNavPosition&) {
  updatePositionOnMap();
  return true;
}

void qenZoneObject::setSweepReach(float reach) {
  _sweepReach = reach;
  qenWorldMap* map = getMap();
  if (map == nullptr) return;
  if (qenWorldMapCell* cell = map->getCell(static_cast<int>(_cellX), static_cast<int>(_cellY)))
    cell->refreshSweepEntry(this);
}

void qenZoneObject::updatePositionOnMap() {
  if (qenWorldMap* map = getMap()) map->updatePosition(this);
}

bool qenZoneObject::isRangeBiggerThanMap(float range) const {
  const qenWorldMap* map = getMap();
  return map != nullptr && map->biggerThanMap(range);
}

void qenZoneObject::pulse(float, unsigned char intervalId) {
  if (intervalId != qenPulseObject::InvalidInterval && intervalId == qenWorldMap::getZoneObjectUpdateInterval())
    updateNearbyObjects(false, true);
}

void qenZoneObject::userRelease() {
  qenPulseManager::unregisterObjectSafe(this);
  qenSharedObject::userRelease();
}

void qenZoneObject::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenPositionedObject::fillFieldList(classData);
  classData->removeField(k_detectedObjects);
  classData->removeField(k_enteredObjects);
  classData->removeField(k_trackingObjects);
  classData->removeField(k_observers);
  classData->removeField(k_cellX);
  classData->removeField(k_cellY);
  classData->removeField(k_room);
  classData->removeField(k_detectedObjectsThisFrame);
  classData->setFieldLevel(k_interactionType, true, false);
  classData->setFieldLevel(k_roomId, true, false);
}

// --- area queries ---------------------------------------------------------------------------------------

bool qenZoneObject::validateAOETarget(qenZoneObject*, const qenZoneObject*, qenEnums::SKILL_TARGET, bool, bool, int,
                                      int64_t, float, float, bool) const {
  return false;
}

void qenZoneObject::getObjectsInRange(qenEnums::SKILL_TARGET type, float range, qenZoneObjectList* out, bool needSight,
                                      qenZoneObject* selfObject, bool includeSelf, int sideId, int64_t groupId,
                                      float coneAngle, float coneOffset, bool includeGroupedNPCAllies) {
  if (type != qenEnums::TARGET_ALL_GROUP && type != qenEnums::TARGET_ALL_ALLY && type != qenEnums::TARGET_ALL_ENEMY &&
      type != qenEnums::TARGET_EVERYONE) {
    NETBASE_LOG(LogSevWarning, Log::ZoneObject, "GetObjectsInRange called with an invalid target type");
    return;
  }
  if (_room == nullptr) {
    NETBASE_LOG(LogSevWarning, Log::ZoneObject, "GetObjectsInRange called on an object that wasn't in a room");
    return;
  }
  qenWorldMap* map = getMap();
  if (map == nullptr || out == nullptr) return;
  const igVec3f p = getPosition();
  // Validation may move or remove objects: the candidates are held while they are judged.
  igSmartPointer<qenZoneObjectList> candidates = qenZoneObjectList::_instantiateRef();
  map->buildObjectListInRadius(igVec2f{p.x, p.z}, range, candidates.get());
  for (int i = 0; i < candidates->getCount(); ++i) {
    qenZoneObject* candidate = candidates->get(i);
    if (candidate->validateAOETarget(selfObject, this, type, needSight, includeSelf, sideId, groupId, coneAngle,
                                     coneOffset, includeGroupedNPCAllies))
      out->append(candidate);
  }
}

// --- geometry ------------------------------------------------------------------------------------------

float qenZoneObject::getVelocityMagnitude() const {
  const igVec3f v = getVelocity();
  const float magnitude = std::sqrt(v.x * v.x + v.z * v.z);
  return magnitude <= 5e-7f ? 0.0f : magnitude;
}

void qenZoneObject::getNavPosition(cNavPosition& out) const {
  qenNavMesh* mesh = _room ? _room->getNavMesh() : nullptr;
  if (mesh != nullptr) mesh->getPosition(getPosition(), out, nullptr, 100, 100);
}

void qenZoneObject::getFullNavPosition(NavPosition& out) const {
  out.room = _room;
  if (_room == nullptr) return;
  getNavPosition(out.navPosition);
  out.heading = getDirectionRadians();
  out.position = getPosition();
}

bool qenZoneObject::hasLineOfSightTo(const igVec3f& point) const {
  if (_room == nullptr) return false;
  igVec3f from = getPosition();
  from.y += getLineOfSightHeight();
  igVec3f hit;
  return !_room->findCameraCollision(from, point, hit);
}

igMatrix44f qenZoneObject::getObjectToWorldTransform() const {
  const igVec3f d = getDirection();
  const igVec3f p = getPosition();
  igMatrix44f m;
  m.m[0][0] = d.z;
  m.m[0][2] = -d.x;
  m.m[1][1] = 1.0f;
  m.m[2][0] = d.x;
  m.m[2][2] = d.z;
  m.m[3][0] = p.x;
  m.m[3][1] = p.y;
  m.m[3][2] = p.z;
  m.m[3][3] = 1.0f;
  return m;
}

igMatrix44f qenZoneObject::getWorldToObjectTransform() const {
  const igVec3f d = getDirection();
  const igVec3f p = getPosition();
  igMatrix44f rotation;
  rotation.m[0][0] = d.z;
  rotation.m[0][2] = d.x;
  rotation.m[1][1] = 1.0f;
  rotation.m[2][0] = -d.x;
  rotation.m[2][2] = d.z;
  rotation.m[3][3] = 1.0f;
  igMatrix44f translation;
  translation.makeTranslation(-p);
  // Under the row-vector convention the translation applies first.
  return translation * rotation;
}

float qenZoneObject::getDistance2d2(const qenZoneObject* other) const {
  const igVec3f a = getPosition();
  const igVec3f b = other->getPosition();
  const float dx = a.x - b.x;
  const float dz = a.z - b.z;
  return dx * dx + dz * dz;
}

float qenZoneObject::getDistance2d(const qenZoneObject* other) const { return std::sqrt(getDistance2d2(other)); }

float qenZoneObject::getDistanceToPosition2(const igVec3f& point) const {
  return (point - getPosition()).lengthSquared();
}

float qenZoneObject::getDistanceToPosition2(const igVec2f& point) const {
  const igVec3f p = getPosition();
  const float dx = point.x - p.x;
  const float dz = point.y - p.z;
  return dx * dx + dz * dz;
}

float qenZoneObject::getDistance2(const qenZoneObject* other) const {
  return other ? getDistanceToPosition2(other->getPosition()) : 0.0f;
}

// --- names and kinds --------------------------------------------------------------------------------------

void qenZoneObject::populateNameDesc(qenStringKeyDesc* desc) {
  const char* name = getName();
  if (desc != nullptr && name != nullptr && *name != '\0') desc->setFormat(name, true, false);
}

igSmartPointer<qenStringKeyDesc> qenZoneObject::buildNameDesc() {
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
  populateNameDesc(desc.get());
  return desc;
}

void qenZoneObject::populateParameterDesc(qenStringKeyDesc* desc, const char* parameter) {
  if (desc == nullptr) return;
  populateNameDesc(desc);
  igSmartPointer<qenSOMadlibParameters> parameters = qenSOMadlibParameters::_instantiateRef();
  parameters->calculateParameters(this);
  desc->addMadlib(parameter, parameters.get());
}

igSmartPointer<qenStringKeyDesc> qenZoneObject::buildParameterDesc(const char* parameter) {
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
  populateParameterDesc(desc.get(), parameter);
  return desc;
}

const char* qenZoneObject::getDisplayName() const { return zoneObjectTracking::nameOrEmpty(getName()); }

bool qenZoneObject::isNPC() const {
  const qenEnums::INTERACTION_TYPE type = getInteractionType();
  return type != qenEnums::INTERACTION_NONE && type != qenEnums::INTERACTION_HIDDEN &&
         type != qenEnums::INTERACTION_PLAYER;
}

void qenZoneObject::setInteractionType(qenEnums::INTERACTION_TYPE type) {
  if (type == _interactionType) return;
  _interactionType = type;
  eventAllListeners(EventKind::InteractionTypeChanged);
}

}  // namespace Zez::Qen
