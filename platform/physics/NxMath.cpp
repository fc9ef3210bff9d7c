#include <cmath>

#include "platform/physics/NxFoundation.h"

NxReal NxVec3::magnitude() const { return std::sqrt(x * x + y * y + z * z); }

NxMat33 NxMat33::operator*(const NxMat33& o) const {
  NxMat33 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
  return r;
}

NxMat33 NxMat33::transposed() const {
  NxMat33 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = m[j][i];
  return r;
}

NxReal NxMat33::determinant() const {
  return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

bool NxMat33::getInverse(NxMat33& out) const {
  const NxReal det = determinant();
  if (det == 0 || !std::isfinite(det)) {
    out.id();
    return false;
  }
  const NxReal inv = 1.0f / det;
  out.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * inv;
  out.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
  out.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
  out.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * inv;
  out.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
  out.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
  out.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * inv;
  out.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
  out.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
  return true;
}

bool NxMat34::getInverse(NxMat34& out) const {
  const bool ok = M.getInverse(out.M);
  out.t = -(out.M * t);
  return ok;
}

void NxBounds3::include(const NxVec3& p) {
  min = {std::fmin(min.x, p.x), std::fmin(min.y, p.y), std::fmin(min.z, p.z)};
  max = {std::fmax(max.x, p.x), std::fmax(max.y, p.y), std::fmax(max.z, p.z)};
}

void NxBounds3::combine(const NxBounds3& b) {
  if (b.isEmpty()) return;
  include(b.min);
  include(b.max);
}

bool NxBounds3::intersects(const NxBounds3& b) const {
  return !(b.min.x > max.x || b.max.x < min.x || b.min.y > max.y || b.max.y < min.y || b.min.z > max.z ||
           b.max.z < min.z);
}
