// The UI manager's frame: userUpdate over 2,000 objects with 20 running animations, the update
// walk due every half second of a 60-frames-a-second clock (target under 1 ms a frame).
#include <benchmark/benchmark.h>

#include "UI/UILibrary.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUIAnimation.h"
#include "platform/engine/system/igTimerSource.h"

namespace benchUIManager {

using namespace Zez;
using namespace Zez::Qen;

int64_t g_frameNanoseconds = 0;
// Each reading is one frame later: userUpdate reads the clock once a frame.
int64_t nextFrame() { return g_frameNanoseconds += 16'666'667; }

// 40 windows of 49 controls under the root (2,000 objects with the root and its windows), and
// an animation resizing one control in every second window.
void buildFrame(qenUIObjectManager* manager) {
  qenUIScene* root = manager->getRoot();
  root->resize(4000, 1300);
  igSmartPointer<qenSizeAnimationData> drift = qenSizeAnimationData::_instantiateRef();
  drift->setName("drift");
  for (auto [gap, x] : {std::pair{0.0, 0.0f}, std::pair{1.0, 30.0f}}) {
    igSmartPointer<qen2DKeyFrame> frame = qen2DKeyFrame::_instantiateRef();
    frame->setTime(gap);
    frame->setValue(igVec2f{x, x});
    drift->getKeyFrames()->append(frame);
  }
  drift->init();
  manager->getAnimationMgr()->getAnimations()->insertByName(drift);
  for (int32_t w = 0; w < 40; ++w) {
    auto window = igSmartPointer<qenUIObject>::adopt(qenUIObject::_instantiate());
    window->setPosition((w % 10) * 400, (w / 10) * 320);
    window->resize(380, 300);
    root->addChild(window, -1);
    for (int32_t c = 0; c < 49; ++c) {
      auto control = igSmartPointer<qenUIObject>::adopt(qenUIObject::_instantiate());
      control->setPosition(10 + (c % 7) * 52, 10 + (c / 7) * 40);
      control->resize(48, 36);
      window->addChild(control, -1);
      if (c == 0 && w % 2 == 0) manager->getAnimationMgr()->startAnimation(control, "drift", true, false);
    }
  }
}

void BM_UserUpdate(benchmark::State& state) {
  uilib_arkRegister();
  igSetGlobalTimeSource(&nextFrame);
  igSmartPointer<qenUIObjectManager> manager = qenUIObjectManager::_instantiateRef();
  manager->setGameInitted(true);
  buildFrame(manager);
  for (auto _ : state) manager->userUpdate();
  state.counters["animations"] = manager->getAnimationMgr()->getAnimators()->getCount();
  igSetGlobalTimeSource(nullptr);
}
BENCHMARK(BM_UserUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace benchUIManager

BENCHMARK_MAIN();
