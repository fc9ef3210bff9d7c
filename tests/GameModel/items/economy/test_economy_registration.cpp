// The economy's resource, stack, generator, recipe and reward classes: base, abstract flag and own fields
// in order, and what a stack replicates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/items/economy/qenEconRecipeType.h"
#include "GameModel/items/economy/qenEconResources.h"
#include "GameModel/items/economy/qenGeneratorCargoType.h"
#include "GameModel/items/loot/qenRewardPackage.h"
#include "GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace economyRegistrationTest {

const std::string i = ":igIntMetaField";
const std::string l = ":igLongMetaField";
const std::string s = ":igStringMetaField";
const std::string o = ":igObjectRefMetaField";

TEST(EconomyRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenEconInventoryStack::getClassMetaSafe,
       "qenEconInventoryStack",
       "qenSharedObject",
       false,
       {"_amount" + i, "_cargoType" + o, "_cargoTypeKey" + s}},
      {&qenEconInventoryStackList::getClassMetaSafe,
       "qenEconInventoryStackList",
       "qenSharedStupidObjectList",
       false,
       {}},
      {&qenEconResources::getClassMetaSafe,
       "qenEconResources",
       "qenSharedObject",
       false,
       {"_gold" + i, "_itemList" + o}},
      {&qenEconResourcesSpecialCost::getClassMetaSafe,
       "qenEconResourcesSpecialCost",
       "qenEconResources",
       false,
       {"_multiplier" + i, "_exponent" + i, "_category" + s}},
      {&qenGeneratorCargoType::getClassMetaSafe,
       "qenGeneratorCargoType",
       "qenInventoryType",
       false,
       {"_generates" + s, "_generateCount" + i, "_generatesType" + o}},
      {&qenEconRecipeType::getClassMetaSafe,
       "qenEconRecipeType",
       "qenInventoryType",
       false,
       {"_results" + o, "_inputResources" + o, "_inputLabor" + i, "_outputResources" + o, "_requiredStructure" + s,
        "_freetraderExecutedXP" + i}},
      {&qenEconRecipeUnit::getClassMetaSafe, "qenEconRecipeUnit", "qenInventoryUnit", false, {}},
      {&qenRewardPackage::getClassMetaSafe,
       "qenRewardPackage",
       "qenSharedObject",
       false,
       {"_anyRewards" + o, "_allRewards" + o, "_anyRewardIdx" + i, "_missionID" + i, "_XP" + l, "_gold" + l,
        "_factionNames" + o, "_factionPoints" + o, "_fakeRewards" + o}},
      {&qenRewardBox::getClassMetaSafe, "qenRewardBox", "qenSharedStupidObjectList", false, {}},
      {&qenRewardPackageList::getClassMetaSafe, "qenRewardPackageList", "igObjectList", false, {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

class EconomyReplication : public GameModelTest {};

TEST_F(EconomyReplication, AStackSendsItsAmountAndItsTypeByReferenceButNeverItsKey) {
  qenSharedMeta* classData = addClass(440, qenEconInventoryStack::getClassMetaSafe());
  ASSERT_NE(classData, nullptr);
  const std::vector<std::string> fields = replicatedFieldsOf(classData);
  EXPECT_EQ(fields, (std::vector<std::string>{"_amount 1 1 1", "_cargoType 1 1 1"}));
  const qenSharedMetaField* type = classData->getField(qenEconInventoryStack::k_cargoType);
  ASSERT_NE(type, nullptr);
  EXPECT_FALSE(type->getIsChild());
  EXPECT_EQ(classData->getField(qenEconInventoryStack::k_cargoTypeKey), nullptr);

  qenSharedMeta* package = addClass(441, qenRewardPackage::getClassMetaSafe());
  expectReplicatedFieldsEndWith(
      package, {"_anyRewards 1 1 1", "_allRewards 1 1 1", "_anyRewardIdx 1 1 1", "_missionID 1 1 1", "_XP 1 1 1",
                "_gold 1 1 1", "_factionNames 1 1 1", "_factionPoints 1 1 1", "_fakeRewards 1 1 1"});
}

}  // namespace economyRegistrationTest
