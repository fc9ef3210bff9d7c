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
class igAttrList;
class igAttrSet;
class igDrawableAttr;
class igGeometryAttr;
class igTraversal;
class igVisualContext;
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

  // The screen rectangle (_screenY from the bottom of the window) becomes the device viewport.
  void apply(igVisualContext* context) override;
  void synchronizeDefault(igVisualContext* context) override;
  // The screen rectangle of _x.._height under the traversal's current transform, kept inside
  // the window and inside the enclosing clip's rectangle.
  void traverse(igTraversal* traversal);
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
  IG_GETSET(cropU, CropU)
  IG_GETSET(cropV, CropV)
  IG_GETSET(parent, Parent)
  IG_GET(attributes, Attributes)
  IG_GET(geometry, Geometry)
  IG_GET(geometryNode, GeometryNode)
  IG_GET(colorAttr, ColorAttr)
  IG_GET(alphaAttr, AlphaAttr)
  IG_GET(textureAttr, TextureAttr)
  IG_GET(textureStateAttr, TextureStateAttr)
  IG_GET(textureInfo, TextureInfo)
  IG_GET(width, Width)
  IG_GET(height, Height)
  IG_GET(scaleX, ScaleX)
  IG_GET(scaleY, ScaleY)
  IG_GET(textureTransform, TextureTransform)
  IG_GET(textureTransformState, TextureTransformState)
  IG_GET(rotatedUVs, RotatedUVs)
  IG_GET(geometryTransform, GeometryTransform)
  IG_GET(depthAttr, DepthAttr)
  IG_GET(alphaOverrideAttr, AlphaOverrideAttr)
  IG_GET(alphaOverride, AlphaOverride)

  // The unit quads every shareable appearance shows (normal and rotated texture layout); made
  // by the UI manager's start-up, dropped by its clean-up.
  static igSmartPointer<igGeometry> s_pSharedBuffer;
  static igSmartPointer<igGeometry> s_pSharedRotatedBuffer;
  static void init();
  static void cleanup();

  // The quad's vertex format: positions and one set of two texture coordinates.
  static uint32_t getQuadVertexFormat();
  // A new node holding a new one-strip quad over the unit square.
  static igSmartPointer<igGeometry> createQuadGeometry(bool rotated, igSmartPointer<igGeometryAttr>* attrOut = nullptr);
  // Vertices first..first + 3 in the order (right, bottom), (right, top), (left, bottom),
  // (left, top); arrays of fewer than four vertices are left alone.
  static void writeQuadPositions(igGeometryAttr* geometry, float x1, float y1, float x2, float y2, int32_t first);
  static void writeQuadTexCoords(igGeometryAttr* geometry, float s1, float t1, float s2, float t2, int32_t first,
                                 bool rotated);

  virtual void initializeGeometry(bool rotated);
  virtual void setSize(int32_t width, int32_t height) { setSize(width, height, 0, 0); }
  virtual bool isOutline() const { return false; }
  virtual void getRotations(float& x, float& y, float& z) const;
  // Replaces the whole matrix (position, scale and depth included) by a turn about the quad's
  // centre.
  virtual void rotateRadians(float x, float y, float z);
  virtual void rotateRadiansAboutPoint(float angle, float px, float py, float pz);
  virtual void setPos(float x, float y);
  virtual void setTextureInfo(qenUITextureInfo* info, bool sizeFromTexture);
  virtual void setUVs(float u, float v, float u2, float v2, bool rotated);
  virtual int32_t getX() const;
  virtual int32_t getY() const;
  // Inserts the child's node at `index` (-1 appends); the index it got.
  virtual int32_t addChild(qenUIAppearance* child, int32_t index);
  virtual void deleteChild(qenUIAppearance* child);
  virtual void setScale(float sx, float sy);
  virtual void setDepth(float z);
  virtual void unsetDepth();
  virtual float getDepth() const;

  void setSize(int32_t width, int32_t height, int32_t offsetX, int32_t offsetY);
  void setSizeFromTextureInfo(qenUITextureInfo* info);
  void setTextureUVs(qenUITextureInfo* info);
  void setTextureAttrs(qenUITextureInfo* info);
  void resetVBUVs(bool rotated);
  // Colour words: red in bits 0-7, green 8-15, blue 16-23, alpha 24-31.
  void setColor(uint32_t colour);
  uint32_t getColor() const;
  void removeColor();
  void setAlphaOverride(float alpha);
  void setTextureTransform(const igMatrix44f& matrix);
  void setGeometryAttrs(igDrawableAttr* drawable, int32_t width, int32_t height);
  void setAttrs(igAttrList* attrs);

  void userInstantiate(bool) override;
  void userRelease() override;

 protected:
  // Puts the attribute into _attributes unless it is there already.
  void attachOnce(igAttr* attr);
};

// Clips its children to a rectangle with a viewport and projection of its own.
class qenUIClipAppearance : public qenUIAppearance {
  IG_DECLARE_CLASS(qenUIClipAppearance, qenUIAppearance)

 public:
  IG_FIELD(igSmartPointer<qenViewport>, viewport);
  IG_FIELD(igSmartPointer<igProjectionMatrixAttr>, projection);
  IG_GET(viewport, Viewport)
  IG_GET(projection, Projection)

  // Only the rectangle changes: a clip draws no quad of its own.
  using qenUIAppearance::setSize;
  void setSize(int32_t width, int32_t height) override;
  void setPos(float x, float y) override;
};

// Draws no quad of its own: its quad joins its parent's vertex array, so that the parent draws
// all such quads in one call with its own texture, colour and blending.
class qenUICompoundAppearance : public qenUIAppearance {
  IG_DECLARE_CLASS(qenUICompoundAppearance, qenUIAppearance)

 public:
  IG_FIELD_REDECLARE(bool, canBeShared);

  using qenUIAppearance::setSize;
  void initializeGeometry(bool rotated) override;
  void setSize(int32_t width, int32_t height) override;
  void setPos(float x, float y) override;
  void setTextureInfo(qenUITextureInfo* info, bool sizeFromTexture) override;
  void setUVs(float u, float v, float u2, float v2, bool rotated) override;

 private:
  // The parent grows to cover this quad at (x, y).
  void growParent(int32_t x, int32_t y, int32_t width, int32_t height);
};

// Draws an outline of lines.
class qenUIOutlineAppearance : public qenUIAppearance {
  IG_DECLARE_CLASS(qenUIOutlineAppearance, qenUIAppearance)

 public:
  IG_FIELD(igSmartPointer<igAttrSet>, lineAttributes);
  IG_FIELD(igSmartPointer<igGeometryAttr>, lines);
  IG_FIELD(igSmartPointer<igGeometry>, lineNode);
  IG_GET(lineAttributes, LineAttributes)
  IG_GET(lines, Lines)
  IG_GET(lineNode, LineNode)

  using qenUIAppearance::setSize;
  void initializeGeometry(bool rotated) override;
  void setSize(int32_t width, int32_t height) override;
  bool isOutline() const override { return true; }
  // Adds one more colour attribute (opaque, the word's red, green and blue) to the line set.
  void setOutlineColor(uint32_t colour);

  void userInstantiate(bool) override;
  void userRelease() override;
};

// Writes its quad into the stencil where its texture is fully opaque and draws its children
// only there: the texture is a mask of any shape.
class qenUIStencilAppearance : public qenUIAppearance {
  IG_DECLARE_CLASS(qenUIStencilAppearance, qenUIAppearance)

 public:
  IG_FIELD(igSmartPointer<igAttrSet>, childAttrSet);  // the children hang here, under the stencil test
  IG_GET(childAttrSet, ChildAttrSet)

  // Engine values of the stencil and alpha tests.
  static constexpr int32_t kCompareEqual = 2;
  static constexpr int32_t kCompareAlways = 7;
  static constexpr int32_t kStencilKeep = 0;
  static constexpr int32_t kStencilReplace = 2;

  int32_t addChild(qenUIAppearance* child, int32_t index) override;
  void deleteChild(qenUIAppearance* child) override;
  void userInstantiate(bool reset) override;
  void userRelease() override;
};

}  // namespace Qen
}  // namespace Zez
