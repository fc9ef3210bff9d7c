#pragma once
// The loaded static data sets: the nuggets in load order and the build version that loaded
// them. Start-up builds them from their source files, or reads them from one cache file written
// by an earlier run of the same version.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igInfo.h"

namespace Zez {
inline namespace Core {
class igRegistry;
class igStringRefList;
}  // namespace Core

namespace Qen {
class Version;

class qenNugget;
class qenNuggetList;

enum StartupType : int32_t {
  StartupXML = 0,
  StartupUseCache = 1,
  StartupUseCacheNoFallback = 2,
  StartupBuildStuff = 3,
  StartupWriteCache = 3,
  StartupBuildHelp = 4,
  StartupBuildHalvexLoc = 5,
};

// The meta enumeration "StartupType".
igMetaEnum* getStartupTypeMetaEnum();
IG_META_ENUM_OF(StartupType, getStartupTypeMetaEnum)

class qenCacheInfo : public igInfo {
  IG_DECLARE_CLASS(qenCacheInfo, igInfo)

 public:
  IG_FIELD(igSmartPointer<qenNuggetList>, nuggets);
  IG_FIELD_ARRAY(uint16_t, version, 4);

  // The loaded information for the start-up type, or null on failure. The strings are the
  // command-line record's cache file, nugget list and list of nuggets always rebuilt.
  static igSmartPointer<qenCacheInfo> initialize(StartupType type, igRegistry* registry, const char* cacheFile,
                                                 const char* nuggetList, const char* nuggetForceXMLList);
  // Builds and initialises every nugget of the comma-separated list from its sources.
  static igSmartPointer<qenCacheInfo> buildAndInitInfoFromXML(const char* nuggetList, igRegistry* registry, int type);

  // finalInit of every nugget in load order; false when any failed.
  bool finalInit(igRegistry* registry);
  // cleanup of every nugget, last first.
  void cleanup();

  ~qenCacheInfo() override;

 private:
  bool buildAndInitFromXML(igStringRefList* entries, igRegistry* registry, int type);
  bool initFromInfo(igRegistry* registry, const char* nuggetForceXMLList);
  void setVersion(const Version& version);
  void getVersion(Version* version) const;
  bool checkVersion() const;

  // List files of "file:" entries being walked, so that a list naming itself ends.
  std::vector<std::string> _listFilesInWalk;
  // Nuggets rebuilt from their sources in place of cached ones; kept alive with the cache.
  std::vector<igSmartPointer<qenNugget>> _rebuiltNuggets;
};

}  // namespace Qen
}  // namespace Zez
