#pragma once
// How the static data sets start up. The cache information class itself comes later; the
// enumeration is needed now by the client's command-line record.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"

namespace Zez::Qen {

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

}  // namespace Zez::Qen
