// The class table file, class data and its field lists, and the class-table exchange.
#include "BaseKit/frame/qenMetaMap.h"
#include "ModelBase/shared/qenClassRegistrar.h"
#include "ModelBase/shared/qenSharedClassTable.h"
#include "SharedTestSupport.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/BaseKit/TempDir.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {
// Fields that never replicate: a struct, a raw pointer, a reference to a non-shared class, an
// array of strings (pool pointers have no raw form).
struct qenTestKeelShape {
  int32_t ribs;
};
class qenTestHulk : public qenSharedObject {
  IG_DECLARE_CLASS(qenTestHulk, qenSharedObject)
 public:
  IG_FIELD(qenTestKeelShape, keel);
  IG_FIELD_RAW(void*, scratch);
  IG_FIELD(igSmartPointer<qenTestPlainRecord>, record);
  IG_FIELD_ARRAY(igStringRef, crewNames, 2);
  IG_FIELD(int16_t, planks);
};
IG_IMPLEMENT_CLASS(qenTestHulk, ModelBaseTests, IG_CONCRETE, IG_DEPENDS(qenTestPlainRecord))
void qenTestHulk::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(keel);
  IG_F(scratch);
  IG_F(record);
  IG_F(crewNames);
  IG_F(planks).def(int16_t{0});
}
}  // namespace Zez::Qen

// Registers from a classes.ini text; restores an empty table and registrar list afterwards.
class ClassTableFile : public SharedObjectTest {
 protected:
  void SetUp() override {
    SharedObjectTest::SetUp();
    qenTestHulk::getClassTypeSafe();
    qenMetaMap::init();
    qenSharedObject::clearClasses();
  }
  void TearDown() override {
    qenClassRegistrarList::cleanup();
    SharedObjectTest::TearDown();
  }
  Error readText(const std::string& text) {
    return qenClassRegistrarList::readAndRegisterFile(dir.write("classes.ini", text).c_str());
  }
  TempDir dir;
};

TEST_F(ClassTableFile, SectionsRegisterInNameOrderWithHolesByNumber) {
  ASSERT_EQ(readText("[qenTestShip]\ndbid=7\n[QENTESTCARGO]\nDBID=3\nOwner=Zone\n[qenNoSuchClass]\ndbid=40\n"),
            ErrorCode::None);
  ASSERT_EQ(qenSharedObject::getClassCount(), 2);
  EXPECT_STREQ(qenSharedObject::getClassNameByIndex(0), "qenTestCargo");
  EXPECT_STREQ(qenSharedObject::getClassNameByIndex(1), "qenTestShip");
  EXPECT_EQ(qenSharedObject::getClassIndexByName("qenTestShip"), 1);
  EXPECT_EQ(qenSharedObject::getClassIndexByName("qenNowhere"), -1);
  EXPECT_EQ(qenTestShip::getClassMeta()->getIndexSlot(), 1);
  EXPECT_TRUE(qenSharedObject::getClassByDbId(3)->isTopLevelDB());
  EXPECT_FALSE(qenSharedObject::getClassByDbId(7)->isTopLevelDB());
  EXPECT_EQ(qenSharedObject::getClassByDbId(5), nullptr);
  EXPECT_EQ(qenSharedMetaTable::byDbIdLength(), 8u);  // numbers 0 to 7, six of them holes
  EXPECT_TRUE(qenSharedObject::isUnhandledClass(40));
  EXPECT_EQ(qenSharedObject::getUnhandledClassCount(), 1);
  EXPECT_TRUE(LogCapture::contains("Adding class DbId 40 to the list of unhandled classes."));
  EXPECT_EQ(qenClassRegistrarList::findClassDbIdByName("qentestship", false), 7);

  // A create message for a hole inside the array is reported; beyond it, dropped silently.
  CPackedData hole(16);
  hole.PutUint16(5);
  EXPECT_EQ(qenSharedObject::createFromPacket(&hole), nullptr);
  EXPECT_TRUE(LogCapture::contains("createFromPacket: Got NULL SharedMeta for class with DB ID 5."));

  qenSharedObject::clearClasses();
  EXPECT_EQ(qenTestShip::getClassMeta()->getIndexSlot(), -1);
  EXPECT_EQ(qenSharedObject::getClassCount(), 0);
  EXPECT_FALSE(qenSharedObject::isUnhandledClass(40));
}

TEST_F(ClassTableFile, CaseTwinsAreKeptAndTheLaterOneSortsFirst) {
  ASSERT_EQ(readText("[qenTestCargo]\ndbid=3\n[QENTESTCARGO]\ndbid=9\n"), ErrorCode::None);
  qenClassRegistrarList* list = qenClassRegistrarList::getInstance();
  ASSERT_EQ(list->getCount(), 2);
  EXPECT_STREQ(list->get(0)->getName(), "QENTESTCARGO");
  EXPECT_EQ(list->get(0)->getDbid(), 9);
  EXPECT_EQ(qenClassRegistrarList::findClassDbIdByName("qenTestCargo", false), 9);
  EXPECT_EQ(qenSharedObject::getClassByDbId(9)->getIGMetaObject(), qenTestCargo::getClassMeta());
  EXPECT_EQ(qenClassRegistrarList::findClassDbIdByName("qenNope", true), -1);
  EXPECT_TRUE(LogCapture::contains("Unable to find DbId for class qenNope in the class registrar."));
}

TEST_F(ClassTableFile, ASecondClassUnderOneNumberIsRefused) {
  EXPECT_EQ(readText("[qenTestCargo]\ndbid=3\n[qenTestShip]\ndbid=3\n"), ErrorCode::SORegisterClassFailed);
  EXPECT_EQ(qenSharedObject::getClassCount(), 1);
  EXPECT_STREQ(qenSharedObject::getClassByDbId(3)->getName(), "qenTestCargo");
  EXPECT_TRUE(
      LogCapture::contains("Class qenTestShip has DbId 3, which class qenTestCargo already has; it is not registered"))
      << LogCapture::dump();
}

TEST_F(ClassTableFile, BadEntriesAreReportedAndLeaveTheDefaults) {
  EXPECT_EQ(readText("[qenTestShip]\ndbid=4\nowner=Harbourmaster\nexplicitIds=true\ncolour=red\n[qenTestPlainRecord]"
                     "\ndbid=5\n[qenTestCargo]\n"),
            ErrorCode::SORegisterClassFailed);
  qenSharedMeta* ship = qenSharedObject::getClassByDbId(4);
  ASSERT_NE(ship, nullptr);
  EXPECT_FALSE(ship->isTopLevelDB());
  EXPECT_TRUE(ship->getExplicitIds());
  EXPECT_NE(LogCapture::dump().find("reading object from registry: Harbourmaster"), std::string::npos)
      << LogCapture::dump();
  EXPECT_NE(LogCapture::dump().find("bogus field entry named colour under section qenTestShip"), std::string::npos);
  EXPECT_TRUE(
      LogCapture::contains("qenSharedObject::registerClass: qenTestPlainRecord is not of type qenSharedObject"));
  // A section without a number registers nothing.
  EXPECT_EQ(qenSharedObject::getClassCount(), 1);
  EXPECT_EQ(qenClassRegistrarList::readAndRegisterFile(dir.file("missing.ini").c_str()), ErrorCode::Generic);
}

TEST_F(ClassTableFile, ConverterAloneDoesNotMakeATopLevelClass) {
  ASSERT_EQ(readText("[qenTestShip]\ndbid=4\nconverter=Login\n"), ErrorCode::None);
  const qenSharedMeta* ship = qenSharedObject::getClassByDbId(4);
  EXPECT_FALSE(ship->isTopLevelDB());
  EXPECT_EQ(ship->getConvertMetaProcessType(), qenEnums::Login);
}

// --- class data and field lists -------------------------------------------------------------------------

using ClassData = SharedObjectTest;

TEST_F(ClassData, EachClassReplicatesItsOwnFieldsAfterTheIdAndSourceServer) {
  qenTestHulk::getClassTypeSafe();
  qenTestLantern::getClassTypeSafe();
  qenMetaMap::init();  // the names of the classes registered just now
  ASSERT_NE(qenSharedObject::registerClass(20, qenTestHulk::getClassMeta(), qenEnums::Unknown_Server,
                                           qenEnums::Unknown_Server),
            nullptr);
  ASSERT_NE(qenSharedObject::registerClass(21, qenTestLantern::getClassMeta(), qenEnums::Unknown_Server,
                                           qenEnums::Unknown_Server),
            nullptr);
  struct Case {
    const char* name;
    int fields;
  } cases[] = {
      {"qenTestCargo", 3}, {"qenTestShip", 12}, {"qenTestBattery", 2}, {"qenTestLantern", 2}, {"qenTestHulk", 3}};
  for (const Case& c : cases) {
    const qenSharedMeta* meta = qenSharedObject::getClass(qenSharedObject::getClassIndexByName(c.name));
    ASSERT_NE(meta, nullptr) << c.name;
    EXPECT_EQ(meta->getFieldCount(), c.fields) << c.name;
    EXPECT_STREQ(meta->getField(0)->getName(), "_id") << c.name;
    EXPECT_STREQ(meta->getField(1)->getName(), "_sourceServer") << c.name;
  }
  const qenSharedMeta* hulk = qenSharedObject::getClassByDbId(20);
  EXPECT_STREQ(hulk->getField(2)->getName(), "_planks");
  // The kinds chosen for the ship's fields, in order.
  const char* kinds[] = {"qenSharedMetaField",     "qenEnumSharedMetaField",  "qenSharedMetaField",
                         "qenSharedMetaField",     "qenBoolSharedMetaField",  "qenStringSharedMetaField",
                         "qenEnumSharedMetaField", "qenSharedMetaField",      "qenSharedMetaField",
                         "qenSharedMetaField",     "qenSharedObjectRefField", "qenSharedObjectRefField"};
  for (int i = 0; i < 12; ++i) EXPECT_STREQ(shipMeta->getField(i)->getMeta()->getName(), kinds[i]) << i;
  EXPECT_TRUE(shipMeta->getField(qenTestShip::k_hold)->getIsChild());
  EXPECT_FALSE(shipMeta->getField(qenTestShip::k_escort)->getIsChild());
  EXPECT_EQ(shipMeta->getField(qenTestShip::k_captain)->getDbSize(), static_cast<int>(sizeof(igStringRef)));
}

TEST_F(ClassData, ABaseOnlyClassSendsNoFieldOnUpdate) {
  auto battery = makeManaged<qenTestBattery>(4);
  battery->setSourceServer(qenEnums::Chat);
  CPackedData* update = battery->buildUpdatePacket(nullptr);
  EXPECT_EQ(update->size(), 1u + 1u + 8u);
  CPackedData* create = battery->buildCreatePacket(nullptr);
  EXPECT_EQ(create->size(), 1u + 1u + 2u + 4u + 4u);
}

TEST_F(ClassData, IdsAreHandedOutFromTheOffsetAndStayAboveReservedOnes) {
  const uint32_t previous = qenSharedMeta::_idOffset;
  qenSharedMeta::setIdOffset(1000000000);
  EXPECT_EQ(cargoMeta->reserveNextId(), 1000000000);
  cargoMeta->reserveId(1000000050);
  EXPECT_EQ(cargoMeta->reserveNextId(), 1000000051);
  cargoMeta->reserveId(7);
  EXPECT_EQ(cargoMeta->reserveNextId(), 1000000052);
  qenSharedMeta::setIdOffset(previous);
}

TEST_F(ClassData, PersistentIdsAreStoredOnlyForClassesInsideARecord) {
  const qenSharedMetaField* id = shipMeta->getField(qenSharedObject::getIdMetaField());
  EXPECT_FALSE(id->getStoreInDb());
  shipMeta->setUsePersistentIds(true);
  EXPECT_TRUE(id->getStoreInDb());
  batteryMeta->setConvertObjectsProcessType(qenEnums::Zone);
  batteryMeta->setUsePersistentIds(true);
  EXPECT_FALSE(batteryMeta->getField(qenSharedObject::getIdMetaField())->getStoreInDb());
}

TEST_F(ClassData, LookupsByNumberFillTheirHoleAndStatisticsNeverDivideByZero) {
  EXPECT_EQ(qenSharedObject::getClassByDbId(99), nullptr);
  EXPECT_EQ(qenSharedObject::getClassByDbId(-4), nullptr);
  shipMeta->setDbId(30);  // known by index only
  EXPECT_EQ(qenSharedObject::getClassByDbId(30), shipMeta);
  EXPECT_EQ(qenSharedObject::getClassByDbId(30), shipMeta);
  shipMeta->setDbId(12);
  EXPECT_EQ(shipMeta->getTimePerUpdate(), 0u);
  EXPECT_EQ(qenSharedObject::getMaxUpdateSizeClass(), -1);
  shipMeta->addUpdateSize(10);
  cargoMeta->addUpdateSize(10);
  EXPECT_EQ(qenSharedObject::getMaxUpdateSizeClass(), 0);  // the first on a tie: cargo registered first
  qenSharedObject::clearAllClassStats();
  EXPECT_EQ(shipMeta->getUpdateSize(), 0u);
}

TEST_F(ClassData, TextFormsServeTheDatabaseColumns) {
  auto ship = makeManaged<qenTestShip>(3);
  ship->_sunk = true;
  ship->_nation = qenEnums::SPAIN;
  EXPECT_STREQ(shipMeta->getField(qenTestShip::k_sunk)->getByString(ship).c_str(), "1");
  EXPECT_STREQ(shipMeta->getField(qenTestShip::k_sunk)->getDefault().c_str(), "0");
  EXPECT_STREQ(shipMeta->getField(qenTestShip::k_nation)->getByString(ship).c_str(), "1");
  EXPECT_STREQ(shipMeta->getField(qenTestShip::k_nation)->getDefault().c_str(), "-1");
  EXPECT_STREQ(shipMeta->getField(qenTestShip::k_captain)->getByString(ship).c_str(), "");
  EXPECT_STREQ(shipMeta->getField(qenTestShip::k_crew)->getDbName().c_str(), "crew");
}

TEST_F(ClassData, TheReferenceTextFormKeepsEachHoldersParsedId) {
  auto first = makeManaged<qenTestShip>(1);
  auto second = makeManaged<qenTestShip>(2);
  auto escort = makeManaged<qenTestShip>(3);
  second->_escort = escort;
  qenSharedMetaField* field = shipMeta->getField(qenTestShip::k_escort);
  field->setByString(first, "51539607560");
  EXPECT_STREQ(field->getByString(first).c_str(), "51539607560");
  EXPECT_STREQ(field->getByString(second).c_str(), "51539607555");  // its own reference, not first's text
  EXPECT_STREQ(field->getDefault().c_str(), "-1");
}

// --- the class-table exchange -----------------------------------------------------------------------------

TEST_F(ClassData, TheClassTableExchangeAcceptsAMatchAndNamesEveryMismatch) {
  CPackedData table(256);
  qenSharedObject::buildClassTable(&table);
  {
    CPackedData reading(table.data(), static_cast<int>(table.size()));
    EXPECT_EQ(qenSharedObject::parseClassTable(&reading), 0);
    EXPECT_TRUE(LogCapture::contains("Class qenTestShip has DbId 12"));
  }
  struct Entry {
    const char* name;
    int32_t fields;
    int32_t number;
  };
  auto message = [](int32_t count, int32_t unhandled, std::initializer_list<Entry> entries) {
    auto p = std::make_unique<CPackedData>(256);
    p->setDebug(true);
    p->PutInt32(count);
    p->PutInt32(unhandled);
    for (const Entry& e : entries) {
      p->PutString(e.name);
      p->PutInt32(e.fields);
      p->PutInt32(e.number);
    }
    return p;
  };
  struct Case {
    std::unique_ptr<CPackedData> packet;
    const char* error;
  };
  Case cases[] = {
      {message(3, 1, {}), "Class count in class table(4) doesn't match internal class count(3)"},
      {message(5, -2, {}), "Class count in class table(3) doesn't match internal class count(3)"},
      {message(2, 1, {{"qenTestCargo", 3, 3}, {"qenTestShip", 12, 44}}), "Class 44 is not on the client."},
      {message(3, 0, {{"qenTestCargo", 3, 3}, {"qenTestBoat", 12, 12}, {"qenTestBattery", 2, 7}}),
       "Class 1 is qenTestBoat on the server and qenTestShip on the client."},
      {message(3, 0, {{"qenTestCargo", 3, 3}, {"qenTestShip", 11, 12}, {"qenTestBattery", 2, 7}}),
       "Class qenTestShip has 11 fields on the server and 12 on the client"},
  };
  for (Case& c : cases) {
    LogCapture::lines().clear();
    EXPECT_EQ(qenSharedObject::parseClassTable(c.packet.get()), -1) << c.error;
    EXPECT_TRUE(LogCapture::contains(c.error)) << LogCapture::dump();
  }
  // Every entry is checked after a mismatch: both bad entries are named.
  auto twoBad = message(3, 0, {{"qenTestCargo", 9, 3}, {"qenTestShip", 12, 12}, {"qenTestBattery", 5, 7}});
  LogCapture::lines().clear();
  EXPECT_EQ(qenSharedObject::parseClassTable(twoBad.get()), -1);
  EXPECT_TRUE(LogCapture::contains("Class qenTestCargo has 9 fields on the server and 3 on the client"));
  EXPECT_TRUE(LogCapture::contains("Class qenTestBattery has 5 fields on the server and 2 on the client"));
}

namespace classTableTest {
Zez::igMetaObject* lanternProxyClass() { return qenTestLantern::getClassMeta(); }

TEST_F(ClassData, AProxyClassSharesTheClassDataOfItsRegisteredClass) {
  qenTestLantern::getClassTypeSafe();
  ASSERT_EQ(qenSharedObject::registerProxyClass(batteryMeta, qenTestLantern::getClassMeta(), &lanternProxyClass),
            ErrorCode::None);
  igSmartPointer<qenTestLantern> lantern = qenTestLantern::_instantiateRef();
  EXPECT_EQ(lantern->getSharedMeta(), batteryMeta);
  EXPECT_EQ(batteryMeta->getAbstractProxy(), &lanternProxyClass);
  EXPECT_EQ(qenSharedObject::registerProxyClass(batteryMeta, qenTestLantern::getClassMeta(), &lanternProxyClass),
            ErrorCode::SORegisterClassFailed);
  EXPECT_TRUE(
      LogCapture::contains("Proxy class 'qenTestLantern' being registered to shared meta 'qenTestBattery' that "
                           "already has a proxy class registered."));
  qenSharedObject::clearClasses();
  EXPECT_EQ(qenTestLantern::getClassMeta()->getIndexSlot(), -1);
}

}  // namespace classTableTest
