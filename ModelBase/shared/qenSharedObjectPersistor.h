#pragma once
// The storage front end of a server process: turns a shared object into a checksummed record
// and back, answers load and write-confirmation requests on the next pulse, and leaves the store
// itself to four abstract operations.
#include <cstdint>

#include "BaseKit/frame/qenPulseManager.h"
#include "BaseKit/logging/qenSODBLogger.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez {
inline namespace Core {
class igRegistry;
class igObjectRefMetaField;
}  // namespace Core
namespace Qen {

class qenSharedObject;
class qenSharedMeta;
class qenObjectListener;
class qenBuffer;

class qenDeferredPersistorRequest : public igObject {
  IG_DECLARE_CLASS(qenDeferredPersistorRequest, igObject)

 public:
  enum RequestType : int32_t { Read = 0, Write = 1, Create = 2, Delete = 3, Any = 4 };
  static igMetaEnum* getRequestTypeMetaEnum();
  friend igMetaEnum* igMetaEnumOf(RequestType*) { return getRequestTypeMetaEnum(); }

  IG_FIELD(int64_t, dbid);
  IG_FIELD(igSmartPointer<qenObjectListener>, listener);
  IG_FIELD(igSmartPointer<qenSharedObject>, object);
  IG_FIELD(RequestType, type);

  int64_t getDbid() const { return _dbid; }
  void setDbid(int64_t id) { _dbid = id; }
  RequestType getType() const { return _type; }
  void setType(RequestType type) { _type = type; }
  qenObjectListener* getListener() const;
  void setListener(qenObjectListener* listener);
  qenSharedObject* getObject() const;
  void setObject(qenSharedObject* object);

  qenDeferredPersistorRequest();
  ~qenDeferredPersistorRequest() override;
};

class qenDeferredPersistorRequestList : public igTObjectList<qenDeferredPersistorRequest> {
  IG_DECLARE_CLASS(qenDeferredPersistorRequestList, igTObjectList<qenDeferredPersistorRequest>)
};

class qenSharedObjectPersistor : public qenPulseObject {
  IG_DECLARE_CLASS(qenSharedObjectPersistor, qenPulseObject)

 public:
  IG_FIELD(igSmartPointer<qenDeferredPersistorRequestList>, deferredRequests);

  void pulse(float elapsedSeconds, unsigned char intervalId) override;

  virtual bool init(igRegistry* registry);
  virtual bool cleanup() { return true; }
  virtual void flush() {}
  virtual bool exitComplete() { return true; }
  virtual void forceDisconnect() {}
  virtual void requestObject(qenObjectListener* listener, int64_t id);
  virtual void writeObjectWithConfirmation(qenSharedObject* object, qenObjectListener* listener);
  virtual void loadSubObject(int64_t id, qenSharedObject* owner, igObjectRefMetaField* field);
  // Stores a new record; the local id it was stored under, negative on failure.
  virtual int insertBuffer(qenSharedMeta* classData, int localId, qenBuffer* record, bool notCacheable) = 0;
  virtual Error writeBuffer(qenSharedMeta* classData, int localId, qenBuffer* record, bool flag) = 0;
  virtual Error readBuffer(qenSharedMeta* classData, int localId, qenBuffer* record) = 0;
  virtual Error removeRecord(qenSharedMeta* classData, int localId) = 0;

  int insertObject(qenSharedObject* object, int localId);
  Error writeObject(qenSharedObject* object, bool flag);
  int insertObjectBuffer(int64_t id, qenBuffer* record);
  Error writeObjectBuffer(int64_t id, qenBuffer* record);
  Error readObjectBufferByDbid(int64_t id, qenBuffer* record);
  Error removeObject(qenSharedMeta* classData, int localId);
  Error removeObjectByDbid(int64_t id);
  igSmartPointer<qenSharedObject> readObject(qenSharedMeta* classData, int localId, bool callPostRead);
  igSmartPointer<qenSharedObject> readObjectByDbid(int64_t id);
  qenDeferredPersistorRequestList* getDeferredRequests() const { return _deferredRequests.get(); }

  static igSmartPointer<qenBuffer> getBufferFromObject(qenSharedObject* object);

 protected:
  virtual void sendAllRequests();
  igSmartPointer<qenSharedObject> instantiateFromBuffer(int localId, qenBuffer* record);

  // Transaction logging for the stores.
  static qenSODBLogger::TransactionStatus getSODBStatusCodeFromError(Error error);
  static void logSODBEvent(qenSODBLogger::TransactionType type, qenSODBLogger::TransactionStatus status, int64_t id,
                           qenBuffer* record);
  static void logSODBEvent(qenSODBLogger::TransactionType type, qenSODBLogger::TransactionStatus status,
                           qenSharedMeta* classData, int localId, qenBuffer* record);
};

}  // namespace Qen
}  // namespace Zez
