#include "GameModel/navigation/cNavPosition.h"

#include <cmath>

#include "GameModel/navigation/qenNavMesh.h"

namespace Zez::Qen {

namespace navPosition {
float scaleOf(const qenNavMesh* mesh) { return mesh != nullptr ? mesh->getScale() : 1.0f; }
}  // namespace navPosition

igVec3f cNavPosition::getPosition(const qenNavMesh* mesh) const {
  const float scale = navPosition::scaleOf(mesh);
  return igVec3f{static_cast<float>(x) / scale, 0.0f, static_cast<float>(y) / scale};
}

igVec2f cNavPosition::getPosition2D(const qenNavMesh* mesh) const {
  const float scale = navPosition::scaleOf(mesh);
  return igVec2f{static_cast<float>(x) / scale, static_cast<float>(y) / scale};
}

igVec3f cNavPosition::getPositionWithHeight(qenNavMesh* mesh) const {
  const float scale = navPosition::scaleOf(mesh);
  const float height = mesh != nullptr ? mesh->heightAtPositionF(*this) : 0.0f;
  return igVec3f{static_cast<float>(x) / scale, height, static_cast<float>(y) / scale};
}

igVec3f cNavPosition::getPositionWithPrecisionAndHeight(qenNavMesh* mesh, const igVec2f& precision) const {
  const float scale = navPosition::scaleOf(mesh);
  const float height = mesh != nullptr ? mesh->heightAtPositionF(*this) : 0.0f;
  return igVec3f{static_cast<float>(x) / scale + precision.x, height, static_cast<float>(y) / scale + precision.y};
}

void cNavPosition::setPosition(const igVec3f& p, const qenNavMesh* mesh) {
  const float scale = navPosition::scaleOf(mesh);
  x = static_cast<int32_t>(p.x * scale);
  y = static_cast<int32_t>(p.z * scale);
}

void cNavPosition::setPosition(const igVec2f& p, const qenNavMesh* mesh) {
  const float scale = navPosition::scaleOf(mesh);
  x = static_cast<int32_t>(p.x * scale);
  y = static_cast<int32_t>(p.y * scale);
}

igVec2f cNavPosition::setPositionGetPrecision(const igVec2f& p, const qenNavMesh* mesh) {
  const float scale = navPosition::scaleOf(mesh);
  const float fx = p.x * scale;
  const float fy = p.y * scale;
  x = static_cast<int32_t>(fx);
  y = static_cast<int32_t>(fy);
  return igVec2f{fx - static_cast<float>(x), fy - static_cast<float>(y)};
}

void cNavPosition::add(const igVec3f& offset, qenNavMesh* mesh) {
  const float scale = navPosition::scaleOf(mesh);
  const float nx = static_cast<float>(x) + offset.x / scale;
  const float ny = static_cast<float>(y) + offset.z / scale;
  cell = mesh != nullptr ? mesh->getCellForEndOfLine(*this, nx, ny) : -1;
  x = static_cast<int32_t>(nx);
  y = static_cast<int32_t>(ny);
}

int64_t cNavPosition::distance2(const qenNavMesh* mesh, const cNavPosition& o) const {
  const float scale = navPosition::scaleOf(mesh);
  const float dx = static_cast<float>(x) / scale - static_cast<float>(o.x) / scale;
  const float dy = static_cast<float>(y) / scale - static_cast<float>(o.y) / scale;
  return static_cast<int64_t>(dx * dx + dy * dy);
}

int64_t cNavPosition::distance(const qenNavMesh* mesh, const cNavPosition& o) const {
  return static_cast<int64_t>(std::sqrt(static_cast<float>(distance2(mesh, o))));
}

}  // namespace Zez::Qen
