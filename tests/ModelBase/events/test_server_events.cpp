// Server events: names, their ids and the parent link; receivers reach the manager instance.
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "ModelBase/events/qenServerEvent.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {

class qenTestEventManager : public qenIServerEventManager {
  IG_DECLARE_CLASS(qenTestEventManager, qenIServerEventManager)
 public:
  std::vector<std::string> calls;
  void registerReceiver(qenIServerEventReceiver*, const char* name) override {
    calls.push_back(std::string("+") + name);
  }
  void unregisterReceiver(qenIServerEventReceiver*, const char* name) override {
    calls.push_back(std::string("-") + name);
  }
  void serverEventReserved() override {}
};
IG_IMPLEMENT_CLASS(qenTestEventManager, ModelBaseTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestEventManager)

class qenTestEventReceiver : public qenIServerEventReceiver {
  IG_DECLARE_CLASS(qenTestEventReceiver, qenIServerEventReceiver)
 public:
  void processEvent(qenBaseServerEvent*) override {}
};
IG_IMPLEMENT_CLASS(qenTestEventReceiver, ModelBaseTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestEventReceiver)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace serverEventsTest {

TEST(ServerEvent, NamesCarryTheirIdsAndANewEventHasNone) {
  igSmartPointer<qenBaseServerEvent> e = qenBaseServerEvent::_instantiateRef();
  EXPECT_STREQ(e->getEventName(), "");
  EXPECT_STREQ(e->getEventSubName(), "");
  EXPECT_EQ(e->getEventNameID(), 0u);
  EXPECT_EQ(e->getEventSubNameID(), 0u);
  EXPECT_EQ(e->getParentEvent(), nullptr);

  e->assignEventName("ShipSunk");
  e->assignEventName("PortTaken");
  e->assignEventSubName("Harbour");
  EXPECT_STREQ(e->getEventName(), "PortTaken");
  EXPECT_EQ(e->getEventNameID(), makeStringID("PortTaken"));
  EXPECT_EQ(e->getEventSubNameID(), qenBaseServerEvent::nameToId("Harbour"));

  igSmartPointer<qenBaseServerEvent> parent = qenBaseServerEvent::_instantiateRef();
  e->setParentEvent(parent.get());
  EXPECT_EQ(parent->getRefCount(), 2);
  e->setParentEvent(nullptr);
  EXPECT_EQ(parent->getRefCount(), 1);
}

TEST(ServerEvent, ReceiversSubscribeThroughTheManagerInstanceWhenThereIsOne) {
  igSmartPointer<qenTestEventReceiver> receiver = qenTestEventReceiver::_instantiateRef();
  receiver->registerForEvent("Storm");  // no manager: nothing happens
  igSmartPointer<qenTestEventManager> manager = qenTestEventManager::_instantiateRef();
  qenIServerEventManager* previous = qenIServerEventManager::sm_instance;
  qenIServerEventManager::sm_instance = manager.get();
  receiver->registerForEvent("Storm");
  receiver->unregisterForEvent("Storm");
  qenIServerEventManager::sm_instance = previous;
  EXPECT_EQ(manager->calls, (std::vector<std::string>{"+Storm", "-Storm"}));
}

}  // namespace serverEventsTest
