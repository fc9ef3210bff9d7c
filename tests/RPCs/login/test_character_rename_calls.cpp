// Game masters' renames, clearing an active nation, and the login server's part of paid renames
// and nation switches.
#include <gtest/gtest.h>

#include "RPCs/login/CharacterRenameCalls.h"
#include "RpcCallTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::callHeader;
using rpctest::expectRoundTrip;
using rpctest::hexBytes;

class CharacterRenameCallsTest : public rpctest::CallTableTest {};

TEST_F(CharacterRenameCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int L = qenEnums::Login, C = qenEnums::Client, Z = qenEnums::Zone;
  rpctest::expectTableMatches(
      {
          {"PreCharacterRename", 0xE2E564CA, L, false, "string &", "CharacterWrite"},
          {"PreCharacterRenameResponse", 0x4B5A92C7, C, false, "string &, qenEnums::GENDER, qenEnums::Nation",
           "Normal"},
          {"CharacterRename", 0xDF6DEA27, L, false, "string &, string &, string &", "CharacterWrite"},
          {"CharacterRenameResponse", 0x8FC6A3B2, C, false, "string &, Error, qenStringKeyDescRef", "Normal"},
          {"SRExecuteCharacterRename", 0xF1A2C110, L, true, "string &, string &, int32, int64", ""},
          {"SRExecuteCharacterRenameResponse", 0xE6048148, Z, true, "Error, int64", ""},
          {"ClearActiveNation", 0xB6B93FF8, L, false, "int64", "CharacterWrite"},
          {"SRExecuteActiveNationSwitch", 0x61E9C5FA, L, true, "int64", ""},
          {"SRExecuteActiveNationSwitchResponse", 0x4BF93D86, Z, true, "Error, int64", ""},
      },
      kCharacterRenameCallIds);
}

TEST_F(CharacterRenameCallsTest, EnumerationsTravelAsFourBytes) {
  EXPECT_EQ(hexBytes(rpctest::sendCall<PreCharacterRenameResponse>("A", qenEnums::FEMALE, qenEnums::PIRATE)),
            callHeader(0x4B5A92C7) + " 01 00 41 01 00 00 00 03 00 00 00");
  // A character id of 32 bits widened with its sign.
  EXPECT_EQ(hexBytes(rpctest::sendCall<ClearActiveNation>(int64_t{int32_t{-5}})),
            callHeader(0xB6B93FF8) + " FB FF FF FF FF FF FF FF");
}

TEST_F(CharacterRenameCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  igSmartPointer<qenStringKeyDesc> description = qenStringKeyDesc::create("CHARCREATE_ERR_LoginOnline", true, false);
  description->addStringLiteral("NAME", "Anne Bonny");
  igSmartPointer<qenStringKeyDesc> nothing = qenStringKeyDesc::create("", false, false);

  expectRoundTrip<PreCharacterRename>("Anne Bonny");
  for (auto gender : {qenEnums::MALE, qenEnums::FEMALE, qenEnums::GENDER_UNKNOWN})
    expectRoundTrip<PreCharacterRenameResponse>("Anne Bonny", gender, qenEnums::ENGLAND);
  expectRoundTrip<PreCharacterRenameResponse>("Anne Bonny", qenEnums::FEMALE, qenEnums::UNKNOWN_NATION);
  expectRoundTrip<CharacterRename>("Anne Bonny", "Mary", "Read");
  expectRoundTrip<CharacterRenameResponse>("Anne Bonny", ErrorCode::LoginOnline, description.get());
  expectRoundTrip<CharacterRenameResponse>("Anne Bonny", ErrorCode::None, nothing.get());
  expectRoundTrip<SRExecuteCharacterRename>("Mary", "Read", 2, int64_t{77});
  expectRoundTrip<SRExecuteCharacterRenameResponse>(ErrorCode::None, int64_t{77});
  expectRoundTrip<ClearActiveNation>(int64_t{-5});
  expectRoundTrip<SRExecuteActiveNationSwitch>(int64_t{77});
  expectRoundTrip<SRExecuteActiveNationSwitchResponse>(ErrorCode::LoginOnline, int64_t{-77});
}
