#include "ModelBase/shared/qenSimpleSharedObjectList.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSimpleSharedObjectList, ModelBase, IG_CONCRETE | IG_ELEMENT(qenSharedObject))
IG_NO_FIELDS(qenSimpleSharedObjectList)

}  // namespace Zez::Qen
