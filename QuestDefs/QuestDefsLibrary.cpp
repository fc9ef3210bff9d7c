// The library's registration function and library object; every class of QuestDefs adds itself to
// the list this registers.
#include "QuestDefs/QuestDefsLibrary.h"

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igLibrary.h"

namespace Zez::Qen {

IG_LIBRARY(QuestDefs)

}  // namespace Zez::Qen
