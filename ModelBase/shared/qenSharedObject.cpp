// Shared objects: identity and keys, flags and dirty marking, the parent chain, the order in
// which listeners are told, registration in the manager and release.
#include "ModelBase/shared/qenSharedObject.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Clock.h"

namespace Zez::Qen {

namespace sharedObject {

// Calls `fn` on each listener of `list`, index 0 upwards, re-reading the count after each call
// and holding a reference on the list and on the listener being called.
template <class F>
void forward(qenObjectListenerList* list, F&& fn) {
  if (list == nullptr || list->getCount() == 0) return;
  igSmartPointer<qenObjectListenerList> hold = list;
  for (int32_t i = 0; i < hold->getCount(); ++i) {
    igSmartPointer<qenObjectListener> listener = hold->get(i);
    if (listener) fn(listener.get());
  }
}

unsigned elapsedSince(uint32_t start) { return qplat::getTickCountCoarse() - start; }

}  // namespace sharedObject

IG_IMPLEMENT_CLASS(qenSharedObject, ModelBase, IG_ABSTRACT, IG_DEPENDS(qenObjectListenerList))
void qenSharedObject::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(id).def(-1);
  IG_F(listeners);
  IG_F(parent);
  IG_F(flags).def(0u);
  IG_F(sourceServer).def(qenEnums::Unknown_Server);
  IG_F(createPacket);
  IG_F(updatePacket);
}

// Plain references remembered at both ends: at the target (who names it, through which field)
// and at the holder (whom it names, through which field). A link lives while both ends do.
struct qenSharedObject::PlainLinks {
  struct Link {
    qenSharedObject* other;
    igObjectRefMetaField* field;
  };
  std::vector<Link> heldBy;
  std::vector<Link> holds;

  static void erase(std::vector<Link>& links, const qenSharedObject* other, const igObjectRefMetaField* field) {
    std::erase_if(links, [&](const Link& l) { return l.other == other && l.field == field; });
  }
};

qenSharedObject::qenSharedObject() = default;

qenSharedObject::~qenSharedObject() {
  clearPlainReferencesToThis();
  forgetPlainReferencesOfThis();
  delete _plainLinks;
  releasePacketCaches();
}

void qenSharedObject::releasePacketCaches() {
  delete _updatePacket;
  _updatePacket = nullptr;
  delete _createPacket;
  _createPacket = nullptr;
}

// --- identity -----------------------------------------------------------------------------------------

int64_t qenSharedObject::getId() const {
  const qenSharedMeta* meta = getSharedMeta();
  if (meta == nullptr) return -1;
  return makeId(meta->getDbId(), _id);
}

qenSharedMeta* qenSharedObject::getSharedMeta() const { return getClass(getMeta()->getIndexSlot()); }

const char* qenSharedObject::getClassName() const { return getMeta()->getName(); }

const char* qenSharedObject::getObjectKey() const {
  static char s_key[64];
  const qenSharedMeta* meta = getSharedMeta();
  std::snprintf(s_key, sizeof(s_key), "@%d:%d", meta ? meta->getDbId() : -1, _id);
  return s_key;
}

const char* qenSharedObject::getObjectFriendlyKey() const {
  static char s_friendlyKey[512];
  const char* name = getName();
  if (name != nullptr && name[0] != '\0') {
    std::snprintf(s_friendlyKey, sizeof(s_friendlyKey), "@%s:%s", getClassName(), name);
  } else {
    std::snprintf(s_friendlyKey, sizeof(s_friendlyKey), "@%s:%d", getClassName(), _id);
  }
  return s_friendlyKey;
}

bool qenSharedObject::isObjectKey(const char* text) { return text != nullptr && (text[0] == '@' || text[0] == '$'); }

qenSharedObject* qenSharedObject::getObjectFromKey(const char* text) {
  if (text == nullptr || std::strlen(text) <= 3) return nullptr;
  if (text[0] != '@' && text[0] != '$') return nullptr;
  const char* colon = std::strchr(text + 1, ':');
  if (colon == nullptr || colon[1] == '\0') return nullptr;

  char classPart[128];
  const size_t classLength = std::min<size_t>(static_cast<size_t>(colon - (text + 1)), 127);
  std::memcpy(classPart, text + 1, classLength);
  classPart[classLength] = '\0';

  int dbId = 0;
  if (std::isdigit(static_cast<unsigned char>(classPart[0]))) {
    dbId = std::atoi(classPart);
  } else {
    igMetaObject* meta = qenMetaMap::findMeta(classPart);
    qenSharedMeta* classData = meta ? getClassSharedMeta(meta) : nullptr;
    if (classData == nullptr) return nullptr;
    dbId = classData->getDbId();
  }

  const char* idPart = colon + 1;
  bool allDigits = true;
  for (const char* c = idPart; *c; ++c) allDigits = allDigits && std::isdigit(static_cast<unsigned char>(*c));
  int localId = -1;
  if (allDigits) {
    localId = std::atoi(idPart);
  } else {
    // A named object's local id is its name's string id.
    localId = std::abs(static_cast<int>(makeStringID(idPart)));
    if (localId == -1) localId = std::isdigit(static_cast<unsigned char>(idPart[0])) ? std::atoi(idPart) : -1;
  }
  return getObjectFromId(dbId, localId);
}

qenSharedObject* qenSharedObject::getObjectFromId(int dbId, int localId) {
  return findObject(makeId(dbId, localId)).get();
}

igSmartPointer<qenSharedObject> qenSharedObject::findObject(int64_t id) {
  if (g_pObjectManager == nullptr) return nullptr;
  return g_pObjectManager->find(id);
}

igSmartPointer<qenSharedObject> qenSharedObject::instantiate(igMetaObject* engineClass) {
  igObject* instance = engineClass ? engineClass->createInstance() : nullptr;
  qenSharedObject* created = dynamicCast(instance);
  if (created == nullptr) {
    if (instance) instance->release();
    return nullptr;
  }
  return igSmartPointer<qenSharedObject>::adopt(created);
}

igIntMetaField* qenSharedObject::getIdMetaField() {
  getClassTypeSafe();
  return k_id;
}

// --- flags ----------------------------------------------------------------------------------------------

void qenSharedObject::setFlag(SOFlag flag, bool on) {
  const unsigned bit = getFlagBit(flag);
  for (qenSharedObject* o = this; o != nullptr; o = o->_parent) {
    if (on) {
      o->_flags |= bit;
    } else {
      o->_flags &= ~bit;
    }
    if (flag != SO_DBDirty || g_pObjectManager == nullptr) return;
    const qenSharedMeta* meta = o->getSharedMeta();
    if (meta != nullptr && meta->isTopLevelDB()) return;
  }
}

igMetaEnum* qenSharedObject::getSOFlagMetaEnum() {
  static igMetaEnum* s_enum = [] {
    static const char* const names[] = {"SO_DBDirty",
                                        "SO_ChildUpdateDirty",
                                        "SO_UpdateDirty",
                                        "SO_UpdateDirtyGuaranteed",
                                        "SO_NextUpdateGuaranteed",
                                        "SO_UpdateReceived",
                                        "SO_NOXMLWRITE",
                                        "SO_NoDBWrite",
                                        "SO_DoNotSend",
                                        "SO_Managed"};
    static const int32_t values[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    return igMetaEnum::createMetaEnum("SOFlag", names, values, 10);
  }();
  return s_enum;
}

void qenSharedObject::markDirtyInternal(bool database, bool network) {
  if (!database && !network) return;
  if (g_pObjectManager == nullptr) return;
  const qenSharedMeta* meta = getSharedMeta();
  if (meta == nullptr) return;
  if (network) {
    if (_createPacket) _createPacket->empty();
    if (_updatePacket) _updatePacket->empty();
  }
  setFlag(SO_DBDirty, true);
  if (network) {
    setFlag(SO_UpdateDirty, true);
    setFlag(SO_UpdateDirtyGuaranteed, true);
  }
  if (database) updateChangeTime();
  bool topLevelMet = meta->isTopLevelDB();
  for (qenSharedObject* ancestor = _parent; ancestor != nullptr; ancestor = ancestor->_parent) {
    if (network) ancestor->_flags |= getFlagBit(SO_ChildUpdateDirty);
    if (database) ancestor->updateChangeTime();
    if (!topLevelMet) {
      ancestor->setFlag(SO_DBDirty, true);
      const qenSharedMeta* ancestorMeta = ancestor->getSharedMeta();
      if (ancestorMeta != nullptr && ancestorMeta->isTopLevelDB()) topLevelMet = true;
    }
  }
}

void qenSharedObject::makeClean(bool force) {
  if (force || getFlag(SO_ChildUpdateDirty)) {
    setFlag(SO_ChildUpdateDirty, false);
    if (qenSharedMeta* meta = getSharedMeta()) {
      for (int32_t i = 0; i < meta->getFieldCount(); ++i) {
        qenSharedMetaField* descriptor = meta->getField(i);
        if (!descriptor->getIsChild()) continue;
        auto* ref = igObjectRefMetaField::dynamicCast(descriptor->getField());
        if (ref == nullptr) continue;
        igSmartPointer<qenSharedObject> child = qenSharedObject::dynamicCast(ref->get(this));
        if (!child) continue;
        child->makeClean(force);
        if (child->getFlag(SO_UpdateDirtyGuaranteed) || child->getFlag(SO_ChildUpdateDirty))
          setFlag(SO_ChildUpdateDirty, true);
      }
    }
  }
  if (getFlag(SO_UpdateDirtyGuaranteed)) {
    if (!getFlag(SO_UpdateDirty)) setFlag(SO_NextUpdateGuaranteed, true);
    updateAllListeners();
  }
}

void qenSharedObject::pulse(float, unsigned char) {}

void qenSharedObject::postPulse(unsigned char intervalId) {
  if (shouldCleanAfterPulse(intervalId)) makeClean(false);
}

// --- observers --------------------------------------------------------------------------------------------

bool qenSharedObject::hasListener(igSmartPointer<qenObjectListener> listener) const {
  return _listeners && listener && _listeners->find(listener.get()) != igDataList::kNotFound;
}

int qenSharedObject::getListenerCount() const { return _listeners ? _listeners->getCount() : 0; }

qenObjectListener* qenSharedObject::getListener(int index) const {
  return _listeners ? _listeners->get(index) : nullptr;
}

void qenSharedObject::addClassListener(igMetaObject* meta, qenObjectListener* listener) {
  if (meta == nullptr) return;
  if (qenSharedMeta* classData = getClassSharedMeta(meta)) classData->addListener(listener);
}

void qenSharedObject::addClassListener(const char* className, qenObjectListener* listener) {
  if (className == nullptr || listener == nullptr) return;
  igMetaObject* meta = qenMetaMap::findMeta(className);
  if (meta == nullptr) return;
  addClassListener(meta, listener);
}

void qenSharedObject::addListener(igSmartPointer<qenObjectListener> listener) {
  if (!listener) {
    NETBASE_LOG(LogSevError, Log::SharedObject, "Somebody passed a NULL listener to qenSharedObject");
    return;
  }
  if (!_listeners) {
    _listeners = qenObjectListenerList::_instantiateRef();
  } else if (_listeners->find(listener.get()) != igDataList::kNotFound) {
    NETBASE_LOG(LogSevAssert, Log::SharedObject, "add listener called 2x's for a %s", getClassName());
    return;
  }
  _listeners->append(listener.get());
  listener->send(this);
}

void qenSharedObject::removeListener(igSmartPointer<qenObjectListener> listener) {
  if (!_listeners) {
    NETBASE_LOG(LogSevWarning, Log::SharedObject,
                "Unable to remove listener from object id %d class %s because listener list is NULL.", _id,
                getClassName());
    return;
  }
  if (listener && _listeners->removeByValue(listener.get())) {
    listener->destroy(this);
    return;
  }
  NETBASE_LOG(LogSevWarning, Log::SharedObject,
              "Unable to remove listener from object id %d class %s because it was not present", _id, getClassName());
}

void qenSharedObject::removeAllListeners() {
  destroyAllListeners(nullptr);
  if (_listeners) _listeners->removeAll();
}

void qenSharedObject::createAllListeners(qenSharedObject* start) {
  if (g_pObjectManager == nullptr) return;
  qenSharedMeta* meta = getSharedMeta();
  if (meta == nullptr || !meta->getSendInPackets() || getFlag(SO_DoNotSend)) return;
  qenSharedObject* chain = start ? start : _parent;
  for (qenSharedObject* o = chain; o != nullptr; o = o->_parent) {
    const qenSharedMeta* m = o->getSharedMeta();
    if (m != nullptr && !m->getSendInPackets()) return;
  }
  igSmartPointer<qenSharedObject> self = this;
  if (start == nullptr) sharedObject::forward(_listeners, [&](qenObjectListener* l) { l->send(this); });
  meta->createAllListeners(this);
  for (qenSharedObject* o = chain; o != nullptr; o = o->_parent) {
    sharedObject::forward(o->_listeners, [&](qenObjectListener* l) { l->send(this); });
    if (qenSharedMeta* m = o->getSharedMeta()) m->createAllListeners(this);
  }
  qenGlobalListener::send(this);
}

void qenSharedObject::destroyAllListeners(qenSharedObject* start) {
  if (g_pObjectManager == nullptr) return;
  qenSharedMeta* meta = getSharedMeta();
  if (meta == nullptr || !meta->getSendInPackets()) return;
  qenSharedObject* chain = start ? start : _parent;
  for (qenSharedObject* o = chain; o != nullptr; o = o->_parent) {
    const qenSharedMeta* m = o->getSharedMeta();
    if (m != nullptr && !m->getSendInPackets()) return;
  }
  meta->destroyAllListeners(this);
  if (start == nullptr) sharedObject::forward(_listeners, [&](qenObjectListener* l) { l->destroy(this); });
  for (qenSharedObject* o = chain; o != nullptr; o = o->_parent) {
    if (qenSharedMeta* m = o->getSharedMeta()) m->destroyAllListeners(this);
    sharedObject::forward(o->_listeners, [&](qenObjectListener* l) { l->destroy(this); });
  }
}

void qenSharedObject::updateAllListeners() {
  if (g_pObjectManager == nullptr) return;
  qenSharedMeta* meta = getSharedMeta();
  if (meta == nullptr || !meta->getAllowUpdates()) return;
  const bool udp = meta->getUdpUpdates();
  // Most objects have nobody to tell: no class listener, no own listener, no parent, no global
  // one. Telling nobody takes no time, so the time statistic reads no clock for them either.
  const qenObjectListenerList* classListeners = meta->getListeners();
  igSmartPointer<qenSharedObject> self;  // held through the flags below once anybody is told
  const bool anybody = (classListeners != nullptr && classListeners->getCount() != 0) ||
                       (_listeners && _listeners->getCount() != 0) || _parent != nullptr ||
                       qenGlobalListener::get() != nullptr;
  const uint32_t start = anybody ? qplat::getTickCountCoarse() : 0;
  if (anybody) {
    self = this;
    meta->updateAllListeners(this);
    updateListenersToTarget(this);
    for (qenSharedObject* ancestor = _parent; ancestor != nullptr; ancestor = ancestor->_parent) {
      if (qenSharedMeta* m = ancestor->getSharedMeta()) m->updateAllListeners(this);
      ancestor->updateListenersToTarget(this);
    }
    qenGlobalListener::update(this);
  }
  // These flags are this object's alone (setFlag walks up only for SO_DBDirty): cleared at once.
  unsigned cleared = getFlagBit(SO_UpdateDirty) | getFlagBit(SO_NextUpdateGuaranteed) | getFlagBit(SO_UpdateReceived);
  if (getFlag(SO_NextUpdateGuaranteed) || !udp) cleared |= getFlagBit(SO_UpdateDirtyGuaranteed);
  _flags &= ~cleared;
  if (anybody) meta->addUpdateTime(sharedObject::elapsedSince(start));
}

void qenSharedObject::updateListenersToTarget(qenSharedObject* target) {
  sharedObject::forward(_listeners, [&](qenObjectListener* l) { l->update(target, this); });
}

void qenSharedObject::eventAllListeners(qenSharedEvent* sharedEvent) {
  igSmartPointer<qenSharedObject> self = this;
  igSmartPointer<qenSharedEvent> holdEvent = sharedEvent;
  if (qenSharedMeta* meta = getSharedMeta()) meta->eventAllListeners(this, sharedEvent);
  if (_listeners) {
    // Last to first; a listener may remove itself or others while it is called.
    igSmartPointer<qenObjectListenerList> list = _listeners;
    int32_t i = list->getCount() - 1;
    while (i >= 0) {
      igSmartPointer<qenObjectListener> l = list->get(i);
      if (l) l->event(this, sharedEvent);
      i = std::min(i, list->getCount()) - 1;
    }
  }
  for (qenSharedObject* ancestor = _parent; ancestor != nullptr; ancestor = ancestor->_parent) {
    if (qenSharedMeta* m = ancestor->getSharedMeta()) m->eventAllListeners(this, sharedEvent);
    sharedObject::forward(ancestor->_listeners, [&](qenObjectListener* l) { l->event(this, sharedEvent); });
  }
  qenGlobalListener::event(this, sharedEvent);
}

void qenSharedObject::eventAllListeners(Event value) {
  igSmartPointer<qenSharedEvent> e = qenSharedEvent::create(value);
  eventAllListeners(e.get());
}

void qenSharedObject::sendToListeners(CPackedData* packet) {
  igSmartPointer<qenSharedObject> self = this;
  auto sendOne = [&](qenObjectListener* l) { l->sendPacket(this, packet, true, qenEnums::Client); };
  if (qenSharedMeta* meta = getSharedMeta()) meta->sendToListeners(this, packet);
  sharedObject::forward(_listeners, sendOne);
  for (qenSharedObject* ancestor = _parent; ancestor != nullptr; ancestor = ancestor->_parent) {
    if (qenSharedMeta* m = ancestor->getSharedMeta()) m->sendToListeners(this, packet);
    sharedObject::forward(ancestor->_listeners, sendOne);
  }
}

// --- plain references -----------------------------------------------------------------------------------------

bool qenSharedObject::storeReference(qenSharedObject* holder, igObjectRefMetaField* field, qenSharedObject* target) {
  if (holder == nullptr || field == nullptr) return false;
  if (field->getRefCounted()) return field->set(holder, target);
  if (!field->set(holder, target)) return false;
  holder->forgetPlainLink(field);
  if (target != nullptr) {
    if (holder->_plainLinks == nullptr) holder->_plainLinks = new PlainLinks();
    if (target->_plainLinks == nullptr) target->_plainLinks = new PlainLinks();
    holder->_plainLinks->holds.push_back({target, field});
    target->_plainLinks->heldBy.push_back({holder, field});
  }
  return true;
}

void qenSharedObject::forgetPlainLink(igObjectRefMetaField* field) {
  if (_plainLinks == nullptr) return;
  for (auto it = _plainLinks->holds.begin(); it != _plainLinks->holds.end(); ++it) {
    if (it->field != field) continue;
    if (it->other->_plainLinks) PlainLinks::erase(it->other->_plainLinks->heldBy, this, field);
    _plainLinks->holds.erase(it);
    return;
  }
}

void qenSharedObject::clearPlainReferencesToThis() {
  if (_plainLinks == nullptr || _plainLinks->heldBy.empty()) return;
  std::vector<PlainLinks::Link> heldBy;
  heldBy.swap(_plainLinks->heldBy);
  for (const PlainLinks::Link& l : heldBy) {
    if (l.other->_plainLinks) PlainLinks::erase(l.other->_plainLinks->holds, this, l.field);
    // A field that code has pointed elsewhere since is left alone.
    if (l.field->get(l.other) == this) l.field->set(l.other, nullptr);
  }
}

void qenSharedObject::forgetPlainReferencesOfThis() {
  if (_plainLinks == nullptr || _plainLinks->holds.empty()) return;
  std::vector<PlainLinks::Link> holds;
  holds.swap(_plainLinks->holds);
  for (const PlainLinks::Link& l : holds)
    if (l.other->_plainLinks) PlainLinks::erase(l.other->_plainLinks->heldBy, this, l.field);
}

// --- life cycle ---------------------------------------------------------------------------------------------

void qenSharedObject::addToManager(bool announce) {
  NETBASE_LOG(LogSevDetail, Log::SharedObjectManager, "addToManager %s (%s)", getObjectFriendlyKey(), getObjectKey());
  if (g_pObjectManager == nullptr) return;
  g_pObjectManager->add(this);
  setFlag(SO_Managed, true);
  if (announce) {
    const uint32_t start = qplat::getTickCountCoarse();
    createAllListeners(nullptr);
    if (qenSharedMeta* meta = getSharedMeta()) meta->addCreateTime(sharedObject::elapsedSince(start));
  }
}

void qenSharedObject::removeFromManager() {
  if (g_pObjectManager == nullptr || _id == -1 || !getFlag(SO_Managed)) return;
  NETBASE_LOG(LogSevDetail, Log::SharedObjectManager, "removeFromManager %s (%s)", getObjectFriendlyKey(),
              getObjectKey());
  // Only the entry that holds this very object goes: a successor under the same id stays.
  g_pObjectManager->remove(getId(), this);
  setFlag(SO_Managed, false);
}

void qenSharedObject::doNetworkDestroy() {
  igSmartPointer<qenSharedObject> self = this;
  const uint32_t start = qplat::getTickCountCoarse();
  if (_listeners) {
    igSmartPointer<qenObjectListenerList> list = _listeners;
    for (int32_t i = list->getCount() - 1; i >= 0; --i) {
      igSmartPointer<qenObjectListener> l = list->get(i);
      if (l) l->preDestroy(this);
    }
  }
  qenSharedMeta* meta = getSharedMeta();
  if (meta) meta->predestroyAllListeners(this);
  qenGlobalListener::preDestroy(this);
  if (meta) meta->addDestroyTime(sharedObject::elapsedSince(start));
  removeFromManager();
  // A destroyed object is told of no more updates, whatever its flags say.
  if (g_pObjectManager) g_pObjectManager->removeFromUpdateList(this);
  _parent = nullptr;
  clearPlainReferencesToThis();
  if (meta) meta->countDestroy();
  // Only the reference the network took at creation is dropped; an object this process made
  // keeps every reference its holders took. The caller's own keeps the object alive until here.
  if (_networkReference) {
    _networkReference = false;
    release();
  }
}

void qenSharedObject::forceDestroy() {
  preRelease();
  _parent = nullptr;
  _networkReference = false;
  release();
}

void qenSharedObject::preRelease() {
  if (qenSharedMeta* meta = getSharedMeta()) meta->preRelease(this);
}

void qenSharedObject::userRelease() {
  if (_id != -1) {
    preRelease();
    destroyAllListeners(nullptr);
    removeFromManager();
    _parent = nullptr;
  }
  // Nothing may keep the address of a freed object: neither the index (under whatever id it was
  // entered), nor the frame's update list, nor a plain reference.
  if (g_pObjectManager) {
    if (_indexId != -1) g_pObjectManager->remove(_indexId, this);
    g_pObjectManager->removeFromUpdateList(this);
  }
  clearPlainReferencesToThis();
  forgetPlainReferencesOfThis();
  sharedRelease();
  releasePacketCaches();
  qenPulseObject::userRelease();
}

// --- class hooks ----------------------------------------------------------------------------------------------

void qenSharedObject::sendAllChildren(qenObjectListener* listener) {
  if (qenSharedMeta* meta = getSharedMeta()) meta->sendAllChildren(this, listener);
}

void qenSharedObject::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  classData->removeField(k_listeners);
  classData->removeField(k_parent);
  classData->removeField(k_flags);
  if (igMetaObject* meta = classData->getIGMetaObject()) {
    classData->removeField(meta->getMetaField("_pulseIntervals"));
    classData->setFieldLevel(k_id, false, classData->getUsePersistentIds() && !classData->isTopLevelDB());
    classData->setFieldLevel(k_sourceServer, false, false);
    classData->removeField(meta->getMetaField("_refCount"));
    classData->removeField(meta->getMetaField("_memPoolIndex"));
  }
  for (int32_t i = 0; i < classData->getFieldCount(); ++i) {
    qenSharedMetaField* descriptor = classData->getField(i);
    auto* ref = igObjectRefMetaField::dynamicCast(descriptor->getField());
    if (ref != nullptr && !ref->getRefCounted()) classData->setFieldAsChild(ref, false);
  }
}

igSmartPointer<qenSharedObject> qenSharedObject::getReplacementObject() { return this; }

void qenSharedObject::callPostReadFromDatabase() {
  if (qenSharedMeta* meta = getSharedMeta()) meta->callPostReadFromDatabase(this);
  postReadFromDatabase();
}

}  // namespace Zez::Qen
