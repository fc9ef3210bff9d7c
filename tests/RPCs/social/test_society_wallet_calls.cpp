// Gold into and out of a society's wallet, the amounts addressed to one object, and the
// society's roles with the refusal of each request.
#include <gtest/gtest.h>

#include "BaseKit/data/qenPackedContainers.h"
#include "CharacterCallTestSupport.h"
#include "GameModel/items/warehouses/qenSocietyPortContainer.h"
#include "RPCs/social/SocietyWalletCalls.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::admission;
using rpctest::callHeader;
using rpctest::expectRoundTripTagged;
using rpctest::hexBytes;

namespace societyWalletCallsTest {

class SocietyWalletCallsTest : public rpctest::CallTableTest {
 protected:
  void SetUp() override {
    privileges = qenPackedIntList::_instantiateRef();
    privileges->append(0);  // INVITE
    privileges->append(4);  // CHANGE_INFO
    noPrivileges = qenPackedIntList::_instantiateRef();
    overrides = qenSocietyPortContainerOverrides::_instantiateRef();
    overrides->setOverride(7, qenEnums::CONTAINER_ACCESS_DEPOSIT);
    noOverrides = qenSocietyPortContainerOverrides::_instantiateRef();
  }
  void TearDown() override {
    CRpcMgr::RegisterDispatchMessage(nullptr);
    charactercalltest::dispatched().clear();
  }

  igSmartPointer<qenPackedIntList> privileges, noPrivileges;
  igSmartPointer<qenSocietyPortContainerOverrides> overrides, noOverrides;
};

TEST_F(SocietyWalletCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int H = qenEnums::Chat, C = qenEnums::Client, Z = qenEnums::Zone, O = qenEnums::Object;
  const int longExpiration = qenEnums::LongExpiration;
  rpctest::expectTableMatches(
      {
          {"SocietyWalletWithdraw", 0xA1382A0B, H, false, "double", "Normal"},
          {"SocietyWalletWithdrawToCharacter", 0x9C290EFE, O, true, "double", "", longExpiration},
          {"SocietyWalletWithdrawFailed", 0xF4094E47, C, false, "Error", "Normal"},
          {"SocietyWalletDeposit", 0x1BFB0D5F, Z, false, "double", "Normal"},
          {"SocietyWalletDepositToChat", 0xE42BD668, H, true, "double, int", ""},
          {"SocietyWalletDepositDispatch", 0xCE3672A2, O, true, "double", "", longExpiration},
          {"SocietyAssignRole", 0xEB73E3B3, H, false, "string &, int", "Normal"},
          {"SocietyAssignRoleFailed", 0x354C1C14, C, false, "Error", ""},
          {"SocietyCreateRole", 0x07DC3FBF, H, false,
           "string &, qenPackedIntListRef, double, qenEnums::CONTAINER_ACCESS, qenSocietyPortContainerOverridesRef",
           "Normal"},
          {"SocietyCreateRoleFailed", 0x3FE5103C, C, false, "Error", "Normal"},
          {"SocietyEditRole", 0x5B27E79C, H, false, "int, qenPackedIntListRef, double, qenEnums::CONTAINER_ACCESS",
           "Normal"},
          {"SocietyEditRoleFailed", 0x0C5BE1B2, C, false, "Error", "Normal"},
          {"SocietyRenameRole", 0xB485188F, H, false, "int, string &", "Normal"},
          {"SocietyRenameRoleFailed", 0x45E7307E, C, false, "Error", "Normal"},
          {"SocietyRemoveRole", 0x9535F278, H, false, "int", "Normal"},
          {"SocietyRemoveRoleFailed", 0x87F7B13E, C, false, "Error", "Normal"},
      },
      kSocietyWalletCallIds);
}

TEST_F(SocietyWalletCallsTest, ANewRoleIsItsNameItsPrivilegeValuesAndItsOverrideMap) {
  EXPECT_EQ(hexBytes(rpctest::sendCall<SocietyWalletWithdraw>(250.0)), "00 01 0B 2A 38 A1 00 00 00 00 00 40 6F 40");
  EXPECT_EQ(hexBytes(rpctest::sendCall<SocietyCreateRole>("Ab", privileges.get(), 500.0,
                                                          qenEnums::CONTAINER_ACCESS_VIEW, overrides.get())),
            "00 01 BF 3F DC 07 02 00 41 62 02 00 00 00 00 00 04 00 00 00 00 00 00 00 00 40 7F 40 01 00 00 00 01 00 07 "
            "00 00 00 02 00 00 00");
  // Tagged: a byte-length block before the values, a sized block around each map value; empty
  // records are their counts alone.
  EXPECT_EQ(
      hexBytes(
          rpctest::taggedForm<SocietyEditRole>(3, privileges.get(), 1.0, qenEnums::CONTAINER_ACCESS_MODIFY).substr(8)),
      "65 03 00 00 00 64 02 00 68 08 00 00 00 00 00 00 00 04 00 00 00 71 00 00 00 00 00 00 F0 3F 65 04 00 00 00");
  EXPECT_EQ(
      hexBytes(rpctest::taggedForm<SocietyCreateRole>("", noPrivileges.get(), 0.0, qenEnums::CONTAINER_ACCESS_UNKNOWN,
                                                      overrides.get())
                   .substr(8)),
      "69 00 00 64 00 00 71 00 00 00 00 00 00 00 00 65 FF FF FF FF 64 01 00 68 04 00 00 00 07 00 00 00 68 04 00 00 "
      "00 02 00 00 00");
  // The deposit report carries its double before its int32.
  EXPECT_EQ(hexBytes(rpctest::sendCall<SocietyWalletDepositToChat>(1.0, 9)),
            callHeader(0xE42BD668) + " 00 00 00 00 00 00 F0 3F 09 00 00 00");
}

TEST_F(SocietyWalletCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTripTagged<SocietyWalletWithdraw>(250.0);
  expectRoundTripTagged<SocietyWalletWithdrawFailed>(ErrorCode::InsufficientFunds);
  expectRoundTripTagged<SocietyWalletDeposit>(-0.5);
  expectRoundTripTagged<SocietyWalletDepositToChat>(1e12, -1);
  expectRoundTripTagged<SocietyAssignRole>("Anne Bonny", 0x0301);
  expectRoundTripTagged<SocietyAssignRoleFailed>(ErrorCode::OrgNotMember);
  expectRoundTripTagged<SocietyCreateRole>("Quartermaster", privileges.get(), 500.0, qenEnums::CONTAINER_ACCESS_VIEW,
                                           overrides.get());
  expectRoundTripTagged<SocietyCreateRole>("", noPrivileges.get(), 0.0, qenEnums::CONTAINER_ACCESS_UNKNOWN,
                                           noOverrides.get());
  expectRoundTripTagged<SocietyCreateRoleFailed>(ErrorCode::NameInUse);
  expectRoundTripTagged<SocietyEditRole>(INT32_MIN, privileges.get(), 12.5, qenEnums::CONTAINER_ACCESS_MODIFY);
  expectRoundTripTagged<SocietyEditRole>(0, noPrivileges.get(), 0.0, qenEnums::CONTAINER_ACCESS_HIDDEN);
  expectRoundTripTagged<SocietyEditRoleFailed>(ErrorCode::Generic);
  expectRoundTripTagged<SocietyRenameRole>(7, "Bosun");
  expectRoundTripTagged<SocietyRenameRoleFailed>(ErrorCode::None);
  expectRoundTripTagged<SocietyRemoveRole>(-1);
  expectRoundTripTagged<SocietyRemoveRoleFailed>(ErrorCode::OrgNotLeader);
}

TEST_F(SocietyWalletCallsTest, EmptyRecordsArriveAsEmptyRecordsNotNull) {
  const std::string bytes = rpctest::sendCall<SocietyCreateRole>("a", noPrivileges.get(), 1.0,
                                                                 qenEnums::CONTAINER_ACCESS_VIEW, noOverrides.get());
  const auto seen = rpctest::receiveCall<SocietyCreateRole>(bytes);
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ((*seen)[1], rpctest::valueText(noPrivileges.get()));
  EXPECT_EQ((*seen)[4], rpctest::valueText(noOverrides.get()));
  EXPECT_NE((*seen)[1], "null");
  EXPECT_NE((*seen)[4], "null");
}

TEST_F(SocietyWalletCallsTest, WalletAmountsGoToOneObjectWithoutAHeader) {
  using charactercalltest::dispatched;
  CRpcMgr::RegisterDispatchMessage(&charactercalltest::captureDispatch);
  const int64_t character = 0x0000004500000301;
  SocietyWalletWithdrawToCharacter{character}(250.0);
  SocietyWalletDepositDispatch{character}(-3.0);
  ASSERT_EQ(dispatched().size(), 2u);
  EXPECT_EQ(dispatched()[0].objectId, character);
  EXPECT_EQ(dispatched()[0].fid, 0x9C290EFEu);
  EXPECT_EQ(hexBytes(dispatched()[0].bytes), "00 00 00 00 00 00 40 6F 40");
  EXPECT_EQ(dispatched()[1].fid, 0xCE3672A2u);
  EXPECT_EQ(rpctest::sentCount(), 0u);

  // The handler gets the object's id before the amount, plainly and tagged alike.
  const std::vector<std::string> withdrawn{std::to_string(character), rpctest::valueText(250.0)};
  EXPECT_EQ(charactercalltest::receiveOnObject<SocietyWalletWithdrawToCharacter>(character, dispatched()[0].bytes),
            withdrawn);
  EXPECT_EQ(charactercalltest::receiveOnObject<SocietyWalletWithdrawToCharacter>(
                character, rpctest::taggedForm<SocietyWalletWithdrawToCharacter>(250.0)),
            withdrawn);
  const std::vector<std::string> deposited{std::to_string(character), rpctest::valueText(-3.0)};
  EXPECT_EQ(charactercalltest::receiveOnObject<SocietyWalletDepositDispatch>(character, dispatched()[1].bytes),
            deposited);

  // Without an object there is nowhere to send them.
  SocietyWalletWithdrawToCharacter{int64_t{0}}(1.0);
  SocietyWalletDepositDispatch{}(1.0);
  EXPECT_EQ(dispatched().size(), 2u);
  EXPECT_TRUE(log.contains("Called SocietyWalletWithdrawToCharacter's makeCall but there's no object set."))
      << log.dump();
  EXPECT_TRUE(log.contains("Called SocietyWalletDepositDispatch's makeCall but there's no object set.")) << log.dump();
}

TEST_F(SocietyWalletCallsTest, PlayersSendRequestsAndOnlyServersReportDeposits) {
  rpctest::expectAdmission({
      admission<SocietyWalletWithdraw>(rpctest::sendCall<SocietyWalletWithdraw>(1.0), true, true, false),
      admission<SocietyWalletDeposit>(rpctest::sendCall<SocietyWalletDeposit>(1.0), true, true, false),
      admission<SocietyCreateRole>(rpctest::sendCall<SocietyCreateRole>(
                                       "a", privileges.get(), 1.0, qenEnums::CONTAINER_ACCESS_VIEW, overrides.get()),
                                   true, true, false),
      admission<SocietyRemoveRole>(rpctest::sendCall<SocietyRemoveRole>(1), true, true, false),
      admission<SocietyWalletDepositToChat>(rpctest::sendCall<SocietyWalletDepositToChat>(1.0, 1), false, true, false),
      // Refusals reach any client, whatever their privilege text says.
      admission<SocietyWalletWithdrawFailed>(rpctest::sendCall<SocietyWalletWithdrawFailed>(ErrorCode::Generic), true,
                                             true, true),
      admission<SocietyRenameRoleFailed>(rpctest::sendCall<SocietyRenameRoleFailed>(ErrorCode::Generic), true, true,
                                         true),
  });
}

}  // namespace societyWalletCallsTest
