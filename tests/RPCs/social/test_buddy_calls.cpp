// The buddy and ignore lists on the chat server, spam reports and the universal chat service's
// ignore list.
#include <gtest/gtest.h>

#include "RPCs/social/BuddyCalls.h"
#include "RpcCallTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::admission;
using rpctest::callHeader;
using rpctest::expectRoundTripTagged;
using rpctest::hexBytes;

class BuddyCallsTest : public rpctest::CallTableTest {
 protected:
  void SetUp() override {
    arguments = qenStringKeyDesc::create("", false, false);
    arguments->addStringLiteral("NAME", "anne@tortuga");
    noArguments = qenStringKeyDesc::create("", false, false);
  }
  igSmartPointer<qenStringKeyDesc> arguments, noArguments;
};

TEST_F(BuddyCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int H = qenEnums::Chat, C = qenEnums::Client;
  rpctest::expectTableMatches(
      {
          {"AddBuddy", 0x3511FE71, H, false, "string &", "Normal"},
          {"RemoveBuddy", 0x4927EC2D, H, false, "string &", "Normal"},
          {"SetBuddyNotes", 0xA8AC27AE, H, false, "string &, string &, bool", "Normal"},
          {"AddIgnore", 0xDFD05A40, H, false, "string &", "Normal"},
          {"RemoveIgnore", 0x11E9A552, H, false, "string &", "Normal"},
          {"ReportSpam", 0xF89D1882, H, false, "string &", "Normal"},
          {"ReportSpamResult", 0x5C4A7AC3, C, false, "string &", ""},
          {"UChatAddIgnore", 0x5A106979, H, false, "string &", "Normal"},
          {"UChatRemoveIgnore", 0x3057A345, H, false, "string &", "Normal"},
          {"UChatOperationResult", 0x7DADB10E, C, false, "string &, qenStringKeyDescRef, Error", ""},
      },
      kBuddyCallIds);
}

TEST_F(BuddyCallsTest, NotesAndOutcomesAreTheBytesTheirReadersExpect) {
  // Empty notes are a zero count; the flag is one byte.
  EXPECT_EQ(hexBytes(rpctest::sendCall<SetBuddyNotes>("Anne", "", true)),
            callHeader(0xA8AC27AE) + " 04 00 41 6E 6E 65 00 00 01");
  CPackedData argumentBytes(64);
  arguments->pack(&argumentBytes);
  EXPECT_EQ(hexBytes(rpctest::sendCall<UChatOperationResult>("UChatIgnored", arguments.get(), ErrorCode::Generic)),
            callHeader(0x7DADB10E) + " 0C 00 55 43 68 61 74 49 67 6E 6F 72 65 64 " +
                hexBytes(argumentBytes.data() + 1, argumentBytes.size() - 1) + " 01 00 00 00");
}

TEST_F(BuddyCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTripTagged<AddBuddy>("Anne Bonny");
  expectRoundTripTagged<RemoveBuddy>("Anne Bonny");
  expectRoundTripTagged<SetBuddyNotes>("Anne Bonny", "owes me 300 gold", false);
  expectRoundTripTagged<SetBuddyNotes>("Anne Bonny", "", true);
  expectRoundTripTagged<AddIgnore>("Calico Jack");
  expectRoundTripTagged<RemoveIgnore>("");
  expectRoundTripTagged<ReportSpam>("Gold Seller");
  expectRoundTripTagged<ReportSpamResult>("Gold Seller");
  expectRoundTripTagged<UChatAddIgnore>("anne@tortuga");
  expectRoundTripTagged<UChatRemoveIgnore>("anne@tortuga");
  expectRoundTripTagged<UChatOperationResult>("UChatIgnored", arguments.get(), ErrorCode::None);
  expectRoundTripTagged<UChatOperationResult>("UChatIgnored", noArguments.get(), ErrorCode::UChatNoServer);
}

TEST_F(BuddyCallsTest, EachCallRunsOnlyWhereItsSenderMayCallIt) {
  rpctest::expectAdmission({
      admission<AddBuddy>(rpctest::sendCall<AddBuddy>("Anne"), true, true, false),
      admission<SetBuddyNotes>(rpctest::sendCall<SetBuddyNotes>("Anne", "x", true), true, true, false),
      admission<UChatRemoveIgnore>(rpctest::sendCall<UChatRemoveIgnore>("a@b"), true, true, false),
      admission<ReportSpamResult>(rpctest::sendCall<ReportSpamResult>("Anne"), true, true, true),
      admission<UChatOperationResult>(
          rpctest::sendCall<UChatOperationResult>("UChatIgnored", arguments.get(), ErrorCode::None), true, true, true),
  });
}
