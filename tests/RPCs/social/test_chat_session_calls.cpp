// A character's session on the chat server between the servers, the client's chat configuration
// and the game masters' object report.
#include <gtest/gtest.h>

#include "RPCs/social/ChatSessionCalls.h"
#include "RpcCallTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::admission;
using rpctest::callHeader;
using rpctest::expectRoundTripTagged;
using rpctest::hexBytes;

namespace chatSessionCallsTest {
igSmartPointer<qenChatConfig> g_chatSessionReceivedConfig;

class ChatSessionCallsTest : public rpctest::CallTableTest {
 protected:
  void SetUp() override {
    character = qenServerCharacterInfo::_instantiateRef();
    character->setFirstName("Anne");
    character->setLastName("Bonny");
    character->setCharacterID((int64_t{51} << 32) | 0x0201);
    character->setLevel(50);
    character->setNation(qenEnums::PIRATE);
    character->setCreationTime(int64_t{1} << 33);
    blankCharacter = qenServerCharacterInfo::_instantiateRef();
    account = qenAccountMgrBase::_instantiateRef();
    account->setActiveNation(qenEnums::SPAIN);
    account->setCharacterSlots(4);
    account->setMuteUntil(int64_t{1} << 40);
    blankAccount = qenAccountMgrBase::_instantiateRef();
    config = qenChatConfig::_instantiateRef();
    config->_buddyMaxCount = 100;
    config->_ignoreMaxCount = -1;
    config->_societyNameMinLength = 3;
    config->_mailSendCooldown = 2.5f;
    config->_languageRestrictions = true;
    config->_societyCharterItem = "society_charter";
  }
  void TearDown() override {
    fptr_UpdateChatConfig = nullptr;
    g_chatSessionReceivedConfig = nullptr;
  }

  igSmartPointer<qenServerCharacterInfo> character, blankCharacter;
  igSmartPointer<qenAccountMgrBase> account, blankAccount;
  igSmartPointer<qenChatConfig> config;
};

TEST_F(ChatSessionCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int H = qenEnums::Chat, C = qenEnums::Client, N = qenEnums::Connection;
  rpctest::expectTableMatches(
      {
          {"ChatLoadCharacter", 0xE3810ED3, H, true,
           "int64, qenServerCharacterInfoRef, int32, uint32, qenAccountMgrBaseRef, bool", ""},
          {"UpdateChatPermissions", 0x61AD8B18, H, true, "qenAccountMgrBaseRef", ""},
          {"ChatLogout", 0x9F8D384C, H, true, "int32", ""},
          {"ChatDeleteCharacter", 0xE4728805, H, true, "int32, int64", ""},
          {"ChatRenameCharacter", 0xF16BDB99, H, true, "int32, int64, string &, string &", ""},
          {"NotifyZombieChat", 0x5D98B8E6, H, true, "int64", ""},
          {"ZombieRestoreChat", 0x6E4DF8C3, H, true, "int32, uint32", ""},
          {"ChatLoadResult", 0x046189A9, N, true, "int32, Error", ""},
          {"UpdateChatConfig", 0x5085F6DB, C, false, "qenChatConfigRef", ""},
          {"ChatObjectReport", 0x13D0624F, H, false, "uint32", "CharacterRead"},
      },
      kChatSessionCallIds);
}

TEST_F(ChatSessionCallsTest, ALoadCarriesItsValuesAroundTwoRecords) {
  CPackedData characterBytes(64), accountBytes(64);
  character->pack(&characterBytes);
  account->pack(&accountBytes);
  EXPECT_EQ(hexBytes(rpctest::sendCall<ChatLoadCharacter>(int64_t{0x0000000500000003}, character.get(), -2, 0xFFFFFFFFu,
                                                          account.get(), false)),
            callHeader(0xE3810ED3) + " 03 00 00 00 05 00 00 00 " +
                hexBytes(characterBytes.data() + 1, characterBytes.size() - 1) + " FE FF FF FF FF FF FF FF " +
                hexBytes(accountBytes.data() + 1, accountBytes.size() - 1) + " 00");
  EXPECT_EQ(hexBytes(rpctest::sendCall<ChatObjectReport>(0u)), callHeader(0x13D0624F) + " 00 00 00 00");

  // Any byte but 0 reads as true.
  std::string bytes = rpctest::sendCall<ChatLoadCharacter>(int64_t{1}, character.get(), 1, 2u, account.get(), false);
  bytes.back() = '\x02';
  const auto seen = rpctest::receiveCall<ChatLoadCharacter>(bytes);
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->back(), "true");
}

TEST_F(ChatSessionCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTripTagged<ChatLoadCharacter>(int64_t{0x0000000500000003}, character.get(), -2, 0xFFFFFFFFu, account.get(),
                                           true);
  expectRoundTripTagged<ChatLoadCharacter>(int64_t{-1}, blankCharacter.get(), 0, 0u, blankAccount.get(), false);
  expectRoundTripTagged<UpdateChatPermissions>(account.get());
  expectRoundTripTagged<ChatLogout>(17);
  expectRoundTripTagged<ChatDeleteCharacter>(17, INT64_MIN);
  expectRoundTripTagged<ChatRenameCharacter>(17, int64_t{0x123456789}, "Mary", "Read");
  expectRoundTripTagged<ChatRenameCharacter>(17, int64_t{0}, "", "");
  expectRoundTripTagged<NotifyZombieChat>(INT64_MAX);
  expectRoundTripTagged<ZombieRestoreChat>(17, 0x80000000u);
  expectRoundTripTagged<ChatLoadResult>(17, ErrorCode::None);
  expectRoundTripTagged<ChatLoadResult>(-1, ErrorCode::ChatServerUnavailable);
  expectRoundTripTagged<UpdateChatConfig>(config.get());
  expectRoundTripTagged<ChatObjectReport>(25u);
  expectRoundTripTagged<ChatObjectReport>(0u);
}

TEST_F(ChatSessionCallsTest, TheReceivedChatConfigurationIsAFreshCopy) {
  igSmartPointer<qenChatConfig> installed = qenChatConfig::getInstance();
  fptr_UpdateChatConfig = [](qenContextObj*, igSmartPointer<qenChatConfig> received) {
    g_chatSessionReceivedConfig = received;
  };
  const std::string bytes = rpctest::sendCall<UpdateChatConfig>(config.get());
  CGeneratedRpc::setLocalProcessType(qenEnums::Client);
  igSmartPointer<qenContextObj> client = qenContextObj::_instantiateRef();
  rpctest::receiveOn(client.get(), bytes);
  igSmartPointer<qenChatConfig> got = g_chatSessionReceivedConfig;
  ASSERT_TRUE(got);
  EXPECT_NE(got.get(), config.get());
  EXPECT_EQ(got->getBuddyMaxCount(), 100);
  EXPECT_EQ(got->getIgnoreMaxCount(), -1);
  EXPECT_EQ(got->getSocietyNameMinLength(), 3);
  EXPECT_EQ(got->getMailSendCooldown(), 2.5f);
  EXPECT_TRUE(got->getLanguageRestrictions());
  EXPECT_STREQ(got->getSocietyCharterItem(), "society_charter");
  // Receiving alone installs nothing: the client's handler decides.
  EXPECT_EQ(qenChatConfig::getInstance().get(), installed.get());
}

TEST_F(ChatSessionCallsTest, EachCallRunsOnlyWhereItsSenderMayCallIt) {
  rpctest::expectAdmission({
      admission<ChatLogout>(rpctest::sendCall<ChatLogout>(1), false, true, false),
      admission<ChatLoadResult>(rpctest::sendCall<ChatLoadResult>(1, ErrorCode::None), false, true, false),
      admission<UpdateChatPermissions>(rpctest::sendCall<UpdateChatPermissions>(account.get()), false, true, false),
      // A privilege the plain context does not grant.
      admission<ChatObjectReport>(rpctest::sendCall<ChatObjectReport>(10u), false, true, false),
      admission<UpdateChatConfig>(rpctest::sendCall<UpdateChatConfig>(config.get()), true, true, true),
  });
}

TEST_F(ChatSessionCallsTest, WithoutAContextTheSessionCallsDoNotLeave) {
  ChatLoadCharacter{}(int64_t{1}, character.get(), 1, 2u, account.get(), true);
  NotifyZombieChat{}(int64_t{1});
  EXPECT_EQ(rpctest::sentCount(), 0u);
  EXPECT_TRUE(log.contains("CGeneratedRpc: Server-only RPC calls must have a context. ChatLoadCharacter."))
      << log.dump();
  EXPECT_TRUE(log.contains("CGeneratedRpc: Server-only RPC calls must have a context. NotifyZombieChat."));
  // A record has no form for none: a null one is refused before anything is written.
  LogCapture::lines().clear();
  EXPECT_EQ(rpctest::sendCall<UpdateChatPermissions>(nullptr), "");
  EXPECT_TRUE(log.contains("Invalid NULL argument in UpdateChatPermissions")) << log.dump();
}

}  // namespace chatSessionCallsTest
