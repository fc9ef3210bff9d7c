#include <gtest/gtest.h>

#include <string>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "BaseKit/data/qenPackedObject.h"
#include "tests/support/LogCapture.h"
#include "MetaMapScope.h"
#include "PackedBytes.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

class qenTestPcItem : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenTestPcItem, qenCustomPackObject)
 public:
  IG_FIELD(int32_t, value);
};
IG_IMPLEMENT_CLASS(qenTestPcItem, BaseKitTests, IG_CONCRETE)
void qenTestPcItem::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(value).def(0);
}

class qenTestPcSpecial : public qenTestPcItem {
  IG_DECLARE_CLASS(qenTestPcSpecial, qenTestPcItem)
 public:
  IG_FIELD(igStringRef, label);
};
IG_IMPLEMENT_CLASS(qenTestPcSpecial, BaseKitTests, IG_CONCRETE)
void qenTestPcSpecial::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(label).def("");
}

// A packable record that is not an item: a peer naming it must not get it built.
class qenTestPcStranger : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenTestPcStranger, qenCustomPackObject)
};
IG_IMPLEMENT_CLASS(qenTestPcStranger, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestPcStranger)

class qenTestPcList : public qenTPacketObjectList<qenTestPcItem> {
  IG_DECLARE_CLASS(qenTestPcList, qenTPacketObjectList<qenTestPcItem>)
};
IG_IMPLEMENT_CLASS(qenTestPcList, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestPcList)

class qenTestPcCustomList : public qenTCustomPackObjectList<qenTestPcItem> {
  IG_DECLARE_CLASS(qenTestPcCustomList, qenTCustomPackObjectList<qenTestPcItem>)
 public:
  IG_FIELD(int16_t, page);
};
IG_IMPLEMENT_CLASS(qenTestPcCustomList, BaseKitTests, IG_CONCRETE)
void qenTestPcCustomList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(page).def(0);
}

class qenTestPcPolyList : public qenTPolyPackObjectList<qenTestPcItem> {
  IG_DECLARE_CLASS(qenTestPcPolyList, qenTPolyPackObjectList<qenTestPcItem>)
 public:
  IG_FIELD(int16_t, page);
};
IG_IMPLEMENT_CLASS(qenTestPcPolyList, BaseKitTests, IG_CONCRETE)
void qenTestPcPolyList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(page).def(0);
}

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace packedContainersTest {

template <class T>
igSmartPointer<T> pcItem(int32_t value) {
  igSmartPointer<T> o = T::_instantiateRef();
  o->_value = value;
  return o;
}

TEST(PackedContainers, AnEmptyFieldlessListWritesOnlyTheCount) {
  igSmartPointer<qenTestPcList> list = qenTestPcList::_instantiateRef();
  CPackedData out;
  list->pack(&out);
  EXPECT_EQ(hexOf(bytesOf(out)), "00 00 00");
}

TEST(PackedContainers, BuffersPackTheirCountAndBytes) {
  igSmartPointer<qenBuffer> buffer = qenBuffer::_instantiateRef();
  const unsigned char five[] = {1, 2, 3, 4, 5};
  buffer->setArray(five, 5);
  CPackedData plain, tagged, none;
  tagged.setDebug(true);
  buffer->pack(&plain);
  buffer->pack(&tagged);
  EXPECT_EQ(hexOf(bytesOf(plain)), "00 05 00 00 00 01 02 03 04 05");
  EXPECT_EQ(hexOf(bytesOf(tagged)), "01 65 05 00 00 00 68 05 00 00 00 01 02 03 04 05");
  igSmartPointer<qenBuffer> empty = qenBuffer::_instantiateRef();
  empty->pack(&none);
  EXPECT_EQ(hexOf(bytesOf(none)), "00 00 00 00 00");

  for (const CPackedData* body : {&plain, &tagged}) {
    igSmartPointer<qenBuffer> back = qenBuffer::_instantiateRef();
    CPackedData in = readerOf(bytesOf(*body));
    back->unpack(&in);
    ASSERT_EQ(back->getCount(), 5);
    EXPECT_EQ(back->getArray()[4], 5);
  }
  CPackedData in = readerOf(bytesOf(none));
  buffer->unpack(&in);
  EXPECT_EQ(buffer->getCount(), 0);
}

TEST(PackedContainers, BufferCountsFromOutsideTakeOnlyBytesThatArePresent) {
  struct Case {
    PackedBytes bytes;
    int expectedCount;
  };
  const Case cases[] = {
      {{0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0x01}, 0},  // two billion announced, one byte present
      {{0x00, 0xFE, 0xFF, 0xFF, 0xFF}, 2},        // negative: unchanged
      {{0x00, 0x01, 0x00, 0x00, 0x00, 0x09}, 1},
  };
  for (const Case& c : cases) {
    igSmartPointer<qenBuffer> buffer = qenBuffer::_instantiateRef();
    buffer->setString("a");
    CPackedData in = readerOf(c.bytes);
    buffer->unpack(&in);
    EXPECT_EQ(buffer->getCount(), c.expectedCount) << hexOf(c.bytes);
  }
}

TEST(PackedContainers, BufferTextsKeepTheirTerminator) {
  igSmartPointer<qenBuffer> buffer = qenBuffer::_instantiateRef();
  EXPECT_STREQ(buffer->getString(), "");
  buffer->setString("abc");
  EXPECT_EQ(buffer->getCount(), 4);
  EXPECT_STREQ(buffer->getString(), "abc");
  unsigned char* more = buffer->getBufferToAppend(3);
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(buffer->getCount(), 7);
  buffer->empty();
  EXPECT_EQ(buffer->getCount(), 0);
}

TEST(PackedContainers, StringSetsHoldLowerCaseTextsOnce) {
  igSmartPointer<qenPackedStringSet> set = qenPackedStringSet::_instantiateRef();
  set->removeStrings();
  EXPECT_FALSE(set->getChanged());
  EXPECT_TRUE(set->addString("Foo"));
  EXPECT_TRUE(set->getChanged());
  EXPECT_TRUE(set->contains("FOO"));
  EXPECT_TRUE(set->contains("F", "oo"));
  EXPECT_FALSE(set->addString("foo"));
  set->setChanged(false);
  EXPECT_FALSE(set->removeString("bar"));
  EXPECT_FALSE(set->getChanged());
  EXPECT_TRUE(set->addString("Bar"));
  EXPECT_TRUE(set->removeString("FOO"));
  ASSERT_EQ(set->getCount(), 1);
  EXPECT_STREQ(set->get(0), "bar");

  CPackedData out;
  set->pack(&out);
  igSmartPointer<qenPackedStringSet> back = qenPackedStringSet::_instantiateRef();
  CPackedData in = readerOf(bytesOf(out));
  back->unpack(&in);
  EXPECT_TRUE(back->contains("bar"));
  EXPECT_FALSE(back->getChanged());
}

TEST(PackedContainers, NumberListsReplaceTheirContents) {
  igSmartPointer<qenPackedIntList> ints = qenPackedIntList::_instantiateRef();
  ints->append(-1);
  CPackedData out;
  ints->pack(&out);
  EXPECT_EQ(hexOf(bytesOf(out)), "00 01 00 FF FF FF FF");
  igSmartPointer<qenPackedIntList> back = qenPackedIntList::_instantiateRef();
  back->append(4);
  back->append(5);
  CPackedData in = readerOf(bytesOf(out));
  back->unpack(&in);
  ASSERT_EQ(back->getCount(), 1);
  EXPECT_EQ(back->get(0), -1);
}

TEST(PackedContainers, ExactTypeListsRefuseSubclassesThatPolymorphicListsTake) {
  MetaMapScope map;
  LogCapture log;
  igSmartPointer<qenTestPcList> exact = qenTestPcList::_instantiateRef();
  igSmartPointer<qenTestPcSpecial> special = pcItem<qenTestPcSpecial>(3);
  special->_label = "flag";
  exact->append(special);
  EXPECT_EQ(exact->getCount(), 0);
  EXPECT_EQ(special->getRefCount(), 1);
  EXPECT_TRUE(LogCapture::contains("Type mismatch in packet object list of qenTestPcItem"));

  igSmartPointer<qenTestPcPolyList> poly = qenTestPcPolyList::_instantiateRef();
  poly->append(pcItem<qenTestPcItem>(1));
  poly->append(special);
  poly->_page = 2;
  CPackedData out;
  poly->pack(&out);
  const uint32_t itemId = makeStringID("qenTestPcItem");
  const uint32_t specialId = makeStringID("qenTestPcSpecial");
  PackedBytes expected = {0x00, 0x02, 0x00, 0x02, 0x00};
  for (int b = 0; b < 4; ++b) expected.push_back(static_cast<uint8_t>(itemId >> (8 * b)));
  for (int b : {0x01, 0x00, 0x00, 0x00}) expected.push_back(static_cast<uint8_t>(b));
  for (int b = 0; b < 4; ++b) expected.push_back(static_cast<uint8_t>(specialId >> (8 * b)));
  for (int b : {0x03, 0x00, 0x00, 0x00, 0x04, 0x00, int('f'), int('l'), int('a'), int('g')})
    expected.push_back(static_cast<uint8_t>(b));
  EXPECT_EQ(hexOf(bytesOf(out)), hexOf(expected));

  igSmartPointer<qenTestPcPolyList> back = qenTestPcPolyList::_instantiateRef();
  CPackedData in = readerOf(bytesOf(out));
  back->unpack(&in);
  ASSERT_EQ(back->getCount(), 2);
  EXPECT_EQ(back->_page, 2);
  EXPECT_TRUE(back->getUntyped(0)->isExactly(qenTestPcItem::getClassTypeSafe()));
  ASSERT_NE(back->getLast(), nullptr);
  EXPECT_STREQ(static_cast<qenTestPcSpecial*>(back->getLast())->_label.c_str(), "flag");
}

TEST(PackedContainers, UnpackingTwiceReplacesFieldListsButAppendsToPolymorphicOnes) {
  MetaMapScope map;
  igSmartPointer<qenTestPcList> list = qenTestPcList::_instantiateRef();
  list->append(pcItem<qenTestPcItem>(7));
  igSmartPointer<qenTestPcPolyList> poly = qenTestPcPolyList::_instantiateRef();
  poly->append(pcItem<qenTestPcItem>(7));
  igSmartPointer<qenTestPcCustomList> custom = qenTestPcCustomList::_instantiateRef();
  custom->append(pcItem<qenTestPcItem>(7));
  CPackedData a, b, c;
  list->pack(&a);
  poly->pack(&b);
  custom->pack(&c);
  EXPECT_EQ(hexOf(bytesOf(a)), "00 01 00 07 00 00 00");
  EXPECT_EQ(hexOf(bytesOf(c)), "00 00 00 01 00 07 00 00 00");
  for (int round = 0; round < 2; ++round) {
    CPackedData ra = readerOf(bytesOf(a)), rb = readerOf(bytesOf(b)), rc = readerOf(bytesOf(c));
    list->unpack(&ra);
    poly->unpack(&rb);
    custom->unpack(&rc);
  }
  EXPECT_EQ(list->getCount(), 1);
  EXPECT_EQ(list->get(0)->_value, 7);
  EXPECT_EQ(custom->getCount(), 1);
  EXPECT_EQ(poly->getCount(), 3);
}

TEST(PackedContainers, PolymorphicBodiesNamingAnUnknownOrForeignClassStopThatList) {
  MetaMapScope map;
  const uint32_t ids[] = {0x1234567u, makeStringID("qenTestPcStranger")};
  for (const uint32_t id : ids) {
    LogCapture log;
    CPackedData out;
    out.PutUint16(0);  // page
    out.PutUint16(2);
    out.PutInt32(static_cast<int32_t>(id));
    out.PutInt32(99);
    out.PutInt32(static_cast<int32_t>(makeStringID("qenTestPcItem")));
    out.PutInt32(5);
    const int64_t strangers = qenTestPcStranger::getClassTypeSafe()->getInstanceCount();
    igSmartPointer<qenTestPcPolyList> poly = qenTestPcPolyList::_instantiateRef();
    CPackedData in = readerOf(bytesOf(out));
    poly->unpack(&in);
    EXPECT_EQ(poly->getCount(), 0);
    EXPECT_EQ(qenTestPcStranger::getClassTypeSafe()->getInstanceCount(), strangers);
    EXPECT_TRUE(in.getReadErrorFlag());  // the body is bad: a call carrying it is dropped
    EXPECT_EQ(LogCapture::count(LogSevError), 1) << LogCapture::dump();
  }
}

TEST(PackedContainers, ACountLargerThanTheBodyStopsWhereTheBodyEnds) {
  MetaMapScope map;
  // Each body claims 65,535 elements but holds one; nothing is built past the end.
  CPackedData exact;
  exact.PutUint16(65535);
  exact.PutInt32(4);
  CPackedData custom;
  custom.PutUint16(0);  // page
  custom.PutUint16(65535);
  custom.PutInt32(4);
  CPackedData poly;
  poly.PutUint16(0);  // page
  poly.PutUint16(65535);
  poly.PutInt32(static_cast<int32_t>(makeStringID("qenTestPcItem")));
  poly.PutInt32(4);

  igSmartPointer<qenTestPcList> a = qenTestPcList::_instantiateRef();
  igSmartPointer<qenTestPcCustomList> b = qenTestPcCustomList::_instantiateRef();
  igSmartPointer<qenTestPcPolyList> c = qenTestPcPolyList::_instantiateRef();
  CPackedData ra = readerOf(bytesOf(exact)), rb = readerOf(bytesOf(custom)), rc = readerOf(bytesOf(poly));
  a->unpack(&ra);
  b->unpack(&rb);
  c->unpack(&rc);
  // The element whose read ran past the end may be kept (zero-filled), never more.
  for (qenPacketObjectList* list :
       {static_cast<qenPacketObjectList*>(a.get()), static_cast<qenPacketObjectList*>(b.get()),
        static_cast<qenPacketObjectList*>(c.get())}) {
    EXPECT_GE(list->getCount(), 1);
    EXPECT_LE(list->getCount(), 2);
  }
  EXPECT_EQ(a->get(0)->_value, 4);
}

TEST(PackedContainers, ListsOfMoreThan65535ElementsAreRefused) {
  igSmartPointer<qenTestPcItem> shared = pcItem<qenTestPcItem>(1);
  struct Case {
    int count;
    bool written;
  };
  for (const Case c : {Case{65535, true}, Case{65536, false}}) {
    LogCapture log;
    igSmartPointer<qenTestPcList> list = qenTestPcList::_instantiateRef();
    igSmartPointer<qenTestPcPolyList> poly = qenTestPcPolyList::_instantiateRef();
    for (int i = 0; i < c.count; ++i) {
      list->append(shared);
      poly->append(shared);
    }
    CPackedData a, b;
    list->pack(&a);
    poly->pack(&b);
    EXPECT_EQ(a.size(), c.written ? 3u + 4u * 65535u : 0u);
    // The polymorphic list has written its own field before it counts.
    EXPECT_EQ(b.size(), c.written ? 5u + 8u * 65535u : 3u);
    EXPECT_EQ(LogCapture::contains("Too many items in qenPacketObjectList (have 65536, max 65535)"), !c.written);
    EXPECT_EQ(LogCapture::contains("Too many items in qenPolyPackObjectList (have 65536, max 65535)"), !c.written);
  }
}

TEST(PackedContainers, ElementOperationsKeepOneReferencePerSlot) {
  igSmartPointer<qenTestPcList> list = qenTestPcList::_instantiateRef();
  igSmartPointer<qenTestPcItem> a = pcItem<qenTestPcItem>(3), b = pcItem<qenTestPcItem>(1),
                                c = pcItem<qenTestPcItem>(2);
  auto byValue = [](const void* x, const void* y, void*) {
    const auto* l = *static_cast<qenTestPcItem* const*>(x);
    const auto* r = *static_cast<qenTestPcItem* const*>(y);
    return l->_value - r->_value;
  };
  EXPECT_EQ(list->find(a), -1);
  list->sortedAdd(a, byValue);
  list->sortedAdd(b, byValue);
  EXPECT_EQ(list->sortedAdd(c, byValue), 1);
  EXPECT_EQ(list->sortedFind(c, byValue), 1);
  EXPECT_EQ(a->getRefCount(), 2);
  list->removeByValue(a);
  EXPECT_EQ(a->getRefCount(), 1);
  igSmartPointer<qenTestPcList> other = qenTestPcList::_instantiateRef();
  other->concatenate(list);
  list->removeFirst();
  EXPECT_EQ(list->get(0), c.get());
  EXPECT_EQ(other->getCount(), 2);
  other->append(a);
  other->bubbleSort(byValue, nullptr);
  EXPECT_EQ(other->get(2), a.get());
  other->removeAll();
  EXPECT_EQ(b->getRefCount(), 1);
}

TEST(PackedContainers, CopiesOfAListShareItsElementList) {
  igSmartPointer<qenTestPcList> list = qenTestPcList::_instantiateRef();
  list->append(pcItem<qenTestPcItem>(1));
  igSmartPointer<igObject> copy = list->copyShallow();
  auto* typed = static_cast<qenTestPcList*>(copy.get());
  EXPECT_EQ(typed->_packetObjectList.get(), list->_packetObjectList.get());
}

}  // namespace packedContainersTest
