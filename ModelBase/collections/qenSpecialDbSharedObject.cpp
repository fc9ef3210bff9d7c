#include "ModelBase/collections/qenSpecialDbSharedObject.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSpecialDbSharedObject, ModelBase, IG_ABSTRACT)
IG_NO_FIELDS(qenSpecialDbSharedObject)

}  // namespace Zez::Qen
