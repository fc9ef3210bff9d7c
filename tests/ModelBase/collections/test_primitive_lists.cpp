// Replicated number and string lists: element access at the edges, dirty marking, and the
// whole-list block in create and update messages.
#include <cmath>
#include <cstring>

#include "CollectionTestSupport.h"
#include "NetBase/transport/Msg.h"

using namespace Zez;
using namespace Zez::Qen;

namespace primitiveListsTest {

class PrimitiveList : public CollectionTest {
 protected:
  // A managed int list holding `values`, made clean.
  igSmartPointer<qenSharedIntList> intList(std::initializer_list<int32_t> values) {
    igSmartPointer<qenSharedIntList> list = makeManaged<qenSharedIntList>(1);
    for (int32_t v : values) list->append(v);
    list->setFlag(SO_UpdateDirty, false);
    return list;
  }
  static std::vector<int32_t> valuesOf(const qenSharedIntList* list) {
    std::vector<int32_t> out;
    for (int i = 0; i < list->getCount(); ++i) out.push_back(list->get(i));
    return out;
  }
};

TEST_F(PrimitiveList, IndexesOutsideTheListReadAsZeroAndChangeNothing) {
  igSmartPointer<qenSharedIntList> list = intList({4, 5, 6});
  EXPECT_EQ(list->get(-1), 0);
  EXPECT_EQ(list->get(3), 0);
  for (int bad : {-1, 3}) {
    list->set(bad, 9);
    list->remove(bad);
  }
  EXPECT_EQ(valuesOf(list.get()), (std::vector<int32_t>{4, 5, 6}));
  EXPECT_FALSE(list->getFlag(SO_UpdateDirty)) << "an ignored change marks nothing";

  list->set(1, 50);
  EXPECT_TRUE(list->getFlag(SO_UpdateDirty));
  list->remove(0);
  EXPECT_EQ(valuesOf(list.get()), (std::vector<int32_t>{50, 6}));

  igSmartPointer<qenSharedStringList> strings = makeManaged<qenSharedStringList>(2);
  strings->append("Tern");
  EXPECT_TRUE(strings->get(-1).isNull());
  EXPECT_TRUE(strings->get(1).isNull());
  EXPECT_STREQ(strings->get(0).c_str(), "Tern");
}

TEST_F(PrimitiveList, FindSetCountAndTheTwoWaysToEmpty) {
  igSmartPointer<qenSharedIntList> list = intList({});
  EXPECT_EQ(list->find(3), -1);
  for (int32_t v : {7, 3, 7}) list->append(v);
  EXPECT_EQ(list->find(7), 0) << "the first of duplicates";
  EXPECT_EQ(list->find(3), 1);

  list->setCount(2, 1);
  EXPECT_EQ(valuesOf(list.get()), (std::vector<int32_t>{7, 3, 7})) << "never shrinks";
  list->setCount(5, 9);
  EXPECT_EQ(valuesOf(list.get()), (std::vector<int32_t>{7, 3, 7, 9, 9}));

  list->setFlag(SO_UpdateDirty, false);
  list->clearRows();
  EXPECT_EQ(list->getCount(), 0);
  EXPECT_FALSE(list->getFlag(SO_UpdateDirty)) << "clearRows marks nothing";
  list->removeAll();
  EXPECT_TRUE(list->getFlag(SO_UpdateDirty)) << "removeAll marks even an empty list";

  igSmartPointer<qenSharedFloatList> floats = makeManaged<qenSharedFloatList>(3);
  floats->append(NAN);
  floats->append(1.5f);
  EXPECT_EQ(floats->find(NAN), -1) << "a NaN is never equal";
  EXPECT_EQ(floats->find(1.5f), 1);

  igSmartPointer<qenSharedInt64List> longs = makeManaged<qenSharedInt64List>(4);
  longs->append(0x100000001LL);
  EXPECT_EQ(longs->find(1), -1) << "both halves compare";
  EXPECT_EQ(longs->find(0x100000001LL), 0);

  igSmartPointer<qenSharedStringList> strings = makeManaged<qenSharedStringList>(5);
  strings->append("Gull");
  EXPECT_EQ(strings->find("gull"), -1) << "case-sensitive";
  EXPECT_EQ(strings->find("Gull"), 0);
  strings->clearRows();
  EXPECT_EQ(strings->getCount(), 0);
}

TEST_F(PrimitiveList, TypeIdsNameTheElementType) {
  EXPECT_EQ(makeManaged<qenSharedIntList>(1)->getTypeId(), DBTypeKind::Int32);
  EXPECT_EQ(makeManaged<qenSharedUnsignedIntList>(1)->getTypeId(), DBTypeKind::UInt32);
  EXPECT_EQ(makeManaged<qenSharedInt64List>(1)->getTypeId(), DBTypeKind::Int64);
  EXPECT_EQ(makeManaged<qenSharedFloatList>(1)->getTypeId(), DBTypeKind::Float);
  EXPECT_EQ(makeManaged<qenSharedUCharList>(1)->getTypeId(), DBTypeKind::UInt8);
  EXPECT_EQ(makeManaged<qenSharedStringList>(1)->getTypeId(), DBTypeKind::String);
}

TEST_F(PrimitiveList, ACreateCarriesTheCountThenOneRawBlock) {
  igSmartPointer<qenSharedIntList> sent = makeSent<qenSharedIntList>(8);
  asSender([&] {
    sent->append(10);
    sent->append(-2);
  });
  auto create = createOf(sent.get());
  ASSERT_TRUE(create);
  std::vector<uint8_t> expected = {0, MsgKind::CreateObject, 20, 0, 2, 0};  // class 20, two elements
  for (int32_t v : {10, -2}) {
    uint8_t b[4];
    std::memcpy(b, &v, 4);
    expected.insert(expected.end(), b, b + 4);
  }
  const std::vector<uint8_t> bytes = collectionBytes(create.get());
  ASSERT_GE(bytes.size(), expected.size());
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(expected.size())), expected);

  auto* got = qenSharedIntList::dynamicCast(apply(*create));
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(valuesOf(got), (std::vector<int32_t>{10, -2}));
}

TEST_F(PrimitiveList, EveryKindRoundTripsThroughCreateAndUpdate) {
  igSmartPointer<qenSharedUnsignedIntList> u = makeSent<qenSharedUnsignedIntList>(1);
  igSmartPointer<qenSharedInt64List> l = makeSent<qenSharedInt64List>(1);
  igSmartPointer<qenSharedFloatList> f = makeSent<qenSharedFloatList>(1);
  igSmartPointer<qenSharedUCharList> c = makeSent<qenSharedUCharList>(1);
  asSender([&] {
    u->append(0xFFFFFFFFu);
    l->append(-0x123456789LL);
    f->append(2.25f);
    c->append(200);
  });
  auto* gu = qenSharedUnsignedIntList::dynamicCast(apply(*createOf(u.get())));
  auto* gl = qenSharedInt64List::dynamicCast(apply(*createOf(l.get())));
  auto* gf = qenSharedFloatList::dynamicCast(apply(*createOf(f.get())));
  auto* gc = qenSharedUCharList::dynamicCast(apply(*createOf(c.get())));
  ASSERT_TRUE(gu && gl && gf && gc);
  EXPECT_EQ(gu->get(0), 0xFFFFFFFFu);
  EXPECT_EQ(gl->get(0), -0x123456789LL);
  EXPECT_EQ(gf->get(0), 2.25f);
  EXPECT_EQ(gc->get(0), 200);

  // An update replaces the whole content; a count of 0 is followed by no block.
  asSender([&] {
    l->append(7);
    c->removeAll();
  });
  EXPECT_EQ(apply(*updateOf(l.get())), gl);
  EXPECT_EQ(gl->getCount(), 2);
  EXPECT_EQ(gl->get(1), 7);
  auto emptied = updateOf(c.get());
  EXPECT_EQ(emptied->size(), 1u + 1u + 8u + 2u) << "header, kind, id, count";
  EXPECT_EQ(apply(*emptied), gc);
  EXPECT_EQ(gc->getCount(), 0);
}

TEST_F(PrimitiveList, AReceivedStringListHoldsExactlyTheSendersStrings) {
  igSmartPointer<qenSharedStringList> sent = makeSent<qenSharedStringList>(3);
  asSender([&] { sent->append("Alder"); });
  auto* got = qenSharedStringList::dynamicCast(apply(*createOf(sent.get())));
  ASSERT_NE(got, nullptr);
  ASSERT_EQ(got->getCount(), 1);

  asSender([&] {
    sent->removeAll();
    sent->append("Birch");
    sent->append(igStringRef());  // the null string travels as length 0
    sent->append("Cedar");
  });
  EXPECT_EQ(apply(*updateOf(sent.get())), got);
  ASSERT_EQ(got->getCount(), 3);
  EXPECT_STREQ(got->get(0).c_str(), "Birch");
  EXPECT_TRUE(got->get(1).isEmpty());
  EXPECT_STREQ(got->get(2).c_str(), "Cedar");
}

TEST_F(PrimitiveList, TaggedBlocksAreReadToo) {
  igSmartPointer<qenSharedFloatList> sent = makeSent<qenSharedFloatList>(4);
  igSmartPointer<qenSharedStringList> names = makeSent<qenSharedStringList>(4);
  asSender([&] {
    sent->append(0.5f);
    sent->append(-8.0f);
    names->append("Dunlin");
  });
  for (qenSharedObject* object :
       {static_cast<qenSharedObject*>(sent.get()), static_cast<qenSharedObject*>(names.get())}) {
    CPackedData tagged(64);
    tagged.setDebug(true);
    tagged.PutUint8(MsgKind::CreateObject);
    tagged.PutInt16(static_cast<int16_t>(object->getSharedMeta()->getDbId()));
    asSender([&] {
      object->preBuildPacket(&tagged, qenEnums::PACKET_CREATE, nullptr);
      object->getSharedMeta()->buildObjectPacket(object, &tagged, qenEnums::PACKET_CREATE, nullptr);
    });
    ASSERT_NE(apply(tagged), nullptr) << LogCapture::dump();
  }
  auto* floats = qenSharedFloatList::dynamicCast(manager.find(sent->getId()).get());
  auto* strings = qenSharedStringList::dynamicCast(manager.find(names->getId()).get());
  ASSERT_TRUE(floats && strings);
  EXPECT_EQ(floats->get(1), -8.0f);
  EXPECT_STREQ(strings->get(0).c_str(), "Dunlin");
  EXPECT_EQ(LogCapture::count(LogSevError), 0) << LogCapture::dump();
}

TEST_F(PrimitiveList, NotPersistableListsReplicateButAreNeverWrittenToTheDatabase) {
  igSmartPointer<qenSharedIntListNP> np = makeSent<qenSharedIntListNP>(6);
  igSmartPointer<qenSharedStringListNP> npStrings = makeSent<qenSharedStringListNP>(6);
  igSmartPointer<qenSharedIntList> stored = makeSent<qenSharedIntList>(6);
  asSender([&] {
    np->append(1);
    npStrings->append("x");
    stored->append(1);
    EXPECT_FALSE(np->writeToDatabaseInternal(true, false, nullptr));
    EXPECT_FALSE(npStrings->writeToDatabaseInternal(true, false, nullptr));
    EXPECT_TRUE(stored->writeToDatabaseInternal(true, false, nullptr));
  });
  auto* got = qenSharedIntListNP::dynamicCast(apply(*createOf(np.get())));
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->get(0), 1);
  EXPECT_NE(qenSharedIntListNP::getClassMeta(), qenSharedIntList::getClassMeta());
}

}  // namespace primitiveListsTest
