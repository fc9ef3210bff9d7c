// The character record: player test, names and their trimming, the captain info kept in step
// and published, society features, the packet extras, account properties and release.
#include <string>
#include <vector>

#include "CharacterTestSupport.h"
#include "GameModel/rules/qenResult.h"
#include "NetBase/transport/PackedData.h"

using namespace Zez;
using namespace Zez::Qen;

namespace characterTest {

// Counts its own destruction.
struct CountingFunctor : qenNationalFactionFunctorBase {
  explicit CountingFunctor(int* deleted) : deleted(deleted) {}
  ~CountingFunctor() override { ++*deleted; }
  void operator()(qenCharacter*, const char*) override {}
  int* deleted;
};

igSmartPointer<qenStringRefList> featureList(std::initializer_list<const char*> names) {
  igSmartPointer<qenStringRefList> list = qenStringRefList::_instantiateRef();
  for (const char* name : names) list->append(name);
  return list;
}

TEST_F(CharacterTest, OnlyAPidOfMinusOneIsANonPlayer) {
  igSmartPointer<qenCharacter> character = makeCharacter();
  for (const auto& [pid, player] :
       std::vector<std::pair<int32_t, bool>>{{-1, false}, {0, true}, {7, true}, {-2, true}}) {
    character->setPid(pid);
    EXPECT_EQ(character->isPlayer(), player) << pid;
  }
}

TEST_F(CharacterTest, SetNameTrimsTheJoinedNameKeepsTheFirstNameAndPublishesTheCaptain) {
  igSmartPointer<qenCharacter> character = makeCharacter();
  character->setLocalId(41);
  qenCaptainInfo* captain = character->getCaptainInfo();
  ASSERT_NE(captain, nullptr);
  igSmartPointer<qenTestCharacterListener> listener = qenTestCharacterListener::_instantiateRef();
  captain->addListener(listener);
  listener->updates = 0;

  character->setName("  Mary", "");
  EXPECT_STREQ(character->getDbFirstName(), "  Mary");
  EXPECT_STREQ(character->getDbLastName(), "");
  EXPECT_STREQ(character->getDbName(), "Mary");
  EXPECT_STREQ(captain->getFirstName(), "  Mary");
  EXPECT_STREQ(captain->getFullName(), "Mary");
  EXPECT_EQ(captain->getCaptainID(), character->getId());
  EXPECT_EQ(listener->updates, 1) << "the captain's listeners hear of the change at once";
  EXPECT_FALSE(captain->getFlag(SO_UpdateDirty));
  EXPECT_FALSE(character->getFlag(SO_UpdateDirty)) << "the character itself is not marked";

  // The names read through the captain while there is one.
  captain->setFirstName("Anne");
  EXPECT_STREQ(character->getFirstName(), "Anne");
}

TEST_F(CharacterTest, WithoutACaptainTheStoredNamesAndNationServe) {
  igSmartPointer<qenCharacter> character = makeCharacter();
  character->setCaptainInfo(nullptr);
  EXPECT_STREQ(character->getDisplayName().c_str(), "UNKNOWN");
  EXPECT_STREQ(character->getTitle(), "");
  EXPECT_STREQ(character->getMarkedUpFullName(), "");
  EXPECT_EQ(character->getNameId(), -1);

  character->setName("Jack ", " Rackham");
  EXPECT_STREQ(character->getDbName(), "Jack   Rackham");
  EXPECT_STREQ(character->getFirstName(), "Jack ");
  EXPECT_STREQ(character->getDisplayName().c_str(), "Jack   Rackham");

  EXPECT_EQ(character->getNation(), qenEnums::ENGLAND);
  character->setNation(qenEnums::PIRATE);
  EXPECT_EQ(character->getDbNation(), qenEnums::PIRATE);
  EXPECT_EQ(character->getNation(), qenEnums::PIRATE);
  EXPECT_FALSE(character->getFlag(SO_UpdateDirty));

  EXPECT_FALSE(character->representFaction(nullptr));
  character->setOrganizationInfo(qenEnums::ORG_GROUP, 5, "Crew", true, 1);  // nothing to set, no crash
}

TEST_F(CharacterTest, CareerLevelAndGovernedPortReachTheCaptain) {
  igSmartPointer<qenCharacter> character = makeCharacter();
  qenCaptainInfo* captain = character->getCaptainInfo();
  igSmartPointer<qenTestCharacterListener> listener = qenTestCharacterListener::_instantiateRef();
  captain->addListener(listener);
  listener->updates = 0;

  character->setNation(qenEnums::FRANCE);
  character->setCareer(qenEnums::CAREER_PRIVATEER);
  character->setLandmarkGoverned("Tortuga");
  character->setOrganizationInfo(qenEnums::ORG_SOCIETY, 77, nullptr, true, 2);
  EXPECT_EQ(listener->updates, 4) << "each of the four is published";
  EXPECT_EQ(captain->getNation(), qenEnums::FRANCE);
  EXPECT_EQ(character->getNation(), qenEnums::FRANCE);
  EXPECT_EQ(captain->getCareer(), qenEnums::CAREER_PRIVATEER);
  EXPECT_STREQ(captain->getLandmarkGoverned(), "Tortuga");
  EXPECT_EQ(captain->getOrgID(qenEnums::ORG_SOCIETY), 77);
  EXPECT_STREQ(captain->getOrgName(qenEnums::ORG_SOCIETY), "");
  EXPECT_TRUE(captain->getOrgLeader(qenEnums::ORG_SOCIETY));
  EXPECT_TRUE(character->getFlag(SO_UpdateDirty));

  // A new level marks the captain without telling its listeners.
  character->assignNewLevel(12);
  EXPECT_EQ(listener->updates, 4);
  EXPECT_EQ(captain->getLevel(), 12);
  EXPECT_TRUE(captain->getFlag(SO_UpdateDirty));
  EXPECT_EQ(character->getLevel(), 12);
}

TEST_F(CharacterTest, SocietyFeaturesChangeOnlyForOtherStringsOrOrder) {
  igSmartPointer<qenCharacter> character = makeCharacter();
  character->setSocietyFeatures(featureList({"bank", "flag"}).get());
  character->makeClean(true);
  qenStringRefList* held = character->getSocietyFeatures();

  character->setSocietyFeatures(featureList({"bank", "flag"}).get());
  EXPECT_EQ(character->getSocietyFeatures(), held);
  EXPECT_FALSE(character->getFlag(SO_UpdateDirty));
  character->setSocietyFeatures(held);
  EXPECT_FALSE(character->getFlag(SO_UpdateDirty));

  igSmartPointer<qenStringRefList> reordered = featureList({"flag", "bank"});
  character->setSocietyFeatures(reordered.get());
  EXPECT_EQ(character->getSocietyFeatures(), reordered.get());
  EXPECT_TRUE(character->getFlag(SO_UpdateDirty));
}

TEST_F(CharacterTest, CopiedDescriptorTakesTheGenderAndTheCaptainSharesTheSource) {
  igSmartPointer<qenCharacter> character = makeCharacter();
  character->setGender(qenEnums::FEMALE);
  igSmartPointer<qenAvatarDesc> source = qenAvatarDesc::_instantiateRef();
  const int16_t pieces[] = {4, 9};
  const uint32_t colours[] = {0xFF102030u, 0xFF405060u};
  source->init("Female", pieces, pieces, colours, colours, 2);

  character->copyAvatarDesc(source.get());
  EXPECT_NE(character->getAvatarDesc(), source.get());
  EXPECT_STREQ(character->getAvatarDesc()->getDatabaseName(), "Female");
  EXPECT_EQ(character->getAvatarDesc()->getPiece(0), 4);
  EXPECT_EQ(character->getAvatarDesc()->getPiece(1), 9);
  EXPECT_EQ(character->getAvatarDesc()->getGender(), qenEnums::FEMALE);
  EXPECT_EQ(character->getCaptainInfo()->getAvatarDesc(), source.get());
  EXPECT_TRUE(character->getFlag(SO_UpdateDirty));
}

TEST_F(CharacterTest, PacketsCarryTheDescriptorThenCapabilitiesAndFeaturesExceptDatabaseImages) {
  igSmartPointer<qenCharacter> sender = makeCharacter();
  sender->setLocalId(5);
  const int16_t pieces[] = {3};
  const uint32_t colours[] = {0xFF0000FFu};
  sender->getAvatarDesc()->init("Male", pieces, pieces, colours, colours, 1);
  sender->getSkillCapabilities()->addString("auctionEverywhere");
  sender->setSocietyFeatures(featureList({"bank"}).get());
  sender->setShipMoney(250);

  // Create: kind and class number, then descriptor, capabilities, features, then the fields.
  const CPackedData* built = sender->buildCreatePacket(nullptr);
  ASSERT_NE(built, nullptr);
  {
    CPackedData reader(built->data(), static_cast<int>(built->size()));
    reader.GetUint8();
    reader.GetInt16();
    igSmartPointer<qenAvatarDesc> desc = qenAvatarDesc::_instantiateRef();
    desc->unpack(&reader, true);
    EXPECT_EQ(desc->getPiece(0), 3);
    igSmartPointer<qenPackedStringSet> caps = qenPackedStringSet::_instantiateRef();
    caps->unpack(&reader);
    EXPECT_TRUE(caps->contains("auctionEverywhere"));
    igSmartPointer<qenStringRefList> features = qenStringRefList::_instantiateRef();
    features->unpack(&reader);
    ASSERT_EQ(features->getCount(), 1);
    EXPECT_STREQ(features->get(0), "bank");
  }
  std::vector<char> createBytes;
  auto create = receive(*built, createBytes);
  auto* receiver = qenCharacter::dynamicCast(qenSharedObject::createFromPacket(create.get()));
  ASSERT_NE(receiver, nullptr);
  EXPECT_EQ(receiver->getAvatarDesc()->getPiece(0), 3);
  EXPECT_TRUE(receiver->getSkillCapabilities()->contains("auctionEverywhere"));
  ASSERT_EQ(receiver->getSocietyFeatures()->getCount(), 1);
  EXPECT_EQ(receiver->getShipMoney(), 250);

  // A database image carries the descriptor alone before the fields.
  CPackedData image;
  sender->buildDatabasePacket(&image, true);
  CPackedData reader(image.data(), static_cast<int>(image.size()));
  reader.GetInt32();  // class number
  reader.GetInt32();  // length
  igSmartPointer<qenAvatarDesc> desc = qenAvatarDesc::_instantiateRef();
  desc->unpack(&reader, true);
  EXPECT_EQ(desc->getPiece(0), 3);
  CPackedData again(image.data(), static_cast<int>(image.size()));
  igSmartPointer<qenSharedObject> stored = qenSharedObject::createFromDatabase(&again, true, false);
  auto* restored = qenCharacter::dynamicCast(stored.get());
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(again.GetGetIndex(), again.size()) << "nothing is left unread";
  EXPECT_EQ(restored->getShipMoney(), 250);
  EXPECT_EQ(restored->getSkillCapabilities()->getCount(), 0) << "capabilities are not stored";
}

TEST_F(CharacterTest, AccountPropertiesNeedAChecksummedDatabaseImage) {
  igSmartPointer<qenCharacter> character = makeCharacter();
  character->setLocalId(9);

  struct Case {
    const char* name;
    igSmartPointer<qenBuffer> blob;
    const char* logged;
  };
  igSmartPointer<qenZonePropertyRegistry> registry = qenZonePropertyRegistry::_instantiateRef();
  auto imageOf = [&](bool checksum, bool spoil) {
    CPackedData image;
    image.useMD5Checksum(checksum);
    registry->buildDatabasePacket(&image, true);
    if (checksum) image.GenerateMD5Checksum();
    igSmartPointer<qenBuffer> blob = qenBuffer::_instantiateRef();
    blob->setArray(reinterpret_cast<const unsigned char*>(image.data()), static_cast<int>(image.size()));
    if (spoil) const_cast<unsigned char*>(blob->getArray())[blob->getCount() - 1] ^= 0x5A;
    return blob;
  };
  const std::vector<Case> cases = {
      {"none", nullptr,
       "qenCharacter::setAccountProperties() - Null or zero-length account properties blob (character = 9)."},
      {"empty", qenBuffer::_instantiateRef(),
       "qenCharacter::setAccountProperties() - Null or zero-length account properties blob (character = 9)."},
      {"no checksum", imageOf(false, false),
       "qenCharacter::setAccountProperties() - Malformed account properties blob (character = 9). Failed Checksum."},
      {"spoilt", imageOf(true, true),
       "qenCharacter::setAccountProperties() - Malformed account properties blob (character = 9). Failed Checksum."},
      {"good", imageOf(true, false), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture::lines().clear();
    character->setAccountProperties(c.blob.get());
    if (c.logged) {
      EXPECT_TRUE(log.contains(c.logged)) << log.dump();
    } else {
      EXPECT_EQ(LogCapture::count(LogSevError), 0) << log.dump();
    }
  }

  // A character without a registry gets one even when the blob is refused.
  igSmartPointer<qenCharacter> bare = qenCharacter::_instantiateRef();
  bare->_accountProperties = nullptr;
  bare->setAccountProperties(nullptr);
  EXPECT_NE(bare->getAccountProperties(), nullptr);
  EXPECT_FALSE(bare->getAccountProperties()->getFlag(SO_UpdateDirty));
}

TEST_F(CharacterTest, ReleaseLogsTheNameAndDeletesTheFunctor) {
  int deleted = 0;
  {
    igSmartPointer<qenCharacter> character = makeCharacter();
    character->setName("Calico", "Jack");
    character->setNationalFactionFunctor(new CountingFunctor(&deleted));
    character->setNationalFactionFunctor(new CountingFunctor(&deleted));
    EXPECT_EQ(deleted, 1) << "a replaced functor is the character's to delete";
  }
  EXPECT_EQ(deleted, 2);
  EXPECT_TRUE(log.contains("Releasing Calico Jack's character")) << log.dump();
}

TEST_F(CharacterTest, FindCharacterAnswersCharactersOnly) {
  igSmartPointer<qenCharacter> character = makeCharacter();
  character->setLocalId(17);
  character->addToManager(false);
  igSmartPointer<qenFlagSet> flags = qenFlagSet::_instantiateRef();
  flags->setLocalId(17);
  flags->addToManager(false);
  EXPECT_EQ(qenCharacter::findCharacter(character->getId()).get(), character.get());
  EXPECT_EQ(qenCharacter::findCharacter(flags->getId()).get(), nullptr);
  EXPECT_EQ(qenCharacter::findCharacter(int64_t{12345}).get(), nullptr);
}

TEST_F(CharacterTest, RuleParametersCarryTheCharacter) {
  igSmartPointer<qenCharacter> character = makeCharacter();
  igSmartPointer<qenRuleParameters> parameters = character->buildRuleParam();
  ASSERT_NE(parameters, nullptr);
  EXPECT_EQ(parameters->getCharacter(), character.get());
}

TEST_F(CharacterTest, ANonPlayerCharacterTravelsAndLoadsLikeACharacter) {
  igSmartPointer<qenNPCCharacter> npc = qenNPCCharacter::_instantiateRef();
  npc->setLocalId(8);
  npc->setName("Hector", "Barbossa");
  npc->setShipMoney(40);
  npc->getSkillCapabilities()->addString("langspain");
  EXPECT_EQ(npc->getSuggestedLocalId(), -1);

  std::vector<char> createBytes;
  auto create = receive(*npc->buildCreatePacket(nullptr), createBytes);
  qenSharedObject* received = qenSharedObject::createFromPacket(create.get());
  ASSERT_NE(received, nullptr);
  EXPECT_TRUE(received->isOfType(qenNPCCharacter::getClassMetaSafe()));
  EXPECT_EQ(create->GetGetIndex(), createBytes.size());
  auto* copy = static_cast<qenNPCCharacter*>(received);
  EXPECT_EQ(copy->getShipMoney(), 40);
  EXPECT_STREQ(copy->getDbName(), "Hector Barbossa");
  EXPECT_TRUE(copy->getSkillCapabilities()->contains("langspain"));

  // Loaded from a database image: permissions, ids and the port presences' storage are set up.
  igSmartPointer<qenCombatant> ship = qenCombatant::_instantiateRef();
  npc->setCombatant(ship.get());
  CPackedData image;
  npc->buildDatabasePacket(&image, true);
  CPackedData reader(image.data(), static_cast<int>(image.size()));
  igSmartPointer<qenSharedObject> stored = qenSharedObject::createFromDatabase(&reader, true, false);
  auto* loaded = qenNPCCharacter::dynamicCast(stored.get());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(reader.GetGetIndex(), reader.size()) << "nothing is left unread";
  igSmartPointer<qenCharPortPresence> port = qenCharPortPresence::_instantiateRef();
  port->setPortName("Havana");
  loaded->getPortPresenceList()->append(port.get(), true);
  loaded->callPostReadFromDatabase();
  EXPECT_EQ(loaded->getCaptainInfo()->getParent(), nullptr);
  EXPECT_EQ(loaded->getMasterEffects()->getParent(), nullptr);
  ASSERT_NE(loaded->getHiddenContainer()->getContainerPermissions(), nullptr);
  EXPECT_FALSE(loaded->getHiddenContainer()->getContainerPermissions()->getOnPlayer()) << "not a player";
  EXPECT_FALSE(loaded->getHiddenContainer()->getContainerPermissions()->getAdd());
  ASSERT_NE(loaded->getCombatant(), nullptr);
  EXPECT_EQ(loaded->getCombatant()->getContainerID(), 1000) << "the current ship first";
  EXPECT_EQ(port->getContainerID(), 1001);
  ASSERT_NE(port->getPortStorage()->getContainerPermissions(), nullptr);
  EXPECT_EQ(port->getPortStorage()->getContainerPermissions()->getCharacterLocalID(), loaded->getLocalId());
}

TEST_F(CharacterTest, WritingRecomputesTheStoredNamesFromTheCaptain) {
  igSmartPointer<qenCharacter> character = makeCharacter();
  qenCaptainInfo* captain = character->getCaptainInfo();
  captain->setFirstName(" Ching");
  captain->setLastName("Shih ");
  captain->setNation(qenEnums::PIRATE);
  setClock(0);
  character->preWriteToDatabase(false);
  EXPECT_STREQ(character->getDbName(), "Ching Shih");
  EXPECT_STREQ(character->getDbFirstName(), " Ching");
  EXPECT_STREQ(character->getDbLastName(), "Shih ");
  EXPECT_EQ(character->getDbNation(), qenEnums::PIRATE);
  EXPECT_NE(character->getLastLogoutTime(), 0);

  character->setPrevSurveyTime(77);
  EXPECT_EQ(character->getPrevSurveyTime(), 77);
  character->setPrevSurveyTime(0);
  EXPECT_NE(character->getPrevSurveyTime(), 0) << "0 stands for now";
}

}  // namespace characterTest
