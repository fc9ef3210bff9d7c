// Buddy and ignore lists: entries found by name id in list order, confirmed on the folded name
// so that a colliding id is not taken for the character; bounds of the indexed access; the
// owner reached through the list; lists that hold entries owned elsewhere.
#include <string>

#include "ChatTestSupport.h"
#include "ModelBase/accounts/qenAccount.h"
#include "Parley/chat/qenChatCharacter.h"

using namespace Zez;
using namespace Zez::Qen;

namespace buddyListsTest {

class BuddyListsTest : public ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    list = qenBuddyList::_instantiateRef();
  }
  void TearDown() override {
    list = nullptr;
    ChatTest::TearDown();
  }
  qenBuddy* add(const char* name) {
    igSmartPointer<qenBuddy> entry = qenBuddy::_instantiateRef();
    entry->setFullName(name, name);
    list->append(entry.get(), true);
    return entry.get();
  }

  igSmartPointer<qenBuddyList> list;
};

TEST_F(BuddyListsTest, FindBuddyGoesByFoldedNameInListOrder) {
  add("Anne Bonny");
  add("Mary Read");
  add("Ren\xC3\xA9 Duguay");
  const struct {
    const char* name;
    int index;
  } cases[] = {
      {"Mary Read", 1}, {"mary READ", 1}, {"Rene Duguay", 2}, {"Edward Teach", -1}, {"", -1}, {nullptr, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "(null)");
    EXPECT_EQ(list->findBuddy(c.name), c.index);
  }
  // Two entries of one name: the first is found.
  add("ANNE BONNY");
  EXPECT_EQ(list->findBuddy("anne bonny"), 0);
}

TEST_F(BuddyListsTest, AnIdThatCollidesWithAnotherNameIsLoggedAndNotFound) {
  qenBuddy* anne = add("Anne Bonny");
  add("Mary Read");
  // Anne's id as if her name hashed like Mary's: the id matches, the name does not.
  const int maryId = getCharacterLocalIdFromName("Mary Read");
  anne->_charNameID = maryId;
  LogCapture::clear();
  EXPECT_EQ(list->findBuddy("Mary Read"), 1);
  EXPECT_TRUE(LogCapture::contains("qenChatMember::isNamed: Anne Bonny and Mary Read share the name id " +
                                   std::to_string(maryId) + "; not the same character"));
  EXPECT_EQ(LogCapture::count(LogSevError), 1);
  list->remove(1, false);
  EXPECT_EQ(list->findBuddy("Mary Read"), -1);

  igSmartPointer<qenChatCharacter> character = qenChatCharacter::_instantiateRef();
  igSmartPointer<qenBuddy> ignored = qenBuddy::_instantiateRef();
  ignored->setFullName("Anne Bonny", "Anne Bonny");
  ignored->_charNameID = getCharacterLocalIdFromName("Edward Teach");
  character->getIgnoreList()->append(ignored.get(), true);
  EXPECT_FALSE(character->isIgnored("Edward Teach"));
}

TEST_F(BuddyListsTest, IndexedAccessAnswersNullOutsideTheList) {
  add("Anne Bonny");
  add("Mary Read");
  EXPECT_EQ(list->getBuddyCount(), 2);
  EXPECT_EQ(list->getBuddy(-1), nullptr);
  EXPECT_EQ(list->getBuddy(2), nullptr);
  ASSERT_NE(list->getBuddy(1), nullptr);
  EXPECT_STREQ(list->getBuddy(1)->getFullName(), "Mary Read");
}

TEST_F(BuddyListsTest, AnEntryOfAnotherMemberClassIsReportedYetStillCompared) {
  igSmartPointer<qenOrgMember> stranger = orgMember("Anne Bonny", 1);
  list->appendUntyped(stranger.get(), true);
  LogCapture::clear();
  EXPECT_EQ(list->findBuddy("Anne Bonny"), 0);
  EXPECT_TRUE(LogCapture::contains("assertCast: Object is of type qenOrgMember instead of qenBuddy"));
}

TEST_F(BuddyListsTest, EntriesKnowTheirCharacterAndInternalListsAdoptNothing) {
  igSmartPointer<qenChatCharacter> character = qenChatCharacter::_instantiateRef();
  igSmartPointer<qenBuddy> friendEntry = qenBuddy::_instantiateRef();
  character->getBuddyList()->append(friendEntry.get(), true);
  EXPECT_EQ(friendEntry->getCharacter(), character.get());
  EXPECT_EQ(fresh<qenBuddy>()->getCharacter(), nullptr);

  igSmartPointer<qenBuddyListInternal> view = qenBuddyListInternal::_instantiateRef();
  view->append(friendEntry.get(), true);
  EXPECT_EQ(friendEntry->getParent(), character->getBuddyList()) << "the owner's list stays its parent";
  EXPECT_EQ(view->findBuddy(nullptr), -1);
}

}  // namespace buddyListsTest
