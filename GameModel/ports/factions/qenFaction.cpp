#include "GameModel/ports/factions/qenFaction.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenFaction, GameModel, IG_CONCRETE)
void qenFaction::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(shortName).def("");
}

}  // namespace Zez::Qen
