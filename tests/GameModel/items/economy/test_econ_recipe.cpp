// Recipes: the labour of a run in a structure, the labour test at its boundary, the use check's
// steps in first-failure, full-list and help-document modes, loading and the use request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/items/economy/qenCharPortPresence.h"
#include "GameModel/items/economy/qenEconRecipeType.h"
#include "GameModel/items/economy/qenEconResources.h"
#include "GameModel/items/economy/qenEconStructure.h"
#include "GameModel/rules/qenPortRequirements.h"
#include "GameModel/rules/qenRequirement.h"
#include "NetBase/rpc/Rpc.h"
#include "NetBase/util/SharedTools.h"
#include "RpcCallTestSupport.h"
#include "platform/engine/core/igDataList.h"
#include "tests/GameModel/character/CharacterTestSupport.h"
#include "tests/GameModel/items/ItemTestSupport.h"
#include "tests/GameModel/rules/RuleTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace econRecipeTest {

using itemTest::flagsOf;
using itemTest::formatsOf;

class EconRecipe : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    character = makeCharacter();
    character->setLocalId(itemTest::kUserLocalId);
    parameters = qenRuleParameters::_instantiateRef();
    parameters->setCharacter(character.get());
    parameters->setCount(1);
    parameters->setLaborMult(1.0F);
    presence = qenCharPortPresence::_instantiateRef();
    presence->setPortName("Tortuga");
    // The character may fill the storage wherever the test stands.
    presence->getPortStorage()->setContainerPermissions(
        qenContainerPermissions::create(itemTest::kUserLocalId, true).get());
    character->getPortPresenceList()->append(presence.get(), true);
    presence->getStructureList()->setParent(presence.get());  // as the database links them
    recipe = qenEconRecipeType::_instantiateRef();
    recipe->setName("Bread");
  }
  void TearDown() override {
    recipe = nullptr;
    presence = nullptr;
    parameters = nullptr;
    character = nullptr;
    CharacterTest::TearDown();
  }
  // An active structure of the category whose stored labour is capped at `labor`, so that the
  // passing of wall-clock seconds cannot change it.
  igSmartPointer<qenEconStructure> structure(const char* category, float laborMult, int labor) {
    igSmartPointer<qenEconStructureDeedType> deed = qenEconStructureDeedType::_instantiateRef();
    deed->setStructureCategories({category});
    deed->setRecipeLaborMult(laborMult);
    deed->setMaxStoredLabor(labor);
    igSmartPointer<qenEconStructure> made = qenEconStructure::_instantiateRef();
    made->setDeedType(deed.get());
    presence->appendStructure(made.get());
    made->setLabor(0, GetSecondsSinceEpoch() - 1000000);
    deeds.push_back(deed);
    return made;
  }

  igSmartPointer<qenCharacter> character;
  igSmartPointer<qenRuleParameters> parameters;
  igSmartPointer<qenCharPortPresence> presence;
  igSmartPointer<qenEconRecipeType> recipe;
  std::vector<igSmartPointer<qenEconStructureDeedType>> deeds;
};

TEST_F(EconRecipe, ARecipeTypeChangesItsInheritedDefaults) {
  EXPECT_EQ(recipe->getCategory(), qenEnums::RECIPE);
  EXPECT_EQ(recipe->getWeightPerUnit(), 0.0F);
  EXPECT_EQ(recipe->getMaxPerStack(), 1);
  EXPECT_FALSE(recipe->getTradable());
  EXPECT_FALSE(recipe->getCanAuction());
  EXPECT_FALSE(recipe->getAutostack());
  EXPECT_FALSE(recipe->getConsumedOnUse());
  EXPECT_FALSE(recipe->getCanDestroy());
  EXPECT_STREQ(recipe->_keyTable.c_str(), "structures");
  EXPECT_STREQ(recipe->getUIFilter(), "filter_outfitting");
  EXPECT_STREQ(recipe->getHoverTextName(), "econRecipe");
  EXPECT_EQ(recipe->getInputLabor(), 3600);
  EXPECT_STREQ(recipe->getRequiredStructure(), "");
  EXPECT_EQ(recipe->getFreetraderExecutedXP(), 0);
  ASSERT_NE(recipe->getInputResources(), nullptr);
  ASSERT_NE(recipe->getOutputResources(), nullptr);
  ASSERT_NE(recipe->getResults(), nullptr);
  EXPECT_FALSE(recipe->getDisplayStatus(nullptr));

  igSmartPointer<qenInventoryUnit> unit = recipe->createUnit(1, 0);
  qenEconRecipeUnit* held = qenEconRecipeUnit::dynamicCast(unit.get());
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->getRecipeType(), recipe.get());
  EXPECT_EQ(held->canDrag(parameters.get()), ErrorCode::InvalidOperation);
  recipe->getInputResources()->setGold(10);
  parameters->setTaxRate(0.15F);
  EXPECT_EQ(held->getCostWithTaxRate(parameters.get(), false, nullptr), 12);
}

struct LaborRow {
  float mult;
  int inputLabor;
  int labor;
};

TEST_F(EconRecipe, TheLabourOfARunIsScaledRoundedToMinutesAndAtLeastOne) {
  const LaborRow rows[] = {
      {1.0F, 3600, 3600},
      {0.5F, 3600, 1800},
      {0.01F, 3600, 60},             // 36 rounds up to a minute
      {89.6F / 3600.0F, 3600, 120},  // 89.6 -> 90 -> 1.5 minutes -> 2
      {1.0F, 89, 60},
      {1.0F, 29, 60},
      {0.0F, 3600, 60},
      {2.0F, 100, 180},  // 200 -> 3 minutes
  };
  for (const LaborRow& row : rows) {
    SCOPED_TRACE(testing::Message() << row.mult << " x " << row.inputLabor);
    recipe->setInputLabor(row.inputLabor);
    EXPECT_EQ(recipe->calcInputLabor(structure("Bakery", row.mult, 0).get()), row.labor);
  }
}

struct LaborCheckRow {
  int count;
  float laborMult;
  int stored;
  bool enough;
};

TEST_F(EconRecipe, TheLabourTestNeedsTheCountOfRunsScaledByTheParameters) {
  recipe->setInputLabor(1800);
  const LaborCheckRow rows[] = {
      {3, 1.0F, 5400, true}, {3, 1.0F, 5399, false}, {1, 1.0F, 1800, true},
      {3, 0.5F, 2700, true}, {3, 0.5F, 2699, false}, {0, 1.0F, 0, true},
  };
  for (const LaborCheckRow& row : rows) {
    SCOPED_TRACE(testing::Message() << row.count << " runs x " << row.laborMult << ", " << row.stored << " stored");
    parameters->setStructure(structure("Bakery", 1.0F, row.stored).get());
    parameters->setCount(row.count);
    parameters->setLaborMult(row.laborMult);
    EXPECT_EQ(recipe->checkLabor(parameters.get()), row.enough);
  }
  parameters->setStructure(nullptr);
  EXPECT_FALSE(recipe->checkLabor(parameters.get())) << "no structure, no labour";
}

TEST_F(EconRecipe, ARecipeMatchesItsCategoryIgnoringCase) {
  igSmartPointer<qenEconStructure> warehouse = structure("Warehouse", 1.0F, 0);
  igSmartPointer<qenEconStructure> bakery = structure("Bakery", 1.0F, 0);
  EXPECT_TRUE(recipe->matchesStructure(warehouse.get())) << "no category needed";
  recipe->setRequiredStructure("WAREHOUSE");
  EXPECT_TRUE(recipe->matchesStructure(warehouse.get()));
  EXPECT_FALSE(recipe->matchesStructure(bakery.get()));
  igSmartPointer<qenInventoryUnit> unit = recipe->createUnit(1, -1);
  EXPECT_TRUE(qenEconRecipeUnit::dynamicCast(unit.get())->matchesStructure(warehouse.get()));
}

TEST_F(EconRecipe, TheFirstFailureModeStopsAtEachStepInOrder) {
  recipe->setRequiredStructure("Bakery");
  recipe->setInputLabor(600);
  recipe->getInputResources()->setGold(100);
  igSmartPointer<qenEconStructure> other = structure("Forge", 1.0F, 100000);
  parameters->setStructure(other.get());
  EXPECT_EQ(recipe->canUse(nullptr, parameters.get()), ErrorCode::RecipeInvalidStructure);

  igSmartPointer<qenEconStructure> bakery = structure("Bakery", 1.0F, 599);
  parameters->setStructure(bakery.get());
  EXPECT_EQ(recipe->canUse(nullptr, parameters.get()), ErrorCode::RecipeNotEnoughLabor);
  bakery = structure("Bakery", 1.0F, 600);
  parameters->setStructure(bakery.get());
  EXPECT_EQ(recipe->canUse(nullptr, parameters.get()), ErrorCode::InsufficientFunds);
  character->setShipMoney(100);
  EXPECT_EQ(recipe->canUse(nullptr, parameters.get()), ErrorCode::None);
  parameters->setGoldMult(2.0F);
  EXPECT_EQ(recipe->canUse(nullptr, parameters.get()), ErrorCode::InsufficientFunds) << "the gold multiplier counts";
  parameters->setGoldMult(1.0F);
  parameters->setTaxRate(0.1F);
  EXPECT_EQ(recipe->canUse(nullptr, parameters.get()), ErrorCode::InsufficientFunds) << "and so does the tax";
  parameters->setTaxRate(0.0F);

  bakery->setResetDeadline(GetSecondsSinceEpoch() + 100000, 100000);
  EXPECT_EQ(recipe->canUse(nullptr, parameters.get()), ErrorCode::StructureNotActive) << "busy, labour or not";

  parameters->setStructure(nullptr);
  EXPECT_EQ(recipe->canUse(nullptr, parameters.get()), ErrorCode::StructureRequired);
  character->setShipMoney(0);
  EXPECT_EQ(recipe->canUse(nullptr, parameters.get()), ErrorCode::InsufficientFunds) << "the inputs come first";

  // A structure in a presence whose storage the character may not fill.
  igSmartPointer<qenCharPortPresence> foreign = qenCharPortPresence::_instantiateRef();
  foreign->getPortStorage()->setContainerPermissions(qenContainerPermissions::create(99, true).get());
  foreign->getStructureList()->setParent(foreign.get());
  igSmartPointer<qenEconStructure> elsewhere = qenEconStructure::_instantiateRef();
  elsewhere->setDeedType(deeds.back().get());
  foreign->appendStructure(elsewhere.get());
  parameters->setStructure(elsewhere.get());
  EXPECT_EQ(recipe->canUse(nullptr, parameters.get()), ErrorCode::PresenceNotInPort);
}

TEST_F(EconRecipe, TheFullListModeExplainsTheStructureAndSkipsLabourAndInputsAfterAFailure) {
  recipe->setRequiredStructure("Bakery");
  recipe->getInputResources()->setGold(100);
  igSmartPointer<qenStringKeyDescList> texts = qenStringKeyDescList::_instantiateRef();
  igSmartPointer<igBoolList> flags = igSmartPointer<igBoolList>::adopt(igBoolList::_instantiate());
  parameters->setStructure(structure("Forge", 1.0F, 100000).get());
  EXPECT_EQ(recipe->checkUse(parameters.get(), nullptr, texts.get(), flags.get()), ErrorCode::RecipeInvalidStructure)
      << "the gold is missing too, but the inputs are not tested";
  EXPECT_EQ(formatsOf(texts.get()), std::vector<std::string>{"structures^recipeReqStructure"});
  EXPECT_EQ(flagsOf(flags.get()), std::vector<bool>{false});
  const qenStringKeyDescArgument* value = texts->get(0)->findByName("VALUE");
  ASSERT_NE(value, nullptr);
  EXPECT_STREQ(value->getFormat(), "structures^cat_Bakery");

  igSmartPointer<qenEconStructure> busy = structure("Bakery", 1.0F, 100000);
  busy->setResetDeadline(GetSecondsSinceEpoch() + 100000, 100000);
  parameters->setStructure(busy.get());
  texts = qenStringKeyDescList::_instantiateRef();
  flags = igSmartPointer<igBoolList>::adopt(igBoolList::_instantiate());
  EXPECT_EQ(recipe->checkUse(parameters.get(), nullptr, texts.get(), flags.get()), ErrorCode::StructureNotActive);
  EXPECT_EQ(formatsOf(texts.get()),
            (std::vector<std::string>{"structures^recipeReqStructure", "structures^recipe_structure_not_active"}));
  EXPECT_EQ(flagsOf(flags.get()), (std::vector<bool>{true, false}));

  parameters->setStructure(structure("Bakery", 1.0F, 100000).get());
  texts = qenStringKeyDescList::_instantiateRef();
  flags = igSmartPointer<igBoolList>::adopt(igBoolList::_instantiate());
  EXPECT_EQ(recipe->checkUse(parameters.get(), nullptr, texts.get(), flags.get()), ErrorCode::InsufficientFunds);
  EXPECT_EQ(flagsOf(flags.get()), std::vector<bool>{true}) << "the inputs add no line of their own";
}

TEST_F(EconRecipe, AHelpDocumentCheckNeitherExplainsNorTestsLabourOrInputs) {
  recipe->setRequiredStructure("Bakery");
  recipe->getInputResources()->setGold(100);
  parameters->setReqContext(HELPDOC_CONTEXT);
  parameters->setStructure(structure("Bakery", 1.0F, 0).get());
  igSmartPointer<qenStringKeyDescList> texts = qenStringKeyDescList::_instantiateRef();
  igSmartPointer<igBoolList> flags = igSmartPointer<igBoolList>::adopt(igBoolList::_instantiate());
  EXPECT_EQ(recipe->checkUse(parameters.get(), nullptr, texts.get(), flags.get()), ErrorCode::None);
  EXPECT_EQ(texts->getCount(), 0);
  parameters->setStructure(structure("Forge", 1.0F, 0).get());
  EXPECT_EQ(recipe->checkUse(parameters.get(), nullptr, texts.get(), flags.get()), ErrorCode::RecipeInvalidStructure);
  EXPECT_EQ(texts->getCount(), 0);
}

TEST_F(EconRecipe, LoadingAddsTheResultsConditionsAndTheOutputsFit) {
  igSmartPointer<qenInventoryType> bread = addStatic<qenInventoryType>(412, "Bread");
  keptStatics.push_back(bread);
  bread->setWeightPerUnit(1.0F);
  bread->setMaxPerStack(10);
  igSmartPointer<qenEconInventoryStack> output = qenEconInventoryStack::_instantiateRef();
  output->setCargoTypeKey("@qenInventoryType:Bread");
  output->setAmount(25);
  recipe->getOutputResources()->getItemList()->append(output.get(), true);
  igSmartPointer<qenTestRuleRequirement> condition = qenTestRuleRequirement::_instantiateRef();
  igSmartPointer<qenTestRuleResult> result = qenTestRuleResult::_instantiateRef();
  result->intrinsic = condition;
  recipe->getResults()->append(result.get());

  ASSERT_TRUE(recipe->postObjectsInit());
  const qenRequirementList* requirements = recipe->getActivationRequirements();
  ASSERT_NE(requirements, nullptr);
  bool hasCondition = false;
  const qenReqPortStorageSpace* fit = nullptr;
  for (int i = 0; i < requirements->getCount(); ++i) {
    hasCondition = hasCondition || requirements->get(i) == condition.get();
    if (const qenReqPortStorageSpace* found = qenReqPortStorageSpace::dynamicCast(requirements->get(i))) fit = found;
  }
  EXPECT_TRUE(hasCondition);
  ASSERT_NE(fit, nullptr);
  EXPECT_EQ(fit->getStackCount(), 3);
  EXPECT_EQ(fit->getWeight(), 25);

  igSmartPointer<qenEconRecipeType> broken = qenEconRecipeType::_instantiateRef();
  broken->setName("Broken");
  igSmartPointer<qenEconInventoryStack> missing = qenEconInventoryStack::_instantiateRef();
  missing->setCargoTypeKey("@qenInventoryType:Cake");
  missing->setAmount(1);
  broken->getOutputResources()->getItemList()->append(missing.get(), true);
  EXPECT_FALSE(broken->postObjectsInit());
}

void keepSentCall(CConnection*, CPackedData& data) {
  rpctest::CallTableTest::sentForHook().emplace_back(data.data(), data.size());
}

TEST_F(EconRecipe, AUseSendsTheRecipeTheStructureAndTheCountAfterItsOwnCheck) {
  rpctest::clearSent();
  CRpcMgr::Cleanup();
  CRpcMgr::RegisterSendMessage(&keepSentCall);
  igSmartPointer<qenContainer> book = itemTest::usableContainer(parameters.get());
  igSmartPointer<qenInventoryUnit> unit = recipe->createUnit(1, -1);
  unit->setLocalId(42);
  book->addItem(CContainerFlogHelper("test"), unit.get(), 1);
  igSmartPointer<qenTestRuleRequirement> gate = qenTestRuleRequirement::_instantiateRef();
  gate->verdict = ErrorCode::InsufficientSpace;
  recipe->appendActivationRequirement(gate.get());
  parameters->setStructure(structure("Bakery", 1.0F, 100000).get());
  parameters->setCount(3);
  EXPECT_EQ(recipe->use(unit.get(), parameters.get()), static_cast<int>(ErrorCode::InsufficientSpace));
  EXPECT_EQ(rpctest::sentCount(), 0u);
  gate->verdict = ErrorCode::None;
  EXPECT_EQ(recipe->use(unit.get(), parameters.get()), 0);
  ASSERT_EQ(rpctest::sentCount(), 1u);
  const std::string sent = rpctest::lastSent();
  EXPECT_EQ(rpctest::hexBytes(sent.substr(0, 6)), rpctest::callHeader(0x72EEDECA));
  EXPECT_EQ(rpctest::hexBytes(sent.substr(sent.size() - 4)), "03 00 00 00") << "the count comes last";
  CRpcMgr::RegisterSendMessage(nullptr);
  rpctest::clearSent();
  CRpcMgr::Cleanup();
}

}  // namespace econRecipeTest
