// The membership of a group or a society: invitations, leaving, leader requests and their
// refusals, the membership repair and the servers' block on group invitations.
#include <gtest/gtest.h>

#include "RPCs/social/OrgMembershipCalls.h"
#include "RpcCallTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::admission;
using rpctest::callHeader;
using rpctest::expectRoundTripTagged;
using rpctest::hexBytes;

namespace orgMembershipCallsTest {

class OrgMembershipCallsTest : public rpctest::CallTableTest {};

TEST_F(OrgMembershipCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int H = qenEnums::Chat, C = qenEnums::Client;
  rpctest::expectTableMatches(
      {
          {"InviteToOrg", 0x2AD253AB, H, false, "qenEnums::OrgType, string &", "Normal"},
          {"OrgInviteFailed", 0xA7460545, C, false, "qenEnums::OrgType, string &, Error", ""},
          {"OrgInvitationReceived", 0xF0474C1B, C, false, "string &, qenEnums::OrgType, string &", ""},
          {"AcceptOrg", 0x2A6EF7D7, H, false, "qenEnums::OrgType", "Normal"},
          {"LeaveOrg", 0x81140FEC, H, false, "qenEnums::OrgType", "Normal"},
          {"OrgInvitationRevoked", 0xB50D5CC7, C, false, "qenEnums::OrgType", ""},
          {"KickFromOrg", 0x452DE4C0, H, false, "qenEnums::OrgType, string &", "Normal"},
          {"OrgKickFailed", 0x8FC521E8, C, false, "qenEnums::OrgType, Error", ""},
          {"OrgPromote", 0x53B5B380, H, false, "qenEnums::OrgType, string &", "Normal"},
          {"OrgPromoteFailed", 0x7CAFA09D, C, false, "qenEnums::OrgType, Error", "Normal"},
          {"OrgDemote", 0x037A5F77, H, false, "qenEnums::OrgType, string &", "Normal"},
          {"OrgDemoteFailed", 0x278AD3A5, C, false, "qenEnums::OrgType, string &, Error", ""},
          {"DisbandOrg", 0x0707CECB, H, false, "qenEnums::OrgType", "Normal"},
          {"DisbandOrgFailed", 0x521347F7, C, false, "qenEnums::OrgType, Error", ""},
          {"FixMySocietyMembership", 0x8B86B34E, H, false, "string &", "Normal"},
          {"StartGroupInviteBlock", 0xC1EE9981, H, true, "float", ""},
          {"CancelGroupInviteBlock", 0xEBE25090, H, true, "", ""},
      },
      kOrgMembershipCallIds);
}

TEST_F(OrgMembershipCallsTest, AnInvitationIsTheTypeThenTheName) {
  EXPECT_EQ(hexBytes(rpctest::sendCall<InviteToOrg>(qenEnums::ORG_SOCIETY, "abc")),
            callHeader(0x2AD253AB) + " 01 00 00 00 03 00 61 62 63");
  // Tagged: 'e' before the type, 'i' before the name.
  EXPECT_EQ(hexBytes(rpctest::taggedForm<InviteToOrg>(qenEnums::ORG_SOCIETY, "abc").substr(8)),
            "65 01 00 00 00 69 03 00 61 62 63");
  // An empty name is a zero length and no text.
  EXPECT_EQ(hexBytes(rpctest::taggedForm<KickFromOrg>(qenEnums::ORG_GROUP, "").substr(8)), "65 00 00 00 00 69 00 00");
  EXPECT_EQ(hexBytes(rpctest::sendCall<CancelGroupInviteBlock>()), callHeader(0xEBE25090));
  EXPECT_EQ(hexBytes(rpctest::sendCall<StartGroupInviteBlock>(1.5f)), callHeader(0xC1EE9981) + " 00 00 C0 3F");
}

TEST_F(OrgMembershipCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTripTagged<InviteToOrg>(qenEnums::ORG_GROUP, "Anne Bonny");
  expectRoundTripTagged<OrgInviteFailed>(qenEnums::ORG_SOCIETY, "Anne Bonny", ErrorCode::OrgFull);
  expectRoundTripTagged<OrgInvitationReceived>("Calico Jack", qenEnums::ORG_SOCIETY, "Brethren of the Coast");
  expectRoundTripTagged<AcceptOrg>(qenEnums::ORG_SOCIETY);
  expectRoundTripTagged<LeaveOrg>(qenEnums::ORG_GROUP);
  expectRoundTripTagged<OrgInvitationRevoked>(qenEnums::ORG_UNKNOWN);
  expectRoundTripTagged<OrgInvitationRevoked>(qenEnums::ORG_TYPE_MAX);
  expectRoundTripTagged<KickFromOrg>(qenEnums::ORG_GROUP, "");
  expectRoundTripTagged<OrgKickFailed>(qenEnums::ORG_GROUP, ErrorCode::OrgNotLeader);
  expectRoundTripTagged<OrgPromote>(qenEnums::ORG_GROUP, "Mary Read");
  expectRoundTripTagged<OrgPromoteFailed>(qenEnums::ORG_SOCIETY, ErrorCode::OrgNotMember);
  expectRoundTripTagged<OrgDemote>(qenEnums::ORG_SOCIETY, "Mary Read");
  expectRoundTripTagged<OrgDemoteFailed>(qenEnums::ORG_GROUP, "Mary Read", ErrorCode::OrgAlreadyMember);
  expectRoundTripTagged<DisbandOrg>(qenEnums::ORG_GROUP);
  expectRoundTripTagged<DisbandOrgFailed>(qenEnums::ORG_GROUP, ErrorCode::OrgNotLeader);
  expectRoundTripTagged<FixMySocietyMembership>("  please, fix it ");
  expectRoundTripTagged<StartGroupInviteBlock>(-0.25f);
  expectRoundTripTagged<CancelGroupInviteBlock>();
}

TEST_F(OrgMembershipCallsTest, RequestsNeedAPlayerAndRefusalsRunOnAnyClient) {
  rpctest::expectAdmission({
      admission<InviteToOrg>(rpctest::sendCall<InviteToOrg>(qenEnums::ORG_GROUP, "a"), true, true, false),
      admission<LeaveOrg>(rpctest::sendCall<LeaveOrg>(qenEnums::ORG_GROUP), true, true, false),
      admission<FixMySocietyMembership>(rpctest::sendCall<FixMySocietyMembership>("x"), true, true, false),
      // Only another server starts or cancels a block.
      admission<StartGroupInviteBlock>(rpctest::sendCall<StartGroupInviteBlock>(1.0f), false, true, false),
      admission<CancelGroupInviteBlock>(rpctest::sendCall<CancelGroupInviteBlock>(), false, true, false),
      // Its privilege text reads "Normal", but a call to the client tests none.
      admission<OrgPromoteFailed>(rpctest::sendCall<OrgPromoteFailed>(qenEnums::ORG_GROUP, ErrorCode::OrgFull), true,
                                  true, true),
      admission<OrgKickFailed>(rpctest::sendCall<OrgKickFailed>(qenEnums::ORG_GROUP, ErrorCode::OrgFull), true, true,
                               true),
  });
}

}  // namespace orgMembershipCallsTest
