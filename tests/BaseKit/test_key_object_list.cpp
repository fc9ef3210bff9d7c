#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseKit/text/qenKeyObjectList.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

class qenTestNamedList : public qenTNamedObjectList<igNamedObject> {
  IG_DECLARE_CLASS(qenTestNamedList, qenTNamedObjectList<igNamedObject>)
};
IG_IMPLEMENT_CLASS(qenTestNamedList, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestNamedList)

class qenTestKeyed : public igObject {
  IG_DECLARE_CLASS(qenTestKeyed, igObject)
 public:
  IG_FIELD(uint32_t, key);
};
IG_IMPLEMENT_CLASS(qenTestKeyed, BaseKitTests, IG_CONCRETE)
void qenTestKeyed::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(key).def(0u);
}

using qenTestKeyedListBase = qenTKeyObjectList<qenTestKeyed, uint32_t, igUnsignedIntMetaField>;
class qenTestKeyedList : public qenTestKeyedListBase {
  IG_DECLARE_CLASS(qenTestKeyedList, qenTestKeyedListBase)
 public:
  using qenTestKeyedListBase::findInsertIndexByKey;
};
IG_IMPLEMENT_CLASS(qenTestKeyedList, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestKeyedList)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace keyObjectListTest {

igSmartPointer<igNamedObject> named(const char* name) {
  igSmartPointer<igNamedObject> o = igNamedObject::_instantiateRef();
  o->setName(name);
  return o;
}

igSmartPointer<qenTestKeyed> keyed(uint32_t key) {
  igSmartPointer<qenTestKeyed> o = qenTestKeyed::_instantiateRef();
  o->_key = key;
  return o;
}

std::vector<std::string> names(const qenTestNamedList& list) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < list.getCount(); ++i) out.emplace_back(list.get(i)->getName());
  return out;
}

TEST(NamedObjectList, KeepsNamesInCaseInsensitiveOrder) {
  igSmartPointer<qenTestNamedList> list = qenTestNamedList::_instantiateRef();
  auto b = named("b"), a = named("A"), c = named("c");
  list->insertByName(b);
  list->insertByName(a);
  list->append(c);  // the named list's append sorts too
  EXPECT_EQ(names(*list), (std::vector<std::string>{"A", "b", "c"}));
  EXPECT_EQ(list->findByName("a"), a.get());
  EXPECT_EQ(list->findIndexByName("C"), 2);
  EXPECT_EQ(list->findIndexByName("d"), -1);

  // The same object at its own place is not added twice.
  EXPECT_EQ(list->insertByName(b), 1);
  EXPECT_EQ(list->getCount(), 3);
  EXPECT_EQ(b->getRefCount(), 2);

  // Removal needs the element's own interned name, not an equal text elsewhere.
  const std::string copy = "b";
  EXPECT_EQ(list->removeByName(copy.c_str()), 1);
  EXPECT_EQ(list->getCount(), 3);
  EXPECT_EQ(list->removeByName(b->getName()), 0);
  EXPECT_EQ(names(*list), (std::vector<std::string>{"A", "c"}));
  EXPECT_EQ(b->getRefCount(), 1);

  igSmartPointer<qenTestNamedList> other = qenTestNamedList::_instantiateRef();
  other->appendUnsorted(named("zz"));
  other->appendUnsorted(named("B"));
  list->appendUnsortedList(other);
  EXPECT_EQ(names(*list), (std::vector<std::string>{"A", "B", "c", "zz"}));
}

TEST(KeyObjectList, EmptyListAndMissingField) {
  igSmartPointer<qenTestKeyedList> list = qenTestKeyedList::_instantiateRef();
  igUnsignedIntMetaField* field = (qenTestKeyed::getClassTypeSafe(), qenTestKeyed::k_key);
  EXPECT_EQ(list->findIndexByKey(field, 5), -1);
  EXPECT_EQ(list->findByKey(field, 5), nullptr);
  EXPECT_EQ(list->removeByKey(field, 5), 1);
  EXPECT_EQ(list->insertByKey(nullptr, keyed(1)), -1);
  EXPECT_EQ(list->findIndexByKey(nullptr, 1), -1);
  EXPECT_EQ(list->findInsertIndexByKey(field, 5), 0);
  EXPECT_EQ(list->findInsertIndexByKey(nullptr, 5), -1);
}

TEST(KeyObjectList, BisectionStopsAtTheFirstEquivalentMiddle) {
  igUnsignedIntMetaField* field = (qenTestKeyed::getClassTypeSafe(), qenTestKeyed::k_key);
  // Runs of equal keys tell this search apart from a lower or upper bound: it answers the
  // first middle it meets.
  struct Case {
    std::vector<uint32_t> keys;
    uint32_t key;
    int32_t position;
  } cases[] = {
      {{3, 3, 3, 3, 3}, 3, 2},
      {{2, 2, 2, 2, 2, 2, 7}, 2, 3},
      {{1, 3, 3, 3, 3, 3, 3, 3}, 3, 3},
      {{1, 5, 6}, 4, 1},
      {{1, 5, 6}, 9, 3},
      {{1, 5, 6}, 0, 0},
  };
  for (const auto& c : cases) {
    igSmartPointer<qenTestKeyedList> list = qenTestKeyedList::_instantiateRef();
    for (uint32_t k : c.keys) list->appendUnsorted(keyed(k));
    EXPECT_EQ(list->findInsertIndexByKey(field, c.key), c.position) << c.key;

    // A new element with that key goes exactly there.
    auto added = keyed(c.key);
    EXPECT_EQ(list->insertByKey(field, added), c.position) << c.key;
    EXPECT_EQ(list->get(c.position), added.get()) << c.key;
    EXPECT_EQ(list->getCount(), static_cast<int32_t>(c.keys.size()) + 1);
  }
}

TEST(KeyObjectList, OrdersKeysAsUnsignedNumbers) {
  igSmartPointer<qenTestKeyedList> list = qenTestKeyedList::_instantiateRef();
  igUnsignedIntMetaField* field = (qenTestKeyed::getClassTypeSafe(), qenTestKeyed::k_key);
  const uint32_t keys[] = {0x80000000u, 5, 0xFFFFFFFFu, 1, 7, 3};
  for (uint32_t k : keys) list->insertByKey(field, keyed(k));
  std::vector<uint32_t> got;
  for (int32_t i = 0; i < list->getCount(); ++i) got.push_back(list->get(i)->_key);
  EXPECT_EQ(got, (std::vector<uint32_t>{1, 3, 5, 7, 0x80000000u, 0xFFFFFFFFu}));
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(list->findIndexByKey(field, got[i]), static_cast<int32_t>(i));
  }
  EXPECT_EQ(list->findIndexByKey(field, 4), -1);
  EXPECT_EQ(list->removeByKey(field, 7), 0);
  EXPECT_EQ(list->findIndexByKey(field, 7), -1);
  EXPECT_EQ(list->getCount(), 5);

  // Equal keys are allowed; each lands where the search puts it.
  list->insertByKey(field, keyed(3));
  EXPECT_EQ(list->getCount(), 6);
  EXPECT_EQ(list->get(1)->_key, 3u);
  EXPECT_EQ(list->get(2)->_key, 3u);
}

}  // namespace keyObjectListTest
