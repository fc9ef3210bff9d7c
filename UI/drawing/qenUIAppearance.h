#pragma once
// The drawable part of a UI object: a small scene-graph subtree (a transform with an attribute
// set, a textured quad and optional lines) that the UI renderer walks, and its kinds.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/scene/igSceneNodes.h"
#include "platform/engine/scene/igVisualAttrs.h"

namespace Zez {
inline namespace Core {
class igAttrSet;
class igDrawableAttr;
class igGeometryAttr;
}  // namespace Core

namespace Qen {

class qenAlphaAttr;
class qenUITextureInfo;

// The viewport of a clip appearance: its rectangle in UI coordinates and in screen pixels.
class qenViewport : public igViewportAttr {
  IG_DECLARE_CLASS(qenViewport, igViewportAttr)

 public:
  IG_FIELD(int32_t, x);
  IG_FIELD(int32_t, y);
  IG_FIELD(int32_t, width);
  IG_FIELD(int32_t, height);
  IG_FIELD(int32_t, screenX);
  IG_FIELD(int32_t, screenY);
  IG_FIELD(int32_t, screenWidth);
  IG_FIELD(int32_t, screenHeight);
};

class qenUIAppearance : public igTransform {
  IG_DECLARE_CLASS(qenUIAppearance, igTransform)

 public:
  IG_FIELD(bool, visible);
  IG_FIELD(qenUIAppearance*, parent);  // the enclosing appearance does not stay alive for us
  IG_FIELD(igSmartPointer<igAttrSet>, attributes);
  IG_FIELD(igSmartPointer<igDrawableAttr>, geometry);
  IG_FIELD(igSmartPointer<igGeometry>, geometryNode);
  IG_FIELD(igSmartPointer<igColorAttr>, colorAttr);
  IG_FIELD(igSmartPointer<igBlendStateAttr>, alphaAttr);
  IG_FIELD(igSmartPointer<igTextureBindAttr>, textureAttr);
  IG_FIELD(igSmartPointer<igTextureStateAttr>, textureStateAttr);
  IG_FIELD(igSmartPointer<qenUITextureInfo>, textureInfo);
  IG_FIELD(int32_t, width);
  IG_FIELD(int32_t, height);
  IG_FIELD(int32_t, indexOffset);
  IG_FIELD(float, tileRandomizer);
  IG_FIELD(bool, cropU);
  IG_FIELD(bool, cropV);
  IG_FIELD(float, scaleX);
  IG_FIELD(float, scaleY);
  IG_FIELD(igSmartPointer<igTextureMatrixAttr>, textureTransform);
  IG_FIELD(igSmartPointer<igTextureMatrixStateAttr>, textureTransformState);
  IG_FIELD(bool, rotatedUVs);
  IG_FIELD(igSmartPointer<igTransform>, geometryTransform);
  IG_FIELD(bool, canBeShared);
  IG_FIELD(igSmartPointer<igDepthStateAttr>, depthAttr);
  IG_FIELD(igSmartPointer<qenAlphaAttr>, alphaOverrideAttr);
  IG_FIELD(float, alphaOverride);

  IG_GETSET(visible, Visible)
  IG_GETSET(indexOffset, IndexOffset)
  IG_GETSET(tileRandomizer, TileRandomizer)
  IG_GETSET(canBeShared, CanBeShared)
  IG_GET(attributes, Attributes)
  IG_GET(textureTransform, TextureTransform)
  IG_GET(geometryTransform, GeometryTransform)
};

// Clips its children to a rectangle with a viewport and projection of its own.
class qenUIClipAppearance : public qenUIAppearance {
  IG_DECLARE_CLASS(qenUIClipAppearance, qenUIAppearance)

 public:
  IG_FIELD(igSmartPointer<qenViewport>, viewport);
  IG_FIELD(igSmartPointer<igProjectionMatrixAttr>, projection);
  IG_GET(viewport, Viewport)
};

// Groups several appearances; it holds per-object parts, so it is never shared.
class qenUICompoundAppearance : public qenUIAppearance {
  IG_DECLARE_CLASS(qenUICompoundAppearance, qenUIAppearance)

 public:
  IG_FIELD_REDECLARE(bool, canBeShared);
};

// Draws an outline of lines.
class qenUIOutlineAppearance : public qenUIAppearance {
  IG_DECLARE_CLASS(qenUIOutlineAppearance, qenUIAppearance)

 public:
  IG_FIELD(igSmartPointer<igAttrSet>, lineAttributes);
  IG_FIELD(igSmartPointer<igGeometryAttr>, lines);
  IG_FIELD(igSmartPointer<igGeometry>, lineNode);
};

// Masks its children with a stencil.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIStencilAppearance : public qenUIAppearance {
  IG_DECLARE_CLASS(qenUIStencilAppearance, qenUIAppearance)
};

}  // namespace Qen
}  // namespace Zez
