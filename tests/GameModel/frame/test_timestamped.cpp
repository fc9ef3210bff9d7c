// Stamps on the sending side (growing by at least one per packet, the run-ahead report) and the
// receiving side (which updates are taken, refused, and what a refusal leaves in place).
#include "GameModel/frame/qenTimestampedSharedObject.h"
#include "GameModelTestSupport.h"
#include "platform/engine/core/igClassBuilder.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

// A pool with one replicated value and counters of the hooks the core runs.
class qenTestStampedPool : public qenTimestampedSharedObject {
  IG_DECLARE_CLASS(qenTestStampedPool, qenTimestampedSharedObject)

 public:
  IG_FIELD(int32_t, energy);
  IG_FIELD(int32_t, crew);

  int postUpdates = 0;
  void postUpdate() override { ++postUpdates; }
};

IG_IMPLEMENT_CLASS(qenTestStampedPool, GameModelTests, IG_CONCRETE)
void qenTestStampedPool::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(energy).def(0);
  IG_F(crew).def(0);
}

}  // namespace Zez::Qen

namespace timestampedTest {

class StampedTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    classData = addClass(21, qenTestStampedPool::getClassMetaSafe());
    ASSERT_NE(classData, nullptr);
  }

  // Stamp of a fresh update packet of `pool` (kind byte, 64-bit id, then the stamp).
  static uint32_t nextUpdateStamp(qenTestStampedPool* pool) {
    pool->markNetworkDirty();
    CPackedData* packet = pool->buildUpdatePacket(nullptr);
    EXPECT_NE(packet, nullptr);
    if (packet == nullptr) return 0;
    CPackedData reader(packet->data(), packet->size());
    reader.GetUint8();
    reader.GetInt64();
    return reader.GetUint32();
  }

  qenSharedMeta* classData = nullptr;
};

TEST_F(StampedTest, FieldListDropsTheStampFieldsAndSwitchesToDatagrams) {
  EXPECT_TRUE(classData->getUdpUpdates());
  EXPECT_EQ(classData->getField(qenTimestampedSharedObject::getk_lastUpdateTime()), nullptr);
  EXPECT_EQ(classData->getField(qenTimestampedSharedObject::getk_identicalTimestampCount()), nullptr);
  EXPECT_NE(classData->getField(qenTestStampedPool::getk_energy()), nullptr);
}

TEST_F(StampedTest, PacketsWithinOneMillisecondCarryConsecutiveStamps) {
  setClock(5000, 400000);  // 5000.4 ms
  igSmartPointer<qenTestStampedPool> pool = qenTestStampedPool::_instantiateRef();
  pool->setLocalId(5);
  EXPECT_EQ(nextUpdateStamp(pool.get()), 5000u);
  EXPECT_EQ(nextUpdateStamp(pool.get()), 5001u);
  // A create packet takes the next stamp as well.
  CPackedData* create = pool->buildCreatePacket(nullptr);
  ASSERT_NE(create, nullptr);
  CPackedData reader(create->data(), create->size());
  reader.GetUint8();
  reader.GetInt16();
  EXPECT_EQ(reader.GetUint32(), 5002u);
  EXPECT_EQ(pool->getLastUpdateTime(), 5002u);
  EXPECT_DOUBLE_EQ(pool->getLastUpdateTimeAsDouble(), 5.002);
  EXPECT_EQ(pool->getLastUpdateTimeAsLong(), 5002LL * 1000000);
  // Once the clock passes the run-ahead, stamps follow the clock again.
  setClock(9000);
  EXPECT_EQ(nextUpdateStamp(pool.get()), 9000u);
}

TEST_F(StampedTest, RunningFarAheadOfTheClockIsReportedFromTheThirteenthPacket) {
  setClock(100);
  igSmartPointer<qenTestStampedPool> pool = qenTestStampedPool::_instantiateRef();
  pool->setLocalId(5);
  for (int packet = 1; packet <= 14; ++packet) {
    LogCapture::lines().clear();
    EXPECT_EQ(nextUpdateStamp(pool.get()), static_cast<uint32_t>(100 + packet - 1));
    const std::string tooQuick =
        "Sending updates for qenTestStampedPool 5 way too quickly (count = " + std::to_string(packet) + ").";
    EXPECT_EQ(LogCapture::contains(tooQuick), packet >= 13) << "packet " << packet << "\n" << LogCapture::dump();
    EXPECT_EQ(LogCapture::contains("Tried sending PACKET_UPDATE with duplicate timestamp at 100 (100000000) for "
                                   "qenTestStampedPool 5"),
              packet >= 2);
  }
}

TEST_F(StampedTest, StampsKeepGrowingAcrossTheThirtyTwoBitWrap) {
  // About 49.7 days of sender clock: the low 32 bits of the milliseconds wrap to 0.
  setClock(0xFFFFFFFFLL);
  igSmartPointer<qenTestStampedPool> pool = qenTestStampedPool::_instantiateRef();
  pool->setLocalId(5);
  EXPECT_EQ(nextUpdateStamp(pool.get()), 0xFFFFFFFFu);
  setClock(0x100000000LL + 3);
  EXPECT_EQ(nextUpdateStamp(pool.get()), 3u);  // the clock, not a run-ahead from 0xFFFFFFFF
  EXPECT_TRUE(qenTimestampedSharedObject::isStampNewer(3u, 0xFFFFFFFFu));
  EXPECT_FALSE(qenTimestampedSharedObject::isStampNewer(0xFFFFFFFFu, 3u));
}

TEST_F(StampedTest, ReceiverTakesOnlyNewerUpdatesAndCountsIdenticalOnes) {
  igSmartPointer<qenTestStampedPool> pool = qenTestStampedPool::_instantiateRef();
  pool->setLocalId(5);
  struct Step {
    qenEnums::PacketType type;
    uint32_t stamp;
    bool taken;
    uint32_t lastAfter;
    int countAfter;
    const char* line;  // the refusal or assert line expected, or null
  };
  const Step steps[] = {
      // A fresh object (last stamp 0) refuses stamp 0 as identical.
      {qenEnums::PACKET_UPDATE, 0, false, 0, 1,
       "Refusing PACKET_UPDATE at 0 (identical lastupdate) for qenTestStampedPool 5"},
      {qenEnums::PACKET_UPDATE, 10, true, 10, 0, nullptr},
      {qenEnums::PACKET_UPDATE, 10, false, 10, 1, nullptr},
      {qenEnums::PACKET_UPDATE, 10, false, 10, 2, "Refused qenTestStampedPool 5 2 times due to identical timestamps."},
      {qenEnums::PACKET_UPDATE, 9, false, 10, 2,
       "Refusing PACKET_UPDATE at 9 (lastupdate 10) for qenTestStampedPool 5"},
      {qenEnums::PACKET_UPDATE, 11, true, 11, 0, nullptr},
      // A create sets the last stamp, so an older update still in flight cannot undo it.
      {qenEnums::PACKET_CREATE, 50, true, 50, 0, nullptr},
      {qenEnums::PACKET_UPDATE, 40, false, 50, 0, nullptr},
      {qenEnums::PACKET_UPDATE, 51, true, 51, 0, nullptr},
      // A sender whose stamps wrapped past 2^32 is still followed.
      {qenEnums::PACKET_CREATE, 0xFFFFFFF0u, true, 0xFFFFFFF0u, 0, nullptr},
      {qenEnums::PACKET_UPDATE, 4, true, 4, 0, nullptr},
      {qenEnums::PACKET_UPDATE, 0xFFFFFFF8u, false, 4, 0, nullptr},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.stamp);
    LogCapture::lines().clear();
    CPackedData packet;
    packet.PutUint32(step.stamp);
    CPackedData reader(packet.data(), packet.size());
    EXPECT_EQ(pool->preParsePacket(&reader, step.type), step.taken);
    EXPECT_EQ(pool->getLastUpdateTime(), step.lastAfter);
    EXPECT_EQ(pool->getIdenticalTimestampCount(), step.countAfter);
    if (step.line) {
      EXPECT_TRUE(LogCapture::contains(step.line)) << LogCapture::dump();
    }
  }
}

TEST_F(StampedTest, IdenticalCountWrapsAtEightBits) {
  igSmartPointer<qenTestStampedPool> pool = qenTestStampedPool::_instantiateRef();
  CPackedData packet;
  packet.PutUint32(0);
  for (int i = 0; i < 256; ++i) {
    CPackedData reader(packet.data(), packet.size());
    pool->preParsePacket(&reader, qenEnums::PACKET_UPDATE);
  }
  EXPECT_EQ(pool->getIdenticalTimestampCount(), 0);
}

TEST_F(StampedTest, RefusedUpdateIsReadThroughButNotApplied) {
  // Sender and receiver copies in one process: the sender's packets go through the core's
  // readers exactly as they would arrive.
  setClock(2000);
  igSmartPointer<qenTestStampedPool> sender = qenTestStampedPool::_instantiateRef();
  sender->setLocalId(5);
  sender->_energy = 7;
  sender->_crew = 3;
  std::vector<char> createBytes;
  auto create = receive(*sender->buildCreatePacket(nullptr), createBytes);
  qenSharedObject* created = qenSharedObject::createFromPacket(create.get());
  ASSERT_NE(created, nullptr);
  auto* receiver = static_cast<qenTestStampedPool*>(created);
  EXPECT_EQ(receiver->_energy, 7);
  EXPECT_EQ(receiver->getLastUpdateTime(), 2000u);

  // Two updates built in order; the later one arrives first.
  sender->_energy = 8;
  sender->markNetworkDirty();
  const CPackedData* built = sender->buildUpdatePacket(nullptr);
  ASSERT_NE(built, nullptr);
  std::vector<char> firstBytes(built->data(), built->data() + built->size());
  sender->_energy = 9;
  sender->_crew = 4;
  sender->markNetworkDirty();
  std::vector<char> secondBytes;
  auto second = receive(*sender->buildUpdatePacket(nullptr), secondBytes);
  EXPECT_EQ(qenSharedObject::updateFromPacket(second.get()), receiver);
  EXPECT_EQ(receiver->_energy, 9);
  EXPECT_EQ(receiver->postUpdates, 1);

  std::vector<char> lateBytes;
  CPackedData firstPacket(firstBytes.data(), static_cast<int>(firstBytes.size()));
  auto late = receive(firstPacket, lateBytes);
  qenSharedObject::updateFromPacket(late.get());
  EXPECT_EQ(receiver->_energy, 9);
  EXPECT_EQ(receiver->_crew, 4);
  EXPECT_EQ(receiver->postUpdates, 1);
  // Its fields were read all the same: nothing of the packet is left over.
  EXPECT_EQ(late->GetGetIndex(), lateBytes.size());
}

TEST_F(StampedTest, FreshObjectTakesTheClockWhateverItsValue) {
  // Upper half of the 32-bit range: a fresh object must not treat its 0 as a newer stamp.
  setClock(0xF0000000LL);
  igSmartPointer<qenTestStampedPool> pool = qenTestStampedPool::_instantiateRef();
  pool->setLocalId(5);
  EXPECT_EQ(nextUpdateStamp(pool.get()), 0xF0000000u);
  EXPECT_EQ(LogCapture::count(LogSevError), 0) << LogCapture::dump();
  // At clock 0 the stamp 0 is no newer than a fresh object's: the first packet already runs
  // ahead, so no receiver sees stamp 0 twice.
  setClock(0);
  igSmartPointer<qenTestStampedPool> early = qenTestStampedPool::_instantiateRef();
  EXPECT_EQ(nextUpdateStamp(early.get()), 1u);
  EXPECT_EQ(nextUpdateStamp(early.get()), 2u);
}

}  // namespace timestampedTest
