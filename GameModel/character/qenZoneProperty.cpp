// Placeholder: replaced by the registries' own implementation.
#include "GameModel/character/qenZoneProperty.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenProperty, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenProperty)

IG_IMPLEMENT_CLASS(qenPropertyRegistry, GameModel, IG_CONCRETE, IG_DEPENDS(qenProperty))
IG_NO_FIELDS(qenPropertyRegistry)

void qenPropertyRegistry::copy(const qenPropertyRegistry*) {}

IG_IMPLEMENT_CLASS(qenZonePropertyRegistry, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenZonePropertyRegistry)

}  // namespace Zez::Qen
