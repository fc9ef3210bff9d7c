// The calls between the login servers and the authentication server.
#include <gtest/gtest.h>

#include "RPCs/login/AuthServerCalls.h"
#include "RpcCallTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::callHeader;
using rpctest::expectRoundTrip;
using rpctest::hexBytes;

class AuthServerCallsTest : public rpctest::CallTableTest {
 protected:
  void SetUp() override {
    challenge = qenBuffer::_instantiateRef();
    const unsigned char bytes[] = {0x00, 0x7F, 0x80, 0xFF, 0x10};
    challenge->setArray(bytes, 5);
    answer = qenBuffer::_instantiateRef();
    answer->setString("hmac");
    empty = qenBuffer::_instantiateRef();
    privileges = qenPrivilegeList::_instantiateRef();
    privileges->append("Boot");
    privileges->append("CharacterWrite");
    accounts = qenAccountIdList::_instantiateRef();
    accounts->append(7);
    accounts->append(-1);
    accounts->append(2147483647);
    noAccounts = qenAccountIdList::_instantiateRef();
    users = qenStringRefList::_instantiateRef();
    users->append("anne");
    users->append("");
    users->append("mary read");
  }

  igSmartPointer<qenBuffer> challenge, answer, empty;
  igSmartPointer<qenPrivilegeList> privileges;
  igSmartPointer<qenAccountIdList> accounts, noAccounts;
  igSmartPointer<qenStringRefList> users;
};

TEST_F(AuthServerCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int A = qenEnums::Auth, L = qenEnums::Login;
  rpctest::expectTableMatches(
      {
          {"AuthUserLookup", 0xbc3fa824, A, true, "string &", ""},
          {"AuthUserLookupFailed", 0xad7e13f8, L, true, "string &, Error", ""},
          {"AuthUserLookupResponse", 0x0db4081c, L, true, "string &, int, string &", ""},
          {"AuthVerify", 0xbfbae063, A, true, "int, qenBufferRef, qenBufferRef", ""},
          {"AuthVerifyFailed", 0x38eb458d, L, true, "int, Error", ""},
          {"AuthVerifySuccess", 0x8c151e5e, L, true,
           "int, string &, uint8, qenPrivilegeListRef, bool, string &, int32, int32, qenBufferRef", ""},
          {"AuthUserLoggedOut", 0x05fee1c7, A, true, "int", ""},
          {"AuthMarqueeUserLogin", 0xfa3b8993, A, true, "string &", ""},
          {"AuthMarqueeUserLoginResponse", 0x6fa9a219, L, true, "string &, Error", ""},
          {"AuthMarqueeUserLogout", 0x8de14fef, A, true, "string &", ""},
          {"AuthBanUser", 0x3df1b2b3, A, true, "string &, string &, int, int, bool", ""},
          {"AuthFlagUser", 0xbe038fd4, A, true, "string &, string &, int, string &, bool", ""},
          {"AuthUnflagUser", 0x7b774c3d, A, true, "string &, int", ""},
          {"AuthBootUser", 0xdc82019d, L, true, "int", ""},
          {"AuthBanFailed", 0xb174e55f, L, true, "string &, string &, int, Error", ""},
          {"AuthLoggedInUsersRequest", 0xcda8ed95, L, true, "int", ""},
          {"AuthLoggedInUsersResponse", 0xc7be98d5, A, true, "int, qenAccountIdListRef", ""},
          {"AuthMarqueeLoggedInUsersResponse", 0x70033067, A, true, "int, qenStringRefListRef", ""},
          {"AuthLookupPrivileges", 0x0606c9ee, A, true, "string &, int", ""},
          {"AuthUserPrivileges", 0x94bd506e, L, true,
           "string &, int, qenPrivilegeListRef, bool, bool, string &, int32, int32, qenBufferRef, int32", ""},
          {"AuthSetSessionKey", 0xd3c59fe9, A, true, "string &, string &", ""},
          {"AuthGetSessionKey", 0xde22dafd, A, true, "string &", ""},
          {"AuthSessionKeyResponse", 0x56f1038d, L, true, "string &, string &", ""},
          {"AuthStoreAccountState", 0xf9cd9901, A, true, "string &, uint8, int32, qenBufferRef", ""},
          {"AuthUpdateRmtPoints", 0x53ab5c54, A, true, "string &, int32", ""},
      },
      kAuthServerCallIds);
}

TEST_F(AuthServerCallsTest, ValuesFollowTheHeaderInSignatureOrder) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string expected;
  };
  const Case cases[] = {
      {"one int", rpctest::sendCall<AuthUserLoggedOut>(5), callHeader(0x05fee1c7) + " 05 00 00 00"},
      {"a text", rpctest::sendCall<AuthUserLookup>("abc"), callHeader(0xbc3fa824) + " 03 00 61 62 63"},
      {"the empty text", rpctest::sendCall<AuthUserLookup>(""), callHeader(0xbc3fa824) + " 00 00"},
      {"a text stops at its first zero byte", rpctest::sendCall<AuthUserLookup>(std::string("ab\0cd", 5)),
       callHeader(0xbc3fa824) + " 02 00 61 62"},
      {"texts, ints and a bool", rpctest::sendCall<AuthBanUser>("ab", "c", 1, 2, true),
       callHeader(0x3df1b2b3) + " 02 00 61 62 01 00 63 01 00 00 00 02 00 00 00 01"},
      {"an int and an Error", rpctest::sendCall<AuthVerifyFailed>(-2, ErrorCode::LoginFailed),
       callHeader(0x38eb458d) + " FE FF FF FF 51 00 00 00"},
      {"a byte and a record", rpctest::sendCall<AuthStoreAccountState>("", 0xAB, 258, empty.get()),
       callHeader(0xf9cd9901) + " 00 00 AB 02 01 00 00 00 00 00 00"},
  };
  for (const Case& c : cases) EXPECT_EQ(hexBytes(c.bytes), c.expected) << c.what;
}

TEST_F(AuthServerCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTrip<AuthUserLookup>("captain flint");
  expectRoundTrip<AuthUserLookupFailed>("captain flint", ErrorCode::LoginFailed);
  expectRoundTrip<AuthUserLookupResponse>("flint", -7, "$2a$10$abcdefghijklmnopqrstuv");
  // Two buffers arrive as new buffers, each with what its sender packed.
  expectRoundTrip<AuthVerify>(42, challenge.get(), answer.get());
  expectRoundTrip<AuthVerifyFailed>(42, ErrorCode::LoginClientAuthFailed);
  expectRoundTrip<AuthVerifySuccess>(42, "flint", static_cast<unsigned char>(255), privileges.get(), true, "key",
                                     INT32_MIN, INT32_MAX, challenge.get());
  expectRoundTrip<AuthUserLoggedOut>(5);
  expectRoundTrip<AuthMarqueeUserLogin>("session-1");
  expectRoundTrip<AuthMarqueeUserLoginResponse>("session-1", ErrorCode::None);
  expectRoundTrip<AuthMarqueeUserLogout>("session-1");
  expectRoundTrip<AuthBanUser>("flint", "cheating", 3, 1440, false);
  expectRoundTrip<AuthFlagUser>("flint", "gm", 2, "spam", true);
  expectRoundTrip<AuthUnflagUser>("flint", 2);
  expectRoundTrip<AuthBootUser>(-1);
  expectRoundTrip<AuthBanFailed>("flint", "cheating", 3, ErrorCode::LoginBadPlayerID);
  expectRoundTrip<AuthLoggedInUsersRequest>(9);
  expectRoundTrip<AuthLoggedInUsersResponse>(9, accounts.get());
  // An empty list arrives as an empty list, never as none ("null" would differ).
  expectRoundTrip<AuthLoggedInUsersResponse>(9, noAccounts.get());
  expectRoundTrip<AuthMarqueeLoggedInUsersResponse>(9, users.get());
  expectRoundTrip<AuthLookupPrivileges>("flint", 3);
  expectRoundTrip<AuthUserPrivileges>("flint", 3, privileges.get(), false, true, "x", 1, 2, empty.get(), -3);
  expectRoundTrip<AuthSetSessionKey>("flint", "k3y");
  expectRoundTrip<AuthGetSessionKey>("flint");
  expectRoundTrip<AuthSessionKeyResponse>("flint", "k3y");
  expectRoundTrip<AuthStoreAccountState>("flint", static_cast<unsigned char>(0), 12, answer.get());
  expectRoundTrip<AuthUpdateRmtPoints>("flint", -500);
}

TEST_F(AuthServerCallsTest, AnyNonZeroBoolByteReadsAsTrue) {
  std::string bytes = rpctest::sendCall<AuthBanUser>("ab", "c", 1, 2, false);
  bytes.back() = '\x02';
  const auto seen = rpctest::receiveCall<AuthBanUser>(bytes);
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->back(), "true");
}

TEST_F(AuthServerCallsTest, WithoutAContextNothingLeaves) {
  AuthUserLookup{}("abc");
  AuthVerify{}(1, challenge.get(), answer.get());
  EXPECT_EQ(rpctest::sentCount(), 0u);
  EXPECT_TRUE(log.contains("CGeneratedRpc: Server-only RPC calls must have a context. AuthUserLookup.")) << log.dump();
  EXPECT_TRUE(log.contains("CGeneratedRpc: Server-only RPC calls must have a context. AuthVerify."));
}

TEST_F(AuthServerCallsTest, AClientRunsNoneOfThem) {
  fptr_AuthUserLookup = &rpctest::SlotRecorder<AuthUserLookup>::handle;
  rpctest::SlotRecorder<AuthUserLookup>::calls = 0;
  igSmartPointer<qenRpcTestServerPeer> peer = qenRpcTestServerPeer::_instantiateRef();
  rpctest::receiveOn(peer.get(), rpctest::sendCall<AuthUserLookup>("abc"));
  fptr_AuthUserLookup = nullptr;
  EXPECT_EQ(rpctest::SlotRecorder<AuthUserLookup>::calls, 0);
}

TEST_F(AuthServerCallsTest, ABodyWithTypeTagsIsReadTagByTag) {
  // Header byte 01 asks for tags: b before the kind, e before the id and each int, i before a text.
  const auto tagged = [](const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 3) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
  };
  const auto loggedOut = rpctest::receiveCall<AuthUserLoggedOut>(tagged("01 62 01 65 C7 E1 FE 05 65 05 00 00 00 "));
  ASSERT_TRUE(loggedOut.has_value());
  EXPECT_EQ(*loggedOut, std::vector<std::string>{"5"});
  const auto lookup = rpctest::receiveCall<AuthUserLookup>(tagged("01 62 01 65 24 A8 3F BC 69 03 00 61 62 63 "));
  ASSERT_TRUE(lookup.has_value());
  EXPECT_EQ(*lookup, std::vector<std::string>{"\"abc\""});
  // The wrong tag in front of the value: the call is not run.
  EXPECT_FALSE(rpctest::receiveCall<AuthUserLoggedOut>(tagged("01 62 01 65 C7 E1 FE 05 66 05 00 00 00 ")).has_value());
}
