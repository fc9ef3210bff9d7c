// One effect pulse over 1,000 containers of 10 timed effects each, none expiring: the steady
// cost every server pays per effect interval (target: under 1 ms).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "ModelBase/shared/SharedObjectManager.h"

using namespace Zez;
using namespace Zez::Qen;

namespace benchEffects {

void BM_EffectPulseThousandContainers(benchmark::State& state) {
  libGameModel_arkRegister();
  SharedObjectManager manager;
  SharedObjectManager* previous = g_pObjectManager;
  g_pObjectManager = &manager;
  qenGameEffectManager::init();
  const uint8_t saved = qenGameEffectContainer::s_iEffectPulseInterval;
  qenGameEffectContainer::s_iEffectPulseInterval = 1;
  for (int t = 0; t < 10; ++t) {
    igSmartPointer<qenGameEffectTemplate> made = qenGameEffectTemplate::_instantiateRef();
    made->setEffectType(("Bench" + std::to_string(t)).c_str());
    made->setBaseDuration(1.0e6f);
    made->setMasterEffect(false);
    qenGameEffectManager::getInstance()->getEffectTemplates()->append(made.get());
  }
  std::vector<igSmartPointer<qenGameEffectContainer>> containers;
  for (int c = 0; c < 1000; ++c) {
    igSmartPointer<qenGameEffectContainer> container = qenGameEffectContainer::_instantiateRef();
    for (int t = 0; t < 10; ++t) container->addEffect(("Bench" + std::to_string(t)).c_str());
    containers.push_back(container);
  }
  for (auto _ : state) {
    for (auto& container : containers) container->pulse(0.1f, 1);
  }
  containers.clear();
  qenGameEffectContainer::s_iEffectPulseInterval = saved;
  qenGameEffectManager::cleanup();
  g_pObjectManager = previous;
}

}  // namespace benchEffects

using namespace benchEffects;

BENCHMARK(BM_EffectPulseThousandContainers)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
