#include "UI/drawing/qenUIAppearance.h"

#include <algorithm>
#include <cmath>

#include "NetBase/logger/Logger.h"
#include "RenderKit/context/qenRenderAttrs.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUITextureInfo.h"
#include "UI/tree/qenUIObject.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/scene/igGeometryAttr.h"

namespace Zez::Qen {

namespace uiAppearance {

// The engine's node flag that suppresses drawing of a node (its children still draw).
constexpr uint32_t kHiddenFlag = 0x20;
constexpr int32_t kLinearFilter = 1;
constexpr int32_t kAnisotropicFilter = 5;

// Row-vector rotation: about x first, then y, then z.
igMatrix44f rotationMatrix(float x, float y, float z) {
  const float cx = std::cos(x), sx = std::sin(x), cy = std::cos(y), sy = std::sin(y), cz = std::cos(z),
              sz = std::sin(z);
  igMatrix44f m = igMatrix44f::identity();
  m.m[0][0] = cy * cz;
  m.m[0][1] = cy * sz;
  m.m[0][2] = -sy;
  m.m[1][0] = sx * sy * cz - cx * sz;
  m.m[1][1] = sx * sy * sz + cx * cz;
  m.m[1][2] = sx * cy;
  m.m[2][0] = cx * sy * cz + sx * sz;
  m.m[2][1] = cx * sy * sz - sx * cz;
  m.m[2][2] = cx * cy;
  return m;
}

// T(-pivot) x R x T(pivot): a turn about the pivot.
igMatrix44f rotationAbout(const igMatrix44f& rotation, const igVec3f& pivot) {
  igMatrix44f before, after;
  before.makeTranslation(-pivot);
  after.makeTranslation(pivot);
  return before * rotation * after;
}

// The far coordinate when `shown` pixels of an image `stored` pixels long are drawn from `from`
// towards `to`: a tiled image repeats once per image length, a cropped one shows at most one.
float span(float from, float to, int32_t shown, int32_t stored, bool crop) {
  float r = stored ? static_cast<float>(shown) / static_cast<float>(stored) : 1.0f;
  if (crop && r > 1.0f) r = 1.0f;
  return from + (to - from) * r;
}

float byteToUnit(uint32_t word, int shift) { return static_cast<float>((word >> shift) & 0xFFu) / 255.0f; }

uint32_t unitToByte(float value, int shift) {
  const float clamped = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
  return static_cast<uint32_t>(std::lround(clamped * 255.0f)) << shift;
}

}  // namespace uiAppearance

igSmartPointer<igGeometry> qenUIAppearance::s_pSharedBuffer;
igSmartPointer<igGeometry> qenUIAppearance::s_pSharedRotatedBuffer;

IG_IMPLEMENT_CLASS(qenViewport, UI, IG_CONCRETE)
void qenViewport::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(x).def(0);
  IG_F(y).def(0);
  IG_F(width).def(0);
  IG_F(height).def(0);
  IG_F(screenX).def(0);
  IG_F(screenY).def(0);
  IG_F(screenWidth).def(0);
  IG_F(screenHeight).def(0);
}

IG_IMPLEMENT_CLASS(qenUIAppearance, UI, IG_CONCRETE, IG_DEPENDS(qenUITextureInfo, qenAlphaAttr))
void qenUIAppearance::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(visible).def(true);
  IG_F(parent);
  IG_F(attributes).construct();
  IG_F(geometry);
  IG_F(geometryNode);
  IG_F(colorAttr);
  IG_F(alphaAttr);
  IG_F(textureAttr);
  IG_F(textureStateAttr);
  IG_F(textureInfo);
  IG_F(width).def(0);
  IG_F(height).def(0);
  IG_F(indexOffset).def(0);
  IG_F(tileRandomizer).def(0.0f);
  IG_F(cropU).def(false);
  IG_F(cropV).def(false);
  IG_F(scaleX).def(1.0f);
  IG_F(scaleY).def(1.0f);
  IG_F(textureTransform).construct();
  IG_F(textureTransformState).construct();
  IG_F(rotatedUVs).def(false);
  IG_F(geometryTransform).construct();
  IG_F(canBeShared).def(true);
  IG_F(depthAttr);
  IG_F(alphaOverrideAttr);
  IG_F(alphaOverride).def(1.0f);
}

void qenUIAppearance::init() {
  if (s_pSharedBuffer) return;
  s_pSharedBuffer = createQuadGeometry(false);
  s_pSharedRotatedBuffer = createQuadGeometry(true);
}

void qenUIAppearance::cleanup() {
  s_pSharedBuffer = nullptr;
  s_pSharedRotatedBuffer = nullptr;
}

uint32_t qenUIAppearance::getQuadVertexFormat() { return (igVertexArray::kDefaultFormat & ~0x000E0000u) | 0x00010001u; }

igSmartPointer<igGeometry> qenUIAppearance::createQuadGeometry(bool rotated, igSmartPointer<igGeometryAttr>* attrOut) {
  igSmartPointer<igGeometry> node = igGeometry::_instantiateRef();
  igSmartPointer<igGeometryAttr> attr = igGeometryAttr::_instantiateRef();
  attr->setPrimitives(IG_PRIMITIVE_TRIANGLE_STRIP, 1, 0);
  attr->setVertexRange(0, 4);
  node->attachAttr(attr);
  if (!attr->getVertexArray() || attr->getVertexArray()->getVertexCount() < 4) {
    igSmartPointer<igVertexArray> vertices = igVertexArray::_instantiateRef();
    vertices->configure(getQuadVertexFormat(), 4);
    attr->setVertexArray(vertices);
  }
  writeQuadPositions(attr, 0.0f, 0.0f, 1.0f, 1.0f, 0);
  writeQuadTexCoords(attr, 0.0f, 0.0f, 1.0f, 1.0f, 0, rotated);
  if (attrOut) *attrOut = attr;
  return node;
}

void qenUIAppearance::writeQuadPositions(igGeometryAttr* geometry, float x1, float y1, float x2, float y2,
                                         int32_t first) {
  igVertexArray* vertices = geometry ? geometry->getVertexArray() : nullptr;
  if (!vertices || vertices->getVertexCount() < 4 || first < 0 || first + 4 > vertices->getVertexCount()) return;
  vertices->setPosition(first, {x2, y2, 0.0f});
  vertices->setPosition(first + 1, {x2, y1, 0.0f});
  vertices->setPosition(first + 2, {x1, y2, 0.0f});
  vertices->setPosition(first + 3, {x1, y1, 0.0f});
}

void qenUIAppearance::writeQuadTexCoords(igGeometryAttr* geometry, float s1, float t1, float s2, float t2,
                                         int32_t first, bool rotated) {
  igVertexArray* vertices = geometry ? geometry->getVertexArray() : nullptr;
  if (!vertices || vertices->getVertexCount() < 4 || first < 0 || first + 4 > vertices->getVertexCount()) return;
  if (igVertexArray::getTextureCoordCount(vertices->getVertexFormat()) < 1) return;
  if (rotated) {
    vertices->setTextureCoord(0, first, {s2, t1});
    vertices->setTextureCoord(0, first + 1, {s1, t1});
    vertices->setTextureCoord(0, first + 2, {s2, t2});
    vertices->setTextureCoord(0, first + 3, {s1, t2});
  } else {
    vertices->setTextureCoord(0, first, {s2, t1});
    vertices->setTextureCoord(0, first + 1, {s2, t2});
    vertices->setTextureCoord(0, first + 2, {s1, t1});
    vertices->setTextureCoord(0, first + 3, {s1, t2});
  }
}

void qenUIAppearance::userInstantiate(bool reset) {
  igTransform::userInstantiate(reset);
  if (!_attributes) _attributes = igAttrSet::_instantiateRef();
  if (!_geometryTransform) _geometryTransform = igTransform::_instantiateRef();
  if (!_textureTransform) _textureTransform = igTextureMatrixAttr::_instantiateRef();
  if (!_textureTransformState) _textureTransformState = igTextureMatrixStateAttr::_instantiateRef();
  if (_attributes->indexOfChild(_geometryTransform) < 0) _attributes->appendChild(_geometryTransform);
  // Texels fall on pixel centres.
  _geometryTransform->setTranslation({-0.5f, -0.5f, 0.0f});
}

void qenUIAppearance::userRelease() {
  // Children that outlive us must not point back.
  for (int32_t i = 0; i < getChildCount(); ++i)
    if (auto* child = qenUIAppearance::dynamicCast(getChild(i)); child && child->_parent == this)
      child->_parent = nullptr;
  _attributes = nullptr;
  igTransform::userRelease();
}

void qenUIAppearance::attachOnce(igAttr* attr) {
  if (!attr || !_attributes) return;
  igAttrList* list = _attributes->getAttributes();
  if (!list || list->find(attr) < 0) _attributes->attachAttr(attr);
}

void qenUIAppearance::initializeGeometry(bool rotated) {
  if (_canBeShared) {
    // The shared quad's own attribute stays with the shared node; _geometry stays empty.
    if (!_geometry && !_geometryNode) {
      _geometryNode = rotated ? s_pSharedRotatedBuffer : s_pSharedBuffer;
      if (_geometryNode) _geometryTransform->appendChild(_geometryNode);
    }
    return;
  }
  if (!_geometry) {
    igSmartPointer<igGeometryAttr> attr;
    _geometryNode = createQuadGeometry(rotated, &attr);
    _geometry = attr;
    _geometryTransform->appendChild(_geometryNode);
  }
  auto* geometry = igGeometryAttr::dynamicCast(_geometry.get());
  if (!geometry) return;
  const int32_t needed = _indexOffset + 4;
  if (!geometry->getVertexArray() || geometry->getVertexArray()->getVertexCount() < needed) {
    igSmartPointer<igVertexArray> vertices = igVertexArray::_instantiateRef();
    vertices->configure(getQuadVertexFormat(), needed);
    geometry->setVertexArray(vertices);
    geometry->setPrimitives(IG_PRIMITIVE_TRIANGLE_STRIP, 1, 0);
    geometry->setVertexRange(0, needed);
  }
}

void qenUIAppearance::setSize(int32_t width, int32_t height, int32_t offsetX, int32_t offsetY) {
  if (width != _width || height != _height) {
    if (!_geometryNode) initializeGeometry(_rotatedUVs);
    if (_canBeShared) {
      igMatrix44f m = _geometryTransform->getMatrix();
      m.m[0][0] = static_cast<float>(width);
      m.m[1][1] = static_cast<float>(height);
      m.m[2][2] = 1.0f;
      _geometryTransform->setMatrix(m);
    } else if (auto* geometry = igGeometryAttr::dynamicCast(_geometry.get())) {
      writeQuadPositions(geometry, static_cast<float>(offsetX), static_cast<float>(offsetY),
                         static_cast<float>(offsetX + width), static_cast<float>(offsetY + height), _indexOffset);
    }
  }
  _width = width;
  _height = height;
  qenUITextureInfo* info = _textureInfo.get();
  if (!info || (!info->getUTile() && !info->getVTile() && !_cropU && !_cropV)) return;
  float u, v, u2, v2;
  info->getUVs(u, v, u2, v2);
  if (info->getUTile() || _cropU) {
    u += _tileRandomizer;
    u2 += _tileRandomizer;
    u2 = uiAppearance::span(u, u2, info->getRotated() ? _height : _width, info->getStoredWidth(), _cropU);
  }
  if (info->getVTile() || _cropV) {
    v += _tileRandomizer;
    v2 += _tileRandomizer;
    v = uiAppearance::span(v2, v, info->getRotated() ? _width : _height, info->getStoredHeight(), _cropV);
  }
  setUVs(u, v, u2, v2, info->getRotated());
}

void qenUIAppearance::setSizeFromTextureInfo(qenUITextureInfo* info) {
  if (info) setSize(info->getStoredWidth(), info->getStoredHeight());
}

void qenUIAppearance::setTextureUVs(qenUITextureInfo* info) {
  if (!info) return;
  float u, v, u2, v2;
  info->getUVs(u, v, u2, v2);
  if (!info->getUTile() && !info->getVTile()) setUVs(u, v, u2, v2, info->getRotated());
}

void qenUIAppearance::setUVs(float u, float v, float u2, float v2, bool rotated) {
  if (!_geometryNode) initializeGeometry(rotated);
  resetVBUVs(rotated);
  igMatrix44f m = igMatrix44f::identity();
  m.m[0][0] = u2 - u;
  m.m[1][1] = v - v2;
  m.m[2][2] = 0.0f;
  m.setTranslation({u, v2, 0.0f});
  _textureTransform->setMatrix(m);
  _textureTransformState->setEnabled(true);
}

void qenUIAppearance::resetVBUVs(bool rotated) {
  if (rotated == _rotatedUVs) return;
  if (_geometryNode) {
    _geometryTransform->removeChild(_geometryNode);
    _geometry = nullptr;
    _geometryNode = nullptr;
  }
  initializeGeometry(rotated);
  if (auto* geometry = igGeometryAttr::dynamicCast(_geometry.get()); geometry && geometry->getVertexArray()) {
    writeQuadTexCoords(geometry, 0.0f, 0.0f, 1.0f, 1.0f, _indexOffset, rotated);
    // A rebuilt private quad starts as the unit square; it keeps the size it had.
    if (_width || _height)
      writeQuadPositions(geometry, 0.0f, 0.0f, static_cast<float>(_width), static_cast<float>(_height), _indexOffset);
  }
  _rotatedUVs = rotated;
}

void qenUIAppearance::setTextureInfo(qenUITextureInfo* info, bool sizeFromTexture) {
  if (info == _textureInfo.get()) return;
  igSmartPointer<qenUITextureInfo> hold(info);
  setTextureAttrs(info);
  if (info) {
    if (sizeFromTexture) setSizeFromTextureInfo(info);
    setTextureUVs(info);
  }
  _textureInfo = info;
}

void qenUIAppearance::setTextureAttrs(qenUITextureInfo* info) {
  if (!info) {
    if (_textureStateAttr) _attributes->detachAttr(_textureStateAttr);
    if (_textureAttr) _attributes->detachAttr(_textureAttr);
    _textureAttr = nullptr;
    _textureInfo = nullptr;
    _attributes->detachAttr(_textureTransform);
    _attributes->detachAttr(_textureTransformState);
    return;
  }
  if (!_textureAttr) {
    if (!_textureStateAttr) {
      _textureStateAttr = igTextureStateAttr::_instantiateRef();
      _textureStateAttr->setEnabled(true);
    }
    attachOnce(_textureStateAttr);
    attachOnce(_textureTransform);
    attachOnce(_textureTransformState);
  }
  qenUITextureBindAttr* texture = info->getTexture();
  if (!texture)
    NETBASE_LOG(LogSevAssert, Log::UI, "No texture attr for texture info %s", info->getName() ? info->getName() : "");
  if (texture && texture != _textureAttr.get()) {
    if (_textureAttr) _attributes->detachAttr(_textureAttr);
    _textureAttr = texture;
    _attributes->attachAttr(texture);
  }
  igImage* image = nullptr;
  if (texture && texture->getTexture()) image = texture->getTexture()->getImage(0);
  const bool blend =
      image && (image->hasAlpha() || image->getFormat() == IG_IMAGE_FORMAT_DXT1_ALPHA ||
                image->getFormat() == IG_IMAGE_FORMAT_DXT3 || image->getFormat() == IG_IMAGE_FORMAT_DXT5);
  if (blend) {
    if (!_alphaAttr) {
      _alphaAttr = igBlendStateAttr::_instantiateRef();
      _attributes->attachAttr(_alphaAttr);
    }
    _alphaAttr->setEnabled(true);
  } else if (_alphaAttr) {
    _alphaAttr->setEnabled(false);
  }
  _textureInfo = info;
}

void qenUIAppearance::setColor(uint32_t colour) {
  const uint32_t alpha = colour >> 24;
  if ((alpha > 0 && alpha < 255) || (alpha == 0 && isOutline())) {
    if (!_alphaAttr) {
      _alphaAttr = igBlendStateAttr::_instantiateRef();
      _attributes->attachAttr(_alphaAttr);
    }
    _alphaAttr->setEnabled(true);
  }
  _attributes->setFlags(uiAppearance::kHiddenFlag, alpha == 0 && !isOutline());
  if (!_colorAttr) {
    _colorAttr = igColorAttr::_instantiateRef();
    _attributes->attachAttr(_colorAttr);
  }
  _colorAttr->setColor(uiAppearance::byteToUnit(colour, 0), uiAppearance::byteToUnit(colour, 8),
                       uiAppearance::byteToUnit(colour, 16), uiAppearance::byteToUnit(colour, 24));
}

uint32_t qenUIAppearance::getColor() const {
  if (!_colorAttr) return 0xFFFFFFFFu;
  const igVec4f& c = _colorAttr->getColor();
  return uiAppearance::unitToByte(c.x, 0) | uiAppearance::unitToByte(c.y, 8) | uiAppearance::unitToByte(c.z, 16) |
         uiAppearance::unitToByte(c.w, 24);
}

void qenUIAppearance::removeColor() {
  _attributes->setFlags(uiAppearance::kHiddenFlag, false);
  if (_colorAttr) _attributes->detachAttr(_colorAttr);
  _colorAttr = nullptr;
}

void qenUIAppearance::setAlphaOverride(float alpha) {
  _alphaOverride = alpha;
  if (!_alphaOverrideAttr) _alphaOverrideAttr = qenAlphaAttr::_instantiateRef();
  _alphaOverrideAttr->setValue(alpha);
}

void qenUIAppearance::setTextureTransform(const igMatrix44f& matrix) {
  _textureTransform->setMatrix(matrix);
  _textureTransformState->setEnabled(true);
}

void qenUIAppearance::setGeometryAttrs(igDrawableAttr* drawable, int32_t width, int32_t height) {
  if (!_canBeShared) {
    if (_geometry && _geometryNode) _geometryNode->detachAttr(_geometry);
    if (!_geometryNode) {
      _geometryNode = igGeometry::_instantiateRef();
      _geometryTransform->appendChild(_geometryNode);
    }
    if (drawable) _geometryNode->attachAttr(drawable);
    _geometry = drawable;
  }
  _width = width;
  _height = height;
}

void qenUIAppearance::setAttrs(igAttrList* attrs) {
  _attributes->setAttrs(attrs);
  _colorAttr = nullptr;
  _alphaAttr = nullptr;
  _textureAttr = nullptr;
}

void qenUIAppearance::setDepth(float z) {
  _matrix.m[3][2] = z;
  if (!_depthAttr) _depthAttr = igDepthStateAttr::_instantiateRef();
  _depthAttr->setEnabled(true);
}

void qenUIAppearance::unsetDepth() {
  _matrix.m[3][2] = 0.0f;
  if (_depthAttr) _depthAttr->setEnabled(false);
}

float qenUIAppearance::getDepth() const { return _matrix.m[3][2]; }

void qenUIAppearance::setPos(float x, float y) {
  _matrix.m[3][0] = x;
  _matrix.m[3][1] = y;
}

int32_t qenUIAppearance::getX() const { return static_cast<int32_t>(_matrix.m[3][0]); }
int32_t qenUIAppearance::getY() const { return static_cast<int32_t>(_matrix.m[3][1]); }

void qenUIAppearance::setScale(float sx, float sy) {
  _scaleX = sx;
  _scaleY = sy;
  _matrix.m[0][0] = sx;
  _matrix.m[1][1] = sy;
}

void qenUIAppearance::getRotations(float& x, float& y, float& z) const {
  const float s = -_matrix.m[0][2];
  y = std::asin(s < -1.0f ? -1.0f : (s > 1.0f ? 1.0f : s));
  x = std::atan2(_matrix.m[1][2], _matrix.m[2][2]);
  z = std::atan2(_matrix.m[0][1], _matrix.m[0][0]);
}

namespace uiAppearance {
// Rotated images are smoothed, unless their texture already filters anisotropically.
void smoothRotatedTexture(qenUITextureInfo* info) {
  qenUITextureBindAttr* bind = info ? info->getTextureHeld() : nullptr;
  igTextureAttr* texture = bind ? bind->getTexture() : nullptr;
  if (!texture || texture->getMagnificationFilter() == kAnisotropicFilter) return;
  texture->setMagnificationFilter(kLinearFilter);
  texture->setMinificationFilter(kLinearFilter);
}
}  // namespace uiAppearance

void qenUIAppearance::rotateRadians(float x, float y, float z) {
  const igVec3f centre{static_cast<float>(_width) / 2.0f, static_cast<float>(_height) / 2.0f, 0.0f};
  _matrix = uiAppearance::rotationAbout(uiAppearance::rotationMatrix(x, y, z), centre);
  if (x != 0.0f || y != 0.0f || z != 0.0f) uiAppearance::smoothRotatedTexture(_textureInfo);
}

void qenUIAppearance::rotateRadiansAboutPoint(float angle, float px, float py, float pz) {
  _matrix = uiAppearance::rotationAbout(uiAppearance::rotationMatrix(0.0f, 0.0f, angle), {px, py, pz});
  if (angle != 0.0f) uiAppearance::smoothRotatedTexture(_textureInfo);
}

int32_t qenUIAppearance::addChild(qenUIAppearance* child, int32_t index) {
  if (!child) return -1;
  igSmartPointer<qenUIAppearance> hold(child);
  if (child->_parent) child->_parent->deleteChild(child);
  child->_parent = this;
  if (index == -1) return appendChild(child);
  insertChild(index, child);
  return index;
}

void qenUIAppearance::deleteChild(qenUIAppearance* child) {
  if (!child) return;
  child->_parent = nullptr;
  if (!removeChild(child))
    NETBASE_LOG(LogSevError, Log::UI, "qenUIAppearance::deleteChild tried to delete something that was not a child\n");
}

IG_IMPLEMENT_CLASS(qenUIClipAppearance, UI, IG_CONCRETE)
void qenUIClipAppearance::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(viewport).construct();
  IG_F(projection).construct();
}

void qenUIClipAppearance::setPos(float x, float y) {
  qenUIAppearance::setPos(x, y);
  if (!_viewport) return;
  _viewport->_x = static_cast<int32_t>(x);
  _viewport->_y = static_cast<int32_t>(y);
}

void qenUIClipAppearance::setSize(int32_t width, int32_t height) {
  // A negative size clips everything away.
  _width = std::max(width, 0);
  _height = std::max(height, 0);
  if (!_viewport) return;
  _viewport->_width = _width;
  _viewport->_height = _height;
}

IG_IMPLEMENT_CLASS(qenUICompoundAppearance, UI, IG_CONCRETE)
void qenUICompoundAppearance::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_canBeShared", k_canBeShared).def(false);
}

namespace uiAppearance {
// Over 65,536 vertices a 16-bit index would wrap onto the wrong quads.
constexpr int32_t kMax16BitVertices = 65536;
}  // namespace uiAppearance

void qenUICompoundAppearance::initializeGeometry(bool /*rotated*/) {
  if (_geometry || !_parent) return;
  qenUIObjectManager* manager = qenUIObjectManager::s_pInstance;
  qenUIObject* root = manager ? manager->getRoot() : nullptr;
  if (root && root->getAppearance() == _parent) return;

  auto* parentGeometry = igGeometryAttr::dynamicCast(_parent->getGeometry());
  igVertexArray* old = parentGeometry ? parentGeometry->getVertexArray() : nullptr;
  const int32_t n = old ? old->getVertexCount() : 0;
  igSmartPointer<igVertexArray> vertices = igVertexArray::_instantiateRef();
  vertices->configure(getQuadVertexFormat(), n + 4);
  const bool oldHasUVs = old && igVertexArray::getTextureCoordCount(old->getVertexFormat()) > 0;
  for (int32_t i = 0; i < n; ++i) {
    vertices->setPosition(i, old->getPosition(i));
    vertices->setTextureCoord(0, i, oldHasUVs ? old->getTextureCoord(0, i) : igVec2f{0.0f, 0.0f});
  }
  for (int32_t i = n; i < n + 4; ++i) {
    vertices->setPosition(i, {0.0f, 0.0f, 0.0f});
    vertices->setTextureCoord(0, i, {0.0f, 0.0f});
  }

  igSmartPointer<igGeometryAttr> attr(parentGeometry);
  if (!attr || attr->getPrimitiveType() != IG_PRIMITIVE_TRIANGLES) attr = igGeometryAttr::_instantiateRef();
  const int32_t quads = n / 4;
  attr->setPrimitives(IG_PRIMITIVE_TRIANGLES, 2 * quads + 2, 0);
  attr->setVertexRange(0, n + 4);
  attr->setVertexArray(vertices);

  igSmartPointer<igIndexArray> indices = igIndexArray::_instantiateRef();
  indices->configure(6 * (quads + 1), n + 4 > uiAppearance::kMax16BitVertices);
  const uint32_t pattern[6] = {0, 2, 1, 1, 2, 3};
  for (int32_t k = 0; k <= quads; ++k)
    for (int32_t j = 0; j < 6; ++j) indices->setIndex(6 * k + j, 4u * static_cast<uint32_t>(k) + pattern[j]);
  attr->setIndexArray(indices);

  _parent->setGeometryAttrs(attr, _parent->getWidth(), _parent->getHeight());
  _geometry = attr;
  _indexOffset = n;
}

void qenUICompoundAppearance::growParent(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (!_parent) return;
  _parent->_width = std::max(_parent->_width, x + width);
  _parent->_height = std::max(_parent->_height, y + height);
}

void qenUICompoundAppearance::setPos(float x, float y) {
  qenUIAppearance::setPos(x, y);
  if (!_geometry) initializeGeometry(false);
  growParent(static_cast<int32_t>(x), static_cast<int32_t>(y), _width, _height);
  if (auto* geometry = igGeometryAttr::dynamicCast(_geometry.get()))
    writeQuadPositions(geometry, x, y, x + static_cast<float>(_width), y + static_cast<float>(_height), _indexOffset);
}

void qenUICompoundAppearance::setSize(int32_t width, int32_t height) {
  growParent(getX(), getY(), width, height);
  qenUIAppearance::setSize(width, height, getX(), getY());
}

void qenUICompoundAppearance::setUVs(float u, float v, float u2, float v2, bool rotated) {
  // Merged quads carry their coordinates directly; a texture matrix would move every quad.
  _textureTransformState->setEnabled(false);
  auto* geometry = igGeometryAttr::dynamicCast(_geometry.get());
  if (!geometry) return;
  if (!geometry->getVertexArray() || geometry->getVertexArray()->getVertexCount() < 4) {
    igSmartPointer<igVertexArray> vertices = igVertexArray::_instantiateRef();
    vertices->configure(getQuadVertexFormat(), 4);
    geometry->setVertexArray(vertices);
  }
  writeQuadTexCoords(geometry, u, v2, u2, v, _indexOffset, rotated);
}

void qenUICompoundAppearance::setTextureInfo(qenUITextureInfo* info, bool sizeFromTexture) {
  if (!_parent) return;
  igSmartPointer<qenUITextureInfo> hold(info);
  _parent->setColor(0xFFFFFFFFu);
  if (qenUITextureInfo* parentInfo = _parent->getTextureInfo()) {
    parentInfo->getTexture();
    if (info) info->getTexture();
  }
  // Every quad merged into one parent shows the texture bound last.
  _parent->setTextureAttrs(info);
  if (sizeFromTexture) setSizeFromTextureInfo(info);
  setTextureUVs(info);
  _textureInfo = info;
}

IG_IMPLEMENT_CLASS(qenUIOutlineAppearance, UI, IG_CONCRETE)
void qenUIOutlineAppearance::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(lineAttributes).construct();
  IG_F(lines);
  IG_F(lineNode).construct();
}

void qenUIOutlineAppearance::userInstantiate(bool reset) {
  qenUIAppearance::userInstantiate(reset);
  if (!_lineAttributes) _lineAttributes = igAttrSet::_instantiateRef();
  if (!_lineNode) _lineNode = igGeometry::_instantiateRef();
}

void qenUIOutlineAppearance::userRelease() {
  if (_lineAttributes && _geometryTransform) _geometryTransform->removeChild(_lineAttributes);
  _lineAttributes = nullptr;
  qenUIAppearance::userRelease();
}

void qenUIOutlineAppearance::initializeGeometry(bool rotated) {
  if (_lines) return;
  qenUIAppearance::initializeGeometry(rotated);
  _lines = igGeometryAttr::_instantiateRef();
  _lines->setPrimitives(IG_PRIMITIVE_LINES, 4, 0);
  igSmartPointer<igIndexArray> indices = igIndexArray::_instantiateRef();
  indices->configure(8, false);
  const uint32_t corners[8] = {0, 1, 1, 3, 3, 2, 2, 0};
  for (int32_t i = 0; i < 8; ++i) indices->setIndex(i, corners[i]);
  _lines->setIndexArray(indices);
  if (igGeometryAttr* quad = _geometryNode ? _geometryNode->getGeometryAttr(0) : nullptr)
    _lines->setVertexArray(quad->getVertexArray());
  _lineAttributes->appendChild(_lineNode);
  _lineNode->attachAttr(_lines);
  _geometryTransform->appendChild(_lineAttributes);
}

void qenUIOutlineAppearance::setSize(int32_t width, int32_t height) {
  qenUIAppearance::setSize(width, height);
  if (!_lines) initializeGeometry(false);
  // The lines follow the resized quad.
  if (auto* quad = igGeometryAttr::dynamicCast(_geometry.get())) _lines->setVertexArray(quad->getVertexArray());
}

void qenUIOutlineAppearance::setOutlineColor(uint32_t colour) {
  if (!_geometry) initializeGeometry(false);
  igSmartPointer<igColorAttr> attr = igColorAttr::_instantiateRef();
  attr->setColor(uiAppearance::byteToUnit(colour, 0), uiAppearance::byteToUnit(colour, 8),
                 uiAppearance::byteToUnit(colour, 16), 1.0f);
  _lineAttributes->attachAttr(attr);
}

IG_IMPLEMENT_CLASS(qenUIStencilAppearance, UI, IG_CONCRETE)
void qenUIStencilAppearance::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(childAttrSet).construct();
}

void qenUIStencilAppearance::userInstantiate(bool reset) {
  qenUIAppearance::userInstantiate(reset);
  if (!_childAttrSet) _childAttrSet = igAttrSet::_instantiateRef();
  if (indexOfChild(_childAttrSet) < 0) appendChild(_childAttrSet);
  if (_childAttrSet->getAttrCount() > 0) return;  // made once

  igSmartPointer<igStencilStateAttr> stencilOn = igStencilStateAttr::_instantiateRef();
  stencilOn->setEnabled(true);
  _childAttrSet->attachAttr(stencilOn);
  _attributes->attachAttr(stencilOn);

  // Children pass only where the mask wrote 1 and leave the stencil as it is.
  igSmartPointer<igStencilFunctionAttr> test = igStencilFunctionAttr::_instantiateRef();
  test->setReference(1);
  test->setMask(0xFFFFFFFFu);
  test->setWriteMask(0xFFFFFFFFu);
  test->setFunction(kCompareEqual);
  test->setFailOperation(kStencilKeep);
  test->setDepthFailOperation(kStencilKeep);
  test->setPassOperation(kStencilKeep);
  _childAttrSet->attachAttr(test);

  // The own quad writes 1 wherever it draws, and the alpha test lets it draw only where the
  // texture is fully opaque.
  igSmartPointer<igStencilFunctionAttr> write = igStencilFunctionAttr::_instantiateRef();
  write->setReference(1);
  write->setMask(0xFFFFFFFFu);
  write->setWriteMask(0xFFFFFFFFu);
  write->setFunction(kCompareAlways);
  write->setFailOperation(kStencilReplace);
  write->setDepthFailOperation(kStencilReplace);
  write->setPassOperation(kStencilReplace);
  _attributes->attachAttr(write);
  igSmartPointer<igAlphaFunctionAttr> alphaTest = igAlphaFunctionAttr::_instantiateRef();
  alphaTest->setFunction(kCompareEqual);
  alphaTest->setReference(1.0f);
  _attributes->attachAttr(alphaTest);
  igSmartPointer<igAlphaStateAttr> alphaOn = igAlphaStateAttr::_instantiateRef();
  alphaOn->setEnabled(true);
  _attributes->attachAttr(alphaOn);
}

void qenUIStencilAppearance::userRelease() {
  qenUIAppearance::userRelease();
  if (_childAttrSet) {
    // The children hang under the set, not under us: they must not point back either.
    for (int32_t i = 0; i < _childAttrSet->getChildCount(); ++i)
      if (auto* child = qenUIAppearance::dynamicCast(_childAttrSet->getChild(i)); child && child->getParent() == this)
        child->setParent(nullptr);
    removeChild(_childAttrSet);
  }
  _childAttrSet = nullptr;
}

int32_t qenUIStencilAppearance::addChild(qenUIAppearance* child, int32_t index) {
  if (!child || !_childAttrSet) return -1;
  igSmartPointer<qenUIAppearance> hold(child);
  if (qenUIAppearance* parent = child->getParent()) parent->deleteChild(child);
  child->setParent(this);
  if (index == -1) return _childAttrSet->appendChild(child);
  _childAttrSet->insertChild(index, child);
  return index;
}

void qenUIStencilAppearance::deleteChild(qenUIAppearance* child) {
  if (!child) return;
  child->setParent(nullptr);
  if (_childAttrSet) _childAttrSet->removeChild(child);
}

}  // namespace Zez::Qen
