// Layout files on arbitrary bytes: what reads as a descriptor tree of bounded depth and size is
// built into objects with handlers, built again keeping the nodes, and rebuilt in place.
#include <cstddef>
#include <cstdint>
#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "UI/UILibrary.h"
#include "UI/tree/qenUIDescriptor.h"
#include "fuzz/FuzzBaseKitSupport.h"

namespace fuzzUILayout {

constexpr int32_t kMaxDepth = 32;
constexpr int32_t kMaxNodes = 512;

// False when the tree is deeper or larger than a window's layout gets.
bool bounded(Zez::Qen::qenUIDescriptor* descriptor, int32_t depth, int32_t& nodes) {
  if (!descriptor) return true;
  if (depth > kMaxDepth || ++nodes > kMaxNodes) return false;
  Zez::Qen::qenUIDescriptorList* children = descriptor->getChildren();
  for (int32_t i = 0; children && i < children->getCount(); ++i)
    if (!bounded(children->get(i), depth + 1, nodes)) return false;
  return true;
}

}  // namespace fuzzUILayout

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
  auto* root = qenUIDescriptor::dynamicCast(object.get());
  int32_t nodes = 0;
  if (!root || !fuzzUILayout::bounded(root, 0, nodes)) return 0;
  Zez::igSmartPointer<qenUIObject> built = root->instantiateUI(true, false);
  Zez::igSmartPointer<qenUIObject> kept = root->instantiateUI(false, true);
  if (!built || !kept || root->getUiObject() != kept.get()) __builtin_trap();
  root->rebuildUIObject();
  if (root->findUIObject(kept) != root) __builtin_trap();
  // Handlers hold their nodes; letting go of them breaks the links.
  built->setHandler(nullptr);
  root->setUiObject(nullptr);
  return 0;
}
