#include "platform/engine/opt/igOptBase.h"

#include <algorithm>
#include <unordered_set>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/opt/igOptManager.h"
#include "platform/engine/scene/igSceneNodes.h"

namespace Zez {
inline namespace Core {

uint8_t gForceVertexBuffers = 1;

namespace optBase {

igLogInterface* defaultLog() {
  static igLogInterface* log = [] {
    igLogInterface* l = igLogInterface::_instantiate();
    return l;
  }();
  return log;
}

}  // namespace optBase

// --- igOptBase --------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(igOptBase, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE, IG_DEPENDS(igOptInterface))
void igOptBase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(optInterface);
}

igLogInterface* igOptBase::getLogInterface() const {
  if (_optInterface && _optInterface->getLogInterface()) return _optInterface->getLogInterface();
  return optBase::defaultLog();
}

int32_t igOptBase::vprintf(const char* format, va_list args) { return getLogInterface()->vprintf(format, args); }

int32_t igOptBase::printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int32_t n = vprintf(format, args);
  va_end(args);
  return n;
}

void igOptBase::fflush() { getLogInterface()->fflush(); }
void igOptBase::setVerbose(bool on) { getLogInterface()->setVerbose(on); }
void igOptBase::setSilent(bool on) { getLogInterface()->setSilent(on); }
bool igOptBase::isVerbose() const { return getLogInterface()->isVerbose(); }

bool igOptBase::apply(igSmartPointer<igNode>&) { return true; }
bool igOptBase::configure(int32_t) { return true; }
bool igOptBase::autoConfigure() { return configure(-1); }
bool igOptBase::canOptimize(igNode* node) { return node != nullptr; }

bool igOptBase::canOptimize(igInfo* info) {
  igSceneInfo* scene = igSceneInfo::dynamicCast(info);
  return scene && canOptimize(scene->getSceneGraph());
}

bool igOptBase::applyInfo(igInfo* info) {
  igSceneInfo* scene = igSceneInfo::dynamicCast(info);
  if (!scene || !scene->getSceneGraph()) return false;
  igSmartPointer<igNode> root(scene->getSceneGraph());
  const bool ok = apply(root);
  if (root.get() != scene->getSceneGraph()) scene->setSceneGraph(root.get());
  return ok;
}

int32_t igOptBase::applyToInfos(igObjectList* infos) {
  int32_t ran = 0;
  for (int32_t i = 0; infos && i < infos->getCount(); ++i) {
    igInfo* info = igInfo::dynamicCast(infos->get(i));
    if (info && canOptimize(info) && applyInfo(info)) ++ran;
  }
  return ran;
}

// --- igOptVisitObject ---------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(igOptVisitObject, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(igOptVisitObject)

bool igOptVisitObject::visitor(igObject*) { return true; }
igMetaObject* igOptVisitObject::getVisitedObjectMeta() { return nullptr; }

void igOptVisitObject::collectObjects(igObject* root, igMetaObject* meta, std::vector<igObject*>& out) {
  if (!root || !meta) return;
  std::unordered_set<const igObject*> seen;
  // An explicit stack: graphs from files can be deep.
  std::vector<igObject*> stack{root};
  igMetaObject* metaObjectMeta = igMetaObject::getClassMetaSafe();
  igMetaObject* metaFieldMeta = igMetaField::getClassMetaSafe();
  igMetaObject* listMeta = igObjectList::getClassMetaSafe();
  while (!stack.empty()) {
    igObject* object = stack.back();
    stack.pop_back();
    if (!object || !seen.insert(object).second) continue;
    if (object->isOfType(metaObjectMeta) || object->isOfType(metaFieldMeta)) continue;
    if (object->isOfType(meta)) out.push_back(object);
    // Children go on the stack in reverse so they are visited in order.
    std::vector<igObject*> next;
    if (object->isOfType(listMeta)) {
      const igObjectList* list = static_cast<const igObjectList*>(object);
      for (int32_t i = 0; i < list->getCount(); ++i) next.push_back(list->get(i));
    }
    const igMetaObject* objectMeta = object->getMeta();
    for (int32_t i = 0; i < objectMeta->getMetaFieldCount(); ++i) {
      const igObjectRefMetaField* ref = igObjectRefMetaField::dynamicCast(objectMeta->getIndexedMetaField(i));
      if (ref && ref->getRefCounted()) next.push_back(ref->get(object));
    }
    for (auto it = next.rbegin(); it != next.rend(); ++it)
      if (*it) stack.push_back(*it);
  }
}

bool igOptVisitObject::apply(igSmartPointer<igNode>& root) {
  std::vector<igObject*> objects;
  collectObjects(root.get(), getVisitedObjectMeta(), objects);
  // Visitors may let objects go: hold each while the pass runs.
  std::vector<igSmartPointer<igObject>> held(objects.begin(), objects.end());
  preVisit(root.get());
  bool all = true;
  for (igObject* object : objects) all = visitor(object) && all;
  postVisit(root.get());
  return all;
}

// --- igOptTraverseGraph -------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(igOptTraverseGraph, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE)
void igOptTraverseGraph::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(nodeType);
  IG_F(dispatchOnce).def(false);
}

int32_t igOptTraverseGraph::dispatch(igSmartPointer<igNode>&) { return kContinue; }

int32_t igOptTraverseGraph::walk(igSmartPointer<igNode>& node, int32_t depth, std::vector<const igNode*>& seen) {
  if (!node || depth > kMaxDepth) return kContinue;
  int32_t code = kContinue;
  const bool wanted = !_nodeType || node->isOfType(_nodeType);
  bool again = false;
  if (_dispatchOnce) {
    again = std::find(seen.begin(), seen.end(), node.get()) != seen.end();
    if (!again) seen.push_back(node.get());
  }
  if (wanted && !again) code = dispatch(node);
  if (code != kContinue || !node) return code;
  if (igGroup* group = igGroup::dynamicCast(node.get())) {
    igSmartPointer<igGroup> hold(group);
    for (int32_t i = 0; i < group->getChildCount(); ++i) {
      igSmartPointer<igNode> child(group->getChild(i));
      igNode* before = child.get();
      const int32_t childCode = walk(child, depth + 1, seen);
      // A replaced child takes the old one's place (when the old one is still there).
      if (child.get() != before && group->getChild(i) == before) {
        group->removeChildAt(i);
        if (child)
          group->insertChild(i, child.get());
        else
          --i;
      }
      if (childCode == kStop) return kStop;
    }
  }
  if (igActor* actor = igActor::dynamicCast(node.get())) {
    igSmartPointer<igNode> graph(actor->getSceneGraph());
    igNode* before = graph.get();
    const int32_t graphCode = walk(graph, depth + 1, seen);
    if (graph.get() != before) actor->setSceneGraph(graph.get());
    if (graphCode == kStop) return kStop;
  }
  return kContinue;
}

bool igOptTraverseGraph::apply(igSmartPointer<igNode>& root) {
  std::vector<const igNode*> seen;
  preTraverse(root);
  walk(root, 0, seen);
  postTraverse(root);
  return true;
}

}  // namespace Core
}  // namespace Zez
