// The library's one registration function and its library object.
#include <gtest/gtest.h>

#include "ModelBase/ModelBaseLibrary.h"
#include "ModelBase/accounts/qenAccount.h"
#include "platform/engine/core/igLibrary.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igNamedObject.h"
#include "tests/LibraryTestSupport.h"
#include "tests/support/TestClassList.h"

namespace Zez::Qen {
VEXIL_TEST_CLASS_LIST(ModelBaseTests)
}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace libraryRegistrationTest {

// Every class of the library. A class added to the library is added here too.
const char* const kModelBaseClasses[] = {
    "qenLoginState",
    "qenAccountMgrBase",
    "qenAccountIdList",
    "qenPrivilegeList",
    "qenAccount",
    "qenLoginStats",
    "qenAccountCharInfoList",
    "qenAccountCharInfo",
    "qenChallenger",
    "qenChatConfig",
    "qenClassRegistrarList",
    "qenClassRegistrar",
    "qenCombatPoolHandler",
    "qenContextObjList",
    "qenContextObj",
    "qenCsvParser",
    "qenEconomyConfig",
    "qenGlobalListener",
    "qenIServerEventManager",
    "qenIServerEventReceiver",
    "qenBaseServerEvent",
    "qenKeyring",
    "qenNameConfiguration",
    "qenCharacterNameInfo",
    "qenSocietyNameMapping",
    "qenCharacterNameMapping",
    "qenNameMapping",
    "qenNoSendNamedStaticRemoteNugget",
    "qenNamedStaticRemoteNugget",
    "qenNoSendNamedStaticNugget",
    "qenNamedStaticNugget",
    "qenNamedStaticSharedList",
    "qenNamedStaticListList",
    "qenNamedStaticList",
    "qenNamedStatic",
    "qenNationalFactionSharedConfig",
    "qenObjectListenerList",
    "qenObjectListener",
    "qenPositionedObject",
    "qenPrivilegeTracking",
    "qenPurse",
    "qenServerCharacterInfo",
    "qenSharedEvent",
    "qenSharedObjectIdMapTraversal",
    "qenSharedObjectIdMapLookup",
    "qenSharedObjectIdMapRequest",
    "qenSharedObjectIdMap",
    "qenSharedMeta",
    "qenSharedMetaFieldList",
    "qenSharedObjectRefField",
    "qenEnumSharedMetaField",
    "qenBoolSharedMetaField",
    "qenStringSharedMetaField",
    "qenSharedMetaField",
    "qenSOProxyResolver",
    "qenSimpleSharedObjectList",
    "qenSpecialDbSharedObject",
    "qenSharedObject",
    "qenSharedStringListNP",
    "qenSharedIntListNP",
    "qenChatSharedStringList",
    "qenSharedStringList",
    "qenSharedUCharList",
    "qenSharedFloatList",
    "qenSharedInt64List",
    "qenSharedUnsignedIntList",
    "qenSharedIntList",
    "qenSharedStupidObjectList",
    "qenSharedObjectPersistor",
    "qenDeferredPersistorRequestList",
    "qenDeferredPersistorRequest",
    "qenSharedObjectResolver",
};

TEST(ModelBaseRegistration, RegistersEveryClassOnce) {
  ASSERT_EQ(std::size(kModelBaseClasses), 72u);
  libModelBase_arkRegister();
  const int32_t count = igMetaObject::getMetaObjectCount();
  for (const char* name : kModelBaseClasses) {
    igMetaObject* meta = igMetaObject::findByName(name);
    ASSERT_NE(meta, nullptr) << name;
    EXPECT_TRUE(meta->isRegistered()) << name;
  }
  igMetaObject* account = igMetaObject::findByName("qenAccount");
  const int32_t fields = account->getMetaFieldCount();

  libModelBase_arkRegister();
  _libModelBase_Init();
  EXPECT_EQ(igMetaObject::getMetaObjectCount(), count);
  EXPECT_EQ(igMetaObject::findByName("qenAccount"), account);
  EXPECT_EQ(account->getMetaFieldCount(), fields);

  // An instance made by name carries its registered fields and defaults.
  igObject* made = account->createInstance();  // the caller's reference
  qenAccount* typed = qenAccount::dynamicCast(made);
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->getActiveNation(), qenEnums::UNKNOWN_NATION);
  EXPECT_NE(typed->getCharList(), nullptr);
  EXPECT_STREQ(typed->getAccountName(), "");
  made->release();

  Event_construct_(nullptr);
  Event_destruct_(nullptr);
}

TEST(ModelBaseRegistration, LibraryObjectReplacesWhatTheCallerHeld) {
  const CreateLibraryObjectFn create = libraryObjectFactory("libModelBase.so");
  ASSERT_NE(create, nullptr);

  igObject* first = nullptr;
  create(&first);
  igLibrary* firstLibrary = igLibrary::dynamicCast(first);
  ASSERT_NE(firstLibrary, nullptr);
  EXPECT_EQ(firstLibrary->getRegistrationFunction(), &libModelBase_arkRegister);
  firstLibrary->addRef();  // kept to watch it

  igObject* out = first;
  create(&out);
  ASSERT_NE(out, nullptr);
  EXPECT_NE(out, first);
  EXPECT_EQ(first->getRefCount(), 1) << "the old library object was released";
  EXPECT_EQ(out->getRefCount(), 1);
  igLibrary::dynamicCast(out)->arkRegisterLibrary();
  EXPECT_TRUE(igMetaObject::findByName("qenKeyring")->isRegistered());
  first->release();
  out->release();
}

}  // namespace libraryRegistrationTest
