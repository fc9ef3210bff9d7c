// The program's registration function: every class of the program adds itself to the list.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igLibrary.h"

#include "Vexil/app/VexilLibrary.h"

namespace Zez::Qen {

IG_LIBRARY(Vexil)

}  // namespace Zez::Qen
