// A society's warehouses (a role's access overrides, building one from a deed, the servers'
// container lists and role information), its history and its features.
#include <gtest/gtest.h>

#include "BaseKit/data/qenPackedContainers.h"
#include "CharacterCallTestSupport.h"
#include "GameModel/items/warehouses/qenSocietyPortContainer.h"
#include "RPCs/social/SocietyWarehouseCalls.h"

using namespace Zez;
using namespace Zez::Qen;
using charactercalltest::int64Bytes;
using rpctest::admission;
using rpctest::callHeader;
using rpctest::expectRoundTripTagged;
using rpctest::hexBytes;

namespace societyWarehouseCallsTest {

class SocietyWarehouseCallsTest : public charactercalltest::CharacterCallsTest {
 protected:
  void SetUp() override {
    CharacterCallsTest::SetUp();
    ids = qenPackedIntList::_instantiateRef();
    ids->append(4);
    ids->append(9);
    noIds = qenPackedIntList::_instantiateRef();
    overrides = qenSocietyPortContainerOverrides::_instantiateRef();
    overrides->setOverride(7, qenEnums::CONTAINER_ACCESS_DEPOSIT);
    noOverrides = qenSocietyPortContainerOverrides::_instantiateRef();
  }

  igSmartPointer<qenPackedIntList> ids, noIds;
  igSmartPointer<qenSocietyPortContainerOverrides> overrides, noOverrides;
};

TEST_F(SocietyWarehouseCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int H = qenEnums::Chat, C = qenEnums::Client, Z = qenEnums::Zone;
  rpctest::expectTableMatches(
      {
          {"SocietySetWarehouseOverride", 0x8366533A, H, false, "int, int, qenEnums::CONTAINER_ACCESS", "Normal"},
          {"SocietySetWarehouseOverrideFailed", 0xB074BFD7, C, false, "Error", ""},
          {"SocietyRemoveWarehouseOverride", 0x86E8E0CC, H, false, "int, int", "Normal"},
          {"SocietyRemoveWarehouseOverrideFailed", 0x51F4287C, C, false, "Error", ""},
          {"UpdateSocietyHistory", 0x9594578F, H, false, "", "Normal"},
          {"CreateSocietyWarehouse", 0x28052D0D, Z, false, "qenInventoryUnitRef, string &", "Normal"},
          {"AddSocietyContainerChat", 0x5E5AEE0E, H, true, "int32, int32, string &, int64", ""},
          {"SocietyPortContainerIDListRequest", 0xD7E7232A, H, true, "int64, int32", ""},
          {"SocietyPortContainerIDListResponse", 0x84D9108F, Z, true, "int64, int32, qenPackedIntListRef", ""},
          {"SocietyPortContainerIDListUpdate", 0x5F2C552C, Z, true, "int64, int32, qenPackedIntListRef", ""},
          {"SocietyRoleInfoRequest", 0x2D6FB177, H, true, "int32", ""},
          {"SocietyRoleInfoResponse", 0xB9FC1036, Z, true,
           "int32, bool, qenEnums::CONTAINER_ACCESS, qenSocietyPortContainerOverridesRef", ""},
          {"SocietyShowFeatures", 0x6102A850, H, false, "string &", "Normal"},
          {"SocietyAddFeature", 0xC6369997, H, true, "string &, string &", ""},
          {"SocietyAddFeatureDebug", 0xB65620D5, H, false, "string &, string &", "Debug"},
          {"SocietyRemoveFeature", 0xEF06EDAF, H, true, "string &, string &", ""},
          {"SocietyRemoveFeatureDebug", 0x164CB9CD, H, false, "string &, string &", "Debug"},
      },
      kSocietyWarehouseCallIds);
}

TEST_F(SocietyWarehouseCallsTest, OverridesListsAndMapsAreTheBytesTheirReadersExpect) {
  charactercalltest::expectBytes({
      {"an override set", rpctest::sendCall<SocietySetWarehouseOverride>(5, 7, qenEnums::CONTAINER_ACCESS_DEPOSIT),
       "00 01 3A 53 66 83 05 00 00 00 07 00 00 00 02 00 00 00"},
      {"an override removed", rpctest::sendCall<SocietyRemoveWarehouseOverride>(5, 7),
       "00 01 CC E0 E8 86 05 00 00 00 07 00 00 00"},
      {"the history request is its header", rpctest::sendCall<UpdateSocietyHistory>(), "00 01 8F 57 94 95"},
      {"no deed is the id -1", rpctest::sendCall<CreateSocietyWarehouse>(nullptr, "Ab"),
       "00 01 0D 2D 05 28 FF FF FF FF FF FF FF FF 02 00 41 62"},
      {"a role's access and its map",
       rpctest::sendCall<SocietyRoleInfoResponse>(3, true, qenEnums::CONTAINER_ACCESS_VIEW, overrides.get()),
       "00 01 36 10 FC B9 03 00 00 00 01 01 00 00 00 01 00 07 00 00 00 02 00 00 00"},
      {"an empty map is its zero count",
       rpctest::sendCall<SocietyRoleInfoResponse>(3, true, qenEnums::CONTAINER_ACCESS_VIEW, noOverrides.get()),
       "00 01 36 10 FC B9 03 00 00 00 01 01 00 00 00 00 00"},
      {"the container ids", rpctest::sendCall<SocietyPortContainerIDListResponse>(int64_t{1}, 2, ids.get()),
       "00 01 8F 10 D9 84 01 00 00 00 00 00 00 00 02 00 00 00 02 00 04 00 00 00 09 00 00 00"},
      {"no container ids", rpctest::sendCall<SocietyPortContainerIDListUpdate>(int64_t{1}, 2, noIds.get()),
       callHeader(0x5F2C552C) + " 01 00 00 00 00 00 00 00 02 00 00 00 00 00"},
  });
  // Tagged, an empty id list has no byte-length block.
  EXPECT_EQ(hexBytes(rpctest::taggedForm<SocietyPortContainerIDListUpdate>(int64_t{1}, 2, noIds.get()).substr(8)),
            "66 01 00 00 00 00 00 00 00 65 02 00 00 00 64 00 00");
}

TEST_F(SocietyWarehouseCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTripTagged<SocietySetWarehouseOverride>(5, 7, qenEnums::CONTAINER_ACCESS_MODIFY);
  expectRoundTripTagged<SocietySetWarehouseOverrideFailed>(ErrorCode::OrgNotLeader);
  expectRoundTripTagged<SocietyRemoveWarehouseOverride>(-1, 0);
  expectRoundTripTagged<SocietyRemoveWarehouseOverrideFailed>(ErrorCode::Generic);
  expectRoundTripTagged<UpdateSocietyHistory>();
  expectRoundTripTagged<CreateSocietyWarehouse>(stranger.get(), "Tortuga warehouse");
  expectRoundTripTagged<AddSocietyContainerChat>(12, 3, "Tortuga warehouse", int64_t{0x0000004500000304});
  expectRoundTripTagged<SocietyPortContainerIDListRequest>(INT64_MIN, -1);
  expectRoundTripTagged<SocietyPortContainerIDListResponse>(int64_t{1}, 2, ids.get());
  expectRoundTripTagged<SocietyPortContainerIDListUpdate>(int64_t{1}, 2, noIds.get());
  expectRoundTripTagged<SocietyRoleInfoRequest>(0x0301);
  expectRoundTripTagged<SocietyRoleInfoResponse>(3, false, qenEnums::CONTAINER_ACCESS_UNKNOWN, overrides.get());
  expectRoundTripTagged<SocietyRoleInfoResponse>(3, true, qenEnums::CONTAINER_ACCESS_HIDDEN, noOverrides.get());
  expectRoundTripTagged<SocietyShowFeatures>("all");
  expectRoundTripTagged<SocietyAddFeature>("Anne Bonny", "SocietyBanner");
  expectRoundTripTagged<SocietyAddFeatureDebug>("", "SocietyBanner");
  expectRoundTripTagged<SocietyRemoveFeature>("Anne Bonny", "SocietyBanner");
  expectRoundTripTagged<SocietyRemoveFeatureDebug>("some more text", "SocietyBanner");
}

TEST_F(SocietyWarehouseCallsTest, ADeedThatFindsNoInventoryUnitArrivesAsNone) {
  const std::string bytes = rpctest::sendCall<CreateSocietyWarehouse>(stranger.get(), "Ab");
  const size_t idAt = 6;
  ASSERT_EQ(hexBytes(bytes.substr(idAt, 8)), int64Bytes(stranger->getId()));
  struct Case {
    const char* what;
    int64_t id;
    const char* deed;
  };
  const std::string unit = rpctest::valueText(stranger.get());
  const Case cases[] = {
      {"a unit", stranger->getId(), unit.c_str()},
      {"none", -1, "null"},
      {"a character, not a unit", character->getId(), "null"},
      {"nothing at all", charactercalltest::kNoObject, "null"},
  };
  for (const Case& c : cases) {
    LogCapture::clear();
    const auto seen = rpctest::receiveCall<CreateSocietyWarehouse>(charactercalltest::withId(bytes, idAt, c.id));
    ASSERT_TRUE(seen.has_value()) << c.what;
    EXPECT_EQ(*seen, (std::vector<std::string>{c.deed, "\"Ab\""})) << c.what;
    // The call itself logs nothing about a missing deed.
    EXPECT_FALSE(LogCapture::contains("CreateSocietyWarehouse")) << c.what << "\n" << LogCapture::dump();
  }
}

TEST_F(SocietyWarehouseCallsTest, PlayersReachTheNormalCallsAndGameMastersTheDebugOnes) {
  rpctest::expectAdmission({
      admission<SocietySetWarehouseOverride>(
          rpctest::sendCall<SocietySetWarehouseOverride>(1, 2, qenEnums::CONTAINER_ACCESS_VIEW), true, true, false),
      admission<UpdateSocietyHistory>(rpctest::sendCall<UpdateSocietyHistory>(), true, true, false),
      admission<CreateSocietyWarehouse>(rpctest::sendCall<CreateSocietyWarehouse>(nullptr, "a"), true, true, false),
      admission<SocietyShowFeatures>(rpctest::sendCall<SocietyShowFeatures>("a"), true, true, false),
      admission<SocietyAddFeatureDebug>(rpctest::sendCall<SocietyAddFeatureDebug>("a", "b"), false, true, false),
      admission<SocietyRemoveFeatureDebug>(rpctest::sendCall<SocietyRemoveFeatureDebug>("a", "b"), false, true, false),
      admission<SocietyAddFeature>(rpctest::sendCall<SocietyAddFeature>("a", "b"), false, true, false),
      admission<SocietyRoleInfoResponse>(
          rpctest::sendCall<SocietyRoleInfoResponse>(1, true, qenEnums::CONTAINER_ACCESS_VIEW, overrides.get()), false,
          true, false),
      admission<SocietySetWarehouseOverrideFailed>(
          rpctest::sendCall<SocietySetWarehouseOverrideFailed>(ErrorCode::Generic), true, true, true),
  });
}

}  // namespace societyWarehouseCallsTest
