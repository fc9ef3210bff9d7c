// The log-in calls of the connection server.
#include <gtest/gtest.h>

#include <cstring>

#include "RPCs/login/ConnectionLoginCalls.h"
#include "RpcCallTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::callHeader;
using rpctest::expectRoundTrip;
using rpctest::hexBytes;

class ConnectionLoginCallsTest : public rpctest::CallTableTest {
 protected:
  void SetUp() override {
    challenge = qenBuffer::_instantiateRef();
    const unsigned char random[] = {0x9A, 0x00, 0x31, 0xFF, 0x00, 0x02};
    challenge->setArray(random, sizeof random);
    // What a launcher log-in answers with: texts with their zero byte, a key and its signature.
    sessionId = qenBuffer::_instantiateRef();
    sessionId->setArray(reinterpret_cast<const unsigned char*>("S-123"), 6);
    keyAndSignature = qenBuffer::_instantiateRef();
    const char pem[] = "-----BEGIN PUBLIC KEY-----\nMFww\n-----END PUBLIC KEY-----\n";
    keyAndSignature->setArray(reinterpret_cast<const unsigned char*>(pem), sizeof pem);
    const unsigned char signature[] = {0x00, 0x01, 0x80, 0xFE};
    keyAndSignature->append(signature, sizeof signature);
    empty = qenBuffer::_instantiateRef();
  }
  igSmartPointer<qenBuffer> challenge, sessionId, keyAndSignature, empty;
};

TEST_F(ConnectionLoginCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int N = qenEnums::Connection, C = qenEnums::Client;
  rpctest::expectTableMatches(
      {
          {"SendUsernameConnection", 0xFCE6EBBB, N, false, "string &", "Normal"},
          {"RequestLoginClient", 0xCC976995, C, false, "qenEnums::LOGIN_MODE, string &, qenBufferRef", "Normal"},
          {"SendLoginConnection", 0x72C9DA36, N, false, "int32, qenBufferRef, qenBufferRef", "Normal"},
          {"RequestLoginConnection", 0xEE99E7FE, N, true, "int32, qenEnums::LOGIN_MODE, string &, qenBufferRef", ""},
          {"LoginPending", 0x0F551F57, C, false, "int32, int32, int64, bool", "Normal"},
          {"LoginPendingConnection", 0xE1D4C256, N, true, "int32, int32, int32, int64, bool", ""},
          {"LoginFailed", 0x2901B04F, C, false, "Error", ""},
          {"LoginDown", 0x8D69C002, C, false, "Error", ""},
          {"ZoneDown", 0x7C76A9EE, C, false, "Error", ""},
          {"ZoneCycling", 0x0393FD03, C, false, "", ""},
          {"BadLoginAttempt", 0x7D83FCC3, N, true, "int32, Error", ""},
          {"RequestUDPPing", 0xC0E4995C, C, false, "int64", "Normal"},
          {"UDPPingReceived", 0xBA7F691F, C, false, "", "Normal"},
          {"UDPResponseReceived", 0xBCABCF6C, N, false, "", "Normal"},
          {"ForceLogout", 0xE3B619F5, N, true, "int32, Error", ""},
          {"StartForcedLogout", 0x251B0413, N, true, "int32, Error", ""},
          {"ClientPunted", 0x467FCAFC, C, false, "", ""},
          {"ClientShutdownConnection", 0x4CC3F2D4, N, true, "int32, bool", ""},
      },
      kConnectionLoginCallIds);
}

TEST_F(ConnectionLoginCallsTest, TheClientsAnswersAreTheBytesTheServerReads) {
  // An internal log-in: player id -1 and two empty buffers.
  EXPECT_EQ(hexBytes(rpctest::sendCall<SendLoginConnection>(-1, empty.get(), empty.get())),
            callHeader(0x72C9DA36) + " FF FF FF FF 00 00 00 00 00 00 00 00");
  EXPECT_EQ(hexBytes(rpctest::sendCall<SendUsernameConnection>("flint")),
            callHeader(0xFCE6EBBB) + " 05 00 66 6C 69 6E 74");
  EXPECT_EQ(hexBytes(rpctest::sendCall<RequestLoginClient>(qenEnums::LOGIN_MODE_AUTH_SERVER, "$2a", empty.get())),
            callHeader(0xCC976995) + " 01 00 00 00 03 00 24 32 61 00 00 00 00");
  EXPECT_EQ(hexBytes(rpctest::sendCall<LoginPending>(3, 0, int64_t{-1}, true)),
            callHeader(0x0F551F57) + " 03 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF 01");
  EXPECT_EQ(hexBytes(rpctest::sendCall<ZoneCycling>()), callHeader(0x0393FD03));
}

TEST_F(ConnectionLoginCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTrip<SendUsernameConnection>("flint");
  for (auto mode : {qenEnums::LOGIN_MODE_INTERNAL, qenEnums::LOGIN_MODE_AUTH_SERVER, qenEnums::LOGIN_MODE_MARQUEE})
    expectRoundTrip<RequestLoginClient>(mode, "$2a$10$0123456789abcdefghijkl", challenge.get());
  // The launcher answer's zero bytes inside the buffers travel unchanged.
  expectRoundTrip<SendLoginConnection>(-1, sessionId.get(), keyAndSignature.get());
  expectRoundTrip<SendLoginConnection>(1234, empty.get(), empty.get());
  expectRoundTrip<RequestLoginConnection>(17, qenEnums::LOGIN_MODE_MARQUEE, "salt", challenge.get());
  expectRoundTrip<LoginPending>(250, 0, int64_t{90000000000}, false);
  expectRoundTrip<LoginPendingConnection>(17, 250, 249, int64_t{-5}, true);
  expectRoundTrip<LoginFailed>(ErrorCode::LoginFailed);
  expectRoundTrip<LoginDown>(ErrorCode::LoginMarqueeConnectionDown);
  expectRoundTrip<ZoneDown>(ErrorCode::LoginOnline);
  expectRoundTrip<ZoneCycling>();
  expectRoundTrip<BadLoginAttempt>(17, ErrorCode::LoginClientAuthFailed);
  expectRoundTrip<RequestUDPPing>(int64_t{-81985529216486896});
  expectRoundTrip<UDPPingReceived>();
  expectRoundTrip<UDPResponseReceived>();
  expectRoundTrip<ForceLogout>(17, ErrorCode::LoginOnline);
  expectRoundTrip<StartForcedLogout>(INT32_MIN, ErrorCode::None);
  expectRoundTrip<ClientPunted>();
  expectRoundTrip<ClientShutdownConnection>(17, true);
}

TEST_F(ConnectionLoginCallsTest, OnlyTheServersCallsNeedAContext) {
  SendLoginConnection{}(-1, empty.get(), empty.get());
  EXPECT_EQ(rpctest::sentCount(), 1u) << "the client's answer leaves through its connection";
  RequestLoginConnection{}(1, qenEnums::LOGIN_MODE_INTERNAL, "", empty.get());
  ClientShutdownConnection{}(1, false);
  EXPECT_EQ(rpctest::sentCount(), 1u);
  EXPECT_TRUE(log.contains("CGeneratedRpc: Server-only RPC calls must have a context. RequestLoginConnection."))
      << log.dump();
  EXPECT_TRUE(log.contains("CGeneratedRpc: Server-only RPC calls must have a context. ClientShutdownConnection."));
}
