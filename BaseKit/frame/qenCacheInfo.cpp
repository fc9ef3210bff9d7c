#include "BaseKit/frame/qenCacheInfo.h"

#include <strings.h>

#include <algorithm>
#include <string>

#include "BaseKit/data/qenFileHelpers.h"
#include "BaseKit/frame/qenNugget.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "NetBase/util/Version.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

igMetaEnum* getStartupTypeMetaEnum() {
  static igMetaEnum* const metaEnum = [] {
    static const char* const names[] = {"StartupXML",           "StartupUseCache",   "StartupUseCacheNoFallback",
                                        "StartupBuildStuff",    "StartupWriteCache", "StartupBuildHelp",
                                        "StartupBuildHalvexLoc"};
    static const int32_t values[] = {StartupXML,        StartupUseCache,  StartupUseCacheNoFallback, StartupBuildStuff,
                                     StartupWriteCache, StartupBuildHelp, StartupBuildHalvexLoc};
    return igMetaEnum::createMetaEnum("StartupType", names, values, 7);
  }();
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenCacheInfo, BaseKit, IG_CONCRETE, IG_DEPENDS(qenNuggetList))
void qenCacheInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(nuggets).construct();
  IG_F(version);
}

qenCacheInfo::~qenCacheInfo() = default;

namespace cacheInfo {

constexpr const char* kNuggetListFolder = "data\\shared\\nuggets";

// The comma-separated entries, without surrounding blanks; empty entries are dropped.
igSmartPointer<igStringRefList> splitList(const char* text) {
  igSmartPointer<igStringRefList> entries = igStringRefList::_instantiateRef();
  if (text == nullptr) return entries;
  const std::string all(text);
  size_t start = 0;
  while (start <= all.size()) {
    size_t end = all.find(',', start);
    if (end == std::string::npos) end = all.size();
    size_t a = start, b = end;
    while (a < b && (all[a] == ' ' || all[a] == '\t')) ++a;
    while (b > a && (all[b - 1] == ' ' || all[b - 1] == '\t')) --b;
    if (b > a) entries->append(all.substr(a, b - a).c_str());
    start = end + 1;
  }
  return entries;
}

// A cached nugget list with an empty slot named a class this build does not have: the file was
// damaged (its version is this build's), and loading it would silently drop that data set.
bool holdsEveryNugget(qenNuggetList* nuggets) {
  for (int32_t i = 0; nuggets != nullptr && i < nuggets->getCount(); ++i)
    if (nuggets->get(i) == nullptr) return false;
  return true;
}

igSmartPointer<qenNugget> createNugget(const char* className) {
  igMetaObject* meta = igMetaObject::findByName(className);
  if (meta == nullptr || !meta->isOfType(qenNugget::getClassMetaSafe())) return nullptr;
  return igSmartPointer<qenNugget>::adopt(static_cast<qenNugget*>(meta->createInstance()));
}

}  // namespace cacheInfo

igSmartPointer<qenCacheInfo> qenCacheInfo::initialize(StartupType type, igRegistry* registry, const char* cacheFile,
                                                      const char* nuggetList, const char* nuggetForceXMLList) {
  switch (type) {
    case StartupXML:
      return buildAndInitInfoFromXML(nuggetList, registry, StartupXML);
    case StartupUseCache:
    case StartupUseCacheNoFallback: {
      igSmartPointer<igInfo> loaded = loadInfoFromFile(cacheFile, nullptr);
      igSmartPointer<qenCacheInfo> info = qenCacheInfo::dynamicCast(loaded.get());
      if (info && !cacheInfo::holdsEveryNugget(info->_nuggets.get())) {
        NETBASE_LOG(LogSevError, Log::Nuggets, "Cache file names a nugget class this build does not have");
        info = nullptr;
      }
      if (info) {
        if (info->checkVersion()) {
          if (info->initFromInfo(registry, nuggetForceXMLList)) return info;
          return nullptr;
        }
        NETBASE_LOG(LogSevError, Log::Nuggets, "Cache file has old version (%d.%d.%d.%d)", info->_version[0],
                    info->_version[1], info->_version[2], info->_version[3]);
        info = nullptr;
      }
      NETBASE_LOG(LogSevError, Log::Nuggets, "Failed to read cache file");
      if (type == StartupUseCacheNoFallback) return nullptr;
      NETBASE_LOG(LogSevWarning, Log::Nuggets, "Falling back to XML");
      return buildAndInitInfoFromXML(nuggetList, registry, StartupUseCache);
    }
    case StartupWriteCache: {
      igSmartPointer<qenCacheInfo> info = buildAndInitInfoFromXML(nuggetList, registry, StartupWriteCache);
      if (!info) {
        NETBASE_LOG(LogSevError, Log::Nuggets, "Failed to build from XML.");
        return nullptr;
      }
      // A cache that could not be written is no success: the run exists to write it.
      if (!saveToIgb(info, cacheFile)) {
        NETBASE_LOG(LogSevError, Log::Nuggets, "Failed to write cache file %s", cacheFile ? cacheFile : "");
        return nullptr;
      }
      return info;
    }
    default:
      return nullptr;
  }
}

igSmartPointer<qenCacheInfo> qenCacheInfo::buildAndInitInfoFromXML(const char* nuggetList, igRegistry* registry,
                                                                   int type) {
  igSmartPointer<igStringRefList> entries = cacheInfo::splitList(nuggetList);
  igSmartPointer<qenCacheInfo> info = qenCacheInfo::_instantiateRef();
  info->setName("cache");
  info->setVersion(Version::current());
  if (info->buildAndInitFromXML(entries, registry, type)) return info;
  info->cleanup();
  return nullptr;
}

bool qenCacheInfo::buildAndInitFromXML(igStringRefList* entries, igRegistry* registry, int type) {
  bool result = true;
  for (int32_t i = 0; entries != nullptr && i < entries->getCount(); ++i) {
    const std::string entry = entries->get(i);
    if (strncasecmp(entry.c_str(), "file:", 5) == 0) {
      const std::string path = MakeFullPath(cacheInfo::kNuggetListFolder, entry.c_str() + 5);
      // A list file that names itself, directly or through others, would be walked forever.
      if (std::find(_listFilesInWalk.begin(), _listFilesInWalk.end(), path) != _listFilesInWalk.end()) {
        NETBASE_LOG(LogSevError, Log::Startup, "Bogus nugget file name %s", entry.c_str() + 5);
        result = false;
        continue;
      }
      igSmartPointer<igStringRefList> inner = readFileOfStrings(path.c_str());
      if (!inner) {
        NETBASE_LOG(LogSevError, Log::Startup, "Bogus nugget file name %s", entry.c_str() + 5);
        continue;
      }
      _listFilesInWalk.push_back(path);
      if (!buildAndInitFromXML(inner, registry, type)) result = false;
      _listFilesInWalk.pop_back();
      continue;
    }

    NETBASE_LOG(LogSevInfo, Log::Startup, "Initializing nugget name %s from buildAndInitFromXML()", entry.c_str());
    std::string name = entry;
    std::string param;
    if (const size_t open = entry.find('('); open != std::string::npos) {
      const size_t close = entry.rfind(')');
      if (close == std::string::npos || close < open) {
        NETBASE_LOG(LogSevError, Log::Startup, "Bogus nugget parameter, missing right paren: name %s", entry.c_str());
        result = false;
        continue;
      }
      name = entry.substr(0, open);
      param = entry.substr(open + 1, close - open - 1);
    }
    igSmartPointer<qenNugget> nugget = cacheInfo::createNugget(name.c_str());
    if (!nugget) {
      NETBASE_LOG(LogSevError, Log::Startup, "Bogus nugget name %s", name.c_str());
      result = false;
      continue;
    }
    if (type == StartupXML && nugget->isOptional()) continue;
    if (!param.empty()) nugget->setParam(param.c_str());
    if (!nugget->buildProfile(registry)) {
      NETBASE_LOG(LogSevError, Log::Startup, "Failed to build nugget name %s in buildAndInitFromXML", name.c_str());
      result = false;
      continue;
    }
    if (!nugget->postBuildInitFromNugget(registry)) {
      NETBASE_LOG(LogSevError, Log::Startup, "Failed to init nugget name %s in buildAndInitFromXML",
                  nugget->getMeta()->getName());
      result = false;
      continue;
    }
    _nuggets->append(nugget);
  }
  return result;
}

bool qenCacheInfo::initFromInfo(igRegistry* registry, const char* nuggetForceXMLList) {
  igSmartPointer<igStringRefList> force = cacheInfo::splitList(nuggetForceXMLList);
  bool result = true;
  for (int32_t i = 0; _nuggets && i < _nuggets->getCount(); ++i) {
    qenNugget* cached = _nuggets->get(i);
    if (cached == nullptr) continue;
    const char* name = cached->getMeta()->getName();
    // Pulse registrations of the run that wrote the cache mean nothing in this one.
    cached->_pulseIntervals = 0;
    NETBASE_LOG(LogSevInfo, Log::Startup, "Initializing nugget name %s from initFromInfo()", name);
    if (force->find(name) == igStringRefList::kNotFound) {
      if (!cached->initProfile(registry)) {
        NETBASE_LOG(LogSevError, Log::Startup, "Failed to init nugget name %s", name);
        result = false;
      }
      continue;
    }
    igSmartPointer<qenNugget> rebuilt = cacheInfo::createNugget(name);
    if (!rebuilt) {
      NETBASE_LOG(LogSevError, Log::Startup, "Failed to init nugget name %s", name);
      result = false;
      continue;
    }
    rebuilt->setParam(cached->getParam());
    _rebuiltNuggets.push_back(rebuilt);
    if (!rebuilt->buildProfile(registry)) {
      NETBASE_LOG(LogSevError, Log::Startup, "Failed to build nugget name %s in initFromInfo", name);
      result = false;
    } else if (!rebuilt->postBuildInitFromNugget(registry)) {
      NETBASE_LOG(LogSevError, Log::Startup, "Failed to init nugget name %s in initFromInfo", name);
      result = false;
    }
  }
  if (!result) cleanup();
  return result;
}

bool qenCacheInfo::finalInit(igRegistry* registry) {
  bool result = true;
  for (int32_t i = 0; _nuggets && i < _nuggets->getCount(); ++i) {
    qenNugget* nugget = _nuggets->get(i);
    if (nugget != nullptr && !nugget->finalInit(registry)) {
      NETBASE_LOG(LogSevError, Log::Startup, "Failed to finalInit nugget name %s", nugget->getMeta()->getName());
      result = false;
    }
  }
  return result;
}

void qenCacheInfo::cleanup() {
  for (int32_t i = _nuggets ? _nuggets->getCount() - 1 : -1; i >= 0; --i)
    if (qenNugget* nugget = _nuggets->get(i)) nugget->cleanup();
}

void qenCacheInfo::setVersion(const Version& v) {
  _version[0] = v.getMajor();
  _version[1] = v.getMinor();
  _version[2] = v.getMinor2();
  _version[3] = v.getBuild();
}

void qenCacheInfo::getVersion(Version* v) const {
  if (v != nullptr) v->set(_version[0], _version[1], _version[2], _version[3]);
}

bool qenCacheInfo::checkVersion() const {
  Version stored;
  getVersion(&stored);
  return stored == Version::current();
}

}  // namespace Zez::Qen
