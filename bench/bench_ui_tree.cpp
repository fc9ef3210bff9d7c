// The UI tree's per-frame walks over a 2,000-object tree: the hit test of the mouse position
// (target under 100 us) and the update walk (target under 50 us).
#include <benchmark/benchmark.h>

#include <vector>

#include "UI/tree/qenUIObject.h"

namespace benchUITree {

using namespace Zez;
using namespace Zez::Qen;

// A scene of 40 windows side by side, each holding 49 controls in a 7 x 7 grid: 2,000 objects.
igSmartPointer<qenUIScene> buildTree(int32_t& count) {
  auto scene = igSmartPointer<qenUIScene>::adopt(qenUIScene::_instantiate());
  scene->resize(4000, 1300);
  count = 1;
  for (int32_t w = 0; w < 40; ++w) {
    auto window = igSmartPointer<qenUIObject>::adopt(qenUIObject::_instantiate());
    window->setPosition((w % 10) * 400, (w / 10) * 320);
    window->resize(380, 300);
    scene->addChild(window, -1);
    ++count;
    for (int32_t c = 0; c < 49; ++c) {
      auto control = igSmartPointer<qenUIObject>::adopt(qenUIObject::_instantiate());
      control->setPosition(10 + (c % 7) * 52, 10 + (c / 7) * 40);
      control->resize(48, 36);
      window->addChild(control, -1);
      ++count;
    }
  }
  return scene;
}

void BM_FindObject(benchmark::State& state) {
  int32_t count = 0;
  igSmartPointer<qenUIScene> scene = buildTree(count);
  // A point in the front-most control of the first window: every later window is tested first.
  int32_t found = 0;
  for (auto _ : state) {
    qenUIObject* hit = scene->findObject(20, 20);
    found += hit != nullptr;
    benchmark::DoNotOptimize(hit);
  }
  state.counters["objects"] = count;
  state.counters["found"] = found > 0;
}
BENCHMARK(BM_FindObject)->Unit(benchmark::kMicrosecond);

void BM_RecurseDownUpdate(benchmark::State& state) {
  int32_t count = 0;
  igSmartPointer<qenUIScene> scene = buildTree(count);
  for (auto _ : state) scene->recurseDown(&qenUIObject::update, true);
  state.counters["objects"] = count;
}
BENCHMARK(BM_RecurseDownUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace benchUITree

BENCHMARK_MAIN();
