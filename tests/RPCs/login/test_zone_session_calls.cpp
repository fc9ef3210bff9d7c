// A player's session in a zone, and the servers' calls that load characters and encounters into
// zones.
#include <gtest/gtest.h>

#include "RPCs/login/ZoneSessionCalls.h"
#include "RpcCallTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::callHeader;
using rpctest::expectRoundTrip;
using rpctest::hexBytes;

class ZoneSessionCallsTest : public rpctest::CallTableTest {
 protected:
  void SetUp() override {
    properties = qenBuffer::_instantiateRef();
    properties->setString("region=eu");
    account = qenAccountMgrBase::_instantiateRef();
    account->setActiveNation(qenEnums::FRANCE);
    account->setCharacterSlots(3);
    account->setMuteUntil(int64_t{1} << 35);
    account->setAccountProperties(properties.get());
  }
  igSmartPointer<qenBuffer> properties;
  igSmartPointer<qenAccountMgrBase> account;
};

TEST_F(ZoneSessionCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int Z = qenEnums::Zone, C = qenEnums::Client, L = qenEnums::Login;
  rpctest::expectTableMatches(
      {
          {"LogoutRequest", 0x920BFB65, Z, false, "", "Normal"},
          {"CancelLogoutRequest", 0xC15CC82F, Z, false, "", "Normal"},
          {"StartLogoutTimer", 0xD838BF76, C, false, "int32", ""},
          {"LogoutCancelled", 0x88AC0F08, C, false, "Error", ""},
          {"QuitRequest", 0x60C64303, Z, false, "", "Normal"},
          {"ClientShutdown", 0x9934A617, C, false, "int32, bool", ""},
          {"SetNation", 0x87FDFA4A, Z, false, "qenEnums::Nation", "SelfWrite"},
          {"ServerLost", 0xE93E5798, C, false, "qenEnums::ProcessType", ""},
          {"ForceDisconnect", 0x443F69B1, C, false, "Error", ""},
          {"RequestZoneRefresh", 0xEC5CDC91, Z, true, "", ""},
          {"ZoneLoadCharacter", 0xB5ADC158, Z, true,
           "int64, int32, uint32, qenAccountMgrBaseRef, qenEnums::SPAWN_TYPE, string &, string &, bool, float, float, "
           "float, float",
           ""},
          {"RequestEncounterLoad", 0xA31B0DD1, Z, true, "string &, int32, qenTweakerRef", ""},
          {"UpdateZonePermissions", 0x628AC078, Z, true, "qenAccountMgrBaseRef", ""},
          {"ZoneDisconnect", 0x94090609, Z, true, "int32", ""},
          {"ZoneNotifyZombie", 0x6AA0D8B3, Z, true, "float, int64", ""},
          {"ZombieRestoreZone", 0xDD5373E2, Z, true, "int64, uint32", ""},
          {"LoginUpdateAccountProperties", 0x5327A744, L, true, "qenBufferRef", ""},
      },
      kZoneSessionCallIds);
}

TEST_F(ZoneSessionCallsTest, RequestsWithoutArgumentsCarryTheHeaderAlone) {
  EXPECT_EQ(hexBytes(rpctest::sendCall<LogoutRequest>()), callHeader(0x920BFB65));
  EXPECT_EQ(hexBytes(rpctest::sendCall<CancelLogoutRequest>()), callHeader(0xC15CC82F));
  EXPECT_EQ(hexBytes(rpctest::sendCall<QuitRequest>()), callHeader(0x60C64303));
  EXPECT_EQ(hexBytes(rpctest::sendCall<RequestZoneRefresh>()), callHeader(0xEC5CDC91));
}

TEST_F(ZoneSessionCallsTest, ValuesAreWrittenInSignatureOrder) {
  EXPECT_EQ(hexBytes(rpctest::sendCall<ClientShutdown>(0, true)), callHeader(0x9934A617) + " 00 00 00 00 01");
  EXPECT_EQ(hexBytes(rpctest::sendCall<ServerLost>(qenEnums::Chat)), callHeader(0xE93E5798) + " 04 00 00 00");
  EXPECT_EQ(hexBytes(rpctest::sendCall<ZoneNotifyZombie>(1.0f, int64_t{-2})),
            callHeader(0x6AA0D8B3) + " 00 00 80 3F FE FF FF FF FF FF FF FF");

  // The account state sits fourth, written by its own pack, between the uint32 and the spawn type.
  CPackedData accountBytes(64);
  account->pack(&accountBytes);
  EXPECT_EQ(hexBytes(rpctest::sendCall<ZoneLoadCharacter>(int64_t{1}, 2, 3u, account.get(), qenEnums::SPAWN_UNKNOWN,
                                                          "a", "", true, 0.5f, -1.0f, 0.0f, 2.0f)),
            callHeader(0xB5ADC158) + " 01 00 00 00 00 00 00 00 02 00 00 00 03 00 00 00 " +
                hexBytes(accountBytes.data() + 1, accountBytes.size() - 1) +
                " FF FF FF FF 01 00 61 00 00 01 00 00 00 3F 00 00 80 BF 00 00 00 00 00 00 00 40");
}

TEST_F(ZoneSessionCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  igSmartPointer<qenTweaker> tweaker = qenTweaker::_instantiateRef();
  igSmartPointer<qenBuffer> empty = qenBuffer::_instantiateRef();

  expectRoundTrip<LogoutRequest>();
  expectRoundTrip<CancelLogoutRequest>();
  expectRoundTrip<StartLogoutTimer>(30);
  expectRoundTrip<StartLogoutTimer>(-1);
  expectRoundTrip<LogoutCancelled>(ErrorCode::None);
  expectRoundTrip<LogoutCancelled>(ErrorCode::LoginOnline);
  expectRoundTrip<QuitRequest>();
  expectRoundTrip<ClientShutdown>(0, true);
  expectRoundTrip<ClientShutdown>(15, false);
  expectRoundTrip<SetNation>(qenEnums::PIRATE);
  for (auto kind : {qenEnums::Connection, qenEnums::Login, qenEnums::Chat, qenEnums::Mission, qenEnums::Zone})
    expectRoundTrip<ServerLost>(kind);
  expectRoundTrip<ForceDisconnect>(ErrorCode::LoginFailed);
  expectRoundTrip<RequestZoneRefresh>();
  for (auto spawn :
       {qenEnums::SPAWN_UNKNOWN, qenEnums::SPAWN_RESPAWN, qenEnums::SPAWN_TARGET_DEST, qenEnums::SPAWN_AUTOMATIC})
    expectRoundTrip<ZoneLoadCharacter>(int64_t{0x123456789A}, -7, 0xFFFFFFFFu, account.get(), spawn, "Tortuga",
                                       "dock_02", false, 1.5f, -2.25f, 1e6f, -0.0f);
  expectRoundTrip<RequestEncounterLoad>("enc_PortBattle", 12, tweaker.get());
  expectRoundTrip<UpdateZonePermissions>(account.get());
  expectRoundTrip<ZoneDisconnect>(17);
  expectRoundTrip<ZoneNotifyZombie>(2.5f, int64_t{-1});
  expectRoundTrip<ZombieRestoreZone>(int64_t{99}, 0x80000000u);
  expectRoundTrip<LoginUpdateAccountProperties>(properties.get());
  expectRoundTrip<LoginUpdateAccountProperties>(empty.get());
}

TEST_F(ZoneSessionCallsTest, TheServersCallsLeaveOnlyThroughAContext) {
  RequestZoneRefresh{}();
  ZoneDisconnect{}(3);
  EXPECT_EQ(rpctest::sentCount(), 0u);
  EXPECT_TRUE(log.contains("CGeneratedRpc: Server-only RPC calls must have a context. RequestZoneRefresh."))
      << log.dump();
  LogoutRequest{}();
  EXPECT_EQ(rpctest::sentCount(), 1u) << "the client's request leaves through its connection";
}
