// The library's calls together: every id and name once in the process, and the table hash over
// exactly the calls that are not internal.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ModelBase/calls/TGeneratedRpc.h"
#include "NetBase/util/Md5.h"
#include "RpcCallTestSupport.h"

namespace Zez::Qen {
// Two calls the tests put on the list for a while: one a client may send, one between servers.
QEN_RPC_DECLARE(RegistryTestClientCall, 0x5EED0A01, Zone, External, "Normal", w_int32)
QEN_RPC_DECLARE(RegistryTestServerCall, 0x5EED0A02, Zone, Internal, "", w_int32)
QEN_RPC_DEFINE_SLOTS(RegistryTestClientCall)
QEN_RPC_DEFINE_SLOTS(RegistryTestServerCall)
}  // namespace Zez::Qen

using namespace Zez::Qen;

namespace callRegistryTest {

std::string registryTableHash() {
  CRpcMgr::Cleanup();
  CPackedData p(32);
  CRpcMgr::GetInstance()->BuildTable(p);
  return std::string(p.data(), p.size());
}

// A prototype on the process-wide list while it lives.
template <class X>
struct RegistryListedCall {
  X rpc;
  RegistryListedCall() {
    rpc.AddToStaticList();
    CRpcMgr::Cleanup();
  }
  ~RegistryListedCall() {
    rpc.RemoveFromStaticList();
    CRpcMgr::Cleanup();
  }
};

class CallRegistryTest : public rpctest::CallTableTest {};

TEST_F(CallRegistryTest, EveryPrototypeHasAnIdAndANameOfItsOwn) {
  CRpcMgr::Cleanup();
  LogCapture::lines().clear();
  CRpcMgr* mgr = CRpcMgr::GetInstance();
  for (const auto& l : LogCapture::lines()) {
    EXPECT_EQ(l.text.find("Refusing RPC"), std::string::npos) << l.text;
  }
  ASSERT_GE(mgr->getRpcTypeCount(), 190);
  std::set<uint32_t> ids;
  std::set<std::string> names;
  uint32_t previous = 0;
  for (int i = 0; i < mgr->getRpcTypeCount(); ++i) {
    CRpc* rpc = mgr->FindRpc(mgr->getRpcTypeNameByIndex(i));
    ASSERT_NE(rpc, nullptr);
    EXPECT_TRUE(ids.insert(rpc->GetFid()).second) << rpc->GetName();
    EXPECT_TRUE(names.insert(rpc->GetName()).second) << rpc->GetName();
    if (i > 0) {
      EXPECT_GT(rpc->GetFid(), previous) << "ascending as unsigned numbers";
    }
    previous = rpc->GetFid();
  }
}

TEST_F(CallRegistryTest, TheHashCoversTheIdsOfTheCallsThatAreNotInternal) {
  const std::string before = registryTableHash();
  ASSERT_EQ(before.size(), 16u + 1u) << "the header byte, then the digest";

  // Recomputed from the registered prototypes, in their order.
  CRpcMgr* mgr = CRpcMgr::GetInstance();
  md5_state_s state;
  md5_init(&state);
  for (int i = 0; i < mgr->getRpcTypeCount(); ++i) {
    CRpc* rpc = mgr->FindRpc(mgr->getRpcTypeNameByIndex(i));
    if (rpc->isInternal()) continue;
    const uint32_t fid = rpc->GetFid();
    const unsigned char b[4] = {static_cast<unsigned char>(fid), static_cast<unsigned char>(fid >> 8),
                                static_cast<unsigned char>(fid >> 16), static_cast<unsigned char>(fid >> 24)};
    md5_append(&state, b, 4);
  }
  unsigned char digest[16];
  md5_finish(&state, digest);
  EXPECT_EQ(before.substr(1), std::string(reinterpret_cast<const char*>(digest), 16));

  {
    RegistryListedCall<RegistryTestServerCall> internal;
    EXPECT_NE(CRpcMgr::GetInstance()->FindRpc(0x5EED0A02u), nullptr);
    EXPECT_EQ(registryTableHash(), before) << "an internal call leaves the hash alone";
  }
  {
    RegistryListedCall<RegistryTestClientCall> external;
    EXPECT_NE(registryTableHash(), before) << "a call clients may send changes it";
  }
  EXPECT_EQ(registryTableHash(), before);
}

}  // namespace callRegistryTest
