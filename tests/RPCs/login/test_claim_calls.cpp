// Claimable items and benefits: the list, a claim and its answers, and the game masters' benefit
// commands.
#include <gtest/gtest.h>

#include <vector>

#include "RPCs/login/ClaimCalls.h"
#include "RpcCallTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::callHeader;
using rpctest::expectRoundTrip;
using rpctest::hexBytes;

namespace claimCallsTest {

struct ClaimDispatched {
  int64_t objectId;
  uint32_t fid;
  std::string bytes;
};
std::vector<ClaimDispatched>& claimDispatched() {
  static std::vector<ClaimDispatched> s_dispatched;
  return s_dispatched;
}
void claimCaptureDispatch(int64_t objectId, uint32_t fid, CPackedData* data) {
  claimDispatched().push_back({objectId, fid, std::string(data->data(), data->size())});
}

igSmartPointer<qenClaimableItemList> claimListOf(int count) {
  igSmartPointer<qenClaimableItemList> list = qenClaimableItemList::_instantiateRef();
  for (int i = 0; i < count; ++i) {
    igSmartPointer<qenClaimableItem> item = qenClaimableItem::_instantiateRef();
    item->setAvailableCount(i == 0 ? -1 : i);
    list->append(item.get());
  }
  return list;
}

class ClaimCallsTest : public rpctest::CallTableTest {
 protected:
  ClaimCallsTest() { CRpcMgr::RegisterDispatchMessage(&claimCaptureDispatch); }
  ~ClaimCallsTest() override {
    CRpcMgr::RegisterDispatchMessage(nullptr);
    claimDispatched().clear();
    fptr_ClaimableList = nullptr;
    fptr_ClaimItemLoginResponse = nullptr;
  }
};

TEST_F(ClaimCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int L = qenEnums::Login, C = qenEnums::Client, Z = qenEnums::Zone, O = qenEnums::Object;
  rpctest::expectTableMatches(
      {
          {"GetClaimableList", 0x3492FFA6, L, false, "", "Normal"},
          {"ClaimableList", 0xAC6DF5A8, C, false, "qenClaimableItemListRef", ""},
          {"ClaimItem", 0xA72892D1, Z, false, "int32", "Normal"},
          {"ClaimItemResponse", 0xD4FFE038, C, false, "int32, Error", ""},
          {"ClaimItemLogin", 0x45078199, L, true, "int32", ""},
          {"ClaimItemLoginResponse", 0x3BEBF461, O, true, "int32, Error", "", qenEnums::OnlineExpiration},
          {"ShowClaimsTarget", 0x9F621E48, L, false, "string &", "CharacterRead"},
          {"GrantBenefitTarget", 0x186C0BEB, L, false, "int32, string &", "CharacterWrite"},
          {"RevokeBenefitTarget", 0x4CB980A4, L, false, "int32, string &", "CharacterWrite"},
          {"SetBenefitCountTarget", 0xC0BFD3DE, L, false, "int32, int32, string &", "CharacterWrite"},
          {"DumpBenefitsTarget", 0xCBC1DF3B, L, false, "string &", "CharacterRead"},
      },
      kClaimCallIds);
}

TEST_F(ClaimCallsTest, TheListTravelsAsItsCountAndItsItems) {
  EXPECT_EQ(hexBytes(rpctest::sendCall<GetClaimableList>()), callHeader(0x3492FFA6));
  EXPECT_EQ(hexBytes(rpctest::sendCall<ClaimableList>(claimListOf(0).get())), callHeader(0xAC6DF5A8) + " 00 00");
  // Each item: its available count, then its description's id (-1: these items have none).
  EXPECT_EQ(hexBytes(rpctest::sendCall<ClaimableList>(claimListOf(3).get())),
            callHeader(0xAC6DF5A8) + " 03 00 FF FF FF FF FF FF FF FF 01 00 00 00 FF FF FF FF 02 00 00 00 FF FF FF FF");

  // Received, even an empty list reaches the handler as a list, never as null.
  static int s_count;
  for (int sent : {0, 3}) {
    s_count = -1;
    const std::string bytes = rpctest::sendCall<ClaimableList>(claimListOf(sent).get());
    fptr_ClaimableList = [](qenContextObj*, igSmartPointer<qenClaimableItemList> list) {
      s_count = list ? list->getCount() : -2;
    };
    CGeneratedRpc::setLocalProcessType(qenEnums::Client);
    igSmartPointer<qenContextObj> client = qenContextObj::_instantiateRef();
    rpctest::receiveOn(client.get(), bytes);
    EXPECT_EQ(s_count, sent);
  }
}

TEST_F(ClaimCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTrip<GetClaimableList>();
  expectRoundTrip<ClaimableList>(claimListOf(2).get());
  expectRoundTrip<ClaimItem>(1204);
  expectRoundTrip<ClaimItemResponse>(1204, ErrorCode::None);
  expectRoundTrip<ClaimItemResponse>(-1, ErrorCode::LoginFailed);
  expectRoundTrip<ClaimItemLogin>(77);
  expectRoundTrip<ShowClaimsTarget>("Anne Bonny");
  expectRoundTrip<GrantBenefitTarget>(1204, "Anne Bonny");
  expectRoundTrip<RevokeBenefitTarget>(1204, "");
  expectRoundTrip<SetBenefitCountTarget>(1204, 5, "Anne Bonny");
  expectRoundTrip<DumpBenefitsTarget>("Anne Bonny");
}

TEST_F(ClaimCallsTest, TheLoginAnswerGoesToItsObjectAndHandsItsIdOn) {
  ClaimItemLoginResponse{int64_t{0x0000003200000007}}(42, ErrorCode::LoginOnline);
  ASSERT_EQ(claimDispatched().size(), 1u);
  const ClaimDispatched sent = claimDispatched()[0];
  EXPECT_EQ(sent.objectId, 0x0000003200000007);
  EXPECT_EQ(sent.fid, 0x3BEBF461u);
  // No message kind and no function id: they travel beside the message.
  EXPECT_EQ(hexBytes(sent.bytes), "00 2A 00 00 00 5B 00 00 00");
  EXPECT_EQ(rpctest::sentCount(), 0u);

  static std::vector<std::string> s_seen;
  fptr_ClaimItemLoginResponse = [](qenContextObj*, int64_t objectId, int32_t value, Error result) {
    s_seen.push_back(std::to_string(objectId) + " " + std::to_string(value) + " " +
                     std::to_string(static_cast<int>(result)));
  };
  // Received where the object lives, from the login server.
  CGeneratedRpc::setLocalProcessType(qenEnums::Zone);
  igSmartPointer<qenRpcTestServerPeer> peer = qenRpcTestServerPeer::_instantiateRef();
  const ClaimItemLoginResponse prototype;
  {
    CPackedData in(sent.bytes.data(), static_cast<int>(sent.bytes.size()));
    prototype.CallBodyOnObject(peer.get(), 0x0000003200000007, in);
  }
  {
    CPackedData in(sent.bytes.data(), static_cast<int>(sent.bytes.size()));
    prototype.CallBody(peer.get(), in);
  }
  EXPECT_EQ(s_seen, (std::vector<std::string>{"214748364807 42 91", "0 42 91"}));
  s_seen.clear();

  // Without an object there is nowhere to send it.
  ClaimItemLoginResponse{}(1, ErrorCode::None);
  EXPECT_EQ(claimDispatched().size(), 1u);
  EXPECT_TRUE(log.contains("Called ClaimItemLoginResponse's makeCall but there's no object set.")) << log.dump();
}

}  // namespace claimCallsTest
