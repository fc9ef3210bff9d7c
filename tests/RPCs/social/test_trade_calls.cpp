// Trade between two players: invitations, offers, acceptance and the servers' influence
// reservations.
#include <gtest/gtest.h>

#include "CharacterCallTestSupport.h"
#include "RPCs/social/TradeCalls.h"

using namespace Zez;
using namespace Zez::Qen;
using charactercalltest::int64Bytes;
using rpctest::admission;
using rpctest::callHeader;
using rpctest::expectRoundTripTagged;
using rpctest::hexBytes;

class TradeCallsTest : public charactercalltest::CharacterCallsTest {};

TEST_F(TradeCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int Z = qenEnums::Zone, C = qenEnums::Client, M = qenEnums::Mission;
  rpctest::expectTableMatches(
      {
          {"RequestTrade", 0x3032E64B, Z, false, "qenControlledZoneObjectRef, int64", "Normal"},
          {"TradeInvitationReceived", 0xBA29B088, C, false, "qenControlledZoneObjectRef, string &, int32", "Normal"},
          {"AcceptTradeInvitation", 0x7D74F2BE, Z, false, "qenControlledZoneObjectRef", "Normal"},
          {"RejectTradeInvitation", 0xACFB230A, Z, false, "qenControlledZoneObjectRef", "Normal"},
          {"TradeInvitationCancelled", 0xEA1AA09D, C, false, "int64", "Normal"},
          {"SetMoneyInTrade", 0xCE84C479, Z, false, "int64", "Normal"},
          {"SetInfluenceInTrade", 0x4DFAED31, M, false, "int64, int64", "Normal"},
          {"VerifiedInfluenceInTrade", 0x21C45415, Z, true, "int64, int64", ""},
          {"UnReserveInfluenceInTrade", 0xD37A3935, M, true, "int64", ""},
          {"TradeReservedInfluence", 0x9D9BA9F2, M, true, "int32, int32, int64, int64", ""},
          {"AcceptTradeTransaction", 0xB1B8EEAE, Z, false, "int32, qenEnums::INV_DESTINATION", "Normal"},
          {"InvalidTradeVersion", 0x779E26FB, C, false, "qenControlledZoneObjectRef", "Normal"},
          {"CancelTradeTransaction", 0xE8B80389, Z, false, "", "Normal"},
          {"ResetInfluenceTradeCooldown", 0x1639253C, M, false, "string &", "GeneralWrite"},
      },
      kTradeCallIds);
}

TEST_F(TradeCallsTest, ValuesFollowTheHeaderInSignatureOrder) {
  const std::string avatarId = int64Bytes(avatar->getId());
  charactercalltest::expectBytes({
      {"no offered unit is the id -1", rpctest::sendCall<RequestTrade>(target(), int64_t{-1}),
       callHeader(0x3032E64B) + " " + avatarId + " FF FF FF FF FF FF FF FF"},
      {"inviter, unit name, amount", rpctest::sendCall<TradeInvitationReceived>(target(), "rum", 0),
       callHeader(0xBA29B088) + " " + avatarId + " 03 00 72 75 6D 00 00 00 00"},
      {"the header alone", rpctest::sendCall<CancelTradeTransaction>(), callHeader(0xE8B80389)},
      {"the destination as its value", rpctest::sendCall<AcceptTradeTransaction>(3, qenEnums::INV_PICKUP),
       callHeader(0xB1B8EEAE) + " 03 00 00 00 02 00 00 00"},
      {"an empty text is its length 0", rpctest::sendCall<ResetInfluenceTradeCooldown>(""),
       callHeader(0x1639253C) + " 00 00"},
      {"influence, then the partner's owner",
       rpctest::sendCall<SetInfluenceInTrade>(int64_t{250}, int64_t{0x0000000200000001}),
       callHeader(0x4DFAED31) + " FA 00 00 00 00 00 00 00 01 00 00 00 02 00 00 00"},
  });
}

TEST_F(TradeCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTripTagged<RequestTrade>(target(), int64_t{-1});
  expectRoundTripTagged<RequestTrade>(target(), int64_t{0x0000000500000007});
  expectRoundTripTagged<TradeInvitationReceived>(target(), "item_rum_name", 12);
  expectRoundTripTagged<TradeInvitationReceived>(target(), "", -1);
  expectRoundTripTagged<AcceptTradeInvitation>(target());
  expectRoundTripTagged<RejectTradeInvitation>(target());
  expectRoundTripTagged<TradeInvitationCancelled>(INT64_MIN);
  expectRoundTripTagged<SetMoneyInTrade>(int64_t{-1});
  expectRoundTripTagged<SetMoneyInTrade>(int64_t{INT32_MAX} + 1);
  expectRoundTripTagged<SetInfluenceInTrade>(int64_t{0}, INT64_MAX);
  expectRoundTripTagged<VerifiedInfluenceInTrade>(int64_t{1}, int64_t{-1});
  expectRoundTripTagged<UnReserveInfluenceInTrade>(int64_t{0x0102030405060708});
  expectRoundTripTagged<TradeReservedInfluence>(-1, 2, int64_t{3}, int64_t{-4});
  expectRoundTripTagged<AcceptTradeTransaction>(0, qenEnums::INV_SELF);
  expectRoundTripTagged<AcceptTradeTransaction>(-1, qenEnums::INV_WAREHOUSE);
  expectRoundTripTagged<InvalidTradeVersion>(target());
  expectRoundTripTagged<CancelTradeTransaction>();
  expectRoundTripTagged<ResetInfluenceTradeCooldown>("Anne Bonny 30");
}

TEST_F(TradeCallsTest, AMissingPartnerIsSkippedByTheServerAndLoggedByTheClient) {
  using charactercalltest::expectMissingObjectDropped;
  using charactercalltest::nullLine;
  using charactercalltest::skipLine;
  expectMissingObjectDropped<RequestTrade>(rpctest::sendCall<RequestTrade>(target(), int64_t{-1}), 6, stranger->getId(),
                                           skipLine("RequestTrade"), LogSevInfo);
  expectMissingObjectDropped<AcceptTradeInvitation>(rpctest::sendCall<AcceptTradeInvitation>(target()), 6,
                                                    character->getId(), skipLine("AcceptTradeInvitation"), LogSevInfo);
  expectMissingObjectDropped<RejectTradeInvitation>(rpctest::sendCall<RejectTradeInvitation>(target()), 6,
                                                    stranger->getId(), skipLine("RejectTradeInvitation"), LogSevInfo);
  expectMissingObjectDropped<TradeInvitationReceived>(rpctest::sendCall<TradeInvitationReceived>(target(), "rum", 1), 6,
                                                      stranger->getId(), nullLine("TradeInvitationReceived"),
                                                      LogSevAssert);
  expectMissingObjectDropped<InvalidTradeVersion>(rpctest::sendCall<InvalidTradeVersion>(target()), 6,
                                                  accolade->getId(), nullLine("InvalidTradeVersion"), LogSevAssert);
}

TEST_F(TradeCallsTest, ANullPartnerIsNotSent) {
  const qenControlledZoneObject* none = nullptr;
  RequestTrade{}(none, -1);
  TradeInvitationReceived{}(none, "rum", 1);
  AcceptTradeInvitation{}(none);
  RejectTradeInvitation{}(none);
  InvalidTradeVersion{}(none);
  EXPECT_EQ(rpctest::sentCount(), 0u);
  charactercalltest::expectNullRefused({"RequestTrade", "TradeInvitationReceived", "AcceptTradeInvitation",
                                        "RejectTradeInvitation", "InvalidTradeVersion"});
}

TEST_F(TradeCallsTest, PlayersTradeButOnlyServersMoveInfluence) {
  rpctest::expectAdmission({
      admission<RequestTrade>(rpctest::sendCall<RequestTrade>(target(), int64_t{-1}), true, true, false),
      admission<AcceptTradeInvitation>(rpctest::sendCall<AcceptTradeInvitation>(target()), true, true, false),
      admission<RejectTradeInvitation>(rpctest::sendCall<RejectTradeInvitation>(target()), true, true, false),
      admission<SetMoneyInTrade>(rpctest::sendCall<SetMoneyInTrade>(int64_t{1}), true, true, false),
      admission<SetInfluenceInTrade>(rpctest::sendCall<SetInfluenceInTrade>(int64_t{1}, int64_t{2}), true, true, false),
      admission<AcceptTradeTransaction>(rpctest::sendCall<AcceptTradeTransaction>(1, qenEnums::INV_SELF), true, true,
                                        false),
      admission<CancelTradeTransaction>(rpctest::sendCall<CancelTradeTransaction>(), true, true, false),
      admission<ResetInfluenceTradeCooldown>(rpctest::sendCall<ResetInfluenceTradeCooldown>("a"), false, true, false),
      admission<VerifiedInfluenceInTrade>(rpctest::sendCall<VerifiedInfluenceInTrade>(int64_t{1}, int64_t{2}), false,
                                          true, false),
      admission<UnReserveInfluenceInTrade>(rpctest::sendCall<UnReserveInfluenceInTrade>(int64_t{1}), false, true,
                                           false),
      admission<TradeReservedInfluence>(rpctest::sendCall<TradeReservedInfluence>(1, 2, int64_t{3}, int64_t{4}), false,
                                        true, false),
      // The client-bound calls test nothing, whatever their privilege text says.
      admission<TradeInvitationReceived>(rpctest::sendCall<TradeInvitationReceived>(target(), "rum", 1), true, true,
                                         true),
      admission<TradeInvitationCancelled>(rpctest::sendCall<TradeInvitationCancelled>(int64_t{1}), true, true, true),
      admission<InvalidTradeVersion>(rpctest::sendCall<InvalidTradeVersion>(target()), true, true, true),
  });
}
