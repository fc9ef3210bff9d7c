#include "libOrv/map/qenNavMeshRendererManager.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenNavMeshRendererManager, Orv, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenNavMeshRendererManager)

}  // namespace Zez::Qen
