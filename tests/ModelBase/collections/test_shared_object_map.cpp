// Replicated maps whose values are shared objects: the map is their parent, packets carry
// their ids (database records their whole records), and listeners, cleaning and the database
// reach every value.
#include "CollectionTestSupport.h"
#include "ModelBase/collections/qenSharedMap.h"
#include "NetBase/transport/Msg.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/ModelBase/LogText.h"

namespace Zez::Qen {

using qenTestCargoMapBase = qenSharedMap<int32_t, qenTestCargo>;
class qenTestCargoMap : public qenTestCargoMapBase {
  IG_DECLARE_CLASS(qenTestCargoMap, qenTestCargoMapBase)
};
IG_IMPLEMENT_CLASS(qenTestCargoMap, ModelBaseTests, IG_CONCRETE, IG_DEPENDS(qenTestCargo))
IG_NO_FIELDS(qenTestCargoMap)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace sharedObjectMapTest {

using Journal = std::vector<std::string>;

class SharedObjectMap : public CollectionTest {
 protected:
  void SetUp() override {
    CollectionTest::SetUp();
    mapMeta = qenSharedObject::registerClass(40, qenTestCargoMap::getClassTypeSafe(), qenEnums::Unknown_Server,
                                             qenEnums::Unknown_Server);
    ASSERT_NE(mapMeta, nullptr);
    qenTestJournalListener::journal().clear();
  }
  static Journal& journal() { return qenTestJournalListener::journal(); }
  // A cargo of the receiver (the fixture's manager) with that local id and weight.
  igSmartPointer<qenTestCargo> knownCargo(int localId, int weight) {
    igSmartPointer<qenTestCargo> cargo = makeManaged<qenTestCargo>(localId);
    cargo->_weight = weight;
    return cargo;
  }
  // An update of `map` whose block holds the given keys and value ids.
  static CPackedData updateWith(const qenSharedObject* map, const std::vector<std::pair<int32_t, int64_t>>& entries) {
    CPackedData update(64);
    update.PutUint8(MsgKind::UpdateObject);
    update.PutInt64(map->getId());
    update.PutUint16(static_cast<uint16_t>(entries.size()));
    for (auto [key, id] : entries) {
      update.PutData(&key, 4);
      update.PutInt64(id);
    }
    return update;
  }

  qenSharedMeta* mapMeta = nullptr;
};

TEST_F(SharedObjectMap, ValuesArriveByIdUnderTheirKeysAndEachUpdateReplacesThem) {
  std::vector<igSmartPointer<qenTestCargo>> known = {knownCargo(5, 50), knownCargo(6, 60), knownCargo(7, 70)};
  igSmartPointer<qenTestCargoMap> sent = makeSent<qenTestCargoMap>(2);
  std::vector<igSmartPointer<qenTestCargo>> sentCargo;
  for (int id : {5, 6, 7}) sentCargo.push_back(makeSent<qenTestCargo>(id));
  asSender([&] {
    (*sent)[9] = sentCargo[0];
    (*sent)[-3] = sentCargo[2];
  });
  auto create = createOf(sent.get());
  // The block after the header (4 bytes, kind, class number): count, then key and id by key.
  std::vector<uint8_t> block = {2, 0};
  for (auto [key, id] : {std::pair<int32_t, int64_t>{-3, qenSharedObject::makeId(3, 7)},
                         std::pair<int32_t, int64_t>{9, qenSharedObject::makeId(3, 5)}}) {
    const auto* k = reinterpret_cast<const uint8_t*>(&key);
    const auto* v = reinterpret_cast<const uint8_t*>(&id);
    block.insert(block.end(), k, k + 4);
    block.insert(block.end(), v, v + 8);
  }
  const std::vector<uint8_t> bytes = collectionBytes(create.get());
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4, bytes.begin() + 4 + static_cast<long>(block.size())), block);

  auto* got = qenTestCargoMap::dynamicCast(apply(*create));
  ASSERT_NE(got, nullptr);
  const qenTestCargoMap& received = *got;
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received.find(-3)->second.get(), known[2].get());
  EXPECT_EQ(received.find(9)->second.get(), known[0].get());
  EXPECT_EQ(known[2]->getParent(), got);

  asSender([&] {
    sent->erase(sent->find(-3));
    (*sent)[4] = sentCargo[1];
  });
  EXPECT_EQ(apply(*updateOf(sent.get())), got);
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received.begin()->second.get(), known[1].get());
  EXPECT_EQ(known[2]->getParent(), nullptr) << "the value that left lost its parent";
  EXPECT_EQ(known[1]->getParent(), got);
  got->clear();
  EXPECT_EQ(known[0]->getParent(), nullptr);
}

TEST_F(SharedObjectMap, AnUnknownIdIsLoggedAndSkippedAndTheMapNeverAdoptsItsAncestors) {
  igSmartPointer<qenTestCargo> seven = knownCargo(7, 70);
  igSmartPointer<qenTestCargoMap> outer = makeManaged<qenTestCargoMap>(2);
  igSmartPointer<qenTestCargoMap> got = makeManaged<qenTestCargoMap>(3);
  got->setParent(outer.get());
  const CPackedData update = updateWith(
      got.get(), {{1, qenSharedObject::makeId(3, 5)}, {2, seven->getId()}, {3, got->getId()}, {4, outer->getId()}});
  EXPECT_EQ(apply(update), got.get());
  const qenTestCargoMap& received = *got;
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received.find(2)->second.get(), seven.get());
  EXPECT_TRUE(LogCapture::contains(
      "qenSharedMap::preParsePacket(): Failed to find shared object with ID 300000005 for packet type PACKET_UPDATE."))
      << LogCapture::dump();
  EXPECT_EQ(logLinesContaining("Refused object"), 2) << LogCapture::dump();
  EXPECT_EQ(outer->getParent(), nullptr);
  got->markNetworkDirty();  // walks the chain up: ends
  got->clear();
}

TEST_F(SharedObjectMap, ADatabaseRecordEmbedsTheValues) {
  cargoMeta->setPersistent(true);
  mapMeta->setPersistent(true);
  igSmartPointer<qenTestCargoMap> stored = makeManaged<qenTestCargoMap>(2);
  for (auto [key, weight] : {std::pair{8, 30}, std::pair{-1, 40}}) {
    igSmartPointer<qenTestCargo> cargo = qenTestCargo::_instantiateRef();
    cargo->_weight = weight;
    cargo->setParent(stored.get());
    (*stored)[key] = cargo;
  }
  stored->preAddToDatabase();
  for (auto it = stored->begin(); it != stored->end(); ++it)
    EXPECT_NE(it->second->getLocalId(), -1) << "values without an id are added to the database";
  CPackedData record(64);
  stored->buildDatabasePacket(&record, true);
  CPackedData reading(record);
  igSmartPointer<qenSharedObject> read = qenSharedObject::createFromDatabase(&reading, true, false);
  auto* copy = qenTestCargoMap::dynamicCast(read.get());
  ASSERT_NE(copy, nullptr) << LogCapture::dump();
  const qenTestCargoMap& c = *copy;
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c.begin()->first, -1);
  EXPECT_EQ(c.find(-1)->second->_weight, 40);
  EXPECT_EQ(c.find(8)->second->_weight, 30);
  EXPECT_EQ(c.find(8)->second->getParent(), copy);
  copy->clear();
  stored->clear();
}

TEST_F(SharedObjectMap, ListenersCleaningAndReleaseReachEveryValue) {
  igSmartPointer<qenTestCargoMap> map = makeManaged<qenTestCargoMap>(2);
  std::vector<igSmartPointer<qenTestCargo>> values = {knownCargo(5, 1), knownCargo(6, 2)};
  (*map)[1] = values[0];
  (*map)[2] = values[1];
  for (auto& v : values) v->setParent(map.get());
  (*map)[3];  // a key without a value is passed over

  auto peer = qenTestJournalListener::make("peer");
  map->sendAllChildren(peer.get());
  map->preDestroyPacket(peer.get());
  EXPECT_EQ(journal(), (Journal{"peer:send", "peer:send", "peer:destroy", "peer:destroy"}));

  values[1]->markDirty();
  EXPECT_TRUE(map->getFlag(SO_ChildUpdateDirty));
  map->makeClean(false);
  EXPECT_FALSE(values[1]->getFlag(SO_UpdateDirty)) << "a changed value is cleaned with its map";

  map = nullptr;
  for (auto& v : values) EXPECT_EQ(v->getParent(), nullptr) << "a released map leaves no parent link behind";
}

}  // namespace sharedObjectMapTest
