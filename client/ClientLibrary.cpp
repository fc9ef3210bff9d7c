// The library's registration function and library object.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igLibrary.h"

#include "client/ClientLibrary.h"

namespace Zez::Qen {

IG_LIBRARY(Client)

}  // namespace Zez::Qen
