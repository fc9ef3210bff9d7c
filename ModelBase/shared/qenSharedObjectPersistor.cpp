#include "ModelBase/shared/qenSharedObjectPersistor.h"

#include <cstring>

#include "BaseKit/data/qenPackedContainers.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace sharedObjectPersistor {

int32_t classOf(int64_t id) { return static_cast<int32_t>(id >> 32); }
int32_t localOf(int64_t id) { return static_cast<int32_t>(static_cast<uint32_t>(id)); }

}  // namespace sharedObjectPersistor

// --- deferred requests ----------------------------------------------------------------------------------

igMetaEnum* qenDeferredPersistorRequest::getRequestTypeMetaEnum() {
  static igMetaEnum* s_enum = [] {
    static const char* const names[] = {"Read", "Write", "Create", "Delete", "Any"};
    static const int32_t values[] = {0, 1, 2, 3, 4};
    return igMetaEnum::createMetaEnum("RequestType", names, values, 5);
  }();
  return s_enum;
}

IG_IMPLEMENT_CLASS(qenDeferredPersistorRequest, ModelBase, IG_CONCRETE, IG_DEPENDS(qenObjectListener, qenSharedObject))
void qenDeferredPersistorRequest::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(dbid).def(int64_t{-1});
  IG_F(listener);
  IG_F(object);
  IG_F(type).def(Read);
}

qenDeferredPersistorRequest::qenDeferredPersistorRequest() = default;
qenDeferredPersistorRequest::~qenDeferredPersistorRequest() = default;

qenObjectListener* qenDeferredPersistorRequest::getListener() const { return _listener.get(); }
void qenDeferredPersistorRequest::setListener(qenObjectListener* listener) { _listener = listener; }
qenSharedObject* qenDeferredPersistorRequest::getObject() const { return _object.get(); }
void qenDeferredPersistorRequest::setObject(qenSharedObject* object) { _object = object; }

IG_IMPLEMENT_CLASS(qenDeferredPersistorRequestList, ModelBase, IG_CONCRETE | IG_ELEMENT(qenDeferredPersistorRequest))
IG_NO_FIELDS(qenDeferredPersistorRequestList)

// --- the persistor ------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenSharedObjectPersistor, ModelBase, IG_ABSTRACT, IG_DEPENDS(qenDeferredPersistorRequestList))
void qenSharedObjectPersistor::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(deferredRequests).construct();
}

bool qenSharedObjectPersistor::init(igRegistry*) {
  if (qenPulseManager* pulses = qenPulseManager::getInstance()) pulses->registerPulse(this, 0);
  return true;
}

void qenSharedObjectPersistor::pulse(float, unsigned char intervalId) {
  if (intervalId == 0) sendAllRequests();
}

igSmartPointer<qenBuffer> qenSharedObjectPersistor::getBufferFromObject(qenSharedObject* object) {
  if (object == nullptr) return nullptr;
  CPackedData data(128);
  data.useMD5Checksum(true);
  object->buildDatabasePacket(&data, true);
  if (!data.GenerateMD5Checksum()) {
    NETBASE_LOG(LogSevAssert, Log::SharedObject, "obj->getBufferFromObject() failed to build MD5 hash for object");
    return nullptr;
  }
  igSmartPointer<qenBuffer> record = qenBuffer::_instantiateRef();
  record->setArray(reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
  return record;
}

int qenSharedObjectPersistor::insertObject(qenSharedObject* object, int localId) {
  qenSharedMeta* meta = object ? object->getSharedMeta() : nullptr;
  if (meta == nullptr) {
    NETBASE_LOG(LogSevError, Log::SharedObject, "obj->getSharedMeta() returned NULL in insertObject");
    return -1;
  }
  igSmartPointer<qenBuffer> record = getBufferFromObject(object);
  const int stored = insertBuffer(meta, localId, record, !object->isCacheable());
  if (stored < 0) return -1;
  object->setLocalId(stored);
  return stored;
}

Error qenSharedObjectPersistor::writeObject(qenSharedObject* object, bool flag) {
  qenSharedMeta* meta = object ? object->getSharedMeta() : nullptr;
  if (meta == nullptr) {
    NETBASE_LOG(LogSevError, Log::SharedObject, "obj->getSharedMeta() returned NULL in writeObject");
    return ErrorCode::Generic;
  }
  igSmartPointer<qenBuffer> record = getBufferFromObject(object);
  return writeBuffer(meta, object->getLocalId(), record, flag);
}

int qenSharedObjectPersistor::insertObjectBuffer(int64_t id, qenBuffer* record) {
  using namespace sharedObjectPersistor;
  return insertBuffer(qenSharedObject::getClassByDbId(classOf(id)), localOf(id), record, false);
}

Error qenSharedObjectPersistor::writeObjectBuffer(int64_t id, qenBuffer* record) {
  using namespace sharedObjectPersistor;
  return writeBuffer(qenSharedObject::getClassByDbId(classOf(id)), localOf(id), record, false);
}

Error qenSharedObjectPersistor::readObjectBufferByDbid(int64_t id, qenBuffer* record) {
  using namespace sharedObjectPersistor;
  return readBuffer(qenSharedObject::getClassByDbId(classOf(id)), localOf(id), record);
}

Error qenSharedObjectPersistor::removeObject(qenSharedMeta* classData, int localId) {
  return removeRecord(classData, localId);
}

Error qenSharedObjectPersistor::removeObjectByDbid(int64_t id) {
  using namespace sharedObjectPersistor;
  return removeRecord(qenSharedObject::getClassByDbId(classOf(id)), localOf(id));
}

igSmartPointer<qenSharedObject> qenSharedObjectPersistor::instantiateFromBuffer(int localId, qenBuffer* record) {
  if (record == nullptr) return nullptr;
  CPackedData data(record->getArray(), record->getCount());
  // Every stored record must carry its checksum and pass it; a record without one is refused.
  if (data.size() > 0) data.ReadHeader();
  if (data.size() == 0 || !data.hasMD5Checksum() || !data.ValidateMD5Checksum()) {
    NETBASE_LOG(LogSevError, Log::SharedObject,
                "qenSharedObjectPersistor::instantiateFromBuffer() - Malformed packet (localID = %d). Failed Checksum.",
                localId);
    return nullptr;
  }
  igSmartPointer<qenSharedObject> object = qenSharedObject::createFromDatabase(&data, true, true);
  if (object) {
    object->setLocalId(localId);
    object->addToManager(true);
  }
  return object;
}

igSmartPointer<qenSharedObject> qenSharedObjectPersistor::readObject(qenSharedMeta* classData, int localId,
                                                                     bool callPostRead) {
  igSmartPointer<qenBuffer> record = qenBuffer::_instantiateRef();
  if (readBuffer(classData, localId, record) != ErrorCode::None) return nullptr;
  igSmartPointer<qenSharedObject> object = instantiateFromBuffer(localId, record);
  if (object && callPostRead) object->callPostReadFromDatabase();
  return object;
}

igSmartPointer<qenSharedObject> qenSharedObjectPersistor::readObjectByDbid(int64_t id) {
  using namespace sharedObjectPersistor;
  return readObject(qenSharedObject::getClassByDbId(classOf(id)), localOf(id), true);
}

void qenSharedObjectPersistor::requestObject(qenObjectListener* listener, int64_t id) {
  igSmartPointer<qenDeferredPersistorRequest> request = qenDeferredPersistorRequest::_instantiateRef();
  request->setType(qenDeferredPersistorRequest::Read);
  request->setDbid(id);
  request->setListener(listener);
  _deferredRequests->append(request);
}

void qenSharedObjectPersistor::writeObjectWithConfirmation(qenSharedObject* object, qenObjectListener* listener) {
  igSmartPointer<qenDeferredPersistorRequest> request = qenDeferredPersistorRequest::_instantiateRef();
  request->setType(qenDeferredPersistorRequest::Write);
  request->setDbid(object ? object->getId() : -1);
  request->setObject(object);
  request->setListener(listener);
  _deferredRequests->append(request);
}

void qenSharedObjectPersistor::loadSubObject(int64_t id, qenSharedObject* owner, igObjectRefMetaField* field) {
  igSmartPointer<qenSharedObject> object = readObjectByDbid(id);
  if (object && owner && field) {
    qenSharedObject::storeReference(owner, field, object.get());
    return;
  }
  NETBASE_LOG(LogSevError, Log::SharedObject, "Tried to read object %lld for field %s on @%s:%d",
              static_cast<long long>(id), field ? field->getName() : "", owner ? owner->getClassName() : "",
              owner ? owner->getLocalId() : -1);
}

void qenSharedObjectPersistor::sendAllRequests() {
  igSmartPointer<qenDeferredPersistorRequestList> list = _deferredRequests;
  const int32_t n = list->getCount();
  for (int32_t i = 0; i < n; ++i) {
    igSmartPointer<qenDeferredPersistorRequest> request = list->get(i);
    igSmartPointer<qenObjectListener> listener = request->getListener();
    const int64_t id = request->getDbid();
    switch (request->getType()) {
      case qenDeferredPersistorRequest::Read: {
        igSmartPointer<qenSharedObject> object = request->getObject();
        if (!object) object = readObjectByDbid(id);
        if (listener) {
          if (object) {
            listener->postLoad(id, object);
          } else {
            listener->failedLoad(id, ErrorCode::Generic);
          }
        }
        break;
      }
      case qenDeferredPersistorRequest::Write: {
        igSmartPointer<qenSharedObject> object = request->getObject();
        const Error result = writeObject(object, false);
        if (listener) {
          if (result != ErrorCode::None) {
            listener->failedUpdate(id, result);
          } else {
            listener->postWrite(id, object);
          }
        }
        break;
      }
      default:
        NETBASE_LOG(LogSevError, Log::Cache,
                    "qenSharedObjectPersistor::sendDeferredRequests got invalid request type.");
        break;
    }
  }
  for (int32_t i = 0; i < n && list->getCount() > 0; ++i) list->remove(0);
}

// --- transaction logging -------------------------------------------------------------------------------------

qenSODBLogger::TransactionStatus qenSharedObjectPersistor::getSODBStatusCodeFromError(Error error) {
  switch (error) {
    case ErrorCode::None:
      return qenSODBLogger::SO_STATUS_SUCCESS;
    case ErrorCode::Generic:
      return qenSODBLogger::SO_STATUS_ERROR_GENERIC;
    case ErrorCode::Database:
      return qenSODBLogger::SO_STATUS_ERROR_DB;
    case ErrorCode::IdInUse:
      return qenSODBLogger::SO_STATUS_ERROR_IDINUSE;
    case ErrorCode::NoSuchObject:
      return qenSODBLogger::SO_STATUS_ERROR_NOSUCHOBJECT;
    case ErrorCode::CorruptedObject:
      return qenSODBLogger::SO_STATUS_ERROR_CORRUPT;
    default:
      return qenSODBLogger::SO_STATUS_ERROR_UNKNOWN;
  }
}

void qenSharedObjectPersistor::logSODBEvent(qenSODBLogger::TransactionType type,
                                            qenSODBLogger::TransactionStatus status, int64_t id, qenBuffer* record) {
  char checksum[CPackedData::kDigestSize] = {};
  if (record && !CPackedData::GetPacketChecksum(record->getArray(), record->getCount(), checksum)) {
    NETBASE_LOG(LogSevInfo, Log::Cache, "logSODBEvent - No checksum for shared object %lld. Using empty checksum.",
                static_cast<long long>(id));
    std::memset(checksum, 0, sizeof(checksum));
  }
  qenSODBLogger::logSOEvent(type, status, id, checksum);
}

void qenSharedObjectPersistor::logSODBEvent(qenSODBLogger::TransactionType type,
                                            qenSODBLogger::TransactionStatus status, qenSharedMeta* classData,
                                            int localId, qenBuffer* record) {
  logSODBEvent(type, status, qenSharedObject::makeId(classData ? classData->getDbId() : -1, localId), record);
}

}  // namespace Zez::Qen
