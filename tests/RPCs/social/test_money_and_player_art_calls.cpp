// Money and skill points, respecs, the zone registries, player-made images and the account name
// behind a ship or avatar.
#include <gtest/gtest.h>

#include "CharacterCallTestSupport.h"
#include "RPCs/social/MoneyAndPlayerArtCalls.h"

using namespace Zez;
using namespace Zez::Qen;
using charactercalltest::int64Bytes;
using rpctest::admission;
using rpctest::callHeader;
using rpctest::expectRoundTripTagged;
using rpctest::hexBytes;

class MoneyAndPlayerArtCallsTest : public charactercalltest::CharacterCallsTest {};

TEST_F(MoneyAndPlayerArtCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int Z = qenEnums::Zone, C = qenEnums::Client;
  rpctest::expectTableMatches(
      {
          {"AddMoneyToCharacter", 0x9AB4A90C, Z, false, "qenCharacterRef, int32, qenEnums::CURRENCY_TYPE",
           "CharacterWrite"},
          {"Respec", 0x8B1F9795, Z, false, "bool", "CharacterWrite"},
          {"ZoneRegistryModify", 0x8907248F, Z, false, "int32, string &, int32, qenEnums::PROPREG_TYPE",
           "CharacterWrite"},
          {"ZoneRegistryReport", 0x433D6AB2, Z, false, "int32, qenEnums::PROPREG_TYPE", "CharacterRead"},
          {"ZoneRegistryRemove", 0xE24881CA, Z, false, "int32, string &, qenEnums::PROPREG_TYPE", "CharacterWrite"},
          {"ZoneRegistryClear", 0xA180475A, Z, false, "int32, qenEnums::PROPREG_TYPE", "CharacterWrite"},
          {"BuyPlayerArt", 0x396CF367, Z, false, "int32, string &, string &, qenEnums::PlayerArtType, int32",
           "PlayerArtBuy"},
          {"BanPlayerArt", 0xF9AB06CF, Z, false, "string &, string &", "PlayerArtBan"},
          {"UnbanPlayerArt", 0x2C262C99, Z, false, "string &", "PlayerArtBan"},
          {"GetAccountName", 0x56303E0F, Z, false, "qenControlledZoneObjectRef", "CharacterRead"},
          {"GetAccountNameClient", 0xA43CABD1, C, false, "qenControlledZoneObjectRef, string &", ""},
      },
      kMoneyAndPlayerArtCallIds);
}

TEST_F(MoneyAndPlayerArtCallsTest, ValuesFollowTheHeaderInSignatureOrder) {
  const std::string characterId = int64Bytes(character->getId());
  const std::string avatarId = int64Bytes(avatar->getId());
  charactercalltest::expectBytes({
      {"a negative amount unchanged, then the currency",
       rpctest::sendCall<AddMoneyToCharacter>(character.get(), -250, qenEnums::GOLD),
       callHeader(0x9AB4A90C) + " " + characterId + " 06 FF FF FF 03 00 00 00"},
      {"false is the byte 0", rpctest::sendCall<Respec>(false), callHeader(0x8B1F9795) + " 00"},
      {"true is the byte 1", rpctest::sendCall<Respec>(true), callHeader(0x8B1F9795) + " 01"},
      {"id, name, value, registry", rpctest::sendCall<ZoneRegistryModify>(7, "gold", -1, qenEnums::PR_CHARACTER),
       callHeader(0x8907248F) + " 07 00 00 00 04 00 67 6F 6C 64 FF FF FF FF 05 00 00 00"},
      {"the image's number, type, file, kind and 1",
       rpctest::sendCall<BuyPlayerArt>(-1, "Sail", "s/abcx.png", qenEnums::PAT_Sail, 1),
       callHeader(0x396CF367) +
           " FF FF FF FF 04 00 53 61 69 6C 0A 00 73 2F 61 62 63 78 2E 70 6E 67 01 00 00 00 01 00 00 00"},
      {"an empty reason is its length 0", rpctest::sendCall<BanPlayerArt>("abc12", ""),
       callHeader(0xF9AB06CF) + " 05 00 61 62 63 31 32 00 00"},
      {"the object by its id", rpctest::sendCall<GetAccountName>(target()), callHeader(0x56303E0F) + " " + avatarId},
      {"the object, then the account", rpctest::sendCall<GetAccountNameClient>(target(), "anne"),
       callHeader(0xA43CABD1) + " " + avatarId + " 04 00 61 6E 6E 65"},
  });
}

TEST_F(MoneyAndPlayerArtCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTripTagged<AddMoneyToCharacter>(character.get(), INT32_MIN, qenEnums::AVATAR_SKILL_POINTS);
  expectRoundTripTagged<Respec>(true);
  expectRoundTripTagged<Respec>(false);
  expectRoundTripTagged<ZoneRegistryModify>(-1, "", INT32_MAX, qenEnums::PR_ZONE);
  expectRoundTripTagged<ZoneRegistryReport>(0x0302, qenEnums::PR_PLAYER);
  expectRoundTripTagged<ZoneRegistryRemove>(12, "visits", qenEnums::PR_HOUSING);
  expectRoundTripTagged<ZoneRegistryClear>(12, qenEnums::PR_UNKNOWN);
  expectRoundTripTagged<BuyPlayerArt>(42, "PlayerFlag", "flags\\usr042.png", qenEnums::PAT_Flag, 1);
  expectRoundTripTagged<BanPlayerArt>("usr042", "Banned from within game.");
  expectRoundTripTagged<UnbanPlayerArt>("usr042");
  expectRoundTripTagged<GetAccountName>(target());
  expectRoundTripTagged<GetAccountNameClient>(target(), "");
}

TEST_F(MoneyAndPlayerArtCallsTest, AnyNonzeroByteIsARespecOfEverything) {
  std::string bytes = rpctest::sendCall<Respec>(true);
  bytes.back() = '\x02';
  EXPECT_EQ(rpctest::receiveCall<Respec>(bytes), (std::vector<std::string>{"true"}));
}

TEST_F(MoneyAndPlayerArtCallsTest, AnObjectTheServerDoesNotHoldSkipsTheCall) {
  using charactercalltest::expectMissingObjectDropped;
  using charactercalltest::skipLine;
  expectMissingObjectDropped<AddMoneyToCharacter>(
      rpctest::sendCall<AddMoneyToCharacter>(character.get(), 100, qenEnums::GOLD), 6, stranger->getId(),
      skipLine("AddMoneyToCharacter"), LogSevInfo);
  // A controlled object is not a character either.
  LogCapture::clear();
  EXPECT_FALSE(rpctest::receiveCall<AddMoneyToCharacter>(charactercalltest::withId(
      rpctest::sendCall<AddMoneyToCharacter>(character.get(), 1, qenEnums::GOLD), 6, avatar->getId())));
  EXPECT_TRUE(LogCapture::contains(skipLine("AddMoneyToCharacter"))) << LogCapture::dump();
  EXPECT_FALSE(LogCapture::has("Invalid NULL argument")) << LogCapture::dump();

  expectMissingObjectDropped<GetAccountName>(rpctest::sendCall<GetAccountName>(target()), 6, stranger->getId(),
                                             skipLine("GetAccountName"), LogSevInfo);
  expectMissingObjectDropped<GetAccountNameClient>(rpctest::sendCall<GetAccountNameClient>(target(), "anne"), 6,
                                                   accolade->getId(), skipLine("GetAccountNameClient"), LogSevInfo);
}

TEST_F(MoneyAndPlayerArtCallsTest, ANullObjectIsNotSent) {
  AddMoneyToCharacter{}(nullptr, 5, qenEnums::GOLD);
  GetAccountName{}(nullptr);
  GetAccountNameClient{}(nullptr, "anne");
  EXPECT_EQ(rpctest::sentCount(), 0u);
  charactercalltest::expectNullRefused({"AddMoneyToCharacter", "GetAccountName", "GetAccountNameClient"});
}

TEST_F(MoneyAndPlayerArtCallsTest, OnlyGameMastersAndServersMayCallThem) {
  rpctest::expectAdmission({
      admission<AddMoneyToCharacter>(rpctest::sendCall<AddMoneyToCharacter>(character.get(), 1, qenEnums::GOLD), false,
                                     true, false),
      admission<Respec>(rpctest::sendCall<Respec>(true), false, true, false),
      admission<ZoneRegistryModify>(rpctest::sendCall<ZoneRegistryModify>(1, "a", 2, qenEnums::PR_PLAYER), false, true,
                                    false),
      admission<ZoneRegistryReport>(rpctest::sendCall<ZoneRegistryReport>(1, qenEnums::PR_PLAYER), false, true, false),
      admission<ZoneRegistryRemove>(rpctest::sendCall<ZoneRegistryRemove>(1, "a", qenEnums::PR_PLAYER), false, true,
                                    false),
      admission<ZoneRegistryClear>(rpctest::sendCall<ZoneRegistryClear>(1, qenEnums::PR_PLAYER), false, true, false),
      admission<BuyPlayerArt>(rpctest::sendCall<BuyPlayerArt>(1, "a", "b", qenEnums::PAT_Flag, 1), false, true, false),
      admission<BanPlayerArt>(rpctest::sendCall<BanPlayerArt>("a", ""), false, true, false),
      admission<UnbanPlayerArt>(rpctest::sendCall<UnbanPlayerArt>("a"), false, true, false),
      admission<GetAccountName>(rpctest::sendCall<GetAccountName>(target()), false, true, false),
      // The answer to the client tests nothing.
      admission<GetAccountNameClient>(rpctest::sendCall<GetAccountNameClient>(target(), "anne"), true, true, true),
  });
}
