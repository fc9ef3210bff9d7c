#include "GameModel/items/warehouses/qenSocietyPortContainer.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSocietyPortContainer, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenSocietyPortContainer)

IG_IMPLEMENT_CLASS(qenSocietyPortContainerOverrides, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenSocietyPortContainerOverrides)

}  // namespace Zez::Qen
