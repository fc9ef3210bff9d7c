// The optimiser's settings reader on arbitrary text: passes made by class name, fields set from
// text, then the passes run over a small scene graph.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/opt/igMacroOpt.h"
#include "platform/engine/opt/igOptManager.h"
#include "platform/engine/scene/igSceneNodes.h"

namespace fuzzOptSettings {

using namespace Zez;

igDefaultManager* manager() {
  static igDefaultManager* m = [] {
    igDefaultManager* made = igDefaultManager::_instantiate();
    made->initialize();
    made->getLogInterface()->setSilent(true);
    return made;
  }();
  return m;
}

igSmartPointer<igNode> smallGraph() {
  auto va = igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate());
  va->configure(IG_VERTEX_POSITION | IG_VERTEX_COLOR, 6);
  for (int32_t i = 0; i < 6; ++i) va->setPosition(i, {float(i % 3), float(i / 3), 0});
  auto attr = igSmartPointer<igGeometryAttr>::adopt(igGeometryAttr::_instantiate());
  attr->setVertexArray(va.get());
  attr->setPrimitives(IG_PRIMITIVE_TRIANGLES, 2, 0);
  auto geometry = igSmartPointer<igGeometry>::adopt(igGeometry::_instantiate());
  geometry->attachAttr(attr.get());
  auto root = igSmartPointer<igGroup>::adopt(igGroup::_instantiate());
  root->appendChild(geometry.get());
  return igSmartPointer<igNode>(root.get());
}

}  // namespace fuzzOptSettings

using namespace fuzzOptSettings;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  igSmartPointer<igOptBase> made = manager()->getOptInterface()->createOptBase("igMacroOpt");
  igMacroOpt* macro = igMacroOpt::dynamicCast(made.get());
  if (!macro) __builtin_trap();
  macro->configureFromText(text, "fuzz.ini");
  for (int32_t i = 0; i < macro->getOptCount(); ++i)
    if (!macro->getOpt(i) || macro->getOpt(i)->isOfType(igMacroOpt::getClassMetaSafe())) __builtin_trap();
  igSmartPointer<igNode> root = smallGraph();
  macro->apply(root);
  return 0;
}
