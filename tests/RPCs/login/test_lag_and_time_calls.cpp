// The lag probe, the call round trip and the server's clock.
#include <gtest/gtest.h>

#include "RPCs/login/LagAndTimeCalls.h"
#include "RpcCallTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::callHeader;
using rpctest::expectRoundTrip;
using rpctest::hexBytes;

class LagAndTimeCallsTest : public rpctest::CallTableTest {};

TEST_F(LagAndTimeCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int C = qenEnums::Client, Z = qenEnums::Zone;
  rpctest::expectTableMatches(
      {
          {"CheckLagClient", 0x0464c76d, C, false, "int64", ""},
          {"CheckLagServer", 0x06194f74, Z, false, "int64", "Normal"},
          {"PingServer", 0x471e6810, Z, false, "int64", "Normal"},
          {"PingServerResponse", 0x0b8e1e62, C, false, "int64", "Normal"},
          {"GetServerTime", 0x32799c78, Z, false, "", "Normal"},
          {"ServerTime", 0x5621c078, C, false, "int64, int64, int64", ""},
      },
      kLagAndTimeCallIds);
}

TEST_F(LagAndTimeCallsTest, TheRequestForTheTimeIsTheHeaderAloneAndTheAnswerThreeValues) {
  EXPECT_EQ(hexBytes(rpctest::sendCall<GetServerTime>()), callHeader(0x32799c78));
  EXPECT_EQ(hexBytes(rpctest::sendCall<ServerTime>(int64_t{1}, int64_t{-2}, int64_t{0x0102030405060708})),
            callHeader(0x5621c078) + " 01 00 00 00 00 00 00 00 FE FF FF FF FF FF FF FF 08 07 06 05 04 03 02 01");
}

TEST_F(LagAndTimeCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  // The probe's echo must be bit for bit, negative values included.
  for (int64_t probe : {int64_t{0}, int64_t{-1}, INT64_MIN, INT64_MAX, int64_t{0x7EADBEEF00000001}}) {
    expectRoundTrip<CheckLagClient>(probe);
    expectRoundTrip<CheckLagServer>(probe);
  }
  expectRoundTrip<PingServer>(int64_t{123456789012345});
  expectRoundTrip<PingServerResponse>(int64_t{123456789012345});
  expectRoundTrip<GetServerTime>();
  expectRoundTrip<ServerTime>(int64_t{5000000000}, int64_t{1700000000}, int64_t{-40});
}

TEST_F(LagAndTimeCallsTest, ClientBoundCallsRunWithoutAPrivilegeCheckOrAContext) {
  using PingRecorder = rpctest::SlotRecorder<PingServerResponse>;
  using LagRecorder = rpctest::SlotRecorder<CheckLagServer>;
  PingRecorder::calls = 0;
  LagRecorder::calls = 0;
  fptr_PingServerResponse = &PingRecorder::handle;
  fptr_CheckLagServer = &LagRecorder::handle;
  const std::string answer = rpctest::sendCall<PingServerResponse>(int64_t{77});
  const std::string probe = rpctest::sendCall<CheckLagServer>(int64_t{77});
  for (const std::string* bytes : {&answer, &probe}) {
    CPackedData in(bytes->data(), static_cast<int>(bytes->size()));
    in.GetUint8();
    const uint32_t fid = in.GetUint32();
    CRpcMgr::GetInstance()->CallFunction(nullptr, nullptr, in, fid);
  }
  fptr_PingServerResponse = nullptr;
  fptr_CheckLagServer = nullptr;
  // "Normal" is its privilege text, yet a client runs it with no context to ask.
  EXPECT_EQ(PingRecorder::calls, 1);
  EXPECT_EQ(PingRecorder::caller, nullptr);
  EXPECT_EQ(PingRecorder::seen, std::vector<std::string>{"77"});
  // A call meant for the zone is not run by a client.
  EXPECT_EQ(LagRecorder::calls, 0);
}
