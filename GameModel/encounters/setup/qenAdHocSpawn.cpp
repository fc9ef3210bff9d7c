#include "GameModel/encounters/setup/qenAdHocSpawn.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAdHocSpawn, GameModel, IG_CONCRETE)
void qenAdHocSpawn::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(personaName).def("");
  IG_F(spawnTable).def("");
  IG_F(personality).def("");
  IG_F(personaAdjectives).construct();
}

IG_IMPLEMENT_CLASS(qenAdHocSpawnList, GameModel, IG_CONCRETE, IG_DEPENDS(qenAdHocSpawn))
IG_NO_FIELDS(qenAdHocSpawnList)

IG_IMPLEMENT_CLASS(qenAdHocRespawnDesc, GameModel, IG_CONCRETE)
void qenAdHocRespawnDesc::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(personaName).def("");
  IG_F(deedType).def("");
  IG_F(constantsName).def("");
  IG_F(shipLevel).def(1);
  IG_F(avatarLevel).def(1);
  IG_F(position).def(igVec3f{0.0f, 0.0f, 0.0f});
  IG_F(rotation).def(0.0f);
  IG_F(destPort).def("");
  IG_F(oldZoneObjectClientID).def(-1);
}

}  // namespace Zez::Qen
