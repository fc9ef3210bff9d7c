#include "CollectionTestSupport.h"

#include "ModelBase/resolvers/qenSharedObjectIdMap.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "NetBase/transport/Msg.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/support/ObjectManagerScope.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTestCargoList, ModelBaseTests, IG_CONCRETE, IG_DEPENDS(qenTestCargo))
IG_NO_FIELDS(qenTestCargoList)

IG_IMPLEMENT_CLASS(qenTestWatchedCargoList, ModelBaseTests, IG_CONCRETE, IG_DEPENDS(qenTestCargo))
IG_NO_FIELDS(qenTestWatchedCargoList)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

void CollectionTest::SetUp() {
  SharedObjectTest::SetUp();
  const struct {
    int dbId;
    igMetaObject* meta;
  } classes[] = {
      {20, qenSharedIntList::getClassTypeSafe()},        {21, qenSharedUnsignedIntList::getClassTypeSafe()},
      {22, qenSharedInt64List::getClassTypeSafe()},      {23, qenSharedFloatList::getClassTypeSafe()},
      {24, qenSharedUCharList::getClassTypeSafe()},      {25, qenSharedStringList::getClassTypeSafe()},
      {26, qenSharedIntListNP::getClassTypeSafe()},      {27, qenSharedStringListNP::getClassTypeSafe()},
      {28, qenChatSharedStringList::getClassTypeSafe()}, {29, qenTestCargoList::getClassTypeSafe()},
      {30, qenSharedObjectIdMap::getClassTypeSafe()},    {31, qenTestWatchedCargoList::getClassTypeSafe()},
  };
  for (const auto& c : classes) {
    qenSharedMeta* meta =
        qenSharedObject::registerClass(c.dbId, c.meta, qenEnums::Unknown_Server, qenEnums::Unknown_Server);
    ASSERT_NE(meta, nullptr) << c.meta->getName();
    if (c.dbId == 29) cargoListMeta = meta;
  }
  qenMetaMap::init();  // so that files can name the classes above
}

void CollectionTest::TearDown() {
  {
    ObjectManagerScope scope(&sender);
    sentObjects.clear();
    sender.forceDestroyAll();
  }
  SharedObjectTest::TearDown();
}

void CollectionTest::asSender(const std::function<void()>& fn) {
  ObjectManagerScope scope(&sender);
  fn();
}

qenSharedObject* CollectionTest::apply(const CPackedData& message) {
  std::vector<char> storage(message.data(), message.data() + message.size());
  CPackedData received(storage.data(), static_cast<int>(storage.size()));
  switch (received.GetUint8()) {
    case MsgKind::CreateObject:
      return qenSharedObject::createFromPacket(&received);
    case MsgKind::UpdateObject:
      return qenSharedObject::updateFromPacket(&received);
    default:
      return nullptr;
  }
}

std::unique_ptr<CPackedData> CollectionTest::createOf(qenSharedObject* object) {
  std::unique_ptr<CPackedData> copy;
  asSender([&] {
    CPackedData* built = object->buildCreatePacket(nullptr);
    if (built) copy = std::make_unique<CPackedData>(*built);
  });
  return copy;
}

std::unique_ptr<CPackedData> CollectionTest::updateOf(qenSharedObject* object) {
  std::unique_ptr<CPackedData> copy;
  asSender([&] {
    object->markNetworkDirty();
    CPackedData* built = object->buildUpdatePacket(nullptr);
    if (built) copy = std::make_unique<CPackedData>(*built);
  });
  return copy;
}

std::vector<uint8_t> collectionBytes(const CPackedData* p) {
  return std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(p->data()),
                              reinterpret_cast<const uint8_t*>(p->data()) + p->size());
}
