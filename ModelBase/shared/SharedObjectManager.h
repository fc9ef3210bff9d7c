#pragma once
// The process-wide index of live shared objects by 64-bit id. It holds no reference on the
// objects: an object enters when it registers itself and leaves when it is released, destroyed
// over the network or replaced. It also gathers the objects whose UDP updates arrived in a frame
// so their listeners are told once, tears down the objects of a lost server, and in a server
// process forwards loads to the persistor.
#include <cstdint>
#include <map>
#include <vector>

#include "BaseKit/config/qenEnums.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igSmartPointer.h"

namespace Zez {
inline namespace Core {
class igObjectRefMetaField;
}
namespace Qen {

class qenSharedObject;
class qenObjectListener;
class qenSharedObjectPersistor;
class qenSimpleSharedObjectList;

class SharedObjectManager {
 public:
  static constexpr int32_t kUpdateListSize = 512;

  SharedObjectManager();
  SharedObjectManager(int classSlots, int unused);
  SharedObjectManager(const SharedObjectManager& other);
  SharedObjectManager& operator=(const SharedObjectManager& other);
  ~SharedObjectManager();

  bool isServer() const { return _server; }
  void setServer(bool value) { _server = value; }
  void startConverting() { _converting = true; }
  void endConverting() { _converting = false; }
  bool isConverting() const { return _converting; }
  bool isShuttingDown() const { return _shuttingDown; }
  qenSharedObjectPersistor* getPersistor();
  void setPersistor(qenSharedObjectPersistor* persistor);
  void setMaxDbid(int maxDbId);
  int getClassSlotCount() const { return static_cast<int>(_classes.size()); }
  void addToObjectList(qenSharedObject* object);
  qenSimpleSharedObjectList* getObjectList() const { return _objectList.get(); }
  // The objects of one class (by database class id) with a reference each, by local id.
  std::vector<igSmartPointer<qenSharedObject>> collectClass(int dbId) const;

  // --- the table ----------------------------------------------------------------------------------
  void add(qenSharedObject* object);
  igSmartPointer<qenSharedObject> find(int64_t id);
  void remove(int64_t id);
  // Takes `object` out: off the update list, and out of the table only where an entry under
  // `id` holds that very object (an entry that another object took over stays).
  void remove(int64_t id, qenSharedObject* object);
  void replace(int64_t id, qenSharedObject* replacement);
  Error findSubObject(int64_t id, qenSharedObject* owner, igObjectRefMetaField* field);
  // Number of entries in the table (null entries included).
  int getObjectCount() const;

  // --- the per-frame update list --------------------------------------------------------------------
  void addToUpdateList(qenSharedObject* object);
  // Blanks every entry of the update list that holds `object`, whatever its flags.
  void removeFromUpdateList(qenSharedObject* object);
  void cleanUpdates();
  int getUpdateCount() const { return _updateCount; }

  // --- whole-table operations -----------------------------------------------------------------------
  void forceDestroyAllFromServer(qenEnums::ProcessType processType);
  void forceDestroyAllServers();
  void forceDestroyAll();
  bool resolveObjectReplacements();
  bool callPostObjectsInit();
  void writeAllObjects();
  void objectReport();

  // --- database requests (server only) ----------------------------------------------------------------
  igSmartPointer<qenSharedObject> syncRequest(int64_t id, bool reload, bool callPostRead);
  void request(int64_t id, qenObjectListener* listener, bool reload);

 private:
  using ClassMap = std::map<int32_t, qenSharedObject*>;
  // Every object of the table with a reference each, in walk order.
  std::vector<igSmartPointer<qenSharedObject>> collectAll() const;
  // Enters `object` under `id`, leaving any other entry it held; the entry's previous object
  // is no longer indexed.
  void putEntry(int64_t id, qenSharedObject* object);
  // Erases the entry under `id` when it holds `object`; true when it did.
  bool eraseEntry(int64_t id, const qenSharedObject* object);
  void copyFrom(const SharedObjectManager& other);
  // A request's look-up: the table grown to take the id's class, then the object already loaded
  // under the id (logged, naming the caller), or null.
  igSmartPointer<qenSharedObject> loadedForRequest(int64_t id, const char* caller, bool reload);

  // An open-addressed index from id to object beside the per-class maps, which keep the walk
  // order by class and local id: it holds exactly the maps' entries, so a look-up takes one or
  // two probes instead of a walk down a tree. Linear probing, a power of two of slots at most
  // half full; an empty slot has id -1, which no entry can have.
  struct IndexSlot {
    int64_t id = -1;
    qenSharedObject* object = nullptr;
  };
  const IndexSlot* indexFind(int64_t id) const;
  void indexPut(int64_t id, qenSharedObject* object);
  void indexErase(int64_t id);
  void indexRebuild();

  std::vector<ClassMap> _classes;
  std::vector<IndexSlot> _index;
  size_t _indexCount = 0;
  bool _converting = false;
  bool _shuttingDown = false;
  bool _server = false;
  qenSharedObject* _updateList[kUpdateListSize] = {};
  int32_t _updateCount = 0;
  igSmartPointer<qenSharedObjectPersistor> _persistor;
  igSmartPointer<qenSimpleSharedObjectList> _objectList;
};

// The one manager of the process; null before the main program creates it and after it
// deletes it.
extern SharedObjectManager* g_pObjectManager;

}  // namespace Qen
}  // namespace Zez
