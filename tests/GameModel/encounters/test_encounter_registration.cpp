// The encounter description, sides, coups, side infos, encounter stages and encounter effects:
// bases, field order and kinds, which fields are files' and packets' and which stay behind.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenEncounterEffect.h"
#include "GameModel/encounters/qenEncounterInfo.h"
#include "GameModel/encounters/qenEncounterSide.h"
#include "GameModel/encounters/qenEncounterStage.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

TEST(EncounterRegistration, EveryClassHasItsBaseAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenEncounterInfo::getClassMetaSafe,
       "qenEncounterInfo",
       "qenCustomPackObject",
       false,
       {"_encounterName:igStringMetaField",
        "_timeOfDay:igEnumMetaField",
        "_startTime:igFloatMetaField",
        "_showEOStageHeader:igBoolMetaField",
        "_missionStageName:igStringMetaField",
        "_landmarkState:igEnumMetaField",
        "_landmarkName:igStringMetaField",
        "_landmarkOwner:igEnumMetaField",
        "_landmarkAttacker:igEnumMetaField",
        "_isTown:igBoolMetaField",
        "_areaName:igStringMetaField",
        "_collideShips:igBoolMetaField",
        "_encounterSuccess:igBoolMetaField",
        "_encounterResolved:igBoolMetaField",
        "_exitRestriction:igEnumMetaField",
        "_musicTheme:igStringMetaField",
        "_locationKey:igStringMetaField",
        "_windDirection:igVec2fMetaField",
        "_windSpeed:igFloatMetaField",
        "_allowFactionChanges:igBoolMetaField",
        "_trackUI:igBoolMetaField",
        "_postage:igIntMetaField",
        "_distUnits:igEnumMetaField",
        "_avatarDeathTimeout:igIntMetaField",
        "_shipDeathTimeout:igIntMetaField",
        "_skirmishDeathTimeout:igIntMetaField",
        "_difficulty:igIntMetaField",
        "_PvP:igBoolMetaField",
        "_underwayID:igLongMetaField",
        "_landmarkID:igIntMetaField"}},
      {&qenCoup::getClassMetaSafe,
       "qenCoup",
       "igObject",
       false,
       {"_targetName:igStringMetaField", "_targetNameID:igUnsignedIntMetaField", "_targetValue:igIntMetaField",
        "_targetPtr:igObjectRefMetaField"}},
      {&qenCoupMap::getClassMetaSafe, "qenCoupMap", "igObjectList", false, {}},
      {&qenCoupPacketList::getClassMetaSafe, "qenCoupPacketList", "qenPacketObjectList", false, {}},
      {&qenSideInfo::getClassMetaSafe,
       "qenSideInfo",
       "qenCustomPackObject",
       false,
       {"_sideNameID:igUnsignedIntMetaField", "_displayName:igStringMetaField", "_allyList:igObjectRefMetaField",
        "_attackList:igObjectRefMetaField", "_allyMap:igObjectRefMetaField", "_attackMap:igObjectRefMetaField",
        "_groupedWithFriendlyPlayer:igBoolMetaField"}},
      {&qenSideInfoList::getClassMetaSafe, "qenSideInfoList", "qenCustomPackObjectList", false, {}},
      {&qenSideInfoMap::getClassMetaSafe, "qenSideInfoMap", "igObjectList", false, {}},
      {&qenEncounterSide::getClassMetaSafe,
       "qenEncounterSide",
       "igObject",
       false,
       {"_sideName:igStringMetaField",          "_description:igStringMetaField",
        "_displayName:igStringMetaField",       "_defaultNation:igEnumMetaField",
        "_comment:igStringMetaField",           "_faction:igStringMetaField",
        "_initialEffects:igObjectRefMetaField", "_attackList:igObjectRefMetaField",
        "_defendList:igObjectRefMetaField",     "_requirements:igObjectRefMetaField",
        "_startPlacer:igStringMetaField",       "_startRoom:igStringMetaField",
        "_isObserver:igBoolMetaField",          "_rotationOverride:igFloatMetaField",
        "_victoryScore:igIntMetaField",         "_shipOverride:igStringMetaField",
        "_flagOverride:igStringMetaField",      "_objectiveList:igStringMetaField",
        "_difficultyEffect:igEnumMetaField",    "_sideNameID:igUnsignedIntMetaField",
        "_agents:igObjectRefMetaField",         "_enemyMap:igObjectRefMetaField",
        "_allyMap:igObjectRefMetaField",        "_victorious:igBoolMetaField",
        "_properties:igObjectRefMetaField",     "_groupedWithFriendlyPlayer:igBoolMetaField"}},
      {&qenEncounterSideList::getClassMetaSafe, "qenEncounterSideList", "igObjectList", false, {}},
      {&qenEncounterStageTemplate::getClassMetaSafe,
       "qenEncounterStageTemplate",
       "qenMissionStageTemplate",
       false,
       {"_encounterAlias:igStringMetaField", "_instantStart:igBoolMetaField", "_isBlocking:igBoolMetaField",
        "_successHudText:igStringMetaField", "_failureHudText:igStringMetaField"}},
      {&qenEncounterStage::getClassMetaSafe,
       "qenEncounterStage",
       "qenMissionStage",
       false,
       {"_actualEncounter:igStringMetaField", "_encounterSuccess:igBoolMetaField"}},
      {&qenEncounterEffect::getClassMetaSafe,
       "qenEncounterEffect",
       "qenGameEffect",
       false,
       {"_encounterType:igStringMetaField", "_encounterTypeID:igUnsignedIntMetaField"}},
      // Two inherited fields replaced by copies with other defaults, nothing of its own.
      {&qenEncounterEffectTemplate::getClassMetaSafe, "qenEncounterEffectTemplate", "qenGameEffectTemplate", false, {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST(EncounterRegistration, RuntimeStateStaysOutOfFilesAndPackets) {
  libGameModel_arkRegister();
  struct Case {
    igMetaGetterFn meta;
    std::vector<const char*> kept;  // neither read from files nor packed
    std::vector<const char*> stored;
  };
  const std::vector<Case> cases = {
      {&qenEncounterSide::getClassMetaSafe,
       {"_sideNameID", "_agents", "_enemyMap", "_allyMap", "_victorious", "_properties"},
       {"_sideName", "_attackList", "_defendList", "_requirements", "_difficultyEffect", "_groupedWithFriendlyPlayer"}},
      {&qenSideInfo::getClassMetaSafe,
       {"_allyList", "_attackList", "_allyMap", "_attackMap"},
       {"_sideNameID", "_displayName", "_groupedWithFriendlyPlayer"}},
      {&qenCoup::getClassMetaSafe, {"_targetPtr"}, {"_targetName", "_targetNameID", "_targetValue"}},
  };
  for (const Case& c : cases) {
    igMetaObject* meta = c.meta();
    SCOPED_TRACE(meta->getName());
    for (const char* name : c.kept) EXPECT_FALSE(meta->getMetaField(name)->isPersistent()) << name;
    for (const char* name : c.stored) EXPECT_TRUE(meta->getMetaField(name)->isPersistent()) << name;
  }
  auto* target = igObjectRefMetaField::dynamicCast(qenCoup::getClassMetaSafe()->getMetaField("_targetPtr"));
  ASSERT_NE(target, nullptr);
  EXPECT_FALSE(target->getRefCounted());

  // Lists, maps and registries come with their owner.
  igSmartPointer<qenEncounterSide> side = qenEncounterSide::_instantiateRef();
  for (const void* made :
       {static_cast<const void*>(side->getInitialEffects()), static_cast<const void*>(side->getAttackList()),
        static_cast<const void*>(side->getDefendList()), static_cast<const void*>(side->getRequirements()),
        static_cast<const void*>(side->getAgents()), static_cast<const void*>(side->getEnemyMap()),
        static_cast<const void*>(side->getAllyMap()), static_cast<const void*>(side->getProperties())})
    EXPECT_NE(made, nullptr);
  EXPECT_EQ(side->getDefaultNation(), qenEnums::UNKNOWN_NATION);
  EXPECT_EQ(side->getRotationOverride(), -1.0f);
  EXPECT_EQ(side->getVictoryScore(), 1);
  EXPECT_EQ(side->getDifficultyEffect(), DiffEffect_None);
  EXPECT_TRUE(side->getGroupedWithFriendlyPlayer());
  EXPECT_STREQ(getDifficultyEffectMetaEnum()->getName(), "DifficultyEffect");
}

TEST(EncounterRegistration, TheEffectTemplateIsNeverStoredAndCountsAsInteraction) {
  libGameModel_arkRegister();
  igSmartPointer<qenEncounterEffectTemplate> encounter = qenEncounterEffectTemplate::_instantiateRef();
  EXPECT_FALSE(encounter->getPersistent());
  EXPECT_TRUE(encounter->getInteractionEffect());
  // The base keeps its own defaults.
  igSmartPointer<qenGameEffectTemplate> plain = qenGameEffectTemplate::_instantiateRef();
  EXPECT_TRUE(plain->getPersistent());
  EXPECT_FALSE(plain->getInteractionEffect());
}

TEST_F(GameModelTest, EncounterStagesAndEffectsReplicateTheirOwnFieldsAsTheyShould) {
  libGameModel_arkRegister();
  struct Case {
    int dbId;
    igMetaGetterFn meta;
    std::vector<std::string> own;  // "name send update store"
  };
  const std::vector<Case> cases = {
      {280,
       &qenEncounterStageTemplate::getClassMetaSafe,
       {"_encounterAlias 1 1 1", "_instantStart 0 1 1", "_isBlocking 0 1 1", "_successHudText 1 1 1",
        "_failureHudText 1 1 1"}},
      {281, &qenEncounterStage::getClassMetaSafe, {"_actualEncounter 1 1 1", "_encounterSuccess 1 1 1"}},
      {282, &qenEncounterEffect::getClassMetaSafe, {"_encounterType 1 0 1", "_encounterTypeID 1 0 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meta()->getName());
    qenSharedMeta* classData = addClass(c.dbId, c.meta());
    ASSERT_NE(classData, nullptr);
    expectReplicatedFieldsEndWith(classData, c.own);
  }
}
