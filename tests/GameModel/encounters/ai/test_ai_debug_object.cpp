// The AI debug object: its text, its lines and potentials, and the bytes of its lists.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/ai/qenAIDebugObject.h"
#include "GameModel/navigation/qenNavMesh.h"
#include "NetBase/transport/PackedData.h"
#include "tests/GameModel/world/WorldTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace aiDebugObjectTest {

class AIDebugObjectTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
    // Info lines of the avatar motion channel add a block; most texts here are without it.
    log.logger().SetConditional(Log::AvatarMotion_NPC, LogSevWarning);
    addClass(150, qenTestZoneObject::getClassMetaSafe());
  }
  // Ours go first: the manager's teardown ends the objects it holds.
  void TearDown() override {
    objects.clear();
    GameModelTest::TearDown();
  }

  // A named zone object the manager can find.
  int64_t addZoneObject(const char* name, int localId) {
    igSmartPointer<qenTestZoneObject> object = qenTestZoneObject::_instantiateRef();
    object->label = name;
    object->setLocalId(localId);
    manager.add(object.get());
    objects.push_back(object);
    return object->getId();
  }

  std::vector<igSmartPointer<qenTestZoneObject>> objects;
};

AIDebugEntry entry(int64_t subject, float from, float to, bool visible = true, bool inRange = true, bool marked = false,
                   int32_t result = 0) {
  AIDebugEntry e{};
  e.subject = subject;
  e.fromValue = from;
  e.toValue = to;
  e.visible = visible;
  e.inIdealRange = inRange;
  e.marked = marked;
  e.result = result;
  return e;
}

igSmartPointer<qenAIDebugEntryList> potentials(std::initializer_list<float> values) {
  igSmartPointer<qenAIDebugEntryList> list = qenAIDebugEntryList::_instantiateRef();
  int64_t field = 0;
  for (float v : values) list->append(entry(field++, 0.0f, v));
  return list;
}

}  // namespace aiDebugObjectTest

using aiDebugObjectTest::AIDebugObjectTest;

TEST_F(AIDebugObjectTest, AFreshObjectGivesEightLines) {
  igSmartPointer<qenAIDebugObject> object = qenAIDebugObject::_instantiateRef();
  EXPECT_STREQ(object->getInfoString(),
               "Persona:  \n"
               "Personality:  \n"
               "Skill file:  \n"
               "Last skill used:  NONE\n"
               "State:  AI_STATE_UNKNOWN\n"
               "Hate List:  empty\n"
               "Escort List:  empty\n"
               "Friend List:  empty\n");
}

TEST_F(AIDebugObjectTest, AShipShowsItsListsSteeringAndSeeking) {
  const int64_t frigate = addZoneObject("Frigate", 3);
  const int64_t sloop = addZoneObject("Sloop", 4);
  igSmartPointer<qenAIDebugObject> object = qenAIDebugObject::_instantiateRef();
  object->setPersona("Captain Hook");
  object->setLastSkillUsed("Broadside");
  object->setControlType(qenEnums::ACTOR_SHIP);
  object->setState(qenEnums::AI_STATE_ATTACKING);
  object->getMiniHateList()->append(aiDebugObjectTest::entry(frigate, 10.4f, 20.6f, false, false, true, 1));
  // An id the manager does not know gives no line.
  object->getMiniHateList()->append(aiDebugObjectTest::entry(frigate + 99, 1.0f, 2.0f));
  object->getMiniFriendList()->append(aiDebugObjectTest::entry(sloop, 0.0f, 5.0f));
  object->setPotentials(aiDebugObjectTest::potentials({1.0f}).get());
  object->setTargetPotential(3.5f);
  object->setCurPotential(1.0f);
  object->setRudder(-0.5f);
  object->setSpeed(0.999f);
  object->setLookAheadTime(2.0f);
  object->setSeeking(true);
  EXPECT_STREQ(object->getInfoString(),
               "Persona:  Captain Hook\n"
               "Personality:  \n"
               "Skill file:  \n"
               "Last skill used:  Broadside\n"
               "State:  AI_STATE_ATTACKING\n"
               "Hate List:  \n"
               "  -> Frigate 10 -> 21 (not visible) (out of ideal range) (Generic)\n"
               "Escort List:  empty\n"
               "Friend List:  \n"
               "     Sloop 0 -> 5  (None)\n"
               "Potential Diffs:  \n"
               "     APF_FRIENDLY  0.000000\n"
               "Overall Potential Diff:  2.500000\n"
               "Rudder:  left (-0.50)\n"
               "Speed:  99 %\n"
               "Looking ahead 2.00 seconds\n"
               "Waited 0.00 seconds to update efficiency\n"
               "Waited 0.00 seconds to update turning\n"
               "Seeking: YES\n");
}

TEST_F(AIDebugObjectTest, RudderDirectionsAtTheirBoundsAndTheAvatarsNegation) {
  const struct {
    bool avatar;
    float rudder;
    const char* line;
  } cases[] = {
      {false, -0.6f, "Rudder:  hard left (-0.60)\n"},
      {false, -0.5f, "Rudder:  left (-0.50)\n"},
      {false, -0.1f, "Rudder:  straight ahead (-0.10)\n"},
      {false, 0.1f, "Rudder:  straight ahead (0.10)\n"},
      {false, 0.5f, "Rudder:  right (0.50)\n"},
      {false, 0.6f, "Rudder:  hard right (0.60)\n"},
      {true, 0.6f, "Rudder:  hard left (-0.60)\n"},
  };
  for (const auto& c : cases) {
    igSmartPointer<qenAIDebugObject> object;
    if (c.avatar) {
      object = igSmartPointer<qenAIAvatarDebugObject>(qenAIAvatarDebugObject::_instantiateRef()).get();
    } else {
      object = qenAIDebugObject::_instantiateRef();
    }
    object->setControlType(c.avatar ? qenEnums::ACTOR_AVATAR : qenEnums::ACTOR_SHIP);
    if (c.avatar) object->setState(qenEnums::AI_STATE_ESCORTING);
    object->setRudder(c.rudder);
    const std::string text = object->getInfoString();
    EXPECT_NE(text.find(c.line), std::string::npos) << c.rudder << "\n" << text;
  }
}

// The speed arrives in packets: any float shows as a whole percentage, never past int's range.
TEST_F(AIDebugObjectTest, SpeedShowsAsAWholePercentageWhateverThePacketHeld) {
  const struct {
    float speed;
    const char* line;
  } cases[] = {
      {0.999f, "Speed:  99 %\n"},
      {-0.5f, "Speed:  -50 %\n"},
      {1e30f, "Speed:  2147483647 %\n"},
      {-1e30f, "Speed:  -2147483648 %\n"},
      {std::numeric_limits<float>::infinity(), "Speed:  2147483647 %\n"},
      {std::numeric_limits<float>::quiet_NaN(), "Speed:  0 %\n"},
  };
  for (const auto& c : cases) {
    igSmartPointer<qenAIDebugObject> object = qenAIDebugObject::_instantiateRef();
    object->setControlType(qenEnums::ACTOR_SHIP);
    object->setSpeed(c.speed);
    const std::string text = object->getInfoString();
    EXPECT_NE(text.find(c.line), std::string::npos) << c.speed << "\n" << text;
  }
}

TEST_F(AIDebugObjectTest, AWorkingAvatarAwayFromItsStationIsInTransitAndShowsMotion) {
  log.logger().SetConditional(Log::AvatarMotion_NPC, LogSevInfo);
  igSmartPointer<qenAIDebugObject> object = qenAIDebugObject::_instantiateRef();
  object->setControlType(qenEnums::ACTOR_AVATAR);
  object->setState(qenEnums::AI_STATE_WORKING);
  object->setCurrentStation("Gunner");
  object->setCurrentStationAction("Reload");
  object->setPathError(250.0f);
  object->setWaypointDist(1234.0f);
  object->setStuckCount(2);
  object->setAvatarSpeed(1.25f);
  object->setAvatarPosition(igVec3f{1.0f, 2.0f, 3.0f});
  object->setAttachmentList("sword, pistol");
  const std::string text = object->getInfoString();
  EXPECT_NE(text.find("State:  AI_STATE_WORKING\n"
                      "Hate List:  empty\nEscort List:  empty\nFriend List:  empty\n"
                      "Current work station: Gunner\n"
                      "Current action: IN TRANSIT\n"
                      "Distance from path: 2.5\n"
                      "Distance from waypoint: 12.3\n"
                      "Stuck count: 2\n"
                      "AVATAR MOTION:\n"
                      "    Avatar Speed: 1.2\n"
                      "    Avatar Heading: 0.0\n"
                      "    Avatar Position: 1.0,3.0\n"
                      "Attachments: sword, pistol\n"),
            std::string::npos)
      << text;
  EXPECT_STREQ(object->getCurrentStationAction(), "IN TRANSIT");
  // Long texts are not cut.
  const std::string persona(3000, 'p');
  object->setPersona(persona.c_str());
  EXPECT_NE(std::string(object->getInfoString()).find("Persona:  " + persona + "\n"), std::string::npos);
}

TEST_F(AIDebugObjectTest, LinesKeepTheLatestButMovementAndPathsDrawConsecutivePairs) {
  igSmartPointer<qenAIDebugObject> object = qenAIDebugObject::_instantiateRef();
  const igVec3f a{1, 2, 3}, b{4, 5, 6};
  object->setLine(qenEnums::LINE_NEXT_GOAL, a, b);
  object->setLine(qenEnums::LINE_NEXT_GOAL, b, a);
  object->setLine(qenEnums::LINE_MOVEMENT, a, b);
  object->setLine(qenEnums::LINE_MOVEMENT, b, a);
  object->setLine(qenEnums::LINE_UNKNOWN, a, b);
  object->setLine(qenEnums::DEBUG_LINE_MAX, a, b);
  ASSERT_EQ(object->getLineListNextGoal()->getCount(), 1);
  EXPECT_EQ(object->getLineListNextGoal()->get(0).start.x, 4.0f);
  EXPECT_EQ(object->getLineListMovement()->getCount(), 2);

  igSmartPointer<qenNavPositionList> path = qenNavPositionList::_instantiateRef();
  for (int i = 0; i < 4; ++i) path->append(cNavPosition(i * 10, i * 20, 0));
  object->setPath(path.get(), nullptr, qenEnums::ACTOR_SHIP);
  ASSERT_EQ(object->getLineListMovement()->getCount(), 3);
  EXPECT_EQ(object->getLineListMovement()->get(2).start.x, 20.0f);
  EXPECT_EQ(object->getLineListMovement()->get(2).end.z, 60.0f);
  EXPECT_EQ(object->getLineListNextGoal()->getCount(), 0);
  path->setCount(1);
  object->setPath(path.get(), nullptr, qenEnums::ACTOR_SHIP);
  EXPECT_EQ(object->getLineListMovement()->getCount(), 0);
}

TEST_F(AIDebugObjectTest, PotentialDifferencesAreSortedByMagnitudeKeepingTies) {
  igSmartPointer<qenAIDebugObject> object = qenAIDebugObject::_instantiateRef();
  object->setPotentials(aiDebugObjectTest::potentials({1.0f, 5.0f, -2.0f}).get());
  ASSERT_EQ(object->getPotentialDiffs()->getCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(object->getPotentialDiffs()->get(i).toValue, 0.0f);
  object->setPotentials(aiDebugObjectTest::potentials({2.0f, 1.0f, -6.0f}).get());
  const qenAIDebugEntryList* diffs = object->getPotentialDiffs();
  ASSERT_EQ(diffs->getCount(), 3);
  EXPECT_EQ(diffs->get(0).toValue, -4.0f);
  EXPECT_EQ(diffs->get(0).subject, 1);
  EXPECT_EQ(diffs->get(1).toValue, -4.0f);
  EXPECT_EQ(diffs->get(1).subject, 2);
  EXPECT_EQ(diffs->get(2).toValue, 1.0f);
  // Another length: no differences until two lists match.
  object->setPotentials(aiDebugObjectTest::potentials({1.0f}).get());
  EXPECT_EQ(object->getPotentialDiffs(), nullptr);
  object->setControlType(qenEnums::ACTOR_SHIP);
  EXPECT_EQ(std::string(object->getInfoString()).find("Potential Diffs"), std::string::npos);
}

TEST_F(AIDebugObjectTest, ListsTravelAsACountByteAndOneRawBlockTaggedOrNot) {
  for (bool tagged : {false, true}) {
    igSmartPointer<qenAIDebugEntryList> list = qenAIDebugEntryList::_instantiateRef();
    list->append(aiDebugObjectTest::entry(0x0102030405060708, 1.0f, 2.0f, true, false, true, 3));
    CPackedData packet;
    packet.setDebug(tagged);
    list->pack(&packet);
    const std::string bytes = GameModelTest::bytesOf(packet);
    // After the packet's header byte: [b] count [h len32] 24 bytes.
    const std::string body = bytes.substr(1);
    ASSERT_EQ(body.size(), tagged ? 1u + 1u + 1u + 4u + 24u : 1u + 24u) << tagged;
    size_t at = 0;
    if (tagged) EXPECT_EQ(body[at++], 'b');
    EXPECT_EQ(static_cast<uint8_t>(body[at++]), 1);
    if (tagged) {
      EXPECT_EQ(body[at++], 'h');
      int32_t length = 0;
      std::memcpy(&length, body.data() + at, 4);
      EXPECT_EQ(length, 24);
      at += 4;
    }
    EXPECT_EQ(body.substr(at, 8), std::string("\x08\x07\x06\x05\x04\x03\x02\x01", 8));
    EXPECT_EQ(body.substr(at + 16, 4), std::string("\x01\x00\x01\x00", 4));

    CPackedData in(packet.data(), static_cast<int>(packet.size()));
    igSmartPointer<qenAIDebugEntryList> read = qenAIDebugEntryList::_instantiateRef();
    read->unpack(&in);
    ASSERT_EQ(read->getCount(), 1);
    EXPECT_EQ(std::memcmp(read->getData(), list->getData(), 24), 0);
    EXPECT_FALSE(in.getReadErrorFlag());
  }
}

TEST_F(AIDebugObjectTest, OverlongListsAreCutTo255AndShortPacketsKeepOnlyWhatTheyHold) {
  igSmartPointer<qenAIDebugLineList> lines = qenAIDebugLineList::_instantiateRef();
  for (int i = 0; i < 300; ++i) lines->append(AIDebugLine{{float(i), 0, 0}, {0, 0, 0}});
  CPackedData packet;
  lines->pack(&packet);
  EXPECT_TRUE(LogCapture::contains("Too many entries in qenAIDebugLineList; will be truncated"));
  CPackedData in(packet.data(), static_cast<int>(packet.size()));
  igSmartPointer<qenAIDebugLineList> read = qenAIDebugLineList::_instantiateRef();
  read->unpack(&in);
  ASSERT_EQ(read->getCount(), 255);
  EXPECT_EQ(read->get(254).start.x, 254.0f);

  // Three entries announced, two and a half sent.
  CPackedData shortPacket(packet.data(), 1 + 1 + 24 * 2 + 12);
  igSmartPointer<qenAIDebugLineList> partial = qenAIDebugLineList::_instantiateRef();
  partial->unpack(&shortPacket);
  ASSERT_EQ(partial->getCount(), 2);
  EXPECT_EQ(partial->get(1).start.x, 1.0f);
}

TEST_F(AIDebugObjectTest, TheObjectTravelsWithoutItsPotentialsAndReadsAsAPlainObject) {
  igSmartPointer<qenAIAvatarDebugObject> sent = qenAIAvatarDebugObject::_instantiateRef();
  sent->setObjectID(77);
  sent->setState(qenEnums::AI_STATE_PATROLLING);
  sent->setPersonality("Wary");
  sent->setRudder(0.25f);
  sent->setAvatarPosition(igVec3f{1, 2, 3});
  sent->getMiniEscortList()->append(aiDebugObjectTest::entry(5, 1, 2));
  sent->setPotentials(aiDebugObjectTest::potentials({3.0f, 4.0f}).get());
  sent->setLine(qenEnums::LINE_SERVER_POSITION, igVec3f{7, 8, 9}, igVec3f{});
  for (bool tagged : {false, true}) {
    CPackedData packet;
    packet.setDebug(tagged);
    sent->pack(&packet);
    CPackedData in(packet.data(), static_cast<int>(packet.size()));
    igSmartPointer<qenAIDebugObject> received = qenAIDebugObject::_instantiateRef();
    received->unpack(&in);
    EXPECT_FALSE(in.getReadErrorFlag());
    EXPECT_EQ(in.GetGetIndex(), in.size());
    EXPECT_EQ(received->getObjectID(), 77);
    EXPECT_EQ(received->getState(), qenEnums::AI_STATE_PATROLLING);
    EXPECT_STREQ(received->getPersonality(), "Wary");
    EXPECT_EQ(received->getRudder(), -0.25f);
    EXPECT_EQ(received->getAvatarPosition().z, 3.0f);
    EXPECT_EQ(received->getMiniEscortList()->getCount(), 1);
    EXPECT_EQ(received->getMiniHateList()->getCount(), 0);
    EXPECT_EQ(received->getPotentialDiffs()->getCount(), 2);
    EXPECT_EQ(received->getLineListServerPosition()->get(0).start.y, 8.0f);
    EXPECT_EQ(received->_potentials, nullptr);
  }
}
