#include "platform/engine/render/igRenderer.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igRenderer, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(igRenderer)

}  // namespace Core
}  // namespace Zez
