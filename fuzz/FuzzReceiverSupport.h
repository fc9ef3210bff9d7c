#pragma once
// The receiving side of replication for the shared-object fuzz targets: a fresh manager per
// input, and objects placed in it as the network makes them.
#include <cstddef>
#include <cstdint>

#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/transport/PackedData.h"

namespace FuzzReceiver {

// The process's manager for one input. Everything in it is destroyed afterwards, so anything
// an input leaves behind shows as a leak.
class ManagerScope {
 public:
  ManagerScope() { Zez::Qen::g_pObjectManager = &_manager; }
  ~ManagerScope() {
    _manager.forceDestroyAll();
    Zez::Qen::g_pObjectManager = nullptr;
  }
  ManagerScope(const ManagerScope&) = delete;
  ManagerScope& operator=(const ManagerScope&) = delete;
  Zez::Qen::SharedObjectManager& manager() { return _manager; }

 private:
  Zez::Qen::SharedObjectManager _manager;
};

// An object as the network makes it: its only reference is the network's, which its destroy
// drops. Null for a class that is not a shared object.
inline Zez::Qen::qenSharedObject* networkObject(Zez::igMetaObject* meta, int localId) {
  Zez::Qen::qenSharedObject* object = Zez::Qen::qenSharedObject::instantiate(meta).detach();
  if (object == nullptr) return nullptr;
  object->setLocalId(localId);
  object->setNetworkReference(true);
  object->addToManager(true);
  return object;
}

template <class T>
T* networkObject(int localId) {
  return static_cast<T*>(networkObject(T::getClassMeta(), localId));
}

// A record class a target registers under its database class id.
struct FuzzRecordClass {
  int dbId;
  Zez::igMetaGetterFn meta;
};

// How a record message arrives: read from the database, or from a peer as a create or an update.
enum class RecordMessage { Stored, Create, Update };

// One record message in a fresh manager. A stored record is read as a process loading its records
// reads it (holding no peer's objects) and written again; a create or update is read where every
// class of `classes` has an object of local id 1 for the message to name.
template <size_t N>
void readRecordMessage(RecordMessage kind, const uint8_t* data, size_t size, const FuzzRecordClass (&classes)[N]) {
  using Zez::Qen::qenSharedObject;
  ManagerScope scope;
  CPackedData packet(data, static_cast<int>(size));
  if (kind == RecordMessage::Stored) {
    if (Zez::igSmartPointer<qenSharedObject> stored = qenSharedObject::createFromDatabase(&packet, true, true)) {
      stored->callPostReadFromDatabase();
      CPackedData out;
      stored->buildDatabasePacket(&out, true);
    }
    return;
  }
  for (const FuzzRecordClass& c : classes) networkObject(c.meta(), 1);
  if (kind == RecordMessage::Create) {
    qenSharedObject::createFromPacket(&packet);
  } else {
    qenSharedObject::updateFromPacket(&packet);
  }
  scope.manager().cleanUpdates();
}

}  // namespace FuzzReceiver
