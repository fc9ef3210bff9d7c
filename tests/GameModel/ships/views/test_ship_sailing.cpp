// A ship sailing a room on the real path-finding and physics libraries: the ground is read from
// its text form, the ship's body is a box in a Bullet scene, and the motion model drives the body
// through its velocities while the scene moves it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "GameModel/navigation/qenNavMesh.h"
#include "GameModel/navigation/qenPathEngine.h"
#include "GameModel/physics/qenNxPhysics.h"
#include "GameModel/physics/qenNxScene.h"
#include "GameModel/rooms/qenRoom.h"
#include "ShipViewTestSupport.h"
#include "tests/platform/pathfinding/GridMesh.h"

using namespace Zez;
using namespace Zez::Qen;

namespace shipSailingTest {

class ShipSailing : public ShipViewTest {
 protected:
  void SetUp() override {
    ShipViewTest::SetUp();
    // The real physics library from here on (the fixture puts the recording one's hook back).
    qenNxPhysics::cleanup();
    NxSetCreateSDKHook(nullptr);
    folder = std::filesystem::temp_directory_path() / ("ship_sailing_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    if (view && view->getRoom() != nullptr) view->exitRoom();
    view = nullptr;
    room = nullptr;
    std::filesystem::remove_all(folder);
    ShipViewTest::TearDown();
  }
  std::filesystem::path folder;
  igSmartPointer<qenTestRoom> room;
  igSmartPointer<qenShipView> view;
};

TEST_F(ShipSailing, ASloopSailsDownWindAcrossOpenWaterOnTheRealLibraries) {
  ASSERT_TRUE(qenPathEngine::init());
  // Open water of 12 by 12 cells of 1000 units.
  const std::filesystem::path text = folder / "bay.navMesh";
  {
    FILE* out = std::fopen(text.c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::fputs(gridMesh::xml(std::vector<std::string>(12, std::string(12, '0')), 1000).c_str(), out);
    std::fclose(out);
  }
  igSmartPointer<qenNavMesh> mesh = qenNavMesh::_instantiateRef();
  ASSERT_TRUE(mesh->readXML(text.c_str()));
  room = qenTestRoom::_instantiateRef();
  room->setName("bay");
  room->setNavMesh(mesh.get());

  setWind(igVec2f{0.0f, -1.0f}, 1500.0f);
  view = makeShipView();
  makePlayer(view, 4);
  view->enterRoom(placeAt(room, 3000.0f, 2000.0f, 0.0f));
  qenNxScene* scene = room->getPhysicsInfo();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(view->getPhysicsActor()->isValid());
  scene->setPaused(false);
  EXPECT_EQ(view->getMotionData()->position, (igVec2f{3000.0f, 2000.0f}));

  view->setEfficiency(1.0f);
  for (int i = 0; i < 100; ++i) {
    view->pulse(0.1f, qenShipTypeConstants::PulseShipMotion);
    scene->pulse(0.1f, 0);
  }
  const qenShipMotionData* m = view->getMotionData();
  // Ten seconds from rest towards a top speed of 500 cm/s: well under way, straight ahead.
  EXPECT_GT(m->velocity.y, 250.0f);
  EXPECT_LT(m->velocity.y, 500.5f);
  EXPECT_GT(m->position.y, 2000.0f + 1000.0f);
  EXPECT_NEAR(m->position.x, 3000.0f, 1.0f);
  EXPECT_NEAR(m->direction.y, 1.0f, 1e-3f);
  EXPECT_TRUE(mesh->positionFor3DPoint(view->getPosition()).isValid()) << "still on the water";

  // Over with the rudder: the body turns the ship towards -X.
  view->setRudder(1.0f);
  for (int i = 0; i < 50; ++i) {
    view->pulse(0.1f, qenShipTypeConstants::PulseShipMotion);
    scene->pulse(0.1f, 0);
  }
  EXPECT_LT(m->direction.x, -0.2f);
  EXPECT_LT(m->position.x, 3000.0f);
  view->exitRoom();
  EXPECT_EQ(view->getControlsForward(), 0.0f);
}

}  // namespace shipSailingTest
