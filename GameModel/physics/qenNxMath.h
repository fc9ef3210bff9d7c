#pragma once
// Conversions between the engine's row-vector math and the physics layer's column-vector poses.
#include "platform/engine/math/igMath.h"
#include "platform/physics/NxFoundation.h"

namespace Zez::Qen {

inline NxVec3 toNx(const igVec3f& v) { return {v.x, v.y, v.z}; }
inline igVec3f toIg(const NxVec3& v) { return {v.x, v.y, v.z}; }

// The rotation part transposed, the fourth row as translation.
inline NxMat34 toNxPose(const igMatrix44f& m) {
  NxMat34 pose;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) pose.M.m[r][c] = m.m[c][r];
  pose.t = {m.m[3][0], m.m[3][1], m.m[3][2]};
  return pose;
}

inline igMatrix44f toIgMatrix(const NxMat34& pose) {
  igMatrix44f m = igMatrix44f::identity();
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) m.m[c][r] = pose.M.m[r][c];
  m.m[3][0] = pose.t.x;
  m.m[3][1] = pose.t.y;
  m.m[3][2] = pose.t.z;
  return m;
}

}  // namespace Zez::Qen
