#include "BaseKit/frame/qenWorkerThread.h"

#include <atomic>
#include <climits>
#include <new>

#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Event.h"

namespace Zez::Qen {

// --- work items -------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenThreadWorkItem, BaseKit, IG_ABSTRACT)
void qenThreadWorkItem::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(id).def(0);
}

int qenThreadWorkItem::addItem(qenWorkerThread* worker) {
  worker->getRequests()->append(this);
  _id = worker->getNextRequestID();
  return _id;
}

IG_IMPLEMENT_CLASS(qenThreadWorkItemList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenThreadWorkItem))
IG_NO_FIELDS(qenThreadWorkItemList)

// --- worker -------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenWorkerThread, BaseKit, IG_CONCRETE | IG_NOT_PERSISTABLE, IG_DEPENDS(qenThreadWorkItemList))
void qenWorkerThread::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(requests).construct().transient();
  IG_F(lastRequestID).def(0).transient();
  IG_F(results).construct().transient();
  IG_F(stopping).def(false).transient();
  IG_F(finished).def(false).transient();
}

qenWorkerThread::qenWorkerThread() = default;

qenWorkerThread::~qenWorkerThread() {
  // Never reached with a running thread (userRelease stops it), but a joinable thread must not
  // be destroyed.
  if (_thread.joinable()) _thread.join();
}

bool qenWorkerThread::getStopping() const { return std::atomic_ref<bool>(const_cast<bool&>(_stopping)).load(); }

bool qenWorkerThread::getFinished() const { return std::atomic_ref<bool>(const_cast<bool&>(_finished)).load(); }

void qenWorkerThread::setFinished(bool value) { std::atomic_ref<bool>(_finished).store(value); }

bool qenWorkerThread::initialize() {
  _requestEvent.reset(new (std::nothrow) qplat::Event(false, false));
  if (!_requestEvent) return false;
  try {
    _thread = std::thread(&qenWorkerThread::threadMain, this);
  } catch (...) {
    // A failed start goes unreported, as on the original platform; the worker never finishes.
  }
  qenPulseManager::registerPulseSafe(this, 0);
  return true;
}

void qenWorkerThread::threadMain() {
  while (!getStopping()) {
    _requestEvent->wait(1000);
    while (igSmartPointer<qenThreadWorkItem> item = getOneRequest()) item->processRequest(this);
  }
  setFinished(true);
}

int qenWorkerThread::getNextRequestID() {
  int id = _lastRequestID;
  if (id == INT_MAX) id = 1;
  _lastRequestID = id + 1;
  return id;
}

int qenWorkerThread::makeRequest(qenThreadWorkItem* item) {
  if (item == nullptr) return 0;
  if (getFinished()) {
    NETBASE_LOG(LogSevInfo, _logArea, "Tried to put a worker thread request into the queue after thread shutdown.");
    return 0;
  }
  int id = 0;
  {
    qenScopedLock lock(&_requestCS);
    id = item->addItem(this);
  }
  if (_requestEvent) _requestEvent->set();
  return id;
}

qenThreadWorkItem* qenWorkerThread::findRequestById(int id) {
  qenScopedLock lock(&_requestCS);
  for (int32_t i = 0; i < _requests->getCount(); ++i)
    if (_requests->get(i)->getId() == id) return _requests->get(i);
  return nullptr;
}

bool qenWorkerThread::removeRequest(int id) {
  qenScopedLock lock(&_requestCS);
  for (int32_t i = 0; i < _requests->getCount(); ++i) {
    if (_requests->get(i)->getId() != id) continue;
    igSmartPointer<qenThreadWorkItem> item(_requests->get(i));
    _requests->remove(i);
    item->removeFromQueue();
    return true;
  }
  return false;
}

int qenWorkerThread::getRequestCount() {
  qenScopedLock lock(&_requestCS);
  return _requests->getCount();
}

igSmartPointer<qenThreadWorkItem> qenWorkerThread::getOneRequest() {
  qenScopedLock lock(&_requestCS);
  igSmartPointer<qenThreadWorkItem> item(_requests->get(0));
  if (item) _requests->remove(0);
  return item;
}

void qenWorkerThread::addResult(qenThreadWorkItem* item) {
  if (item == nullptr) return;
  qenScopedLock lock(&_resultCS);
  _results->append(item);
}

igSmartPointer<qenThreadWorkItem> qenWorkerThread::getOneResult() {
  qenScopedLock lock(&_resultCS);
  igSmartPointer<qenThreadWorkItem> item(_results->get(0));
  if (item) _results->remove(0);
  return item;
}

void qenWorkerThread::deliverResults() {
  while (igSmartPointer<qenThreadWorkItem> item = getOneResult()) item->deliverResult();
}

void qenWorkerThread::pulse(float, unsigned char) { deliverResults(); }

void qenWorkerThread::shutdown() {
  if (getStopping()) return;
  std::atomic_ref<bool>(_stopping).store(true);
  qenPulseManager::unregisterObjectSafe(this);
  if (_requestEvent) _requestEvent->set();
  if (_thread.joinable()) {
    try {
      _thread.join();
    } catch (const std::system_error& e) {
      NETBASE_LOG(LogSevError, _logArea, "Waiting for worker thread to quit failed: %d", e.code().value());
    }
  }
  deliverResults();
  _requestEvent.reset();
}

void qenWorkerThread::userRelease() {
  if (_thread.joinable()) shutdown();
  qenPulseObject::userRelease();
}

// --- wrappers ------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenWrapper, BaseKit, IG_ABSTRACT)
IG_NO_FIELDS(qenWrapper)

IG_IMPLEMENT_CLASS(qenWrapperMapping, BaseKit, IG_CONCRETE)
void qenWrapperMapping::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(elementMeta);
  IG_F(wrapperMeta);
}

igSmartPointer<qenWrapperMapping> qenWrapperMapping::create(igMetaObject* elementMeta, igMetaObject* wrapperMeta) {
  if (wrapperMeta == nullptr || !wrapperMeta->isOfType(qenWrapper::getClassTypeSafe())) {
    NETBASE_LOG(LogSevError, Log::Configuration, "%s must inherit from qenWrapper",
                wrapperMeta && wrapperMeta->getName() ? wrapperMeta->getName() : "NULL");
    return nullptr;
  }
  igSmartPointer<qenWrapperMapping> mapping = qenWrapperMapping::_instantiateRef();
  mapping->_elementMeta = elementMeta;
  mapping->_wrapperMeta = wrapperMeta;
  return mapping;
}

igSmartPointer<qenWrapper> qenWrapperMapping::createWrapper(igObject* object) const {
  igSmartPointer<igObject> made = igSmartPointer<igObject>::adopt(_wrapperMeta->createInstance());
  igSmartPointer<qenWrapper> wrapper(qenWrapper::dynamicCast(made.get()));
  if (wrapper) wrapper->setWrappedObject(object);
  return wrapper;
}

IG_IMPLEMENT_CLASS(qenWrapperMappingList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenWrapperMapping),
                   IG_DEPENDS(qenWrapperMapping))
void qenWrapperMappingList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(baseMeta);
}

void qenWrapperMappingList::addMapping(igMetaObject* elementMeta, igMetaObject* wrapperMeta) {
  igSmartPointer<qenWrapperMapping> mapping = qenWrapperMapping::create(elementMeta, wrapperMeta);
  if (mapping) insertByKey(qenWrapperMapping::k_elementMeta, mapping);
}

igSmartPointer<qenWrapper> qenWrapperMappingList::createWrapper(igObject* object) const {
  if (object == nullptr) return nullptr;
  for (igMetaObject* meta = object->getMeta(); meta != nullptr; meta = meta->getParent()) {
    if (const qenWrapperMapping* mapping = findByKey(qenWrapperMapping::k_elementMeta, meta))
      return mapping->createWrapper(object);
  }
  NETBASE_LOG(LogSevError, Log::Configuration, "Could not find wrapper for %s", object->getMeta()->getName());
  return nullptr;
}

igSmartPointer<qenWrapperMap> qenWrapperMap::sm_Instance;

IG_IMPLEMENT_CLASS(qenWrapperMap, BaseKit,
                   IG_CONCRETE | IG_ELEMENT(qenWrapperMappingList) |
                       IG_CLASS_DESTRUCTOR(&qenWrapperMap::releaseInstance),
                   IG_DEPENDS(qenWrapperMappingList))
IG_NO_FIELDS(qenWrapperMap)

void qenWrapperMap::addMapping(igMetaObject* baseMeta, igMetaObject* elementMeta, igMetaObject* wrapperMeta) {
  if (!sm_Instance) sm_Instance = qenWrapperMap::_instantiateRef();
  igSmartPointer<qenWrapperMappingList> list(sm_Instance->findByKey(qenWrapperMappingList::k_baseMeta, baseMeta));
  if (!list) {
    list = qenWrapperMappingList::_instantiateRef();
    list->_baseMeta = baseMeta;
    sm_Instance->insertByKey(qenWrapperMappingList::k_baseMeta, list);
  }
  list->addMapping(elementMeta, wrapperMeta);
}

igSmartPointer<qenWrapper> qenWrapperMap::createWrapper(igMetaObject* baseMeta, igObject* object) {
  if (!sm_Instance) return nullptr;
  const qenWrapperMappingList* list = sm_Instance->findByKey(qenWrapperMappingList::k_baseMeta, baseMeta);
  return list ? list->createWrapper(object) : nullptr;
}

void qenWrapperMap::releaseInstance() { sm_Instance = nullptr; }

}  // namespace Zez::Qen
