#include "client/presentation/qenUCTextureManager.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUCTextureManager, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUCTextureManager)

}  // namespace Zez::Qen
