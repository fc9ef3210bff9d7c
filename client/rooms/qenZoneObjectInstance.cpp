#include "client/rooms/qenZoneObjectInstance.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenZoneObjectInstance, Client, IG_ABSTRACT)
IG_NO_FIELDS(qenZoneObjectInstance)

}  // namespace Zez::Qen
