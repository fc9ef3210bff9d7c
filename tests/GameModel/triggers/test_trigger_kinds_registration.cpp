// The trigger family, its lists, encounter events and encounter results: base, abstract flag and
// declared fields in order; the enumerations by their registered names.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/skills/effects/qenChannelingEffect.h"
#include "GameModel/triggers/qenEncounterResults.h"
#include "GameModel/triggers/qenExit.h"
#include "GameModel/triggers/qenSpawnTrigger.h"
#include "GameModel/triggers/qenTriggerKinds.h"
#include "TriggerTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace triggerKindsRegistrationTest {

std::vector<std::string> withKind(const char* kind, std::initializer_list<const char*> names) {
  std::vector<std::string> out;
  for (const char* name : names) out.push_back(std::string(name) + ":" + kind);
  return out;
}

TEST(TriggerKindsRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenTriggeredEvent::getClassMetaSafe,
       "qenTriggeredEvent",
       "igObject",
       false,
       {"_destination:igEnumMetaField", "_destinationSide:igStringMetaField", "_clientEventName:igStringMetaField",
        "_hudOverride:igStringMetaField", "_chatOverride:igStringMetaField", "_popupOverride:igStringMetaField",
        "_audioOverride:igStringMetaField", "_musicOverride:igStringMetaField"}},
      {&qenTrigger::getClassMetaSafe,
       "qenTrigger",
       "igObject",
       false,
       {"_triggerName:igStringMetaField",
        "_displayName:igStringMetaField",
        "_description:igStringMetaField",
        "_comment:igStringMetaField",
        "_activateEvents:igObjectRefMetaField",
        "_deactivateEvents:igObjectRefMetaField",
        "_fireEvents:igObjectRefMetaField",
        "_sendEvents:igObjectRefMetaField",
        "_activationType:igEnumMetaField",
        "_maxFireCount:igIntMetaField",
        "_activationRadius:igFloatMetaField",
        "_visibleRadius:igFloatMetaField",
        "_visibilityRequirements:igObjectRefMetaField",
        "_unVisibleRadius:igFloatMetaField",
        "_failureSTK:igStringMetaField",
        "_placerName:igStringMetaField",
        "_placerRoom:igStringMetaField",
        "_placer:igObjectRefMetaField",
        "_mapIcon:igStringMetaField",
        "_nextTarget:igBoolMetaField",
        "_hasDynamicPlacer:igBoolMetaField",
        "_inhibitClicks:igBoolMetaField",
        "_delayMin:igFloatMetaField",
        "_delayMax:igFloatMetaField",
        "_interactionRange:igFloatMetaField",
        "_results:igObjectRefMetaField",
        "_requirements:igObjectRefMetaField",
        "_targetRequirements:igObjectRefMetaField",
        "_activationRequirements:igObjectRefMetaField",
        "_clientNotify:igObjectRefMetaField",
        "_cursor:igStringMetaField",
        "_state:igEnumMetaField",
        "_triggerEventMap:igStructMetaField",
        "_placerRoomID:igUnsignedIntMetaField",
        "_overrideBounds:igObjectRefMetaField"}},
      {&qenTriggerList::getClassMetaSafe, "qenTriggerList", "igObjectList", false, {}},
      {&qenSpawnTrigger::getClassMetaSafe,
       "qenSpawnTrigger",
       "qenTrigger",
       false,
       {"_side:igStringMetaField",
        "_spawnTable:igStringMetaField",
        "_avatarSpawn:igStringMetaField",
        "_levelAdjustment:igIntMetaField",
        "_levelAdjustmentMax:igIntMetaField",
        "_goal:igStringMetaField",
        "_despawnOnDeactivate:igBoolMetaField",
        "_spawnInterval:igFloatMetaField",
        "_maxPerSpawn:igIntMetaField",
        "_desiredCount:igIntMetaField",
        "_placerList:igObjectRefMetaField",
        "_placerSelection:igEnumMetaField",
        "_rotationOverride:igFloatMetaField",
        "_defaultPersona:igStringMetaField",
        "_defaultRole:igStringMetaField",
        "_mappingTag:igStringMetaField",
        "_eliminatedEvents:igObjectRefMetaField",
        "_interactEvents:igObjectRefMetaField",
        "_interactGreeting:igStringMetaField",
        "_interactCompleteGreeting:igStringMetaField",
        "_suppressMissions:igBoolMetaField",
        "_suppressMapIcon:igBoolMetaField",
        "_personaAdjectives:igObjectRefMetaField",
        "_defaultStationType:igStringMetaField",
        "_lootTable:igStringMetaField",
        "_allowCollisions:igBoolMetaField",
        "_verifyNavMesh:igBoolMetaField",
        "_soundEffectName:igStringMetaField",
        "_aiPersonalityShip:igStringMetaField",
        "_aiPersonalityFort:igStringMetaField",
        "_aiPersonalityAvatar:igStringMetaField",
        "_aiPersonalitySailingMap:igStringMetaField",
        "_spawnGroupName:igStringMetaField"}},
      {&qenRespawnTrigger::getClassMetaSafe, "qenRespawnTrigger", "qenTrigger", true, {}},
      {&qenAvatarRespawnTrigger::getClassMetaSafe, "qenAvatarRespawnTrigger", "qenRespawnTrigger", false, {}},
      {&qenAvatarRespawnList::getClassMetaSafe, "qenAvatarRespawnList", "igObjectList", false, {}},
      {&qenExit::getClassMetaSafe,
       "qenExit",
       "qenRespawnTrigger",
       false,
       {"_exitType:igEnumMetaField", "_exitIsInternal:igBoolMetaField", "_hideOnReqsFail:igBoolMetaField",
        "_targetPlacerName:igStringMetaField", "_targetRoom:igStringMetaField", "_targetRoomInst:igIntMetaField",
        "_targetZone:igStringMetaField", "_targetZoneInst:igIntMetaField", "_exitDesc:igStringMetaField",
        "_exitError:igStringMetaField", "_destPlacer:igObjectRefMetaField", "_landmarkName:igStringMetaField",
        "_doorPropFile:igStringMetaField", "_preExitResults:igObjectRefMetaField",
        "_postExitResults:igObjectRefMetaField", "_randomRespawn:igBoolMetaField"}},
      {&qenExitList::getClassMetaSafe, "qenExitList", "igObjectList", false, {}},
      {&qenScoreTrigger::getClassMetaSafe,
       "qenScoreTrigger",
       "qenTrigger",
       false,
       {"_goal:igIntMetaField", "_scoreInc:igIntMetaField", "_goalEvents:igObjectRefMetaField",
        "_qualifier:igStringMetaField", "_score:igIntMetaField"}},
      {&qenMissionHookTrigger::getClassMetaSafe,
       "qenMissionHookTrigger",
       "qenTrigger",
       false,
       {"_missionSeeds:igObjectRefMetaField"}},
      {&qenQualifierTrigger::getClassMetaSafe,
       "qenQualifierTrigger",
       "qenTrigger",
       false,
       {"_qualifierName:igStringMetaField", "_isMultiStage:igBoolMetaField"}},
      {&qenStationTrigger::getClassMetaSafe,
       "qenStationTrigger",
       "qenTrigger",
       false,
       {"_stationTypeFile:igStringMetaField", "_stationType:igStringMetaField", "_enforceRotation:igBoolMetaField",
        "_rotationOverride:igFloatMetaField", "_reachedEvents:igObjectRefMetaField",
        "_leftEvents:igObjectRefMetaField"}},
      {&qenProximityTrigger::getClassMetaSafe,
       "qenProximityTrigger",
       "qenTrigger",
       false,
       {"_template:igObjectRefMetaField"}},
      {&qenChannelingTrigger::getClassMetaSafe,
       "qenChannelingTrigger",
       "qenTrigger",
       false,
       {"_maxConcurrentChannels:igIntMetaField", "_interruptOnComplete:igBoolMetaField", "_useCount:igIntMetaField",
        "_effectName:igStringMetaField", "_baseDuration:igIntMetaField", "_floatyIconName:igStringMetaField",
        "_floatyName:igStringMetaField", "_startResults:igObjectRefMetaField", "_interruptResults:igObjectRefMetaField",
        "_finishResults:igObjectRefMetaField", "_inUseOverrideKey:igStringMetaField",
        "_participants:igObjectRefMetaField"}},
      {&qenEncounterEvent::getClassMetaSafe,
       "qenEncounterEvent",
       "qenBaseServerEvent",
       false,
       {"_participant:igObjectRefMetaField", "_trigger:igObjectRefMetaField", "_roomID:igUnsignedIntMetaField",
        "_value:igFloatMetaField"}},
      // Results.
      {&qenTriggeredEventResult::getClassMetaSafe,
       "qenTriggeredEventResult",
       "qenResult",
       true,
       {"_destination:igEnumMetaField", "_destinationSide:igStringMetaField"}},
      {&qenResTriggeredNotification::getClassMetaSafe, "qenResTriggeredNotification", "qenTriggeredEventResult", false,
       withKind("igStringMetaField", {"_clientEventName", "_hudOverride", "_chatOverride", "_bubbleOverride",
                                      "_popupOverride", "_popupCancelOverride", "_audioOverride", "_musicOverride"})},
      {&qenResSubscribeEncTimer::getClassMetaSafe,
       "qenResSubscribeEncTimer",
       "qenTriggeredEventResult",
       false,
       {"_timerName:igStringMetaField"}},
      {&qenResCancelEncTimer::getClassMetaSafe,
       "qenResCancelEncTimer",
       "qenResult",
       false,
       {"_timerName:igStringMetaField"}},
      {&qenResCreateEncTimer::getClassMetaSafe,
       "qenResCreateEncTimer",
       "qenResult",
       false,
       {"_timerName:igStringMetaField", "_cycleGoal:igIntMetaField", "_timePerCycle:igFloatMetaField",
        "_displayType:igStringMetaField", "_timerTextKey:igStringMetaField", "_events:igObjectRefMetaField"}},
      {&qenResSubscribeEndlessQuest::getClassMetaSafe,
       "qenResSubscribeEndlessQuest",
       "qenTriggeredEventResult",
       false,
       {"_endlessQuestName:igStringMetaField"}},
      {&qenResCancelEndlessQuest::getClassMetaSafe,
       "qenResCancelEndlessQuest",
       "qenResult",
       false,
       {"_endlessQuestName:igStringMetaField", "_useCurrent:igBoolMetaField"}},
      {&qenResCreateEndlessQuest::getClassMetaSafe, "qenResCreateEndlessQuest", "qenResult", false,
       withKind("igStringMetaField", {"_endlessQuestName", "_chapterName", "_displayType", "_questTextKey"})},
      {&qenResNewEQuestPage::getClassMetaSafe,
       "qenResNewEQuestPage",
       "qenResult",
       false,
       {"_endlessQuestName:igStringMetaField", "_useCurrent:igBoolMetaField", "_page:igIntMetaField"}},
      {&qenResRefreshIndicators::getClassMetaSafe, "qenResRefreshIndicators", "qenResult", false, {}},
      {&qenResAdvanceMission::getClassMetaSafe,
       "qenResAdvanceMission",
       "qenResult",
       false,
       {"_missionStage:igStringMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);

  // Which fields never reach a file.
  const std::pair<igMetaField*, bool> persistence[] = {
      {qenTrigger::getk_cursor(), true},
      {qenTrigger::getk_state(), false},
      {qenTrigger::getk_triggerEventMap(), false},
      {qenTrigger::getk_placerRoomID(), false},
      {qenTrigger::getk_overrideBounds(), false},
      {qenTrigger::getk_placer(), true},
      {qenScoreTrigger::getk_score(), false},
      {qenChannelingTrigger::getk_participants(), false},
      {qenChannelingTrigger::getk_useCount(), true},
      {qenResult::getk_cppDebugMode(), false},
      {qenResult::getk_applyChance(), true},
  };
  for (const auto& [field, persistent] : persistence) EXPECT_EQ(field->isPersistent(), persistent) << field->getName();
  // An exit redeclares the two radii at their place with its own default.
  igMetaObject* exitMeta = qenExit::getClassMetaSafe();
  EXPECT_EQ(exitMeta->getMetaFieldIndex(exitMeta->getMetaField("_visibleRadius")),
            qenTrigger::getClassMetaSafe()->getMetaFieldIndex(qenTrigger::getk_visibleRadius()));
  EXPECT_EQ(qenExit::getk_unVisibleRadius()->getDefault(), 1.0e9f);
  EXPECT_EQ(qenTrigger::getk_unVisibleRadius()->getDefault(), 0.0f);
  igSmartPointer<qenTriggerList> triggers = qenTriggerList::_instantiateRef();
  igSmartPointer<qenExitList> exits = qenExitList::_instantiateRef();
  EXPECT_EQ(triggers->getElementType(), qenTrigger::getClassMeta());
  EXPECT_EQ(exits->getElementType(), qenExit::getClassMeta());

  struct EnumCase {
    igMetaEnum* metaEnum;
    const char* name;
    int32_t value;
    const char* valueName;
  } enums[] = {
      {qenTrigger::getTriggerStateMetaEnum(), "TriggerState", 3, "TRIGGER_FIRE"},
      {qenTrigger::getMarkerTypeMetaEnum(), "MarkerType", 3, "MARKER_STATION"},
      {qenExit::getExitTypeMetaEnum(), "ExitType", 2, "ExitReturnAddress"},
      {qenTriggeredEvent::getEVENT_DESTINATIONMetaEnum(), "EVENT_DESTINATION", 4, "EVENT_DEST_ALL"},
      {qenSpawnTrigger::getPLACER_SELECTIONMetaEnum(), "PLACER_SELECTION", -1, "NO_SELECTION"},
  };
  for (const EnumCase& e : enums) {
    ASSERT_NE(e.metaEnum, nullptr) << e.name;
    EXPECT_STREQ(e.metaEnum->getName(), e.name);
    EXPECT_STREQ(e.metaEnum->getEnumName(e.value), e.valueName);
  }
}

}  // namespace triggerKindsRegistrationTest
