// The classes of mission stage templates, stages and their kinds, substitutions, points of
// interest and their descriptions, and the records of later subsystems they hold: base,
// abstract flag and declared fields in order, and the replicated fields of each shared class.
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenEncounterCapsule.h"
#include "GameModel/missions/qenBountyCategoryTemplate.h"
#include "GameModel/missions/qenDeliveryCatTemplate.h"
#include "GameModel/missions/qenMissionContainer.h"
#include "GameModel/missions/qenMissionPOI.h"
#include "GameModel/missions/qenMissionStageKinds.h"
#include "GameModel/missions/qenSubstRequirement.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace stageRegistrationTest {

const char* const kStr = ":igStringMetaField";

std::string s(const char* name) { return std::string(name) + kStr; }
std::string b(const char* name) { return std::string(name) + ":igBoolMetaField"; }
std::string i(const char* name) { return std::string(name) + ":igIntMetaField"; }
std::string u(const char* name) { return std::string(name) + ":igUnsignedIntMetaField"; }
std::string l(const char* name) { return std::string(name) + ":igLongMetaField"; }
std::string r(const char* name) { return std::string(name) + ":igObjectRefMetaField"; }
std::string e(const char* name) { return std::string(name) + ":igEnumMetaField"; }
std::string f(const char* name) { return std::string(name) + ":igFloatMetaField"; }

TEST(StageRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenMSTNationOverride::getClassMetaSafe,
       "qenMSTNationOverride",
       "igObject",
       false,
       {"_flags:igUnsignedLongMetaField",
        r("_requirements"),
        r("_results"),
        r("_startResults"),
        r("_cancelResults"),
        r("_requiredRoles"),
        r("_roleMapping"),
        r("_personaMapping"),
        r("_personaToRoleMapping"),
        r("_spawnMappings"),
        r("_sideMapping"),
        r("_tweakerEvents"),
        r("_tweakerRules"),
        r("_stkMapping"),
        s("_ownerFlagOverride"),
        s("_pcGroupFlagOverride"),
        s("_sideFlagOverride"),
        e("_timeOfDay"),
        s("_roomInfoFileOverride"),
        s("_locus"),
        s("_zoneAlias"),
        s("_zoneByName"),
        s("_targetPersona"),
        r("_deliveryTemplates"),
        r("_bountyTemplates")}},
      {&qenMSTListNationOverride::getClassMetaSafe,
       "qenMSTListNationOverride",
       "igObject",
       false,
       {"_flags:igUnsignedLongMetaField", r("_allRewards"), r("_anyRewards")}},
      {&qenMissionStageTemplate::getClassMetaSafe,
       "qenMissionStageTemplate",
       "qenNamedStatic",
       false,
       {"_templateChecksum:igUnsignedCharArrayMetaField",
        s("_genericName"),
        s("_comment"),
        s("_summaryText"),
        s("_underwayText"),
        s("_fullText"),
        s("_completionText"),
        s("_acceptanceText"),
        s("_nonOwnerSummaryText"),
        s("_nonOwnerFullText"),
        s("_missionName"),
        s("_failureSummaryText"),
        s("_failureFullText"),
        s("_failureCompletionText"),
        s("_failurePatronGreeting"),
        s("_failurePlayerPrompt"),
        s("_failurePatronResponse"),
        i("_deadlineTime"),
        s("_sequelStageName"),
        s("_failureStageName"),
        b("_isVisibleStage"),
        s("_storyArcName"),
        i("_chapterNumber"),
        i("_missionPart"),
        b("_canCancelMission"),
        i("_missionLevelStatic"),
        i("_missionLevelDynamic"),
        s("_displayDestination"),
        b("_showSourcePatron"),
        b("_isSharedPOIs"),
        b("_isSharedCompletion"),
        b("_isLocationHidden"),
        r("_doorRequirements"),
        b("_isFallbackMission"),
        b("_hudCompletion"),
        r("_requirements"),
        r("_results"),
        r("_startResults"),
        r("_cancelResults"),
        r("_aliasCriteria"),
        r("_requiredRoles"),
        r("_tweakerInfo"),
        r("_englishOverride"),
        r("_frenchOverride"),
        r("_spanishOverride"),
        r("_pirateOverride"),
        u("_missionStringID"),
        r("_sequelStage"),
        r("_allRewards"),
        r("_anyRewards"),
        f("_rewardXPMult"),
        e("_missionType"),
        e("_missionShareableOverride")}},
      {&qenMissionStageTemplateList::getClassMetaSafe,
       "qenMissionStageTemplateList",
       "qenNamedStaticList",
       false,
       {"_validForNation:igBoolArrayMetaField", s("_storyArcName"), i("_chapterNumber"), e("_missionCancelOption"),
        r("_allRewards"), r("_anyRewards"), f("_rewardXPMult"), e("_missionType"), e("_missionShareableOverride"),
        r("_englishOverride"), r("_frenchOverride"), r("_spanishOverride"), r("_pirateOverride"), s("_owner")}},
      {&qenMissionTemplateMap::getClassMetaSafe, "qenMissionTemplateMap", "igObjectList", false, {}},
      {&qenSubstRequirement::getClassMetaSafe, "qenSubstRequirement", "igObject", false, {r("_fromReq"), r("_toReq")}},
      {&qenSubstRequirementList::getClassMetaSafe, "qenSubstRequirementList", "igObjectList", false, {}},
      {&qenSubstRequirements::getClassMetaSafe,
       "qenSubstRequirements",
       "igObject",
       false,
       {r("_england"), r("_spain"), r("_france"), r("_pirate")}},
      {&qenMissionStage::getClassMetaSafe,
       "qenMissionStage",
       "qenSharedObject",
       true,
       {l("_characterID"),
        s("_sourcePatron"),
        b("_isWaypoint"),
        s("_zoneName"),
        i("_zoneInstance"),
        s("_placerName"),
        s("_placerRoom"),
        s("_landmarkName"),
        s("_locus"),
        l("_targetAliasID"),
        s("_displayDestination"),
        l("_acceptedDate"),
        b("_isActiveMission"),
        b("_isLockedMission"),
        s("_startStageName"),
        i("_startStageNameID"),
        s("_startStagePatron"),
        s("_startStageZoneName"),
        s("_currentStageTitle"),
        i("_templateLocalID"),
        "_templateChecksum:igUnsignedCharArrayMetaField",
        s("_summaryText"),
        s("_fullMissionText"),
        s("_underwayText"),
        s("_completionText"),
        s("_nonOwnerSummaryText"),
        s("_nonOwnerFullMissionText"),
        i("_missionLevel"),
        s("_sequelOverride"),
        s("_patronGreeting"),
        s("_patronComplete"),
        r("_qualifiers"),
        r("_template"),
        r("_poiList"),
        r("_madlibs")}},
      {&qenMissionContainer::getClassMetaSafe, "qenMissionContainer", "qenSharedStupidObjectList", false, {}},
      {&qenTrivialStageTemplate::getClassMetaSafe,
       "qenTrivialStageTemplate",
       "qenMissionStageTemplate",
       false,
       {b("_exceedMaxMissions")}},
      {&qenTrivialStage::getClassMetaSafe, "qenTrivialStage", "qenMissionStage", false, {}},
      {&qenPersonaStageTemplate::getClassMetaSafe,
       "qenPersonaStageTemplate",
       "qenMissionStageTemplate",
       false,
       {s("_targetPersona"), s("_targetRole"), b("_targetReturnToPatron"), b("_changePatronToTarget"),
        b("_onlyCompleteInStartingZone"), s("_locus"), s("_zoneAlias"), s("_patronGreeting"), s("_playerPrompt"),
        s("_patronResponse"), s("_personaDisplayName"), s("_personaIcon"), b("_personaIsNextTarget"),
        b("_personaGivesRewards")}},
      {&qenPersonaStage::getClassMetaSafe,
       "qenPersonaStage",
       "qenMissionStage",
       false,
       {s("_personaName"), s("_patronGreeting"), s("_playerPrompt"), s("_patronResponse")}},
      {&qenWaypointStageTemplate::getClassMetaSafe,
       "qenWaypointStageTemplate",
       "qenMissionStageTemplate",
       false,
       {e("_waypointType"), s("_zoneByAlias"), s("_zoneByName"), s("_descOverride"), s("_iconName"), f("_range"),
        s("_waypointDisplayName"), b("_waypointIsNextTarget")}},
      {&qenWaypointStage::getClassMetaSafe,
       "qenWaypointStage",
       "qenMissionStage",
       false,
       {s("_waypointDesc"), s("_targetZoneName"), i("_targetZoneID"), b("_wasVisited")}},
      {&qenMissionPOIInfoBase::getClassMetaSafe,
       "qenMissionPOIInfoBase",
       "qenCustomPackObject",
       true,
       {u("_missionNameID"), s("_iconName"), s("_displayName"), b("_isNextTarget"), b("_isLocationHidden"),
        s("_propOverride")}},
      {&qenMissionPOIInfo::getClassMetaSafe,
       "qenMissionPOIInfo",
       "qenMissionPOIInfoBase",
       false,
       {e("_interactionType"),      s("_zoneName"),       u("_zoneNameID"),       i("_zoneInstance"),
        l("_zoneAliasID"),          i("_ownerLocalID"),   b("_isPersistent"),     s("_zoneAlias"),
        s("_targetZoneName"),       i("_targetZoneInst"), s("_roomName"),         i("_roomInstance"),
        s("_placerName"),           f("_range"),          s("_description"),      e("_timeOfDay"),
        b("_suppressWhenInactive"), b("_active"),         s("_roomInfoFileName"), b("_locationHidden"),
        r("_doorRequirements")}},
      {&qenPersonaPOIInfo::getClassMetaSafe, "qenPersonaPOIInfo", "qenMissionPOIInfoBase", false, {s("_personaName")}},
      {&qenExitToWaypointPOIInfo::getClassMetaSafe,
       "qenExitToWaypointPOIInfo",
       "qenMissionPOIInfoBase",
       false,
       {s("_waypointRoom"), s("_waypointZone"), i("_roomInstance"), i("_zoneInstance")}},
      {&qenMissionPOIInfoList::getClassMetaSafe, "qenMissionPOIInfoList", "qenPolyPackObjectList", false, {}},
      {&qenMissionPOI::getClassMetaSafe,
       "qenMissionPOI",
       "qenDynamicPlacer",
       false,
       {u("_missionNameID"), b("_isExpired"), f("_tagRange"), s("_targetZoneName"), s("_targetZoneAlias"),
        l("_targetZoneAliasID"), i("_targetZoneInst"), s("_landmark"), s("_description"), e("_timeOfDay"), b("_active"),
        s("_roomInfoFileName"), r("_zonePlayer"), i("_ownerLocalID"), b("_isPersistent"), b("_freeTracking"),
        r("_doorRequirements")}},
      {&qenMissionPOIList::getClassMetaSafe, "qenMissionPOIList", "igObjectList", false, {}},
      {&qenWaypointExitPOI::getClassMetaSafe,
       "qenWaypointExitPOI",
       "qenMissionPOI",
       false,
       {u("_exitRoomNameID"), i("_exitZoneInstance"), u("_exitZoneNameID"), b("_exitValid")}},
      {&qenEncounterCapsule::getClassMetaSafe,
       "qenEncounterCapsule",
       "igObject",
       false,
       {s("_encounterName"),
        s("_encounterTag"),
        i("_levelMod"),
        r("_roleMapping"),
        r("_personaMapping"),
        r("_personaToRoleMapping"),
        r("_spawnMappings"),
        r("_tweakerEvents"),
        r("_tweakerRules"),
        r("_stkMapping"),
        s("_exitTextOverride"),
        s("_exitFailOverride"),
        s("_ownerShipOverride"),
        s("_groupShipOverride"),
        s("_ownerFlagOverride"),
        s("_pcGroupFlagOverride"),
        s("_sideFlagOverride"),
        e("_timeOfDay"),
        s("_subencounterRoomSuffix"),
        s("_roomInfoFileName"),
        s("_musicTheme")}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST(StageRegistration, SubObjectsAreCreatedWithTheirOwnerAndLinksAreNot) {
  libGameModel_arkRegister();
  struct Case {
    igMetaGetterFn meta;
    const char* field;
    bool created;
  };
  const Case cases[] = {
      {&qenMissionStageTemplate::getClassMetaSafe, "_doorRequirements", true},
      {&qenMissionStageTemplate::getClassMetaSafe, "_tweakerInfo", true},
      {&qenMissionStageTemplate::getClassMetaSafe, "_pirateOverride", true},
      {&qenMissionStageTemplate::getClassMetaSafe, "_sequelStage", false},
      {&qenMSTNationOverride::getClassMetaSafe, "_bountyTemplates", true},
      {&qenMSTListNationOverride::getClassMetaSafe, "_anyRewards", true},
      {&qenMissionStageTemplateList::getClassMetaSafe, "_englishOverride", true},
      {&qenSubstRequirement::getClassMetaSafe, "_toReq", false},
      {&qenSubstRequirements::getClassMetaSafe, "_england", false},
      {&qenMissionStage::getClassMetaSafe, "_qualifiers", true},
      {&qenMissionStage::getClassMetaSafe, "_template", false},
      {&qenMissionStage::getClassMetaSafe, "_madlibs", true},
      {&qenMissionPOIInfo::getClassMetaSafe, "_doorRequirements", true},
      {&qenMissionPOI::getClassMetaSafe, "_zonePlayer", false},
      {&qenMissionPOI::getClassMetaSafe, "_doorRequirements", true},
      {&qenEncounterCapsule::getClassMetaSafe, "_stkMapping", true},
  };
  for (const Case& c : cases) {
    auto* field = igObjectRefMetaField::dynamicCast(c.meta()->getMetaField(c.field));
    ASSERT_NE(field, nullptr) << c.field;
    EXPECT_TRUE(field->getRefCounted()) << c.field;
    EXPECT_EQ(field->getConstruct(), c.created) << c.field;
  }
  // Points of interest never go through the database persistor.
  EXPECT_FALSE(qenMissionPOI::getClassMetaSafe()->getPersistable());
  EXPECT_FALSE(qenWaypointExitPOI::getClassMetaSafe()->getPersistable());
  EXPECT_TRUE(qenMissionStage::getClassMetaSafe()->getPersistable());
}

class StageReplication : public GameModelTest {};

TEST_F(StageReplication, TemplatesKeepTheServersFieldsToThemselves) {
  qenSharedMeta* classData = addClass(150, qenMissionStageTemplate::getClassMetaSafe(), true);
  ASSERT_NE(classData, nullptr);
  std::vector<std::string> expected = {"_name 1 1 1", "_templateChecksum 0 1 1"};
  for (const char* name :
       {"_genericName", "_comment", "_summaryText", "_underwayText", "_fullText", "_completionText", "_acceptanceText",
        "_nonOwnerSummaryText", "_nonOwnerFullText", "_missionName", "_failureSummaryText"})
    expected.push_back(std::string(name) + " 1 1 1");
  expected.insert(expected.end(),
                  {"_failureFullText 0 1 1", "_failureCompletionText 0 1 1", "_failurePatronGreeting 1 1 1",
                   "_failurePlayerPrompt 1 1 1", "_failurePatronResponse 1 1 1", "_deadlineTime 1 1 1",
                   "_sequelStageName 1 1 1", "_failureStageName 0 1 1"});
  for (const char* name : {"_isVisibleStage", "_storyArcName", "_chapterNumber", "_missionPart", "_canCancelMission",
                           "_missionLevelStatic", "_missionLevelDynamic", "_displayDestination", "_showSourcePatron",
                           "_isSharedPOIs", "_isSharedCompletion", "_isLocationHidden"})
    expected.push_back(std::string(name) + " 1 1 1");
  expected.insert(expected.end(),
                  {"_isFallbackMission 0 1 1", "_hudCompletion 0 1 1", "_missionStringID 1 1 0", "_sequelStage 0 1 0",
                   "_rewardXPMult 1 1 1", "_missionType 1 1 1", "_missionShareableOverride 1 1 1"});
  EXPECT_EQ(replicatedFieldsOf(classData), expected);
}

TEST_F(StageReplication, KindsHideTheirServerFieldsFromClients) {
  struct Case {
    int dbId;
    igMetaGetterFn meta;
    std::vector<std::string> ownFields;  // the replicated fields after the base's
  };
  const Case cases[] = {
      {151,
       &qenPersonaStageTemplate::getClassMetaSafe,
       {"_targetPersona 0 1 1", "_targetRole 0 1 1", "_targetReturnToPatron 0 1 1", "_changePatronToTarget 0 1 1",
        "_onlyCompleteInStartingZone 1 1 1", "_locus 1 1 1", "_zoneAlias 1 1 1", "_patronGreeting 1 1 1",
        "_playerPrompt 1 1 1", "_patronResponse 0 1 1", "_personaDisplayName 1 1 1", "_personaIcon 1 1 1",
        "_personaIsNextTarget 1 1 1", "_personaGivesRewards 1 1 1"}},
      {152,
       &qenWaypointStageTemplate::getClassMetaSafe,
       {"_waypointType 1 1 1", "_zoneByAlias 0 1 1", "_zoneByName 0 1 1", "_descOverride 0 1 1", "_iconName 1 1 1",
        "_range 1 1 1", "_waypointDisplayName 1 1 1", "_waypointIsNextTarget 1 1 1"}},
      {153,
       &qenPersonaStage::getClassMetaSafe,
       {"_personaName 1 1 1", "_patronGreeting 0 1 1", "_playerPrompt 0 1 1", "_patronResponse 0 1 1"}},
      {154,
       &qenWaypointStage::getClassMetaSafe,
       {"_waypointDesc 1 1 1", "_targetZoneName 1 1 1", "_targetZoneID 1 1 1", "_wasVisited 1 1 1"}},
      {155, &qenTrivialStage::getClassMetaSafe, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meta()->getName());
    expectReplicatedFieldsEndWith(addClass(c.dbId, c.meta()), c.ownFields);
  }
}

TEST_F(StageReplication, AStageSendsItsTemplateByIdAndKeepsSessionFlagsOutOfTheDatabase) {
  qenSharedMeta* classData = addClass(156, qenTrivialStage::getClassMetaSafe());
  ASSERT_NE(classData, nullptr);
  std::vector<std::string> expected = {"_characterID 1 1 1",     "_sourcePatron 1 1 1",       "_isWaypoint 1 1 1",
                                       "_zoneName 1 1 1",        "_zoneInstance 1 1 1",       "_placerName 1 1 1",
                                       "_placerRoom 1 1 1",      "_landmarkName 1 1 1",       "_locus 1 1 1",
                                       "_targetAliasID 1 1 1",   "_displayDestination 1 1 1", "_acceptedDate 1 1 1",
                                       "_isActiveMission 1 1 0", "_isLockedMission 1 1 0"};
  for (const char* name : {"_startStageName", "_startStagePatron", "_startStageZoneName", "_currentStageTitle",
                           "_templateLocalID", "_templateChecksum", "_summaryText", "_fullMissionText", "_underwayText",
                           "_completionText", "_nonOwnerSummaryText", "_nonOwnerFullMissionText", "_missionLevel",
                           "_sequelOverride", "_patronGreeting", "_patronComplete", "_qualifiers"})
    expected.push_back(std::string(name) + " 1 1 1");
  expected.push_back("_template 1 1 0");
  EXPECT_EQ(replicatedFieldsOf(classData), expected);
  const qenSharedMetaField* templateField = classData->getField(qenMissionStage::k_template);
  ASSERT_NE(templateField, nullptr);
  EXPECT_FALSE(qenSharedObjectRefField::dynamicCast(templateField)->getIsChild());
}

TEST_F(StageReplication, APointOfInterestSendsNeitherItsExpiryNorItsPlayerNorItsAlias) {
  qenSharedMeta* classData = addClass(157, qenWaypointExitPOI::getClassMetaSafe());
  ASSERT_NE(classData, nullptr);
  const std::vector<std::string> all = replicatedFieldsOf(classData);
  const std::vector<std::string> own = {"_missionNameID 1 1 1",     "_tagRange 1 1 1",       "_targetZoneName 1 1 1",
                                        "_targetZoneAliasID 1 1 1", "_targetZoneInst 1 1 1", "_landmark 1 1 1",
                                        "_description 1 1 1",       "_timeOfDay 1 1 1",      "_active 1 1 1",
                                        "_roomInfoFileName 1 1 1",  "_ownerLocalID 1 1 1",   "_isPersistent 1 1 1",
                                        "_freeTracking 1 1 1",      "_exitRoomNameID 1 1 1", "_exitZoneInstance 1 1 1",
                                        "_exitZoneNameID 1 1 1",    "_exitValid 1 1 1"};
  ASSERT_GE(all.size(), own.size());
  EXPECT_EQ(std::vector<std::string>(all.end() - static_cast<std::ptrdiff_t>(own.size()), all.end()), own);
}

}  // namespace stageRegistrationTest
