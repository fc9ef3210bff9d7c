// Room records: the exact packed bytes of a record with and without deltas, tagged and untagged,
// reading them back, and the record list's count, replacement and size limit.
#include <string>

#include "GameModel/rooms/qenRoomInfo.h"
#include "tests/BaseKit/data/PackedBytes.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace roomInfoTest {

igSmartPointer<qenRoomInfo> harbourRecord(bool withDeltas) {
  igSmartPointer<qenRoomInfo> info = qenRoomInfo::_instantiateRef();
  info->setRoomFile("hb");
  info->setRoomName("H");
  info->setSilenceMusic(true);
  info->setRoomStringID(0x01020304);
  if (withDeltas) {
    igSmartPointer<qenPlacerDelta> delta = qenPlacerDelta::_instantiateRef();
    delta->setPlacerID(5);
    delta->setActive(true);
    info->getPlacerDeltas()->append(delta.get());
    igSmartPointer<qenParticleDelta> particle = qenParticleDelta::_instantiateRef();
    particle->setPlacerID(2);
    particle->setParticleName("fx");
    info->getParticleDeltas()->append(particle.get());
  }
  return info;
}

// The seven fields of harbourRecord, untagged.
const PackedBytes kHarbourFields = {
    0x02, 0x00, 'h',  'b',   // room file
    0x00, 0x00,              // info file
    0x01, 0x00, 'H',         // name
    0x00, 0x00,              // title
    0x00, 0x00,              // music
    0x01,                    // silence
    0x04, 0x03, 0x02, 0x01,  // string id
};

PackedBytes plainRecord(bool withDeltas) {
  PackedBytes bytes = kHarbourFields;
  const PackedBytes lists = withDeltas ? PackedBytes{0x01, 0x00, 0x05, 0x00, 0x00, 0x00, 0x01,  // placer deltas
                                                     0x00, 0x00,                                // placer adds
                                                     0x00, 0x00,                                // sound deltas
                                                     0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 'f', 'x'}
                                       : PackedBytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  bytes.insert(bytes.end(), lists.begin(), lists.end());
  return bytes;
}

PackedBytes withHeader(uint8_t header, const PackedBytes& body) {
  PackedBytes bytes{header};
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

TEST_F(GameModelTest, ARoomRecordPacksItsSevenFieldsThenItsFourListsTaggedAndUntagged) {
  const PackedBytes taggedEmpty = {0x01, 'i', 0x02, 0x00, 'h',  'b',  'i',  0x00, 0x00, 'i',  0x01, 0x00,
                                   'H',  'i', 0x00, 0x00, 'i',  0x00, 0x00, 'h',  0x01, 0x00, 0x00, 0x00,
                                   0x01, 'h', 0x04, 0x00, 0x00, 0x00, 0x04, 0x03, 0x02, 0x01, 'd',  0x00,
                                   0x00, 'd', 0x00, 0x00, 'd',  0x00, 0x00, 'd',  0x00, 0x00};
  struct Case {
    bool withDeltas, tagged;
    PackedBytes expected;
  } cases[] = {{false, false, withHeader(0x00, plainRecord(false))},
               {true, false, withHeader(0x00, plainRecord(true))},
               {false, true, taggedEmpty}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.withDeltas) + " " + std::to_string(c.tagged));
    CPackedData out;
    out.setDebug(c.tagged);
    harbourRecord(c.withDeltas)->pack(&out);
    EXPECT_EQ(hexOf(::bytesOf(out)), hexOf(c.expected));

    // Reading fills an existing record and replaces its lists.
    igSmartPointer<qenRoomInfo> back = harbourRecord(true);
    back->setRoomTitle("old");
    back->getSoundDeltas()->append(igSmartPointer<qenSoundDelta>(qenSoundDelta::_instantiateRef()).get());
    CPackedData in = readerOf(c.expected);
    back->unpack(&in);
    EXPECT_FALSE(in.getReadErrorFlag());
    EXPECT_STREQ(back->getRoomFile(), "hb");
    EXPECT_STREQ(back->getRoomTitle(), "");
    EXPECT_TRUE(back->getSilenceMusic());
    EXPECT_EQ(back->getRoomStringID(), 0x01020304u);
    EXPECT_EQ(back->getPlacerDeltas()->getCount(), c.withDeltas ? 1 : 0);
    EXPECT_EQ(back->getSoundDeltas()->getCount(), 0);
    EXPECT_EQ(back->getParticleDeltas()->getCount(), c.withDeltas ? 1 : 0);
    if (c.withDeltas) {
      EXPECT_EQ(back->getPlacerDeltas()->getPlacerID(0), 5u);
      EXPECT_STREQ(back->getParticleDeltas()->get(0)->getParticleName(), "fx");
    }
  }
}

TEST_F(GameModelTest, ARoomRecordListPacksACountThenEachRecordAndReplacesItsRecordsWhenRead) {
  igSmartPointer<qenRoomInfoList> list = qenRoomInfoList::_instantiateRef();
  list->append(harbourRecord(true).get());
  list->append(harbourRecord(false).get());
  CPackedData out;
  list->pack(&out);
  PackedBytes expected = {0x00, 0x02, 0x00};
  for (const bool deltas : {true, false}) {
    const PackedBytes record = plainRecord(deltas);
    expected.insert(expected.end(), record.begin(), record.end());
  }
  EXPECT_EQ(hexOf(::bytesOf(out)), hexOf(expected));

  igSmartPointer<qenRoomInfoList> back = qenRoomInfoList::_instantiateRef();
  for (int i = 0; i < 3; ++i) back->append(harbourRecord(false).get());
  CPackedData in = readerOf(expected);
  back->unpack(&in);
  ASSERT_EQ(back->getCount(), 2);
  EXPECT_EQ(back->get(0)->getPlacerDeltas()->getCount(), 1);
  EXPECT_EQ(back->get(1)->getPlacerDeltas()->getCount(), 0);

  // A cut body stops the reading where it ends.
  const PackedBytes cut(expected.begin(), expected.begin() + 10);
  CPackedData short_ = readerOf(cut);
  back->unpack(&short_);
  EXPECT_LE(back->getCount(), 1);
}

TEST_F(GameModelTest, ARoomRecordListPastTheCountLimitPacksNothing) {
  igSmartPointer<qenRoomInfoList> list = qenRoomInfoList::_instantiateRef();
  igSmartPointer<qenRoomInfo> record = qenRoomInfo::_instantiateRef();
  for (int i = 0; i < 65536; ++i) list->append(record.get());
  CPackedData out;
  list->pack(&out);
  EXPECT_EQ(out.size(), 0u);
  EXPECT_TRUE(log.contains("Too many items in qenPacketObjectList (have 65536, max 65535)")) << log.dump();
  // Other record classes are refused.
  igSmartPointer<qenRoomInfoList> other = qenRoomInfoList::_instantiateRef();
  other->append(igSmartPointer<qenPlacerDelta>(qenPlacerDelta::_instantiateRef()).get());
  EXPECT_EQ(other->getCount(), 0);
}

}  // namespace roomInfoTest
