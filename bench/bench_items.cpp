// The item use check: checkUse of a type with 8 activation requirements on a held unit, with
// descriptions off (target: under 5 µs).
#include <benchmark/benchmark.h>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "GameModel/items/items/qenInventoryUnit.h"
#include "GameModel/rules/qenRuleParametersCache.h"
#include "bench/BenchRequirement.h"

using namespace Zez;
using namespace Zez::Qen;

namespace benchItems {

void BM_CheckUseWith8Requirements(benchmark::State& state) {
  libGameModel_arkRegister();
  libBenchRequirements_arkRegister();
  igSmartPointer<qenRuleParametersCache> pool = qenRuleParametersCache::_instantiateRef();
  igSmartPointer<qenInventoryType> type = qenInventoryType::_instantiateRef();
  type->setName("Grog");
  for (int i = 0; i < 8; ++i) {
    igSmartPointer<qenBenchRequirement> member = qenBenchRequirement::_instantiateRef();
    member->_least = i % 2;
    type->appendActivationRequirement(member.get());
  }
  // The user's own container, so that the check runs to its end.
  igSmartPointer<qenCharacter> user = qenCharacter::_instantiateRef();
  user->setLocalId(7);
  igSmartPointer<qenContainer> hold = qenContainer::_instantiateRef();
  hold->setContainerPermissions(qenContainerPermissions::create(7, true).get());
  igSmartPointer<qenInventoryUnit> unit = type->createUnit(3, 1);
  hold->addItem(CContainerFlogHelper("bench"), unit.get(), 3);
  Error answer = ErrorCode::None;
  for (auto _ : state) {
    igSmartPointer<qenRuleParameters> context = pool->createObject();
    context->setCount(1);
    context->setCharacter(user.get());
    answer = type->checkUse(context.get(), unit.get(), nullptr, nullptr);
    benchmark::DoNotOptimize(answer);
  }
  if (answer != ErrorCode::None) state.SkipWithError("the use check did not pass");
  hold->removeItem(CContainerFlogHelper("bench"), unit.get());
}

}  // namespace benchItems

using namespace benchItems;

BENCHMARK(BM_CheckUseWith8Requirements)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
