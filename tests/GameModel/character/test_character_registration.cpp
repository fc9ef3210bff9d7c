// Every class of the character and of the services it holds: base, abstract flag and declared
// fields in order; the character's replicated fields with their send, update and store flags.
#include <algorithm>
#include <string>
#include <vector>

#include "CharacterTestSupport.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/qenCharacterInfo.h"
#include "GameModel/rules/qenResult.h"

using namespace Zez;
using namespace Zez::Qen;

TEST(CharacterRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenCharacter::getClassMetaSafe,
       "qenCharacter",
       "qenSharedObject",
       false,
       {"_pid:igIntMetaField",
        "_captainInfo:igObjectRefMetaField",
        "_startingNation:igEnumMetaField",
        "_creationTime:igUnsignedLongMetaField",
        "_combatant:igObjectRefMetaField",
        "_garage:igObjectRefMetaField",
        "_drydock:igObjectRefMetaField",
        "_prefs:igObjectRefMetaField",
        "_lastLogoutTime:igLongMetaField",
        "_properties:igObjectRefMetaField",
        "_rmtProperties:igObjectRefMetaField",
        "_housingProperties:igObjectRefMetaField",
        "_accountProperties:igObjectRefMetaField",
        "_flagSet:igObjectRefMetaField",
        "_playerStats:igObjectRefMetaField",
        "_lastDailyMissionReset:igLongMetaField",
        "_landmarkName:igStringMetaField",
        "_roomName:igStringMetaField",
        "_zoneName:igStringMetaField",
        "_zoneInst:igIntMetaField",
        "_zoneX:igFloatMetaField",
        "_zoneY:igFloatMetaField",
        "_zoneZ:igFloatMetaField",
        "_yRotation:igFloatMetaField",
        "_loc:igVec3fMetaField",
        "_underwayID:igLongMetaField",
        "_returnPlacerName:igStringMetaField",
        "_returnRoomName:igStringMetaField",
        "_returnZoneName:igStringMetaField",
        "_returnZoneInst:igIntMetaField",
        "_returnYRotation:igFloatMetaField",
        "_returnLoc:igVec3fMetaField",
        "_returnUnderwayID:igLongMetaField",
        "_shipMoney:igLongMetaField",
        "_reservedMoney:igLongMetaField",
        "_clientID:igIntMetaField",
        "_connectionID:igShortMetaField",
        "_objectListener:igObjectRefMetaField",
        "_aiData:igStringMetaField",
        "_dbName:igStringMetaField",
        "_dbFirstName:igStringMetaField",
        "_dbLastName:igStringMetaField",
        "_dbNation:igEnumMetaField",
        "_dbCharStatus:igEnumMetaField",
        "_declensionId:igIntMetaField",
        "_gender:igEnumMetaField",
        "_avatarDesc:igObjectRefMetaField",
        "_factionStandings:igObjectRefMetaField",
        "_baseAttackMod:igIntMetaField",
        "_sailAttackMod:igIntMetaField",
        "_crewAttackMod:igIntMetaField",
        "_hullAttackMod:igIntMetaField",
        "_avatarSkillPoints:igIntMetaField",
        "_shipSkillPoints:igIntMetaField",
        "_skills:igObjectRefMetaField",
        "_cooldowns:igObjectRefMetaField",
        "_career:igEnumMetaField",
        "_XP:igIntMetaField",
        "_level:igIntMetaField",
        "_generalXPMult:igFloatMetaField",
        "_dbRewardMult:igFloatMetaField",
        "_outfittingInsuranceMult:igFloatMetaField",
        "_lootRerollProbMod:igFloatMetaField",
        "_masterEffects:igObjectRefMetaField",
        "_portPresenceList:igObjectRefMetaField",
        "_otherCharSlots:igIntMetaField",
        "_acctMaxStructureSlots:igIntMetaField",
        "_maxStructureSlots:igIntMetaField",
        "_lootBox:igObjectRefMetaField",
        "_rewardBox:igObjectRefMetaField",
        "_auctionPickups:igObjectRefMetaField",
        "_taxRateMult:igFloatMetaField",
        "_fpKillMult:igFloatMetaField",
        "_fpRewardMult:igFloatMetaField",
        "_fpKillMod:igFloatMetaField",
        "_fpLossKillMult:igFloatMetaField",
        "_recipes:igObjectRefMetaField",
        "_personalContainer:igObjectRefMetaField",
        "_tempSlotContainer:igObjectRefMetaField",
        "_hiddenContainer:igObjectRefMetaField",
        "_accolades:igObjectRefMetaField",
        "_rmtInventory:igObjectRefMetaField",
        "_avatarConstantsType:igStringMetaField",
        "_prevSurveyTime:igLongMetaField",
        "_skillCapabilities:igObjectRefMetaField",
        "_mpListIdToIdLastRuleChecked:igObjectRefMetaField",
        "_capturedDeed:igStringMetaField",
        "_leakPointer:igObjectRefMetaField",
        "_nextContainerID:igIntMetaField",
        "_lastReportTraitorTime:igLongMetaField",
        "_lastReportedAsTraitorTime:igLongMetaField",
        "_playerFactionRepLossCount:igFloatMetaField",
        "_playerFactionMaxRepLostTime:igLongMetaField",
        "_lastPlayerFactionRepLevel:igEnumMetaField",
        "_nationalFactionFunctor:igRawRefMetaField",
        "_landmarkGoverned:igStringMetaField",
        "_newCharacter:igBoolMetaField",
        "_societyFeatures:igObjectRefMetaField"}},
      {&qenNPCCharacter::getClassMetaSafe, "qenNPCCharacter", "qenCharacter", false, {}},
      {&qenCharacterUnsharedList::getClassMetaSafe, "qenCharacterUnsharedList", "igObjectList", false, {}},
      {&qenCharacterLeaker::getClassMetaSafe,
       "qenCharacterLeaker",
       "igObject",
       false,
       {"_character:igObjectRefMetaField"}},
      {&qenCharacterInfo::getClassMetaSafe,
       "qenCharacterInfo",
       "qenServerCharacterInfo",
       false,
       {"_avatarDesc:igObjectRefMetaField"}},
      {&qenCharacterInfoList::getClassMetaSafe, "qenCharacterInfoList", "qenCustomPackObjectList", false, {}},
      {&qenLootBox::getClassMetaSafe,
       "qenLootBox",
       "qenSharedObject",
       false,
       {"_packageList:igObjectRefMetaField", "_newestPackageCounter:igIntMetaField"}},
      {&qenContainerPermissions::getClassMetaSafe,
       "qenContainerPermissions",
       "qenSharedObject",
       false,
       {"_characterLocalID:igIntMetaField", "_remove:igBoolMetaField", "_add:igBoolMetaField", "_use:igBoolMetaField",
        "_onPlayer:igBoolMetaField"}},
      {&qenContainerList::getClassMetaSafe, "qenContainerList", "igObjectList", false, {}},
      {&qenCombatantList::getClassMetaSafe, "qenCombatantList", "qenSharedStupidObjectList", false, {}},
      {&qenGarage::getClassMetaSafe,
       "qenGarage",
       "qenSharedObject",
       false,
       {"_combatantList:igObjectRefMetaField", "_valetCombatant:igObjectRefMetaField",
        "_skirmishOverrideSlot:igIntMetaField", "_slotCount:igIntMetaField", "_currentLocation:igStringMetaField"}},
      {&qenDrydock::getClassMetaSafe,
       "qenDrydock",
       "qenSharedObject",
       false,
       {"_ships:igObjectRefMetaField", "_location:igStringMetaField"}},
      {&qenSkillContainer::getClassMetaSafe, "qenSkillContainer", "qenContainer", false, {}},
      {&qenFlagSet::getClassMetaSafe, "qenFlagSet", "qenSharedObject", false, {"_groups:igObjectRefMetaField"}},
      {&qenFactionStanding::getClassMetaSafe,
       "qenFactionStanding",
       "qenSharedObject",
       false,
       {"_faction:igObjectRefMetaField", "_points:igFloatMetaField"}},
      {&qenFactionStandingList::getClassMetaSafe, "qenFactionStandingList", "qenSharedStupidObjectList", false, {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST(CharacterRegistration, FieldFlagsAndDefaults) {
  libGameModel_arkRegister();
  igMetaObject* meta = qenCharacter::getClassMetaSafe();
  for (const char* transient : {"_captainInfo", "_reservedMoney", "_clientID", "_connectionID", "_objectListener",
                                "_masterEffects", "_nationalFactionFunctor", "_societyFeatures"})
    EXPECT_FALSE(meta->getMetaField(transient)->isPersistent()) << transient;
  for (const char* built : {"_captainInfo",
                            "_garage",
                            "_drydock",
                            "_prefs",
                            "_properties",
                            "_rmtProperties",
                            "_housingProperties",
                            "_accountProperties",
                            "_flagSet",
                            "_playerStats",
                            "_avatarDesc",
                            "_factionStandings",
                            "_skills",
                            "_cooldowns",
                            "_masterEffects",
                            "_portPresenceList",
                            "_lootBox",
                            "_rewardBox",
                            "_auctionPickups",
                            "_recipes",
                            "_personalContainer",
                            "_tempSlotContainer",
                            "_hiddenContainer",
                            "_accolades",
                            "_rmtInventory",
                            "_skillCapabilities",
                            "_mpListIdToIdLastRuleChecked",
                            "_societyFeatures"})
    EXPECT_TRUE(igObjectRefMetaField::dynamicCast(meta->getMetaField(built))->getConstruct()) << built;
  for (const char* plain : {"_combatant", "_objectListener", "_leakPointer"})
    EXPECT_FALSE(igObjectRefMetaField::dynamicCast(meta->getMetaField(plain))->getConstruct()) << plain;

  igSmartPointer<qenCharacter> character = qenCharacter::_instantiateRef();
  EXPECT_EQ(character->getPid(), -1);
  EXPECT_FALSE(character->isPlayer());
  EXPECT_EQ(character->getStartingNation(), qenEnums::UNKNOWN_NATION);
  EXPECT_EQ(character->getZoneInst(), -1);
  EXPECT_EQ(character->getUnderwayID(), -1);
  EXPECT_EQ(character->getReturnZoneInst(), -1);
  EXPECT_EQ(character->getClientID(), -1);
  EXPECT_EQ(character->getConnectionID(), -1);
  EXPECT_EQ(character->getDbNation(), qenEnums::ENGLAND);
  EXPECT_EQ(character->getDbCharStatus(), qenEnums::DB_CHAR_DELETED);
  EXPECT_EQ(character->getDeclensionId(), -1);
  EXPECT_EQ(character->getCareer(), qenEnums::CAREER_UNKNOWN);
  EXPECT_EQ(character->getLevel(), 1);
  EXPECT_EQ(character->getAcctMaxStructureSlots(), 5);
  EXPECT_EQ(character->getMaxStructureSlots(), 4);
  EXPECT_EQ(character->getNextContainerID(), 1000);
  EXPECT_STREQ(character->getAvatarConstantsType(), "Player");
  EXPECT_EQ(character->_lastPlayerFactionRepLevel, qenEnums::FR_UNKNOWN);
  EXPECT_FLOAT_EQ(character->_generalXPMult, 1.0f);
  EXPECT_FLOAT_EQ(character->_fpLossKillMult, 1.0f);
  EXPECT_FLOAT_EQ(character->_fpKillMod, 0.0f);
  EXPECT_NE(character->getCaptainInfo(), nullptr);
  EXPECT_EQ(character->getCombatant(), nullptr);
}

class CharacterReplicationTest : public CharacterTest {};

TEST_F(CharacterReplicationTest, TheCharacterReplicatesAsTabled) {
  qenSharedMeta* classData = qenSharedObject::getClassSharedMeta(qenCharacter::getClassMetaSafe());
  ASSERT_NE(classData, nullptr);
  const std::vector<std::string> expected = {"_pid 1 1 1",
                                             "_captainInfo 1 0 0",
                                             "_startingNation 1 1 1",
                                             "_creationTime 1 1 1",
                                             "_combatant 1 1 1",
                                             "_garage 1 1 1",
                                             "_drydock 1 1 1",
                                             "_prefs 1 1 1",
                                             "_lastLogoutTime 1 1 1",
                                             "_properties 1 1 1",
                                             "_rmtProperties 1 1 1",
                                             "_housingProperties 1 1 1",
                                             "_accountProperties 1 1 1",
                                             "_flagSet 1 1 1",
                                             "_playerStats 0 1 1",
                                             "_lastDailyMissionReset 1 1 1",
                                             "_landmarkName 1 1 1",
                                             "_roomName 1 1 1",
                                             "_zoneName 1 1 1",
                                             "_zoneInst 1 1 1",
                                             "_zoneX 1 1 1",
                                             "_zoneY 1 1 1",
                                             "_zoneZ 1 1 1",
                                             "_yRotation 1 1 1",
                                             "_loc 1 1 1",
                                             "_underwayID 1 1 1",
                                             "_returnPlacerName 1 1 1",
                                             "_returnRoomName 1 1 1",
                                             "_returnZoneName 1 1 1",
                                             "_returnZoneInst 1 1 1",
                                             "_returnYRotation 1 1 1",
                                             "_returnLoc 1 1 1",
                                             "_returnUnderwayID 1 1 1",
                                             "_shipMoney 1 1 1",
                                             "_reservedMoney 1 1 0",
                                             "_clientID 1 1 1",
                                             "_connectionID 1 1 1",
                                             "_aiData 1 1 1",
                                             "_dbName 1 0 1",
                                             "_dbFirstName 1 1 1",
                                             "_dbLastName 1 1 1",
                                             "_dbNation 1 1 1",
                                             "_dbCharStatus 1 1 1",
                                             "_declensionId 1 1 1",
                                             "_gender 1 1 1",
                                             "_factionStandings 1 1 1",
                                             "_baseAttackMod 1 1 1",
                                             "_sailAttackMod 1 1 1",
                                             "_crewAttackMod 1 1 1",
                                             "_hullAttackMod 1 1 1",
                                             "_avatarSkillPoints 1 1 1",
                                             "_shipSkillPoints 1 1 1",
                                             "_skills 1 1 1",
                                             "_cooldowns 1 1 1",
                                             "_career 1 1 1",
                                             "_XP 1 1 1",
                                             "_level 1 1 1",
                                             "_generalXPMult 1 1 1",
                                             "_dbRewardMult 1 1 1",
                                             "_outfittingInsuranceMult 1 1 1",
                                             "_lootRerollProbMod 1 1 1",
                                             "_masterEffects 0 1 1",
                                             "_portPresenceList 1 1 1",
                                             "_otherCharSlots 1 1 0",
                                             "_acctMaxStructureSlots 1 1 0",
                                             "_maxStructureSlots 1 1 0",
                                             "_lootBox 1 1 0",
                                             "_rewardBox 1 1 1",
                                             "_auctionPickups 1 1 1",
                                             "_taxRateMult 1 1 0",
                                             "_fpKillMult 1 1 0",
                                             "_fpRewardMult 1 1 1",
                                             "_fpKillMod 1 1 0",
                                             "_fpLossKillMult 1 1 0",
                                             "_recipes 1 1 1",
                                             "_personalContainer 1 1 1",
                                             "_tempSlotContainer 1 1 0",
                                             "_hiddenContainer 1 1 0",
                                             "_accolades 1 1 1",
                                             "_rmtInventory 1 1 1",
                                             "_avatarConstantsType 1 1 1",
                                             "_prevSurveyTime 1 1 1",
                                             "_mpListIdToIdLastRuleChecked 0 1 1",
                                             "_capturedDeed 0 1 1",
                                             "_nextContainerID 1 1 1",
                                             "_lastReportTraitorTime 1 1 1",
                                             "_lastReportedAsTraitorTime 1 1 1",
                                             "_playerFactionRepLossCount 1 1 1",
                                             "_playerFactionMaxRepLostTime 1 1 1",
                                             "_lastPlayerFactionRepLevel 0 1 1",
                                             "_landmarkGoverned 1 1 1",
                                             "_newCharacter 1 1 1"};
  const std::vector<std::string> actual = replicatedFieldsOf(classData);
  for (size_t i = 0; i < std::max(actual.size(), expected.size()); ++i)
    EXPECT_EQ(i < actual.size() ? actual[i] : "(none)", i < expected.size() ? expected[i] : "(none)") << i;
}
