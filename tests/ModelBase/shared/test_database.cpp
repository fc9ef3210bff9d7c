// Database records, the persistence hooks and the persistor, over a store kept in memory.
#include <map>

#include "BaseKit/data/qenPackedContainers.h"
#include "ModelBase/shared/qenSharedObjectPersistor.h"
#include "SharedTestSupport.h"
#include "platform/engine/core/igClassBuilder.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

// One record per class and local id; new records get ids from 100 up.
class qenTestMemoryPersistor : public qenSharedObjectPersistor {
  IG_DECLARE_CLASS(qenTestMemoryPersistor, qenSharedObjectPersistor)
 public:
  using qenSharedObjectPersistor::getSODBStatusCodeFromError;
  using qenSharedObjectPersistor::logSODBEvent;
  std::map<std::pair<int, int>, std::vector<unsigned char>> records;
  int nextId = 100;
  int reads = 0;

  int insertBuffer(qenSharedMeta* classData, int localId, qenBuffer* record, bool) override {
    if (localId < 0) localId = nextId++;
    store(classData, localId, record);
    return localId;
  }
  Error writeBuffer(qenSharedMeta* classData, int localId, qenBuffer* record, bool) override {
    store(classData, localId, record);
    return ErrorCode::None;
  }
  Error readBuffer(qenSharedMeta* classData, int localId, qenBuffer* record) override {
    ++reads;
    auto it = records.find({classData ? classData->getDbId() : -1, localId});
    if (it == records.end()) return ErrorCode::NoSuchObject;
    record->setArray(it->second.data(), static_cast<int>(it->second.size()));
    return ErrorCode::None;
  }
  Error removeRecord(qenSharedMeta* classData, int localId) override {
    return records.erase({classData ? classData->getDbId() : -1, localId}) ? ErrorCode::None : ErrorCode::NoSuchObject;
  }

 private:
  void store(qenSharedMeta* classData, int localId, qenBuffer* record) {
    records[{classData->getDbId(), localId}].assign(record->getArray(), record->getArray() + record->getCount());
  }
};
IG_IMPLEMENT_CLASS(qenTestMemoryPersistor, ModelBaseTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestMemoryPersistor)

// Records the answers of the persistor; may ask again while it is answered.
class qenTestLoadListener : public qenObjectListener {
  IG_DECLARE_CLASS(qenTestLoadListener, qenObjectListener)
 public:
  std::vector<std::string> answers;
  qenSharedObjectPersistor* askAgain = nullptr;
  void postLoad(int64_t id, qenSharedObject*) override {
    answers.push_back("loaded " + std::to_string(id));
    if (askAgain) {
      askAgain->requestObject(this, id);
      askAgain = nullptr;
    }
  }
  void failedLoad(int64_t id, Error) override { answers.push_back("failed " + std::to_string(id)); }
  void postWrite(int64_t id, qenSharedObject*) override { answers.push_back("written " + std::to_string(id)); }
};
IG_IMPLEMENT_CLASS(qenTestLoadListener, ModelBaseTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestLoadListener)

// An older layout of a record: a 16-bit rank and a double.
class qenTestOldLayout : public igObject {
  IG_DECLARE_CLASS(qenTestOldLayout, igObject)
 public:
  IG_FIELD(int16_t, rank);
  IG_FIELD(double, bearing);
};
IG_IMPLEMENT_CLASS(qenTestOldLayout, ModelBaseTests, IG_CONCRETE)
void qenTestOldLayout::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(rank).def(int16_t{0});
  IG_F(bearing).def(0.0);
}

}  // namespace Zez::Qen

class DatabaseRecords : public SharedObjectTest {
 protected:
  void SetUp() override {
    SharedObjectTest::SetUp();
    qenTestOldLayout::getClassTypeSafe();
    persistor = qenTestMemoryPersistor::_instantiateRef();
  }
  void TearDown() override {
    manager.setPersistor(nullptr);
    SharedObjectTest::TearDown();
  }
  // A server process with the cargo class stored as records of their own.
  void becomeServer() {
    manager.setServer(true);
    manager.setPersistor(persistor);
    cargoMeta->setConvertObjectsProcessType(qenEnums::Zone);
  }
  igSmartPointer<qenTestMemoryPersistor> persistor;
};

TEST_F(DatabaseRecords, ANonPersistentClassAlwaysWritesAReferenceRecord) {
  auto cargo = makeManaged<qenTestCargo>(6);
  cargoMeta->setPersistent(false);
  CPackedData record(64);
  cargo->buildDatabasePacket(&record, true);
  ASSERT_EQ(record.size(), 13u);
  int32_t values[3];
  std::memcpy(values, record.data() + 1, sizeof(values));
  EXPECT_EQ(values[0], 3);
  EXPECT_EQ(values[1], 4);
  EXPECT_EQ(values[2], 6);

  CPackedData none(16);
  none.PutInt32(-1);
  EXPECT_EQ(none.size(), 5u);
  EXPECT_EQ(qenSharedObject::createFromDatabase(&none, true, false), nullptr);
}

TEST_F(DatabaseRecords, AFullRecordReadsBackWithItsChildAndSkipsUnknownClasses) {
  auto ship = makeManaged<qenTestShip>(2);
  ship->_crew = 33;
  ship->_captain = "Mireille";
  igSmartPointer<qenTestCargo> cargo = qenTestCargo::_instantiateRef();
  cargo->_weight = 900;
  ship->_hold = cargo;
  CPackedData record(128);
  record.PutInt32(77);  // a record of a class that is gone, skipped by its length
  record.PutInt32(3);
  record.PutUint8(1);
  record.PutUint8(2);
  record.PutUint8(3);
  ship->buildDatabasePacket(&record, true);

  CPackedData reading(record.data(), static_cast<int>(record.size()));
  EXPECT_EQ(qenSharedObject::createFromDatabase(&reading, true, true), nullptr);
  EXPECT_TRUE(LogCapture::contains("class id 77 seems to be gone"));
  igSmartPointer<qenSharedObject> read = qenSharedObject::createFromDatabase(&reading, true, true);
  auto* copy = qenTestShip::dynamicCast(read.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->_crew, 33);
  EXPECT_STREQ(copy->_captain.c_str(), "Mireille");
  ASSERT_NE(copy->_hold, nullptr);
  EXPECT_EQ(copy->_hold->_weight, 900);
  EXPECT_EQ(copy->_hold->getParent(), copy);
  // Not top-level and added to the manager: both got ids.
  EXPECT_NE(copy->getLocalId(), -1);
  EXPECT_NE(copy->_hold->getLocalId(), -1);
  EXPECT_EQ(reading.GetGetIndex(), reading.size());
}

TEST_F(DatabaseRecords, StoredSizesThatDifferFromTheFieldAreCopiedOverItsStart) {
  struct Case {
    int32_t storedSize;
    std::vector<unsigned char> stored;
    int64_t initial;
    int64_t expected;
  } cases[] = {
      {4, {0x11, 0x22, 0x33, 0x44}, -1, static_cast<int64_t>(0xFFFFFFFF44332211ULL)},
      {2, {0x11, 0x22}, 0, 0x2211},
      {0, {}, 5, 5},
  };
  igSmartPointer<qenTestShip> ship = qenTestShip::_instantiateRef();
  qenSharedMetaField* value = shipMeta->getField(qenTestShip::k_cargoValue);
  for (const Case& c : cases) {
    value->setDbSize(c.storedSize);
    ship->_cargoValue = c.initial;
    CPackedData record(32);
    if (!c.stored.empty()) record.PutData(c.stored.data(), static_cast<int>(c.stored.size()));
    CPackedData reading(record.data(), static_cast<int>(record.size()));
    value->parsePacket(ship.get(), &reading, qenEnums::PACKET_DATABASE, true);
    EXPECT_EQ(ship->_cargoValue, c.expected) << c.storedSize;
  }
  value->setDbSize(8);

  // Stored 8 bytes wide, now 4: the first 4 stored bytes.
  qenSharedMetaField* crew = shipMeta->getField(qenTestShip::k_crew);
  crew->setDbSize(8);
  const unsigned char wide[8] = {1, 2, 0, 0, 9, 9, 9, 9};
  CPackedData record(32);
  record.PutData(wide, 8);
  CPackedData reading(record.data(), static_cast<int>(record.size()));
  crew->parsePacket(ship.get(), &reading, qenEnums::PACKET_DATABASE, true);
  EXPECT_EQ(ship->_crew, 0x0201);
  crew->setDbSize(4);
}

TEST_F(DatabaseRecords, OldNumbersConvertIntoNumbersAndTextAndDoublesAreReported) {
  igSmartPointer<qenTestShip> ship = qenTestShip::_instantiateRef();
  igSmartPointer<qenSharedMetaField> descriptor = qenSharedMetaField::_instantiateRef();
  auto readInto = [&](igMetaField* target, igMetaField* old, const void* bytes, int size) {
    descriptor->setField(target);
    descriptor->setConvertField(old);
    descriptor->setDbSize(size);
    CPackedData record(32);
    record.PutData(bytes, size);
    CPackedData reading(record.data(), static_cast<int>(record.size()));
    descriptor->parsePacket(ship.get(), &reading, qenEnums::PACKET_DATABASE, true);
  };
  const int16_t rank = -42;
  readInto(qenTestShip::k_captain, qenTestOldLayout::k_rank, &rank, 2);
  EXPECT_STREQ(ship->_captain.c_str(), "-42.000000");
  readInto(qenTestShip::k_speed, qenTestOldLayout::k_rank, &rank, 2);
  EXPECT_EQ(ship->_speed, -42.0f);
  const double bearing = 12.5;
  readInto(qenTestShip::k_crew, qenTestOldLayout::k_bearing, &bearing, 8);
  EXPECT_TRUE(LogCapture::contains("couldn't resolve number field igDoubleMetaField")) << LogCapture::dump();
  readInto(qenTestShip::k_hold, qenTestOldLayout::k_rank, &rank, 2);
  EXPECT_TRUE(LogCapture::contains("couldn't resolve old igShortMetaField with new field igObjectRefMetaField"));
}

TEST_F(DatabaseRecords, AddingOutsideAServerHandsOutIdsAndRefusesOnesInUse) {
  auto holder = makeManaged<qenTestShip>(9);
  igSmartPointer<qenTestShip> ship = qenTestShip::_instantiateRef();
  EXPECT_EQ(ship->addToDatabase(9), ErrorCode::IdInUse);
  EXPECT_EQ(ship->getLocalId(), -1);
  EXPECT_TRUE(LogCapture::contains(
      "Failed to add qenTestShip object because an object (qenTestShip:-) is already using id 9."));
  EXPECT_EQ(ship->addToDatabase(-1), ErrorCode::None);
  EXPECT_EQ(ship->getLocalId(), static_cast<int>(qenSharedMeta::_idOffset));
  EXPECT_TRUE(ship->getFlag(SO_Managed));
  EXPECT_EQ(shipMeta->getAddedToDatabase(), 2);

  EXPECT_FALSE(ship->writeToDatabase(false, false, nullptr));
  EXPECT_TRUE(LogCapture::contains("Trying to write a non top level object qenTestShip to the DB"));
}

TEST_F(DatabaseRecords, TheServerStoresChecksummedRecordsAndReadsThemBack) {
  becomeServer();
  igSmartPointer<qenTestCargo> cargo = qenTestCargo::_instantiateRef();
  cargo->_weight = 12;
  ASSERT_EQ(cargo->addToDatabase(-1), ErrorCode::None);
  EXPECT_EQ(cargo->getLocalId(), 100);
  cargo->_weight = 13;
  cargo->markDBDirty();
  EXPECT_TRUE(cargo->writeToDatabase(true, false, nullptr));
  EXPECT_FALSE(cargo->getFlag(SO_DBDirty));
  EXPECT_FALSE(cargo->writeToDatabase(true, false, nullptr));  // clean now

  const int64_t id = cargo->getId();
  cargo->removeFromManager();
  igSmartPointer<qenSharedObject> loaded = manager.syncRequest(id, false, true);
  auto* copy = qenTestCargo::dynamicCast(loaded.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->_weight, 13);
  EXPECT_EQ(copy->getLocalId(), 100);
  EXPECT_EQ(manager.find(id).get(), copy);
  manager.remove(id);

  // A record that fails its checksum, or carries none, is not turned into an object.
  std::vector<unsigned char>& stored = persistor->records[{3, 100}];
  stored[stored.size() - 20] ^= 0x5A;
  EXPECT_EQ(persistor->readObject(cargoMeta, 100, true), nullptr);
  EXPECT_TRUE(LogCapture::contains(
      "qenSharedObjectPersistor::instantiateFromBuffer() - Malformed packet (localID = 100). Failed Checksum."));
  CPackedData plain(64);
  cargo->buildDatabasePacket(&plain, true);
  stored.assign(plain.data(), plain.data() + plain.size());
  LogCapture::lines().clear();
  EXPECT_EQ(persistor->readObject(cargoMeta, 100, true), nullptr);
  EXPECT_FALSE(LogCapture::lines().empty());

  cargo->removeFromDatabase();
  EXPECT_TRUE(persistor->records.empty());
}

TEST_F(DatabaseRecords, AReloadedObjectKeepsItsEntryWhenTheObjectItReplacedIsReleased) {
  becomeServer();
  igSmartPointer<qenTestCargo> cargo = qenTestCargo::_instantiateRef();
  cargo->_weight = 12;
  ASSERT_EQ(cargo->addToDatabase(-1), ErrorCode::None);
  const int64_t id = cargo->getId();
  igSmartPointer<qenSharedObject> reloaded = manager.syncRequest(id, true, true);
  ASSERT_TRUE(reloaded);
  ASSERT_NE(reloaded.get(), cargo.get());
  EXPECT_TRUE(cargo->getFlag(SO_NoDBWrite));
  EXPECT_EQ(manager.find(id).get(), reloaded.get());
  cargo = nullptr;
  EXPECT_EQ(manager.find(id).get(), reloaded.get());
  reloaded = nullptr;
  EXPECT_EQ(manager.getObjectCount(), 0);
}

TEST_F(DatabaseRecords, DeferredRequestsAreAnsweredOnTheNextPulse) {
  becomeServer();
  auto inMemory = makeManaged<qenTestCargo>(5);
  igSmartPointer<qenTestLoadListener> listener = qenTestLoadListener::_instantiateRef();
  const int64_t id = inMemory->getId();
  manager.request(id, listener, false);
  manager.request(qenSharedObject::makeId(3, 404), listener, false);
  igSmartPointer<qenDeferredPersistorRequest> odd = qenDeferredPersistorRequest::_instantiateRef();
  odd->setType(qenDeferredPersistorRequest::Create);
  persistor->getDeferredRequests()->append(odd);
  EXPECT_TRUE(listener->answers.empty());

  listener->askAgain = persistor;
  persistor->pulse(0.0f, 0);
  EXPECT_EQ(listener->answers, (std::vector<std::string>{"loaded " + std::to_string(id),
                                                         "failed " + std::to_string(qenSharedObject::makeId(3, 404))}));
  EXPECT_EQ(persistor->reads, 1);  // the object in memory was not read from storage
  EXPECT_TRUE(LogCapture::contains("qenSharedObjectPersistor::sendDeferredRequests got invalid request type."));
  EXPECT_EQ(persistor->getDeferredRequests()->getCount(), 1);  // asked during the answers

  persistor->pulse(0.0f, 0);
  EXPECT_EQ(listener->answers.size(), 3u);
  EXPECT_EQ(persistor->getDeferredRequests()->getCount(), 0);

  persistor->writeObjectWithConfirmation(inMemory, listener);
  persistor->pulse(0.0f, 0);
  EXPECT_EQ(listener->answers.back(), "written " + std::to_string(id));
}

TEST_F(DatabaseRecords, StoreResultsMapToTransactionStatuses) {
  struct Case {
    Error error;
    qenSODBLogger::TransactionStatus status;
  } cases[] = {
      {ErrorCode::None, qenSODBLogger::SO_STATUS_SUCCESS},
      {ErrorCode::Generic, qenSODBLogger::SO_STATUS_ERROR_GENERIC},
      {ErrorCode::Database, qenSODBLogger::SO_STATUS_ERROR_DB},
      {ErrorCode::IdInUse, qenSODBLogger::SO_STATUS_ERROR_IDINUSE},
      {ErrorCode::NoSuchObject, qenSODBLogger::SO_STATUS_ERROR_NOSUCHOBJECT},
      {ErrorCode::CorruptedObject, qenSODBLogger::SO_STATUS_ERROR_CORRUPT},
      {ErrorCode::LoadingObject, qenSODBLogger::SO_STATUS_ERROR_UNKNOWN},
  };
  for (const Case& c : cases)
    EXPECT_EQ(qenTestMemoryPersistor::getSODBStatusCodeFromError(c.error), c.status) << c.error;

  igSmartPointer<qenBuffer> plain = qenBuffer::_instantiateRef();
  const unsigned char bytes[] = {0, 1, 2, 3};
  plain->setArray(bytes, 4);
  qenTestMemoryPersistor::logSODBEvent(qenSODBLogger::TYPE_DB_READ, qenSODBLogger::SO_STATUS_SUCCESS, cargoMeta, 7,
                                       plain);
  EXPECT_TRUE(LogCapture::contains("logSODBEvent - No checksum for shared object 12884901895. Using empty checksum."))
      << LogCapture::dump();
}

TEST_F(DatabaseRecords, SubObjectsResolveFromTheTableOrLoadThroughThePersistor) {
  auto owner = makeManaged<qenTestShip>(1);
  auto present = makeManaged<qenTestCargo>(2);
  igObjectRefMetaField* hold = qenTestShip::k_hold;
  EXPECT_EQ(manager.findSubObject(present->getId(), owner, hold), ErrorCode::None);
  EXPECT_EQ(owner->_hold.get(), present.get());
  EXPECT_EQ(manager.findSubObject(-1, owner, hold), ErrorCode::None);
  EXPECT_EQ(owner->_hold, nullptr);
  EXPECT_EQ(manager.findSubObject(qenSharedObject::makeId(99, 1), owner, hold), ErrorCode::NoSuchObject);
  EXPECT_TRUE(
      LogCapture::contains("Tried to read object 0x425201762305 for @qenTestShip:1, but it is an invalid class"))
      << LogCapture::dump();
  EXPECT_EQ(manager.findSubObject(qenSharedObject::makeId(3, 50), owner, hold), ErrorCode::NoSuchObject);
  EXPECT_TRUE(LogCapture::contains(
      "Tried to load 12884901938 for object @qenTestShip:1._hold, but qenTestCargo isn't a top level DB object"));
  cargoMeta->setConvertObjectsProcessType(qenEnums::Zone);
  EXPECT_EQ(manager.findSubObject(qenSharedObject::makeId(3, 50), owner, hold), ErrorCode::Generic);
  EXPECT_TRUE(LogCapture::contains("Trying to request a child object without a persistor in place."));

  // Stored, then loaded into the field when asked for.
  becomeServer();
  igSmartPointer<qenTestCargo> stored = qenTestCargo::_instantiateRef();
  stored->_weight = 77;
  ASSERT_EQ(stored->addToDatabase(-1), ErrorCode::None);
  const int64_t id = stored->getId();
  stored->removeFromManager();
  EXPECT_EQ(manager.findSubObject(id, owner, hold), ErrorCode::LoadingObject);
  ASSERT_NE(owner->_hold, nullptr);
  EXPECT_EQ(owner->_hold->_weight, 77);
  EXPECT_NE(owner->_hold.get(), stored.get());
  manager.remove(id);
}

TEST_F(DatabaseRecords, AServerWritesItsDirtyTopLevelObjectsAtShutdown) {
  becomeServer();
  igSmartPointer<qenTestCargo> cargo = qenTestCargo::_instantiateRef();
  ASSERT_EQ(cargo->addToDatabase(-1), ErrorCode::None);
  auto ship = makeManaged<qenTestShip>(4);  // not top-level: never written on its own
  cargo->markDBDirty();
  ship->markDBDirty();
  manager.writeAllObjects();
  EXPECT_TRUE(LogCapture::contains("Writing qenTestCargo 100 on server shutdown.")) << LogCapture::dump();
  EXPECT_FALSE(cargo->getFlag(SO_DBDirty));
  EXPECT_TRUE(ship->getFlag(SO_DBDirty));
  cargo->setFlag(SO_NoDBWrite, true);
  cargo->markDBDirty();
  EXPECT_FALSE(cargo->writeToDatabase(true, false, nullptr));
  EXPECT_TRUE(
      LogCapture::contains("qenTestCargo:100 has SO_NoDBWrite=true so it is not being written to the database."));
}
