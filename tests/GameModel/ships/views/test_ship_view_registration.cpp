// The moving ships' classes and the fort: base, abstract flag and declared fields in order, the
// replicated field lists with their flags, and the defaults that differ from zero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/ships/views/qenFortView.h"
#include "GameModel/ships/views/qenOSShipView.h"
#include "GameModel/ships/views/qenShipMotion.h"
#include "GameModel/ships/views/qenShipView.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace shipViewRegistrationTest {

const std::string ref = ":igObjectRefMetaField";
const std::string v = ":igVec3fMetaField";

TEST(ShipViewRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenShipMotion::getClassMetaSafe,
       "qenShipMotion",
       "qenControlledMotion",
       false,
       {"_motionData:igStructMetaField"}},
      {&qenShipView::getClassMetaSafe,
       "qenShipView",
       "qenCombatantView",
       false,
       {"_motionData" + ref, "_incorporeal:igBoolMetaField", "_physicsActor" + ref}},
      {&qenShipViewList::getClassMetaSafe, "qenShipViewList", "igObjectList", false, {}},
      {&qenOSShipView::getClassMetaSafe, "qenOSShipView", "qenShipView", false, {"_groupStrength:igIntMetaField"}},
      {&qenFortView::getClassMetaSafe,
       "qenFortView",
       "qenCombatantView",
       false,
       {"_position" + v, "_direction" + v, "_physicsActor" + ref}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

class ShipViewRegistrationTest : public GameModelTest {};

TEST_F(ShipViewRegistrationTest, TheBodyNeverTravelsAndTheMotionTravelsAsItsOwnObject) {
  struct Shape {
    igMetaGetterFn meta;
    const char* name;
    std::vector<std::string> ownFields;  // the class's own replicated fields, "name send update store"
  };
  const std::vector<Shape> shapes = {
      {&qenShipView::getClassMetaSafe,
       "qenShipView",
       {"_openBoardingSlots 1 1 1", "_motionData 1 1 1", "_incorporeal 1 1 1"}},
      {&qenOSShipView::getClassMetaSafe, "qenOSShipView", {"_incorporeal 1 1 1", "_groupStrength 1 1 1"}},
      {&qenFortView::getClassMetaSafe,
       "qenFortView",
       {"_openBoardingSlots 1 1 1", "_position 1 1 1", "_direction 1 1 1"}},
  };
  int dbId = 170;
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    qenSharedMeta* classData = addClass(dbId++, shape.meta());
    ASSERT_NE(classData, nullptr);
    const std::vector<std::string> fields = replicatedFieldsOf(classData);
    const size_t own = shape.ownFields.size();
    ASSERT_GE(fields.size(), own);
    EXPECT_EQ(std::vector<std::string>(fields.end() - static_cast<std::ptrdiff_t>(own), fields.end()), shape.ownFields);
  }
  // The motion travels in the holder's own block after its stamp, not as a field.
  qenSharedMeta* motionData = addClass(dbId++, qenShipMotion::getClassMetaSafe());
  ASSERT_NE(motionData, nullptr);
  EXPECT_TRUE(replicatedFieldsOf(motionData).empty());
}

TEST_F(ShipViewRegistrationTest, NewRecordsStartWithTheirDefaults) {
  const qenShipMotionData m;
  EXPECT_EQ(m.direction, (igVec2f{0.0f, 1.0f}));
  EXPECT_EQ(m.efficiency, 1.0f);
  EXPECT_FALSE(m.getIsMoving());
  igSmartPointer<qenShipView> view = qenShipView::_instantiateRef();
  ASSERT_NE(view->getMotionDataPacket(), nullptr);
  EXPECT_EQ(view->getControlledMotion(), view->getMotionDataPacket());
  EXPECT_EQ(view->getMotionData(), &view->getMotionDataPacket()->getMotionData());
  EXPECT_NE(view->getPhysicsActor(), nullptr);
  EXPECT_FALSE(view->getIncorporeal());
  EXPECT_EQ(view->getControlType(), qenEnums::ACTOR_SHIP);
  EXPECT_STREQ(view->getMapIconName(), "mapicon_ship");
  EXPECT_TRUE(view->isMobile());
  EXPECT_EQ(qenShipView::VERY_DEEP, 1000000000.0f);
  igSmartPointer<qenOSShipView> openSea = qenOSShipView::_instantiateRef();
  EXPECT_EQ(openSea->getControlType(), qenEnums::ACTOR_SAILINGMAP);
  EXPECT_EQ(openSea->getGroupStrength(), 0);
  igSmartPointer<qenFortView> fort = qenFortView::_instantiateRef();
  EXPECT_EQ(fort->getMotionData(), nullptr);
  EXPECT_NE(fort->getFortPhysicsActor(), nullptr);
}

}  // namespace shipViewRegistrationTest
