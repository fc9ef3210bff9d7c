#pragma once
// Avatar configuration: the process-wide avatar settings ("data\avatar\avatarConstants.ini",
// section "Avatar"), the avatar combat settings, and the named constants of each kind of avatar.
#include <cstdint>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/character/avatar/qenMotionConstants.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "ModelBase/statics/qenNamedStaticNugget.h"
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

class qenAvatarConfig : public igObject {
  IG_DECLARE_CLASS(qenAvatarConfig, igObject)

 public:
  static constexpr const char* kFileName = "data\\avatar\\avatarConstants.ini";

  IG_FIELD(float, spawnRadius);
  IG_FIELD(float, avatarSpawnSearchRadiusM);
  IG_FIELD(int32_t, collisionRadius);
  IG_FIELD(int32_t, pathingRadius);
  IG_FIELD(float, motionUpdateTimeSlice);
  IG_FIELD(int32_t, minWalkDistance);
  IG_FIELD(int32_t, minRunDistance);
  IG_FIELD(igStringRef, defaultDeathEmote);
  IG_FIELD(igStringRef, defaultIdleDeathAnimation);
  IG_FIELD(igStringRef, defaultConstantsName);
  IG_FIELD(int32_t, defaultMaxDetectedAvatars);
  IG_FIELD(float, defaultMaxDetectedBuffer);
  IG_FIELD(float, lowerSpeedValidationFudgePercent);
  IG_FIELD(float, upperSpeedValidationFudgePercent);
  IG_FIELD(float, maxSpeedValidationViolationSeconds);

  IG_GET(spawnRadius, SpawnRadius)
  IG_GET(avatarSpawnSearchRadiusM, AvatarSpawnSearchRadiusM)
  IG_GET(collisionRadius, CollisionRadius)
  IG_GET(pathingRadius, PathingRadius)
  IG_GETSET(motionUpdateTimeSlice, MotionUpdateTimeSlice)
  IG_GET(minWalkDistance, MinWalkDistance)
  IG_GET(minRunDistance, MinRunDistance)
  IG_GET(defaultDeathEmote, DefaultDeathEmote)
  IG_GET(defaultIdleDeathAnimation, DefaultIdleDeathAnimation)
  IG_GET(defaultConstantsName, DefaultConstantsName)
  IG_GET(defaultMaxDetectedAvatars, DefaultMaxDetectedAvatars)
  IG_GET(defaultMaxDetectedBuffer, DefaultMaxDetectedBuffer)
  IG_GET(lowerSpeedValidationFudgePercent, LowerSpeedValidationFudgePercent)
  IG_GET(upperSpeedValidationFudgePercent, UpperSpeedValidationFudgePercent)
  IG_GET(maxSpeedValidationViolationSeconds, MaxSpeedValidationViolationSeconds)

  // Reads the file into a new configuration and publishes it; on failure the previous one stays.
  static bool init();
  static void cleanup();
};

// Between init and cleanup.
extern igSmartPointer<qenAvatarConfig> g_pAvatarConstants;

// Arrays of six by ManeuverResult, of three by knock-back level.
class qenAvatarCombatConfig : public qenConfiguration {
  IG_DECLARE_CLASS(qenAvatarCombatConfig, qenConfiguration)

 public:
  IG_FIELD(float, parryMin);
  IG_FIELD(float, parryMax);
  IG_FIELD(float, blockMin);
  IG_FIELD(float, blockMax);
  IG_FIELD(float, dodgeMin);
  IG_FIELD(float, dodgeMax);
  IG_FIELD(float, forwardArc);
  IG_FIELD(float, rearParryPenalty);
  IG_FIELD(float, rearBlockPenalty);
  IG_FIELD(float, rearDodgePenalty);
  IG_FIELD(float, rearBalanceValue);
  IG_FIELD_ARRAY(float, balanceDamageMults, 6);
  IG_FIELD_ARRAY(float, knockBackMults, 6);
  IG_FIELD_ARRAY(float, knockBackMods, 6);
  IG_FIELD_ARRAY(float, knockBackThresholds, 3);
  IG_FIELD_ARRAY(float, knockBackDistances, 3);
  IG_FIELD(float, closeCombatDistanceM);
  IG_FIELD(float, minAttackSlotClearanceM);
  IG_FIELD(float, corpseRemovalInterval);
  IG_FIELD(float, corpseRemovalTime);
  IG_FIELD(float, overwhelmingAttackWindow);
  IG_FIELD(float, overwhelmingAttackInterval);
  IG_FIELD(float, inCombatSearchRadiusM);
  IG_FIELD(float, inCombatSearchRadius2);
  IG_FIELD(bool, autoFaceForAoeSkills);

  IG_GET(parryMin, ParryMin)
  IG_GET(parryMax, ParryMax)
  IG_GET(blockMin, BlockMin)
  IG_GET(blockMax, BlockMax)
  IG_GET(dodgeMin, DodgeMin)
  IG_GET(dodgeMax, DodgeMax)
  IG_GET(forwardArc, ForwardArc)
  IG_GET(rearParryPenalty, RearParryPenalty)
  IG_GET(rearBlockPenalty, RearBlockPenalty)
  IG_GET(rearDodgePenalty, RearDodgePenalty)
  IG_GET(rearBalanceValue, RearBalanceValue)
  IG_GET(closeCombatDistanceM, CloseCombatDistanceM)
  IG_GET(minAttackSlotClearanceM, MinAttackSlotClearanceM)
  IG_GET(corpseRemovalInterval, CorpseRemovalInterval)
  IG_GET(corpseRemovalTime, CorpseRemovalTime)
  IG_GET(overwhelmingAttackWindow, OverwhelmingAttackWindow)
  IG_GET(overwhelmingAttackInterval, OverwhelmingAttackInterval)
  IG_GET(inCombatSearchRadiusM, InCombatSearchRadiusM)
  IG_GET(inCombatSearchRadius2, InCombatSearchRadius2)
  IG_GET(autoFaceForAoeSkills, AutoFaceForAoeSkills)

  bool initFromRegistry(igRegistry* registry, const char* name);

  // A result outside 0..5 (the unknown -1 among them) is logged and answers 0.
  float getBalanceDamageMult(qenEnums::ManeuverResult result) const;
  float getKnockBackMult(qenEnums::ManeuverResult result) const;
  float getKnockBackMod(qenEnums::ManeuverResult result) const;
  // A level outside 0..2 answers level 2's value.
  float getKnockBackThreshold(int32_t level) const;
  float getKnockBackDistance(int32_t level) const;
};

// Assigned by the hosting process.
extern igSmartPointer<qenAvatarCombatConfig> g_pAvatarCombatConfig;

class qenAvatarConstants : public qenNamedStatic {
  IG_DECLARE_CLASS(qenAvatarConstants, qenNamedStatic)

 public:
  IG_FIELD(igStringRef, aiInventory);
  IG_FIELD(igSmartPointer<qenDynamicAvatarCombatConstants>, baseDynamic);
  IG_FIELD(igStringRef, motionType);
  IG_FIELD(igStringRef, overwhelmingAttackTable);
  IG_FIELD(igSmartPointer<qenAvatarMotionConstants>, motionConstants);

  IG_GETSET(aiInventory, AiInventory)
  IG_GETSET(motionType, MotionType)
  IG_GET(overwhelmingAttackTable, OverwhelmingAttackTable)
  IG_GET(baseDynamic, BaseDynamic)
  IG_GET(motionConstants, MotionConstants)

  static igSmartPointer<qenAvatarConstants> find(const char* name);

  // Resolves the motion type into its motion constants.
  void preAddToDatabase() override;
  void fillFieldList(qenSharedMeta* classData) override;
};

class qenAvatarConstantsNugget : public qenNamedStaticNugget {
  IG_DECLARE_CLASS(qenAvatarConstantsNugget, qenNamedStaticNugget)
};

}  // namespace Zez::Qen
