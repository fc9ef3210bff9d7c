#pragma once
// Optimisations: passes that reshape a scene graph once, when it is loaded. Three bases:
//  - igOptBase, a whole-graph pass (apply to a root that it may replace);
//  - igOptVisitObject, which calls visitor() for every object of one class that the graph
//    holds (nodes, attribute lists, attributes, arrays: everything reached through counted
//    references), each once;
//  - igOptTraverseGraph, which walks the nodes depth first and calls dispatch() for nodes of
//    its filter class. dispatch answers 0 (stop the whole walk), 1 (go on into the node's
//    children) or 2 (the node is done: its children are not walked).
// Passes print through the log interface of the optimisation interface they were given (the
// manager's), or through a default one of their own.
#include <cstdarg>
#include <cstdint>
#include <vector>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igInfo.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/opt/igLogInterface.h"
#include "platform/engine/opt/igOptManager.h"
#include "platform/engine/render/igNode.h"

namespace Zez {
inline namespace Core {

// While clear, geometry made during optimisation is not pushed into device vertex buffers.
// Set by default; loaders clear it around an optimisation and restore it.
extern uint8_t gForceVertexBuffers;

class igOptBase : public igObject {
  IG_DECLARE_CLASS(igOptBase, igObject)

 public:
  // Traversal codes of dispatch().
  static constexpr int32_t kStop = 0;
  static constexpr int32_t kContinue = 1;
  static constexpr int32_t kPrune = 2;

  IG_FIELD(igSmartPointer<igOptInterface>, optInterface);
  IG_GETSET(optInterface, OptInterface)

  // Print through the interface's log.
  virtual int32_t printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  virtual void fflush();
  virtual void setVerbose(bool on);
  virtual void setSilent(bool on);
  // Runs the pass over the graph; the root may be replaced. True when it ran.
  virtual bool apply(igSmartPointer<igNode>& root);
  // Prepares the pass (-1: from its own settings); true when it can run.
  virtual bool configure(int32_t which);
  // Runs over the scene graph of a loaded file's entry (an igSceneInfo); false for other entries.
  virtual bool applyInfo(igInfo* info);
  virtual bool canOptimize(igNode* node);
  virtual bool canOptimize(igInfo* info);
  // applyInfo over every entry of a loaded file's directory that canOptimize accepts; how many
  // ran.
  virtual int32_t applyToInfos(igObjectList* infos);
  // Configures with the pass's own settings (configure(-1)).
  virtual bool autoConfigure();

  // The log every print goes to: the interface's, else one shared default.
  igLogInterface* getLogInterface() const;
  int32_t vprintf(const char* format, va_list args);
  bool isVerbose() const;
};

class igOptVisitObject : public igOptBase {
  IG_DECLARE_CLASS(igOptVisitObject, igOptBase)

 public:
  // Called once for each object of the visited class (collected before the first call, so a
  // visitor may edit the graph). False marks the object as not handled; the others still run.
  virtual bool visitor(igObject* object);
  // The class to visit (and its subclasses); null visits nothing.
  virtual igMetaObject* getVisitedObjectMeta();
  virtual void preVisit(igNode*) {}
  virtual void postVisit(igNode*) {}
  // True when every visitor call answered true.
  bool apply(igSmartPointer<igNode>& root) override;

  // Every object of `meta` (or a subclass) reached from `root` through counted references,
  // depth first, each once. Meta objects and meta fields are not entered.
  static void collectObjects(igObject* root, igMetaObject* meta, std::vector<igObject*>& out);
};

class igOptTraverseGraph : public igOptBase {
  IG_DECLARE_CLASS(igOptTraverseGraph, igOptBase)

 public:
  // Nodes deeper than this are not walked (a damaged or cyclic graph cannot recurse without end).
  static constexpr int32_t kMaxDepth = 1024;

  IG_FIELD(igMetaObject*, nodeType);  // dispatch is called for nodes of this class; null: every node
  IG_FIELD(bool, dispatchOnce);       // a node reached through several parents is dispatched once
  IG_GETSET(nodeType, NodeType)
  IG_GETSET(dispatchOnce, DispatchOnce)

  // The node may be replaced; its parent then holds the new node at the same position.
  virtual int32_t dispatch(igSmartPointer<igNode>& node);
  virtual void preTraverse(igSmartPointer<igNode>&) {}
  virtual void postTraverse(igSmartPointer<igNode>&) {}
  bool apply(igSmartPointer<igNode>& root) override;

 private:
  int32_t walk(igSmartPointer<igNode>& node, int32_t depth, std::vector<const igNode*>& seen);
};

}  // namespace Core
}  // namespace Zez
