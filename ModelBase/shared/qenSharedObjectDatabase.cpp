// Database records of shared objects and the hooks by which an object is added to, written to
// and removed from the database through the persistor. Server processes only: the client's
// manager never has the server flag.
#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "ModelBase/shared/qenSharedObjectPersistor.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"

namespace Zez::Qen {

namespace sharedObjectDatabase {

bool isReferenceRecord(const qenSharedMeta* meta, bool fullRecord) {
  return !meta->getPersistent() || (meta->isTopLevelDB() && !fullRecord);
}

qenSharedObjectPersistor* persistor() { return g_pObjectManager ? g_pObjectManager->getPersistor() : nullptr; }

void skipRecord(CPackedData* packet, int32_t length) {
  if (length > 0 && packet->checkBounds(length))
    packet->setGetIndex(packet->GetGetIndex() + static_cast<uint32_t>(length));
}

}  // namespace sharedObjectDatabase

void qenSharedObject::buildDatabasePacket(CPackedData* packet, bool fullRecord) {
  igSmartPointer<qenSharedObject> subject;
  if (!resolvePacketSubject(qenEnums::PACKET_DATABASE, nullptr, "buildDatabasePacket", subject)) return;
  buildDatabasePacket(subject, packet, fullRecord);
}

void qenSharedObject::buildDatabasePacket(igSmartPointer<qenSharedObject> subject, CPackedData* packet,
                                          bool fullRecord) {
  qenSharedObject* s = subject ? subject.get() : this;
  qenSharedMeta* meta = s->getSharedMeta();
  if (meta == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::SharedObject, "Invalid object %s in build database packet", s->getClassName());
    return;
  }
  if (packet == nullptr) return;
  packet->PutInt32(meta->getDbId());
  const uint32_t lengthAt = packet->GetPutIndex();
  packet->PutInt32(0);
  if (sharedObjectDatabase::isReferenceRecord(meta, fullRecord)) {
    packet->PutInt32(s->getLocalId());
  } else {
    s->preBuildPacket(packet, qenEnums::PACKET_DATABASE, nullptr);
    meta->buildObjectPacket(s, packet, qenEnums::PACKET_DATABASE, nullptr);
  }
  packet->putSizeAtOffset(lengthAt);
}

igSmartPointer<qenSharedObject> qenSharedObject::createFromDatabase(CPackedData* packet, bool fullRecord,
                                                                    bool addToManager) {
  using namespace sharedObjectDatabase;
  if (packet == nullptr) return nullptr;
  const int32_t dbId = packet->GetInt32();
  if (dbId == -1) return nullptr;
  qenSharedMeta* meta = getClassByDbId(dbId);
  const int32_t length = packet->GetInt32();
  if (meta == nullptr) {
    NETBASE_LOG(LogSevWarning, Log::SharedObject, "class id %ld seems to be gone", static_cast<long>(dbId));
    skipRecord(packet, length);
    return nullptr;
  }
  const uint32_t bodyStart = packet->GetGetIndex();
  qenSharedMeta* readMeta = meta;
  if (meta->getConvertMeta() && !meta->getAllConverted()) readMeta = meta->getConvertMeta();

  if (isReferenceRecord(meta, fullRecord)) {
    const int32_t localId = packet->GetInt32();
    igSmartPointer<qenSharedObject> object;
    if (g_pObjectManager) object = g_pObjectManager->syncRequest(makeId(dbId, localId), false, true);
    if (!object)
      NETBASE_LOG(LogSevWarning, Log::SharedObject,
                  "Unable to load object (class: %s local %d) from the object manager", meta->getName(), localId);
    return object;
  }

  igSmartPointer<qenSharedObject> object = instantiate(readMeta->getIGMetaObject());
  if (!object) {
    packet->setGetIndex(bodyStart);
    skipRecord(packet, length);
    return nullptr;
  }
  NETBASE_LOG(LogSevDetail, Log::Database, "Creating object %s from database", meta->getName());
  object->preParsePacket(packet, qenEnums::PACKET_DATABASE);
  readMeta->parseObjectPacket(object.get(), packet, qenEnums::PACKET_DATABASE, true);
  meta->countRead();
  if (!meta->isTopLevelDB() && addToManager) {
    if (object->getLocalId() == -1) {
      object->setLocalId(meta->reserveNextId());
    } else {
      meta->reserveId(object->getLocalId());
    }
    object->addToManager(true);
  }
  return object;
}

Error qenSharedObject::addToDatabase(int id) {
  using namespace sharedObjectDatabase;
  if (g_pObjectManager == nullptr) return ErrorCode::Generic;
  if (_id != -1)
    NETBASE_LOG(LogSevAssert, Log::SharedObject, "Adding object to database that has an Id already.  Class=%s",
                getClassName());
  if (g_pObjectManager->isConverting()) return ErrorCode::None;
  qenSharedMeta* meta = getSharedMeta();
  if (meta == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::SharedObject, "NULL shared meta for class %s", getClassName());
    return ErrorCode::Generic;
  }
  setFlag(SO_UpdateDirty, false);
  setFlag(SO_UpdateDirtyGuaranteed, false);
  meta->addToDatabase(this);
  meta->countAdded();
  preAddToDatabase();
  if (id == -1) id = getSuggestedLocalId();

  if (g_pObjectManager->isServer() && meta->getPersistent() && meta->isTopLevelDB()) {
    if (qenSharedObjectPersistor* p = persistor()) {
      p->insertObject(this, id);
    } else {
      NETBASE_LOG(LogSevAssert, Log::SharedObject, "Trying to write an object without a persistor.");
    }
  } else {
    if (id == -1) {
      id = meta->reserveNextId();
    } else if (igSmartPointer<qenSharedObject> holder = g_pObjectManager->find(makeId(meta->getDbId(), id))) {
      const char* holderName = holder->getName();
      NETBASE_LOG(LogSevError, Log::SharedObject,
                  "Failed to add %s object because an object (%s:%s) is already using id %d.", getClassName(),
                  holder->getClassName(), holderName ? holderName : "-", id);
      return ErrorCode::IdInUse;
    }
    _id = id;
  }
  if (_id != -1) {
    addToManager(true);
    return ErrorCode::None;
  }
  NETBASE_LOG(LogSevAssert, Log::SharedObject, "Object of %s ending addToDatabase() with a -1 ID.  That's all bad.",
              getClassName());
  return ErrorCode::IdInUse;
}

bool qenSharedObject::writeToDatabase(bool onlyIfDirty, bool flag, qenObjectListener* listener) {
  const qenSharedMeta* meta = getSharedMeta();
  if (meta && meta->isTopLevelDB()) return writeToDatabaseInternal(onlyIfDirty, flag, listener);
  NETBASE_LOG(LogSevAssert, Log::SharedObject, "Trying to write a non top level object %s to the DB", getClassName());
  return false;
}

bool qenSharedObject::writeToDatabaseInternal(bool onlyIfDirty, bool flag, qenObjectListener* listener) {
  using namespace sharedObjectDatabase;
  if (onlyIfDirty && !getFlag(SO_DBDirty)) return false;
  if (!getMeta()->getPersistable()) return false;
  if (getFlag(SO_NoDBWrite)) {
    NETBASE_LOG(LogSevWarning, Log::SharedObject,
                "%s:%d has SO_NoDBWrite=true so it is not being written to the database.", getClassName(), _id);
    return false;
  }
  if (!onlyIfDirty && !getFlag(SO_DBDirty))
    NETBASE_LOG(LogSevDetail, Log::SharedObject, "Forcing database write of %s:%d while not dirty.", getClassName(),
                _id);
  preWriteToDatabase(onlyIfDirty);
  qenSharedMeta* meta = getSharedMeta();
  if (meta && meta->isTopLevelDB()) {
    if (_parent)
      NETBASE_LOG(LogSevDetail, Log::SharedObject, "writing %s as a top level object when it has a parent",
                  getClassName());
    if (qenSharedObjectPersistor* p = persistor()) {
      if (listener) {
        p->writeObjectWithConfirmation(this, listener);
      } else {
        p->writeObject(this, flag);
      }
    } else {
      NETBASE_LOG(LogSevAssert, Log::SharedObject, "Trying to write an object without a persistor.");
    }
  }
  if (meta) {
    meta->countWritten();
    meta->postDbWrite(this, onlyIfDirty);
  }
  postWriteToDatabase(onlyIfDirty);
  setFlag(SO_DBDirty, false);
  return true;
}

void qenSharedObject::removeFromDatabase() {
  using namespace sharedObjectDatabase;
  if (g_pObjectManager == nullptr) return;
  qenSharedMeta* meta = getSharedMeta();
  if (meta && meta->getPersistent() && meta->isTopLevelDB()) {
    if (qenSharedObjectPersistor* p = persistor()) {
      p->removeObject(meta, _id);
    } else {
      NETBASE_LOG(LogSevAssert, Log::SharedObject, "Trying to remove an object without a persistor.");
    }
  }
  setFlag(SO_DBDirty, false);
  setFlag(SO_UpdateDirty, false);
  setFlag(SO_UpdateDirtyGuaranteed, false);
  if (meta) {
    meta->postDbRemove(this);
    meta->countRemoved();
  }
  postRemoveFromDatabase();
}

void qenSharedObject::removeById(qenSharedMeta* classData, int localId) {
  using namespace sharedObjectDatabase;
  if (classData == nullptr) return;
  if (!classData->isTopLevelDB()) {
    NETBASE_LOG(LogSevError, Log::SharedObject, "Trying to remove an object from non-toplevel class %s.",
                classData->getName());
    return;
  }
  if (g_pObjectManager && g_pObjectManager->find(makeId(classData->getDbId(), localId))) {
    NETBASE_LOG(LogSevError, Log::SharedObject, "Trying to remove an object that is in memory: @%s:%d.",
                classData->getName(), localId);
    return;
  }
  if (qenSharedObjectPersistor* p = persistor()) {
    p->removeObject(classData, localId);
  } else {
    NETBASE_LOG(LogSevError, Log::SharedObject, "Trying to remove an object without a persistor.");
  }
}

void qenSharedObject::removeById(int64_t id) {
  if (sharedObjectDatabase::persistor() == nullptr) {
    NETBASE_LOG(LogSevError, Log::SharedObject, "Trying to remove an object without a persistor.");
    return;
  }
  const int32_t classNumber = static_cast<int32_t>(id >> 32);
  qenSharedMeta* classData = getClassByDbId(classNumber);
  if (classData == nullptr) {
    NETBASE_LOG(LogSevError, Log::SharedObject, "Trying to remove an invalid class DBID %d.", classNumber);
    return;
  }
  removeById(classData, static_cast<int32_t>(static_cast<uint32_t>(id)));
}

}  // namespace Zez::Qen
