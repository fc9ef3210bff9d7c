#include "GameModel/encounters/qenBattleParticipants.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenPlayerLocationMapping, GameModel, IG_CONCRETE)
void qenPlayerLocationMapping::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(level).def(0);
  IG_F(shipLevel).def(0);
}

IG_IMPLEMENT_CLASS(qenPlayerLocationMappingList, GameModel, IG_CONCRETE, IG_DEPENDS(qenPlayerLocationMapping))
IG_NO_FIELDS(qenPlayerLocationMappingList)

IG_IMPLEMENT_CLASS(qenAISpawn, GameModel, IG_CONCRETE)
void qenAISpawn::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(shipLevel).def(1);
}

IG_IMPLEMENT_CLASS(qenAISpawnList, GameModel, IG_CONCRETE, IG_DEPENDS(qenAISpawn))
IG_NO_FIELDS(qenAISpawnList)

}  // namespace Zez::Qen
