// Chat members and chat characters: which setters mark the record, location keys ignoring case,
// creation times cut to 32 bits, the cached name id, capabilities in lower case, the ignore
// test over both ignore lists, buddy removal, the mailbox flag and the database fix-up.
#include <string>
#include <vector>

#include "ChatTestSupport.h"
#include "ModelBase/accounts/qenAccount.h"
#include "NetBase/transport/PackedData.h"
#include "Parley/chat/qenChatCharacter.h"
#include "platform/engine/core/igStringRefList.h"

using namespace Zez;
using namespace Zez::Qen;

namespace chatIdentityTest {

class ChatIdentityTest : public ChatTest {
 protected:
  static igSmartPointer<qenBuddy> buddy(const char* name) {
    igSmartPointer<qenBuddy> entry = qenBuddy::_instantiateRef();
    entry->setFullName(name, name);
    return entry;
  }
  static bool dirty(const qenSharedObject* object) { return object->getFlag(SO_UpdateDirty); }
  static void clean(qenSharedObject* object) {
    object->setFlag(SO_UpdateDirty, false);
    object->setFlag(SO_DBDirty, false);
  }
};

TEST_F(ChatIdentityTest, MemberSettersMarkOnlyRealChanges) {
  igSmartPointer<qenChatMember> member = qenChatMember::_instantiateRef();
  member->setLocationKey("Location_Tortuga");
  member->setChatStatus(qenEnums::CHAT_AWAY);
  member->setLevel(12);
  member->setCareer(qenEnums::CAREER_NAVY);
  const struct {
    const char* what;
    std::function<void(qenChatMember&)> change;
    bool marks;
  } cases[] = {
      {"same status", [](qenChatMember& m) { m.setChatStatus(qenEnums::CHAT_AWAY); }, false},
      {"new status", [](qenChatMember& m) { m.setChatStatus(qenEnums::CHAT_READY); }, true},
      {"same level", [](qenChatMember& m) { m.setLevel(12); }, false},
      {"new level", [](qenChatMember& m) { m.setLevel(13); }, true},
      {"same career", [](qenChatMember& m) { m.setCareer(qenEnums::CAREER_NAVY); }, false},
      {"new career", [](qenChatMember& m) { m.setCareer(qenEnums::CAREER_PRIVATEER); }, true},
      {"key in other case", [](qenChatMember& m) { m.setLocationKey("LOCATION_tortuga"); }, false},
      {"other key", [](qenChatMember& m) { m.setLocationKey("Location_Nassau"); }, true},
      {"names", [](qenChatMember& m) { m.setFullName("Anne Bonny", "<b>Anne</b>"); }, true},
      {"plain ids and notes",
       [](qenChatMember& m) {
         m.setCharacterID(4);
         m.setLastLogout(99);
         m.setLastRenameDate(98);
         m.setBuddyNotes("owes me rum");
         m.setCharCreationTime(1234);
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clean(member.get());
    c.change(*member);
    EXPECT_EQ(dirty(member.get()), c.marks);
  }
  EXPECT_STREQ(member->getLocationKey(), "Location_Nassau");
  EXPECT_EQ(member->getCharacterID(), 4);
  EXPECT_STREQ(member->getBuddyNotes(), "owes me rum");
}

TEST_F(ChatIdentityTest, UnsetLocationKeysAreEqualAndReadAsUnknown) {
  igSmartPointer<qenChatMember> member = qenChatMember::_instantiateRef();
  EXPECT_STREQ(member->getLocationKey(), "Location_ZONE_UNKNOWN");
  member->setLocationKey("");
  member->setLocationKey(nullptr);
  EXPECT_FALSE(dirty(member.get()));
  member->setLocationKey("Location_Havana");
  EXPECT_TRUE(dirty(member.get()));
  clean(member.get());
  member->setLocationKey("");
  EXPECT_TRUE(dirty(member.get()));
  EXPECT_STREQ(member->getLocationKey(), "Location_ZONE_UNKNOWN");
}

TEST_F(ChatIdentityTest, CreationTimeKeepsItsLowHalfAndComparesOnlyTimesThatFit) {
  igSmartPointer<qenChatMember> member = qenChatMember::_instantiateRef();
  member->setCharCreationTime(0x1'8000'0005LL);
  EXPECT_EQ(member->getCharCreationTime(), 0x8000'0005LL) << "widened without sign";
  EXPECT_TRUE(member->isSameCharCreationTime(0x8000'0005LL));
  EXPECT_FALSE(member->isSameCharCreationTime(0x1'8000'0005LL));
  EXPECT_FALSE(member->isSameCharCreationTime(-1));
}

TEST_F(ChatIdentityTest, NameIdIsCachedUntilTheNameChanges) {
  igSmartPointer<qenChatMember> member = qenChatMember::_instantiateRef();
  member->setFullName("Anne Bonny", "Anne Bonny");
  EXPECT_EQ(member->getCharNameID(), getCharacterLocalIdFromName("Anne Bonny"));
  member->setFullName("Mary Read", "Mary Read");
  EXPECT_EQ(member->getCharNameID(), getCharacterLocalIdFromName("Mary Read"));
  // A name that arrives in an update also drops the cached id.
  member->_fullName = "Jack Rackham";
  member->postUpdate();
  EXPECT_EQ(member->getCharNameID(), getCharacterLocalIdFromName("Jack Rackham"));
}

TEST_F(ChatIdentityTest, RecordsReadWithoutAMarkedUpNameShowTheirFullName) {
  igSmartPointer<qenChatMember> member = qenChatMember::_instantiateRef();
  member->_fullName = "Anne Bonny";
  member->postReadFromDatabase();
  EXPECT_STREQ(member->getMarkedUpFullName(), "Anne Bonny");
  EXPECT_TRUE(dirty(member.get()));

  igSmartPointer<qenChatCharacter> character = qenChatCharacter::_instantiateRef();
  character->setName("Mary Read", "<i>Mary</i>");
  character->postReadFromDatabase();
  EXPECT_STREQ(character->getMarkedUpFullName(), "<i>Mary</i>");
  EXPECT_FALSE(dirty(character.get()));
  character->setName("Mary Read", "");
  character->postReadFromDatabase();
  EXPECT_STREQ(character->getMarkedUpFullName(), "Mary Read");
  EXPECT_TRUE(dirty(character.get()));
}

TEST_F(ChatIdentityTest, NewCharacterHasItsListsAndIsDeletedUntilSet) {
  igSmartPointer<qenChatCharacter> character = qenChatCharacter::_instantiateRef();
  EXPECT_EQ(character->getDbCharStatus(), qenEnums::DB_CHAR_DELETED);
  EXPECT_EQ(character->getNation(), qenEnums::UNKNOWN_NATION);
  EXPECT_EQ(character->getNationalFactionReputation(), qenEnums::FR_UNKNOWN);
  EXPECT_EQ(character->getLastRenameDate(), -1);
  EXPECT_STREQ(character->getLfgComment(), "");
  EXPECT_FALSE(character->isGovernor());
  for (qenSharedObject* child : std::vector<qenSharedObject*>{
           character->getBuddyList(), character->getIgnoreList(), character->getSessionIgnoreList(),
           character->getCapabilities(), character->getMailMessages()})
    ASSERT_NE(child, nullptr);
  EXPECT_NE(character->getIgnoreList(), character->getSessionIgnoreList());
  EXPECT_EQ(character->getSociety(), nullptr);
  character->setLandmarkGoverned("Tortuga");
  EXPECT_TRUE(character->isGovernor());
}

TEST_F(ChatIdentityTest, CapabilitiesAreFoundOnlyInLowerCase) {
  igSmartPointer<qenChatCharacter> character = qenChatCharacter::_instantiateRef();
  igSmartPointer<igStringRefList> given = igStringRefList::_instantiateRef();
  given->append("chan_trade");
  given->append("Chan_GM");
  clean(character.get());
  character->setCapabilities(given.get());
  EXPECT_TRUE(dirty(character.get()));
  EXPECT_TRUE(dirty(character->getCapabilities()));
  EXPECT_EQ(character->getCapabilities()->getCount(), 2);
  EXPECT_STREQ(character->getCapabilities()->get(1), "Chan_GM") << "stored as given";

  const struct {
    const char* prefix;
    const char* name;
    bool found;
  } cases[] = {
      {nullptr, "chan_trade", true}, {nullptr, "CHAN_Trade", true}, {"chan_", "TRADE", true},
      {nullptr, "Chan_GM", false},   {nullptr, "chan_gm", false},   {nullptr, "chan_trad", false},
      {nullptr, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.prefix ? c.prefix : "") + c.name);
    EXPECT_EQ(c.prefix ? character->hasCapability(c.prefix, c.name) : character->hasCapability(c.name), c.found);
  }

  // A second set replaces the first.
  igSmartPointer<igStringRefList> other = igStringRefList::_instantiateRef();
  other->append("chan_help");
  character->setCapabilities(other.get());
  EXPECT_FALSE(character->hasCapability("chan_trade"));
  EXPECT_TRUE(character->hasCapability("chan_help"));
}

TEST_F(ChatIdentityTest, IgnoredNamesComeFromBothIgnoreListsButNotFromFriends) {
  igSmartPointer<qenChatCharacter> character = qenChatCharacter::_instantiateRef();
  character->getBuddyList()->append(buddy("Calico Jack").get(), true);
  character->getIgnoreList()->append(buddy("Anne Bonny").get(), true);
  character->getSessionIgnoreList()->append(buddy("Mary Read").get(), true);
  const struct {
    const char* name;
    bool ignored;
  } cases[] = {
      {"Anne Bonny", true},    {"MARY READ", true}, {"Calico Jack", false},
      {"Edward Teach", false}, {"", false},         {nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "(null)");
    EXPECT_EQ(character->isIgnored(c.name), c.ignored);
  }
}

TEST_F(ChatIdentityTest, UniversalChatNamesHaveAnAtSignAnywhere) {
  for (const char* name : {"anne@other", "@x", "anne@"}) EXPECT_TRUE(qenChatCharacter::isUChatDestination(name));
  for (const char* name : {"Anne Bonny", "", static_cast<const char*>(nullptr)})
    EXPECT_FALSE(qenChatCharacter::isUChatDestination(name));
}

TEST_F(ChatIdentityTest, RemovingABuddyByNameLogsAndKeepsTheListOtherwise) {
  igSmartPointer<qenChatCharacter> character = qenChatCharacter::_instantiateRef();
  qenBuddyList* friends = character->getBuddyList();
  igSmartPointer<qenBuddy> anne = buddy("Anne Bonny");
  friends->append(anne.get(), true);
  friends->append(buddy("Mary Read").get(), true);
  clean(friends);

  EXPECT_EQ(character->removeBuddyFromList(friends, "Edward Teach", "friends"), ErrorCode::ListNotMember);
  EXPECT_EQ(friends->getBuddyCount(), 2);
  EXPECT_FALSE(dirty(friends));

  EXPECT_EQ(character->removeBuddyFromList(friends, "anne bonny", "friends"), ErrorCode::None);
  EXPECT_TRUE(LogCapture::contains("Removed anne bonny in friends"));
  ASSERT_EQ(friends->getBuddyCount(), 1);
  EXPECT_STREQ(friends->getBuddy(0)->getFullName(), "Mary Read");
  EXPECT_EQ(anne->getParent(), nullptr);
  EXPECT_TRUE(dirty(friends));
}

TEST_F(ChatIdentityTest, InboxFlagMarksTheMailboxNotTheCharacter) {
  igSmartPointer<qenChatCharacter> character = qenChatCharacter::_instantiateRef();
  qenMailMessageList* inbox = character->getMailMessages();
  clean(character.get());
  clean(inbox);
  character->setInboxReady(false);
  EXPECT_FALSE(dirty(inbox));
  character->setInboxReady(true);
  EXPECT_TRUE(inbox->getReady());
  EXPECT_TRUE(dirty(inbox));
  EXPECT_FALSE(dirty(character.get()));

  character->_mailMessages = nullptr;
  character->setInboxReady(false);  // no mailbox: nothing happens
}

TEST_F(ChatIdentityTest, SocietyChangeIsCountedAndMarksTheCharacter) {
  igSmartPointer<qenChatCharacter> character = qenChatCharacter::_instantiateRef();
  igSmartPointer<qenSociety> society = qenSociety::_instantiateRef();
  clean(character.get());
  character->setSociety(society.get());
  EXPECT_EQ(character->getSociety(), society.get());
  EXPECT_TRUE(dirty(character.get()));
  clean(character.get());
  character->setSociety(society.get());
  EXPECT_FALSE(dirty(character.get()));
  character->setSociety(nullptr);
  EXPECT_EQ(character->getSociety(), nullptr);
  EXPECT_TRUE(dirty(character.get()));
}

TEST_F(ChatIdentityTest, CharacterPacketsCarryNeitherSocietyNorRenameDateButTheRecordKeepsThem) {
  igSmartPointer<qenChatCharacter> sender = qenChatCharacter::_instantiateRef();
  sender->setLocalId(21);
  sender->setName("Anne Bonny", "<b>Anne</b>");
  sender->setLevel(30);
  sender->setLastRenameDate(1700000000);
  sender->setLookingForGroup(true);
  igSmartPointer<qenSociety> society = qenSociety::_instantiateRef();
  society->setLocalId(8);
  sender->setSociety(society.get());

  std::vector<char> bytes;
  auto create = receive(*sender->buildCreatePacket(nullptr), bytes);
  igSmartPointer<qenSharedObject> created(qenSharedObject::createFromPacket(create.get()));
  auto* received = qenChatCharacter::dynamicCast(created.get());
  ASSERT_NE(received, nullptr);
  EXPECT_STREQ(received->getMarkedUpFullName(), "<b>Anne</b>");
  EXPECT_EQ(received->getLevel(), 30);
  EXPECT_TRUE(received->getLookingForGroup());
  EXPECT_EQ(received->getLastRenameDate(), -1);
  EXPECT_EQ(received->getSociety(), nullptr);

  CPackedData record;
  sender->buildDatabasePacket(&record, true);
  CPackedData reader(record.data(), static_cast<int>(record.size()));
  igSmartPointer<qenSharedObject> stored = qenSharedObject::createFromDatabase(&reader, true, false);
  auto* loaded = qenChatCharacter::dynamicCast(stored.get());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(reader.GetGetIndex(), reader.size()) << "nothing is left unread";
  EXPECT_EQ(loaded->getLastRenameDate(), 1700000000);
  EXPECT_FALSE(loaded->getLookingForGroup()) << "sent, never stored";
  EXPECT_EQ(loaded->getSociety(), nullptr) << "a stored society that is gone reads as none";
}

}  // namespace chatIdentityTest
