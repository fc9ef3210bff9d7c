#include "GameModel/frame/qenAvatarCallWords.h"

#if !QEN_AVATAR_CLASS_BUILT
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAvatar, GameModel, IG_ABSTRACT)
IG_NO_FIELDS(qenAvatar)

}  // namespace Zez::Qen
#endif
