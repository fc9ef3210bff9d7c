#pragma once
// The zone object of a person walking in a room (a player's avatar or an NPC avatar): its motion
// record and the rate-limited sending of it, the validation of the speeds players report, its
// life, respawn permission and avatar pools, its constants, suffixes and attachments; and the
// two in-process messages it posts (killed, bailing out of an encounter).
#include <cstdint>

#include "BaseKit/config/qenEnumsCombat.h"
#include "BaseKit/frame/qenMessenger.h"
#include "GameModel/character/avatar/qenAvatarConfig.h"
#include "GameModel/character/avatar/qenAvatarMotion.h"
#include "GameModel/character/avatar/qenSharedAttachments.h"
#include "GameModel/ships/combat/qenCombatPoolSummary.h"
#include "GameModel/ships/combat/qenDamageSummary.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "platform/engine/core/igDataList.h"

namespace Zez::Qen {

class qenCharacter;
class qenStringKeyDesc;
class qenObjectListener;

enum AvatarLifeState : int32_t { ALIVE = 0, DEAD = 1 };
igMetaEnum* getAvatarLifeStateMetaEnum();
IG_META_ENUM_OF(AvatarLifeState, getAvatarLifeStateMetaEnum)

enum AvatarMotionType : int32_t {
  AVATAR_MOTION_UNKNOWN = -1,
  AVATAR_MOTION_STOPPED = 0,
  AVATAR_MOTION_FORWARD_WALK = 1,
  AVATAR_MOTION_FORWARD_RUN = 2,
  AVATAR_MOTION_BACKWARD_WALK = 3,
  AVATAR_MOTION_BACKWARD_RUN = 4,
  AVATAR_MOTION_STRAFE_SLOW = 5,
  AVATAR_MOTION_STRAFE_FAST = 6
};

class qenAvatar : public qenControlledZoneObject {
  IG_DECLARE_CLASS(qenAvatar, qenControlledZoneObject)

 public:
  IG_FIELD(AvatarLifeState, state);
  IG_FIELD(int64_t, leaveEncounterTime);
  IG_FIELD(igSmartPointer<qenAvatarMotion>, motion);
  IG_FIELD(int64_t, lastMotionUpdateTime);
  IG_FIELD(int64_t, lastMotionUpdateSent);
  IG_FIELD(bool, motionChanged);
  IG_FIELD(float, pathSpeed);
  IG_FIELD(cNavPosition, previousValidationNavPosition);
  IG_FIELD(float, failedValidationTime);
  IG_FIELD(igStringRef, idleAnimation);
  IG_FIELD(igStringRef, animationSuffix);
  IG_FIELD(igStringRef, particleSuffix);
  IG_FIELD(igStringRef, audioSuffix);
  IG_FIELD(igSmartPointer<qenSharedAttachments>, attachments);
  IG_FIELD(igSmartPointer<igBoolList>, attackSlotBitmask);
  IG_FIELD(igSmartPointer<qenAvatarDamageSummary>, avatarDamageSummary);
  IG_FIELD(igSmartPointer<igDoubleList>, attackHistory);
  IG_FIELD(int32_t, respawnDelay);
  IG_FIELD(bool, respawnDelayed);
  IG_FIELD(bool, respawnEnabled);
  IG_FIELD(igSmartPointer<qenAvatarConstants>, constants);
  IG_FIELD(igSmartPointer<qenDynamicAvatarCombatConstants>, combatConstants);
  IG_FIELD(bool, alwaysDetectable);
  IG_FIELD(bool, showBlob);
  IG_FIELD(uint32_t, maxVisibleAvatars);
  IG_FIELD(igSmartPointer<qenControlledZoneObjectList>, forcedVisibleAvatars);
  IG_FIELD_ARRAY(double, defensiveManeuverTime, 6);
  IG_FIELD(bool, hasStation);

  // Pulse intervals; the hosting process creates and assigns them.
  static inline uint8_t s_MotionInterval = qenPulseObject::InvalidInterval;
  static inline uint8_t s_UpdateInterval = qenPulseObject::InvalidInterval;
  static inline uint8_t s_CombatStatusInterval = qenPulseObject::InvalidInterval;
  static inline uint8_t s_OverwhelmingAttackInterval = qenPulseObject::InvalidInterval;

  // Seconds since the epoch, for the encounter leave time; tests replace it and put it back.
  using Clock = int64_t (*)();
  static Clock s_epochClock;
  // The minimum nanoseconds between unforced motion updates, fixed at the first send in the
  // process (0 before).
  static int64_t getMotionUpdateInterval();

  IG_GET(state, State)
  IG_GETSET(leaveEncounterTime, LeaveEncounterTime)
  IG_GETSET(pathSpeed, PathSpeed)
  IG_GET(previousValidationNavPosition, PreviousValidationNavPosition)
  IG_GET(failedValidationTime, FailedValidationTime)
  IG_GET(lastMotionUpdateSent, LastMotionUpdateSent)
  IG_GET(motionChanged, MotionChanged)
  IG_GETSET(respawnDelay, RespawnDelay)
  IG_GET(respawnDelayed, RespawnDelayed)
  IG_GETSET(respawnEnabled, RespawnEnabled)
  IG_GETSET(alwaysDetectable, AlwaysDetectable)
  IG_GETSET(showBlob, ShowBlob)
  IG_GETSET(maxVisibleAvatars, MaxVisibleAvatars)
  IG_GETSET(hasStation, HasStation)
  void setState(AvatarLifeState state) { _state = state; }
  const char* getIdleAnimation() const { return text(_idleAnimation); }
  const char* getAnimationSuffix() const { return text(_animationSuffix); }
  const char* getParticleSuffix() const { return text(_particleSuffix); }
  const char* getAudioSuffix() const { return text(_audioSuffix); }
  void setAnimationSuffix(const char* value) { _animationSuffix = value; }
  void setParticleSuffix(const char* value) { _particleSuffix = value; }
  void setAudioSuffix(const char* value) { _audioSuffix = value; }
  void assignIdleAnimation(const char* name);

  qenAvatarConstants* getConstants() const { return _constants.get(); }
  qenDynamicAvatarCombatConstants* getCombatConstants() const { return _combatConstants.get(); }
  qenAvatarMotion* getMotion() const { return _motion.get(); }
  qenSharedAttachments* getAttachments() const { return _attachments.get(); }
  qenControlledZoneObjectList* getForcedVisibleAvatars() const { return _forcedVisibleAvatars.get(); }
  igBoolList* getAttackSlotBitmask() const { return _attackSlotBitmask.get(); }
  igDoubleList* getAttackHistory() const { return _attackHistory.get(); }
  qenAvatarMotionConstants* getMotionConstants() const;
  qenDynamicAvatarCombatConstants* getBaseDynamicConstants() const;
  CAvatarMotionData* getMotionData() const { return _motion ? &_motion->getMotionData() : nullptr; }

  // --- identity: without a captain, an avatar is a mysterious pirate ------------------------------
  const char* getCaptainName() const;
  qenEnums::Nation getCaptainNation() const;

  // --- life cycle ---------------------------------------------------------------------------------
  void init(qenCharacter* character, qenObjectListener* listener);
  // Keeps the present constants when neither the named nor the default ones exist.
  void hookUpConstants(const char* name, qenObjectListener* listener, int64_t id, const char* ownerName);
  void initializeAttackSlots(int count);
  void die(bool withEmote);
  void allowRespawn();
  void disallowRespawn();
  void cancelRespawnDelayTimer();
  void revive(float fraction);
  bool isDead() const { return _state == DEAD; }

  // --- motion -------------------------------------------------------------------------------------
  void updateMotion(float lag);
  void sendMotionUpdate(bool forced, int64_t time);
  void sendStartPath(const cNavPosition& destination, float delaySeconds);
  void stopPathing(bool send);
  void validateSpeed(float dt);
  // True when the state was taken as it came (or ignored), false when it was corrected. A stale
  // state, or one holding a non-finite value, changes nothing.
  bool setNewMotionState(const CAvatarMotionData& data);
  bool forceMovement(const igVec3f& offset, float turn);
  void facePosition(const igVec3f& position);
  void faceObject(qenZoneObject* other);
  AvatarMotionType getCurrentMotionType() const;
  void setControlsForward(float value);
  void setControlsTurn(float value);
  void setControlsStrafe(float value);
  void setRunAmount(float amount, float lag);
  void setStrafeAmount(float amount, float lag);
  void setTurnAmount(float amount, float lag);

  // --- combat bookkeeping -------------------------------------------------------------------------
  // An index outside the six results is logged; reading it answers 0, writing it does nothing.
  double getDefensiveManeuverTime(qenEnums::ManeuverResult result) const;
  void setDefensiveManeuverTime(qenEnums::ManeuverResult result, double time);
  // Close combat: while fighting and alive, a hostile within the close-combat distance.
  void updateCombatEffect();
  // Asks the combat code to refresh the overwhelming-attack effect (nothing here schedules it).
  void updateOverwhelmingAttackEffect();
  void onAttacked();
  // Forgets attacks older than the overwhelming-attack window; how many remain.
  int calcAttackedCount();

  // --- attack slots: places around the avatar where melee attackers stand ------------------------
  bool isAttackSlotOpen(int index) const;
  void claimAttackSlot(int index);
  void releaseAttackSlot(int index);
  unsigned countClaimedAttackSlots() const;
  // Cell -1 when the place is off the mesh.
  cNavPosition getAttackSlotPosition(int index) const;
  // The open slot nearest the attacker that is on the mesh and clear of other living avatars;
  // -1 when none, or when the slots hold as many attackers as allowed.
  int getNearestAttackSlot(qenZoneObject* attacker);

  bool hasLineOfSightFrom(const cNavPosition& position) const;

  // --- combat notices to clients ------------------------------------------------------------------
  // Delivers one notice (text key, its arguments, the other avatar, this avatar) to one client
  // context. The hosting server installs the object call that carries it; none drops the notice.
  using CombatNotificationSender = void (*)(qenObjectListener* context, const char* textKey, qenStringKeyDesc* desc,
                                            qenAvatar* other, qenAvatar* self);
  static CombatNotificationSender s_combatNotificationSender;
  // Each sends at most one notice to each non-null context.
  void showFloatingCombatResults(qenObjectListener* attackerContext, qenEnums::ManeuverResult result,
                                 qenEnums::AC_DAMAGE_TYPE damageType, qenAvatar* other,
                                 qenObjectListener* targetContext, float amount);
  void showChatCombatResults(qenObjectListener* attackerContext, qenEnums::ManeuverResult result,
                             qenEnums::AC_DAMAGE_TYPE damageType, qenAvatar* other, qenObjectListener* targetContext,
                             float amount);

  // --- overrides in slot order --------------------------------------------------------------------
  void pulse(float dt, unsigned char interval) override;
  void timerExpired(float elapsedSeconds) override;
  void postCreate() override;
  void fillFieldList(qenSharedMeta* classData) override;
  bool shouldCleanAfterPulse(unsigned char interval) const override { return interval == s_UpdateInterval; }
  const char* getName() const override { return getCaptainName(); }
  float getCombatPoolStartValue(int pool) const override;
  float getCombatPoolMaxValue(int pool, bool withoutPenalty) const override;
  float getCombatPoolRecoveryRate(int pool) const override;
  float adjustCombatPoolValue(int pool, float delta) override;
  igVec3f getPosition() const override;
  igVec3f getDirection() const override;
  igVec3f getVelocity() const override;
  bool getIsMoving() const override;
  void getNavPosition(cNavPosition& out) const override;
  float getAngularVelocity() const override;
  float getSelectionHeight() const override { return 180.0f; }
  bool teleport(const cNavPosition& position) override;
  qenEnums::ACTOR_TYPE getControlType() const override { return qenEnums::ACTOR_AVATAR; }
  float getDetectRange(qenZoneObject* observer) override;
  float getDisregardRange(qenZoneObject* observer) override;
  float getEnterRange(qenZoneObject*) override { return 0.0f; }
  float getExitRange(qenZoneObject*) override { return 0.0f; }
  float getLineOfSightHeight() const override { return getSelectionHeight(); }
  float getMaxDetectingRange() override;
  bool hasLineOfSightTo(const qenZoneObject* other) const override;
  bool hasLineOfSightFrom(const qenZoneObject* other) const override;
  bool canObserve() const override { return true; }
  float getSpawnRange() const override;
  float getSpawnSearchRange() const override;
  bool isThrottlable() const override { return true; }
  void enterRoom(const NavPosition& position) override;
  iShape* getCollisionShape(qenNavMesh* mesh) override;
  iShape* getPathingShape(qenNavMesh* mesh) override;
  int getMaxDetectedObjects() override { return static_cast<int>(_maxVisibleAvatars); }
  int getMaxDetectedObjectsWithBuffer() override;
  // Lower is detected first; only players' avatars grade their neighbours.
  int getDetectionPriority(qenZoneObject* other) override;
  const char* getMapIconName() const override;
  float getDirectionRadians() const override;
  bool isAlive() const override { return _state == ALIVE; }
  void putInCombat() override;
  float getInCombatSearchRadius2() const override;
  float modifyAIReactionRange(float range) override;
  float modifyAIReactionHate(float hate) override;
  const qenDamageSummary* getDamageSummary() const override { return _avatarDamageSummary.get(); }
  qenDamageSummary* getDamageSummary() override { return _avatarDamageSummary.get(); }
  float getControlsForward() const override;
  float getControlsTurn() const override;
  float getControlsStrafe() const override;
  // Integrates a copy of the motion under the course's controls; true when it was blocked.
  bool calcFutureCourse(qenFutureCourse* course, float seconds) override;
  void setFutureCourseControls(qenFutureCourse* course, float seconds) override;
  qenControlledMotion* getControlledMotion() override { return _motion.get(); }
  // This avatar is the one escorted: a goal behind it, approached heading its way.
  float getEscortTargetPotential(const igVec3f& p, const igVec3f& v, float r, float t,
                                 qenAPFParameters* parameters) override;
  // -1 when p is far; otherwise rising toward 0 as p nears where this avatar will be.
  float getNeutralPotential(const igVec3f& p, const igVec3f& v, float r, float t,
                            qenAPFParameters* parameters) override;
  void setDirectionRadians(float heading) override;
  using qenControlledZoneObject::refillCombatPools;
  void refillCombatPools() override;

  // --- added operations ---------------------------------------------------------------------------
  virtual float getMaxForwardSpeed() const;
  virtual float getMaxBackwardSpeed() const;
  virtual float getMaxTurnSpeed() const;
  virtual float getMaxStrafeSpeed() const;

 private:
  static const char* text(const igStringRef& value) { return value.c_str() ? value.c_str() : ""; }
  static int64_t now();
  qenNavMesh* navMesh() const;
  bool blocked(const char* type) const;
  static bool blockedOn(const qenZoneObject* object, const char* type);
  void rejectSpeed(int64_t distance2, float dt, float reportedLimit, float limit);
};

class qenMsgAvatarKilled : public qenMessage {
  IG_DECLARE_CLASS(qenMsgAvatarKilled, qenMessage)

 public:
  IG_FIELD(igSmartPointer<qenAvatar>, avatar);
  IG_GETSET(avatar, Avatar)
};

// Posted for the combat code, which keeps the overwhelming-attack effect.
class qenMsgUpdateOverwhelmingAttackEffect : public qenMessage {
  IG_DECLARE_CLASS(qenMsgUpdateOverwhelmingAttackEffect, qenMessage)

 public:
  IG_FIELD(igSmartPointer<qenAvatar>, avatar);
  IG_GETSET(avatar, Avatar)
};

class qenMsgAvatarBail : public qenMessage {
  IG_DECLARE_CLASS(qenMsgAvatarBail, qenMessage)

 public:
  IG_FIELD(igSmartPointer<qenAvatar>, avatar);
  IG_GETSET(avatar, Avatar)
};

}  // namespace Zez::Qen
