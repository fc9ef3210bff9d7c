// The packable account records: login state, privileges, account manager base, character info.
#include <gtest/gtest.h>

#include "ModelBase/accounts/qenAccountMgrBase.h"
#include "ModelBase/accounts/qenCharacterNameInfo.h"
#include "ModelBase/accounts/qenLoginState.h"
#include "ModelBase/accounts/qenPrivilegeTracking.h"
#include "ModelBase/accounts/qenServerCharacterInfo.h"
#include "NetBase/transport/PackedData.h"
#include "tests/BaseKit/data/PackedBytes.h"
#include "tests/ModelBase/LogText.h"
#include "tests/ModelBase/accounts/AccountTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace accountRecordsTest {

// Packs `from` and unpacks the bytes into `to`; true when every byte was read.
template <class T>
bool accountRecordRoundTrip(const T& from, T& to) {
  CPackedData out;
  from.pack(&out);
  CPackedData in = readerOf(bytesOf(out));
  to.unpack(&in);
  return !in.getReadErrorFlag() && in.GetGetIndex() == in.size();
}

TEST(LoginState, AllTenFieldsSurvivePacking) {
  igSmartPointer<qenLoginState> state = qenLoginState::_instantiateRef();
  state->setClientID(12);
  state->setCharacterID((int64_t{9} << 32) | 77);
  state->setCharacterName("Anne");
  state->setIPValue(0xC0A80001u);
  state->setConnectionIPValue(0x0A000002u);
  state->setConnectionPort(7000);
  state->setConnectionUdpPort(65535);
  state->setConnServerPuid(-3);
  state->setMarqueeSessionID("");
  state->setMarqueePublicKey("-----BEGIN PUBLIC KEY-----");

  igSmartPointer<qenLoginState> copy = qenLoginState::_instantiateRef();
  copy->setMarqueeSessionID("stale");
  ASSERT_TRUE(accountRecordRoundTrip(*state, *copy));
  EXPECT_EQ(copy->getClientID(), 12);
  EXPECT_EQ(copy->getCharacterID(), (int64_t{9} << 32) | 77);
  EXPECT_STREQ(copy->getCharacterName(), "Anne");
  EXPECT_EQ(copy->getIPValue(), 0xC0A80001u);
  EXPECT_EQ(copy->getConnectionIPValue(), 0x0A000002u);
  EXPECT_EQ(copy->getConnectionPort(), 7000);
  EXPECT_EQ(copy->getConnectionUdpPort(), 65535);
  EXPECT_EQ(copy->getConnServerPuid(), -3);
  EXPECT_STREQ(copy->getMarqueeSessionID(), "");
  EXPECT_STREQ(copy->getMarqueePublicKey(), "-----BEGIN PUBLIC KEY-----");
}

TEST(PrivilegeTracking, AnswersIgnoringCaseAndHoldsExactNamesOnce) {
  LogCapture log;
  igSmartPointer<qenPrivilegeTracking> tracking = qenPrivilegeTracking::_instantiateRef();
  EXPECT_FALSE(tracking->hasPrivilege("Ban"));
  tracking->addPrivilege("Ban");
  tracking->addPrivilege("Ban");
  tracking->addPrivilege("ban");
  EXPECT_EQ(logLinesContaining("Adding privilege "), 3);
  EXPECT_EQ(tracking->getPrivileges()->getCount(), 2) << "uniqueness is exact";
  for (const char* name : {"Ban", "BAN", "bAn"}) EXPECT_TRUE(tracking->hasPrivilege(name)) << name;
  EXPECT_FALSE(tracking->hasPrivilege("Boot"));
  EXPECT_FALSE(tracking->hasPrivilege(nullptr));

  igSmartPointer<qenPrivilegeTracking> copy = qenPrivilegeTracking::_instantiateRef();
  ASSERT_TRUE(accountRecordRoundTrip(*tracking, *copy));
  EXPECT_TRUE(copy->hasPrivilege("BAN"));
  EXPECT_FALSE(copy->hasPrivilege("Boot"));

  tracking->removeAll();
  EXPECT_FALSE(tracking->hasPrivilege("Ban"));
  CPackedData out;
  tracking->pack(&out);
  CPackedData in = readerOf(bytesOf(out));
  EXPECT_EQ(in.GetUint16(), 0) << "an empty list packs a count of 0";
}

TEST_F(AccountTest, AccountManagerBaseStartsEmpty) {
  igSmartPointer<qenAccountMgrBase> base = qenAccountMgrBase::_instantiateRef();
  EXPECT_EQ(base->getPlayerID(), -1);
  EXPECT_EQ(base->getCharacterSlots(), -1);
  EXPECT_EQ(base->getActiveNation(), qenEnums::UNKNOWN_NATION);
  EXPECT_EQ(base->getAccount(), nullptr);
  ASSERT_NE(base->_privilegeTracking, nullptr);
  EXPECT_EQ(base->_privilegeTracking->getPrivileges()->getCount(), 0);
  ASSERT_NE(base->getBillingPrivileges(), nullptr);
  EXPECT_EQ(base->getBillingPrivileges()->getCount(), 0);
  ASSERT_NE(base->getAccountProperties(), nullptr);
  EXPECT_EQ(base->getAccountProperties()->getCount(), 0);
}

TEST_F(AccountTest, AccountManagerBaseIsMutedOnlyBeforeItsDeadline) {
  igSmartPointer<qenAccountMgrBase> base = qenAccountMgrBase::_instantiateRef();
  clockNow() = 5000;
  EXPECT_FALSE(base->getMute());
  base->setMuteUntil(5001);
  EXPECT_TRUE(base->getMute());
  clockNow() = 5001;
  EXPECT_FALSE(base->getMute());
}

TEST_F(AccountTest, AccountManagerBaseTravelsWithoutItsAccount) {
  igSmartPointer<qenAccount> account = qenAccount::_instantiateRef();
  account->setLocalId(4242);
  account->setAccountName("captain");
  account->setActiveNation(qenEnums::SPAIN);
  account->setMuteUntil(777);
  account->addToManager(false);

  igSmartPointer<qenAccountMgrBase> base = qenAccountMgrBase::_instantiateRef();
  base->setAccount(account);
  base->setCharacterSlots(5);
  base->setOtherCharSlotCount(2);
  base->setSnoop(true);
  base->_privilegeTracking->addPrivilege("Kick");
  igSmartPointer<igStringRefList> billing = igStringRefList::_instantiateRef();
  billing->append("Premium");
  billing->append("Vault");
  base->setBillingPrivileges(billing);
  igSmartPointer<qenBuffer> properties = qenBuffer::_instantiateRef();
  const unsigned char block[] = {0, 1, 2, 0xFF};
  properties->setArray(block, 4);
  base->setAccountProperties(properties);

  EXPECT_EQ(base->getPlayerID(), 4242);
  EXPECT_STREQ(base->getAccountName(), "captain");
  EXPECT_TRUE(base->getCanSwitchNation());

  igSmartPointer<qenAccountMgrBase> copy = qenAccountMgrBase::_instantiateRef();
  ASSERT_TRUE(accountRecordRoundTrip(*base, *copy));
  EXPECT_EQ(copy->getAccount(), nullptr);
  EXPECT_EQ(copy->getPlayerID(), 4242);
  EXPECT_STREQ(copy->getAccountName(), "captain");
  EXPECT_EQ(copy->getActiveNation(), qenEnums::SPAIN);
  EXPECT_TRUE(copy->getCanSwitchNation());
  EXPECT_EQ(copy->getMuteUntil(), 777);
  EXPECT_EQ(copy->getCharacterSlots(), 5);
  EXPECT_EQ(copy->getOtherCharSlotCount(), 2);
  EXPECT_TRUE(copy->getSnoop());
  EXPECT_TRUE(copy->hasPrivilege("KICK"));
  ASSERT_EQ(copy->getBillingPrivileges()->getCount(), 2);
  EXPECT_STREQ(copy->getBillingPrivileges()->get(1), "Vault");
  ASSERT_EQ(copy->getAccountProperties()->getCount(), 4);
  EXPECT_EQ(copy->getAccountProperties()->getArray()[3], 0xFF);
  // Only granted privileges answer.
  EXPECT_FALSE(copy->hasPrivilege("Premium"));
}

TEST_F(AccountTest, BillingPrivilegesAreReplacedNeverChanged) {
  igSmartPointer<qenAccountMgrBase> base = qenAccountMgrBase::_instantiateRef();
  igSmartPointer<igStringRefList> names = igStringRefList::_instantiateRef();
  names->append("Premium");
  base->setBillingPrivileges(names);
  igSmartPointer<qenPrivilegeList> held = base->_billingPrivileges;
  base->setBillingPrivileges(nullptr);
  ASSERT_NE(base->getBillingPrivileges(), nullptr);
  EXPECT_EQ(base->getBillingPrivileges()->getCount(), 0);
  ASSERT_EQ(held->getCount(), 1);
  EXPECT_STREQ(held->get(0), "Premium");
}

TEST(ServerCharacterInfo, FullNameNeedsBothNames) {
  igSmartPointer<qenServerCharacterInfo> info = qenServerCharacterInfo::_instantiateRef();
  info->setFirstName("Anne");
  EXPECT_STREQ(info->getFullName(), "");
  info->setLastName("Bonny");
  EXPECT_STREQ(info->getFullName(), "Anne Bonny");
  EXPECT_EQ(info->getNameId(), getCharacterLocalIdFromName("Anne Bonny"));
  info->setFirstName("");
  EXPECT_STREQ(info->getFullName(), "");
}

TEST(ServerCharacterInfo, DefaultsPackAndMarkupCachesStayBehind) {
  igSmartPointer<qenServerCharacterInfo> info = qenServerCharacterInfo::_instantiateRef();
  igSmartPointer<qenServerCharacterInfo> copy = qenServerCharacterInfo::_instantiateRef();
  copy->setLevel(40);
  ASSERT_TRUE(accountRecordRoundTrip(*info, *copy));
  EXPECT_EQ(copy->getCharacterID(), -1);
  EXPECT_EQ(copy->getLevel(), -1);
  EXPECT_EQ(copy->getAge(), 30);
  EXPECT_EQ(copy->getNation(), qenEnums::UNKNOWN_NATION);
  EXPECT_EQ(copy->getCareer(), qenEnums::CAREER_UNKNOWN);
  EXPECT_EQ(copy->getGender(), qenEnums::GENDER_UNKNOWN);

  info->setFirstName("Anne");
  info->setLastName("Bonny");
  const std::string firstMarked = info->getMarkedUpFirstName();
  const std::string fullMarked = info->getMarkedUpFullName();
  EXPECT_FALSE(firstMarked.empty());
  EXPECT_NE(fullMarked.find("Bonny"), std::string::npos);
  // Caches are not refreshed by a later change.
  info->setLastName("Read");
  EXPECT_EQ(info->getMarkedUpFullName(), fullMarked);

  igSmartPointer<qenServerCharacterInfo> received = qenServerCharacterInfo::_instantiateRef();
  ASSERT_TRUE(accountRecordRoundTrip(*info, *received));
  EXPECT_TRUE(received->_markedUpFirstName.isEmpty());
  EXPECT_TRUE(received->_markedUpFullName.isEmpty());
  EXPECT_STREQ(received->getFullName(), "Anne Read");
  EXPECT_NE(std::string(received->getMarkedUpFullName()).find("Read"), std::string::npos);
}

TEST(AccountIdList, PacksItsIds) {
  igSmartPointer<qenAccountIdList> ids = qenAccountIdList::_instantiateRef();
  ids->append(3);
  ids->append(-1);
  igSmartPointer<qenAccountIdList> copy = qenAccountIdList::_instantiateRef();
  ASSERT_TRUE(accountRecordRoundTrip(*ids, *copy));
  ASSERT_EQ(copy->getCount(), 2);
  EXPECT_EQ(copy->get(1), -1);
}

TEST(CharacterNameInfo, EmptyNamesTravelAsTwoEmptyStrings) {
  igSmartPointer<qenCharacterNameInfo> info = qenCharacterNameInfo::_instantiateRef();
  CPackedData out;
  info->pack(&out);
  CPackedData in = readerOf(bytesOf(out));
  EXPECT_EQ(in.GetString(), "");
  EXPECT_EQ(in.GetString(), "");
  EXPECT_EQ(in.GetGetIndex(), in.size());

  igSmartPointer<qenCharacterNameInfo> copy = qenCharacterNameInfo::_instantiateRef();
  copy->setDbName("stale");
  ASSERT_TRUE(accountRecordRoundTrip(*info, *copy));
  EXPECT_STREQ(copy->getDbName(), "");
  EXPECT_STREQ(copy->getMarkedUpFullName(), "");
}

}  // namespace accountRecordsTest
