#include "ModelBase/shared/qenObjectListener.h"

#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenObjectListener, ModelBase, IG_CONCRETE)
IG_NO_FIELDS(qenObjectListener)

void qenObjectListener::pulse(float, unsigned char) {}
void qenObjectListener::send(qenSharedObject*) {}
void qenObjectListener::update(qenSharedObject* object, qenSharedObject*) { update(object); }
void qenObjectListener::update(qenSharedObject*) {}
void qenObjectListener::preDestroy(qenSharedObject*) {}
void qenObjectListener::event(qenSharedObject*, Event) {}
void qenObjectListener::event(qenSharedObject* object, qenSharedEvent* sharedEvent) {
  if (sharedEvent) event(object, sharedEvent->getEvent());
}
void qenObjectListener::destroy(qenSharedObject*) {}
void qenObjectListener::sendPacket(qenSharedObject*, CPackedData*, bool, qenEnums::ProcessType) {}
void qenObjectListener::postLoad(int64_t, qenSharedObject*) {}
void qenObjectListener::failedLoad(int64_t, Error) {}
void qenObjectListener::failedCreate(int64_t, Error) {}
void qenObjectListener::failedUpdate(int64_t, Error) {}
void qenObjectListener::failedDelete(int64_t, Error) {}
void qenObjectListener::postWrite(int64_t, qenSharedObject*) {}
bool qenObjectListener::sendIsValid(qenSharedObject*) { return true; }
bool qenObjectListener::canForceDestroy() { return true; }

IG_IMPLEMENT_CLASS(qenObjectListenerList, ModelBase, IG_CONCRETE | IG_ELEMENT(qenObjectListener))
IG_NO_FIELDS(qenObjectListenerList)

// --- global listener ----------------------------------------------------------------------------

namespace objectListener {
igSmartPointer<qenObjectListener>& globalListenerSlot() {
  static igSmartPointer<qenObjectListener> s_listener;
  return s_listener;
}
}  // namespace objectListener

IG_IMPLEMENT_CLASS(qenGlobalListener, ModelBase, IG_ABSTRACT | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenGlobalListener)

void qenGlobalListener::init(igSmartPointer<qenObjectListener> listener) {
  objectListener::globalListenerSlot() = listener;
}
void qenGlobalListener::cleanup() { objectListener::globalListenerSlot() = nullptr; }
qenObjectListener* qenGlobalListener::get() { return objectListener::globalListenerSlot().get(); }

void qenGlobalListener::send(qenSharedObject* object) {
  igSmartPointer<qenObjectListener> l = objectListener::globalListenerSlot();
  if (l) l->send(object);
}
void qenGlobalListener::update(qenSharedObject* object) {
  igSmartPointer<qenObjectListener> l = objectListener::globalListenerSlot();
  if (l) l->update(object);
}
void qenGlobalListener::preDestroy(qenSharedObject* object) {
  igSmartPointer<qenObjectListener> l = objectListener::globalListenerSlot();
  if (l) l->preDestroy(object);
}
void qenGlobalListener::event(qenSharedObject* object, qenSharedEvent* sharedEvent) {
  igSmartPointer<qenObjectListener> l = objectListener::globalListenerSlot();
  if (l) l->event(object, sharedEvent);
}

// --- shared event ---------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenSharedEvent, ModelBase, IG_CONCRETE)
void qenSharedEvent::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(event);
}

igSmartPointer<qenSharedEvent> qenSharedEvent::create(Event value) {
  igSmartPointer<qenSharedEvent> e = qenSharedEvent::_instantiateRef();
  e->setEvent(value);
  return e;
}

}  // namespace Zez::Qen
