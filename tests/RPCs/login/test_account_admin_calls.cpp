// Game masters' account administration and the login server's upkeep.
#include <gtest/gtest.h>

#include "RPCs/login/AccountAdminCalls.h"
#include "RpcCallTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::callHeader;
using rpctest::expectRoundTrip;
using rpctest::hexBytes;

class AccountAdminCallsTest : public rpctest::CallTableTest {};

TEST_F(AccountAdminCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int L = qenEnums::Login, C = qenEnums::Client;
  rpctest::expectTableMatches(
      {
          {"RequestCharacterInfo", 0x35F34CC1, L, false, "string &", "CharacterRead"},
          {"BootAll", 0x7A7CA3CF, L, false, "", "BootAll"},
          {"Boot", 0xEECDC784, L, false, "string &, bool", "Boot"},
          {"AuthBootAccount", 0x3650317B, L, true, "string &", ""},
          {"BootAccount", 0xACE208B4, L, true, "int", ""},
          {"Ban", 0x6F6EB0DD, L, false, "string &, bool, int32", "Ban"},
          {"LoginFlagUser", 0xEF964F4D, L, false, "string &, string &", "FlagUser"},
          {"LoginUnflagUser", 0x2C9747E8, L, false, "string &", "FlagUser"},
          {"LoginFlagFailed", 0xD9DF019C, L, true, "string &, int, Error", ""},
          {"CharacterReattach", 0x5C15B8CA, L, false, "string &", "CharacterWrite"},
          {"CharacterSwitchAccounts", 0xAFA254C9, L, false, "int, string &, int", "CharacterWrite"},
          {"RepairAccountNameMappings", 0xB19A6902, L, false, "int", "CharacterWrite"},
          {"RepairCharacterNameMapping", 0x3597BBFE, L, false, "string &", "CharacterWrite"},
          {"StealCharacter", 0xD46C907F, L, false, "string &", "CharacterWrite"},
          {"ReturnCharacter", 0xF7A795B1, L, false, "", "CharacterWrite"},
          {"StealCharacterFailed", 0xD4EC92B4, C, false, "int32", "Normal"},
          {"ClearCharacterThief", 0xDA437898, L, false, "int32", "CharacterWrite"},
          {"SetLoginServerLogLevel", 0xECCA0F7A, L, false, "string &, string &", "ServerMaintenance"},
          {"LoginObjectReport", 0x7B1D83D1, L, false, "uint32", "CharacterRead"},
          {"LeakLoginCharacter", 0xC5127F62, L, false, "bool", "Debug"},
          {"UnLeakLoginCharacter", 0x378859A4, L, false, "", "Debug"},
          {"CrashTransferServer", 0x1B2E5C5A, L, false, "", "Debug"},
      },
      kAccountAdminCallIds);
}

TEST_F(AccountAdminCallsTest, CommandsCallsAreTheBytesTheLoginServerReads) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string expected;
  };
  const Case cases[] = {
      {"lifting a ban", rpctest::sendCall<Ban>("someone", true, 0),
       callHeader(0x6F6EB0DD) + " 07 00 73 6F 6D 65 6F 6E 65 01 00 00 00 00"},
      {"a ban of an account without a name", rpctest::sendCall<Ban>("", true, 5),
       callHeader(0x6F6EB0DD) + " 00 00 01 05 00 00 00"},
      {"no argument", rpctest::sendCall<BootAll>(), callHeader(0x7A7CA3CF)},
      {"an unsigned count", rpctest::sendCall<LoginObjectReport>(10u), callHeader(0x7B1D83D1) + " 0A 00 00 00"},
      {"ids around a name", rpctest::sendCall<CharacterSwitchAccounts>(1, "x", -1),
       callHeader(0xAFA254C9) + " 01 00 00 00 01 00 78 FF FF FF FF"},
  };
  for (const Case& c : cases) EXPECT_EQ(hexBytes(c.bytes), c.expected) << c.what;
}

TEST_F(AccountAdminCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTrip<RequestCharacterInfo>("Anne Bonny");
  expectRoundTrip<BootAll>();
  expectRoundTrip<Boot>("Anne Bonny", false);
  expectRoundTrip<Boot>("anne", true);
  expectRoundTrip<AuthBootAccount>("anne");
  expectRoundTrip<BootAccount>(1001);
  expectRoundTrip<Ban>("Anne Bonny", false, 3);
  expectRoundTrip<LoginFlagUser>("anne", "");
  expectRoundTrip<LoginFlagUser>("anne", "gold farming, twice");
  expectRoundTrip<LoginUnflagUser>("anne");
  expectRoundTrip<LoginFlagFailed>("anne", 4, ErrorCode::LoginBadPlayerID);
  expectRoundTrip<CharacterReattach>("Anne Bonny");
  expectRoundTrip<CharacterSwitchAccounts>(1001, "Anne Bonny", 1002);
  expectRoundTrip<RepairAccountNameMappings>(1001);
  expectRoundTrip<RepairCharacterNameMapping>("Anne Bonny");
  expectRoundTrip<StealCharacter>("Anne Bonny");
  expectRoundTrip<ReturnCharacter>();
  expectRoundTrip<StealCharacterFailed>(static_cast<int32_t>(ErrorCode::LoginOnline));
  expectRoundTrip<ClearCharacterThief>(1001);
  expectRoundTrip<SetLoginServerLogLevel>("Login", "Assert");
  expectRoundTrip<LoginObjectReport>(0u);
  expectRoundTrip<LoginObjectReport>(0xFFFFFFFFu);
  expectRoundTrip<LeakLoginCharacter>(true);
  expectRoundTrip<LeakLoginCharacter>(false);
  expectRoundTrip<UnLeakLoginCharacter>();
  expectRoundTrip<CrashTransferServer>();
}

TEST_F(AccountAdminCallsTest, AGameMastersCallsLeaveThroughTheConnectionAndTheServersOnesDoNot) {
  Boot{}("Anne Bonny", false);
  CrashTransferServer{}();
  EXPECT_EQ(rpctest::sentCount(), 2u);
  BootAccount{}(1001);
  LoginFlagFailed{}("anne", 1, ErrorCode::None);
  EXPECT_EQ(rpctest::sentCount(), 2u);
  EXPECT_TRUE(log.contains("CGeneratedRpc: Server-only RPC calls must have a context. BootAccount.")) << log.dump();
}
