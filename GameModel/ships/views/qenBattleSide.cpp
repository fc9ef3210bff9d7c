#include "GameModel/ships/views/qenBattleSide.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenBattleSide, GameModel, IG_CONCRETE, IG_DEPENDS(qenPlayerLocationMappingList, qenAISpawnList))
void qenBattleSide::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(initialHeading).def(0.0f);
  IG_F(players).construct().transient();
  IG_F(reinforcements).construct().transient();
  IG_F(AIs).construct().transient();
  IG_F(distressedTime).def(-1);
  IG_F(index).def(0);
  IG_F(groupStrength).def(0);
}

IG_IMPLEMENT_CLASS(qenBattleSideList, GameModel, IG_CONCRETE, IG_DEPENDS(qenBattleSide))
IG_NO_FIELDS(qenBattleSideList)

}  // namespace Zez::Qen
