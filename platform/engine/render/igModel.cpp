#include "platform/engine/render/igModel.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igModel, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(igModel)

}  // namespace Core
}  // namespace Zez
