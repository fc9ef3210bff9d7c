#include "GameModel/skills/qenGameEffect.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenGameEffectContainer, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenGameEffectContainer)

IG_IMPLEMENT_CLASS(qenGameEffectTemplate, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenGameEffectTemplate)

}  // namespace Zez::Qen
