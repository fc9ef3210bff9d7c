// The library's registration function and library object; every class of GameModel adds itself
// to the list this registers.
#include "GameModel/GameModelLibrary.h"

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igLibrary.h"

namespace Zez::Qen {

IG_LIBRARY(GameModel)

}  // namespace Zez::Qen
