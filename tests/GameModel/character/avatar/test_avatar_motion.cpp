// The avatar motion state: speed steps, integration, movement against the navigation mesh,
// smoothing, headings, its packed bytes and the replicated motion record.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "GameModel/character/avatar/qenAvatarMotion.h"
#include "GameModel/character/avatar/qenMotionConstants.h"
#include "tests/GameModel/navigation/NavigationTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace avatarMotionTest {

constexpr float kAvatarMotionPi = 3.1415927f;

class AvatarMotion : public NavigationTest {
 protected:
  void SetUp() override {
    NavigationTest::SetUp();
    mesh = initialisedMesh();
    fake = lastFakeMesh();
    fake->heightOfCell[3] = 7.0f;
    motion = qenAvatarMotionConstants::_instantiateRef();
    motion->setMaxForwardSpeed(400.0f);
    motion->setMaxBackwardSpeed(200.0f);
    motion->setMaxStrafeSpeed(100.0f);
    motion->setMaxTurnSpeed(2.0f);
    motion->setSpeedMult(1.0f);
    motion->setMaxForwardAcc(800.0f);
    motion->setMaxForwardDecel(1600.0f);
    motion->setMaxBackwardAcc(400.0f);
    motion->setMaxBackwardDecel(1200.0f);
    motion->setMaxStrafeAcc(300.0f);
    motion->setMaxStrafeDecel(300.0f);
    motion->setMaxTurnAcc(4.0f);
    motion->setMaxTurnDecel(8.0f);
  }

  int lineQueries() const { return engine.log.count("endOfLine"); }

  igSmartPointer<qenNavMesh> mesh;
  fakePath::Mesh* fake = nullptr;
  igSmartPointer<qenAvatarMotionConstants> motion;
};

TEST(AvatarMotionSpeed, SpeedsBrakeTowardZeroThenAccelerate) {
  struct Case {
    const char* name;
    float speed, target, dt, acc, dec, expected;
  };
  const Case cases[] = {
      {"braking through zero", 3, -3, 2, 1, 2, -0.5f},
      {"braking through zero backwards", -3, 3, 2, 1, 2, 0.5f},
      {"braking that takes all the time", 3, -3, 1, 1, 2, 1.0f},
      {"braking to a lower speed ahead", 3, 1, 2, 1, 2, 1.0f},
      {"speeding up", 0, 2, 1, 1, 5, 1.0f},
      {"speeding up to the target", 0, 2, 5, 1, 5, 2.0f},
      {"slowing within the acceleration from below zero", -1, -3, 1, 1, 5, -2.0f},
      {"already there", 2, 2, 1, 1, 1, 2.0f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(CAvatarMotionData::stepSpeed(c.speed, c.target, c.dt, c.acc, c.dec), c.expected) << c.name;
}

TEST(AvatarMotionState, ANewStateIsZeroOnCellZeroAndStillUntilItHasADestination) {
  CAvatarMotionData state;
  EXPECT_EQ(state.getNavPosition(), (cNavPosition{0, 0, 0}));
  EXPECT_EQ(state.getDestination(), (cNavPosition{0, 0, 0}));
  EXPECT_EQ(state.getPathAgent(), nullptr);
  EXPECT_FALSE(state.getIsMoving());
  EXPECT_TRUE(state.setDestination(cNavPosition{5, 5, 1}, 100));
  EXPECT_TRUE(state.getIsMoving());
  EXPECT_TRUE(state.setDestination(cNavPosition{6, 6, 1}, 100)) << "the same time is accepted";
  EXPECT_FALSE(state.setDestination(cNavPosition{7, 7, 1}, 99)) << "an earlier time is refused";
  EXPECT_EQ(state.getDestination(), (cNavPosition{6, 6, 1}));
  state.clearDestination();
  state.setAngularVelocity(0.5f);
  EXPECT_TRUE(state.getIsMoving());
  state.setSpeeds(1, 2, 3);
  state.stop();
  EXPECT_EQ(state.getForwardSpeed(), 0.0f);
  EXPECT_EQ(state.getStrafeSpeed(), 0.0f);
  EXPECT_EQ(state.getAngularVelocity(), 3.0f);
}

TEST(AvatarMotionState, ANaNHeadingIsRefused) {
  CAvatarMotionData state;
  state.forceHeading(1.25f);
  state.forceHeading(std::nanf(""));
  EXPECT_EQ(state.getHeading(), 1.25f);
  const igVec3f v = state.getHeadingVec();
  EXPECT_FLOAT_EQ(v.x, std::sin(1.25f));
  EXPECT_FLOAT_EQ(v.z, std::cos(1.25f));
}

TEST(AvatarMotionState, HeadingsFollowMovementBeyondTheirThresholds) {
  CAvatarMotionData state;
  state.setPosition(igVec3f{10, 0, 10}, nullptr);
  EXPECT_EQ(state.calcHeading(), 0.0f);
  EXPECT_EQ(state.getHeadingReference(), (igVec3f{10, 0, 10})) << "the first call only fixes the reference";

  struct Step {
    const char* name;
    igVec3f to;
    float expected;
    igVec3f reference;
  };
  const Step steps[] = {
      {"a unit's move is ignored", {10, 0, 11}, 0.0f, {10, 0, 10}},
      {"a slight turn near the reference is ignored", {12, 0, 14}, 0.0f, {10, 0, 10}},
      {"a move beyond 50 units counts", {10, 0, 70}, 0.0f, {10, 0, 70}},
      {"a sharp turn counts", {0, 0, 70}, -kAvatarMotionPi / 2, {0, 0, 70}},
  };
  for (const Step& s : steps) {
    state.setPosition(s.to, nullptr);
    EXPECT_NEAR(state.calcHeading(), s.expected, 1e-5f) << s.name;
    EXPECT_EQ(state.getHeadingReference(), s.reference) << s.name;
  }
  EXPECT_EQ(state.getHeading(), 0.0f) << "nothing is stored";
}

TEST_F(AvatarMotion, CopiesTakeTheAgentAndClientCopiesKeepTheirOwn) {
  CAvatarMotionData holder;
  holder.setNavPosition(cNavPosition{1, 2, 3});
  iAgent* agent = holder.makePathAgent(mesh.get(), nullptr);
  ASSERT_NE(agent, nullptr);
  EXPECT_EQ(holder.makePathAgent(mesh.get(), nullptr), agent) << "made once";
  CAvatarMotionData copy = holder;
  EXPECT_EQ(copy.getPathAgent(), agent);
  CAvatarMotionData client;
  client.setSpeeds(9, 9, 9);
  client.clientCopy(holder);
  EXPECT_EQ(client.getPathAgent(), nullptr);
  EXPECT_EQ(client.getNavPosition(), (cNavPosition{1, 2, 3}));
  EXPECT_EQ(client.getForwardSpeed(), 0.0f);
  holder.clearPathAgent();
  EXPECT_EQ(holder.getPathAgent(), nullptr);
  EXPECT_EQ(engine.log.count("agent.destroy"), 1);
}

TEST_F(AvatarMotion, ResettingZeroesTheStateAndMovesTheUpdateIdOnWithWrap) {
  CAvatarMotionData state;
  state.setNavPosition(cNavPosition{1, 1, 3});
  state.makePathAgent(mesh.get(), nullptr);
  state.setSpeeds(1, 2, 3);
  state.setDestination(cNavPosition{4, 4, 3}, 50);
  state.setUpdateID(255);
  state.resetState(cNavPosition{20, 30, 3}, 1.5f, mesh.get());
  EXPECT_EQ(state.getUpdateID(), 0);
  EXPECT_EQ(state.getPathAgent(), nullptr);
  EXPECT_EQ(engine.log.count("agent.destroy"), 1);
  EXPECT_FALSE(state.getIsMoving());
  EXPECT_EQ(state.getHeading(), 1.5f);
  EXPECT_EQ(state.getNavPosition(), (cNavPosition{20, 30, 3}));
  EXPECT_EQ(state.getPosition(), (igVec3f{20, 7, 30})) << "the mesh's position for a valid place";
  state.incrementUpdateID();
  EXPECT_EQ(state.getUpdateID(), 1);
}

TEST_F(AvatarMotion, IntegrationStepsSpeedsHeadingAndPosition) {
  struct Case {
    const char* name;
    CAvatarMotionControls controls;
    float forward, strafe, angular;  // before
    float dt;
    bool changed;
    float expectForward, expectStrafe, expectAngular, expectHeading;
    igVec3f expectPosition;
    int lineQueries;
  };
  const Case cases[] = {
      {"nothing to do", {}, 0, 0, 0, 0.5f, false, 0, 0, 0, 0, {100, 0, 100}, 0},
      {"turning only", {0, 0, 1}, 0, 0, 2, 0.5f, true, 0, 0, 2, 1.0f, {100, 0, 100}, 0},
      {"a long step counts as one second", {1, 0, 0}, 400, 0, 0, 5.0f, true, 400, 0, 0, 0, {100, 7, 500}, 1},
      {"braking through zero", {-1, 0, 0}, 300, 0, 0, 0.5f, true, -125, 0, 0, 0, {100, 7, 37.5f}, 1},
      {"strafing", {0, 1, 0}, 0, 100, 0, 1.0f, true, 0, 100, 0, 0, {0, 7, 100}, 1},
  };
  for (const Case& c : cases) {
    CAvatarMotionData state;
    state.setNavPosition(cNavPosition{100, 100, 3});
    state.setPosition(igVec3f{100, 0, 100}, nullptr);
    state.setControls(c.controls);
    state.setSpeeds(c.forward, c.strafe, c.angular);
    engine.log.calls.clear();
    bool blocked = true;
    EXPECT_EQ(state.updateMotion(c.dt, motion.get(), nullptr, mesh.get(), false, &blocked), c.changed) << c.name;
    EXPECT_FALSE(blocked) << c.name;
    EXPECT_FLOAT_EQ(state.getForwardSpeed(), c.expectForward) << c.name;
    EXPECT_FLOAT_EQ(state.getStrafeSpeed(), c.expectStrafe) << c.name;
    EXPECT_FLOAT_EQ(state.getAngularVelocity(), c.expectAngular) << c.name;
    EXPECT_FLOAT_EQ(state.getHeading(), c.expectHeading) << c.name;
    EXPECT_NEAR(state.getPosition().x, c.expectPosition.x, 1e-3f) << c.name;
    EXPECT_NEAR(state.getPosition().y, c.expectPosition.y, 1e-3f) << c.name;
    EXPECT_NEAR(state.getPosition().z, c.expectPosition.z, 1e-3f) << c.name;
    EXPECT_EQ(lineQueries(), c.lineQueries) << c.name;
  }
}

TEST_F(AvatarMotion, TheCombatSpeedMultiplierScalesForwardAndStrafeTargetsOnly) {
  igSmartPointer<qenDynamicAvatarCombatConstants> combat = qenDynamicAvatarCombatConstants::_instantiateRef();
  combat->_movementSpeedMult = 0.5f;
  CAvatarMotionData state;
  state.setNavPosition(cNavPosition{0, 0, 3});
  state.setControls(CAvatarMotionControls{1, 1, 1});
  state.updateMotion(1.0f, motion.get(), combat.get(), mesh.get(), false, nullptr);
  EXPECT_FLOAT_EQ(state.getForwardSpeed(), 200.0f);
  EXPECT_FLOAT_EQ(state.getStrafeSpeed(), 50.0f);
  EXPECT_FLOAT_EQ(state.getAngularVelocity(), 2.0f);
}

TEST_F(AvatarMotion, MovementTestsSlideJumpAndStopAgainstTheMesh) {
  struct Case {
    const char* name;
    bool collide, jump;
    std::function<void(fakePath::Mesh&)> setup;
    bool blocked;
    cNavPosition expectNav;
    bool stopped;
  };
  const Case cases[] = {
      {"a clear line", true, false, [](fakePath::Mesh&) {}, false, {30, 40, 3}, false},
      {"leaving the mesh", true, false, [](fakePath::Mesh& m) { m.endCell = -1; }, true, {0, 0, 3}, true},
      {"a wall with nothing to slide along",
       true,
       false,
       [](fakePath::Mesh& m) { m.lineCollides = true; },
       true,
       {0, 0, 3},
       true},
      {"sliding along a wall",
       true,
       false,
       [](fakePath::Mesh& m) {
         m.lineTest = [](const cPosition&, const cPosition& to) { return to.y != 0; };
         m.hasCollision = true;
         const int32_t wall[4] = {100, 10, 0, 10};
         std::copy(wall, wall + 4, m.collisionLine);
       },
       true,
       {30, 0, 3},
       false},
      {"a slide that runs into something else",
       true,
       false,
       [](fakePath::Mesh& m) {
         m.lineCollides = true;
         m.hasCollision = true;
         const int32_t wall[4] = {100, 10, 0, 10};
         std::copy(wall, wall + 4, m.collisionLine);
       },
       true,
       {0, 0, 3},
       true},
      {"moving normally without collisions", false, true, [](fakePath::Mesh&) {}, false, {30, 40, 3}, false},
      {"jumping to a nearer free point",
       false,
       true,
       [](fakePath::Mesh& m) { m.closest = [](const cPosition&) {
                                 return cPosition{25, 35, 3};
                               }; },
       true,
       {25, 35, 3},
       false},
      {"a jump point farther than the start",
       false,
       true,
       [](fakePath::Mesh& m) { m.closest = [](const cPosition&) {
                                 return cPosition{90, 90, 3};
                               }; },
       true,
       {0, 0, 3},
       false},
  };
  for (const Case& c : cases) {
    fake->endCell = 3;
    fake->lineCollides = false;
    fake->hasCollision = false;
    fake->lineTest = nullptr;
    fake->closest = nullptr;
    c.setup(*fake);
    CAvatarMotionData state;
    state.setNavPosition(cNavPosition{0, 0, 3});
    state.setSpeeds(5, 5, 0);
    EXPECT_EQ(state.tryMovement(igVec3f{30.25f, 0, 40.5f}, c.jump, c.collide, mesh.get()), c.blocked) << c.name;
    EXPECT_EQ(state.getNavPosition(), c.expectNav) << c.name;
    EXPECT_EQ(state.getForwardSpeed() == 0 && state.getStrafeSpeed() == 0, c.stopped) << c.name;
  }
  EXPECT_TRUE(log.contains("couldn't find a good place to go"));
  EXPECT_TRUE(log.contains("couldn't slide the avatar without running into something else"));
  EXPECT_TRUE(log.contains("slding 0 0 to 30 0"));
  EXPECT_TRUE(log.contains("jumping avatar from 30 40 to 25 35"));
  EXPECT_TRUE(log.contains("got a jump point that was further then the old point, stopping the avatar"));
}

TEST_F(AvatarMotion, AClearMoveCarriesTheSubUnitRemainderAndTheMeshHeight) {
  CAvatarMotionData state;
  state.setNavPosition(cNavPosition{0, 0, 3});
  EXPECT_FALSE(state.tryMovement(igVec3f{30.25f, 0, 40.5f}, false, true, mesh.get()));
  EXPECT_NEAR(state.getPosition().x, 30.25f, 1e-4f);
  EXPECT_FLOAT_EQ(state.getPosition().y, 7.0f);
  EXPECT_NEAR(state.getPosition().z, 40.5f, 1e-4f);
  EXPECT_TRUE(state.tryMovement(igVec3f{30.5f, 0, 40.75f}, false, true, mesh.get())) << "not moved a mesh unit";

  // From a place off the mesh nothing moves.
  CAvatarMotionData lost;
  lost.setNavPosition(cNavPosition{0, 0, -1});
  EXPECT_TRUE(lost.tryMovement(igVec3f{30, 0, 40}, false, true, mesh.get()));
  EXPECT_EQ(lost.getNavPosition(), (cNavPosition{0, 0, -1}));
}

TEST_F(AvatarMotion, SmoothingMovesPartWayOrSnapsAndIgnoresCorruptStates) {
  CAvatarMotionData state;
  state.setNavPosition(cNavPosition{0, 0, 3});
  state.makePathAgent(mesh.get(), nullptr);
  iAgent* own = state.getPathAgent();
  CAvatarMotionData received;
  received.setPosition(igVec3f{100, 0, 0}, nullptr);
  received.forceHeading(1.0f);
  received.setSpeeds(50, 0, 0);

  state.interpolate(received, mesh.get(), 0.5f, 0.25f, 0.75f);
  EXPECT_FLOAT_EQ(state.getPosition().x, 25.0f) << "idle rate: the avatar was still";
  EXPECT_EQ(state.getNavPosition(), (cNavPosition{25, 0, 3}));
  EXPECT_FLOAT_EQ(state.getHeading(), 0.25f);
  EXPECT_EQ(state.getForwardSpeed(), 0.0f) << "nothing else changes";

  CAvatarMotionData corrupt = received;
  corrupt.setSpeeds(std::nanf(""), 0, 0);
  state.interpolate(corrupt, mesh.get(), 0.5f, 0.25f, 0.75f);
  EXPECT_FLOAT_EQ(state.getPosition().x, 25.0f);

  CAvatarMotionData far;
  far.setPosition(igVec3f{400, 0, 0}, nullptr);
  far.setNavPosition(cNavPosition{400, 0, 3});
  far.setSpeeds(70, 0, 0);
  state.interpolate(far, mesh.get(), 0.5f, 0.25f, 0.75f);
  EXPECT_EQ(state.getPosition(), (igVec3f{400, 0, 0})) << "more than 300 units off: snap";
  EXPECT_EQ(state.getForwardSpeed(), 70.0f);
  EXPECT_EQ(state.getPathAgent(), own) << "the own agent stays";

  fake->endCell = -1;
  CAvatarMotionData offMesh;
  offMesh.setPosition(igVec3f{410, 0, 0}, nullptr);
  offMesh.setNavPosition(cNavPosition{410, 0, 3});
  state.interpolate(offMesh, mesh.get(), 0.5f, 0.25f, 0.75f);
  EXPECT_EQ(state.getNavPosition(), (cNavPosition{410, 0, 3})) << "a way off the mesh snaps";
  state.clearPathAgent();
}

TEST(AvatarMotionWire, TheElevenValuesTravelInOrderWithTheirWidths) {
  CAvatarMotionData state;
  state.setPosition(igVec3f{1.5f, 2.5f, -3.0f}, nullptr);
  state.setNavPosition(cNavPosition{10, -20, 5});
  state.setDestination(cNavPosition{30, 40, 6}, 0x0102030405060708LL);
  state.forceHeading(0.75f);
  state.setSpeeds(100.0f, -25.0f, 1.25f);
  state.setUpdateID(9);
  state.setIgnoreServerPath(true);
  state.setEscorting(false);
  state.setControls(CAvatarMotionControls{1, 1, 1});
  state.setForced(true);

  CPackedData packed;
  state.pack(&packed);
  const uint32_t start = 1;  // the packet's header byte: no tags, no checksum
  std::string expected(1, '\0');
  auto add = [&expected](const auto& value) { expected.append(reinterpret_cast<const char*>(&value), sizeof(value)); };
  for (float f : {1.5f, 2.5f, -3.0f}) add(f);
  for (int32_t i : {10, -20, 5, 30, 40, 6}) add(i);
  add(0.75f);
  add(int64_t{0x0102030405060708LL});
  for (float f : {100.0f, -25.0f, 1.25f}) add(f);
  add(uint8_t{9});
  add(uint8_t{1});
  add(uint8_t{0});
  ASSERT_EQ(expected.size(), start + 63u);
  EXPECT_EQ(std::string(packed.data(), packed.size()), expected);

  // Reading without applying consumes the same bytes and changes nothing.
  packed.PutUint8(0xAB);
  packed.setGetIndex(0);
  CAvatarMotionData untouched;
  untouched.setSpeeds(7, 7, 7);
  untouched.unpack(&packed, false);
  EXPECT_EQ(packed.GetGetIndex(), start + 63u);
  EXPECT_EQ(untouched.getForwardSpeed(), 7.0f);
  EXPECT_EQ(packed.GetUint8(), 0xAB);

  packed.setGetIndex(0);
  CAvatarMotionData read;
  read.unpack(&packed, true);
  EXPECT_EQ(read.getPosition(), (igVec3f{1.5f, 2.5f, -3.0f}));
  EXPECT_EQ(read.getNavPosition(), (cNavPosition{10, -20, 5}));
  EXPECT_EQ(read.getDestination(), (cNavPosition{30, 40, 6}));
  EXPECT_EQ(read.getDestTime(), 0x0102030405060708LL);
  EXPECT_EQ(read.getHeading(), 0.75f);
  EXPECT_EQ(read.getStrafeSpeed(), -25.0f);
  EXPECT_EQ(read.getUpdateID(), 9);
  EXPECT_TRUE(read.getIgnoreServerPath());
  EXPECT_EQ(read.getControls(), CAvatarMotionControls{}) << "controls never travel";
  EXPECT_FALSE(read.getForced());
}

TEST(AvatarMotionWire, TaggedValuesCarryTheirTagsAndANaNHeadingIsRefusedOnRead) {
  CAvatarMotionData state;
  state.forceHeading(0.5f);
  CPackedData packed;
  packed.setDebug(true);
  state.pack(&packed);
  packed.setGetIndex(0);
  CAvatarMotionData read;
  read.forceHeading(2.0f);
  read.unpack(&packed, true);
  EXPECT_FALSE(packed.getReadErrorFlag());
  EXPECT_EQ(read.getHeading(), 0.5f);

  CAvatarMotionData nan;
  CPackedData bad;
  const uint32_t badStart = 1;
  nan.pack(&bad);
  const float poison = std::nanf("");
  std::memcpy(const_cast<char*>(bad.data()) + badStart + 36, &poison, sizeof(poison));
  bad.setGetIndex(0);
  read.unpack(&bad, true);
  EXPECT_EQ(read.getHeading(), 0.5f);
}

class AvatarMotionRecord : public GameModelTest {};

TEST_F(AvatarMotionRecord, PacketsCarryTheStampThenTheStateAndStaleUpdatesAreReadPast) {
  setClock(5000);
  igSmartPointer<qenAvatarMotion> sender = qenAvatarMotion::_instantiateRef();
  sender->getMotionData().setSpeeds(11, 0, 0);
  CPackedData packet;
  const uint32_t start = 1;
  sender->preBuildPacket(&packet, qenEnums::PACKET_UPDATE, nullptr);
  EXPECT_EQ(packet.size(), start + 4u + 63u);
  packet.PutUint8(0x5A);

  igSmartPointer<qenAvatarMotion> receiver = qenAvatarMotion::_instantiateRef();
  packet.setGetIndex(0);
  EXPECT_TRUE(receiver->preParsePacket(&packet, qenEnums::PACKET_UPDATE));
  EXPECT_EQ(receiver->getMotionData().getForwardSpeed(), 11.0f);

  receiver->getMotionData().setSpeeds(3, 0, 0);
  packet.setGetIndex(0);
  EXPECT_FALSE(receiver->preParsePacket(&packet, qenEnums::PACKET_UPDATE)) << "the same stamp again";
  EXPECT_EQ(receiver->getMotionData().getForwardSpeed(), 3.0f);
  EXPECT_EQ(packet.GetUint8(), 0x5A) << "the stale state was read past";

  igSmartPointer<qenAvatarMotionData> argument = qenAvatarMotionData::_instantiateRef();
  CPackedData body;
  sender->getMotionData().pack(&body);
  argument->unpack(&body, true);
  EXPECT_EQ(argument->getMotionData().getForwardSpeed(), 11.0f);
}

}  // namespace avatarMotionTest
