#pragma once
// The render attributes of the rendering support: a global alpha factor that a node pushes
// onto the visual context, and the game's forms of the engine's colour and float-constant
// attributes, which the engine creates in place of its own once the classes are registered.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/scene/igVisualAttrs.h"

namespace Zez::Qen {

class qenAlphaAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(qenAlphaAttr, igVisualAttribute)

 public:
  IG_FIELD(float, value);  // the alpha factor
  IG_GETSET(value, Value)

  // Sets the context's alpha override to the value; the default puts the factor back to 1.
  void apply(igVisualContext* context) override;
  void synchronizeDefault(igVisualContext* context) override;
  int32_t getStackIndex() const override { return IG_ATTR_STACK_USER_FIRST; }
};

class qenColorAttr : public igColorAttr {
  IG_DECLARE_CLASS(qenColorAttr, igColorAttr)

 public:
  static void userRegister();
  // Through the context's packed colour, so the alpha override applies.
  void apply(igVisualContext* context) override;
};

class qenFloatConstantAttr : public igFloatConstantAttr {
  IG_DECLARE_CLASS(qenFloatConstantAttr, igFloatConstantAttr)

 public:
  static void userRegister();
  // Does nothing when the unit already holds the value in all four components.
  void apply(igVisualContext* context) override;
};

}  // namespace Zez::Qen
