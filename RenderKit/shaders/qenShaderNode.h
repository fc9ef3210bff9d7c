#pragma once
// The interpreted shader of every loaded scene, bound to a shader factory by name; its shadow
// variant, which hands the factory the process-wide shadow texture; and a shader define whose
// value comes from a user preference.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/scene/igSceneNodes.h"
#include "platform/engine/scene/igVisualAttrs.h"

namespace Zez::Qen {

class qenShaderNode : public igInterpretedShader {
  IG_DECLARE_CLASS(qenShaderNode, igInterpretedShader)

 public:
  IG_FIELD(igStringRef, shaderName);
  const char* getShaderName() const { return _shaderName; }

  static void userRegister();
  // Binds the node by its shader name, else its own name, else its factory's name.
  void userInstantiate(bool flag) override;
  // Nodes read from a scene file are bound once everything they hold was read.
  void postFileRead() override;
  // False without a factory, a visual context or a valid device.
  bool configure(igCapabilityManager* capabilities) override;
  void update(igCommonTraversal* traversal) override;
  // Finds the factory (null when none has the name) and puts it in the node's shader data.
  virtual void setShaderName(const char* name);

 protected:
  void bindByNames();
};

class qenShadowShaderNode : public qenShaderNode {
  IG_DECLARE_CLASS(qenShadowShaderNode, qenShaderNode)

 public:
  IG_FIELD(bool, caster);
  IG_FIELD(bool, receiver);
  IG_GETSET(caster, Caster)
  IG_GETSET(receiver, Receiver)

  // The shadow texture every shadow shader node hands its factory as "ShadowTexture".
  static void init(igTextureAttr* shadowTexture);
  static igTextureAttr* getShadowTexture();

  void userInstantiate(bool flag) override;
  void setShaderName(const char* name) override;
};

class qenPrefShaderDefine : public igNamedObject {
  IG_DECLARE_CLASS(qenPrefShaderDefine, igNamedObject)

 public:
  IG_FIELD(igStringRef, value);    // computed
  IG_FIELD(igStringRef, prefSet);  // the preference set's name
  IG_FIELD(igStringRef, field);    // the field in that set
  IG_FIELD(igStringRef, default);  // the value when the preference cannot be read
  IG_GETSET(value, Value)
  IG_GETSET(prefSet, PrefSet)
  IG_GETSET(field, Field)
  const igStringRef& getDefault() const { return _default; }
  void setDefault(const igStringRef& value) { _default = value; }

  // The macro value from the preference: "true" and "false" (any case) become "1" and "0".
  void postFileRead() override;
};

}  // namespace Zez::Qen
