// Object-reference field descriptors: a reference travels as the referenced object's id, may
// mark a child (parent link, stored inside the parent's record), and may pass through proxies.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

struct qenSharedObjectRefField::ParsedIds {
  std::unordered_map<const qenSharedObject*, int64_t> byHolder;
};

namespace sharedObjectRefField {

unsigned long long addressOf(const void* p) { return static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(p)); }

const char* classOf(const igObject* holder) {
  const auto* shared = qenSharedObject::dynamicCast(holder);
  return shared && shared->getSharedMeta() ? holder->getMeta()->getName() : "NULL Meta";
}

}  // namespace sharedObjectRefField

IG_IMPLEMENT_CLASS(qenSharedObjectRefField, ModelBase, IG_CONCRETE, IG_DEPENDS(qenSOProxyResolver))
void qenSharedObjectRefField::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(objId).def(int64_t{-1});
  IG_F(isChild).def(true);
  IG_F(permitMissing).def(false);
  IG_F(sendObject).def(true);
  IG_F(fieldProxy);
}

void qenSharedObjectRefField::userRelease() {
  delete _parsedIds;
  _parsedIds = nullptr;
  qenSharedMetaField::userRelease();
}

igObjectRefMetaField* qenSharedObjectRefField::refField() const {
  return igObjectRefMetaField::dynamicCast(getField());
}

qenSharedObject* qenSharedObjectRefField::referenced(igObject* holder) const {
  igObjectRefMetaField* ref = refField();
  return ref && holder ? qenSharedObject::dynamicCast(ref->get(holder)) : nullptr;
}

igSmartPointer<qenSharedObject> qenSharedObjectRefField::resolveToSend(igObject* holder, qenEnums::PacketType type,
                                                                       qenObjectListener* listener, bool inBuildPacket,
                                                                       bool& stop) {
  using namespace sharedObjectRefField;
  stop = false;
  igSmartPointer<qenSharedObject> target = referenced(holder);
  const bool hadReference = target.get() != nullptr;
  if (_fieldProxy) {
    target = _fieldProxy->getProxy(target.get(), type, listener);
    if (!target) {
      NETBASE_LOG(LogSevInfo, Log::SharedObject,
                  inBuildPacket ? "qenSharedObjectRefField::buildPacket: Shared Object field proxy resolver returned "
                                  "a NULL Shared Object. obj=0x%#llX (%s)"
                                : "qenSharedObjectRefField::buildPacket: Shared Object proxy resolver returned a "
                                  "NULL Shared Object. obj=0x%#llX (%s)",
                  addressOf(holder), classOf(holder));
      if (!inBuildPacket) stop = true;
    }
  }
  if (!inBuildPacket) return target;
  if (target) {
    qenSharedMeta* meta = target->getSharedMeta();
    if (meta && meta->getMetaProxy()) {
      target = meta->getMetaProxy()->getProxy(target.get(), type, listener);
      if (!target)
        NETBASE_LOG(LogSevInfo, Log::SharedObject,
                    "qenSharedObjectRefField::buildPacket: Shared Object meta proxy resolver returned a NULL Shared "
                    "Object. obj=0x%#llX (%s)",
                    addressOf(holder), classOf(holder));
    }
  }
  if (!hadReference && target)
    NETBASE_LOG(LogSevInfo, Log::SharedObject,
                "qenSharedObjectRefField::buildPacket: Got valid proxy Shared Object from a NULL Shared Object. Using "
                "proxy object as build object and build subject. obj=0x%#llX (%s)",
                addressOf(holder), classOf(holder));
  return target;
}

void qenSharedObjectRefField::buildPacket(igSmartPointer<igObject> object, CPackedData* packet,
                                          qenEnums::PacketType type, qenObjectListener* listener) {
  if (!object || !packet) return;
  bool stop = false;
  igSmartPointer<qenSharedObject> target = resolveToSend(object.get(), type, listener, true, stop);
  if (type == qenEnums::PACKET_DATABASE) {
    if (_isChild) {
      if (target) {
        target->buildDatabasePacket(packet, false);
      } else {
        packet->PutInt32(-1);
      }
    } else {
      packet->PutInt64(target ? target->getId() : -1);
    }
    return;
  }
  packet->PutInt64(target ? target->getId() : -1);
  if (type == qenEnums::PACKET_CREATE && listener && _sendObject && target && !target->getFlag(SO_DoNotSend))
    listener->send(target.get());
}

void qenSharedObjectRefField::parsePacket(igSmartPointer<igObject> object, CPackedData* packet,
                                          qenEnums::PacketType type, bool apply) {
  if (!packet) return;
  igSmartPointer<qenSharedObject> found;
  int64_t id = -1;
  if (type == qenEnums::PACKET_DATABASE) {
    if (_isChild) {
      found = qenSharedObject::createFromDatabase(packet, false, true);
    } else {
      id = packet->GetInt64();
      auto* holder = qenSharedObject::dynamicCast(object.get());
      if (g_pObjectManager && holder && refField()) {
        const Error result = g_pObjectManager->findSubObject(id, holder, refField());
        if (result == ErrorCode::None || result == ErrorCode::LoadingObject) return;
      }
    }
  } else {
    id = packet->GetInt64();
    if (id != -1) found = qenSharedObject::findObject(id);
  }

  igObjectRefMetaField* ref = refField();
  if (!apply || !object || ref == nullptr) return;
  // Over the network -1 is an empty reference, not a missing one.
  if (!found && !_permitMissing && !(id == -1 && type != qenEnums::PACKET_DATABASE))
    NETBASE_LOG(LogSevError, Log::SharedObject, "Unable to find child object for field %s on class %s. local id=%d",
                ref->getName(), object->getMeta()->getName(), static_cast<int>(static_cast<uint32_t>(id)));
  auto* holder = qenSharedObject::dynamicCast(object.get());
  if (_isChild && found) {
    // A child that is the holder or one of its ancestors would close the parent chain (and the
    // counted references) into a loop; such a link is refused and the field left empty.
    for (qenSharedObject* o = holder; o != nullptr; o = o->getParent()) {
      if (o == found.get()) {
        NETBASE_LOG(LogSevError, Log::SharedObject, "Refusing child %s of field %s on class %s: it contains its holder",
                    found->getObjectKey(), ref->getName(), object->getMeta()->getName());
        found = nullptr;
        break;
      }
    }
  }
  if (!_isChild && found && found.get() == holder && ref->getRefCounted()) {
    // A counted reference of an object to itself would keep it alive after its destroy.
    NETBASE_LOG(LogSevError, Log::SharedObject, "Refusing reference %s of field %s on class %s: it is its holder",
                found->getObjectKey(), ref->getName(), object->getMeta()->getName());
    found = nullptr;
  }
  if (_isChild) {
    // A child the field lets go of no longer names the holder as its parent.
    qenSharedObject* previous = referenced(object.get());
    if (previous && previous != found.get() && previous->getParent() == object.get()) previous->setParent(nullptr);
  }
  // An object of another class than the field's is not stored, and then gets no parent either.
  // A plain reference is remembered, so that it reads as none once its object is destroyed.
  const bool stored =
      holder ? qenSharedObject::storeReference(holder, ref, found.get()) : ref->set(object.get(), found.get());
  if (_isChild && found && holder && stored) found->setParent(holder);
}

void qenSharedObjectRefField::sendChild(qenSharedObject* holder, qenObjectListener* listener) {
  bool stop = false;
  igSmartPointer<qenSharedObject> target = resolveToSend(holder, qenEnums::PACKET_CREATE, listener, false, stop);
  if (!target || stop || listener == nullptr) return;
  if (_sendObject && !target->getFlag(SO_DoNotSend)) listener->send(target.get());
}

void qenSharedObjectRefField::destroyChildren(qenSharedObject* holder, qenObjectListener* listener) {
  bool stop = false;
  igSmartPointer<qenSharedObject> target = resolveToSend(holder, qenEnums::PACKET_CREATE, listener, false, stop);
  if (!target || stop || listener == nullptr) return;
  if (_sendObject && !target->getFlag(SO_DoNotSend)) listener->destroy(target.get());
}

void qenSharedObjectRefField::addToDatabase(qenSharedObject* holder) {
  if (!_isChild) return;
  igSmartPointer<qenSharedObject> child = referenced(holder);
  if (!child) return;
  child->setParent(holder);
  child->addToDatabase(-1);
}

void qenSharedObjectRefField::postDbWrite(qenSharedObject* holder, bool onlyIfDirty) {
  if (!_isChild) return;
  igSmartPointer<qenSharedObject> child = referenced(holder);
  if (child) child->writeToDatabaseInternal(onlyIfDirty, false, nullptr);
}

void qenSharedObjectRefField::postDbRemove(qenSharedObject* holder) {
  if (!_isChild) return;
  igSmartPointer<qenSharedObject> child = referenced(holder);
  if (child) child->removeFromDatabase();
}

void qenSharedObjectRefField::callPostReadFromDatabase(qenSharedObject* holder) {
  if (!_isChild) return;
  igSmartPointer<qenSharedObject> child = referenced(holder);
  if (child) child->callPostReadFromDatabase();
}

void qenSharedObjectRefField::preRelease(igObject* holder) {
  if (_parsedIds) _parsedIds->byHolder.erase(qenSharedObject::dynamicCast(holder));
  igObjectRefMetaField* ref = refField();
  if (ref == nullptr || !ref->getRefCounted()) return;
  qenSharedObject* child = referenced(holder);
  if (child && child->getParent() == holder) child->setParent(nullptr);
}

// --- text forms --------------------------------------------------------------------------------------------

igStringRef qenSharedObjectRefField::getDefault() {
  igObjectRefMetaField* ref = refField();
  return igStringRef(ref && ref->getConstruct() ? "-2" : "-1");
}

int64_t qenSharedObjectRefField::getParsedId(const qenSharedObject* holder) const {
  if (_parsedIds == nullptr) return -1;
  auto it = _parsedIds->byHolder.find(holder);
  return it == _parsedIds->byHolder.end() ? -1 : it->second;
}

void qenSharedObjectRefField::setByString(qenSharedObject* holder, const char* text) {
  if (holder == nullptr) return;
  igObjectRefMetaField* ref = refField();
  const bool constructed = ref && ref->getConstruct();
  int64_t id = text ? std::strtoll(text, nullptr, 10) : -1;
  if (id == -2 && !constructed) id = -1;
  if (_parsedIds == nullptr) _parsedIds = new ParsedIds();
  if (id == -1) {
    _parsedIds->byHolder.erase(holder);
  } else {
    _parsedIds->byHolder[holder] = id;
  }
  if (id != -2 && ref && !constructed) qenSharedObject::storeReference(holder, ref, nullptr);
}

igStringRef qenSharedObjectRefField::getByString(qenSharedObject* holder) {
  char buffer[32];
  const int64_t parsed = getParsedId(holder);
  if (parsed != -1) {
    std::snprintf(buffer, sizeof(buffer), "%" PRId64, parsed);
    return igStringRef(buffer);
  }
  qenSharedObject* target = referenced(holder);
  std::snprintf(buffer, sizeof(buffer), "%" PRId64, target ? target->getId() : int64_t{-1});
  return igStringRef(buffer);
}

}  // namespace Zez::Qen
