// The moving ship's view: sub-steps of a frame around the longest frame, the controls under
// blocking effects, the compass sectors of the sailing map, course prediction, entering and
// leaving rooms with a physics body, teleports, the pulse, and the actor that drives the motion.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GameModel/navigation/qenNavMesh.h"
#include "GameModel/physics/qenNxScene.h"
#include "GameModel/rooms/qenRoom.h"
#include "ShipViewTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace shipViewTest {

bool hasLine(const std::string& text, LogItemSeverityLevel severity) {
  for (const CapturedLine& line : LogCapture::lines())
    if (line.severity == severity && line.text == text) return true;
  return false;
}

class ShipViewBehaviour : public ShipViewTest {
 protected:
  void SetUp() override {
    ShipViewTest::SetUp();
    room = makeRoom();
    everywhereOnMesh();
  }
  // A view whose room is set without entering it: no body, no neighbours.
  igSmartPointer<qenShipView> looseView(bool openSea = false) {
    igSmartPointer<qenShipView> view = makeShipView(openSea);
    view->setRoom(room.get());
    loose.push_back(view);
    return view;
  }
  void TearDown() override {
    for (auto& view : loose) view->setRoom(nullptr);
    loose.clear();
    room = nullptr;
    ShipViewTest::TearDown();
  }
  igSmartPointer<qenTestRoom> room;
  std::vector<igSmartPointer<qenShipView>> loose;
};

TEST_F(ShipViewBehaviour, AFrameIsSubSteppedUnlessTooMuchOfItWouldBeLeftAfterTheFirstStep) {
  // The yaw of a ship with no rudder and no way decays at exactly 0.05 rad/s, so what is left of it
  // tells how much of the frame was integrated (interval 0.1 s, longest frame 0.5 s).
  const struct {
    float frame;
    float integrated;
  } cases[] = {{0.05f, 0.05f}, {0.3f, 0.3f}, {0.5f, 0.5f}, {0.55f, 0.55f}, {0.6f, 0.1f}, {2.0f, 0.1f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    igSmartPointer<qenShipView> view = looseView();
    view->getMotionData()->angularVelocity = 0.1f;
    view->interpolatePosition(c.frame);
    EXPECT_NEAR(view->getAngularVelocity(), 0.1f - 0.05f * c.integrated, 1e-5f);
  }
  EXPECT_TRUE(log.contains("qenShipView::interpolatePosition called for a Sloop, with a frame length of 0.60"))
      << log.dump();
  // Without a room nothing is integrated.
  igSmartPointer<qenShipView> adrift = makeShipView();
  adrift->getMotionData()->angularVelocity = 0.1f;
  EXPECT_FALSE(adrift->interpolatePosition(0.3f));
  EXPECT_EQ(adrift->getAngularVelocity(), 0.1f);
}

TEST_F(ShipViewBehaviour, RudderIsClampedEfficiencyIsNotAndBlocksForceBothToNought) {
  igSmartPointer<qenShipView> view = makeShipView();
  EXPECT_EQ(view->getControlsForward(), 0.0f) << "sails furled when made";
  view->setRudder(3.0f);
  EXPECT_EQ(view->getControlsTurn(), 1.0f);
  view->setRudder(-7.0f);
  EXPECT_EQ(view->getControlsTurn(), -1.0f);
  view->setEfficiency(2.0f);
  EXPECT_EQ(view->getControlsForward(), 2.0f);

  // A turn or a move being made cancels the effects that such a move ends; a blocked one is 0.
  addCancellable(view, "Anchored", "Move");
  addCancellable(view, "Steady", "Turn");
  view->setEfficiency(1.0f);
  EXPECT_FALSE(view->hasEffect("Anchored"));
  view->setRudder(0.5f);
  EXPECT_FALSE(view->hasEffect("Steady"));

  block(view, "Turn");
  block(view, "Move");
  view->setRudder(0.75f);
  EXPECT_EQ(view->getControlsTurn(), 0.0f);
  view->setEfficiency(0.5f);
  EXPECT_EQ(view->getControlsForward(), 0.0f);
  view->getMotionData()->rudder = 0.0f;
  view->setRudder(1.0f);
  EXPECT_EQ(view->getControlsTurn(), 0.0f);

  // Placing the body again applies the blocks to controls set behind their back.
  view->getMotionData()->rudder = 0.3f;
  view->getMotionData()->efficiency = 0.3f;
  view->updatePhysicsPosition(false);
  EXPECT_EQ(view->getControlsTurn(), 0.0f);
  EXPECT_EQ(view->getControlsForward(), 0.0f);
}

TEST_F(ShipViewBehaviour, TheSailingMapNamesTheCompassSectorOfTheHeading) {
  const char* sectors[] = {"N", "NW", "W", "SW", "S", "SE", "E", "NE"};
  const struct {
    float heading;
    const char* sector;
  } cases[] = {{0.0f, "S"},         {1.5707964f, "E"},  {-1.5707964f, "W"},  {0.7853982f, "SE"},
               {-0.7853982f, "SW"}, {2.3561945f, "NE"}, {-2.3561945f, "NW"}, {3.1f, "N"},
               {-3.1f, "N"},        {0.39f, "S"},       {-2.6f, "NW"},       {2.74f, "NE"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    igSmartPointer<qenShipView> view = makeShipView(true);
    makePlayer(view, 9);
    for (const char* sector : sectors) {
      const std::string name = std::string("Wind") + sector;
      addCancellable(view, name.c_str(), (std::string("Sail_") + sector).c_str());
    }
    view->getMotionData()->direction = {std::sin(c.heading), std::cos(c.heading)};
    log.clear();
    view->updateDirectionalEffects();
    for (const char* sector : sectors) {
      const std::string name = std::string("Wind") + sector;
      EXPECT_EQ(view->hasEffect(name.c_str()), std::string(sector) != c.sector) << sector;
    }
    EXPECT_TRUE(hasLine(std::string("Mary Read is sailing ") + c.sector, LogSevDetail)) << log.dump();
  }
  // A ship in a room has no compass effects.
  igSmartPointer<qenShipView> ship = makeShipView();
  addCancellable(ship, "WindS", "Sail_S");
  ship->updateDirectionalEffects();
  EXPECT_TRUE(ship->hasEffect("WindS"));
}

TEST_F(ShipViewBehaviour, APredictedCourseRunsTheControlsOnACopyAndAlwaysAnswersFalse) {
  setWind(igVec2f{0.0f, -1.0f}, 1000.0f);
  igSmartPointer<qenShipView> view = looseView();
  qenShipMotionData* m = view->getMotionData();
  m->position = {100.0f, 0.0f};
  m->velocity = {0.0f, 200.0f};
  const qenShipMotionData before = *m;

  igSmartPointer<qenFutureCourse> course = qenFutureCourse::_instantiateRef();
  view->setFutureCourseControls(course, 0.0f);
  EXPECT_FALSE(view->calcFutureCourse(course, 0.0f));
  EXPECT_EQ(course->getPosition(), (igVec3f{100.0f, 0.0f, 0.0f}));
  EXPECT_EQ(course->getVelocity(), (igVec3f{0.0f, 0.0f, 200.0f}));

  course->setControlsForward(1.0f);
  course->setControlsTurn(0.5f);
  EXPECT_FALSE(view->calcFutureCourse(course, 3.0f));
  EXPECT_EQ(*m, before) << "the ship itself does not move";
  EXPECT_GT(course->getPosition().z, 600.0f);
  EXPECT_LT(course->getPosition().x, 100.0f) << "a positive rudder turns towards -X";
  const igVec3f v = course->getVelocity(), d = course->getDirection();
  const float speed = std::sqrt(v.x * v.x + v.z * v.z);
  EXPECT_NEAR(d.x, v.x / speed, 1e-5f) << "the predicted ship heads where it moves";
  EXPECT_NEAR(d.z, v.z / speed, 1e-5f);
  EXPECT_TRUE(log.contains("Predicting future course for Derelict.  Rudder 0.50.  Efficiency 1.00.  Time 3.00"))
      << log.dump();

  // Under forced movement the prediction is the lerp.
  view->forceTargetPosition(igVec3f{100.0f, 0.0f, 300.0f}, igVec3f{0.0f, 0.0f, 1.0f}, 3.0f);
  EXPECT_FALSE(view->calcFutureCourse(course, 3.0f));
  EXPECT_NEAR(course->getPosition().z, 300.0f, 1e-3f);
  EXPECT_TRUE(log.has("\tFORCED MOVEMENT.  Distance 300.00")) << log.dump();
}

TEST_F(ShipViewBehaviour, EnteringSnapsOntoTheMeshTurnsToTheHeadingAndMakesABodyLeavingFurlsTheSails) {
  igSmartPointer<qenShipView> view = makeShipView();
  makePlayer(view, 3);
  view->setEfficiency(1.0f);
  view->setRudder(0.5f);
  view->getMotionData()->velocity = {5.0f, 5.0f};
  // The start point is off the mesh; the search finds a cell nearby.
  fakeMesh().at = [](const int32_t* p) { return cPosition{p[0], p[1], -1}; };
  fakeMesh().near = [](const int32_t*, int32_t, int32_t) { return cPosition{1200, 3400, 5}; };
  view->enterRoom(placeAt(room, 1000.0f, 3000.0f, 1.5707964f));
  EXPECT_TRUE(log.contains("Invalid start position for ship at 1000.0000, 3000.0000")) << log.dump();
  EXPECT_TRUE(engine.log.has("near 1000,3000,0 h3000 v3000")) << "both search limits 3000";
  EXPECT_EQ(view->getMotionData()->position, (igVec2f{1200.0f, 3400.0f}));
  EXPECT_NEAR(view->getMotionData()->direction.x, 1.0f, 1e-6f);
  EXPECT_EQ(view->getControlsTurn(), 0.0f);
  EXPECT_EQ(view->getVelocity(), (igVec3f{}));
  ASSERT_NE(room->getPhysicsInfo(), nullptr);
  qenNxActor* body = view->getPhysicsActor();
  ASSERT_TRUE(body->isValid());
  EXPECT_STREQ(body->getDebugName(), "Mary Read physics actor");
  EXPECT_EQ(qenNxZoneActor::dynamicCast(body)->getZoneObject(), view.get());

  view->exitRoom();
  EXPECT_EQ(view->getControlsForward(), 0.0f);
  EXPECT_EQ(fakeOf(room->getPhysicsInfo()).actors.size(), 0u) << "the body left the scene";

  // No cell anywhere near: logged as an error and kept where it was put.
  fakeMesh().near = [](const int32_t* p, int32_t, int32_t) { return cPosition{p[0], p[1], -1}; };
  log.clear();
  view->enterRoom(placeAt(room, 700.0f, 800.0f));
  EXPECT_TRUE(hasLine("Invalid start position for ship at 700.0000, 800.0000", LogSevError)) << log.dump();
  EXPECT_EQ(view->getMotionData()->position, (igVec2f{700.0f, 800.0f}));
  view->exitRoom();
}

TEST_F(ShipViewBehaviour, TeleportsGoOnlyWhereTheMeshAllows) {
  igSmartPointer<qenShipView> view = looseView();
  cNavPosition off{500, 600, -1};
  EXPECT_FALSE(view->teleport(off));
  EXPECT_TRUE(log.has("teleport ship recieved an invalid position forobject")) << log.dump();
  EXPECT_EQ(view->getMotionData()->position, (igVec2f{}));
  cNavPosition on{500, 600, 5};
  EXPECT_TRUE(view->teleport(on));
  EXPECT_EQ(view->getMotionData()->position, (igVec2f{500.0f, 600.0f}));
}

TEST_F(ShipViewBehaviour, TheShipTakesItsStoredPlaceAndHeadingWithTheSailsFurled) {
  const struct {
    igVec2f stored;
    igVec2f heading;
  } cases[] = {{{0.0f, 3.0f}, {0.0f, 1.0f}},
               {{-4.0f, 0.0f}, {-1.0f, 0.0f}},
               {{0.5f, 0.0f}, {1.0f, 0.0f}},
               {{0.0000001f, 0.0f}, {0.0000001f, 1.0f}}};
  for (const auto& c : cases) {
    igSmartPointer<qenCombatant> ship = makeShip();
    ship->setDbPos(igVec2f{10.0f, 20.0f});
    ship->setDbDirection(c.stored);
    igSmartPointer<qenCombatantView> made = qenCombatantView::createNewCombatantView(ship, false);
    auto* view = qenShipView::dynamicCast(made.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getMotionData()->position, (igVec2f{10.0f, 20.0f}));
    EXPECT_EQ(view->getMotionData()->direction, c.heading);
    EXPECT_EQ(view->getControlsForward(), 0.0f);
  }
}

TEST_F(ShipViewBehaviour, AViewCarryingUpdatesIsNotPulsedAtAll) {
  igSmartPointer<qenShipView> view = looseView();
  view->getMotionData()->angularVelocity = 0.1f;
  view->beginDoom(0.5f);
  block(view, "Updates");
  for (uint8_t interval : {qenShipTypeConstants::PulseShipMotion, qenShipTypeConstants::PulseShipDamage})
    view->pulse(1.0f, interval);
  EXPECT_EQ(view->getAngularVelocity(), 0.1f);
  EXPECT_EQ(view->getSinkTime(), 1.5f);
  view->removeEffectsByName("Updates");
  view->pulse(0.3f, qenShipTypeConstants::PulseShipMotion);
  EXPECT_NEAR(view->getAngularVelocity(), 0.085f, 1e-5f);
}

TEST_F(ShipViewBehaviour, WithABodyTheStepReadsItAndWritesVelocitiesBackWithTheTurnReversedForTheLibrary) {
  igSmartPointer<qenShipView> view = makeShipView();
  view->enterRoom(placeAt(room, 0.0f, 0.0f));
  qenNxActor* body = view->getPhysicsActor();
  ASSERT_TRUE(body->isValid());
  // The body is turning and moving; the motion takes that over before stepping.
  body->setLinearVelocity(igVec3f{0.0f, 0.0f, 50.0f});
  body->setAngularVelocity(igVec3f{0.0f, 0.1f, 0.0f});
  view->getMotionData()->addForce(igVec3f{0.0f, 0.0f, 30.0f});
  fake::calls().clear();
  view->interpolatePosition(0.1f);
  const qenShipMotionData* m = view->getMotionData();
  EXPECT_NEAR(m->angularVelocity, 0.095f, 1e-5f);
  EXPECT_NEAR(m->velocity.y, 40.0f, 1e-3f);
  EXPECT_EQ(m->position, (igVec2f{})) << "the body moves the ship, not the model";
  auto* library = static_cast<fake::Actor*>(body->getPhysicsActor());
  EXPECT_NEAR(library->angularVelocity.y, -0.095f, 1e-5f);
  EXPECT_NEAR(library->linearVelocity.z, 40.0f, 1e-3f);
  EXPECT_EQ(fake::countOf("addForce"), 1) << "the pending force as an acceleration, once";
  EXPECT_EQ(m->pendingForce, (igVec2f{}));
  view->exitRoom();
}

TEST_F(ShipViewBehaviour, ACollisionPushesBackTheSidewaysMotionAndStuckNeedsABody) {
  igSmartPointer<qenShipView> view = makeShipView();
  EXPECT_FALSE(view->isStuck(0.0f));
  view->enterRoom(placeAt(room, 0.0f, 0.0f));
  qenNxActor* body = view->getPhysicsActor();
  body->setLinearVelocity(igVec3f{30.0f, 0.0f, 40.0f});
  view->handleCollision(igVec3f{3.0f, 0.0f, 4.0f}, {}, {}, 0.0f, body);
  // Heading +Z: the side axis is X, so the 30 cm/s sideways come back at half weight.
  const igVec2f pushed = view->getMotionData()->pendingForce;
  EXPECT_NEAR(pushed.x, -15.0f, 1e-4f);
  EXPECT_NEAR(pushed.y, 0.0f, 1e-4f);
  EXPECT_TRUE(log.contains("Handling collision for Derelict's ship.  Collision force = 5.000000.")) << log.dump();
  view->exitRoom();
}

TEST_F(ShipViewBehaviour, JumpsAreAskedOfTheBodyOrElseOfTheRoomByShapeAndNeedARoom) {
  igSmartPointer<qenShipView> ship = makeShipView();
  EXPECT_FALSE(ship->canJumpTo(igVec3f{}, 0.0f, nullptr));
  EXPECT_TRUE(log.contains("can't figure out whether a ship can move because we have no room info")) << log.dump();
  room->initPhysics();
  fake::Scene& scene = fakeOf(room->getPhysicsInfo());
  EXPECT_TRUE(ship->canJumpTo(igVec3f{100.0f, 0.0f, 100.0f}, 0.0f, room));
  // The box of a ship without a mesh: beam and length over 1.5, the empty draft high.
  EXPECT_NEAR(scene.lastBox.max.x - scene.lastBox.min.x, 2.0f * 900.0f / 1.5f, 1e-2f);
  EXPECT_NEAR(scene.lastBox.max.z - scene.lastBox.min.z, 2.0f * 3000.0f / 1.5f, 1e-2f);
  igSmartPointer<qenShipView> map = makeShipView(true);
  EXPECT_TRUE(map->canJumpTo(igVec3f{100.0f, 0.0f, 100.0f}, 0.5f, room));
  EXPECT_FLOAT_EQ(scene.lastSphere.radius, 1500.0f) << "a sailing-map ship is a sphere of half its length";
}

}  // namespace shipViewTest
