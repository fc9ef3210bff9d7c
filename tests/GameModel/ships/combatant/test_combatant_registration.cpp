// The owned ship's classes: bases and fields in order, and which combatant fields are sent,
// sent in updates and stored.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/ships/combatant/qenCombatant.h"
#include "GameModel/rules/qenReqShipUse.h"
#include "GameModel/ships/combatant/qenCombatantDeed.h"
#include "GameModel/ships/combatant/qenCombatantNugget.h"
#include "GameModel/ships/combatant/qenGarage.h"
#include "GameModel/ships/config/qenShipCustomization.h"
#include "GameModel/ships/config/qenShipPattern.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace combatantRegistrationTest {
class CombatantRegistration : public GameModelTest {};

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
      {&qenCombatantListUnshared::getClassMetaSafe, "qenCombatantListUnshared", "igObjectList", false, {}},
      {&qenCombatantDeed::getClassMetaSafe,
       "qenCombatantDeed",
       "qenInventoryType",
       false,
       {"_combatantType:igStringMetaField", "_maxLives:igIntMetaField", "_modifierString:igStringMetaField",
        "_modifiers:igObjectRefMetaField", "_captureDeedExists:igBoolMetaField",
        "_allowDurabilityTransfer:igBoolMetaField"}},
      {&qenMsgUseDeed::getClassMetaSafe, "qenMsgUseDeed", "qenMessage", false, {"_unit:igObjectRefMetaField"}},
      {&qenCombatantNugget::getClassMetaSafe,
       "qenCombatantNugget",
       "qenNugget",
       false,
       {"_shipConstantList:igObjectRefMetaField", "_shipColorList:igObjectRefMetaField"}},
      {&qenDrydock::getClassMetaSafe,
       "qenDrydock",
       "qenSharedObject",
       false,
       {"_ships:igObjectRefMetaField", "_location:igStringMetaField"}},
      {&qenReqOpenGarageSlot::getClassMetaSafe, "qenReqOpenGarageSlot", "qenRequirement", false, {}},
      {&qenReqControlType::getClassMetaSafe,
       "qenReqControlType",
       "qenRequirement",
       false,
       {"_controlType:igEnumMetaField", "_controlType2:igEnumMetaField"}},
      {&qenReqEncounterType::getClassMetaSafe,
       "qenReqEncounterType",
       "qenRequirement",
       false,
       {"_type:igEnumMetaField"}},
      {&qenShipCustomizationType::getClassMetaSafe,
       "qenShipCustomizationType",
       "qenInventoryType",
       true,
       {"_priceRmtPoints:igIntMetaField"}},
      {&qenShipPattern::getClassMetaSafe,
       "qenShipPattern",
       "qenShipCustomizationType",
       true,
       {"_pattern:igStringMetaField", "_type:igEnumMetaField"}},
      {&qenSailPattern::getClassMetaSafe, "qenSailPattern", "qenShipPattern", false, {"_colorizable:igBoolMetaField"}},
      {&qenFlagPattern::getClassMetaSafe, "qenFlagPattern", "qenShipPattern", false, {}},
      {&qenUCSailPattern::getClassMetaSafe, "qenUCSailPattern", "qenSailPattern", false, {}},
      {&qenUCFlagPattern::getClassMetaSafe, "qenUCFlagPattern", "qenFlagPattern", false, {}},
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

TEST_F(CombatantRegistration, TheGarageAndDrydockReplicateEveryFieldAndTheValetMayBeMissing) {
  addClass(122, qenCombatantList::getClassMetaSafe(), true);
  EXPECT_EQ(replicatedFieldsOf(addClass(123, qenGarage::getClassMetaSafe(), true)),
            (std::vector<std::string>{"_combatantList 1 1 1", "_valetCombatant 1 1 1", "_skirmishOverrideSlot 1 1 1",
                                      "_slotCount 1 1 1", "_currentLocation 1 1 1"}));
  EXPECT_EQ(replicatedFieldsOf(addClass(124, qenDrydock::getClassMetaSafe(), true)),
            (std::vector<std::string>{"_ships 1 1 1", "_location 1 1 1"}));
  const qenSharedMeta* garage = addClass(125, qenGarage::getClassMetaSafe(), true);
  auto* valet = qenSharedObjectRefField::dynamicCast(garage->getField(qenGarage::k_valetCombatant));
  ASSERT_NE(valet, nullptr);
  EXPECT_TRUE(valet->getPermitMissing());
}

TEST_F(CombatantRegistration, ItemTypesChangeTheirInheritedDefaults) {
  igSmartPointer<qenCombatantDeed> deed = qenCombatantDeed::_instantiateRef();
  EXPECT_STREQ(deed->_keyTable, "shipNames");
  EXPECT_STREQ(deed->_useNameKey, "use_activate_deed");
  EXPECT_STREQ(deed->_UIFilter, "filter_outfitting");
  EXPECT_EQ(deed->getMaxLives(), 1);
  EXPECT_TRUE(deed->getAllowDurabilityTransfer());
  EXPECT_STREQ(deed->getHoverTextName(), "shipDeed");

  igSmartPointer<qenSailPattern> sail = qenSailPattern::_instantiateRef();
  EXPECT_STREQ(sail->_keyTable, "outfitting");
  EXPECT_STREQ(sail->_UIFilter, "filter_customization");
  EXPECT_FALSE(sail->_helpDoc);
  EXPECT_FALSE(sail->_canAuction);
  EXPECT_EQ(sail->_weightPerUnit, 0.0F);
  EXPECT_EQ(sail->_maxPerStack, 1000);
  EXPECT_EQ(sail->getCategory(), qenEnums::PERSONAL);
  EXPECT_EQ(sail->getType(), qenEnums::PAT_Unknown);
  EXPECT_TRUE(sail->getColorizable());
  EXPECT_STREQ(sail->_displayBgImage, "icon_background_sail");
  igSmartPointer<qenFlagPattern> flag = qenFlagPattern::_instantiateRef();
  EXPECT_STREQ(flag->_displayBgImage, "icon_background_flag");

  igSmartPointer<qenReqControlType> control = qenReqControlType::_instantiateRef();
  EXPECT_EQ(control->getControlType(), qenEnums::ACTOR_NONE);
  EXPECT_EQ(control->getControlType2(), qenEnums::ACTOR_NONE);
  igSmartPointer<qenReqEncounterType> zone = qenReqEncounterType::_instantiateRef();
  EXPECT_EQ(zone->getType(), qenEnums::ZONE_UNKNOWN);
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

}  // namespace combatantRegistrationTest
