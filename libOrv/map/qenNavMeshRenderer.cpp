#include "libOrv/map/qenNavMeshRenderer.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTextureRenderer, Orv, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenTextureRenderer)

IG_IMPLEMENT_CLASS(qenNavMeshRenderer, Orv, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenNavMeshRenderer)

IG_IMPLEMENT_CLASS(qenAvatarRenderer, Orv, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenAvatarRenderer)

}  // namespace Zez::Qen
