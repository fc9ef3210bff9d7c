#include "GameModel/skills/qenSkillContainer.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSkillContainer, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenSkillContainer)

}  // namespace Zez::Qen
