// Item types: defaults, weights, keys and texts, replacement at start-up and at unit creation,
// the requirements synthesised after loading, the use check, outfitting texts and the packet hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "BaseKit/config/qenStringID.h"
#include "BaseKit/text/qenSoftEnum.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/qenAdvancement.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "GameModel/items/items/qenInventoryUnit.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/rules/qenActorRequirements.h"
#include "GameModel/rules/qenCharacterRequirements.h"
#include "GameModel/rules/qenCombatRequirements.h"
#include "GameModel/rules/qenReqShipUse.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/skills/modifiers/qenModType.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/transport/PackedData.h"
#include "tests/GameModel/GameModelTestSupport.h"
#include "tests/GameModel/items/ItemTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace inventoryTypeTest {

class InventoryType : public GameModelTest {
 protected:
  void TearDown() override {
    kept.clear();
    qenModManager::cleanup();
    GameModelTest::TearDown();
  }
  // A type of that name in the object manager, found by its key "@qenInventoryType:<name>".
  qenInventoryType* addType(const char* name, const char* replaceWith = "") {
    igSmartPointer<qenInventoryType> type = qenInventoryType::_instantiateRef();
    type->setName(name);
    type->_replaceWith = replaceWith;
    if (qenSharedObject::getClassSharedMeta(qenInventoryType::getClassMetaSafe()) == nullptr)
      addClass(350, qenInventoryType::getClassMetaSafe());
    type->setLocalId(qenNamedStatic::getLocalIdFromName(name));
    type->addToManager(false);
    kept.push_back(type);
    return type.get();
  }
  static std::vector<std::string> classesOf(const qenRequirementList* list) {
    std::vector<std::string> names;
    for (int32_t i = 0; list != nullptr && i < list->getCount(); ++i)
      names.emplace_back(list->get(i)->getMeta()->getName());
    return names;
  }
  static std::string argumentOf(const qenStringKeyDesc* desc, const char* name) {
    const qenStringKeyDescArgument* argument = desc->findByName(name);
    if (argument == nullptr) return "<none>";
    return argument->_format.c_str() ? argument->_format.c_str() : "";
  }
  std::vector<igSmartPointer<qenInventoryType>> kept;
};

TEST_F(InventoryType, ATypeWithNoFieldsSetHasTheDefaultsAndOnlyTheAliveRequirement) {
  igSmartPointer<qenInventoryType> type = qenInventoryType::_instantiateRef();
  EXPECT_EQ(type->getCategory(), qenEnums::CARGO);
  EXPECT_EQ(type->getPriceGold(), 1);
  EXPECT_EQ(type->getPriceAvatarSkill(), 0);
  EXPECT_EQ(type->getPriceShipSkill(), 1);
  EXPECT_EQ(type->getPriceFaction(), 1);
  EXPECT_EQ(type->getMaxPerStack(), 500);
  EXPECT_EQ(type->getWeightPerUnit(), 1.0f);
  EXPECT_STREQ(type->getIcon(), "icon_signal_p");
  EXPECT_EQ(type->getLevel(), 1);
  EXPECT_EQ(type->getEffectiveLevel(), -1);
  EXPECT_EQ(type->getCareer(), qenEnums::CAREER_UNKNOWN);
  EXPECT_EQ(type->getControlType(), qenEnums::ACTOR_NONE);
  EXPECT_EQ(type->getFrequency(), FREQ_NORMAL);
  EXPECT_TRUE(type->getTradable() && type->getExpireAuctionPickups() && type->getCanAuction() &&
              type->getTransferCopyAllowed() && type->getHelpDoc());
  EXPECT_FALSE(type->getBindOnUse() || type->getAlwaysConsume() || type->getIsImposter());
  // Absent and empty strings differ: the description is set empty, the key table is not set.
  EXPECT_STREQ(type->_description.c_str(), "");
  EXPECT_EQ(type->_keyTable.c_str(), nullptr);
  EXPECT_EQ(type->_UIFilter.c_str(), nullptr);
  EXPECT_EQ(type->getActivationRequirements(), nullptr);
  ASSERT_NE(type->getPrerequisiteSkills(), nullptr);
  ASSERT_NE(type->getProcResults(), nullptr);

  ASSERT_TRUE(type->postObjectsInit());
  EXPECT_EQ(classesOf(type->getActivationRequirements()), std::vector<std::string>{"qenReqAlive"});
  EXPECT_TRUE(qenReqAlive::dynamicCast(type->getActivationRequirements()->get(0))->_allowDoomed);
  EXPECT_STREQ(type->getUIFilter(), "") << "an absent filter becomes empty";
}

TEST_F(InventoryType, EffectiveLevelFallsBackToTheLevel) {
  igSmartPointer<qenInventoryType> type = qenInventoryType::_instantiateRef();
  type->setLevel(3);
  EXPECT_EQ(type->calculateEffectiveLevel(), 3);
  type->_effectiveLevel = 7;
  EXPECT_EQ(type->calculateEffectiveLevel(), 7);
}

TEST_F(InventoryType, StackWeightsAndUnitCountsOverATable) {
  struct Row {
    float weightPerUnit;
    int amount;
    int stackWeight;
  };
  for (const Row& row : {Row{0.5f, 1, 1}, Row{0.5f, 3, 1}, Row{0.1f, 10, 1}, Row{0.0f, 10, 0}, Row{2.5f, 0, 0},
                         Row{2.5f, 4, 10}, Row{0.3f, 10, 3}, Row{1.0f, 500, 500}, Row{0.7f, 3, 2}}) {
    igSmartPointer<qenInventoryType> type = qenInventoryType::_instantiateRef();
    type->setWeightPerUnit(row.weightPerUnit);
    EXPECT_EQ(type->getStackWeight(row.amount), row.stackWeight) << row.weightPerUnit << " x " << row.amount;
  }
  struct CountRow {
    float weightPerUnit;
    int weight;
    int count;
  };
  // 0.1 and 0.3 are not exact in binary: the epsilon keeps 3 / 0.3 at 10, not 9.
  for (const CountRow& row : {CountRow{0.5f, 3, 6}, CountRow{0.1f, 1, 10}, CountRow{0.3f, 3, 10}, CountRow{2.5f, 4, 1},
                              CountRow{2.5f, 0, 0}, CountRow{3.0f, 10, 3}}) {
    igSmartPointer<qenInventoryType> type = qenInventoryType::_instantiateRef();
    type->setWeightPerUnit(row.weightPerUnit);
    EXPECT_EQ(type->getUnitCountForWeight(row.weight), row.count) << row.weight << " / " << row.weightPerUnit;
  }
}

TEST_F(InventoryType, KeysComeFromTheKeyTableAndAreCachedOnFirstUse) {
  igSmartPointer<qenInventoryType> rope = qenInventoryType::_instantiateRef();
  rope->setName("Rope");
  EXPECT_STREQ(rope->getKeyTable(), "inventory");
  EXPECT_STREQ(rope->getNameKey(), "inventory^Rope");
  EXPECT_STREQ(rope->getDescriptionKey(), "") << "no description word";

  igSmartPointer<qenInventoryType> tabled = qenInventoryType::_instantiateRef();
  tabled->setName("Rope");
  tabled->_keyTable = "outfitting";
  tabled->setDescription("RopeDesc");
  EXPECT_STREQ(tabled->getNameKey(), "outfitting^Rope");
  EXPECT_STREQ(tabled->getDescriptionKey(), "outfitting^RopeDesc");
  tabled->setName("Cable");
  EXPECT_STREQ(tabled->getNameKey(), "outfitting^Rope") << "the key is kept once built";

  igSmartPointer<qenInventoryType> longName = qenInventoryType::_instantiateRef();
  longName->setName(std::string(2000, 'x').c_str());
  EXPECT_EQ(std::string(longName->getNameKey()).size(), 1023u);

  EXPECT_STREQ(rope->getDisplayCategoryKey(), "qenInventoryType");
  rope->setDisplayCategoryKey("cat_rope");
  EXPECT_STREQ(rope->getDisplayCategoryKey(), "cat_rope");
  rope->_useNameKey = "use_rope";
  EXPECT_STREQ(rope->getUseAllName(), "use_rope");
  rope->_useAllNameKey = "use_all_rope";
  EXPECT_STREQ(rope->getUseAllName(), "use_all_rope");
}

TEST_F(InventoryType, DescriptionTextsOfCargoStacksAndOtherCategories) {
  igSmartPointer<qenInventoryType> tar = qenInventoryType::_instantiateRef();
  tar->setName("Tar");
  tar->setWeightPerUnit(2.5f);
  tar->setDescription("TarDesc");
  igSmartPointer<qenStringKeyDesc> stack = tar->getDescriptionDesc(30.0, true);
  EXPECT_STREQ(stack->_format.c_str(), "stack_desc");
  EXPECT_EQ(argumentOf(stack.get(), "DESC"), "inventory^TarDesc");
  EXPECT_EQ(argumentOf(stack.get(), "WEIGHT"), "30");
  EXPECT_EQ(argumentOf(stack.get(), "ITEMWEIGHT"), "2.5");

  igSmartPointer<qenInventoryType> pitch = qenInventoryType::_instantiateRef();
  pitch->setWeightPerUnit(0.1f);
  igSmartPointer<qenStringKeyDesc> shop = pitch->getDescriptionDesc();
  EXPECT_STREQ(shop->_format.c_str(), "w_shop_inv_desc_weight");
  EXPECT_EQ(argumentOf(shop.get(), "WEIGHT"), "0.1");
  EXPECT_EQ(argumentOf(shop.get(), "ITEMWEIGHT"), "<none>") << "only a stack names the weight of one";

  tar->setCategory(qenEnums::PERSONAL);
  igSmartPointer<qenStringKeyDesc> personal = tar->getDescriptionDesc(30.0, true);
  EXPECT_STREQ(personal->_format.c_str(), "inventory^TarDesc");
  EXPECT_EQ(personal->getCount(), 0);
}

TEST_F(InventoryType, StatusFrequencyPriceAndAuctionAnswers) {
  igSmartPointer<qenInventoryType> type = qenInventoryType::_instantiateRef();
  type->setName("Rum");
  auto statusOf = [&](const qenInventoryUnit* unit) {
    igSmartPointer<qenStringKeyDesc> desc = type->getDisplayStatus(unit);
    return desc ? std::string(desc->_format.c_str()) : std::string("<none>");
  };
  EXPECT_EQ(statusOf(nullptr), "<none>");
  type->_canAuction = false;
  EXPECT_EQ(statusOf(nullptr), "unit_cannotAuction");
  EXPECT_EQ(type->canAuction(), ErrorCode::CannotAuction);
  type->_bindOnUse = true;
  EXPECT_EQ(statusOf(nullptr), "unit_notBound");
  igSmartPointer<qenInventoryUnit> unit = type->createUnit(1, 1);
  EXPECT_EQ(statusOf(unit.get()), "unit_notBound");
  unit->setBound(true);
  EXPECT_EQ(statusOf(unit.get()), "unit_bound");
  type->setTradable(false);
  EXPECT_EQ(statusOf(nullptr), "unit_notTradable");
  EXPECT_EQ(type->canAuction(), ErrorCode::NotTradable);
  type->setTradable(true);
  type->_canAuction = true;
  type->setCategory(qenEnums::INSTAUSE);
  EXPECT_EQ(type->canAuction(), ErrorCode::NotTradable) << "insta-use items never go to auction";
  type->setCategory(qenEnums::CARGO);
  EXPECT_EQ(type->canAuction(), ErrorCode::None);

  const std::vector<std::pair<FREQUENCY, std::string>> frequencies = {
      {FREQ_NORMAL, "<none>"},      {FREQ_UNCOMMON, "unit_uncommon"}, {FREQ_EXCEPTIONAL, "unit_exceptional"},
      {FREQ_UNIQUE, "unit_unique"}, {FREQ_SPECIAL, "unit_special"},   {FREQ_MAX, "<none>"}};
  for (const auto& [frequency, key] : frequencies) {
    type->setFrequency(frequency);
    igSmartPointer<qenStringKeyDesc> desc = type->getFrequencyDesc();
    EXPECT_EQ(desc ? std::string(desc->_format.c_str()) : std::string("<none>"), key) << frequency;
  }
  EXPECT_TRUE(LogCapture::contains("getFrequencyDesc: Unknown frequency value 5"));

  type->setPriceGold(7);
  type->_priceFaction = 3;
  EXPECT_EQ(type->getBasePrice(qenEnums::GOLD), 7);
  EXPECT_EQ(type->getBasePrice(qenEnums::FACTION_POINTS), 3);
  EXPECT_EQ(type->getBasePrice(qenEnums::SHIP_SKILL_POINTS), 1);
  EXPECT_EQ(type->getBasePrice(qenEnums::INFLUENCE), 0);
  EXPECT_TRUE(LogCapture::contains("qenInventoryType requested a base price for Rum in units other then gold"));
}

TEST_F(InventoryType, AChainOfThreeResolvesToTheLastAndTheImposterTakesItsPlace) {
  qenModManager::init();
  igSmartPointer<qenNamedStaticList> loaded = qenNamedStaticList::_instantiateRef();
  qenModManager::getInstance()->setCargoTypes(loaded.get());
  qenInventoryType* a = addType("A", "@qenInventoryType:B");
  qenInventoryType* b = addType("B", "@qenInventoryType:C");
  qenInventoryType* c = addType("C");
  c->setPriceGold(42);
  for (qenInventoryType* type : {a, b, c}) loaded->append(type);

  igSmartPointer<qenSharedObject> replaced = a->getReplacementObject();
  auto* imposter = qenInventoryType::dynamicCast(replaced.get());
  ASSERT_NE(imposter, nullptr);
  EXPECT_EQ(a->getReplacementType(), c);
  EXPECT_STREQ(a->getReplaceWith(), "@qenInventoryType:C");
  EXPECT_STREQ(imposter->getName(), "A");
  EXPECT_EQ(imposter->getPriceGold(), 42) << "the replacement's values under the old name";
  EXPECT_TRUE(imposter->getIsImposter());
  EXPECT_EQ(imposter->getReplacementType(), c);
  EXPECT_EQ(imposter->getLocalId(), -1);
  EXPECT_EQ(loaded->find(a), -1);
  EXPECT_NE(loaded->find(imposter), -1);
  EXPECT_EQ(imposter->getReplacementObject().get(), imposter) << "an imposter is never replaced again";
  EXPECT_EQ(c->getReplacementObject().get(), c);
  EXPECT_STREQ(imposter->getNameKey(), "inventory^C") << "a replaced type shows the replacement's name";

  // An imposter keeps the replacement's requirements and adds none of its own.
  ASSERT_TRUE(imposter->postObjectsInit());
  EXPECT_EQ(imposter->getActivationRequirements(), nullptr);
}

TEST_F(InventoryType, AMissingReplacementOrOneOfAnotherClassStopsTheReplacement) {
  qenInventoryType* lost = addType("Lost", "@qenInventoryType:Nowhere");
  EXPECT_EQ(lost->getReplacementObject(), nullptr);
  EXPECT_TRUE(
      LogCapture::contains("qenInventoryType::replaceObject: Inventory type '@qenInventoryType:Lost' has an "
                           "invalid replacement type '@qenInventoryType:Nowhere'."));

  qenInventoryType* first = addType("First", "@qenInventoryType:Second");
  addType("Second", "@qenInventoryType:Gone");
  EXPECT_EQ(first->getReplacementObject(), nullptr);
  EXPECT_TRUE(
      LogCapture::contains("qenInventoryType::replaceObject: Inventory type '@qenInventoryType:Second' has an "
                           "invalid replacement type '@qenInventoryType:Gone'."))
      << "a later look-up names the previous key of the chain";

  addClass(351, qenModType::getClassMetaSafe());
  igSmartPointer<qenModType> sail = qenModType::_instantiateRef();
  sail->setName("Sail");
  sail->setLocalId(qenNamedStatic::getLocalIdFromName("Sail"));
  sail->addToManager(false);
  qenInventoryType* plain = addType("Plain", "@qenModType:Sail");
  EXPECT_EQ(plain->getReplacementObject(), nullptr);
  EXPECT_TRUE(
      LogCapture::contains("qenInventoryType::replaceObject: Replacing inventory type '@qenInventoryType:Plain' "
                           "with inventory type '@qenModType:Sail' which is a different class."));
}

TEST_F(InventoryType, ALongChainIsCutAtSixteenLookUps) {
  std::vector<std::string> names;
  for (int i = 0; i <= 20; ++i) names.push_back("T" + std::to_string(i));
  qenInventoryType* first = nullptr;
  for (int i = 0; i <= 20; ++i) {
    qenInventoryType* type = addType(names[i].c_str(), i < 20 ? ("@qenInventoryType:" + names[i + 1]).c_str() : "");
    if (first == nullptr) first = type;
  }
  igSmartPointer<qenSharedObject> imposter = first->getReplacementObject();
  ASSERT_NE(imposter, nullptr);
  EXPECT_STREQ(first->getReplacementType()->getName(), "T16");
  EXPECT_STREQ(first->getReplaceWith(), "@qenInventoryType:T16");
  EXPECT_TRUE(LogCapture::contains(
      "qenInventoryType::replaceObject: Passed maximum recursion depth (16) when attempting to replace inventory type "
      "'@qenInventoryType:T0' during postObjectInit. Forcing creation with inventory type '@qenInventoryType:T16'."));
}

TEST_F(InventoryType, UnitsOfAReplacedTypeAreMadeOfTheReplacementUnlessForbidden) {
  qenInventoryType* old = addType("OldRope");
  qenInventoryType* current = addType("NewRope");
  old->_replacementType = current;
  igSmartPointer<qenInventoryUnit> own = old->createUnit(5, -1);
  EXPECT_EQ(own->getCargoType(), old);
  EXPECT_EQ(own->getCount(), 5);
  igSmartPointer<qenInventoryUnit> replaced = old->createUnit(5, 1);
  EXPECT_EQ(replaced->getCargoType(), current);
  EXPECT_EQ(replaced->getCount(), 5);
  EXPECT_TRUE(
      LogCapture::contains("qenInventoryType::replaceUnit: Replacing inventory type '@qenInventoryType:OldRope' "
                           "with inventory type '@qenInventoryType:NewRope' during unit creation."));

  // A type replaced by itself stops at the depth limit with a unit of its own.
  current->_replacementType = current;
  igSmartPointer<qenInventoryUnit> looped = current->createUnit(2, 1);
  EXPECT_EQ(looped->getCargoType(), current);
  EXPECT_TRUE(LogCapture::contains(
      "qenInventoryType::replaceUnit: Passed maximum recursion depth (16) when attempting to replace inventory type "
      "during unit creation. Forcing creation with inventory type '@qenInventoryType:NewRope'."));
  current->_replacementType = nullptr;  // no cycle left for the manager to free
}

TEST_F(InventoryType, SynthesisedRequirementsComeInTheirOrder) {
  igSmartPointer<qenInventoryType> gun = qenInventoryType::_instantiateRef();
  gun->setName("Carronade");
  igSmartPointer<qenReqEnergy> fromFile = qenReqEnergy::_instantiateRef();
  gun->appendActivationRequirement(fromFile.get());  // as read from the item file
  gun->_career = static_cast<qenEnums::CAREER>(1);
  gun->_controlType = qenEnums::ACTOR_SHIP;
  gun->setLevel(12);
  gun->getPrerequisiteSkills()->append("Gunnery");
  gun->getPrerequisiteSkills()->append("Broadside");
  gun->_cooldownCategory = "cannons";
  gun->_cooldownCategoryIndex = 2;
  gun->_replacedBy = "carronade";
  gun->_UIFilter = "Filter_Guns";
  ASSERT_TRUE(gun->postObjectsInit());

  const qenRequirementList* list = gun->getActivationRequirements();
  EXPECT_EQ(classesOf(list),
            (std::vector<std::string>{"qenReqControlType", "qenReqEnergy", "qenReqCareer", "qenReqLevel",
                                      "qenReqHasSkills", "qenReqAlive", "qenReqCooldown"}));
  const auto* control = qenReqControlType::dynamicCast(list->get(0));
  EXPECT_EQ(control->getControlType(), qenEnums::ACTOR_SHIP);
  EXPECT_EQ(control->getControlType2(), qenEnums::ACTOR_FORT) << "a ship item may be used from a fort";
  EXPECT_EQ(qenReqCareer::dynamicCast(list->get(2))->getCareer(), static_cast<qenEnums::CAREER>(1));
  const auto* level = qenReqLevel::dynamicCast(list->get(3));
  EXPECT_EQ(level->getLevel(), 12);
  EXPECT_EQ(level->getOperation(), OP_GREATEREQUALS);
  const igStringRefList* skills = qenReqHasSkills::dynamicCast(list->get(4))->getSkills();
  ASSERT_EQ(skills->getCount(), 2);
  EXPECT_STREQ(skills->get(0), "Gunnery");
  EXPECT_STREQ(skills->get(1), "Broadside");
  EXPECT_EQ(qenReqCooldown::dynamicCast(list->get(6))->getCategoryIndex(), 2);
  EXPECT_STREQ(gun->getUIFilter(), "filter_guns");
  EXPECT_TRUE(LogCapture::contains("qenInventoryType Carronade replaces itself"));

  igSmartPointer<qenInventoryType> avatarItem = qenInventoryType::_instantiateRef();
  avatarItem->setName("Cutlass");
  avatarItem->_controlType = qenEnums::ACTOR_AVATAR;
  avatarItem->_cooldownCategory = "unknown";
  avatarItem->_cooldownTimeSec = 30.0f;
  ASSERT_TRUE(avatarItem->postObjectsInit());
  EXPECT_EQ(classesOf(avatarItem->getActivationRequirements()),
            (std::vector<std::string>{"qenReqControlType", "qenReqAlive"}));
  EXPECT_EQ(qenReqControlType::dynamicCast(avatarItem->getActivationRequirements()->get(0))->getControlType2(),
            qenEnums::ACTOR_NONE);
  EXPECT_EQ(avatarItem->getCooldownTimeSec(), 0.0f);
  EXPECT_TRUE(LogCapture::contains("Skill Cutlass has an invalid cooldown category unknown"));
}

TEST_F(InventoryType, LoadingResolvesTheCooldownCategoryAndLogsAnUnknownTime) {
  igSmartPointer<qenSoftEnum> categories = qenSoftEnum::_instantiateRef();
  categories->append("pistols");
  categories->append("cannons");
  igSmartPointer<qenSoftEnum> saved = qenAdvancementManager::s_cooldownCategories;
  qenAdvancementManager::s_cooldownCategories = categories;
  igSmartPointer<qenInventoryType> type = qenInventoryType::_instantiateRef();
  type->setName("Grapeshot");
  type->_cooldownCategory = "cannons";
  type->_cooldownTime = "never_heard_of";
  type->preAddToDatabase();
  EXPECT_EQ(type->getCooldownCategoryIndex(), 1);
  EXPECT_EQ(type->getCooldownCategoryHash(), makeStringID("cannons"));
  EXPECT_EQ(type->getCooldownTimeSec(), 0.0f);
  EXPECT_TRUE(LogCapture::contains("Skill Grapeshot appears to have invalid cooldown time, never_heard_of"));
  type->_cooldownCategory = "muskets";
  type->preAddToDatabase();
  EXPECT_EQ(type->getCooldownCategoryIndex(), -1) << "an unknown category";
  qenAdvancementManager::s_cooldownCategories = saved;
}

TEST_F(InventoryType, TheUseCheckStopsAtRequirementsThenAsksForAContainer) {
  igSmartPointer<qenInventoryType> type = qenInventoryType::_instantiateRef();
  type->setName("Flask");
  igSmartPointer<qenInventoryUnit> unit = type->createUnit(1, 1);
  EXPECT_EQ(type->canUse(nullptr, nullptr), ErrorCode::None);
  EXPECT_EQ(type->canUse(unit.get(), nullptr), ErrorCode::ContainerNotOwned);
  igSmartPointer<qenRuleParameters> parameters = qenRuleParameters::_instantiateRef();
  igSmartPointer<qenContainer> container = itemTest::usableContainer(parameters.get());
  container->addItem(CContainerFlogHelper("test"), unit.get(), 1);
  EXPECT_EQ(type->canUse(unit.get(), nullptr), ErrorCode::ContainerNotOwned) << "nobody to own it";
  EXPECT_EQ(type->canUse(unit.get(), parameters.get()), ErrorCode::None);
  EXPECT_EQ(type->use(unit.get(), parameters.get()), 0);
  container->removeItem(CContainerFlogHelper("test"), unit.get());
}

// The container's refusal and a trade each add their line; a trade is the answer either way, and
// its line needs a use name.
TEST_F(InventoryType, AUnitInATradeOrARefusingContainerIsNotUsed) {
  struct Case {
    const char* name;
    bool mayUse;
    bool trading;
    const char* useName;
    Error expected;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"usable", true, false, "use_flask", ErrorCode::None, {}},
      {"use refused", false, false, "use_flask", ErrorCode::InvalidOperation, {"requirements^use_container_invalid"}},
      {"trading", true, true, "use_flask", ErrorCode::TradingItem, {"Error_TradingItem"}},
      {"trading, use refused",
       false,
       true,
       "use_flask",
       ErrorCode::TradingItem,
       {"requirements^use_container_invalid", "Error_TradingItem"}},
      {"trading without a use name", true, true, "", ErrorCode::TradingItem, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    igSmartPointer<qenInventoryType> type = qenInventoryType::_instantiateRef();
    type->setName("Flask");
    type->_useNameKey = c.useName;
    igSmartPointer<qenInventoryUnit> unit = type->createUnit(1, 1);
    igSmartPointer<qenRuleParameters> parameters = qenRuleParameters::_instantiateRef();
    igSmartPointer<qenContainer> container = itemTest::usableContainer(parameters.get());
    container->getContainerPermissions()->setUse(c.mayUse);
    container->addItem(CContainerFlogHelper("test"), unit.get(), 1);
    unit->setTrading(c.trading);
    igSmartPointer<qenStringKeyDescList> lines = qenStringKeyDescList::_instantiateRef();
    igSmartPointer<igBoolList> met = igBoolList::_instantiateRef();
    EXPECT_EQ(type->checkUse(parameters.get(), unit.get(), lines.get(), met.get()), c.expected);
    ASSERT_EQ(lines->getCount(), static_cast<int>(c.lines.size()));
    ASSERT_EQ(met->getCount(), static_cast<int>(c.lines.size()));
    for (size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_STREQ(lines->get(static_cast<int>(i))->getFormat(), c.lines[i].c_str());
      EXPECT_FALSE(met->get(static_cast<int>(i)));
    }
    EXPECT_EQ(type->checkUse(parameters.get(), unit.get(), nullptr, nullptr), c.expected) << "no lists";
    unit->setTrading(false);
    container->removeItem(CContainerFlogHelper("test"), unit.get());
  }
}

TEST_F(InventoryType, OutfittingTextsMakeUnitsOnlyOnAServer) {
  qenInventoryType* rope = addType("Rope");
  addType("Tar");
  const char* text = "@qenInventoryType:Rope,5|@qenInventoryType:Tar|@qenInventoryType:Pitch,2";
  for (const bool server : {true, false}) {
    LogCapture::clear();
    manager.setServer(server);
    igSmartPointer<qenInventoryUnitList> list = qenInventoryUnitList::_instantiateRef();
    qenInventoryType::parseInventory(text, list.get(), "Sloop");
    EXPECT_TRUE(
        LogCapture::contains("couldn't find amount for outfitting @qenInventoryType:Tar for Sloop setting to one"));
    if (server) {
      ASSERT_EQ(list->getCount(), 2);
      EXPECT_EQ(list->get(0)->getCargoType(), rope);
      EXPECT_EQ(list->get(0)->getCount(), 5);
      EXPECT_STREQ(list->get(1)->getCargoType()->getName(), "Tar");
      EXPECT_EQ(list->get(1)->getCount(), 1);
      EXPECT_TRUE(LogCapture::contains("couldn't find outfitting @qenInventoryType:Pitch for Sloop"));
    } else {
      EXPECT_EQ(list->getCount(), 0);
      EXPECT_FALSE(LogCapture::contains("couldn't find outfitting @qenInventoryType:Pitch for Sloop"));
    }
  }
  manager.setServer(true);
  igSmartPointer<qenInventoryUnitList> list = qenInventoryUnitList::_instantiateRef();
  qenInventoryType::parseInventory("@qenInventoryType:Rope, -3x||@qenInventoryType:Tar,1", list.get(), "Brig");
  ASSERT_EQ(list->getCount(), 1) << "reading stops at an empty entry";
  EXPECT_EQ(list->get(0)->getCount(), -3) << "blanks, a sign, then digits up to another character";
  qenInventoryType::parseInventory(nullptr, list.get(), "Brig");
  EXPECT_EQ(list->getCount(), 1);
  manager.setServer(false);
}

TEST_F(InventoryType, PacketsCarryThePrerequisiteSkillsBeforeTheFields) {
  igSmartPointer<qenInventoryType> type = qenInventoryType::_instantiateRef();
  type->getPrerequisiteSkills()->append("Gunnery");
  type->getPrerequisiteSkills()->append("Sailing");
  CPackedData packet;
  type->preBuildPacket(&packet, qenEnums::PACKET_CREATE, nullptr);
  CPackedData reader(packet.data(), static_cast<int>(packet.size()));
  EXPECT_EQ(reader.GetUint16(), 2) << "a 16-bit count, then the strings";
  CPackedData again(packet.data(), static_cast<int>(packet.size()));
  igSmartPointer<qenInventoryType> copy = qenInventoryType::_instantiateRef();
  copy->getPrerequisiteSkills()->append("Stale");
  ASSERT_TRUE(copy->preParsePacket(&again, qenEnums::PACKET_CREATE));
  ASSERT_EQ(copy->getPrerequisiteSkills()->getCount(), 2);
  EXPECT_STREQ(copy->getPrerequisiteSkills()->get(0), "Gunnery");
  EXPECT_STREQ(copy->getPrerequisiteSkills()->get(1), "Sailing");
}

TEST(InventoryTypeRegistration, TheTypeAndItsListHaveTheirBasesAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::string s = ":igStringMetaField", e = ":igEnumMetaField", i = ":igIntMetaField", b = ":igBoolMetaField",
                    f = ":igFloatMetaField", ref = ":igObjectRefMetaField";
  const std::vector<ClassShape> shapes = {
      {&qenInventoryType::getClassMetaSafe,
       "qenInventoryType",
       "qenNamedStatic",
       false,
       {"_description" + s,
        "_category" + e,
        "_displayCategoryKey" + s,
        "_priceGold" + i,
        "_priceAvatarSkill" + i,
        "_priceShipSkill" + i,
        "_priceFaction" + i,
        "_tradable" + b,
        "_expireAuctionPickups" + b,
        "_bindOnUse" + b,
        "_canAuction" + b,
        "_maxPerStack" + i,
        "_autostack" + b,
        "_consumedOnUse" + b,
        "_alwaysConsume" + b,
        "_weightPerUnit" + f,
        "_canDestroy" + b,
        "_secured" + b,
        "_addToToolbar" + e,
        "_activationRequirements" + ref,
        "_purchaseRequirements" + ref,
        "_icon" + s,
        "_replacedBy" + s,
        "_keyTable" + s,
        "_useNameKey" + s,
        "_useAllNameKey" + s,
        "_UIFilter" + s,
        "_helpDoc" + b,
        "_previewDoc" + s,
        "_showConfirmDialogName" + s,
        "_displayBgImage" + s,
        "_career" + e,
        "_level" + i,
        "_effectiveLevel" + i,
        "_prerequisiteSkills" + ref,
        "_cooldownTime" + s,
        "_cooldownCategory" + s,
        "_controlType" + e,
        "_procResults" + ref,
        "_cooldownTimeSec" + f,
        "_cooldownCategoryHash:igUnsignedIntMetaField",
        "_cooldownCategoryIndex" + i,
        "_nameKey" + s,
        "_descriptionKey" + s,
        "_replaceWith" + s,
        "_replacementType" + ref,
        "_imposter" + b,
        "_frequency" + e,
        "_transferCopyAllowed" + b}},
      {&qenInventoryTypeList::getClassMetaSafe, "qenInventoryTypeList", "igObjectList", false, {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST_F(InventoryType, TheReplacementIsAPlainReferenceAndTheImposterFlagNeverTravelsOnUpdates) {
  qenSharedMeta* classData = addClass(352, qenInventoryType::getClassMetaSafe());
  ASSERT_NE(classData, nullptr);
  const std::vector<std::string> fields = replicatedFieldsOf(classData);
  auto find = [&](const std::string& name) {
    for (const std::string& field : fields)
      if (field.rfind(name + " ", 0) == 0) return field;
    return std::string("<absent>");
  };
  EXPECT_EQ(find("_imposter"), "_imposter 1 0 0");
  EXPECT_EQ(find("_tradable"), "_tradable 1 1 1");
  const qenSharedMetaField* replacement = classData->getField(qenInventoryType::k_replacementType);
  ASSERT_NE(replacement, nullptr);
  EXPECT_FALSE(replacement->getIsChild());
}

}  // namespace inventoryTypeTest
