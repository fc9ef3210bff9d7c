#include "platform/os/Clock.h"
#include "platform/os/Thread.h"

#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <set>
#include <thread>
#include <vector>

namespace clockThreadTest {

TEST(Clock, MonotonicSourcesAgreeAndNeverGoBack) {
  EXPECT_EQ(qplat::queryPerformanceFrequency(), 1'000'000'000);
  int64_t last = qplat::monotonicNanoseconds();
  for (int i = 0; i < 1000; ++i) {
    const int64_t now = qplat::queryPerformanceCounter();
    ASSERT_GE(now, last);
    last = now;
  }
  // The tick count is the same clock in milliseconds, cut to 32 bits.
  const int64_t before = qplat::monotonicNanoseconds();
  const uint32_t ticks = qplat::getTickCount();
  const int64_t after = qplat::monotonicNanoseconds();
  EXPECT_GE(ticks, static_cast<uint32_t>(static_cast<uint64_t>(before / 1'000'000)));
  EXPECT_LE(ticks, static_cast<uint32_t>(static_cast<uint64_t>(after / 1'000'000)));
  // The coarse tick runs behind the precise one by at most the kernel's tick.
  const uint32_t coarse = qplat::getTickCountCoarse();
  EXPECT_LE(coarse, qplat::getTickCount());
  EXPECT_LT(qplat::getTickCount() - coarse, 100u);
}

TEST(Clock, SleepWaitsAtLeastTheTimeAndZeroOnlyYields) {
  const int64_t start = qplat::monotonicNanoseconds();
  qplat::sleepMilliseconds(0);
  qplat::sleepMilliseconds(20);
  EXPECT_GE(qplat::monotonicNanoseconds() - start, 20'000'000);
}

TEST(Thread, IdsAreKernelIdsDistinctPerThread) {
  EXPECT_EQ(qplat::currentProcessId(), static_cast<uint32_t>(getpid()));
  EXPECT_EQ(qplat::currentThreadId(), static_cast<uint32_t>(syscall(SYS_gettid)));

  std::vector<uint32_t> ids(4);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < ids.size(); ++i) threads.emplace_back([&ids, i] { ids[i] = qplat::currentThreadId(); });
  for (auto& t : threads) t.join();
  std::set<uint32_t> unique(ids.begin(), ids.end());
  unique.insert(qplat::currentThreadId());
  EXPECT_EQ(unique.size(), ids.size() + 1);
}

}  // namespace clockThreadTest
