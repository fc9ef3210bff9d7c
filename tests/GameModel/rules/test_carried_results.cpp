// The result kinds carried for the servers: their registered shapes, their defaults, fixed
// answers and default descriptions; external copies; fallback loci; the exit result's lines;
// and the follower spawn configuration.
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenFollowerAISpawnConfig.h"
#include "GameModel/rules/qenAIResults.h"
#include "GameModel/rules/qenDelayedResult.h"
#include "GameModel/rules/qenExternalResult.h"
#include "GameModel/rules/qenProcManager.h"
#include "GameModel/rules/qenResultListResult.h"
#include "GameModel/rules/qenShipResults.h"
#include "GameModel/rules/qenWorldResults.h"
#include "GameModel/ships/config/qenShipCustomization.h"
#include "ResultFamilyTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace carriedResults {

const char* const kRef = ":igObjectRefMetaField";
std::string ref(const char* name) { return std::string(name) + kRef; }

TEST(ResultFamiliesRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenResultListResult::getClassMetaSafe, "qenResultListResult", "qenResult", false, {ref("_results")}},
      {&qenRandomResultList::getClassMetaSafe,
       "qenRandomResultList",
       "qenResult",
       false,
       {ref("_results"), "_allowRepeats:igBoolMetaField", "_count:igIntMetaField"}},
      {&qenWeightedResult::getClassMetaSafe,
       "qenWeightedResult",
       "qenResultListResult",
       false,
       {"_weight:igFloatMetaField"}},
      {&qenWeightedRandomResultList::getClassMetaSafe,
       "qenWeightedRandomResultList",
       "qenResultListResult",
       false,
       {"_listValid:igBoolMetaField", "_listValidated:igBoolMetaField", "_totalWeight:igFloatMetaField"}},
      {&qenPickyResultListResult::getClassMetaSafe,
       "qenPickyResultListResult",
       "qenResultListResult",
       false,
       {ref("_reqList")}},
      {&qenSpawnGroupResultListResult::getClassMetaSafe,
       "qenSpawnGroupResultListResult",
       "qenResultListResult",
       false,
       {"_spawnGroupName:igStringMetaField"}},
      {&qenAOEResultListResult::getClassMetaSafe,
       "qenAOEResultListResult",
       "qenResultListResult",
       false,
       {"_targetType:igEnumMetaField", "_rangeM:igFloatMetaField", "_checkParticipant:igBoolMetaField",
        "_checkLineOfSight:igBoolMetaField", "_arc:igFloatMetaField", "_arcOffset:igFloatMetaField"}},
      {&qenRemoteMissionResultListResult::getClassMetaSafe,
       "qenRemoteMissionResultListResult",
       "qenResultListResult",
       false,
       {}},
      {&qenDelayedResultListResult::getClassMetaSafe,
       "qenDelayedResultListResult",
       "qenResultListResult",
       false,
       {"_delayTime:igIntMetaField", ref("_timerList")}},
      {&qenDelayedResultTimer::getClassMetaSafe,
       "qenDelayedResultTimer",
       "qenPulseObject",
       false,
       {"_delay:igIntMetaField", ref("_resultList"), ref("_params")}},
      {&qenDelayedTimerList::getClassMetaSafe, "qenDelayedTimerList", "igObjectList", false, {}},
      {&qenProcManagerBase::getClassMetaSafe, "qenProcManagerBase", "igObject", false, {}},
      {&qenProcArguments::getClassMetaSafe,
       "qenProcArguments",
       "igObject",
       false,
       {ref("_actorNom"), ref("_actorAcc"), ref("_actorDat"), "_value:igDoubleMetaField", "_string:igStringMetaField",
        ref("_result")}},
      {&qenAwardFactionProcArgs::getClassMetaSafe,
       "qenAwardFactionProcArgs",
       "qenProcArguments",
       false,
       {ref("_faction"), "_points:igFloatMetaField", "_applyToGroup:igBoolMetaField"}},
      {&qenResAwardFaction::getClassMetaSafe,
       "qenResAwardFaction",
       "qenResult",
       false,
       {"_factionName:igStringMetaField", "_points:igFloatMetaField", ref("_faction")}},
      {&qenProcResult::getClassMetaSafe,
       "qenProcResult",
       "qenResultListResult",
       false,
       {"_minVolleySize:igIntMetaField", "_batteryType:igEnumMetaField", "_weaponType:igEnumMetaField",
        "_weaponSubType:igEnumMetaField", "_procType:igEnumMetaField", "_runOnSelf:igBoolMetaField"}},
      {&qenExternalResult::getClassMetaSafe,
       "qenExternalResult",
       "qenResult",
       true,
       {ref("_requirements"), ref("_targetRequirements"), "_useNpc:igBoolMetaField", "_useSource:igBoolMetaField",
        "_targetSource:igBoolMetaField", "_randomTarget:igBoolMetaField", "_useOwner:igBoolMetaField",
        "_targetOwner:igBoolMetaField"}},
      {&qenExternalListResult::getClassMetaSafe,
       "qenExternalListResult",
       "qenExternalResult",
       false,
       {ref("_resultList")}},
      {&qenExternalAliasResult::getClassMetaSafe,
       "qenExternalAliasResult",
       "qenExternalResult",
       false,
       {"_listName:igStringMetaField"}},
      {&qenAdaptedResult::getClassMetaSafe,
       "qenAdaptedResult",
       "qenResult",
       false,
       {"_adaptType:igEnumMetaField", "_adaptName:igStringMetaField", ref("_resultTemplate")}},
      {&qenGenericZoneServerResult::getClassMetaSafe,
       "qenGenericZoneServerResult",
       "qenResult",
       true,
       {"_description:igStringMetaField"}},
      {&qenResAddRmtPoints::getClassMetaSafe,
       "qenResAddRmtPoints",
       "qenGenericZoneServerResult",
       false,
       {"_points:igIntMetaField"}},
      {&qenResAddCharacterSlots::getClassMetaSafe,
       "qenResAddCharacterSlots",
       "qenGenericZoneServerResult",
       false,
       {"_slots:igIntMetaField"}},
      {&qenResDespawnAllFollowers::getClassMetaSafe,
       "qenResDespawnAllFollowers",
       "qenGenericZoneServerResult",
       false,
       {"_leaveDerelict:igBoolMetaField"}},
      {&qenResDespawnFollowerAI::getClassMetaSafe,
       "qenResDespawnFollowerAI",
       "qenGenericZoneServerResult",
       false,
       {"_leaveDerelict:igBoolMetaField", "_personaName:igStringMetaField"}},
      {&qenResWindDirection::getClassMetaSafe,
       "qenResWindDirection",
       "qenResult",
       false,
       {"_degrees:igFloatMetaField", "_windSpeed:igFloatMetaField"}},
      {&qenResWindDirectionRelative::getClassMetaSafe,
       "qenResWindDirectionRelative",
       "qenResult",
       false,
       {"_degrees:igFloatMetaField"}},
      {&qenResShipAppearance::getClassMetaSafe, "qenResShipAppearance", "qenResult", false, {ref("_customization")}},
      {&qenResRemoveBoardingWaves::getClassMetaSafe,
       "qenResRemoveBoardingWaves",
       "qenResult",
       false,
       {"_waveCount:igIntMetaField"}},
      {&qenResRetreatFromBoarding::getClassMetaSafe,
       "qenResRetreatFromBoarding",
       "qenResult",
       false,
       {"_replaceInWorld:igBoolMetaField"}},
      {&qenResSpawnFollowerAI::getClassMetaSafe,
       "qenResSpawnFollowerAI",
       "qenResult",
       false,
       {"_personaName:igStringMetaField", ref("_spawnConfig")}},
      {&qenResDespawnAI::getClassMetaSafe, "qenResDespawnAI", "qenResult", false, {"_leaveDerelict:igBoolMetaField"}},
      {&qenResPushAIState::getClassMetaSafe, "qenResPushAIState", "qenResult", false, {"_aiState:igEnumMetaField"}},
      {&qenResPopAIState::getClassMetaSafe, "qenResPopAIState", "qenResult", false, {"_aiState:igEnumMetaField"}},
      {&qenResSetPersonality::getClassMetaSafe,
       "qenResSetPersonality",
       "qenResult",
       false,
       {"_personality:igStringMetaField", "_controlType:igEnumMetaField"}},
      {&qenResForceAIAttackPartcipant::getClassMetaSafe, "qenResForceAIAttackPartcipant", "qenResult", false, {}},
      {&qenResRotateTowardsTarget::getClassMetaSafe,
       "qenResRotateTowardsTarget",
       "qenResult",
       false,
       {"_rotationOffset:igIntMetaField", "_placerName:igStringMetaField"}},
      {&qenResLeaveCurrentAgentState::getClassMetaSafe, "qenResLeaveCurrentAgentState", "qenResult", false, {}},
      {&qenResEscort::getClassMetaSafe,
       "qenResEscort",
       "qenResult",
       false,
       {"_baseEscortValue:igFloatMetaField", "_scrambleTargets:igBoolMetaField"}},
      {&qenResClearEscorts::getClassMetaSafe, "qenResClearEscorts", "qenResult", false, {}},
      {&qenResTargetList::getClassMetaSafe, "qenResTargetList", "qenResult", false, {ref("_resultList")}},
      {&qenFollowerAISpawnConfig::getClassMetaSafe,
       "qenFollowerAISpawnConfig",
       "igObject",
       false,
       {"_owner:igEnumMetaField", "_escortTarget:igEnumMetaField", "_attackTarget:igEnumMetaField",
        "_spawnTarget:igEnumMetaField"}},
      {&qenResActivatePlacer::getClassMetaSafe,
       "qenResActivatePlacer",
       "qenResult",
       false,
       {"_placer:igStringMetaField"}},
      {&qenResActivateAndMovePlacer::getClassMetaSafe,
       "qenResActivateAndMovePlacer",
       "qenResult",
       false,
       {"_placer:igStringMetaField", "_offset:igVec3fMetaField", "_rotation:igFloatMetaField"}},
      {&qenResSetGoalPlacer::getClassMetaSafe,
       "qenResSetGoalPlacer",
       "qenResult",
       false,
       {"_goalPlacer:igStringMetaField"}},
      {&qenResUseExit::getClassMetaSafe, "qenResUseExit", "qenResult", false, {"_exitName:igStringMetaField"}},
      {&qenResSetDefaultStationType::getClassMetaSafe,
       "qenResSetDefaultStationType",
       "qenResult",
       false,
       {"_stationType:igStringMetaField"}},
      {&qenResSetPlayerFallback::getClassMetaSafe,
       "qenResSetPlayerFallback",
       "qenResult",
       false,
       {"_locus:igStringMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
  EXPECT_STREQ(getADAPT_TYPEMetaEnum()->getEnumName(ADAPT_ALL), "ADAPT_ALL");
  EXPECT_STREQ(getProcTypeMetaEnum()->getEnumName(PROCTYPE_MAX), "PROCTYPE_MAX");
}

class CarriedResults : public GameModelTest {};

// Per concrete kind: its side, its fixed answers on an empty context, its default description.
TEST_F(CarriedResults, EveryKindAnswersItsSideFixedCodesAndDefaultDescription) {
  libGameModel_arkRegister();
  const Error invalid = ErrorCode::RequirementInvalid;
  struct Row {
    igMetaObject* meta;
    RESULT_TYPE side;
    Error validation;
    Error application;
    const char* description;
  } rows[] = {
      {qenResultListResult::getClassMetaSafe(), RES_UNKNOWN, ErrorCode::None, ErrorCode::None, ""},
      {qenRandomResultList::getClassMetaSafe(), RES_ZONE, ErrorCode::None, ErrorCode::None,
       "Execute 1 of 0 results, allowing repeats"},
      {qenRemoteMissionResultListResult::getClassMetaSafe(), RES_ZONE, ErrorCode::None, ErrorCode::None, ""},
      {qenExternalListResult::getClassMetaSafe(), RES_ZONE, invalid, ErrorCode::None,
       "Execute an embedded list of other results"},
      {qenExternalAliasResult::getClassMetaSafe(), RES_ZONE, invalid, ErrorCode::None,
       "Execute a list of results named "},
      {qenAdaptedResult::getClassMetaSafe(), RES_ZONE, invalid, ErrorCode::None,
       "Convert a result over to use mission server specific information"},
      {qenResAddRmtPoints::getClassMetaSafe(), RES_ZONE, ErrorCode::None, ErrorCode::Generic,
       "Add RMT points to the player's account"},
      {qenResAddCharacterSlots::getClassMetaSafe(), RES_ZONE, ErrorCode::None, ErrorCode::Generic,
       "Add character slots to the player's account"},
      {qenResDespawnAllFollowers::getClassMetaSafe(), RES_ZONE, ErrorCode::None, ErrorCode::Generic,
       "Despawn all AI followers"},
      {qenResDespawnFollowerAI::getClassMetaSafe(), RES_ZONE, ErrorCode::None, ErrorCode::Generic,
       "Despawn a follower AI"},
      {qenResWindDirection::getClassMetaSafe(), RES_ZONE, invalid, ErrorCode::None,
       "Change the wind direction to 0.00 degrees"},
      {qenResWindDirectionRelative::getClassMetaSafe(), RES_ZONE, invalid, ErrorCode::None,
       "Change the wind direction by 0.00 degrees"},
      {qenResShipAppearance::getClassMetaSafe(), RES_ZONE, invalid, ErrorCode::None, "Set a custom ship appearance"},
      {qenResRemoveBoardingWaves::getClassMetaSafe(), RES_ZONE, ErrorCode::None, ErrorCode::None,
       "Remove 1 boarding waves"},
      {qenResRetreatFromBoarding::getClassMetaSafe(), RES_ZONE, ErrorCode::None, ErrorCode::None,
       "Remove this player from boarding"},
      {qenResSpawnFollowerAI::getClassMetaSafe(), RES_ZONE, invalid, ErrorCode::None,
       "Spawn a follower AI with persona "},
      {qenResDespawnAI::getClassMetaSafe(), RES_ZONE, invalid, ErrorCode::None,
       "Despawn an AI, not leaving a derelict."},
      {qenResPushAIState::getClassMetaSafe(), RES_ZONE, invalid, ErrorCode::None,
       "Push state AI_STATE_UNKNOWN onto the AIs state stack."},
      {qenResPopAIState::getClassMetaSafe(), RES_ZONE, invalid, ErrorCode::None,
       "Pop state AI_STATE_UNKNOWN from the AIs state stack."},
      {qenResSetPersonality::getClassMetaSafe(), RES_ZONE, invalid, ErrorCode::None,
       "Set personality for ACTOR_SHIP to "},
      {qenResForceAIAttackPartcipant::getClassMetaSafe(), RES_ZONE, invalid, ErrorCode::None,
       "Forces AI to attack player."},
      {qenResRotateTowardsTarget::getClassMetaSafe(), RES_ZONE, ErrorCode::None, ErrorCode::Generic,
       "Rotate 0 degrees relative to placer: "},
      {qenResLeaveCurrentAgentState::getClassMetaSafe(), RES_ZONE, invalid, ErrorCode::None,
       "Leave our current agent state"},
      {qenResEscort::getClassMetaSafe(), RES_ZONE, invalid, ErrorCode::None,
       "Set base escort value to 0.000000, scramble = false."},
      {qenResClearEscorts::getClassMetaSafe(), RES_ZONE, invalid, ErrorCode::None, "Clear AI escort list"},
      {qenResTargetList::getClassMetaSafe(), RES_ZONE, invalid, ErrorCode::None, "Results to apply to target"},
      {qenResActivatePlacer::getClassMetaSafe(), RES_ZONE, ErrorCode::None, ErrorCode::None, "Activate placer "},
      {qenResActivateAndMovePlacer::getClassMetaSafe(), RES_ZONE, ErrorCode::None, ErrorCode::None,
       "Activate and move  to the participant's position"},
      {qenResSetGoalPlacer::getClassMetaSafe(), RES_ZONE, invalid, ErrorCode::None, "Goal Placer or Patrol Route: "},
      {qenResUseExit::getClassMetaSafe(), RES_ZONE, ErrorCode::None, ErrorCode::None, "Use exit "},
      {qenResSetDefaultStationType::getClassMetaSafe(), RES_ZONE, ErrorCode::NotAI, ErrorCode::None,
       "Switch AI's default station type to "},
      {qenResSetPlayerFallback::getClassMetaSafe(), RES_ZONE, invalid, ErrorCode::None,
       "Fallback locus: . Group, Any Completion, , Pri 1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.meta->getName());
    igSmartPointer<qenResult> made =
        igSmartPointer<qenResult>::adopt(qenResult::dynamicCast(row.meta->createInstance()));
    ASSERT_TRUE(made);
    igSmartPointer<qenRuleParameters> context = qenRuleParameters::_instantiateRef();
    EXPECT_EQ(made->getResultType(), row.side);
    EXPECT_EQ(made->validate(context.get()), row.validation);
    EXPECT_EQ(made->apply(context.get()), row.application);
    EXPECT_EQ(ruleText(made->getDescription()), row.description);
  }
  for (igMetaObject* abstract : {qenExternalResult::getClassMetaSafe(), qenGenericZoneServerResult::getClassMetaSafe()})
    EXPECT_EQ(abstract->createInstance(), nullptr) << abstract->getName();
}

TEST_F(CarriedResults, DefaultsAndTextsFollowTheFieldsNullAndEmptyTextsApart) {
  EXPECT_EQ(make<qenResUseExit>()->getExitName(), nullptr) << "none, not empty";
  EXPECT_STREQ(make<qenResActivatePlacer>()->getPlacer(), "");
  EXPECT_EQ(make<qenResWindDirection>()->getWindSpeed(), 30.0f);
  EXPECT_TRUE(make<qenResRetreatFromBoarding>()->getReplaceInWorld());
  EXPECT_EQ(make<qenResAddCharacterSlots>()->getSlots(), 1);
  igSmartPointer<qenResRemoveBoardingWaves> waves = qenResRemoveBoardingWaves::_instantiateRef();
  waves->setWaveCount(3);
  EXPECT_EQ(ruleText(waves->getDescription()), "Remove 3 boarding waves");
  igSmartPointer<qenResDespawnAI> despawn = qenResDespawnAI::_instantiateRef();
  despawn->setLeaveDerelict(true);
  EXPECT_EQ(ruleText(despawn->getDescription()), "Despawn an AI, leaving a derelict.");
  igSmartPointer<qenResSetPersonality> personality = qenResSetPersonality::_instantiateRef();
  personality->setControlType(qenEnums::ACTOR_FORT);
  personality->setPersonality("Cautious");
  EXPECT_EQ(ruleText(personality->getDescription()), "Set personality for ACTOR_FORT to Cautious");
  // A zone-server kind describes itself with whatever its description holds.
  igSmartPointer<qenResAddRmtPoints> points = qenResAddRmtPoints::_instantiateRef();
  points->setDescription("Fifty points");
  EXPECT_EQ(ruleText(points->getDescription()), "Fifty points");
  EXPECT_EQ(ruleText(make<qenResAddRmtPoints>()->getDescription()), "Add RMT points to the player's account");
  // The base's own default stays empty.
  EXPECT_STREQ(qenGenericZoneServerResult::getk_description()->getDefault(), "");
  // The appearance result keeps the record it is given, also when it is given again.
  igSmartPointer<qenResShipAppearance> appearance = qenResShipAppearance::_instantiateRef();
  EXPECT_EQ(appearance->getCustomization(), nullptr);
  igSmartPointer<qenShipCustomizationNP> record = make<qenShipCustomizationNP>();
  appearance->setCustomization(record.get());
  appearance->setCustomization(record.get());
  EXPECT_EQ(record->getRefCount(), 2);
  EXPECT_EQ(appearance->getCustomization(), record.get());
}

TEST_F(CarriedResults, AListHoldingAnExternalOrAdaptedResultOrAnInvalidAIResultAppliesNothing) {
  std::vector<int> record;
  const std::vector<std::function<igSmartPointer<qenResult>()>> blockers = {
      [] { return igSmartPointer<qenResult>(make<qenExternalAliasResult>()); },
      [] { return igSmartPointer<qenResult>(make<qenAdaptedResult>()); },
      [] { return igSmartPointer<qenResult>(make<qenResWindDirectionRelative>()); },
      [] { return igSmartPointer<qenResult>(make<qenResEscort>()); },
  };
  for (const auto& blocker : blockers) {
    igSmartPointer<qenResultList> list = qenResultList::_instantiateRef();
    list->append(makeRecordingResult(1, &record).get());
    list->append(blocker().get());
    EXPECT_EQ(list->apply(nullptr, RES_UNKNOWN), ErrorCode::RequirementInvalid);
  }
  EXPECT_TRUE(record.empty());
  // Turning and boarding kinds validate; their answers are not passed on.
  igSmartPointer<qenResultList> list = qenResultList::_instantiateRef();
  list->append(make<qenResRotateTowardsTarget>().get());
  list->append(make<qenResRemoveBoardingWaves>().get());
  list->append(makeRecordingResult(2, &record).get());
  EXPECT_EQ(list->apply(nullptr, RES_UNKNOWN), ErrorCode::None);
  EXPECT_EQ(record, std::vector<int>{2});
}

TEST_F(CarriedResults, ExternalCopiesOwnCopiesOfTheirListsAndLeaveTheOtherFieldsAtDefault) {
  igSmartPointer<qenExternalListResult> source = qenExternalListResult::_instantiateRef();
  source->getResultList()->append(makeRecordingResult(4, nullptr).get());
  source->getRequirements()->append(makeTestRequirement(ErrorCode::None, REQ_ZONE, 6).get());
  source->getTargetRequirements()->append(makeTestRequirement(ErrorCode::None).get());
  source->setUseNpc(true);
  source->setPriority(5);
  igSmartPointer<qenExternalResult> copy = source->copyResult();
  auto* list = qenExternalListResult::dynamicCast(copy.get());
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->getUseNpc());
  EXPECT_EQ(list->getPriority(), 1);
  EXPECT_EQ(list->getTargetRequirements()->getCount(), 0);
  ASSERT_EQ(list->getResultList()->getCount(), 1);
  ASSERT_EQ(list->getRequirements()->getCount(), 1);
  EXPECT_NE(list->getResultList(), source->getResultList());
  EXPECT_NE(list->getResultList()->get(0), source->getResultList()->get(0)) << "a deep copy";
  EXPECT_EQ(qenRecordingResult::dynamicCast(list->getResultList()->get(0))->_number, 4);
  EXPECT_EQ(qenTestRuleRequirement::dynamicCast(list->getRequirements()->get(0))->_amount, 6);
  source->getResultList()->removeAll();
  EXPECT_EQ(list->getResultList()->getCount(), 1) << "the copy owns its list";

  igSmartPointer<qenExternalAliasResult> alias = qenExternalAliasResult::_instantiateRef();
  alias->setListName("ambush");
  alias->setTargetSource(true);
  alias->getRequirements()->append(makeTestRequirement(ErrorCode::None, REQ_ZONE, 2).get());
  igSmartPointer<qenExternalResult> aliasCopy = alias->copyResult();
  auto* named = qenExternalAliasResult::dynamicCast(aliasCopy.get());
  ASSERT_NE(named, nullptr);
  EXPECT_STREQ(named->getListName(), "ambush");
  EXPECT_FALSE(named->getTargetSource());
  ASSERT_EQ(named->getRequirements()->getCount(), 1);
  EXPECT_NE(named->getRequirements()->get(0), alias->getRequirements()->get(0));
  EXPECT_EQ(ruleText(named->getDescription()), "Execute a list of results named ambush");
}

TEST_F(CarriedResults, AFallbackLocusIsValidOnlyWhenCompleteAndInAPersistentOrTemplateZone) {
  const std::string longest = "P" + std::string(250, 'z') + "|r|p";  // 255 characters
  const std::string tooLong = "P" + std::string(251, 'z') + "|r|p";
  struct Case {
    std::string locus;
    Error expected;
  } cases[] = {
      {"Port Royal|Harbour|Dock", ErrorCode::None},
      {"tortuga|Cove|Beach", ErrorCode::None},
      {"Pz|r|p|ignored", ErrorCode::None},
      {"Mz|r|p|ignored", ErrorCode::RequirementInvalid},
      {"Mission|Room|Placer", ErrorCode::RequirementInvalid},
      {"skirmish|Room|Placer", ErrorCode::RequirementInvalid},
      {"Xz|r|p", ErrorCode::RequirementInvalid},
      {"Pz|r", ErrorCode::RequirementInvalid},
      {"Pz||p", ErrorCode::RequirementInvalid},
      {"|r|p", ErrorCode::RequirementInvalid},
      {"", ErrorCode::RequirementInvalid},
      {longest, ErrorCode::None},
      {tooLong, ErrorCode::RequirementInvalid},
  };
  for (const Case& c : cases) {
    igSmartPointer<qenResSetPlayerFallback> fallback = qenResSetPlayerFallback::_instantiateRef();
    fallback->setLocus(c.locus.c_str());
    EXPECT_EQ(fallback->validate(nullptr), c.expected) << c.locus;
    EXPECT_EQ(fallback->apply(nullptr), ErrorCode::None);
  }
  igSmartPointer<qenResSetPlayerFallback> fallback = qenResSetPlayerFallback::_instantiateRef();
  fallback->setLocus("Pz|r|p");
  fallback->setPriority(3);
  EXPECT_EQ(ruleText(fallback->getDescription()), "Fallback locus: Pz|r|p. Group, Any Completion, , Pri 3");
}

TEST_F(CarriedResults, TheStationTypeNeedsAnAIAndTheExitResultLogsEveryCall) {
  igSmartPointer<qenResSetDefaultStationType> station = qenResSetDefaultStationType::_instantiateRef();
  igSmartPointer<qenRuleParameters> context = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(station->validate(context.get()), ErrorCode::NotAI);
  context->setIsAI(true);
  EXPECT_EQ(station->validate(context.get()), ErrorCode::None);

  igSmartPointer<qenResUseExit> exit = qenResUseExit::_instantiateRef();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(exit->validate(context.get()), ErrorCode::None);
    EXPECT_EQ(exit->apply(context.get()), ErrorCode::None);
  }
  int validates = 0;
  int applies = 0;
  for (const CapturedLine& line : LogCapture::lines()) {
    validates += line.text == "Class qenResUseExit should not call validate()" ? 1 : 0;
    applies += line.text == "Class qenResUseExit should not call apply()" ? 1 : 0;
  }
  EXPECT_EQ(validates, 2);
  EXPECT_EQ(applies, 2);
}

TEST_F(CarriedResults, AFollowerSpawnConfigurationResolvesNoAgentHere) {
  igSmartPointer<qenFollowerAISpawnConfig> config = make<qenResSpawnFollowerAI>()->getSpawnConfig();
  ASSERT_TRUE(config);
  EXPECT_EQ(config->_owner, qenEnums::PARTICIPANT);
  EXPECT_EQ(config->_escortTarget, qenEnums::PARTICIPANT);
  EXPECT_EQ(config->_attackTarget, qenEnums::REF_UNKNOWN);
  EXPECT_EQ(config->_spawnTarget, qenEnums::PARTICIPANT);
  // The agent type is the zone server's: the out-pointer is made without it and stays empty.
  alignas(igSmartPointer<qenZoneAgent>) unsigned char storage[sizeof(igSmartPointer<qenZoneAgent>)];
  auto* agent = new (storage) igSmartPointer<qenZoneAgent>();
  const qenFollowerAISpawnConfig* constant = config.get();
  igSmartPointer<qenRuleParameters> context = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(config->getOwner(context.get(), *agent), ErrorCode::Generic);
  EXPECT_EQ(config->getEscortTarget(context.get(), *agent), ErrorCode::Generic);
  EXPECT_EQ(config->getAttackTarget(context.get(), *agent), ErrorCode::Generic);
  EXPECT_EQ(config->getSpawnTarget(context.get(), *agent), ErrorCode::Generic);
  EXPECT_EQ(constant->getOwner(context.get(), *agent), ErrorCode::Generic);
  EXPECT_EQ(constant->getSpawnTarget(context.get(), *agent), ErrorCode::Generic);
  EXPECT_EQ(agent->get(), nullptr);
}

}  // namespace carriedResults
