#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BaseKit/frame/qenWorkerThread.h"
#include "tests/support/LogCapture.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

struct WorkerTestLog {
  std::mutex mutex;
  std::vector<std::string> processed;  // worker thread
  std::vector<std::string> delivered;  // main thread
};
WorkerTestLog& workerTestLog() {
  static WorkerTestLog log;
  return log;
}

class qenTestWorkItem : public qenThreadWorkItem {
  IG_DECLARE_CLASS(qenTestWorkItem, qenThreadWorkItem)
 public:
  std::string tag;
  std::shared_future<void> gate;  // processing waits for it when set
  bool withResult = true;
  std::thread::id processedOn;

  void processRequest(qenWorkerThread* worker) override {
    if (gate.valid()) gate.wait();
    processedOn = std::this_thread::get_id();
    {
      std::lock_guard<std::mutex> lock(workerTestLog().mutex);
      workerTestLog().processed.push_back(tag);
    }
    if (withResult) worker->addResult(this);
  }
  void deliverResult() override { workerTestLog().delivered.push_back(tag); }
};
IG_IMPLEMENT_CLASS(qenTestWorkItem, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestWorkItem)

class qenTestCargo : public igObject {
  IG_DECLARE_CLASS(qenTestCargo, igObject)
};
IG_IMPLEMENT_CLASS(qenTestCargo, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestCargo)

class qenTestRum : public qenTestCargo {
  IG_DECLARE_CLASS(qenTestRum, qenTestCargo)
};
IG_IMPLEMENT_CLASS(qenTestRum, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestRum)

class qenTestSpicedRum : public qenTestRum {
  IG_DECLARE_CLASS(qenTestSpicedRum, qenTestRum)
};
IG_IMPLEMENT_CLASS(qenTestSpicedRum, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestSpicedRum)

class qenTestCargoLabel : public qenWrapper {
  IG_DECLARE_CLASS(qenTestCargoLabel, qenWrapper)
 public:
  igObject* wrapped = nullptr;
  void setWrappedObject(igObject* object) override { wrapped = object; }
};
IG_IMPLEMENT_CLASS(qenTestCargoLabel, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestCargoLabel)

class qenTestRumLabel : public qenTestCargoLabel {
  IG_DECLARE_CLASS(qenTestRumLabel, qenTestCargoLabel)
};
IG_IMPLEMENT_CLASS(qenTestRumLabel, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestRumLabel)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace workerThreadTest {

using Tags = std::vector<std::string>;

igSmartPointer<qenTestWorkItem> item(const std::string& tag) {
  igSmartPointer<qenTestWorkItem> i = qenTestWorkItem::_instantiateRef();
  i->tag = tag;
  return i;
}

// Waits (bounded) until the worker holds `count` undelivered results.
bool waitForResults(qenWorkerThread* worker, int count) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    if (worker->getResults()->getCount() >= count) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

class WorkerThreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    workerTestLog().processed.clear();
    workerTestLog().delivered.clear();
    qenPulseManager::init();
    worker = qenWorkerThread::_instantiateRef();
  }
  void TearDown() override {
    worker->shutdown();
    worker = nullptr;
    qenPulseManager::cleanup();
  }
  Tags delivered() { return std::exchange(workerTestLog().delivered, {}); }

  LogCapture log;
  igSmartPointer<qenWorkerThread> worker;
};

TEST_F(WorkerThreadTest, ResultsComeBackInOrderOnThePulseAfterTheyWereAdded) {
  ASSERT_TRUE(worker->initialize());
  EXPECT_TRUE(worker->isPulseRegistered(0));
  std::promise<void> open;
  auto first = item("a");
  first->gate = open.get_future().share();
  EXPECT_EQ(worker->makeRequest(first), 0);
  // Queued while the worker is busy with the first: processed after it.
  EXPECT_EQ(worker->makeRequest(item("b")), 1);
  EXPECT_EQ(worker->makeRequest(item("c")), 2);
  qenPulseManager* pulses = qenPulseManager::getInstance();
  pulses->pulse(1.0, nullptr);
  EXPECT_TRUE(delivered().empty());
  open.set_value();
  ASSERT_TRUE(waitForResults(worker, 3));
  EXPECT_NE(first->processedOn, std::this_thread::get_id());
  EXPECT_TRUE(delivered().empty());  // nothing is delivered outside the pulse
  pulses->pulse(2.0, nullptr);
  EXPECT_EQ(delivered(), (Tags{"a", "b", "c"}));
  EXPECT_EQ(workerTestLog().processed, (Tags{"a", "b", "c"}));
}

TEST_F(WorkerThreadTest, ShutdownDeliversWhatIsLeftAndLaterRequestsAreRefused) {
  ASSERT_TRUE(worker->initialize());
  worker->makeRequest(item("x"));
  worker->makeRequest(item("y"));
  ASSERT_TRUE(waitForResults(worker, 2));
  worker->shutdown();
  EXPECT_EQ(delivered(), (Tags{"x", "y"}));
  EXPECT_TRUE(worker->getFinished());
  EXPECT_EQ(worker->getPulseIntervals(), 0u);
  auto late = item("late");
  EXPECT_EQ(worker->makeRequest(late), 0);
  EXPECT_EQ(worker->getRequestCount(), 0);
  EXPECT_TRUE(LogCapture::contains("Tried to put a worker thread request into the queue after thread shutdown."));
  worker->shutdown();  // a second call does nothing
}

TEST_F(WorkerThreadTest, QueueBookkeepingAndRequestIds) {
  // Without a started thread the queue only fills.
  auto a = item("a"), b = item("b");
  EXPECT_EQ(worker->makeRequest(a), 0);
  EXPECT_EQ(worker->makeRequest(b), 1);
  EXPECT_EQ(worker->getRequestCount(), 2);
  EXPECT_EQ(worker->findRequestById(1), b.get());
  EXPECT_EQ(worker->findRequestById(7), nullptr);
  EXPECT_TRUE(worker->removeRequest(0));
  EXPECT_FALSE(worker->removeRequest(0));
  EXPECT_EQ(worker->getOneRequest().get(), b.get());
  EXPECT_EQ(worker->getOneRequest().get(), nullptr);

  worker->_lastRequestID = INT_MAX - 1;
  EXPECT_EQ(worker->getNextRequestID(), INT_MAX - 1);
  EXPECT_EQ(worker->getNextRequestID(), 1);  // 2147483647 is never handed out
  EXPECT_EQ(worker->getNextRequestID(), 2);
}

TEST_F(WorkerThreadTest, ReleasingARunningWorkerStopsItsThread) {
  ASSERT_TRUE(worker->initialize());
  worker->makeRequest(item("z"));
  ASSERT_TRUE(waitForResults(worker, 1));
  worker = nullptr;  // joined and delivered, not left running on freed memory
  EXPECT_EQ(delivered(), (Tags{"z"}));
  worker = qenWorkerThread::_instantiateRef();
}

TEST(WrapperMap, TheNearestMappedClassChoosesTheWrapper) {
  LogCapture log;
  igMetaObject* family = qenTestCargo::getClassTypeSafe();
  igSmartPointer<qenTestSpicedRum> spiced = qenTestSpicedRum::_instantiateRef();
  EXPECT_EQ(qenWrapperMap::createWrapper(family, spiced).get(), nullptr);  // no map yet
  qenWrapperMap::addMapping(family, qenTestCargo::getClassTypeSafe(), qenTestCargoLabel::getClassTypeSafe());
  qenWrapperMap::addMapping(family, qenTestRum::getClassTypeSafe(), qenTestRumLabel::getClassTypeSafe());

  struct Case {
    igObject* object;
    igMetaObject* wrapper;
  } cases[] = {
      {spiced.get(), qenTestRumLabel::getClassTypeSafe()},  // via its base class
      {igSmartPointer<qenTestRum>(qenTestRum::_instantiateRef()).detach(), qenTestRumLabel::getClassTypeSafe()},
      {igSmartPointer<qenTestCargo>(qenTestCargo::_instantiateRef()).detach(), qenTestCargoLabel::getClassTypeSafe()},
  };
  for (const Case& c : cases) {
    igSmartPointer<qenWrapper> wrapper = qenWrapperMap::createWrapper(family, c.object);
    ASSERT_NE(wrapper.get(), nullptr);
    EXPECT_TRUE(wrapper->isExactly(c.wrapper));
    EXPECT_EQ(static_cast<qenTestCargoLabel*>(wrapper.get())->wrapped, c.object);
  }
  cases[1].object->release();
  cases[2].object->release();

  // Another family name finds nothing and says nothing; a family without a mapping for the
  // class says so.
  log.lines().clear();
  EXPECT_EQ(qenWrapperMap::createWrapper(qenTestRum::getClassTypeSafe(), spiced).get(), nullptr);
  EXPECT_TRUE(log.lines().empty());
  igSmartPointer<qenWrapperMapping> mapping = qenWrapperMapping::_instantiateRef();
  EXPECT_EQ(qenWrapperMap::createWrapper(family, mapping).get(), nullptr);
  EXPECT_TRUE(LogCapture::contains("Could not find wrapper for qenWrapperMapping"));
  // A wrapper class must derive from qenWrapper.
  EXPECT_EQ(qenWrapperMapping::create(family, qenTestRum::getClassTypeSafe()).get(), nullptr);
  EXPECT_TRUE(LogCapture::contains("qenTestRum must inherit from qenWrapper"));
  qenWrapperMap::releaseInstance();
  EXPECT_EQ(qenWrapperMap::sm_Instance.get(), nullptr);
}

}  // namespace workerThreadTest
