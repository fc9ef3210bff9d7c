#pragma once
// Render-state attributes. An attribute set's attributes apply to everything below it; a
// traversal keeps one stack per kind of state (getStackIndex) and writes the changes, with the
// draws, into its output display list, which the visual context then executes in order.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez {
inline namespace Core {

class igVisualContext;
class igCapabilityManager;

// One stack per kind of state; kinds of other libraries take the user stacks.
enum igAttrStackIndex : int32_t {
  IG_ATTR_STACK_NONE = -1,  // not stacked: written to the output as met (draws, lists)
  IG_ATTR_STACK_COLOR = 0,
  IG_ATTR_STACK_MATERIAL,
  IG_ATTR_STACK_BLEND_STATE,
  IG_ATTR_STACK_BLEND_FUNCTION,
  IG_ATTR_STACK_DEPTH_STATE,
  IG_ATTR_STACK_DEPTH_WRITE,
  IG_ATTR_STACK_DEPTH_FUNCTION,
  IG_ATTR_STACK_STENCIL_STATE,
  IG_ATTR_STACK_STENCIL_FUNCTION,
  IG_ATTR_STACK_ALPHA_STATE,
  IG_ATTR_STACK_ALPHA_FUNCTION,
  IG_ATTR_STACK_CULL_FACE,
  IG_ATTR_STACK_POLYGON_MODE,
  IG_ATTR_STACK_SHADE_MODEL,
  IG_ATTR_STACK_LIGHTING_STATE,
  IG_ATTR_STACK_LIGHT_STATE,
  IG_ATTR_STACK_TEXTURE_BIND,
  IG_ATTR_STACK_TEXTURE_STATE,
  IG_ATTR_STACK_TEXTURE_MATRIX,
  IG_ATTR_STACK_TEXTURE_MATRIX_STATE,
  IG_ATTR_STACK_TEXTURE_FUNCTION,
  IG_ATTR_STACK_VIEWPORT,
  IG_ATTR_STACK_PROJECTION,
  IG_ATTR_STACK_MODEL_VIEW,
  IG_ATTR_STACK_FLOAT_CONSTANT,
  IG_ATTR_STACK_RENDER_DESTINATION,
  IG_ATTR_STACK_USER_FIRST,
  IG_ATTR_STACK_COUNT = IG_ATTR_STACK_USER_FIRST + 4
};

// Attributes are named so that shader data can hold them in its object map.
class igAttr : public igNamedObject {
  IG_DECLARE_CLASS(igAttr, igNamedObject)
};

class igAttrList : public igTObjectList<igAttr> {
  IG_DECLARE_CLASS(igAttrList, igTObjectList<igAttr>)
};

// An attribute that changes the visual context's state.
class igVisualAttribute : public igAttr {
  IG_DECLARE_CLASS(igVisualAttribute, igAttr)

 public:
  // Sets the attribute's state on the context.
  virtual void apply(igVisualContext* context);
  // Brings the default attribute of a traversal and the context into agreement; the base
  // takes nothing from the context.
  virtual void synchronizeDefault(igVisualContext* context);
  virtual int32_t getStackIndex() const { return IG_ATTR_STACK_NONE; }
  // How many units of the device this kind of attribute addresses.
  virtual int32_t getUnitCount(igCapabilityManager* capabilities) const;
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class igPixelPipelineModeAttr : public igAttr {
  IG_DECLARE_CLASS(igPixelPipelineModeAttr, igAttr)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class igPixelShaderBindAttr : public igAttr {
  IG_DECLARE_CLASS(igPixelShaderBindAttr, igAttr)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class igVertexShaderBindAttr : public igAttr {
  IG_DECLARE_CLASS(igVertexShaderBindAttr, igAttr)
};

// Attributes that scenes share: equal attributes (same class, same field values) become one
// object, so display lists change state less often.
class igAttrPool : public igObject {
  IG_DECLARE_CLASS(igAttrPool, igObject)

 public:
  IG_FIELD(igSmartPointer<igAttrList>, attrs);

  // The process-wide pool (made on first use, kept to the end of the process).
  static igAttrPool* getStaticAttrPool();
  // The pool's attribute equal to `attr`; `attr` itself (now pooled) when none is.
  igAttr* getSharedAttr(igAttr* attr);
  int32_t getCount() const { return _attrs ? _attrs->getCount() : 0; }
  void removeAll();
  // Same class and every field alike (references compared by identity).
  static bool isAlike(const igObject* a, const igObject* b);
};

}  // namespace Core
}  // namespace Zez
