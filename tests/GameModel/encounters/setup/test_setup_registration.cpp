// The encounter set-up records: bases, field order and kinds.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenBattleParticipants.h"
#include "GameModel/encounters/qenFollowerAISpawnConfig.h"
#include "GameModel/encounters/qenRoleMapping.h"
#include "GameModel/encounters/setup/qenAdHocSpawn.h"
#include "GameModel/encounters/setup/qenLandmarkInfo.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace setupRegistrationTest {

TEST(SetupRegistration, EveryClassHasItsBaseAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenSideMapping::getClassMetaSafe,
       "qenSideMapping",
       "igObject",
       false,
       {"_characterID:igLongMetaField", "_sideID:igUnsignedIntMetaField"}},
      {&qenSideMappingList::getClassMetaSafe, "qenSideMappingList", "qenPacketObjectList", false, {}},
      {&qenAISpawn::getClassMetaSafe,
       "qenAISpawn",
       "igObject",
       false,
       {"_side:igStringMetaField", "_deedType:igStringMetaField", "_persona:igStringMetaField",
        "_firstName:igStringMetaField", "_lastName:igStringMetaField", "_shipLevel:igIntMetaField",
        "_avatarLevel:igIntMetaField", "_personaAdjectives:igObjectRefMetaField",
        "_defaultStationType:igStringMetaField", "_avatarType:igStringMetaField", "_room:igStringMetaField",
        "_position:igVec3fMetaField", "_heading:igFloatMetaField", "_placerName:igStringMetaField",
        "_allowCollisions:igBoolMetaField", "_aiPersonalityShip:igStringMetaField",
        "_aiPersonalityFort:igStringMetaField", "_aiPersonalityAvatar:igStringMetaField",
        "_aiPersonalitySailingMap:igStringMetaField"}},
      {&qenAISpawnList::getClassMetaSafe, "qenAISpawnList", "qenPacketObjectList", false, {}},
      {&qenAdHocSpawn::getClassMetaSafe,
       "qenAdHocSpawn",
       "qenCustomPackObject",
       false,
       {"_personaName:igStringMetaField", "_spawnTable:igStringMetaField", "_personality:igStringMetaField",
        "_personaAdjectives:igObjectRefMetaField"}},
      {&qenAdHocSpawnList::getClassMetaSafe, "qenAdHocSpawnList", "qenPacketObjectList", false, {}},
      {&qenAdHocRespawnDesc::getClassMetaSafe,
       "qenAdHocRespawnDesc",
       "qenCustomPackObject",
       false,
       {"_personaName:igStringMetaField", "_deedType:igStringMetaField", "_constantsName:igStringMetaField",
        "_shipLevel:igIntMetaField", "_avatarLevel:igIntMetaField", "_position:igVec3fMetaField",
        "_rotation:igFloatMetaField", "_destPort:igStringMetaField", "_oldZoneObjectClientID:igIntMetaField"}},
      {&qenFollowerAISpawnConfig::getClassMetaSafe,
       "qenFollowerAISpawnConfig",
       "igObject",
       false,
       {"_owner:igEnumMetaField", "_escortTarget:igEnumMetaField", "_attackTarget:igEnumMetaField",
        "_spawnTarget:igEnumMetaField"}},
      {&qenLandmarkInfo::getClassMetaSafe,
       "qenLandmarkInfo",
       "qenCustomPackObject",
       false,
       {"_landmarkName:igStringMetaField", "_landmarkOwner:igEnumMetaField", "_landmarkAttacker:igEnumMetaField",
        "_landmarkState:igEnumMetaField", "_isTown:igBoolMetaField", "_governorLocalID:igIntMetaField",
        "_laborMult:igFloatMetaField", "_recipeGoldMult:igFloatMetaField", "_taxRates:igObjectRefMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

}  // namespace setupRegistrationTest
