#include "platform/engine/render/igTraversal.h"

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/system/igTimer.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igTraversal, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE)
void igTraversal::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(time).def(int64_t{0}).transient();
  IG_F(useExternalTime).def(false).transient();
}

int64_t igTraversal::getTimeAsLong() const {
  return _useExternalTime ? _time : igTimer::getGlobalTimeAsLong();
}

IG_IMPLEMENT_CLASS(igCommonTraversal, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(igCommonTraversal)

IG_IMPLEMENT_CLASS(igFrustCullTraversal, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(igFrustCullTraversal)

}  // namespace Core
}  // namespace Zez
