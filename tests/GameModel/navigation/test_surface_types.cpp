// Surface types read from their ini file into a table indexed by id.
#include "NavigationTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace surfaceTypesTest {
class SurfaceTypes : public NavigationTest {};

TEST_F(SurfaceTypes, TheTableIsSizedByTheLargestIdWithGapsEmpty) {
  withDataFile(qenSurfaceTypeManager::kFileName,
               "[Water]\nid = 0\nspawnType = ACTOR_SHIP\ncolor = 255 0 0 255\noutlineColor = 0 51 102 255\n"
               "[Grass]\nid = 2\nspawnType = ACTOR_AVATAR\nleftFootSound = StepL\nrightFootSound = StepR\n"
               "effect = Dust\neffectMinVelocity = 50\neffectSpawnRate = 3\neffectOnWater = 1\nshouldDraw = false\n"
               "[Sand]\nid = 5\nspawnType = ACTOR_AVATAR\nvalidForPlayers = false\n"
               "[Ghost]\nid = -3\n"
               "[Mud]\nid = 2\nspawnType = ACTOR_FORT\n",
               [] { EXPECT_TRUE(qenSurfaceTypeManager::init()); });
  qenSurfaceTypeManager* manager = qenSurfaceTypeManager::getInstance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->getSurfaceTypes()->getCount(), 6);
  for (int32_t id : {1, 3, 4, 6, -1, -3}) EXPECT_EQ(manager->getSurfaceTypeByID(id), nullptr) << id;

  qenSurfaceType* water = manager->getSurfaceTypeByID(0);
  ASSERT_NE(water, nullptr);
  EXPECT_STREQ(water->getName(), "Water");
  EXPECT_EQ(water->getColor(), (igVec4f{1.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_FLOAT_EQ(water->getOutlineColor().y, 0.2f);
  EXPECT_TRUE(water->getValidForPlayers());
  EXPECT_TRUE(water->getShouldDraw());
  EXPECT_FLOAT_EQ(water->getEffectSpawnRate(), 1.0f);

  // Of two types with one number, the later wins.
  qenSurfaceType* two = manager->getSurfaceTypeByID(2);
  ASSERT_NE(two, nullptr);
  EXPECT_STREQ(two->getName(), "Mud");
  EXPECT_EQ(two->getSpawnType(), qenEnums::ACTOR_FORT);
  EXPECT_FALSE(manager->getSurfaceTypeByID(5)->getValidForPlayers());

  // Names ignore case; the replaced and the negative types are gone from the table.
  EXPECT_EQ(manager->getSurfaceTypeByName("sAnD"), manager->getSurfaceTypeByID(5));
  EXPECT_EQ(manager->getSurfaceTypeByName("Grass"), nullptr);
  EXPECT_EQ(manager->getSurfaceTypeByName("ghost"), nullptr);
  EXPECT_EQ(manager->getSurfaceTypeByName(""), nullptr);
}

TEST_F(SurfaceTypes, EveryFieldOfASectionIsRead) {
  withDataFile(qenSurfaceTypeManager::kFileName,
               "[Grass]\nid = 1\nspawnType = ACTOR_AVATAR\nleftFootSound = StepL\nrightFootSound = StepR\n"
               "effect = Dust\neffectMinVelocity = 50\neffectSpawnRate = 3\neffectOnWater = 1\nshouldDraw = false\n",
               [] { qenSurfaceTypeManager::init(); });
  const qenSurfaceType* grass = qenSurfaceTypeManager::getInstance()->getSurfaceTypeByID(1);
  ASSERT_NE(grass, nullptr);
  EXPECT_STREQ(grass->getLeftFootSound(), "StepL");
  EXPECT_STREQ(grass->getRightFootSound(), "StepR");
  EXPECT_STREQ(grass->getEffect(), "Dust");
  EXPECT_FLOAT_EQ(grass->getEffectMinVelocity(), 50.0f);
  EXPECT_FLOAT_EQ(grass->getEffectSpawnRate(), 3.0f);
  EXPECT_EQ(grass->getEffectOnWater(), 1);
  EXPECT_FALSE(grass->getShouldDraw());
}

TEST_F(SurfaceTypes, AnUnreadableFileLeavesAnEmptyTable) {
  withDataFile("data\\world\\other.ini", "", [] { EXPECT_TRUE(qenSurfaceTypeManager::init()); });
  qenSurfaceTypeManager* manager = qenSurfaceTypeManager::getInstance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->getSurfaceTypes()->getCount(), 0);
  EXPECT_EQ(manager->getSurfaceTypeByID(0), nullptr);
  EXPECT_TRUE(log.contains("Unable to read ini file \"data\\world\\surface_types.ini\"")) << log.dump();
  qenSurfaceTypeManager::cleanup();
  EXPECT_EQ(qenSurfaceTypeManager::getInstance(), nullptr);
}

TEST(SurfaceTypeControl, FortsAndTypelessActorsStandAnywhereOthersOnTheirOwnGround) {
  igSmartPointer<qenSurfaceType> water = qenSurfaceType::_instantiateRef();
  water->_spawnType = qenEnums::ACTOR_SHIP;
  struct Case {
    qenEnums::ACTOR_TYPE actor;
    bool allowed;
  } cases[] = {{qenEnums::ACTOR_NONE, true},
               {qenEnums::ACTOR_FORT, true},
               {qenEnums::ACTOR_SHIP, true},
               {qenEnums::ACTOR_AVATAR, false},
               {qenEnums::ACTOR_SAILINGMAP, false}};
  for (const Case& c : cases) EXPECT_EQ(water->checkControlType(c.actor), c.allowed) << c.actor;
}

}  // namespace surfaceTypesTest
