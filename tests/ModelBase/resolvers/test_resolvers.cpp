// The shared-object resolver (keys and collections in XML files) and the id maps of servers.
#include <map>
#include <string>
#include <vector>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "ModelBase/resolvers/qenSharedObjectIdMap.h"
#include "ModelBase/resolvers/qenSharedObjectResolver.h"
#include "ModelBase/shared/qenSharedObjectPersistor.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igFile.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/ModelBase/LogText.h"
#include "tests/ModelBase/collections/CollectionTestSupport.h"

namespace Zez::Qen {

// Records kept in memory; new records get ids from 100 up.
class qenTestIdMapPersistor : public qenSharedObjectPersistor {
  IG_DECLARE_CLASS(qenTestIdMapPersistor, qenSharedObjectPersistor)
 public:
  std::map<std::pair<int, int>, std::vector<unsigned char>> records;
  int nextId = 100;
  int writes = 0;

  int insertBuffer(qenSharedMeta* classData, int localId, qenBuffer* record, bool) override {
    if (localId < 0) localId = nextId++;
    records[{classData->getDbId(), localId}].assign(record->getArray(), record->getArray() + record->getCount());
    return localId;
  }
  Error writeBuffer(qenSharedMeta* classData, int localId, qenBuffer* record, bool) override {
    ++writes;
    records[{classData->getDbId(), localId}].assign(record->getArray(), record->getArray() + record->getCount());
    return ErrorCode::None;
  }
  Error readBuffer(qenSharedMeta* classData, int localId, qenBuffer* record) override {
    auto it = records.find({classData ? classData->getDbId() : -1, localId});
    if (it == records.end()) return ErrorCode::NoSuchObject;
    record->setArray(it->second.data(), static_cast<int>(it->second.size()));
    return ErrorCode::None;
  }
  Error removeRecord(qenSharedMeta* classData, int localId) override {
    return records.erase({classData ? classData->getDbId() : -1, localId}) ? ErrorCode::None : ErrorCode::NoSuchObject;
  }
};
IG_IMPLEMENT_CLASS(qenTestIdMapPersistor, ModelBaseTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestIdMapPersistor)

class qenTestIdMapListener : public qenSharedObjectIdMapRequest {
  IG_DECLARE_CLASS(qenTestIdMapListener, qenSharedObjectIdMapRequest)
 public:
  std::vector<std::string> heard;
  void gotMap(qenSharedObjectIdMap* map) override { heard.push_back("map " + std::to_string(map->getLocalId())); }
  void postLoad(int64_t, qenSharedObject* object) override {
    heard.push_back("value " + std::to_string(object->getLocalId()));
  }
};
IG_IMPLEMENT_CLASS(qenTestIdMapListener, ModelBaseTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestIdMapListener)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace resolversTest {

using Heard = std::vector<std::string>;

class SharedResolver : public CollectionTest {
 protected:
  void SetUp() override {
    CollectionTest::SetUp();
    previous = qenObjectResolver::s_pInstance;
    qenSharedObjectResolver::init();
  }
  void TearDown() override {
    qenSharedObjectResolver::cleanup();
    qenObjectResolver::s_pInstance = previous;
    CollectionTest::TearDown();
  }
  igSmartPointer<qenObjectResolver> previous;
};

TEST_F(SharedResolver, InitInstallsItAndKeysResolveToLiveObjects) {
  ASSERT_NE(qenSharedObjectResolver::dynamicCast(qenObjectResolver::s_pInstance.get()), nullptr);
  igSmartPointer<qenTestShip> ship = makeManaged<qenTestShip>(5);
  qenObjectResolver* resolver = qenObjectResolver::s_pInstance.get();
  EXPECT_EQ(resolver->resolve("@12:5").get(), ship.get());
  EXPECT_EQ(resolver->resolve("@12:6"), nullptr);
  EXPECT_EQ(resolver->resolve("@qenTestShip:5").get(), ship.get());
  qenSharedObjectResolver::cleanup();
  EXPECT_EQ(qenObjectResolver::s_pInstance, nullptr);
}

TEST_F(SharedResolver, CollectionsWriteAndReadTheirElementsInline) {
  TempDir dir;
  const std::string path = dir.file("list.xml");
  igSmartPointer<qenTestCargoList> list = qenTestCargoList::_instantiateRef();
  qenObjectResolver* resolver = qenObjectResolver::s_pInstance.get();
  {
    igSmartPointer<igFile> file = igFile::_instantiateRef();
    ASSERT_NE(file->fopen(path.c_str(), "wb"), nullptr);
    EXPECT_FALSE(resolver->handleXMLWrite(list.get(), file.get(), "")) << "nothing to write";
    file->fclose();
  }
  EXPECT_EQ(std::filesystem::file_size(path), 0u);

  for (int weight : {4, 9}) {
    igSmartPointer<qenTestCargo> c = qenTestCargo::_instantiateRef();
    c->_weight = weight;
    list->appendObject(c.get());
  }
  ASSERT_TRUE(writeObjectToXML(list.get(), path.c_str()));
  igSmartPointer<igObject> read = readObjectFromXML(path.c_str(), false);
  auto* copy = qenTestCargoList::dynamicCast(read.get());
  ASSERT_NE(copy, nullptr) << LogCapture::dump();
  ASSERT_EQ(copy->getCount(), 2);
  EXPECT_EQ(copy->get(1)->_weight, 9);
  EXPECT_EQ(copy->get(1)->getParent(), copy);
  copy->clearRows();

  igSmartPointer<igObject> bad = readObjectFromXMLString("<qenTestCargoList><weight>3</weight></qenTestCargoList>");
  EXPECT_TRUE(logLineContains("Unable to read child object for entity weight")) << LogCapture::dump();
}

// --- id maps ---------------------------------------------------------------------------------------------

class IdMaps : public CollectionTest {
 protected:
  void SetUp() override {
    CollectionTest::SetUp();
    persistor = qenTestIdMapPersistor::_instantiateRef();
    manager.setServer(true);
    manager.setPersistor(persistor);
    for (qenSharedMeta* meta : {cargoMeta, qenSharedObject::getClassByDbId(30)}) {
      meta->setConvertObjectsProcessType(qenEnums::Zone);
      meta->setPersistent(true);
    }
    listener = qenTestIdMapListener::_instantiateRef();
  }
  void TearDown() override {
    map = nullptr;
    manager.setPersistor(nullptr);
    CollectionTest::TearDown();
  }
  // Map 50, stored and in memory, with the given entries.
  void storeMap(std::initializer_list<std::pair<int, int>> entries) {
    map = qenSharedObjectIdMap::_instantiateRef();
    for (auto [k, v] : entries) (*map)[k] = v;
    ASSERT_EQ(map->addToDatabase(50), ErrorCode::None);
  }
  void lookup(int key) {
    qenSharedObjectIdMapLookup::request(50, qenSharedObjectIdMap::getClassMeta(), qenTestCargo::getClassMeta(), key,
                                        listener.get(), -1);
  }
  void pulse() { persistor->pulse(0.0f, 0); }

  igSmartPointer<qenTestIdMapPersistor> persistor;
  igSmartPointer<qenTestIdMapListener> listener;
  igSmartPointer<qenSharedObjectIdMap> map;
};

TEST_F(IdMaps, AKnownKeyBringsItsStoredValueWithoutWritingTheMap) {
  igSmartPointer<qenTestCargo> value = qenTestCargo::_instantiateRef();
  ASSERT_EQ(value->addToDatabase(7), ErrorCode::None);
  storeMap({{3, 7}});
  lookup(3);
  pulse();
  pulse();
  EXPECT_EQ(listener->heard, (Heard{"map 50", "value 7"}));
  EXPECT_EQ(persistor->writes, 0);
}

TEST_F(IdMaps, AMissingKeyCreatesAndStoresTheValue) {
  storeMap({});
  lookup(8);
  pulse();
  ASSERT_EQ(map->size(), 1u);
  const int created = static_cast<const qenSharedObjectIdMap&>(*map).find(8)->second;
  EXPECT_EQ(created, 100);
  EXPECT_EQ(persistor->writes, 1) << "the map was written";
  EXPECT_TRUE(persistor->records.count({3, created}));
  pulse();
  EXPECT_EQ(listener->heard, (Heard{"map 50", "value 100"}));
}

TEST_F(IdMaps, AMapMissingFromTheDatabaseIsCreatedOnTheWay) {
  igSmartPointer<qenSharedObjectIdMapLookup> walk = qenSharedObjectIdMapLookup::_instantiateRef();
  walk->_listener = listener;
  walk->_key = 4;
  walk->_valueMeta = qenTestCargo::getClassMeta();
  walk->failedLoad(qenSharedObject::makeId(30, 60), ErrorCode::NoSuchObject);
  EXPECT_TRUE(persistor->records.count({30, 60})) << "the map was created and stored";
  pulse();
  EXPECT_EQ(listener->heard, (Heard{"map 60", "value 100"}));

  walk->failedLoad(qenSharedObject::makeId(30, 61), ErrorCode::Generic);
  EXPECT_TRUE(logLineContains("qenSharedObjectIdMapLookup: Failed load for qenSharedObjectIdMap"))
      << LogCapture::dump();
}

TEST_F(IdMaps, TraversalsAndBadRequests) {
  storeMap({});
  qenSharedObjectIdMapTraversal::traverse(50, qenSharedObjectIdMap::getClassMeta(), qenTestCargo::getClassMeta(),
                                          listener.get());
  pulse();
  EXPECT_EQ(listener->heard, Heard{"map 50"});
  EXPECT_EQ(persistor->getDeferredRequests()->getCount(), 0) << "an empty map requests nothing";

  igSmartPointer<qenTestCargo> a = qenTestCargo::_instantiateRef();
  igSmartPointer<qenTestCargo> b = qenTestCargo::_instantiateRef();
  ASSERT_EQ(a->addToDatabase(11), ErrorCode::None);
  ASSERT_EQ(b->addToDatabase(12), ErrorCode::None);
  (*map)[2] = 12;
  (*map)[1] = 11;
  listener->heard.clear();
  qenSharedObjectIdMapTraversal::traverse(50, qenSharedObjectIdMap::getClassMeta(), qenTestCargo::getClassMeta(),
                                          listener.get());
  pulse();
  pulse();
  EXPECT_EQ(listener->heard, (Heard{"map 50", "value 11", "value 12"}));

  qenSharedObjectIdMapLookup::request(-1, qenSharedObjectIdMap::getClassMeta(), qenTestCargo::getClassMeta(), 1,
                                      listener.get(), -1);
  EXPECT_TRUE(LogCapture::contains("qenSharedObjectIdMapLookup given an invalid map ID -1"));
}

}  // namespace resolversTest
