// The connection server's character list, the results of creating and deleting a character, a
// failed selection, and the servers' selection calls.
#include <gtest/gtest.h>

#include "RPCs/login/CharacterSelectionCalls.h"
#include "RpcCallTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::callHeader;
using rpctest::expectRoundTrip;
using rpctest::hexBytes;

class CharacterSelectionCallsTest : public rpctest::CallTableTest {
 protected:
  void SetUp() override {
    characters = qenCharacterInfoList::_instantiateRef();
    const char* names[][2] = {{"Anne", "Bonny"}, {"Jack", "Rackham"}};
    for (int i = 0; i < 2; ++i) {
      igSmartPointer<qenCharacterInfo> info = qenCharacterInfo::_instantiateRef();
      info->setFirstName(names[i][0]);
      info->setLastName(names[i][1]);
      info->setCharacterID(int64_t{1000} + i);
      info->setLevel(10 * (i + 1));
      info->setNation(i == 0 ? qenEnums::PIRATE : qenEnums::SPAIN);
      info->setGender(i == 0 ? qenEnums::FEMALE : qenEnums::MALE);
      info->getAvatarDesc()->setDatabaseName(i == 0 ? "female_pirate" : "male_spain");
      characters->append(info.get());
    }
    noCharacters = qenCharacterInfoList::_instantiateRef();

    nations = qenNationInfo::_instantiateRef();
    nations->setDefaultNation(qenEnums::FRANCE);
    nations->setUnderPopulatedNation(qenEnums::SPAIN, true);
    nations->setUnderPopulatedNation(qenEnums::PIRATE, true);
    noNations = qenNationInfo::_instantiateRef();

    properties = qenBuffer::_instantiateRef();
    properties->setString("props");
    account = qenAccountMgrBase::_instantiateRef();
    account->setActiveNation(qenEnums::PIRATE);
    account->setCharacterSlots(4);
    account->setAccountProperties(properties.get());

    selected = qenServerCharacterInfo::_instantiateRef();
    selected->setFirstName("Mary");
    selected->setLastName("Read");
    selected->setCharacterID(int64_t{1} << 40);
    selected->setLocation("Tortuga");
    selected->setDeclensionId(-1);

    description = qenStringKeyDesc::create("CHARCREATE_ERR_LoginNoNewCharacters", true, false);
    description->addStringLiteral("NAME", "Anne");
  }
  igSmartPointer<qenCharacterInfoList> characters, noCharacters;
  igSmartPointer<qenNationInfo> nations, noNations;
  igSmartPointer<qenBuffer> properties;
  igSmartPointer<qenAccountMgrBase> account;
  igSmartPointer<qenServerCharacterInfo> selected;
  igSmartPointer<qenStringKeyDesc> description;
};

TEST_F(CharacterSelectionCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int C = qenEnums::Client, N = qenEnums::Connection;
  rpctest::expectTableMatches(
      {
          {"CharacterList", 0x85500AE0, C, false,
           "int64, qenCharacterInfoListRef, int32, int64, bool, qenNationInfoRef, qenEnums::Nation, bool, qenBufferRef",
           "Normal"},
          {"SetCharacterSelection", 0x07416AEC, N, true,
           "int32, qenAccountMgrBaseRef, qenCharacterInfoListRef, int32, string &, string &, qenNationInfoRef, bool",
           ""},
          {"UpdatePermissions", 0xB1C346D9, N, true, "int32, qenAccountMgrBaseRef", ""},
          {"CreateSuccess", 0x1484300B, C, false, "int64", ""},
          {"CreateFailed", 0xAA9FAA78, C, false, "Error, qenStringKeyDescRef", ""},
          {"DeleteFailed", 0xABD7A079, C, false, "Error, qenStringKeyDescRef", ""},
          {"ConnectionDeleteCharacter", 0x014F7AE9, N, true, "int32, int64", ""},
          {"ConnectionRenameCharacter", 0x9148571D, N, true, "int32, int64, string &, string &", ""},
          {"SelectCharacterConnection", 0x55580C6E, N, true,
           "int32, qenServerCharacterInfoRef, string &, int32, int64, string &, string &, int32, int64, string &, "
           "float, "
           "float, float, qenAccountMgrBaseRef",
           ""},
          {"FailedSelectCharacter", 0x9BB32F28, C, false, "Error", ""},
      },
      kCharacterSelectionCallIds);
}

TEST_F(CharacterSelectionCallsTest, TheCharacterListIsWrittenInSignatureOrder) {
  auto packed = [](auto* record) {
    CPackedData p(64);
    record->pack(&p);
    return hexBytes(p.data() + 1, p.size() - 1);  // after the header byte
  };
  // The nation information: the default nation and one flag per player nation.
  EXPECT_EQ(packed(nations.get()), "02 00 00 00 00 01 00 01");

  const std::string bytes = rpctest::sendCall<CharacterList>(int64_t{-2}, characters.get(), 4, int64_t{-1}, true,
                                                             nations.get(), qenEnums::PIRATE, false, properties.get());
  EXPECT_EQ(hexBytes(bytes), callHeader(0x85500AE0) + " FE FF FF FF FF FF FF FF " + packed(characters.get()) +
                                 " 04 00 00 00 FF FF FF FF FF FF FF FF 01 " + packed(nations.get()) +
                                 " 03 00 00 00 00 " + packed(properties.get()));
  // Two characters, each with its appearance after its record.
  EXPECT_EQ(packed(characters.get()).substr(0, 5), "02 00");
}

TEST_F(CharacterSelectionCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTrip<CharacterList>(int64_t{123456789012}, characters.get(), 4, int64_t{1001}, true, nations.get(),
                                 qenEnums::PIRATE, true, properties.get());
  // An empty account with no free slot: the client decides what that means.
  expectRoundTrip<CharacterList>(int64_t{1}, noCharacters.get(), 0, int64_t{-1}, false, noNations.get(),
                                 qenEnums::UNKNOWN_NATION, false, properties.get());
  expectRoundTrip<SetCharacterSelection>(17, account.get(), characters.get(), 2, "eu-1", "", nations.get(), true);
  expectRoundTrip<UpdatePermissions>(17, account.get());
  expectRoundTrip<CreateSuccess>(int64_t{1002});
  expectRoundTrip<CreateFailed>(ErrorCode::LoginNoNewCharacters, description.get());
  expectRoundTrip<DeleteFailed>(ErrorCode::LoginOnline, description.get());
  expectRoundTrip<ConnectionDeleteCharacter>(17, int64_t{1001});
  expectRoundTrip<ConnectionRenameCharacter>(17, int64_t{1001}, "Mary", "Read");
  expectRoundTrip<SelectCharacterConnection>(17, selected.get(), "Tortuga", 3, int64_t{-9}, "dock", "", -1,
                                             int64_t{1} << 50, "spawn", 1.5f, -20.0f, 3e5f, account.get());
  expectRoundTrip<FailedSelectCharacter>(ErrorCode::LoginNoCharacter);
}

TEST_F(CharacterSelectionCallsTest, TheListArrivesAsFreshRecordsWithTheirAppearances) {
  static igSmartPointer<qenCharacterInfoList> s_got;
  static igSmartPointer<qenNationInfo> s_nations;
  fptr_CharacterList = [](qenContextObj*, int64_t, igSmartPointer<qenCharacterInfoList> list, int32_t, int64_t, bool,
                          igSmartPointer<qenNationInfo> nationInfo, qenEnums::Nation, bool, igSmartPointer<qenBuffer>) {
    s_got = list;
    s_nations = nationInfo;
  };
  const std::string bytes = rpctest::sendCall<CharacterList>(int64_t{1}, characters.get(), 4, int64_t{-1}, false,
                                                             nations.get(), qenEnums::PIRATE, false, properties.get());
  igSmartPointer<qenContextObj> client = qenContextObj::_instantiateRef();
  rpctest::receiveOn(client.get(), bytes);
  fptr_CharacterList = nullptr;
  ASSERT_TRUE(s_got);
  ASSERT_EQ(s_got->getCharacterCount(), 2);
  EXPECT_NE(s_got.get(), characters.get());
  EXPECT_EQ(s_got->get(1)->getCharacterID(), 1001);
  EXPECT_STREQ(s_got->get(1)->getLastName(), "Rackham");
  EXPECT_STREQ(s_got->get(0)->getAvatarDesc()->getDatabaseName(), "female_pirate");
  ASSERT_TRUE(s_nations);
  EXPECT_EQ(s_nations->getDefaultNation(), qenEnums::FRANCE);
  EXPECT_FALSE(s_nations->getUnderPopulatedNation(qenEnums::ENGLAND));
  EXPECT_TRUE(s_nations->getUnderPopulatedNation(qenEnums::SPAIN));
  EXPECT_FALSE(s_nations->getUnderPopulatedNation(qenEnums::FRANCE));
  EXPECT_TRUE(s_nations->getUnderPopulatedNation(qenEnums::PIRATE));
  s_got = nullptr;
  s_nations = nullptr;
}
