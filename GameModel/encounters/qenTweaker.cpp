#include "GameModel/encounters/qenTweaker.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTweaker, GameModel, IG_CONCRETE,
                   IG_DEPENDS(igStringRefList, qenRoleMappingList, qenPersonaMappingList, qenPersonaToRoleMappingList,
                              qenSpawnMappingList))
void qenTweaker::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(events).construct();
  IG_F(roleMapping).construct();
  IG_F(personaMapping).construct();
  IG_F(personaToRoleMapping).construct();
  IG_F(spawnMappings).construct();
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(persistentEncounter).def(false);
}

}  // namespace Zez::Qen
