// Founding a society and checking a proposed society or warehouse name.
#include <gtest/gtest.h>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "CharacterCallTestSupport.h"
#include "RPCs/social/SocietyCreationCalls.h"

using namespace Zez;
using namespace Zez::Qen;
using charactercalltest::recordBytes;
using rpctest::admission;
using rpctest::callHeader;
using rpctest::expectRoundTripTagged;
using rpctest::hexBytes;

namespace societyCreationCallsTest {

class SocietyCreationCallsTest : public rpctest::CallTableTest {
 protected:
  void SetUp() override {
    reason = qenStringKeyDesc::create("", false, false);
    reason->addStringLiteral("NAME", "Brethren");
    noReason = qenStringKeyDesc::create("", false, false);
  }
  igSmartPointer<qenStringKeyDesc> reason, noReason;
};

TEST_F(SocietyCreationCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int H = qenEnums::Chat, C = qenEnums::Client, Z = qenEnums::Zone;
  rpctest::expectTableMatches(
      {
          {"EnterCreateSociety", 0xF118F541, Z, false, "", "InteractShortcut"},
          {"CancelCreateSociety", 0x3E2B1495, Z, false, "", "Normal"},
          {"CreateSocietyEntered", 0xE00542CD, C, false, "", "Normal"},
          {"CreateSocietyExited", 0x0AAC51AB, C, false, "", "Normal"},
          {"CreateSociety", 0xA6DB4E97, Z, false, "string &", "Normal"},
          {"CreateSocietyFailed", 0x0D872335, C, false, "Error, bool, string &, qenStringKeyDescRef", ""},
          {"CreateSocietySucceeded", 0xC70638A5, C, false, "string &", ""},
          {"CreateSocietyChat", 0xE7DF46EA, H, true, "string &", ""},
          {"CreateSocietyChatResponse", 0x537C1CA4, Z, true, "Error, string &, qenStringKeyDescRef", ""},
          {"RequestValidateSocietyName", 0xD84C7820, H, false, "string &", "normal"},
          {"ValidateSocietyNameResponse", 0x717AB49D, C, false, "string &, qenStringKeyDescRef, Error", ""},
          {"RequestValidateSocWarehouseName", 0x13F84298, H, false, "string &", "normal"},
          {"ValidateSocWarehouseNameResponse", 0x2A0A3707, C, false, "string &, qenStringKeyDescRef, Error", ""},
      },
      kSocietyCreationCallIds);
}

TEST_F(SocietyCreationCallsTest, NamesTravelAsTypedAndTheErrorSitsWhereEachCallPutsIt) {
  charactercalltest::expectBytes({
      {"entering is its header", rpctest::sendCall<EnterCreateSociety>(), "00 01 41 F5 18 F1"},
      {"cancelling is its header", rpctest::sendCall<CancelCreateSociety>(), "00 01 95 14 2B 3E"},
      {"a name", rpctest::sendCall<CreateSociety>("Ab"), "00 01 97 4E DB A6 02 00 41 62"},
      {"a leading blank stays", rpctest::sendCall<CreateSociety>(" A"), "00 01 97 4E DB A6 02 00 20 41"},
      {"the error first, the record last",
       rpctest::sendCall<CreateSocietyFailed>(ErrorCode::NameInUse, true, "A", reason.get()),
       callHeader(0x0D872335) + " DB 00 00 00 01 01 00 41 " + recordBytes(reason.get())},
      {"the record, then the error",
       rpctest::sendCall<ValidateSocietyNameResponse>("A", reason.get(), ErrorCode::NameInUse),
       callHeader(0x717AB49D) + " 01 00 41 " + recordBytes(reason.get()) + " DB 00 00 00"},
  });
  EXPECT_EQ(hexBytes(rpctest::taggedForm<RequestValidateSocWarehouseName>("").substr(8)), "69 00 00");
}

TEST_F(SocietyCreationCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTripTagged<EnterCreateSociety>();
  expectRoundTripTagged<CancelCreateSociety>();
  expectRoundTripTagged<CreateSocietyEntered>();
  expectRoundTripTagged<CreateSocietyExited>();
  expectRoundTripTagged<CreateSociety>(" Brethren of the Coast ");
  expectRoundTripTagged<CreateSocietyFailed>(ErrorCode::NameInUse, true, "Brethren", reason.get());
  expectRoundTripTagged<CreateSocietyFailed>(ErrorCode::Generic, false, "", noReason.get());
  expectRoundTripTagged<CreateSocietySucceeded>("Brethren");
  expectRoundTripTagged<CreateSocietyChat>("Brethren");
  expectRoundTripTagged<CreateSocietyChatResponse>(ErrorCode::None, "Brethren", noReason.get());
  expectRoundTripTagged<RequestValidateSocietyName>("Brethren of the Coast");
  expectRoundTripTagged<ValidateSocietyNameResponse>("Brethren", reason.get(), ErrorCode::NameInUse);
  expectRoundTripTagged<RequestValidateSocWarehouseName>("");
  expectRoundTripTagged<ValidateSocWarehouseNameResponse>("", noReason.get(), ErrorCode::None);
}

TEST_F(SocietyCreationCallsTest, TheLowerCaseNormalPassesAndTheShortcutNeedsMore) {
  rpctest::expectAdmission({
      admission<CreateSociety>(rpctest::sendCall<CreateSociety>("a"), true, true, false),
      admission<CancelCreateSociety>(rpctest::sendCall<CancelCreateSociety>(), true, true, false),
      admission<RequestValidateSocietyName>(rpctest::sendCall<RequestValidateSocietyName>("a"), true, true, false),
      admission<RequestValidateSocWarehouseName>(rpctest::sendCall<RequestValidateSocWarehouseName>("a"), true, true,
                                                 false),
      admission<EnterCreateSociety>(rpctest::sendCall<EnterCreateSociety>(), false, true, false),
      admission<CreateSocietyChat>(rpctest::sendCall<CreateSocietyChat>("a"), false, true, false),
      // Calls to the client test nothing, "Normal" or not.
      admission<CreateSocietyEntered>(rpctest::sendCall<CreateSocietyEntered>(), true, true, true),
      admission<CreateSocietyFailed>(
          rpctest::sendCall<CreateSocietyFailed>(ErrorCode::Generic, false, "a", reason.get()), true, true, true),
  });
  rpctest::clearSent();
  CreateSocietyChatResponse{}(ErrorCode::None, "a", reason.get());
  EXPECT_EQ(rpctest::sentCount(), 0u);
  EXPECT_TRUE(log.contains("CGeneratedRpc: Server-only RPC calls must have a context. CreateSocietyChatResponse."))
      << log.dump();
}

}  // namespace societyCreationCallsTest
