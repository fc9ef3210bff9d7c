#include "GameModel/captain/qenCaptainInfo.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCaptainInfo, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenCaptainInfo)

}  // namespace Zez::Qen
