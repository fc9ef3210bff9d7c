#include "GameModel/encounters/qenEncounterRoomCache.h"

#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/data/qenFileHelpers.h"
#include "BaseKit/text/qenString.h"
#include "GameModel/encounters/qenEncounter.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaObject.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEncounterRoomEntryCacheItem, GameModel, IG_CONCRETE)
void qenEncounterRoomEntryCacheItem::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(roomFile).def(nullptr);
  IG_F(roomInfoFile).def(nullptr);
}

IG_IMPLEMENT_CLASS(qenEncounterRoomEntryCacheItemList, GameModel,
                   IG_CONCRETE | IG_ELEMENT(qenEncounterRoomEntryCacheItem), IG_DEPENDS(qenEncounterRoomEntryCacheItem))
IG_NO_FIELDS(qenEncounterRoomEntryCacheItemList)

IG_IMPLEMENT_CLASS(qenEncounterRoomEntryCache, GameModel, IG_CONCRETE, IG_DEPENDS(qenEncounterRoomEntryCacheItemList))
void qenEncounterRoomEntryCache::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(cacheItems).construct();
}

IG_IMPLEMENT_CLASS(qenEncounterRoomEntryCacheList, GameModel, IG_CONCRETE | IG_ELEMENT(qenEncounterRoomEntryCache),
                   IG_DEPENDS(qenEncounterRoomEntryCache))
IG_NO_FIELDS(qenEncounterRoomEntryCacheList)

IG_IMPLEMENT_CLASS(qenEncounterRoomCacheManager, GameModel, IG_CONCRETE, IG_DEPENDS(qenEncounterRoomEntryCacheList))
void qenEncounterRoomCacheManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(roomEntryCache);
}

namespace encounterRoomCacheManager {

constexpr const char* kFolder = "data\\World\\Encounters";

// The cache of one encounter's rooms, or none when it has no rooms.
igSmartPointer<qenEncounterRoomEntryCache> cacheOf(const qenEncounter& encounter, const char* path) {
  const qenRoomEntryList* entries = encounter.getRoomEntries();
  if (entries == nullptr || entries->getCount() == 0) return nullptr;
  qenString name(path);
  name.removePathFromFileName();
  name.removeFileExtension();
  igSmartPointer<qenEncounterRoomEntryCache> cache = qenEncounterRoomEntryCache::_instantiateRef();
  cache->setName(name.get());
  for (int32_t i = 0; i < entries->getCount(); ++i) {
    const qenRoomEntry* entry = entries->get(i);
    if (entry == nullptr) continue;
    igSmartPointer<qenEncounterRoomEntryCacheItem> item = qenEncounterRoomEntryCacheItem::_instantiateRef();
    item->_name = entry->_name;
    item->_roomFile = entry->_roomFile;
    item->_roomInfoFile = entry->_roomInfoFile;
    cache->getCacheItems()->append(item.get());
  }
  return cache;
}

}  // namespace encounterRoomCacheManager

bool qenEncounterRoomCacheManager::buildNuggetFromXML(igRegistry*) {
  _roomEntryCache = qenEncounterRoomEntryCacheList::_instantiateRef();
  const std::string folder = GetFullPath(encounterRoomCacheManager::kFolder);
  igSmartPointer<igStringRefList> files = getFolderFiles(folder.c_str());
  if (!files) {
    NETBASE_LOG(LogSevError, Log::SharedObject, "Unable to load any XML files from from %s", folder.c_str());
    return false;
  }
  for (int32_t i = 0; i < files->getCount(); ++i) {
    const char* file = files->get(i);
    const qenString path(folder.c_str(), "\\", file ? file : "");
    if (!path.checkFileExtension(".enc")) continue;
    igSmartPointer<igObject> read = readObjectFromXML(path.get(), false);
    const qenEncounter* encounter = qenEncounter::dynamicCast(read.get());
    if (encounter == nullptr) {
      NETBASE_LOG(LogSevWarning, Log::Cache, "Unable to load an qenEncounter from %s", path.get());
      continue;
    }
    // Only the cache keeps anything of the encounter: it is not prepared as a loaded one is.
    if (igSmartPointer<qenEncounterRoomEntryCache> cache = encounterRoomCacheManager::cacheOf(*encounter, path.get()))
      _roomEntryCache->insertByName(cache.get());
  }
  return true;
}

bool qenEncounterRoomCacheManager::initFromNugget(igRegistry*) {
  sm_manager = this;
  return true;
}

void qenEncounterRoomCacheManager::cleanup() { sm_manager = nullptr; }

qenEncounterRoomEntryCacheItem* qenEncounterRoomCacheManager::getCacheItemFromEncounterRoom(
    const char* encounterName, const char* roomName) const {
  if (!_roomEntryCache) return nullptr;
  const qenEncounterRoomEntryCache* cache = _roomEntryCache->findByName(encounterName);
  const qenEncounterRoomEntryCacheItemList* items = cache ? cache->getCacheItems() : nullptr;
  if (items == nullptr) return nullptr;
  for (int32_t i = 0; i < items->getCount(); ++i) {
    qenEncounterRoomEntryCacheItem* item = items->get(i);
    if (item != nullptr && qenStringBase::isEqualNoCase(item->getName(), roomName)) return item;
  }
  return nullptr;
}

}  // namespace Zez::Qen
