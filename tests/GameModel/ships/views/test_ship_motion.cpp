// The ship's motion: steps of the model over a table of situations (rest, sailing up to the
// terminal speed, a drift to a stop, the yaw dying away, an oversized step), the forced lerp, the
// heel, forces, and the motion block on the wire, tagged and untagged, short, stale and refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "GameModel/ships/views/qenShipMotion.h"
#include "NetBase/transport/PackedData.h"
#include "ShipViewTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace shipMotionTest {

class ShipMotionTest : public ShipViewTest {
 protected:
  void SetUp() override {
    ShipViewTest::SetUp();
    ship = makeShip("Sloop");
    constants = ship->getConstants();
  }
  void TearDown() override {
    constants = nullptr;
    ship = nullptr;
    ShipViewTest::TearDown();
  }
  igSmartPointer<qenCombatant> ship;
  qenMyCombatantConstants* constants = nullptr;
};

float speedOf(const qenShipMotionData& m) {
  return std::sqrt(m.velocity.x * m.velocity.x + m.velocity.y * m.velocity.y);
}

TEST_F(ShipMotionTest, StepsFollowTheWindTheDragAndTheRudder) {
  struct Case {
    const char* what;
    float windSpeed;
    qenShipMotionData start;
    float step;
    int steps;
    // Checked after every step against the state before it, then at the end.
    void (*eachStep)(const qenShipMotionData& before, const qenShipMotionData& after, bool answer);
    void (*atEnd)(const qenShipMotionData& end, bool lastAnswer);
  };
  qenShipMotionData atRest;
  atRest.efficiency = 1.0f;
  qenShipMotionData sailing = atRest;
  qenShipMotionData drifting;
  drifting.efficiency = 0.0f;
  drifting.velocity = {0.0f, 50.0f};
  qenShipMotionData crawling = drifting;
  crawling.velocity = {0.03f, 0.05f};
  qenShipMotionData turning;
  turning.efficiency = 0.0f;
  turning.angularVelocity = 0.1f;
  const Case cases[] = {
      {"at rest in calm air", 0.0f, atRest, 0.1f, 5,
       [](const qenShipMotionData& before, const qenShipMotionData& after, bool answer) {
         EXPECT_FALSE(answer);
         EXPECT_EQ(after, before);
       },
       nullptr},
      {"full sail in a fresh wind reaches its top speed and no more", 1000.0f, sailing, 0.5f, 200,
       [](const qenShipMotionData& before, const qenShipMotionData& after, bool answer) {
         EXPECT_TRUE(answer);
         EXPECT_GE(after.velocity.y, before.velocity.y);
         EXPECT_LE(after.velocity.y, 500.0f);
         EXPECT_FLOAT_EQ(after.velocity.x, 0.0f);
       },
       [](const qenShipMotionData& end, bool) {
         EXPECT_NEAR(end.velocity.y, 500.0f, 1.0f);
         EXPECT_GT(end.position.y, 0.0f);
       }},
      {"sails furled: the drift slows at least at the least deceleration, then stops exactly", 1000.0f, drifting, 0.1f,
       10,
       [](const qenShipMotionData& before, const qenShipMotionData& after, bool) {
         EXPECT_GE(after.velocity.y, 0.0f) << "never backwards";
         if (before.velocity.y > 10.0f) EXPECT_LE(after.velocity.y, before.velocity.y - 10.0f + 0.001f);
       },
       [](const qenShipMotionData& end, bool lastAnswer) {
         EXPECT_EQ(end.velocity, (igVec2f{0.0f, 0.0f}));
         EXPECT_FALSE(lastAnswer);
       }},
      {"below 0.1 cm/s a slowing ship stops in one step", 0.0f, crawling, 0.1f, 1,
       [](const qenShipMotionData& before, const qenShipMotionData& after, bool answer) {
         EXPECT_EQ(after.velocity, (igVec2f{0.0f, 0.0f}));
         EXPECT_EQ(after.position, before.position);
         EXPECT_FALSE(answer);
       },
       nullptr},
      {"rudder amidships: the yaw decays at the least rate and never reverses", 0.0f, turning, 0.1f, 30,
       [](const qenShipMotionData& before, const qenShipMotionData& after, bool) {
         EXPECT_GE(after.angularVelocity, 0.0f);
         if (before.angularVelocity >= 0.005f)
           EXPECT_NEAR(after.angularVelocity, before.angularVelocity - 0.005f, 1e-6f);
       },
       [](const qenShipMotionData& end, bool lastAnswer) {
         EXPECT_EQ(end.angularVelocity, 0.0f);
         EXPECT_FALSE(lastAnswer);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setWind(igVec2f{0.0f, -1.0f}, c.windSpeed);
    qenShipMotionData m = c.start;
    bool answer = false;
    for (int i = 0; i < c.steps; ++i) {
      const qenShipMotionData before = m;
      answer = m.update(c.step, constants, 0.0f, qenShipView::VERY_DEEP);
      if (c.eachStep) c.eachStep(before, m, answer);
    }
    if (c.atEnd) c.atEnd(m, answer);
  }
}

TEST_F(ShipMotionTest, AStepLongerThanHalfASecondIsCutWithOneWarning) {
  setWind(igVec2f{0.0f, -1.0f}, 1000.0f);
  qenShipMotionData big, half;
  big.rudder = half.rudder = 0.5f;
  big.velocity = half.velocity = {10.0f, 200.0f};
  bool flag = true;
  big.update(2.0f, constants, 0.0f, qenShipView::VERY_DEEP, &flag);
  half.update(0.5f, constants, 0.0f, qenShipView::VERY_DEEP);
  EXPECT_EQ(big, half);
  EXPECT_FALSE(flag) << "the flag is only ever cleared";
  EXPECT_EQ(log.count("qenShipMotionData::update got a big frame of 2.000000"), 1) << log.dump();
}

TEST_F(ShipMotionTest, ARudderTurnsTheHeadingAndTheVelocityTogether) {
  setWind(igVec2f{0.0f, -1.0f}, 1000.0f);
  qenShipMotionData m;
  m.velocity = {0.0f, 300.0f};
  m.rudder = 1.0f;
  for (int i = 0; i < 40; ++i) m.update(0.25f, constants, 0.0f, qenShipView::VERY_DEEP);
  EXPECT_NEAR(m.angularVelocity, 0.2f, 0.01f) << "the rudder's rate, not beyond it";
  EXPECT_NEAR(std::sqrt(m.direction.x * m.direction.x + m.direction.y * m.direction.y), 1.0f, 1e-4f);
  // Velocity keeps to the heading: a ship does not slide sideways on its own.
  const float across = m.velocity.x * m.direction.y - m.velocity.y * m.direction.x;
  EXPECT_NEAR(across, 0.0f, 1.0f);
}

TEST_F(ShipMotionTest, SailDamageLowersTheTopSpeedQuadratically) {
  setWind(igVec2f{0.0f, -1.0f}, 1000.0f);
  const qenShipMotionData m;
  EXPECT_FLOAT_EQ(m.calcMaxSpeed(constants, 1.0f, 0.0f, 0.0f, qenShipView::VERY_DEEP, 1.0f), 500.0f);
  EXPECT_FLOAT_EQ(m.calcMaxSpeed(constants, 1.0f, 0.0f, 0.5f, qenShipView::VERY_DEEP, 1.0f), 375.0f);
  EXPECT_FLOAT_EQ(m.calcMaxSpeed(constants, 0.5f, 0.0f, 0.0f, qenShipView::VERY_DEEP, 0.5f), 125.0f);
}

TEST_F(ShipMotionTest, LerpingReachesTheTargetInTheStepThatCoversTheDistance) {
  qenShipMotionData m;
  m.position = {100.0f, 100.0f};
  const igVec3f target{100.0f, 0.0f, 400.0f};
  // 300 cm at 100 cm/s: two steps short, the third arrives exactly.
  EXPECT_TRUE(m.lerpToPosition(1.0f, target, 100.0f, igVec3f{0.0f, 0.0f, 1.0f}, 0.0f));
  EXPECT_TRUE(m.lerpToPosition(1.0f, target, 100.0f, igVec3f{0.0f, 0.0f, 1.0f}, 0.0f));
  EXPECT_FLOAT_EQ(m.position.y, 300.0f);
  EXPECT_FALSE(m.lerpToPosition(1.0f, target, 100.0f, igVec3f{0.0f, 0.0f, 1.0f}, 0.0f));
  EXPECT_EQ(m.position, (igVec2f{100.0f, 400.0f}));
  EXPECT_EQ(m.velocity, (igVec2f{0.0f, 0.0f}));

  // The heading turns by the rate until the remaining angle is smaller than a step.
  EXPECT_TRUE(m.lerpToPosition(1.0f, target, 100.0f, igVec3f{1.0f, 0.0f, 0.0f}, -1.0f));
  EXPECT_NEAR(m.direction.x, std::sin(1.0f), 1e-5f);
  EXPECT_FALSE(m.lerpToPosition(1.0f, target, 100.0f, igVec3f{1.0f, 0.0f, 0.0f}, -1.0f));
  EXPECT_NEAR(m.direction.x, 1.0f, 1e-5f);
  EXPECT_NEAR(m.direction.y, 0.0f, 1e-5f);
  EXPECT_EQ(m.angularVelocity, 0.0f);
}

TEST_F(ShipMotionTest, HeelIsNothingInCalmAirOrBeforeTheWindAndFullAtTheCloseHauledPoint) {
  qenDynamicMotionConstants* motion = constants->getMotionConsts();
  motion->_shipDirections[qenEnums::CLOSE_HAUL] = 0.6f;
  const float c = std::cos(0.6f) + 1.0f;
  qenShipMotionData m;
  m.efficiency = 0.5f;
  setWind(igVec2f{0.0f, 1.0f}, 0.0f);
  EXPECT_EQ(m.getHeelRadians(constants), 0.0f);
  // Heading with the wind: t = 0.
  setWind(igVec2f{0.0f, 1.0f}, 1000.0f);
  EXPECT_EQ(m.getHeelRadians(constants), 0.0f);
  // Heading where -(d · w) + 1 = c: the full heel, efficiency × wind share × the largest heel.
  const float cosine = 1.0f - c;  // -(d · w) = c - 1
  m.direction = {std::sqrt(1.0f - cosine * cosine), cosine};
  const float full = 0.5f * 1.0f * 0.3f;
  EXPECT_NEAR(std::fabs(m.getHeelRadians(constants)), full, 1e-5f);
  // Half the wind that gives the top speed heels half as much.
  setWind(igVec2f{0.0f, 1.0f}, 500.0f);
  EXPECT_NEAR(std::fabs(m.getHeelRadians(constants)), full * 0.5f, 1e-5f);
}

TEST_F(ShipMotionTest, ForcesAlongTheHeadingCountInFullAndSidewaysAtHalf) {
  qenShipMotionData m;
  m.addForce(igVec3f{10.0f, 5.0f, 20.0f});
  EXPECT_EQ(m.pendingForce, (igVec2f{5.0f, 20.0f}));
  m.pendingForce = {};
  m.direction = {1.0f, 0.0f};
  m.addForce(igVec3f{10.0f, 0.0f, 20.0f});
  EXPECT_EQ(m.pendingForce, (igVec2f{10.0f, 10.0f}));
  // Without an actor the force stays pending through a step.
  m.update(0.1f, constants, 0.0f, qenShipView::VERY_DEEP);
  EXPECT_EQ(m.pendingForce, (igVec2f{10.0f, 10.0f}));
}

TEST_F(ShipMotionTest, FramesMapShipAxesOntoTheWorldAndBack) {
  qenShipMotionData m;
  m.position = {100.0f, 200.0f};
  m.direction = {0.6f, 0.8f};
  const igMatrix44f toWorld = m.getShipToWorldTransform();
  EXPECT_EQ(toWorld.transformVector(igVec3f{0, 0, 1}), (igVec3f{0.6f, 0.0f, 0.8f})) << "+Z is the heading";
  EXPECT_EQ(toWorld.transformVector(igVec3f{1, 0, 0}), (igVec3f{0.8f, 0.0f, -0.6f})) << "+X is to port";
  EXPECT_EQ(toWorld.transformPoint(igVec3f{}), (igVec3f{100.0f, 0.0f, 200.0f}));
  const igVec3f p{37.0f, 5.0f, -12.0f};
  const igVec3f back = m.getWorldToShipTransform().transformPoint(toWorld.transformPoint(p));
  EXPECT_NEAR(back.x, p.x, 1e-3f);
  EXPECT_NEAR(back.y, p.y, 1e-3f);
  EXPECT_NEAR(back.z, p.z, 1e-3f);
  const igVec2f q = m.worldToShipPoint(m.shipToWorldPoint(igVec2f{3.0f, 4.0f}));
  EXPECT_NEAR(q.x, 3.0f, 1e-3f);
  EXPECT_NEAR(q.y, 4.0f, 1e-3f);
  EXPECT_NEAR(m.getRotation(), std::atan2(0.6f, 0.8f), 1e-6f);
}

// --- the wire --------------------------------------------------------------------------------------------------

qenShipMotionData sampleMotion() {
  qenShipMotionData m;
  m.position = {1.5f, -2.25f};
  m.direction = {0.6f, 0.8f};
  m.velocity = {3.0f, 4.0f};
  m.angularVelocity = 0.125f;
  m.rudder = -0.5f;
  m.efficiency = 0.75f;
  m.pendingForce = {99.0f, 99.0f};
  return m;
}

std::string floatsOf(std::initializer_list<float> values) {
  std::string bytes;
  for (float v : values) bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
  return bytes;
}

TEST_F(ShipMotionTest, TheMotionBlockIsNineFloatsWithTagAndLengthOnlyWhenTagged) {
  const std::string state = floatsOf({1.5f, -2.25f, 0.6f, 0.8f, 3.0f, 4.0f, 0.125f, -0.5f, 0.75f});
  for (bool tagged : {false, true}) {
    SCOPED_TRACE(tagged ? "tagged" : "untagged");
    CPackedData packet;
    packet.setDebug(tagged);
    sampleMotion().pack(&packet);
    const std::string header(1, tagged ? '\x01' : '\x00');
    const std::string expected = tagged ? header + "h" + std::string("\x24\x00\x00\x00", 4) + state : header + state;
    EXPECT_EQ(bytesOf(packet), expected);

    qenShipMotionData read;
    read.pendingForce = {7.0f, 7.0f};
    read.unpack(&packet, true);
    qenShipMotionData want = sampleMotion();
    want.pendingForce = {7.0f, 7.0f};
    EXPECT_EQ(read, want) << "the pending force is never sent";
    EXPECT_EQ(packet.GetGetIndex(), packet.size());
  }
}

TEST_F(ShipMotionTest, ReadingPastOrShortOrMistaggedBlocksKeepsTheState) {
  CPackedData packet;
  sampleMotion().pack(&packet);
  packet.PutInt32(77);

  // Not applied: read past exactly, state untouched.
  qenShipMotionData kept;
  kept.unpack(&packet, false);
  EXPECT_EQ(kept, qenShipMotionData{});
  EXPECT_EQ(packet.GetInt32(), 77);

  // A short block is left where it is.
  CPackedData cut(packet.data(), 1 + 20);
  qenShipMotionData shortRead;
  shortRead.unpack(&cut, true);
  EXPECT_EQ(shortRead, qenShipMotionData{});
  EXPECT_EQ(cut.GetGetIndex(), 1u);

  // A block under another tag is reported and not applied.
  CPackedData wrong;
  wrong.setDebug(true);
  wrong.PutData(floatsOf({1, 2, 0, 1, 0, 0, 0, 0, 1}).data(), 36);
  const_cast<char*>(wrong.data())[1] = 'g';
  qenShipMotionData mistagged;
  mistagged.unpack(&wrong, true);
  EXPECT_EQ(mistagged, qenShipMotionData{});
}

TEST_F(ShipMotionTest, ABlockWithAValueThatIsNotFiniteIsRefusedAndAHeadingIsMadeUnit) {
  const float nan = std::nanf("");
  const float inf = INFINITY;
  const struct {
    const char* what;
    std::string block;
    bool applied;
  } cases[] = {
      {"NaN position", floatsOf({nan, 0, 0, 1, 0, 0, 0, 0, 1}), false},
      {"infinite speed", floatsOf({0, 0, 0, 1, inf, 0, 0, 0, 1}), false},
      {"NaN efficiency", floatsOf({0, 0, 0, 1, 0, 0, 0, 0, nan}), false},
      {"a heading of no length", floatsOf({0, 0, 0, 0, 0, 0, 0, 0, 1}), false},
      {"a long heading", floatsOf({5, 6, 0, 2, 0, 0, 0, 0, 1}), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CPackedData packet;
    packet.PutData(c.block.data(), 36);
    qenShipMotionData m = sampleMotion();
    m.unpack(&packet, true);
    EXPECT_EQ(packet.GetGetIndex(), packet.size()) << "consumed either way";
    if (!c.applied) {
      EXPECT_EQ(m, sampleMotion());
    } else {
      EXPECT_EQ(m.position, (igVec2f{5.0f, 6.0f}));
      EXPECT_EQ(m.direction, (igVec2f{0.0f, 1.0f}));
    }
  }
  EXPECT_TRUE(log.has("ship motion block refused")) << log.dump();
}

TEST_F(ShipMotionTest, TheHolderSendsTheStampThenTheBlockAndReadsStalePacketsPastUnapplied) {
  setClock(5000);
  igSmartPointer<qenShipMotion> sender = qenShipMotion::_instantiateRef();
  sender->getMotionData() = sampleMotion();
  CPackedData packet;
  sender->preBuildPacket(&packet, qenEnums::PACKET_UPDATE, nullptr);
  packet.PutInt32(42);
  igSmartPointer<qenShipMotion> receiver = qenShipMotion::_instantiateRef();
  EXPECT_TRUE(receiver->preParsePacket(&packet, qenEnums::PACKET_UPDATE));
  EXPECT_EQ(receiver->getMotionData().position, sampleMotion().position);
  EXPECT_EQ(packet.GetInt32(), 42);

  // The same stamp again is stale: read past, not applied.
  receiver->getMotionData().position = {-1.0f, -1.0f};
  packet.setGetIndex(0);
  EXPECT_FALSE(receiver->preParsePacket(&packet, qenEnums::PACKET_UPDATE));
  EXPECT_EQ(receiver->getMotionData().position, (igVec2f{-1.0f, -1.0f}));
  EXPECT_EQ(packet.GetInt32(), 42);
}

}  // namespace shipMotionTest
