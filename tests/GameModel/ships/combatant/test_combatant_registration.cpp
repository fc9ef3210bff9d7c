// The owned ship's classes: bases and fields in order, and which combatant fields are sent,
// sent in updates and stored.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/ships/combatant/qenCombatant.h"
#include "GameModel/ships/combatant/qenCombatantDeed.h"
#include "GameModel/ships/combatant/qenGarage.h"
#include "GameModel/ships/config/qenShipCustomization.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace {
class CombatantRegistration : public GameModelTest {};
}  // namespace

TEST_F(CombatantRegistration, EveryClassHasItsBaseAndFieldsInOrder) {
  const std::vector<ClassShape> shapes = {
      {&qenCombatant::getClassMetaSafe,
       "qenCombatant",
       "qenSharedObject",
       false,
       {"_combatantName:igStringMetaField",
        "_myCombatantConstants:igObjectRefMetaField",
        "_constantsName:igStringMetaField",
        "_inventory:igObjectRefMetaField",
        "_containerID:igIntMetaField",
        "_captain:igObjectRefMetaField",
        "_captainId:igLongMetaField",
        "_incorporeal:igBoolMetaField",
        "_collisionID:igIntMetaField",
        "_collisionVertex:igIntMetaField",
        "_dbPos:igVec2fMetaField",
        "_dbDirection:igVec2fMetaField",
        "_shipCustomization:igObjectRefMetaField",
        "_garageLocation:igStringMetaField",
        "_deedName:igStringMetaField",
        "_lives:igIntMetaField",
        "_surrenderItemList:igObjectRefMetaField",
        "_surrenderItemPercent:igFloatMetaField",
        "_destroyItemList:igObjectRefMetaField",
        "_loadedShotTypeIDs:igObjectRefMetaField",
        "_deed:igObjectRefMetaField",
        "_startupAmmoType:igObjectRefMetaField",
        "_isFallbackShip:igBoolMetaField",
        "_state:igEnumMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST_F(CombatantRegistration, TheCombatantSendsStoresOrKeepsEachFieldAsItsGroupSays) {
  // name, sent in packets, sent in updates, stored
  EXPECT_EQ(replicatedFieldsOf(addClass(120, qenCombatant::getClassMetaSafe(), true)),
            (std::vector<std::string>{"_combatantName 1 1 1", "_constantsName 1 1 1", "_inventory 1 1 1",
                                      "_containerID 0 0 1", "_captainId 1 1 1", "_dbPos 0 0 1", "_dbDirection 0 0 1",
                                      "_shipCustomization 1 1 1", "_garageLocation 1 1 1", "_deedName 1 1 1",
                                      "_lives 1 1 1", "_loadedShotTypeIDs 0 0 1", "_deed 1 1 0",
                                      "_startupAmmoType 0 0 1", "_isFallbackShip 0 0 1"}));
  const qenSharedMeta* classData = addClass(121, qenCombatant::getClassMetaSafe(), true);
  auto* deed = qenSharedObjectRefField::dynamicCast(classData->getField(qenCombatant::k_deed));
  auto* ammo = qenSharedObjectRefField::dynamicCast(classData->getField(qenCombatant::k_startupAmmoType));
  auto* hold = qenSharedObjectRefField::dynamicCast(classData->getField(qenCombatant::k_inventory));
  ASSERT_TRUE(deed && ammo && hold);
  EXPECT_FALSE(deed->getIsChild());
  EXPECT_FALSE(ammo->getIsChild());
  EXPECT_TRUE(ammo->getPermitMissing());
  EXPECT_FALSE(deed->getPermitMissing());
  EXPECT_TRUE(hold->getIsChild());

  auto* captain = igObjectRefMetaField::dynamicCast(qenCombatant::getClassMetaSafe()->getMetaField("_captain"));
  ASSERT_NE(captain, nullptr);
  EXPECT_FALSE(captain->getRefCounted());
}

TEST_F(CombatantRegistration, ANewCombatantHasItsDefaultsAndBuiltParts) {
  igSmartPointer<qenCombatant> ship = qenCombatant::_instantiateRef();
  EXPECT_EQ(ship->getContainerID(), -1);
  EXPECT_EQ(ship->getCaptainId(), -1);
  EXPECT_EQ(ship->getLives(), 1);
  EXPECT_EQ(ship->getDbDirection(), (igVec2f{0.0F, 1.0F}));
  EXPECT_EQ(ship->getState(), FLOATING);
  EXPECT_EQ(ship->getSurrenderItemPercent(), 0.0F);
  EXPECT_TRUE(ship->getShipConstants() && ship->getShipCustomization() && ship->getSurrenderItemList() &&
              ship->getDestroyItemList() && ship->getLoadedShotTypeIDs());
  EXPECT_EQ(ship->getDeed(), nullptr);
  EXPECT_EQ(ship->getStartupAmmoType(), nullptr);
}
