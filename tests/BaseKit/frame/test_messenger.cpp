#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BaseKit/frame/qenMessenger.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "BaseKit/frame/qenObjectResolver.h"
#include "BaseKit/config/qenStringID.h"
#include "tests/support/LogCapture.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

class qenTestMsgShip : public qenMessage {
  IG_DECLARE_CLASS(qenTestMsgShip, qenMessage)
};
IG_IMPLEMENT_CLASS(qenTestMsgShip, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestMsgShip)

class qenTestMsgSloop : public qenTestMsgShip {
  IG_DECLARE_CLASS(qenTestMsgSloop, qenTestMsgShip)
};
IG_IMPLEMENT_CLASS(qenTestMsgSloop, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestMsgSloop)

class qenTestMsgPort : public qenMessage {
  IG_DECLARE_CLASS(qenTestMsgPort, qenMessage)
};
IG_IMPLEMENT_CLASS(qenTestMsgPort, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestMsgPort)

std::vector<std::string>& messengerTestEvents() {
  static std::vector<std::string> events;
  return events;
}

class qenTestReceiver : public qenMessageReceiver {
  IG_DECLARE_CLASS(qenTestReceiver, qenMessageReceiver)
 public:
  std::string tag;
  std::function<void(qenMessage*)> onMessage;
  void messageHandler(qenMessage* message) override {
    messengerTestEvents().push_back(tag + ":" + message->getMeta()->getName());
    if (onMessage) onMessage(message);
  }
};
IG_IMPLEMENT_CLASS(qenTestReceiver, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestReceiver)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace messengerTest {

using Events = std::vector<std::string>;

igSmartPointer<qenTestReceiver> receiver(const std::string& tag) {
  igSmartPointer<qenTestReceiver> r = qenTestReceiver::_instantiateRef();
  r->tag = tag;
  return r;
}

template <class M>
void send() {
  qenSendMessage(igSmartPointer<qenMessage>(igSmartPointer<M>(M::_instantiateRef())));
}

class MessengerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    messengerTestEvents().clear();
    messenger = qenMessenger::_instantiateRef();
    qenRegisterMessenger(messenger);
  }
  void TearDown() override {
    qenCleanupMessenger();
    messengerTestEvents().clear();
  }
  static Events take() { return std::exchange(messengerTestEvents(), {}); }
  igMetaObject* ship() { return qenTestMsgShip::getClassTypeSafe(); }
  igMetaObject* sloop() { return qenTestMsgSloop::getClassTypeSafe(); }
  igMetaObject* port() { return qenTestMsgPort::getClassTypeSafe(); }

  LogCapture log;
  igSmartPointer<qenMessenger> messenger;
};

TEST_F(MessengerTest, ReceiversGetTheirClassAndItsSubclassesOnly) {
  auto all = receiver("all"), ships = receiver("ships"), sloops = receiver("sloops");
  messenger->registerReceiver(all, qenMessage::getClassTypeSafe());
  messenger->registerReceiver(ships, ship());
  messenger->registerReceiver(sloops, sloop());
  send<qenTestMsgShip>();
  send<qenTestMsgPort>();
  EXPECT_EQ(take(), (Events{"ships:qenTestMsgShip", "all:qenTestMsgShip", "all:qenTestMsgPort"}));
  send<qenTestMsgSloop>();
  // Filter subscribed last first; a receiver on a class and its base would get it twice.
  EXPECT_EQ(take(), (Events{"sloops:qenTestMsgSloop", "ships:qenTestMsgSloop", "all:qenTestMsgSloop"}));
  messenger->registerReceiver(sloops, ship());
  send<qenTestMsgSloop>();
  EXPECT_EQ(take(), (Events{"sloops:qenTestMsgSloop", "sloops:qenTestMsgSloop", "ships:qenTestMsgSloop",
                            "all:qenTestMsgSloop"}));
}

TEST_F(MessengerTest, WithinAFilterTheLastSubscribedGoesFirstAndDuplicatesAreIgnored) {
  auto a = receiver("a"), b = receiver("b");
  igSmartPointer<igMetaObjectList> classes = igMetaObjectList::_instantiateRef();
  classes->append(ship());
  classes->append(ship());
  messenger->registerReceiver(a, classes);
  messenger->registerReceiver(b, ship());
  EXPECT_EQ(messenger->getDispatcher()->getFilters()->getCount(), 1);
  send<qenTestMsgShip>();
  EXPECT_EQ(take(), (Events{"b:qenTestMsgShip", "a:qenTestMsgShip"}));
}

TEST_F(MessengerTest, LastReceiverGoingDropsItsFilterAndANewOneIsWalkedFirst) {
  auto a = receiver("a"), b = receiver("b");
  messenger->registerReceiver(a, ship());
  messenger->registerReceiver(b, qenMessage::getClassTypeSafe());
  qenMessageDispatcher* dispatcher = messenger->getDispatcher();
  qenMessageFilter* first = dispatcher->getFilter(ship());
  ASSERT_NE(first, nullptr);
  messenger->unregisterReceiver(a, ship());
  EXPECT_EQ(dispatcher->getFilter(ship()), nullptr);
  EXPECT_EQ(dispatcher->getFilters()->getCount(), 1);
  messenger->registerReceiver(a, ship());
  send<qenTestMsgShip>();
  EXPECT_EQ(take(), (Events{"a:qenTestMsgShip", "b:qenTestMsgShip"}));
  messenger->unregisterReceiver(b);
  messenger->unregisterReceiver(receiver("stranger"));  // unknown: nothing happens
  send<qenTestMsgShip>();
  EXPECT_EQ(take(), (Events{"a:qenTestMsgShip"}));
}

TEST_F(MessengerTest, RemovingAClassDropsItsFilterAndThoseOfItsBases) {
  auto a = receiver("a"), b = receiver("b"), c = receiver("c"), d = receiver("d");
  messenger->registerReceiver(a, sloop());
  messenger->registerReceiver(b, ship());
  messenger->registerReceiver(c, qenMessage::getClassTypeSafe());
  messenger->registerReceiver(d, port());
  messenger->getDispatcher()->removeFiltering(sloop());
  send<qenTestMsgSloop>();
  send<qenTestMsgPort>();
  EXPECT_EQ(take(), (Events{"d:qenTestMsgPort"}));
  EXPECT_EQ(messenger->getDispatcher()->getDefaultFilters()->getCount(), 1);
}

TEST_F(MessengerTest, CustomFiltersAndReentrantDelivery) {
  auto all = receiver("all"), outer = receiver("outer"), late = receiver("late");
  igSmartPointer<qenMsgFilterAllowAll> allowAll = qenMsgFilterAllowAll::_instantiateRef();
  messenger->registerReceiver(all, allowAll.get());
  EXPECT_EQ(messenger->getDispatcher()->getDefaultFilters()->getCount(), 0);
  messenger->registerReceiver(outer, ship());
  // A handler that sends another message sees it fully delivered before delivery goes on;
  // a receiver it subscribes is not called for the message in flight.
  outer->onMessage = [&](qenMessage* m) {
    if (m->isOfType(qenTestMsgShip::getClassTypeSafe())) {
      send<qenTestMsgPort>();
      messenger->registerReceiver(late, ship());
    }
  };
  send<qenTestMsgShip>();
  EXPECT_EQ(take(), (Events{"outer:qenTestMsgShip", "all:qenTestMsgPort", "all:qenTestMsgShip"}));
}

TEST_F(MessengerTest, AHandlerMayUnsubscribeItselfAndOthersDuringDelivery) {
  auto a = receiver("a"), b = receiver("b"), c = receiver("c");
  messenger->registerReceiver(a, ship());
  messenger->registerReceiver(b, ship());
  messenger->registerReceiver(c, ship());
  // c runs first; it drops itself (its last outside reference too) and b.
  qenTestReceiver* raw = c.get();
  raw->onMessage = [&](qenMessage*) {
    messenger->unregisterReceiver(raw);
    messenger->unregisterReceiver(b);
    c = nullptr;
  };
  send<qenTestMsgShip>();
  EXPECT_EQ(take(), (Events{"c:qenTestMsgShip", "a:qenTestMsgShip"}));
}

TEST_F(MessengerTest, SendingWithoutAMessengerWarnsAndReleasesTheMessage) {
  qenCleanupMessenger();
  EXPECT_EQ(qenGetMessenger(), nullptr);
  igSmartPointer<qenTestMsgShip> message = qenTestMsgShip::_instantiateRef();
  const int32_t before = message->getRefCount();
  qenSendMessage(igSmartPointer<qenMessage>(message.get()));
  EXPECT_EQ(message->getRefCount(), before);
  EXPECT_TRUE(
      LogCapture::contains("qenSendMessage ignoring message of type qenTestMsgShip because g_pMessenger is NULL"));
  qenSendMessage(nullptr);
  EXPECT_TRUE(LogCapture::contains("qenSendMessage ignoring message of type NULL because g_pMessenger is NULL"));
  // Registering holds a reference; replacing drops it.
  igSmartPointer<qenMessenger> other = qenMessenger::_instantiateRef();
  qenRegisterMessenger(other);
  EXPECT_EQ(other->getRefCount(), 2);
  qenRegisterMessenger(other);
  EXPECT_EQ(other->getRefCount(), 2);
  qenRegisterMessenger(nullptr);
  EXPECT_EQ(other->getRefCount(), 1);
}

TEST(MetaMap, FindsClassesRegisteredBeforeInitByName) {
  qenTestMsgSloop::getClassTypeSafe();
  qenTestMsgPort::getClassTypeSafe();
  qenMetaMap::init();
  EXPECT_EQ(qenMetaMap::findMeta("qenTestMsgSloop"), qenTestMsgSloop::getClassMeta());
  EXPECT_EQ(qenMetaMap::findMeta("QENTESTMSGSLOOP"), qenTestMsgSloop::getClassMeta());
  EXPECT_EQ(qenMetaMap::findMetaByID(makeStringID("qenMessage")), qenMessage::getClassMeta());
  EXPECT_EQ(qenMetaMap::findMeta("qenNoSuchClassAnywhere"), nullptr);
  EXPECT_EQ(qenObjectResolver::getInstance()->findMeta("qenTestMsgPort").get(), qenTestMsgPort::getClassMeta());

  igSmartPointer<qenTestMsgPort> p1 = qenTestMsgPort::_instantiateRef(), p2 = qenTestMsgPort::_instantiateRef();
  qenMetaMap::refreshInstanceCountList();
  ASSERT_GT(qenMetaMap::getMetaCount(), 0);
  uint32_t previous = 0;
  bool sawPorts = false;
  for (int i = 0; i < qenMetaMap::getMetaCount(); ++i) {
    const qenMetaIndex* index = qenMetaMap::getMetaByIndex(i);
    EXPECT_GE(index->getInstanceCount(), previous);
    EXPECT_NE(index->getInstanceCount(), 0u);
    previous = index->getInstanceCount();
    if (index->getIgMeta() == qenTestMsgPort::getClassMeta()) sawPorts = index->getInstanceCount() == 2;
  }
  EXPECT_TRUE(sawPorts);
  qenMetaMap::cleanup();
  qenObjectResolver::cleanup();
  EXPECT_EQ(qenMetaMap::findMeta("qenMessage"), nullptr);
  EXPECT_EQ(qenMetaMap::getMetaCount(), 0);
}

TEST(ObjectResolver, TheBaseResolverHandlesNothingItself) {
  qenObjectResolver* resolver = qenObjectResolver::getInstance();
  ASSERT_NE(resolver, nullptr);
  EXPECT_EQ(qenObjectResolver::getInstance(), resolver);
  igSmartPointer<qenTestMsgPort> port = qenTestMsgPort::_instantiateRef();
  EXPECT_EQ(resolver->resolve("anything").get(), nullptr);
  EXPECT_STREQ(resolver->findMetaName(port).c_str(), "qenTestMsgPort");
  EXPECT_FALSE(resolver->processField(igSmartPointer<igObject>(port.get()), "_x", nullptr));
  EXPECT_EQ(resolver->getValue(igSmartPointer<igObject>(port.get()), nullptr).c_str(), nullptr);
  EXPECT_FALSE(resolver->handleXMLWrite(port, nullptr, "x"));
  EXPECT_FALSE(resolver->handleXMLRead(port, nullptr));
  EXPECT_TRUE(resolver->ShouldOutputTags(port));
  qenObjectResolver::cleanup();
  EXPECT_EQ(qenObjectResolver::s_pInstance.get(), nullptr);
}

}  // namespace messengerTest
