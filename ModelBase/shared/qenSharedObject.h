#pragma once
// The base of every replicated object: a 64-bit id (class number in the high half, local id in
// the low half), a weak parent link, state flags, its own listeners and two cached packets.
// Identity, flags and notification live in qenSharedObject.cpp, the packets in
// qenSharedObjectPackets.cpp, database records in qenSharedObjectDatabase.cpp and the class
// table in qenSharedMeta.cpp.
#include <cstdint>
#include <map>
#include <string>

#include "BaseKit/config/qenEnums.h"
#include "ModelBase/shared/qenObjectListener.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igMetaField.h"

class CPackedData;

namespace Zez::Qen {

class qenSharedMeta;
class qenSharedEvent;

enum SOFlag : int32_t {
  SO_DBDirty = 0,
  SO_ChildUpdateDirty = 1,
  SO_UpdateDirty = 2,
  SO_UpdateDirtyGuaranteed = 3,
  SO_NextUpdateGuaranteed = 4,
  SO_UpdateReceived = 5,
  SO_NOXMLWRITE = 6,
  SO_NoDBWrite = 7,
  SO_DoNotSend = 8,
  SO_Managed = 9,
};

class qenSharedObject : public qenPulseObject {
  IG_DECLARE_CLASS(qenSharedObject, qenPulseObject)

 public:
  IG_FIELD(int32_t, id);
  IG_FIELD(igSmartPointer<qenObjectListenerList>, listeners);
  IG_FIELD(qenSharedObject*, parent);
  IG_FIELD(uint32_t, flags);
  IG_FIELD(qenEnums::ProcessType, sourceServer);
  IG_FIELD_RAW(CPackedData*, createPacket);
  IG_FIELD_RAW(CPackedData*, updatePacket);

  qenSharedObject();
  ~qenSharedObject() override;

  // --- identity and keys ------------------------------------------------------------------------
  int64_t getId() const;
  int getLocalId() const { return _id; }
  void setLocalId(int id) { _id = id; }
  qenEnums::ProcessType getSourceServer() const { return _sourceServer; }
  void setSourceServer(qenEnums::ProcessType value) { _sourceServer = value; }
  qenSharedMeta* getSharedMeta() const;
  const char* getClassName() const;
  // Each formatted into a static buffer of its own, valid until the next call.
  const char* getObjectKey() const;
  const char* getObjectFriendlyKey() const;
  static bool isObjectKey(const char* text);
  static qenSharedObject* getObjectFromKey(const char* text);
  static qenSharedObject* getObjectFromId(int dbId, int localId);
  static igSmartPointer<qenSharedObject> findObject(int64_t id);
  // A new instance of `engineClass`; null (nothing left behind) for no class or one that is not
  // a shared object.
  static igSmartPointer<qenSharedObject> instantiate(igMetaObject* engineClass);
  static igIntMetaField* getIdMetaField();
  static int64_t makeId(int dbId, int localId) {
    return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(dbId)) << 32) |
                                static_cast<uint64_t>(static_cast<int64_t>(localId)));
  }

  // --- flags -------------------------------------------------------------------------------------
  static unsigned getFlagBit(SOFlag flag) { return 1u << static_cast<unsigned>(flag); }
  bool getFlag(SOFlag flag) const { return (_flags & getFlagBit(flag)) != 0; }
  void setFlag(SOFlag flag, bool on);
  void setNextUpdateGuaranteed(bool value) { setFlag(SO_NextUpdateGuaranteed, value); }
  bool getNextUpdateGuaranteed() const { return getFlag(SO_NextUpdateGuaranteed); }
  static igMetaEnum* getSOFlagMetaEnum();

  // --- parent ------------------------------------------------------------------------------------
  qenSharedObject* getParent() const { return _parent; }
  void setParent(igSmartPointer<qenSharedObject> parent) { _parent = parent.get(); }

  // --- observers ---------------------------------------------------------------------------------
  bool hasListener(igSmartPointer<qenObjectListener> listener) const;
  int getListenerCount() const;
  qenObjectListener* getListener(int index) const;
  static void addClassListener(igMetaObject* meta, qenObjectListener* listener);
  static void addClassListener(const char* className, qenObjectListener* listener);
  void createAllListeners(qenSharedObject* start);
  void destroyAllListeners(qenSharedObject* start);
  void updateAllListeners();
  void eventAllListeners(qenSharedEvent* sharedEvent);
  void eventAllListeners(Event value);
  void sendToListeners(CPackedData* packet);
  void updateListenersToTarget(qenSharedObject* target);

  // --- dirty marking -----------------------------------------------------------------------------
  void markDirty() { markDirtyInternal(true, true); }
  void markNetworkDirty() { markDirtyInternal(false, true); }
  void markDBDirty() { markDirtyInternal(true, false); }
  void markDirtyInternal(bool database, bool network);

  // --- life cycle ----------------------------------------------------------------------------------
  void addToManager(bool announce);
  void removeFromManager();
  void doNetworkDestroy();
  void forceDestroy();
  // Whether the object holds the network's reference: true for an object made from a create
  // message, until its destroy. A destroy drops that reference and no other; an object this
  // process made itself never has it. Receivers that place objects as the network would set it
  // on the reference they hand over.
  bool hasNetworkReference() const { return _networkReference; }
  void setNetworkReference(bool value) { _networkReference = value; }

  // --- plain references ----------------------------------------------------------------------------
  // Stores `target` in the reference field `field` of `holder` (false, and no change, when
  // `target` is not of the field's class). A plain (uncounted) reference stored here is
  // remembered with its target, and reads as none once the target is destroyed over the network
  // or freed; a plain reference written directly into the member is not.
  static bool storeReference(qenSharedObject* holder, igObjectRefMetaField* field, qenSharedObject* target);

  // --- virtual operations, in slot order -----------------------------------------------------------
  void pulse(float elapsedSeconds, unsigned char intervalId) override;
  void postPulse(unsigned char intervalId) override;
  virtual void removeAllListeners();
  virtual int getSuggestedLocalId() const { return -1; }
  virtual void sharedRelease() {}
  virtual void postCreate() {}
  virtual void postUpdate() {}
  virtual void preRelease();
  virtual bool isCacheable() const { return false; }
  virtual void preAddToDatabase() {}
  virtual void preWriteToDatabase(bool) {}
  virtual void postWriteToDatabase(bool) {}
  virtual void postRemoveFromDatabase() {}
  virtual void sharedObjectConversion() {}
  virtual bool convert(std::map<std::string, std::string>&) { return true; }
  virtual void preDestroyPacket(qenObjectListener*) {}
  virtual void preBuildPacket(CPackedData*, qenEnums::PacketType, qenObjectListener*) {}
  virtual bool preParsePacket(CPackedData*, qenEnums::PacketType) { return true; }
  virtual void sendAllChildren(qenObjectListener* listener);
  virtual void fillFieldList(qenSharedMeta* classData);
  virtual igSmartPointer<qenSharedObject> getReplacementObject();
  virtual bool postObjectsInit() { return true; }
  virtual void callPostReadFromDatabase();
  virtual bool shouldCleanAfterPulse(unsigned char) const { return true; }
  virtual bool canResetInstance() const { return true; }
  virtual void updateChangeTime() {}
  virtual bool shouldBeCrawled(int64_t) const { return true; }
  virtual void makeClean(bool force);
  virtual void addListener(igSmartPointer<qenObjectListener> listener);
  virtual void removeListener(igSmartPointer<qenObjectListener> listener);
  virtual void postReadFromDatabase() {}
  virtual const char* getName() const { return nullptr; }

  void userRelease() override;

  // --- class table (qenSharedMeta.cpp) ---------------------------------------------------------------
  static int getClassCount();
  static qenSharedMeta* getClass(int index);
  static qenSharedMeta* getClassSharedMeta(igMetaObject* meta);
  static qenSharedMeta* getClassByDbId(int dbId);
  static int getClassIndexByName(const char* name);
  static const char* getClassNameByIndex(int index);
  static bool isUnhandledClass(int dbId);
  static void registerUnhandledClass(int dbId);
  static int getUnhandledClassCount();
  static int getClassCreateCount(int index);
  static int getClassUpdateCount(int index);
  static int getClassDestroyCount(int index);
  static unsigned getClassCreateTime(int index);
  static unsigned getClassUpdateTime(int index);
  static unsigned getClassDestroyTime(int index);
  static unsigned getClassCreateSize(int index);
  static unsigned getClassEventSize(int index);
  static unsigned getClassUpdateSize(int index);
  static unsigned getClassDestroySize(int index);
  static void clearClassStats(int index);
  static void clearAllClassStats();
  static int getMaxUpdateSizeClass();
  static bool getClassAllowUpdates(int index);
  static void setClassAllowUpdates(int index, bool value);

  // --- registration (qenClassRegistrar.cpp) -------------------------------------------------------
  static qenSharedMeta* registerClass(int dbId, igMetaObject* engineClass, qenEnums::ProcessType owner,
                                      qenEnums::ProcessType converter);
  static Error registerProxyClass(qenSharedMeta* classData, igMetaObject* proxyClass, igMetaObject* (*abstractProxy)());
  static void clearClasses();
  static void buildClassTable(CPackedData* packet);
  static int parseClassTable(CPackedData* packet);

  // --- packets (qenSharedObjectPackets.cpp) ---------------------------------------------------------
  CPackedData* buildCreatePacket(qenObjectListener* listener);
  CPackedData* buildUpdatePacket(qenObjectListener* listener);
  void buildDestroyPacket(CPackedData* packet, qenObjectListener* listener);
  void buildEventPacket(CPackedData* packet, Event value, qenObjectListener* listener);
  CPackedData* buildCreatePacket(igSmartPointer<qenSharedObject> subject, qenObjectListener* listener);
  CPackedData* buildUpdatePacket(igSmartPointer<qenSharedObject> subject, qenObjectListener* listener);
  void buildDestroyPacket(qenSharedObject* subject, CPackedData* packet, qenObjectListener* listener);
  void buildEventPacket(qenSharedObject* subject, CPackedData* packet, Event value, qenObjectListener* listener);
  static qenSharedObject* createFromPacket(CPackedData* packet);
  static qenSharedObject* updateFromPacket(CPackedData* packet);
  static void destroyFromPacket(CPackedData* packet);
  static void eventFromPacket(CPackedData* packet);

  // --- database records (qenSharedObjectDatabase.cpp) -----------------------------------------------
  void buildDatabasePacket(CPackedData* packet, bool fullRecord);
  void buildDatabasePacket(igSmartPointer<qenSharedObject> subject, CPackedData* packet, bool fullRecord);
  static igSmartPointer<qenSharedObject> createFromDatabase(CPackedData* packet, bool fullRecord, bool addToManager);
  Error addToDatabase(int id);
  bool writeToDatabase(bool onlyIfDirty, bool flag, qenObjectListener* listener);
  bool writeToDatabaseInternal(bool onlyIfDirty, bool flag, qenObjectListener* listener);
  void removeFromDatabase();
  static void removeById(qenSharedMeta* classData, int localId);
  static void removeById(int64_t id);

 private:
  // The subject a packet of `type` describes: the object itself, or its class's proxy answer.
  // False (and a log line naming `builder`) when nothing may be built.
  bool resolvePacketSubject(qenEnums::PacketType type, qenObjectListener* listener, const char* builder,
                            igSmartPointer<qenSharedObject>& subject);
  void releasePacketCaches();
  // Plain references that name this object read as none; links of both kinds are forgotten.
  void clearPlainReferencesToThis();
  void forgetPlainReferencesOfThis();
  void forgetPlainLink(igObjectRefMetaField* field);

  friend class SharedObjectManager;
  struct PlainLinks;
  // Not registered fields: the bookkeeping of plain references, the id under which the manager
  // indexes the object (-1: not indexed), and the network's reference.
  PlainLinks* _plainLinks = nullptr;
  int64_t _indexId = -1;
  bool _networkReference = false;
};

}  // namespace Zez::Qen
