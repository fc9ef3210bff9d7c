#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "NetBase/rpc/Rpc.h"
#include "NetBase/transport/Connection.h"
#include "NetBase/transport/PackedData.h"
#include "NetBase/util/Md5.h"
#include "NetBase/util/PerfCounter.h"
#include "transport/ConnectionTestSupport.h"
#include "tests/support/LogCapture.h"
#include "transport/NetTestSupport.h"

namespace rpcRegistryTest {

struct CallRecord {
  uint32_t fid;
  int32_t argument;
  CConnection* connection;
  Zez::Qen::qenContextObj* context;
};
std::vector<CallRecord> g_calls;

// The high-resolution counter the statistics read while a test drives time by hand.
int64_t g_fakeCounter = 0;
int64_t fakeCounter() { return g_fakeCounter; }
int64_t fakeFrequency() { return 1'000'000'000; }
uint32_t fakeTicks() { return static_cast<uint32_t>(g_fakeCounter / 1'000'000); }

// A call whose body reads one int32 and, for "Slow", takes that many milliseconds of the
// test's counter.
class TestRpc : public CRpc {
 public:
  TestRpc(uint32_t fid, const char* name, bool internal, int process = 0, const char* privilege = "")
      : m_fid(fid), m_name(name), m_internal(internal), m_process(process), m_privilege(privilege) {}
  CRpc* Create() const override { return new TestRpc(*this); }
  uint32_t GetFid() const override { return m_fid; }
  const char* GetName() const override { return m_name; }
  void CallBodyOnObject(Zez::Qen::qenContextObj* context, int64_t, CPackedData& data) const override {
    const int32_t argument = data.GetInt32();
    g_calls.push_back({m_fid, argument, m_connection, context});
    if (std::string(m_name) == "Slow") g_fakeCounter += int64_t{argument} * 1'000'000;
  }
  void init() override { ++initCount; }
  bool isValidServer(int processType) const override { return processType == m_process; }
  bool isInternal() const override { return m_internal; }
  int GetProcessType() const override { return m_process; }
  const char* GetPrivilege() const override { return m_privilege; }

  int initCount = 0;

 private:
  uint32_t m_fid;
  const char* m_name;
  bool m_internal;
  int m_process;
  const char* m_privilege;
};

// Prototypes built and listed by static initialisers, in no particular id order.
struct Registered {
  Registered(uint32_t fid, const char* name, bool internal, int process = 0, const char* privilege = "")
      : rpc(fid, name, internal, process, privilege) {
    rpc.AddToStaticList();
  }
  TestRpc rpc;
};

// A prototype listed only while it lives, for a test that changes the set of calls.
struct ScopedRegistered : Registered {
  using Registered::Registered;
  ~ScopedRegistered() { rpc.RemoveFromStaticList(); }
};
Registered g_topBit(0x80000001u, "TopBit", false, 3, "Normal");
Registered g_alpha(0x00000010u, "Alpha", false, 2);
Registered g_serverOnly(0x00000005u, "ServerOnly", true, 7, "Debug");
Registered g_maxSigned(0x7FFFFFFFu, "MaxSigned", false);
Registered g_slow(0x00ABCDEFu, "Slow", false);

CPackedData callBody(int32_t argument) {
  CPackedData body;
  body.PutUint8(1);  // the message kind and function id were read by the caller
  body.PutUint32(0);
  body.PutInt32(argument);
  return body;
}

// Dispatches like the caller does: kind and id read, arguments next.
void dispatch(CRpcMgr* mgr, CConnection* connection, uint32_t fid, int32_t argument) {
  CPackedData body = callBody(argument);
  CPackedData in(body.readData(), static_cast<int>(body.size()));
  in.GetUint8();
  in.GetUint32();
  mgr->CallFunction(nullptr, connection, in, fid);
}

std::string hex(const unsigned char* d, size_t n) {
  std::string s;
  char b[3];
  for (size_t i = 0; i < n; ++i) {
    std::snprintf(b, sizeof b, "%02x", d[i]);
    s += b;
  }
  return s;
}

class RpcRegistry : public ::testing::Test {
 protected:
  void SetUp() override {
    CRpcMgr::Cleanup();
    g_calls.clear();
    for (Registered* r : {&g_topBit, &g_alpha, &g_serverOnly, &g_maxSigned, &g_slow}) r->rpc.initCount = 0;
    mgr = CRpcMgr::GetInstance();
  }
  void TearDown() override {
    CRpcMgr::Reopen();
    CRpcMgr::Cleanup();
  }
  CRpcMgr* mgr = nullptr;
};

TEST_F(RpcRegistry, PrototypesAreSortedAsUnsignedIdsAndInitialisedOnce) {
  std::vector<std::string> names;
  for (int i = 0; i < mgr->getRpcTypeCount(); ++i) names.push_back(mgr->getRpcTypeNameByIndex(i));
  EXPECT_EQ(names, (std::vector<std::string>{"ServerOnly", "Alpha", "Slow", "MaxSigned", "TopBit"}));
  EXPECT_EQ(mgr->getRpcTypeProcessByIndex(4), 3);
  EXPECT_EQ(g_alpha.rpc.initCount, 1);
  EXPECT_EQ(mgr->getRpcTypeNameByIndex(99), nullptr);
}

TEST_F(RpcRegistry, FindsPrototypesByIdAndNameAndReportsUnknownOnes) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  EXPECT_EQ(mgr->FindRpc(0x80000001u), &g_topBit.rpc);
  EXPECT_EQ(mgr->FindRpc(0x00000005u), &g_serverOnly.rpc);
  EXPECT_EQ(mgr->FindRpc("MaxSigned"), &g_maxSigned.rpc);
  EXPECT_STREQ(mgr->getRpcTypeName(0x10), "Alpha");
  EXPECT_STREQ(mgr->FindRpcPrivilege(0x80000001u), "Normal");
  EXPECT_TRUE(log.lines().empty());

  EXPECT_EQ(mgr->FindRpc(0xDEADBEEFu), nullptr);
  EXPECT_TRUE(log.has("Unable to find RPC with ID 0xDEADBEEF"));
  EXPECT_EQ(log.line("Unable to find RPC with ID")->category, Log::RPC);
  EXPECT_EQ(mgr->FindRpc(0x11u), nullptr);    // between two ids
  EXPECT_EQ(mgr->FindRpc("alpha"), nullptr);  // names compare with case
  EXPECT_TRUE(log.has("Unable to find RPC with name alpha"));
  EXPECT_EQ(mgr->getRpcTypeName(1), nullptr);
  EXPECT_EQ(mgr->FindRpcPrivilege(1), nullptr);

  int process = -9;
  bool internal = false;
  EXPECT_TRUE(mgr->IsValidServer(7, 0x5, process, internal));
  EXPECT_EQ(process, 7);
  EXPECT_TRUE(internal);
  process = -9;
  EXPECT_FALSE(mgr->IsValidServer(7, 0x12345, process, internal));
  EXPECT_EQ(process, -9);  // untouched for an unknown id
}

TEST_F(RpcRegistry, DispatchRunsThePrototypeWithItsConnectionAndCountsTheCall) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  n2test::RecordingHandler handler;
  n2test::SocketPair pair;
  CConnection conn;
  conn.SetMessageHandler(&handler);
  conn.InitAccepted(pair.fd[0], n2test::kLoopback, 4000);

  dispatch(mgr, &conn, 0x10, 42);
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0].fid, 0x10u);
  EXPECT_EQ(g_calls[0].argument, 42);
  EXPECT_EQ(g_calls[0].connection, &conn);
  EXPECT_TRUE(log.has("Test to 127.0.0.1:4000: Receiving RPC Alpha (10 bytes)"));

  dispatch(mgr, nullptr, 0x10, 7);
  ASSERT_EQ(g_calls.size(), 2u);
  EXPECT_EQ(g_calls[1].connection, nullptr);
  EXPECT_TRUE(log.has("UNKNOWN to UNKNOWN:-1: Receiving RPC Alpha (10 bytes)"));
  EXPECT_EQ(mgr->getRpcTypeCountByIndex(1), 2u);
  EXPECT_EQ(mgr->getRpcTypeSizeByIndex(1), 20u);

  // An unknown id is logged and dropped; no statistic moves.
  log.clear();
  dispatch(mgr, &conn, 0xDEADBEEF, 1);
  EXPECT_EQ(g_calls.size(), 2u);
  EXPECT_TRUE(log.has("Unable to find RPC with ID 0xDEADBEEF"));
  uint32_t total = 0;
  for (int i = 0; i < mgr->getRpcTypeCount(); ++i) total += mgr->getRpcTypeCountByIndex(i);
  EXPECT_EQ(total, 2u);
}

TEST_F(RpcRegistry, StatisticsAccumulateAndReportTheSlowestAndBusiestCalls) {
  struct TimeSources {
    TimeSources() { setPerfTimeSources(&fakeCounter, &fakeFrequency, &fakeTicks); }
    ~TimeSources() { setPerfTimeSources(nullptr, nullptr, nullptr); }
  } byHand;
  EXPECT_EQ(mgr->getMaxTimeRpcTypeIndex(), -1);
  EXPECT_EQ(mgr->getMaxSizeRpcTypeIndex(), -1);
  dispatch(mgr, nullptr, 0xABCDEF, 3);
  dispatch(mgr, nullptr, 0xABCDEF, 9);
  for (int i = 0; i < 3; ++i) dispatch(mgr, nullptr, 0x7FFFFFFF, 0);
  const int slow = 2, busy = 3;
  EXPECT_EQ(mgr->getRpcTypeTimeByIndex(slow), 12u);
  EXPECT_EQ(mgr->getRpcTypeCountByIndex(slow), 2u);
  EXPECT_EQ(mgr->getMaxTimeRpcTypeIndex(), slow);
  EXPECT_EQ(mgr->getMaxSizeRpcTypeIndex(), busy);  // three bodies against two

  std::string slowest, busiest;
  float average = 0.0f;
  int32_t calls = 0;
  mgr->getRPCStats(slowest, average, busiest, calls);
  EXPECT_EQ(slowest, "Slow");
  EXPECT_EQ(average, 6.0f);
  EXPECT_EQ(busiest, "MaxSigned");
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(mgr->getRpcTypeTimeByIndex(slow), 0u);
  EXPECT_EQ(mgr->getRpcTypeCountByIndex(slow), 0u);
  EXPECT_EQ(mgr->getRpcTypeSizeByIndex(slow), 20u);  // bytes stay

  // Values passed in are the bar to beat.
  dispatch(mgr, nullptr, 0x10, 0);
  slowest = "keep";
  average = 1e9f;
  busiest = "keep";
  calls = 1;
  mgr->getRPCStats(slowest, average, busiest, calls);
  EXPECT_EQ(slowest, "keep");
  EXPECT_EQ(busiest, "keep");

  mgr->ResetStats();
  EXPECT_EQ(mgr->getMaxTimeRpcTypeIndex(), -1);
  EXPECT_EQ(mgr->getMaxSizeRpcTypeIndex(), -1);
}

TEST_F(RpcRegistry, TableHashIsTheMD5OfTheNonInternalIdsInAscendingOrder) {
  CPackedData plain;
  mgr->BuildTable(plain);
  ASSERT_EQ(plain.size(), 17u);
  EXPECT_EQ(plain.readData()[0], 0);
  const auto* digest = reinterpret_cast<const unsigned char*>(plain.readData() + 1);
  // 0x10, 0xABCDEF, 0x7FFFFFFF, 0x80000001, four bytes each, least significant first.
  EXPECT_EQ(hex(digest, 16), "96431accd1961b64a81043a0a31ff98a");

  CPackedData tagged;
  tagged.setDebug(true);
  mgr->BuildTable(tagged);
  ASSERT_EQ(tagged.size(), 22u);
  EXPECT_EQ(std::string(tagged.readData(), 6), std::string("\x01\x68\x10\x00\x00\x00", 6));
  EXPECT_EQ(std::string(tagged.readData() + 6, 16), std::string(plain.readData() + 1, 16));

  LogCapture log(LogCapture::kSyslogAndDebug);
  CPackedData readOnly(plain.readData(), static_cast<int>(plain.size()));
  mgr->BuildTable(readOnly);
  EXPECT_EQ(readOnly.size(), 17u);
  EXPECT_TRUE(log.has("Attempt to write to read-only packet"));
}

TEST_F(RpcRegistry, ParseTableComparesAndResetsStatisticsOnlyOnAMatch) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  for (const bool debug : {false, true}) {
    CPackedData table;
    table.setDebug(debug);
    table.PutUint8(0);  // RpcTable
    mgr->BuildTable(table);

    dispatch(mgr, nullptr, 0x10, 1);
    CPackedData in(table.readData(), static_cast<int>(table.size()));
    in.GetUint8();
    EXPECT_TRUE(mgr->ParseTable(in)) << debug;
    EXPECT_EQ(mgr->getRpcTypeCountByIndex(1), 0u);

    std::string changed(table.readData(), table.size());
    changed.back() ^= 1;
    dispatch(mgr, nullptr, 0x10, 1);
    CPackedData bad(changed.data(), static_cast<int>(changed.size()));
    bad.GetUint8();
    log.clear();
    EXPECT_FALSE(mgr->ParseTable(bad));
    EXPECT_TRUE(log.has("Rpc table from server does not match ours"));
    EXPECT_EQ(mgr->getRpcTypeCountByIndex(1), 1u);

    CPackedData shortIn(table.readData(), static_cast<int>(table.size()) - 1);
    shortIn.GetUint8();
    EXPECT_FALSE(mgr->ParseTable(shortIn));
    mgr->ResetStats();
  }
}

struct Hooks {
  static inline int sends = 0, dispatches = 0;
  static inline CConnection* lastConnection = nullptr;
  static inline int64_t lastObject = 0;
  static void send(CConnection* c, CPackedData&) {
    ++sends;
    lastConnection = c;
  }
  static void route(int64_t object, uint32_t, CPackedData*) {
    ++dispatches;
    lastObject = object;
  }
};

TEST(RpcHooks, OutgoingCallsGoThroughTheInstalledHooksOrVanish) {
  Hooks::sends = Hooks::dispatches = 0;
  CPackedData body;
  Rpc_SendMessageFunction(nullptr, body);
  Rpc_DispatchMessageFunction(5, 1, &body);
  EXPECT_EQ(Hooks::sends + Hooks::dispatches, 0);

  CRpcMgr::RegisterSendMessage(&Hooks::send);
  CRpcMgr::RegisterDispatchMessage(&Hooks::route);
  CConnection* fake = reinterpret_cast<CConnection*>(0x1000);
  Rpc_SendMessageFunction(fake, body);
  Rpc_DispatchMessageFunction(77, 1, &body);
  EXPECT_EQ(Hooks::sends, 1);
  EXPECT_EQ(Hooks::lastConnection, fake);
  EXPECT_EQ(Hooks::dispatches, 1);
  EXPECT_EQ(Hooks::lastObject, 77);

  CRpcMgr::RegisterSendMessage(nullptr);
  CRpcMgr::RegisterDispatchMessage(nullptr);
  Rpc_SendMessageFunction(fake, body);
  Rpc_DispatchMessageFunction(77, 1, &body);
  EXPECT_EQ(Hooks::sends, 1);
  EXPECT_EQ(Hooks::dispatches, 1);
}

TEST_F(RpcRegistry, OnlyNonInternalIdsChangeTheHash) {
  auto digestOf = [](CRpcMgr* m) {
    CPackedData p;
    m->BuildTable(p);
    return std::string(p.readData() + 1, 16);
  };
  const std::string before = digestOf(mgr);

  ScopedRegistered internalOne(0x00000200u, "AnotherServerCall", true);
  CRpcMgr::Cleanup();
  mgr = CRpcMgr::GetInstance();
  EXPECT_EQ(digestOf(mgr), before);
  EXPECT_NE(mgr->FindRpc("AnotherServerCall"), nullptr);

  ScopedRegistered publicOne(0x00000300u, "AnotherCall", false);
  CRpcMgr::Cleanup();
  mgr = CRpcMgr::GetInstance();
  const std::string after = digestOf(mgr);
  EXPECT_NE(after, before);

  // The digest is that of the ids alone, in ascending order, whatever the listing order.
  md5_state_s state;
  md5_init(&state);
  for (uint32_t id : {0x10u, 0x300u, 0xABCDEFu, 0x7FFFFFFFu, 0x80000001u})
    md5_append(&state, reinterpret_cast<const unsigned char*>(&id), 4);
  unsigned char expected[16];
  md5_finish(&state, expected);
  EXPECT_EQ(after, std::string(reinterpret_cast<const char*>(expected), 16));
}

TEST_F(RpcRegistry, ASecondPrototypeWithATakenIdOrNameIsRefused) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  ScopedRegistered sameId(0x00000010u, "AlphaTwin", false);
  ScopedRegistered sameName(0x00000400u, "Alpha", false);
  ScopedRegistered fresh(0x00000500u, "Fresh", false);
  CRpcMgr::Cleanup();
  mgr = CRpcMgr::GetInstance();
  EXPECT_EQ(mgr->getRpcTypeCount(), 6);
  EXPECT_EQ(mgr->FindRpc(0x10u), &g_alpha.rpc);
  EXPECT_EQ(mgr->FindRpc("Alpha"), &g_alpha.rpc);
  EXPECT_EQ(mgr->FindRpc("AlphaTwin"), nullptr);
  EXPECT_EQ(mgr->FindRpc(0x400u), nullptr);
  EXPECT_EQ(mgr->FindRpc("Fresh"), &fresh.rpc);
  EXPECT_EQ(sameId.rpc.initCount, 0);
  EXPECT_EQ(sameName.rpc.initCount, 0);
  EXPECT_TRUE(log.has("Refusing RPC AlphaTwin (0x00000010): Alpha (0x00000010) has the same ID"));
  EXPECT_TRUE(log.has("Refusing RPC Alpha (0x00000400): Alpha (0x00000010) has the same name"));
  EXPECT_EQ(log.line("Refusing RPC AlphaTwin")->category, Log::RPC);
}

TEST_F(RpcRegistry, AClosedRegistryFindsAndRunsNothing) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  CRpcMgr::Close();
  EXPECT_TRUE(CRpcMgr::IsClosed());
  EXPECT_EQ(mgr->FindRpc(0x10u), nullptr);
  EXPECT_TRUE(log.has("Unable to find RPC with ID 0x10"));
  EXPECT_EQ(mgr->FindRpc("Alpha"), nullptr);
  EXPECT_EQ(mgr->getRpcTypeNameByIndex(0), nullptr);
  dispatch(mgr, nullptr, 0x10u, 5);
  EXPECT_TRUE(g_calls.empty());

  // Built while closed, the registry walks no prototype.
  g_alpha.rpc.initCount = 0;
  CRpcMgr::Cleanup();
  mgr = CRpcMgr::GetInstance();
  EXPECT_EQ(mgr->getRpcTypeCount(), 0);
  EXPECT_EQ(g_alpha.rpc.initCount, 0);

  CRpcMgr::Reopen();
  CRpcMgr::Cleanup();
  mgr = CRpcMgr::GetInstance();
  EXPECT_EQ(mgr->FindRpc(0x10u), &g_alpha.rpc);
}

}  // namespace rpcRegistryTest
