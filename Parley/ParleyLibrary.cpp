// The library's registration function and library object; every class of Parley adds itself to
// the list this registers.
#include "Parley/ParleyLibrary.h"

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igLibrary.h"

namespace Zez::Qen {

IG_LIBRARY(Parley)

}  // namespace Zez::Qen
