#include "client/ships/qenControlledObjectInstance.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenControlledObjectInstance, Client, IG_ABSTRACT)
IG_NO_FIELDS(qenControlledObjectInstance)

}  // namespace Zez::Qen
