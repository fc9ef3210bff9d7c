// Registration, instantiation and field metadata of classes declared with the class macros.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coreSample.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igLibrary.h"
#include "platform/engine/core/igMemoryPool.h"

namespace coretest {
namespace classRegistrationTest {

std::vector<std::string> fieldNames(const igMetaObject* meta) {
  std::vector<std::string> names;
  for (int32_t i = 0; i < meta->getMetaFieldCount(); ++i) names.emplace_back(meta->getIndexedMetaField(i)->getName());
  return names;
}

TEST(ClassRegistration, LazyMetaHasNoFieldsUntilFirstUseRegistersClassBaseAndDependencies) {
  // Nothing else registers these two classes, not even the library function.
  ASSERT_EQ(SampleLazy::getClassType(), nullptr);
  igMetaObject* lazy = SampleLazy::getClassTypeLazy();
  ASSERT_NE(lazy, nullptr);
  EXPECT_FALSE(lazy->isRegistered());
  EXPECT_EQ(lazy->getMetaFieldCount(), 0);
  EXPECT_EQ(igMetaObject::findByName("SampleLazy"), nullptr);
  EXPECT_EQ(SampleLazyPart::getClassType(), nullptr);

  igSmartPointer<SampleLazy> object = SampleLazy::_instantiateRef();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(SampleLazy::getClassType(), lazy) << "the lazy meta object is the one registered";
  EXPECT_TRUE(lazy->isRegistered());
  EXPECT_EQ(lazy->getMetaFieldCount(), 4);
  EXPECT_TRUE(igNamedObject::getClassType()->isRegistered());
  ASSERT_NE(SampleLazyPart::getClassType(), nullptr);
  EXPECT_TRUE(SampleLazyPart::getClassType()->isRegistered());
  EXPECT_EQ(lazy->getParent(), igNamedObject::getClassType());
  EXPECT_EQ(igMetaObject::findByName("SampleLazy"), lazy);
  EXPECT_EQ(igMetaObject::getMetaObjectByIndex(lazy->getTypeIndex()), lazy);
}

TEST(ClassRegistration, FieldsListInheritedFirstInDeclarationOrder) {
  igMetaObject* meta = SampleDerived::getClassTypeSafe();
  const std::vector<std::string> expected = {"_refCount", "_memPoolIndex", "_name",     "_title", "_level",
                                             "_colour",   "_speed",        "_position", "_part",  "_target",
                                             "_tally",    "_scratch",      "_flag"};
  EXPECT_EQ(fieldNames(meta), expected);
  EXPECT_EQ(meta->getInheritedFieldCount(), 12);
  EXPECT_EQ(SampleBase::k_level, meta->getMetaField("_level"));
  EXPECT_EQ(meta->getMetaFieldNoCase("_TiTlE"), meta->getMetaField("_title"));
  EXPECT_EQ(meta->getMetaField("_TITLE"), nullptr) << "exact look-up";
  EXPECT_STREQ(SampleBase::k_title->getKey(), "title");

  struct Expectation {
    const char* name;
    igMetaObject* fieldClass;
    uint16_t size;
    bool persistent;
  };
  const Expectation table[] = {
      {"_refCount", igIntMetaField::getClassMeta(), 4, false},
      {"_title", igStringMetaField::getClassMeta(), sizeof(igStringRef), true},
      {"_level", igIntMetaField::getClassMeta(), 4, true},
      {"_colour", igEnumMetaField::getClassMeta(), 4, true},
      {"_speed", igFloatMetaField::getClassMeta(), 4, true},
      {"_position", igVec3fMetaField::getClassMeta(), 12, true},
      {"_part", igObjectRefMetaField::getClassMeta(), 8, true},
      {"_target", igObjectRefMetaField::getClassMeta(), 8, true},
      {"_tally", igIntArrayMetaField::getClassMeta(), 16, true},
      {"_scratch", igIntMetaField::getClassMeta(), 4, false},
      {"_flag", igBoolMetaField::getClassMeta(), 1, true},
  };
  for (const Expectation& e : table) {
    SCOPED_TRACE(e.name);
    igMetaField* f = meta->getMetaField(e.name);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isExactly(e.fieldClass));
    EXPECT_EQ(f->getSize(), e.size);
    EXPECT_EQ(f->isPersistent(), e.persistent);
  }
  EXPECT_TRUE(SampleBase::k_part->getRefCounted());
  EXPECT_TRUE(SampleBase::k_part->getConstruct());
  EXPECT_FALSE(SampleBase::k_target->getRefCounted());
  EXPECT_EQ(SampleBase::k_target->getMetaObject(), SamplePart::getClassMeta());
  EXPECT_EQ(SampleBase::k_tally->getElementCount(), 4);
  EXPECT_EQ(SampleBase::k_colour->getMetaEnum(), getSampleColourMetaEnum());
  // Field kinds answer subclass tests through their meta objects.
  EXPECT_TRUE(SampleBase::k_part->isOfType(igRefMetaField::getClassMeta()));
  EXPECT_FALSE(SampleBase::k_colour->isOfType(igIntMetaField::getClassMeta()));
}

TEST(ClassRegistration, InstanceStartsWithDefaultsAndOwnsConstructedReference) {
  const int64_t before = SamplePart::getClassTypeSafe()->getInstanceCount();
  SampleBase* raw = SampleBase::_instantiate();
  ASSERT_NE(raw, nullptr);
  auto object = igSmartPointer<SampleBase>::adopt(raw);
  EXPECT_EQ(object->getRefCount(), 1);

  EXPECT_STREQ(object->getTitle(), "untitled");
  EXPECT_EQ(object->_name.c_str(), nullptr) << "no default: the null string";
  EXPECT_EQ(object->_level, -1);
  EXPECT_EQ(object->_colour, COLOUR_GREEN);
  EXPECT_EQ(object->_speed, 2.5f);
  EXPECT_EQ(object->_position, (igVec3f{1.0f, 2.0f, 3.0f}));
  EXPECT_EQ(object->_target, nullptr);
  EXPECT_EQ(object->_scratch, 42);
  ASSERT_NE(object->getPart(), nullptr);
  EXPECT_EQ(object->getPart()->getRefCount(), 1) << "held only by its owner";
  EXPECT_EQ(object->getPart()->_size, 7);
  EXPECT_EQ(SamplePart::getClassMeta()->getInstanceCount(), before + 1);

  object.reset();
  EXPECT_EQ(SamplePart::getClassMeta()->getInstanceCount(), before) << "owner released its part";
}

TEST(ClassRegistration, FieldsRoundTripThroughTheirTextForms) {
  igSmartPointer<SampleBase> object = SampleBase::_instantiateRef();
  struct Case {
    igMetaField* field;
    const char* text;
  };
  const Case cases[] = {
      {SampleBase::k_title, "Harbour master"},  {SampleBase::k_level, "-12"},
      {SampleBase::k_colour, "COLOUR_RED"},     {SampleBase::k_speed, "0.1"},
      {SampleBase::k_position, "1.5 -2 1e+20"}, {SampleBase::k_tally, "1 2 3 -4"},
      {igNamedObject::k_name, "Tortuga"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field->getName());
    ASSERT_TRUE(c.field->fromText(object, c.text));
    EXPECT_STREQ(c.field->toText(object).c_str(), c.text);
  }
  EXPECT_EQ(object->_tally[3], -4);
  EXPECT_EQ(object->_speed, 0.1f);

  // An alias reads as its value and writes back as the first name of that value.
  ASSERT_TRUE(SampleBase::k_colour->fromText(object, "COLOUR_SCARLET"));
  EXPECT_STREQ(SampleBase::k_colour->toText(object).c_str(), "COLOUR_RED");
  EXPECT_STREQ(SampleBase::k_colour->getDefaultText().c_str(), "COLOUR_GREEN");

  // Refused texts leave the field as it was.
  EXPECT_FALSE(SampleBase::k_colour->fromText(object, "colour_red"));
  EXPECT_FALSE(SampleBase::k_level->fromText(object, "12abc"));
  EXPECT_FALSE(SampleBase::k_position->fromText(object, "1 2"));
  EXPECT_EQ(object->_colour, COLOUR_RED);
  EXPECT_EQ(object->_level, -12);
  // References have no text form.
  EXPECT_TRUE(SampleBase::k_part->toText(object).isNull());
  EXPECT_FALSE(SampleBase::k_part->fromText(object, "x"));
}

TEST(ClassRegistration, AbstractClassIsNeverInstantiated) {
  EXPECT_EQ(SampleAbstract::_instantiate(), nullptr);
  igMetaObject* meta = SampleAbstract::getClassTypeSafe();
  EXPECT_TRUE(meta->isAbstract());
  EXPECT_EQ(meta->createInstance(), nullptr);
  EXPECT_EQ(meta->createInstanceNoProxy(), nullptr);
  igSmartPointer<SampleAbstract> p = SampleAbstract::_instantiateRef();
  EXPECT_EQ(p, nullptr);
}

TEST(ClassRegistration, LibraryRegistrationIsIdempotent) {
  libCoreTest_arkRegister();
  const int32_t classes = igMetaObject::getMetaObjectCount();
  igMetaObject* meta = SampleDerived::getClassMeta();
  ASSERT_NE(meta, nullptr);
  const int32_t fields = meta->getMetaFieldCount();
  const int32_t subclasses = SampleBase::getClassMeta()->getSubclassCount();
  igMetaField* speed = SampleDerived::k_speed;

  libCoreTest_arkRegister();
  SampleDerived::arkRegister();
  EXPECT_EQ(igMetaObject::getMetaObjectCount(), classes);
  EXPECT_EQ(meta->getMetaFieldCount(), fields);
  EXPECT_EQ(SampleBase::getClassMeta()->getSubclassCount(), subclasses);
  EXPECT_EQ(SampleDerived::k_speed, speed);
}

TEST(ClassRegistration, RedeclaredDefaultReplacesFieldInPlaceAndLeavesParentAlone) {
  igMetaObject* derived = SampleDerived::getClassTypeSafe();
  igMetaObject* base = SampleBase::getClassMeta();
  const int32_t index = base->getMetaFieldIndex(SampleBase::k_speed);
  EXPECT_EQ(derived->getIndexedMetaField(index), SampleDerived::k_speed);
  EXPECT_NE(SampleDerived::k_speed, SampleBase::k_speed);
  EXPECT_EQ(SampleDerived::k_speed->getOffset(), SampleBase::k_speed->getOffset());

  igSmartPointer<SampleDerived> d = SampleDerived::_instantiateRef();
  igSmartPointer<SampleBase> b = SampleBase::_instantiateRef();
  EXPECT_EQ(d->_speed, 9.5f);
  EXPECT_EQ(b->_speed, 2.5f);
  EXPECT_TRUE(d->_flag);
  EXPECT_FALSE(derived->getPersistable());
  EXPECT_TRUE(base->getPersistable());

  // A default changed at run time applies to later instances only.
  SampleDerived::k_speed->setDefault(4.0f);
  EXPECT_EQ(d->_speed, 9.5f);
  EXPECT_EQ(igSmartPointer<SampleDerived>(SampleDerived::_instantiateRef())->_speed, 4.0f);
  SampleDerived::k_speed->setDefault(9.5f);
}

TEST(ClassRegistration, TemplateDerivedClassHasNearestRegisteredAncestorAsParent) {
  igMetaObject* meta = SamplePartList::getClassTypeSafe();
  EXPECT_EQ(meta->getParent(), igObjectList::getClassMeta());
  // Asked first: the element class registers when the list needs it.
  igMetaObject* element = meta->getElementType();
  EXPECT_EQ(element, SamplePart::getClassMeta());
  EXPECT_EQ(igObjectList::getClassTypeSafe()->getElementType(), nullptr);
  igSmartPointer<SamplePartList> list = SamplePartList::_instantiateRef();
  EXPECT_TRUE(list->isOfType(igDataList::getClassMeta()));
}

TEST(ClassRegistration, MetaObjectCountsInstancesAndRunsItsHooksOnce) {
  igMetaObject* part = SamplePart::getClassTypeSafe();
  igMetaObject* hooked = SampleHookedPart::getClassTypeSafe();
  SampleHookedPart::arkRegister();
  EXPECT_EQ(SampleHookedPart::s_registered, 1);
  EXPECT_EQ(hooked->getIndexSlot(), -1);
  EXPECT_EQ(hooked->getInstanceSize(), sizeof(SampleHookedPart));

  const int64_t own = part->getInstanceCount();
  const int64_t derived = part->getDerivedInstanceCount();
  {
    igSmartPointer<SampleHookedPart> a = SampleHookedPart::_instantiateRef();
    igSmartPointer<SamplePart> b = SamplePart::_instantiateRef();
    EXPECT_EQ(a->_size, 7) << "inherited default";
    EXPECT_EQ(part->getInstanceCount(), own + 1);
    EXPECT_EQ(hooked->getInstanceCount(), 1);
    EXPECT_EQ(part->getDerivedInstanceCount(), derived + 2);
  }
  EXPECT_EQ(part->getDerivedInstanceCount(), derived);

  igMetaObject::runClassDestructors();
  igMetaObject::runClassDestructors();
  EXPECT_EQ(SampleHookedPart::s_destructed, 1);
}

TEST(ClassRegistration, DynamicCastFollowsTheClassTree) {
  igSmartPointer<SampleDerived> d = SampleDerived::_instantiateRef();
  igObject* asObject = d;
  EXPECT_EQ(SampleBase::dynamicCast(asObject), d.get());
  EXPECT_EQ(SampleDerived::dynamicCast(asObject), d.get());
  EXPECT_EQ(SamplePart::dynamicCast(asObject), nullptr);
  EXPECT_EQ(SampleBase::dynamicCast(static_cast<igObject*>(nullptr)), nullptr);
  EXPECT_TRUE(d->isOfType(igNamedObject::getClassMeta()));
  EXPECT_FALSE(d->isExactly(SampleBase::getClassMeta()));
}

TEST(ClassRegistration, CreationFollowsAbstractProxyUnlessAskedNotTo) {
  igMetaObject* base = SampleBase::getClassTypeSafe();
  base->setAbstractProxy(&SampleDerived::getClassTypeSafe);
  auto viaProxy = igSmartPointer<igObject>::adopt(base->createInstance());
  auto direct = igSmartPointer<igObject>::adopt(base->createInstanceNoProxy());
  igSmartPointer<SampleBase> typed = SampleBase::_instantiateRef();
  base->setAbstractProxy(nullptr);
  EXPECT_TRUE(viaProxy->isExactly(SampleDerived::getClassMeta()));
  EXPECT_TRUE(direct->isExactly(SampleBase::getClassMeta()));
  EXPECT_TRUE(typed->isExactly(SampleDerived::getClassMeta()));

  // A reference created with its owner follows the proxy of its declared class too.
  SamplePart::getClassTypeSafe()->setAbstractProxy(&SampleHookedPart::getClassTypeSafe);
  igSmartPointer<SampleBase> owner = SampleBase::_instantiateRef();
  SamplePart::getClassMeta()->setAbstractProxy(nullptr);
  ASSERT_NE(owner->getPart(), nullptr);
  EXPECT_TRUE(owner->getPart()->isExactly(SampleHookedPart::getClassMeta()));
}

TEST(ClassRegistration, ShallowCopySharesReferencesAndDeepCopyDuplicatesOwnedOnes) {
  igSmartPointer<SampleBase> source = SampleBase::_instantiateRef();
  igSmartPointer<SamplePart> borrowed = SamplePart::_instantiateRef();
  source->setTitle("original");
  source->_target = borrowed;
  source->_tally[2] = 9;

  auto shallow = igSmartPointer<SampleBase>::adopt(static_cast<SampleBase*>(source->copyShallow().detach()));
  EXPECT_STREQ(shallow->getTitle(), "original");
  EXPECT_EQ(shallow->_part, source->_part);
  EXPECT_EQ(source->_part->getRefCount(), 2);
  EXPECT_EQ(shallow->_tally[2], 9);
  EXPECT_EQ(shallow->getRefCount(), 1);

  auto deep = igSmartPointer<SampleBase>::adopt(static_cast<SampleBase*>(source->copyDeep().detach()));
  ASSERT_NE(deep->_part, nullptr);
  EXPECT_NE(deep->_part, source->_part);
  EXPECT_EQ(deep->_part->getRefCount(), 1);
  EXPECT_EQ(deep->_target, borrowed.get()) << "borrowed references stay borrowed";
}

TEST(ClassRegistration, LibraryObjectFromSharedLibraryHoldsItsRegistrationFunction) {
  void* handle = dlopen(CORE_TEST_LIB_A_PATH, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(handle, nullptr) << dlerror();
  using CreateFn = void (*)(igObject**);
  auto create = reinterpret_cast<CreateFn>(dlsym(handle, "createLibraryObject"));
  ASSERT_NE(create, nullptr);

  igObject* previous = SamplePart::_instantiate();
  SamplePart::s_released = 0;
  igObject* out = previous;
  create(&out);
  EXPECT_EQ(SamplePart::s_released, 1) << "what *out held was released";
  igLibrary* library = igLibrary::dynamicCast(out);
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library->getRefCount(), 1) << "the caller holds the only reference";
  EXPECT_EQ(library->getMemoryPool(), igMemoryPool::getMetaDataPool());

  library->arkRegisterLibrary();
  igMetaObject* thing = igMetaObject::findByName("LibAThing");
  ASSERT_NE(thing, nullptr);
  auto instance = igSmartPointer<igObject>::adopt(thing->createInstance());
  EXPECT_STREQ(thing->getMetaField("_value")->toText(instance).c_str(), "5");
  library->release();
  dlclose(handle);
}

}  // namespace classRegistrationTest
}  // namespace coretest
