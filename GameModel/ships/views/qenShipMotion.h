#pragma once
// A sailing ship's motion on the water plane (x, z): position, heading, velocity and yaw rate,
// stepped by a sail force along the heading, quadratic hull drag (forward and sideways), a rudder
// torque and a yaw drag, under the encounter's wind. When a physics actor drives the ship, a step
// reads the actor first and writes velocities back to it instead of moving the ship itself. The
// replicated holder carries the state after its time stamp.
#include "GameModel/world/qenControlledZoneObject.h"
#include "platform/engine/math/igMath.h"

class CPackedData;

namespace Zez::Qen {

class qenMyCombatantConstants;
class qenNxActor;

class qenShipMotionData {
 public:
  // The bytes of the state on the wire: everything but the pending force.
  static constexpr int kPackedBytes = 36;

  igVec2f position{0.0f, 0.0f};
  igVec2f direction{0.0f, 1.0f};
  igVec2f velocity{0.0f, 0.0f};
  float angularVelocity = 0.0f;
  float rudder = 0.0f;
  float efficiency = 1.0f;
  igVec2f pendingForce{0.0f, 0.0f};  // added by addForce, never sent

  bool operator==(const qenShipMotionData&) const = default;

  // --- accessors ---
  igVec2f& getPosition() { return position; }
  const igVec2f& getPosition() const { return position; }
  igVec3f getPosition3d() const { return {position.x, 0.0f, position.y}; }
  igVec3f getDirection3d() const { return {direction.x, 0.0f, direction.y}; }
  igVec3f getVelocity3d() const { return {velocity.x, 0.0f, velocity.y}; }
  float getRudder() const { return rudder; }
  // 0 along +Z, positive towards +X.
  float getRotation() const;
  bool getIsMoving() const;

  // --- frames (ship space: +Z forward, +Y up, +X to port) ---
  igMatrix44f getShipToWorldTransform() const;
  igMatrix44f getWorldToShipTransform() const;
  igVec3f shipToWorldVector(const igVec3f& v) const;
  igVec3f worldToShipVector(const igVec3f& v) const;
  igVec3f shipToWorldPoint(const igVec3f& p) const;
  igVec3f worldToShipPoint(const igVec3f& p) const;
  igVec2f shipToWorldVector(const igVec2f& v) const;
  igVec2f worldToShipVector(const igVec2f& v) const;
  igVec2f shipToWorldPoint(const igVec2f& p) const;
  igVec2f worldToShipPoint(const igVec2f& p) const;
  void WorldVectorToShipVector(igVec2f& v) const { v = worldToShipVector(v); }

  // --- dynamics ---
  // One step of at most 0.5 s (longer steps are cut, with a warning); true while anything still
  // moves. `flag`, when given, is set false.
  bool update(float seconds, const qenMyCombatantConstants* constants, float sailDamage, float depth,
              bool* flag = nullptr, qenNxActor* actor = nullptr);
  // Moves straight towards `target` at `speed` while turning towards `targetDirection` at
  // `turnRate`; false once both the position and the heading are reached.
  bool lerpToPosition(float seconds, const igVec3f& target, float speed, const igVec3f& targetDirection, float turnRate,
                      qenNxActor* actor = nullptr);
  // The part along the heading in full, the sideways part at half weight.
  void addForce(const igVec3f& force);
  void updateFromNxActor(const qenNxActor* actor);
  // The sideways lean the wind gives the ship.
  float getHeelRadians(const qenMyCombatantConstants* constants) const;
  float calcMaxSpeed(const qenMyCombatantConstants* constants, float efficiency, float rudder, float sailDamage,
                     float depth, float windAngleFactor) const;

  // --- wire form ---
  // The 36-byte block (tagged buffers: 'h' and the length first).
  void pack(CPackedData* data) const;
  // A short block is left unread; with `apply` false the block is read past. A block holding a
  // value that is not finite, or a heading of no length, is refused (logged, state kept).
  void unpack(CPackedData* data, bool apply);

  // The encounter's wind (unit direction (x, z), speed in cm/s); no wind without a room manager.
  static void currentWind(igVec2f& direction, float& speed);

 private:
  igVec2f calcLateralForces(const qenMyCombatantConstants* constants, float sailDamage, float depth) const;
  igVec2f calcLateralDrags(const qenMyCombatantConstants* constants, const igVec2f& force) const;
  void pegDrag(const qenMyCombatantConstants* constants, igVec2f& drag, const igVec2f& force) const;
  float calcAngularForce(const qenMyCombatantConstants* constants, float targetRate) const;
  float calcAngularDrag(const qenMyCombatantConstants* constants, float angularForce, float seconds) const;
  static float getSailSpeedFactors(float sailDamage, float base) { return (1.0f - sailDamage * sailDamage) * base; }
};

// The replicated motion of a ship: the time stamp, then the motion block, in every packet kind.
class qenShipMotion : public qenControlledMotion {
  IG_DECLARE_CLASS(qenShipMotion, qenControlledMotion)

 public:
  IG_FIELD(qenShipMotionData, motionData);

  qenShipMotionData& getMotionData() { return _motionData; }
  const qenShipMotionData& getMotionData() const { return _motionData; }

  void preBuildPacket(CPackedData* packet, qenEnums::PacketType type, qenObjectListener* listener) override;
  // A stale packet is read past but not applied; the answer is the stamp's verdict.
  bool preParsePacket(CPackedData* packet, qenEnums::PacketType type) override;
};

}  // namespace Zez::Qen
