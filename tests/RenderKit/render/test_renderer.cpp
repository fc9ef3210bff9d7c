#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "RenderKit/render/qenRenderer.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMemoryPool.h"

namespace Zez::Qen {

// A renderer whose passes take a known time and note the memory-pool context they ran in.
class qenRenderKitTestRenderer : public qenRenderer {
  IG_DECLARE_CLASS(qenRenderKitTestRenderer, qenRenderer)

 public:
  int passMilliseconds = 0;
  igMemoryPoolContext* seen = nullptr;
  void initializeDrawing() override {}
  void terminateDrawing() override {}
  void traverse() override { pass(); }
  void draw() override { pass(); }

 private:
  void pass() {
    seen = igMemoryPoolContext::getCurrentMemoryPoolContext();
    std::this_thread::sleep_for(std::chrono::milliseconds(passMilliseconds));
  }
};
IG_IMPLEMENT_CLASS(qenRenderKitTestRenderer, RenderKitTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenRenderKitTestRenderer)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

TEST(qenRendererTest, PassesAreTimedInsideTheRenderersMemoryPoolContext) {
  igSmartPointer<qenRenderKitTestRenderer> renderer = qenRenderKitTestRenderer::_instantiateRef();
  EXPECT_EQ(renderer->getDrawTime(), 0u);
  EXPECT_EQ(renderer->getTraverseTime(), 0u);
  igMemoryPoolContext* outside = igMemoryPoolContext::getCurrentMemoryPoolContext();

  renderer->passMilliseconds = 30;
  renderer->traverseProfile();
  EXPECT_EQ(renderer->seen, renderer->getMemoryPoolContext());
  EXPECT_EQ(igMemoryPoolContext::getCurrentMemoryPoolContext(), outside);
  EXPECT_GE(renderer->getTraverseTime(), 25u);
  EXPECT_EQ(renderer->getDrawTime(), 0u);

  renderer->seen = nullptr;
  renderer->drawProfile();
  renderer->drawProfile();
  EXPECT_EQ(renderer->seen, renderer->getMemoryPoolContext());
  EXPECT_GE(renderer->getDrawTime(), 55u);  // accumulated over both passes
  const uint32_t traverse = renderer->getTraverseTime();
  renderer->passMilliseconds = 0;
  renderer->traverseProfile();
  EXPECT_GE(renderer->getTraverseTime(), traverse);  // never reset
}

TEST(qenRendererTest, ACopyHoldsTheSameSceneOutput) {
  igSmartPointer<qenRenderKitTestRenderer> renderer = qenRenderKitTestRenderer::_instantiateRef();
  igSmartPointer<igDisplayListAttr> output = igDisplayListAttr::_instantiateRef();
  renderer->setSceneOutput(output.get());
  igSmartPointer<igObject> copy = renderer->copyShallow();
  auto* copied = qenRenderKitTestRenderer::dynamicCast(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->getSceneOutput(), output.get());
  EXPECT_EQ(output->getRefCount(), 3);
}
