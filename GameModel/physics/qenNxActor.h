#pragma once
// The program's handle on one actor of a physics scene, and the zone actor that ties one to a
// zone object: it forwards collisions and triggers to the object and remembers since when it
// touches which other actors.
#include <cstdint>

#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igStringRef.h"
#include "platform/engine/math/igMath.h"
#include "platform/physics/NxPhysics.h"

namespace Zez::Qen {

class qenZoneObject;
class qenNxScene;

class qenNxActor : public igObject {
  IG_DECLARE_CLASS(qenNxActor, igObject)

 public:
  IG_FIELD_RAW(NxActor*, physicsActor);
  IG_FIELD_RAW(NxConvexMesh*, meshShape);
  IG_FIELD(igStringRef, debugName);

  void setPhysicsActor(NxActor* actor) { _physicsActor = actor; }
  NxActor* getPhysicsActor() const { return _physicsActor; }
  void setMeshShape(NxConvexMesh* mesh) { _meshShape = mesh; }
  NxConvexMesh* getMeshShape() const { return _meshShape; }
  void setDebugName(const char* name) { _debugName = name; }
  const char* getDebugName() const { return _debugName.c_str() ? _debugName.c_str() : ""; }
  // A process-wide number naming this actor in other actors' contact lists.
  uint32_t getIdentity() const { return _identity; }

  virtual void handleCollision(const igVec3f& force, const igVec3f& position, const igVec3f& forward,
                               const igVec3f& velocity, float angularSpeed, qenNxActor* other, unsigned events) = 0;
  virtual void fireTrigger() {}
  virtual void exitTrigger() {}

  void init(const igMatrix44f& pose, const igVec3f& velocity, float angularSpeed);
  void updateMotion(const igMatrix44f& pose);
  void disableCollisions();
  void enableCollisions();
  igVec3f getPosition() const;
  igVec3f getVelocity() const;
  igVec3f getAngularVelocity() const;
  igVec3f getOrientation() const;
  igVec3f getPerpendicular() const;
  void addForce(const igVec3f& v);
  void addTorque(const igVec3f& v);
  void addLinearAcceleration(const igVec3f& v);
  void addAngularAcceleration(const igVec3f& v);
  void setLinearVelocity(const igVec3f& v);
  void setAngularVelocity(const igVec3f& v);
  void setMaxAngularVelocity(float x);
  void setLinearDamping(float x);
  void setAngularDamping(float x);
  void freezeActor();
  void unFreezeActor();
  void beginDetecting(qenNxActor* other);
  void endDetecting(qenNxActor* other);
  void setClickable(bool on);
  bool isValid() const { return _physicsActor != nullptr; }
  // True when the actor could stand at the pose without meeting anything solid.
  bool canMoveHere(const igMatrix44f& pose);

  // From the contact sink: the library actor's motion, then handleCollision.
  void handleContact(const igVec3f& force, qenNxActor* other, unsigned events);

  void userRelease() override;

 private:
  uint32_t _identity = nextIdentity();
  static uint32_t nextIdentity();
};

class qenNxZoneActor : public qenNxActor {
  IG_DECLARE_CLASS(qenNxZoneActor, qenNxActor)

 public:
  IG_FIELD(qenZoneObject*, zoneObject);
  IG_FIELD(igSmartPointer<igIntList>, collidees);
  IG_FIELD(igSmartPointer<igLongList>, collisionStartTimes);

  void setZoneObject(qenZoneObject* object) { _zoneObject = object; }
  qenZoneObject* getZoneObject() const { return _zoneObject; }
  igIntList* getCollidees() const { return _collidees.get(); }
  igLongList* getCollisionStartTimes() const { return _collisionStartTimes.get(); }

  void handleCollision(const igVec3f& force, const igVec3f& position, const igVec3f& forward, const igVec3f& velocity,
                       float angularSpeed, qenNxActor* other, unsigned events) override;
  void fireTrigger() override;
  void exitTrigger() override;
  // True when some touch began at least `seconds` ago on the global clock.
  bool isStuck(float seconds) const;
};

}  // namespace Zez::Qen
