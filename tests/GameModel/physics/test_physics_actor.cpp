// Physics actors over the recording library: poses, motion with the angular sign, flags, the
// contact bookkeeping of zone actors, triggers and the stuck test.
#include "FakePhysics.h"

using namespace Zez;
using namespace Zez::Qen;

class PhysicsActor : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    scene = newScene();
    object = qenCollisionTestObject::_instantiateRef();
    actor = qenNxZoneActor::_instantiateRef();
    actor->setDebugName("Brig");
    actor->setZoneObject(object.get());
    igSmartPointer<igAABox> box = igAABox::_instantiateRef();
    box->setMin({-1, -1, -1});
    box->setMax({1, 1, 1});
    ASSERT_TRUE(scene->addActor(actor, box.get(), {1, 1, 1}, 8, qenNxPhysics::kNoHull));
    library = static_cast<fake::Actor*>(actor->getPhysicsActor());
  }
  void TearDown() override {
    actor = nullptr;
    scene = nullptr;
    PhysicsTest::TearDown();
  }

  igSmartPointer<qenNxScene> scene;
  igSmartPointer<qenCollisionTestObject> object;
  igSmartPointer<qenNxZoneActor> actor;
  fake::Actor* library = nullptr;
  igVec3f hitSlot;
};

TEST_F(PhysicsActor, WithoutALibraryActorEveryOperationIsANoOpAndGettersAreZero) {
  igSmartPointer<qenNxZoneActor> loose = qenNxZoneActor::_instantiateRef();
  fake::calls().clear();
  loose->init(igMatrix44f::identity(), {1, 2, 3}, 1);
  loose->addForce({1, 0, 0});
  loose->setAngularVelocity({0, 1, 0});
  loose->freezeActor();
  loose->setClickable(true);
  loose->beginDetecting(actor.get());
  actor->beginDetecting(loose.get());
  EXPECT_TRUE(fake::calls().empty());
  EXPECT_EQ(loose->getPosition(), igVec3f{});
  EXPECT_EQ(loose->getVelocity(), igVec3f{});
  EXPECT_EQ(loose->getAngularVelocity(), igVec3f{});
  EXPECT_EQ(loose->getOrientation(), igVec3f{});
  EXPECT_EQ(loose->getPerpendicular(), igVec3f{});
  EXPECT_FALSE(loose->canMoveHere(igMatrix44f::identity()));
}

TEST_F(PhysicsActor, PosesAreTransposedWithTheFourthRowAsTranslation) {
  igMatrix44f pose;
  pose.makeRotation({0, 1, 0}, 0.5f);
  pose.setTranslation({10, 20, 30});
  actor->init(pose, {4, 0, 5}, 0.25f);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(library->pose.M.m[r][c], pose.m[c][r]) << r << c;
  EXPECT_EQ(library->pose.t, (NxVec3{10, 20, 30}));
  // The engine's row vector (0, 0, 1) × pose is the library's rotation × (0, 0, 1).
  const igVec3f forward = pose.transformVector({0, 0, 1});
  const igVec3f got = actor->getOrientation();
  EXPECT_NEAR(got.x, forward.x, 1e-6);
  EXPECT_NEAR(got.z, forward.z, 1e-6);
  EXPECT_EQ(actor->getPosition(), (igVec3f{10, 20, 30}));
  EXPECT_EQ(library->linearVelocity, (NxVec3{4, 0, 5}));
  EXPECT_EQ(library->angularVelocity, (NxVec3{0, -0.25f, 0}));
  EXPECT_TRUE(LogCapture::contains(
      "Initializing dynamic non-kinematic Brig.  Velocity (4.00, 0.00, 5.00).  Angular velocity (0.25)."));

  actor->updateMotion(igMatrix44f::identity());
  EXPECT_TRUE(fake::called("moveGlobalPose"));
  EXPECT_EQ(library->pose, NxMat34{});
}

TEST_F(PhysicsActor, AngularVelocitiesAreNegatedAtTheLibraryAndTorquesPassUnchanged) {
  actor->setAngularVelocity({0, 1, 0});
  EXPECT_EQ(library->angularVelocity, (NxVec3{0, -1, 0}));
  EXPECT_EQ(actor->getAngularVelocity(), (igVec3f{0, 1, 0}));
  actor->addTorque({3, 0, 0});
  actor->addAngularAcceleration({5, 0, 0});
  actor->addForce({7, 0, 0});
  actor->addLinearAcceleration({9, 0, 0});
  EXPECT_TRUE(fake::called("addTorque mode 0 wake 1 x 3"));
  EXPECT_TRUE(fake::called("addTorque mode 5 wake 1 x 5"));
  EXPECT_TRUE(fake::called("addForce mode 0 wake 1 x 7"));
  EXPECT_TRUE(fake::called("addForce mode 5 wake 1 x 9"));
}

TEST_F(PhysicsActor, FreezingCollisionsClickabilityAndDetectionSetTheirFlags) {
  actor->freezeActor();
  EXPECT_EQ(library->bodyFlags & 126u, 126u);
  EXPECT_TRUE(LogCapture::contains("Freezing physics actor for Brig"));
  actor->unFreezeActor();
  EXPECT_EQ(library->bodyFlags, 340u & ~126u);
  EXPECT_TRUE(LogCapture::contains("Unfreezing physics actor for Brig"));

  actor->disableCollisions();
  EXPECT_TRUE(library->readActorFlag(kNxActorNoCollision));
  actor->enableCollisions();
  EXPECT_FALSE(library->readActorFlag(kNxActorNoCollision));

  actor->setClickable(true);
  EXPECT_EQ(library->group, 8);
  EXPECT_EQ(library->shapes[0]->desc->group, 8);
  actor->setClickable(false);
  EXPECT_EQ(library->group, 3);
  EXPECT_EQ(library->shapes[0]->desc->group, 3);

  igSmartPointer<qenNxZoneActor> other = qenNxZoneActor::_instantiateRef();
  scene->addActorSphere(other, 1, 1);
  actor->beginDetecting(other.get());
  actor->endDetecting(other.get());
  EXPECT_TRUE(fake::called("setActorPairFlags 30"));
  EXPECT_TRUE(fake::called("setActorPairFlags 0"));
}

TEST_F(PhysicsActor, RepeatedTouchStartsFromOnePartnerKeepOneEntryAndWarnOnce) {
  igSmartPointer<qenNxZoneActor> rock = qenNxZoneActor::_instantiateRef();
  setClock(1000);
  actor->handleCollision({1, 0, 0}, {}, {0, 0, 1}, {2, 0, 0}, 0.5f, rock.get(), kNxTouchStarts);
  setClock(1500);
  actor->handleCollision({1, 0, 0}, {}, {0, 0, 1}, {2, 0, 0}, 0.5f, rock.get(), kNxTouchStarts | kNxImpact);
  ASSERT_EQ(actor->getCollidees()->getCount(), 1);
  EXPECT_EQ(actor->getCollidees()->get(0), static_cast<int32_t>(rock->getIdentity()));
  EXPECT_EQ(actor->getCollisionStartTimes()->get(0), 1000 * 1000000LL);
  EXPECT_EQ(LogCapture::count(LogSevWarning), 1);
  EXPECT_TRUE(LogCapture::contains("qenNxZoneActor Brig got a begin contact before an end"));
  // The zone object hears of every contact, partner or not.
  ASSERT_EQ(object->hits.size(), 2u);
  EXPECT_EQ(object->hits[0].other, rock.get());
  EXPECT_EQ(object->hits[0].forward, (igVec3f{0, 0, 1}));
  EXPECT_EQ(object->hits[0].angularSpeed, 0.5f);

  actor->handleCollision({}, {}, {}, {}, 0, rock.get(), kNxTouchEnds);
  EXPECT_EQ(actor->getCollidees()->getCount(), 0);
  EXPECT_EQ(actor->getCollisionStartTimes()->getCount(), 0);
  actor->handleCollision({}, {}, {}, {}, 0, rock.get(), kNxTouchEnds);
  EXPECT_TRUE(LogCapture::contains("qenNxZoneActor Brig got an end contact before a begin"));
  actor->handleCollision({}, {}, {}, {}, 0, nullptr, kNxTouchStarts);
  EXPECT_EQ(actor->getCollidees()->getCount(), 0);
  EXPECT_EQ(object->hits.size(), 5u);
}

TEST_F(PhysicsActor, IsStuckCountsFromTheTouchesStartOnTheGlobalClock) {
  igSmartPointer<qenNxZoneActor> rock = qenNxZoneActor::_instantiateRef();
  EXPECT_FALSE(actor->isStuck(0));
  setClock(10000);
  actor->handleCollision({}, {}, {}, {}, 0, rock.get(), kNxTouchStarts);
  setClock(11999, 999999);
  EXPECT_FALSE(actor->isStuck(2.0f));
  setClock(12000);
  EXPECT_TRUE(actor->isStuck(2.0f));
  actor->handleCollision({}, {}, {}, {}, 0, rock.get(), kNxTouchEnds);
  EXPECT_FALSE(actor->isStuck(2.0f));
}

TEST_F(PhysicsActor, TheContactSinkHandsEachSideItsMotionAndPartner) {
  igSmartPointer<qenCollisionTestObject> otherObject = qenCollisionTestObject::_instantiateRef();
  igSmartPointer<qenNxZoneActor> other = qenNxZoneActor::_instantiateRef();
  other->setZoneObject(otherObject.get());
  other->setDebugName("Cutter");
  ASSERT_TRUE(scene->addActorSphere(other, 1, 1));
  library->linearVelocity = {3, 0, 0};
  library->angularVelocity = {0, 0.75f, 0};
  NxContactPair pair;
  pair.actors[0] = library;
  pair.actors[1] = other->getPhysicsActor();
  pair.sumNormalForce = {0, 0, 9};
  qenNxPhysics::getContactReport()->onContactNotify(pair, kNxTouchStarts);
  ASSERT_EQ(object->hits.size(), 1u);
  EXPECT_EQ(object->hits[0].force, (igVec3f{0, 0, 9}));
  EXPECT_EQ(object->hits[0].velocity, (igVec3f{3, 0, 0}));
  EXPECT_EQ(object->hits[0].angularSpeed, -0.75f);
  EXPECT_EQ(object->hits[0].other, other.get());
  ASSERT_EQ(otherObject->hits.size(), 1u);
  EXPECT_EQ(otherObject->hits[0].other, actor.get());
  EXPECT_TRUE(LogCapture::contains("handling a collision between Brig and Cutter with event 2"));

  // A partner without a program actor is nobody; the touch is not remembered.
  pair.actors[1]->userData = nullptr;
  qenNxPhysics::getContactReport()->onContactNotify(pair, kNxTouchStarts);
  EXPECT_TRUE(LogCapture::contains("handling a collision between Brig and NOBODY with event 2"));
  EXPECT_EQ(actor->getCollidees()->getCount(), 1);
}

TEST_F(PhysicsActor, TriggersFireAndExitOnTheirZoneObject) {
  NxShape& shape = *library->shapePointers[0];
  qenNxPhysics::getTriggerReport()->onTrigger(shape, shape, kNxTriggerOnEnter);
  qenNxPhysics::getTriggerReport()->onTrigger(shape, shape, kNxTriggerOnStay);
  qenNxPhysics::getTriggerReport()->onTrigger(shape, shape, kNxTriggerOnLeave);
  EXPECT_EQ(object->triggerFlags, (std::vector<bool>{true, false}));
}

TEST_F(PhysicsActor, CanMoveHereIgnoresItselfAndTestsTheMovedBounds) {
  library->shapes[0]->bounds.min = {-1, -1, -1};
  library->shapes[0]->bounds.max = {1, 1, 1};
  igSmartPointer<qenNxZoneActor> wallOwner = qenNxZoneActor::_instantiateRef();
  fake::Actor& wall = addFakeActor(scene.get(), 0, {0});
  wall.shapes[0]->overlaps = true;
  fake::Scene& library_ = fakeOf(scene.get());
  igMatrix44f there = igMatrix44f::identity();
  there.setTranslation({50, 0, 0});
  EXPECT_TRUE(actor->canMoveHere(there));
  EXPECT_TRUE(fake::called("raiseActorFlag 1"));
  EXPECT_TRUE(fake::called("clearActorFlag 1"));
  EXPECT_FALSE(library->readActorFlag(kNxActorNoCollision));
  EXPECT_NEAR(library_.lastBox.min.x, 49, 1e-5);
  EXPECT_NEAR(library_.lastBox.max.x, 51, 1e-5);
  library_.overlapShapes = {wall.shapePointers[0]};
  actor->disableCollisions();
  EXPECT_FALSE(actor->canMoveHere(there));
  EXPECT_TRUE(library->readActorFlag(kNxActorNoCollision));  // left as it was
}

TEST_F(PhysicsActor, ReleasingTheActorReleasesItsLibraryActor) {
  fake::Scene& library_ = fakeOf(scene.get());
  EXPECT_EQ(library_.getNbActors(), 1u);
  actor = nullptr;
  EXPECT_EQ(library_.getNbActors(), 0u);
  EXPECT_TRUE(fake::called("releaseActor"));
}

TEST_F(PhysicsActor, ReleasingTheSceneDetachesItsActorsAndFreesItsMeshes) {
  scene->setDebugName("gone");
  scene->activate();
  scene = nullptr;
  EXPECT_EQ(actor->getPhysicsActor(), nullptr);
  EXPECT_TRUE(fake::called("releaseScene"));
  EXPECT_TRUE(LogCapture::contains("Deactivating physics scene (gone)"));
  actor->setAngularVelocity({0, 1, 0});  // nothing left to reach
}

TEST_F(PhysicsActor, StoppingTheLibraryCutsEveryHandleSoLaterReleasesAreSafe) {
  qenNxPhysics::cleanup();
  EXPECT_EQ(actor->getPhysicsActor(), nullptr);
  EXPECT_EQ(scene->getScene(), nullptr);
  actor->setAngularVelocity({0, 1, 0});
  EXPECT_FALSE(scene->findCollision({0, 0, 0}, {1, 0, 0}, hitSlot, false));
  actor = nullptr;
  scene = nullptr;
}
