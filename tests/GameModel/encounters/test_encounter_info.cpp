// The encounter description a client receives: the wind set-up and its readings, the cached port
// id, and the exact bytes of the call argument with their way back.
#include <cmath>
#include <numbers>
#include <string>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenEncounterInfo.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "NetBase/transport/PackedData.h"
#include "tests/GameModel/GameModelTestSupport.h"
#include "tests/GameModel/encounters/EncounterTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace encounterInfoTest {

igSmartPointer<qenEncounterInfo> newEncounterInfo() {
  libGameModel_arkRegister();
  return qenEncounterInfo::_instantiateRef();
}

// Every field away from its default.
igSmartPointer<qenEncounterInfo> filledInfo() {
  igSmartPointer<qenEncounterInfo> info = newEncounterInfo();
  info->setEncounterName("PortRoyal");
  info->setTimeOfDay(qenEnums::TIME_NIGHT);
  info->setStartTime(12.5f);
  info->setShowEOStageHeader(false);
  info->setMissionStageName("Stage");
  info->setLandmarkState(LM_CONTENTION);
  info->setLandmarkName("Tortuga");
  info->setLandmarkOwner(qenEnums::FRANCE);
  info->setLandmarkAttacker(qenEnums::PIRATE);
  info->setIsTown(true);
  info->setAreaName("Area");
  info->setCollideShips(false);
  info->setEncounterSuccess(true);
  info->setEncounterResolved(true);
  info->setExitRestriction(qenEnums::EXITRESTRICTION_NEVER);
  info->setMusicTheme("Calm");
  info->setLocationKey("loc");
  info->setWind(igVec2f{3.0f, 4.0f});
  info->setAllowFactionChanges(true);
  info->setTrackUI(true);
  info->setPostage(7);
  info->setDistUnits(qenEnums::DistanceUnits_Miles);
  info->setAvatarDeathTimeout(0);
  info->setShipDeathTimeout(30);
  info->setSkirmishDeathTimeout(5);
  info->setDifficulty(2);
  info->setPvP(true);
  info->setUnderwayID(int64_t{0x0102030405060708});
  (void)info->getLandmarkID();
  return info;
}

std::string packedInfo(const qenEncounterInfo* info, bool tagged) {
  CPackedData packet;
  packet.setDebug(tagged);
  info->pack(&packet);
  return std::string(packet.data(), packet.size());
}

igSmartPointer<qenEncounterInfo> unpackedInfo(const std::string& bytes) {
  igSmartPointer<qenEncounterInfo> info = newEncounterInfo();
  CPackedData reader(bytes.data(), static_cast<int>(bytes.size()));
  info->unpack(&reader);
  EXPECT_FALSE(reader.getReadErrorFlag());
  return info;
}

}  // namespace encounterInfoTest

using namespace encounterInfoTest;

TEST(EncounterInfo, WindTakesTheVectorsLengthAsItsSpeedAndKeepsShortVectorsRaw) {
  struct Case {
    igVec2f wind;
    igVec2f direction;
    float speed;
  };
  const float tiny = 1e-7f;
  const Case cases[] = {
      {{3.0f, 4.0f}, {0.6f, 0.8f}, 5.0f},
      {{0.0f, -2.0f}, {0.0f, -1.0f}, 2.0f},
      {{0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f},
      // At or below 5e-7 long: no speed and no normalising.
      {{tiny, 0.0f}, {tiny, 0.0f}, 0.0f},
      {{0.0f, -4.9e-7f}, {0.0f, -4.9e-7f}, 0.0f},
      {{0.0f, 6e-7f}, {0.0f, 1.0f}, 6e-7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wind.x << ", " << c.wind.y);
    igSmartPointer<qenEncounterInfo> info = newEncounterInfo();
    info->setWind(c.wind);
    EXPECT_FLOAT_EQ(info->getWindDirection().x, c.direction.x);
    EXPECT_FLOAT_EQ(info->getWindDirection().y, c.direction.y);
    EXPECT_FLOAT_EQ(info->getWindSpeed(), c.speed);
  }
  // Knots: the double constant times the speed, rounded once to float.
  igSmartPointer<qenEncounterInfo> info = newEncounterInfo();
  info->setWind(igVec2f{3.0f, 4.0f});
  EXPECT_EQ(info->getWindSpeedKnots(), static_cast<float>(5.0 * 0.01943846046924591));
  info->setWind(igVec2f{0.0f, 514.444f});
  EXPECT_NEAR(info->getWindSpeedKnots(), 10.0f, 1e-4f);
}

TEST(EncounterInfo, WindAngleIsMeasuredFromPlusYTowardsPlusX) {
  struct Case {
    igVec2f wind;
    float radians;
  };
  const float pi = std::numbers::pi_v<float>;
  const Case cases[] = {
      {{1.0f, 0.0f}, pi / 2}, {{0.0f, 1.0f}, 0.0f}, {{0.0f, -1.0f}, pi}, {{-1.0f, 0.0f}, -pi / 2}, {{0.0f, 0.0f}, 0.0f},
  };
  for (const Case& c : cases) {
    igSmartPointer<qenEncounterInfo> info = newEncounterInfo();
    info->setWind(c.wind);
    EXPECT_FLOAT_EQ(info->getWindDirectionRadians(), c.radians) << c.wind.x << ", " << c.wind.y;
  }
}

TEST(EncounterInfo, ThePortIdIsWorkedOutOncePerName) {
  igSmartPointer<qenEncounterInfo> info = newEncounterInfo();
  EXPECT_EQ(info->getLandmarkID(), -1);
  info->setLandmarkName("Tortuga");
  EXPECT_EQ(info->getLandmarkID(), qenNamedStatic::getLocalIdFromName("Tortuga"));
  // Cached: a value put in its place stands until the name changes.
  info->_landmarkID = 77;
  EXPECT_EQ(info->getLandmarkID(), 77);
  info->setLandmarkName("Nassau");
  EXPECT_EQ(info->_landmarkID, -1);
  EXPECT_EQ(info->getLandmarkID(), qenNamedStatic::getLocalIdFromName("Nassau"));
  info->setLandmarkName("");
  EXPECT_EQ(info->getLandmarkID(), -1);
}

TEST(EncounterInfo, ADefaultInfoPacksItsThirtyFieldsInTableOrder) {
  igSmartPointer<qenEncounterInfo> info = newEncounterInfo();
  EXPECT_EQ(info->getEncounterName(), nullptr);
  for (bool tagged : {false, true}) {
    WireBytes expected(tagged);
    expected.text("")
        .field(int32_t{0})   // time of day
        .field(0.0f)         // start time
        .field(true)         // stage header
        .text("")            // mission stage
        .field(int32_t{-1})  // port state
        .text("")            // port
        .field(int32_t{-1})  // owner
        .field(int32_t{-1})  // attacker
        .field(false)        // town
        .text("")            // area
        .field(true)         // ships collide
        .field(false)
        .field(false)
        .field(int32_t{-1})  // exit restriction
        .text("")            // music
        .text("")            // location key
        .field(igVec2f{0.0f, 0.0f})
        .field(0.0f)  // wind speed
        .field(false)
        .field(false)
        .field(int32_t{3})  // postage
        .field(int32_t{0})  // distance units
        .field(int32_t{-1})
        .field(int32_t{-1})
        .field(int32_t{-1})
        .field(int32_t{-1})  // difficulty
        .field(false)
        .field(int64_t{-1})   // underway id
        .field(int32_t{-1});  // port id
    EXPECT_EQ(packedInfo(info.get(), tagged), expected.str()) << (tagged ? "tagged" : "untagged");
    // The null name comes back empty.
    igSmartPointer<qenEncounterInfo> back = unpackedInfo(expected.str());
    EXPECT_STREQ(back->getEncounterName(), "");
    EXPECT_EQ(packedInfo(back.get(), tagged), expected.str());
  }
}

TEST(EncounterInfo, AFilledInfoPacksEveryFieldAndComesBackWhole) {
  igSmartPointer<qenEncounterInfo> info = filledInfo();
  const int32_t port = qenNamedStatic::getLocalIdFromName("Tortuga");
  for (bool tagged : {false, true}) {
    WireBytes expected(tagged);
    expected.text("PortRoyal")
        .field(int32_t{qenEnums::TIME_NIGHT})
        .field(12.5f)
        .field(false)
        .text("Stage")
        .field(int32_t{LM_CONTENTION})
        .text("Tortuga")
        .field(int32_t{qenEnums::FRANCE})
        .field(int32_t{qenEnums::PIRATE})
        .field(true)
        .text("Area")
        .field(false)
        .field(true)
        .field(true)
        .field(int32_t{qenEnums::EXITRESTRICTION_NEVER})
        .text("Calm")
        .text("loc")
        .field(igVec2f{0.6f, 0.8f})
        .field(5.0f)
        .field(true)
        .field(true)
        .field(int32_t{7})
        .field(int32_t{qenEnums::DistanceUnits_Miles})
        .field(int32_t{0})
        .field(int32_t{30})
        .field(int32_t{5})
        .field(int32_t{2})
        .field(true)
        .field(int64_t{0x0102030405060708})
        .field(port);
    EXPECT_EQ(packedInfo(info.get(), tagged), expected.str()) << (tagged ? "tagged" : "untagged");
    igSmartPointer<qenEncounterInfo> back = unpackedInfo(expected.str());
    EXPECT_EQ(packedInfo(back.get(), tagged), expected.str());
  }
  igSmartPointer<qenEncounterInfo> back = unpackedInfo(packedInfo(info.get(), false));
  EXPECT_STREQ(back->getEncounterName(), "PortRoyal");
  EXPECT_STREQ(back->getLandmarkName(), "Tortuga");
  EXPECT_EQ(back->getWindSpeed(), 5.0f);
  EXPECT_EQ(back->getUnderwayID(), int64_t{0x0102030405060708});
  // The sender's worked-out port id arrives with the info and is used as it is.
  EXPECT_EQ(back->_landmarkID, port);
}

TEST(EncounterInfo, AReceiverWorksOutThePortIdWhenTheSenderHadNot) {
  igSmartPointer<qenEncounterInfo> info = newEncounterInfo();
  info->setLandmarkName("Havana");
  igSmartPointer<qenEncounterInfo> back = unpackedInfo(packedInfo(info.get(), true));
  EXPECT_EQ(back->_landmarkID, -1);
  EXPECT_EQ(back->getLandmarkID(), qenNamedStatic::getLocalIdFromName("Havana"));
}
