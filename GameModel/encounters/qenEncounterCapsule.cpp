#include "GameModel/encounters/qenEncounterCapsule.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEncounterCapsule, GameModel, IG_CONCRETE,
                   IG_DEPENDS(igStringRefList, qenPersonaMappingList, qenPersonaToRoleMappingList, qenSpawnMappingList,
                              qenSTKMappingList))
void qenEncounterCapsule::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(roleMapping).construct();
  IG_F(personaMapping).construct();
  IG_F(personaToRoleMapping).construct();
  IG_F(spawnMappings).construct();
  IG_F(tweakerEvents).construct();
  IG_F(tweakerRules).construct();
  IG_F(stkMapping).construct();
  IG_F(exitTextOverride).def("");
  IG_F(exitFailOverride).def("");
  IG_F(ownerFlagOverride).def("");
  IG_F(pcGroupFlagOverride).def("");
  IG_F(sideFlagOverride).def("");
  IG_F(timeOfDay).def(qenEnums::TIME_UNKNOWN);
  IG_F(roomInfoFileName).def("");
}

}  // namespace Zez::Qen
