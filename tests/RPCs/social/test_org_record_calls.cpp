// A character's group or society as the servers pass it among themselves: set, update and
// mission calls to the connection, mission, chat and zone servers.
#include <gtest/gtest.h>

#include "BaseKit/data/qenPackedContainers.h"
#include "RPCs/social/OrgRecordCalls.h"
#include "RpcCallTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::admission;
using rpctest::callHeader;
using rpctest::expectRoundTripTagged;
using rpctest::hexBytes;

namespace orgRecordCallsTest {

class OrgRecordCallsTest : public rpctest::CallTableTest {
 protected:
  void SetUp() override {
    roles = qenStringRefList::_instantiateRef();
    roles->append("abc");
    noRoles = qenStringRefList::_instantiateRef();
  }
  igSmartPointer<qenStringRefList> roles, noRoles;
};

TEST_F(OrgRecordCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int N = qenEnums::Connection, M = qenEnums::Mission, H = qenEnums::Chat, Z = qenEnums::Zone;
  rpctest::expectTableMatches(
      {
          {"ConnectionSetOrg", 0xEE5BF9E4, N, true,
           "int32, qenEnums::OrgType, int64, string &, bool, int32, qenStringRefListRef, uint32, bool", ""},
          {"ConnectionUpdateOrg", 0x0269D0BF, N, true, "int32, qenEnums::OrgType, bool, int, qenStringRefListRef", ""},
          {"UpdateOrgMissionConn", 0x4F6C770E, N, true, "int32, qenEnums::OrgType, uint32", ""},
          {"MissionSetOrg", 0x5C410E76, M, true, "qenEnums::OrgType, int64, string &, bool, uint32, bool", ""},
          {"MissionUpdateOrg", 0x3922B24E, M, true, "qenEnums::OrgType, bool", ""},
          {"UpdateOrgMissionChat", 0x1A3E6651, H, true, "qenEnums::OrgType, uint32", ""},
          {"ZoneSetOrg", 0x67F3C56C, Z, true,
           "qenEnums::OrgType, int64, string &, bool, int, qenStringRefListRef, bool", ""},
          {"ZoneUpdateOrg", 0x72085F11, Z, true, "qenEnums::OrgType, bool, int, qenStringRefListRef", ""},
          {"UpdateOrgMissionZone", 0xFAC9DB3E, Z, true, "qenEnums::OrgType, uint32", ""},
      },
      kOrgRecordCallIds);
}

TEST_F(OrgRecordCallsTest, TheRoleListTravelsInItsOwnFormAndTheIdLowHalfFirst) {
  EXPECT_EQ(hexBytes(rpctest::taggedForm<ZoneUpdateOrg>(qenEnums::ORG_SOCIETY, true, 2, roles.get()).substr(8)),
            "65 01 00 00 00 61 01 65 02 00 00 00 64 01 00 69 03 00 61 62 63");
  // An empty list is its zero count alone.
  EXPECT_EQ(hexBytes(rpctest::sendCall<ZoneUpdateOrg>(qenEnums::ORG_GROUP, false, 0, noRoles.get())),
            callHeader(0x72085F11) + " 00 00 00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(
      hexBytes(rpctest::sendCall<MissionSetOrg>(qenEnums::ORG_GROUP, int64_t{0x0000000100000002}, "", true, 7u, false)),
      callHeader(0x5C410E76) + " 00 00 00 00 02 00 00 00 01 00 00 00 00 00 01 07 00 00 00 00");
}

TEST_F(OrgRecordCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTripTagged<ConnectionSetOrg>(17, qenEnums::ORG_SOCIETY, int64_t{0x0000000100000002}, "Brethren", true, 3,
                                          roles.get(), 0xFFFFFFFFu, false);
  expectRoundTripTagged<ConnectionSetOrg>(-1, qenEnums::ORG_GROUP, int64_t{-1}, "", false, 0, noRoles.get(), 0u, true);
  expectRoundTripTagged<ConnectionUpdateOrg>(17, qenEnums::ORG_SOCIETY, true, -2, roles.get());
  expectRoundTripTagged<UpdateOrgMissionConn>(17, qenEnums::ORG_GROUP, 0x80000000u);
  expectRoundTripTagged<MissionSetOrg>(qenEnums::ORG_SOCIETY, INT64_MIN, "Brethren", true, 12u, true);
  expectRoundTripTagged<MissionUpdateOrg>(qenEnums::ORG_GROUP, true);
  expectRoundTripTagged<UpdateOrgMissionChat>(qenEnums::ORG_GROUP, 0u);
  expectRoundTripTagged<ZoneSetOrg>(qenEnums::ORG_SOCIETY, INT64_MAX, "Brethren", false, 4, roles.get(), true);
  expectRoundTripTagged<ZoneUpdateOrg>(qenEnums::ORG_GROUP, false, 0, noRoles.get());
  expectRoundTripTagged<UpdateOrgMissionZone>(qenEnums::ORG_SOCIETY, 99u);
}

TEST_F(OrgRecordCallsTest, AnEmptyRoleListArrivesAsAnEmptyListAndAnyFlagByteIsTrue) {
  const std::string bytes = rpctest::sendCall<ZoneUpdateOrg>(qenEnums::ORG_GROUP, false, 1, noRoles.get());
  const auto seen = rpctest::receiveCall<ZoneUpdateOrg>(bytes);
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->back(), rpctest::valueText(noRoles.get()));
  EXPECT_NE(seen->back(), "null");

  std::string flagged = rpctest::sendCall<MissionUpdateOrg>(qenEnums::ORG_GROUP, false);
  flagged.back() = '\x02';
  const auto flag = rpctest::receiveCall<MissionUpdateOrg>(flagged);
  ASSERT_TRUE(flag.has_value());
  EXPECT_EQ(flag->back(), "true");
}

TEST_F(OrgRecordCallsTest, OnlyServersExchangeThem) {
  rpctest::expectAdmission({
      admission<ConnectionSetOrg>(
          rpctest::sendCall<ConnectionSetOrg>(1, qenEnums::ORG_GROUP, int64_t{1}, "a", true, 0, roles.get(), 0u, false),
          false, true, false),
      admission<ZoneUpdateOrg>(rpctest::sendCall<ZoneUpdateOrg>(qenEnums::ORG_GROUP, true, 0, roles.get()), false, true,
                               false),
      admission<UpdateOrgMissionChat>(rpctest::sendCall<UpdateOrgMissionChat>(qenEnums::ORG_GROUP, 1u), false, true,
                                      false),
  });
  // Without a context they do not leave.
  ZoneSetOrg{}(qenEnums::ORG_GROUP, int64_t{1}, "a", true, 0, roles.get(), false);
  EXPECT_EQ(rpctest::sentCount(), 0u);
  EXPECT_TRUE(log.contains("CGeneratedRpc: Server-only RPC calls must have a context. ZoneSetOrg.")) << log.dump();
}

}  // namespace orgRecordCallsTest
