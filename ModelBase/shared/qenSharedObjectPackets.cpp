// Create, update, destroy and event messages of shared objects: building them (with the two
// caches and the proxy substitution) and applying received ones.
#include <cstdio>

#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedClassTable.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/Msg.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace sharedObjectPackets {

unsigned long long widen(const void* p) { return static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(p)); }

const char* parentKey(const qenSharedObject* object) {
  return object->getParent() ? object->getParent()->getObjectFriendlyKey() : "(null)";
}

const char* processName(qenEnums::ProcessType type) {
  const char* name = qenEnums::getProcessTypeMetaEnum()->getEnumName(type);
  return name ? name : "";
}

}  // namespace sharedObjectPackets

bool qenSharedObject::resolvePacketSubject(qenEnums::PacketType type, qenObjectListener* listener, const char* builder,
                                           igSmartPointer<qenSharedObject>& subject) {
  subject = this;
  qenSharedMeta* meta = getSharedMeta();
  if (meta == nullptr || meta->getMetaProxy() == nullptr) return true;
  igSmartPointer<qenSharedObject> proxied = meta->getMetaProxy()->getProxy(this, type, listener);
  char format[256];
  if (!proxied) {
    std::snprintf(
        format, sizeof(format),
        "qenSharedObject::%s: Shared Object proxy resolver returned a NULL Shared Object. this=0x%%#llX (%%s)",
        builder);
    NETBASE_LOG(LogSevInfo, Log::SharedObject, format, sharedObjectPackets::widen(this), getClassName());
    return false;
  }
  if (proxied->getSharedMeta() == nullptr) {
    std::snprintf(format, sizeof(format),
                  "qenSharedObject::%s: Shared Object returned by meta proxy did not have a shared meta. "
                  "this=0x%%#llX (%%s) obj=0x%%#llX",
                  builder);
    NETBASE_LOG(LogSevAssert, Log::SharedObject, format, sharedObjectPackets::widen(this), getClassName(),
                static_cast<long long>(proxied->getId()));
    return false;
  }
  subject = proxied;
  return true;
}

// --- building -----------------------------------------------------------------------------------------

CPackedData* qenSharedObject::buildCreatePacket(qenObjectListener* listener) {
  igSmartPointer<qenSharedObject> subject;
  if (!resolvePacketSubject(qenEnums::PACKET_CREATE, listener, "buildCreatePacket", subject)) return nullptr;
  return buildCreatePacket(subject, listener);
}

CPackedData* qenSharedObject::buildUpdatePacket(qenObjectListener* listener) {
  igSmartPointer<qenSharedObject> subject;
  if (!resolvePacketSubject(qenEnums::PACKET_UPDATE, listener, "buildUpdatePacket", subject)) return nullptr;
  return buildUpdatePacket(subject, listener);
}

void qenSharedObject::buildDestroyPacket(CPackedData* packet, qenObjectListener* listener) {
  igSmartPointer<qenSharedObject> subject;
  if (!resolvePacketSubject(qenEnums::PACKET_DESTROY, listener, "buildDestroyPacket", subject)) return;
  buildDestroyPacket(subject.get(), packet, listener);
}

void qenSharedObject::buildEventPacket(CPackedData* packet, Event value, qenObjectListener* listener) {
  igSmartPointer<qenSharedObject> subject;
  if (!resolvePacketSubject(qenEnums::PACKET_EVENT, listener, "buildEventPacket", subject)) return;
  buildEventPacket(subject.get(), packet, value, listener);
}

CPackedData* qenSharedObject::buildCreatePacket(igSmartPointer<qenSharedObject> subject, qenObjectListener* listener) {
  if (_createPacket == nullptr) _createPacket = new CPackedData(128);
  qenSharedObject* s = subject ? subject.get() : this;
  qenSharedMeta* meta = s->getSharedMeta();
  if (meta == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::SharedObject, "Invalid class ID in qenSharedObject::buildPacket: %d",
                s->getMeta()->getIndexSlot());
    _createPacket->empty();
    return nullptr;
  }
  if (s != this) _createPacket->empty();
  if (_createPacket->size() > 0) {
    s->sendAllChildren(listener);
    return _createPacket;
  }
  _createPacket->PutUint8(static_cast<uint8_t>(MsgKind::CreateObject));
  _createPacket->PutInt16(static_cast<int16_t>(meta->getDbId()));
  s->preBuildPacket(_createPacket, qenEnums::PACKET_CREATE, listener);
  meta->buildObjectPacket(s, _createPacket, qenEnums::PACKET_CREATE, listener);
  meta->countCreate();
  return _createPacket;
}

CPackedData* qenSharedObject::buildUpdatePacket(igSmartPointer<qenSharedObject> subject, qenObjectListener* listener) {
  if (_updatePacket == nullptr) _updatePacket = new CPackedData(128);
  qenSharedObject* s = subject ? subject.get() : this;
  qenSharedMeta* meta = s->getSharedMeta();
  if (meta == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::SharedObject, "Invalid class ID in qenSharedObject::buildUpdatePacket: %d",
                s->getMeta()->getIndexSlot());
    _updatePacket->empty();
    return nullptr;
  }
  if (s != this) _updatePacket->empty();
  if (_updatePacket->size() > 0) return _updatePacket;
  _updatePacket->PutUint8(static_cast<uint8_t>(MsgKind::UpdateObject));
  _updatePacket->PutInt64(s->getId());
  s->preBuildPacket(_updatePacket, qenEnums::PACKET_UPDATE, listener);
  meta->buildObjectPacket(s, _updatePacket, qenEnums::PACKET_UPDATE, listener);
  meta->countUpdate();
  return _updatePacket;
}

void qenSharedObject::buildDestroyPacket(qenSharedObject* subject, CPackedData* packet, qenObjectListener* listener) {
  qenSharedObject* s = subject ? subject : this;
  qenSharedMeta* meta = s->getSharedMeta();
  if (meta == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::SharedObject, "Invalid class ID in qenSharedObject::buildDestroyPacket: %d",
                s->getMeta()->getIndexSlot());
    return;
  }
  if (packet == nullptr) return;
  packet->PutInt64(s->getId());
  meta->destroyChildren(s, listener);
  s->preDestroyPacket(listener);
  meta->countDestroy();
}

void qenSharedObject::buildEventPacket(qenSharedObject* subject, CPackedData* packet, Event value, qenObjectListener*) {
  qenSharedObject* s = subject ? subject : this;
  if (s->getSharedMeta() == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::SharedObject, "Invalid class ID in qenSharedObject::buildEventPacket: %d",
                s->getMeta()->getIndexSlot());
    return;
  }
  if (packet == nullptr) return;
  packet->PutInt64(s->getId());
  packet->PutInt16(static_cast<int16_t>(value));
}

// --- reading ---------------------------------------------------------------------------------------------

qenSharedObject* qenSharedObject::createFromPacket(CPackedData* packet) {
  using namespace sharedObjectPackets;
  if (packet == nullptr) return nullptr;
  const uint16_t dbId = packet->GetUint16();
  bool inRange = false;
  qenSharedMeta* meta = qenSharedMetaTable::entryByDbId(dbId, inRange);
  if (!inRange) return nullptr;
  if (meta == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::SharedObject, "createFromPacket: Got NULL SharedMeta for class with DB ID %d.",
                dbId);
    return nullptr;
  }
  meta->addCreateSize(packet->size());
  igMetaObject* engineClass = meta->getIGMetaObject();
  igObject* instance = engineClass ? engineClass->createInstance() : nullptr;
  qenSharedObject* object = qenSharedObject::dynamicCast(instance);
  if (object == nullptr) {
    if (instance) instance->release();
    return nullptr;
  }
  // The creation reference is the network's; `hold` guards the object while it is read.
  igSmartPointer<qenSharedObject> hold = object;
  const bool apply = object->preParsePacket(packet, qenEnums::PACKET_CREATE);
  meta->parseObjectPacket(object, packet, qenEnums::PACKET_CREATE, apply);
  meta->countCreate();

  // A dropped object: children it claimed let go of it; it was never announced, so nobody is
  // told it is gone.
  auto drop = [&] {
    object->preRelease();
    object->setLocalId(-1);
    object->release();
  };
  // A message that ended before its fields, or an object that cannot be indexed, is dropped
  // rather than entered half-built or left alive with nobody to destroy it.
  if (packet->GetGetIndex() > packet->size() || object->getLocalId() < 0 || g_pObjectManager == nullptr ||
      g_pObjectManager->isShuttingDown()) {
    NETBASE_LOG(LogSevError, Log::SharedObject, "createFromPacket: dropping a malformed %s message (%d bytes)",
                meta->getName(), static_cast<int>(packet->size()));
    drop();
    return nullptr;
  }
  NETBASE_LOG(LogSevInfo, Log::SharedObject, "Creating %s (%s) from packet (%d bytes)", object->getObjectFriendlyKey(),
              object->getObjectKey(), static_cast<int>(packet->size()));

  const int64_t id = object->getId();
  if (igSmartPointer<qenSharedObject> existing = g_pObjectManager->find(id)) {
    // Only what the network made may the network replace: an object this process made holds
    // no reference of the network's, and its holders keep it.
    if (!existing->hasNetworkReference()) {
      NETBASE_LOG(LogSevError, Log::SharedObject,
                  "createFromPacket: ignoring a create of %s: this process made the object under that id itself",
                  existing->getObjectKey());
      drop();
      return nullptr;
    }
    if (theLogger && theLogger->CheckConditional(Log::SharedObject, LogSevAssert)) {
      std::string newKey = object->getObjectFriendlyKey();
      std::string newParent = parentKey(object);
      std::string oldKey = existing->getObjectFriendlyKey();
      std::string oldParent = parentKey(existing);
      NETBASE_LOG(LogSevAssert, Log::SharedObject,
                  "Object 0x%llX ('%s' from %s, parent '%s') already exists in createFromPacket. Destroying existing "
                  "object ('%s' from %s, parent '%s').",
                  static_cast<long long>(id), newKey.c_str(), processName(object->getSourceServer()), newParent.c_str(),
                  oldKey.c_str(), processName(existing->getSourceServer()), oldParent.c_str());
    }
    existing->doNetworkDestroy();
    existing = nullptr;
    if (g_pObjectManager->find(id)) {
      const char* name = object->getName();
      NETBASE_LOG(LogSevAssert, Log::SharedObject,
                  "doNetworkDestroy didn't remove all instances of object (0x%llX ('%s') of type '%s').",
                  static_cast<long long>(id), name ? name : "", meta->getName());
    }
  }
  object->postCreate();
  object->_networkReference = true;
  object->addToManager(true);
  return object;
}

qenSharedObject* qenSharedObject::updateFromPacket(CPackedData* packet) {
  if (packet == nullptr || g_pObjectManager == nullptr) return nullptr;
  const int64_t id = packet->GetInt64();
  igSmartPointer<qenSharedObject> object = g_pObjectManager->find(id);
  if (!object) return nullptr;
  NETBASE_LOG(LogSevInfo, Log::SharedObject, "Updating %s (%s) from packet (%d bytes)", object->getObjectFriendlyKey(),
              object->getObjectKey(), static_cast<int>(packet->size()));
  qenSharedMeta* meta = object->getSharedMeta();
  if (meta == nullptr) return nullptr;
  meta->addUpdateSize(packet->size());
  const bool apply = object->preParsePacket(packet, qenEnums::PACKET_UPDATE);
  meta->parseHeldObjectPacket(object.get(), packet, qenEnums::PACKET_UPDATE, apply);
  if (apply) {
    object->postUpdate();
    if (meta->getUdpUpdates()) {
      g_pObjectManager->addToUpdateList(object);
    } else {
      object->updateAllListeners();
    }
    meta->countUpdate();
  }
  return object.get();
}

void qenSharedObject::destroyFromPacket(CPackedData* packet) {
  if (packet == nullptr || g_pObjectManager == nullptr) return;
  const int64_t id = packet->GetInt64();
  igSmartPointer<qenSharedObject> object = g_pObjectManager->find(id);
  if (!object) {
    NETBASE_LOG(LogSevAssert, Log::SharedObject, "Object not found on destroy packet.  Id: %d:%d",
                static_cast<int>(id >> 32), static_cast<int>(static_cast<uint32_t>(id)));
    return;
  }
  if (!object->hasNetworkReference()) {
    NETBASE_LOG(LogSevError, Log::SharedObject, "Ignoring destroy packet for %s: this process made the object itself.",
                object->getObjectKey());
    return;
  }
  if (qenSharedMeta* meta = object->getSharedMeta()) meta->addDestroySize(packet->size());
  object->doNetworkDestroy();
  NETBASE_LOG(LogSevInfo, Log::SharedObject, "Destroying %s (%s) from packet (refcount %d) (%d bytes).",
              object->getObjectFriendlyKey(), object->getObjectKey(), object->getRefCount() - 1,
              static_cast<int>(packet->size()));
}

void qenSharedObject::eventFromPacket(CPackedData* packet) {
  if (packet == nullptr || g_pObjectManager == nullptr) return;
  const int64_t id = packet->GetInt64();
  igSmartPointer<qenSharedObject> object = g_pObjectManager->find(id);
  if (!object) return;
  const auto value = static_cast<Event>(packet->GetInt16());
  NETBASE_LOG(LogSevInfo, Log::SharedObject, "eventFromPacket: %s (%s) from packet (event %s) (%d bytes)",
              object->getObjectFriendlyKey(), object->getObjectKey(), Event_ValueToName(value),
              static_cast<int>(packet->size()));
  object->eventAllListeners(value);
  if (qenSharedMeta* meta = object->getSharedMeta()) meta->addEventSize(packet->size());
}

}  // namespace Zez::Qen
