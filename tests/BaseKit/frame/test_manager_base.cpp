#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseKit/frame/qenMsgInfoManager.h"
#include "tests/support/LogCapture.h"
#include "NetBase/util/PerfCounter.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

class qenTestMsgWind : public qenMessage {
  IG_DECLARE_CLASS(qenTestMsgWind, qenMessage)
};
IG_IMPLEMENT_CLASS(qenTestMsgWind, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestMsgWind)

class qenTestMsgTide : public qenMessage {
  IG_DECLARE_CLASS(qenTestMsgTide, qenMessage)
};
IG_IMPLEMENT_CLASS(qenTestMsgTide, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestMsgTide)

std::vector<std::string>& managerTestEvents() {
  static std::vector<std::string> events;
  return events;
}

uint32_t g_managerTestTicks = 0;
uint32_t managerTestTickCount() { return g_managerTestTicks; }

class qenTestHarbourManager : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenTestHarbourManager, qenMsgInfoManager)
 public:
  void userUpdate() override {
    g_managerTestTicks += 7;
    managerTestEvents().push_back("update");
  }
  void messageHandler(qenMessage* message) override {
    g_managerTestTicks += 3;
    managerTestEvents().push_back(std::string("message ") + message->getMeta()->getName());
  }
  void startup(igRegistry*, qenClientCommandLine*, bool gameMode) override {
    managerTestEvents().push_back(gameMode ? "startup game" : "startup tool");
  }
  void initGame(igRegistry*, qenClientCommandLine*, bool) override { managerTestEvents().push_back("initGame"); }
  void cleanup() override { managerTestEvents().push_back("cleanup"); }
  using qenMsgInfoManager::appendMsgType;
  using qenMsgInfoManager::registerForMessages;
  using qenMsgInfoManager::unregisterForMessages;
};
IG_IMPLEMENT_CLASS(qenTestHarbourManager, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestHarbourManager)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace managerBaseTest {

using Events = std::vector<std::string>;

class ManagerBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    managerTestEvents().clear();
    setPerfTimeSources(nullptr, nullptr, &managerTestTickCount);
    qenPulseManager::init();
    messenger = qenMessenger::_instantiateRef();
    qenRegisterMessenger(messenger);
  }
  void TearDown() override {
    qenCleanupMessenger();
    qenPulseManager::cleanup();
    setPerfTimeSources(nullptr, nullptr, nullptr);
    managerTestEvents().clear();
  }
  static Events take() { return std::exchange(managerTestEvents(), {}); }
  template <class M>
  static void send() {
    qenSendMessage(igSmartPointer<qenMessage>(igSmartPointer<M>(M::_instantiateRef())));
  }

  LogCapture log;
  igSmartPointer<qenMessenger> messenger;
  igSmartPointer<qenTestHarbourManager> manager = qenTestHarbourManager::_instantiateRef();
};

TEST_F(ManagerBaseTest, ScheduledManagersUpdateOncePerFrameAndCountTheirTime) {
  qenPulseManager* pulses = qenPulseManager::getInstance();
  pulses->pulse(1.0, nullptr);
  EXPECT_TRUE(take().empty());  // never scheduled
  manager->schedule();
  manager->schedule();  // refused by the interval: still one update per frame
  pulses->pulse(2.0, nullptr);
  EXPECT_EQ(take(), (Events{"update"}));
  EXPECT_EQ(manager->getUpdateTime(), 7u);
  EXPECT_GT(manager->getLastUpdateTime(), 0.0);
  manager->unschedule();
  pulses->pulse(3.0, nullptr);
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(manager->getPulseIntervals(), 0u);
  qenPulseManager::cleanup();
  manager->schedule();  // no pulse manager: nothing
  EXPECT_EQ(manager->getPulseIntervals(), 0u);
}

TEST_F(ManagerBaseTest, SubscriptionDeliversTheManagersClassesAndHoldsItWhileSubscribed) {
  manager->registerForMessages();  // no classes yet
  EXPECT_TRUE(manager->getRegisteredForMessages());
  EXPECT_EQ(manager->getMsgHandler()->getManager(), manager.get());
  send<qenTestMsgWind>();
  EXPECT_TRUE(take().empty());
  manager->appendMsgType(qenTestMsgWind::getClassTypeSafe());
  manager->registerForMessages();
  manager->appendMsgType(qenTestMsgTide::getClassTypeSafe());
  manager->registerForMessages();  // the old class stays subscribed once
  send<qenTestMsgWind>();
  send<qenTestMsgTide>();
  EXPECT_EQ(take(), (Events{"message qenTestMsgWind", "message qenTestMsgTide"}));
  EXPECT_EQ(manager->getMessageTime(), 6u);
  const int32_t held = manager->getRefCount();
  manager->unregisterForMessages();
  EXPECT_FALSE(manager->getRegisteredForMessages());
  EXPECT_EQ(manager->getMsgHandler()->getManager(), nullptr);
  EXPECT_EQ(manager->getRefCount(), held - 1);
  send<qenTestMsgWind>();
  EXPECT_TRUE(take().empty());
}

TEST_F(ManagerBaseTest, LifeCycleStepsRunThroughTheirProfiles) {
  EXPECT_STREQ(manager->getManagerName(), "qenTestHarbourManager");
  manager->setName("Harbour");
  EXPECT_STREQ(manager->getManagerName(), "Harbour");
  manager->startupProfile(nullptr, nullptr, false);
  EXPECT_FALSE(manager->getGameMode());
  manager->startupProfile(nullptr, nullptr, true);
  EXPECT_TRUE(manager->getGameMode());
  manager->initProfile(nullptr, nullptr, true);
  manager->cleanupProfile();
  EXPECT_EQ(take(), (Events{"startup tool", "startup game", "initGame", "cleanup"}));
  igSmartPointer<qenMsgInfoManager> plain = qenMsgInfoManager::_instantiateRef();
  EXPECT_FALSE(plain->appendInfo(nullptr));
}

TEST(SingletonManager, OneInstancePerClass) {
  igObject* first = qenSingletonManager::getInstance(qenTestHarbourManager::getClassTypeSafe());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(qenSingletonManager::getInstance(qenTestHarbourManager::getClassTypeSafe()), first);
  igObject* other = qenSingletonManager::getInstance(qenMsgInfoManager::getClassTypeSafe());
  EXPECT_NE(other, first);
  EXPECT_TRUE(other->isExactly(qenMsgInfoManager::getClassMeta()));
  EXPECT_EQ(qenSingletonManager::getInstance(qenMessageReceiver::getClassTypeSafe()), nullptr);  // abstract
  EXPECT_EQ(qenSingletonManager::sm_instance->getCount(), 2);
  qenSingletonManager::cleanup();
  EXPECT_EQ(qenSingletonManager::sm_instance.get(), nullptr);
}

}  // namespace managerBaseTest
