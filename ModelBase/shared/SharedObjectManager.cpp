#include "ModelBase/shared/SharedObjectManager.h"

#include "ModelBase/shared/qenSharedMeta.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "ModelBase/shared/qenSharedObjectPersistor.h"
#include "ModelBase/shared/qenSimpleSharedObjectList.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

SharedObjectManager* g_pObjectManager = nullptr;

namespace sharedObjectManager {

int32_t classOf(int64_t id) { return static_cast<int32_t>(id >> 32); }
int32_t localOf(int64_t id) { return static_cast<int32_t>(static_cast<uint32_t>(id)); }

const char* processName(int32_t type) {
  const char* name = qenEnums::getProcessTypeMetaEnum()->getEnumName(type);
  return name ? name : "";
}

const char* nameOr(const char* name, const char* fallback) { return name ? name : fallback; }

// The index slot an id starts probing from, for a table of 2^(64 - shift) slots.
size_t indexHome(int64_t id, size_t slots) {
  const uint64_t mixed = static_cast<uint64_t>(id) * 0x9E3779B97F4A7C15ULL;
  return static_cast<size_t>(mixed >> 32) & (slots - 1);
}

}  // namespace sharedObjectManager

SharedObjectManager::SharedObjectManager() { _classes.reserve(512); }

SharedObjectManager::SharedObjectManager(int classSlots, int) {
  _classes.reserve(static_cast<size_t>(classSlots > 0 ? classSlots : 0));
  _objectList = qenSimpleSharedObjectList::_instantiateRef();
}

SharedObjectManager::SharedObjectManager(const SharedObjectManager& other) { copyFrom(other); }

SharedObjectManager& SharedObjectManager::operator=(const SharedObjectManager& other) {
  if (this != &other) copyFrom(other);
  return *this;
}

void SharedObjectManager::copyFrom(const SharedObjectManager& other) {
  _classes = other._classes;
  _index = other._index;
  _indexCount = other._indexCount;
  _converting = other._converting;
  _shuttingDown = other._shuttingDown;
  _server = other._server;
  for (int32_t i = 0; i < kUpdateListSize; ++i) _updateList[i] = other._updateList[i];
  _updateCount = other._updateCount;
  _persistor = other._persistor;
  _objectList = other._objectList;
}

SharedObjectManager::~SharedObjectManager() = default;

qenSharedObjectPersistor* SharedObjectManager::getPersistor() { return _persistor.get(); }

void SharedObjectManager::setPersistor(qenSharedObjectPersistor* persistor) { _persistor = persistor; }

void SharedObjectManager::setMaxDbid(int maxDbId) {
  const size_t before = _classes.size();
  _classes.resize(static_cast<size_t>(maxDbId < 0 ? 0 : maxDbId + 1));
  // Classes cut off take their entries with them.
  if (_classes.size() < before) indexRebuild();
}

void SharedObjectManager::addToObjectList(qenSharedObject* object) {
  if (_objectList && object) _objectList->append(object);
}

int SharedObjectManager::getObjectCount() const {
  size_t n = 0;
  for (const ClassMap& m : _classes) n += m.size();
  return static_cast<int>(n);
}

// --- the table -------------------------------------------------------------------------------------------

void SharedObjectManager::add(qenSharedObject* object) {
  if (object == nullptr) {
    NETBASE_LOG(LogSevError, Log::SharedObjectManager, "Trying to add NULL to SharedObjectManager");
    return;
  }
  if (_shuttingDown) {
    NETBASE_LOG(LogSevError, Log::SharedObjectManager, "Trying to add to SharedObjectManager during shutdown");
    return;
  }
  if (object->getSharedMeta() == nullptr) {
    NETBASE_LOG(LogSevError, Log::SharedObjectManager, "Trying to add class without meta to SharedObjectManager");
    return;
  }
  const int64_t id = object->getId();
  const int32_t classId = sharedObjectManager::classOf(id);
  if (classId < 0) {
    NETBASE_LOG(LogSevError, Log::SharedObjectManager, "Trying to add non-positive dbid to SharedObjectManager");
    return;
  }
  NETBASE_LOG(LogSevDetail, Log::SharedObjectManager, "Adding %s (%d) to the object manager.", object->getClassName(),
              object->getLocalId());
  if (static_cast<size_t>(classId) >= _classes.size()) setMaxDbid(classId);
  putEntry(id, object);
}

void SharedObjectManager::putEntry(int64_t id, qenSharedObject* object) {
  // An object sits in one entry only: re-entered under a new id, it leaves its old one.
  if (object->_indexId != id) eraseEntry(object->_indexId, object);
  qenSharedObject*& entry =
      _classes[static_cast<size_t>(sharedObjectManager::classOf(id))][sharedObjectManager::localOf(id)];
  if (entry != nullptr && entry != object) entry->_indexId = -1;
  entry = object;
  object->_indexId = id;
  indexPut(id, object);
}

bool SharedObjectManager::eraseEntry(int64_t id, const qenSharedObject* object) {
  if (id == -1 || object == nullptr) return false;
  const int32_t classId = sharedObjectManager::classOf(id);
  if (classId < 0 || static_cast<size_t>(classId) >= _classes.size()) return false;
  ClassMap& map = _classes[static_cast<size_t>(classId)];
  auto it = map.find(sharedObjectManager::localOf(id));
  if (it == map.end() || it->second != object) return false;
  map.erase(it);
  indexErase(id);
  return true;
}

// --- the index -----------------------------------------------------------------------------------------

const SharedObjectManager::IndexSlot* SharedObjectManager::indexFind(int64_t id) const {
  if (_index.empty()) return nullptr;
  const size_t mask = _index.size() - 1;
  for (size_t slot = sharedObjectManager::indexHome(id, _index.size());; slot = (slot + 1) & mask) {
    const IndexSlot& entry = _index[slot];
    if (entry.id == id) return &entry;
    if (entry.id == -1) return nullptr;
  }
}

void SharedObjectManager::indexPut(int64_t id, qenSharedObject* object) {
  if ((_indexCount + 1) * 2 > _index.size()) {
    std::vector<IndexSlot> old;
    old.swap(_index);
    _index.assign(old.empty() ? 64 : old.size() * 2, IndexSlot{});
    _indexCount = 0;
    for (const IndexSlot& entry : old)
      if (entry.id != -1) indexPut(entry.id, entry.object);
  }
  const size_t mask = _index.size() - 1;
  for (size_t slot = sharedObjectManager::indexHome(id, _index.size());; slot = (slot + 1) & mask) {
    IndexSlot& entry = _index[slot];
    if (entry.id == id) {
      entry.object = object;
      return;
    }
    if (entry.id == -1) {
      entry = IndexSlot{id, object};
      ++_indexCount;
      return;
    }
  }
}

void SharedObjectManager::indexErase(int64_t id) {
  const IndexSlot* found = indexFind(id);
  if (found == nullptr) return;
  const size_t mask = _index.size() - 1;
  size_t hole = static_cast<size_t>(found - _index.data());
  // Backward shift: later entries of the run move into the hole when their home lies at or
  // before it (cyclically), so no probe ever stops early at the emptied slot.
  for (size_t next = (hole + 1) & mask; _index[next].id != -1; next = (next + 1) & mask) {
    const size_t home = sharedObjectManager::indexHome(_index[next].id, _index.size());
    if (((next - home) & mask) >= ((next - hole) & mask)) {
      _index[hole] = _index[next];
      hole = next;
    }
  }
  _index[hole] = IndexSlot{};
  --_indexCount;
}

void SharedObjectManager::indexRebuild() {
  _index.clear();
  _indexCount = 0;
  for (size_t classId = 0; classId < _classes.size(); ++classId)
    for (const auto& [localId, object] : _classes[classId])
      indexPut(static_cast<int64_t>((static_cast<uint64_t>(classId) << 32) | static_cast<uint32_t>(localId)), object);
}

igSmartPointer<qenSharedObject> SharedObjectManager::find(int64_t id) {
  if (id == -1) return nullptr;
  const int32_t classId = sharedObjectManager::classOf(id);
  const int32_t localId = sharedObjectManager::localOf(id);
  if (classId < 0) {
    NETBASE_LOG(LogSevError, Log::SharedObjectManager, "Got an invalid class id %d in SharedObjectManager::find",
                classId);
    return nullptr;
  }
  if (static_cast<size_t>(classId) >= _classes.size()) return nullptr;
  if (const IndexSlot* found = indexFind(id)) return found->object;
  NETBASE_LOG(LogSevInfo, Log::Database, "SharedObjectManager::find failed to find object with id 0x%08x%08x",
              static_cast<unsigned>(classId), static_cast<unsigned>(localId));
  return nullptr;
}

void SharedObjectManager::remove(int64_t id) {
  const int32_t classId = sharedObjectManager::classOf(id);
  if (classId < 0 || static_cast<size_t>(classId) >= _classes.size()) {
    NETBASE_LOG(LogSevError, Log::SharedObjectManager, "Got an invalid class id %d in SharedObjectManager::remove",
                classId);
    return;
  }
  ClassMap& map = _classes[static_cast<size_t>(classId)];
  auto it = map.find(sharedObjectManager::localOf(id));
  if (it == map.end()) return;
  if (qenSharedObject* object = it->second) {
    NETBASE_LOG(LogSevDetail, Log::SharedObjectManager, "Removing %s (%d) from the object manager.",
                object->getClassName(), object->getLocalId());
    removeFromUpdateList(object);
    object->_indexId = -1;
  }
  map.erase(it);
  indexErase(id);
}

void SharedObjectManager::remove(int64_t id, qenSharedObject* object) {
  if (object == nullptr) return;
  // The entry the object was entered under, should its id have changed since.
  if (eraseEntry(object->_indexId != -1 ? object->_indexId : id, object)) {
    NETBASE_LOG(LogSevDetail, Log::SharedObjectManager, "Removing %s (%d) from the object manager.",
                object->getClassName(), object->getLocalId());
    object->_indexId = -1;
  }
  removeFromUpdateList(object);
}

void SharedObjectManager::replace(int64_t id, qenSharedObject* replacement) {
  const int32_t classId = sharedObjectManager::classOf(id);
  const int32_t localId = sharedObjectManager::localOf(id);
  if (classId < 0 || static_cast<size_t>(classId) >= _classes.size()) {
    NETBASE_LOG(LogSevError, Log::SharedObjectManager, "Got an invalid class id %d in SharedObjectManager::replace",
                classId);
    return;
  }
  if (replacement == nullptr) return;
  const qenSharedMeta* meta = replacement->getSharedMeta();
  if (meta == nullptr || meta->getDbId() != classId) {
    NETBASE_LOG(
        LogSevError, Log::SharedObjectManager,
        "Replacing object %lld with incompatible replacement object of type '%s' in SharedObjectManager::replace.",
        static_cast<long long>(id), replacement->getObjectFriendlyKey());
    return;
  }
  ClassMap& map = _classes[static_cast<size_t>(classId)];
  auto it = map.find(localId);
  if (it == map.end()) {
    NETBASE_LOG(LogSevWarning, Log::SharedObjectManager,
                "Replacing unmanaged object %lld with replacement object of type '%s' in SharedObjectManager::replace.",
                static_cast<long long>(id), replacement->getObjectFriendlyKey());
  } else if (qenSharedObject* old = it->second; old != nullptr && old != replacement) {
    NETBASE_LOG(LogSevDetail, Log::SharedObjectManager,
                "Replacing '%s' (%d) in the object manager, with object '%s' (%d).", old->getClassName(),
                old->getLocalId(), replacement->getClassName(), replacement->getLocalId());
    removeFromUpdateList(old);
  }
  // The replacement leaves the entry it held under its former id, and is managed from now on,
  // so that its release takes its entry out.
  if (replacement->_indexId == -1) eraseEntry(replacement->getId(), replacement);
  putEntry(id, replacement);
  replacement->setLocalId(localId);
  replacement->setFlag(SO_Managed, true);
}

Error SharedObjectManager::findSubObject(int64_t id, qenSharedObject* owner, igObjectRefMetaField* field) {
  if (owner == nullptr || field == nullptr) return ErrorCode::Generic;
  if (id == -1) {
    qenSharedObject::storeReference(owner, field, nullptr);
    return ErrorCode::None;
  }
  if (igSmartPointer<qenSharedObject> found = find(id)) {
    qenSharedObject::storeReference(owner, field, found.get());
    return ErrorCode::None;
  }
  const qenSharedMeta* classData = qenSharedObject::getClassByDbId(sharedObjectManager::classOf(id));
  if (classData == nullptr) {
    NETBASE_LOG(LogSevError, Log::SharedObjectManager,
                "Tried to read object 0x%lld for @%s:%d, but it is an invalid class", static_cast<long long>(id),
                owner->getClassName(), owner->getLocalId());
    return ErrorCode::NoSuchObject;
  }
  if (!classData->isTopLevelDB()) {
    NETBASE_LOG(LogSevInfo, Log::SharedObjectManager,
                "Tried to load %lld for object @%s:%d.%s, but %s isn't a top level DB object",
                static_cast<long long>(id), owner->getClassName(), owner->getLocalId(), field->getName(),
                classData->getName());
    return ErrorCode::NoSuchObject;
  }
  if (!_persistor) {
    NETBASE_LOG(LogSevError, Log::SharedObjectManager,
                "Trying to request a child object without a persistor in place.");
    return ErrorCode::Generic;
  }
  _persistor->loadSubObject(id, owner, field);
  return ErrorCode::LoadingObject;
}

// --- the update list ------------------------------------------------------------------------------------

void SharedObjectManager::addToUpdateList(qenSharedObject* object) {
  if (_updateCount >= kUpdateListSize) {
    cleanUpdates();
    NETBASE_LOG(LogSevWarning, Log::SharedObjectManager,
                "SharedObjectManger got too many objects in a frame, cleaning early and continuing.");
  }
  if (object == nullptr) return;
  NETBASE_LOG(LogSevInfo, Log::SharedObjectManager, "Adding %s (%d) to the update list at %d.", object->getClassName(),
              object->getLocalId(), _updateCount);
  object->setFlag(SO_UpdateReceived, true);
  _updateList[_updateCount++] = object;
}

void SharedObjectManager::removeFromUpdateList(qenSharedObject* object) {
  // Whatever the object's flags say: a listener may have been told already this frame, which
  // clears SO_UpdateReceived but leaves the entry in the list.
  if (object == nullptr) return;
  for (int32_t i = 0; i < _updateCount; ++i) {
    if (_updateList[i] != object) continue;
    NETBASE_LOG(LogSevInfo, Log::SharedObjectManager, "Removing %s (%d) to the update list from %d.",
                object->getClassName(), object->getLocalId(), i);
    _updateList[i] = nullptr;
  }
}

void SharedObjectManager::cleanUpdates() {
  if (_updateCount != 0) NETBASE_LOG(LogSevInfo, Log::SharedObjectManager, "Cleaning the update list.");
  for (int32_t i = 0; i < _updateCount; ++i) {
    igSmartPointer<qenSharedObject> object = _updateList[i];
    if (object && object->getFlag(SO_UpdateReceived)) object->updateAllListeners();
  }
  _updateCount = 0;
}

// --- whole-table operations ---------------------------------------------------------------------------------

std::vector<igSmartPointer<qenSharedObject>> SharedObjectManager::collectClass(int dbId) const {
  std::vector<igSmartPointer<qenSharedObject>> objects;
  if (dbId < 0 || static_cast<size_t>(dbId) >= _classes.size()) return objects;
  for (const auto& entry : _classes[static_cast<size_t>(dbId)])
    if (entry.second) objects.emplace_back(entry.second);
  return objects;
}

std::vector<igSmartPointer<qenSharedObject>> SharedObjectManager::collectAll() const {
  std::vector<igSmartPointer<qenSharedObject>> all;
  for (const ClassMap& map : _classes)
    for (const auto& entry : map)
      if (entry.second) all.emplace_back(entry.second);
  return all;
}

void SharedObjectManager::forceDestroyAllFromServer(qenEnums::ProcessType processType) {
  using namespace sharedObjectManager;
  if (qenEnums::getProcessTypeMetaEnum()->getEnumName(processType) == nullptr) return;
  NETBASE_LOG(LogSevInfo, Log::SharedObjectManager, "Destroying objects from server type %s", processName(processType));
  std::vector<igSmartPointer<qenSharedObject>> pending;
  for (auto& object : collectAll())
    if (object->getSourceServer() == processType) pending.push_back(object);
  const int collected = static_cast<int>(pending.size());
  int passes = 0;
  int destroyed = 0;
  while (!pending.empty()) {
    std::vector<igSmartPointer<qenSharedObject>> remaining;
    int thisPass = 0;
    for (auto& object : pending) {
      if (object->getParent() != nullptr) {
        remaining.push_back(object);
        continue;
      }
      object->doNetworkDestroy();
      object->preRelease();
      ++destroyed;
      ++thisPass;
    }
    pending.swap(remaining);
    if (thisPass == 0) {
      NETBASE_LOG(LogSevAssert, Log::SharedObjectManager,
                  "Unable to destroy %d shared objects on %s server loss:", static_cast<int>(pending.size()),
                  processName(processType));
      for (auto& object : pending)
        NETBASE_LOG(LogSevWarning, Log::SharedObjectManager, "  %s %d", object->getClassName(), object->getLocalId());
      pending.clear();
      break;
    }
    ++passes;
  }
  NETBASE_LOG(LogSevInfo, Log::SharedObjectManager,
              "Destroy completed in %d passes.  %d objects destroyed, %d still remain", passes, destroyed,
              collected - destroyed);
}

void SharedObjectManager::forceDestroyAllServers() {
  for (int32_t p = qenEnums::Connection; p < qenEnums::Max_Servers; ++p)
    forceDestroyAllFromServer(static_cast<qenEnums::ProcessType>(p));
  _objectList = nullptr;
}

void SharedObjectManager::forceDestroyAll() {
  _shuttingDown = true;
  std::vector<igSmartPointer<qenSharedObject>> all = collectAll();
  for (auto& object : all) object->forceDestroy();
  // Those still held elsewhere are no longer indexed.
  for (auto& object : all) object->_indexId = -1;
  all.clear();
  for (ClassMap& map : _classes) map.clear();
  _classes.clear();
  _index.clear();
  _indexCount = 0;
}

bool SharedObjectManager::resolveObjectReplacements() {
  for (auto& object : collectAll()) {
    igSmartPointer<qenSharedObject> replacement = object->getReplacementObject();
    if (!replacement) return false;
    if (replacement.get() == object.get()) continue;
    const int64_t oldId = object->getId();
    object->setLocalId(-1);
    object->removeFromDatabase();
    if (g_pObjectManager) g_pObjectManager->replace(oldId, replacement);
  }
  return true;
}

bool SharedObjectManager::callPostObjectsInit() {
  for (auto& object : collectAll())
    if (!object->postObjectsInit()) return false;
  return true;
}

void SharedObjectManager::writeAllObjects() {
  for (auto& object : collectAll()) {
    const qenSharedMeta* meta = object->getSharedMeta();
    if (meta == nullptr || !meta->isTopLevelDB()) continue;
    if (object->writeToDatabase(true, false, nullptr))
      NETBASE_LOG(LogSevInfo, Log::ShutdownWriting, "Writing %s %d on server shutdown.", object->getClassName(),
                  object->getLocalId());
  }
}

void SharedObjectManager::objectReport() {
  using namespace sharedObjectManager;
  NETBASE_LOG(LogSevInfo, Log::Generic, "%-16s %-32s %-32s %-16s %-32s %-32s", "id", "type", "name", "parent",
              "parent type", "parent name");
  for (auto& object : collectAll()) {
    const qenSharedObject* parent = object->getParent();
    NETBASE_LOG(LogSevInfo, Log::Generic, "%-16llX %-32s %-32s %-16llX %-32s %-32s",
                static_cast<long long>(object->getId()), object->getClassName(), nameOr(object->getName(), ""),
                static_cast<long long>(parent ? parent->getId() : 0), parent ? parent->getClassName() : "NA",
                parent ? nameOr(parent->getName(), "") : "NA");
  }
  if (theLogger) theLogger->flush();
}

// --- database requests --------------------------------------------------------------------------------------

igSmartPointer<qenSharedObject> SharedObjectManager::loadedForRequest(int64_t id, const char* caller, bool reload) {
  using namespace sharedObjectManager;
  const int32_t classId = classOf(id);
  if (static_cast<size_t>(classId) >= _classes.size()) setMaxDbid(classId);
  const ClassMap& map = _classes[static_cast<size_t>(classId)];
  auto it = map.find(localOf(id));
  igSmartPointer<qenSharedObject> found;
  if (it != map.end()) found = it->second;
  if (found) {
    NETBASE_LOG(reload ? LogSevError : LogSevInfo, Log::Database,
                "SharedObjectManager::%s had already loaded object @%s:%d.  Dirty = %s.", caller, found->getClassName(),
                found->getLocalId(), found->getFlag(SO_DBDirty) ? "true" : "false");
  }
  return found;
}

igSmartPointer<qenSharedObject> SharedObjectManager::syncRequest(int64_t id, bool reload, bool callPostRead) {
  using namespace sharedObjectManager;
  if (!_server) return nullptr;
  const int32_t classId = classOf(id);
  if (classId < 0) {
    NETBASE_LOG(LogSevError, Log::SharedObjectManager, "Got an invalid class id %d in SharedObjectManager::load",
                classId);
    return nullptr;
  }
  igSmartPointer<qenSharedObject> found = loadedForRequest(id, "syncRequest", reload);
  if (found && !reload) return found;
  qenSharedMeta* classData = qenSharedObject::getClassByDbId(classId);
  igMetaObject* engineClass = classData ? classData->getIGMetaObject() : nullptr;
  if (engineClass == nullptr || !engineClass->getPersistable()) return found;
  if (found) {
    remove(id);
    found->setFlag(SO_NoDBWrite, true);
  }
  if (!_persistor) {
    NETBASE_LOG(LogSevAssert, Log::SharedObjectManager, "Trying to load an object without a persistor in place.");
    return found;
  }
  return _persistor->readObject(classData, localOf(id), callPostRead);
}

void SharedObjectManager::request(int64_t id, qenObjectListener* listener, bool reload) {
  using namespace sharedObjectManager;
  if (!_server) return;
  if (!_persistor) {
    NETBASE_LOG(LogSevError, Log::SharedObjectManager, "Trying to request an object without a persistor in place.");
    return;
  }
  const int32_t classId = classOf(id);
  if (classId < 0) {
    NETBASE_LOG(LogSevError, Log::SharedObjectManager, "Got an invalid class id %d in SharedObjectManager::request",
                classId);
    return;
  }
  igSmartPointer<qenSharedObject> found = loadedForRequest(id, "request", reload);
  if (found) {
    if (!reload) {
      igSmartPointer<qenDeferredPersistorRequest> deferred = qenDeferredPersistorRequest::_instantiateRef();
      deferred->setDbid(id);
      deferred->setListener(listener);
      deferred->setObject(found);
      _persistor->getDeferredRequests()->append(deferred);
      return;
    }
  }
  qenSharedMeta* classData = qenSharedObject::getClassByDbId(classId);
  igMetaObject* engineClass = classData ? classData->getIGMetaObject() : nullptr;
  if (engineClass == nullptr || !engineClass->getPersistable()) return;
  if (found) {
    NETBASE_LOG(LogSevWarning, Log::Database,
                "SharedObjectManager::request - Removing already loaded object @%s:%d and marking SO_NoDBWrite",
                found->getClassName(), found->getLocalId());
    remove(id);
    found->setFlag(SO_NoDBWrite, true);
  }
  _persistor->requestObject(listener, id);
}

}  // namespace Zez::Qen
