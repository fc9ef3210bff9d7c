#pragma once
// Server-side index from integer keys to the local ids of objects of one class, kept as a
// persistent shared map, with asynchronous walks over the persistor that find or create one
// value, or load every value. Processes without a persistor and the server flag never answer.
#include <cstdint>

#include "ModelBase/collections/qenSharedMap.h"
#include "ModelBase/shared/qenObjectListener.h"

namespace Zez::Qen {

using qenSharedIntIntMap = qenSharedMap<int, int>;

class qenSharedObjectIdMap : public qenSharedIntIntMap {
  IG_DECLARE_CLASS(qenSharedObjectIdMap, qenSharedIntIntMap)
};

// Who gets the map once it is loaded (gotMap) and the value objects (postLoad).
class qenSharedObjectIdMapRequest : public qenObjectListener {
  IG_DECLARE_CLASS(qenSharedObjectIdMapRequest, qenObjectListener)

 public:
  virtual void gotMap(qenSharedObjectIdMap*) {}
};

class qenSharedObjectIdMapLookup : public qenObjectListener {
  IG_DECLARE_CLASS(qenSharedObjectIdMapLookup, qenObjectListener)

 public:
  IG_FIELD(igSmartPointer<qenSharedObjectIdMapRequest>, listener);
  IG_FIELD(int32_t, key);
  IG_FIELD(igSmartPointer<igMetaObject>, valueMeta);
  IG_FIELD(int32_t, valueId);

  // Finds the value stored under `key` in map `mapLocalId`, creating the map's entry and the
  // value (with local id `valueId`) when absent; `listener` hears gotMap and then postLoad.
  static void request(int mapLocalId, igMetaObject* mapMeta, igMetaObject* valueMeta, int key,
                      qenSharedObjectIdMapRequest* listener, int valueId);

  void postLoad(int64_t id, qenSharedObject* object) override;
  void failedLoad(int64_t id, Error error) override;
  void gotMap(qenSharedObjectIdMap* map);
};

class qenSharedObjectIdMapTraversal : public qenObjectListener {
  IG_DECLARE_CLASS(qenSharedObjectIdMapTraversal, qenObjectListener)

 public:
  IG_FIELD(igSmartPointer<qenSharedObjectIdMapRequest>, listener);
  IG_FIELD(igSmartPointer<igMetaObject>, valueMeta);

  // Loads map `mapLocalId`, tells `listener` gotMap, then requests every value for it.
  static void traverse(int mapLocalId, igMetaObject* mapMeta, igMetaObject* valueMeta,
                       qenSharedObjectIdMapRequest* listener);

  void postLoad(int64_t id, qenSharedObject* object) override;
  void failedLoad(int64_t id, Error error) override;
};

}  // namespace Zez::Qen
