// What the navigation side asks of ship types: the catalogue look-up and the path-finding
// radii and shapes of ships, forts and sailing maps.
#include "tests/GameModel/navigation/NavigationTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace shipRecordsTest {
class ShipRecords : public NavigationTest {};

TEST_F(ShipRecords, TheCatalogueAnswersByIndexWithinItsRange) {
  EXPECT_EQ(qenCombatant::getConstantsCount(), 0);
  EXPECT_EQ(qenCombatant::getConstantsByIndex(0), nullptr);
  publishShipTypes({"Sloop", "Brig"});
  EXPECT_EQ(qenCombatant::getConstantsCount(), 2);
  EXPECT_STREQ(qenCombatant::getConstantsByIndex(1)->getName(), "Brig");
  EXPECT_EQ(qenCombatant::getConstantsByIndex(-1), nullptr);
  EXPECT_EQ(qenCombatant::getConstantsByIndex(2), nullptr);
  qenCombatant::cleanupShipData();
  EXPECT_EQ(qenCombatant::getConstantsCount(), 0);
}

TEST_F(ShipRecords, RadiiScaleTheAIRadiusAndStopAt8191) {
  EXPECT_EQ(qenStaticCombatantConstants::getPathingShapeRadius(1.0f, qenEnums::ACTOR_SHIP), 0);  // no AI settings
  g_pAIConfig = qenAIConfig::_instantiateRef();
  g_pAIConfig->_pathfindShapeRadius[qenEnums::ACTOR_SHIP] = 250.7f;
  g_pAIConfig->_pathfindShapeRadius[qenEnums::ACTOR_FORT] = 5000.0f;
  struct Case {
    float scale;
    qenEnums::ACTOR_TYPE type;
    int32_t radius;
  } cases[] = {{1.0f, qenEnums::ACTOR_SHIP, 250},
               {0.5f, qenEnums::ACTOR_SHIP, 125},
               {1.0f, qenEnums::ACTOR_FORT, 5000},
               {2.0f, qenEnums::ACTOR_FORT, 8191},
               {1.0f, qenEnums::ACTOR_NONE, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(qenStaticCombatantConstants::getPathingShapeRadius(c.scale, c.type), c.radius) << c.scale;
    EXPECT_EQ(qenStaticCombatantConstants::getCollisionShapeRadius(c.scale, c.type), c.radius) << c.scale;
  }
  EXPECT_TRUE(log.contains("radius limited to 8191 (instead of desired value 10000)."));
}

TEST_F(ShipRecords, ShapesAreMadeOncePerActorTypeWithTheFirstScale) {
  g_pAIConfig = qenAIConfig::_instantiateRef();
  g_pAIConfig->_pathfindShapeRadius[qenEnums::ACTOR_SAILINGMAP] = 40.0f;
  iShape* first = qenStaticCombatantConstants::getPathingShape(1.0f, qenEnums::ACTOR_SAILINGMAP);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(fakePath::verticesOf(first).substr(0, 4), "0,40");
  EXPECT_EQ(qenStaticCombatantConstants::getPathingShape(0.25f, qenEnums::ACTOR_SAILINGMAP), first);
  EXPECT_EQ(qenPathEngine::getPathingShape(qenEnums::ACTOR_SAILINGMAP), first);
  iShape* collision = qenStaticCombatantConstants::getCollisionShape(0.25f, qenEnums::ACTOR_SAILINGMAP);
  EXPECT_EQ(fakePath::verticesOf(collision).substr(0, 4), "0,10");
  EXPECT_EQ(engine.shapes.size(), 2u);
}

}  // namespace shipRecordsTest
