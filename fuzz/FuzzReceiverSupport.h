#pragma once
// The receiving side of replication for the shared-object fuzz targets: a fresh manager per
// input, and objects placed in it as the network makes them.
#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedObject.h"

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

}  // namespace FuzzReceiver
