#pragma once
// Scene traversals: the walk a renderer makes over its scenes each frame.
//
// Each node class has a traversal function; a node is handled by the function found first for
// its class or its nearest ancestor class, looking through the traversal's own table, then
// the tables shared by traversal classes (a table set for igCommonTraversal serves every
// common traversal), then the engine's own functions. A function handles the node's whole
// subtree and answers 0 to go on, 1 when it skipped the subtree, or 2 to stop the traversal.
// Nodes flagged hidden (0x20) are skipped, and so is anything nested past kMaxDepth.
//
// Attributes met on the way are pushed on one stack per kind of state and written, with the
// draws, into the output display list; popping writes back the state beneath (or the
// traversal's default attribute of that kind), so the list can be executed as it stands.
// The clock: a traversal reads the engine's global time (nanoseconds) unless it was told to
// use the time its renderer hands it each frame.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/math/igMath.h"
#include "platform/engine/render/igAttr.h"

namespace Zez {
inline namespace Core {

class igNode;
class igGroup;
class igTraversal;
class igDisplayListAttr;
class igModelViewMatrixAttr;

enum igTraversalResult : int32_t { IG_TRAVERSAL_CONTINUE = 0, IG_TRAVERSAL_PRUNE = 1, IG_TRAVERSAL_ABORT = 2 };

using igTraversalFunction = int32_t (*)(igTraversal* traversal, igNode* node);

class igTraversal : public igObject {
  IG_DECLARE_CLASS(igTraversal, igObject)

 public:
  // Nodes nested deeper than this (a damaged file) are skipped.
  static constexpr int32_t kMaxDepth = 1024;

  IG_FIELD(int64_t, time);
  IG_FIELD(bool, useExternalTime);
  IG_FIELD(igMatrix44f, projectionMatrix);
  IG_GETSET(useExternalTime, UseExternalTime)
  IG_GETSET(projectionMatrix, ProjectionMatrix)

  igTraversal();
  ~igTraversal() override;

  // Nanoseconds on the engine's global timer.
  void setTimeAsLong(int64_t nanoseconds) { _time = nanoseconds; }
  // The handed time while useExternalTime is on, else the global timer now.
  int64_t getTimeAsLong() const;

  // --- function tables ----------------------------------------------------------------------
  // This traversal's function for a node class and its subclasses; null removes it.
  void setFunction(igMetaObject* nodeClass, igTraversalFunction function);
  // The table shared by every traversal of `traversalClass` and its subclasses.
  static void setClassFunction(igMetaObject* traversalClass, igMetaObject* nodeClass, igTraversalFunction function);
  // The engine's own function of a node class.
  static void setDefaultFunction(igMetaObject* nodeClass, igTraversalFunction function);
  // The function that handles nodes of that class.
  igTraversalFunction getFunction(igMetaObject* nodeClass);

  // --- walking -----------------------------------------------------------------------------
  // Handles one node (and its subtree) with its class's function.
  int32_t traverseNode(igNode* node);
  // Each child in order; stops early on 2.
  int32_t traverseChildren(igGroup* group);
  // Walks a scene from `root` (reset() first starts a new output).
  int32_t apply(igNode* root) { return traverseNode(root); }
  // Empties the stacks and starts a new output display list.
  virtual void reset();
  void setVisualContext(igVisualContext* context) { _context = context; }
  igVisualContext* getVisualContext() const { return _context; }

  // --- attribute stacks and output ------------------------------------------------------------
  // Pushes onto the attribute's stack and writes it to the output; attributes without a stack
  // are only written.
  void pushAttr(igVisualAttribute* attr);
  // Pops the top of a stack and writes back the state beneath it.
  void popAttr(int32_t stackIndex);
  igVisualAttribute* getCurrentAttr(int32_t stackIndex) const;
  int32_t getAttrStackDepth(int32_t stackIndex) const;
  // The attribute in force when a stack is empty, made (and synchronised with the visual
  // context) on first use from `attrClass`.
  igVisualAttribute* getDefaultAttr(igMetaObject* attrClass);
  // A model-view attribute of the traversal's pool (reused from the next reset on).
  igModelViewMatrixAttr* getModelViewAttrFromPool();
  // The top model-view matrix, or the identity.
  igMatrix44f getModelViewMatrix() const;
  void appendOutput(igAttr* attr);
  igDisplayListAttr* getOutput() const { return _output; }

 private:
  friend struct igTraversalTables;
  igTraversalFunction resolve(igMetaObject* nodeClass) const;

  std::unordered_map<const igMetaObject*, igTraversalFunction> _functions;
  std::vector<igTraversalFunction> _cache;  // by the node class's type index
  uint64_t _cacheGeneration = 0;
  igVisualContext* _context = nullptr;                           // borrowed
  std::vector<igVisualAttribute*> _stacks[IG_ATTR_STACK_COUNT];  // borrowed: the output holds them
  igVisualAttribute* _defaults[IG_ATTR_STACK_COUNT] = {};        // one reference each
  std::vector<igModelViewMatrixAttr*> _modelViewPool;            // one reference each
  size_t _modelViewUsed = 0;
  igDisplayListAttr* _output = nullptr;  // one reference
  int32_t _depth = 0;
};

class igCommonTraversal : public igTraversal {
  IG_DECLARE_CLASS(igCommonTraversal, igTraversal)
};

// Containment of a box: 0 outside, 1 partly inside, 2 wholly inside the view volume.
class igFrustCullTraversal : public igCommonTraversal {
  IG_DECLARE_CLASS(igFrustCullTraversal, igCommonTraversal)

 public:
  // The box's corners are taken through `matrix` to clip space (x and y within ±w, z within
  // 0..w, as the projections build it).
  static int32_t testBox(const igVec3f& min, const igVec3f& max, const igMatrix44f& matrix);
  // With the current model-view matrix and the traversal's projection.
  int32_t testBox(const igVec3f& min, const igVec3f& max) const;
};

// The engine's handling of the node kinds, for functions that add to it.
int32_t igTraverseNode(igTraversal* traversal, igNode* node);
int32_t igTraverseGroup(igTraversal* traversal, igNode* group);
int32_t igTraverseAttrSet(igTraversal* traversal, igNode* attrSet);
int32_t igTraverseGeometry(igTraversal* traversal, igNode* geometry);
int32_t igTraverseTransform(igTraversal* traversal, igNode* transform);
int32_t igTraverseLod(igTraversal* traversal, igNode* lod);
int32_t igTraverseSwitch(igTraversal* traversal, igNode* node);
int32_t igTraverseActor(igTraversal* traversal, igNode* actor);
int32_t igTraverseInterpretedShader(igTraversal* traversal, igNode* shader);
int32_t igTraverseMultiTextureShader(igTraversal* traversal, igNode* shader);

}  // namespace Core
}  // namespace Zez
