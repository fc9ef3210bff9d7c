#pragma once
// The render-state attributes. Numbers are the engine's:
//   functions (depth, alpha, stencil): 0 never, 1 less, 2 equal, 3 less-equal, 4 greater,
//     5 not-equal, 6 greater-equal, 7 always
//   blend factors: 0 zero, 1 one, 2 source colour, 3 one minus source colour, 4 source alpha,
//     5 one minus source alpha, 6 destination alpha, 7 one minus destination alpha,
//     8 destination colour, 9 one minus destination colour
//   stencil operations: 0 keep, 1 zero, 2 replace, 3 increment, 4 decrement, 5 invert
//   polygon mode: 0 fill, 1 lines, 2 points; cull mode: 0 front, 1 back; shade model: 0 flat,
//     1 smooth
//   texture filters: 0 nearest, 1 linear, 2 nearest with mips, 3 linear with nearest mip,
//     4 nearest with linear mips, 5 anisotropic, 6 trilinear; wrap: 0 clamp, 1 repeat,
//     4 mirror; texture functions: 0 modulate, 1 decal, 2 blend, 3 replace, 4 add
//   render destinations: 1 the window, 2 a texture
// A state attribute switches one state on or off; "switched on" is its _enabled.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/math/igMath.h"
#include "platform/engine/render/igAttr.h"

namespace Zez {
inline namespace Core {

class igImage;
class igImageList;

// Base of the on/off attributes.
class igStateAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igStateAttr, igVisualAttribute)

 public:
  IG_FIELD(bool, enabled);
  IG_GETSET(enabled, Enabled)
  void apply(igVisualContext* context) override;
  void synchronizeDefault(igVisualContext* context) override;
  // The context state this attribute switches.
  virtual int32_t getState() const = 0;
};

#define IG_STATE_ATTR_CLASS_(Name, Stack)                    \
  class Name : public igStateAttr {                          \
    IG_DECLARE_CLASS(Name, igStateAttr)                      \
                                                             \
   public:                                                   \
    int32_t getState() const override;                       \
    int32_t getStackIndex() const override { return Stack; } \
  };

IG_STATE_ATTR_CLASS_(igBlendStateAttr, IG_ATTR_STACK_BLEND_STATE)
IG_STATE_ATTR_CLASS_(igDepthStateAttr, IG_ATTR_STACK_DEPTH_STATE)
IG_STATE_ATTR_CLASS_(igDepthWriteStateAttr, IG_ATTR_STACK_DEPTH_WRITE)
IG_STATE_ATTR_CLASS_(igStencilStateAttr, IG_ATTR_STACK_STENCIL_STATE)
IG_STATE_ATTR_CLASS_(igAlphaStateAttr, IG_ATTR_STACK_ALPHA_STATE)
IG_STATE_ATTR_CLASS_(igLightingStateAttr, IG_ATTR_STACK_LIGHTING_STATE)
IG_STATE_ATTR_CLASS_(igTextureMatrixStateAttr, IG_ATTR_STACK_TEXTURE_MATRIX_STATE)
#undef IG_STATE_ATTR_CLASS_

// Texturing switched on or off for one texture unit.
class igTextureStateAttr : public igStateAttr {
  IG_DECLARE_CLASS(igTextureStateAttr, igStateAttr)

 public:
  IG_FIELD(int32_t, unit);
  IG_GETSET(unit, Unit)
  int32_t getState() const override;
  int32_t getStackIndex() const override { return IG_ATTR_STACK_TEXTURE_STATE; }
};

class igColorAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igColorAttr, igVisualAttribute)

 public:
  IG_FIELD(igVec4f, color);  // red, green, blue, alpha in 0..1
  const igVec4f& getColor() const { return _color; }
  void setColor(const igVec4f& color) { _color = color; }
  void setColor(float r, float g, float b, float a) { _color = {r, g, b, a}; }
  // Packed 0xAARRGGBB (colour-space format 1).
  uint32_t getPackedColor() const { return _color.packColor(1); }
  void setPackedColor(uint32_t argb) { _color.unpackColor(1, argb); }
  void apply(igVisualContext* context) override;
  int32_t getStackIndex() const override { return IG_ATTR_STACK_COLOR; }
};

class igMaterialAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igMaterialAttr, igVisualAttribute)

 public:
  IG_FIELD(igVec4f, diffuse);
  IG_FIELD(igVec4f, ambient);
  IG_FIELD(igVec4f, specular);
  IG_FIELD(igVec4f, emission);
  IG_FIELD(float, shininess);
  IG_GETSET(diffuse, Diffuse)
  IG_GETSET(ambient, Ambient)
  IG_GETSET(specular, Specular)
  IG_GETSET(emission, Emission)
  void apply(igVisualContext* context) override;
  int32_t getStackIndex() const override { return IG_ATTR_STACK_MATERIAL; }
};

class igBlendFunctionAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igBlendFunctionAttr, igVisualAttribute)

 public:
  IG_FIELD(int32_t, source);
  IG_FIELD(int32_t, destination);
  IG_GETSET(source, Source)
  IG_GETSET(destination, Destination)
  void apply(igVisualContext* context) override;
  int32_t getStackIndex() const override { return IG_ATTR_STACK_BLEND_FUNCTION; }
};

class igDepthFunctionAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igDepthFunctionAttr, igVisualAttribute)

 public:
  IG_FIELD(int32_t, function);
  IG_GETSET(function, Function)
  void apply(igVisualContext* context) override;
  int32_t getStackIndex() const override { return IG_ATTR_STACK_DEPTH_FUNCTION; }
};

class igStencilFunctionAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igStencilFunctionAttr, igVisualAttribute)

 public:
  IG_FIELD(int32_t, function);
  IG_FIELD(int32_t, reference);
  IG_FIELD(uint32_t, mask);
  IG_FIELD(uint32_t, writeMask);
  IG_FIELD(int32_t, failOperation);
  IG_FIELD(int32_t, depthFailOperation);
  IG_FIELD(int32_t, passOperation);
  IG_GETSET(function, Function)
  IG_GETSET(reference, Reference)
  IG_GETSET(mask, Mask)
  IG_GETSET(writeMask, WriteMask)
  IG_GETSET(failOperation, FailOperation)
  IG_GETSET(depthFailOperation, DepthFailOperation)
  IG_GETSET(passOperation, PassOperation)
  void apply(igVisualContext* context) override;
  int32_t getStackIndex() const override { return IG_ATTR_STACK_STENCIL_FUNCTION; }
};

class igAlphaFunctionAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igAlphaFunctionAttr, igVisualAttribute)

 public:
  IG_FIELD(int32_t, function);
  IG_FIELD(float, reference);
  IG_GETSET(function, Function)
  IG_GETSET(reference, Reference)
  void apply(igVisualContext* context) override;
  int32_t getStackIndex() const override { return IG_ATTR_STACK_ALPHA_FUNCTION; }
};

class igCullFaceAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igCullFaceAttr, igVisualAttribute)

 public:
  IG_FIELD(bool, enabled);
  IG_FIELD(int32_t, mode);
  IG_GETSET(enabled, Enabled)
  IG_GETSET(mode, Mode)
  void apply(igVisualContext* context) override;
  int32_t getStackIndex() const override { return IG_ATTR_STACK_CULL_FACE; }
};

class igPolygonModeAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igPolygonModeAttr, igVisualAttribute)

 public:
  IG_FIELD(int32_t, mode);
  IG_GETSET(mode, Mode)
  void apply(igVisualContext* context) override;
  int32_t getStackIndex() const override { return IG_ATTR_STACK_POLYGON_MODE; }
};

class igShadeModelAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igShadeModelAttr, igVisualAttribute)

 public:
  IG_FIELD(int32_t, model);
  IG_GETSET(model, Model)
  void apply(igVisualContext* context) override;
  int32_t getStackIndex() const override { return IG_ATTR_STACK_SHADE_MODEL; }
};

class igLightAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igLightAttr, igVisualAttribute)

 public:
  IG_FIELD(int32_t, lightType);  // 0 directional, 1 point, 2 spot
  IG_FIELD(igVec3f, position);
  IG_FIELD(igVec3f, direction);
  IG_FIELD(igVec4f, diffuse);
  IG_FIELD(igVec4f, ambient);
  IG_GETSET(lightType, LightType)
  IG_GETSET(position, Position)
  IG_GETSET(direction, Direction)
  IG_GETSET(diffuse, Diffuse)
  IG_GETSET(ambient, Ambient)
};

class igLightStateAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igLightStateAttr, igVisualAttribute)

 public:
  IG_FIELD(bool, enabled);
  IG_FIELD(igSmartPointer<igLightAttr>, light);
  IG_GETSET(enabled, Enabled)
  IG_GETSET(light, Light)
  void apply(igVisualContext* context) override;
  int32_t getStackIndex() const override { return IG_ATTR_STACK_LIGHT_STATE; }
};

class igTextureAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igTextureAttr, igVisualAttribute)

 public:
  static constexpr int32_t kNoHandle = -1;
  // Kind 3: made on the device (render targets); never released or reloaded from files.
  static constexpr int32_t kKindDeviceMade = 3;

  IG_FIELD(igSmartPointer<igImageList>, imageList);
  IG_FIELD(int32_t, magFilter);
  IG_FIELD(int32_t, minFilter);
  IG_FIELD(int32_t, wrapS);
  IG_FIELD(int32_t, wrapT);
  IG_FIELD(int32_t, kind);
  IG_FIELD(int32_t, mipmapMode);     // 0 none, 1 from the image's levels
  IG_FIELD(int32_t, imageCount);     // images in use (cube textures use six)
  IG_FIELD(int32_t, textureHandle);  // device copy, kNoHandle when there is none
  IG_FIELD_RAW(igVisualContext*, visualContext);
  IG_GET(imageList, ImageList)
  IG_GETSET(magFilter, MagnificationFilter)
  IG_GETSET(minFilter, MinificationFilter)
  IG_GETSET(wrapS, WrapS)
  IG_GETSET(wrapT, WrapT)
  IG_GETSET(kind, Kind)
  IG_GETSET(mipmapMode, MipmapMode)
  IG_GETSET(textureHandle, TextureHandle)
  IG_GETSET(visualContext, VisualContext)

  // Puts the image at `index` (the list grows as needed).
  void setImage(igImage* image, int32_t index = 0);
  igImage* getImage(int32_t index = 0) const;
  int32_t getImageCount() const;
  // Bytes of every image's pixels.
  uint64_t getDataSize() const;
  // Makes the device copy on the context.
  void apply(igVisualContext* context) override;
  void userRelease() override;
};

class igTextureCubeAttr : public igTextureAttr {
  IG_DECLARE_CLASS(igTextureCubeAttr, igTextureAttr)

 public:
  static constexpr int32_t kFaces = 6;
  IG_FIELD(bool, imagesSet);
  IG_GETSET(imagesSet, ImagesSet)
};

class igTextureBindAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igTextureBindAttr, igVisualAttribute)

 public:
  IG_FIELD(igSmartPointer<igTextureAttr>, texture);
  IG_FIELD(int32_t, unit);
  IG_GETSET(texture, Texture)
  IG_GETSET(unit, Unit)
  void apply(igVisualContext* context) override;
  int32_t getStackIndex() const override { return IG_ATTR_STACK_TEXTURE_BIND; }
};

class igTextureMatrixAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igTextureMatrixAttr, igVisualAttribute)

 public:
  IG_FIELD(igMatrix44f, matrix);
  IG_FIELD(int32_t, unit);
  IG_GETSET(matrix, Matrix)
  IG_GETSET(unit, Unit)
  void apply(igVisualContext* context) override;
  int32_t getStackIndex() const override { return IG_ATTR_STACK_TEXTURE_MATRIX; }
};

class igTextureFunctionAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igTextureFunctionAttr, igVisualAttribute)

 public:
  IG_FIELD(int32_t, function);
  IG_FIELD(int32_t, unit);
  IG_GETSET(function, Function)
  IG_GETSET(unit, Unit)
  void apply(igVisualContext* context) override;
  int32_t getStackIndex() const override { return IG_ATTR_STACK_TEXTURE_FUNCTION; }
};

class igViewportAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igViewportAttr, igVisualAttribute)

 public:
  IG_FIELD(int32_t, left);
  IG_FIELD(int32_t, bottom);
  IG_FIELD(int32_t, width);
  IG_FIELD(int32_t, height);
  IG_FIELD(float, nearDepth);
  IG_FIELD(float, farDepth);
  void set(int32_t left, int32_t bottom, int32_t width, int32_t height, float nearDepth, float farDepth);
  void apply(igVisualContext* context) override;
  void synchronizeDefault(igVisualContext* context) override;
  int32_t getStackIndex() const override { return IG_ATTR_STACK_VIEWPORT; }
};

class igProjectionMatrixAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igProjectionMatrixAttr, igVisualAttribute)

 public:
  IG_FIELD(igMatrix44f, matrix);
  IG_GETSET(matrix, Matrix)
  void apply(igVisualContext* context) override;
  void synchronizeDefault(igVisualContext* context) override;
  int32_t getStackIndex() const override { return IG_ATTR_STACK_PROJECTION; }
};

class igModelViewMatrixAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igModelViewMatrixAttr, igVisualAttribute)

 public:
  IG_FIELD(igMatrix44f, matrix);
  IG_GETSET(matrix, Matrix)
  void apply(igVisualContext* context) override;
  int32_t getStackIndex() const override { return IG_ATTR_STACK_MODEL_VIEW; }
};

class igClearAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igClearAttr, igVisualAttribute)

 public:
  IG_FIELD(uint32_t, mask);  // igClearMask bits: 1 colour, 2 depth, 4 stencil
  IG_FIELD(igVec4f, color);
  IG_FIELD(float, depth);
  IG_FIELD(int32_t, stencil);
  IG_GETSET(mask, Mask)
  IG_GETSET(color, Color)
  IG_GETSET(depth, Depth)
  IG_GETSET(stencil, Stencil)
  void apply(igVisualContext* context) override;
};

class igFloatConstantAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igFloatConstantAttr, igVisualAttribute)

 public:
  IG_FIELD(float, value);
  IG_FIELD(int32_t, unit);
  IG_GETSET(value, Value)
  IG_GETSET(unit, Unit)
  void apply(igVisualContext* context) override;
  int32_t getStackIndex() const override { return IG_ATTR_STACK_FLOAT_CONSTANT; }
};

class igRenderDestinationAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igRenderDestinationAttr, igVisualAttribute)

 public:
  static constexpr int32_t kWindow = 1;
  static constexpr int32_t kTexture = 2;

  IG_FIELD(int32_t, active);
  IG_FIELD(int32_t, cubeFace);
  IG_FIELD(int32_t, mipLevels);
  IG_FIELD(int32_t, destinationKind);
  IG_FIELD(int32_t, width);
  IG_FIELD(int32_t, height);
  IG_FIELD(int32_t, colorBits);
  IG_FIELD(int32_t, alphaBits);
  IG_FIELD(int32_t, depthBits);
  IG_FIELD(int32_t, stencilBits);
  IG_FIELD(igSmartPointer<igTextureAttr>, texture);
  IG_GETSET(active, Active)
  IG_GETSET(cubeFace, CubeFace)
  IG_GETSET(mipLevels, MipLevels)
  IG_GETSET(destinationKind, DestinationKind)
  IG_GETSET(width, Width)
  IG_GETSET(height, Height)
  IG_GETSET(colorBits, ColorBits)
  IG_GETSET(alphaBits, AlphaBits)
  IG_GETSET(depthBits, DepthBits)
  IG_GETSET(stencilBits, StencilBits)
  IG_GETSET(texture, Texture)
  // Makes this the destination drawn into (the window kind: the window).
  void apply(igVisualContext* context) override;
  int32_t getStackIndex() const override { return IG_ATTR_STACK_RENDER_DESTINATION; }
};

}  // namespace Core
}  // namespace Zez
