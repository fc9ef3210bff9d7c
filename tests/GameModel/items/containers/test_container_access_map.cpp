// The map from society warehouse to access level that role overrides and the society role calls
// carry: its packed form with and without type tags, and how a read treats odd input.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "BaseKit/config/qenEnums.h"
#include "ModelBase/collections/qenSharedMap.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/GameModel/GameModelTestSupport.h"

namespace Zez::Qen {

using qenTestAccessMapBase = qenSharedMap<int, qenEnums::CONTAINER_ACCESS>;
class qenTestAccessMap : public qenTestAccessMapBase {
  IG_DECLARE_CLASS(qenTestAccessMap, qenTestAccessMapBase)
};
IG_IMPLEMENT_CLASS(qenTestAccessMap, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestAccessMap)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;
using qenEnums::CONTAINER_ACCESS;

namespace containerAccessMapTest {

using Entries = std::vector<std::pair<int, CONTAINER_ACCESS>>;

std::string le32(int32_t value) {
  char bytes[4];
  std::memcpy(bytes, &value, 4);
  return std::string(bytes, 4);
}
std::string le16(uint16_t value) {
  char bytes[2];
  std::memcpy(bytes, &value, 2);
  return std::string(bytes, 2);
}

// The packed body of the entries as a peer writes it: a header byte, the count, then each key and
// value, every field behind its tag in a tagged packet.
std::string body(const Entries& entries, bool tagged, uint16_t count) {
  std::string out(1, tagged ? '\x01' : '\x00');
  out += (tagged ? "d" : "") + le16(count);
  const std::string blockTag = tagged ? "h" + le32(4) : "";
  for (const auto& [key, value] : entries) out += blockTag + le32(key) + blockTag + le32(value);
  return out;
}

Entries entriesOf(const qenTestAccessMap& map) { return Entries(map.begin(), map.end()); }

class ContainerAccessMap : public GameModelTest {
 protected:
  igSmartPointer<qenTestAccessMap> read(const std::string& bytes) {
    CPackedData packet(bytes.data(), static_cast<int>(bytes.size()));
    igSmartPointer<qenTestAccessMap> map = qenTestAccessMap::_instantiateRef();
    (*map)[99] = qenEnums::CONTAINER_ACCESS_MODIFY;  // whatever was there goes
    map->unpack(&packet);
    return map;
  }
};

TEST_F(ContainerAccessMap, EntriesTravelInKeyOrderWithAndWithoutTags) {
  igSmartPointer<qenTestAccessMap> map = qenTestAccessMap::_instantiateRef();
  (*map)[300] = qenEnums::CONTAINER_ACCESS_DEPOSIT;
  (*map)[-2] = qenEnums::CONTAINER_ACCESS_MODIFY;
  (*map)[7] = qenEnums::CONTAINER_ACCESS_VIEW;
  const Entries sorted = {{-2, qenEnums::CONTAINER_ACCESS_MODIFY},
                          {7, qenEnums::CONTAINER_ACCESS_VIEW},
                          {300, qenEnums::CONTAINER_ACCESS_DEPOSIT}};
  for (const bool tagged : {false, true}) {
    SCOPED_TRACE(tagged ? "tagged" : "untagged");
    CPackedData packet;
    packet.setDebug(tagged);
    map->pack(&packet);
    const std::string bytes = bytesOf(packet);
    EXPECT_EQ(bytes, body(sorted, tagged, 3));
    EXPECT_EQ(entriesOf(*read(bytes)), sorted);

    // The same body is the object's packet body.
    CPackedData asObject;
    asObject.setDebug(tagged);
    map->preBuildPacket(&asObject, qenEnums::PacketType{}, nullptr);
    EXPECT_EQ(bytesOf(asObject), bytes);
    CPackedData incoming(bytes.data(), static_cast<int>(bytes.size()));
    igSmartPointer<qenTestAccessMap> copy = qenTestAccessMap::_instantiateRef();
    EXPECT_TRUE(copy->preParsePacket(&incoming, qenEnums::PacketType{}));
    EXPECT_EQ(entriesOf(*copy), sorted);
  }
  EXPECT_EQ(LogCapture::count(LogSevError), 0) << LogCapture::dump();
}

TEST_F(ContainerAccessMap, AReadReplacesTheMapAndKeepsTheFirstValueOfARepeatedKey) {
  struct Row {
    const char* what;
    std::string bytes;
    Entries expected;
  };
  const Entries twice = {{5, qenEnums::CONTAINER_ACCESS_VIEW}, {5, qenEnums::CONTAINER_ACCESS_WITHDRAW}};
  const Entries one = {{4, qenEnums::CONTAINER_ACCESS_HIDDEN}};
  const Row rows[] = {
      {"a count of 0 empties the map", body({}, false, 0), {}},
      {"a repeated key keeps its first value", body(twice, true, 2), {{5, qenEnums::CONTAINER_ACCESS_VIEW}}},
      // Writers send up to 65,535 entries, so the count is never taken as negative.
      {"a count above 32,767 is a count", body(one, false, 0x8001), one},
      {"a count beyond the body stops at its end", body(one, true, 40), one},
      {"an unset override survives",
       body({{9, qenEnums::CONTAINER_ACCESS_UNKNOWN}}, false, 1),
       {{9, qenEnums::CONTAINER_ACCESS_UNKNOWN}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(entriesOf(*read(row.bytes)), row.expected);
  }
}

TEST_F(ContainerAccessMap, AWrongTagIsReportedAndTheReadGoesOn) {
  std::string bytes = body({{12, qenEnums::CONTAINER_ACCESS_WITHDRAW}}, true, 1);
  bytes[4] = 'e';  // the key's tag
  igSmartPointer<qenTestAccessMap> map = read(bytes);
  EXPECT_EQ(entriesOf(*map), (Entries{{12, qenEnums::CONTAINER_ACCESS_WITHDRAW}}));
  EXPECT_TRUE(LogCapture::has("Parse error reading packet at GetIndex=5 (Expected 68, got 65)")) << LogCapture::dump();
}

TEST_F(ContainerAccessMap, LookingUpAMissingWarehouseHidesItUntilAnAccessIsSet) {
  igSmartPointer<qenTestAccessMap> map = qenTestAccessMap::_instantiateRef();
  EXPECT_EQ((*map)[31], qenEnums::CONTAINER_ACCESS_HIDDEN);
  EXPECT_EQ(map->size(), 1U) << "the look-up left the entry behind";
  (*map)[31] = qenEnums::CONTAINER_ACCESS_WITHDRAW;
  EXPECT_EQ(map->size(), 1U);
  const qenTestAccessMap& constant = *map;
  EXPECT_EQ(constant.find(31)->second, qenEnums::CONTAINER_ACCESS_WITHDRAW);
  EXPECT_EQ(constant.find(32), constant.end());
  map->erase(map->find(31));
  EXPECT_EQ(map->size(), 0U);
  (*map)[1] = qenEnums::CONTAINER_ACCESS_VIEW;
  map->clear();
  EXPECT_EQ(map->size(), 0U);
}

}  // namespace containerAccessMapTest
