#include "RpcCallTestSupport.h"

#include <cstdio>
#include <set>

#include "NetBase/util/Md5.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/support/TestClassList.h"

namespace Zez::Qen {

VEXIL_TEST_CLASS_LIST(RPCsTests)

IG_IMPLEMENT_CLASS(qenRpcTestServerPeer, RPCsTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenRpcTestServerPeer)

void qenRpcTestServerPeer::sendPacket(qenSharedObject*, CPackedData* data, bool, qenEnums::ProcessType processType) {
  packets.emplace_back(data->data(), data->size());
  packetProcessTypes.push_back(processType);
}

}  // namespace Zez::Qen

namespace rpctest {

using namespace Zez::Qen;

std::string callHeader(uint32_t fid) {
  char b[32];
  std::snprintf(b, sizeof b, "00 01 %02X %02X %02X %02X", fid & 0xFF, (fid >> 8) & 0xFF, (fid >> 16) & 0xFF, fid >> 24);
  return b;
}

namespace rpcCallTestSupport {
void rpcTestCaptureSent(CConnection*, CPackedData& data) {
  CallTableTest::sentForHook().emplace_back(data.data(), data.size());
}
}  // namespace rpcCallTestSupport

using namespace rpcCallTestSupport;

std::vector<std::string>& CallTableTest::sentForHook() {
  static std::vector<std::string> s_sent;
  return s_sent;
}

CallTableTest::CallTableTest() {
  sentForHook().clear();
  CRpcMgr::Cleanup();
  CRpcMgr::RegisterSendMessage(&rpcTestCaptureSent);
}

CallTableTest::~CallTableTest() {
  CRpcMgr::RegisterSendMessage(nullptr);
  sentForHook().clear();
  CRpcMgr::Reopen();
  CRpcMgr::Cleanup();
  CGeneratedRpc::setLocalProcessType(qenEnums::Client);
}

void clearSent() { CallTableTest::sentForHook().clear(); }
std::string lastSent() {
  return CallTableTest::sentForHook().empty() ? std::string() : CallTableTest::sentForHook().back();
}
size_t sentCount() { return CallTableTest::sentForHook().size(); }

void receiveOn(qenContextObj* context, const std::string& bytes) {
  CPackedData in(bytes.data(), static_cast<int>(bytes.size()));
  in.GetUint8();
  context->callRpc(nullptr, in);
}

void expectAdmission(const std::vector<AdmissionRow>& rows) {
  Zez::igSmartPointer<qenContextObj> base = qenContextObj::_instantiateRef();
  Zez::igSmartPointer<qenRpcTestServerPeer> peer = qenRpcTestServerPeer::_instantiateRef();
  for (const AdmissionRow& row : rows) {
    EXPECT_EQ(row.admitsOn(base.get()), row.onBase) << row.name << " on a player's context";
    EXPECT_EQ(row.admitsOn(peer.get()), row.onServerPeer) << row.name << " on a server peer";
    EXPECT_EQ(row.admitsOn(nullptr), row.withoutContext) << row.name << " without a context";
  }
}

void expectTableMatches(const std::vector<CallRow>& rows, const uint32_t* tableIds, size_t count) {
  ASSERT_EQ(rows.size(), count) << "one row per table line";
  // Rebuilt here so that its hash lines are seen.
  CRpcMgr::Cleanup();
  LogCapture::lines().clear();
  CRpcMgr* mgr = CRpcMgr::GetInstance();
  std::set<std::string> names;
  for (size_t i = 0; i < rows.size(); ++i) {
    const CallRow& r = rows[i];
    SCOPED_TRACE(r.name);
    EXPECT_EQ(tableIds[i], r.fid) << "line " << i;
    EXPECT_TRUE(names.insert(r.name).second) << "two rows name one call";
    CRpc* rpc = mgr->FindRpc(r.fid);
    ASSERT_NE(rpc, nullptr);
    EXPECT_EQ(mgr->FindRpc(r.name), rpc);
    auto* call = dynamic_cast<CGeneratedRpc*>(rpc);
    ASSERT_NE(call, nullptr);
    EXPECT_STREQ(call->GetName(), r.name);
    EXPECT_EQ(call->GetFid(), r.fid);
    EXPECT_EQ(call->GetProcessType(), r.process);
    EXPECT_EQ(call->isInternal(), r.internal);
    const bool clientBound = r.process == qenEnums::Client;
    EXPECT_EQ(call->isClientBound(), clientBound);
    EXPECT_STREQ(call->GetSignature(), r.signature);
    EXPECT_STREQ(call->GetPrivilege(), r.privilege);
    EXPECT_EQ(call->GetExpiration(), r.expiration);
    EXPECT_EQ(call->GetMessageType(), 1);
    for (int process : {int(qenEnums::Connection), int(qenEnums::Login), int(qenEnums::Chat), int(qenEnums::Mission),
                        int(qenEnums::Cache), int(qenEnums::Auth), int(qenEnums::Transfer), int(qenEnums::Zone),
                        int(qenEnums::Client)}) {
      EXPECT_EQ(call->isValidServer(process), !clientBound && process == r.process) << "process " << process;
    }
    char line[160];
    std::snprintf(line, sizeof line, "In hash: 0x%08X %s", r.fid, r.name);
    EXPECT_EQ(LogCapture::contains(line), !r.internal);
  }
}

}  // namespace rpctest
