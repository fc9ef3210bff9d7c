#include "platform/engine/core/igNamedObject.h"

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igInfo.h"
#include "platform/engine/core/igLibrary.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igNamedObject, igCore, IG_CONCRETE)

void igNamedObject::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name);
}

IG_IMPLEMENT_CLASS(igInfo, igCore, IG_CONCRETE)
IG_NO_FIELDS(igInfo)

IG_IMPLEMENT_CLASS(igLibrary, igCore, IG_CONCRETE)
IG_NO_FIELDS(igLibrary)

}  // namespace Core
}  // namespace Zez
