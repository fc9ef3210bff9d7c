// Fixed-step scenes of the physics layer: contacts and their reports by group, triggers, rays,
// overlaps, frozen axes, kinematic moves and the SDK's creation rules.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/physics/NxPhysics.h"

namespace bulletSceneTest {

struct Report : NxUserContactReport {
  struct Event {
    NxActor* a;
    NxActor* b;
    NxU32 events;
    NxVec3 force;
  };
  std::vector<Event> events;
  void onContactNotify(NxContactPair& pair, NxU32 e) override {
    events.push_back({pair.actors[0], pair.actors[1], e, pair.sumNormalForce});
  }
  int count(NxU32 bit) const {
    int n = 0;
    for (const Event& e : events) n += (e.events & bit) ? 1 : 0;
    return n;
  }
};

struct Triggers : NxUserTriggerReport {
  std::vector<NxShapeFlag> statuses;
  void onTrigger(NxShape&, NxShape&, NxShapeFlag status) override { statuses.push_back(status); }
};

class BulletScene : public ::testing::Test {
 protected:
  void SetUp() override {
    NxSDKCreateError error;
    sdk = NxCreatePhysicsSDK(kNxSdkVersion, nullptr, nullptr, NxPhysicsSDKDesc{}, &error);
    ASSERT_NE(sdk, nullptr);
    NxSceneDesc desc;
    desc.maxTimestep = 1.0f / 60.0f;
    scene = sdk->createScene(desc);
    scene->setUserContactReport(&report);
    scene->setUserTriggerReport(&triggers);
  }
  void TearDown() override { sdk->release(); }

  NxActor* sphere(const NxVec3& at, NxReal radius, NxCollisionGroup group, NxActorGroup actorGroup,
                  const NxVec3& velocity = {}, NxU32 bodyFlags = kNxBodyDrawn) {
    NxSphereShapeDesc shape;
    shape.radius = radius;
    shape.group = group;
    NxBodyDesc body;
    body.flags = bodyFlags;
    body.linearVelocity = velocity;
    NxActorDesc desc;
    desc.body = &body;
    desc.density = 1;
    desc.globalPose.t = at;
    desc.group = actorGroup;
    desc.shapes.push_back(&shape);
    return scene->createActor(desc);
  }
  NxActor* staticBox(const NxVec3& at, const NxVec3& half, NxCollisionGroup group, NxU32 shapeFlags = 0) {
    NxBoxShapeDesc shape;
    shape.dimensions = half;
    shape.group = group;
    shape.shapeFlags = shapeFlags;
    NxActorDesc desc;
    desc.globalPose.t = at;
    desc.shapes.push_back(&shape);
    return scene->createActor(desc);
  }
  void run(int steps) {
    for (int i = 0; i < steps; ++i) {
      scene->simulate(1.0f / 60.0f);
      scene->flushStream();
      scene->fetchResults(true);
    }
  }

  NxPhysicsSDK* sdk = nullptr;
  NxScene* scene = nullptr;
  Report report;
  Triggers triggers;
};

TEST_F(BulletScene, AShipMeetingTheStaticWorldReportsStartAndEndAsItsGroupPairAsks) {
  scene->setActorGroupPairFlags(1, 0, kNxTouchStarts | kNxTouchEnds | kNxImpact);
  NxActor* wall = staticBox({10, 0, 0}, {1, 5, 5}, 0);
  NxActor* ship = sphere({0, 0, 0}, 1, 1, 1, {30, 0, 0});
  ASSERT_TRUE(wall && ship);
  run(30);
  ASSERT_GE(report.count(kNxTouchStarts), 1);
  EXPECT_EQ(report.count(kNxTouchStarts), 1);
  EXPECT_EQ(report.count(kNxTouching), 0);       // not asked for
  EXPECT_LT(ship->getGlobalPosition().x, 9.5f);  // it did not pass through
  const Report::Event first = report.events[0];
  EXPECT_TRUE((first.a == wall && first.b == ship) || (first.a == ship && first.b == wall));
  EXPECT_NE(first.force, (NxVec3{}));
  ship->setLinearVelocity({-30, 0, 0});
  run(30);
  EXPECT_EQ(report.count(kNxTouchEnds), 1);
}

TEST_F(BulletScene, GroupsSwitchedApartPassThroughAndReportNothing) {
  scene->setActorGroupPairFlags(1, 0, kNxTouchStarts);
  scene->setGroupCollisionFlag(8, 0, false);
  staticBox({10, 0, 0}, {1, 5, 5}, 0);
  NxActor* ghost = sphere({0, 0, 0}, 1, 8, 1, {30, 0, 0});
  run(60);
  EXPECT_TRUE(report.events.empty());
  EXPECT_GT(ghost->getGlobalPosition().x, 20);
}

TEST_F(BulletScene, PerActorPairFlagsReportShipsThatTheGroupsKeepQuiet) {
  NxActor* a = sphere({0, 0, 0}, 1, 1, 1, {10, 0, 0});
  NxActor* b = sphere({5, 0, 0}, 1, 1, 1, {-10, 0, 0});
  scene->setActorPairFlags(*a, *b, 30);
  run(30);
  EXPECT_EQ(report.count(kNxTouchStarts), 1);
  scene->setActorPairFlags(*a, *b, 0);
  report.events.clear();
  a->setGlobalPose(NxMat34{});
  b->setGlobalPose(NxMat34{NxMat33{}, {2.5f, 0, 0}});
  a->setLinearVelocity({10, 0, 0});
  b->setLinearVelocity({-10, 0, 0});
  run(30);
  EXPECT_TRUE(report.events.empty());
}

TEST_F(BulletScene, ATriggerReportsEnterAndLeaveOnceEach) {
  staticBox({0, 0, 0}, {2, 2, 2}, 0, kNxTriggerOnEnter | kNxTriggerOnLeave);
  NxActor* ship = sphere({-10, 0, 0}, 0.5f, 1, 1, {20, 0, 0});
  run(60);
  EXPECT_EQ(triggers.statuses, (std::vector<NxShapeFlag>{kNxTriggerOnEnter, kNxTriggerOnLeave}));
  EXPECT_GT(ship->getGlobalPosition().x, 5);  // a trigger does not stop it
}

TEST_F(BulletScene, RaysFindTheClosestShapeOfTheKindsAndGroupsAsked) {
  NxActor* near = staticBox({5, 0, 0}, {1, 1, 1}, 3);
  NxActor* far = staticBox({10, 0, 0}, {1, 1, 1}, 0);
  NxActor* moving = sphere({15, 0, 0}, 1, 1, 1);
  ASSERT_TRUE(near && far && moving);
  NxRaycastHit hit;
  const NxRay ray{{0, 0, 0}, {1, 0, 0}};
  EXPECT_EQ(scene->raycastClosestShape(ray, kNxAllShapes, hit, 0xFFFFFFFF, 100), near->getShapes()[0]);
  EXPECT_NEAR(hit.worldImpact.x, 4, 0.05);
  EXPECT_EQ(scene->raycastClosestShape(ray, kNxAllShapes, hit, 0xFFFFFFF7, 100), far->getShapes()[0]);
  EXPECT_NEAR(hit.distance, 9, 0.05);
  EXPECT_EQ(scene->raycastClosestShape(ray, kNxDynamicShapes, hit, 0xFFFFFFFF, 100), moving->getShapes()[0]);
  EXPECT_EQ(scene->raycastClosestShape(ray, kNxAllShapes, hit, 0xFFFFFFF7, 8), nullptr);
  far->raiseActorFlag(kNxActorNoCollision);
  EXPECT_EQ(scene->raycastClosestShape(ray, kNxStaticShapes, hit, 0xFFFFFFF7, 100), nullptr);
}

TEST_F(BulletScene, OverlapsFindShapesByBoundsAndTheExactTestDecides) {
  NxActor* ball = sphere({0, 0, 0}, 1, 0, 0);
  NxActor* box = staticBox({10, 0, 0}, {1, 1, 1}, 0);
  NxShape* found[4];
  NxBounds3 corner;  // meets the ball's bounds but not the ball
  corner.min = {0.8f, 0.8f, 0.8f};
  corner.max = {1.5f, 1.5f, 1.5f};
  ASSERT_EQ(scene->overlapAABBShapes(corner, kNxAllShapes, 4, found), 1u);
  EXPECT_EQ(found[0], ball->getShapes()[0]);
  EXPECT_FALSE(found[0]->checkOverlapAABB(corner));
  EXPECT_EQ(scene->overlapAABBShapes(corner, kNxStaticShapes, 4, found), 0u);
  const NxSphere nearBox{{11.5f, 0, 0}, 1};
  ASSERT_EQ(scene->overlapSphereShapes(nearBox, kNxAllShapes, 4, found), 1u);
  EXPECT_EQ(found[0], box->getShapes()[0]);
  EXPECT_TRUE(found[0]->checkOverlapSphere(nearBox));
  EXPECT_EQ(scene->overlapSphereShapes(nearBox, kNxAllShapes, 0, found), 0u);
}

TEST_F(BulletScene, FrozenAxesHoldAndKinematicActorsOnlyMoveWhenMoved) {
  NxActor* ship = sphere({0, 0, 0}, 1, 1, 1, {}, kNxBodyFixedY | kNxBodyNoTurnX | kNxBodyNoTurnZ);
  ship->addForce({0, 100, 0}, kNxAcceleration, true);
  ship->addForce({100, 0, 0}, kNxAcceleration, true);
  ship->addTorque({5, 5, 5}, kNxAcceleration, true);
  run(1);
  EXPECT_EQ(ship->getGlobalPosition().y, 0.0f);
  EXPECT_GT(ship->getGlobalPosition().x, 0.0f);
  EXPECT_EQ(ship->getAngularVelocity().x, 0.0f);
  EXPECT_GT(ship->getAngularVelocity().y, 0.0f);
  ship->setMaxAngularVelocity(0.5f);
  ship->setAngularVelocity({0, 3, 0});
  run(1);
  EXPECT_NEAR(ship->getAngularVelocity().magnitude(), 0.5f, 1e-4);

  NxActor* crate = sphere({0, 10, 0}, 1, 8, 8, {}, kNxBodyKinematic);
  crate->setLinearVelocity({5, 0, 0});
  crate->addForce({100, 0, 0});
  run(10);
  EXPECT_EQ(crate->getGlobalPosition(), (NxVec3{0, 10, 0}));
  crate->moveGlobalPose(NxMat34{NxMat33{}, {3, 10, 0}});
  EXPECT_EQ(crate->getGlobalPosition(), (NxVec3{3, 10, 0}));
  EXPECT_TRUE(crate->readBodyFlag(kNxBodyKinematic));
}

TEST_F(BulletScene, ActorsWithoutShapesOrWithMovingMeshesAreRefused) {
  NxActorDesc empty;
  EXPECT_EQ(scene->createActor(empty), nullptr);
  NxPlaneShapeDesc plane;
  NxBodyDesc body;
  NxActorDesc moving;
  moving.body = &body;
  moving.shapes.push_back(&plane);
  EXPECT_EQ(scene->createActor(moving), nullptr);
  NxConvexShapeDesc noMesh;
  NxActorDesc hull;
  hull.shapes.push_back(&noMesh);
  EXPECT_EQ(scene->createActor(hull), nullptr);
  EXPECT_EQ(scene->getNbActors(), 0u);
}

TEST(BulletSDK, OneSDKAtATimeOfTheRightVersion) {
  NxSDKCreateError error = kNxSdkLoaded;
  EXPECT_EQ(NxCreatePhysicsSDK(0x02060000, nullptr, nullptr, NxPhysicsSDKDesc{}, &error), nullptr);
  EXPECT_EQ(error, kNxSdkBadVersion);
  NxPhysicsSDK* sdk = NxCreatePhysicsSDK(kNxSdkVersion, nullptr, nullptr, NxPhysicsSDKDesc{}, &error);
  ASSERT_NE(sdk, nullptr);
  EXPECT_EQ(error, kNxSdkLoaded);
  EXPECT_NE(NxGetFoundationSDK(), nullptr);
  EXPECT_EQ(NxCreatePhysicsSDK(kNxSdkVersion, nullptr, nullptr, NxPhysicsSDKDesc{}, &error), nullptr);
  EXPECT_EQ(error, kNxSdkInUse);
  sdk->release();
  EXPECT_EQ(NxGetFoundationSDK(), nullptr);
}

TEST(BulletSDK, TheProgramsAllocatorCarriesTheLibrarysBlocksUntilReleased) {
  struct Counting : NxUserAllocator {
    int64_t live = 0;
    void* mallocDebug(size_t s, const char*, int) override { return malloc(s); }
    void* malloc(size_t s) override {
      ++live;
      return std::malloc(s);
    }
    void* reallocDebug(void* p, size_t s, const char*, int) override { return realloc(p, s); }
    void* realloc(void* p, size_t s) override { return std::realloc(p, s); }
    void free(void* p) override {
      --live;
      std::free(p);
    }
  } allocator;
  NxSDKCreateError error;
  NxPhysicsSDK* sdk = NxCreatePhysicsSDK(kNxSdkVersion, &allocator, nullptr, NxPhysicsSDKDesc{}, &error);
  ASSERT_NE(sdk, nullptr);
  NxScene* scene = sdk->createScene(NxSceneDesc{});
  ASSERT_NE(scene, nullptr);
  EXPECT_GT(allocator.live, 0);
  sdk->release();
  EXPECT_EQ(allocator.live, 0);
}

TEST(BulletSDK, TheCreationHookStandsInForTheLibrary) {
  static NxUserAllocator* seen = nullptr;
  NxCreateSDKHook previous = NxSetCreateSDKHook([](NxUserAllocator* a, NxUserOutputStream*, NxSDKCreateError* e) {
    seen = a;
    *e = kNxSdkConnectionError;
    return static_cast<NxPhysicsSDK*>(nullptr);
  });
  NxSDKCreateError error = kNxSdkLoaded;
  auto* marker = reinterpret_cast<NxUserAllocator*>(0x10);
  EXPECT_EQ(NxCreatePhysicsSDK(kNxSdkVersion, marker, nullptr, NxPhysicsSDKDesc{}, &error), nullptr);
  EXPECT_EQ(error, kNxSdkConnectionError);
  EXPECT_EQ(seen, marker);
  NxSetCreateSDKHook(previous);
}

TEST_F(BulletScene, TheDebugRenderableDrawsShapesOnlyWhileVisualisationIsOn) {
  staticBox({0, 0, 0}, {1, 1, 1}, 0);
  EXPECT_EQ(scene->getDebugRenderable()->getNbLines(), 0u);
  sdk->setParameter(kNxDrawScale, 1);
  sdk->setParameter(kNxDrawShapes, 1);
  EXPECT_GE(scene->getDebugRenderable()->getNbLines(), 12u);  // at least the box's edges
  sdk->setParameter(kNxDrawScale, 0);
  EXPECT_EQ(scene->getDebugRenderable()->getNbLines(), 0u);
}

TEST_F(BulletScene, SwitchingGroupsOrCollisionsWhileTouchingEndsTheTouchAtTheNextStep) {
  scene->setActorGroupPairFlags(1, 0, kNxTouchStarts | kNxTouchEnds);
  struct Case {
    const char* what;
    std::function<void(NxActor& ship, NxActor& rock)> apart;
  };
  const Case cases[] = {
      {"collisions off", [](NxActor& ship, NxActor&) { ship.raiseActorFlag(kNxActorNoCollision); }},
      {"groups apart", [this](NxActor&, NxActor&) { scene->setGroupCollisionFlag(1, 0, false); }},
      {"rock moved to group 3",
       [this](NxActor&, NxActor& rock) {
         scene->setGroupCollisionFlag(3, 1, false);
         rock.getShapes()[0]->setGroup(3);
       }},
  };
  for (const Case& c : cases) {
    scene->setGroupCollisionFlag(1, 0, true);
    NxActor* rock = staticBox({3, 0, 0}, {1, 1, 1}, 0);
    NxActor* ship = sphere({0, 0, 0}, 1, 1, 1, {5, 0, 0});
    report.events.clear();
    run(30);
    ASSERT_EQ(report.count(kNxTouchStarts), 1) << c.what;
    const float stopped = ship->getGlobalPosition().x;
    EXPECT_LT(stopped, 1.5f) << c.what;
    c.apart(*ship, *rock);
    ship->setLinearVelocity({5, 0, 0});
    run(60);
    EXPECT_EQ(report.count(kNxTouchEnds), 1) << c.what;
    EXPECT_GT(ship->getGlobalPosition().x, 5) << c.what << ": it passes through now";
    scene->releaseActor(*ship);
    scene->releaseActor(*rock);
  }
}

}  // namespace bulletSceneTest
