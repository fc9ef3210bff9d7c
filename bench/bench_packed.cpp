// Packing and unpacking a 20-field record: the path of every shared-object field update and
// every record argument of a remote call.
#include <benchmark/benchmark.h>

#include "BaseKit/data/qenPackedContainers.h"
#include "BaseKit/data/qenPackedObject.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

class qenBenchPackRecord : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenBenchPackRecord, qenCustomPackObject)
 public:
  IG_FIELD(int32_t, i0);
  IG_FIELD(int32_t, i1);
  IG_FIELD(int32_t, i2);
  IG_FIELD(int32_t, i3);
  IG_FIELD(int32_t, i4);
  IG_FIELD(int32_t, i5);
  IG_FIELD(float, f0);
  IG_FIELD(float, f1);
  IG_FIELD(float, f2);
  IG_FIELD(float, f3);
  IG_FIELD(bool, b0);
  IG_FIELD(bool, b1);
  IG_FIELD(bool, b2);
  IG_FIELD(int64_t, l0);
  IG_FIELD(int64_t, l1);
  IG_FIELD(double, d0);
  IG_FIELD(uint16_t, u0);
  IG_FIELD(igVec3f, v0);
  IG_FIELD(igStringRef, s0);
  IG_FIELD(igStringRef, s1);
};
IG_LIBRARY(BenchPacked)
IG_IMPLEMENT_CLASS(qenBenchPackRecord, BenchPacked, IG_CONCRETE)
void qenBenchPackRecord::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(i0);
  IG_F(i1);
  IG_F(i2);
  IG_F(i3);
  IG_F(i4);
  IG_F(i5);
  IG_F(f0);
  IG_F(f1);
  IG_F(f2);
  IG_F(f3);
  IG_F(b0);
  IG_F(b1);
  IG_F(b2);
  IG_F(l0);
  IG_F(l1);
  IG_F(d0);
  IG_F(u0);
  IG_F(v0);
  IG_F(s0).def("");
  IG_F(s1).def("");
}

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

static igSmartPointer<qenBenchPackRecord> makeBenchRecord() {
  igSmartPointer<qenBenchPackRecord> r = qenBenchPackRecord::_instantiateRef();
  r->_i3 = 12345;
  r->_f1 = 0.25f;
  r->_b2 = true;
  r->_l0 = 1LL << 40;
  r->_v0 = igVec3f{1, 2, 3};
  r->_s0 = "Frigate";
  r->_s1 = "Port Royal";
  return r;
}

static void BM_PackRecord20(benchmark::State& state) {
  igSmartPointer<qenBenchPackRecord> r = makeBenchRecord();
  CPackedData out(256);
  for (auto _ : state) {
    out.empty();
    r->pack(&out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_PackRecord20);

static void BM_UnpackRecord20(benchmark::State& state) {
  igSmartPointer<qenBenchPackRecord> r = makeBenchRecord();
  CPackedData out(256);
  r->pack(&out);
  igSmartPointer<qenBenchPackRecord> back = qenBenchPackRecord::_instantiateRef();
  for (auto _ : state) {
    CPackedData in(out.data(), static_cast<int>(out.size()));
    back->unpack(&in);
    benchmark::DoNotOptimize(back.get());
  }
}
BENCHMARK(BM_UnpackRecord20);

static void BM_RoundTripRecord20(benchmark::State& state) {
  igSmartPointer<qenBenchPackRecord> r = makeBenchRecord();
  igSmartPointer<qenBenchPackRecord> back = qenBenchPackRecord::_instantiateRef();
  CPackedData out(256);
  for (auto _ : state) {
    out.empty();
    r->pack(&out);
    CPackedData in(out.data(), static_cast<int>(out.size()));
    back->unpack(&in);
    benchmark::DoNotOptimize(back.get());
  }
}
BENCHMARK(BM_RoundTripRecord20);
