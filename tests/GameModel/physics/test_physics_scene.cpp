// The physics manager and its scenes over the recording library: start-up, scene making,
// stepping, the lock, groups, queries and actor creation.
#include <atomic>
#include <thread>

#include "FakePhysics.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "platform/engine/math/igVolume.h"

using namespace Zez;
using namespace Zez::Qen;

namespace physicsSceneTest {

// True when another thread can take the scene lock right now.
bool lockIsFree() {
  std::atomic<bool> free{false};
  std::thread([&] {
    qenCriticalSection* lock = qenNxPhysics::getSceneLock();
    if (lock && lock->TryEnter()) {
      free = true;
      lock->Leave();
    }
  }).join();
  return free;
}

igSmartPointer<igAABox> makeBox(const igVec3f& min, const igVec3f& max) {
  igSmartPointer<igAABox> box = igAABox::_instantiateRef();
  box->setMin(min);
  box->setMax(max);
  return box;
}

class PhysicsManager : public PhysicsTest {};

TEST_F(PhysicsManager, StartsTheLibraryOnceWithItsVersionAndReportsACreationError) {
  qenNxPhysics::cleanup();
  fake::calls().clear();
  fake::failNextCreation(kNxSdkFirmware);
  EXPECT_EQ(qenNxPhysics::init(), kNxSdkFirmware);
  EXPECT_FALSE(qenNxPhysics::isInitialized());
  EXPECT_EQ(qenNxPhysics::getSceneLock(), nullptr);
  EXPECT_TRUE(LogCapture::contains("couldn't initialize novodex.  Returned with error 7"));

  EXPECT_EQ(qenNxPhysics::init(), 0);
  EXPECT_EQ(qenNxPhysics::init(), 0);
  EXPECT_EQ(fake::countOf("NxCreatePhysicsSDK"), 2);
  EXPECT_TRUE(qenNxPhysics::isInitialized());
  EXPECT_NE(qenNxPhysics::getSceneLock(), nullptr);
  qenNxPhysics::cleanup();
  EXPECT_TRUE(fake::called("release sdk"));
  EXPECT_FALSE(qenNxPhysics::isInitialized());
  EXPECT_EQ(qenNxPhysics::getSceneLock(), nullptr);
}

TEST_F(PhysicsManager, ASceneIsMadeWithItsDescriptionSinksGroupFlagsAndTheShipConfiguration) {
  igSmartPointer<qenShipConfiguration> config = qenShipConfiguration::_instantiateRef();
  config->_physicsFrameRate = 20;
  config->_dynamicFriction = 0.3f;
  config->_staticFriction = 0.4f;
  config->_restitution = 0.5f;
  g_pShipConfig = config.get();
  igSmartPointer<qenNxScene> scene = newScene();
  ASSERT_TRUE(scene);
  const NxSceneDesc& desc = fake::current()->lastSceneDesc;
  EXPECT_EQ(desc.gravity, (NxVec3{0, 0, 0}));
  EXPECT_FLOAT_EQ(desc.maxTimestep, 1.0f / 60.0f);
  EXPECT_EQ(desc.maxIter, 8u);
  EXPECT_EQ(desc.flags, 68u);
  EXPECT_EQ(desc.hwMask1, 0x55555554u);
  EXPECT_EQ(desc.subdivisionLevel, 5u);
  EXPECT_EQ(desc.staticStructure, 4u);
  fake::Scene& library = fakeOf(scene.get());
  EXPECT_EQ(library.contactReport, qenNxPhysics::getContactReport());
  EXPECT_EQ(library.triggerReport, qenNxPhysics::getTriggerReport());
  EXPECT_TRUE(fake::called("setTiming 0.05000 8 0"));
  EXPECT_TRUE(fake::called("setActorGroupPairFlags 1 0 22"));
  EXPECT_TRUE(fake::called("setActorGroupPairFlags 1 1 0"));
  EXPECT_FLOAT_EQ(library.material.desc().dynamicFriction, 0.3f);
  EXPECT_FLOAT_EQ(library.material.desc().staticFriction, 0.4f);
  EXPECT_FLOAT_EQ(library.material.desc().restitution, 0.5f);
  EXPECT_TRUE(scene->getPaused());
  EXPECT_FALSE(scene->getActive());
}

TEST_F(PhysicsManager, WithoutAShipConfigurationTheSceneKeepsTheLibrarysTimingAndMaterial) {
  igSmartPointer<qenNxScene> scene = newScene();
  ASSERT_TRUE(scene);
  EXPECT_EQ(fake::countOf("setTiming"), 0);
  EXPECT_FLOAT_EQ(fakeOf(scene.get()).material.desc().restitution, 0.0f);
}

TEST_F(PhysicsManager, ASceneStepsOnlyWhenDrawnOrUnpausedWithAShipOrClickable) {
  struct Case {
    bool visualize, paused;
    int ships, clicks;
    bool steps;
  };
  const Case cases[] = {
      {false, true, 0, 0, false}, {false, false, 0, 0, false}, {false, true, 2, 1, false},
      {false, false, 1, 0, true}, {false, false, 0, 1, true},  {true, true, 0, 0, true},
  };
  for (const Case& c : cases) {
    igSmartPointer<qenNxScene> scene = newScene();
    scene->activate();
    scene->setVisualize(c.visualize);
    scene->setPaused(c.paused);
    scene->_shipCount = c.ships;
    scene->_clickCount = c.clicks;
    fake::calls().clear();
    scene->pulse(0.25f, 0);
    EXPECT_EQ(fake::called("simulate 0.250"), c.steps) << c.visualize << c.paused << c.ships << c.clicks;
    EXPECT_EQ(fake::called("fetchResults 1"), c.steps);
  }
}

TEST_F(PhysicsManager, TheStepRunsInsideTheSceneLockAndTheGroupSwitchesOutsideIt) {
  igSmartPointer<qenNxScene> scene = newScene();
  scene->setPaused(false);
  scene->_shipCount = 1;
  bool freeDuringStep = true;
  fakeOf(scene.get()).duringStep = [&] { freeDuringStep = lockIsFree(); };
  scene->pulse(0.1f, 0);
  EXPECT_FALSE(freeDuringStep);
  EXPECT_TRUE(lockIsFree());

  qenCriticalSection* lock = qenNxPhysics::getSceneLock();
  lock->Enter();
  std::atomic<bool> done{false};
  std::thread other([&] {
    scene->setShipsCollide(true);  // never waits for the lock
    done = true;
  });
  other.join();
  lock->Leave();
  EXPECT_TRUE(done);
}

TEST_F(PhysicsManager, PausingAndActivationAreLoggedOnlyOnChange) {
  igSmartPointer<qenNxScene> scene = newScene();
  scene->setDebugName("Bay ship physics");
  scene->setPaused(true);
  EXPECT_FALSE(LogCapture::contains("Pausing physics scene (Bay ship physics)."));
  scene->setPaused(false);
  EXPECT_TRUE(LogCapture::contains("Unpausing physics scene (Bay ship physics)."));
  scene->activate();
  scene->activate();
  EXPECT_TRUE(scene->getActive());
  EXPECT_EQ(
      std::count_if(LogCapture::lines().begin(), LogCapture::lines().end(),
                    [](const CapturedLine& l) { return l.text == "Activating physics scene (Bay ship physics)"; }),
      1);
  scene->deactivate();
  EXPECT_FALSE(scene->getActive());
  EXPECT_TRUE(LogCapture::contains("Deactivating physics scene (Bay ship physics)"));
}

TEST_F(PhysicsManager, GroupSettingsSwitchTheirPairs) {
  igSmartPointer<qenNxScene> scene = newScene();
  fake::calls().clear();
  scene->setShipsCollide(false);
  EXPECT_EQ(fake::calls(), (std::vector<std::string>{"setGroupCollisionFlag 1 1 0", "setGroupCollisionFlag 4 4 0",
                                                     "setGroupCollisionFlag 4 0 1", "setGroupCollisionFlag 8 0 0"}));
  fake::calls().clear();
  scene->setAllShipsDetect();
  EXPECT_EQ(fake::calls(), (std::vector<std::string>{"setActorGroupPairFlags 1 1 22"}));
}

TEST_F(PhysicsManager, SwitchingAStaticOffAndOnLeavesTheShipCountAlone) {
  igSmartPointer<qenNxScene> scene = newScene();
  scene->_shipCount = 1;
  fake::Actor& wall = addFakeActor(scene.get(), 0, {0, 0});
  scene->activateActor(0, false);
  EXPECT_EQ(wall.group, 3);
  for (NxShape* s : wall.shapePointers) EXPECT_EQ(s->getGroup(), 3);
  EXPECT_TRUE(fake::called("setGroupCollisionFlag 3 1 0"));
  scene->activateActor(0, true);
  EXPECT_EQ(wall.group, 0);
  for (NxShape* s : wall.shapePointers) EXPECT_EQ(s->getGroup(), 0);
  EXPECT_EQ(scene->getShipCount(), 1);
  EXPECT_FALSE(LogCapture::contains("Decrementing ship count to 0 in qenNxScene::activateActor"));
}

TEST_F(PhysicsManager, SwitchingAShipOffCountsItOutOnceAndNeverBelowZero) {
  igSmartPointer<qenNxScene> scene = newScene();
  fake::Actor& ship = addFakeActor(scene.get(), 1, {1});
  scene->_shipCount = 1;
  scene->activateActor(0, false);
  EXPECT_EQ(scene->getShipCount(), 0);
  EXPECT_TRUE(LogCapture::contains("Decrementing ship count to 0 in qenNxScene::activateActor"));
  EXPECT_EQ(ship.group, 3);
  ship.group = 1;
  scene->activateActor(0, false);
  EXPECT_EQ(scene->getShipCount(), 0);
}

TEST_F(PhysicsManager, ActivatingWithoutASceneOrABadIndexIsRefused) {
  igSmartPointer<qenNxScene> bare = qenNxScene::_instantiateRef();
  bare->activateActor(0, true);
  EXPECT_TRUE(LogCapture::contains("activate actor called before scene was init'd"));
  igSmartPointer<qenNxScene> scene = newScene();
  addFakeActor(scene.get(), 0, {0});
  for (int32_t index : {-1, 1}) {
    LogCapture::lines().clear();
    scene->activateActor(index, true);
    EXPECT_TRUE(LogCapture::contains("activateActor given an invalid id")) << index;
  }
}

TEST_F(PhysicsManager, FindsActorsByNameIgnoringCaseAndSkipsNamelessOnes) {
  igSmartPointer<qenNxScene> scene = newScene();
  addFakeActor(scene.get(), 0, {0}, false, "Dock");
  addFakeActor(scene.get(), 0, {0});
  addFakeActor(scene.get(), 0, {0}, false, "Harbour_Gate");
  EXPECT_EQ(scene->findActorByName("harbour_gate"), 2);
  EXPECT_TRUE(LogCapture::contains("findActorByName called after actor names have been voided"));
  EXPECT_TRUE(lockIsFree());
  EXPECT_EQ(scene->findActorByName("DOCK"), 0);
  EXPECT_EQ(scene->findActorByName("tower"), -1);
  EXPECT_TRUE(lockIsFree());
  EXPECT_EQ(scene->findActorByName(nullptr), -1);
  EXPECT_TRUE(LogCapture::contains("findActorByName given an invalid name or an uninit'd scene"));
}

TEST_F(PhysicsManager, ARayWithEqualEndsAsksNothing) {
  igSmartPointer<qenNxScene> scene = newScene();
  fake::calls().clear();
  igVec3f hit{7, 7, 7};
  EXPECT_FALSE(scene->findCollision({1, 2, 3}, {1, 2, 3}, hit, false));
  EXPECT_EQ(scene->findClosestActor({1, 2, 3}, {1, 2, 3}, false, false), nullptr);
  EXPECT_EQ(fake::countOf("raycast"), 0);
  EXPECT_EQ(hit, (igVec3f{7, 7, 7}));
}

TEST_F(PhysicsManager, RaysAskForTheirShapeKindsEveryGroupButThreeAndTheirLength) {
  igSmartPointer<qenNxScene> scene = newScene();
  fake::Actor& rock = addFakeActor(scene.get(), 0, {0});
  fake::Scene& library = fakeOf(scene.get());
  library.rayShape = rock.shapePointers[0];
  library.rayImpact = {3, 0, 4};
  igVec3f hit;
  EXPECT_TRUE(scene->findCollision({0, 0, 0}, {6, 0, 8}, hit, true));
  EXPECT_EQ(hit, (igVec3f{3, 0, 4}));
  EXPECT_TRUE(fake::called("raycast kinds 1 groups fffffff7 max 10.00"));
  EXPECT_FLOAT_EQ(library.lastRay.dir.x, 0.6f);
  EXPECT_FLOAT_EQ(library.lastRay.dir.z, 0.8f);
  scene->findCollision({0, 0, 0}, {0, 5, 0}, hit, false);
  EXPECT_TRUE(fake::called("raycast kinds 3 groups fffffff7 max 5.00"));
  scene->findClosestActor({0, 0, 0}, {0, 2, 0}, true, false);
  EXPECT_TRUE(fake::called("raycast kinds 2 groups fffffff7 max 2.00"));
}

TEST_F(PhysicsManager, AClickableOnlyQueryIgnoresAShipHit) {
  igSmartPointer<qenNxScene> scene = newScene();
  igSmartPointer<qenNxZoneActor> ship = qenNxZoneActor::_instantiateRef();
  igSmartPointer<qenNxZoneActor> crate = qenNxZoneActor::_instantiateRef();
  fake::Actor& shipActor = addFakeActor(scene.get(), 1, {1}, true);
  fake::Actor& crateActor = addFakeActor(scene.get(), 8, {8});
  shipActor.userData = ship.get();
  ship->setPhysicsActor(&shipActor);
  crateActor.userData = crate.get();
  crate->setPhysicsActor(&crateActor);
  fake::Scene& library = fakeOf(scene.get());
  library.rayShape = shipActor.shapePointers[0];
  EXPECT_EQ(scene->findClosestActor({0, 0, 0}, {0, 0, 9}, false, true), nullptr);
  EXPECT_EQ(scene->findClosestActor({0, 0, 0}, {0, 0, 9}, false, false), ship.get());
  library.rayShape = crateActor.shapePointers[0];
  EXPECT_EQ(scene->findClosestActor({0, 0, 0}, {0, 0, 9}, false, true), crate.get());
}

TEST_F(PhysicsManager, APlaceIsFreeUnlessASolidShapeOfAnActorFoundThereOverlapsIt) {
  igSmartPointer<qenNxScene> scene = newScene();
  fake::Actor& pier = addFakeActor(scene.get(), 0, {0, 0});
  fake::Scene& library = fakeOf(scene.get());
  igSmartPointer<igAABox> box = makeBox({-1, -2, -3}, {1, 2, 3});
  igMatrix44f turn;
  turn.makeRotation({0, 1, 0}, 1.5707964f);
  turn.setTranslation({10, 0, 20});

  EXPECT_TRUE(scene->canAdd(box.get(), turn));  // nothing found
  EXPECT_TRUE(fake::called("overlapAABB kinds 3 groups ffffffff"));
  // A quarter turn about Y swaps the X and Z extents around the moved centre.
  EXPECT_NEAR(library.lastBox.min.x, 7, 1e-4);
  EXPECT_NEAR(library.lastBox.max.x, 13, 1e-4);
  EXPECT_NEAR(library.lastBox.min.z, 19, 1e-4);
  EXPECT_NEAR(library.lastBox.max.z, 21, 1e-4);
  EXPECT_NEAR(library.lastBox.max.y, 2, 1e-4);

  library.overlapShapes = {pier.shapePointers[0]};
  EXPECT_TRUE(scene->canAdd(box.get(), turn));  // found, but nothing overlaps exactly
  pier.shapes[1]->overlaps = true;              // the actor's other shape does
  EXPECT_FALSE(scene->canAdd(box.get(), turn));
  pier.shapes[1]->desc->shapeFlags = kNxTriggerOnEnter;  // a trigger never blocks
  EXPECT_TRUE(scene->canAddSphere(5, turn));
  EXPECT_EQ(library.lastSphere.center, (NxVec3{10, 0, 20}));
  EXPECT_EQ(library.lastSphere.radius, 5.0f);
}

TEST_F(PhysicsManager, AShipFromAMissingHullIsABoxInTheClickableGroupWithDensityFromItsMass) {
  igSmartPointer<qenNxScene> scene = newScene();
  scene->setDebugName("Bay ship physics");
  igSmartPointer<qenNxZoneActor> ship = qenNxZoneActor::_instantiateRef();
  ship->setDebugName("Sloop");
  igSmartPointer<igAABox> box = makeBox({-1, 0, -2}, {1, 4, 2});
  ASSERT_TRUE(scene->addActor(ship, box.get(), {2, 3, 0.5f}, 32, qenNxPhysics::kNoHull));
  auto* library = static_cast<fake::Actor*>(ship->getPhysicsActor());
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library->userData, ship.get());
  EXPECT_FLOAT_EQ(library->created.density, 1.0f);  // 32 / (2 × 4 × 4)
  EXPECT_EQ(library->body.flags, 340u);
  ASSERT_EQ(library->shapes.size(), 1u);
  const auto& shape = static_cast<const NxBoxShapeDesc&>(*library->shapes[0]->desc);
  EXPECT_EQ(shape.type, kNxShapeBox);
  EXPECT_EQ(shape.group, 8);
  EXPECT_EQ(shape.dimensions, (NxVec3{1, 2, 2}));
  EXPECT_EQ(shape.localPose.t, (NxVec3{0, 2, 0}));
  EXPECT_EQ(library->inertia, (NxVec3{4, 12, 3}));
  EXPECT_FLOAT_EQ(library->sleepLinear, 0.001f);
  EXPECT_FLOAT_EQ(library->sleepAngular, 0.01f);
  EXPECT_EQ(library->group, 1);
  EXPECT_EQ(scene->getShipCount(), 1);
  EXPECT_TRUE(LogCapture::contains(
      "Adding ship mesh for Sloop with density 1.00 to the physics scene (Bay ship physics).  Ship count = 1"));

  igSmartPointer<qenNxZoneActor> flat = qenNxZoneActor::_instantiateRef();
  igSmartPointer<igAABox> zero = makeBox({0, 0, 0}, {0, 0, 0});
  ASSERT_TRUE(scene->addActor(flat, zero.get(), {1, 1, 1}, 500, qenNxPhysics::kNoHull));
  EXPECT_FLOAT_EQ(static_cast<fake::Actor*>(flat->getPhysicsActor())->created.density, 1.0f);

  EXPECT_TRUE(scene->removeActor(ship));
  EXPECT_EQ(ship->getPhysicsActor(), nullptr);
  EXPECT_EQ(scene->getShipCount(), 1);
  EXPECT_TRUE(LogCapture::contains("Removing Sloop from the physics scene (Bay ship physics).  Ship count = 1"));
  EXPECT_TRUE(fake::called("releaseActor"));
}

TEST_F(PhysicsManager, ActorKindsGetTheirShapesGroupsBodiesAndCounters) {
  igSmartPointer<qenNxScene> scene = newScene();
  igSmartPointer<qenNxZoneActor> ball = qenNxZoneActor::_instantiateRef();
  ASSERT_TRUE(scene->addActorSphere(ball, 2, 8 * 3.1415927f));
  auto* sphere = static_cast<fake::Actor*>(ball->getPhysicsActor());
  EXPECT_EQ(sphere->shapes[0]->desc->type, kNxShapeSphere);
  EXPECT_EQ(sphere->shapes[0]->desc->group, 4);
  EXPECT_FLOAT_EQ(sphere->shapes[0]->desc->density, 1.0f);
  EXPECT_EQ(sphere->body.flags, 340u);
  EXPECT_EQ(sphere->group, 1);

  igSmartPointer<qenNxZoneActor> crate = qenNxZoneActor::_instantiateRef();
  igSmartPointer<igAABox> box = makeBox({0, 0, 0}, {2, 2, 2});
  ASSERT_TRUE(scene->addClickableBox(crate, box.get()));
  auto* crateActor = static_cast<fake::Actor*>(crate->getPhysicsActor());
  EXPECT_EQ(crateActor->body.flags, 128u);
  EXPECT_EQ(crateActor->shapes[0]->desc->group, 8);
  EXPECT_EQ(crateActor->group, 8);

  igSmartPointer<qenNxZoneActor> sailor = qenNxZoneActor::_instantiateRef();
  ASSERT_TRUE(scene->addClickableCapsule(sailor, {10, 150, 10}));
  auto* capsule = static_cast<fake::Actor*>(sailor->getPhysicsActor());
  const auto& capsuleShape = static_cast<const NxCapsuleShapeDesc&>(*capsule->shapes[0]->desc);
  EXPECT_EQ(capsuleShape.radius, 10.0f);
  EXPECT_EQ(capsuleShape.height, 150.0f);
  EXPECT_EQ(capsuleShape.localPose.t, (NxVec3{0, 75, 0}));
  EXPECT_EQ(capsule->group, 8);

  EXPECT_EQ(scene->getShipCount(), 1);
  EXPECT_EQ(scene->getClickCount(), 2);
  scene->removeActor(crate);
  EXPECT_EQ(scene->getClickCount(), 1);

  fakeOf(scene.get()).failCreate = true;
  igSmartPointer<qenNxZoneActor> lost = qenNxZoneActor::_instantiateRef();
  EXPECT_FALSE(scene->addActorSphere(lost, 1, 1));
  EXPECT_TRUE(LogCapture::contains("qenNxScene::addActor failed to make the actor"));
  EXPECT_EQ(scene->getShipCount(), 1);
  EXPECT_EQ(lost->getPhysicsActor(), nullptr);
}

TEST_F(PhysicsManager, HullsByIdRefuseTheBoxIdSilentlyAndUnknownIdsWithAnError) {
  igSmartPointer<qenNxScene> scene = newScene();
  igSmartPointer<qenNxZoneActor> fort = qenNxZoneActor::_instantiateRef();
  fort->setDebugName("Fort");
  LogCapture::lines().clear();
  EXPECT_FALSE(scene->addCollideableHull(fort, qenNxPhysics::kNoHull));
  EXPECT_FALSE(scene->addClickableHull(fort, qenNxPhysics::kNoHull));
  EXPECT_TRUE(LogCapture::lines().empty());
  EXPECT_FALSE(scene->addCollideableHull(fort, 3));
  EXPECT_TRUE(LogCapture::contains("add collideable hull given an invalid handle for Fort"));
  EXPECT_FALSE(scene->addClickableHull(fort, 3));
  EXPECT_TRUE(LogCapture::contains("add clickable hull given an invalid handle for Fort"));
  EXPECT_EQ(scene->getClickCount(), 0);
}

TEST_F(PhysicsManager, TheMessageSinkLogsErrorsAndPlainMessagesAndLetsAssertionsContinue) {
  ASSERT_EQ(qenNxPhysics::init(), 0);
  NxUserOutputStream* sink = fake::outputStream();
  ASSERT_NE(sink, nullptr);
  sink->reportError(kNxErrorBadCall, "bad pose", "scene.cpp", 42);
  EXPECT_TRUE(LogCapture::contains("bad pose, in file scene.cpp, line 42, code 2, "));
  sink->print("cooking took long");
  EXPECT_TRUE(LogCapture::contains("cooking took long"));
  const size_t lines = LogCapture::lines().size();
  EXPECT_EQ(sink->reportAssertViolation("x", "y", 1), kNxAssertContinue);
  EXPECT_EQ(LogCapture::lines().size(), lines);
  EXPECT_EQ(LogCapture::count(LogSevError), 2);
}

TEST_F(PhysicsManager, AVisualisedSceneHandsItsDrawingToTheRenderer) {
  struct Renderer : NxUserDebugRenderer {
    mutable int frames = 0;
    mutable size_t lines = 0;
    void renderData(const NxDebugRenderable& data) const override {
      ++frames;
      lines = data.lines.size();
    }
  } renderer;
  igSmartPointer<qenNxScene> scene = newScene();
  fakeOf(scene.get()).renderable.lines.resize(3);
  scene->setVisualize(true);
  scene->pulse(0.1f, 0);  // no renderer yet
  qenNxPhysics::setRenderer(&renderer);
  scene->pulse(0.1f, 0);
  EXPECT_EQ(renderer.frames, 1);
  EXPECT_EQ(renderer.lines, 3u);
  scene->setVisualize(false);
  scene->pulse(0.1f, 0);
  EXPECT_EQ(renderer.frames, 1);
  qenNxPhysics::setRenderer(nullptr);

  fake::calls().clear();
  qenNxPhysics::startVisualization();
  qenNxPhysics::stopVisualization();
  qenNxPhysics::setVisualizationParam(kNxDrawScale, 0.5f);
  EXPECT_EQ(fake::calls(), (std::vector<std::string>{"setParameter 9 1", "setParameter 39 1", "setParameter 9 0",
                                                     "setParameter 39 0", "setParameter 9 0.5"}));
}

}  // namespace physicsSceneTest
