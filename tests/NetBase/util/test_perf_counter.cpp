#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetBase/logger/Logger.h"
#include "NetBase/util/PerfCounter.h"

namespace perfCounterTest {

// Time is driven by hand: a nanosecond counter and a millisecond tick count.
int64_t g_counter = 0;
uint32_t g_ticks = 0;
int64_t g_frequency = 1'000'000'000;
int64_t perfFakeCounter() { return g_counter; }
int64_t perfFakeFrequency() { return g_frequency; }
uint32_t perfFakeTicks() { return g_ticks; }

std::vector<std::string> g_perfCounterLines;
void capturePerfCounter(LogItemSeverityLevel, int32_t, const char* message, int32_t, const char*) {
  g_perfCounterLines.push_back(message);
}

class PerfCounterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_counter = 5'000'000'000;
    g_ticks = 0;
    g_frequency = 1'000'000'000;
    setPerfTimeSources(perfFakeCounter, perfFakeFrequency, perfFakeTicks);
    // debuglog reaches files and the database function; only the latter is used here.
    logger.setLogLocationMask(kLogLocationDatabase);
    logger.setDBLogFunction(capturePerfCounter);
    theLogger = &logger;
    g_perfCounterLines.clear();
  }
  void TearDown() override {
    theLogger = nullptr;
    setPerfTimeSources(nullptr, nullptr, nullptr);
    gFrameEventLog.cleanup();
  }

  Logger logger{"Test", "log"};
};

TEST_F(PerfCounterTest, LogCounterWritesOnlyStretchesThatReachTheThreshold) {
  logger.SetConditional(Log::PerfCounter, LogSevInfo);
  const struct {
    int64_t elapsedNs;
    const char* expected;  // null: nothing written
  } cases[] = {
      {9'600'000, nullptr},
      {9'999'999, nullptr},
      {10'000'000, "PerfCounter: All Pulses time=10.0000 ms"},
      {10'200'000, "PerfCounter: All Pulses time=10.2000 ms"},
  };
  for (const auto& c : cases) {
    g_perfCounterLines.clear();
    {
      PerfLogCounter counter("All Pulses", Log::PerfCounter, 10);
      g_counter += c.elapsedNs;
    }
    SCOPED_TRACE(c.elapsedNs);
    if (c.expected) {
      ASSERT_EQ(g_perfCounterLines.size(), 1u);
      EXPECT_EQ(g_perfCounterLines[0], c.expected);
    } else {
      EXPECT_TRUE(g_perfCounterLines.empty());
    }
  }
}

TEST_F(PerfCounterTest, LogCounterStaysSilentUnlessInfoWasOnWhenItStarted) {
  {
    PerfLogCounter counter("late", Log::PerfCounter, 0);  // warning level: not started
    logger.SetConditional(Log::PerfCounter, LogSevDetail);
    g_counter += 50'000'000;
  }
  EXPECT_TRUE(g_perfCounterLines.empty());
  {
    PerfLogCounter counter("squelched", Log::PerfCounter, 0);
    g_counter += 50'000'000;
    logger.setBSquelchLogger(true);
  }
  EXPECT_TRUE(g_perfCounterLines.empty());
  logger.setBSquelchLogger(false);
  {
    PerfLogCounter counter("lowered", Log::PerfCounter, 0);
    logger.SetConditional(Log::PerfCounter, LogSevWarning);
    g_counter += 50'000'000;
  }
  EXPECT_TRUE(g_perfCounterLines.empty());
}

TEST_F(PerfCounterTest, CountersAddElapsedTimeToTheTotal) {
  uint32_t ticksTotal = 5;
  g_ticks = 0xFFFFFFF0u;  // the tick count wraps inside the stretch
  {
    PerfCounter counter(ticksTotal);
    g_ticks = 0x10;
  }
  EXPECT_EQ(ticksTotal, 5u + 32u);

  uint32_t msTotal = 0, rawTotal = 0;
  {
    PrecisionPerfCounter ms(msTotal);
    PrecisionPerfCounter raw(rawTotal, true);
    g_counter += 2'999'999;
  }
  EXPECT_EQ(msTotal, 2u);
  EXPECT_EQ(rawTotal, 2'999'999u);
}

TEST_F(PerfCounterTest, DivisorsFollowTheCounterFrequency) {
  FrameEventLogger::init();
  EXPECT_EQ(FrameEventLogger::sm_uDivisor, 1'000'000u);
  EXPECT_EQ(FrameEventLogger::sm_uSecondsDivisor, 1'000'000'000u);
  g_frequency = 0;
  setPerfTimeSources(perfFakeCounter, perfFakeFrequency, perfFakeTicks);
  FrameEventLogger::init();
  EXPECT_EQ(FrameEventLogger::sm_uDivisor, 1u);
  EXPECT_EQ(FrameEventLogger::sm_uSecondsDivisor, 0u);
}

TEST_F(PerfCounterTest, FrameEventLogKeepsTheNewestEntriesAndDumpsOldestFirst) {
  gFrameEventLog.init(3);
  gFrameEventLog.LogEvent("a", 1);
  gFrameEventLog.LogEvent("b", 2);
  gFrameEventLog.LogEvent("c", 3);
  gFrameEventLog.LogEvent("LongEventName", 4);
  gFrameEventLog.LogEvent("e", 5);
  gFrameEventLog.DumpLog(-1);
  EXPECT_EQ(g_perfCounterLines, (std::vector<std::string>{"c: 3", "LongEve: 4", "e: 5"}));
}

TEST_F(PerfCounterTest, FrameEventLogDumpsBackToTheRequestedFrameMarker) {
  gFrameEventLog.init(8);
  for (const char* name : {"FRStart", "x", "FRStart", "y", "z", "FRStart", "w"}) gFrameEventLog.LogEvent(name, 0);
  const struct {
    int frames;
    std::vector<std::string> expected;
  } cases[] = {
      {1, {"FRStart: 0", "w: 0"}},
      {2, {"FRStart: 0", "y: 0", "z: 0", "FRStart: 0", "w: 0"}},
      {4, {}},  // fewer markers than asked for
      {0, {}},
  };
  for (const auto& c : cases) {
    g_perfCounterLines.clear();
    gFrameEventLog.DumpLog(c.frames);
    EXPECT_EQ(g_perfCounterLines, c.expected) << c.frames;
  }
}

TEST_F(PerfCounterTest, FrameEventLoggerRecordsWholeMilliseconds) {
  gFrameEventLog.init(2);
  {
    FrameEventLogger frame("render");
    g_counter += 7'900'000;
  }
  gFrameEventLog.DumpLog(-1);
  EXPECT_EQ(g_perfCounterLines, (std::vector<std::string>{": 0", "render: 7"}));
  gFrameEventLog.cleanup();
  gFrameEventLog.LogEvent("ignored", 1);  // no ring: nothing happens
  EXPECT_EQ(gFrameEventLog.m_records, nullptr);
}

}  // namespace perfCounterTest
