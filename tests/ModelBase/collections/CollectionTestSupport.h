#pragma once
// Collections registered beside the shared-object test classes, and a second manager that
// plays the sender: objects are built on the sender's side, their messages applied on the
// receiver's (the fixture's manager).
#include <functional>
#include <vector>

#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/collections/qenSharedPrimitiveList.h"
#include "tests/ModelBase/shared/SharedTestSupport.h"

namespace Zez::Qen {

// A typed list of cargo, as the game model registers its own lists.
class qenTestCargoList : public qenSharedObjectList<qenTestCargo> {
  IG_DECLARE_CLASS(qenTestCargoList, qenSharedObjectList<qenTestCargo>)
};

// A list that hands its listeners to its elements.
class qenTestWatchedCargoList : public qenSharedObjectList<qenTestCargo> {
  IG_DECLARE_CLASS(qenTestWatchedCargoList, qenSharedObjectList<qenTestCargo>)
 public:
  bool listenToChildren() const override { return true; }
};

}  // namespace Zez::Qen

// Class numbers: primitive lists 20-28 (int, unsigned, int64, float, uchar, string, int NP,
// string NP, chat string), cargo list 29, watched cargo list 31, id map 30.
class CollectionTest : public SharedObjectTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  void asSender(const std::function<void()>& fn);
  // Applies one message (kind byte first) to the receiver.
  Zez::Qen::qenSharedObject* apply(const CPackedData& message);
  // A sender's object of T with that local id, entered in the sender's manager. The fixture
  // keeps a reference so that the object is released while the sender's manager is active.
  template <class T>
  Zez::igSmartPointer<T> makeSent(int localId) {
    Zez::igSmartPointer<T> object;
    asSender([&] { object = makeManaged<T>(localId); });
    sentObjects.emplace_back(object.get());
    return object;
  }
  // The create (or update) message of `object`, built on the sender's side, as a copy.
  std::unique_ptr<CPackedData> createOf(Zez::Qen::qenSharedObject* object);
  std::unique_ptr<CPackedData> updateOf(Zez::Qen::qenSharedObject* object);

  Zez::Qen::SharedObjectManager sender;
  std::vector<Zez::igSmartPointer<Zez::Qen::qenSharedObject>> sentObjects;
  Zez::Qen::qenSharedMeta* cargoListMeta = nullptr;
};

std::vector<uint8_t> collectionBytes(const CPackedData* packet);
