#pragma once
// A moving ship in a room: the combatant view that owns the replicated motion state and a body in
// the room's physics scene, steers by rudder and sail setting, integrates its motion on the ship
// motion pulse, predicts its own course for the AI, reacts to collisions and, on the sailing map,
// lights up the compass effects.
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/ships/views/qenShipMotion.h"

namespace Zez {
inline namespace Core {
class igAABox;
}
}  // namespace Zez

namespace Zez::Qen {

class qenShipView : public qenCombatantView {
  IG_DECLARE_CLASS(qenShipView, qenCombatantView)

 public:
  // The water depth of open water.
  static constexpr float VERY_DEEP = 1000000000.0f;

  IG_FIELD(igSmartPointer<qenShipMotion>, motionData);
  IG_FIELD(bool, incorporeal);
  IG_FIELD(igSmartPointer<qenNxZoneActor>, physicsActor);

  IG_GETSET(incorporeal, Incorporeal)
  void setPhysicsActor(qenNxZoneActor* actor) { _physicsActor = actor; }

  // --- motion access ---
  qenShipMotion* getMotionDataPacket() override { return _motionData.get(); }
  const qenShipMotionData* getMotionData() const override {
    return _motionData ? &_motionData->getMotionData() : nullptr;
  }
  qenShipMotionData* getMotionData() override { return _motionData ? &_motionData->getMotionData() : nullptr; }
  qenControlledMotion* getControlledMotion() override { return _motionData.get(); }
  igVec3f getPosition() const override;
  igVec3f getDirection() const override;
  igVec2f getDirection2d() const override;
  igVec3f getVelocity() const override;
  float getAngularVelocity() const override;
  bool getIsMoving() const override;
  float getControlsForward() const override;
  float getControlsTurn() const override;

  // --- controls ---
  // Clamped to [-1, 1]; 0 while something blocks turning.
  void setRudder(float rudder) override;
  // Not clamped; 0 while something blocks moving.
  void setEfficiency(float efficiency) override;
  void setDirectionRadians(float radians) override;
  // False (logged) for a place the room's mesh refuses.
  bool teleport(const cNavPosition& position) override;
  void setFutureCourseControls(qenFutureCourse* course, float seconds) override;

  // --- integration ---
  // Sub-steps of at most the ship configuration's motion interval; a frame that still has the
  // maximum frame or more left after a step keeps only what was done. True when anything moved.
  bool interpolatePosition(float frameTime) override;
  // Follows the forced movement; false without one.
  bool lerpToRequiredPosition(float seconds);
  void updatePhysicsPosition(bool check) override;
  // Where the ship would be after `seconds` under the course's controls; always answers false.
  bool calcFutureCourse(qenFutureCourse* course, float seconds) override;
  void handleCollision(const igVec3f& force, const igVec3f&, const igVec3f&, float, qenNxActor* actor) override;
  void getSailingFactors(float& sailDamage, float& efficiency) override;

  // --- physics ---
  void initPhysics(const qenRoom* room, bool check) override;
  void destroyPhysics(const qenRoom* room) override;
  qenNxActor* getPhysicsActor() override { return _physicsActor.get(); }
  igSmartPointer<igAABox> createBound() const;
  bool canJumpTo(const igVec3f& position, float heading, const qenRoom* room) override;
  iShape* getCollisionShape(qenNavMesh* mesh) override;
  iShape* getPathingShape(qenNavMesh* mesh) override;
  bool isStuck(float seconds) override;

  // --- sight and detection ---
  bool hasLineOfSightTo(const qenZoneObject* other) const override;
  using qenCombatantView::hasLineOfSightTo;
  bool hasLineOfSightFrom(const qenZoneObject* other) const override;
  void onDetect(qenZoneObject* other) override;
  void onDisregard(qenZoneObject* other) override;

  // --- AI and the sailing map ---
  bool pauseNPC() override;
  bool unpauseNPC() override;
  // The compass sector of the heading names the event whose effects are removed.
  void updateDirectionalEffects();

  // --- gunnery: a ship's own answers ---
  qenEnums::AIM_ERROR canGrappleTarget(qenCombatantView* target) override { return canGrappleTargetAsShip(target); }
  int getSourceMovementAttackMod() const override { return getShipSourceMovementAttackMod(); }

  // --- overrides ---
  void init(qenCombatant* combatant) override;
  void enterRoom(const NavPosition& position) override;
  void exitRoom() override;
  void pulse(float elapsedSeconds, unsigned char intervalId) override;
  qenEnums::ACTOR_TYPE getControlType() const override { return qenEnums::ACTOR_SHIP; }
  const char* getMapIconName() const override { return "mapicon_ship"; }
  bool isMobile() const override { return true; }

 private:
  // The body when it is in a scene; none otherwise (an empty body would read as standing still at
  // the origin).
  qenNxActor* liveActor() const;
  void markMotionDirty();
};

class qenShipViewList : public igTObjectList<qenShipView> {
  IG_DECLARE_CLASS(qenShipViewList, igTObjectList<qenShipView>)
};

}  // namespace Zez::Qen
