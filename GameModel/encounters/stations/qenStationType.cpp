#include "GameModel/encounters/stations/qenStationType.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/data/qenFileHelpers.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igStringObj.h"
#include "platform/engine/io/igFile.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenStationEventHandler, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenResultList, qenAttachmentInfoList, qenAvatarActionListList))
void qenStationEventHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(eventName);
  IG_F(eventId).def(kStationNoEvent).transient();
  IG_F(actions).construct();
  IG_F(nextEvent);
  IG_F(nextEventId).def(kStationNoEvent).transient();
  IG_F(isLooping).def(false);
  IG_F(interruption).def(false);
  IG_F(turnTowardEvent).def(false);
  IG_F(results).construct();
  IG_F(attachments).construct();
  IG_F(randomActionLists).construct();
}

IG_IMPLEMENT_CLASS(qenStationEventHandlerList, GameModel, IG_CONCRETE | IG_ELEMENT(qenStationEventHandler),
                   IG_DEPENDS(qenStationEventHandler))
IG_NO_FIELDS(qenStationEventHandlerList)

IG_IMPLEMENT_CLASS(qenStationType, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenStationEventHandlerList, qenAttachmentInfoList, qenAvatarActionList))
void qenStationType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(stationName);
  IG_F(parentName);
  IG_F(copiedFromParent).def(false);
  IG_F(exclusive).def(true);
  IG_F(priority).def(100);
  IG_F(fidgetChance).def(0.0f);
  IG_F(leaveChance).def(0.0f);
  IG_F(despawnChance).def(0.0f);
  IG_F(eventHandlers).construct();
  IG_F(attachments).construct();
  IG_F(sound);
  IG_F(roles).construct();
  IG_F(activateEvents).construct();
  IG_F(deactivateEvents).construct();
  IG_F(roleIds).construct().transient();
  IG_F(activateEventIds).construct().transient();
  IG_F(deactivateEventIds).construct().transient();
  IG_F(idleAnimations).construct();
  IG_F(idleActions).construct();
  IG_F(showShadow).def(true);
}

IG_IMPLEMENT_CLASS(qenStationTypeList, GameModel, IG_CONCRETE | IG_ELEMENT(qenStationType), IG_DEPENDS(qenStationType))
void qenStationTypeList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name);
}

IG_IMPLEMENT_CLASS(qenStationTypeListMap, GameModel, IG_CONCRETE | IG_ELEMENT(qenStationTypeList),
                   IG_DEPENDS(qenStationTypeList))
IG_NO_FIELDS(qenStationTypeListMap)

igSmartPointer<qenStationTypeListMap> qenStationType::_stationTypes;
std::map<uint32_t, float> qenStationType::_stationEvents;

namespace stationType {

constexpr const char* kEventsFile = "data\\avatar\\stationEvents.csv";
constexpr uint8_t kLoopingPriority = 50;
constexpr uint8_t kOneShotPriority = 49;

bool isSet(const igStringRef& text) { return text.c_str() != nullptr && text.c_str()[0] != '\0'; }

void appendIds(const igStringRefList* names, igUnsignedIntList* ids) {
  for (int32_t i = 0; names && ids && i < names->getCount(); ++i) ids->append(makeStringID(names->get(i)));
}

void appendStrings(igStringRefList* to, const igStringRefList* from) {
  const int32_t count = from ? from->getCount() : 0;
  for (int32_t i = 0; to && i < count; ++i) to->append(from->getRef(i));
}

template <class List>
void appendObjects(List* to, const List* from) {
  const int32_t count = from ? from->getCount() : 0;
  for (int32_t i = 0; to && i < count; ++i) to->append(from->get(i));
}

const char* orEmpty(const char* text) { return text ? text : ""; }

}  // namespace stationType

// --- handlers --------------------------------------------------------------------------------------

void qenStationEventHandler::init() {
  if (stationType::isSet(_eventName)) {
    _eventId = makeStringID(_eventName.c_str());
  } else {
    NETBASE_LOG(LogSevError, Log::Animatronics,
                "There is a station event handler with no name.  It should be removed from the station types file.");
  }
  if (stationType::isSet(_nextEvent)) _nextEventId = makeStringID(_nextEvent.c_str());
  if (_interruption) {
    if (_isLooping)
      NETBASE_LOG(LogSevError, Log::Animatronics, "The %s handler is looping and interrupting.  This is not allowed.",
                  stationType::orEmpty(_eventName.c_str()));
    if (stationType::isSet(_nextEvent))
      NETBASE_LOG(LogSevError, Log::Animatronics,
                  "The %s handler is interrupting and has a next event.  This is not allowed.",
                  stationType::orEmpty(_eventName.c_str()));
  }
  for (int32_t i = 0; _actions && _randomActionLists && i < _actions->getCount(); ++i) {
    igSmartPointer<qenAvatarActionList> list = qenAvatarActionList::_instantiateRef();
    const char* name = _actions->get(i);
    if (_isLooping) {
      list->setBaseAnimation(name, AC_Unknown, -1);
    } else {
      list->playAnimationOnce(name, AC_Unknown, -1, 255);
    }
    if (list->getCount() > 0) {
      list->get(list->getCount() - 1)
          ->setPriority(_isLooping ? stationType::kLoopingPriority : stationType::kOneShotPriority);
    }
    _randomActionLists->append(list.get());
  }
  if (_randomActionLists) _randomActionLists->calcTotalWeight();
}

qenAvatarActionList* qenStationEventHandler::chooseActions() const {
  return _randomActionLists ? _randomActionLists->getRandomList() : nullptr;
}

igStringRef qenStationEventHandlerList::getDescription() const {
  std::string text;
  for (int32_t i = 0; i < getCount(); ++i) {
    if (i > 0) text += "\r\n";
    if (const qenStationEventHandler* handler = get(i)) text += stationType::orEmpty(handler->getEventName());
  }
  return igStringRef(text.c_str());
}

// --- types -------------------------------------------------------------------------------------------

void qenStationType::initType() {
  if (stationType::isSet(_parentName) && !_copiedFromParent) copyParentInfo();
  stationType::appendIds(_roles.get(), _roleIds.get());
  if (_roleIds) std::sort(_roleIds->getData(), _roleIds->getData() + _roleIds->getCount());
  stationType::appendIds(_activateEvents.get(), _activateEventIds.get());
  stationType::appendIds(_deactivateEvents.get(), _deactivateEventIds.get());
  for (int32_t i = 0; _eventHandlers && i < _eventHandlers->getCount(); ++i) {
    if (qenStationEventHandler* handler = _eventHandlers->get(i)) handler->init();
  }
  for (int32_t i = 0; _idleAnimations && _idleActions && i < _idleAnimations->getCount(); ++i) {
    _idleActions->setBaseAnimation(_idleAnimations->get(i), AC_Unknown, -1);
  }
}

void qenStationType::copyParentInfo() {
  qenStationType* parent = getStationType(_parentName.c_str());
  // A parent met again while its own chain is being copied leads back here: a cycle.
  if (parent == nullptr || parent->_copyingParent || parent == this) {
    NETBASE_LOG(LogSevError, Log::Animatronics, "Station %s has bogus parent %s",
                stationType::orEmpty(_stationName.c_str()), stationType::orEmpty(_parentName.c_str()));
    return;
  }
  _copyingParent = true;
  if (stationType::isSet(parent->_parentName) && !parent->_copiedFromParent) parent->copyParentInfo();
  _copyingParent = false;
  stationType::appendObjects(_eventHandlers.get(), parent->_eventHandlers.get());
  stationType::appendStrings(_roles.get(), parent->_roles.get());
  stationType::appendStrings(_activateEvents.get(), parent->_activateEvents.get());
  stationType::appendStrings(_deactivateEvents.get(), parent->_deactivateEvents.get());
  stationType::appendStrings(_idleAnimations.get(), parent->_idleAnimations.get());
  stationType::appendObjects(_idleActions.get(), parent->_idleActions.get());
  stationType::appendObjects(_attachments.get(), parent->_attachments.get());
  _copiedFromParent = true;
}

bool qenStationType::acceptsRole(const char* role) const {
  if (!_roleIds || _roleIds->getCount() == 0) return true;
  const uint32_t id = makeStringID(role);
  const uint32_t* begin = _roleIds->getData();
  return std::binary_search(begin, begin + _roleIds->getCount(), id);
}

bool qenStationType::acceptsRole(igStringRefList* roles) const {
  if (!_roleIds || _roleIds->getCount() == 0) return true;
  for (int32_t i = 0; roles && i < roles->getCount(); ++i) {
    if (acceptsRole(roles->get(i))) return true;
  }
  return false;
}

bool qenStationType::isActivateEvent(uint32_t id) const {
  return _activateEventIds && _activateEventIds->find(id) != igDataList::kNotFound;
}

bool qenStationType::isDeactivateEvent(uint32_t id) const {
  return _deactivateEventIds && _deactivateEventIds->find(id) != igDataList::kNotFound;
}

bool qenStationType::isActionEvent(uint32_t id, qenStationEventHandler** handler) const {
  for (int32_t i = 0; _eventHandlers && i < _eventHandlers->getCount(); ++i) {
    qenStationEventHandler* candidate = _eventHandlers->get(i);
    if (candidate != nullptr && candidate->getEventId() == id) {
      if (handler) *handler = candidate;
      return true;
    }
  }
  return false;
}

qenAvatarAction* qenStationType::getIdleAction() const {
  if (!_idleActions || _idleActions->getCount() == 0) return nullptr;
  return qenAvatarAction::dynamicCast(_idleActions->get(irand(0, _idleActions->getCount() - 1)));
}

qenStationType* qenStationType::getStationType(const char* name) {
  qenStationTypeList* all = _stationTypes ? _stationTypes->findByName("All") : nullptr;
  if (all == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Animatronics, "Failed to find station type list 'All' in getStationType");
    return nullptr;
  }
  for (int32_t i = 0; i < all->getCount(); ++i) {
    qenStationType* type = all->get(i);
    if (type != nullptr && qplat::_stricmp(stationType::orEmpty(type->getStationName()), name ? name : "") == 0)
      return type;
  }
  return nullptr;
}

qenStationTypeListMap* qenStationType::getStationTypeListMap() { return _stationTypes.get(); }

void qenStationType::setStationTypeListMap(qenStationTypeListMap* map) { _stationTypes = map; }

float qenStationType::getStationEventRange(const char* eventName) {
  const auto found = _stationEvents.find(makeStringID(eventName));
  return found == _stationEvents.end() ? -1.0f : found->second;
}

void qenStationType::loadStationEvents() {
  const std::string path = GetFullPath(stationType::kEventsFile);
  auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  if (!file || file->fopen(path.c_str(), "rt") == nullptr) {
    NETBASE_LOG(LogSevError, Log::Animatronics, "Unable to open station events file %s", path.c_str());
    return;
  }
  char line[1024];
  int lineNumber = 0;
  while (qenfgets(line, sizeof line, file.get())) {
    ++lineNumber;
    char* start = line;
    while (*start == ' ' || *start == '\t' || *start == '\r' || *start == '\n') ++start;
    if (*start == '\0' || *start == ';') continue;
    // The line break is no part of the range: "Name," reads as a missing range.
    size_t length = std::strlen(start);
    while (length > 0 && (start[length - 1] == '\n' || start[length - 1] == '\r')) start[--length] = '\0';
    igSmartPointer<igStringObj> text = igStringObj::_instantiateRef();
    text->setString(start);
    igSmartPointer<igStringRefList> fields = text->tokenize(',');
    if (!fields || fields->getCount() != 2) {
      NETBASE_LOG(LogSevWarning, Log::Animatronics,
                  "Badly formatted line %d in %s.  There should be 2 fields per line.", lineNumber, path.c_str());
      continue;
    }
    const char* name = fields->get(0);
    const char* range = fields->get(1);
    if (name == nullptr || *name == '\0') {
      NETBASE_LOG(LogSevWarning, Log::Animatronics, "Badly formatted line %d in %s.  Event name is not specified.",
                  lineNumber, path.c_str());
    } else if (range == nullptr || *range == '\0') {
      NETBASE_LOG(LogSevWarning, Log::Animatronics, "Badly formatted line %d in %s.  Event range is not specified.",
                  lineNumber, path.c_str());
    } else {
      _stationEvents[makeStringID(name)] = static_cast<float>(std::atof(range));
    }
  }
  file->fclose();
}

void qenStationType::cleanup() {
  _stationTypes = nullptr;
  _stationEvents.clear();
}

int qenStationType::compareStationNames(const void* a, const void* b, void*) {
  const auto* x = *static_cast<qenStationType* const*>(a);
  const auto* y = *static_cast<qenStationType* const*>(b);
  return qplat::_stricmp(stationType::orEmpty(x ? x->getStationName() : nullptr),
                         stationType::orEmpty(y ? y->getStationName() : nullptr));
}

// --- the map --------------------------------------------------------------------------------------------

qenStationTypeList* qenStationTypeListMap::findByName(const char* name) const {
  qenStationTypeList::getClassTypeSafe();
  return findByKey(qenStationTypeList::getk_name(), name);
}

int32_t qenStationTypeListMap::insertByName(qenStationTypeList* list) {
  qenStationTypeList::getClassTypeSafe();
  return insertByKey(qenStationTypeList::getk_name(), list);
}

}  // namespace Zez::Qen
