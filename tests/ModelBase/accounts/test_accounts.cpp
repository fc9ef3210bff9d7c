// Accounts, their character summaries and login statistics.
#include <gtest/gtest.h>

#include "ModelBase/accounts/qenAccount.h"
#include "ModelBase/names/qenNameMapping.h"
#include "tests/ModelBase/LogText.h"
#include "tests/ModelBase/accounts/AccountTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace accountsTest {

igSmartPointer<qenAccount> accountTestNewAccount() {
  igSmartPointer<qenAccount> account = qenAccount::_instantiateRef();
  account->setLocalId(7);
  account->addToManager(false);
  return account;
}

TEST_F(AccountTest, NationCanBeSwitchedUntilANationIsChosenAndACharacterExists) {
  igSmartPointer<qenAccount> account = accountTestNewAccount();
  ASSERT_NE(account->getLoginStats(), nullptr);
  ASSERT_NE(account->getCharList(), nullptr);
  EXPECT_EQ(account->getCharacterCount(), 0);
  EXPECT_EQ(account->getActiveNation(), qenEnums::UNKNOWN_NATION);
  EXPECT_TRUE(account->canSwitchNation());

  account->setActiveNation(qenEnums::FRANCE);
  EXPECT_TRUE(account->canSwitchNation());
  account->addCharacter(qenSharedObject::makeId(9, 501), "Anne", "{Anne}");
  EXPECT_FALSE(account->canSwitchNation());
  EXPECT_TRUE(account->deleteCharacter(qenSharedObject::makeId(9, 501)));
  EXPECT_TRUE(account->canSwitchNation());
}

TEST_F(AccountTest, CharactersAreFoundByTheLowHalfOfTheirIdAndDeletedOnce) {
  igSmartPointer<qenAccount> account = accountTestNewAccount();
  account->addCharacter(qenSharedObject::makeId(9, 501), "Anne", "{Anne Bonny}");
  account->addCharacter(qenSharedObject::makeId(9, 502), "Mary", "{Mary Read}");
  ASSERT_EQ(account->getCharacterCount(), 2);

  qenAccountCharInfo* anne = account->findCharInfo(qenSharedObject::makeId(77, 501));
  ASSERT_NE(anne, nullptr);
  EXPECT_STREQ(anne->getCharName(), "Anne");
  EXPECT_STREQ(anne->getCharMarkedUpFullName(), "{Anne Bonny}");
  EXPECT_EQ(anne->getParent(), account->getCharList());
  EXPECT_NE(anne->getLocalId(), -1) << "entries are added to the database";
  EXPECT_EQ(account->findCharInfo(503), nullptr);

  // A missing character changes nothing and marks nothing.
  account->getCharList()->setFlag(SO_DBDirty, false);
  EXPECT_FALSE(account->deleteCharacter(503));
  EXPECT_FALSE(account->getCharList()->getFlag(SO_DBDirty));
  EXPECT_EQ(account->getCharacterCount(), 2);

  EXPECT_TRUE(account->deleteCharacter(501));
  EXPECT_TRUE(account->getCharList()->getFlag(SO_DBDirty));
  EXPECT_EQ(account->getCharacterCount(), 1);
  EXPECT_EQ(account->findCharInfo(501), nullptr);
  EXPECT_FALSE(account->deleteCharacter(501));
}

TEST_F(AccountTest, BadCharacterArgumentsAreLoggedButTheEntryIsAdded) {
  igSmartPointer<qenAccount> account = accountTestNewAccount();
  account->addCharacter(-5, "Ghost", "");
  account->addCharacter(600, "", "");
  EXPECT_EQ(account->getCharacterCount(), 2);
  EXPECT_TRUE(logLineContains("Created qenAccountCharInfo Ghost with invalid id -5")) << LogCapture::dump();
  EXPECT_TRUE(logLineContains("Created qenAccountCharInfo 600 with no name")) << LogCapture::dump();
  EXPECT_EQ(account->findCharInfo(-5)->getCharLocalID(), -5);
}

TEST_F(AccountTest, PointsBalanceKeepsAllSixtyFourBitsAndMarksTheAccount) {
  igSmartPointer<qenAccount> account = accountTestNewAccount();
  account->setFlag(SO_DBDirty, false);
  const int64_t large = (int64_t{3} << 32) + 17;
  account->setRmtPoints(large);
  EXPECT_EQ(account->getRmtPoints(), large);
  EXPECT_TRUE(account->getFlag(SO_DBDirty));
  EXPECT_TRUE(account->getFlag(SO_UpdateDirty));
}

TEST_F(AccountTest, CharacterListFindsEntriesByTheIdOfTheirName) {
  igSmartPointer<qenAccount> account = accountTestNewAccount();
  EXPECT_EQ(account->getCharList()->findByNameID(getCharacterLocalIdFromName("Anne")), nullptr);
  account->addCharacter(501, "Anne", "");
  account->addCharacter(502, "Mary", "");
  EXPECT_EQ(getCharacterLocalIdFromName("Mary"), qenNameMapping::getLocalIdFromName("Mary"));
  const qenAccountCharInfo* found = account->getCharList()->findByNameID(getCharacterLocalIdFromName("MARY"));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->getCharLocalID(), 502);
  EXPECT_EQ(account->getCharList()->findByNameID(getCharacterLocalIdFromName("Jack")), nullptr);
}

TEST_F(AccountTest, SessionsCountAndAddUpTheirTime) {
  igSmartPointer<qenAccount> account = accountTestNewAccount();
  qenLoginStats* stats = account->getLoginStats();
  const int64_t starts[] = {1000, 5000, 9000};
  const int64_t lengths[] = {60, 0, 3600};
  for (int i = 0; i < 3; ++i) {
    clockNow() = starts[i];
    account->startLoginSession();
    clockNow() = starts[i] + lengths[i];
    account->endLoginSession();
  }
  EXPECT_EQ(stats->getSessionCount(), 3);
  EXPECT_EQ(stats->getFirstLoginDate(), 1000);
  EXPECT_EQ(stats->getLastLoginDate(), 9000);
  EXPECT_EQ(stats->getLastLogoutDate(), 12600);
  EXPECT_EQ(stats->getTotalTime(), 3660);

  // A second end right after adds nothing.
  clockNow() = 20000;
  account->endLoginSession();
  EXPECT_EQ(stats->getTotalTime(), 3660);
  EXPECT_EQ(stats->getLastLogoutDate(), 20000);
}

TEST_F(AccountTest, EndingWithoutASessionOrAgainstABackwardClock) {
  igSmartPointer<qenLoginStats> stats = makeManaged<qenLoginStats>(3);
  clockNow() = 2000;
  stats->endSession();
  EXPECT_EQ(stats->getTotalTime(), 0);
  EXPECT_EQ(stats->getLastLogoutDate(), 2000);
  EXPECT_EQ(stats->getFirstLoginDate(), 0);

  clockNow() = 3000;
  stats->startSession();
  clockNow() = 2990;
  stats->endSession();
  EXPECT_EQ(stats->getTotalTime(), -10) << "a backward clock is not corrected";
  EXPECT_TRUE(stats->getFlag(SO_DBDirty));
}

TEST_F(AccountTest, CharacterSessionsGoToThatCharactersStatistics) {
  igSmartPointer<qenAccount> account = accountTestNewAccount();
  account->addCharacter(501, "Anne", "");
  clockNow() = 4000;
  account->startCharacterSession(qenSharedObject::makeId(5, 501));
  clockNow() = 4100;
  account->endCharacterSession(501);
  account->startCharacterSession(999);  // no such character: nothing happens
  const qenLoginStats* stats = account->findCharInfo(501)->getLoginStats();
  EXPECT_EQ(stats->getSessionCount(), 1);
  EXPECT_EQ(stats->getTotalTime(), 100);
  EXPECT_EQ(account->getLoginStats()->getSessionCount(), 0);
}

}  // namespace accountsTest
