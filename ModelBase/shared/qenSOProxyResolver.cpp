#include "ModelBase/shared/qenSOProxyResolver.h"

#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSOProxyResolver, ModelBase, IG_ABSTRACT)
IG_NO_FIELDS(qenSOProxyResolver)

}  // namespace Zez::Qen
