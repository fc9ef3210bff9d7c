// Deep equality of engine objects: fields, owned references in depth, list elements.
#include <gtest/gtest.h>

#include "coreSample.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringObj.h"
#include "platform/engine/core/igStringRefList.h"

namespace coretest {
namespace alikeTest {

igSmartPointer<SampleBase> sample() {
  igSmartPointer<SampleBase> object = SampleBase::_instantiateRef();
  object->setTitle("Sloop");
  object->_level = 3;
  object->_tally[1] = 7;
  object->_part->_size = 12;
  return object;
}

TEST(ObjectAlike, ADeepCopyIsAlikeAndEveryFieldKindCanTellADifference) {
  igSmartPointer<SampleBase> source = sample();
  igSmartPointer<igObject> copy = source->copyDeep();
  EXPECT_TRUE(source->isAlikeDeep(copy.get()));
  EXPECT_TRUE(copy->isAlikeDeep(source.get()));

  struct Case {
    const char* what;
    void (*change)(SampleBase*);
  };
  const Case cases[] = {
      {"string", [](SampleBase* o) { o->setTitle("sloop"); }},
      {"int", [](SampleBase* o) { o->_level = 4; }},
      {"float", [](SampleBase* o) { o->_speed = 0.5f; }},
      {"vector",
       [](SampleBase* o) {
         o->_position = igVec3f{0.0f, 1.0f, 0.0f};
       }},
      {"array element", [](SampleBase* o) { o->_tally[3] = 1; }},
      {"owned object's field", [](SampleBase* o) { o->_part->_size = 13; }},
      {"owned object missing", [](SampleBase* o) { o->_part = nullptr; }},
  };
  for (const Case& c : cases) {
    igSmartPointer<SampleBase> changed = sample();
    c.change(changed.get());
    EXPECT_FALSE(source->isAlikeDeep(changed.get())) << c.what;
    EXPECT_FALSE(changed->isAlikeDeep(source.get())) << c.what;
  }
}

TEST(ObjectAlike, ClassesNullsAndBorrowedReferencesCountAsTheyAre) {
  igSmartPointer<SampleBase> base = sample();
  igSmartPointer<SampleDerived> derived = SampleDerived::_instantiateRef();
  EXPECT_FALSE(base->isAlikeDeep(derived.get())) << "another class is never alike";
  EXPECT_FALSE(base->isAlikeDeep(nullptr));

  // An unset text and the empty text are the same unset value.
  igSmartPointer<SampleBase> unset = SampleBase::_instantiateRef();
  igSmartPointer<SampleBase> empty = SampleBase::_instantiateRef();
  unset->setTitle(nullptr);
  empty->setTitle("");
  EXPECT_TRUE(unset->isAlikeDeep(empty.get()));

  // Borrowed references compare by identity, not in depth.
  igSmartPointer<SamplePart> one = SamplePart::_instantiateRef();
  igSmartPointer<SamplePart> twin = SamplePart::_instantiateRef();
  igSmartPointer<SampleBase> a = sample();
  igSmartPointer<SampleBase> b = sample();
  a->_target = one.get();
  b->_target = twin.get();
  EXPECT_TRUE(one->isAlikeDeep(twin.get()));
  EXPECT_FALSE(a->isAlikeDeep(b.get()));
  b->_target = one.get();
  EXPECT_TRUE(a->isAlikeDeep(b.get()));
}

TEST(ObjectAlike, ListsCompareTheirElementsInOrderAndInDepth) {
  auto objects = [](std::initializer_list<int32_t> sizes) {
    igSmartPointer<igObjectList> list = igObjectList::_instantiateRef();
    for (int32_t size : sizes) {
      igSmartPointer<SamplePart> part = SamplePart::_instantiateRef();
      part->_size = size;
      list->append(part.get());
    }
    return list;
  };
  EXPECT_TRUE(objects({1, 2})->isAlikeDeep(objects({1, 2}).get()));
  EXPECT_FALSE(objects({1, 2})->isAlikeDeep(objects({2, 1}).get()));
  EXPECT_FALSE(objects({1, 2})->isAlikeDeep(objects({1}).get()));

  auto texts = [](std::initializer_list<const char*> values) {
    igSmartPointer<igStringRefList> list = igStringRefList::_instantiateRef();
    for (const char* value : values) list->append(value);
    return list;
  };
  EXPECT_TRUE(texts({"a", "b"})->isAlikeDeep(texts({"a", "b"}).get()));
  EXPECT_FALSE(texts({"a", "b"})->isAlikeDeep(texts({"a", "B"}).get()));

  igSmartPointer<igStringObj> word = igStringObj::_instantiateRef();
  igSmartPointer<igStringObj> other = igStringObj::_instantiateRef();
  word->setString("aft");
  other->setString("aft");
  EXPECT_TRUE(word->isAlikeDeep(other.get()));
  other->setString("fore");
  EXPECT_FALSE(word->isAlikeDeep(other.get()));
}

TEST(ObjectAlike, ReferenceCyclesEnd) {
  igSmartPointer<igObjectList> a = igObjectList::_instantiateRef();
  igSmartPointer<igObjectList> b = igObjectList::_instantiateRef();
  a->append(a.get());
  b->append(b.get());
  EXPECT_TRUE(a->isAlikeDeep(b.get()));
  a->removeAll();
  b->removeAll();
}

}  // namespace alikeTest
}  // namespace coretest
