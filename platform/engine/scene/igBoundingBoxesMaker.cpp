#include "platform/engine/scene/igBoundingBoxesMaker.h"

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/scene/igSceneNodes.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igBoundingBoxesMaker, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(igBoundingBoxesMaker)

igBoundingBoxesMaker::~igBoundingBoxesMaker() { removeAll(); }

namespace boundingBoxesMaker {
// Scene graphs are trees or shallow DAGs; a cycle (a damaged file) stops here.
constexpr int32_t kMaxDepth = 256;
}  // namespace boundingBoxesMaker

const igAABox* igBoundingBoxesMaker::compute(igNode* node, int32_t depth) {
  if (!node || depth > boundingBoxesMaker::kMaxDepth) return nullptr;
  if (auto it = _cache.find(node); it != _cache.end()) return it->second.box;
  igAABox* box = igAABox::_instantiate();
  box->makeEmpty();
  if (auto* geometry = igGeometry::dynamicCast(node)) {
    for (int32_t a = 0; a < geometry->getGeometryAttrCount(); ++a) {
      igGeometryAttr* ga = geometry->getGeometryAttr(a);
      igVertexArray* va = ga->getVertexArray();
      if (!va || !(va->getVertexFormat() & IG_VERTEX_POSITION)) continue;
      igIndexArray* ia = ga->getIndexArray();
      const int32_t count = ia ? ia->getIndexCount() : va->getVertexCount();
      for (int32_t i = 0; i < count; ++i) {
        const uint32_t v = ia ? ia->getIndex(i) : static_cast<uint32_t>(i);
        if (v < static_cast<uint32_t>(va->getVertexCount())) box->extendBy(va->getPosition(static_cast<int32_t>(v)));
      }
    }
  }
  if (auto* group = igGroup::dynamicCast(node)) {
    const auto* transform = igTransform::dynamicCast(node);
    auto addChild = [&](igNode* child) {
      const igAABox* childBox = compute(child, depth + 1);
      if (!childBox || childBox->isEmpty()) return;
      if (!transform) {
        box->extendBy(*childBox);
        return;
      }
      for (int32_t c = 0; c < 8; ++c) box->extendBy(transform->getMatrix().transformPoint(childBox->getCorner(c)));
    };
    for (int32_t i = 0; i < group->getChildCount(); ++i) addChild(group->getChild(i));
    if (auto* actor = igActor::dynamicCast(node)) addChild(actor->getSceneGraph());
  }
  node->addRef();
  _cache[node] = {node, box};
  return box;
}

bool igBoundingBoxesMaker::getBox(igNode* node, igAABox* out) {
  const igAABox* box = compute(node, 0);
  if (out) {
    if (box) {
      out->setMin(box->getMin());
      out->setMax(box->getMax());
    } else {
      out->makeEmpty();
    }
  }
  return box && !box->isEmpty();
}

void igBoundingBoxesMaker::removeAll(igNode* node) {
  if (!node) return;
  // The node is held for the walk: dropping its entry may release the cache's reference.
  igSmartPointer<igNode> hold(node);
  if (auto it = _cache.find(node); it != _cache.end()) {
    Entry e = it->second;
    _cache.erase(it);
    e.box->release();
    e.node->release();
  }
  if (auto* group = igGroup::dynamicCast(node)) {
    for (int32_t i = 0; i < group->getChildCount(); ++i) removeAll(group->getChild(i));
    if (auto* actor = igActor::dynamicCast(node)) removeAll(actor->getSceneGraph());
  }
}

void igBoundingBoxesMaker::removeAll() {
  for (auto& [key, e] : _cache) {
    e.box->release();
    e.node->release();
  }
  _cache.clear();
}

}  // namespace Core
}  // namespace Zez
