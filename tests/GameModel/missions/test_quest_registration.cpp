// The classes of quest dialogs, endless quests, their results, and the encounter, mission and
// interaction rules: base, abstract flag and declared fields in order, each class registered
// once under its name, and the defaults, sides and fixed answers of the rule classes.
#include <cstring>
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/missions/qenEndlessQuest.h"
#include "GameModel/rules/qenEncounterRequirements.h"
#include "GameModel/rules/qenMissionRequirements.h"
#include "GameModel/rules/qenMissionResults.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/triggers/qenEncounterResults.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace questRegistrationTest {

std::string s(const char* name) { return std::string(name) + ":igStringMetaField"; }
std::string b(const char* name) { return std::string(name) + ":igBoolMetaField"; }
std::string i(const char* name) { return std::string(name) + ":igIntMetaField"; }
std::string u(const char* name) { return std::string(name) + ":igUnsignedIntMetaField"; }
std::string r(const char* name) { return std::string(name) + ":igObjectRefMetaField"; }
std::string e(const char* name) { return std::string(name) + ":igEnumMetaField"; }
std::string f(const char* name) { return std::string(name) + ":igFloatMetaField"; }

const std::vector<ClassShape>& shapes() {
  static const std::vector<ClassShape> all = {
      {&qenQuestDialog::getClassMetaSafe,
       "qenQuestDialog",
       "igNamedObject",
       false,
       {s("_underwayText"), s("_hyperlinkText"), s("_completionText"), r("_playerRequirements"), r("_requirements"),
        r("_results"), s("_persona"), s("_defaultPersona"), s("_defaultRole"), s("_nextPersona"),
        s("_nextDefaultPersona"), s("_nextDefaultRole"), i("_nextPage"), b("_requery"), b("_clientRequery"),
        s("_forceMissionReinteract"), b("_forceEQGreeting"), b("_showWhatElseText")}},
      {&qenQuestDialogList::getClassMetaSafe, "qenQuestDialogList", "igObjectList", false, {}},
      {&qenEndlessQuestPage::getClassMetaSafe,
       "qenEndlessQuestPage",
       "igNamedObject",
       false,
       {i("_pageID"), r("_questDialogs")}},
      {&qenEndlessQuestPageList::getClassMetaSafe, "qenEndlessQuestPageList", "igObjectList", false, {}},
      {&qenEndlessQuestChapter::getClassMetaSafe, "qenEndlessQuestChapter", "igNamedObject", false, {r("_pageList")}},
      {&qenEndlessQuestChapterList::getClassMetaSafe, "qenEndlessQuestChapterList", "igObjectList", false, {}},
      {&qenEndlessQuestChapterMap::getClassMetaSafe, "qenEndlessQuestChapterMap", "igObjectList", false, {}},
      {&qenEndlessQuest::getClassMetaSafe,
       "qenEndlessQuest",
       "qenSharedObject",
       false,
       {u("_nameStringID"), s("_name"), s("_chapter"), i("_page"), e("_nation")}},
      // Endless-quest, mission, timer and notification results.
      {&qenTriggeredEventResult::getClassMetaSafe,
       "qenTriggeredEventResult",
       "qenResult",
       true,
       {e("_destination"), s("_destinationSide")}},
      {&qenResTriggeredNotification::getClassMetaSafe,
       "qenResTriggeredNotification",
       "qenTriggeredEventResult",
       false,
       {s("_clientEventName"), s("_hudOverride"), s("_chatOverride"), s("_bubbleOverride"), s("_popupOverride"),
        s("_popupCancelOverride"), s("_audioOverride"), s("_musicOverride")}},
      {&qenResSubscribeEncTimer::getClassMetaSafe,
       "qenResSubscribeEncTimer",
       "qenTriggeredEventResult",
       false,
       {s("_timerName")}},
      {&qenResCreateEncTimer::getClassMetaSafe,
       "qenResCreateEncTimer",
       "qenResult",
       false,
       {s("_timerName"), i("_cycleGoal"), f("_timePerCycle"), s("_displayType"), s("_timerTextKey"), r("_events")}},
      {&qenResCancelEncTimer::getClassMetaSafe, "qenResCancelEncTimer", "qenResult", false, {s("_timerName")}},
      {&qenResCreateEndlessQuest::getClassMetaSafe,
       "qenResCreateEndlessQuest",
       "qenResult",
       false,
       {s("_endlessQuestName"), s("_chapterName"), s("_displayType"), s("_questTextKey")}},
      {&qenResSubscribeEndlessQuest::getClassMetaSafe,
       "qenResSubscribeEndlessQuest",
       "qenTriggeredEventResult",
       false,
       {s("_endlessQuestName")}},
      {&qenResCancelEndlessQuest::getClassMetaSafe,
       "qenResCancelEndlessQuest",
       "qenResult",
       false,
       {s("_endlessQuestName"), b("_useCurrent")}},
      {&qenResNewEQuestPage::getClassMetaSafe,
       "qenResNewEQuestPage",
       "qenResult",
       false,
       {s("_endlessQuestName"), b("_useCurrent"), i("_page")}},
      {&qenResAdvanceMission::getClassMetaSafe, "qenResAdvanceMission", "qenResult", false, {s("_missionStage")}},
      {&qenResRefreshIndicators::getClassMetaSafe, "qenResRefreshIndicators", "qenResult", false, {}},
      // Encounter requirements.
      {&qenReqEncounterSideCompare::getClassMetaSafe,
       "qenReqEncounterSideCompare",
       "qenNumericRequirement",
       false,
       {s("_sideNameA"), s("_sideNameB"), r("_sideA"), r("_sideB")}},
      {&qenReqEncounterSideCount::getClassMetaSafe,
       "qenReqEncounterSideCount",
       "qenNumericRequirement",
       false,
       {s("_sideName"), i("_sideCount"), r("_side")}},
      {&qenReqEncounterSide::getClassMetaSafe,
       "qenReqEncounterSide",
       "qenRequirement",
       false,
       {s("_sideName"), r("_side")}},
      {&qenReqEncounterType::getClassMetaSafe, "qenReqEncounterType", "qenRequirement", false, {e("_type")}},
      {&qenReqAdHocType::getClassMetaSafe, "qenReqAdHocType", "qenReqEncounterType", false, {e("_adhocType")}},
      {&qenReqEncounterDifficulty::getClassMetaSafe,
       "qenReqEncounterDifficulty",
       "qenNumericRequirement",
       false,
       {i("_difficulty")}},
      {&qenReqEncounterAge::getClassMetaSafe, "qenReqEncounterAge", "qenNumericRequirement", false, {f("_age")}},
      {&qenReqEncounterCombatant::getClassMetaSafe, "qenReqEncounterCombatant", "qenRequirement", false, {}},
      {&qenReqVictoryRank::getClassMetaSafe,
       "qenReqVictoryRank",
       "qenNumericRequirement",
       false,
       {e("_nation"), e("_rank")}},
      {&qenReqCanRespawn::getClassMetaSafe, "qenReqCanRespawn", "qenRequirement", false, {}},
      // Mission, persona and zone requirements.
      {&qenReqMissionPVP::getClassMetaSafe, "qenReqMissionPVP", "qenRequirement", false, {b("_pvpFlag")}},
      {&qenReqPersona::getClassMetaSafe, "qenReqPersona", "qenRequirement", false, {s("_personaName")}},
      {&qenReqDefaultPersona::getClassMetaSafe, "qenReqDefaultPersona", "qenRequirement", false, {s("_personaName")}},
      {&qenReqDefaultRole::getClassMetaSafe, "qenReqDefaultRole", "qenRequirement", false, {s("_roleName")}},
      {&qenReqMissionOwner::getClassMetaSafe, "qenReqMissionOwner", "qenRequirement", false, {}},
      {&qenReqTriggerActive::getClassMetaSafe, "qenReqTriggerActive", "qenRequirement", false, {s("_triggerName")}},
      {&qenReqZoneName::getClassMetaSafe, "qenReqZoneName", "qenRequirement", false, {s("_zoneName")}},
      // Mission, role, interaction and skirmish results.
      {&qenResSetInteractType::getClassMetaSafe, "qenResSetInteractType", "qenResult", false, {e("_interactionType")}},
      {&qenResSetMissionPVP::getClassMetaSafe, "qenResSetMissionPVP", "qenResult", false, {b("_pvpFlag")}},
      {&qenResSetMissionDifficulty::getClassMetaSafe,
       "qenResSetMissionDifficulty",
       "qenResult",
       false,
       {i("_difficulty")}},
      {&qenResAssignRole::getClassMetaSafe,
       "qenResAssignRole",
       "qenResult",
       false,
       {s("_roleName"), s("_personaName"), b("_isPatron"), b("_forceAssign")}},
      {&qenResRewriteRole::getClassMetaSafe,
       "qenResRewriteRole",
       "qenResult",
       false,
       {s("_sourceRole"), s("_destinationRole")}},
      {&qenResForceInteraction::getClassMetaSafe, "qenResForceInteraction", "qenResult", false, {r("_requirements")}},
      {&qenResEndSkirmish::getClassMetaSafe, "qenResEndSkirmish", "qenResult", false, {}},
      {&qenResOfferSkirmishRespawn::getClassMetaSafe, "qenResOfferSkirmishRespawn", "qenResult", false, {}},
      {&qenResNotifySkirmishRespawnDelayed::getClassMetaSafe,
       "qenResNotifySkirmishRespawnDelayed",
       "qenResult",
       false,
       {}},
      {&qenResDecrementRespawns::getClassMetaSafe, "qenResDecrementRespawns", "qenResult", false, {}},
  };
  return all;
}

TEST(QuestRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  for (const ClassShape& shape : shapes()) expectClassShape(shape);
}

TEST(QuestRegistration, EachClassIsRegisteredOnceUnderItsName) {
  libGameModel_arkRegister();
  for (const ClassShape& shape : shapes()) {
    SCOPED_TRACE(shape.name);
    int named = 0;
    for (int32_t k = 0; k < igMetaObject::getMetaObjectCount(); ++k) {
      const igMetaObject* meta = igMetaObject::getMetaObjectByIndex(k);
      if (meta != nullptr && std::strcmp(meta->getName(), shape.name) == 0) ++named;
    }
    EXPECT_EQ(named, 1);
    EXPECT_EQ(igMetaObject::findByName(shape.name), shape.meta());
  }
}

TEST(QuestRegistration, AnEndlessQuestNeverGoesToTheDatabase) {
  libGameModel_arkRegister();
  EXPECT_FALSE(qenEndlessQuest::getClassMetaSafe()->getPersistable());
  EXPECT_TRUE(qenSharedObject::getClassMetaSafe()->getPersistable());
}

// Rule classes made by name: their side, answers and description at their defaults, with an
// empty context.
struct RuleRow {
  const char* name;
  int side;          // the requirement or result type
  Error validation;  // with an empty context
  Error verdict;     // test or apply with an empty context
  const char* description;
};

TEST(QuestRegistration, RuleClassesMadeByNameCarryTheirDefaults) {
  libGameModel_arkRegister();
  igSmartPointer<qenRuleParameters> empty = qenRuleParameters::_instantiateRef();
  const RuleRow requirements[] = {
      {"qenReqEncounterSideCompare", REQ_ZONE, ErrorCode::RequirementInvalid, ErrorCode::RequirementInvalid,
       "Encounter side  Unknown "},
      {"qenReqEncounterSideCount", REQ_ZONE, ErrorCode::RequirementInvalid, ErrorCode::RequirementInvalid,
       "Encounter side  Unknown -1"},
      {"qenReqEncounterSide", REQ_ZONE, ErrorCode::RequirementInvalid, ErrorCode::RequirementInvalid,
       "Is on encounter side "},
      {"qenReqAdHocType", REQ_ZONE, ErrorCode::RequirementInvalid, ErrorCode::EncounterInvalidType,
       "Ah-hoc type is ADHOC_UNKNOWN"},
      {"qenReqEncounterDifficulty", REQ_ZONE, ErrorCode::RequirementInvalid, ErrorCode::RequirementInvalid,
       "Difficulty Unknown 0"},
      {"qenReqEncounterCombatant", REQ_ZONE, ErrorCode::Generic, ErrorCode::Generic, "Has a encounter-specific ship"},
      {"qenReqVictoryRank", REQ_UNKNOWN, ErrorCode::RequirementInvalid, ErrorCode::None,
       "rank(nation:UNKNOWN_NATION) >= 0"},
      {"qenReqCanRespawn", REQ_ZONE, ErrorCode::None, ErrorCode::Generic, "Player can respawn"},
      {"qenReqMissionPVP", REQ_ZONE, ErrorCode::RequirementInvalid, ErrorCode::RequirementInvalid,
       "Has persistent pvp flag set to false"},
      {"qenReqPersona", REQ_ZONE, ErrorCode::RequirementInvalid, ErrorCode::Generic, "Persona identifies as "},
      {"qenReqDefaultPersona", REQ_ZONE, ErrorCode::RequirementInvalid, ErrorCode::Generic,
       "Spawn has default persona "},
      {"qenReqDefaultRole", REQ_ZONE, ErrorCode::RequirementInvalid, ErrorCode::Generic, "Spawn has default role "},
      {"qenReqMissionOwner", REQ_ZONE, ErrorCode::RequirementInvalid, ErrorCode::Generic, "Actor is mission owner"},
      {"qenReqTriggerActive", REQ_ZONE, ErrorCode::RequirementInvalid, ErrorCode::Generic, "Trigger  is active."},
      {"qenReqZoneName", REQ_MISSION, ErrorCode::RequirementInvalid, ErrorCode::None, "Actor is in zone "},
  };
  for (const RuleRow& row : requirements) {
    SCOPED_TRACE(row.name);
    igMetaObject* meta = igMetaObject::findByName(row.name);
    ASSERT_NE(meta, nullptr);
    igSmartPointer<qenRequirement> made(qenRequirement::dynamicCast(meta->createInstance()));
    ASSERT_NE(made, nullptr);
    made->release();  // createInstance hands over its reference
    EXPECT_EQ(made->getRequirementType(), row.side);
    EXPECT_EQ(made->validate(empty.get()), row.validation);
    EXPECT_EQ(made->test(empty.get()), row.verdict);
    EXPECT_STREQ(made->getDescription().c_str(), row.description);
  }
  const RuleRow results[] = {
      {"qenResSetInteractType", RES_ZONE, ErrorCode::RequirementInvalid, ErrorCode::RequirementInvalid,
       "Set the interaction type: INTERACTION_NONE"},
      {"qenResSetMissionPVP", RES_ZONE, ErrorCode::Generic, ErrorCode::Generic, "Set Mission PvP state to true"},
      {"qenResSetMissionDifficulty", RES_MISSION, ErrorCode::RequirementInvalid, ErrorCode::Generic,
       "Set mission difficulty: 0"},
      {"qenResAssignRole", RES_MISSION, ErrorCode::RequirementInvalid, ErrorCode::Generic,
       "Assign persona  to role , Group, Any Completion, , Pri 1"},
      {"qenResRewriteRole", RES_MISSION, ErrorCode::RequirementInvalid, ErrorCode::Generic,
       "Remap persona from role  to role , Group, Any Completion, , Pri 1"},
      {"qenResForceInteraction", RES_ZONE, ErrorCode::RequirementInvalid, ErrorCode::None, "Force interaction using: "},
      {"qenResEndSkirmish", RES_ZONE, ErrorCode::None, ErrorCode::Generic,
       "End a skirmish battle (e.g. due to the time limit running out)."},
      {"qenResOfferSkirmishRespawn", RES_ZONE, ErrorCode::RequirementInvalid, ErrorCode::None,
       "Attempt to show the skirmish respawn dialog."},
      {"qenResNotifySkirmishRespawnDelayed", RES_ZONE, ErrorCode::RequirementInvalid, ErrorCode::None,
       "Attempt to show the skirmish respawn delay dialog."},
      {"qenResDecrementRespawns", RES_ZONE, ErrorCode::None, ErrorCode::Generic,
       "Decrement respawn count for skirmish player or side."},
  };
  for (const RuleRow& row : results) {
    SCOPED_TRACE(row.name);
    igMetaObject* meta = igMetaObject::findByName(row.name);
    ASSERT_NE(meta, nullptr);
    igSmartPointer<qenResult> made(qenResult::dynamicCast(meta->createInstance()));
    ASSERT_NE(made, nullptr);
    made->release();
    EXPECT_EQ(made->getResultType(), row.side);
    EXPECT_EQ(made->validate(empty.get()), row.validation);
    EXPECT_EQ(made->apply(empty.get()), row.verdict);
    EXPECT_STREQ(made->getDescription().c_str(), row.description);
  }
}

}  // namespace questRegistrationTest
