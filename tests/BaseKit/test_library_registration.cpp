#include <gtest/gtest.h>

#include "BaseKit/BaseKitLibrary.h"
#include "BaseKit/config/qenCommandLine.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igLibrary.h"
#include "platform/engine/core/igNamedObject.h"
#include "tests/LibraryTestSupport.h"
#include "tests/support/TestClassList.h"

namespace Zez::Qen {

VEXIL_TEST_CLASS_LIST(BaseKitTests)

// Refers to another class through a field, so registering it registers that one first.
class qenTestDockRecord : public qenClientCommandLine {
  IG_DECLARE_CLASS(qenTestDockRecord, qenClientCommandLine)
 public:
  IG_FIELD(igSmartPointer<igNamedObject>, harbour);
  IG_FIELD_REDECLARE(igStringRef, lang);
};
IG_IMPLEMENT_CLASS(qenTestDockRecord, BaseKitTests, IG_CONCRETE, IG_DEPENDS(igNamedObject))
void qenTestDockRecord::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(harbour);
  f.redeclare("_lang", k_lang).def("en");
}

// Filed under a list of its own, which only the test below registers, to watch when it
// registers.
void _libBaseKitTestsListedOnly_Init() {}
class qenTestListedOnly : public igNamedObject {
  IG_DECLARE_CLASS(qenTestListedOnly, igNamedObject)
};
IG_IMPLEMENT_CLASS(qenTestListedOnly, BaseKitTestsListedOnly, IG_CONCRETE)
IG_NO_FIELDS(qenTestListedOnly)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

TEST(LibraryRegistration, InstantiatingRegistersTheClassAndItsBases) {
  igSmartPointer<qenTestDockRecord> dock = qenTestDockRecord::_instantiateRef();
  ASSERT_NE(dock, nullptr);
  igMetaObject* meta = dock->getMeta();
  EXPECT_TRUE(meta->isRegistered());
  EXPECT_STREQ(meta->getName(), "qenTestDockRecord");
  EXPECT_TRUE(qenClientCommandLine::getClassMeta()->isRegistered());
  EXPECT_TRUE(qenCommandLine::getClassMeta()->isRegistered());
  EXPECT_EQ(meta->getParent(), qenClientCommandLine::getClassMeta());
  // Inherited fields come first, with their registered defaults.
  EXPECT_STREQ(meta->getIndexedMetaField(meta->getInheritedFieldCount())->getName(), "_harbour");
  EXPECT_STREQ(dock->getCacheFile(), "cache\\vexil.igb");
  // A redeclared inherited field keeps its place and takes the new default; the base keeps its own.
  EXPECT_STREQ(dock->getLang(), "en");
  EXPECT_EQ(meta->getMetaFieldIndex(qenTestDockRecord::k_lang),
            qenClientCommandLine::getClassMeta()->getMetaFieldIndex(qenClientCommandLine::k_lang));
  EXPECT_STREQ(qenTestDockRecord::k_lang->getKey(), "lang");
  EXPECT_STREQ(igSmartPointer<qenClientCommandLine>(qenClientCommandLine::_instantiateRef())->getLang(), "");
}

TEST(LibraryRegistration, RegisteringTwiceRegistersNothingTwice) {
  libBaseKit_arkRegister();
  const int32_t count = igMetaObject::getMetaObjectCount();
  igMetaObject* meta = qenClientCommandLine::getClassMeta();
  ASSERT_NE(meta, nullptr);
  const int32_t fields = meta->getMetaFieldCount();
  libBaseKit_arkRegister();
  _libBaseKit_Init();
  EXPECT_EQ(igMetaObject::getMetaObjectCount(), count);
  EXPECT_EQ(qenClientCommandLine::getClassMeta(), meta);
  EXPECT_EQ(meta->getMetaFieldCount(), fields);
  EXPECT_EQ(igMetaObject::findByName("qenClientCommandLine"), meta);
  EXPECT_TRUE(igMetaObject::findByName("qenConfiguration")->isAbstract());
}

TEST(LibraryRegistration, TestClassesRegisterWithTheirProgramsListNotTheLibrary) {
  libBaseKit_arkRegister();
  const igMetaObject* before = igMetaObject::findByName("qenTestListedOnly");
  EXPECT_TRUE(before == nullptr || !before->isRegistered()) << "the library registered a test class";
  igArkRegisterLibrary("BaseKitTestsListedOnly");
  const igMetaObject* after = igMetaObject::findByName("qenTestListedOnly");
  ASSERT_NE(after, nullptr);
  EXPECT_TRUE(after->isRegistered());
}

TEST(LibraryRegistration, DynamicCastFollowsTheClassTree) {
  igSmartPointer<qenTestDockRecord> dock = qenTestDockRecord::_instantiateRef();
  igSmartPointer<igNamedObject> other = igNamedObject::_instantiateRef();
  EXPECT_EQ(qenCommandLine::dynamicCast(static_cast<igObject*>(nullptr)), nullptr);
  EXPECT_EQ(qenCommandLine::dynamicCast(dock.get()), dock.get());
  EXPECT_EQ(qenClientCommandLine::dynamicCast(dock.get()), dock.get());
  EXPECT_EQ(qenCommandLine::dynamicCast(other.get()), nullptr);
  EXPECT_EQ(qenTestDockRecord::dynamicCast(
                igSmartPointer<qenClientCommandLine>(qenClientCommandLine::_instantiateRef()).get()),
            nullptr);
}

TEST(LibraryRegistration, LibraryObjectHoldsTheRegistrationFunction) {
  igLibrary* library = createLibraryObjectOver("libBaseKit.so", &libBaseKit_arkRegister);
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library->getRefCount(), 1);
  library->arkRegisterLibrary();
  EXPECT_TRUE(qenClientCommandLine::getClassMeta()->isRegistered());
  library->release();
}
