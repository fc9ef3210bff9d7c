// The captain's identity: names built from the plain or persona names, the marked-up caches,
// name descriptions, the represented faction, influence eligibility, the organisation slots,
// and the descriptor and organisation names that every packet carries before the fields.
#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/captain/qenCaptainInfo.h"
#include "GameModel/encounters/npcs/qenPersona.h"
#include "GameModel/ports/governance/qenGovernanceConfig.h"
#include "GameModelTestSupport.h"
#include "platform/phrasekit/Kv7.h"
#include "tests/BaseKit/text/StringKeyFixture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace captainInfoTest {

class CaptainTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
  }
};

using PersonaStrings = StringKeyScope;

igSmartPointer<qenCaptainInfo> captain(const char* first, const char* last, const char* persona = "",
                                       bool withNames = true) {
  igSmartPointer<qenCaptainInfo> c = qenCaptainInfo::_instantiateRef();
  c->setFirstName(first);
  c->setLastName(last);
  c->setPersonaName(persona);
  if (withNames) c->initNames();
  return c;
}

}  // namespace captainInfoTest

using namespace captainInfoTest;

TEST_F(CaptainTest, TheFullNameIsTrimmedAndTheDisplayNameFallsBackToThePersona) {
  struct Case {
    const char* first;
    const char* last;
    const char* persona;
    const char* full;
    const char* display;
  };
  const Case cases[] = {
      {"Wren", "Calloway", "", "Wren Calloway", "Wren Calloway"},
      {"Wren", "", "", "Wren", "Wren"},
      {"", "Calloway", "", "Calloway", "Calloway"},
      {"  Wren ", "Calloway\t", "", "Wren  Calloway", "Wren  Calloway"},
      {"", "", "", "", ""},
      {"", "", "Marlowe", "", "Marlowe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    // A persona captain's names come from the string-key manager (next test): none here.
    igSmartPointer<qenCaptainInfo> info = captain(c.first, c.last, c.persona, *c.persona == '\0');
    EXPECT_STREQ(info->getFullName() ? info->getFullName() : "", c.full);
    EXPECT_STREQ(info->getName() ? info->getName() : "", c.full);
    EXPECT_STREQ(info->getDisplayName(), c.display);
  }
}

TEST_F(CaptainTest, APersonaCaptainTakesItsNamesFromThePersonaKeys) {
  PersonaStrings strings;
  igSmartPointer<qenCaptainInfo> npc = captain("", "", "Marlowe");
  EXPECT_STREQ(npc->getFirstName(), "Wren");
  EXPECT_STREQ(npc->getLastName(), "Calloway");
  EXPECT_STREQ(npc->getFullName(), "Wren Calloway");

  // A persona captain that has a name of its own keeps it.
  igSmartPointer<qenCaptainInfo> named = captain("Ada", "", "Marlowe");
  EXPECT_STREQ(named->getFullName(), "Ada");
  EXPECT_STREQ(named->getLastName(), "");

  EXPECT_STREQ(qenPersona::getStringKeyHelper("Marlowe", qenPersona::TITLE).c_str(), "personas^Marlowe_Title");
  EXPECT_STREQ(qenPersona::getStringKeyHelper("Marlowe", qenPersona::NICKNAME).c_str(), "personas^Marlowe_Nickname");
  const std::string longName(400, 'x');
  EXPECT_EQ(std::string(qenPersona::getStringKeyHelper(longName.c_str(), qenPersona::FIRSTNAME).c_str()).size(), 255u);
}

TEST_F(CaptainTest, MarkedUpNamesAreCachedUntilRebuilt) {
  igSmartPointer<qenCaptainInfo> info = captain("Wren", "Calloway");
  EXPECT_STREQ(info->getMarkedUpFullName(true), "Wren Calloway");
  info->setFirstName("Ada");
  info->setLastName("Finch");
  EXPECT_STREQ(info->getMarkedUpFullName(true), "Wren Calloway");
  EXPECT_STREQ(info->getMarkedUpFirstName(), "Wren");
  EXPECT_STREQ(info->getMarkedUpFullName(false), "Ada Finch");
  EXPECT_STREQ(info->getMarkedUpFirstName(), "Ada");
}

TEST_F(CaptainTest, NameDescriptionsUseTheFullNameThePersonaKeysOrNothing) {
  igSmartPointer<qenStringKeyDesc> full = captain("Wren", "Calloway")->buildNameDesc();
  EXPECT_STREQ(full->getFormat(), "Wren Calloway");
  EXPECT_FALSE(full->getIsKey());
  EXPECT_FALSE(full->getIsFinal());

  igSmartPointer<qenStringKeyDesc> persona = captain("", "", "Marlowe", false)->buildNameDesc();
  EXPECT_STREQ(persona->getFormat(), "persona_first_last");
  EXPECT_TRUE(persona->getIsKey());
  EXPECT_FALSE(persona->getIsFinal());
  ASSERT_EQ(persona->getList()->getCount(), 2);
  EXPECT_STREQ(persona->getList()->get(0)->getName(), "FIRSTNAME");
  EXPECT_STREQ(persona->getList()->get(0)->getFormat(), "personas^Marlowe_FirstName");
  EXPECT_STREQ(persona->getList()->get(1)->getName(), "LASTNAME");
  EXPECT_STREQ(persona->getList()->get(1)->getFormat(), "personas^Marlowe_LastName");

  igSmartPointer<qenStringKeyDesc> none = captain("", "")->buildNameDesc();
  EXPECT_STREQ(none->getFormat(), "");
  EXPECT_TRUE(LogCapture::contains("qenCaptainInfo::populateNameDesc: No full name or persona name"));

  igSmartPointer<qenCaptainInfo> info = captain("Wren", "");
  info->setGender(qenEnums::FEMALE);
  info->setCharacterType(qenEnums::CT_HUMAN);
  info->setHonor(qenEnums::HONOR_HIGH);
  info->setAge(41);
  info->setDescLocalization(full.get());
  EXPECT_EQ(full->getSlotCount(), 1);
  EXPECT_EQ(full->getGender(), qenEnums::FEMALE);
  EXPECT_EQ(full->getCharType(), qenEnums::CT_HUMAN);
  EXPECT_EQ(full->getHonor(), qenEnums::HONOR_HIGH);
  EXPECT_EQ(full->getAge(), 41);
}

TEST_F(CaptainTest, TheRepresentedFactionGivesItsShortNameAndNoFactionClearsBoth) {
  ASSERT_NE(addClass(33, qenCaptainInfo::getClassMetaSafe()), nullptr);
  igSmartPointer<qenCaptainInfo> info = captain("Wren", "Calloway");
  info->_factionTitle = "Commodore";
  igSmartPointer<qenFaction> faction = qenFaction::_instantiateRef();
  faction->setShortName("Free Isles");
  info->setRepresentedFaction(faction.get());
  EXPECT_EQ(info->getRepresentedFaction(), faction.get());
  EXPECT_STREQ(info->getFactionName(), "Free Isles");
  EXPECT_STREQ(info->getFactionTitle(), "Commodore");
  EXPECT_TRUE(info->getFlag(SO_UpdateDirty));
  EXPECT_EQ(faction->getRefCount(), 2);

  info->setRepresentedFaction(nullptr);
  EXPECT_EQ(info->getRepresentedFaction(), nullptr);
  EXPECT_STREQ(info->getFactionName(), "");
  EXPECT_STREQ(info->getFactionTitle(), "");
  EXPECT_EQ(faction->getRefCount(), 1);
}

TEST_F(CaptainTest, InfluenceNeedsTheLevelTheSameNationAndAConfiguration) {
  igSmartPointer<qenGovernanceConfig> governance = qenGovernanceConfig::_instantiateRef();
  const qenInfluenceConfig* config = governance->getInfluenceConfig();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->getMinLevelForInfluenceFromPledge(), 20);
  igSmartPointer<qenCaptainInfo> english = captain("A", "");
  english->setNation(qenEnums::ENGLAND);
  igSmartPointer<qenCaptainInfo> french = captain("B", "");
  french->setNation(qenEnums::FRANCE);
  struct Case {
    int32_t level;
    const qenCaptainInfo* other;
    bool forOther;
    const qenInfluenceConfig* config;
    Error expected;
  };
  const Case cases[] = {
      {20, nullptr, false, config, Error::None},
      {19, nullptr, false, config, Error::LevelTooLow},
      {19, nullptr, true, config, Error::TheirLevelTooLow},
      {19, french.get(), true, config, Error::TheirLevelTooLow},
      {25, french.get(), false, config, Error::WrongNation},
      {25, english.get(), false, config, Error::None},
      {25, nullptr, false, nullptr, Error::Generic},  // no governance configuration loaded
  };
  ASSERT_EQ(qenGovernanceConfig::getInstance(), nullptr);
  igSmartPointer<qenCaptainInfo> info = captain("C", "");
  info->setNation(qenEnums::ENGLAND);
  for (const Case& c : cases) {
    info->setLevel(c.level);
    EXPECT_EQ(info->canReceiveInfluence(c.other, c.forOther, c.config), c.expected) << c.level;
  }
  EXPECT_TRUE(LogCapture::lines().empty()) << LogCapture::dump();
}

TEST_F(CaptainTest, OrganisationSlotsOutsideGroupAndSocietyAreIgnoredAndLogged) {
  igSmartPointer<qenCaptainInfo> info = qenCaptainInfo::_instantiateRef();
  for (const qenEnums::OrgType type : {qenEnums::ORG_GROUP, qenEnums::ORG_SOCIETY}) {
    EXPECT_EQ(info->getOrgID(type), -1);
    EXPECT_STREQ(info->getOrgName(type), "");
    EXPECT_FALSE(info->getOrgLeader(type));
    EXPECT_EQ(info->getOrgRoleIndex(type), -1);
  }
  info->setOrgID(qenEnums::ORG_SOCIETY, 77);
  info->setOrgName(qenEnums::ORG_SOCIETY, "Gulls");
  info->setOrgLeader(qenEnums::ORG_SOCIETY, true);
  info->setOrgRoleIndex(qenEnums::ORG_SOCIETY, 2);
  info->setOrgID(qenEnums::ORG_GROUP, 5);
  EXPECT_EQ(info->getGroupID(), 5);
  EXPECT_EQ(info->getOrgID(qenEnums::ORG_SOCIETY), 77);
  EXPECT_STREQ(info->getOrgName(qenEnums::ORG_SOCIETY), "Gulls");

  for (const qenEnums::OrgType bad : {qenEnums::ORG_UNKNOWN, qenEnums::ORG_TYPE_MAX}) {
    SCOPED_TRACE(bad);
    LogCapture::lines().clear();
    info->setOrgID(bad, 9);
    info->setOrgName(bad, "x");
    info->setOrgLeader(bad, true);
    info->setOrgRoleIndex(bad, 9);
    EXPECT_EQ(info->getOrgID(bad), -1);
    EXPECT_STREQ(info->getOrgName(bad), "");
    EXPECT_FALSE(info->getOrgLeader(bad));
    EXPECT_EQ(info->getOrgRoleIndex(bad), -1);
    EXPECT_EQ(LogCapture::count(LogSevError), 8);
  }
  EXPECT_EQ(info->getOrgID(qenEnums::ORG_SOCIETY), 77);
  EXPECT_EQ(info->getGroupID(), 5);

  info->resetOrgInfo();
  EXPECT_EQ(info->getOrgID(qenEnums::ORG_SOCIETY), -1);
  EXPECT_STREQ(info->getOrgName(qenEnums::ORG_SOCIETY), "");
  EXPECT_FALSE(info->getOrgLeader(qenEnums::ORG_SOCIETY));
  EXPECT_EQ(info->getOrgRoleIndex(qenEnums::ORG_SOCIETY), -1);
}

TEST_F(CaptainTest, EveryPacketCarriesTheDescriptorAndBothOrganisationNamesBeforeTheFields) {
  ASSERT_NE(addClass(31, qenCaptainInfo::getClassMetaSafe()), nullptr);
  igSmartPointer<qenCaptainInfo> sender = qenCaptainInfo::_instantiateRef();
  sender->setLocalId(12);
  sender->setFirstName("Wren");
  sender->setLastName("Calloway");
  sender->setGender(qenEnums::FEMALE);
  sender->setLevel(14);
  const int16_t pieces[] = {2};
  const int16_t textures[] = {3};
  const uint32_t colours[] = {0xFF112233u};
  sender->getAvatarDesc()->init("Female", pieces, textures, colours, colours, 1);
  sender->getAvatarDesc()->setGender(qenEnums::FEMALE);
  sender->setOrgName(qenEnums::ORG_SOCIETY, "Gulls");

  // The create packet: kind and class number, then the extras.
  const CPackedData* built = sender->buildCreatePacket(nullptr);
  ASSERT_NE(built, nullptr);
  {
    CPackedData reader(built->data(), static_cast<int>(built->size()));
    reader.GetUint8();
    reader.GetInt16();
    igSmartPointer<qenAvatarDesc> desc = qenAvatarDesc::_instantiateRef();
    desc->unpack(&reader, true);
    EXPECT_STREQ(desc->getDatabaseName(), "Female");
    EXPECT_EQ(desc->getPiece(0), 2);
    EXPECT_EQ(reader.GetString(), "");  // the group: none, still written
    EXPECT_EQ(reader.GetString(), "Gulls");
  }

  std::vector<char> createBytes;
  auto create = receive(*built, createBytes);
  auto* receiver = static_cast<qenCaptainInfo*>(qenSharedObject::createFromPacket(create.get()));
  ASSERT_NE(receiver, nullptr);
  EXPECT_EQ(create->GetGetIndex(), createBytes.size());
  EXPECT_STREQ(receiver->getFullName(), "Wren Calloway");
  EXPECT_EQ(receiver->getLevel(), 14);
  EXPECT_STREQ(receiver->getOrgName(qenEnums::ORG_SOCIETY), "Gulls");
  EXPECT_STREQ(receiver->getOrgName(qenEnums::ORG_GROUP), "");
  // The descriptor arrives without a gender; the create gives it the captain's.
  EXPECT_EQ(receiver->getAvatarDesc()->getGender(), qenEnums::FEMALE);
  EXPECT_TRUE(*receiver->getAvatarDesc() == *sender->getAvatarDesc());
  EXPECT_FALSE(receiver->getFlag(SO_UpdateDirty));

  // An update carries the same extras after the id.
  sender->setLastName("Finch");
  sender->setOrgName(qenEnums::ORG_GROUP, "Watch");
  sender->setOrgName(qenEnums::ORG_SOCIETY, "");
  sender->getAvatarDesc()->setPiece(0, 8);
  sender->markNetworkDirty();
  std::vector<char> updateBytes;
  auto update = receive(*sender->buildUpdatePacket(nullptr), updateBytes);
  EXPECT_EQ(qenSharedObject::updateFromPacket(update.get()), receiver);
  EXPECT_EQ(update->GetGetIndex(), updateBytes.size());
  EXPECT_STREQ(receiver->getFullName(), "Wren Finch");
  EXPECT_STREQ(receiver->getOrgName(qenEnums::ORG_GROUP), "Watch");
  EXPECT_STREQ(receiver->getOrgName(qenEnums::ORG_SOCIETY), "");
  EXPECT_EQ(receiver->getAvatarDesc()->getPiece(0), 8);
  EXPECT_FALSE(receiver->getFlag(SO_UpdateDirty));
}

TEST_F(CaptainTest, ReplicatesItsFieldsButTheLocalNamesAndBorrowsTheAccolade) {
  qenSharedMeta* classData = addClass(32, qenCaptainInfo::getClassMetaSafe());
  ASSERT_NE(classData, nullptr);
  EXPECT_EQ(replicatedFieldsOf(classData), (std::vector<std::string>{"_firstName 1 1 1",
                                                                     "_lastName 1 1 1",
                                                                     "_title 1 1 1",
                                                                     "_nickname 1 1 1",
                                                                     "_personaName 1 1 1",
                                                                     "_nation 1 1 1",
                                                                     "_declensionId 1 1 1",
                                                                     "_accolade 1 1 1",
                                                                     "_representedFaction 1 1 1",
                                                                     "_factionName 1 1 1",
                                                                     "_factionTitle 1 1 1",
                                                                     "_career 1 1 1",
                                                                     "_level 1 1 1",
                                                                     "_captainID 1 1 1",
                                                                     "_sideId 1 1 1",
                                                                     "_orgIDs 1 1 1",
                                                                     "_orgLeader 1 1 1",
                                                                     "_orgRoleIndex 1 1 1",
                                                                     "_gender 1 1 1",
                                                                     "_age 1 1 1",
                                                                     "_characterType 1 1 1",
                                                                     "_honor 1 1 1",
                                                                     "_landmarkGoverned 1 1 1",
                                                                     "_ownerId 1 1 1"}));
  auto* accolade = qenSharedObjectRefField::dynamicCast(classData->getField(qenCaptainInfo::getk_accolade()));
  ASSERT_NE(accolade, nullptr);
  EXPECT_FALSE(accolade->getIsChild());
  EXPECT_TRUE(accolade->getPermitMissing());
}

TEST_F(CaptainTest, ANewCaptainHasTheTableDefaults) {
  igSmartPointer<qenCaptainInfo> info = qenCaptainInfo::_instantiateRef();
  EXPECT_EQ(info->getNation(), qenEnums::UNKNOWN_NATION);
  EXPECT_EQ(info->getCareer(), qenEnums::CAREER_UNKNOWN);
  EXPECT_EQ(info->getLevel(), 1);
  EXPECT_EQ(info->getCaptainID(), -1);
  EXPECT_EQ(info->getOwnerId(), -1);
  EXPECT_EQ(info->getGender(), qenEnums::MALE);
  EXPECT_EQ(info->getAge(), 30);
  EXPECT_EQ(info->getCharacterType(), qenEnums::CT_OBJECT);
  EXPECT_EQ(info->getHonor(), qenEnums::HONOR_NORMAL);
  ASSERT_NE(info->getAvatarDesc(), nullptr);
  EXPECT_FALSE(info->getAvatarDesc()->isValid());
  EXPECT_EQ(info->getAccolade(), nullptr);
  EXPECT_EQ(info->getRepresentedFaction(), nullptr);
  // The postCreate hook hands the captain's gender to its descriptor and marks nothing.
  info->setGender(qenEnums::FEMALE);
  info->postCreate();
  EXPECT_EQ(info->getAvatarDesc()->getGender(), qenEnums::FEMALE);
  EXPECT_FALSE(info->getFlag(SO_UpdateDirty));
}
