#pragma once
// Class data of a replicated class (its class number, id counter, replicated field list, class
// listeners, conversion settings and statistics) and the field descriptors that write one field
// of an object into a packet and read it back.
#include <cstdint>
#include <vector>

#include "BaseKit/config/qenEnums.h"
#include "ModelBase/shared/qenObjectListener.h"
#include "ModelBase/shared/qenSOProxyResolver.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igObjectList.h"

class CPackedData;

namespace Zez::Qen {

class qenSharedObject;

class qenSharedMetaField : public igObject {
  IG_DECLARE_CLASS(qenSharedMetaField, igObject)

 public:
  IG_FIELD(igSmartPointer<igMetaField>, field);
  IG_FIELD(bool, sendInPackets);
  IG_FIELD(bool, sendOnUpdate);
  IG_FIELD(bool, storeInDb);
  IG_FIELD(int32_t, dbSize);
  IG_FIELD(igSmartPointer<igMetaField>, convertField);

  // Setters of what decides how a field travels also retire every class's packet plan.
  bool getSendInPackets() const { return _sendInPackets; }
  void setSendInPackets(bool value);
  bool getSendOnUpdate() const { return _sendOnUpdate; }
  void setSendOnUpdate(bool value);
  bool getStoreInDb() const { return _storeInDb; }
  void setStoreInDb(bool value);
  IG_GETSET(dbSize, DbSize)
  igMetaField* getField() const { return _field.get(); }
  // Moves on whenever a descriptor or a field list changes; plans built before are rebuilt.
  static uint32_t layoutGeneration();
  static void layoutChanged();
  igMetaField* getConvertField() const { return _convertField.get(); }
  void setConvertField(igMetaField* field) { _convertField = field; }
  igStringRef getName() const;

  // The descriptor kind of an engine field; null when the field is not replicated.
  static igSmartPointer<qenSharedMetaField> chooseSharedMetaField(const igMetaField* field);

  virtual int getSubfieldCount() const { return 1; }
  virtual igStringRef getDbName();
  virtual void setByString(qenSharedObject* object, const char* text);
  virtual igStringRef getByString(qenSharedObject* object);
  virtual igStringRef getDefault();
  virtual void addToDatabase(qenSharedObject*) {}
  virtual void postDbRead(qenSharedObject*) {}
  virtual void postDbWrite(qenSharedObject*, bool) {}
  virtual void postDbRemove(qenSharedObject*) {}
  virtual void buildPacket(igSmartPointer<igObject> object, CPackedData* packet, qenEnums::PacketType type,
                           qenObjectListener* listener);
  virtual void parsePacket(igSmartPointer<igObject> object, CPackedData* packet, qenEnums::PacketType type, bool apply);
  virtual void destroyChildren(qenSharedObject*, qenObjectListener*) {}
  virtual void preRelease(igObject*) {}
  virtual void callPostReadFromDatabase(qenSharedObject*) {}
  virtual void setField(igMetaField* field) {
    _field = field;
    layoutChanged();
  }
  virtual bool isString() { return false; }
  virtual void setPermitMissing(bool) {}
  virtual bool getIsChild() const { return false; }
  virtual void sendChild(qenSharedObject*, qenObjectListener*) {}

 protected:
  // A record's value stored under another width or an older field.
  void parseDatabaseValue(igObject* object, CPackedData* packet, bool apply);
};

class qenStringSharedMetaField : public qenSharedMetaField {
  IG_DECLARE_CLASS(qenStringSharedMetaField, qenSharedMetaField)

 public:
  igStringRef getByString(qenSharedObject* object) override;
  void buildPacket(igSmartPointer<igObject> object, CPackedData* packet, qenEnums::PacketType type,
                   qenObjectListener* listener) override;
  void parsePacket(igSmartPointer<igObject> object, CPackedData* packet, qenEnums::PacketType type,
                   bool apply) override;
  bool isString() override { return true; }
};

class qenBoolSharedMetaField : public qenSharedMetaField {
  IG_DECLARE_CLASS(qenBoolSharedMetaField, qenSharedMetaField)

 public:
  igStringRef getByString(qenSharedObject* object) override;
  igStringRef getDefault() override;
};

class qenEnumSharedMetaField : public qenSharedMetaField {
  IG_DECLARE_CLASS(qenEnumSharedMetaField, qenSharedMetaField)

 public:
  igStringRef getByString(qenSharedObject* object) override;
  igStringRef getDefault() override;
};

// A reference to another shared object: travels as that object's 64-bit id.
class qenSharedObjectRefField : public qenSharedMetaField {
  IG_DECLARE_CLASS(qenSharedObjectRefField, qenSharedMetaField)

 public:
  IG_FIELD(int64_t, objId);
  IG_FIELD(bool, isChild);
  IG_FIELD(bool, permitMissing);
  IG_FIELD(bool, sendObject);
  IG_FIELD(igSmartPointer<qenSOProxyResolver>, fieldProxy);

  void setIsChild(bool value) { _isChild = value; }
  bool getPermitMissing() const { return _permitMissing; }
  bool getSendObject() const { return _sendObject; }
  void setSendObject(bool value) { _sendObject = value; }
  const qenSOProxyResolver* getFieldProxy() const { return _fieldProxy.get(); }
  void setFieldProxy(qenSOProxyResolver* proxy) { _fieldProxy = proxy; }

  // The id the text form last parsed for `holder`, or -1.
  int64_t getParsedId(const qenSharedObject* holder) const;

  igStringRef getDefault() override;
  void setByString(qenSharedObject* holder, const char* text) override;
  igStringRef getByString(qenSharedObject* holder) override;
  void addToDatabase(qenSharedObject* holder) override;
  void postDbWrite(qenSharedObject* holder, bool onlyIfDirty) override;
  void postDbRemove(qenSharedObject* holder) override;
  void buildPacket(igSmartPointer<igObject> object, CPackedData* packet, qenEnums::PacketType type,
                   qenObjectListener* listener) override;
  void parsePacket(igSmartPointer<igObject> object, CPackedData* packet, qenEnums::PacketType type,
                   bool apply) override;
  void destroyChildren(qenSharedObject* holder, qenObjectListener* listener) override;
  void preRelease(igObject* holder) override;
  void callPostReadFromDatabase(qenSharedObject* holder) override;
  void setPermitMissing(bool value) override { _permitMissing = value; }
  bool getIsChild() const override { return _isChild; }
  void sendChild(qenSharedObject* holder, qenObjectListener* listener) override;
  void userRelease() override;

 private:
  igObjectRefMetaField* refField() const;
  qenSharedObject* referenced(igObject* holder) const;
  // The object to send for `holder` (null: none), through the field proxy when there is one.
  // `inBuildPacket` picks the log text and enables the class's meta proxy.
  igSmartPointer<qenSharedObject> resolveToSend(igObject* holder, qenEnums::PacketType type,
                                                qenObjectListener* listener, bool inBuildPacket, bool& stop);
  // The text form keeps the id it parsed for each holder apart, so one object's text never
  // carries another's id.
  struct ParsedIds;
  ParsedIds* _parsedIds = nullptr;
};

class qenSharedMetaFieldList : public igTObjectList<qenSharedMetaField> {
  IG_DECLARE_CLASS(qenSharedMetaFieldList, igTObjectList<qenSharedMetaField>)
};

class qenSharedMeta : public igObject {
  IG_DECLARE_CLASS(qenSharedMeta, igObject)

 public:
  using AbstractProxyFn = igMetaObject* (*)();

  IG_FIELD(igSmartPointer<igMetaObject>, iGMetaObject);
  IG_FIELD(igSmartPointer<qenSharedMetaFieldList>, fieldList);
  IG_FIELD(int32_t, dbId);
  IG_FIELD(int32_t, nextId);
  IG_FIELD(bool, new);
  IG_FIELD(bool, persistent);
  IG_FIELD(bool, sendInPackets);
  IG_FIELD(bool, udpUpdates);
  IG_FIELD(bool, usePersistentIds);
  IG_FIELD(bool, explicitIds);
  IG_FIELD(igSmartPointer<qenSOProxyResolver>, metaProxy);
  IG_FIELD_RAW(AbstractProxyFn, abstractProxy);
  IG_FIELD(igSmartPointer<qenObjectListenerList>, listeners);
  IG_FIELD(igSmartPointer<igObjectList>, constructFields);
  IG_FIELD(bool, allowUpdates);
  IG_FIELD(igSmartPointer<qenSharedMeta>, convertMeta);
  IG_FIELD(qenEnums::ProcessType, convertObjectsProcessType);
  IG_FIELD(qenEnums::ProcessType, convertMetaProcessType);
  IG_FIELD(bool, allConverted);
  IG_FIELD(bool, isConverting);
  IG_FIELD(int32_t, readFromDatabase);
  IG_FIELD(int32_t, writtenToDatabase);
  IG_FIELD(int32_t, addedToDatabase);
  IG_FIELD(int32_t, removedToDatabase);
  IG_FIELD(int32_t, createPackets);
  IG_FIELD(int32_t, updatePackets);
  IG_FIELD(int32_t, destroyPackets);
  IG_FIELD(uint32_t, createTime);
  IG_FIELD(uint32_t, updateTime);
  IG_FIELD(uint32_t, destroyTime);
  IG_FIELD(uint32_t, createSize);
  IG_FIELD(uint32_t, eventSize);
  IG_FIELD(uint32_t, updateSize);
  IG_FIELD(uint32_t, destroySize);

  static uint32_t _idOffset;

  const char* getName() const;
  igMetaObject* getIGMetaObject() const { return _iGMetaObject.get(); }
  void setIGMetaObject(igMetaObject* meta);
  int getDbId() const { return _dbId; }
  void setDbId(int id) { _dbId = id; }
  void setNextId(int id) { _nextId = id; }
  int reserveNextId();
  void reserveId(int id);
  static void setIdOffset(unsigned offset) { _idOffset = offset; }
  bool isTopLevelDB() const { return _convertObjectsProcessType != qenEnums::Unknown_Server; }

  // --- field list ---------------------------------------------------------------------------------
  qenSharedMetaFieldList* getFieldList() const { return _fieldList.get(); }
  void setFieldList(qenSharedMetaFieldList* list) {
    _fieldList = list;
    qenSharedMetaField::layoutChanged();
  }
  int getFieldCount() const { return _fieldList ? _fieldList->getCount() : 0; }
  qenSharedMetaField* getField(int index) const { return _fieldList->get(index); }
  qenSharedMetaField* getField(const igMetaField* field) const;
  void removeField(const igMetaField* field);
  void setFieldLevel(const igMetaField* field, bool sendOnUpdate, bool storeInDb);
  void setFieldAsChild(const igMetaField* field, bool value);
  void setUsePersistentIds(bool value);
  bool getUsePersistentIds() const { return _usePersistentIds; }

  // --- proxies and conversion ------------------------------------------------------------------------
  qenSOProxyResolver* getMetaProxy() const { return _metaProxy.get(); }
  void setMetaProxy(qenSOProxyResolver* proxy) { _metaProxy = proxy; }
  AbstractProxyFn getAbstractProxy() const { return _abstractProxy; }
  void setAbstractProxy(AbstractProxyFn fn) { _abstractProxy = fn; }
  qenSharedMeta* getConvertMeta() const { return _convertMeta.get(); }
  void setConvertMeta(qenSharedMeta* meta) { _convertMeta = meta; }
  IG_GETSET(convertObjectsProcessType, ConvertObjectsProcessType)
  IG_GETSET(convertMetaProcessType, ConvertMetaProcessType)
  IG_GETSET(allConverted, AllConverted)
  IG_GETSET(isConverting, IsConverting)

  // --- flags -----------------------------------------------------------------------------------------
  bool getNew() const { return _new; }
  void setNew(bool value) { _new = value; }
  IG_GETSET(persistent, Persistent)
  IG_GETSET(sendInPackets, SendInPackets)
  IG_GETSET(udpUpdates, UdpUpdates)
  IG_GETSET(explicitIds, ExplicitIds)
  IG_GETSET(allowUpdates, AllowUpdates)

  // --- listeners -------------------------------------------------------------------------------------
  qenObjectListenerList* getListeners() const { return _listeners.get(); }
  void addListener(qenObjectListener* listener);
  void removeListener(qenObjectListener* listener);
  void createAllListeners(qenSharedObject* object);
  void updateAllListeners(qenSharedObject* object);
  void eventAllListeners(qenSharedObject* object, qenSharedEvent* sharedEvent);
  void destroyAllListeners(qenSharedObject* object);
  void predestroyAllListeners(qenSharedObject* object);
  void sendToListeners(qenSharedObject* object, CPackedData* packet);

  // --- field walks -----------------------------------------------------------------------------------
  void buildObjectPacket(igSmartPointer<igObject> object, CPackedData* packet, qenEnums::PacketType type,
                         qenObjectListener* listener);
  void parseObjectPacket(igSmartPointer<igObject> object, CPackedData* packet, qenEnums::PacketType type, bool apply);
  // parseObjectPacket for a caller that already holds the object.
  void parseHeldObjectPacket(igObject* object, CPackedData* packet, qenEnums::PacketType type, bool apply);
  void destroyChildren(qenSharedObject* object, qenObjectListener* listener);
  void sendAllChildren(qenSharedObject* object, qenObjectListener* listener);
  void preRelease(igObject* object);
  void callPostReadFromDatabase(qenSharedObject* object);
  void addToDatabase(qenSharedObject* object);
  void postDbWrite(qenSharedObject* object, bool onlyIfDirty);
  virtual void postDbRemove(qenSharedObject* object);

  // --- statistics ------------------------------------------------------------------------------------
  int getReadFromDatabase() const { return _readFromDatabase; }
  int getWrittenToDatabase() const { return _writtenToDatabase; }
  int getAddedToDatabase() const { return _addedToDatabase; }
  int getRemovedToDatabase() const { return _removedToDatabase; }
  int getCreatePackets() const { return _createPackets; }
  int getUpdatePackets() const { return _updatePackets; }
  int getDestroyPackets() const { return _destroyPackets; }
  unsigned getCreateTime() const { return _createTime; }
  unsigned getUpdateTime() const { return _updateTime; }
  unsigned getDestroyTime() const { return _destroyTime; }
  unsigned getCreateSize() const { return _createSize; }
  unsigned getEventSize() const { return _eventSize; }
  unsigned getUpdateSize() const { return _updateSize; }
  unsigned getDestroySize() const { return _destroySize; }
  unsigned getTimePerCreate() const { return _createPackets ? _createTime / _createPackets : 0; }
  unsigned getTimePerUpdate() const { return _updatePackets ? _updateTime / _updatePackets : 0; }
  unsigned getTimePerDestroy() const { return _destroyPackets ? _destroyTime / _destroyPackets : 0; }
  void resetStats();

  // Counters the packet and database paths bump.
  void countCreate() { ++_createPackets; }
  void countUpdate() { ++_updatePackets; }
  void countDestroy() { ++_destroyPackets; }
  void countRead() { ++_readFromDatabase; }
  void countWritten() { ++_writtenToDatabase; }
  void countAdded() { ++_addedToDatabase; }
  void countRemoved() { ++_removedToDatabase; }
  void addCreateTime(unsigned ms) { _createTime += ms; }
  void addUpdateTime(unsigned ms) { _updateTime += ms; }
  void addDestroyTime(unsigned ms) { _destroyTime += ms; }
  void addCreateSize(unsigned n) { _createSize += n; }
  void addEventSize(unsigned n) { _eventSize += n; }
  void addUpdateSize(unsigned n) { _updateSize += n; }
  void addDestroySize(unsigned n) { _destroySize += n; }

 private:
  int32_t findFieldIndex(const igMetaField* field) const;

  // The fields a create or an update message carries, as flat steps: where each value lives in
  // the object and how it is read. Built on first use and again after any layout change.
  struct PacketStep {
    enum Op : uint8_t { Raw, Bool, Packed, Text, Descriptor, Nothing };
    uint32_t offset;
    int32_t size;
    Op op;
    qenSharedMetaField* descriptor;
  };
  struct PacketPlan {
    std::vector<PacketStep> steps;
    uint32_t generation = 0;
    const void* list = nullptr;
    int32_t count = -1;
  };
  const PacketPlan& packetPlan(qenEnums::PacketType type);
  PacketPlan _createPlan;
  PacketPlan _updatePlan;
};

}  // namespace Zez::Qen
