// Chat through the chat server: organisation, direct, named-channel and system lines, the away
// state, and the notices that belong to that chat.
#include <gtest/gtest.h>

#include "RPCs/social/ChatChannelCalls.h"
#include "RpcCallTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::admission;
using rpctest::callHeader;
using rpctest::expectRoundTripTagged;
using rpctest::hexBytes;

class ChatChannelCallsTest : public rpctest::CallTableTest {
 protected:
  void SetUp() override {
    speaker = qenCharacterNameInfo::_instantiateRef();
    speaker->setDbName("mary read");
    speaker->setMarkedUpFullName("Mary Read");
    noSpeaker = qenCharacterNameInfo::_instantiateRef();
  }
  igSmartPointer<qenCharacterNameInfo> speaker, noSpeaker;
};

TEST_F(ChatChannelCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int H = qenEnums::Chat, C = qenEnums::Client;
  rpctest::expectTableMatches(
      {
          {"SendOrgChat", 0xB04CA591, H, false, "qenEnums::OrgType, string &", "Normal"},
          {"OrgChatReceived", 0x5B596FFA, C, false, "qenEnums::OrgType, qenCharacterNameInfoRef, string &", ""},
          {"SendDirectChat", 0x2969BA45, H, false, "string &, string &", "IgnoreFrozen"},
          {"DirectChatResult", 0xE8C91213, C, false, "Error, string &, string &", ""},
          {"SendNamedChannelChat", 0xCFDA9E1F, H, false, "string &, string &", "Normal"},
          {"NamedChannelChatReceived", 0x9C866CA0, C, false,
           "string &, qenCharacterNameInfoRef, qenEnums::Nation, string &", ""},
          {"SendSystemChat", 0x262D4C47, H, false, "string &", "SystemChat"},
          {"SystemChannelReceived", 0xCCA3974B, C, false, "string &, string &", ""},
          {"UpdateAFK", 0x65708D7C, H, false, "bool", "Normal"},
          {"ChatStatusChanged", 0x4516B343, C, false, "string &, bool", ""},
          {"ShowChatFilteredMessage", 0x54CD2629, C, false, "string &, string &", ""},
          {"ChatResult", 0x15674353, C, false, "Error", ""},
      },
      kChatChannelCallIds);
}

TEST_F(ChatChannelCallsTest, ASocietyLineIsTheBytesTheChatServerReads) {
  EXPECT_EQ(hexBytes(rpctest::sendCall<SendOrgChat>(qenEnums::ORG_SOCIETY, "hi")),
            callHeader(0xB04CA591) + " 01 00 00 00 02 00 68 69");
  // With type tags: b before the kind, e before the id and the type, i before the text.
  const std::string tagged = rpctest::taggedForm<SendOrgChat>(qenEnums::ORG_SOCIETY, "hi");
  EXPECT_EQ(hexBytes(tagged), "01 62 01 65 91 A5 4C B0 65 01 00 00 00 69 02 00 68 69");
  const auto seen = rpctest::receiveCall<SendOrgChat>(tagged);
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(*seen, (std::vector<std::string>{"1", "\"hi\""}));

  EXPECT_EQ(hexBytes(rpctest::sendCall<UpdateAFK>(false)), callHeader(0x65708D7C) + " 00");
  std::string away = rpctest::sendCall<UpdateAFK>(false);
  away.back() = '\x80';
  const auto afk = rpctest::receiveCall<UpdateAFK>(away);
  ASSERT_TRUE(afk.has_value());
  EXPECT_EQ(*afk, std::vector<std::string>{"true"});
}

TEST_F(ChatChannelCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTripTagged<SendOrgChat>(qenEnums::ORG_GROUP, "to the boats");
  expectRoundTripTagged<SendOrgChat>(qenEnums::ORG_SOCIETY, "");
  // The receiving side drops types it does not know; the call carries them all the same.
  expectRoundTripTagged<OrgChatReceived>(static_cast<qenEnums::OrgType>(2), speaker.get(), "x");
  expectRoundTripTagged<OrgChatReceived>(qenEnums::ORG_SOCIETY, noSpeaker.get(), "");
  expectRoundTripTagged<SendDirectChat>("Anne Bonny", "meet at Tortuga");
  expectRoundTripTagged<DirectChatResult>(ErrorCode::None, "Anne Bonny", "meet at Tortuga");
  expectRoundTripTagged<DirectChatResult>(ErrorCode::UChatUnknownCharacter, "anne@elsewhere", "hi");
  expectRoundTripTagged<SendNamedChannelChat>("Trade", "WTS 12 cannon");
  expectRoundTripTagged<NamedChannelChatReceived>("area", speaker.get(), qenEnums::FRANCE, "Ahoy");
  expectRoundTripTagged<SendSystemChat>("Server restart in 5 minutes");
  expectRoundTripTagged<SystemChannelReceived>("", "Server restart in 5 minutes");
  expectRoundTripTagged<UpdateAFK>(true);
  expectRoundTripTagged<UpdateAFK>(false);
  expectRoundTripTagged<ChatStatusChanged>("anne@tortuga", true);
  expectRoundTripTagged<ChatStatusChanged>("Anne Bonny", false);
  expectRoundTripTagged<ShowChatFilteredMessage>("ProfanityFiltered", "****");
  expectRoundTripTagged<ChatResult>(ErrorCode::None);
  expectRoundTripTagged<ChatResult>(ErrorCode::OrgNotMember);
}

TEST_F(ChatChannelCallsTest, EachCallRunsOnlyWhereItsSenderMayCallIt) {
  rpctest::expectAdmission({
      admission<SendOrgChat>(rpctest::sendCall<SendOrgChat>(qenEnums::ORG_GROUP, "hi"), true, true, false),
      admission<UpdateAFK>(rpctest::sendCall<UpdateAFK>(true), true, true, false),
      // Privileges the plain context does not grant: the chat server's context decides.
      admission<SendDirectChat>(rpctest::sendCall<SendDirectChat>("Anne", "hi"), false, true, false),
      admission<SendSystemChat>(rpctest::sendCall<SendSystemChat>("hi"), false, true, false),
      admission<NamedChannelChatReceived>(
          rpctest::sendCall<NamedChannelChatReceived>("Area", speaker.get(), qenEnums::SPAIN, "hi"), true, true, true),
      admission<ChatResult>(rpctest::sendCall<ChatResult>(ErrorCode::None), true, true, true),
  });
}
