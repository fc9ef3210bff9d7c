#include "platform/engine/scene/igVertexArray.h"

#include <algorithm>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez {
inline namespace Core {

namespace vertexArray {

// Per-vertex element counts of each list under a format.
struct Layout {
  int32_t positions, normals, colors, texCoords, blendWeights, blendIndices, binormals, tangents, pointSprites,
      spriteRadians;
};

Layout layoutOf(uint32_t format) {
  return {format & IG_VERTEX_POSITION ? 1 : 0,        format & IG_VERTEX_NORMAL ? 1 : 0,
          format & IG_VERTEX_COLOR ? 1 : 0,           igVertexArray::getTextureCoordCount(format),
          igVertexArray::getBlendWeightCount(format), igVertexArray::getBlendIndexCount(format),
          format & IG_VERTEX_BINORMAL ? 1 : 0,        format & IG_VERTEX_TANGENT ? 1 : 0,
          igVertexArray::getPointSpriteCount(format), format & IG_VERTEX_SPRITE_RADIANS ? 1 : 0};
}

// Brings a per-set list to `sets` sets of `count` elements, keeping what both layouts have.
template <class L>
bool refit(igSmartPointer<L>& list, int32_t oldSets, int32_t oldCount, int32_t sets, int32_t count) {
  using T = typename L::value_type;
  if (sets == 0) {
    list = nullptr;
    return true;
  }
  auto fresh = igSmartPointer<L>::adopt(L::_instantiate());
  if (!fresh || !fresh->setCount(sets * count)) return false;
  if (list && list->getCount() == oldSets * oldCount) {
    const int32_t keepSets = std::min(sets, oldSets), keep = std::min(count, oldCount);
    for (int32_t s = 0; s < keepSets; ++s)
      for (int32_t i = 0; i < keep; ++i) fresh->set(s * count + i, list->get(s * oldCount + i));
  }
  (void)sizeof(T);
  list = fresh;
  return true;
}

}  // namespace vertexArray

IG_IMPLEMENT_CLASS(igVertexArray, igCore, IG_CONCRETE,
                   IG_DEPENDS(igVec3fList, igUnsignedIntList, igVec2fList, igFloatList, igUnsignedCharList))
void igVertexArray::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(vertexFormat).def(kDefaultFormat);
  IG_F(vertexCount).def(0);
  IG_F(positions);
  IG_F(normals);
  IG_F(colors);
  IG_F(texCoords);
  IG_F(blendWeights);
  IG_F(blendIndices);
  IG_F(binormals);
  IG_F(tangents);
  IG_F(pointSpriteCoords);
  IG_F(spriteRadians);
}

uint32_t igVertexArray::getVertexSize(uint32_t format) {
  const auto l = vertexArray::layoutOf(format);
  return 12u * (l.positions + l.normals + l.binormals + l.tangents) + 4u * l.colors + 4u * l.blendWeights +
         1u * l.blendIndices + 8u * l.texCoords + 4u * l.pointSprites + 4u * l.spriteRadians;
}

bool igVertexArray::configure(uint32_t format, int32_t count) {
  if (count < 0 || count > kMaxVertices) return false;
  _positions = _normals = _binormals = _tangents = nullptr;
  _colors = nullptr;
  _texCoords = nullptr;
  _blendWeights = _pointSpriteCoords = _spriteRadians = nullptr;
  _blendIndices = nullptr;
  _vertexFormat = format;
  _vertexCount = 0;
  if (!resize(count)) return false;
  for (int32_t i = 0; i < count && _colors; ++i) _colors->set(i, 0xFFFFFFFFu);
  return true;
}

bool igVertexArray::fitLists() {
  using namespace vertexArray;
  // The count becomes what every list the format needs can hold (a missing list holds none),
  // so a file never makes the array larger than the data it carried; each list is then laid
  // out for that count, keeping its sets where its length showed them.
  const Layout l = layoutOf(_vertexFormat);
  int32_t n = std::max(0, _vertexCount);
  auto held = [](const igDataList* list, int32_t sets) { return list ? list->getCount() / sets : 0; };
  auto limit = [&](const igDataList* list, int32_t sets) {
    if (sets > 0) n = std::min(n, held(list, sets));
  };
  limit(_positions.get(), l.positions);
  limit(_normals.get(), l.normals);
  limit(_colors.get(), l.colors);
  limit(_texCoords.get(), l.texCoords);
  limit(_blendWeights.get(), l.blendWeights);
  limit(_blendIndices.get(), l.blendIndices);
  limit(_binormals.get(), l.binormals);
  limit(_tangents.get(), l.tangents);
  limit(_pointSpriteCoords.get(), l.pointSprites);
  limit(_spriteRadians.get(), l.spriteRadians);
  _vertexCount = n;
  auto fit = [&](auto& list, int32_t sets) {
    if (sets == 0) {
      list = nullptr;
      return true;
    }
    if (list && list->getCount() == sets * n) return true;
    return refit(list, sets, held(list.get(), sets), sets, n);
  };
  return fit(_positions, l.positions) && fit(_normals, l.normals) && fit(_colors, l.colors) &&
         fit(_texCoords, l.texCoords) && fit(_blendWeights, l.blendWeights) && fit(_blendIndices, l.blendIndices) &&
         fit(_binormals, l.binormals) && fit(_tangents, l.tangents) && fit(_pointSpriteCoords, l.pointSprites) &&
         fit(_spriteRadians, l.spriteRadians);
}

bool igVertexArray::resize(int32_t count) {
  using namespace vertexArray;
  if (count < 0 || count > kMaxVertices) return false;
  const Layout l = layoutOf(_vertexFormat);
  const int32_t old = _vertexCount;
  const bool ok =
      refit(_positions, l.positions, old, l.positions, count) && refit(_normals, l.normals, old, l.normals, count) &&
      refit(_colors, l.colors, old, l.colors, count) && refit(_texCoords, l.texCoords, old, l.texCoords, count) &&
      refit(_blendWeights, l.blendWeights, old, l.blendWeights, count) &&
      refit(_blendIndices, l.blendIndices, old, l.blendIndices, count) &&
      refit(_binormals, l.binormals, old, l.binormals, count) && refit(_tangents, l.tangents, old, l.tangents, count) &&
      refit(_pointSpriteCoords, l.pointSprites, old, l.pointSprites, count) &&
      refit(_spriteRadians, l.spriteRadians, old, l.spriteRadians, count);
  if (ok) _vertexCount = count;
  return ok;
}

bool igVertexArray::setVertexFormat(uint32_t format) {
  using namespace vertexArray;
  const Layout o = layoutOf(_vertexFormat), l = layoutOf(format);
  const int32_t n = _vertexCount;
  const bool hadColors = o.colors != 0;
  const bool ok = refit(_positions, o.positions, n, l.positions, n) && refit(_normals, o.normals, n, l.normals, n) &&
                  refit(_colors, o.colors, n, l.colors, n) && refit(_texCoords, o.texCoords, n, l.texCoords, n) &&
                  refit(_blendWeights, o.blendWeights, n, l.blendWeights, n) &&
                  refit(_blendIndices, o.blendIndices, n, l.blendIndices, n) &&
                  refit(_binormals, o.binormals, n, l.binormals, n) && refit(_tangents, o.tangents, n, l.tangents, n) &&
                  refit(_pointSpriteCoords, o.pointSprites, n, l.pointSprites, n) &&
                  refit(_spriteRadians, o.spriteRadians, n, l.spriteRadians, n);
  if (!ok) return false;
  _vertexFormat = format;
  if (!hadColors && _colors)
    for (int32_t i = 0; i < n; ++i) _colors->set(i, 0xFFFFFFFFu);
  return true;
}

igVec3f igVertexArray::getPosition(int32_t i) const { return _positions ? _positions->get(i) : igVec3f{}; }
void igVertexArray::setPosition(int32_t i, const igVec3f& v) {
  if (_positions) _positions->set(i, v);
}
igVec3f igVertexArray::getNormal(int32_t i) const { return _normals ? _normals->get(i) : igVec3f{}; }
void igVertexArray::setNormal(int32_t i, const igVec3f& v) {
  if (_normals) _normals->set(i, v);
}
uint32_t igVertexArray::getColor(int32_t i) const { return _colors ? _colors->get(i) : 0xFFFFFFFFu; }
void igVertexArray::setColor(int32_t i, uint32_t argb) {
  if (_colors) _colors->set(i, argb);
}
igVec3f igVertexArray::getBinormal(int32_t i) const { return _binormals ? _binormals->get(i) : igVec3f{}; }
void igVertexArray::setBinormal(int32_t i, const igVec3f& v) {
  if (_binormals) _binormals->set(i, v);
}
igVec3f igVertexArray::getTangent(int32_t i) const { return _tangents ? _tangents->get(i) : igVec3f{}; }
void igVertexArray::setTangent(int32_t i, const igVec3f& v) {
  if (_tangents) _tangents->set(i, v);
}

igVec2f igVertexArray::getTextureCoord(int32_t set, int32_t i) const {
  if (!_texCoords || set < 0 || set >= getTextureCoordCount(_vertexFormat) || i < 0 || i >= _vertexCount) return {};
  return _texCoords->get(set * _vertexCount + i);
}
void igVertexArray::setTextureCoord(int32_t set, int32_t i, const igVec2f& v) {
  if (!_texCoords || set < 0 || set >= getTextureCoordCount(_vertexFormat) || i < 0 || i >= _vertexCount) return;
  _texCoords->set(set * _vertexCount + i, v);
}
float igVertexArray::getBlendWeight(int32_t i, int32_t k) const {
  if (!_blendWeights || k < 0 || k >= getBlendWeightCount(_vertexFormat) || i < 0 || i >= _vertexCount) return 0.0f;
  return _blendWeights->get(k * _vertexCount + i);
}
void igVertexArray::setBlendWeight(int32_t i, int32_t k, float w) {
  if (!_blendWeights || k < 0 || k >= getBlendWeightCount(_vertexFormat) || i < 0 || i >= _vertexCount) return;
  _blendWeights->set(k * _vertexCount + i, w);
}
uint8_t igVertexArray::getBlendIndex(int32_t i, int32_t k) const {
  if (!_blendIndices || k < 0 || k >= getBlendIndexCount(_vertexFormat) || i < 0 || i >= _vertexCount) return 0;
  return _blendIndices->get(k * _vertexCount + i);
}
void igVertexArray::setBlendIndex(int32_t i, int32_t k, uint8_t index) {
  if (!_blendIndices || k < 0 || k >= getBlendIndexCount(_vertexFormat) || i < 0 || i >= _vertexCount) return;
  _blendIndices->set(k * _vertexCount + i, index);
}

bool igVertexArray::copyVertex(igVertexArray* target, int32_t ti, const igVertexArray* source, int32_t si,
                               uint32_t format) {
  if (!target || !source || ti < 0 || ti >= target->_vertexCount || si < 0 || si >= source->_vertexCount) return false;
  const uint32_t tf = target->_vertexFormat & format;
  const uint32_t sf = source->_vertexFormat;
  if (tf & IG_VERTEX_POSITION) target->setPosition(ti, sf & IG_VERTEX_POSITION ? source->getPosition(si) : igVec3f{});
  if (tf & IG_VERTEX_NORMAL) target->setNormal(ti, sf & IG_VERTEX_NORMAL ? source->getNormal(si) : igVec3f{});
  if (tf & IG_VERTEX_COLOR) target->setColor(ti, sf & IG_VERTEX_COLOR ? source->getColor(si) : 0xFFFFFFFFu);
  if (tf & IG_VERTEX_BINORMAL) target->setBinormal(ti, sf & IG_VERTEX_BINORMAL ? source->getBinormal(si) : igVec3f{});
  if (tf & IG_VERTEX_TANGENT) target->setTangent(ti, sf & IG_VERTEX_TANGENT ? source->getTangent(si) : igVec3f{});
  for (int32_t s = 0; s < getTextureCoordCount(tf); ++s) target->setTextureCoord(s, ti, source->getTextureCoord(s, si));
  for (int32_t k = 0; k < getBlendWeightCount(tf); ++k) target->setBlendWeight(ti, k, source->getBlendWeight(si, k));
  for (int32_t k = 0; k < getBlendIndexCount(tf); ++k) target->setBlendIndex(ti, k, source->getBlendIndex(si, k));
  return true;
}

bool igVertexArray::beginEditComponent(igComponentEditInfo& info) {
  info.data = nullptr;
  if (info.first < 0 || info.count < 0 || info.first > _vertexCount || info.count > _vertexCount - info.first)
    return false;
  auto open = [&](igDataList* list, int32_t sets) {
    if (!list || info.unit < 0 || info.unit >= sets) return false;
    info.elementSize = list->elementSize();
    info.data = static_cast<char*>(list->getData()) +
                static_cast<size_t>(info.unit * _vertexCount + info.first) * info.elementSize;
    return true;
  };
  switch (info.component) {
    case IG_VERTEX_COMPONENT_POSITION:
      return open(_positions.get(), 1);
    case IG_VERTEX_COMPONENT_NORMAL:
      return open(_normals.get(), 1);
    case IG_VERTEX_COMPONENT_COLOR:
      return open(_colors.get(), 1);
    case IG_VERTEX_COMPONENT_TEXCOORD:
      return open(_texCoords.get(), getTextureCoordCount(_vertexFormat));
    case IG_VERTEX_COMPONENT_BLEND_WEIGHT:
      return open(_blendWeights.get(), getBlendWeightCount(_vertexFormat));
    case IG_VERTEX_COMPONENT_BLEND_INDEX:
      return open(_blendIndices.get(), getBlendIndexCount(_vertexFormat));
    case IG_VERTEX_COMPONENT_BINORMAL:
      return open(_binormals.get(), 1);
    case IG_VERTEX_COMPONENT_TANGENT:
      return open(_tangents.get(), 1);
    case IG_VERTEX_COMPONENT_POINT_SPRITE:
      return open(_pointSpriteCoords.get(), getPointSpriteCount(_vertexFormat));
    case IG_VERTEX_COMPONENT_SPRITE_RADIANS:
      return open(_spriteRadians.get(), 1);
  }
  return false;
}

void igVertexArray::endEditComponent(igComponentEditInfo& info) { info.data = nullptr; }

void igVertexArray::postFileRead() {
  igObject::postFileRead();
  if (_vertexCount < 0 || _vertexCount > kMaxVertices) _vertexCount = 0;
  fitLists();
}

IG_IMPLEMENT_CLASS(igVertexArrayList, igCore, IG_CONCRETE | IG_ELEMENT(igVertexArray))
IG_NO_FIELDS(igVertexArrayList)

IG_IMPLEMENT_CLASS(igIndexArray, igCore, IG_CONCRETE, IG_DEPENDS(igUnsignedShortList, igUnsignedIntList))
void igIndexArray::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(indices32).def(false);
  IG_F(data16);
  IG_F(data32);
}

bool igIndexArray::configure(int32_t count, bool use32Bits) {
  if (count < 0 || count > kMaxIndices) return false;
  _indices32 = use32Bits;
  _data16 = nullptr;
  _data32 = nullptr;
  return resize(count);
}

int32_t igIndexArray::getIndexCount() const {
  if (_indices32) return _data32 ? _data32->getCount() : 0;
  return _data16 ? _data16->getCount() : 0;
}

bool igIndexArray::resize(int32_t count) {
  if (count < 0 || count > kMaxIndices) return false;
  if (_indices32) {
    if (!_data32) _data32 = igUnsignedIntList::_instantiateRef();
    return _data32->setCount(count);
  }
  if (!_data16) _data16 = igUnsignedShortList::_instantiateRef();
  return _data16->setCount(count);
}

uint32_t igIndexArray::getIndex(int32_t i) const {
  if (_indices32) return _data32 ? _data32->get(i) : 0;
  return _data16 ? _data16->get(i) : 0;
}

void igIndexArray::setIndex(int32_t i, uint32_t value) {
  if (_indices32) {
    if (_data32) _data32->set(i, value);
  } else if (_data16) {
    _data16->set(i, static_cast<uint16_t>(value));
  }
}

void* igIndexArray::getData() {
  if (_indices32) return _data32 ? _data32->getData() : nullptr;
  return _data16 ? _data16->getData() : nullptr;
}

}  // namespace Core
}  // namespace Zez
