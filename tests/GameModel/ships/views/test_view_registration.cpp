// Every class of the vessel at sea (views, batteries, surrender blocks, battle sides and markers):
// base, abstract flag and declared fields in order, the replicated field lists with their flags,
// and the defaults that differ from zero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/ships/views/qenBattleMarker.h"
#include "GameModel/ships/views/qenBattleSide.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/ships/views/qenFortView.h"
#include "GameModel/ships/views/qenOSShipView.h"
#include "GameModel/ships/views/qenSurrenderBlock.h"
#include "GameModel/ships/weapons/qenBattery.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace viewRegistrationTest {

const std::string ref = ":igObjectRefMetaField";
const std::string f = ":igFloatMetaField";
const std::string s = ":igStringMetaField";
const std::string i = ":igIntMetaField";
const std::string e = ":igEnumMetaField";
const std::string v = ":igVec3fMetaField";

TEST(ViewRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenCombatantView::getClassMetaSafe,
       "qenCombatantView",
       "qenControlledZoneObject",
       true,
       {"_state" + e, "_batteries" + ref, "_hasCannons:igBoolMetaField", "_crew" + ref, "_combatantData" + ref,
        "_deed" + ref, "_sinkTime" + f, "_pvpStates:igIntArrayMetaField", "_shipCustomization" + ref,
        "_combatantDamageSummary" + ref, "_flagOverrideName" + s, "_visibilityActor" + ref, "_surrenderBlockList" + ref,
        "_oldFlagName" + s, "_initialRoomPos" + v, "_lastStructureImpactTime:igDoubleMetaField",
        "_openBoardingSlots" + i}},
      {&qenBattery::getClassMetaSafe,
       "qenBattery",
       "qenCombatPoolHandler",
       false,
       {"_position" + ref, "_ammoType" + ref, "_reloadPool" + ref, "_ammoSupply" + ref, "_damageSummary" + ref,
        "_combatantConstants" + ref}},
      {&qenBatteryList::getClassMetaSafe, "qenBatteryList", "qenSharedStupidObjectList", false, {}},
      {&qenSurrenderBlock::getClassMetaSafe,
       "qenSurrenderBlock",
       "qenSharedObject",
       false,
       {"_blockedShipId" + i, "_blockTime" + f, "_duration" + f, "_offer" + e}},
      {&qenSurrenderBlockList::getClassMetaSafe, "qenSurrenderBlockList", "qenSharedStupidObjectList", false, {}},
      {&qenBattleSide::getClassMetaSafe,
       "qenBattleSide",
       "qenSharedObject",
       false,
       {"_nation" + e, "_initialHeading" + f, "_players" + ref, "_reinforcements" + ref, "_AIs" + ref,
        "_distressedTime:igLongMetaField", "_index:igUnsignedShortMetaField", "_groupStrength" + i}},
      {&qenBattleSideList::getClassMetaSafe, "qenBattleSideList", "qenSharedStupidObjectList", false, {}},
      {&qenBattleMarker::getClassMetaSafe,
       "qenBattleMarker",
       "qenZoneObject",
       false,
       {"_adHocInfo" + ref, "_position" + v, "_createTime:igLongMetaField"}},
      {&qenBattleMarkerList::getClassMetaSafe, "qenBattleMarkerList", "igObjectList", false, {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);

  const struct {
    igMetaGetterFn meta;
    const char* field;
    bool persistent;
  } stored[] = {
      {&qenCombatantView::getClassMetaSafe, "_combatantData", false},
      {&qenCombatantView::getClassMetaSafe, "_surrenderBlockList", false},
      {&qenCombatantView::getClassMetaSafe, "_deed", true},
      {&qenBattery::getClassMetaSafe, "_position", false},
      {&qenBattery::getClassMetaSafe, "_reloadPool", true},
      {&qenBattleSide::getClassMetaSafe, "_players", false},
      {&qenBattleSide::getClassMetaSafe, "_reinforcements", false},
      {&qenBattleSide::getClassMetaSafe, "_AIs", false},
      {&qenBattleSide::getClassMetaSafe, "_distressedTime", true},
  };
  for (const auto& c : stored) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(c.meta()->getMetaField(c.field)->isPersistent(), c.persistent);
  }
}

// A view that can be made: the ship view.
class ViewRegistrationTest : public GameModelTest {};

TEST_F(ViewRegistrationTest, ReplicatedFieldsLeaveOutWhatIsLocalAndSendStaticDataByReference) {
  struct Shape {
    igMetaGetterFn meta;
    const char* name;
    std::vector<std::string> ownFields;  // the class's own replicated fields, "name send update store"
  };
  const std::vector<Shape> shapes = {
      {&qenShipView::getClassMetaSafe,
       "qenShipView",
       {"_state 1 1 1", "_batteries 1 1 1", "_hasCannons 1 1 1", "_deed 1 1 1", "_sinkTime 1 1 1", "_pvpStates 1 1 1",
        "_shipCustomization 1 1 1", "_combatantDamageSummary 1 1 1", "_flagOverrideName 1 1 1",
        "_surrenderBlockList 1 1 1", "_oldFlagName 1 1 1", "_initialRoomPos 1 1 1", "_openBoardingSlots 1 1 1",
        "_motionData 1 1 1", "_incorporeal 1 1 1"}},
      {&qenBattery::getClassMetaSafe, "qenBattery", {"_ammoType 1 1 1", "_reloadPool 1 1 1"}},
      {&qenSurrenderBlock::getClassMetaSafe,
       "qenSurrenderBlock",
       {"_blockedShipId 1 1 1", "_blockTime 1 1 1", "_duration 1 1 1", "_offer 1 1 1"}},
      {&qenBattleSide::getClassMetaSafe,
       "qenBattleSide",
       {"_nation 1 1 1", "_initialHeading 1 1 1", "_distressedTime 1 1 1", "_index 1 1 1", "_groupStrength 1 1 1"}},
  };
  int dbId = 130;
  qenSharedMeta* batteryData = nullptr;
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    qenSharedMeta* classData = addClass(dbId++, shape.meta());
    ASSERT_NE(classData, nullptr);
    if (shape.meta == &qenBattery::getClassMetaSafe) batteryData = classData;
    std::vector<std::string> fields = replicatedFieldsOf(classData);
    const size_t own = shape.ownFields.size();
    ASSERT_GE(fields.size(), own);
    EXPECT_EQ(std::vector<std::string>(fields.end() - static_cast<std::ptrdiff_t>(own), fields.end()), shape.ownFields);
  }
  qenSharedMeta* viewData = addClass(dbId++, qenFortView::getClassMetaSafe());
  const struct {
    qenSharedMeta* owner;
    igMetaGetterFn meta;
    const char* field;
  } plain[] = {{viewData, &qenCombatantView::getClassMetaSafe, "_deed"},
               {batteryData, &qenBattery::getClassMetaSafe, "_ammoType"}};
  for (const auto& c : plain) {
    SCOPED_TRACE(c.field);
    ASSERT_NE(c.owner, nullptr);
    auto* field = qenSharedObjectRefField::dynamicCast(c.owner->getField(c.meta()->getMetaField(c.field)));
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->getIsChild());
  }
}

TEST_F(ViewRegistrationTest, NewRecordsStartWithTheirDefaults) {
  igSmartPointer<qenShipView> view = qenShipView::_instantiateRef();
  EXPECT_EQ(view->getState(), FLOATING);
  EXPECT_FLOAT_EQ(view->getSinkTime(), -1.0f);
  EXPECT_EQ(view->getOpenBoardingSlots(), 1);
  EXPECT_STREQ(view->getFlagOverrideName(), "");
  EXPECT_NE(view->getSurrenderBlockList(), nullptr);
  EXPECT_NE(view->getShipCustomization(), nullptr);
  EXPECT_NE(view->getVisibilityActor(), nullptr);
  EXPECT_EQ(view->getPVPState(), qenEnums::PVP_MINUS);
  igSmartPointer<qenBattery> battery = qenBattery::_instantiateRef();
  EXPECT_NE(battery->getReloadPool(), nullptr);
  igSmartPointer<qenSurrenderBlock> block = qenSurrenderBlock::_instantiateRef();
  EXPECT_EQ(block->getOffer(), qenEnums::SURRENDER_OFFER_UNKNOWN);
  igSmartPointer<qenBattleSide> side = qenBattleSide::_instantiateRef();
  EXPECT_EQ(side->getNation(), qenEnums::UNKNOWN_NATION);
  EXPECT_EQ(side->getDistressedTime(), -1);
  EXPECT_NE(side->getPlayers(), nullptr);
  EXPECT_NE(side->getAIs(), nullptr);
  igSmartPointer<qenBattleMarker> marker = qenBattleMarker::_instantiateRef();
  EXPECT_TRUE(marker->getInhibitClicks()) << "markers take no clicks unless told";
  igSmartPointer<qenFortView> fort = qenFortView::_instantiateRef();
  EXPECT_FALSE(fort->isMobile());
  EXPECT_EQ(fort->getControlType(), qenEnums::ACTOR_FORT);
}

}  // namespace viewRegistrationTest
