// A society's message of the day and information text, renames, and the influence given to,
// pledged by, shown for and awarded to a society.
#include <gtest/gtest.h>

#include "RPCs/social/SocietyInfoCalls.h"
#include "RpcCallTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::admission;
using rpctest::callHeader;
using rpctest::expectRoundTripTagged;
using rpctest::hexBytes;

namespace societyInfoCallsTest {

class SocietyInfoCallsTest : public rpctest::CallTableTest {};

TEST_F(SocietyInfoCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int H = qenEnums::Chat, C = qenEnums::Client, Z = qenEnums::Zone;
  rpctest::expectTableMatches(
      {
          {"SocietySetMotd", 0xFC98DB75, H, false, "string &", "Normal"},
          {"SocietySetInfo", 0xE65C19BF, H, false, "string &", "Normal"},
          {"SocietySetInfoFailed", 0xA0406181, C, false, "Error", ""},
          {"SocietyRename", 0xF9A1D917, H, false, "string &, string &", "GeneralWrite"},
          {"SRExecuteSocietyRename", 0xD5E6846B, H, true, "string &, string &, int64", ""},
          {"SRExecuteSocietyRenameResponse", 0x570E40D1, Z, true, "Error, int64", ""},
          {"GmAddInfluenceSociety", 0x710CDF42, H, false, "string &, double", "GeneralWrite"},
          {"ShowInfluenceSociety", 0xA2806133, H, false, "string &", "GeneralRead"},
          {"DonateInfluenceRequest", 0x7707112D, H, false, "string &, double", "Normal"},
          {"DonateInfluenceZoneToChatConfirmation", 0xD07A788A, H, true, "int, double", ""},
          {"PledgeInfluence", 0x81FA7891, H, false, "string &, double", "Normal"},
          {"ResetPledgeCooldown", 0xCBEE4A25, H, false, "string &", "GeneralWrite"},
          {"ZoneToChatAddInfluenceSociety", 0x1424464D, H, true, "string &, double, string &", ""},
      },
      kSocietyInfoCallIds);
}

TEST_F(SocietyInfoCallsTest, TextsAndAmountsAreTheBytesTheirReadersExpect) {
  EXPECT_EQ(hexBytes(rpctest::sendCall<SocietySetMotd>("Hi")), "00 01 75 DB 98 FC 02 00 48 69");
  EXPECT_EQ(hexBytes(rpctest::sendCall<GmAddInfluenceSociety>("Ab", 100.0)),
            "00 01 42 DF 0C 71 02 00 41 62 00 00 00 00 00 00 59 40");
  // The confirmation's int32 comes before its double; the award's double sits between its texts.
  EXPECT_EQ(hexBytes(rpctest::taggedForm<DonateInfluenceZoneToChatConfirmation>(3, 1.0).substr(8)),
            "65 03 00 00 00 71 00 00 00 00 00 00 F0 3F");
  EXPECT_EQ(hexBytes(rpctest::taggedForm<ZoneToChatAddInfluenceSociety>("A", 1.0, "B").substr(8)),
            "69 01 00 41 71 00 00 00 00 00 00 F0 3F 69 01 00 42");
}

TEST_F(SocietyInfoCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTripTagged<SocietySetMotd>("Sail at dawn. \xC3\x89tretat by noon.");
  expectRoundTripTagged<SocietySetInfo>("");
  expectRoundTripTagged<SocietySetInfoFailed>(ErrorCode::NameHasProfanity);
  expectRoundTripTagged<SocietyRename>("Brethren", "Brethren of the Coast");
  expectRoundTripTagged<SRExecuteSocietyRename>("Brethren", "Coast", INT64_MIN);
  expectRoundTripTagged<SRExecuteSocietyRenameResponse>(ErrorCode::None, int64_t{0x123456789});
  expectRoundTripTagged<GmAddInfluenceSociety>("", -0.5);
  expectRoundTripTagged<ShowInfluenceSociety>("Brethren");
  expectRoundTripTagged<DonateInfluenceRequest>("Brethren", 1e18);
  expectRoundTripTagged<DonateInfluenceZoneToChatConfirmation>(-7, 250.0);
  expectRoundTripTagged<PledgeInfluence>("Anne Bonny", 0.0);
  expectRoundTripTagged<ResetPledgeCooldown>("Brethren");
  expectRoundTripTagged<ZoneToChatAddInfluenceSociety>("Brethren", 12.25, "port captured");
}

TEST_F(SocietyInfoCallsTest, APlayerReachesOnlyTheNormalCalls) {
  rpctest::expectAdmission({
      admission<SocietySetMotd>(rpctest::sendCall<SocietySetMotd>("a"), true, true, false),
      admission<SocietySetInfo>(rpctest::sendCall<SocietySetInfo>("a"), true, true, false),
      admission<DonateInfluenceRequest>(rpctest::sendCall<DonateInfluenceRequest>("a", 1.0), true, true, false),
      admission<PledgeInfluence>(rpctest::sendCall<PledgeInfluence>("a", 1.0), true, true, false),
      // The game master's calls need rights a player's context does not grant.
      admission<SocietyRename>(rpctest::sendCall<SocietyRename>("a", "b"), false, true, false),
      admission<GmAddInfluenceSociety>(rpctest::sendCall<GmAddInfluenceSociety>("a", 1.0), false, true, false),
      admission<ShowInfluenceSociety>(rpctest::sendCall<ShowInfluenceSociety>("a"), false, true, false),
      admission<ResetPledgeCooldown>(rpctest::sendCall<ResetPledgeCooldown>("a"), false, true, false),
      admission<SRExecuteSocietyRename>(rpctest::sendCall<SRExecuteSocietyRename>("a", "b", int64_t{1}), false, true,
                                        false),
      admission<ZoneToChatAddInfluenceSociety>(rpctest::sendCall<ZoneToChatAddInfluenceSociety>("a", 1.0, "b"), false,
                                               true, false),
      admission<SocietySetInfoFailed>(rpctest::sendCall<SocietySetInfoFailed>(ErrorCode::Generic), true, true, true),
  });
}

TEST_F(SocietyInfoCallsTest, ServerOnlyCallsDoNotLeaveWithoutAContext) {
  for (auto send : {+[] { SRExecuteSocietyRename{}("a", "b", int64_t{1}); },
                    +[] { SRExecuteSocietyRenameResponse{}(ErrorCode::None, int64_t{1}); },
                    +[] { DonateInfluenceZoneToChatConfirmation{}(1, 1.0); },
                    +[] { ZoneToChatAddInfluenceSociety{}("a", 1.0, "b"); }})
    send();
  EXPECT_EQ(rpctest::sentCount(), 0u);
  for (const char* name : {"SRExecuteSocietyRename", "SRExecuteSocietyRenameResponse",
                           "DonateInfluenceZoneToChatConfirmation", "ZoneToChatAddInfluenceSociety"})
    EXPECT_TRUE(log.contains(std::string("CGeneratedRpc: Server-only RPC calls must have a context. ") + name + "."))
        << name << "\n"
        << log.dump();
}

}  // namespace societyInfoCallsTest
