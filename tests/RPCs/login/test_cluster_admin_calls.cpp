// Running the server cluster from a client, and the dispatch server's entries.
#include <gtest/gtest.h>

#include "RPCs/login/ClusterAdminCalls.h"
#include "RpcCallTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::callHeader;
using rpctest::expectRoundTrip;
using rpctest::hexBytes;

namespace clusterAdminCallsTest {

igSmartPointer<qenValidateConnectionInfoList> connectionsOf(int count) {
  igSmartPointer<qenValidateConnectionInfoList> list = qenValidateConnectionInfoList::_instantiateRef();
  for (int i = 0; i < count; ++i) {
    igSmartPointer<qenValidateConnectionInfo> info = qenValidateConnectionInfo::_instantiateRef();
    info->setConnState(i);
    info->setRemoteIPAddr(i == 0 ? "10.0.0.1" : "");
    info->setRemotePort(5000 + i);
    info->setCreationDate(int64_t{1} << (33 + i));
    info->setZombie(i % 2 == 1);
    info->setPlayerID(-1 - i);
    info->setPuid(int64_t{-7} * (i + 1));
    info->setKnownByLoginServer(true);
    list->append(info.get());
  }
  return list;
}

class ClusterAdminCallsTest : public rpctest::CallTableTest {
 protected:
  ~ClusterAdminCallsTest() override { fptr_ValidateConnectionsSummary = nullptr; }
};

TEST_F(ClusterAdminCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int L = qenEnums::Login, Z = qenEnums::Zone, C = qenEnums::Client, N = qenEnums::Connection,
            M = qenEnums::Mission, H = qenEnums::Chat, D = qenEnums::Dispatch;
  rpctest::expectTableMatches(
      {
          {"SetClusterState", 0xD2422E8E, L, false, "qenEnums::ClusterStatus", "ClusterAdmin"},
          {"KillZoneServer", 0xAC221033, Z, false, "", "ServerMaintenance"},
          {"KillMissionServer", 0xF27124C8, M, false, "", "ServerMaintenance"},
          {"KillChatServer", 0xB7E7C3A8, H, false, "", "ServerMaintenance"},
          {"KillLoginServer", 0x826069D4, L, false, "", "ServerMaintenance"},
          {"GetConnectionServerIDInfo", 0x35DEC241, N, false, "", "CharacterRead"},
          {"GetZoneServerIDInfo", 0x58B5E302, Z, false, "", "CharacterRead"},
          {"ValidateConnections", 0xE26CDD73, L, false, "", "ServerMaintenance"},
          {"SendValidateConnectionsInfo", 0xA3E58E41, N, true, "int32", ""},
          {"ValidateConnectionsOnServer", 0xDB80FB66, L, true, "int32, qenValidateConnectionInfoListRef", ""},
          {"ValidateConnectionsSummary", 0xD44D1E4B, C, false, "qenValidateConnectionInfoListRef", "Normal"},
          {"SetZoneDailyMissionResetTime", 0x70D27D47, Z, false, "int", "Debug"},
          {"SetZoneServerLogLevel", 0x8C95802E, Z, false, "string &, string &", "ServerMaintenance"},
          {"DumpServerMemory", 0x2D45853B, Z, false, "", "ServerMaintenance"},
          {"ShutdownServerZone", 0xFD5C5DB6, Z, false, "", "ServerMaintenance"},
          {"AddDispatchEntry", 0x7D08308B, D, true, "int64", ""},
          {"RemoveDispatchEntry", 0x5B4FDA9D, D, true, "int64", ""},
      },
      kClusterAdminCallIds);
}

TEST_F(ClusterAdminCallsTest, TheCommandsArgumentsAreTheBytesTheServersRead) {
  // The nine calls without arguments.
  const std::pair<std::string, uint32_t> bare[] = {
      {rpctest::sendCall<KillZoneServer>(), 0xAC221033},
      {rpctest::sendCall<KillMissionServer>(), 0xF27124C8},
      {rpctest::sendCall<KillChatServer>(), 0xB7E7C3A8},
      {rpctest::sendCall<KillLoginServer>(), 0x826069D4},
      {rpctest::sendCall<GetConnectionServerIDInfo>(), 0x35DEC241},
      {rpctest::sendCall<GetZoneServerIDInfo>(), 0x58B5E302},
      {rpctest::sendCall<ValidateConnections>(), 0xE26CDD73},
      {rpctest::sendCall<DumpServerMemory>(), 0x2D45853B},
      {rpctest::sendCall<ShutdownServerZone>(), 0xFD5C5DB6},
  };
  for (const auto& [bytes, fid] : bare) EXPECT_EQ(hexBytes(bytes), callHeader(fid));

  EXPECT_EQ(hexBytes(rpctest::sendCall<SetClusterState>(qenEnums::CLUSTER_DEBUG)),
            callHeader(0xD2422E8E) + " 0B 00 00 00");
  EXPECT_EQ(hexBytes(rpctest::sendCall<SetClusterState>(qenEnums::CLUSTER_ADMIN)),
            callHeader(0xD2422E8E) + " 0C 00 00 00");
  // "int" travels as four bytes, like "int32".
  EXPECT_EQ(hexBytes(rpctest::sendCall<SetZoneDailyMissionResetTime>(-18000)), callHeader(0x70D27D47) + " B0 B9 FF FF");
  // The log area first, the level second.
  EXPECT_EQ(hexBytes(rpctest::sendCall<SetZoneServerLogLevel>("AI", "Warning")),
            callHeader(0x8C95802E) + " 02 00 41 49 07 00 57 61 72 6E 69 6E 67");
  EXPECT_EQ(hexBytes(rpctest::sendCall<ValidateConnectionsSummary>(connectionsOf(0).get())),
            callHeader(0xD44D1E4B) + " 00 00");
}

TEST_F(ClusterAdminCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  for (auto state : {qenEnums::CLUSTER_DOWN, qenEnums::CLUSTER_UP, qenEnums::CLUSTER_DEBUG, qenEnums::CLUSTER_ADMIN})
    expectRoundTrip<SetClusterState>(state);
  expectRoundTrip<KillZoneServer>();
  expectRoundTrip<KillMissionServer>();
  expectRoundTrip<KillChatServer>();
  expectRoundTrip<KillLoginServer>();
  expectRoundTrip<GetConnectionServerIDInfo>();
  expectRoundTrip<GetZoneServerIDInfo>();
  expectRoundTrip<ValidateConnections>();
  expectRoundTrip<SendValidateConnectionsInfo>(3);
  expectRoundTrip<ValidateConnectionsOnServer>(3, connectionsOf(2).get());
  expectRoundTrip<ValidateConnectionsOnServer>(-1, connectionsOf(0).get());
  expectRoundTrip<ValidateConnectionsSummary>(connectionsOf(3).get());
  expectRoundTrip<SetZoneDailyMissionResetTime>(-18000);
  expectRoundTrip<SetZoneServerLogLevel>("AI", "None");
  expectRoundTrip<DumpServerMemory>();
  expectRoundTrip<ShutdownServerZone>();
  expectRoundTrip<AddDispatchEntry>(int64_t{0x7FFFFFFFFFFFFFFF});
  expectRoundTrip<RemoveDispatchEntry>(int64_t{-1});
}

TEST_F(ClusterAdminCallsTest, TheSummaryReachesTheClientEvenEmptyAndWithoutAPrivilegeCheck) {
  static int s_count;
  fptr_ValidateConnectionsSummary = [](qenContextObj*, igSmartPointer<qenValidateConnectionInfoList> list) {
    s_count = list ? list->getCount() : -2;
  };
  for (int sent : {0, 2}) {
    s_count = -1;
    const std::string bytes = rpctest::sendCall<ValidateConnectionsSummary>(connectionsOf(sent).get());
    CGeneratedRpc::setLocalProcessType(qenEnums::Client);
    // On a client every privilege check fails; a client-bound call asks none, whatever its text.
    igSmartPointer<qenContextObj> client = qenContextObj::_instantiateRef();
    rpctest::receiveOn(client.get(), bytes);
    EXPECT_EQ(s_count, sent);
  }
}

}  // namespace clusterAdminCallsTest
