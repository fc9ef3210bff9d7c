// Zone changes, transfers and reroutes, and the administration of connections.
#include <gtest/gtest.h>

#include "RPCs/login/ConnectionZoneCalls.h"
#include "RpcCallTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::callHeader;
using rpctest::expectRoundTrip;
using rpctest::hexBytes;

class ConnectionZoneCallsTest : public rpctest::CallTableTest {};

TEST_F(ConnectionZoneCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int N = qenEnums::Connection, C = qenEnums::Client;
  rpctest::expectTableMatches(
      {
          {"ChangeZones", 0x0C4EB1DE, N, true,
           "string &, int32, int64, string &, string &, int32, float, float, float, string &, string &, int32, bool, "
           "float, float, float, float",
           ""},
          {"ZoneLoadComplete", 0xFC840FC9, N, true, "int32", ""},
          {"ZoneLoadFailure", 0x3B151F0E, N, true, "int64, int32, Error", ""},
          {"ZoneLoginFailed", 0x268FB27F, C, false, "Error", ""},
          {"FallbackZone", 0x852401C9, N, true, "string &, int32, Error, bool", ""},
          {"ConfirmEncounterRequest", 0xDBE799FA, N, true, "string &, int32, int32", ""},
          {"ConfirmUnderway", 0x4B248873, N, true, "bool, int32", ""},
          {"TransferConnectionConnection", 0x79D1D937, N, true, "int32, int32", ""},
          {"TransferConnectionClient", 0xE038E448, C, false, "bool", "Normal"},
          {"RerouteConnectionConnection", 0x753B57A3, N, true, "int32, uint32, uint16, uint16, bool", ""},
          {"RerouteConnectionClient", 0xBC92BF02, C, false, "uint32, uint16, uint16, bool", "Normal"},
          {"FreezeConnection", 0xAFBCAC89, N, true, "int32, bool", ""},
          {"DeclareBadClient", 0x562B6E45, N, true, "int32, string &", ""},
          {"AnnounceCyclePlayer", 0x69E7B9EC, N, true, "string &, int32, int32", ""},
          {"SetConnServerLogLevel", 0x1C919CBD, N, false, "string &, string &", "ServerMaintenance"},
      },
      kConnectionZoneCallIds);
}

TEST_F(ConnectionZoneCallsTest, SeventeenValuesOfAZoneChangeInSignatureOrder) {
  const std::string bytes = rpctest::sendCall<ChangeZones>("a", 1, int64_t{2}, "b", "c", 3, 0.5f, -1.0f, 2.0f, "d", "",
                                                           4, true, 1.5f, 0.0f, -0.0f, 100.0f);
  EXPECT_EQ(hexBytes(bytes), callHeader(0x0C4EB1DE) +
                                 " 01 00 61"                                           // text
                                 " 01 00 00 00"                                        // int32
                                 " 02 00 00 00 00 00 00 00"                            // int64
                                 " 01 00 62 01 00 63"                                  // two texts
                                 " 03 00 00 00"                                        // int32
                                 " 00 00 00 3F 00 00 80 BF 00 00 00 40"                // three floats
                                 " 01 00 64 00 00"                                     // two texts
                                 " 04 00 00 00 01"                                     // int32, bool
                                 " 00 00 C0 3F 00 00 00 00 00 00 00 80 00 00 C8 42");  // four floats
  expectRoundTrip<ChangeZones>("Tortuga", -1, int64_t{0x100000002}, "dock", "", 7, 0.1f, 1e30f, -3.25f, "x", "y",
                               INT32_MAX, false, 1.0f, 2.0f, 3.0f, 4.0f);
}

TEST_F(ConnectionZoneCallsTest, ARerouteCarriesAnAddressAndPortsUnsigned) {
  EXPECT_EQ(hexBytes(rpctest::sendCall<RerouteConnectionClient>(0xC0A80001u, uint16_t{65535}, uint16_t{80}, true)),
            callHeader(0xBC92BF02) + " 01 00 A8 C0 FF FF 50 00 01");
  expectRoundTrip<RerouteConnectionClient>(0xFFFFFFFFu, uint16_t{65535}, uint16_t{0}, false);
  expectRoundTrip<RerouteConnectionConnection>(12, 0x7F000001u, uint16_t{27015}, uint16_t{27016}, true);
}

TEST_F(ConnectionZoneCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTrip<ZoneLoadComplete>(3);
  expectRoundTrip<ZoneLoadFailure>(int64_t{-9}, 3, ErrorCode::LoginOnline);
  expectRoundTrip<ZoneLoginFailed>(ErrorCode::LoginFailed);
  expectRoundTrip<FallbackZone>("Havana", 3, ErrorCode::None, true);
  expectRoundTrip<ConfirmEncounterRequest>("enc", -1, 2);
  expectRoundTrip<ConfirmUnderway>(true, 8);
  expectRoundTrip<TransferConnectionConnection>(12, 13);
  expectRoundTrip<TransferConnectionClient>(true);
  expectRoundTrip<TransferConnectionClient>(false);
  expectRoundTrip<FreezeConnection>(12, true);
  expectRoundTrip<DeclareBadClient>(12, "Error_BadClientRPCArgs");
  expectRoundTrip<AnnounceCyclePlayer>("flint", 1, 2);
  expectRoundTrip<SetConnServerLogLevel>("Login", "Info");
}

TEST_F(ConnectionZoneCallsTest, TheLogLevelNeedsMoreThanAPlainPeer) {
  using Recorder = rpctest::SlotRecorder<SetConnServerLogLevel>;
  Recorder::calls = 0;
  fptr_SetConnServerLogLevel = &Recorder::handle;
  CGeneratedRpc::setLocalProcessType(qenEnums::Connection);
  igSmartPointer<qenContextObj> plain = qenContextObj::_instantiateRef();
  rpctest::receiveOn(plain.get(), rpctest::sendCall<SetConnServerLogLevel>("Login", "Info"));
  fptr_SetConnServerLogLevel = nullptr;
  EXPECT_EQ(Recorder::calls, 0);
}
