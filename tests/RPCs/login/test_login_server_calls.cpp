// The calls among the login, connection and transfer servers about a client's log-in.
#include <gtest/gtest.h>

#include "RPCs/login/LoginServerCalls.h"
#include "RpcCallTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::callHeader;
using rpctest::expectRoundTrip;
using rpctest::hexBytes;

class LoginServerCallsTest : public rpctest::CallTableTest {
 protected:
  void SetUp() override {
    state = qenLoginState::_instantiateRef();
    state->setClientID(17);
    state->setCharacterID((int64_t{3} << 32) | 0x80000000u);
    state->setCharacterName("Anne Bonny");
    state->setIPValue(0xC0A80001u);
    state->setConnectionIPValue(0xFFFFFFFFu);
    state->setConnectionPort(27015);
    state->setConnectionUdpPort(65535);
    state->setConnServerPuid(-2);
    state->setMarqueeSessionID("S-1");
    state->setMarqueePublicKey("-----BEGIN PUBLIC KEY-----");
    blankState = qenLoginState::_instantiateRef();

    challenge = qenBuffer::_instantiateRef();
    challenge->setString("answer");
    empty = qenBuffer::_instantiateRef();

    account = qenAccountMgrBase::_instantiateRef();
    account->setActiveNation(qenEnums::SPAIN);
    account->setCharacterSlots(4);
    account->setOtherCharSlotCount(2);
    account->setSnoop(true);
    account->setMuteUntil(int64_t{1} << 40);
    igSmartPointer<igStringRefList> billing = igStringRefList::_instantiateRef();
    billing->append("Premium");
    account->setBillingPrivileges(billing.get());
    account->setAccountProperties(challenge.get());
  }

  igSmartPointer<qenLoginState> state, blankState;
  igSmartPointer<qenBuffer> challenge, empty;
  igSmartPointer<qenAccountMgrBase> account;
};

TEST_F(LoginServerCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int L = qenEnums::Login, T = qenEnums::Transfer;
  rpctest::expectTableMatches(
      {
          {"SendUsernameLogin", 0x25B73B6A, L, true, "int32, string &", ""},
          {"RequestLoginLogin", 0xE2628E6C, L, true, "int32", ""},
          {"SendLoginLogin", 0x4E39B8E8, L, true, "int32, qenBufferRef, qenBufferRef, qenLoginStateRef", ""},
          {"SendLoginReconnect", 0x35B87109, L, true, "int32, qenLoginStateRef, qenAccountMgrBaseRef", ""},
          {"LoginNotifyZombie", 0x09C3F4E1, L, true, "int32, int32", ""},
          {"ZombieRestoreLogin", 0xFD5A1C4D, L, true, "int32, int32, uint32", ""},
          {"LoginDisconnect", 0x732CC056, L, true, "int32, int32", ""},
          {"ActiveTransferCheck", 0xF2AE317B, T, true, "int32", ""},
          {"TransferCheckResponse", 0x9DEAAD4C, L, true, "int32, bool, bool", ""},
          {"TransferCheckAccountOnline", 0x68F98C29, L, true, "int32, int32", ""},
          {"LoginAccountOnlineResponse", 0x96DB05B4, T, true, "int32, int32, bool", ""},
      },
      kLoginServerCallIds);
}

TEST_F(LoginServerCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTrip<SendUsernameLogin>(17, "flint");
  expectRoundTrip<RequestLoginLogin>(17);
  expectRoundTrip<SendLoginLogin>(17, challenge.get(), empty.get(), state.get());
  // Empty buffers and a state whose texts are empty arrive as such, not as missing records.
  expectRoundTrip<SendLoginLogin>(17, empty.get(), empty.get(), blankState.get());
  expectRoundTrip<SendLoginReconnect>(17, state.get(), account.get());
  expectRoundTrip<LoginNotifyZombie>(17, 2);
  expectRoundTrip<ZombieRestoreLogin>(17, 2, 0xFFFFFFFFu);
  expectRoundTrip<LoginDisconnect>(17, -2);
  expectRoundTrip<ActiveTransferCheck>(99);
  expectRoundTrip<TransferCheckResponse>(99, true, false);
  expectRoundTrip<TransferCheckAccountOnline>(99, 100);
  expectRoundTrip<LoginAccountOnlineResponse>(99, 100, true);
}

TEST_F(LoginServerCallsTest, TheLargestUnsignedValueTravelsAsFourBytes) {
  const std::string bytes = rpctest::sendCall<ZombieRestoreLogin>(1, 2, 0xFFFFFFFFu);
  EXPECT_EQ(hexBytes(bytes), callHeader(0xFD5A1C4D) + " 01 00 00 00 02 00 00 00 FF FF FF FF");
  const auto seen = rpctest::receiveCall<ZombieRestoreLogin>(bytes);
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->back(), "4294967295");
}

namespace loginServerCallsTest {
igSmartPointer<qenLoginState> g_loginServerReceivedState;

TEST_F(LoginServerCallsTest, TheReceivedLoginStateHasEveryFieldOfTheSentOne) {
  fptr_SendLoginLogin = [](qenContextObj*, int32_t, igSmartPointer<qenBuffer>, igSmartPointer<qenBuffer>,
                           igSmartPointer<qenLoginState> received) { g_loginServerReceivedState = received; };
  const std::string bytes = rpctest::sendCall<SendLoginLogin>(5, empty.get(), empty.get(), state.get());
  CGeneratedRpc::setLocalProcessType(qenEnums::Login);
  igSmartPointer<qenRpcTestServerPeer> peer = qenRpcTestServerPeer::_instantiateRef();
  rpctest::receiveOn(peer.get(), bytes);
  fptr_SendLoginLogin = nullptr;
  igSmartPointer<qenLoginState> got = g_loginServerReceivedState;
  g_loginServerReceivedState = nullptr;
  ASSERT_TRUE(got);
  EXPECT_NE(got.get(), state.get());
  EXPECT_EQ(got->getClientID(), 17);
  EXPECT_EQ(got->getCharacterID(), (int64_t{3} << 32) | 0x80000000u);
  EXPECT_STREQ(got->getCharacterName(), "Anne Bonny");
  EXPECT_EQ(got->getIPValue(), 0xC0A80001u);
  EXPECT_EQ(got->getConnectionIPValue(), 0xFFFFFFFFu);
  EXPECT_EQ(got->getConnectionPort(), 27015);
  EXPECT_EQ(got->getConnectionUdpPort(), 65535);
  EXPECT_EQ(got->getConnServerPuid(), -2);
  EXPECT_STREQ(got->getMarqueeSessionID(), "S-1");
  EXPECT_STREQ(got->getMarqueePublicKey(), "-----BEGIN PUBLIC KEY-----");
}

}  // namespace loginServerCallsTest
