// One frame of the key-binding pass (target under 50 us): 32 buffered key events, half presses
// and half releases, over a live list of 300 bindings, with the held-key pass after them.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "UI/UILibrary.h"
#include "UI/core/qenKeyBinding.h"
#include "UI/core/qenUIObjectManager.h"
#include "platform/os/BufferedKeyboard.h"
#include "platform/os/Keyboard.h"

namespace benchUIKeyBindings {

using namespace Zez;
using namespace Zez::Qen;

// Letters and digits only: scan codes 2-11 and 16-50 map to keys the bindings use.
constexpr uint8_t kScans[] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 16, 17, 18, 19, 20, 21,
                              22, 23, 24, 25, 30, 31, 32, 33, 34, 35, 36, 37, 38, 44, 45, 46};

void BM_KeyBindingFrame(benchmark::State& state) {
  uilib_arkRegister();
  igSmartPointer<qenUIObjectManager> manager = qenUIObjectManager::_instantiateRef();
  qenUIObjectManager::s_pInstance = manager.get();
  manager->initializeDirectInput(nullptr);
  auto* keyboard = static_cast<qplat::BufferedKeyboard*>(manager->_keyboardDevice);
  keyboard->focusChanged(true);
  keyboard->Acquire();
  qplat::setForegroundWindow(nullptr);
  // 300 hold bindings without actions on the keys the events use, in every modifier word.
  const int16_t words[] = {0, qenKeyBinding::kShift, qenKeyBinding::kControl, qenKeyBinding::kAnyModifiers};
  for (int32_t i = 0; i < 300; ++i) {
    igSmartPointer<qenActionHoldKeyBinding> binding = qenActionHoldKeyBinding::_instantiateRef();
    binding->setKey(static_cast<int16_t>(qplat::MapVirtualKeyA(kScans[i % 32], 1)));
    binding->setModifiers(words[i % 4]);
    manager->getHotKeyList()->append(binding.get());
  }
  uint32_t tick = 1000;
  bool down = true;
  for (auto _ : state) {
    state.PauseTiming();
    for (int32_t e = 0; e < 32; ++e) keyboard->keyEvent(kScans[e], down, tick);
    state.ResumeTiming();
    manager->processHotKeys(0.0);
    down = !down;
    tick += 16;
  }
  state.counters["bindings"] = manager->getHotKeyList()->getCount();
  manager->releaseDirectInput();
  qenUIObjectManager::s_pInstance = nullptr;
}
BENCHMARK(BM_KeyBindingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace benchUIKeyBindings

BENCHMARK_MAIN();
