#include "GameModel/missions/qenMissionStageTemplate.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMissionStageTemplate, GameModel, IG_CONCRETE)
void qenMissionStageTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(missionName).def("");
}

}  // namespace Zez::Qen
