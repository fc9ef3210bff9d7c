// The library's registration function and library object; every class of ModelBase adds itself
// to the list this registers.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igLibrary.h"

#include "ModelBase/ModelBaseLibrary.h"

namespace Zez::Qen {

IG_LIBRARY(ModelBase)

void Event_construct_(void*) {}
void Event_destruct_(void*) {}

}  // namespace Zez::Qen
