// The item use check: checkUse of a type with 8 activation requirements on a held unit, with
// descriptions off (target: under 5 µs).
#include <benchmark/benchmark.h>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "GameModel/items/items/qenInventoryUnit.h"
#include "GameModel/items/qenContainer.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenRuleParametersCache.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

// Holds when the context's count is at least its own.
class qenBenchItemRequirement : public qenRequirement {
  IG_DECLARE_CLASS(qenBenchItemRequirement, qenRequirement)
 public:
  IG_FIELD(int32_t, least);
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override {
    return parameters != nullptr ? Error(ErrorCode::None) : Error(ErrorCode::RequirementInvalid);
  }
  Error testInternal(const qenRuleParameters* parameters) override {
    return parameters->getCount() >= _least ? Error(ErrorCode::None) : Error(ErrorCode::Generic);
  }
  igStringRef getDescriptionInternal() override { return igStringRef("Bench"); }
};
IG_LIBRARY(BenchItems)
IG_IMPLEMENT_CLASS(qenBenchItemRequirement, BenchItems, IG_CONCRETE)
void qenBenchItemRequirement::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(least).def(0);
}

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace benchItems {

void BM_CheckUseWith8Requirements(benchmark::State& state) {
  libGameModel_arkRegister();
  libBenchItems_arkRegister();
  igSmartPointer<qenRuleParametersCache> pool = qenRuleParametersCache::_instantiateRef();
  igSmartPointer<qenInventoryType> type = qenInventoryType::_instantiateRef();
  type->setName("Grog");
  for (int i = 0; i < 8; ++i) {
    igSmartPointer<qenBenchItemRequirement> member = qenBenchItemRequirement::_instantiateRef();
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
