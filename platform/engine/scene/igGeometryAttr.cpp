#include "platform/engine/scene/igGeometryAttr.h"

#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/device/igVisualContext.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igDrawableAttr, igCore, IG_ABSTRACT)
IG_NO_FIELDS(igDrawableAttr)

IG_IMPLEMENT_CLASS(igGeometryAttr, igCore, IG_CONCRETE, IG_DEPENDS(igVertexArray, igIndexArray, igIntList))
void igGeometryAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(vertexArray);
  IG_F(indexArray);
  IG_F(primitiveType).def(int32_t{IG_PRIMITIVE_TRIANGLES});
  IG_F(primitiveCount).def(0);
  IG_F(offset).def(0);
  IG_F(vertexRangeStart).def(0);
  IG_F(vertexRangeCount).def(0);
  IG_F(primitiveLengths);
  IG_F(deviceBound).def(false).transient();
}

void igGeometryAttr::setPrimitives(int32_t type, int32_t count, int32_t offset) {
  _primitiveType = type;
  _primitiveCount = count;
  _offset = offset;
}

void igGeometryAttr::setVertexRange(int32_t start, int32_t count) {
  _vertexRangeStart = start;
  _vertexRangeCount = count;
}

int32_t igGeometryAttr::getVertexCountFor(int32_t type, int32_t primitives) {
  if (primitives <= 0) return 0;
  switch (type) {
    case IG_PRIMITIVE_POINTS:
      return primitives;
    case IG_PRIMITIVE_LINES:
      return primitives * 2;
    case IG_PRIMITIVE_LINE_STRIP:
      return primitives + 1;
    case IG_PRIMITIVE_TRIANGLES:
      return primitives * 3;
    case IG_PRIMITIVE_TRIANGLE_STRIP:
    case IG_PRIMITIVE_TRIANGLE_FAN:
      return primitives + 2;
    default:
      return 0;
  }
}

void igGeometryAttr::apply(igVisualContext* context) {
  if (context) context->drawGeometry(this);
}

IG_IMPLEMENT_CLASS(igGeometryAttrList, igCore, IG_CONCRETE | IG_ELEMENT(igGeometryAttr))
IG_NO_FIELDS(igGeometryAttrList)

IG_IMPLEMENT_CLASS(igDisplayListAttr, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE, IG_DEPENDS(igAttrList))
void igDisplayListAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(attrList).construct();
}

void igDisplayListAttr::append(igAttr* attr) {
  if (!attr) return;
  if (!_attrList) _attrList = igAttrList::_instantiateRef();
  _attrList->append(attr);
}

void igDisplayListAttr::removeAll() {
  if (_attrList) _attrList->removeAll();
}

void igDisplayListAttr::apply(igVisualContext* context) {
  if (!context || !_attrList) return;
  for (int32_t i = 0; i < _attrList->getCount(); ++i)
    if (auto* attr = igVisualAttribute::dynamicCast(_attrList->get(i))) attr->apply(context);
}

namespace vertexArrayHelper {

// Corners of every triangle the attribute draws, as vertex numbers.
std::vector<uint32_t> triangleCorners(const igGeometryAttr* g) {
  std::vector<uint32_t> out;
  const igVertexArray* va = g->getVertexArray();
  igIndexArray* ia = g->getIndexArray();
  if (!va) return out;
  const int32_t available = ia ? ia->getIndexCount() : va->getVertexCount();
  auto corner = [&](int32_t k) -> int64_t {
    const int32_t at = g->getOffset() + k;
    if (at < 0 || at >= available) return -1;
    const uint32_t v = ia ? ia->getIndex(at) : static_cast<uint32_t>(at);
    return v < static_cast<uint32_t>(va->getVertexCount()) ? static_cast<int64_t>(v) : -1;
  };
  auto add = [&](int32_t a, int32_t b, int32_t c) {
    const int64_t x = corner(a), y = corner(b), z = corner(c);
    if (x < 0 || y < 0 || z < 0) return;
    out.push_back(static_cast<uint32_t>(x));
    out.push_back(static_cast<uint32_t>(y));
    out.push_back(static_cast<uint32_t>(z));
  };
  const int32_t n = g->getPrimitiveCount();
  for (int32_t i = 0; i < n; ++i) {
    switch (g->getPrimitiveType()) {
      case IG_PRIMITIVE_TRIANGLES:
        add(3 * i, 3 * i + 1, 3 * i + 2);
        break;
      case IG_PRIMITIVE_TRIANGLE_STRIP:
        if (i % 2 == 0)
          add(i, i + 1, i + 2);
        else
          add(i + 1, i, i + 2);
        break;
      case IG_PRIMITIVE_TRIANGLE_FAN:
        add(0, i + 1, i + 2);
        break;
      default:
        return out;
    }
  }
  return out;
}

}  // namespace vertexArrayHelper

bool igVertexArrayHelper::reindexTriangles(igGeometryAttr* g) {
  if (!g || g->getIndexArray() || g->getPrimitiveType() != IG_PRIMITIVE_TRIANGLES || !g->getVertexArray()) return false;
  igVertexArray* va = g->getVertexArray();
  const uint32_t format = va->getVertexFormat();
  const int32_t first = std::max(0, g->getOffset());
  const int32_t used = std::min(va->getVertexCount() - first, g->getPrimitiveCount() * 3);
  if (used <= 0) return false;
  // Vertices compare by every component's bytes.
  auto key = [&](int32_t i) {
    std::string k;
    auto put = [&k](const void* p, size_t n) { k.append(static_cast<const char*>(p), n); };
    const igVec3f p = va->getPosition(i), nrm = va->getNormal(i), b = va->getBinormal(i), t = va->getTangent(i);
    const uint32_t c = va->getColor(i);
    put(&p, sizeof p);
    put(&nrm, sizeof nrm);
    put(&c, sizeof c);
    put(&b, sizeof b);
    put(&t, sizeof t);
    for (int32_t s = 0; s < igVertexArray::getTextureCoordCount(format); ++s) {
      const igVec2f uv = va->getTextureCoord(s, i);
      put(&uv, sizeof uv);
    }
    for (int32_t w = 0; w < igVertexArray::getBlendWeightCount(format); ++w) {
      const float v = va->getBlendWeight(i, w);
      put(&v, sizeof v);
    }
    for (int32_t w = 0; w < igVertexArray::getBlendIndexCount(format); ++w) {
      const uint8_t v = va->getBlendIndex(i, w);
      put(&v, sizeof v);
    }
    return k;
  };
  std::unordered_map<std::string, int32_t> seen;
  std::vector<int32_t> unique;
  std::vector<uint32_t> indices;
  indices.reserve(static_cast<size_t>(used));
  for (int32_t i = first; i < first + used; ++i) {
    auto [it, added] = seen.emplace(key(i), static_cast<int32_t>(unique.size()));
    if (added) unique.push_back(i);
    indices.push_back(static_cast<uint32_t>(it->second));
  }
  auto packed = igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate());
  if (!packed->configure(format, static_cast<int32_t>(unique.size()))) return false;
  for (size_t i = 0; i < unique.size(); ++i)
    igVertexArray::copyVertex(packed.get(), static_cast<int32_t>(i), va, unique[i], format);
  auto ia = igSmartPointer<igIndexArray>::adopt(igIndexArray::_instantiate());
  if (!ia->configure(static_cast<int32_t>(indices.size()), unique.size() > 0xFFFF)) return false;
  for (size_t i = 0; i < indices.size(); ++i) ia->setIndex(static_cast<int32_t>(i), indices[i]);
  g->setVertexArray(packed.get());
  g->setIndexArray(ia.get());
  g->setOffset(0);
  g->setVertexRange(0, static_cast<int32_t>(unique.size()));
  return true;
}

bool igVertexArrayHelper::createNormals(igGeometryAttr* g) {
  if (!g || !g->getVertexArray()) return false;
  igVertexArray* va = g->getVertexArray();
  if (!(va->getVertexFormat() & IG_VERTEX_POSITION)) return false;
  const std::vector<uint32_t> corners = vertexArrayHelper::triangleCorners(g);
  if (corners.empty()) return false;
  std::vector<igVec3f> sums(static_cast<size_t>(va->getVertexCount()));
  for (size_t t = 0; t + 2 < corners.size(); t += 3) {
    const igVec3f a = va->getPosition(static_cast<int32_t>(corners[t]));
    const igVec3f b = va->getPosition(static_cast<int32_t>(corners[t + 1]));
    const igVec3f c = va->getPosition(static_cast<int32_t>(corners[t + 2]));
    const igVec3f n = (b - a).cross(c - a);  // area-weighted
    for (size_t k = 0; k < 3; ++k) sums[corners[t + k]] += n;
  }
  if (!va->setVertexFormat(va->getVertexFormat() | IG_VERTEX_NORMAL)) return false;
  for (size_t i = 0; i < sums.size(); ++i) va->setNormal(static_cast<int32_t>(i), sums[i].normalized());
  return true;
}

}  // namespace Core
}  // namespace Zez
