#include "GameModel/skills/qenSkillUnit.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSkillUnit, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenSkillUnit)

}  // namespace Zez::Qen
