#include "platform/engine/render/igTraversal.h"

#include <algorithm>
#include <atomic>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/device/igVisualContext.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igSceneNodes.h"
#include "platform/engine/scene/igVisualAttrs.h"
#include "platform/engine/system/igTimer.h"

namespace Zez {
inline namespace Core {

// The shared and the engine's tables. Tables change at start-up on the main thread; every
// change moves the generation so that traversals drop their caches.
struct igTraversalTables {
  using Table = std::unordered_map<const igMetaObject*, igTraversalFunction>;
  std::unordered_map<const igMetaObject*, Table> shared;
  Table builtin;
  std::atomic<uint64_t> generation{1};

  static igTraversalTables& get() {
    static igTraversalTables* t = [] {
      auto* tables = new igTraversalTables;
      auto& b = tables->builtin;
      b[igNode::getClassMetaSafe()] = &igTraverseNode;
      b[igGroup::getClassMetaSafe()] = &igTraverseGroup;
      b[igAttrSet::getClassMetaSafe()] = &igTraverseAttrSet;
      b[igGeometry::getClassMetaSafe()] = &igTraverseGeometry;
      b[igTransform::getClassMetaSafe()] = &igTraverseTransform;
      b[igLod::getClassMetaSafe()] = &igTraverseLod;
      b[igSwitch::getClassMetaSafe()] = &igTraverseSwitch;
      b[igActor::getClassMetaSafe()] = &igTraverseActor;
      b[igInterpretedShader::getClassMetaSafe()] = &igTraverseInterpretedShader;
      b[igMultiTextureShader::getClassMetaSafe()] = &igTraverseMultiTextureShader;
      return tables;
    }();
    return *t;
  }

  static igTraversalFunction find(const Table& table, const igMetaObject* nodeClass) {
    for (const igMetaObject* m = nodeClass; m; m = m->getParent())
      if (auto it = table.find(m); it != table.end()) return it->second;
    return nullptr;
  }
};

IG_IMPLEMENT_CLASS(igTraversal, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE)
void igTraversal::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(time).def(int64_t{0}).transient();
  IG_F(useExternalTime).def(false).transient();
  IG_F(projectionMatrix).def(igMatrix44f::identity()).transient();
}

igTraversal::igTraversal() { _output = igDisplayListAttr::_instantiate(); }

igTraversal::~igTraversal() {
  for (auto* d : _defaults)
    if (d) d->release();
  for (auto* a : _modelViewPool) a->release();
  if (_output) _output->release();
}

int64_t igTraversal::getTimeAsLong() const { return _useExternalTime ? _time : igTimer::getGlobalTimeAsLong(); }

void igTraversal::setFunction(igMetaObject* nodeClass, igTraversalFunction function) {
  if (!nodeClass) return;
  if (function)
    _functions[nodeClass] = function;
  else
    _functions.erase(nodeClass);
  _cacheGeneration = 0;
}

void igTraversal::setClassFunction(igMetaObject* traversalClass, igMetaObject* nodeClass,
                                   igTraversalFunction function) {
  if (!traversalClass || !nodeClass) return;
  auto& t = igTraversalTables::get();
  if (function)
    t.shared[traversalClass][nodeClass] = function;
  else
    t.shared[traversalClass].erase(nodeClass);
  ++t.generation;
}

void igTraversal::setDefaultFunction(igMetaObject* nodeClass, igTraversalFunction function) {
  if (!nodeClass) return;
  auto& t = igTraversalTables::get();
  if (function)
    t.builtin[nodeClass] = function;
  else
    t.builtin.erase(nodeClass);
  ++t.generation;
}

igTraversalFunction igTraversal::resolve(igMetaObject* nodeClass) const {
  auto& t = igTraversalTables::get();
  for (const igMetaObject* m = nodeClass; m; m = m->getParent())
    if (auto it = _functions.find(m); it != _functions.end()) return it->second;
  for (const igMetaObject* tc = getMeta(); tc; tc = tc->getParent())
    if (auto it = t.shared.find(tc); it != t.shared.end())
      if (igTraversalFunction fn = igTraversalTables::find(it->second, nodeClass)) return fn;
  if (igTraversalFunction fn = igTraversalTables::find(t.builtin, nodeClass)) return fn;
  return &igTraverseNode;
}

igTraversalFunction igTraversal::getFunction(igMetaObject* nodeClass) {
  if (!nodeClass) return &igTraverseNode;
  const uint64_t generation = igTraversalTables::get().generation.load(std::memory_order_relaxed);
  if (_cacheGeneration != generation) {
    std::fill(_cache.begin(), _cache.end(), nullptr);
    _cacheGeneration = generation;
  }
  const int32_t index = nodeClass->getTypeIndex();
  if (index < 0) return resolve(nodeClass);
  if (static_cast<size_t>(index) >= _cache.size()) _cache.resize(static_cast<size_t>(index) + 1, nullptr);
  igTraversalFunction& slot = _cache[static_cast<size_t>(index)];
  if (!slot) slot = resolve(nodeClass);
  return slot;
}

int32_t igTraversal::traverseNode(igNode* node) {
  if (!node) return IG_TRAVERSAL_CONTINUE;
  if (node->hasFlags(igNode::kFlagHidden) || _depth >= kMaxDepth) return IG_TRAVERSAL_PRUNE;
  ++_depth;
  const int32_t result = getFunction(node->getMeta())(this, node);
  --_depth;
  return result;
}

int32_t igTraversal::traverseChildren(igGroup* group) {
  if (!group) return IG_TRAVERSAL_CONTINUE;
  for (int32_t i = 0; i < group->getChildCount(); ++i)
    if (traverseNode(group->getChild(i)) == IG_TRAVERSAL_ABORT) return IG_TRAVERSAL_ABORT;
  return IG_TRAVERSAL_CONTINUE;
}

void igTraversal::reset() {
  for (auto& s : _stacks) s.clear();
  _modelViewUsed = 0;
  // The previous list may still be drawn by whoever holds it; this one starts empty.
  if (_output) _output->release();
  _output = igDisplayListAttr::_instantiate();
}

void igTraversal::appendOutput(igAttr* attr) { _output->append(attr); }

void igTraversal::pushAttr(igVisualAttribute* attr) {
  if (!attr) return;
  const int32_t s = attr->getStackIndex();
  if (s >= 0 && s < IG_ATTR_STACK_COUNT) {
    if (!_defaults[s]) getDefaultAttr(attr->getMeta());  // the state to come back to
    _stacks[s].push_back(attr);
  }
  appendOutput(attr);
}

void igTraversal::popAttr(int32_t s) {
  if (s < 0 || s >= IG_ATTR_STACK_COUNT || _stacks[s].empty()) return;
  _stacks[s].pop_back();
  igVisualAttribute* beneath = _stacks[s].empty() ? _defaults[s] : _stacks[s].back();
  if (beneath) appendOutput(beneath);
}

igVisualAttribute* igTraversal::getCurrentAttr(int32_t s) const {
  return s >= 0 && s < IG_ATTR_STACK_COUNT && !_stacks[s].empty() ? _stacks[s].back() : nullptr;
}

int32_t igTraversal::getAttrStackDepth(int32_t s) const {
  return s >= 0 && s < IG_ATTR_STACK_COUNT ? static_cast<int32_t>(_stacks[s].size()) : 0;
}

igVisualAttribute* igTraversal::getDefaultAttr(igMetaObject* attrClass) {
  if (!attrClass || attrClass->isAbstract()) return nullptr;
  // The stack comes from an instance; the default of a stack is made once.
  igObject* made = attrClass->createInstance();
  auto* attr = igVisualAttribute::dynamicCast(made);
  if (!attr) {
    if (made) made->release();
    return nullptr;
  }
  const int32_t s = attr->getStackIndex();
  if (s < 0 || s >= IG_ATTR_STACK_COUNT) {
    attr->release();
    return nullptr;
  }
  if (_defaults[s]) {
    attr->release();
    return _defaults[s];
  }
  attr->synchronizeDefault(_context);
  _defaults[s] = attr;
  return attr;
}

igModelViewMatrixAttr* igTraversal::getModelViewAttrFromPool() {
  if (_modelViewUsed == _modelViewPool.size()) _modelViewPool.push_back(igModelViewMatrixAttr::_instantiate());
  return _modelViewPool[_modelViewUsed++];
}

igMatrix44f igTraversal::getModelViewMatrix() const {
  if (auto* top = static_cast<igModelViewMatrixAttr*>(getCurrentAttr(IG_ATTR_STACK_MODEL_VIEW)))
    return top->getMatrix();
  return igMatrix44f::identity();
}

IG_IMPLEMENT_CLASS(igCommonTraversal, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(igCommonTraversal)

IG_IMPLEMENT_CLASS(igFrustCullTraversal, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(igFrustCullTraversal)

int32_t igFrustCullTraversal::testBox(const igVec3f& mn, const igVec3f& mx, const igMatrix44f& matrix) {
  // Corners outside each of the six clip planes.
  int32_t outside[6] = {};
  for (int32_t c = 0; c < 8; ++c) {
    const igVec4f p = matrix.transform({c & 1 ? mx.x : mn.x, c & 2 ? mx.y : mn.y, c & 4 ? mx.z : mn.z, 1.0f});
    outside[0] += p.x < -p.w;
    outside[1] += p.x > p.w;
    outside[2] += p.y < -p.w;
    outside[3] += p.y > p.w;
    outside[4] += p.z < 0.0f;
    outside[5] += p.z > p.w;
  }
  bool partly = false;
  for (int32_t n : outside) {
    if (n == 8) return 0;
    if (n > 0) partly = true;
  }
  return partly ? 1 : 2;
}

int32_t igFrustCullTraversal::testBox(const igVec3f& mn, const igVec3f& mx) const {
  return testBox(mn, mx, getModelViewMatrix() * _projectionMatrix);
}

// --- the engine's functions ----------------------------------------------------------------------

namespace traversal {

// Pushes the set's stacked attributes (drawables are written in place) and counts the pushes.
void pushSet(igTraversal* t, igAttrList* attrs, std::vector<int32_t>& pushed) {
  for (int32_t i = 0; attrs && i < attrs->getCount(); ++i) {
    auto* a = igVisualAttribute::dynamicCast(attrs->get(i));
    if (!a) continue;
    t->pushAttr(a);
    if (a->getStackIndex() >= 0) pushed.push_back(a->getStackIndex());
  }
}

void popSet(igTraversal* t, const std::vector<int32_t>& pushed) {
  for (auto it = pushed.rbegin(); it != pushed.rend(); ++it) t->popAttr(*it);
}

int32_t withAttrs(igTraversal* t, igAttrList* attrs, igGroup* children) {
  std::vector<int32_t> pushed;
  pushSet(t, attrs, pushed);
  const int32_t r = t->traverseChildren(children);
  popSet(t, pushed);
  return r;
}

}  // namespace traversal

int32_t igTraverseNode(igTraversal*, igNode*) { return IG_TRAVERSAL_CONTINUE; }

int32_t igTraverseGroup(igTraversal* t, igNode* node) { return t->traverseChildren(static_cast<igGroup*>(node)); }

int32_t igTraverseAttrSet(igTraversal* t, igNode* node) {
  auto* set = static_cast<igAttrSet*>(node);
  return traversal::withAttrs(t, set->getAttributes(), set);
}

int32_t igTraverseGeometry(igTraversal* t, igNode* node) {
  // The geometry's state attributes are put in force first, then its drawables are written.
  auto* g = static_cast<igGeometry*>(node);
  igAttrList* attrs = g->getAttributes();
  std::vector<int32_t> pushed;
  for (int32_t i = 0; attrs && i < attrs->getCount(); ++i)
    if (auto* a = igVisualAttribute::dynamicCast(attrs->get(i)); a && a->getStackIndex() >= 0) {
      t->pushAttr(a);
      pushed.push_back(a->getStackIndex());
    }
  for (int32_t i = 0; attrs && i < attrs->getCount(); ++i)
    if (auto* a = igVisualAttribute::dynamicCast(attrs->get(i)); a && a->getStackIndex() < 0) t->appendOutput(a);
  const int32_t r = t->traverseChildren(g);
  traversal::popSet(t, pushed);
  return r;
}

int32_t igTraverseTransform(igTraversal* t, igNode* node) {
  auto* x = static_cast<igTransform*>(node);
  if (x->getTransformSource()) x->update(t->getTimeAsLong());
  igModelViewMatrixAttr* mv = t->getModelViewAttrFromPool();
  mv->setMatrix(x->getMatrix() * t->getModelViewMatrix());
  t->pushAttr(mv);
  const int32_t r = t->traverseChildren(x);
  t->popAttr(IG_ATTR_STACK_MODEL_VIEW);
  return r;
}

int32_t igTraverseLod(igTraversal* t, igNode* node) {
  auto* lod = static_cast<igLod*>(node);
  const igVec3f eye = t->getModelViewMatrix().getTranslation();  // the node's origin seen from the eye
  const int32_t level = lod->select(eye.lengthSquared());
  if (level < 0 || level >= lod->getChildCount()) return IG_TRAVERSAL_PRUNE;
  return t->traverseNode(lod->getChild(level)) == IG_TRAVERSAL_ABORT ? IG_TRAVERSAL_ABORT : IG_TRAVERSAL_CONTINUE;
}

int32_t igTraverseSwitch(igTraversal* t, igNode* node) {
  auto* s = static_cast<igSwitch*>(node);
  igNode* child = s->getChild(s->getSelected());
  if (!child) return IG_TRAVERSAL_PRUNE;
  return t->traverseNode(child) == IG_TRAVERSAL_ABORT ? IG_TRAVERSAL_ABORT : IG_TRAVERSAL_CONTINUE;
}

int32_t igTraverseActor(igTraversal* t, igNode* node) {
  auto* a = static_cast<igActor*>(node);
  if (t->traverseNode(a->getSceneGraph()) == IG_TRAVERSAL_ABORT) return IG_TRAVERSAL_ABORT;
  return t->traverseChildren(a);
}

int32_t igTraverseInterpretedShader(igTraversal* t, igNode* node) {
  auto* s = static_cast<igInterpretedShader*>(node);
  igInterpretedShaderData* data = s->getInterpretedShaderData();
  return traversal::withAttrs(t, data ? data->getPassAttrList(0) : nullptr, s);
}

int32_t igTraverseMultiTextureShader(igTraversal* t, igNode* node) {
  auto* s = static_cast<igMultiTextureShader*>(node);
  return traversal::withAttrs(t, s->_textureUnits.get(), s);
}

}  // namespace Core
}  // namespace Zez
