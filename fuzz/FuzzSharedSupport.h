#pragma once
// A replication receiver for the shared-object fuzz targets: four registered classes (a ship
// with every kind of replicated value and two references, its cargo, a buoy with UDP updates,
// and a tender with plain references and a text last) at class numbers 2, 5, 9 and 11, and per
// input a fresh manager holding ship 2:1 with cargo 5:1 in its hold, ship 2:2, buoy 9:1 and
// tender 11:1. The manager is torn down after each input, so an input that leaves anything
// behind shows as a leak.
//
// Sequence targets read an input as several messages: each an operation byte, a 16-bit
// little-endian length and that many bytes (fewer when the input ends first).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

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

// Plain references to its own kind and to a ship, a counted one to a ship, a text last.
class qenFuzzTender : public qenSharedObject {
  IG_DECLARE_CLASS(qenFuzzTender, qenSharedObject)
 public:
  IG_FIELD(qenFuzzTender*, consort);
  IG_FIELD(qenFuzzShip*, flagship);
  IG_FIELD(igSmartPointer<qenFuzzShip>, escort);
  IG_FIELD(igStringRef, motto);
  void fillFieldList(qenSharedMeta* classData) override {
    qenSharedObject::fillFieldList(classData);
    classData->setFieldAsChild(k_escort, false);
  }
};
IG_IMPLEMENT_CLASS(qenFuzzTender, ModelBase, IG_CONCRETE, IG_DEPENDS(qenFuzzShip))
void qenFuzzTender::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(consort);
  IG_F(flagship);
  IG_F(escort);
  IG_F(motto).def(nullptr);
}

}  // namespace Zez::Qen

namespace FuzzShared {

using namespace Zez;
using namespace Zez::Qen;

inline void registerClassesOnce() {
  static const bool done = [] {
    qenFuzzShip::getClassTypeSafe();
    qenFuzzBuoy::getClassTypeSafe();
    qenFuzzTender::getClassTypeSafe();
    qenMetaMap::init();
    qenSharedObject::registerClass(2, qenFuzzShip::getClassMeta(), qenEnums::Unknown_Server, qenEnums::Unknown_Server);
    qenSharedObject::registerClass(5, qenFuzzCargo::getClassMeta(), qenEnums::Unknown_Server, qenEnums::Unknown_Server);
    qenSharedObject::registerClass(9, qenFuzzBuoy::getClassMeta(), qenEnums::Unknown_Server, qenEnums::Unknown_Server)
        ->setUdpUpdates(true);
    qenSharedObject::registerClass(11, qenFuzzTender::getClassMeta(), qenEnums::Unknown_Server,
                                   qenEnums::Unknown_Server);
    return true;
  }();
  (void)done;
}

// Places the fixed objects in the active manager.
inline void placeReceiverObjects() {
  using FuzzReceiver::networkObject;
  qenFuzzShip* first = networkObject<qenFuzzShip>(1);
  qenFuzzCargo* cargo = networkObject<qenFuzzCargo>(1);
  first->_hold = cargo;
  cargo->setParent(first);
  networkObject<qenFuzzShip>(2);
  networkObject<qenFuzzBuoy>(1);
  networkObject<qenFuzzTender>(1);
}

// Runs `read` over the input with the fixed objects in a fresh manager, then tears it down.
template <class F>
void withReceiver(const uint8_t* data, size_t size, F&& read) {
  registerClassesOnce();
  FuzzReceiver::ManagerScope scope;
  placeReceiverObjects();
  {
    CPackedData packet(data, static_cast<int>(size));
    read(&packet);
  }
  scope.manager().cleanUpdates();
}

// Hands each message of the input to `step(operation, body)`. Each body is a copy of exactly
// its bytes, so that reading past its end is caught.
template <class F>
void forEachMessage(const uint8_t* data, size_t size, F&& step) {
  size_t at = 0;
  while (at < size) {
    const uint8_t operation = data[at++];
    size_t length = 0;
    if (size - at >= 2) {
      length = static_cast<size_t>(data[at]) | (static_cast<size_t>(data[at + 1]) << 8);
      at += 2;
    } else {
      at = size;
    }
    length = std::min(length, size - at);
    std::vector<uint8_t> body(data + at, data + at + length);
    at += length;
    CPackedData packet(body.data(), static_cast<int>(body.size()));
    step(operation, &packet);
  }
}

// One step of a replication sequence, as a frame of the network layer would take it: the four
// object messages (each body just after its message kind), an object's own pulse telling its
// listeners (the body holds its 64-bit id) and the end of the frame.
inline void replicationStep(uint8_t operation, CPackedData* packet) {
  switch (operation % 6) {
    case 0:
      qenSharedObject::updateFromPacket(packet);
      break;
    case 1:
      qenSharedObject::destroyFromPacket(packet);
      break;
    case 2:
      qenSharedObject::createFromPacket(packet);
      break;
    case 3:
      qenSharedObject::eventFromPacket(packet);
      break;
    case 4:
      if (igSmartPointer<qenSharedObject> object = g_pObjectManager->find(packet->GetInt64())) {
        object->markNetworkDirty();
        object->postPulse(0);
      }
      break;
    default:
      g_pObjectManager->cleanUpdates();
      break;
  }
}

// Runs the input's messages through `step` with the fixed objects in a fresh manager, then
// ends the frame and tears the manager down.
template <class F>
void withReceiverSequence(const uint8_t* data, size_t size, F&& step) {
  registerClassesOnce();
  FuzzReceiver::ManagerScope scope;
  placeReceiverObjects();
  forEachMessage(data, size, step);
  scope.manager().cleanUpdates();
}

}  // namespace FuzzShared
