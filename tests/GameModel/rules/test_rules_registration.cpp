// The rule engine's classes: base, abstract flag and declared fields in order; the enumerations
// by their registered names; and per concrete class its side, fixed answers and default
// description.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenStationInstance.h"
#include "GameModel/missions/qenMissionCharacter.h"
#include "GameModel/missions/qenMissionContainer.h"
#include "GameModel/missions/qenVictoryParameter.h"
#include "GameModel/rules/qenRuleParametersCache.h"
#include "RuleTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace rulesRegistrationTest {

const char* const kRef = ":igObjectRefMetaField";

std::string ref(const char* name) { return std::string(name) + kRef; }

TEST(RulesRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenRuleParameters::getClassMetaSafe,
       "qenRuleParameters",
       "igObject",
       false,
       {ref("_missions"),
        ref("_missionCharacter"),
        ref("_zoneAliases"),
        ref("_character"),
        ref("_combatant"),
        ref("_combatantView"),
        ref("_avatar"),
        ref("_activeMission"),
        "_landmarkName:igStringMetaField",
        ref("_endlessQuest"),
        "_reqContext:igEnumMetaField",
        ref("_station"),
        "_roomID:igUnsignedIntMetaField",
        ref("_controlledObj"),
        ref("_trigger"),
        ref("_targetObj"),
        "_targetRoomID:igUnsignedIntMetaField",
        "_isAI:igBoolMetaField",
        "_aiState:igEnumMetaField",
        "_aiArmed:igBoolMetaField",
        ref("_batterySelection"),
        ref("_usableBatteries"),
        ref("_structure"),
        "_applySkillSelfEffects:igBoolMetaField",
        "_applySkillSelfResults:igBoolMetaField",
        "_penaltyPaid:igFloatMetaField",
        ref("_resultQualifierNameList"),
        ref("_myCombatantConstants"),
        ref("_persona"),
        ref("_adjectives"),
        ref("_victoryParam"),
        "_count:igIntMetaField",
        "_taxRate:igFloatMetaField",
        "_goldMult:igFloatMetaField",
        "_laborMult:igFloatMetaField"}},
      {&qenRuleParametersList::getClassMetaSafe, "qenRuleParametersList", "igObjectList", false, {}},
      {&qenRuleParametersCache::getClassMetaSafe,
       "qenRuleParametersCache",
       "qenNugget",
       false,
       {ref("_usedList"), ref("_freeList")}},
      {&qenRequirement::getClassMetaSafe,
       "qenRequirement",
       "igObject",
       true,
       {"_negated:igBoolMetaField", "_displayKey:igStringMetaField", "_displaySetting:igEnumMetaField",
        "_failureDisplayPriority:igIntMetaField", "_cppDebugMode:igBoolMetaField"}},
      {&qenRequirementList::getClassMetaSafe, "qenRequirementList", "igObjectList", false, {}},
      {&qenReqCompound::getClassMetaSafe,
       "qenReqCompound",
       "qenRequirement",
       true,
       {ref("_reqList"), ref("_failureDisplayReq")}},
      {&qenReqAnd::getClassMetaSafe, "qenReqAnd", "qenReqCompound", false, {}},
      {&qenReqOr::getClassMetaSafe, "qenReqOr", "qenReqCompound", false, {}},
      {&qenReqXor::getClassMetaSafe, "qenReqXor", "qenReqCompound", false, {}},
      {&qenSharedRequirements::getClassMetaSafe, "qenSharedRequirements", "qenSharedObject", false, {ref("_reqList")}},
      {&qenResult::getClassMetaSafe,
       "qenResult",
       "igObject",
       true,
       {"_ownerOnly:igBoolMetaField", "_status:igEnumMetaField", "_qualifier:igStringMetaField",
        "_resultCategory:igStringMetaField", "_priority:igIntMetaField", "_applyChance:igFloatMetaField",
        "_cppDebugMode:igBoolMetaField"}},
      {&qenResultList::getClassMetaSafe, "qenResultList", "igObjectList", false, {}},
      // Services of later subsystems, with only what the rule engine uses.
      {&qenMissionContainer::getClassMetaSafe, "qenMissionContainer", "qenSharedStupidObjectList", false, {}},
      {&qenVictoryParameter::getClassMetaSafe,
       "qenVictoryParameter",
       "qenCustomPackObject",
       false,
       {ref("_personaAdjectives"), "_personaName:igStringMetaField", "_level:igIntMetaField",
        "_shipLevel:igIntMetaField", "_nation:igEnumMetaField", "_isPlayer:igBoolMetaField",
        "_controlType:igEnumMetaField", "_xpAwarded:igIntMetaField", "_makeUnrest:igBoolMetaField"}},
      {&qenOSShipView::getClassMetaSafe, "qenOSShipView", "qenShipView", false, {"_groupStrength:igIntMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);

  const std::pair<igMetaEnum*, std::vector<std::pair<int, const char*>>> enums[] = {
      {getREQ_CONTEXTMetaEnum(),
       {{0, "NORMAL_CONTEXT"},
        {1, "SHOP_CONTEXT"},
        {2, "HELPDOC_CONTEXT"},
        {3, "AUTO_EQUIP_CONTEXT"},
        {4, "REQ_CONTEXT_COUNT"}}},
      {getREQUIREMENT_TYPEMetaEnum(), {{-1, "REQ_UNKNOWN"}, {0, "REQ_MISSION"}, {1, "REQ_ZONE"}}},
      {getREQUIREMENT_DISPLAYMetaEnum(),
       {{0, "REQ_PURCHASE"}, {1, "REQ_PURCHASE_DISPLAY_ONLY"}, {2, "REQ_FAILURE_DISPLAY"}}},
  };
  for (const auto& [meta, values] : enums) {
    for (const auto& [value, name] : values) EXPECT_STREQ(meta->getEnumName(value), name);
  }
}

// Per concrete class: its side as made, its fixed validation, and its default description.
TEST(RulesRegistration, ConcreteClassesAnswerTheirDefaults) {
  libGameModel_arkRegister();
  struct Row {
    igMetaObject* meta;
    REQUIREMENT_TYPE side;
    Error validation;
    const char* description;
  } rows[] = {
      {qenReqAnd::getClassMetaSafe(), REQ_UNKNOWN, ErrorCode::RequirementMismatch, "AND()"},
      {qenReqOr::getClassMetaSafe(), REQ_UNKNOWN, ErrorCode::RequirementMismatch, "OR()"},
      {qenReqXor::getClassMetaSafe(), REQ_UNKNOWN, ErrorCode::RequirementMismatch, "XOR()"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.meta->getName());
    igSmartPointer<qenRequirement> made =
        igSmartPointer<qenRequirement>::adopt(qenRequirement::dynamicCast(row.meta->createInstance()));
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->getNegated());
    EXPECT_EQ(made->getDisplaySetting(), REQ_PURCHASE_DISPLAY_ONLY);
    EXPECT_EQ(made->getRequirementType(), row.side);
    EXPECT_EQ(made->validate(nullptr), row.validation);
    EXPECT_STREQ(made->getDescription().c_str(), row.description);
  }
}

}  // namespace rulesRegistrationTest
