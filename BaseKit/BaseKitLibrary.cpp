// The library's registration function and library object; every class of BaseKit adds itself
// to the list this registers.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igLibrary.h"

#include "BaseKit/BaseKitLibrary.h"

namespace Zez::Qen {

IG_LIBRARY(BaseKit)

}  // namespace Zez::Qen
