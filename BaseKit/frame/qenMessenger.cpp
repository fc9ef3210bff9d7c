#include "BaseKit/frame/qenMessenger.h"

#include "NetBase/logger/LogCategories.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {
namespace messenger {

igSmartPointer<qenMessenger> g_messenger;

}  // namespace messenger

IG_IMPLEMENT_CLASS(qenMessage, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenMessage)

IG_IMPLEMENT_CLASS(qenMessageReceiver, BaseKit, IG_ABSTRACT)
IG_NO_FIELDS(qenMessageReceiver)

IG_IMPLEMENT_CLASS(qenMessageReceiverList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenMessageReceiver))
IG_NO_FIELDS(qenMessageReceiverList)

IG_IMPLEMENT_CLASS(qenMessageFilter, BaseKit, IG_CONCRETE, IG_DEPENDS(qenMessageReceiverList))
void qenMessageFilter::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(msgType);
  IG_F(receivers).construct();
}

bool qenMessageFilter::acceptMessage(qenMessage* message) {
  return message != nullptr && message->isOfType(_msgType.get());
}

IG_IMPLEMENT_CLASS(qenMsgFilterAllowAll, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenMsgFilterAllowAll)

bool qenMsgFilterAllowAll::acceptMessage(qenMessage*) { return true; }

IG_IMPLEMENT_CLASS(qenMessageFilterList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenMessageFilter))
IG_NO_FIELDS(qenMessageFilterList)

// --- dispatcher -------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenMessageDispatcher, BaseKit, IG_CONCRETE, IG_DEPENDS(qenMessageFilterList))
void qenMessageDispatcher::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(defaultFilters).construct();
  IG_F(filters).construct();
}

qenMessageFilter* qenMessageDispatcher::getFilter(igMetaObject* cls) const {
  const int32_t count = _defaultFilters->getCount();
  for (int32_t i = 0; i < count; ++i) {
    qenMessageFilter* filter = _defaultFilters->get(i);
    if (filter->_msgType.get() == cls) return filter;
  }
  return nullptr;
}

igSmartPointer<qenMessageFilter> qenMessageDispatcher::getFilterOrCreate(igMetaObject* cls) {
  if (qenMessageFilter* existing = getFilter(cls)) return existing;
  igSmartPointer<qenMessageFilter> filter = qenMessageFilter::_instantiateRefFromPool(getMemoryPool());
  filter->setMsgType(cls);
  _defaultFilters->append(filter);
  return filter;
}

void qenMessageDispatcher::addFiltering(qenMessageReceiver* receiver, qenMessageFilter* filter) {
  if (receiver == nullptr || filter == nullptr) return;
  filter->_receivers->appendUnique(receiver);
  _filters->appendUnique(filter);
}

void qenMessageDispatcher::addFiltering(qenMessageReceiver* receiver, igMetaObject* cls) {
  if (receiver == nullptr || cls == nullptr) return;
  igSmartPointer<qenMessageFilter> filter = getFilterOrCreate(cls);
  addFiltering(receiver, filter.get());
}

void qenMessageDispatcher::removeFiltering(qenMessageReceiver* receiver, qenMessageFilter* filter) {
  if (receiver == nullptr || filter == nullptr) return;
  igSmartPointer<qenMessageFilter> hold(filter);
  filter->_receivers->removeByValue(receiver);
  if (filter->_receivers->getCount() == 0) {
    _filters->removeByValue(filter);
    _defaultFilters->removeByValue(filter);
  }
}

void qenMessageDispatcher::removeFiltering(qenMessageReceiver* receiver, igMetaObject* cls) {
  if (qenMessageFilter* filter = getFilter(cls)) removeFiltering(receiver, filter);
}

void qenMessageDispatcher::removeFiltering(qenMessageReceiver* receiver) {
  if (receiver == nullptr) return;
  for (int32_t i = _filters->getCount() - 1; i >= 0; --i) {
    qenMessageFilter* filter = _filters->get(i);
    if (filter != nullptr && filter->_receivers->find(receiver) != igDataList::kNotFound)
      removeFiltering(receiver, filter);
  }
}

void qenMessageDispatcher::removeFiltering(igMetaObject* cls) {
  if (cls == nullptr) return;
  auto matches = [cls](const qenMessageFilter* filter) {
    return filter != nullptr && filter->_msgType && cls->isOfType(filter->_msgType.get());
  };
  for (int32_t i = _defaultFilters->getCount() - 1; i >= 0; --i)
    if (matches(_defaultFilters->get(i))) _defaultFilters->remove(i);
  for (int32_t i = _filters->getCount() - 1; i >= 0; --i) {
    qenMessageFilter* filter = _filters->get(i);
    if (matches(filter)) {
      filter->_receivers->removeAll();
      _filters->remove(i);
    }
  }
}

void qenMessageDispatcher::postMessage(qenMessage* message) const {
  for (int32_t i = _filters->getCount() - 1; i >= 0; --i) {
    // Entries not yet visited keep their indexes when handlers unsubscribe; an index past the
    // end after several removals reads as null.
    igSmartPointer<qenMessageFilter> filter(_filters->get(i));
    if (!filter || !filter->acceptMessage(message)) continue;
    qenMessageReceiverList* receivers = filter->_receivers;
    for (int32_t r = receivers->getCount() - 1; r >= 0; --r) {
      // Held while it runs, so a handler may unsubscribe its own receiver.
      igSmartPointer<qenMessageReceiver> receiver(receivers->get(r));
      if (receiver) receiver->messageHandler(message);
    }
  }
}

// --- messenger ---------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenMessenger, BaseKit, IG_CONCRETE, IG_DEPENDS(qenMessageDispatcher))
void qenMessenger::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(dispatcher).construct();
}

void qenMessenger::registerReceiver(qenMessageReceiver* receiver, igMetaObject* cls) const {
  _dispatcher->addFiltering(receiver, cls);
}

void qenMessenger::registerReceiver(qenMessageReceiver* receiver, igMetaObjectList* classes) const {
  if (classes == nullptr) return;
  for (int32_t i = 0; i < classes->getCount(); ++i) _dispatcher->addFiltering(receiver, classes->get(i));
}

void qenMessenger::registerReceiver(qenMessageReceiver* receiver, qenMessageFilter* filter) const {
  _dispatcher->addFiltering(receiver, filter);
}

void qenMessenger::unregisterReceiver(qenMessageReceiver* receiver) const { _dispatcher->removeFiltering(receiver); }

void qenMessenger::unregisterReceiver(qenMessageReceiver* receiver, igMetaObject* cls) const {
  _dispatcher->removeFiltering(receiver, cls);
}

void qenMessenger::unregisterReceiver(qenMessageReceiver* receiver, igMetaObjectList* classes) const {
  if (classes == nullptr) return;
  for (int32_t i = 0; i < classes->getCount(); ++i) _dispatcher->removeFiltering(receiver, classes->get(i));
}

void qenMessenger::unregisterReceiver(qenMessageReceiver* receiver, qenMessageFilter* filter) const {
  _dispatcher->removeFiltering(receiver, filter);
}

void qenMessenger::postMessage(qenMessage* message) const { _dispatcher->postMessage(message); }

// --- the process-wide messenger ---------------------------------------------------------------------------

qenMessenger* qenGetMessenger() { return messenger::g_messenger.get(); }

void qenRegisterMessenger(qenMessenger* messenger) { messenger::g_messenger = messenger; }

void qenCleanupMessenger() { messenger::g_messenger = nullptr; }

void qenSendMessage(igSmartPointer<qenMessage> message) {
  // Held for the whole delivery, even if a handler replaces the registered messenger.
  igSmartPointer<qenMessenger> messenger = messenger::g_messenger;
  if (!messenger) {
    const igMetaObject* meta = message ? message->getMeta() : nullptr;
    NETBASE_LOG(LogSevWarning, Log::Generic, "qenSendMessage ignoring message of type %s because g_pMessenger is NULL",
                meta && meta->getName() ? meta->getName() : "NULL");
    return;
  }
  messenger->postMessage(message.get());
}

}  // namespace Zez::Qen
