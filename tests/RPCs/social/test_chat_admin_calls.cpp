// The game masters' administration of chat: look-ups, snooping and its reports, mutes, tells,
// the chat server's log level and the universal chat service's log-in.
#include <gtest/gtest.h>

#include "RPCs/social/ChatAdminCalls.h"
#include "RpcCallTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::admission;
using rpctest::callHeader;
using rpctest::expectRoundTripTagged;
using rpctest::hexBytes;

class ChatAdminCallsTest : public rpctest::CallTableTest {};

TEST_F(ChatAdminCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int H = qenEnums::Chat, C = qenEnums::Client, L = qenEnums::Login;
  rpctest::expectTableMatches(
      {
          {"ShowChatInfo", 0x2A5315A1, H, false, "string &", "CharacterRead"},
          {"ShowSocietyInfo", 0xB0EDA407, H, false, "string &, bool, bool", "GeneralRead"},
          {"Snoop", 0xEEF353BE, H, false, "string &, bool", "Snoop"},
          {"ForwardSnoopStreamChat", 0x7B9E4BC6, H, true, "string &, string &, string &", ""},
          {"ForwardSnoopEmoteChat", 0x254D63EC, H, true, "string &, string &", ""},
          {"SetSnoopingLogin", 0x17120671, L, true, "bool", ""},
          {"StartSnoopResponse", 0xDED8A09B, C, false, "int32, string &", ""},
          {"SnoopLogout", 0x0C5D1C36, C, false, "int32", ""},
          {"SnoopStreamChat", 0xD33C509B, C, false, "int32, string &, string &, string &", ""},
          {"SnoopDirectChat", 0x432E5A00, C, false, "int32, string &, string &, string &", ""},
          {"SnoopEmoteChat", 0xAEEBE28D, C, false, "int32, string &, string &", ""},
          {"SnoopLocationChange", 0xF4D3018D, C, false, "int32, string &", ""},
          {"Mute", 0x9FCD4C6C, L, false, "string &, int64", "GMTell"},
          {"AllowTell", 0x2FE90B51, H, false, "string &, int32, bool", "GMTell"},
          {"AllowTellAll", 0x29A24C12, H, false, "int32, bool", "GMTell"},
          {"SetChatServerLogLevel", 0x1C739222, H, false, "string &, string &", "ServerMaintenance"},
          {"UChatLogin", 0xB8F07786, H, false, "int, string &", "Debug"},
          {"UChatLogout", 0xCFC9C431, H, false, "", "Debug"},
      },
      kChatAdminCallIds);
}

TEST_F(ChatAdminCallsTest, AMuteCarriesItsWholeTime) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string expected;
  };
  const Case cases[] = {
      {"0 lifts the mute", rpctest::sendCall<Mute>("x", int64_t{0}),
       callHeader(0x9FCD4C6C) + " 01 00 78 00 00 00 00 00 00 00 00"},
      {"the high word too", rpctest::sendCall<Mute>("x", int64_t{0x0000000165A0BC00}),
       callHeader(0x9FCD4C6C) + " 01 00 78 00 BC A0 65 01 00 00 00"},
      {"the header alone", rpctest::sendCall<UChatLogout>(), callHeader(0xCFC9C431)},
      {"an empty target", rpctest::sendCall<SnoopEmoteChat>(3, "wave", ""),
       callHeader(0xAEEBE28D) + " 03 00 00 00 04 00 77 61 76 65 00 00"},
      {"two flags in the order sent", rpctest::sendCall<ShowSocietyInfo>("Brethren", true, false),
       callHeader(0xB0EDA407) + " 08 00 42 72 65 74 68 72 65 6E 01 00"},
  };
  for (const Case& c : cases) EXPECT_EQ(hexBytes(c.bytes), c.expected) << c.what;
}

TEST_F(ChatAdminCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTripTagged<ShowChatInfo>("Anne Bonny");
  expectRoundTripTagged<ShowSocietyInfo>("Brethren of the Coast", true, false);
  expectRoundTripTagged<ShowSocietyInfo>("Brethren of the Coast", false, true);
  expectRoundTripTagged<Snoop>("Anne Bonny", true);
  expectRoundTripTagged<Snoop>("Anne Bonny", false);
  expectRoundTripTagged<ForwardSnoopStreamChat>("Society", "Anne Bonny", "ahoy");
  expectRoundTripTagged<ForwardSnoopEmoteChat>("wave", "");
  expectRoundTripTagged<SetSnoopingLogin>(true);
  expectRoundTripTagged<StartSnoopResponse>(7, "Anne Bonny");
  expectRoundTripTagged<SnoopLogout>(7);
  expectRoundTripTagged<SnoopStreamChat>(7, "LiveEvents", "Anne Bonny", "ahoy");
  expectRoundTripTagged<SnoopDirectChat>(-7, "Anne Bonny", "Mary Read", "psst");
  expectRoundTripTagged<SnoopEmoteChat>(7, "wave", "");
  expectRoundTripTagged<SnoopLocationChange>(7, "loc_tortuga");
  expectRoundTripTagged<Mute>("Anne Bonny", int64_t{0x0000000165A0BC00});
  expectRoundTripTagged<Mute>("Anne Bonny", int64_t{0});
  expectRoundTripTagged<AllowTell>("Anne Bonny", 90, false);
  expectRoundTripTagged<AllowTell>("Anne Bonny", 0, true);
  expectRoundTripTagged<AllowTellAll>(600, false);
  expectRoundTripTagged<UChatLogin>(INT32_MIN, "anne");
  expectRoundTripTagged<UChatLogout>();
  expectRoundTripTagged<SetChatServerLogLevel>("Chat", "Warning");
}

TEST_F(ChatAdminCallsTest, EachCallRunsOnlyWhereItsSenderMayCallIt) {
  // None of the game masters' privileges is granted by a plain context.
  rpctest::expectAdmission({
      admission<ShowChatInfo>(rpctest::sendCall<ShowChatInfo>("Anne"), false, true, false),
      admission<ShowSocietyInfo>(rpctest::sendCall<ShowSocietyInfo>("B", true, false), false, true, false),
      admission<Snoop>(rpctest::sendCall<Snoop>("Anne", true), false, true, false),
      admission<Mute>(rpctest::sendCall<Mute>("Anne", int64_t{1}), false, true, false),
      admission<AllowTellAll>(rpctest::sendCall<AllowTellAll>(60, false), false, true, false),
      admission<SetChatServerLogLevel>(rpctest::sendCall<SetChatServerLogLevel>("Chat", "Info"), false, true, false),
      admission<UChatLogout>(rpctest::sendCall<UChatLogout>(), false, true, false),
      admission<ForwardSnoopEmoteChat>(rpctest::sendCall<ForwardSnoopEmoteChat>("wave", "x"), false, true, false),
      admission<SetSnoopingLogin>(rpctest::sendCall<SetSnoopingLogin>(true), false, true, false),
      admission<SnoopLogout>(rpctest::sendCall<SnoopLogout>(7), true, true, true),
  });
}
