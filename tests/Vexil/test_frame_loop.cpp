#include <gtest/gtest.h>

#include "Vexil/app/VexilFrameLoop.h"
#include "tests/support/LogCapture.h"

using namespace Zez::Qen;

namespace frameLoopTest {
constexpr int64_t kMs = 1000000;

TEST(FramePeriod, FromTheMaximumFrameRate) {
  LogCapture capture;
  struct Case {
    int32_t rate;
    int64_t period;
    bool warned;
  };
  const Case cases[] = {
      {50, 20 * kMs, false}, {30, 33333333, false}, {1, 1000 * kMs, false}, {0, 20 * kMs, true}, {-7, 20 * kMs, true}};
  for (const Case& c : cases) {
    LogCapture::lines().clear();
    EXPECT_EQ(computeFramePeriod(c.rate), c.period) << c.rate;
    EXPECT_EQ(LogCapture::count(LogSevWarning), c.warned ? 1 : 0) << c.rate;
  }
}

TEST(FramePacer, FirstIterationNeverSleepsAndVisibleFramesAreCapped) {
  FramePacer pacer(20 * kMs);
  // The previous time starts at 0, so the first visible iteration owes nothing.
  FrameStep first = pacer.step(5 * kMs, true);
  EXPECT_EQ(first.sleepMs, -1);
  EXPECT_TRUE(first.render);

  // 7.5 ms after the last frame: sleep the rest of the period, truncated to whole ms.
  FrameStep capped = pacer.step(12500000, true);
  EXPECT_EQ(capped.sleepMs, 12);
  EXPECT_TRUE(capped.render);

  // Less than one millisecond left sleeps 0 ms.
  FrameStep almost = pacer.step(12500000 + 19500000, true);
  EXPECT_EQ(almost.sleepMs, 0);

  // A frame that took longer than the period renders at once.
  FrameStep late = pacer.step(12500000 + 19500000 + 25 * kMs, true);
  EXPECT_EQ(late.sleepMs, -1);
  EXPECT_TRUE(late.render);
}

TEST(FramePacer, HiddenWindowSleeps30MsRendersNothingAndAccumulates) {
  FramePacer pacer(20 * kMs);
  int64_t now = 0;
  for (int i = 0; i < 33; ++i) {
    now += 30 * kMs;
    FrameStep step = pacer.step(now, false);
    EXPECT_EQ(step.sleepMs, kHiddenSleepMs);
    EXPECT_FALSE(step.render);
  }
  // 33 hidden iterations of 30 ms fill about one second: about 33 pulses a second.
  EXPECT_NEAR(static_cast<double>(now) / 1e9, 1.0, 0.02);
  // Time spent hidden counts, so the first visible frame renders without sleeping.
  FrameStep visible = pacer.step(now + kMs, true);
  EXPECT_EQ(visible.sleepMs, -1);
  EXPECT_TRUE(visible.render);
}

}  // namespace frameLoopTest
