// Every class of the AI support and the work stations: base, abstract flag and declared fields
// in order; which fields stay out of files and packets; the debug object's replicated fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/ai/qenAIConfig.h"
#include "GameModel/ai/qenAPFParameters.h"
#include "GameModel/encounters/ai/qenAIDebugObject.h"
#include "GameModel/encounters/ai/qenAIPersonality.h"
#include "GameModel/encounters/qenStationInstance.h"
#include "GameModel/encounters/stations/qenServerAnimationDatabase.h"
#include "GameModel/encounters/stations/qenStationManager.h"
#include "GameModel/encounters/stations/qenStationNugget.h"
#include "GameModel/encounters/stations/qenStationPosition.h"
#include "GameModel/encounters/stations/qenStationType.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igMetaObject.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

TEST(AIAndStationRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenAIConfig::getClassMetaSafe,
       "qenAIConfig",
       "qenConfiguration",
       false,
       {"_handledEventNames:igStringMetaField",
        "_handledEvents:igObjectRefMetaField",
        "_targetSelectionInterval:igFloatArrayMetaField",
        "_hateUpdateInterval:igFloatMetaField",
        "_movementCheckInterval:igFloatMetaField",
        "_maxEfficiencyUpdateInterval:igFloatArrayMetaField",
        "_maxTurningUpdateInterval:igFloatArrayMetaField",
        "_stateUpdateInterval:igFloatArrayMetaField",
        "_debugUpdateInterval:igFloatArrayMetaField",
        "_minimumHate:igFloatMetaField",
        "_attackLimit:igIntArrayMetaField",
        "_rudderChoices:igIntArrayMetaField",
        "_speedChoices:igIntArrayMetaField",
        "_maxHostileAgents:igIntArrayMetaField",
        "_maxRudderPercent:igFloatArrayMetaField",
        "_maxPathErrorM:igFloatArrayMetaField",
        "_maxWaypointHitDistM:igFloatArrayMetaField",
        "_maxWaypointPassDistM:igFloatArrayMetaField",
        "_maxAPFCareDistM:igFloatArrayMetaField",
        "_maxAPFCareSpeedKnots:igFloatArrayMetaField",
        "_minIslandDistMult:igFloatMetaField",
        "_minIslandParallelDistMult:igFloatMetaField",
        "_minBoardingDistanceM:igFloatMetaField",
        "_maxBoardingDistanceM:igFloatMetaField",
        "_goodEscortDistanceMult:igFloatMetaField",
        "_islandWeight:igFloatMetaField",
        "_parallelIslandWeight:igFloatMetaField",
        "_minCannonState:igEnumMetaField",
        "_lookAheadDistanceM:igFloatArrayMetaField",
        "_lookAheadTimeMax:igFloatArrayMetaField",
        "_maxCachedFuturePositionAge:igFloatMetaField",
        "_minTackingDivisionLengthM:igFloatMetaField",
        "_minSeekingRepathDistanceM:igFloatMetaField",
        "_debugHateListLimit:igIntMetaField",
        "_debugEscortListLimit:igIntMetaField",
        "_debugFriendListLimit:igIntMetaField",
        "_potentialDiffListLimit:igIntMetaField",
        "_pathfindShapeRadius:igFloatArrayMetaField",
        "_pathfindUseSmoothing:igBoolArrayMetaField",
        "_pathfindMinSectionLengthM:igFloatArrayMetaField",
        "_pathfindTurnDegrees1:igFloatArrayMetaField",
        "_pathfindTurnDegrees2:igFloatArrayMetaField",
        "_maxStationRotError:igFloatMetaField",
        "_automatonSearchInterval:igFloatMetaField",
        "_automatonIdleLoopLength:igFloatMetaField",
        "_maxStuckCount:igIntMetaField",
        "_minEnergyPercent:igFloatMetaField",
        "_energyRecoveryMult:igFloatMetaField",
        "_attackValueMult:igFloatMetaField",
        "_minAttackSlotRadiusM:igFloatMetaField",
        "_maxAttackSlotRadiusM:igFloatMetaField",
        "_attackSlotCount:igUnsignedIntMetaField",
        "_attackSlotOffsetRad:igFloatMetaField",
        "_maxAttackSlotOccupants:igUnsignedIntMetaField",
        "_idealAttackSlotOccupants:igUnsignedIntMetaField",
        "_shipMinSpeedPercentages:igFloatArrayMetaField",
        "_shipMaxSpeedPercentages:igFloatArrayMetaField",
        "_avatarMinSpeedPercentages:igFloatArrayMetaField",
        "_avatarMaxSpeedPercentages:igFloatArrayMetaField",
        "_surrender25AcceptPercentage:igFloatMetaField",
        "_surrender50AcceptPercentage:igFloatMetaField",
        "_TTDMinSampleTime:igFloatArrayMetaField",
        "_TTDMaxSampleTime:igFloatArrayMetaField",
        "_minSurrenderTTD:igFloatArrayMetaField",
        "_maxSurrenderTTD:igFloatArrayMetaField",
        "_minSurrenderTargetTime:igFloatArrayMetaField",
        "_maxSurrenderTimeSinceLastDamage:igFloatMetaField",
        "_surrenderDelay:igFloatMetaField",
        "_displayDebugInfo:igBoolMetaField",
        "_defaultSpawnDistanceScalar:igFloatMetaField",
        "_validateAllSkills:igBoolMetaField",
        "_countSpawnsWhenCalculatingOSShipLevel:igBoolMetaField",
        "_countGroupmatesWhenCalculatingOSShipLevel:igBoolMetaField"}},
      {&qenAIPersonality::getClassMetaSafe,
       "qenAIPersonality",
       "igNamedObject",
       false,
       {"_basePersonality:igStringMetaField",
        "_skillFileOverride:igStringMetaField",
        "_skillUseDelayMin:igFloatMetaField",
        "_skillUseDelayMax:igFloatMetaField",
        "_spotHateValue:igFloatMetaField",
        "_attackHateValues:igFloatArrayMetaField",
        "_boardHateValues:igFloatArrayMetaField",
        "_timeHateValue:igFloatMetaField",
        "_minimumAttackValue:igFloatMetaField",
        "_maximumAttackReputation:igEnumMetaField",
        "_maxPositiveLevelDiff:igIntMetaField",
        "_maxNegativeLevelDiff:igIntMetaField",
        "_baseState:igEnumMetaField",
        "_defaultHostileState:igEnumMetaField",
        "_idleReactionRangeM:igFloatMetaField",
        "_movingReactionRangeM:igFloatMetaField",
        "_patrolReactionRangeM:igFloatMetaField",
        "_escortReactionRangeM:igFloatMetaField",
        "_workingReactionRangeM:igFloatMetaField",
        "_aggressionResponseRangeM:igFloatMetaField",
        "_activeDisregardRangeM:igFloatMetaField",
        "_switchRoomsForEscortTarget:igBoolMetaField",
        "_switchRoomsForAttackTarget:igBoolMetaField",
        "_idleReactionHate:igFloatMetaField",
        "_movingReactionHate:igFloatMetaField",
        "_patrolReactionHate:igFloatMetaField",
        "_escortReactionHate:igFloatMetaField",
        "_workingReactionHate:igFloatMetaField",
        "_activeDisregardHate:igFloatMetaField",
        "_attackValueHateExponent:igFloatMetaField",
        "_attackValueDistExponent:igFloatMetaField",
        "_openAttackSlotPercentExponent:igFloatMetaField",
        "_currentTargetHatePercentBonus:igFloatMetaField",
        "_reciprocalTargetHatePercentBonus:igFloatMetaField",
        "_grapplingDesiredSuccess:igFloatMetaField",
        "_minBoardingTargetCrewRatio:igFloatMetaField",
        "_maxBoardingTargetCrewPercent:igFloatMetaField",
        "_idealAvoidingDistM:igFloatMetaField",
        "_idealMinTargetRangeMult:igFloatMetaField",
        "_idealMaxTargetRangeMult:igFloatMetaField",
        "_idealTargetRangeMultBuffer:igFloatMetaField",
        "_minNeutralAvoidanceDistMult:igFloatMetaField",
        "_minFriendlyAvoidanceDistMult:igFloatMetaField",
        "_minHostileDistMult:igFloatMetaField",
        "_idealEscortDistMult:igFloatMetaField",
        "_escortWaitDistMult:igFloatMetaField",
        "_minAnchorDistM:igFloatMetaField",
        "_maxAnchorDistM:igFloatMetaField",
        "_maxFriendlyDistM:igFloatMetaField",
        "_friendlyDistBufferM:igFloatMetaField",
        "_escortStyle:igEnumMetaField",
        "_aimPointMinHealthPercent:igFloatArrayMetaField",
        "_hostileYawWeight:igFloatMetaField",
        "_hostileDistanceWeight:igFloatMetaField",
        "_hostileDirWeight:igFloatMetaField",
        "_targetOffensiveYawWeight:igFloatMetaField",
        "_targetOffensiveDistanceWeight:igFloatMetaField",
        "_targetOffensiveDirWeight:igFloatMetaField",
        "_targetDefensiveYawWeight:igFloatMetaField",
        "_targetDefensiveDistanceWeight:igFloatMetaField",
        "_boardingDistanceWeight:igFloatMetaField",
        "_boardingHeadingWeight:igFloatMetaField",
        "_boardingMatchHeadingWeight:igFloatMetaField",
        "_boardingMatchSpeedWeight:igFloatMetaField",
        "_escortGoalHeadingWeight:igFloatMetaField",
        "_escortAllyHeadingWeight:igFloatMetaField",
        "_escortDistanceWeight:igFloatMetaField",
        "_allyHeadingWeight:igFloatMetaField",
        "_allyDistanceWeight:igFloatMetaField",
        "_movingPathDistanceWeight:igFloatMetaField",
        "_movingGoalDistanceWeight:igFloatMetaField",
        "_movingHeadingWeight:igFloatMetaField",
        "_movingCurrentGoalWeight:igFloatMetaField",
        "_movingNextGoalWeight:igFloatMetaField",
        "_windCostMult:igFloatMetaField",
        "_maxPursuitTime:igFloatMetaField",
        "_pursuitResetTime:igFloatMetaField",
        "_maxSurrenderTTDRatio:igFloatMetaField",
        "_AI_STATE_IDLE_Weights:igFloatArrayMetaField",
        "_AI_STATE_AVOIDING_Weights:igFloatArrayMetaField",
        "_AI_STATE_ATTACKING_Weights:igFloatArrayMetaField",
        "_AI_STATE_BOARDING_Weights:igFloatArrayMetaField",
        "_AI_STATE_ESCORTING_Weights:igFloatArrayMetaField",
        "_AI_STATE_ESCORTING_WAITING_Weights:igFloatArrayMetaField",
        "_AI_STATE_MOVING_Weights:igFloatArrayMetaField",
        "_AI_STATE_PATROLLING_Weights:igFloatArrayMetaField",
        "_AI_STATE_WORKING_Weights:igFloatArrayMetaField",
        "_AI_STATE_IDLE_AimPriority:igEnumArrayMetaField",
        "_AI_STATE_AVOIDING_AimPriority:igEnumArrayMetaField",
        "_AI_STATE_ATTACKING_AimPriority:igEnumArrayMetaField",
        "_AI_STATE_BOARDING_AimPriority:igEnumArrayMetaField",
        "_AI_STATE_ESCORTING_AimPriority:igEnumArrayMetaField",
        "_AI_STATE_ESCORTING_WAITING_AimPriority:igEnumArrayMetaField",
        "_AI_STATE_MOVING_AimPriority:igEnumArrayMetaField",
        "_AI_STATE_PATROLLING_AimPriority:igEnumArrayMetaField",
        "_AI_STATE_WORKING_AimPriority:igEnumArrayMetaField",
        "_AI_STATE_IDLE_MinMovementSpeed:igEnumMetaField",
        "_AI_STATE_AVOIDING_MinMovementSpeed:igEnumMetaField",
        "_AI_STATE_ATTACKING_MinMovementSpeed:igEnumMetaField",
        "_AI_STATE_BOARDING_MinMovementSpeed:igEnumMetaField",
        "_AI_STATE_ESCORTING_MinMovementSpeed:igEnumMetaField",
        "_AI_STATE_ESCORTING_WAITING_MinMovementSpeed:igEnumMetaField",
        "_AI_STATE_MOVING_MinMovementSpeed:igEnumMetaField",
        "_AI_STATE_PATROLLING_MinMovementSpeed:igEnumMetaField",
        "_AI_STATE_WORKING_MinMovementSpeed:igEnumMetaField",
        "_AI_STATE_IDLE_MaxMovementSpeed:igEnumMetaField",
        "_AI_STATE_AVOIDING_MaxMovementSpeed:igEnumMetaField",
        "_AI_STATE_ATTACKING_MaxMovementSpeed:igEnumMetaField",
        "_AI_STATE_BOARDING_MaxMovementSpeed:igEnumMetaField",
        "_AI_STATE_ESCORTING_MaxMovementSpeed:igEnumMetaField",
        "_AI_STATE_ESCORTING_WAITING_MaxMovementSpeed:igEnumMetaField",
        "_AI_STATE_MOVING_MaxMovementSpeed:igEnumMetaField",
        "_AI_STATE_PATROLLING_MaxMovementSpeed:igEnumMetaField",
        "_AI_STATE_WORKING_MaxMovementSpeed:igEnumMetaField"}},
      {&qenAIPersonalityMap::getClassMetaSafe, "qenAIPersonalityMap", "igObjectList", false, {}},
      {&qenAPFParameters::getClassMetaSafe,
       "qenAPFParameters",
       "igObject",
       false,
       {"_idealEscortDistMult:igFloatMetaField",
        "_idealMinTargetRangeMult:igFloatMetaField",
        "_idealMaxTargetRangeMult:igFloatMetaField",
        "_idealTargetRangeMultBuffer:igFloatMetaField",
        "_minNeutralAvoidanceDistMult:igFloatMetaField",
        "_maxFriendlyDistM:igFloatMetaField",
        "_friendlyDistBufferM:igFloatMetaField",
        "_hostileYawWeight:igFloatMetaField",
        "_hostileDistanceWeight:igFloatMetaField",
        "_hostileDirWeight:igFloatMetaField",
        "_hostileTargetDirWeight:igFloatMetaField",
        "_targetOffensiveYawWeight:igFloatMetaField",
        "_targetOffensiveDistanceWeight:igFloatMetaField",
        "_targetOffensiveDirWeight:igFloatMetaField",
        "_targetDefensiveYawWeight:igFloatMetaField",
        "_targetDefensiveDistanceWeight:igFloatMetaField",
        "_targetAvoidWeight:igFloatMetaField",
        "_targetAttackWeight:igFloatMetaField",
        "_boardingDistanceWeight:igFloatMetaField",
        "_boardingHeadingWeight:igFloatMetaField",
        "_boardingMatchHeadingWeight:igFloatMetaField",
        "_boardingMatchSpeedWeight:igFloatMetaField",
        "_escortGoalHeadingWeight:igFloatMetaField",
        "_escortAllyHeadingWeight:igFloatMetaField",
        "_escortDistanceWeight:igFloatMetaField",
        "_allyHeadingWeight:igFloatMetaField",
        "_allyDistanceWeight:igFloatMetaField",
        "_movingPathDistanceWeight:igFloatMetaField",
        "_movingGoalDistanceWeight:igFloatMetaField",
        "_movingHeadingWeight:igFloatMetaField",
        "_windCostMult:igFloatMetaField",
        "_yawLimitAPFValue:igFloatMetaField",
        "_minBoardingDistanceM:igFloatMetaField",
        "_maxBoardingDistanceM:igFloatMetaField",
        "_maxCareDistM:igFloatMetaField",
        "_maxCareSpeedKnots:igFloatMetaField",
        "_escortOffset:igVec3fMetaField",
        "_bowChaserMult:igFloatMetaField",
        "_sternChaserMult:igFloatMetaField",
        "_inIdealRange:igBoolMetaField",
        "_aiState:igEnumMetaField"}},
      {&qenAIDebugEntryList::getClassMetaSafe, "qenAIDebugEntryList", "igDataList", false, {}},
      {&qenAIDebugLineList::getClassMetaSafe, "qenAIDebugLineList", "igDataList", false, {}},
      {&qenAIDebugObject::getClassMetaSafe,
       "qenAIDebugObject",
       "qenSharedObject",
       false,
       {"_objectID:igLongMetaField",
        "_controlType:igEnumMetaField",
        "_state:igEnumMetaField",
        "_persona:igStringMetaField",
        "_personality:igStringMetaField",
        "_skillFile:igStringMetaField",
        "_miniHateList:igObjectRefMetaField",
        "_miniFriendList:igObjectRefMetaField",
        "_miniEscortList:igObjectRefMetaField",
        "_potentials:igObjectRefMetaField",
        "_potentialDiffs:igObjectRefMetaField",
        "_lineListMovement:igObjectRefMetaField",
        "_lineListPrediction:igObjectRefMetaField",
        "_lineListClearedGoals:igObjectRefMetaField",
        "_lineListNextGoal:igObjectRefMetaField",
        "_lineListServerPosition:igObjectRefMetaField",
        "_curPotential:igFloatMetaField",
        "_targetPotential:igFloatMetaField",
        "_rudder:igFloatMetaField",
        "_speed:igFloatMetaField",
        "_lookAheadTime:igFloatMetaField",
        "_efficiencyInterval:igFloatMetaField",
        "_turningInterval:igFloatMetaField",
        "_currentStation:igStringMetaField",
        "_atStation:igBoolMetaField",
        "_currentStationAction:igStringMetaField",
        "_stuckCount:igIntMetaField",
        "_pathError:igFloatMetaField",
        "_waypointDist:igFloatMetaField",
        "_seeking:igBoolMetaField",
        "_lastSkillUsed:igStringMetaField",
        "_attachmentList:igStringMetaField",
        "_avatarPosition:igVec3fMetaField",
        "_avatarHeading:igFloatMetaField",
        "_avatarSpeed:igFloatMetaField",
        "_infoString:igObjectRefMetaField"}},
      {&qenAIAvatarDebugObject::getClassMetaSafe, "qenAIAvatarDebugObject", "qenAIDebugObject", false, {}},
      {&qenStationEventHandler::getClassMetaSafe,
       "qenStationEventHandler",
       "igObject",
       false,
       {"_eventName:igStringMetaField", "_eventId:igUnsignedIntMetaField", "_actions:igObjectRefMetaField",
        "_nextEvent:igStringMetaField", "_nextEventId:igUnsignedIntMetaField", "_isLooping:igBoolMetaField",
        "_interruption:igBoolMetaField", "_turnTowardEvent:igBoolMetaField", "_results:igObjectRefMetaField",
        "_attachments:igObjectRefMetaField", "_randomActionLists:igObjectRefMetaField"}},
      {&qenStationEventHandlerList::getClassMetaSafe, "qenStationEventHandlerList", "igObjectList", false, {}},
      {&qenStationType::getClassMetaSafe,
       "qenStationType",
       "igObject",
       false,
       {"_stationName:igStringMetaField",
        "_parentName:igStringMetaField",
        "_copiedFromParent:igBoolMetaField",
        "_exclusive:igBoolMetaField",
        "_priority:igIntMetaField",
        "_fidgetChance:igFloatMetaField",
        "_leaveChance:igFloatMetaField",
        "_despawnChance:igFloatMetaField",
        "_eventHandlers:igObjectRefMetaField",
        "_attachments:igObjectRefMetaField",
        "_sound:igStringMetaField",
        "_roles:igObjectRefMetaField",
        "_activateEvents:igObjectRefMetaField",
        "_deactivateEvents:igObjectRefMetaField",
        "_roleIds:igObjectRefMetaField",
        "_activateEventIds:igObjectRefMetaField",
        "_deactivateEventIds:igObjectRefMetaField",
        "_idleAnimations:igObjectRefMetaField",
        "_idleActions:igObjectRefMetaField",
        "_showShadow:igBoolMetaField"}},
      {&qenStationTypeList::getClassMetaSafe, "qenStationTypeList", "igObjectList", false, {"_name:igStringMetaField"}},
      {&qenStationTypeListMap::getClassMetaSafe, "qenStationTypeListMap", "igObjectList", false, {}},
      {&qenStationPosition::getClassMetaSafe,
       "qenStationPosition",
       "igObject",
       false,
       {"_typeName:igStringMetaField", "_locator:igMatrix44fMetaField", "_batteryId:igIntMetaField",
        "_cannonId:igIntMetaField"}},
      {&qenStationPositionList::getClassMetaSafe, "qenStationPositionList", "igObjectList", false, {}},
      {&qenStationInstance::getClassMetaSafe,
       "qenStationInstance",
       "igObject",
       true,
       {"_position:igObjectRefMetaField", "_stationType:igObjectRefMetaField", "_active:igBoolMetaField",
        "_currentActions:igObjectRefMetaField", "_currentHandler:igObjectRefMetaField",
        "_hasEventLocation:igBoolMetaField", "_eventLocation:igVec3fMetaField"}},
      {&qenStationInstanceList::getClassMetaSafe, "qenStationInstanceList", "igObjectList", false, {}},
      {&qenStationManager::getClassMetaSafe,
       "qenStationManager",
       "igObject",
       false,
       {"_stations:igObjectRefMetaField", "_roleList:igObjectRefMetaField", "_openStations:igObjectRefMetaField"}},
      {&qenStationNugget::getClassMetaSafe,
       "qenStationNugget",
       "qenNugget",
       false,
       {"_stationTypes:igObjectRefMetaField"}},
      {&qenServerAnimation::getClassMetaSafe,
       "qenServerAnimation",
       "igNamedObject",
       false,
       {"_duration:igFloatMetaField", "_looping:igBoolMetaField"}},
      {&qenServerAnimationList::getClassMetaSafe, "qenServerAnimationList", "igObjectList", false, {}},
      {&qenServerAnimationDatabase::getClassMetaSafe,
       "qenServerAnimationDatabase",
       "igInfo",
       false,
       {"_animations:igObjectRefMetaField"}},
      {&qenServerAnimationDatabaseMgr::getClassMetaSafe, "qenServerAnimationDatabaseMgr", "igObjectList", false, {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST(AIAndStationRegistration, ComputedFieldsStayOutOfFilesAndPackets) {
  libGameModel_arkRegister();
  const struct {
    igMetaObject* meta;
    std::vector<const char*> transient;
  } cases[] = {
      {qenAIConfig::getClassMetaSafe(), {"_handledEvents"}},
      {qenAPFParameters::getClassMetaSafe(),
       {"_hostileTargetDirWeight", "_maxCareDistM", "_maxCareSpeedKnots", "_escortOffset", "_bowChaserMult",
        "_sternChaserMult", "_inIdealRange", "_aiState"}},
      {qenStationEventHandler::getClassMetaSafe(), {"_eventId", "_nextEventId"}},
      {qenStationType::getClassMetaSafe(), {"_roleIds", "_activateEventIds", "_deactivateEventIds"}},
  };
  for (const auto& c : cases) {
    for (int32_t i = c.meta->getInheritedFieldCount(); i < c.meta->getMetaFieldCount(); ++i) {
      const igMetaField* field = c.meta->getIndexedMetaField(i);
      bool listed = false;
      for (const char* name : c.transient) listed |= std::string(name) == field->getName();
      EXPECT_EQ(field->isPersistent(), !listed) << c.meta->getName() << " " << field->getName();
    }
  }
}

TEST(AIAndStationRegistration, DefaultsOfTheNewObjects) {
  libGameModel_arkRegister();
  igSmartPointer<qenAIPersonality> personality = qenAIPersonality::_instantiateRef();
  EXPECT_EQ(personality->getTimeHateValue(), -2.0f);
  EXPECT_EQ(personality->getMaximumAttackReputation(), qenEnums::FR_LOVED);
  EXPECT_EQ(personality->getActiveDisregardRangeM(), 1500.0f);
  EXPECT_EQ(personality->getMaxMovementSpeed(qenEnums::AI_STATE_WORKING), qenEnums::SPEED_FAST);
  EXPECT_EQ(personality->getEscortStyle(), qenAIPersonality::AI_ESCORT_FOLLOW);
  igSmartPointer<qenAIDebugObject> debug = qenAIDebugObject::_instantiateRef();
  EXPECT_EQ(debug->getObjectID(), -1);
  EXPECT_EQ(debug->getControlType(), qenEnums::ACTOR_NONE);
  EXPECT_EQ(debug->_potentials, nullptr);
  EXPECT_EQ(debug->getAttachmentList(), nullptr);
  igSmartPointer<qenStationType> type = qenStationType::_instantiateRef();
  EXPECT_TRUE(type->getExclusive());
  EXPECT_EQ(type->getPriority(), 100);
  EXPECT_TRUE(type->getShowShadow());
  igSmartPointer<qenStationEventHandler> handler = qenStationEventHandler::_instantiateRef();
  EXPECT_EQ(handler->getEventId(), kStationNoEvent);
  EXPECT_EQ(handler->getNextEventId(), kStationNoEvent);
  igSmartPointer<qenStationPosition> position = qenStationPosition::_instantiateRef();
  EXPECT_EQ(position->getBatteryId(), -1);
  EXPECT_EQ(position->getCannonId(), -1);
  EXPECT_TRUE(position->getLocator().isIdentity());
  EXPECT_STREQ(qenAIConfig::HATE_EVENT_STRINGS[qenAIConfig::AI_HATE_BOARDING], "boarded");
  EXPECT_STREQ(qenAIConfig::getAIVictimTypeMetaEnum()->getEnumName(qenAIConfig::AI_VICTIM_TYPE_FRIENDLY),
               "AI_VICTIM_TYPE_FRIENDLY");
}

class AIDebugReplication : public GameModelTest {};

// The debug object travels packed by its call; as a shared object it replicates every value field
// it declares, in order (its lists are no shared objects), the avatar variant adding none.
TEST_F(AIDebugReplication, EveryValueFieldIsSentUpdatedAndStored) {
  for (igMetaObject* meta : {qenAIDebugObject::getClassMetaSafe(), qenAIAvatarDebugObject::getClassMetaSafe()}) {
    qenSharedMeta* classData = addClass(meta == qenAIDebugObject::getClassMetaSafe() ? 160 : 161, meta);
    ASSERT_NE(classData, nullptr);
    const std::vector<std::string> fields = replicatedFieldsOf(classData);
    std::vector<std::string> expected;
    igMetaObject* own = qenAIDebugObject::getClassMetaSafe();
    for (int32_t i = own->getInheritedFieldCount(); i < own->getMetaFieldCount(); ++i) {
      const igMetaField* field = own->getIndexedMetaField(i);
      if (igObjectRefMetaField::dynamicCast(const_cast<igMetaField*>(field)) == nullptr)
        expected.push_back(std::string(field->getName()) + " 1 1 1");
    }
    ASSERT_EQ(expected.size(), 25u);
    ASSERT_GE(fields.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(fields.end() - static_cast<std::ptrdiff_t>(expected.size()), fields.end()),
              expected)
        << ::testing::PrintToString(fields);
  }
}
