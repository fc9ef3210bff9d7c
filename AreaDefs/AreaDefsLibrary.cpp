// The library's registration function and library object; every class of AreaDefs adds itself to
// the list this registers.
#include "AreaDefs/AreaDefsLibrary.h"

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igLibrary.h"

namespace Zez::Qen {

IG_LIBRARY(AreaDefs)

}  // namespace Zez::Qen
