// Every class of loot and benefits: base, abstract flag and declared fields in order, and for
// the replicated ones each replicated field's flags (the package's provider travels outside its
// fields, the stack's item type as a reference rather than a child).
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "GameModel/items/loot/qenLootBox.h"
#include "GameModel/items/loot/qenUserBenefitManager.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace lootRegistrationTest {

TEST(LootRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenUserBenefitDesc::getClassMetaSafe,
       "qenUserBenefitDesc",
       "igObject",
       true,
       {"_id:igIntMetaField", "_defaultCount:igIntMetaField", "_commentKey:igStringMetaField"}},
      {&qenClaimableItemDesc::getClassMetaSafe,
       "qenClaimableItemDesc",
       "qenUserBenefitDesc",
       false,
       {"_claimOnCreateChar:igBoolMetaField", "_canClaimInUI:igBoolMetaField", "_cargoType:igObjectRefMetaField",
        "_cargoStackSize:igIntMetaField", "_cargoTypeKey:igStringMetaField"}},
      {&qenIgnoredGameFeatureDesc::getClassMetaSafe, "qenIgnoredGameFeatureDesc", "qenUserBenefitDesc", false, {}},
      {&qenRegionGameFeatureDesc::getClassMetaSafe,
       "qenRegionGameFeatureDesc",
       "qenUserBenefitDesc",
       false,
       {"_regionString:igStringMetaField"}},
      {&qenSpecialAccessGameFeatureDesc::getClassMetaSafe,
       "qenSpecialAccessGameFeatureDesc",
       "qenUserBenefitDesc",
       false,
       {"_accessString:igStringMetaField"}},
      {&qenUserBenefitManager::getClassMetaSafe,
       "qenUserBenefitManager",
       "qenNugget",
       false,
       {"_benefitList:igObjectRefMetaField"}},
      {&qenClaimableItem::getClassMetaSafe,
       "qenClaimableItem",
       "qenCustomPackObject",
       false,
       {"_availableCount:igIntMetaField", "_desc:igObjectRefMetaField"}},
      {&qenClaimableItemList::getClassMetaSafe, "qenClaimableItemList", "qenCustomPackObjectList", false, {}},
      {&qenLootClaim::getClassMetaSafe,
       "qenLootClaim",
       "qenSharedObject",
       false,
       {"_charID:igUnsignedIntMetaField", "_value:igIntMetaField"}},
      {&qenLootStack::getClassMetaSafe,
       "qenLootStack",
       "qenSharedObject",
       false,
       {"_amount:igIntMetaField", "_cargoType:igObjectRefMetaField", "_claimList:igObjectRefMetaField"}},
      {&qenLootPackage::getClassMetaSafe,
       "qenLootPackage",
       "qenSharedObject",
       false,
       {"_gold:igLongMetaField", "_stackList:igObjectRefMetaField", "_provider:igObjectRefMetaField",
        "_deadline:igLongMetaField", "_overflow:igBoolMetaField"}},
      {&qenLootBox::getClassMetaSafe,
       "qenLootBox",
       "qenSharedObject",
       false,
       {"_packageList:igObjectRefMetaField", "_newestPackageCounter:igIntMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST(LootRegistration, DefaultsAndWhatIsMadeWithItsOwner) {
  libGameModel_arkRegister();
  igSmartPointer<qenClaimableItemDesc> desc = qenClaimableItemDesc::_instantiateRef();
  EXPECT_EQ(desc->getId(), -1);
  EXPECT_EQ(desc->getDefaultCount(), -1);
  EXPECT_STREQ(desc->getCommentKey(), "");
  EXPECT_FALSE(desc->getClaimOnCreateChar());
  EXPECT_TRUE(desc->canClaimInUI());
  EXPECT_EQ(desc->getCargoStackSize(), 1);
  EXPECT_FALSE(qenClaimableItemDesc::k_cargoType->isPersistent()) << "files name the type by its key";
  EXPECT_EQ(fresh<qenClaimableItem>()->getAvailableCount(), -1);
  EXPECT_NE(fresh<qenUserBenefitManager>()->getBenefitList(), nullptr);

  EXPECT_EQ(fresh<qenLootClaim>()->getValue(), UNDECIDED);
  igSmartPointer<qenLootStack> stack = qenLootStack::_instantiateRef();
  EXPECT_EQ(stack->getAmount(), 0);
  EXPECT_NE(stack->getClaimList(), nullptr);
  EXPECT_FALSE(qenLootStack::k_cargoType->isPersistent());
  igSmartPointer<qenLootPackage> package = qenLootPackage::_instantiateRef();
  EXPECT_NE(package->getStackList(), nullptr);
  EXPECT_NE(package->getProvider(), nullptr);
  EXPECT_EQ(package->getDeadline(), 0);
  EXPECT_FALSE(package->getOverflow());
  igSmartPointer<qenLootBox> box = qenLootBox::_instantiateRef();
  EXPECT_NE(box->getPackageList(), nullptr);
  EXPECT_EQ(box->getNewestPackageCounter(), 0);

  igMetaEnum* values = getLootClaimSpecialValuesMetaEnum();
  ASSERT_NE(values, nullptr);
  EXPECT_STREQ(values->getName(), "LootClaimSpecialValues");
}

class LootReplication : public GameModelTest {};

TEST_F(LootReplication, ReplicatedFieldListsAndFlags) {
  libGameModel_arkRegister();
  struct Shape {
    igMetaGetterFn meta;
    const char* name;
    std::vector<std::string> fields;  // after id and source server: "name send update store"
  };
  const std::vector<Shape> shapes = {
      {&qenLootClaim::getClassMetaSafe, "qenLootClaim", {"_charID 1 1 1", "_value 1 1 1"}},
      {&qenLootStack::getClassMetaSafe, "qenLootStack", {"_amount 1 1 1", "_cargoType 1 1 1", "_claimList 1 1 1"}},
      {&qenLootPackage::getClassMetaSafe,
       "qenLootPackage",
       {"_gold 1 1 1", "_stackList 1 1 1", "_deadline 1 1 1", "_overflow 1 1 1"}},
      {&qenLootBox::getClassMetaSafe, "qenLootBox", {"_packageList 1 1 1", "_newestPackageCounter 1 1 1"}},
  };
  int dbId = 490;
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    qenSharedMeta* classData = addClass(dbId++, shape.meta());
    ASSERT_NE(classData, nullptr);
    EXPECT_EQ(replicatedFieldsOf(classData), shape.fields);
  }
  // The stack's type is a reference; its claims, a package's stacks and a box's packages are
  // children sent with their holder.
  const struct {
    igMetaGetterFn meta;
    igMetaField* field;
    bool child;
  } references[] = {
      {&qenLootStack::getClassMetaSafe, qenLootStack::k_cargoType, false},
      {&qenLootStack::getClassMetaSafe, qenLootStack::k_claimList, true},
      {&qenLootPackage::getClassMetaSafe, qenLootPackage::k_stackList, true},
      {&qenLootBox::getClassMetaSafe, qenLootBox::k_packageList, true},
  };
  for (const auto& r : references) {
    auto* field =
        qenSharedObjectRefField::dynamicCast(qenSharedObject::getClassSharedMeta(r.meta())->getField(r.field));
    ASSERT_NE(field, nullptr) << r.field->getName();
    EXPECT_EQ(field->getIsChild(), r.child) << r.field->getName();
  }
}

}  // namespace lootRegistrationTest
