#include "BaseKit/frame/qenCacheInfo.h"

#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen {

igMetaEnum* getStartupTypeMetaEnum() {
  static igMetaEnum* const metaEnum = [] {
    static const char* const names[] = {"StartupXML",        "StartupUseCache",
                                        "StartupUseCacheNoFallback", "StartupBuildStuff",
                                        "StartupWriteCache", "StartupBuildHelp",
                                        "StartupBuildHalvexLoc"};
    static const int32_t values[] = {StartupXML,        StartupUseCache,  StartupUseCacheNoFallback,
                                     StartupBuildStuff, StartupWriteCache, StartupBuildHelp,
                                     StartupBuildHalvexLoc};
    return igMetaEnum::createMetaEnum("StartupType", names, values, 7);
  }();
  return metaEnum;
}

}  // namespace Zez::Qen
