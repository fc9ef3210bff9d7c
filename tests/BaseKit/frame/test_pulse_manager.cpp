#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/support/LogCapture.h"
#include "NetBase/util/PerfCounter.h"
#include "BaseKit/config/qenIniRegistry.h"
#include "PulseTestObjects.h"
#include "TempDir.h"
#include "platform/engine/io/igRegistry.h"

using namespace Zez;
using namespace Zez::Qen;

namespace pulseManagerTest {

using Events = std::vector<std::string>;

class PulseManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pulseTestEvents().clear();
    qenPulseManager::init();
    manager = qenPulseManager::getInstance();
  }
  void TearDown() override {
    qenPulseManager::cleanup();
    qenPulseConfig::cleanup();
    setPerfTimeSources(nullptr, nullptr, nullptr);
    pulseTestEvents().clear();
  }
  static Events take() { return std::exchange(pulseTestEvents(), {}); }

  LogCapture log;
  qenPulseManager* manager = nullptr;
};

TEST_F(PulseManagerTest, EveryFrameIntervalGetsTheFrameTimeAndTheFirstPulseGetsAllOfNow) {
  ASSERT_NE(manager, nullptr);
  EXPECT_STREQ(qenPulseManager::getIntervalName(0), "Every Frame");
  auto a = makePulseObject("a");
  manager->registerPulse(a, 0);
  EXPECT_TRUE(a->isPulseRegistered(0));
  manager->pulse(5.0, nullptr);
  manager->pulse(5.25, nullptr);
  EXPECT_EQ(take(), (Events{"pulse a 0 5", "post a 0", "pulse a 0 0.25", "post a 0"}));
}

TEST_F(PulseManagerTest, PeriodicIntervalFiresWithTheRealLapseAndDropsTheExcess) {
  const uint8_t half = qenPulseManager::createNewInterval(0.5f, "Half");
  ASSERT_EQ(half, 1);
  auto a = makePulseObject("a");
  manager->registerPulse(a, half);
  manager->pulse(0.0, nullptr);
  const double steps[] = {0.2, 0.4, 0.6};
  for (double t : steps) manager->pulse(t, nullptr);
  EXPECT_EQ(take(), (Events{"pulse a 1 0.6", "post a 1"}));
  EXPECT_FALSE(LogCapture::contains("Pulse Half took 0.60 seconds; expected 0.50"));
  // Nothing carried over: the next firing needs a whole period again.
  manager->pulse(0.9, nullptr);
  EXPECT_TRUE(take().empty());
  manager->pulse(2.0, nullptr);
  EXPECT_EQ(take(), (Events{"pulse a 1 1.4", "post a 1"}));
  EXPECT_TRUE(LogCapture::contains("Pulse Half took 1.40 seconds; expected 0.50"));
  // A disabled interval does nothing.
  manager->getInstance()->getIntervals()->get(half)->setIsEnabled(false);
  manager->pulse(3.0, nullptr);
  EXPECT_TRUE(take().empty());
}

TEST_F(PulseManagerTest, IntervalIdsRunFrom0To61AndNamesAreFoundIgnoringCase) {
  EXPECT_EQ(qenPulseManager::createNewInterval(1.0f, "Slow"), 1);
  EXPECT_EQ(qenPulseManager::createNewInterval(2.0f, "slow"), 2);
  EXPECT_EQ(manager->findInterval("SLOW"), 1);
  EXPECT_EQ(manager->findInterval("missing"), qenPulseObject::InvalidInterval);
  for (int i = 3; i < 62; ++i) EXPECT_EQ(qenPulseManager::createNewInterval(1.0f, "x"), i);
  EXPECT_EQ(qenPulseManager::createNewInterval(1.0f, "one too many"), qenPulseObject::InvalidInterval);
  EXPECT_TRUE(LogCapture::contains("qenPulseManager::createInterval too many pulse intervals registered"));
  EXPECT_STREQ(qenPulseManager::getIntervalName(61), "x");
  EXPECT_STREQ(qenPulseManager::getIntervalName(62), "unknown");

  qenPulseManager::cleanup();
  EXPECT_EQ(qenPulseManager::getInstance(), nullptr);
  EXPECT_EQ(qenPulseManager::createNewInterval(1.0f, "late"), qenPulseObject::InvalidInterval);
  EXPECT_STREQ(qenPulseManager::getIntervalName(0), "unknown");
  auto a = makePulseObject("a");
  qenPulseManager::registerPulseSafe(a, 0);  // no manager: ignored
  EXPECT_EQ(a->getPulseIntervals(), 0u);
}

TEST_F(PulseManagerTest, RegistrationIsOneBitPerIntervalAndInvalidIdsAreRefused) {
  const uint8_t slow = qenPulseManager::createNewInterval(1.0f, "Slow");
  auto a = makePulseObject("a");
  manager->registerPulse(a, 0);
  manager->registerPulse(a, 0);
  EXPECT_TRUE(LogCapture::contains("Unable to add qenTestPulseObject (0x" + [&] {
    char t[16];
    std::snprintf(t, sizeof t, "%08x", static_cast<unsigned>(reinterpret_cast<uintptr_t>(a.get())));
    return std::string(t);
  }() + ") at interval Every Frame (0)"));
  manager->registerPulse(a, slow);
  EXPECT_EQ(a->getPulseIntervals(), 0b11u);
  manager->registerPulse(a, qenPulseObject::InvalidInterval);
  EXPECT_TRUE(LogCapture::contains("trying to register a qenTestPulseObject with an invalid type id"));
  manager->unregisterPulse(a, 200);
  EXPECT_TRUE(LogCapture::contains("trying to unregister a qenTestPulseObject with an invalid type id"));
  manager->registerPulse(nullptr, 0);
  manager->unregisterObject(a);
  EXPECT_EQ(a->getPulseIntervals(), 0u);
  manager->pulse(10.0, nullptr);
  EXPECT_TRUE(take().empty());
}

TEST_F(PulseManagerTest, HolesKeepIndexesStableAndChangesDuringAPassAreSafe) {
  auto a = makePulseObject("a"), b = makePulseObject("b"), c = makePulseObject("c");
  auto d = makePulseObject("d"), e = makePulseObject("e");
  for (auto* o : {a.get(), b.get(), c.get()}) manager->registerPulse(o, 0);
  // While pulsed, a drops b (not yet called), d fills b's slot after a, and e is appended
  // beyond the slot count the pass started with.
  a->onPulse = [&](qenTestPulseObject*) {
    manager->unregisterPulse(b, 0);
    manager->registerPulse(d, 0);
    manager->registerPulse(e, 0);
  };
  manager->pulse(1.0, nullptr);
  EXPECT_EQ(take(), (Events{"pulse a 0 1", "post a 0", "pulse d 0 1", "post d 0", "pulse c 0 1", "post c 0"}));
  a->onPulse = nullptr;
  // Removing c leaves a hole at 2; the next addition takes it, so e keeps index 3.
  manager->unregisterPulse(c, 0);
  manager->registerPulse(b, 0);
  manager->pulse(2.0, nullptr);
  EXPECT_EQ(take(), (Events{"pulse a 0 1", "post a 0", "pulse d 0 1", "post d 0", "pulse b 0 1", "post b 0",
                            "pulse e 0 1", "post e 0"}));
}

TEST_F(PulseManagerTest, ReleasingAnObjectTakesItOffEveryIntervalAndTimer) {
  auto keep = makePulseObject("keep");
  manager->registerPulse(keep, 0);
  {
    auto gone = makePulseObject("gone");
    manager->registerPulse(gone, 0);
    qenPulseManager::registerForTimer(gone, 0.0f, 1.0f);
    manager->pulse(0.5, nullptr);  // the timer becomes active
  }
  take();
  manager->pulse(2.0, nullptr);
  EXPECT_EQ(take(), (Events{"pulse keep 0 1.5", "post keep 0"}));
  EXPECT_EQ(manager->getTimers()->getCount(), 0);
}

TEST_F(PulseManagerTest, TimersFireOnceLatestExpiryFirstWithTheTimeSinceTheirStart) {
  auto a = makePulseObject("a"), b = makePulseObject("b"), late = makePulseObject("late");
  qenPulseManager::registerForTimer(a, 1.0f, 1.0f);  // due at 2
  qenPulseManager::registerForTimer(b, 1.5f, 1.0f);  // due at 2.5
  qenPulseManager::registerForTimer(late, 1.0f, 5.0f);
  EXPECT_TRUE(a->isTimerRegistered());
  manager->pulse(1.0, nullptr);
  EXPECT_EQ(manager->getTimers()->getCount(), 3);
  EXPECT_TRUE(take().empty());
  manager->pulse(3.0, nullptr);
  EXPECT_EQ(take(), (Events{"timer b 1.5", "timer a 2"}));
  EXPECT_FALSE(a->isTimerRegistered());
  manager->pulse(4.0, nullptr);
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(manager->getTimers()->getCount(), 1);
  EXPECT_TRUE(late->isTimerRegistered());
}

TEST_F(PulseManagerTest, NonPositiveDelayFiresAtOnceAndASecondTimerKeepsTheFirst) {
  auto a = makePulseObject("a");
  qenPulseManager::registerForTimer(a, 3.0f, 0.0f);
  EXPECT_EQ(take(), (Events{"timer a 0"}));
  EXPECT_FALSE(a->isTimerRegistered());
  qenPulseManager::registerForTimer(a, 0.0f, 1.0f);
  qenPulseManager::registerForTimer(a, 0.0f, 9.0f);
  EXPECT_TRUE(LogCapture::contains("Object tried to register for two timers at once"));
  manager->pulse(1.0, nullptr);
  EXPECT_EQ(take(), (Events{"timer a 1"}));
}

TEST_F(PulseManagerTest, CancellingInTheSameFrame) {
  auto a = makePulseObject("a");
  // Cancelled before it was ever added.
  qenPulseManager::registerForTimer(a, 0.0f, 1.0f);
  qenPulseManager::unregisterTimer(a);
  EXPECT_EQ(manager->getTimersToAdd()->getCount(), 0);
  EXPECT_FALSE(a->isTimerRegistered());
  // Cancelling an active timer and registering anew leaves only the new one.
  qenPulseManager::registerForTimer(a, 0.0f, 1.0f);
  manager->pulse(0.5, nullptr);
  qenPulseManager::unregisterTimer(a);
  qenPulseManager::registerForTimer(a, 0.5f, 3.0f);
  manager->pulse(2.0, nullptr);
  EXPECT_TRUE(take().empty());
  ASSERT_EQ(manager->getTimers()->getCount(), 1);
  EXPECT_FLOAT_EQ(manager->getTimers()->get(0)->_timeout, 3.5f);
  manager->pulse(4.0, nullptr);
  EXPECT_EQ(take(), (Events{"timer a 3.5"}));
  // Not registered: only a note.
  qenPulseManager::unregisterTimer(a);
  EXPECT_EQ(manager->getTimerObjectsToRemove()->getCount(), 0);
}

TEST_F(PulseManagerTest, TimerCancelledByAnotherTimerInTheSameWalkDoesNotFire) {
  auto a = makePulseObject("a"), b = makePulseObject("b");
  qenPulseManager::registerForTimer(a, 0.0f, 1.0f);
  qenPulseManager::registerForTimer(b, 0.0f, 2.0f);  // later expiry: fires first
  b->onTimer = [&](qenTestPulseObject*) {
    qenPulseManager::unregisterTimer(a);
    qenPulseManager::registerForTimer(b, 3.0f, 1.0f);  // re-entrant registration from a callback
  };
  manager->pulse(0.0, nullptr);
  manager->pulse(3.0, nullptr);
  EXPECT_EQ(take(), (Events{"timer b 3"}));
  b->onTimer = nullptr;
  manager->pulse(4.0, nullptr);
  EXPECT_EQ(take(), (Events{"timer b 1"}));
  EXPECT_EQ(manager->getTimers()->getCount(), 0);
}

TEST_F(PulseManagerTest, TimersCanBeRegisteredAndCancelledFromOtherThreads) {
  constexpr int kThreads = 4, kPerThread = 50;
  std::vector<igSmartPointer<qenTestPulseObject>> objects;
  for (int i = 0; i < kThreads * kPerThread; ++i) objects.push_back(makePulseObject("t"));
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        qenPulseObject* o = objects[static_cast<size_t>(t * kPerThread + i)];
        qenPulseManager::registerForTimer(o, 0.0f, 1.0f);
        if (i % 2) qenPulseManager::unregisterTimer(o);
      }
    });
  }
  for (auto& th : threads) th.join();
  manager->pulse(2.0, nullptr);
  int fired = 0;
  for (auto& o : objects) fired += o->timers;
  EXPECT_EQ(fired, kThreads * kPerThread / 2);
}

TEST_F(PulseManagerTest, TheCallersLockIsHeldAroundEveryCallback) {
  CRITICAL_SECTION lock;
  auto a = makePulseObject("a");
  std::vector<bool> heldElsewhere;
  auto probe = [&](qenTestPulseObject*) {
    std::thread other([&] {
      const bool got = lock.m.try_lock();
      if (got) lock.m.unlock();
      heldElsewhere.push_back(!got);
    });
    other.join();
  };
  a->onPulse = probe;
  a->onTimer = probe;
  manager->registerPulse(a, 0);
  qenPulseManager::registerForTimer(a, 0.0f, 1.0f);
  manager->pulse(2.0, &lock);
  EXPECT_EQ(heldElsewhere, (std::vector<bool>{true, true}));
}

std::atomic<uint32_t> g_pulseTestTicks{0};
uint32_t pulseTestTickCount() { return g_pulseTestTicks.load(); }

TEST_F(PulseManagerTest, StaggeredIntervalsNeedAConfiguration) {
  EXPECT_EQ(qenPulseManager::createStaggeredInterval(1.0f, 0.01f, "zones"), qenPulseObject::InvalidInterval);
  EXPECT_TRUE(LogCapture::contains("qenPulseConfig has not been initialized yet."));
  igSmartPointer<qenPulseConfig> config = qenPulseConfig::_instantiateRef();
  config->setDisableStaggeredInterval(true);
  qenPulseConfig::initialize(config);
  const uint8_t plain = qenPulseManager::createStaggeredInterval(1.0f, 0.01f, "zones");
  ASSERT_EQ(plain, 1);
  EXPECT_EQ(qenStaggeredPulseInterval::dynamicCast(manager->getIntervals()->get(plain)), nullptr);
  config->setDisableStaggeredInterval(false);
  const uint8_t staggered = qenPulseManager::createStaggeredInterval(1.0f, 0.0125f, "zones");
  auto* interval = qenStaggeredPulseInterval::dynamicCast(manager->getIntervals()->get(staggered));
  ASSERT_NE(interval, nullptr);
  EXPECT_EQ(interval->getAllowableProcessTime(), 12);
  EXPECT_EQ(manager->findInterval("zones"), plain);
}

TEST_F(PulseManagerTest, TheConfigurationIsReadOnceFromItsIniSection) {
  TempDir dir;
  dir.write("empty.ini", "[Other]\nx = 1\n");
  dir.write("pulse.ini", "[qenPulseConfig]\ndisableStaggeredInterval = true\n");
  auto empty = createInsensitiveRegistry();
  ASSERT_TRUE(empty->load(dir.file("empty.ini").c_str(), "."));
  EXPECT_FALSE(qenPulseConfig::initialize(empty.get()));  // no section: nothing installed
  EXPECT_FALSE(qenPulseConfig::getInstance());
  auto registry = createInsensitiveRegistry();
  ASSERT_TRUE(registry->load(dir.file("pulse.ini").c_str(), "."));
  EXPECT_TRUE(qenPulseConfig::initialize(registry.get()));
  ASSERT_TRUE(qenPulseConfig::getInstance());
  EXPECT_TRUE(qenPulseConfig::getInstance()->getDisableStaggeredInterval());
  qenPulseConfig* installed = qenPulseConfig::getInstance();
  EXPECT_TRUE(qenPulseConfig::initialize(empty.get()));  // one is installed already
  EXPECT_EQ(qenPulseConfig::getInstance().get(), installed);
}

TEST_F(PulseManagerTest, StaggeredIntervalResumesWhereItsTimeBudgetRanOut) {
  setPerfTimeSources(nullptr, nullptr, &pulseTestTickCount);
  g_pulseTestTicks = 1000;
  igSmartPointer<qenPulseConfig> config = qenPulseConfig::_instantiateRef();
  qenPulseConfig::initialize(config);
  const uint8_t id = qenPulseManager::createStaggeredInterval(1.0f, 0.025f, "zones");
  std::vector<igSmartPointer<qenTestPulseObject>> objects;
  for (int i = 0; i < 5; ++i) {
    objects.push_back(makePulseObject(std::to_string(i)));
    objects.back()->onPulse = [](qenTestPulseObject*) { g_pulseTestTicks += 10; };  // 10 ms each
    manager->registerPulse(objects.back(), id);
  }
  auto pulsedTags = [] {
    std::string tags;
    for (const auto& e : take())
      if (e.rfind("pulse", 0) == 0) tags += e.substr(6, 1);
    return tags;
  };
  manager->pulse(0.0, nullptr);  // new objects are due at once; 25 ms allow three
  EXPECT_EQ(pulsedTags(), "012");
  EXPECT_EQ(qenStaggeredPulseInterval::dynamicCast(manager->getIntervals()->get(id))->getCurrentIndex(), 3);
  manager->pulse(0.1, nullptr);
  EXPECT_EQ(pulsedTags(), "34");  // 0 is not due again yet
  EXPECT_TRUE(LogCapture::contains("zones - pulsed 2/5 objects before running out of objects needing a pulse."));
  // A hole is skipped; a new object in it is pulsed when the pass reaches it.
  manager->unregisterPulse(objects[1], id);
  auto late = makePulseObject("L");
  late->onPulse = objects[0]->onPulse;
  manager->registerPulse(late, id);
  manager->pulse(0.2, nullptr);
  EXPECT_EQ(pulsedTags(), "");  // the pass starts on 0, which is not due
  manager->pulse(1.2, nullptr);
  EXPECT_EQ(pulsedTags(), "0L2");
  EXPECT_TRUE(LogCapture::contains("zones - pulsed 3/5 objects before running out of time."));
  // Each object got the time accumulated on its own slot.
  EXPECT_FLOAT_EQ(objects[0]->lastElapsed, 1.2f);
  EXPECT_FLOAT_EQ(objects[2]->lastElapsed, 1.2f);
}

}  // namespace pulseManagerTest
