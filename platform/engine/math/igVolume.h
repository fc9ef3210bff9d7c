#pragma once
// Volumes held by engine objects (placers, triggers, picking): an abstract engine object with
// two shapes, an axis-aligned box and a sphere. Boundaries count as inside.

#include "platform/engine/core/igObject.h"
#include "platform/engine/math/igMath.h"

namespace Zez {
inline namespace Core {

class igVolume : public igObject {
  IG_DECLARE_CLASS(igVolume, igObject)

 public:
  virtual bool contains(const igVec3f& point) const = 0;
  // The smallest sphere this shape knows around itself.
  virtual void getBoundingSphere(igVec3f& center, float& radius) const = 0;
  // Moves the volume by the matrix (row-vector convention); it stays of its own shape, so a
  // rotated box becomes the box around the rotated one.
  virtual void transform(const igMatrix44f& matrix) = 0;
};

class igAABox : public igVolume {
  IG_DECLARE_CLASS(igAABox, igVolume)

 public:
  IG_FIELD(igVec3f, min)
  IG_FIELD(igVec3f, max)
  IG_GETSET(min, Min)
  IG_GETSET(max, Max)

  // Corner i takes x from max when bit 0 of i is set (else min), y by bit 1, z by bit 2:
  // 0 is the minimum corner, 7 the maximum, 1 differs from 0 in x, 2 in y, 4 in z.
  igVec3f getCorner(int32_t index) const {
    return {index & 1 ? _max.x : _min.x, index & 2 ? _max.y : _min.y, index & 4 ? _max.z : _min.z};
  }
  // An empty box (min above max) takes the first point or box it is extended by.
  void makeEmpty();
  bool isEmpty() const { return _min.x > _max.x || _min.y > _max.y || _min.z > _max.z; }
  void extendBy(const igVec3f& point);
  void extendBy(const igAABox& box);
  igVec3f getCenter() const { return (_min + _max) * 0.5f; }
  igVec3f getHalfExtents() const { return (_max - _min) * 0.5f; }

  bool contains(const igVec3f& point) const override;
  void getBoundingSphere(igVec3f& center, float& radius) const override;
  void transform(const igMatrix44f& matrix) override;
};

class igSphere : public igVolume {
  IG_DECLARE_CLASS(igSphere, igVolume)

 public:
  IG_FIELD(igVec3f, center)
  IG_FIELD(float, radius)
  IG_GETSET(center, Center)
  IG_GETSET(radius, Radius)

  bool contains(const igVec3f& point) const override;
  void getBoundingSphere(igVec3f& center, float& radius) const override;
  void transform(const igMatrix44f& matrix) override;
};

}  // namespace Core
}  // namespace Zez
