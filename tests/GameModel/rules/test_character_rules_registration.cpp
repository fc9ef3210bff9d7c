// The character, item, property and flag rule classes and the flag set's classes: base, abstract
// flag and own fields in order, as the engine registers them.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/rules/qenCharacterRequirements.h"
#include "GameModel/rules/qenCharacterRewards.h"
#include "GameModel/rules/qenFlagSet.h"
#include "GameModel/rules/qenItemRules.h"
#include "GameModel/rules/qenPropertyRules.h"
#include "RuleTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace characterRulesRegistration {

const std::string kInt = ":igIntMetaField", kText = ":igStringMetaField", kEnum = ":igEnumMetaField",
                  kBool = ":igBoolMetaField", kFloat = ":igFloatMetaField", kRef = ":igObjectRefMetaField";

std::vector<std::string> fields(std::initializer_list<std::pair<const char*, const std::string*>> list) {
  std::vector<std::string> out;
  for (const auto& [name, kind] : list) out.push_back(std::string(name) + *kind);
  return out;
}

TEST(CharacterRulesRegistration, EveryClassHasItsBaseAndFieldsInOrder) {
  libGameModel_arkRegister();
  const auto property = fields({{"_registry", &kEnum}, {"_keyName", &kText}});
  auto with = [](std::vector<std::string> base,
                 std::initializer_list<std::pair<const char*, const std::string*>> more) {
    for (const auto& field : fields(more)) base.push_back(field);
    return base;
  };
  const std::vector<ClassShape> shapes = {
      {&qenFlagGroup::getClassMetaSafe, "qenFlagGroup", "qenSharedObject", false,
       fields({{"_bitMask", &kRef}, {"_enumName", &kText}, {"_enum", &kRef}})},
      {&qenFlagGroupList::getClassMetaSafe, "qenFlagGroupList", "qenSharedStupidObjectList", false, {}},
      {&qenFlagSet::getClassMetaSafe, "qenFlagSet", "qenSharedObject", false, fields({{"_groups", &kRef}})},
      {&qenReqFlagSet::getClassMetaSafe, "qenReqFlagSet", "qenRequirement", false,
       fields({{"_flagGroup", &kText}, {"_flag", &kText}})},
      {&qenResFlagSet::getClassMetaSafe, "qenResFlagSet", "qenResult", false,
       fields({{"_flagGroup", &kText}, {"_flag", &kText}, {"_flagValue", &kBool}})},
      {&qenReqProperty::getClassMetaSafe, "qenReqProperty", "qenNumericRequirement", false,
       with(property, {{"_compareValue", &kInt}})},
      {&qenReqPropertyVar::getClassMetaSafe, "qenReqPropertyVar", "qenNumericRequirement", false,
       with(property, {{"_compareValueKeyName", &kText}})},
      {&qenReqPropertyAge::getClassMetaSafe, "qenReqPropertyAge", "qenNumericRequirement", false,
       with(property, {{"_compareValue", &kInt}, {"_nonPropertyAge", &kInt}})},
      {&qenReqZoneProperty::getClassMetaSafe, "qenReqZoneProperty", "qenRequirement", false,
       fields({{"_property", &kText}})},
      {&qenResSetProperty::getClassMetaSafe, "qenResSetProperty", "qenResult", false,
       with(property, {{"_newValue", &kInt}})},
      {&qenResSetPropertyVar::getClassMetaSafe, "qenResSetPropertyVar", "qenResult", false,
       with(property, {{"_newValueKeyName", &kText}})},
      {&qenResAddToProperty::getClassMetaSafe, "qenResAddToProperty", "qenResult", false,
       with(property, {{"_addValue", &kInt}})},
      {&qenResAddToPropertyVar::getClassMetaSafe, "qenResAddToPropertyVar", "qenResult", false,
       with(property, {{"_addValueKeyName", &kText}})},
      {&qenResRemoveProperty::getClassMetaSafe, "qenResRemoveProperty", "qenResult", false, property},
      {&qenResSetRemoteProperty::getClassMetaSafe, "qenResSetRemoteProperty", "qenResSetProperty", false, {}},
      {&qenResAddToRemoteProperty::getClassMetaSafe, "qenResAddToRemoteProperty", "qenResAddToProperty", false, {}},
      {&qenReqNationMember::getClassMetaSafe, "qenReqNationMember", "qenRequirement", false,
       fields({{"_nation", &kEnum}})},
      {&qenReqMatchingNation::getClassMetaSafe, "qenReqMatchingNation", "qenRequirement", false, {}},
      {&qenReqSameNationAsPort::getClassMetaSafe, "qenReqSameNationAsPort", "qenRequirement", false, {}},
      {&qenReqLevel::getClassMetaSafe, "qenReqLevel", "qenNumericRequirement", false, fields({{"_level", &kInt}})},
      {&qenReqLevelDiff::getClassMetaSafe, "qenReqLevelDiff", "qenNumericRequirement", false,
       fields({{"_levelDiff", &kInt}})},
      {&qenReqLevelDiffAbove::getClassMetaSafe, "qenReqLevelDiffAbove", "qenReqLevelDiff", false, {}},
      {&qenReqLevelDiffBelow::getClassMetaSafe, "qenReqLevelDiffBelow", "qenReqLevelDiff", false, {}},
      {&qenReqCareer::getClassMetaSafe, "qenReqCareer", "qenRequirement", false, fields({{"_career", &kEnum}})},
      {&qenReqGender::getClassMetaSafe, "qenReqGender", "qenRequirement", false, fields({{"_gender", &kEnum}})},
      {&qenReqArchetype::getClassMetaSafe, "qenReqArchetype", "qenRequirement", false,
       fields({{"_archetype", &kEnum}})},
      {&qenReqMoney::getClassMetaSafe, "qenReqMoney", "qenNumericRequirement", false, fields({{"_amount", &kInt}})},
      {&qenReqHasSkills::getClassMetaSafe, "qenReqHasSkills", "qenRequirement", false,
       fields({{"_skills", &kRef}, {"_ignoreNPCs", &kBool}})},
      {&qenReqSkillPointsSpent::getClassMetaSafe, "qenReqSkillPointsSpent", "qenNumericRequirement", false,
       fields({{"_archetype", &kEnum}, {"_points", &kInt}})},
      {&qenReqPrivilege::getClassMetaSafe, "qenReqPrivilege", "qenRequirement", false,
       fields({{"_privilege", &kText}})},
      {&qenReqPlayer::getClassMetaSafe, "qenReqPlayer", "qenRequirement", false, {}},
      {&qenReqCooldown::getClassMetaSafe, "qenReqCooldown", "qenRequirement", false,
       fields({{"_categoryIndex", &kInt}})},
      {&qenReqFactionStanding::getClassMetaSafe, "qenReqFactionStanding", "qenNumericRequirement", false,
       fields({{"_factionName", &kText}, {"_factionPoints", &kFloat}})},
      {&qenReqFactionStandingRep::getClassMetaSafe, "qenReqFactionStandingRep", "qenNumericRequirement", false,
       fields({{"_factionName", &kText}, {"_factionRep", &kEnum}})},
      {&qenReqOwnsItem::getClassMetaSafe, "qenReqOwnsItem", "qenRequirement", false,
       fields({{"_itemKey", &kText},
               {"_itemCount", &kInt},
               {"_itemNameKey", &kText},
               {"_spanContainers", &kBool},
               {"_includeEquipped", &kBool}})},
      {&qenReqFitItem::getClassMetaSafe, "qenReqFitItem", "qenRequirement", false,
       fields({{"_count", &kInt}, {"_objectKey", &kText}, {"_objectType", &kRef}})},
      {&qenReqCargoSpace::getClassMetaSafe, "qenReqCargoSpace", "qenRequirement", false,
       fields({{"_personal", &kBool}, {"_stackCount", &kInt}, {"_weight", &kInt}})},
      {&qenReqLootBoxEmpty::getClassMetaSafe, "qenReqLootBoxEmpty", "qenRequirement", false, {}},
      {&qenResItem::getClassMetaSafe, "qenResItem", "qenResult", false,
       fields({{"_count", &kInt},
               {"_objectKey", &kText},
               {"_force", &kBool},
               {"_intrinsicDescriptionOverride", &kText},
               {"_objectType", &kRef},
               {"_notifyClient", &kBool}})},
      {&qenResItemForce::getClassMetaSafe, "qenResItemForce", "qenResItem", false, {}},
      {&qenResConsumeItems::getClassMetaSafe, "qenResConsumeItems", "qenResult", false,
       fields({{"_itemKeys", &kRef}, {"_itemCounts", &kRef}, {"_spanContainers", &kBool}, {"_forceRemove", &kBool}})},
      {&qenResLootTable::getClassMetaSafe, "qenResLootTable", "qenResult", false,
       fields({{"_tableName", &kText}, {"_level", &kInt}, {"_combatLevel", &kInt}, {"_groupLoot", &kBool}})},
      {&qenResAttemptToClaim::getClassMetaSafe, "qenResAttemptToClaim", "qenResult", false, {}},
      {&qenResAwardMoney::getClassMetaSafe, "qenResAwardMoney", "qenResult", false, fields({{"_amount", &kInt}})},
      {&qenResRemoveMoney::getClassMetaSafe, "qenResRemoveMoney", "qenResult", false, fields({{"_amount", &kInt}})},
      {&qenResAwardXP::getClassMetaSafe, "qenResAwardXP", "qenResult", false, fields({{"_amount", &kInt}})},
      {&qenResPercentXP::getClassMetaSafe, "qenResPercentXP", "qenResult", false,
       fields({{"_missionLevel", &kInt}, {"_useMissionLevel", &kBool}, {"_multiplier", &kFloat}})},
      {&qenResAwardSkillPoints::getClassMetaSafe, "qenResAwardSkillPoints", "qenResult", false,
       fields({{"_numShipSkillPoints", &kInt}, {"_numAvatarSkillPoints", &kInt}})},
      {&qenResAwardFreeSkills::getClassMetaSafe, "qenResAwardFreeSkills", "qenResult", false, {}},
      {&qenResRespec::getClassMetaSafe, "qenResRespec", "qenResult", false, fields({{"_respecType", &kEnum}})},
      {&qenResSetSkillList::getClassMetaSafe, "qenResSetSkillList", "qenResult", false,
       fields({{"_skillListFile", &kText}, {"_controlType", &kEnum}})},
      {&qenResAdjustFactionStanding::getClassMetaSafe, "qenResAdjustFactionStanding", "qenResult", false,
       fields({{"_factionName", &kText}, {"_factionPoints", &kFloat}})},
      {&qenResTurncoat::getClassMetaSafe, "qenResTurncoat", "qenResult", false,
       fields({{"_sideName", &kText}, {"_side", &kRef}})},
      {&qenResAdjustPVP::getClassMetaSafe, "qenResAdjustPVP", "qenResult", false,
       fields({{"_pvpState", &kEnum}, {"_increment", &kBool}})},
      {&qenResSetCooldownTime::getClassMetaSafe, "qenResSetCooldownTime", "qenResult", false,
       fields({{"_cooldownCategory", &kText}, {"_cooldownTime", &kFloat}})},
      {&qenResClearCooldown::getClassMetaSafe, "qenResClearCooldown", "qenResult", false,
       fields({{"_cooldownCategory", &kText}})},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

class CharacterRulesPacking : public GameModelTest {};

// Fields that never travel come back at their defaults; the rest round-trip through a list.
TEST_F(CharacterRulesPacking, RulesTravelInListsWithTheirFields) {
  igSmartPointer<qenReqOwnsItem> owns = qenReqOwnsItem::_instantiateRef();
  owns->setItemKey("@qenInventoryType:Rum");
  owns->setItemCount(4);
  owns->setSpanContainers(true);
  igSmartPointer<qenReqHasSkills> skills = qenReqHasSkills::_instantiateRef();
  skills->appendSkill("Broadside");
  skills->appendSkill("Repair");
  igSmartPointer<qenRequirementList> requirements = qenRequirementList::_instantiateRef();
  requirements->append(owns.get());
  requirements->append(skills.get());
  CPackedData packed;
  requirements->pack(&packed);
  igSmartPointer<qenRequirementList> read = qenRequirementList::_instantiateRef();
  CPackedData in(packed.data(), static_cast<int>(packed.size()));
  read->unpack(&in);
  ASSERT_EQ(read->getCount(), 2);
  auto* ownsRead = qenReqOwnsItem::dynamicCast(read->get(0));
  auto* skillsRead = qenReqHasSkills::dynamicCast(read->get(1));
  ASSERT_TRUE(ownsRead && skillsRead);
  EXPECT_STREQ(ownsRead->getItemKey(), "@qenInventoryType:Rum");
  EXPECT_EQ(ownsRead->getItemCount(), 4);
  EXPECT_TRUE(ownsRead->getSpanContainers());
  ASSERT_EQ(skillsRead->getSkills()->getCount(), 2);
  EXPECT_STREQ(skillsRead->getSkills()->get(1), "Repair");

  igSmartPointer<qenResItemForce> force = qenResItemForce::_instantiateRef();
  EXPECT_TRUE(force->getForce());
  force->setObjectKey("@qenInventoryType:Rum");
  igSmartPointer<qenResultList> results = qenResultList::_instantiateRef();
  results->append(force.get());
  CPackedData out;
  results->pack(&out);
  igSmartPointer<qenResultList> back = qenResultList::_instantiateRef();
  CPackedData again(out.data(), static_cast<int>(out.size()));
  back->unpack(&again);
  ASSERT_EQ(back->getCount(), 1);
  auto* forceRead = qenResItemForce::dynamicCast(back->get(0));
  ASSERT_NE(forceRead, nullptr);
  EXPECT_STREQ(forceRead->getObjectKey(), "@qenInventoryType:Rum");
  EXPECT_EQ(forceRead->getObjectType(), nullptr);
}

}  // namespace characterRulesRegistration
