#include "client/presentation/qenMusicManager.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMusicManager, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenMusicManager)

}  // namespace Zez::Qen
