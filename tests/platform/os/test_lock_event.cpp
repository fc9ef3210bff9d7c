#include "platform/os/Event.h"
#include "platform/os/Locks.h"
#include "platform/os/Win32Types.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace lockEventTest {

bool tryFromOtherThread(qplat::CriticalSection& cs) {
  bool got = false;
  std::thread([&] {
    got = cs.tryEnter();
    if (got) cs.leave();
  }).join();
  return got;
}

TEST(CriticalSection, IsReentrantAndHeldUntilEveryEnterIsLeft) {
  qplat::CriticalSection cs;
  cs.enter();
  EXPECT_TRUE(cs.tryEnter());
  {
    qplat::ScopedLock nested(cs);
    EXPECT_FALSE(tryFromOtherThread(cs));
  }
  cs.leave();
  EXPECT_FALSE(tryFromOtherThread(cs));  // one enter still outstanding
  cs.leave();
  EXPECT_TRUE(tryFromOtherThread(cs));
}

TEST(CriticalSection, Win32StructHoldsARecursiveMutex) {
  qplat::CRITICAL_SECTION section;
  std::lock_guard<std::recursive_mutex> outer(section.m);
  std::lock_guard<std::recursive_mutex> inner(section.m);
  static_assert(sizeof(qplat::DWORD) == 4 && sizeof(qplat::BOOL) == 4 && sizeof(qplat::RECT) == 16);
}

TEST(Event, WaitTimesOutUnlessSignalled) {
  qplat::Event unset(false, false);
  EXPECT_FALSE(unset.wait(0));
  EXPECT_FALSE(unset.wait(10));

  qplat::Event autoSet(false, true);
  EXPECT_TRUE(autoSet.wait(0));
  EXPECT_FALSE(autoSet.wait(0));  // consumed by the first wait

  qplat::Event manualSet(true, true);
  EXPECT_TRUE(manualSet.wait(0));
  EXPECT_TRUE(manualSet.wait(0));  // stays set
  manualSet.reset();
  EXPECT_FALSE(manualSet.wait(0));
}

// Starts `n` waiters on `event`, each waiting up to `ms`; returns how many saw the signal
// after one set().
int waitersReleasedBySingleSet(qplat::Event& event, int n, uint32_t ms) {
  std::atomic<int> started{0}, released{0};
  std::vector<std::thread> waiters;
  for (int i = 0; i < n; ++i)
    waiters.emplace_back([&] {
      ++started;
      if (event.wait(ms)) ++released;
    });
  while (started.load() < n) std::this_thread::yield();
  // Give the waiters time to block; a waiter that has not blocked yet still sees the signal.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  event.set();
  for (auto& t : waiters) t.join();
  return released.load();
}

TEST(Event, AutoResetReleasesOneWaiterManualResetReleasesAll) {
  qplat::Event autoEvent(false, false);
  EXPECT_EQ(waitersReleasedBySingleSet(autoEvent, 3, 300), 1);
  EXPECT_FALSE(autoEvent.wait(0));

  qplat::Event manualEvent(true, false);
  EXPECT_EQ(waitersReleasedBySingleSet(manualEvent, 3, qplat::kInfinite), 3);
  EXPECT_TRUE(manualEvent.wait(0));
}

TEST(Event, NamedEventIsOneObjectPerNameAcrossThreads) {
  qplat::Event& first = qplat::namedEvent("WorkerThreadEvent", false);
  qplat::Event* fromThread = nullptr;
  std::thread([&] { fromThread = &qplat::namedEvent("WorkerThreadEvent", false); }).join();
  EXPECT_EQ(&first, fromThread);
  EXPECT_NE(&first, &qplat::namedEvent("workerthreadevent", false));  // names are exact

  first.set();
  EXPECT_TRUE(fromThread->wait(0));
  EXPECT_FALSE(first.wait(0));
}

}  // namespace lockEventTest
