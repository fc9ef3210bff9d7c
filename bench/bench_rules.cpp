// The rule engine's hot paths: testing a list of 32 requirements in a pooled context with detail
// logging off (target: under 5 µs), and taking and dropping pooled contexts with the frame's
// recycling (target: no context allocated after warm-up; the "made" counter stays 0).
#include <benchmark/benchmark.h>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/rules/qenRuleParametersCache.h"
#include "bench/BenchRequirement.h"

using namespace Zez;
using namespace Zez::Qen;

namespace benchRules {

void BM_TestListOf32(benchmark::State& state) {
  libGameModel_arkRegister();
  libBenchRequirements_arkRegister();
  igSmartPointer<qenRuleParametersCache> pool = qenRuleParametersCache::_instantiateRef();
  igSmartPointer<qenRequirementList> list = qenRequirementList::_instantiateRef();
  for (int i = 0; i < 32; ++i) {
    igSmartPointer<qenBenchRequirement> member = qenBenchRequirement::_instantiateRef();
    member->_least = i % 2;
    list->append(member.get());
  }
  for (auto _ : state) {
    igSmartPointer<qenRuleParameters> context = pool->createObject();
    context->setCount(1);
    benchmark::DoNotOptimize(list->test(context.get(), REQ_ZONE));
  }
}

void BM_PoolCreateDropRecycle(benchmark::State& state) {
  libGameModel_arkRegister();
  libBenchRequirements_arkRegister();
  igSmartPointer<qenRuleParametersCache> pool = qenRuleParametersCache::_instantiateRef();
  igMetaObject* meta = qenRuleParameters::getClassMetaSafe();
  {
    igSmartPointer<qenRuleParameters> warm[4] = {pool->createObject(), pool->createObject(), pool->createObject(),
                                                 pool->createObject()};
  }
  pool->recycle();
  const int64_t before = meta->getInstanceCount();
  for (auto _ : state) {
    {
      igSmartPointer<qenRuleParameters> a = pool->createObject();
      igSmartPointer<qenRuleParameters> b = pool->createObject();
      benchmark::DoNotOptimize(a.get());
      benchmark::DoNotOptimize(b.get());
    }
    pool->pulse(0.016f, 0);  // the frame's recycling
  }
  state.counters["made"] = static_cast<double>(meta->getInstanceCount() - before);
}

}  // namespace benchRules

using namespace benchRules;

BENCHMARK(BM_TestListOf32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PoolCreateDropRecycle)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
