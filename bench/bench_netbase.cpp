// Hot paths of the transport: packing and reading a call body, the MD5 trailer, dispatching a
// call by id, and framed throughput over one loopback connection.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "NetBase/rpc/Rpc.h"
#include "NetBase/transport/Connection.h"
#include "NetBase/transport/Listener.h"
#include "NetBase/transport/PackedData.h"
#include "platform/os/Clock.h"

namespace benchNetbase {

// A 50-byte untagged call body: header, kind, function id and seven arguments, the text read in
// place.
void BM_PackAndReadCallBody(benchmark::State& state) {
  int64_t sum = 0;
  for (auto _ : state) {
    CPackedData out(128);
    out.PutUint8(1);
    out.PutUint32(0x00ABCDEF);
    out.PutInt32(42);
    out.PutInt64(1234567890123LL);
    out.PutFloat(1.5f);
    out.PutDouble(2.25);
    out.PutBool(true);
    out.PutUint32(7);
    out.PutUint8(3);
    out.PutString("twelve chars");

    const CPackedData in(out.readData(), static_cast<int>(out.size()));
    sum += in.GetUint8();
    sum += in.GetUint32();
    sum += in.GetInt32();
    sum += in.GetInt64();
    sum += static_cast<int64_t>(in.GetFloat());
    sum += static_cast<int64_t>(in.GetDouble());
    sum += in.GetBool();
    sum += in.GetUint32();
    sum += in.GetUint8();
    sum += static_cast<int64_t>(in.GetStringView().size());
    if (out.size() != 50) state.SkipWithError("body is not 50 bytes");
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_PackAndReadCallBody);

// Baseline: the same 50 bytes copied into a body and out again.
void BM_PackAndReadCallBodyMemcpyBaseline(benchmark::State& state) {
  CPackedData reference(128);
  reference.PutUint8(1);
  reference.PutUint32(0x00ABCDEF);
  reference.PutInt32(42);
  reference.PutInt64(1234567890123LL);
  reference.PutFloat(1.5f);
  reference.PutDouble(2.25);
  reference.PutBool(true);
  reference.PutUint32(7);
  reference.PutUint8(3);
  reference.PutString("twelve chars");
  char out[128];
  char back[128];
  for (auto _ : state) {
    benchmark::DoNotOptimize(reference.readData());
    std::memcpy(out, reference.readData(), 50);
    benchmark::ClobberMemory();
    std::memcpy(back, out, 50);
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(BM_PackAndReadCallBodyMemcpyBaseline);

void BM_MD5TrailerOn64ByteBody(benchmark::State& state) {
  const std::string payload(63, 'p');
  CPackedData out(128);
  bool ok = true;
  for (auto _ : state) {
    out.empty();
    out.useMD5Checksum(true);
    out.PutUint8(1);                         // header and kind
    out.PutDataNoDebug(payload.data(), 62);  // 64 bytes in all
    ok &= out.GenerateMD5Checksum();
    const CPackedData in(out.readData(), static_cast<int>(out.size()));
    in.ReadHeader();
    ok &= in.ValidateMD5Checksum();
  }
  if (!ok) state.SkipWithError("checksum failed");
}
BENCHMARK(BM_MD5TrailerOn64ByteBody);

class NoOpRpc : public CRpc {
 public:
  // Each prototype has a name of its own: the registry keeps one prototype per name.
  explicit NoOpRpc(uint32_t fid) : m_fid(fid), m_name("NoOp" + std::to_string(fid)) {}
  CRpc* Create() const override { return new NoOpRpc(*this); }
  uint32_t GetFid() const override { return m_fid; }
  const char* GetName() const override { return m_name.c_str(); }
  void CallBodyOnObject(Zez::Qen::qenContextObj*, int64_t, CPackedData& data) const override {
    benchmark::DoNotOptimize(data.GetInt32());
  }
  void init() override {}

 private:
  uint32_t m_fid;
  std::string m_name;
};

// 1,000 prototypes with scattered ids, listed once per process.
CRpcMgr* registryOf1000() {
  static std::vector<std::unique_ptr<NoOpRpc>> prototypes = [] {
    std::vector<std::unique_ptr<NoOpRpc>> v;
    for (uint32_t i = 0; i < 1000; ++i) {
      v.push_back(std::make_unique<NoOpRpc>(i * 2654435761u));
      v.back()->AddToStaticList();
    }
    CRpcMgr::Cleanup();
    return v;
  }();
  return CRpcMgr::GetInstance();
}

// A received call's body: kind, function id, one argument.
void fillDispatchedBody(CPackedData& body) {
  body.PutUint8(1);
  body.PutUint32(0);
  body.PutInt32(5);
}

// The whole dispatch: search, statistics (two reads of the coarse clock), and the call.
void BM_DispatchAmong1000Prototypes(benchmark::State& state) {
  CRpcMgr* mgr = registryOf1000();
  if (mgr->getRpcTypeCount() < 1000 || mgr->FindRpc(999u * 2654435761u) == nullptr)
    state.SkipWithError("the registry does not hold the 1,000 prototypes");
  CPackedData body(64);
  fillDispatchedBody(body);
  uint32_t i = 0;
  for (auto _ : state) {
    body.setGetIndex(6);  // the kind and id were read by the caller
    mgr->CallFunction(nullptr, nullptr, body, (i++ % 1000) * 2654435761u);
  }
}
BENCHMARK(BM_DispatchAmong1000Prototypes);

// Baseline: the same 1,000 prototypes in a hash map by id, found and called.
void BM_DispatchAmong1000PrototypesHashMapBaseline(benchmark::State& state) {
  CRpcMgr* mgr = registryOf1000();
  std::unordered_map<uint32_t, CRpc*> byId;
  for (uint32_t i = 0; i < 1000; ++i) byId[i * 2654435761u] = mgr->FindRpc(i * 2654435761u);
  CPackedData body(64);
  fillDispatchedBody(body);
  uint32_t i = 0;
  for (auto _ : state) {
    body.setGetIndex(6);
    const auto found = byId.find((i++ % 1000) * 2654435761u);
    if (found != byId.end() && found->second != nullptr) found->second->CallBody(nullptr, body);
  }
}
BENCHMARK(BM_DispatchAmong1000PrototypesHashMapBaseline);

// The search alone.
void BM_FindRpcAmong1000Prototypes(benchmark::State& state) {
  CRpcMgr* mgr = registryOf1000();
  uint32_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(mgr->FindRpc((i++ % 1000) * 2654435761u));
}
BENCHMARK(BM_FindRpcAmong1000Prototypes);

// What one read of the monotonic clock costs on this machine.
void BM_MonotonicClockRead(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(qplat::queryPerformanceCounter());
}
BENCHMARK(BM_MonotonicClockRead);

// The clock the call-time statistic reads twice per call: it moves only once per kernel tick.
void BM_CoarseClockRead(benchmark::State& state) {
  timespec now{};
  for (auto _ : state) {
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    benchmark::DoNotOptimize(now);
  }
  timespec resolution{};
  ::clock_getres(CLOCK_MONOTONIC_COARSE, &resolution);
  state.counters["resolution_ms"] = static_cast<double>(resolution.tv_nsec) / 1e6;
}
BENCHMARK(BM_CoarseClockRead);

struct Acceptor : CListenHandler {
  void OnAccept(CListener*, CConnection* c) override { accepted.reset(c); }
  void OnListenError(CListener*, int) override {}
  std::unique_ptr<CConnection> accepted;
};

struct Counter : CMessageHandler {
  void OnMessage(CConnection*, const char*, uint32_t length) override {
    ++messages;
    bytes += length;
  }
  void OnConnectResult(CConnection*, bool c) override { connected = c; }
  void OnConnectionError(CConnection*, Error, int) override {}
  uint64_t messages = 0, bytes = 0;
  bool connected = false;
};

void BM_FramedThroughputLoopback1KB(benchmark::State& state) {
  Acceptor acceptor;
  CListener listener;
  if (listener.Init(&acceptor, 0x7F000001, 0, false) != 0) {
    state.SkipWithError("listen failed");
    return;
  }
  Counter clientSide, serverSide;
  CConnection client;
  client.SetMessageHandler(&clientSide);
  client.InitStream(0x7F000001, listener.GetPort());
  const int64_t deadline = qplat::monotonicNanoseconds() + 5'000'000'000LL;
  while ((!clientSide.connected || !acceptor.accepted) && qplat::monotonicNanoseconds() < deadline) {
    client.Pulse();
    listener.Pulse();
  }
  if (!acceptor.accepted) {
    state.SkipWithError("connect failed");
    return;
  }
  CConnection& server = *acceptor.accepted;
  server.SetMessageHandler(&serverSide);

  const std::string body(1024, 'b');
  constexpr int kBatch = 256;
  for (auto _ : state) {
    const uint64_t target = serverSide.messages + kBatch;
    for (int m = 0; m < kBatch; ++m) client.SendMsg(1024, body.data());
    while (serverSide.messages < target) {
      client.WriteOutboundData();
      server.Pulse();
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBatch * 1024);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kBatch);
}
BENCHMARK(BM_FramedThroughputLoopback1KB)->UseRealTime();

}  // namespace benchNetbase

using namespace benchNetbase;
