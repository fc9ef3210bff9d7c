// The replicated ordered map: dirty marking of its accessors and its block in packets.
#include <cstring>

#include "CollectionTestSupport.h"
#include "ModelBase/resolvers/qenSharedObjectIdMap.h"
#include "NetBase/transport/Msg.h"

using namespace Zez;
using namespace Zez::Qen;

namespace sharedMapTest {

class SharedMapTest : public CollectionTest {};

TEST_F(SharedMapTest, EveryNonConstAccessMarksTheMap) {
  igSmartPointer<qenSharedObjectIdMap> map = makeManaged<qenSharedObjectIdMap>(1);
  const auto clean = [&] { map->setFlag(SO_UpdateDirty, false); };
  const std::vector<std::pair<const char*, std::function<void()>>> accesses = {
      {"operator[]", [&] { (*map)[4]; }}, {"find", [&] { map->find(99); }}, {"begin", [&] { map->begin(); }},
      {"end", [&] { map->end(); }},       {"clear", [&] { map->clear(); }},
  };
  for (const auto& [name, access] : accesses) {
    clean();
    access();
    EXPECT_TRUE(map->getFlag(SO_UpdateDirty)) << name;
  }
  clean();
  (*map)[4];
  EXPECT_EQ(map->size(), 1u);
  EXPECT_EQ(map->find(4)->second, 0) << "a missing key is inserted with 0";
  clean();
  const qenSharedObjectIdMap& constMap = *map;
  EXPECT_NE(constMap.find(4), constMap.end());
  EXPECT_FALSE(map->getFlag(SO_UpdateDirty)) << "const access marks nothing";
  map->erase(map->find(4));
  EXPECT_EQ(map->size(), 0u);
}

TEST_F(SharedMapTest, EntriesTravelInAscendingKeyOrderAsRawPairs) {
  igSmartPointer<qenSharedObjectIdMap> sent = makeSent<qenSharedObjectIdMap>(3);
  asSender([&] {
    (*sent)[3] = 1;
    (*sent)[1] = 9;
  });
  auto create = createOf(sent.get());
  std::vector<uint8_t> tail = {2, 0};
  for (int32_t v : {1, 9, 3, 1}) {
    uint8_t b[4];
    std::memcpy(b, &v, 4);
    tail.insert(tail.end(), b, b + 4);
  }
  const std::vector<uint8_t> bytes = collectionBytes(create.get());
  // header, kind, class number, then the map before the fields
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4, bytes.begin() + 4 + static_cast<long>(tail.size())), tail);

  auto* got = qenSharedObjectIdMap::dynamicCast(apply(*create));
  ASSERT_NE(got, nullptr);
  const qenSharedObjectIdMap& received = *got;
  EXPECT_EQ(received.size(), 2u);
  EXPECT_EQ(received.find(1)->second, 9);
  EXPECT_EQ(received.find(3)->second, 1);

  asSender([&] { sent->clear(); });
  EXPECT_EQ(apply(*updateOf(sent.get())), got);
  EXPECT_EQ(received.size(), 0u);
}

TEST_F(SharedMapTest, TheFirstOfTwoEqualKeysWinsAndLargeCountsAreRead) {
  igSmartPointer<qenSharedObjectIdMap> got = makeManaged<qenSharedObjectIdMap>(4);
  const auto updateWith = [&](const std::vector<std::pair<int32_t, int32_t>>& pairs) {
    CPackedData update(64);
    update.PutUint8(MsgKind::UpdateObject);
    update.PutInt64(got->getId());
    update.PutUint16(static_cast<uint16_t>(pairs.size()));
    for (auto [k, v] : pairs) {
      update.PutData(&k, 4);
      update.PutData(&v, 4);
    }
    apply(update);
  };
  updateWith({{5, 1}, {5, 2}});
  const qenSharedObjectIdMap& received = *got;
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received.find(5)->second, 1);

  std::vector<std::pair<int32_t, int32_t>> many;
  for (int32_t k = 0; k < 40000; ++k) many.emplace_back(k, -k);
  updateWith(many);
  EXPECT_EQ(received.size(), 40000u);
  EXPECT_EQ(received.find(39999)->second, -39999);
}

TEST_F(SharedMapTest, PackAndUnpackCarryTheMapAsOneValue) {
  igSmartPointer<qenSharedObjectIdMap> map = makeManaged<qenSharedObjectIdMap>(5);
  (*map)[-7] = 70;
  (*map)[2] = 20;
  CPackedData data(64);
  data.setDebug(true);
  map->pack(&data);
  igSmartPointer<qenSharedObjectIdMap> copy = qenSharedObjectIdMap::_instantiateRef();
  CPackedData reading(data);
  copy->unpack(&reading);
  const qenSharedObjectIdMap& c = *copy;
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c.begin()->first, -7);
  EXPECT_EQ(c.find(2)->second, 20);
}

}  // namespace sharedMapTest
