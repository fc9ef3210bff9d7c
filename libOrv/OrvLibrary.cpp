// The library's registration function and library object.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igLibrary.h"

#include "libOrv/OrvLibrary.h"

namespace Zez::Qen {

IG_LIBRARY(Orv)

}  // namespace Zez::Qen
