// Combat pools: values worked out from the clock, the limits, the dirty rule, the packets and the
// database round trip that moves global time to the wall clock and back; the summary by index.
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>

#include "CombatTestSupport.h"
#include "NetBase/transport/PackedData.h"
#include "NetBase/util/SharedTools.h"

using namespace Zez;
using namespace Zez::Qen;

namespace combatPoolsTest {

struct PoolFixture {
  igSmartPointer<qenTestPoolHandler> handler = qenTestPoolHandler::_instantiateRef();
  igSmartPointer<qenCombatPool> pool = qenCombatPool::_instantiateRef();
  PoolFixture(float maximum, float rate) {
    handler->maximum = maximum;
    handler->rate = rate;
    pool->setHandler(0, handler.get(), 0.0);
  }
};

TEST_F(CombatTest, PoolReadsFollowTheClockBetweenBeginAndEnd) {
  struct Case {
    const char* name;
    float maximum, rate, setTo;
    double setAt;
    std::vector<std::pair<double, float>> reads;
    double delta;
  };
  const Case cases[] = {
      {"recovering", 100, 10, 40, 1000, {{990, 40}, {1000, 40}, {1003, 70}, {1006, 100}, {2000, 100}}, 6},
      {"counting down", 30, -1, 30, 0, {{0, 30}, {18, 12}, {30, 0}, {45, 0}}, 30},
      {"at rest", 100, 0, 25, 5, {{0, 25}, {500, 25}}, 0},
      {"rate not a number", 100, std::numeric_limits<float>::quiet_NaN(), 25, 5, {{500, 25}}, 0},
      {"above the maximum", 100, 0, 150, 0, {{1, 100}}, 0},
      {"below zero", 100, 0, -5, 0, {{1, 0}}, 0},
      {"full and recovering", 100, 10, 100, 0, {{1, 100}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PoolFixture f(c.maximum, c.rate);
    f.pool->setValue(c.setTo, c.setAt);
    for (const auto& [time, value] : c.reads) EXPECT_FLOAT_EQ(f.pool->getValue(time), value) << "at " << time;
    EXPECT_DOUBLE_EQ(f.pool->getChangeTimeDelta(), c.delta);
    if (c.rate == 0 || std::isnan(c.rate)) EXPECT_EQ(f.pool->getEndValue(), f.pool->getBeginValue());
  }
}

TEST_F(CombatTest, PoolCapsReadsAtTheMaximumReadNowUntilRecalibrated) {
  PoolFixture f(100, 10);
  f.pool->setValue(40, 0);
  f.handler->maximum = 50;
  EXPECT_FLOAT_EQ(f.pool->getValue(0.0), 40) << "below the new maximum";
  EXPECT_FLOAT_EQ(f.pool->getValue(2.0), 50) << "60 capped at once";
  f.handler->maximum = 200;
  EXPECT_FLOAT_EQ(f.pool->getValue(10.0), 100) << "stops at the old end value";
  f.pool->reCalibrate(10.0);
  EXPECT_FLOAT_EQ(f.pool->getValue(15.0), 150);
  EXPECT_FLOAT_EQ(f.pool->getValue(30.0), 200);
}

TEST_F(CombatTest, PoolAdjustsByWhatTheLimitsLeaveAndRefusesNonNumbers) {
  PoolFixture f(100, 0);
  f.pool->setValue(80, 0);
  EXPECT_FLOAT_EQ(f.pool->adjustValue(50, 0), 20);
  EXPECT_FLOAT_EQ(f.pool->adjustValue(-130, 0), -100);
  f.pool->setValue(30, 0);
  f.pool->setValue(std::numeric_limits<float>::quiet_NaN(), 1);
  f.pool->setValue(std::numeric_limits<float>::infinity(), 1);
  EXPECT_FLOAT_EQ(f.pool->getValue(1.0), 30) << "a non-number is ignored";
  EXPECT_EQ(LogCapture::count(LogSevError), 2) << LogCapture::dump();

  f.handler->maximum = 0;
  EXPECT_EQ(f.pool->getValuePct(0.0, false), 0.0f) << "no division by a zero maximum";
  f.handler->maximum = 60;
  f.handler->fullMaximum = 120;
  EXPECT_FLOAT_EQ(f.pool->getValuePct(0.0, false), 0.5f);
  EXPECT_FLOAT_EQ(f.pool->getValuePct(0.0, true), 0.25f);
}

TEST_F(CombatTest, UnboundPoolReadsZeroAndStoresZero) {
  igSmartPointer<qenCombatPool> pool = qenCombatPool::_instantiateRef();
  EXPECT_EQ(pool->getPoolIndex(), -1);
  pool->setValue(50, 0);
  EXPECT_EQ(pool->getValue(10.0), 0.0f);
  EXPECT_EQ(pool->getMaxValue(false), 0.0f);
  EXPECT_EQ(pool->getRecoveryRate(), 0.0f);
}

TEST_F(CombatTest, PoolIsMarkedOnlyWhenAChangeReallyStarts) {
  addClass(90, qenCombatPool::getClassMeta());
  PoolFixture f(100, 0);
  f.pool->setValue(40, 0);
  EXPECT_TRUE(dirty(f.pool.get()));
  f.pool->makeClean(true);
  f.pool->setValue(40, 5);
  EXPECT_FALSE(dirty(f.pool.get())) << "restarting at the resting value is not sent";

  PoolFixture recovering(100, 10);
  recovering.pool->setValue(40, 0);
  recovering.pool->makeClean(true);
  recovering.pool->setValue(40, 1);
  EXPECT_TRUE(dirty(recovering.pool.get())) << "a running change restarts from a new time";
}

TEST_F(CombatTest, PoolLogsItsHandlerAddressAsLow32Bits) {
  PoolFixture f(100, 10);
  f.pool->setValue(40, 1000);
  char expected[160];
  std::snprintf(expected, sizeof expected,
                "qenTestPoolHandler(0x%X) 0 - Set value.  Value (40.00 -> 100.00).  Time (1000 -> 1006)",
                static_cast<unsigned>(reinterpret_cast<uintptr_t>(f.handler.get())));
  EXPECT_TRUE(LogCapture::contains(expected)) << LogCapture::dump();
}

TEST_F(CombatTest, PoolUpdateCarriesItsFourFieldsAfterTheStamp) {
  addClass(90, qenCombatPool::getClassMeta());
  PoolFixture f(100, 10);
  f.pool->setLocalId(7);
  setSeconds(999);
  std::vector<char> createBytes;
  auto create = receive(*f.pool->buildCreatePacket(nullptr), createBytes);
  auto* receiver = qenCombatPool::dynamicCast(qenSharedObject::createFromPacket(create.get()));
  ASSERT_NE(receiver, nullptr);

  setSeconds(1000);
  f.pool->setValue(40, 1000);
  const CPackedData* built = f.pool->buildUpdatePacket(nullptr);
  ASSERT_NE(built, nullptr);
  const std::string bytes = bytesOf(*built);
  ASSERT_GE(bytes.size(), 28u);
  // The stamp, then begin time, duration, begin and end value, little-endian.
  const char* tail = bytes.data() + bytes.size() - 28;
  uint32_t stamp = 0;
  double begin = 0, delta = 0;
  float beginValue = 0, endValue = 0;
  std::memcpy(&stamp, tail, 4);
  std::memcpy(&begin, tail + 4, 8);
  std::memcpy(&delta, tail + 12, 8);
  std::memcpy(&beginValue, tail + 20, 4);
  std::memcpy(&endValue, tail + 24, 4);
  EXPECT_EQ(stamp, 1000000u);
  EXPECT_EQ(begin, 1000.0);
  EXPECT_EQ(delta, 6.0);
  EXPECT_EQ(beginValue, 40.0f);
  EXPECT_EQ(endValue, 100.0f);

  // A receiver bound to a handler like the sender's computes the same value from the same clock.
  std::vector<char> updateBytes;
  auto update = receive(*built, updateBytes);
  EXPECT_EQ(qenSharedObject::updateFromPacket(update.get()), receiver);
  manager.cleanUpdates();
  receiver->setHandler(0, f.handler.get());
  setSeconds(1003);
  EXPECT_FLOAT_EQ(receiver->getValue(), 70);
}

TEST_F(CombatTest, PoolStoredMidChangeRunsOnWithTheWallClock) {
  addClass(90, qenCombatPool::getClassMeta());
  const int64_t systemNow = static_cast<int64_t>(std::time(nullptr));
  struct Case {
    const char* name;
    float setTo, rate;
    double setAt;
    float expected;
  };
  // Saved at global time 100; loaded 30 wall-clock seconds later in a process whose clock reads 5000.
  const Case cases[] = {
      {"recovering", 10, 1, 100, 40},
      {"at rest, never started", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setSeconds(100);
    SetSecondsSinceEpoch(1000000);
    PoolFixture f(100, c.rate);
    f.pool->setValue(c.setTo, c.setAt);
    CPackedData image;
    f.pool->buildDatabasePacket(&image, true);
    EXPECT_EQ(f.pool->getChangeBeginTimePersistent(), c.setAt == 0 ? 0 : 1000000);

    SetSecondsSinceEpoch(1000030);
    setSeconds(5000);
    CPackedData reader(image.data(), static_cast<int>(image.size()));
    igSmartPointer<qenSharedObject> stored = qenSharedObject::createFromDatabase(&reader, true, false);
    auto* loaded = qenCombatPool::dynamicCast(stored.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(reader.GetGetIndex(), reader.size()) << "nothing is left unread";
    loaded->callPostReadFromDatabase();
    loaded->setHandler(0, f.handler.get());
    // One wall-clock second may pass between the two settings of the server clock.
    EXPECT_NEAR(loaded->getValue(), c.expected, 1.0f);
    EXPECT_DOUBLE_EQ(loaded->getChangeTimeDelta(), f.pool->getChangeTimeDelta());
  }
  SetSecondsSinceEpoch(systemNow);
}

TEST_F(CombatTest, SummaryBindsPoolsByIndexAndIgnoresIndexesOutside) {
  igSmartPointer<qenTestPoolHandler> handler = qenTestPoolHandler::_instantiateRef();
  handler->start = 30;
  handler->rate = 10;
  igSmartPointer<qenCombatPoolSummary> summary = qenCombatPoolSummary::_instantiateRef();
  setSeconds(50);
  summary->initialize(handler.get(), 3, false);
  ASSERT_EQ(summary->getPoolCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(summary->getPool(i)->getPoolIndex(), i);
    EXPECT_EQ(summary->getPool(i)->getParent(), summary->getPools());
  }
  setSeconds(52);
  EXPECT_FLOAT_EQ(summary->getPoolValue(1), 50);
  EXPECT_FLOAT_EQ(summary->adjustPoolValue(2, -20), -20);
  EXPECT_FLOAT_EQ(summary->getPoolValue(2), 30);
  for (int outside : {-1, 3}) {
    summary->setPoolValue(outside, 5);
    EXPECT_EQ(summary->getPoolValue(outside), 0.0f);
    EXPECT_EQ(summary->adjustPoolValue(outside, 5), 0.0f);
    EXPECT_EQ(summary->getMaxPoolValue(outside, false), 0.0f);
    EXPECT_EQ(summary->getPoolValuePct(outside, false), 0.0f);
  }

  // Rebinding keeps the values; reinitialising with no pools leaves every index outside.
  igSmartPointer<qenTestPoolHandler> other = qenTestPoolHandler::_instantiateRef();
  other->rate = 10;
  summary->setHandler(other.get());
  EXPECT_EQ(summary->getPool(0)->getHandler(), other.get());
  EXPECT_FLOAT_EQ(summary->getPoolValue(1), 50);
  summary->initialize(handler.get(), 0, false);
  EXPECT_EQ(summary->getPoolCount(), 0);
  EXPECT_EQ(summary->getPoolValue(0), 0.0f);
}

TEST_F(CombatTest, PoolForgetsAHandlerThatIsGone) {
  igSmartPointer<qenCombatPool> pool = qenCombatPool::_instantiateRef();
  {
    igSmartPointer<qenTestPoolHandler> handler = qenTestPoolHandler::_instantiateRef();
    pool->initialize(0, handler.get(), 0.0);
    pool->setValue(20, 0.0);
  }
  EXPECT_EQ(pool->getHandler(), nullptr);
  EXPECT_EQ(pool->getValue(1.0), 0.0f) << "an unbound pool's maximum is 0";
}

}  // namespace combatPoolsTest
