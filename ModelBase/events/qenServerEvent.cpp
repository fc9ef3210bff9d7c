#include "ModelBase/events/qenServerEvent.h"

#include "BaseKit/config/qenStringID.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenBaseServerEvent, ModelBase, IG_CONCRETE)
void qenBaseServerEvent::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(eventName).def("");
  IG_F(eventSubName).def("");
  IG_F(parentEvent);
  IG_F(eventNameID).def(0u);
  IG_F(eventSubNameID).def(0u);
}

IG_IMPLEMENT_CLASS(qenIServerEventReceiver, ModelBase, IG_ABSTRACT)
IG_NO_FIELDS(qenIServerEventReceiver)

IG_IMPLEMENT_CLASS(qenIServerEventManager, ModelBase, IG_ABSTRACT)
IG_NO_FIELDS(qenIServerEventManager)

unsigned qenBaseServerEvent::nameToId(const char* name) { return makeStringID(name); }

void qenBaseServerEvent::assignEventName(const char* name) {
  _eventName = name;
  _eventNameID = nameToId(name);
}

void qenBaseServerEvent::assignEventSubName(const char* name) {
  _eventSubName = name;
  _eventSubNameID = nameToId(name);
}

void qenIServerEventReceiver::registerForEvent(const char* eventName) {
  if (qenIServerEventManager* manager = qenIServerEventManager::getInstance())
    manager->registerReceiver(this, eventName);
}

void qenIServerEventReceiver::unregisterForEvent(const char* eventName) {
  if (qenIServerEventManager* manager = qenIServerEventManager::getInstance())
    manager->unregisterReceiver(this, eventName);
}

}  // namespace Zez::Qen
