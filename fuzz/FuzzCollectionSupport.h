#pragma once
// A replication receiver for the collection fuzz targets: every primitive list class, a typed
// list of cargo, the id map and the cargo class, registered once; per input a fresh manager
// holding cargo 3:1 and 3:2 and one collection of each kind (local id 1), all as the network
// makes them. The manager is torn down after each input, so anything left behind shows as a
// leak.
#include <cstddef>
#include <cstdint>

#include "BaseKit/frame/qenMetaMap.h"
#include "FuzzReceiverSupport.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/collections/qenSharedPrimitiveList.h"
#include "ModelBase/resolvers/qenSharedObjectIdMap.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/transport/Msg.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

class qenFuzzHold : public qenSharedObject {
  IG_DECLARE_CLASS(qenFuzzHold, qenSharedObject)
 public:
  IG_FIELD(int32_t, weight);
};
IG_IMPLEMENT_CLASS(qenFuzzHold, ModelBase, IG_CONCRETE)
void qenFuzzHold::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(weight).def(0);
}

class qenFuzzHoldList : public qenSharedObjectList<qenFuzzHold> {
  IG_DECLARE_CLASS(qenFuzzHoldList, qenSharedObjectList<qenFuzzHold>)
};
IG_IMPLEMENT_CLASS(qenFuzzHoldList, ModelBase, IG_CONCRETE, IG_DEPENDS(qenFuzzHold))
IG_NO_FIELDS(qenFuzzHoldList)

}  // namespace Zez::Qen

namespace FuzzCollections {

using namespace Zez;
using namespace Zez::Qen;

// Class numbers: cargo 3, then 10.. in this order.
inline igMetaObject* collectionClass(int index) {
  igMetaObject* const classes[] = {
      qenSharedIntList::getClassTypeSafe(),   qenSharedUnsignedIntList::getClassTypeSafe(),
      qenSharedInt64List::getClassTypeSafe(), qenSharedFloatList::getClassTypeSafe(),
      qenSharedUCharList::getClassTypeSafe(), qenSharedStringList::getClassTypeSafe(),
      qenFuzzHoldList::getClassTypeSafe(),    qenSharedObjectIdMap::getClassTypeSafe(),
  };
  return classes[index];
}
constexpr int kCollectionClasses = 8;
constexpr int kFirstCollectionNumber = 10;

inline void registerClassesOnce() {
  static const bool done = [] {
    qenFuzzHold::getClassTypeSafe();
    for (int i = 0; i < kCollectionClasses; ++i) collectionClass(i);
    qenMetaMap::init();
    qenSharedObject::registerClass(3, qenFuzzHold::getClassMeta(), qenEnums::Unknown_Server, qenEnums::Unknown_Server)
        ->setPersistent(true);
    for (int i = 0; i < kCollectionClasses; ++i)
      qenSharedObject::registerClass(kFirstCollectionNumber + i, collectionClass(i), qenEnums::Unknown_Server,
                                     qenEnums::Unknown_Server)
          ->setPersistent(true);
    return true;
  }();
  (void)done;
}

// Runs `read` over the input in a fresh manager, then tears it down. Network messages meet the
// fixed objects; database records (whose elements enter the manager under their stored ids,
// as the database is trusted to keep ids apart) meet an empty manager.
template <class F>
void withReceiver(const uint8_t* data, size_t size, F&& read) {
  using FuzzReceiver::networkObject;
  registerClassesOnce();
  FuzzReceiver::ManagerScope scope;
  const bool databaseRecord = size >= 2 && data[1] % 4 >= 2;
  if (databaseRecord) {
    CPackedData packet(data, static_cast<int>(size));
    read(&packet);
    return;
  }
  SharedObjectManager& manager = scope.manager();
  auto* first = networkObject<qenFuzzHold>(1);
  networkObject<qenFuzzHold>(2);
  for (int i = 0; i < kCollectionClasses; ++i) networkObject(collectionClass(i), 1);
  if (auto* list = qenFuzzHoldList::dynamicCast(manager.find(qenSharedObject::makeId(16, 1)).get()))
    list->append(first, true);
  {
    CPackedData packet(data, static_cast<int>(size));
    read(&packet);
  }
  // Lists let go of their elements before the manager drops the network's references.
  if (auto* list = qenFuzzHoldList::dynamicCast(manager.find(qenSharedObject::makeId(16, 1)).get())) list->clearRows();
}

// The first byte picks the kind of message the rest is read as: a create, an update, or a
// database record (full or by reference).
inline void readCollectionMessage(CPackedData* packet) {
  const uint8_t kind = packet->GetUint8();
  switch (kind % 4) {
    case 0:
      qenSharedObject::createFromPacket(packet);
      break;
    case 1:
      qenSharedObject::updateFromPacket(packet);
      break;
    default: {
      igSmartPointer<qenSharedObject> read = qenSharedObject::createFromDatabase(packet, kind % 4 == 2, false);
      if (auto* list = qenSharedStupidObjectList::dynamicCast(read.get())) list->clearRows();
      break;
    }
  }
}

}  // namespace FuzzCollections
