// The container's capacity check and add: 1,250 units of a 500-a-stack type offered to a
// container of 40 stacks that already holds 36, checked with canAddItem and added with topping
// up (three new stacks); each round takes the three stacks out again (target: under 20 µs).
#include <benchmark/benchmark.h>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "GameModel/items/items/qenInventoryUnit.h"

using namespace Zez;
using namespace Zez::Qen;

namespace benchContainers {

void BM_CheckAndAdd1250UnitsInto40Stacks(benchmark::State& state) {
  libGameModel_arkRegister();
  igSmartPointer<qenContainerDescription> kind = qenContainerDescription::_instantiateRef();
  kind->setMaxCount(40);
  kind->setMaxWeight(-1);
  kind->setCategoryAllowed(qenEnums::CARGO, true);
  igSmartPointer<qenContainer> hold = qenContainer::_instantiateRef();
  hold->setContainerDescription(kind.get());
  hold->setMaxWeight(-1);
  igSmartPointer<qenInventoryType> rum = qenInventoryType::_instantiateRef();
  rum->setName("Rum");
  rum->_maxPerStack = 500;
  rum->_weightPerUnit = 1.0f;
  rum->setCategory(qenEnums::CARGO);
  igSmartPointer<qenInventoryType> cloth = qenInventoryType::_instantiateRef();
  cloth->setName("Cloth");
  cloth->setCategory(qenEnums::CARGO);
  // 36 stacks that rum does not top up: the walk looks at every one.
  for (int i = 0; i < 36; ++i) {
    igSmartPointer<qenInventoryUnit> stack = cloth->createUnit(10, -1);
    hold->addItem(CContainerFlogHelper("bench"), stack.get(), false, false, false);
  }
  const CContainerFlogHelper reason("bench");
  Error answer = ErrorCode::None;
  for (auto _ : state) {
    igSmartPointer<qenInventoryUnit> offered = rum->createUnit(1250, -1);
    answer = hold->canAddItem(offered.get(), true);
    hold->addItem(reason, offered.get(), false, true, false);
    while (hold->getItemCount() > 36) hold->removeItem(reason, hold->getItem(hold->getItemCount() - 1));
    benchmark::DoNotOptimize(answer);
  }
  if (answer != ErrorCode::None) state.SkipWithError("the capacity check refused the stacks");
}

}  // namespace benchContainers

using namespace benchContainers;

BENCHMARK(BM_CheckAndAdd1250UnitsInto40Stacks)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
