#include "ModelBase/collections/qenSharedObjectList.h"

#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSharedStupidObjectList, ModelBase, IG_ABSTRACT, IG_DEPENDS(igObjectList))
void qenSharedStupidObjectList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(rValues);
}

namespace sharedObjectList {

// Elements with a reference each, so that a callback may change the list while it is walked.
std::vector<igSmartPointer<qenSharedObject>> snapshot(const igObjectList* list) {
  std::vector<igSmartPointer<qenSharedObject>> out;
  if (list == nullptr) return out;
  out.reserve(static_cast<size_t>(list->getCount()));
  for (int32_t i = 0; i < list->getCount(); ++i) out.emplace_back(static_cast<qenSharedObject*>(list->get(i)));
  return out;
}

}  // namespace sharedObjectList

bool qenSharedStupidObjectList::assertCast(const qenSharedObject* object, igMetaObject* type) {
  if (object == nullptr || object->isOfType(type)) return true;
  // Elements come from peers: an assert line here must not stop the program on a box.
  NETBASE_LOG_DATA(LogSevAssert, Log::SharedObject, "assertCast: Object is of type %s instead of %s",
                   object->getClassName(), type ? type->getName() : "NULL");
  return false;
}

// --- storage ------------------------------------------------------------------------------------------

igSmartPointer<igObjectList> qenSharedStupidObjectList::allocListClass() { return igObjectList::_instantiateRef(); }

void qenSharedStupidObjectList::userInstantiate(bool flag) {
  qenSpecialDbSharedObject::userInstantiate(flag);
  if (!_rValues) _rValues = allocListClass();
}

qenSharedObject* qenSharedStupidObjectList::getUntyped(int index) const {
  return _rValues ? static_cast<qenSharedObject*>(_rValues->get(index)) : nullptr;
}

qenSharedObject* qenSharedStupidObjectList::getObject(int index) const { return getUntyped(index); }

int qenSharedStupidObjectList::findUntyped(const qenSharedObject* object) const {
  return _rValues ? _rValues->find(object) : -1;
}

int qenSharedStupidObjectList::findById(int64_t id) const {
  for (int i = 0; i < getCount(); ++i) {
    const qenSharedObject* e = getUntyped(i);
    if (e != nullptr && e->getId() == id) return i;
  }
  return -1;
}

void qenSharedStupidObjectList::reserve(int count) {
  if (!_rValues) _rValues = allocListClass();
  if (_rValues->getCapacity() < count && count >= getCount()) _rValues->setCapacity(count);
}

int qenSharedStupidObjectList::appendInternal(qenSharedObject* object) {
  if (!_rValues) _rValues = allocListClass();
  _rValues->append(object);
  return getCount() - 1;
}

int qenSharedStupidObjectList::appendUniqueInternal(qenSharedObject* object) {
  const int at = findUntyped(object);
  if (at >= 0) return at;
  return appendInternal(object);
}

void qenSharedStupidObjectList::setInternal(int index, qenSharedObject* object) {
  if (_rValues) _rValues->set(index, object);
}

void qenSharedStupidObjectList::insertInternal(int index, qenSharedObject* object) {
  if (!_rValues) _rValues = allocListClass();
  _rValues->insert(index, object);
}

// --- joining and leaving --------------------------------------------------------------------------------

bool qenSharedStupidObjectList::canSendListInPackets() const {
  if (getFlag(SO_DoNotSend)) return false;
  if (getMeta()->getIndexSlot() < 0) return false;
  const qenSharedMeta* meta = getSharedMeta();
  return meta != nullptr && meta->getSendInPackets();
}

void qenSharedStupidObjectList::addObject(qenSharedObject* object, bool quiet) {
  if (object == nullptr) return;
  if (shouldSetParent()) object->setParent(this);
  if (quiet || !canSendListInPackets()) return;
  if (listenToChildren()) {
    addListenersToChild(object);
  } else {
    object->createAllListeners(this);
  }
}

void qenSharedStupidObjectList::removeObject(qenSharedObject* object, bool database) {
  if (object == nullptr) return;
  igSmartPointer<qenSharedObject> hold = object;
  if (database) object->removeFromDatabase();
  if (canSendListInPackets()) {
    if (listenToChildren()) {
      removeListenersToChild(object);
    } else {
      object->destroyAllListeners(this);
    }
  }
  if (shouldSetParent()) object->setParent(nullptr);
}

void qenSharedStupidObjectList::appendObject(qenSharedObject* object) {
  appendInternal(object);
  if (object != nullptr && shouldSetParent()) object->setParent(this);
  markDirty();
}

void qenSharedStupidObjectList::appendUntyped(qenSharedObject* object, bool quiet) {
  appendInternal(object);
  addObject(object, quiet);
  markDirty();
}

void qenSharedStupidObjectList::appendUniqueUntyped(qenSharedObject* object, bool quiet) {
  if (findUntyped(object) >= 0) return;
  appendUntyped(object, quiet);
}

void qenSharedStupidObjectList::insertUntyped(int index, qenSharedObject* object, bool quiet) {
  if (index < 0 || index > getCount()) return;
  insertInternal(index, object);
  addObject(object, quiet);
  markDirty();
}

void qenSharedStupidObjectList::setUntyped(int index, qenSharedObject* object, bool database, bool quiet) {
  if (index < 0 || index >= getCount()) return;
  igSmartPointer<qenSharedObject> old = getUntyped(index);
  removeObject(old.get(), database);
  setInternal(index, object);
  addObject(object, quiet);
  markDirty();
}

void qenSharedStupidObjectList::swap(int a, int b) {
  if (a < 0 || b < 0 || a >= getCount() || b >= getCount()) return;
  igSmartPointer<qenSharedObject> first = getUntyped(a);
  igSmartPointer<qenSharedObject> second = getUntyped(b);
  setInternal(a, second.get());
  setInternal(b, first.get());
  markDirty();
}

void qenSharedStupidObjectList::remove(int index, bool database) {
  if (index < 0 || index >= getCount()) return;
  igSmartPointer<qenSharedObject> element = getUntyped(index);
  removeObject(element.get(), database);
  // The callbacks may have changed the list: remove the element where it now is.
  const int at = getUntyped(index) == element.get() ? index : findUntyped(element.get());
  if (at >= 0 && at < getCount()) _rValues->remove(at);
  markDirty();
}

void qenSharedStupidObjectList::removeUntyped(qenSharedObject* object, bool database) {
  const int at = findUntyped(object);
  if (at >= 0) {
    remove(at, database);
  } else {
    markDirty();
  }
}

void qenSharedStupidObjectList::removeLast(bool database) {
  if (getCount() > 0) remove(getCount() - 1, database);
}

void qenSharedStupidObjectList::removeAll(bool database) {
  for (int i = getCount() - 1; i >= 0; --i) {
    if (i >= getCount()) continue;
    remove(i, database);
  }
  markDirty();
}

void qenSharedStupidObjectList::orphanElements() {
  if (!_rValues || !shouldSetParent()) return;
  for (int32_t i = 0; i < _rValues->getCount(); ++i) {
    auto* e = static_cast<qenSharedObject*>(_rValues->get(i));
    if (e != nullptr && e->getParent() == this) e->setParent(nullptr);
  }
}

void qenSharedStupidObjectList::clearRows() {
  orphanElements();
  if (_rValues) _rValues->setCount(0);
}

// --- listeners ----------------------------------------------------------------------------------------------

void qenSharedStupidObjectList::addListenersToChild(qenSharedObject* child) {
  if (child == nullptr) return;
  for (int i = 0; i < getListenerCount(); ++i) {
    igSmartPointer<qenObjectListener> l = getListener(i);
    if (l && !child->hasListener(l)) child->addListener(l);
  }
}

void qenSharedStupidObjectList::removeListenersToChild(qenSharedObject* child) {
  if (child == nullptr) return;
  for (int i = getListenerCount() - 1; i >= 0; --i) {
    igSmartPointer<qenObjectListener> l = getListener(i);
    if (l && child->hasListener(l)) child->removeListener(l);
  }
}

void qenSharedStupidObjectList::addListener(igSmartPointer<qenObjectListener> listener) {
  if (listenToChildren() && listener) {
    for (auto& e : sharedObjectList::snapshot(_rValues.get()))
      if (e && !e->hasListener(listener)) e->addListener(listener);
  }
  qenSpecialDbSharedObject::addListener(listener);
}

void qenSharedStupidObjectList::removeListener(igSmartPointer<qenObjectListener> listener) {
  if (listenToChildren() && listener) {
    for (auto& e : sharedObjectList::snapshot(_rValues.get()))
      if (e && e->hasListener(listener)) e->removeListener(listener);
  }
  qenSpecialDbSharedObject::removeListener(listener);
}

void qenSharedStupidObjectList::removeAllListeners() {
  if (listenToChildren()) {
    for (auto& e : sharedObjectList::snapshot(_rValues.get())) removeListenersToChild(e.get());
  }
  qenSpecialDbSharedObject::removeAllListeners();
}

// --- life cycle ------------------------------------------------------------------------------------------------

void qenSharedStupidObjectList::preRelease() {
  orphanElements();
  qenSpecialDbSharedObject::preRelease();
}

void qenSharedStupidObjectList::sharedRelease() {
  // Elements outlive the list; none may keep a parent link to it.
  orphanElements();
  qenSpecialDbSharedObject::sharedRelease();
}

void qenSharedStupidObjectList::preAddToDatabase() {
  for (auto& e : sharedObjectList::snapshot(_rValues.get()))
    if (e && e->getLocalId() == -1) e->addToDatabase(-1);
}

void qenSharedStupidObjectList::postWriteToDatabase(bool flag) {
  for (auto& e : sharedObjectList::snapshot(_rValues.get()))
    if (e) e->writeToDatabaseInternal(flag, false, nullptr);
}

void qenSharedStupidObjectList::postRemoveFromDatabase() {
  for (auto& e : sharedObjectList::snapshot(_rValues.get()))
    if (e) e->removeFromDatabase();
}

void qenSharedStupidObjectList::callPostReadFromDatabase() {
  for (auto& e : sharedObjectList::snapshot(_rValues.get()))
    if (e) e->callPostReadFromDatabase();
  qenSpecialDbSharedObject::callPostReadFromDatabase();
}

void qenSharedStupidObjectList::makeClean(bool force) {
  bool childStillDirty = false;
  if (force || getFlag(SO_ChildUpdateDirty)) {
    for (auto& e : sharedObjectList::snapshot(_rValues.get())) {
      if (!e) continue;
      e->makeClean(force);
      if (e->getFlag(SO_UpdateDirtyGuaranteed) || e->getFlag(SO_ChildUpdateDirty)) childStillDirty = true;
    }
  }
  qenSpecialDbSharedObject::makeClean(force);
  if (childStillDirty) setFlag(SO_ChildUpdateDirty, true);
}

// --- packets -----------------------------------------------------------------------------------------------------

void qenSharedStupidObjectList::sendAllChildren(qenObjectListener* listener) {
  for (auto& e : sharedObjectList::snapshot(_rValues.get()))
    if (e && listener != nullptr) sendChild(e.get(), listener);
  qenSpecialDbSharedObject::sendAllChildren(listener);
}

void qenSharedStupidObjectList::sendChild(qenSharedObject* child, qenObjectListener* listener) {
  if (!listenToChildren()) {
    listener->send(child);
  } else if (!child->hasListener(listener)) {
    child->addListener(listener);
  }
}

void qenSharedStupidObjectList::preDestroyPacket(qenObjectListener* listener) {
  for (auto& e : sharedObjectList::snapshot(_rValues.get())) {
    if (!e || listener == nullptr) continue;
    if (!listenToChildren()) {
      listener->destroy(e.get());
    } else if (e->hasListener(listener)) {
      e->removeListener(listener);
    }
  }
}

void qenSharedStupidObjectList::preBuildPacket(CPackedData* data, qenEnums::PacketType type,
                                               qenObjectListener* listener) {
  if (data == nullptr) return;
  int count = getCount();
  if (count > 0xFFFF) {
    NETBASE_LOG(LogSevAssert, Log::SharedObject, "Too many items in %s (have %d, max %d)", getClassName(), count,
                0xFFFF);
    count = 0xFFFF;
  }
  data->PutUint16(static_cast<uint16_t>(count));
  const auto elements = sharedObjectList::snapshot(_rValues.get());
  for (int i = 0; i < count; ++i) {
    qenSharedObject* e = elements[static_cast<size_t>(i)].get();
    if (type == qenEnums::PACKET_DATABASE) {
      if (e != nullptr) {
        e->buildDatabasePacket(data, false);
      } else {
        data->PutInt32(-1);
      }
      continue;
    }
    data->PutInt64(e ? e->getId() : -1);
    if (type == qenEnums::PACKET_CREATE && e != nullptr && listener != nullptr) sendChild(e, listener);
  }
}

bool qenSharedStupidObjectList::preParsePacket(CPackedData* data, qenEnums::PacketType type) {
  if (data == nullptr) return true;
  // The count is unsigned, as writers send up to 65,535 elements.
  const int count = data->GetUint16();
  clearRows();
  reserve(count);
  for (int i = 0; i < count; ++i) {
    // A body that ends early ends the list: reading on would only find ids of zero.
    if (data->GetGetIndex() >= data->size()) break;
    igSmartPointer<qenSharedObject> element;
    int64_t id = -1;
    if (type == qenEnums::PACKET_DATABASE) {
      element = qenSharedObject::createFromDatabase(data, false, true);
    } else {
      id = data->GetInt64();
      if (g_pObjectManager != nullptr) element = g_pObjectManager->find(id);
    }
    if (!element) {
      if (type != qenEnums::PACKET_DATABASE)
        NETBASE_LOG(LogSevAssert, Log::SharedObject,
                    "Invalid object Id %llX from packet nearly resulted in NULL in object list %llX of type %s",
                    static_cast<unsigned long long>(id), static_cast<unsigned long long>(getId()), getClassName());
      continue;
    }
    if (shouldSetParent() && isSelfOrAncestor(element.get())) {
      // The list itself, or one that holds it: adopting it would close a parent cycle that
      // every walk up the chain would follow for ever.
      NETBASE_LOG(LogSevAssert, Log::SharedObject,
                  "Object %llX from packet would be its own ancestor in object list %llX of type %s",
                  static_cast<unsigned long long>(element->getId()), static_cast<unsigned long long>(getId()),
                  getClassName());
      continue;
    }
    if (shouldSetParent()) element->setParent(this);
    appendInternal(element.get());
  }
  return true;
}

bool qenSharedStupidObjectList::isSelfOrAncestor(const qenSharedObject* object) const {
  // Bounded, so that a chain closed elsewhere cannot hold this walk.
  int steps = 0;
  for (const qenSharedObject* o = this; o != nullptr && steps < 4096; o = o->getParent(), ++steps)
    if (o == object) return true;
  return false;
}

}  // namespace Zez::Qen
