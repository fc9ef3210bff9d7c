#pragma once
// Zone objects that something steers (avatars, ships, forts, AI actors): a target, a captain, the
// combat records, the effects on it, forced-movement orders and a cached prediction of its own
// course. Also the small records that belong to them.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "NetBase/logger/Errors.h"
#include "GameModel/captain/qenCaptainInfo.h"
#include "GameModel/frame/qenTimestampedSharedObject.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/ships/combat/qenCombatPoolSummary.h"
#include "GameModel/ships/combat/qenDamageSummary.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "GameModel/world/qenZoneObject.h"
#include "ModelBase/calls/RpcWords.h"

namespace Zez::Qen {

class qenAPFParameters;
class qenContainer;
class qenModifierList;
class qenNavMesh;

// A predicted state of a controlled object: the controls assumed and where they lead by
// `_futureTime` (absolute global time in seconds).
class qenFutureCourse : public igObject {
  IG_DECLARE_CLASS(qenFutureCourse, igObject)

 public:
  IG_FIELD(float, controlsForward);
  IG_FIELD(float, controlsTurn);
  IG_FIELD(float, controlsStrafe);
  IG_FIELD(igVec3f, position);
  IG_FIELD(igVec3f, velocity);
  IG_FIELD(igVec3f, direction);
  IG_FIELD(float, futureTime);

  IG_GETSET(controlsForward, ControlsForward)
  IG_GETSET(controlsTurn, ControlsTurn)
  IG_GETSET(controlsStrafe, ControlsStrafe)
  IG_GETSET(position, Position)
  IG_GETSET(velocity, Velocity)
  IG_GETSET(direction, Direction)
  IG_GETSET(futureTime, FutureTime)

  // 0 along +Z, positive towards +X.
  float getDirectionRadians() const;
  // Same controls exactly, and future times no further apart than the AI's cache age.
  bool approximates(const qenFutureCourse* other) const;
};

// The base of the avatars' and ships' motion records.
class qenControlledMotion : public qenTimestampedSharedObject {
  IG_DECLARE_CLASS(qenControlledMotion, qenTimestampedSharedObject)
};

class qenControlledZoneObject : public qenZoneObject {
  IG_DECLARE_CLASS(qenControlledZoneObject, qenZoneObject)

 public:
  IG_FIELD(qenZoneObject*, target);
  IG_FIELD(bool, targetExplicit);
  IG_FIELD(qenEnums::AI_STATUS, AIStatus);
  IG_FIELD(bool, forceMovement);
  IG_FIELD(igVec3f, forcedPosition);
  IG_FIELD(float, forcedSpeed);
  IG_FIELD(igVec3f, forcedDirection);
  IG_FIELD(float, forcedRotationalSpeed);
  IG_FIELD(igSmartPointer<qenCaptainInfo>, captainInfo);
  IG_FIELD(igSmartPointer<qenMyCombatantConstants>, myCombatantConstants);
  IG_FIELD(igSmartPointer<qenFutureCourse>, cachedFutureCourse);
  IG_FIELD(igSmartPointer<qenCombatPoolSummary>, combatPoolSummary);
  IG_FIELD(float, skillMaintenance);
  IG_FIELD(igStringRef, spawnPlacerName);
  IG_FIELD(igStringRef, soundEffectName);
  IG_FIELD(bool, soundEffectPlaying);
  IG_FIELD(igSmartPointer<qenGameEffectContainer>, effectContainer);
  IG_FIELD(bool, effectContainerInited);
  IG_FIELD(qenEnums::IFF_COLOR_TYPE, IFFColorOverride);
  IG_FIELD(igSmartPointer<qenResultList>, selfProcResults);
  IG_FIELD(igSmartPointer<qenResultList>, targetProcResults);

  IG_GETSET(targetExplicit, TargetExplicit)
  IG_GET(AIStatus, AIStatus)
  IG_GET(forceMovement, ForceMovement)
  IG_GET(forcedPosition, ForcedPosition)
  IG_GET(forcedSpeed, ForcedSpeed)
  IG_GET(forcedDirection, ForcedDirection)
  IG_GET(forcedRotationalSpeed, ForcedRotationalSpeed)
  IG_GETSET(skillMaintenance, SkillMaintenance)
  IG_GETSET(soundEffectPlaying, SoundEffectPlaying)
  IG_GET(IFFColorOverride, IFFColorOverride)
  void setSpawnPlacerName(const char* name) { _spawnPlacerName = name; }
  const char* getSoundEffectName() const { return _soundEffectName.c_str() ? _soundEffectName.c_str() : ""; }
  void setSoundEffectName(const char* name) { _soundEffectName = name; }
  qenCaptainInfo* getCaptainInfo() const { return _captainInfo.get(); }
  // Null makes the object a derelict. Does not mark the object dirty.
  void setCaptainInfo(qenCaptainInfo* captain) { _captainInfo = captain; }
  qenMyCombatantConstants* getMyCombatantConstants() const { return _myCombatantConstants.get(); }
  qenMyCombatantConstants* getConstants() { return _myCombatantConstants.get(); }
  const qenMyCombatantConstants* getConstants() const { return _myCombatantConstants.get(); }
  qenFutureCourse* getCachedFutureCourse() const { return _cachedFutureCourse.get(); }
  qenCombatPoolSummary* getCombatPoolSummary() const { return _combatPoolSummary.get(); }
  qenResultList* getSelfProcResults() const { return _selfProcResults.get(); }
  qenResultList* getTargetProcResults() const { return _targetProcResults.get(); }

  // --- identity (a derelict, without a captain, answers the fallbacks) ---------------------------
  int64_t getCaptainId() const;
  const char* getCaptainName() const;
  const char* getCaptainMarkedUpName() const;
  int64_t getCaptainGroup() const;
  int64_t getGroupId() const { return getCaptainGroup(); }
  int64_t getCaptainSocietyID() const;
  const char* getCaptainSocietyName() const;
  const char* getCaptainFactionName() const;
  qenEnums::Nation getCaptainNation() const;
  qenEnums::CAREER getCaptainCareer() const;
  int getCaptainLevel() const;

  // --- target, AI state, sides --------------------------------------------------------------------
  qenZoneObject* getTarget() { return _target; }
  // True when the target now is `target`: only a detected object or this object itself.
  bool setTarget(qenZoneObject* target);
  qenControlledZoneObject* getClosestDetectedHostileObject();
  // The shared object of that id when it is a controlled object; no reference is kept.
  static qenControlledZoneObject* findControlledObject(int64_t id);
  void setAIStatus(qenEnums::AI_STATUS status);
  bool isAlly(const qenControlledZoneObject* other) const;
  static bool inSkirmish();

  // --- combat state -------------------------------------------------------------------------------
  qenEnums::COMBAT_STATUS getCombatStatus() const;
  bool isInCombat() const { return getCombatStatus() != qenEnums::OUT_OF_COMBAT; }
  bool isResting() const;
  Error checkLogout();
  const char* getFightingSchoolName() const;

  // --- pools --------------------------------------------------------------------------------------
  void refillCombatPools(int first, int last);
  void assignEnergy(float value) { setCombatPoolValue(qenEnums::SHARED_POOL_ENERGY, value); }
  void deductEnergy(float value) { adjustCombatPoolValue(qenEnums::SHARED_POOL_ENERGY, -value); }
  float getEnergy() const { return getCombatPoolValue(qenEnums::SHARED_POOL_ENERGY); }

  // --- effects ------------------------------------------------------------------------------------
  void initEffectContainer();
  qenGameEffectContainer* validateEffectContainer();
  // Nothing is added to an object that is not alive; addEffectAlways ignores life.
  void addEffect(qenGameEffect* effect);
  qenGameEffect* addEffect(const char* name);
  qenGameEffect* addEffectAlways(const char* name);
  bool hasEffect(const char* name) const;
  bool removeEffect(qenGameEffect* effect);
  // True when an effect of that name was removed.
  bool removeEffectsByName(const char* name);
  bool removeEffectsByStringID(uint32_t nameId);
  bool removeEffectsByCat(const char* category);
  qenGameEffect* getGameEffect(int index) const;
  int getGameEffectCount() const;
  // The proc results of the container's equipped items, split by whom they run on.
  void compileProcResults(qenContainer* container);

  // --- other --------------------------------------------------------------------------------------
  // Stores the constants and makes them this object's child (replicated with it).
  void setMyCombatantConstants(qenMyCombatantConstants* constants);
  void setIFFColorOverride(qenEnums::IFF_COLOR_TYPE color);
  // Turns towards the nearer of direction and its reverse while moving to `position` in `seconds`.
  void forceTargetPosition(const igVec3f& position, const igVec3f& direction, float seconds);
  void releaseTargetPosition();

  // --- geometry and course prediction -------------------------------------------------------------
  // Whether this object (the candidate) is reached by `source`'s area query.
  bool validateAOETarget(qenZoneObject* selfObject, const qenZoneObject* source, qenEnums::SKILL_TARGET type,
                         bool needSight, bool includeSelf, int sideId, int64_t groupId, float coneAngle,
                         float coneOffset, bool includeGroupedNPCAllies) const override;
  void getObjectsInRange(qenEnums::SKILL_TARGET type, float range, qenZoneObjectList* out, bool needSight,
                         qenZoneObject* selfObject, bool includeSelf, int sideId, int64_t groupId, float coneAngle,
                         float coneOffset, bool includeGroupedNPCAllies) override;
  bool checkLineOfSight(const qenRoom* room, qenControlledZoneObject* other) const;
  // Whether a mover at `position` heading along `heading` has cleared `waypoint` of a path running
  // along `pathDirection`; writes the sideways offset and the distance to the waypoint.
  bool willClearWaypoint(float clearRadius, float passRadius, const igVec3f& position, const igVec3f& heading,
                         const cNavPosition& waypoint, const igVec3f& pathDirection, bool skipPassTest,
                         float* outLateral, float* outDistance, qenNavMesh* mesh);
  // False with a cached course (now in `course`); otherwise what the prediction answered.
  bool getFutureCourse(qenFutureCourse* course, float seconds, bool useCache);
  bool findFutureCourse(qenFutureCourse* course) const;
  void cacheFutureCourse(qenFutureCourse* course);

  // --- overrides ----------------------------------------------------------------------------------
  const char* getName() const override { return getCaptainName(); }
  float getCombatPoolStartValue(int pool) const override;
  float getCombatPoolValue(int pool) const override;
  float getCombatPoolValuePct(int pool, bool full) const override;
  float getCombatPoolMaxValue(int pool, bool full) const override;
  float getCombatPoolRecoveryRate(int pool) const override;
  void setCombatPoolValue(int pool, float value) override;
  float adjustCombatPoolValue(int pool, float delta) override;
  void reCalibrateCombatPools() override;
  void logTestInfo() override;
  const char* getSpawnPlacerName() const override { return _spawnPlacerName.c_str() ? _spawnPlacerName.c_str() : ""; }
  uint32_t getSideId() const override;
  void populateNameDesc(qenStringKeyDesc* desc) override;
  const char* getDisplayName() const override;
  bool isRangeBiggerThanMap(float) const override { return false; }
  void enterRoom(const NavPosition& position) override;
  void exitRoom() override;
  qenGameEffectContainer* getEffectContainer() override { return _effectContainer.get(); }
  bool canDetectThisFrame(qenZoneObject* candidate) override;
  bool hasTargetingPriority() override;
  void disregardObject(qenZoneObject* other) override;
  void fillFieldList(qenSharedMeta* classData) override;

  // --- operations in slot order -----------------------------------------------------------------
  virtual void postLevelChanged() {}
  virtual qenZoneObject* getTarget() const { return _target; }
  virtual float getAggroMult(qenEnums::Nation) { return 1.0f; }
  virtual bool isAlive() const { return true; }
  virtual bool isDoomed() const { return false; }
  virtual bool isRepairing() const { return !isInCombat(); }
  virtual void putInCombat();
  virtual bool isSameGroup(const qenControlledZoneObject* other) const;
  virtual bool isOnAttackableSide(const qenControlledZoneObject* other) const;
  virtual float getInCombatSearchRadius2() const;
  virtual float modifyAIReactionRange(float range) { return range; }
  virtual float modifyAIReactionHate(float hate) { return hate; }
  virtual const qenDamageSummary* getDamageSummary() const { return nullptr; }
  virtual qenDamageSummary* getDamageSummary() { return nullptr; }
  // 0 (with an assert line) for an object without a damage summary.
  virtual float getIntegrity(qenEnums::DamageArea area, int index) const;
  virtual float getMaxIntegrity(qenEnums::DamageArea area, int index) const;
  virtual float getControlsForward() const { return 0.0f; }
  virtual float getControlsTurn() const { return 0.0f; }
  virtual float getControlsStrafe() const { return 0.0f; }
  // The base predicts that the present state continues, and answers false.
  virtual bool calcFutureCourse(qenFutureCourse* course, float seconds);
  virtual void setFutureCourseControls(qenFutureCourse* course, float seconds);
  virtual qenControlledMotion* getControlledMotion() { return nullptr; }
  virtual void setDirectionRadians(float) {}
  virtual bool pauseNPC();
  virtual bool unpauseNPC();
  virtual void collectModifiers(qenModifierList* list);
  virtual void initializeCombatPools(int count, bool addToDatabase);
  virtual void refillCombatPools() { refillCombatPools(0, 0); }
  virtual float getInteractRangeMod() const { return 0.0f; }
  virtual void postAddToGroup() {}
  virtual void preRemoveFromGroup() {}
  virtual void postRemoveFromGroup() {}
  virtual float getHostilePotential(const igVec3f& pos, const igVec3f& dir, qenAPFParameters* parameters);
  virtual float getHostilePotential(const igVec3f&, const igVec3f&, const igVec3f&, const igVec3f&, qenAPFParameters*) {
    return 0.0f;
  }
  virtual float getTargetOffensivePotential(const igVec3f& pos, const igVec3f& dir, qenControlledZoneObject* other,
                                            float seconds, qenAPFParameters* parameters);
  virtual float getTargetDefensivePotential(const igVec3f&, const igVec3f&, float, qenAPFParameters*) { return 0.0f; }
  virtual float getBoardingTargetPotential(const igVec3f&, const igVec3f&, float, qenAPFParameters*) { return 0.0f; }
  virtual float getFriendlyPotential(const igVec3f& pos, const igVec3f& dir, qenAPFParameters* parameters);
  virtual float getEscortTargetPotential(const igVec3f&, const igVec3f&, float, float, qenAPFParameters*) {
    return 0.0f;
  }
  virtual float getNeutralPotential(const igVec3f&, const igVec3f&, float, float, qenAPFParameters*) { return 0.0f; }
  virtual float getObstructionPotential(const igVec3f&, const igVec3f&) { return 0.0f; }
  virtual float getParallelObstructionPotential(const igVec3f&, const igVec3f&) { return 0.0f; }

 private:
  // The area tests by target type; the side questions go to the room manager (none: false).
  bool passesTargetType(qenZoneObject* selfObject, qenEnums::SKILL_TARGET type, int sideId, int64_t groupId,
                        bool includeGroupedNPCAllies) const;
  static bool sidesAllied(uint32_t side, uint32_t otherSide);
  static bool sidesAttackable(uint32_t side, uint32_t otherSide);
  bool isGroupedNPCAlly(uint32_t side) const;
};

class qenControlledZoneObjectList : public igTObjectList<qenControlledZoneObject> {
  IG_DECLARE_CLASS(qenControlledZoneObjectList, igTObjectList<qenControlledZoneObject>)
};

// The call word of a controlled object sent by id.
using w_qenControlledZoneObjectRef = qenRpcById<qenControlledZoneObject, "qenControlledZoneObjectRef">;

}  // namespace Zez::Qen
