// Hotspots: the info record filled from a port, its exact packed bytes, the template chosen by
// the port's state, ranges for each state and observer, and the re-check of the neighbours.
#include <string>
#include <vector>

#include "GameModel/triggers/qenHotspot.h"
#include "ProximityTestSupport.h"
#include "tests/BaseKit/data/PackedBytes.h"

using namespace Zez;
using namespace Zez::Qen;

namespace hotspotTest {

igSmartPointer<qenLandmark> makePort(LandmarkState state, float innerRangeM = 50.0f, float outerRangeMult = 3.0f) {
  igSmartPointer<qenLandmarkTemplate> definition = qenLandmarkTemplate::_instantiateRef();
  definition->setName("Harbor");
  definition->setPosition(igVec3f{1.0f, 2.0f, 3.0f});
  definition->setInnerRangeM(innerRangeM);
  definition->setOuterRangeMult(outerRangeMult);
  igSmartPointer<qenLandmark> port = qenLandmark::_instantiateRef();
  port->setTemplate(definition.get());
  port->setState(state);
  port->setOwner(qenEnums::FRANCE);
  port->setAttacker(qenEnums::DUTCH);
  return port;
}

igSmartPointer<qenHotspotInfo> makeInfo(LandmarkState state, float innerRangeM = 50.0f, float outerRangeMult = 3.0f) {
  igSmartPointer<qenHotspotInfo> info = qenHotspotInfo::_instantiateRef();
  info->init(*makePort(state, innerRangeM, outerRangeMult));
  return info;
}

std::vector<float> rangesOf(qenZoneObject* object, qenZoneObject* observer) {
  return {object->getDetectRange(observer), object->getDisregardRange(observer), object->getEnterRange(observer),
          object->getExitRange(observer)};
}

const PackedBytes kHarborPlain = {0x00,                                                                    // header
                                  0x06, 0x00, 'H',  'a',  'r',  'b',  'o',  'r',                           // name
                                  0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x40, 0x40,  // position
                                  0x03, 0x00, 0x00, 0x00,                                                  // state
                                  0x02, 0x00, 0x00, 0x00,                                                  // owner
                                  0x04, 0x00, 0x00, 0x00,                                                  // attacker
                                  0x00, 0x40, 0x9C, 0x45,   // inner range
                                  0x00, 0x60, 0x6A, 0x46};  // outer range

const PackedBytes kHarborTagged = {
    0x01, 'i',  0x06, 0x00, 'H',  'a',  'r',  'b',  'o',  'r', 'h',  0x0C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80,
    0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x40, 0x40, 'h', 0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,
    'h',  0x04, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 'h', 0x04, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,
    'h',  0x04, 0x00, 0x00, 0x00, 0x00, 0x40, 0x9C, 0x45, 'h', 0x04, 0x00, 0x00, 0x00, 0x00, 0x60, 0x6A, 0x46};

TEST_F(GameModelTest, AnInfoTakesThePortsNameStateNationsAndRanges) {
  igSmartPointer<qenHotspotInfo> fresh = qenHotspotInfo::_instantiateRef();
  EXPECT_EQ(fresh->getState(), LM_NORMAL);
  EXPECT_EQ(fresh->getAttacker(), qenEnums::UNKNOWN_NATION);
  EXPECT_FLOAT_EQ(fresh->getInnerRangeCM(), -1.0f);
  EXPECT_FLOAT_EQ(fresh->getOuterRangeCM(), -1.0f);

  struct Case {
    LandmarkState state;
    float innerCM, outerCM;
  } cases[] = {{LM_NORMAL, 0.0f, 0.0f},        {LM_PIRACY, 5000.0f, 15000.0f},
               {LM_PVP, 5000.0f, 15000.0f},    {LM_CONTENTION, 5000.0f, 15000.0f},
               {LM_RAIDED, 5000.0f, 15000.0f}, {LM_PROTECTED, 5000.0f, 15000.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    igSmartPointer<qenHotspotInfo> info = makeInfo(c.state);
    EXPECT_STREQ(info->getLandmarkName(), "Harbor");
    EXPECT_EQ(info->getPosition(), (igVec3f{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(info->getState(), c.state);
    EXPECT_EQ(info->getOwner(), qenEnums::FRANCE);
    EXPECT_EQ(info->getAttacker(), qenEnums::DUTCH);
    EXPECT_FLOAT_EQ(info->getInnerRangeCM(), c.innerCM);
    EXPECT_FLOAT_EQ(info->getOuterRangeCM(), c.outerCM);
  }
}

TEST_F(GameModelTest, AnInfoPacksItsFieldsInOrderTaggedAndUntagged) {
  igSmartPointer<qenHotspotInfo> info = makeInfo(LM_CONTENTION);
  info->setOwner(qenEnums::FRANCE);
  info->setAttacker(qenEnums::DUTCH);
  for (const bool tagged : {false, true}) {
    SCOPED_TRACE(tagged);
    CPackedData out;
    out.setDebug(tagged);
    info->pack(&out);
    const PackedBytes& expected = tagged ? kHarborTagged : kHarborPlain;
    EXPECT_EQ(hexOf(::bytesOf(out)), hexOf(expected));
    if (!tagged) {
      EXPECT_EQ(out.size(), 1u + 40u);
    }  // the header, then the record

    // Reading replaces every field, the name included.
    igSmartPointer<qenHotspotInfo> back = makeInfo(LM_PIRACY, 7.0f, 2.0f);
    back->setOwner(qenEnums::SPAIN);
    back->_landmarkName = "Elsewhere";
    CPackedData in = readerOf(expected);
    back->unpack(&in);
    EXPECT_STREQ(back->getLandmarkName(), "Harbor");
    EXPECT_EQ(back->getPosition(), (igVec3f{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(back->getState(), LM_CONTENTION);
    EXPECT_EQ(back->getOwner(), qenEnums::FRANCE);
    EXPECT_EQ(back->getAttacker(), qenEnums::DUTCH);
    EXPECT_FLOAT_EQ(back->getInnerRangeCM(), 5000.0f);
    EXPECT_FLOAT_EQ(back->getOuterRangeCM(), 15000.0f);
    EXPECT_FALSE(in.getReadErrorFlag());
  }
}

TEST_F(GameModelTest, AnInfoListPacksACountThenTheRecords) {
  igSmartPointer<qenHotspotInfoList> list = qenHotspotInfoList::_instantiateRef();
  list->append(makeInfo(LM_CONTENTION).get());
  list->append(makeInfo(LM_NORMAL).get());
  CPackedData out;
  list->pack(&out);
  const PackedBytes bytes = ::bytesOf(out);
  ASSERT_GE(bytes.size(), 3u + 2u * 40u);
  EXPECT_EQ(hexOf(PackedBytes(bytes.begin(), bytes.begin() + 3)), "00 02 00");
  EXPECT_EQ(hexOf(PackedBytes(bytes.begin() + 3, bytes.begin() + 43)),
            hexOf(PackedBytes(kHarborPlain.begin() + 1, kHarborPlain.end())));
  EXPECT_EQ(bytes.size(), 3u + 2u * 40u);

  igSmartPointer<qenHotspotInfoList> back = qenHotspotInfoList::_instantiateRef();
  CPackedData in = readerOf(bytes);
  back->unpack(&in);
  ASSERT_EQ(back->getCount(), 2);
  EXPECT_EQ(back->get(0)->getState(), LM_CONTENTION);
  EXPECT_FLOAT_EQ(back->get(1)->getOuterRangeCM(), 0.0f);

  // An element of another class reads as none.
  igSmartPointer<qenLandmark> stranger = qenLandmark::_instantiateRef();
  back->_packetObjectList->append(stranger.get());
  EXPECT_EQ(back->get(2), nullptr);
}

TEST_F(ProximityTest, APortsStateChoosesTheTemplateAndTheRanges) {
  installTemplates({makeTemplate("NormalHotspot"), makeTemplate("PiracyHotspot"), makeTemplate("ContentionHotspot")});
  igSmartPointer<qenTestControlledObject> player = makeObserver(qenEnums::INTERACTION_PLAYER);
  igSmartPointer<qenTestControlledObject> npc = makeObserver(qenEnums::INTERACTION_AI);
  struct Case {
    LandmarkState state;
    const char* templateName;
    float outer, inner;
  } cases[] = {
      {LM_NORMAL, "NormalHotspot", 0.0f, 0.0f},         {LM_PROTECTED, "NormalHotspot", 15000.0f, 5000.0f},
      {LM_PIRACY, "PiracyHotspot", 15000.0f, 5000.0f},  {LM_RAIDED, "PiracyHotspot", 15000.0f, 5000.0f},
      {LM_PVP, "ContentionHotspot", 15000.0f, 5000.0f}, {LM_CONTENTION, "ContentionHotspot", 15000.0f, 5000.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateName + std::string(" ") + std::to_string(c.state));
    igSmartPointer<qenHotspot> hotspot = qenHotspot::createHotspot(makeInfo(c.state).get());
    keep(hotspot.get());
    ASSERT_NE(hotspot->getTemplate(), nullptr);
    EXPECT_STREQ(hotspot->getTemplate()->getName(), c.templateName);
    EXPECT_FLOAT_EQ(hotspot->getDetectRange(player.get()), c.outer);
    EXPECT_FLOAT_EQ(hotspot->getDisregardRange(player.get()), c.outer);
    EXPECT_FLOAT_EQ(hotspot->getEnterRange(player.get()), c.inner);
    EXPECT_FLOAT_EQ(hotspot->getExitRange(player.get()), c.inner);
    // An NPC never detects a hotspot but enters it.
    EXPECT_FLOAT_EQ(hotspot->getDetectRange(npc.get()), 0.0f);
    EXPECT_FLOAT_EQ(hotspot->getEnterRange(npc.get()), c.inner);
    EXPECT_FLOAT_EQ(hotspot->getMaxDetectingRange(), c.outer);
    EXPECT_FLOAT_EQ(hotspot->getMaxEnteringRange(), c.inner);
    EXPECT_EQ(hotspot->getPosition(), (igVec3f{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(hotspot->getSuggestedLocalId(), qenNamedStatic::getLocalIdFromName("Harbor"));
  }

  // A state without a hotspot template keeps the one there was; a new hotspot has none.
  igSmartPointer<qenHotspot> hotspot = qenHotspot::createHotspot(makeInfo(LM_PIRACY).get());
  keep(hotspot.get());
  qenProximityZoneObjectTemplate* piracy = hotspot->getTemplate();
  for (LandmarkState odd : {LM_UNKNOWN, LM_MAX}) {
    igSmartPointer<qenHotspotInfo> info = makeInfo(odd);
    hotspot->initialize(info.get());
    EXPECT_EQ(hotspot->getInfo(), info.get());
    EXPECT_EQ(hotspot->getTemplate(), piracy);
    igSmartPointer<qenHotspot> fresh = qenHotspot::createHotspot(info.get());
    keep(fresh.get());
    EXPECT_EQ(fresh->getTemplate(), nullptr);
  }
  // No info changes nothing.
  qenHotspotInfo* before = hotspot->getInfo();
  hotspot->initialize(static_cast<qenHotspotInfo*>(nullptr));
  EXPECT_EQ(hotspot->getInfo(), before);
}

TEST_F(ProximityTest, AHotspotWithoutInfoHasNoRangesAndItsOwnPosition) {
  igSmartPointer<qenHotspot> hotspot = qenHotspot::_instantiateRef();
  keep(hotspot.get());
  igSmartPointer<qenTestControlledObject> player = makeObserver(qenEnums::INTERACTION_PLAYER);
  EXPECT_EQ(rangesOf(hotspot.get(), player.get()), (std::vector<float>{0.0f, 0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(hotspot->getPosition(), igVec3f{});
  EXPECT_EQ(hotspot->getSuggestedLocalId(), -1);
}

TEST_F(ProximityTest, CleaningLetsTheNeighboursReCheckAHotspotWithoutRangesThenKeepsItsInfo) {
  igSmartPointer<qenTestWorldRoom> room = makeRoom(4, 4, 100.0f);
  igSmartPointer<qenTestZoneObject> ship = makeObject("ship", igVec3f{30.0f, 0.0f, 0.0f}, 0.0f, true);
  enter(ship.get(), room.get());
  igSmartPointer<qenHotspotInfo> info = makeInfo(LM_CONTENTION, 0.5f, 2.0f);  // 50 and 100 centimetres
  igSmartPointer<qenHotspot> hotspot = qenHotspot::createHotspot(info.get());
  keep(hotspot.get());
  enter(hotspot.get(), room.get());
  ASSERT_TRUE(ship->hasDetected(hotspot.get()));
  ASSERT_TRUE(ship->hasEntered(hotspot.get()));

  hotspot->clean();
  EXPECT_FALSE(ship->hasDetected(hotspot.get()));
  EXPECT_FALSE(ship->hasEntered(hotspot.get()));
  EXPECT_EQ(hotspot->getInfo(), info.get());

  // Without a room there is nothing to re-check.
  igSmartPointer<qenHotspot> roomless = qenHotspot::createHotspot(info.get());
  keep(roomless.get());
  roomless->clean();
  EXPECT_EQ(roomless->getInfo(), info.get());
}

}  // namespace hotspotTest
