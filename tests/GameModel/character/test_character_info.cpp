// Character infos: the exact packed bytes of a list, the round trip, an empty list, and how a
// character fills an info (sharing its captain's descriptor; without a captain, its own parts).
#include <string>

#include "CharacterTestSupport.h"
#include "GameModel/character/qenCharacterInfo.h"
#include "ModelBase/accounts/qenCharacterNameInfo.h"
#include "tests/BaseKit/data/PackedBytes.h"

using namespace Zez;
using namespace Zez::Qen;

namespace characterInfoTest {

igSmartPointer<qenCharacterInfo> sampleInfo() {
  igSmartPointer<qenCharacterInfo> info = qenCharacterInfo::_instantiateRef();
  info->setFirstName("Al");
  info->setLastName("Bo");
  info->setDeclensionId(2);
  info->setLocation("T");
  info->setCharacterID(7);
  info->setLevel(5);
  info->setNation(qenEnums::FRANCE);
  info->setCareer(qenEnums::CAREER_PRIVATEER);
  info->setGender(qenEnums::FEMALE);
  info->setHonor(qenEnums::HONOR_LOW);
  info->setCreationTime(0x0102030405060708);
  info->setStructureSlotsUsed(3);
  const int16_t pieces[] = {6};
  const uint32_t colours[] = {0xFF336699u};
  info->getAvatarDesc()->init("Female", pieces, pieces, colours, colours, 1);
  return info;
}

// The descriptor's wire form, as a tagged body without its header byte.
std::string descriptorHex(const qenAvatarDesc* desc) {
  CPackedData body;
  body.setDebug(true);
  desc->pack(&body);
  return hexOf(body.data() + 1, body.size() - 1);
}

TEST_F(CharacterTest, AnInfoListPacksItsCountThenEachInfosFieldsAndDescriptor) {
  igSmartPointer<qenCharacterInfoList> list = qenCharacterInfoList::_instantiateRef();
  igSmartPointer<qenCharacterInfo> info = sampleInfo();
  info->_markedUpFullName = "<b>Al Bo</b>";
  list->append(info.get());
  EXPECT_EQ(list->getCharacterCount(), 1);

  CPackedData data;
  data.setDebug(true);
  list->pack(&data);
  const std::string expected =
      "01 "                                      // header: tagged
      "64 01 00 "                                // one info
      "69 02 00 41 6C "                          // first name
      "69 02 00 42 6F "                          // last name
      "69 05 00 41 6C 20 42 6F "                 // full name
      "68 04 00 00 00 02 00 00 00 "              // declension
      "69 01 00 54 "                             // location
      "68 08 00 00 00 07 00 00 00 00 00 00 00 "  // character id
      "68 04 00 00 00 05 00 00 00 "              // level
      "68 04 00 00 00 02 00 00 00 "              // nation
      "68 04 00 00 00 02 00 00 00 "              // career
      "68 04 00 00 00 01 00 00 00 "              // gender
      "68 04 00 00 00 1E 00 00 00 "              // age
      "68 04 00 00 00 FF FF FF FF "              // honour
      "68 08 00 00 00 08 07 06 05 04 03 02 01 "  // creation time
      "68 04 00 00 00 03 00 00 00 "              // structure slots
      + descriptorHex(info->getAvatarDesc());
  EXPECT_EQ(hexOf(data.data(), data.size()), expected);

  // Read back: every packed field, the descriptor but its gender, no marked-up names.
  CPackedData reader(data.data(), static_cast<int>(data.size()));
  igSmartPointer<qenCharacterInfoList> copy = qenCharacterInfoList::_instantiateRef();
  copy->unpack(&reader);
  EXPECT_EQ(reader.GetGetIndex(), data.size());
  ASSERT_EQ(copy->getCharacterCount(), 1);
  qenCharacterInfo* back = copy->get(0);
  EXPECT_STREQ(back->getFullName(), "Al Bo");
  EXPECT_STREQ(back->getLocation(), "T");
  EXPECT_EQ(back->getCharacterID(), 7);
  EXPECT_EQ(back->getHonor(), qenEnums::HONOR_LOW);
  EXPECT_EQ(back->getCreationTime(), 0x0102030405060708);
  EXPECT_EQ(back->getStructureSlotsUsed(), 3);
  EXPECT_TRUE(*back->getAvatarDesc() == *info->getAvatarDesc());
  EXPECT_STREQ(back->_markedUpFullName.c_str() ? back->_markedUpFullName.c_str() : "", "");
}

TEST_F(CharacterTest, EmptyListsAndMissingNamesPackAsZeroCounts) {
  igSmartPointer<qenCharacterInfoList> list = qenCharacterInfoList::_instantiateRef();
  CPackedData data;
  data.setDebug(true);
  list->pack(&data);
  EXPECT_EQ(hexOf(data.data(), data.size()), "01 64 00 00");

  igSmartPointer<qenCharacterInfo> info = sampleInfo();
  info->_firstName = nullptr;
  CPackedData one;
  info->pack(&one);
  CPackedData reader(one.data(), static_cast<int>(one.size()));
  igSmartPointer<qenCharacterInfo> back = qenCharacterInfo::_instantiateRef();
  back->unpack(&reader);
  EXPECT_STREQ(back->getFirstName() ? back->getFirstName() : "", "");
  EXPECT_STREQ(back->getLastName(), "Bo");
  EXPECT_EQ(reader.GetGetIndex(), one.size());
}

TEST_F(CharacterTest, AFilledInfoSharesTheCaptainsDescriptorAndTakesItsIdentity) {
  igSmartPointer<qenCharacter> character = makeCharacter();
  character->setLocalId(44);
  character->setName("Grace", "O'Malley");
  character->setGender(qenEnums::MALE);
  character->setDeclensionId(3);
  character->setCreationTime(1234);
  character->setLandmarkName("Port Royal");
  qenCaptainInfo* captain = character->getCaptainInfo();
  captain->setGender(qenEnums::FEMALE);
  captain->setLevel(31);
  captain->setNation(qenEnums::SPAIN);
  captain->setCareer(qenEnums::CAREER_NAVY);
  captain->setHonor(qenEnums::HONOR_HIGH);
  captain->setAge(44);
  const int16_t pieces[] = {1};
  const uint32_t colours[] = {0xFF000000u};
  captain->getAvatarDesc()->init("Female", pieces, pieces, colours, colours, 1);
  igSmartPointer<qenCharPortPresence> port = qenCharPortPresence::_instantiateRef();
  igSmartPointer<qenEconStructure> shop = qenEconStructure::_instantiateRef();
  igSmartPointer<qenEconStructureDeedType> deed = qenEconStructureDeedType::_instantiateRef();  // one slot
  shop->setDeedType(deed.get());
  port->getStructureList()->append(shop.get(), true);
  character->getPortPresenceList()->append(port.get(), true);

  igSmartPointer<qenCharacterInfo> info = qenCharacterInfo::_instantiateRef();
  character->populateCharInfo(info.get());
  EXPECT_EQ(info->getAvatarDesc(), captain->getAvatarDesc()) << "shared, not copied";
  EXPECT_STREQ(info->getFirstName(), "Grace");
  EXPECT_STREQ(info->getFullName(), "Grace O'Malley");
  EXPECT_EQ(info->getCharacterID(), character->getId());
  EXPECT_EQ(info->getGender(), qenEnums::FEMALE) << "the captain's gender wins";
  EXPECT_EQ(info->getLevel(), 31);
  EXPECT_EQ(info->getNation(), qenEnums::SPAIN);
  EXPECT_EQ(info->getCareer(), qenEnums::CAREER_NAVY);
  EXPECT_EQ(info->getHonor(), qenEnums::HONOR_HIGH);
  EXPECT_EQ(info->getAge(), 44);
  EXPECT_EQ(info->getDeclensionId(), 3);
  EXPECT_EQ(info->getCreationTime(), 1234);
  EXPECT_STREQ(info->getLocation(), "Port Royal");
  EXPECT_EQ(info->getStructureSlotsUsed(), 1);
  captain->getAvatarDesc()->setPiece(0, 12);
  EXPECT_EQ(info->getAvatarDesc()->getPiece(0), 12);

  igSmartPointer<qenCharacterNameInfo> name = qenCharacterNameInfo::_instantiateRef();
  character->populateCharNameInfo(name.get());
  EXPECT_STREQ(name->getDbName(), "Grace O'Malley");
  EXPECT_STRNE(name->getMarkedUpFullName(), "");
}

TEST_F(CharacterTest, WithoutACaptainAnInfoGetsTheCharactersOwnPartsAndAnAssert) {
  igSmartPointer<qenCharacter> character = makeCharacter();
  character->setCaptainInfo(nullptr);
  character->setName("Anne", "Bonny");
  character->setGender(qenEnums::FEMALE);
  igSmartPointer<qenCharacterInfo> info = qenCharacterInfo::_instantiateRef();
  qenAvatarDesc* own = info->getAvatarDesc();
  character->populateCharInfo(info.get());
  EXPECT_EQ(info->getAvatarDesc(), own);
  EXPECT_STREQ(info->getFullName(), "Anne Bonny");
  EXPECT_EQ(info->getGender(), qenEnums::FEMALE);
  EXPECT_EQ(info->getLevel(), -1);
  EXPECT_EQ(LogCapture::count(LogSevAssert), 1) << log.dump();
}

}  // namespace characterInfoTest
