#include "platform/engine/scene/igVisualAttrs.h"

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/device/igVisualContext.h"
#include "platform/engine/image/igImage.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igStateAttr, igCore, IG_ABSTRACT)
void igStateAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(enabled).def(false);
}

void igStateAttr::apply(igVisualContext* context) {
  if (context) context->setState(static_cast<igRenderState>(getState()), _enabled ? 1 : 0);
}

void igStateAttr::synchronizeDefault(igVisualContext* context) {
  if (context) _enabled = context->getState(static_cast<igRenderState>(getState())) != 0;
}

#define IG_STATE_ATTR_IMPL_(Name, State)        \
  IG_IMPLEMENT_CLASS(Name, igCore, IG_CONCRETE) \
  IG_NO_FIELDS(Name)                            \
  int32_t Name::getState() const { return State; }

IG_STATE_ATTR_IMPL_(igBlendStateAttr, IG_STATE_BLEND)
IG_STATE_ATTR_IMPL_(igDepthStateAttr, IG_STATE_DEPTH_TEST)
IG_STATE_ATTR_IMPL_(igDepthWriteStateAttr, IG_STATE_DEPTH_WRITE)
IG_STATE_ATTR_IMPL_(igStencilStateAttr, IG_STATE_STENCIL)
IG_STATE_ATTR_IMPL_(igAlphaStateAttr, IG_STATE_ALPHA_TEST)
IG_STATE_ATTR_IMPL_(igLightingStateAttr, IG_STATE_LIGHTING)
IG_STATE_ATTR_IMPL_(igTextureMatrixStateAttr, IG_STATE_TEXTURE_MATRIX)
#undef IG_STATE_ATTR_IMPL_

IG_IMPLEMENT_CLASS(igTextureStateAttr, igCore, IG_CONCRETE)
void igTextureStateAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(unit).def(0);
}
int32_t igTextureStateAttr::getState() const { return IG_STATE_TEXTURING; }

IG_IMPLEMENT_CLASS(igColorAttr, igCore, IG_CONCRETE)
void igColorAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(color).def(igVec4f{1.0f, 1.0f, 1.0f, 1.0f});
}
void igColorAttr::apply(igVisualContext* context) {
  if (context) context->setColor(getPackedColor());
}

IG_IMPLEMENT_CLASS(igMaterialAttr, igCore, IG_CONCRETE)
void igMaterialAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(diffuse).def(igVec4f{1.0f, 1.0f, 1.0f, 1.0f});
  IG_F(ambient).def(igVec4f{0.2f, 0.2f, 0.2f, 1.0f});
  IG_F(specular).def(igVec4f{0.0f, 0.0f, 0.0f, 1.0f});
  IG_F(emission).def(igVec4f{0.0f, 0.0f, 0.0f, 1.0f});
  IG_F(shininess).def(0.0f);
}
void igMaterialAttr::apply(igVisualContext* context) {
  // The null device draws unlit: the material's diffuse colour is the colour drawn.
  if (context) context->setColor(_diffuse.packColor(1));
}

IG_IMPLEMENT_CLASS(igBlendFunctionAttr, igCore, IG_CONCRETE)
void igBlendFunctionAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(source).def(4);
  IG_F(destination).def(5);
}
void igBlendFunctionAttr::apply(igVisualContext* context) {
  if (!context) return;
  context->setState(IG_STATE_BLEND_SOURCE, _source);
  context->setState(IG_STATE_BLEND_DESTINATION, _destination);
}

IG_IMPLEMENT_CLASS(igDepthFunctionAttr, igCore, IG_CONCRETE)
void igDepthFunctionAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(function).def(3);
}
void igDepthFunctionAttr::apply(igVisualContext* context) {
  if (context) context->setState(IG_STATE_DEPTH_FUNCTION, _function);
}

IG_IMPLEMENT_CLASS(igStencilFunctionAttr, igCore, IG_CONCRETE)
void igStencilFunctionAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(function).def(7);
  IG_F(reference).def(0);
  IG_F(mask).def(0xFFFFFFFFu);
  IG_F(writeMask).def(0xFFFFFFFFu);
  IG_F(failOperation).def(0);
  IG_F(depthFailOperation).def(0);
  IG_F(passOperation).def(0);
}
void igStencilFunctionAttr::apply(igVisualContext* context) {
  if (!context) return;
  context->setState(IG_STATE_STENCIL_FUNCTION, _function);
  context->setState(IG_STATE_STENCIL_REFERENCE, _reference);
  context->setState(IG_STATE_STENCIL_MASK, static_cast<int32_t>(_mask));
  context->setState(IG_STATE_STENCIL_WRITE_MASK, static_cast<int32_t>(_writeMask));
  context->setState(IG_STATE_STENCIL_FAIL, _failOperation);
  context->setState(IG_STATE_STENCIL_DEPTH_FAIL, _depthFailOperation);
  context->setState(IG_STATE_STENCIL_PASS, _passOperation);
}

IG_IMPLEMENT_CLASS(igAlphaFunctionAttr, igCore, IG_CONCRETE)
void igAlphaFunctionAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(function).def(4);
  IG_F(reference).def(0.5f);
}
void igAlphaFunctionAttr::apply(igVisualContext* context) {
  if (!context) return;
  context->setState(IG_STATE_ALPHA_FUNCTION, _function);
  context->setAlphaReference(_reference);
}

IG_IMPLEMENT_CLASS(igCullFaceAttr, igCore, IG_CONCRETE)
void igCullFaceAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(enabled).def(false);
  IG_F(mode).def(1);
}
void igCullFaceAttr::apply(igVisualContext* context) {
  if (!context) return;
  context->setState(IG_STATE_CULL_FACE, _enabled ? 1 : 0);
  context->setState(IG_STATE_CULL_MODE, _mode);
}

IG_IMPLEMENT_CLASS(igPolygonModeAttr, igCore, IG_CONCRETE)
void igPolygonModeAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(mode).def(0);
}
void igPolygonModeAttr::apply(igVisualContext* context) {
  if (context) context->setState(IG_STATE_POLYGON_MODE, _mode);
}

IG_IMPLEMENT_CLASS(igShadeModelAttr, igCore, IG_CONCRETE)
void igShadeModelAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(model).def(1);
}
void igShadeModelAttr::apply(igVisualContext* context) {
  if (context) context->setState(IG_STATE_SHADE_MODEL, _model);
}

IG_IMPLEMENT_CLASS(igLightAttr, igCore, IG_CONCRETE)
void igLightAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(lightType).def(0);
  IG_F(position).def(igVec3f{0.0f, 0.0f, 0.0f});
  IG_F(direction).def(igVec3f{0.0f, 0.0f, -1.0f});
  IG_F(diffuse).def(igVec4f{1.0f, 1.0f, 1.0f, 1.0f});
  IG_F(ambient).def(igVec4f{0.0f, 0.0f, 0.0f, 1.0f});
}

IG_IMPLEMENT_CLASS(igLightStateAttr, igCore, IG_CONCRETE, IG_DEPENDS(igLightAttr))
void igLightStateAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(enabled).def(false);
  IG_F(light);
}
void igLightStateAttr::apply(igVisualContext* context) {
  if (context) context->setState(IG_STATE_LIGHT, _enabled ? 1 : 0);
}

IG_IMPLEMENT_CLASS(igTextureAttr, igCore, IG_CONCRETE, IG_DEPENDS(igImageList))
void igTextureAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(imageList).construct();
  IG_F(magFilter).def(1);
  IG_F(minFilter).def(1);
  IG_F(wrapS).def(1);
  IG_F(wrapT).def(1);
  IG_F(kind).def(0);
  IG_F(mipmapMode).def(0);
  IG_F(imageCount).def(0);
  IG_F(textureHandle).def(kNoHandle).transient();
  IG_F(visualContext);
}

void igTextureAttr::setImage(igImage* image, int32_t index) {
  if (index < 0 || index > 64) return;
  if (!_imageList) _imageList = igImageList::_instantiateRef();
  while (_imageList->getCount() <= index) _imageList->append(nullptr);
  _imageList->set(index, image);
  if (index >= _imageCount) _imageCount = index + 1;
}

igImage* igTextureAttr::getImage(int32_t index) const { return _imageList ? _imageList->get(index) : nullptr; }

int32_t igTextureAttr::getImageCount() const { return _imageList ? _imageList->getCount() : 0; }

uint64_t igTextureAttr::getDataSize() const {
  uint64_t bytes = 0;
  for (int32_t i = 0; i < getImageCount(); ++i)
    if (const igImage* image = getImage(i)) bytes += image->getDataSize();
  return bytes;
}

void igTextureAttr::apply(igVisualContext* context) {
  if (context) context->loadTexture(this);
}

void igTextureAttr::userRelease() {
  // A context may still list the device copy; it forgets it with the texture.
  if (_visualContext && _textureHandle != kNoHandle) _visualContext->forgetTexture(this);
  igVisualAttribute::userRelease();
}

IG_IMPLEMENT_CLASS(igTextureCubeAttr, igCore, IG_CONCRETE)
void igTextureCubeAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(imagesSet).def(false);
}

IG_IMPLEMENT_CLASS(igTextureBindAttr, igCore, IG_CONCRETE, IG_DEPENDS(igTextureAttr))
void igTextureBindAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(texture);
  IG_F(unit).def(0);
}
void igTextureBindAttr::apply(igVisualContext* context) {
  if (context) context->bindTexture(_unit, _texture.get());
}

IG_IMPLEMENT_CLASS(igTextureMatrixAttr, igCore, IG_CONCRETE)
void igTextureMatrixAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(matrix).def(igMatrix44f::identity());
  IG_F(unit).def(0);
}
void igTextureMatrixAttr::apply(igVisualContext* context) {
  if (context) context->setMatrix(IG_MATRIX_TEXTURE, _matrix);
}

IG_IMPLEMENT_CLASS(igTextureFunctionAttr, igCore, IG_CONCRETE)
void igTextureFunctionAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(function).def(0);
  IG_F(unit).def(0);
}
void igTextureFunctionAttr::apply(igVisualContext* context) {
  if (context) context->setState(IG_STATE_TEXTURE_FUNCTION, _function);
}

IG_IMPLEMENT_CLASS(igViewportAttr, igCore, IG_CONCRETE)
void igViewportAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(left).def(0);
  IG_F(bottom).def(0);
  IG_F(width).def(0);
  IG_F(height).def(0);
  IG_F(nearDepth).def(0.0f);
  IG_F(farDepth).def(1.0f);
}
void igViewportAttr::set(int32_t left, int32_t bottom, int32_t width, int32_t height, float nearDepth, float farDepth) {
  _left = left;
  _bottom = bottom;
  _width = width;
  _height = height;
  _nearDepth = nearDepth;
  _farDepth = farDepth;
}
void igViewportAttr::apply(igVisualContext* context) {
  if (context) context->setViewport(_left, _bottom, _width, _height, _nearDepth, _farDepth);
}
void igViewportAttr::synchronizeDefault(igVisualContext* context) {
  if (!context) return;
  const igViewport& v = context->getViewport();
  set(v.x, v.y, v.width, v.height, v.nearDepth, v.farDepth);
}

IG_IMPLEMENT_CLASS(igProjectionMatrixAttr, igCore, IG_CONCRETE)
void igProjectionMatrixAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(matrix).def(igMatrix44f::identity());
}
void igProjectionMatrixAttr::apply(igVisualContext* context) {
  if (context) context->setMatrix(IG_MATRIX_PROJECTION, _matrix);
}
void igProjectionMatrixAttr::synchronizeDefault(igVisualContext* context) {
  if (context) _matrix = context->getMatrix(IG_MATRIX_PROJECTION);
}

IG_IMPLEMENT_CLASS(igModelViewMatrixAttr, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE)
void igModelViewMatrixAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(matrix).def(igMatrix44f::identity());
}
void igModelViewMatrixAttr::apply(igVisualContext* context) {
  if (context) context->setMatrix(IG_MATRIX_MODEL_VIEW, _matrix);
}

IG_IMPLEMENT_CLASS(igClearAttr, igCore, IG_CONCRETE)
void igClearAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(mask).def(uint32_t{IG_CLEAR_COLOR | IG_CLEAR_DEPTH});
  IG_F(color).def(igVec4f{0.0f, 0.0f, 0.0f, 1.0f});
  IG_F(depth).def(1.0f);
  IG_F(stencil).def(0);
}
void igClearAttr::apply(igVisualContext* context) {
  if (!context) return;
  context->setClearColor(_color);
  context->setClearDepth(_depth);
  context->setClearStencil(_stencil);
  context->clear(_mask);
}

IG_IMPLEMENT_CLASS(igFloatConstantAttr, igCore, IG_CONCRETE)
void igFloatConstantAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(value).def(0.0f);
  IG_F(unit).def(0);
}
void igFloatConstantAttr::apply(igVisualContext* context) {
  if (context) context->setFloatConstant(_unit, igVec4f{_value, _value, _value, _value});
}

IG_IMPLEMENT_CLASS(igRenderDestinationAttr, igCore, IG_CONCRETE, IG_DEPENDS(igTextureAttr))
void igRenderDestinationAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(active).def(1);
  IG_F(cubeFace).def(0);
  IG_F(mipLevels).def(1);
  IG_F(destinationKind).def(kWindow);
  IG_F(width).def(0);
  IG_F(height).def(0);
  IG_F(colorBits).def(24);
  IG_F(alphaBits).def(0);
  IG_F(depthBits).def(24);
  IG_F(stencilBits).def(8);
  IG_F(texture);
}
void igRenderDestinationAttr::apply(igVisualContext* context) {
  if (context) context->setRenderDestination(_destinationKind == kWindow ? nullptr : this);
}

}  // namespace Core
}  // namespace Zez
