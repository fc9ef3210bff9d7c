// Generated calls: sending a three-argument call into a send hook that keeps its size, and
// running a received one through a context to its handler slot.
#include <benchmark/benchmark.h>

#include <string>

#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {
#define RPC QEN_RPC_DECLARE
RPC(BenchThreeArguments, 0x30000001, Client, External, "", w_int32, w_int64, w_string)
#undef RPC
#define RPC QEN_RPC_DEFINE
RPC(BenchThreeArguments, 0x30000001, Client, External, "", w_int32, w_int64, w_string)
#undef RPC
}  // namespace Zez::Qen

namespace benchRpc {

using namespace Zez;
using namespace Zez::Qen;

size_t g_benchRpcBytes = 0;
int64_t g_benchRpcSum = 0;

void benchRpcKeepSize(CConnection*, CPackedData& data) { g_benchRpcBytes += data.size(); }

void BM_SendThreeArgumentCall(benchmark::State& state) {
  CRpcMgr::RegisterSendMessage(&benchRpcKeepSize);
  const std::string text = "twelve chars";
  int32_t n = 0;
  for (auto _ : state) {
    BenchThreeArguments{}(++n, 1234567890123LL, text);
  }
  benchmark::DoNotOptimize(g_benchRpcBytes);
  CRpcMgr::RegisterSendMessage(nullptr);
}
BENCHMARK(BM_SendThreeArgumentCall);

std::string benchRpcMessage() {
  std::string bytes;
  static std::string* s_out = nullptr;
  s_out = &bytes;
  CRpcMgr::RegisterSendMessage([](CConnection*, CPackedData& data) { s_out->assign(data.data(), data.size()); });
  BenchThreeArguments{}(7, 1234567890123LL, "twelve chars");
  CRpcMgr::RegisterSendMessage(nullptr);
  return bytes;
}

// The whole way of a received call: function id, registry search and statistics, the receive
// body and the handler.
void BM_DispatchReceivedCallThroughContext(benchmark::State& state) {
  fptr_BenchThreeArguments = [](qenContextObj*, int32_t a, int64_t b, const std::string& c) {
    g_benchRpcSum += a + b + static_cast<int64_t>(c.size());
  };
  const std::string bytes = benchRpcMessage();
  igSmartPointer<qenContextObj> context = qenContextObj::_instantiateRef();
  CRpcMgr::GetInstance();
  for (auto _ : state) {
    CPackedData in(bytes.data(), static_cast<int>(bytes.size()));
    in.GetUint8();
    context->callRpc(nullptr, in);
  }
  benchmark::DoNotOptimize(g_benchRpcSum);
  fptr_BenchThreeArguments = nullptr;
}
BENCHMARK(BM_DispatchReceivedCallThroughContext);

// The receive body alone, on the prototype the registry found.
void BM_ReceiveBodyToSlot(benchmark::State& state) {
  fptr_BenchThreeArguments = [](qenContextObj*, int32_t a, int64_t b, const std::string& c) {
    g_benchRpcSum += a + b + static_cast<int64_t>(c.size());
  };
  const std::string bytes = benchRpcMessage();
  CRpc* prototype = CRpcMgr::GetInstance()->FindRpc(0x30000001u);
  for (auto _ : state) {
    CPackedData in(bytes.data(), static_cast<int>(bytes.size()));
    in.GetUint8();
    in.GetInt32();
    prototype->CallBody(nullptr, in);
  }
  benchmark::DoNotOptimize(g_benchRpcSum);
  fptr_BenchThreeArguments = nullptr;
}
BENCHMARK(BM_ReceiveBodyToSlot);

}  // namespace benchRpc

using namespace benchRpc;

BENCHMARK_MAIN();
