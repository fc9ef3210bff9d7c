// The library's registration function and library object.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igLibrary.h"

#include "RenderKit/RenderKitLibrary.h"

namespace Zez::Qen {

IG_LIBRARY(RenderKit)

}  // namespace Zez::Qen
