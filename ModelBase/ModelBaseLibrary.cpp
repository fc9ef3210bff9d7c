// The library's registration function and library object; every class of ModelBase adds itself
// to the list this registers.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igLibrary.h"

#include "ModelBase/ModelBaseLibrary.h"

namespace Zez::Qen {

IG_LIBRARY(ModelBase)

}  // namespace Zez::Qen
