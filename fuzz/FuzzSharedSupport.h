#pragma once
// A replication receiver for the shared-object fuzz targets: three registered classes (a ship
// with every kind of replicated value and two references, its cargo, and a buoy with UDP
// updates) at class numbers 2, 5 and 9, and per input a fresh manager holding ship 2:1 with
// cargo 5:1 in its hold, ship 2:2 and buoy 9:1. The manager is torn down after each input, so
// an input that leaves anything behind shows as a leak.
#include <cstddef>
#include <cstdint>

#include "BaseKit/frame/qenMetaMap.h"
#include "FuzzReceiverSupport.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

class qenFuzzCargo : public qenSharedObject {
  IG_DECLARE_CLASS(qenFuzzCargo, qenSharedObject)
 public:
  IG_FIELD(int32_t, weight);
};
IG_IMPLEMENT_CLASS(qenFuzzCargo, ModelBase, IG_CONCRETE)
void qenFuzzCargo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(weight).def(0);
}

class qenFuzzShip : public qenSharedObject {
  IG_DECLARE_CLASS(qenFuzzShip, qenSharedObject)
 public:
  IG_FIELD(int32_t, crew);
  IG_FIELD(bool, sunk);
  IG_FIELD(igStringRef, captain);
  IG_FIELD(qenEnums::Nation, nation);
  IG_FIELD(double, heading);
  IG_FIELD(igSmartPointer<qenFuzzCargo>, hold);
  IG_FIELD(igSmartPointer<qenFuzzCargo>, manifest);
  void fillFieldList(qenSharedMeta* classData) override {
    qenSharedObject::fillFieldList(classData);
    classData->setFieldAsChild(k_manifest, false);
  }
};
IG_IMPLEMENT_CLASS(qenFuzzShip, ModelBase, IG_CONCRETE, IG_DEPENDS(qenFuzzCargo))
void qenFuzzShip::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(crew).def(0);
  IG_F(sunk).def(false);
  IG_F(captain).def(nullptr);
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(heading).def(0.0);
  IG_F(hold);
  IG_F(manifest);
}

class qenFuzzBuoy : public qenSharedObject {
  IG_DECLARE_CLASS(qenFuzzBuoy, qenSharedObject)
 public:
  IG_FIELD(float, height);
};
IG_IMPLEMENT_CLASS(qenFuzzBuoy, ModelBase, IG_CONCRETE)
void qenFuzzBuoy::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(height).def(0.0f);
}

}  // namespace Zez::Qen

namespace FuzzShared {

using namespace Zez;
using namespace Zez::Qen;

inline void registerClassesOnce() {
  static const bool done = [] {
    qenFuzzShip::getClassTypeSafe();
    qenFuzzBuoy::getClassTypeSafe();
    qenMetaMap::init();
    qenSharedObject::registerClass(2, qenFuzzShip::getClassMeta(), qenEnums::Unknown_Server, qenEnums::Unknown_Server);
    qenSharedObject::registerClass(5, qenFuzzCargo::getClassMeta(), qenEnums::Unknown_Server, qenEnums::Unknown_Server);
    qenSharedObject::registerClass(9, qenFuzzBuoy::getClassMeta(), qenEnums::Unknown_Server, qenEnums::Unknown_Server)
        ->setUdpUpdates(true);
    return true;
  }();
  (void)done;
}

// Runs `read` over the input with the fixed objects in a fresh manager, then tears it down.
template <class F>
void withReceiver(const uint8_t* data, size_t size, F&& read) {
  using FuzzReceiver::networkObject;
  registerClassesOnce();
  FuzzReceiver::ManagerScope scope;
  qenFuzzShip* first = networkObject<qenFuzzShip>(1);
  qenFuzzCargo* cargo = networkObject<qenFuzzCargo>(1);
  first->_hold = cargo;
  cargo->setParent(first);
  networkObject<qenFuzzShip>(2);
  networkObject<qenFuzzBuoy>(1);
  {
    CPackedData packet(data, static_cast<int>(size));
    read(&packet);
  }
  scope.manager().cleanUpdates();
}

}  // namespace FuzzShared
