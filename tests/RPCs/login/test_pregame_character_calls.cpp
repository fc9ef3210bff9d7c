// The login server's pre-game calls: nation, creation, deletion, selection, names, idle state
// and the notices after log-in.
#include <gtest/gtest.h>

#include "RPCs/login/PregameCharacterCalls.h"
#include "RpcCallTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::callHeader;
using rpctest::expectRoundTrip;
using rpctest::hexBytes;

class PregameCharacterCallsTest : public rpctest::CallTableTest {
 protected:
  void SetUp() override {
    look = qenAvatarDesc::_instantiateRef();
    const int16_t pieces[] = {3, -1, 7};
    const int16_t textures[] = {0, 2, -1};
    const uint32_t primaries[] = {0xFF0000FFu, 0, 0x00FF00FFu};
    const uint32_t secondaries[] = {0, 0x12345678u, 0};
    look->init("female_pirate", pieces, textures, primaries, secondaries, 3);
    look->setGlow(true);
    plain = qenAvatarDesc::_instantiateRef();

    description = qenStringKeyDesc::create("CHARCREATE_ERR_NameTaken", true, false);
    description->addStringLiteral("NAME", "Anne");
    noDescription = qenStringKeyDesc::create("", false, false);
  }
  igSmartPointer<qenAvatarDesc> look, plain;
  igSmartPointer<qenStringKeyDesc> description, noDescription;
};

TEST_F(PregameCharacterCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int L = qenEnums::Login, C = qenEnums::Client;
  rpctest::expectTableMatches(
      {
          {"SetActiveNation", 0x64D839C7, L, false, "qenEnums::Nation", "Normal"},
          {"CreateCharacter", 0x9BF2EAD2, L, false,
           "string &, string &, int32, qenEnums::Nation, qenEnums::CAREER, qenEnums::GENDER, qenAvatarDescRef, bool",
           "Normal"},
          {"DeleteCharacter", 0x56F53263, L, false, "int64", "Normal"},
          {"SelectCharacterLogin", 0xDFA9BE66, L, false, "int64, uint16", "Normal"},
          {"RequestRandomName", 0x0696458F, L, false, "qenEnums::GENDER, qenEnums::Nation", "Normal"},
          {"RandomName", 0x35F2A565, C, false, "string &, string &", ""},
          {"RequestValidateName", 0xC28AF9C9, L, false, "string &, string &, int32, qenEnums::GENDER", "Normal"},
          {"ValidateNameResponse", 0xC2B9533B, C, false, "string &, string &, qenStringKeyDescRef, Error", ""},
          {"InitialClientData", 0xFCFF2CBB, C, false, "bool, string &", ""},
          {"DatabaseServerConfig", 0xD1A5844A, C, false, "int32", ""},
          {"UpdatePlayerIdle", 0x8BD21188, L, false, "bool", "Normal"},
      },
      kPregameCharacterCallIds);
}

TEST_F(PregameCharacterCallsTest, TheClientsRequestsAreTheBytesTheServerReads) {
  // The preference is 32 bits; the call carries its low 16: 70000 arrives as 4464.
  EXPECT_EQ(hexBytes(rpctest::sendCall<SelectCharacterLogin>(int64_t{1001}, static_cast<uint16_t>(70000))),
            callHeader(0xDFA9BE66) + " E9 03 00 00 00 00 00 00 70 11");
  // The game master's check knows neither declension nor gender.
  EXPECT_EQ(hexBytes(rpctest::sendCall<RequestValidateName>("Ann", "Bo", -1, qenEnums::GENDER_UNKNOWN)),
            callHeader(0xC28AF9C9) + " 03 00 41 6E 6E 02 00 42 6F FF FF FF FF FF FF FF FF");
  // The appearance sits seventh, written by its own pack; the last flag is one byte.
  CPackedData lookBytes(64);
  look->pack(&lookBytes);
  EXPECT_EQ(hexBytes(rpctest::sendCall<CreateCharacter>("A", "B", -1, qenEnums::PIRATE, qenEnums::CAREER_PRIVATEER,
                                                        qenEnums::FEMALE, look.get(), false)),
            callHeader(0x9BF2EAD2) + " 01 00 41 01 00 42 FF FF FF FF 03 00 00 00 02 00 00 00 01 00 00 00 " +
                hexBytes(lookBytes.data() + 1, lookBytes.size() - 1) + " 00");
}

TEST_F(PregameCharacterCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  for (auto nation : {qenEnums::ENGLAND, qenEnums::SPAIN, qenEnums::FRANCE, qenEnums::PIRATE})
    expectRoundTrip<SetActiveNation>(nation);
  // The appearance arrives taken over: its name and glow byte as sent.
  expectRoundTrip<CreateCharacter>("Anne", "Bonny", 2, qenEnums::PIRATE, qenEnums::CAREER_UNKNOWN, qenEnums::FEMALE,
                                   look.get(), false);
  expectRoundTrip<CreateCharacter>("", "", -1, qenEnums::ENGLAND, qenEnums::CAREER_UNKNOWN, qenEnums::MALE, plain.get(),
                                   true);
  expectRoundTrip<DeleteCharacter>(int64_t{-1});
  expectRoundTrip<SelectCharacterLogin>(int64_t{1001}, uint16_t{65535});
  expectRoundTrip<SelectCharacterLogin>(int64_t{1001}, uint16_t{4464});
  expectRoundTrip<RequestRandomName>(qenEnums::GENDER_UNKNOWN, qenEnums::SPAIN);
  expectRoundTrip<RandomName>("Diego", "de la Vega");
  expectRoundTrip<RequestValidateName>("Anne", "Bonny", 3, qenEnums::FEMALE);
  expectRoundTrip<ValidateNameResponse>("Anne", "Bonny", description.get(), ErrorCode::LoginAccountExists);
  expectRoundTrip<ValidateNameResponse>("Anne", "Bonny", noDescription.get(), ErrorCode::None);
  expectRoundTrip<InitialClientData>(true, "wallet=1;currency=USD");
  expectRoundTrip<InitialClientData>(false, "");
  expectRoundTrip<DatabaseServerConfig>(42);
  expectRoundTrip<UpdatePlayerIdle>(true);
  expectRoundTrip<UpdatePlayerIdle>(false);
}
