#pragma once
// Zone objects that something steers (avatars, ships, forts, AI actors): a target, a captain, the
// combat records, the effects on it, forced-movement orders and a cached prediction of its own
// course. Also the small records that belong to them.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/captain/qenCaptainInfo.h"
#include "GameModel/frame/qenTimestampedSharedObject.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/ships/qenCombatPoolSummary.h"
#include "GameModel/skills/qenGameEffect.h"
#include "GameModel/world/qenZoneObject.h"
#include "ModelBase/calls/RpcWords.h"

namespace Zez::Qen {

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
};

// The base of the avatars' and ships' motion records.
class qenControlledMotion : public qenTimestampedSharedObject {
  IG_DECLARE_CLASS(qenControlledMotion, qenTimestampedSharedObject)
};

class qenIFFColorEffectTemplate : public qenGameEffectTemplate {
  IG_DECLARE_CLASS(qenIFFColorEffectTemplate, qenGameEffectTemplate)

 public:
  IG_FIELD(qenEnums::IFF_COLOR_TYPE, IFFColorType);

  IG_GETSET(IFFColorType, IFFColorType)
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

  // --- overrides --------------------------------------------------------------------------------
  const char* getSpawnPlacerName() const override {
    return _spawnPlacerName.c_str() ? _spawnPlacerName.c_str() : "";
  }
  bool isRangeBiggerThanMap(float) const override { return false; }
  qenGameEffectContainer* getEffectContainer() override { return _effectContainer.get(); }
  // True when an effect of that name was removed.
  bool removeEffectsByName(const char* name);
  void fillFieldList(qenSharedMeta* classData) override;

  // --- operations in slot order -----------------------------------------------------------------
  virtual void postLevelChanged() {}
  virtual qenZoneObject* getTarget() const { return _target; }
  virtual float getAggroMult(qenEnums::Nation) { return 1.0f; }
  virtual bool isAlive() const { return true; }
  virtual bool isDoomed() const { return false; }
  virtual float modifyAIReactionRange(float range) { return range; }
  virtual float modifyAIReactionHate(float hate) { return hate; }
  virtual const igObject* getDamageSummary() const { return nullptr; }
  virtual igObject* getDamageSummary() { return nullptr; }
  virtual float getControlsForward() const { return 0.0f; }
  virtual float getControlsTurn() const { return 0.0f; }
  virtual float getControlsStrafe() const { return 0.0f; }
  virtual qenControlledMotion* getControlledMotion() { return nullptr; }
  virtual void setDirectionRadians(float) {}
  virtual float getInteractRangeMod() const { return 0.0f; }
  virtual void postAddToGroup() {}
  virtual void preRemoveFromGroup() {}
  virtual void postRemoveFromGroup() {}
  virtual float getHostilePotential(const igVec3f&, const igVec3f&, const igVec3f&, const igVec3f&, void*) {
    return 0.0f;
  }
  virtual float getTargetDefensivePotential(const igVec3f&, const igVec3f&, float, void*) { return 0.0f; }
  virtual float getBoardingTargetPotential(const igVec3f&, const igVec3f&, float, void*) { return 0.0f; }
  virtual float getEscortTargetPotential(const igVec3f&, const igVec3f&, float, float, void*) { return 0.0f; }
  virtual float getNeutralPotential(const igVec3f&, const igVec3f&, float, float, void*) { return 0.0f; }
  virtual float getObstructionPotential(const igVec3f&, const igVec3f&) { return 0.0f; }
  virtual float getParallelObstructionPotential(const igVec3f&, const igVec3f&) { return 0.0f; }
};

class qenControlledZoneObjectList : public igTObjectList<qenControlledZoneObject> {
  IG_DECLARE_CLASS(qenControlledZoneObjectList, igTObjectList<qenControlledZoneObject>)
};

// The call word of a controlled object sent by id.
using w_qenControlledZoneObjectRef = qenRpcById<qenControlledZoneObject, "qenControlledZoneObjectRef">;

}  // namespace Zez::Qen
