// The game model's call table: each call registered as its row says, and a notice about a
// controlled object read back by its handler slot, the object passed as null when unknown.
#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModelTestSupport.h"
#include "ModelBase/calls/qenContextObj.h"
#include "NetBase/rpc/Rpc.h"

using namespace Zez;
using namespace Zez::Qen;

namespace {

std::vector<std::string>& sentCalls() {
  static std::vector<std::string> sent;
  return sent;
}

void keepSent(CConnection*, CPackedData& data) { sentCalls().emplace_back(data.data(), data.size()); }

struct Seen {
  qenContextObj* context = nullptr;
  std::string event;
  std::string text;
  bool object = true;
};
Seen g_seen;

class GameModelCallsTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    CRpcMgr::Cleanup();
    sentCalls().clear();
    CRpcMgr::RegisterSendMessage(&keepSent);
  }
  void TearDown() override {
    fptr_ShowClientNotification = nullptr;
    CRpcMgr::RegisterSendMessage(nullptr);
    sentCalls().clear();
    CRpcMgr::Reopen();
    CRpcMgr::Cleanup();
    CGeneratedRpc::setLocalProcessType(qenEnums::Client);
    GameModelTest::TearDown();
  }
};

}  // namespace

TEST_F(GameModelCallsTest, EveryCallIsRegisteredAsItsRowSays) {
  struct Row {
    const char* name;
    uint32_t fid;
    int process;
    bool internal;
    bool clientBound;
    const char* signature;
    const char* privilege;
  };
  const Row rows[] = {
      {"DoCommand", 0x4552DBB0, 50, false, true, "string &, string &", ""},
      {"SetBatteryAmmo", 0x1CA3B4DD, 20, false, false, "int32, int8", "Normal"},
      {"ShowClientNotification", 0xAD9D0A3D, 50, false, true,
       "string &, qenStringKeyDescRef, qenControlledZoneObjectRef", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto* call = dynamic_cast<CGeneratedRpc*>(CRpcMgr::GetInstance()->FindRpc(r.fid));
    ASSERT_NE(call, nullptr);
    EXPECT_STREQ(call->GetName(), r.name);
    EXPECT_EQ(call->GetProcessType(), r.process);
    EXPECT_EQ(call->isInternal(), r.internal);
    EXPECT_EQ(call->isClientBound(), r.clientBound);
    EXPECT_STREQ(call->GetSignature(), r.signature);
    EXPECT_STREQ(call->GetPrivilege(), r.privilege);
    EXPECT_EQ(call->GetExpiration(), -1);
  }
}

TEST_F(GameModelCallsTest, ANoticeReachesItsSlotWithAnUnknownObjectAsNull) {
  fptr_ShowClientNotification = [](qenContextObj* c, const std::string& event, igSmartPointer<qenStringKeyDesc> text,
                                   igSmartPointer<qenControlledZoneObject> object) {
    g_seen.context = c;
    g_seen.event = event;
    CPackedData packed;
    text->pack(&packed);
    g_seen.text = std::string(packed.data(), packed.size());
    g_seen.object = object != nullptr;
  };
  igSmartPointer<qenStringKeyDesc> text = qenStringKeyDesc::_instantiateRef();
  text->addFormattedString("GOLD", "%d", 250);
  ShowClientNotification{}("AddRewardGold", text.get(), nullptr);
  ASSERT_EQ(sentCalls().size(), 1u);

  igSmartPointer<qenContextObj> context = qenContextObj::_instantiateRef();
  const std::string& bytes = sentCalls()[0];
  CPackedData in(bytes.data(), static_cast<int>(bytes.size()));
  in.GetUint8();
  context->callRpc(nullptr, in);
  EXPECT_EQ(g_seen.context, context.get());
  EXPECT_EQ(g_seen.event, "AddRewardGold");
  CPackedData packed;
  text->pack(&packed);
  EXPECT_EQ(g_seen.text, std::string(packed.data(), packed.size()));
  EXPECT_FALSE(g_seen.object);
  EXPECT_EQ(LogCapture::count(LogSevError) + LogCapture::count(LogSevAssert), 0) << log.dump();
}
