#include "ModelBase/resolvers/qenSharedObjectIdMap.h"

#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSharedObjectIdMap, ModelBase, IG_CONCRETE)
IG_NO_FIELDS(qenSharedObjectIdMap)

IG_IMPLEMENT_CLASS(qenSharedObjectIdMapRequest, ModelBase, IG_CONCRETE)
IG_NO_FIELDS(qenSharedObjectIdMapRequest)

IG_IMPLEMENT_CLASS(qenSharedObjectIdMapLookup, ModelBase, IG_CONCRETE, IG_DEPENDS(qenSharedObjectIdMapRequest))
void qenSharedObjectIdMapLookup::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(listener);
  IG_F(key).def(-1);
  IG_F(valueMeta);
  IG_F(valueId).def(-1);
}

IG_IMPLEMENT_CLASS(qenSharedObjectIdMapTraversal, ModelBase, IG_CONCRETE, IG_DEPENDS(qenSharedObjectIdMapRequest))
void qenSharedObjectIdMapTraversal::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(listener);
  IG_F(valueMeta);
}

namespace sharedObjectIdMap {

// The shared id of the object of engine class `meta` with that local id; -1 without class data.
int64_t idOf(igMetaObject* meta, int localId) {
  const qenSharedMeta* classData = meta ? qenSharedObject::getClassSharedMeta(meta) : nullptr;
  if (classData == nullptr) return -1;
  return qenSharedObject::makeId(classData->getDbId(), localId);
}

void requestFromManager(int64_t id, qenObjectListener* listener) {
  if (g_pObjectManager != nullptr && id != -1) g_pObjectManager->request(id, listener, false);
}

// A new instance of `meta` added to the database with `localId`; null when it is not a shared
// object or cannot be added.
igSmartPointer<qenSharedObject> createInDatabase(igMetaObject* meta, int localId) {
  igSmartPointer<qenSharedObject> object = qenSharedObject::instantiate(meta);
  if (!object || object->addToDatabase(localId) != ErrorCode::None) return nullptr;
  return object;
}

}  // namespace sharedObjectIdMap

// --- lookup ----------------------------------------------------------------------------------------

void qenSharedObjectIdMapLookup::request(int mapLocalId, igMetaObject* mapMeta, igMetaObject* valueMeta, int key,
                                         qenSharedObjectIdMapRequest* listener, int valueId) {
  if (mapLocalId == -1) {
    NETBASE_LOG(LogSevAssert, Log::SharedObject, "qenSharedObjectIdMapLookup given an invalid map ID -1");
    return;
  }
  igSmartPointer<qenSharedObjectIdMapLookup> lookup = qenSharedObjectIdMapLookup::_instantiateRef();
  lookup->_listener = listener;
  lookup->_key = key;
  lookup->_valueMeta = valueMeta;
  lookup->_valueId = valueId;
  sharedObjectIdMap::requestFromManager(sharedObjectIdMap::idOf(mapMeta, mapLocalId), lookup.get());
}

void qenSharedObjectIdMapLookup::postLoad(int64_t id, qenSharedObject* object) {
  igSmartPointer<qenSharedObjectIdMapLookup> self = this;
  if (auto* map = qenSharedObjectIdMap::dynamicCast(object)) {
    gotMap(map);
  } else if (object != nullptr && _valueMeta && object->isOfType(_valueMeta.get())) {
    if (_listener) _listener->postLoad(id, object);
  } else {
    NETBASE_LOG(LogSevAssert, Log::SharedObject, "Expected qenSharedObjectIdMap or %s, got %s",
                _valueMeta ? _valueMeta->getName() : "NULL", object ? object->getClassName() : "NULL");
  }
}

void qenSharedObjectIdMapLookup::gotMap(qenSharedObjectIdMap* map) {
  using namespace sharedObjectIdMap;
  if (map == nullptr) return;
  igSmartPointer<qenSharedObjectIdMap> hold = map;
  if (_listener) _listener->gotMap(map);
  int localId = -1;
  auto it = map->find(_key);
  if (it == map->end()) {
    igSmartPointer<qenSharedObject> value = createInDatabase(_valueMeta.get(), _valueId);
    if (!value) return;
    localId = value->getLocalId();
    (*map)[_key] = localId;
    map->writeToDatabase(false, false, nullptr);
  } else {
    localId = it->second;
  }
  requestFromManager(idOf(_valueMeta.get(), localId), this);
}

void qenSharedObjectIdMapLookup::failedLoad(int64_t id, Error error) {
  if (error == ErrorCode::NoSuchObject) {
    const qenSharedMeta* classData = qenSharedObject::getClassByDbId(static_cast<int32_t>(id >> 32));
    igSmartPointer<qenSharedObject> created = sharedObjectIdMap::createInDatabase(
        classData ? classData->getIGMetaObject() : nullptr, static_cast<int32_t>(static_cast<uint32_t>(id)));
    if (created) postLoad(id, created.get());
    return;
  }
  NETBASE_LOG(LogSevAssert, Log::SharedObject,
              "qenSharedObjectIdMapLookup: Failed load for qenSharedObjectIdMap %lld: %s", static_cast<long long>(id),
              Error_ValueToName(error));
}

// --- traversal -----------------------------------------------------------------------------------------

void qenSharedObjectIdMapTraversal::traverse(int mapLocalId, igMetaObject* mapMeta, igMetaObject* valueMeta,
                                             qenSharedObjectIdMapRequest* listener) {
  igSmartPointer<qenSharedObjectIdMapTraversal> traversal = qenSharedObjectIdMapTraversal::_instantiateRef();
  traversal->_listener = listener;
  traversal->_valueMeta = valueMeta;
  sharedObjectIdMap::requestFromManager(sharedObjectIdMap::idOf(mapMeta, mapLocalId), traversal.get());
}

void qenSharedObjectIdMapTraversal::postLoad(int64_t, qenSharedObject* object) {
  using namespace sharedObjectIdMap;
  igSmartPointer<qenSharedObjectIdMapTraversal> self = this;
  auto* map = qenSharedObjectIdMap::dynamicCast(object);
  if (map == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::SharedObject, "Expected qenSharedObjectIdMap, got %s",
                object ? object->getClassName() : "NULL");
    return;
  }
  igSmartPointer<qenSharedObjectIdMap> hold = map;
  if (_listener) _listener->gotMap(map);
  const qenSharedObjectIdMap& entries = *map;
  for (auto it = entries.begin(); it != entries.end(); ++it)
    requestFromManager(idOf(_valueMeta.get(), it->second), _listener.get());
}

void qenSharedObjectIdMapTraversal::failedLoad(int64_t id, Error error) {
  NETBASE_LOG(LogSevAssert, Log::SharedObject,
              "qenSharedObjectIdMapTraversal: Failed load for qenSharedObjectIdMap %lld: %s",
              static_cast<long long>(id), Error_ValueToName(error));
}

}  // namespace Zez::Qen
