#pragma once
// The shape by which the player clicks an object in a room: an axis-aligned box or an upright
// capsule, registered with the room's picking scene under the object's physics actor.
#include "platform/engine/core/igObject.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenRoom;
class qenNxActor;

class qenClickVolumeBase : public igObject {
  IG_DECLARE_CLASS(qenClickVolumeBase, igObject)

 public:
  virtual void addClickableObjectToRoom(qenRoom* room, qenNxActor* actor) const = 0;
  virtual float getHeightOffset() const { return 0.0f; }
  virtual bool getFollowRootBoneHeight() const { return false; }
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenClickVolumeBox : public qenClickVolumeBase {
  IG_DECLARE_CLASS(qenClickVolumeBox, qenClickVolumeBase)

 public:
  // Corners in the object's local space, in world units.
  IG_FIELD(igVec3f, min);
  IG_FIELD(igVec3f, max);
  IG_GET(min, Min)
  IG_GET(max, Max)

  // The room registers the box (the avatar's rooms do; rooms without a picking scene ignore it).
  void addClickableObjectToRoom(qenRoom* room, qenNxActor* actor) const override;
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenClickVolumeCapsule : public qenClickVolumeBase {
  IG_DECLARE_CLASS(qenClickVolumeCapsule, qenClickVolumeBase)

 public:
  IG_FIELD(float, radius);
  IG_FIELD(float, height);
  IG_FIELD(float, heightOffset);
  IG_FIELD(bool, followRootBoneHeight);
  IG_GET(radius, Radius)
  IG_GET(height, Height)

  // The room registers the capsule (radius, height, radius).
  void addClickableObjectToRoom(qenRoom* room, qenNxActor* actor) const override;
  float getHeightOffset() const override { return _heightOffset; }
  bool getFollowRootBoneHeight() const override { return _followRootBoneHeight; }
};

}  // namespace Zez::Qen
