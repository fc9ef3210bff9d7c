// Mouse-move routing over a 2,000-object tree (target under 100 us): the margins, the soft
// cursor, the hit test from the root and the enter, leave and move events of the UI manager.
#include <benchmark/benchmark.h>

#include <vector>

#include "UI/UILibrary.h"
#include "UI/core/qenUIObjectManager.h"
#include "platform/os/BufferedKeyboard.h"

namespace benchUIInput {

using namespace Zez;
using namespace Zez::Qen;

// 40 windows side by side under the manager's root, each holding 49 controls in a 7 x 7 grid.
igSmartPointer<qenUIScene> buildTree(qenUIObjectManager* manager, int32_t& count) {
  igSmartPointer<qenUIScene> scene = qenUIScene::_instantiateRef();
  if (scene->getParent() != manager->getRoot()) manager->addUIObject(scene.get());
  scene->resize(4000, 1300);
  count = 1;
  for (int32_t w = 0; w < 40; ++w) {
    igSmartPointer<qenUIObject> window = qenUIObject::_instantiateRef();
    window->setPosition((w % 10) * 400, (w / 10) * 320);
    window->resize(380, 300);
    scene->addChild(window.get(), -1);
    ++count;
    for (int32_t c = 0; c < 49; ++c) {
      igSmartPointer<qenUIObject> control = qenUIObject::_instantiateRef();
      control->setPosition(10 + (c % 7) * 52, 10 + (c / 7) * 40);
      control->resize(48, 36);
      window->addChild(control.get(), -1);
      ++count;
    }
  }
  return scene;
}

void BM_MouseMoveRouting(benchmark::State& state) {
  uilib_arkRegister();
  igSmartPointer<qenUIObjectManager> manager = qenUIObjectManager::_instantiateRef();
  qenUIObjectManager::s_pInstance = manager.get();
  int32_t count = 0;
  igSmartPointer<qenUIScene> scene = buildTree(manager.get(), count);
  // Between two controls of the first window, whose hit test visits every later window first;
  // every second step stays inside a control, so moves within and between objects alternate.
  const int32_t xs[] = {20, 22, 72, 74};
  int32_t step = 0;
  for (auto _ : state) {
    manager->handleMouseMove(xs[step & 3], 20);
    ++step;
  }
  state.counters["objects"] = count;
  scene = nullptr;
  qenUIObjectManager::s_pInstance = nullptr;
}
BENCHMARK(BM_MouseMoveRouting)->Unit(benchmark::kMicrosecond);

}  // namespace benchUIInput

BENCHMARK_MAIN();
