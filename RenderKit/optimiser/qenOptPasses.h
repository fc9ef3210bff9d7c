#pragma once
// The game's own optimisation passes, found by class name by the macro optimiser (a settings
// file lists them beside the engine's passes); the client also runs the level-of-detail
// smoosh and the multi-texture split directly on ship and room graphs.
#include <cstdint>
#include <vector>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/math/igMath.h"
#include "platform/engine/opt/igOptBase.h"

namespace Zez {
inline namespace Core {
class igLod;
}  // namespace Core

namespace Qen {

// Gives vertex arrays without texture coordinates one set.
class qenOptAddUVs : public igOptVisitObject {
  IG_DECLARE_CLASS(qenOptAddUVs, igOptVisitObject)

 public:
  bool configure(int32_t) override { return true; }
  bool visitor(igObject* object) override;
  igMetaObject* getVisitedObjectMeta() override;
};

// Turns multi-texture shaders into plain attribute sets, one texture unit per pass.
class qenOptBreakMultiTextureShaders : public igOptVisitObject {
  IG_DECLARE_CLASS(qenOptBreakMultiTextureShaders, igOptVisitObject)

 public:
  bool configure(int32_t) override { return true; }
  bool visitor(igObject* object) override;
  igMetaObject* getVisitedObjectMeta() override;

 private:
  static bool alphaOnAboveOrSelf(igNode* shader, const std::vector<igGroup*>& parents);
};

// Texture functions of value 0 become 1.
class qenOptSetTextureFunction : public igOptVisitObject {
  IG_DECLARE_CLASS(qenOptSetTextureFunction, igOptVisitObject)

 public:
  bool configure(int32_t) override { return true; }
  bool visitor(igObject* object) override;
  igMetaObject* getVisitedObjectMeta() override;
};

// Drops the detailed levels that end before the range.
class qenOptCullLods : public igOptVisitObject {
  IG_DECLARE_CLASS(qenOptCullLods, igOptVisitObject)

 public:
  IG_FIELD(float, range);
  IG_GETSET(range, Range)
  bool configure(int32_t) override { return true; }
  bool visitor(igObject* object) override;
  igMetaObject* getVisitedObjectMeta() override;
};

// Removes vertex colours that are all opaque white.
class qenOptDeleteVertexColors : public igOptVisitObject {
  IG_DECLARE_CLASS(qenOptDeleteVertexColors, igOptVisitObject)

 public:
  bool configure(int32_t) override { return true; }
  bool visitor(igObject* object) override;
  igMetaObject* getVisitedObjectMeta() override;
};

// Removes every attribute of a class (or a subclass) from attribute lists.
class qenOptRemoveAttrs : public igOptVisitObject {
  IG_DECLARE_CLASS(qenOptRemoveAttrs, igOptVisitObject)

 public:
  IG_FIELD(igMetaObject*, attributeType);
  IG_GETSET(attributeType, AttributeType)
  bool configure(int32_t which) override;
  bool visitor(igObject* object) override;
  igMetaObject* getVisitedObjectMeta() override;
};

class qenRemoveAttrs : public qenOptRemoveAttrs {
  IG_DECLARE_CLASS(qenRemoveAttrs, qenOptRemoveAttrs)
};

// Splits geometry of several attributes into a group of one-attribute geometry.
class qenOptSingleAttrPerGeometry : public igOptVisitObject {
  IG_DECLARE_CLASS(qenOptSingleAttrPerGeometry, igOptVisitObject)

 public:
  bool configure(int32_t) override { return true; }
  bool visitor(igObject* object) override;
  igMetaObject* getVisitedObjectMeta() override;
};

// Merges sibling one-level nodes into shared-buffer level-of-detail nodes.
class qenOptSmooshLODs : public igOptVisitObject {
  IG_DECLARE_CLASS(qenOptSmooshLODs, igOptVisitObject)

 public:
  bool configure(int32_t) override { return true; }
  bool visitor(igObject* object) override;
  igMetaObject* getVisitedObjectMeta() override;
};

// Reorders each geometry attribute's triangles for the vertex cache.
class qenOptVertexCache : public igOptVisitObject {
  IG_DECLARE_CLASS(qenOptVertexCache, igOptVisitObject)

 public:
  bool configure(int32_t) override { return true; }
  bool visitor(igObject* object) override;
  igMetaObject* getVisitedObjectMeta() override;
};

// Bakes every transform into vertices and lights.
class qenOptFreezeTransforms : public igOptBase {
  IG_DECLARE_CLASS(qenOptFreezeTransforms, igOptBase)

 public:
  bool configure(int32_t) override { return true; }
  bool apply(igSmartPointer<igNode>& root) override;
};

// Merges level-of-detail children of a group that share their switch distances.
class qenOptPromoteLOD : public igOptTraverseGraph {
  IG_DECLARE_CLASS(qenOptPromoteLOD, igOptTraverseGraph)

 public:
  enum COMPARE_RET : int32_t { MATCH_NONE = 0, MATCH_APPEND = 1, MATCH_INSERT = 2 };
  bool configure(int32_t which) override;
  int32_t dispatch(igSmartPointer<igNode>& node) override;
  // b's ranges against a's prefix: equal so far and b done → append; a shorter → insert.
  static COMPARE_RET CompareLodRanges(igLod* a, igLod* b);
};

// Moves a geometry's vertex colour into the nearest material above it.
class qenOptPromoteVertColors : public igOptTraverseGraph {
  IG_DECLARE_CLASS(qenOptPromoteVertColors, igOptTraverseGraph)

 public:
  bool configure(int32_t which) override;
  int32_t dispatch(igSmartPointer<igNode>& node) override;

 protected:
  void applyColorToParentMaterials(igNode* node, const igVec4f& color);
};

}  // namespace Qen
}  // namespace Zez
