// The classes of the room manager, dynamic placers, loci and zone aliases, and the records of
// later subsystems they use: base, abstract flag and declared fields in order, and the dynamic
// placer's replicated fields.
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenTweaker.h"
#include "GameModel/rooms/qenDynamicPlacer.h"
#include "GameModel/rules/qenProcManager.h"
#include "GameModel/world/qenLocus.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "GameModel/world/qenZoneAlias.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace zoneRegistrationTest {

TEST(ZoneRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenRoomMgrBaseConfig::getClassMetaSafe,
       "qenRoomMgrBaseConfig",
       "qenCommandLine",
       false,
       {"_forceLoadRooms:igBoolMetaField"}},
      {&qenRoomMgrBase::getClassMetaSafe,
       "qenRoomMgrBase",
       "qenMsgInfoManager",
       true,
       {"_baseConfig:igObjectRefMetaField", "_rooms:igStructMetaField", "_roomInfoMap:igStructMetaField",
        "_sideInfoMap:igObjectRefMetaField", "_zoneName:igStringMetaField", "_zoneInstance:igIntMetaField",
        "_currentRoomID:igUnsignedIntMetaField", "_currentRoom:igObjectRefMetaField", "_info:igObjectRefMetaField"}},
      {&qenDynamicPlacer::getClassMetaSafe,
       "qenDynamicPlacer",
       "qenZoneObject",
       false,
       {"_trigger:igObjectRefMetaField", "_placer:igObjectRefMetaField", "_controlsPlacer:igBoolMetaField",
        "_propFile:igStringMetaField", "_name:igStringMetaField", "_placerNameID:igUnsignedIntMetaField",
        "_roomNameID:igUnsignedIntMetaField", "_isNextTarget:igBoolMetaField", "_destLocus:igStringMetaField",
        "_landmarkNameID:igUnsignedIntMetaField", "_doorProp:igStringMetaField", "_interactionRange:igFloatMetaField",
        "_cursor:igStringMetaField", "_matrix:igMatrix44fMetaField"}},
      {&qenDynamicPlacerList::getClassMetaSafe, "qenDynamicPlacerList", "igObjectList", false, {}},
      {&qenLocus::getClassMetaSafe,
       "qenLocus",
       "igObject",
       false,
       {"_locus:igStringMetaField", "_zone:igStringMetaField", "_room:igStringMetaField", "_placer:igStringMetaField"}},
      {&qenZoneAlias::getClassMetaSafe,
       "qenZoneAlias",
       "qenSharedObject",
       false,
       {"_missionNameID:igUnsignedIntMetaField",
        "_encounter:igStringMetaField",
        "_prevEncounterInst:igIntMetaField",
        "_encounterInst:igIntMetaField",
        "_locus:igStringMetaField",
        "_propOverride:igStringMetaField",
        "_aliasName:igStringMetaField",
        "_description:igStringMetaField",
        "_displayName:igStringMetaField",
        "_public:igBoolMetaField",
        "_persistent:igBoolMetaField",
        "_enteredInst:igBoolMetaField",
        "_suppressWhenInactive:igBoolMetaField",
        "_tweakerEvents:igObjectRefMetaField",
        "_roleMapping:igObjectRefMetaField",
        "_personaMapping:igObjectRefMetaField",
        "_personaToRoleMapping:igObjectRefMetaField",
        "_spawnMappings:igObjectRefMetaField",
        "_nation:igEnumMetaField",
        "_tweaker:igObjectRefMetaField",
        "_trackingName:igStringMetaField"}},
      {&qenZoneAliasList::getClassMetaSafe, "qenZoneAliasList", "qenSharedStupidObjectList", false, {}},
      {&qenZACNationOverride::getClassMetaSafe,
       "qenZACNationOverride",
       "igObject",
       false,
       {"_flags:igUnsignedLongMetaField", "_encounter:igStringMetaField", "_description:igStringMetaField",
        "_customLocus:igStringMetaField", "_placerOverride:igStringMetaField", "_customDestination:igStringMetaField",
        "_customTweakerEvents:igObjectRefMetaField", "_spawnMappings:igObjectRefMetaField"}},
      {&qenZoneAliasCriteria::getClassMetaSafe,
       "qenZoneAliasCriteria",
       "igObject",
       false,
       {"_aliasName:igStringMetaField",
        "_encounter:igStringMetaField",
        "_customLocus:igStringMetaField",
        "_propOverride:igStringMetaField",
        "_customDestination:igStringMetaField",
        "_description:igStringMetaField",
        "_displayName:igStringMetaField",
        "_tweakerEvents:igObjectRefMetaField",
        "_roleMapping:igObjectRefMetaField",
        "_personaMapping:igObjectRefMetaField",
        "_personaToRoleMapping:igObjectRefMetaField",
        "_spawnMappings:igObjectRefMetaField",
        "_nation:igEnumMetaField",
        "_persistent:igBoolMetaField",
        "_public:igBoolMetaField",
        "_suppressWhenInactive:igBoolMetaField",
        "_useCurrentLandmarkAsCustomDestination:igBoolMetaField",
        "_englishOverride:igObjectRefMetaField",
        "_frenchOverride:igObjectRefMetaField",
        "_spanishOverride:igObjectRefMetaField",
        "_pirateOverride:igObjectRefMetaField"}},
      {&qenZoneAliasCriteriaList::getClassMetaSafe, "qenZoneAliasCriteriaList", "igObjectList", false, {}},
      {&qenZoneIDTracker::getClassMetaSafe,
       "qenZoneIDTracker",
       "qenSharedObject",
       false,
       {"_lastZoneInstID:igIntMetaField"}},
      {&qenRoleMapping::getClassMetaSafe,
       "qenRoleMapping",
       "igObject",
       false,
       {"_roleToRemap:igStringMetaField", "_persona:igStringMetaField"}},
      {&qenPersonaMapping::getClassMetaSafe,
       "qenPersonaMapping",
       "igObject",
       false,
       {"_personaToRemap:igStringMetaField", "_persona:igStringMetaField"}},
      {&qenPersonaToRoleMapping::getClassMetaSafe,
       "qenPersonaToRoleMapping",
       "igObject",
       false,
       {"_personaToRemap:igStringMetaField", "_role:igStringMetaField"}},
      {&qenRoleMappingList::getClassMetaSafe, "qenRoleMappingList", "qenPacketObjectList", false, {}},
      {&qenPersonaMappingList::getClassMetaSafe, "qenPersonaMappingList", "qenPacketObjectList", false, {}},
      {&qenPersonaToRoleMappingList::getClassMetaSafe, "qenPersonaToRoleMappingList", "qenPacketObjectList", false, {}},
      {&qenSpawnMappingBase::getClassMetaSafe,
       "qenSpawnMappingBase",
       "qenCustomPackObject",
       false,
       {"_tag:igStringMetaField"}},
      {&qenSpawnMappingList::getClassMetaSafe, "qenSpawnMappingList", "qenPolyPackObjectList", false, {}},
      {&qenSharedSpawnMappingBase::getClassMetaSafe,
       "qenSharedSpawnMappingBase",
       "qenSharedObject",
       false,
       {"_tag:igStringMetaField"}},
      {&qenSharedSpawnMappingList::getClassMetaSafe,
       "qenSharedSpawnMappingList",
       "qenSharedStupidObjectList",
       false,
       {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST(ZoneRegistration, ReferencesAreCountedCreatedOrBorrowedAsDeclared) {
  libGameModel_arkRegister();
  struct Case {
    igMetaGetterFn meta;
    const char* field;
    bool counted;
    bool created;
  };
  const Case cases[] = {
      {&qenRoomMgrBase::getClassMetaSafe, "_baseConfig", true, true},
      {&qenRoomMgrBase::getClassMetaSafe, "_sideInfoMap", true, true},
      {&qenRoomMgrBase::getClassMetaSafe, "_info", true, true},
      {&qenRoomMgrBase::getClassMetaSafe, "_currentRoom", true, false},
      {&qenDynamicPlacer::getClassMetaSafe, "_trigger", false, false},
      {&qenDynamicPlacer::getClassMetaSafe, "_placer", true, false},
      {&qenZoneAlias::getClassMetaSafe, "_tweakerEvents", true, true},
      {&qenZoneAlias::getClassMetaSafe, "_tweaker", true, false},
      {&qenZoneAliasCriteria::getClassMetaSafe, "_spawnMappings", true, true},
      {&qenZoneAliasCriteria::getClassMetaSafe, "_pirateOverride", true, false},
      {&qenZACNationOverride::getClassMetaSafe, "_customTweakerEvents", true, true},
  };
  for (const Case& c : cases) {
    auto* field = igObjectRefMetaField::dynamicCast(c.meta()->getMetaField(c.field));
    ASSERT_NE(field, nullptr) << c.field;
    EXPECT_EQ(field->getRefCounted(), c.counted) << c.field;
    EXPECT_EQ(field->getConstruct(), c.created) << c.field;
  }
}

class ZoneReplication : public GameModelTest {};

TEST_F(ZoneReplication, TheDynamicPlacerSendsEveryFieldButItsTriggerAndPlacer) {
  qenSharedMeta* classData = addClass(92, qenDynamicPlacer::getClassMetaSafe());
  ASSERT_NE(classData, nullptr);
  EXPECT_EQ(
      replicatedFieldsOf(classData),
      (std::vector<std::string>{"_clientID 1 1 1", "_connectionID 1 1 1", "_interactionType 1 1 0",
                                "_mapIconName 1 1 1", "_suppressMapIcon 1 1 1", "_roomId 1 1 0", "_inhibitClicks 1 1 1",
                                "_controlsPlacer 1 1 1", "_propFile 1 1 1", "_name 1 1 1", "_placerNameID 1 1 1",
                                "_roomNameID 1 1 1", "_isNextTarget 1 1 1", "_destLocus 1 1 1", "_landmarkNameID 1 1 1",
                                "_doorProp 1 1 1", "_interactionRange 1 1 1", "_cursor 1 1 1", "_matrix 1 1 1"}));
}

}  // namespace zoneRegistrationTest
