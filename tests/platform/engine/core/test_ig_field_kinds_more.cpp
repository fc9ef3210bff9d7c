// Arrays of object references, the compound field kind, copy and reset codes of references,
// redeclared meta enums and libraries registered in a fixed order.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igCompoundMetaField.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igRegistrationObserver.h"
#include "platform/engine/io/igIGBFile.h"

namespace kindstest {

using namespace Zez;
using namespace Zez::Core;

class KindsItem : public igObject {
  IG_DECLARE_CLASS(KindsItem, igObject)

 public:
  IG_FIELD(int32_t, value)
};

class KindsOtherItem : public igObject {
  IG_DECLARE_CLASS(KindsOtherItem, igObject)
};

class KindsHolder : public igObject {
  IG_DECLARE_CLASS(KindsHolder, igObject)

 public:
  IG_FIELD_ARRAY(igSmartPointer<KindsItem>, items, 3)
  IG_FIELD_ARRAY(igSmartPointer<KindsItem>, made, 2)     // constructed with the owner
  IG_FIELD_ARRAY(igSmartPointer<KindsItem>, scratch, 2)  // run-time state
};

// A record as the compound kind describes it: 16 bytes with a gap after the first member.
struct KindsRecord {
  uint16_t code;
  float weight;
  igVec2f at;
};

class KindsRecordField : public igCompoundMetaField {
  IG_META_FIELD_CLASS_(KindsRecordField, igCompoundMetaField)

 public:
  KindsRecordField() {
    setRecordSize(sizeof(KindsRecord));
    addMember("code", igFieldKind::UShort, offsetof(KindsRecord, code));
    addMember("weight", igFieldKind::Float, offsetof(KindsRecord, weight));
    addMember("at", igFieldKind::Vec2f, offsetof(KindsRecord, at));
  }
};

class KindsRecordList : public igTDataList<KindsRecord> {
  IG_DECLARE_CLASS(KindsRecordList, igTDataList<KindsRecord>)

 public:
  const igCompoundMetaField* getElementDescription() const override {
    static const KindsRecordField* description = KindsRecordField::_instantiate();
    return description;
  }
};

enum KindsShade : int32_t { SHADE_LIGHT = 0, SHADE_DARK = 1 };
igMetaEnum* getKindsShadeMetaEnum() {
  static igMetaEnum* e = [] {
    static const char* const names[] = {"SHADE_LIGHT", "SHADE_DARK"};
    static const int32_t values[] = {0, 1};
    return igMetaEnum::createMetaEnum("KindsShade", names, values, 2);
  }();
  return e;
}
IG_META_ENUM_OF(KindsShade, getKindsShadeMetaEnum)
igMetaEnum* getKindsToneMetaEnum() {
  static igMetaEnum* e = [] {
    static const char* const names[] = {"TONE_WARM", "TONE_COLD"};
    static const int32_t values[] = {0, 1};
    return igMetaEnum::createMetaEnum("KindsTone", names, values, 2);
  }();
  return e;
}

// A node with the three coded references of a tree node.
class KindsNode : public igObject {
  IG_DECLARE_CLASS(KindsNode, igObject)

 public:
  IG_FIELD(igSmartPointer<KindsItem>, part)     // code 3
  IG_FIELD(KindsNode*, parent)                  // code 4
  IG_FIELD(igSmartPointer<igObjectList>, kids)  // code 1
  IG_FIELD(igSmartPointer<KindsItem>, shared)   // plain
  IG_FIELD(KindsShade, shade)
  IG_FIELD(std::shared_ptr<int>, handle)  // a handle a reset lets go of
};

class KindsNodeTinted : public KindsNode {
  IG_DECLARE_CLASS(KindsNodeTinted, KindsNode)

 public:
  IG_FIELD_REDECLARE(KindsShade, shade)
};

void _libCoreTestKinds_Init() {}

IG_IMPLEMENT_CLASS(KindsItem, CoreTestKinds, IG_CONCRETE)
void KindsItem::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(value).def(7);
}
IG_IMPLEMENT_CLASS(KindsOtherItem, CoreTestKinds, IG_CONCRETE)
IG_NO_FIELDS(KindsOtherItem)
IG_IMPLEMENT_CLASS(KindsHolder, CoreTestKinds, IG_CONCRETE, IG_DEPENDS(KindsItem))
void KindsHolder::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(items);
  IG_F(made).construct();
  IG_F(scratch).transient();
}
IG_IMPLEMENT_CLASS(KindsRecordField, CoreTestKinds, IG_CONCRETE)
IG_NO_FIELDS(KindsRecordField)
IG_IMPLEMENT_CLASS(KindsRecordList, CoreTestKinds, IG_CONCRETE)
IG_NO_FIELDS(KindsRecordList)
IG_IMPLEMENT_CLASS(KindsNode, CoreTestKinds, IG_CONCRETE, IG_DEPENDS(KindsItem))
void KindsNode::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(part).construct().copyMethod(igObjectRefMetaField::kCopyOwnedPart);
  IG_F(parent).copyMethod(igObjectRefMetaField::kCopyNone);
  IG_F(kids).construct().copyMethod(igObjectRefMetaField::kCopyKeepOwn);
  IG_F(shared);
  IG_F(shade).def(SHADE_DARK);
  IG_F(handle).clearOnReset<std::shared_ptr<int>>();
}
IG_IMPLEMENT_CLASS(KindsNodeTinted, CoreTestKinds, IG_CONCRETE)
void KindsNodeTinted::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_shade", k_shade).enumeration(&getKindsToneMetaEnum).def(0);
}

// Registered in a fixed order by name (a name with no class is passed over).
class KindsOrderA : public igObject {
  IG_DECLARE_CLASS(KindsOrderA, igObject)
};
class KindsOrderB : public igObject {
  IG_DECLARE_CLASS(KindsOrderB, igObject)
};
class KindsOrderC : public KindsOrderA {
  IG_DECLARE_CLASS(KindsOrderC, KindsOrderA)
};
void _libCoreTestKindsOrder_Init() {}
IG_IMPLEMENT_CLASS(KindsOrderA, CoreTestKindsOrder, IG_CONCRETE)
IG_NO_FIELDS(KindsOrderA)
IG_IMPLEMENT_CLASS(KindsOrderB, CoreTestKindsOrder, IG_CONCRETE)
IG_NO_FIELDS(KindsOrderB)
IG_IMPLEMENT_CLASS(KindsOrderC, CoreTestKindsOrder, IG_CONCRETE)
IG_NO_FIELDS(KindsOrderC)

std::vector<std::string>& seen() {
  static std::vector<std::string> names;
  return names;
}
void observe(igMetaObject* meta) {
  if (std::string(meta->getName()).rfind("KindsOrder", 0) == 0) seen().push_back(meta->getName());
}

igSmartPointer<igObject> roundTrip(igObject* root) {
  igSmartPointer<igObjectList> roots = igObjectList::_instantiateRef();
  roots->append(root);
  const std::string bytes = igIGBFile::writeToMemory(roots);
  igSmartPointer<igObjectList> back = igIGBFile::readFromMemory(bytes.data(), bytes.size());
  return back && back->getCount() == 1 ? igSmartPointer<igObject>(back->get(0)) : nullptr;
}

TEST(ReferenceArrays, AreCountedConstructedAndTypedPerElement) {
  igSmartPointer<KindsHolder> holder = KindsHolder::_instantiateRef();
  auto* field = KindsHolder::k_items;
  EXPECT_EQ(field->getElementCount(), 3);
  EXPECT_TRUE(field->getRefCounted());
  EXPECT_EQ(holder->_items[0], nullptr);
  ASSERT_NE(holder->_made[0], nullptr);
  ASSERT_NE(holder->_made[1], nullptr);
  EXPECT_NE(holder->_made[0].get(), holder->_made[1].get());

  igSmartPointer<KindsItem> item = KindsItem::_instantiateRef();
  EXPECT_TRUE(field->set(holder, 2, item));
  EXPECT_EQ(item->getRefCount(), 2);  // the array holds a reference of its own
  EXPECT_EQ(field->get(holder, 2), item.get());
  igSmartPointer<KindsOtherItem> other = KindsOtherItem::_instantiateRef();
  EXPECT_FALSE(field->set(holder, 1, other));  // not of the declared class
  EXPECT_FALSE(field->set(holder, 3, item));   // out of range
  EXPECT_EQ(field->get(holder, -1), nullptr);
  holder = nullptr;
  EXPECT_EQ(item->getRefCount(), 1);
}

TEST(ReferenceArrays, CopiesShareOrCopyElementsAndArchivesKeepPersistentOnes) {
  igSmartPointer<KindsHolder> holder = KindsHolder::_instantiateRef();
  igSmartPointer<KindsItem> item = KindsItem::_instantiateRef();
  item->_value = 42;
  holder->_items[1] = item;
  holder->_scratch[0] = item;

  auto shallow = holder->copyShallow();
  EXPECT_EQ(static_cast<KindsHolder*>(shallow.get())->_items[1].get(), item.get());
  auto deep = holder->copyDeep();
  auto* deepItem = static_cast<KindsHolder*>(deep.get())->_items[1].get();
  ASSERT_NE(deepItem, nullptr);
  EXPECT_NE(deepItem, item.get());
  EXPECT_EQ(static_cast<KindsItem*>(deepItem)->_value, 42);

  igSmartPointer<igObject> back = roundTrip(holder);
  ASSERT_NE(back, nullptr);
  auto* read = static_cast<KindsHolder*>(back.get());
  EXPECT_EQ(read->_items[0], nullptr);
  ASSERT_NE(read->_items[1], nullptr);
  EXPECT_EQ(read->_items[1]->_value, 42);
  EXPECT_EQ(read->_scratch[0], nullptr);  // not persistent: never written
  EXPECT_NE(read->_made[0], nullptr);
}

TEST(CompoundField, RecordsRoundTripThroughTextAndArchives) {
  igSmartPointer<KindsRecordList> list = KindsRecordList::_instantiateRef();
  list->append({7, 1.5f, {2.0f, -3.25f}});
  list->append({65535, 0.1f, {0.0f, 1e-7f}});
  const igCompoundMetaField* d = list->getElementDescription();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->getRecordSize(), 16);
  ASSERT_EQ(d->getMemberCount(), 3);
  EXPECT_STREQ(d->getMember(2)->name, "at");
  EXPECT_EQ(d->getMemberIndex("weight"), 1);
  EXPECT_EQ(d->recordToText(&list->getData()[0]), "7 1.5 2 -3.25");

  KindsRecord r{};
  ASSERT_TRUE(d->recordFromText(&r, d->recordToText(&list->getData()[1])));
  EXPECT_EQ(r.code, 65535);
  EXPECT_EQ(r.weight, 0.1f);
  EXPECT_EQ(r.at.y, 1e-7f);

  // Missing, extra or malformed members leave the record as it was.
  for (const char* bad : {"1 2 3", "1 2 3 4 5", "1 x 3 4", "70000 1 2 3", ""}) {
    KindsRecord kept{9, 9.0f, {9.0f, 9.0f}};
    EXPECT_FALSE(d->recordFromText(&kept, bad)) << bad;
    EXPECT_EQ(kept.code, 9) << bad;
    EXPECT_EQ(kept.weight, 9.0f) << bad;
  }

  igSmartPointer<igObject> back = roundTrip(list);
  ASSERT_NE(back, nullptr);
  auto* read = static_cast<KindsRecordList*>(back.get());
  ASSERT_EQ(read->getCount(), 2);
  EXPECT_EQ(read->get(1).code, 65535);
  EXPECT_EQ(read->get(0).at.y, -3.25f);
}

TEST(ReferenceCopyCodes, PartsAreCopiedBackLinksClearedOwnListsKept) {
  igSmartPointer<KindsNode> parent = KindsNode::_instantiateRef();
  igSmartPointer<KindsNode> node = KindsNode::_instantiateRef();
  node->_parent = parent;
  node->_part->_value = 5;
  igSmartPointer<KindsItem> shared = KindsItem::_instantiateRef();
  node->_shared = shared;
  node->_kids->append(igSmartPointer<KindsItem>(KindsItem::_instantiateRef()));

  for (bool deep : {false, true}) {
    SCOPED_TRACE(deep ? "deep" : "shallow");
    igSmartPointer<igObject> copy = deep ? node->copyDeep() : node->copyShallow();
    auto* c = static_cast<KindsNode*>(copy.get());
    ASSERT_NE(c->_part, nullptr);
    EXPECT_NE(c->_part.get(), node->_part.get());  // a part is never shared
    EXPECT_EQ(c->_part->_value, 5);
    EXPECT_EQ(c->_parent, nullptr);  // the new owner sets the back-link
    ASSERT_NE(c->_kids, nullptr);
    EXPECT_NE(c->_kids.get(), node->_kids.get());
    EXPECT_EQ(c->_kids->getCount(), 0);  // the copy keeps the list it was made with
    if (!deep) EXPECT_EQ(c->_shared.get(), shared.get());
  }

  // A reset gives a new part, clears the back-link and lets go of the handle.
  auto handle = std::make_shared<int>(1);
  node->_handle = handle;
  KindsItem* oldPart = node->_part.get();
  auto keepOld = igSmartPointer<KindsItem>(oldPart);
  node->getMeta()->resetFields(node);
  EXPECT_NE(node->_part.get(), oldPart);
  EXPECT_EQ(node->_part->_value, 7);
  EXPECT_EQ(node->_parent, nullptr);
  EXPECT_EQ(node->_kids->getCount(), 1);
  EXPECT_EQ(node->_handle, nullptr);
  EXPECT_EQ(handle.use_count(), 1);
  EXPECT_FALSE(KindsNode::k_handle->isPersistent());
}

TEST(RedeclaredMetaEnum, ChangesOnlyTheSubclassKeepingTheIndex) {
  igMetaObject* base = KindsNode::getClassMetaSafe();
  igMetaObject* tinted = KindsNodeTinted::getClassMetaSafe();
  auto* baseField = static_cast<igEnumMetaField*>(base->getMetaField("_shade"));
  auto* ownField = static_cast<igEnumMetaField*>(tinted->getMetaField("_shade"));
  ASSERT_NE(ownField, baseField);
  EXPECT_EQ(tinted->getMetaFieldIndex(ownField), base->getMetaFieldIndex(baseField));
  EXPECT_EQ(baseField->getMetaEnum(), getKindsShadeMetaEnum());
  EXPECT_EQ(ownField->getMetaEnum(), getKindsToneMetaEnum());
  EXPECT_STREQ(baseField->getDefaultText().c_str(), "SHADE_DARK");
  EXPECT_STREQ(ownField->getDefaultText().c_str(), "TONE_WARM");
  igSmartPointer<KindsNodeTinted> tintedNode = KindsNodeTinted::_instantiateRef();
  EXPECT_STREQ(ownField->toText(tintedNode).c_str(), "TONE_WARM");
}

// Runs in a process of its own, where nothing of the library is registered yet.
[[noreturn]] void registerInOrderInFreshProcess() {
  igRegistrationObserver previous = igSetRegistrationObserver(&observe);
  static const char* const order[] = {"KindsOrderC", "KindsNoSuchClass", "KindsOrderB", nullptr};
  igArkRegisterLibraryInOrder("CoreTestKindsOrder", order);
  const std::vector<std::string> first = seen();
  igArkRegisterLibraryInOrder("CoreTestKindsOrder", order);
  igSetRegistrationObserver(previous);
  // C starts first and registers its base A on the way; nothing registers twice.
  const bool ok = first == std::vector<std::string>{"KindsOrderC", "KindsOrderA", "KindsOrderB"} && seen() == first;
  std::exit(ok ? 0 : 1);
}

TEST(LibraryOrder, NamedClassesFirstInTheirOrderThenTheRestOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(registerInOrderInFreshProcess(), ::testing::ExitedWithCode(0), "");
}

}  // namespace kindstest
