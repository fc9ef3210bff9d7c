#include "GameModel/missions/qenMissionPersonaMapping.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMissionPersonaMapping, GameModel, IG_CONCRETE)
void qenMissionPersonaMapping::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(personaName).def("");
}

}  // namespace Zez::Qen
