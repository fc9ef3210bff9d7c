#pragma once
// Which room file and room-info file make up one room of an encounter, answered without loading
// the encounter: a static data set built from every encounter file of "data\World\Encounters".
#include "BaseKit/frame/qenNugget.h"
#include "BaseKit/text/qenKeyObjectList.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

// One room entry: named after the entry, with its two files.
class qenEncounterRoomEntryCacheItem : public igNamedObject {
  IG_DECLARE_CLASS(qenEncounterRoomEntryCacheItem, igNamedObject)

 public:
  IG_FIELD(igStringRef, roomFile);
  IG_FIELD(igStringRef, roomInfoFile);

  IG_GETSET(roomFile, RoomFile)
  IG_GETSET(roomInfoFile, RoomInfoFile)
};

class qenEncounterRoomEntryCacheItemList : public igTObjectList<qenEncounterRoomEntryCacheItem> {
  IG_DECLARE_CLASS(qenEncounterRoomEntryCacheItemList, igTObjectList<qenEncounterRoomEntryCacheItem>)
};

// One encounter's rooms, in the encounter's order; named after the encounter file.
class qenEncounterRoomEntryCache : public igNamedObject {
  IG_DECLARE_CLASS(qenEncounterRoomEntryCache, igNamedObject)

 public:
  IG_FIELD(igSmartPointer<qenEncounterRoomEntryCacheItemList>, cacheItems);

  qenEncounterRoomEntryCacheItemList* getCacheItems() const { return _cacheItems.get(); }
};

// By encounter name, ignoring case.
class qenEncounterRoomEntryCacheList : public qenTNamedObjectList<qenEncounterRoomEntryCache> {
  IG_DECLARE_CLASS(qenEncounterRoomEntryCacheList, qenTNamedObjectList<qenEncounterRoomEntryCache>)
};

class qenEncounterRoomCacheManager : public qenNugget {
  IG_DECLARE_CLASS(qenEncounterRoomCacheManager, qenNugget)

 public:
  IG_FIELD(igSmartPointer<qenEncounterRoomEntryCacheList>, roomEntryCache);  // null until built

  // The installed manager, or none.
  static qenEncounterRoomCacheManager* getInstance() { return sm_manager.get(); }
  static inline igSmartPointer<qenEncounterRoomCacheManager> sm_manager;

  // Rebuilds the cache from the encounter files; false when the folder lists no files.
  bool buildNuggetFromXML(igRegistry* registry) override;
  // Makes this manager the installed one.
  bool initFromNugget(igRegistry* registry) override;
  void cleanup() override;
  // Built only when optional data sets are asked for.
  bool isOptional() override { return true; }

  qenEncounterRoomEntryCacheList* getRoomEntryCache() const { return _roomEntryCache.get(); }
  // The first room of that entry name (ignoring case) in that encounter's cache, or none.
  qenEncounterRoomEntryCacheItem* getCacheItemFromEncounterRoom(const char* encounterName, const char* roomName) const;
};

}  // namespace Zez::Qen
