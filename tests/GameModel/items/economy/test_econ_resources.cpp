// Economic resources and their stacks: gold with tax and multiplier, the special cost that grows
// with a character's structures, ownership with its requirement lines, how often a bundle can be
// paid, the room its items take, loading, and the generator item.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/items/economy/qenCharPortPresence.h"
#include "GameModel/items/economy/qenEconResources.h"
#include "GameModel/items/economy/qenGeneratorCargoType.h"
#include "GameModel/rules/qenItemRules.h"
#include "GameModel/rules/qenPortRequirements.h"
#include "GameModel/rules/qenRequirement.h"
#include "NetBase/rpc/Rpc.h"
#include "RpcCallTestSupport.h"
#include "platform/engine/core/igDataList.h"
#include "tests/GameModel/character/CharacterTestSupport.h"
#include "tests/GameModel/items/ItemTestSupport.h"
#include "tests/GameModel/rules/RuleTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace econResourcesTest {

using itemTest::formatsOf;

class EconResources : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    character = makeCharacter();
    character->setLocalId(itemTest::kUserLocalId);
    parameters = qenRuleParameters::_instantiateRef();
    parameters->setCharacter(character.get());
    parameters->setCount(1);
  }
  void TearDown() override {
    parameters = nullptr;
    character = nullptr;
    CharacterTest::TearDown();
  }

  static igSmartPointer<qenInventoryType> typeOf(const char* name, qenEnums::InventoryCategory category,
                                                 int maxPerStack = 100, float weightPerUnit = 1.0F) {
    igSmartPointer<qenInventoryType> type = qenInventoryType::_instantiateRef();
    type->setName(name);
    type->setCategory(category);
    type->setMaxPerStack(maxPerStack);
    type->setWeightPerUnit(weightPerUnit);
    return type;
  }
  static igSmartPointer<qenEconInventoryStack> stackOf(qenInventoryType* type, int amount) {
    igSmartPointer<qenEconInventoryStack> stack = qenEconInventoryStack::_instantiateRef();
    stack->setCargoType(type);
    stack->setAmount(amount);
    if (type != nullptr) stack->setCargoTypeKey((std::string("@qenInventoryType:") + type->getName()).c_str());
    return stack;
  }
  static igSmartPointer<qenEconResources> bundle(int gold, std::vector<igSmartPointer<qenEconInventoryStack>> stacks) {
    igSmartPointer<qenEconResources> resources = qenEconResources::_instantiateRef();
    resources->setGold(gold);
    for (auto& stack : stacks) resources->getItemList()->append(stack.get(), true);
    return resources;
  }
  // Puts `amount` units of the type into the character's personal container.
  void give(qenInventoryType* type, int amount) {
    igSmartPointer<qenInventoryUnit> unit = type->createUnit(amount, -1);
    ASSERT_TRUE(
        character->getPersonalContainer()->addItem(CContainerFlogHelper("test"), unit.get(), false, false, true));
    held.push_back(unit);
  }
  // A structure of the category in a port presence of the character.
  void build(const char* category) {
    if (!presence) {
      presence = qenCharPortPresence::_instantiateRef();
      presence->setPortName("Tortuga");
      character->getPortPresenceList()->append(presence.get(), true);
    }
    igSmartPointer<qenEconStructureDeedType> deed = qenEconStructureDeedType::_instantiateRef();
    deed->setStructureCategories({category});
    igSmartPointer<qenEconStructure> structure = qenEconStructure::_instantiateRef();
    structure->setDeedType(deed.get());
    presence->appendStructure(structure.get());
  }

  igSmartPointer<qenCharacter> character;
  igSmartPointer<qenRuleParameters> parameters;
  igSmartPointer<qenCharPortPresence> presence;
  std::vector<igSmartPointer<qenInventoryUnit>> held;
};

std::string argument(const qenStringKeyDesc* text, const char* name) {
  const qenStringKeyDescArgument* found = text->findByName(name);
  return found != nullptr && found->getFormat() != nullptr ? found->getFormat() : "(none)";
}

struct GoldRow {
  int gold;
  float taxRate;
  float goldMult;
  bool useGoldMult;
  int count;
  int cost;
  float tax;
  int costWithoutTax;
};

TEST_F(EconResources, GoldRoundsTheUnitCostThenMultipliesItByTheCount) {
  const GoldRow rows[] = {
      {10, 0.15F, 1.0F, false, 1, 12, 1.5F, 10},  // 11.5 rounds half up
      {10, 0.15F, 1.0F, false, 3, 36, 4.5F, 30},
      {10, 0.0F, 0.25F, true, 1, 3, 0.0F, 3},  // 2.5 rounds half up before the tax
      {10, 0.0F, 0.25F, false, 1, 10, 0.0F, 10},
      {7, 0.1F, 1.5F, true, 2, 24, 2.2F, 22},
      {1, 0.5F, 1.0F, false, 4, 8, 2.0F, 4},      // four rounded unit costs, not 4 x 1.5 rounded
      {25, 0.02F, 1.0F, false, 1, 26, 0.5F, 25},  // the tax is a float product: 0.49999999 becomes 0.5
      {0, 0.5F, 2.0F, true, 5, 0, 0.0F, 0},
  };
  igSmartPointer<qenEconResources> resources = qenEconResources::_instantiateRef();
  for (const GoldRow& row : rows) {
    SCOPED_TRACE(testing::Message() << row.gold << " gold, tax " << row.taxRate << ", mult " << row.goldMult
                                    << (row.useGoldMult ? " used" : " unused") << ", count " << row.count);
    resources->setGold(row.gold);
    parameters->setTaxRate(row.taxRate);
    parameters->setGoldMult(row.goldMult);
    parameters->setCount(row.count);
    float tax = -1.0F;
    EXPECT_EQ(resources->getCostWithTaxRate(parameters.get(), row.useGoldMult, &tax), row.cost);
    EXPECT_FLOAT_EQ(tax, row.tax);
    EXPECT_EQ(resources->getCostWithTaxRate(parameters.get(), row.useGoldMult, nullptr), row.cost);
    EXPECT_EQ(resources->getCostWithoutTax(parameters.get(), row.useGoldMult), row.costWithoutTax);
  }
}

TEST_F(EconResources, ACostTooLargeForAnIntStopsAtTheLargestInt) {
  igSmartPointer<qenEconResources> resources = bundle(INT_MAX, {});
  parameters->setCount(3);
  EXPECT_EQ(resources->getCostWithoutTax(parameters.get(), false), INT_MAX);
  parameters->setGoldMult(1e30F);
  EXPECT_EQ(resources->getCostWithTaxRate(parameters.get(), true, nullptr), INT_MAX);
}

struct SpecialRow {
  int structures;
  int multiplier;
  int exponent;
  float taxRate;
  int cost;
  int costWithoutTax;
};

TEST_F(EconResources, ASpecialCostGrowsWithTheStructuresOfItsCategoryOnly) {
  const SpecialRow rows[] = {
      {0, 1, 4, 0.0F, 1, 1},     {1, 1, 4, 0.0F, 16, 16},    {2, 1, 4, 0.0F, 81, 81},
      {3, 1, 4, 0.0F, 256, 256}, {1, 100, -1, 0.0F, 50, 50},  // a negative exponent is the reciprocal
      {2, 3, 2, 0.0F, 27, 27},   {0, 1, 4, 0.5F, 2, 1},      {3, 0, 4, 0.0F, 0, 0},
  };
  build("Workshop");  // another category never counts
  for (const SpecialRow& row : rows) {
    SCOPED_TRACE(testing::Message() << row.structures << " structures, " << row.multiplier << " x ^" << row.exponent);
    igSmartPointer<qenCharacter> owner = makeCharacter();
    parameters->setCharacter(owner.get());
    igSmartPointer<qenCharPortPresence> port = qenCharPortPresence::_instantiateRef();
    owner->getPortPresenceList()->append(port.get(), true);
    for (int i = 0; i < row.structures; ++i) {
      igSmartPointer<qenEconStructureDeedType> deed = qenEconStructureDeedType::_instantiateRef();
      deed->setStructureCategories({"WAREHOUSE"});
      igSmartPointer<qenEconStructure> structure = qenEconStructure::_instantiateRef();
      structure->setDeedType(deed.get());
      port->appendStructure(structure.get());
    }
    igSmartPointer<qenEconResourcesSpecialCost> special = qenEconResourcesSpecialCost::_instantiateRef();
    special->setMultiplier(row.multiplier);
    special->setExponent(row.exponent);
    special->setCategory("warehouse");
    special->setGold(1000);  // neither the gold nor the count take part
    parameters->setCount(7);
    parameters->setTaxRate(row.taxRate);
    EXPECT_EQ(special->getCostWithTaxRate(parameters.get(), false, nullptr), row.cost);
    EXPECT_EQ(special->getCostWithoutTax(parameters.get(), false), row.costWithoutTax);
  }
  igSmartPointer<qenEconResourcesSpecialCost> special = qenEconResourcesSpecialCost::_instantiateRef();
  parameters->setCharacter(nullptr);
  float tax = -1.0F;
  EXPECT_EQ(special->getCostWithTaxRate(parameters.get(), false, &tax), 0);
  EXPECT_EQ(tax, -1.0F) << "no character: the tax output stays untouched";
}

TEST_F(EconResources, EmptinessAndDescriptions) {
  igSmartPointer<qenInventoryType> rum = typeOf("Rum", qenEnums::CARGO);
  igSmartPointer<qenInventoryType> tea = typeOf("Tea", qenEnums::CARGO);
  EXPECT_TRUE(bundle(0, {})->isEmpty());
  EXPECT_FALSE(bundle(1, {})->isEmpty());
  EXPECT_FALSE(bundle(0, {stackOf(rum.get(), 1)})->isEmpty());
  igSmartPointer<qenEconResourcesSpecialCost> special = qenEconResourcesSpecialCost::_instantiateRef();
  EXPECT_FALSE(special->isEmpty()) << "multiplier 1";
  special->setMultiplier(0);
  EXPECT_TRUE(special->isEmpty());

  igSmartPointer<qenEconResources> two = bundle(12, {stackOf(rum.get(), 5), stackOf(tea.get(), 12)});
  EXPECT_STREQ(two->getItemList()->getDescription().c_str(), "  5 @qenInventoryType:Rum\r\n 12 @qenInventoryType:Tea");
  EXPECT_STREQ(two->getDescription().c_str(), "12 gold\r\n  5 @qenInventoryType:Rum\r\n 12 @qenInventoryType:Tea");
  EXPECT_STREQ(bundle(0, {})->getItemList()->getDescription().c_str(), "");
  special->setCategory("Dock");
  EXPECT_STREQ(special->getDescription().c_str(), "exp=4 mult=0 category=Dock\r\n");
}

TEST_F(EconResources, AStackNeedsItsAmountTimesTheCount) {
  igSmartPointer<qenInventoryType> rum = typeOf("Rum", qenEnums::PERSONAL);
  igSmartPointer<qenEconInventoryStack> stack = stackOf(rum.get(), 3);
  parameters->setCount(4);
  give(rum.get(), 11);
  int64_t owned = 0;
  EXPECT_EQ(stack->owns(parameters.get(), owned), ErrorCode::InsufficientGoods);
  EXPECT_EQ(owned, 11);
  EXPECT_EQ(stack->ownsHowMany(parameters.get()), 3);
  give(rum.get(), 1);
  EXPECT_EQ(stack->owns(parameters.get(), owned), ErrorCode::None);
  EXPECT_EQ(stack->ownsHowManyUnits(parameters.get()), 12);

  parameters->setCharacter(nullptr);
  EXPECT_EQ(stack->ownsHowManyUnits(parameters.get()), 0);
  EXPECT_EQ(stack->owns(parameters.get(), nullptr, nullptr), ErrorCode::InsufficientGoods);
}

struct StackTextRow {
  int amount;
  bool withFlags;
  int unitsHeld;
  const char* key;  // nullptr: no line
  bool flag;
};

TEST_F(EconResources, AStackExplainsItselfWithItsAmountNotTheCount) {
  const StackTextRow rows[] = {
      {1, false, 0, "requirements^econResourceStack1", false},
      {4, false, 0, "requirements^econResourceStack", false},
      {4, false, 40, nullptr, false},  // first-failure mode: an owned stack adds no line
      {4, true, 40, "requirements^econResourceStack", true},
      {4, true, 0, "requirements^econResourceStack", false},
  };
  parameters->setCount(10);
  for (const StackTextRow& row : rows) {
    SCOPED_TRACE(testing::Message() << "amount " << row.amount << (row.withFlags ? " full list" : " first failure")
                                    << ", " << row.unitsHeld << " held");
    igSmartPointer<qenCharacter> owner = makeCharacter();
    parameters->setCharacter(owner.get());
    igSmartPointer<qenInventoryType> rum = typeOf("Rum", qenEnums::PERSONAL);
    if (row.unitsHeld > 0) {
      igSmartPointer<qenInventoryUnit> unit = rum->createUnit(row.unitsHeld, -1);
      owner->getPersonalContainer()->addItem(CContainerFlogHelper("test"), unit.get(), false, false, true);
    }
    igSmartPointer<qenStringKeyDescList> texts = qenStringKeyDescList::_instantiateRef();
    igSmartPointer<igBoolList> flags = igSmartPointer<igBoolList>::adopt(igBoolList::_instantiate());
    const Error result =
        stackOf(rum.get(), row.amount)->owns(parameters.get(), texts.get(), row.withFlags ? flags.get() : nullptr);
    EXPECT_EQ(result, row.unitsHeld > 0 ? ErrorCode::None : ErrorCode::InsufficientGoods);
    if (row.key == nullptr) {
      EXPECT_EQ(texts->getCount(), 0);
      continue;
    }
    ASSERT_EQ(texts->getCount(), 1);
    EXPECT_STREQ(texts->get(0)->getFormat(), row.key);
    EXPECT_EQ(argument(texts->get(0), "COUNT"), std::to_string(row.amount));
    EXPECT_EQ(argument(texts->get(0), "CARGOTYPE"), rum->getNameKey());
    EXPECT_EQ(flags->getCount(), row.withFlags ? 1 : 0);
    if (row.withFlags) EXPECT_EQ(flags->get(0), row.flag);
  }
}

TEST_F(EconResources, GoldOwnershipNeedsACharacterAndExplainsOnlyACost) {
  igSmartPointer<qenEconResources> free = bundle(0, {});
  igSmartPointer<qenStringKeyDescList> texts = qenStringKeyDescList::_instantiateRef();
  igSmartPointer<igBoolList> flags = igSmartPointer<igBoolList>::adopt(igBoolList::_instantiate());
  EXPECT_EQ(free->ownsGold(parameters.get(), false, texts.get(), flags.get(), true), ErrorCode::None);
  EXPECT_EQ(texts->getCount(), 0) << "a cost of 0 has no line, even in full-list mode";

  igSmartPointer<qenEconResources> priced = bundle(100, {});
  parameters->setTaxRate(0.1F);
  character->setShipMoney(109);
  EXPECT_EQ(priced->ownsGold(parameters.get(), false, texts.get(), nullptr, false), ErrorCode::None);
  EXPECT_EQ(texts->getCount(), 0) << "first-failure mode: a pass adds no line";
  EXPECT_EQ(priced->ownsGold(parameters.get(), false, texts.get(), nullptr, true), ErrorCode::InsufficientFunds);
  ASSERT_EQ(texts->getCount(), 1);
  EXPECT_STREQ(texts->get(0)->getFormat(), "requirements^econResourceGold");
  EXPECT_EQ(argument(texts->get(0), "COUNT"), "110");
  EXPECT_EQ(priced->ownsGold(parameters.get(), false, texts.get(), flags.get(), false), ErrorCode::None);
  ASSERT_EQ(flags->getCount(), 1);
  EXPECT_TRUE(flags->get(0));
  EXPECT_EQ(argument(texts->get(1), "COUNT"), "100");

  parameters->setCharacter(nullptr);
  EXPECT_EQ(priced->ownsGold(parameters.get(), false, nullptr, nullptr, true), ErrorCode::NoCharacter);
  EXPECT_TRUE(loggedAt("The rule parameter in qenEconResources::ownsGold has no character.", LogSevAssert));
  EXPECT_EQ(priced->owns(parameters.get(), false, nullptr, nullptr, true), ErrorCode::NoCharacter);
}

TEST_F(EconResources, OwnershipStopsAtTheFirstFailureUnlessEveryLineIsAskedFor) {
  igSmartPointer<qenInventoryType> rum = typeOf("Rum", qenEnums::PERSONAL);
  igSmartPointer<qenInventoryType> tea = typeOf("Tea", qenEnums::PERSONAL);
  give(tea.get(), 2);
  igSmartPointer<qenEconResources> resources = bundle(50, {stackOf(rum.get(), 1), stackOf(tea.get(), 2)});
  character->setShipMoney(10);

  igSmartPointer<qenStringKeyDescList> texts = qenStringKeyDescList::_instantiateRef();
  EXPECT_EQ(resources->owns(parameters.get(), false, texts.get(), nullptr, false), ErrorCode::InsufficientFunds);
  EXPECT_EQ(formatsOf(texts.get()), std::vector<std::string>{"requirements^econResourceGold"})
      << "the stacks are not looked at";

  texts = qenStringKeyDescList::_instantiateRef();
  igSmartPointer<igBoolList> flags = igSmartPointer<igBoolList>::adopt(igBoolList::_instantiate());
  EXPECT_EQ(resources->owns(parameters.get(), false, texts.get(), flags.get(), false), ErrorCode::InsufficientFunds);
  EXPECT_EQ(formatsOf(texts.get()),
            (std::vector<std::string>{"requirements^econResourceGold", "requirements^econResourceStack1",
                                      "requirements^econResourceStack"}));
  ASSERT_EQ(flags->getCount(), 3);
  EXPECT_FALSE(flags->get(0));
  EXPECT_FALSE(flags->get(1));
  EXPECT_TRUE(flags->get(2));

  character->setShipMoney(50);
  EXPECT_EQ(resources->owns(parameters.get(), false, nullptr, nullptr, false), ErrorCode::InsufficientGoods);
  give(rum.get(), 1);
  EXPECT_EQ(resources->owns(parameters.get(), false, nullptr, nullptr, false), ErrorCode::None);
}

TEST_F(EconResources, HowOftenABundleCanBePaid) {
  igSmartPointer<qenInventoryType> rum = typeOf("Rum", qenEnums::PERSONAL);
  EXPECT_EQ(bundle(0, {})->ownsHowMany(parameters.get(), false), INT_MAX);
  give(rum.get(), 12);
  EXPECT_EQ(bundle(0, {stackOf(rum.get(), 5)})->ownsHowMany(parameters.get(), false), 2);
  character->setShipMoney(35);
  EXPECT_EQ(bundle(10, {stackOf(rum.get(), 5)})->ownsHowMany(parameters.get(), false), 2);
  EXPECT_EQ(bundle(10, {stackOf(rum.get(), 1)})->ownsHowMany(parameters.get(), false), 3);
  parameters->setTaxRate(0.2F);
  EXPECT_EQ(bundle(10, {stackOf(rum.get(), 1)})->ownsHowMany(parameters.get(), false), 2) << "12 gold a time";
  parameters->setCharacter(nullptr);
  EXPECT_EQ(bundle(10, {})->ownsHowMany(parameters.get(), false), 0) << "no character: none";
}

TEST_F(EconResources, ItemsAreCutAtTheStackSizeForTheFitRequirement) {
  igSmartPointer<qenInventoryType> planks = typeOf("Planks", qenEnums::CARGO, 100, 1.0F);
  igSmartPointer<qenInventoryType> map = typeOf("Map", qenEnums::PERSONAL, 1, 0.0F);
  EXPECT_FALSE(bundle(500, {})->createFitRequirement()) << "gold takes no room";
  igSmartPointer<qenRequirement> made =
      bundle(5, {stackOf(planks.get(), 250), stackOf(map.get(), 2)})->createFitRequirement();
  qenReqPortStorageSpace* space = qenReqPortStorageSpace::dynamicCast(made.get());
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(space->getStackCount(), 3 + 2) << "100, 100 and 50 planks; one map a stack";
  EXPECT_EQ(space->getWeight(), 250);
}

TEST_F(EconResources, ItemsFitTheCargoAndPersonalContainersApartOrThePortStorage) {
  igSmartPointer<qenInventoryType> map = typeOf("Map", qenEnums::PERSONAL, 1, 1.0F);
  igSmartPointer<qenInventoryType> planks = typeOf("Planks", qenEnums::CARGO, 100, 1.0F);
  igSmartPointer<qenInventoryType> feather = typeOf("Feather", qenEnums::PERSONAL, 10, 0.0F);
  igSmartPointer<qenContainerDescription> small = itemTest::openDescription();
  small->setMaxCount(2);
  character->getPersonalContainer()->setContainerDescription(small.get());

  igSmartPointer<qenEconResources> maps = bundle(0, {stackOf(map.get(), 1)});
  EXPECT_EQ(maps->canFit(parameters.get(), 2, false), ErrorCode::None) << "no ship, but no cargo either";
  EXPECT_EQ(maps->canFit(parameters.get(), 3, false), ErrorCode::InsufficientSpace);
  EXPECT_EQ(bundle(0, {stackOf(planks.get(), 1)})->canFit(parameters.get(), 1, false), ErrorCode::NoContainer);
  EXPECT_EQ(bundle(900, {})->canFit(parameters.get(), 1, false), ErrorCode::None);

  EXPECT_EQ(bundle(0, {stackOf(feather.get(), 5)})->canFit(parameters.get(), 1, true), ErrorCode::None)
      << "weightless items never ask the storage";
  EXPECT_EQ(maps->canFit(parameters.get(), 1, true), ErrorCode::NoContainer) << "no storage in this port";
  parameters->setCharacter(nullptr);
  EXPECT_EQ(maps->canFit(parameters.get(), 1, false), ErrorCode::NoCharacter);
}

TEST_F(EconResources, LoadingResolvesEachStackAndFailsTheRecordOnABadOne) {
  igSmartPointer<qenInventoryType> rum = addStatic<qenInventoryType>(410, "Rum");
  keptStatics.push_back(rum);
  igSmartPointer<qenEconInventoryStack> good = stackOf(nullptr, 2);
  good->setCargoTypeKey("@qenInventoryType:Rum");
  EXPECT_TRUE(good->postObjectsInit());
  EXPECT_EQ(good->getCargoType(), rum.get());

  igSmartPointer<qenEconInventoryStack> unknown = stackOf(nullptr, 2);
  unknown->setCargoTypeKey("@qenInventoryType:Grog");
  EXPECT_FALSE(unknown->postObjectsInit());
  EXPECT_TRUE(loggedAt("qenEconInventoryStack references invalid cargo type @qenInventoryType:Grog", LogSevError));

  igSmartPointer<qenEconInventoryStack> none = stackOf(nullptr, 0);
  none->setCargoTypeKey("@qenInventoryType:Rum");
  EXPECT_FALSE(none->postObjectsInit());
  EXPECT_TRUE(loggedAt("qenEconInventoryStack cargo type @qenInventoryType:Rum has invalid amount 0", LogSevError));
  EXPECT_EQ(none->ownsHowMany(parameters.get()), 0) << "no division by a zero amount";

  EXPECT_TRUE(bundle(3, {good})->postObjectsInit());
  EXPECT_FALSE(bundle(3, {good, unknown})->postObjectsInit());
}

TEST_F(EconResources, PurchaseAsksEveryItemTypeInOrder) {
  igSmartPointer<qenInventoryType> rum = typeOf("Rum", qenEnums::PERSONAL);
  igSmartPointer<qenInventoryType> tea = typeOf("Tea", qenEnums::PERSONAL);
  igSmartPointer<qenTestRuleRequirement> gate = qenTestRuleRequirement::_instantiateRef();
  gate->verdict = ErrorCode::NotTradable;
  tea->appendPurchaseRequirement(gate.get());
  EXPECT_EQ(bundle(0, {stackOf(rum.get(), 1)})->canPurchase(parameters.get()), ErrorCode::None);
  EXPECT_EQ(bundle(0, {stackOf(rum.get(), 1), stackOf(tea.get(), 1)})->canPurchase(parameters.get()),
            ErrorCode::NotTradable);
}

void keepSentCall(CConnection*, CPackedData& data) {
  rpctest::CallTableTest::sentForHook().emplace_back(data.data(), data.size());
}

TEST_F(EconResources, AGeneratorLoadsItsProducedTypeAndSendsItsUseAfterTheCheck) {
  igSmartPointer<qenGeneratorCargoType> generator = qenGeneratorCargoType::_instantiateRef();
  EXPECT_STREQ(generator->_keyTable.c_str(), "outfitting");
  EXPECT_STREQ(generator->getUseNameKey(), "use_generate_item");
  EXPECT_STREQ(generator->getUseAllNameKey(), "use_generate_items");
  EXPECT_STREQ(generator->getUIFilter(), "filter_outfitting");
  EXPECT_TRUE(generator->getAlwaysConsume());
  EXPECT_EQ(generator->getGenerateCount(), 1);
  EXPECT_EQ(generator->getUseType(), qenInventoryType::InventoryUse);

  igSmartPointer<qenInventoryType> rum = addStatic<qenInventoryType>(411, "Rum");
  keptStatics.push_back(rum);
  generator->setName("Still");
  generator->setGenerates("@qenInventoryType:Rum");
  generator->setGenerateCount(0);
  EXPECT_TRUE(generator->postObjectsInit()) << "a count below one is only logged";
  EXPECT_TRUE(loggedAt("Generator Still is set to produce 0 units", LogSevFatal));
  EXPECT_EQ(generator->getGeneratesType(), rum.get());
  ASSERT_NE(generator->getActivationRequirements(), nullptr);
  const qenReqFitItem* fit = nullptr;
  for (int at = 0; at < generator->getActivationRequirements()->getCount(); ++at) {
    const qenReqFitItem* found = qenReqFitItem::dynamicCast(generator->getActivationRequirements()->get(at));
    if (found == nullptr) continue;
    EXPECT_EQ(fit, nullptr) << "one fit requirement";
    fit = found;
  }
  ASSERT_NE(fit, nullptr);
  EXPECT_EQ(fit->getCount(), 0);
  EXPECT_STREQ(fit->getObjectKey(), "@qenInventoryType:Rum");

  igSmartPointer<qenGeneratorCargoType> broken = qenGeneratorCargoType::_instantiateRef();
  broken->setName("Broken");
  broken->setGenerates("@qenInventoryType:Grog");
  EXPECT_FALSE(broken->postObjectsInit());
  EXPECT_TRUE(loggedAt("Generator Broken produces invalid cargo type @qenInventoryType:Grog", LogSevError));

  rpctest::clearSent();
  CRpcMgr::Cleanup();
  CRpcMgr::RegisterSendMessage(&keepSentCall);
  igSmartPointer<qenGeneratorCargoType> still = qenGeneratorCargoType::_instantiateRef();
  still->setName("Still");
  igSmartPointer<qenContainer> bag = itemTest::usableContainer(parameters.get());
  igSmartPointer<qenInventoryUnit> unit = still->createUnit(1, -1);
  unit->setLocalId(41);
  bag->addItem(CContainerFlogHelper("test"), unit.get(), 1);
  igSmartPointer<qenTestRuleRequirement> gate = qenTestRuleRequirement::_instantiateRef();
  gate->verdict = ErrorCode::InsufficientSpace;
  still->appendActivationRequirement(gate.get());
  EXPECT_EQ(still->use(unit.get(), parameters.get()), static_cast<int>(ErrorCode::InsufficientSpace));
  EXPECT_EQ(rpctest::sentCount(), 0u);
  gate->verdict = ErrorCode::None;
  EXPECT_EQ(still->use(unit.get(), parameters.get()), 0);
  ASSERT_EQ(rpctest::sentCount(), 1u);
  EXPECT_EQ(rpctest::hexBytes(rpctest::lastSent().substr(0, 6)), rpctest::callHeader(0xF873C37B));
  CRpcMgr::RegisterSendMessage(nullptr);
  rpctest::clearSent();
  CRpcMgr::Cleanup();
}

}  // namespace econResourcesTest
