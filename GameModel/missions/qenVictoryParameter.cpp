#include "GameModel/missions/qenVictoryParameter.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenVictoryParameter, GameModel, IG_CONCRETE)
void qenVictoryParameter::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(personaAdjectives).construct();
  IG_F(personaName).def("");
  IG_F(level).def(0);
  IG_F(shipLevel).def(0);
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(isPlayer).def(false);
  IG_F(controlType).def(qenEnums::ACTOR_NONE);
  IG_F(xpAwarded).def(0);
  IG_F(makeUnrest).def(true);
}

}  // namespace Zez::Qen
