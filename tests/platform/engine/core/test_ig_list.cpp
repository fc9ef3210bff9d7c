// Data lists, string lists and object lists.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "coreSample.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/os/Crt.h"

namespace coretest {
namespace listTest {

int compareNames(const void* a, const void* b, void*) {
  const auto* x = static_cast<const igNamedObject*>(*static_cast<igObject* const*>(a));
  const auto* y = static_cast<const igNamedObject*>(*static_cast<igObject* const*>(b));
  return qplat::_stricmp(x->getName(), y->getName());
}

int compareInts(const void* a, const void* b, void*) {
  const int32_t x = *static_cast<const int32_t*>(a), y = *static_cast<const int32_t*>(b);
  return x < y ? -1 : x > y;
}

igSmartPointer<igNamedObject> named(const char* name) {
  igSmartPointer<igNamedObject> o = igNamedObject::_instantiateRef();
  o->setName(name);
  return o;
}

TEST(DataList, CountAndCapacityFollowSetCountAndGrowth) {
  igSmartPointer<igIntList> list = igIntList::_instantiateRef();
  EXPECT_EQ(list->getCount(), 0);
  EXPECT_EQ(list->elementSize(), 4u);
  list->append(5);
  EXPECT_EQ(list->getCapacity(), 4) << "first growth";
  for (int32_t i = 0; i < 4; ++i) list->append(i);
  EXPECT_EQ(list->getCapacity(), 8) << "doubles";

  ASSERT_TRUE(list->setCapacity(3));
  EXPECT_EQ(list->getCount(), 3) << "capacity below the count cuts the list";
  ASSERT_TRUE(list->setCount(6));
  EXPECT_EQ(list->getCapacity(), 6);
  EXPECT_EQ(list->get(5), 0) << "new elements are zero";
  EXPECT_FALSE(list->setCount(-1));
  EXPECT_EQ(list->get(99), 0) << "out of range reads as zero";

  // The raw block the packers use.
  const int32_t block[3] = {7, -1, 65536};
  ASSERT_TRUE(list->setCount(3));
  std::memcpy(list->getData(), block, sizeof block);
  EXPECT_EQ(list->get(2), 65536);
  EXPECT_TRUE(list->isRawElements());

  list->removeAll();
  for (int32_t v : {5, 1, 3, 3, 9}) list->sortedInsert(v, compareInts);
  EXPECT_EQ(list->get(0), 1);
  EXPECT_EQ(list->get(4), 9);
  EXPECT_EQ(list->sortedFind(3, compareInts), 1);
  EXPECT_EQ(list->sortedFind(4, compareInts), igDataList::kNotFound);
  EXPECT_EQ(list->find(9), 4);
}

TEST(DataList, BoolListNeverHoldsInvalidBools) {
  igSmartPointer<igBoolList> list = igBoolList::_instantiateRef();
  ASSERT_TRUE(list->setCount(2));
  static_cast<uint8_t*>(list->getData())[1] = 0x40;  // as a raw copy from outside could leave it
  EXPECT_FALSE(list->get(0));
  EXPECT_TRUE(list->get(1));
}

TEST(StringRefList, HoldsOneReferencePerEntryAndFindsByInternedText) {
  const char* text = "list-entry-probe";
  {
    igSmartPointer<igStringRefList> list = igStringRefList::_instantiateRef();
    list->append(text);
    list->append("other");
    list->insert(0, text);
    EXPECT_EQ(igStringPool::getRefCount(text), 2);
    EXPECT_EQ(list->find(text), 0);
    EXPECT_EQ(list->find("absent"), igDataList::kNotFound);
    list->remove(0);
    EXPECT_EQ(igStringPool::getRefCount(text), 1);
    EXPECT_STREQ(list->get(0), text);
    EXPECT_EQ(list->get(7), nullptr);

    auto copy = list->copyShallow();
    EXPECT_EQ(igStringPool::getRefCount(text), 2);
    EXPECT_STREQ(static_cast<igStringRefList*>(copy.get())->get(1), "other");
  }
  EXPECT_EQ(igStringPool::getRefCount(text), 0);
}

TEST(ObjectList, EachElementHoldsOneReference) {
  igSmartPointer<igObjectList> list = igObjectList::_instantiateRef();
  igSmartPointer<SamplePart> a = SamplePart::_instantiateRef();
  igSmartPointer<SamplePart> b = SamplePart::_instantiateRef();
  list->append(a);
  list->append(b);
  list->insert(1, a);
  EXPECT_EQ(a->getRefCount(), 3);
  EXPECT_EQ(list->find(b), 2);
  EXPECT_FALSE(list->appendUnique(a));
  EXPECT_EQ(list->getCount(), 3);

  EXPECT_TRUE(list->removeByValue(a));  // the first slot holding it
  EXPECT_EQ(list->get(0), a.get());
  EXPECT_EQ(a->getRefCount(), 2);
  list->removeFirst();
  EXPECT_EQ(a->getRefCount(), 1);
  EXPECT_EQ(list->find(a), igDataList::kNotFound);

  list->set(0, a);
  EXPECT_EQ(b->getRefCount(), 1);
  list->concatenate(list);
  EXPECT_EQ(list->getCount(), 2);
  EXPECT_EQ(a->getRefCount(), 3);
  list->removeAll();
  EXPECT_EQ(a->getRefCount(), 1);
  EXPECT_EQ(list->find(nullptr), igDataList::kNotFound) << "empty list";
}

TEST(ObjectList, SortedAddAndFindWithACompareFunction) {
  igSmartPointer<igObjectList> list = igObjectList::_instantiateRef();
  auto b = named("b"), A = named("A"), c = named("c");
  EXPECT_EQ(list->sortedAdd(b, compareNames), 0);
  EXPECT_EQ(list->sortedAdd(A, compareNames), 0);
  EXPECT_EQ(list->sortedAdd(c, compareNames), 2);
  EXPECT_EQ(list->get(0), A.get());
  EXPECT_EQ(list->get(1), b.get());
  EXPECT_EQ(list->sortedFind(named("a"), compareNames), 0);
  EXPECT_EQ(list->sortedFind(named("C"), compareNames), 2);
  EXPECT_EQ(list->sortedFind(named("bb"), compareNames), igDataList::kNotFound);
  auto again = named("B");
  EXPECT_EQ(list->sortedAdd(again, compareNames), 2) << "after the equal element";
  EXPECT_FALSE(list->appendUnique(named("C"), compareNames));
}

TEST(ObjectList, BubbleSortIsStable) {
  igSmartPointer<igObjectList> list = igObjectList::_instantiateRef();
  auto first = named("x"), second = named("X");
  list->append(named("z"));
  list->append(first);
  list->append(named("a"));
  list->append(second);
  list->bubbleSort(compareNames);
  EXPECT_STREQ(static_cast<igNamedObject*>(list->get(0))->getName(), "a");
  EXPECT_EQ(list->get(1), first.get());
  EXPECT_EQ(list->get(2), second.get());
  EXPECT_STREQ(static_cast<igNamedObject*>(list->get(3))->getName(), "z");
}

TEST(ObjectList, DeepCopyCopiesElementsOnceEach) {
  igSmartPointer<igObjectList> list = igObjectList::_instantiateRef();
  auto shared = named("shared");
  list->append(shared);
  list->append(shared);
  auto copy = list->copyDeep();
  auto* copied = static_cast<igObjectList*>(copy.get());
  ASSERT_EQ(copied->getCount(), 2);
  EXPECT_NE(copied->get(0), shared.get());
  EXPECT_EQ(copied->get(0), copied->get(1));
  EXPECT_STREQ(static_cast<igNamedObject*>(copied->get(0))->getName(), "shared");
  EXPECT_EQ(copied->get(0)->getRefCount(), 2);
}

}  // namespace listTest
}  // namespace coretest
