// Animation files on arbitrary bytes: what reads as an animation is prepared as at load,
// started on an object in every play mode and advanced, run far past its end and stopped.
#include <cstddef>
#include <cstdint>
#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "UI/UILibrary.h"
#include "UI/drawing/qenUIAnimation.h"
#include "fuzz/FuzzBaseKitSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zez::Qen;
  static const bool registered = [] {
    uilib_arkRegister();
    fuzzMapBaseKitClassesOnce();
    return true;
  }();
  (void)registered;
  const std::string text(reinterpret_cast<const char*>(data), size);
  Zez::igSmartPointer<Zez::igObject> object = readObjectFromXMLString(text.c_str());
  Zez::igSmartPointer<qenUIAnimationData> animation(qenUIAnimationData::dynamicCast(object.get()));
  if (!animation) return 0;
  animation->setName("fuzzed");
  if (!animation->init()) return 0;

  Zez::igSmartPointer<qenUIAnimationManager> manager = qenUIAnimationManager::_instantiateRef();
  manager->getAnimations()->insertByName(animation);
  Zez::igSmartPointer<qenUIObject> parent = qenUIObject::_instantiateRef();
  Zez::igSmartPointer<qenUIObject> node = qenUIObject::_instantiateRef();
  parent->addChild(node, -1);
  node->resize(100, 40);
  for (int mode = 0; mode < 4; ++mode)
    if (manager->startAnimation(node, "FUZZED", (mode & 1) != 0, (mode & 2) != 0) != 0) __builtin_trap();
  for (int frame = 0; frame < 16; ++frame) manager->update(0.07);
  // Far past any end: looping wraps without a step per period.
  for (int32_t i = 0; i < manager->getAnimators()->getCount(); ++i) manager->getAnimators()->get(i)->update(1e300);
  manager->resetAnimation(node);
  manager->stopAnimation(node);
  if (manager->isAnimating(node)) __builtin_trap();
  return 0;
}
