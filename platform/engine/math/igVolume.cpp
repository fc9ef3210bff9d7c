#include "platform/engine/math/igVolume.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igVolume, igCore, IG_ABSTRACT)
IG_NO_FIELDS(igVolume)

IG_IMPLEMENT_CLASS(igAABox, igCore, IG_CONCRETE)

void igAABox::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(min);
  IG_F(max);
}

IG_IMPLEMENT_CLASS(igSphere, igCore, IG_CONCRETE)

void igSphere::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(center);
  IG_F(radius).def(0.0f);
}

bool igAABox::contains(const igVec3f& p) const {
  return p.x >= _min.x && p.x <= _max.x && p.y >= _min.y && p.y <= _max.y && p.z >= _min.z && p.z <= _max.z;
}

void igAABox::getBoundingSphere(igVec3f& center, float& radius) const {
  center = getCenter();
  radius = getHalfExtents().length();
}

void igAABox::transform(const igMatrix44f& matrix) {
  // The box around the eight transformed corners.
  igVec3f lo{}, hi{};
  for (int i = 0; i < 8; ++i) {
    const igVec3f corner{(i & 1) ? _max.x : _min.x, (i & 2) ? _max.y : _min.y, (i & 4) ? _max.z : _min.z};
    const igVec3f p = matrix.transformPoint(corner);
    if (i == 0) {
      lo = hi = p;
      continue;
    }
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  _min = lo;
  _max = hi;
}

bool igSphere::contains(const igVec3f& p) const { return (p - _center).lengthSquared() <= _radius * _radius; }

void igSphere::getBoundingSphere(igVec3f& center, float& radius) const {
  center = _center;
  radius = _radius;
}

void igSphere::transform(const igMatrix44f& matrix) {
  _center = matrix.transformPoint(_center);
  // A non-uniform scale stretches the sphere; the largest axis scale keeps it enclosing.
  const float sx = matrix.transformVector({1.0f, 0.0f, 0.0f}).length();
  const float sy = matrix.transformVector({0.0f, 1.0f, 0.0f}).length();
  const float sz = matrix.transformVector({0.0f, 0.0f, 1.0f}).length();
  _radius *= std::max({sx, sy, sz});
}

void igAABox::makeEmpty() {
  _min = {1.0f, 1.0f, 1.0f};
  _max = {-1.0f, -1.0f, -1.0f};
}

void igAABox::extendBy(const igVec3f& p) {
  if (isEmpty()) {
    _min = _max = p;
    return;
  }
  _min = {std::min(_min.x, p.x), std::min(_min.y, p.y), std::min(_min.z, p.z)};
  _max = {std::max(_max.x, p.x), std::max(_max.y, p.y), std::max(_max.z, p.z)};
}

void igAABox::extendBy(const igAABox& box) {
  if (box.isEmpty()) return;
  extendBy(box._min);
  extendBy(box._max);
}

}  // namespace Core
}  // namespace Zez
