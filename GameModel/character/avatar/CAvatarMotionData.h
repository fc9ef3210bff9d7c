#pragma once
// An avatar's motion state as a plain value: where it is (3D and on the navigation mesh), where it
// faces, where it is going and when, its forward, sideways and turning speeds and its driver's
// controls; its wire form; and the movement rules both sides run on it (speeds approaching the
// controls within acceleration limits, moves tested against the mesh with sliding and jumping,
// smoothing toward a received state, headings).
#include <cstdint>

#include "GameModel/navigation/cNavPosition.h"
#include "platform/engine/math/igMath.h"

class CPackedData;
class iAgent;
class iPath;
class iShape;

namespace Zez::Qen {

class qenAvatarMotionConstants;
class qenDynamicAvatarCombatConstants;
class qenNavMesh;

// Multipliers of the top speeds: forward positive ahead, strafe and turn positive to the side the
// integration turns and slides towards.
class CAvatarMotionControls {
 public:
  float forward = 0.0f;
  float strafe = 0.0f;
  float turn = 0.0f;

  bool operator==(const CAvatarMotionControls&) const = default;

  float getControlsForward() const { return forward; }
  float getControlsStrafe() const { return strafe; }
  float getControlsTurn() const { return turn; }
  void setControlsForward(float value) { forward = value; }
  void setControlsStrafe(float value) { strafe = value; }
  void setControlsTurn(float value) { turn = value; }
};

class CAvatarMotionData {
 public:
  // All zeros, both navigation positions in cell 0, no agent.
  CAvatarMotionData() = default;

  // --- wire form: eleven values; controls, the forced flag, the heading reference and the agent
  // never travel ---------------------------------------------------------------------------------
  void pack(CPackedData* data) const;
  // With apply false the values are read into a scratch value and this one stays as it was.
  void unpack(CPackedData* data, bool apply);

  // Everything but the path agent, which stays this value's own.
  void clientCopy(const CAvatarMotionData& other);

  // --- accessors ----------------------------------------------------------------------------------
  const igVec3f& getPosition() const { return _position; }
  const cNavPosition& getNavPosition() const { return _navPosition; }
  const cNavPosition& getDestination() const { return _destination; }
  int64_t getDestTime() const { return _destTime; }
  float getHeading() const { return _heading; }
  igVec3f getHeadingVec() const;
  float getForwardSpeed() const { return _forwardSpeed; }
  float getStrafeSpeed() const { return _strafeSpeed; }
  float getAngularVelocity() const { return _angularVelocity; }
  uint8_t getUpdateID() const { return _updateID; }
  const CAvatarMotionControls& getControls() const { return _controls; }
  bool getEscorting() const { return _escorting; }
  bool getForced() const { return _forced; }
  bool getIgnoreServerPath() const { return _ignoreServerPath; }
  iAgent* getPathAgent() const { return _pathAgent; }
  const igVec3f& getHeadingReference() const { return _headingReference; }

  void setNavPosition(const cNavPosition& position) { _navPosition = position; }
  void setControls(const CAvatarMotionControls& controls) { _controls = controls; }
  void setEscorting(bool value) { _escorting = value; }
  void setForced(bool value) { _forced = value; }
  void setIgnoreServerPath(bool value) { _ignoreServerPath = value; }
  void setUpdateID(uint8_t id) { _updateID = id; }
  void incrementUpdateID() { ++_updateID; }
  void setSpeeds(float forward, float strafe, float angular);
  void setSpeeds(const CAvatarMotionData& other) {
    setSpeeds(other._forwardSpeed, other._strafeSpeed, other._angularVelocity);
  }
  void setAngularVelocity(float angular) { _angularVelocity = angular; }
  // Forward and strafe speed to 0; the turn rate stays.
  void stop();
  // False only when every speed is exactly 0 and there is no destination time.
  bool getIsMoving() const;
  // The public form of the heading setter: a NaN heading is refused.
  void forceHeading(float heading) { setHeading(heading); }

  // --- position and state -------------------------------------------------------------------------
  void setPosition(const igVec3f& position, qenNavMesh* mesh);
  void setCurrentState(const cNavPosition& navPosition, qenNavMesh* mesh, float forwardSpeed);
  void setCurrentState(const CAvatarMotionData& other, qenNavMesh* mesh) {
    setCurrentState(other._navPosition, mesh, other._forwardSpeed);
  }
  // Everything to zero at a new place and heading; the update id moves on by one.
  void resetState(const cNavPosition& navPosition, float heading, qenNavMesh* mesh);
  // Refused (false) when the current destination time is later than `time`.
  bool setDestination(const cNavPosition& navPosition, int64_t time);
  void clearDestination() { _destTime = 0; }

  // --- path following -----------------------------------------------------------------------------
  iAgent* makePathAgent(qenNavMesh* mesh, iShape* shape);
  void clearPathAgent();
  void advanceAgentAlongPath(qenNavMesh* mesh, iPath* path, float distance);
  float calcPathHeading(qenNavMesh* mesh, iPath* path, float minDistance2) const;
  // The heading of the recent movement (not stored); may move the heading reference.
  float calcHeading();

  // --- movement -----------------------------------------------------------------------------------
  // Moves `speed` toward `target` within `dt` seconds: braking toward zero at `dec`, then speeding
  // up (also across zero) at `acc`.
  static float stepSpeed(float speed, float target, float dt, float acc, float dec);
  // One integration step of at most a second; true when anything changed.
  bool updateMotion(float dt, const qenAvatarMotionConstants* motion, const qenDynamicAvatarCombatConstants* combat,
                    qenNavMesh* mesh, bool jumpAllowed, bool* blockedOut);
  // Moves toward `target` on the mesh; true when blocked (not there, or not moved).
  bool tryMovement(const igVec3f& target, bool jump, bool collide, qenNavMesh* mesh);
  // Moves part of the way toward a received state, or snaps to it when it is too far off or the
  // way leaves the mesh. A state holding a non-finite value is ignored.
  void interpolate(const CAvatarMotionData& target, qenNavMesh* mesh, float movingRate, float idleRate, float turnRate);

 private:
  void setHeading(float heading);
  bool isFinite() const;

  igVec3f _position;
  igVec3f _headingReference;
  float _heading = 0.0f;
  cNavPosition _navPosition{0, 0, 0};
  cNavPosition _destination{0, 0, 0};
  int64_t _destTime = 0;
  float _forwardSpeed = 0.0f;
  float _strafeSpeed = 0.0f;
  float _angularVelocity = 0.0f;
  bool _forced = false;
  bool _escorting = false;
  bool _ignoreServerPath = false;
  CAvatarMotionControls _controls;
  uint8_t _updateID = 0;
  iAgent* _pathAgent = nullptr;
};

}  // namespace Zez::Qen
