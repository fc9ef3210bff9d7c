// The unit, its list, the item kinds with a use of their own and the cargo messages: base,
// abstract flag and declared fields in order, and the unit's replicated fields with their flags.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/items/items/qenCargoMessages.h"
#include "GameModel/items/items/qenCargoTypes.h"
#include "GameModel/items/items/qenInventoryUnit.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace unitRegistrationTest {

TEST(UnitRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::string o = ":igObjectRefMetaField";
  const std::vector<ClassShape> shapes = {
      {&qenInventoryUnit::getClassMetaSafe,
       "qenInventoryUnit",
       "qenSharedObject",
       false,
       {"_amount:igIntMetaField", "_locked:igBoolMetaField", "_cargoType" + o, "_equipSlot:igIntMetaField",
        "_flags:igUnsignedCharMetaField", "_npFlags:igUnsignedCharMetaField", "_cachedEquipSlot:igIntMetaField",
        "_equipState:igEnumMetaField"}},
      {&qenInventoryUnitList::getClassMetaSafe, "qenInventoryUnitList", "qenSharedStupidObjectList", false, {}},
      {&qenInstaUseCargoType::getClassMetaSafe,
       "qenInstaUseCargoType",
       "qenInventoryType",
       false,
       {"_results" + o, "_clientEventCount:igIntMetaField", "_clientEventKey:igStringMetaField"}},
      {&qenActivatableCargoType::getClassMetaSafe,
       "qenActivatableCargoType",
       "qenInventoryType",
       false,
       {"_selfEffects" + o}},
      {&qenResultsCargoType::getClassMetaSafe, "qenResultsCargoType", "qenInventoryType", false, {"_results" + o}},
      {&qenMissionCargoType::getClassMetaSafe, "qenMissionCargoType", "qenInventoryType", false, {"_seedList" + o}},
      {&qenDialogCargoType::getClassMetaSafe,
       "qenDialogCargoType",
       "qenInventoryType",
       false,
       {"_dialog:igStringMetaField"}},
      {&qenMsgCreateCargoDialog::getClassMetaSafe,
       "qenMsgCreateCargoDialog",
       "qenMessage",
       false,
       {"_dialog:igStringMetaField", "_unit" + o}},
      {&qenMsgCargoClientEvent::getClassMetaSafe,
       "qenMsgCargoClientEvent",
       "qenMessage",
       false,
       {"_player" + o, "_count:igIntMetaField", "_cargoType" + o, "_containerKey:igStringMetaField",
        "_event:igStringMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
  // The state's names as the equip log lines print them.
  const igMetaEnum* states = getEQUIP_STATEMetaEnum();
  EXPECT_STREQ(states->getEnumName(qenInventoryUnit::UNKNOWN), "UNKNOWN");
  EXPECT_STREQ(states->getEnumName(qenInventoryUnit::SAVED_EQUIPPED), "SAVED_EQUIPPED");
}

TEST(UnitRegistration, TheLockIsNeverWrittenToFiles) {
  libGameModel_arkRegister();
  EXPECT_FALSE(qenInventoryUnit::k_locked->isPersistent());
  EXPECT_TRUE(qenInventoryUnit::k_npFlags->isPersistent());
  igSmartPointer<qenInventoryUnit> unit = qenInventoryUnit::_instantiateRef();
  EXPECT_EQ(unit->getAmount(), 0);
  EXPECT_EQ(unit->getEquipSlot(), -1);
  EXPECT_EQ(unit->getCachedEquipSlot(), -1);
  EXPECT_EQ(unit->getEquipState(), qenInventoryUnit::UNKNOWN);
}

TEST_F(GameModelTest, AUnitReplicatesItsFieldsButNeverStoresItsLockOrTrade) {
  libGameModel_arkRegister();
  qenSharedMeta* classData = addClass(360, qenInventoryUnit::getClassMetaSafe());
  expectReplicatedFieldsEndWith(
      classData, {"_amount 1 1 1", "_locked 1 1 0", "_cargoType 1 1 1", "_equipSlot 1 1 1", "_flags 1 1 1",
                  "_npFlags 1 1 0", "_cachedEquipSlot 1 1 1", "_equipState 1 1 1"});
  const qenSharedMetaField* type = classData->getField(qenInventoryUnit::k_cargoType);
  ASSERT_NE(type, nullptr);
  EXPECT_FALSE(type->getIsChild()) << "the type is shared static data, not the unit's child";
}

}  // namespace unitRegistrationTest
