// The account's migration code, the requests that spend a service item, and the servers' own
// crash-transfer command.
#include <gtest/gtest.h>

#include "ModelBase/shared/SharedObjectManager.h"
#include "RPCs/login/ServiceItemCalls.h"
#include "RpcCallTestSupport.h"
#include "tests/support/ObjectManagerScope.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::callHeader;
using rpctest::expectRoundTrip;
using rpctest::hexBytes;

class ServiceItemCallsTest : public rpctest::CallTableTest {
 protected:
  void SetUp() override {
    managerScope.install(&manager);
    qenSharedObject::registerClass(41, qenInventoryUnit::getClassMetaSafe(), qenEnums::Unknown_Server,
                                   qenEnums::Unknown_Server);
    qenSharedObject::registerClass(42, qenContainerPermissions::getClassMetaSafe(), qenEnums::Unknown_Server,
                                   qenEnums::Unknown_Server);
    item = qenInventoryUnit::_instantiateRef();
    item->setLocalId(0x0102);
    item->addToManager(false);
    // Held by the receiver, but not an inventory unit.
    stranger = qenContainerPermissions::_instantiateRef();
    stranger->setLocalId(0x0103);
    stranger->addToManager(false);
  }
  void TearDown() override {
    item->removeFromManager();
    stranger->removeFromManager();
    manager.forceDestroyAll();
    managerScope.restore();
    qenSharedObject::clearClasses();
  }
  SharedObjectManager manager;
  ObjectManagerScope managerScope;
  igSmartPointer<qenInventoryUnit> item;
  igSmartPointer<qenContainerPermissions> stranger;
};

TEST_F(ServiceItemCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int Z = qenEnums::Zone, C = qenEnums::Client, T = qenEnums::Transfer;
  rpctest::expectTableMatches(
      {
          {"MigrationCodeRequest", 0x5AF3DBBB, Z, false, "string &", "normal"},
          {"MigrationCodeResponse", 0x2CF34138, C, false, "string &", ""},
          {"ServiceRequestCharRename", 0x0005F03D, Z, false, "qenInventoryUnitRef, string &, string &, int32",
           "normal"},
          {"ServiceRequestSocietyRename", 0xA238D0F2, Z, false, "qenInventoryUnitRef, string &", "normal"},
          {"ServiceRequestBasic", 0xE1AE5EF9, Z, false, "qenInventoryUnitRef", "normal"},
          {"CrashTransferServer_Routed", 0xFC447731, T, true, "", ""},
      },
      kServiceItemCallIds);
}

TEST_F(ServiceItemCallsTest, AServiceItemTravelsAsItsId) {
  CPackedData idBytes(16);
  idBytes.PutInt64(item->getId());
  const std::string id = hexBytes(idBytes.data() + 1, idBytes.size() - 1);
  ASSERT_EQ(id.size(), 8u * 3 - 1);
  EXPECT_EQ(hexBytes(rpctest::sendCall<ServiceRequestCharRename>(item.get(), "Anne", "Bonny", -1)),
            "00 01 3D F0 05 00 " + id + " 04 00 41 6E 6E 65 05 00 42 6F 6E 6E 79 FF FF FF FF");
  EXPECT_EQ(hexBytes(rpctest::sendCall<ServiceRequestBasic>(item.get())), callHeader(0xE1AE5EF9) + " " + id);
}

TEST_F(ServiceItemCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTrip<MigrationCodeRequest>("captain@example.org");
  expectRoundTrip<MigrationCodeResponse>("MIG-7Q2X-91KA");
  expectRoundTrip<ServiceRequestCharRename>(item.get(), "Anne", "Bonny", -1);
  expectRoundTrip<ServiceRequestCharRename>(item.get(), "Анна", "", 3);
  expectRoundTrip<ServiceRequestSocietyRename>(item.get(), "Brethren of the Coast");
  expectRoundTrip<ServiceRequestBasic>(item.get());
  expectRoundTrip<CrashTransferServer_Routed>();
}

TEST_F(ServiceItemCallsTest, ARequestWithoutItsItemIsNotSent) {
  ServiceRequestCharRename{}(nullptr, "Anne", "Bonny", -1);
  ServiceRequestSocietyRename{}(nullptr, "Brethren");
  ServiceRequestBasic{}(nullptr);
  EXPECT_EQ(rpctest::sentCount(), 0u);
  for (const char* name : {"ServiceRequestCharRename", "ServiceRequestSocietyRename", "ServiceRequestBasic"}) {
    EXPECT_TRUE(log.contains(std::string("Invalid NULL argument in ") + name)) << log.dump();
  }
}

TEST_F(ServiceItemCallsTest, AReceivedItemTheServerDoesNotHoldAsAnItemIsSkipped) {
  const std::string held = rpctest::sendCall<ServiceRequestBasic>(item.get());
  // The same message naming the container, then an id nobody holds.
  CPackedData p(16);
  p.PutInt64(stranger->getId());
  const std::string strangerId(p.data() + 1, p.size() - 1);
  const std::string naming = held.substr(0, 6) + strangerId;
  std::string missing = naming;
  missing[6] = static_cast<char>(0x7F);

  for (const std::string& bytes : {naming, missing}) {
    LogCapture::lines().clear();
    EXPECT_FALSE(rpctest::receiveCall<ServiceRequestBasic>(bytes));
    EXPECT_TRUE(log.contains("Skipping rpc ServiceRequestBasic because of a NULL argument, verify=skip."))
        << log.dump();
  }
  ASSERT_TRUE(rpctest::receiveCall<ServiceRequestBasic>(held));
}

TEST_F(ServiceItemCallsTest, NormalInLowerCaseIsAcceptedLikeNormal) {
  // A plain client context on a zone server: it grants "Normal" whatever the case.
  static int s_calls;
  s_calls = 0;
  fptr_MigrationCodeRequest = [](qenContextObj*, const std::string&) { ++s_calls; };
  fptr_ServiceRequestBasic = [](qenContextObj*, igSmartPointer<qenInventoryUnit>) { ++s_calls; };
  CGeneratedRpc::setLocalProcessType(qenEnums::Zone);
  igSmartPointer<qenContextObj> player = qenContextObj::_instantiateRef();
  rpctest::receiveOn(player.get(), rpctest::sendCall<MigrationCodeRequest>("captain@example.org"));
  rpctest::receiveOn(player.get(), rpctest::sendCall<ServiceRequestBasic>(item.get()));
  fptr_MigrationCodeRequest = nullptr;
  fptr_ServiceRequestBasic = nullptr;
  EXPECT_EQ(s_calls, 2);
}

TEST_F(ServiceItemCallsTest, TheMigrationCodeReachesAClientWithoutAContext) {
  static int s_calls;
  static std::string s_code;
  s_calls = 0;
  fptr_MigrationCodeResponse = [](qenContextObj* context, const std::string& code) {
    s_calls += context == nullptr ? 1 : 100;
    s_code = code;
  };
  const std::string bytes = rpctest::sendCall<MigrationCodeResponse>("MIG-1");
  CPackedData in(bytes.data(), static_cast<int>(bytes.size()));
  in.GetUint8();
  in.GetUint32();
  MigrationCodeResponse{}.CallBody(nullptr, in);
  fptr_MigrationCodeResponse = nullptr;
  EXPECT_EQ(s_calls, 1);
  EXPECT_EQ(s_code, "MIG-1");

  // With no handler bound it is read and dropped.
  CPackedData again(bytes.data(), static_cast<int>(bytes.size()));
  again.GetUint8();
  again.GetUint32();
  MigrationCodeResponse{}.CallBody(nullptr, again);
  EXPECT_EQ(s_calls, 1);
}

TEST_F(ServiceItemCallsTest, TheRoutedCrashCommandNeedsAContext) {
  CrashTransferServer_Routed{}();
  EXPECT_EQ(rpctest::sentCount(), 0u);
  EXPECT_TRUE(log.contains("CGeneratedRpc: Server-only RPC calls must have a context. CrashTransferServer_Routed."))
      << log.dump();
  EXPECT_EQ(hexBytes(rpctest::sendCall<CrashTransferServer_Routed>()), callHeader(0xFC447731));
}
