#include "GameModel/character/avatar/qenAvatarConfig.h"

#include "BaseKit/config/qenIniRegistry.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez::Qen {

igSmartPointer<qenAvatarConfig> g_pAvatarConstants;
igSmartPointer<qenAvatarCombatConfig> g_pAvatarCombatConfig;

// --- avatar configuration ----------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenAvatarConfig, GameModel, IG_CONCRETE)

void qenAvatarConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(spawnRadius).def(25.0f);
  IG_F(avatarSpawnSearchRadiusM).def(7.0f);
  IG_F(collisionRadius).def(25);
  IG_F(pathingRadius).def(50);
  IG_F(motionUpdateTimeSlice).def(0.25f);
  IG_F(minWalkDistance).def(100);
  IG_F(minRunDistance).def(500);
  IG_F(defaultDeathEmote).def("");
  IG_F(defaultIdleDeathAnimation).def("");
  IG_F(defaultConstantsName).def("Player");
  IG_F(defaultMaxDetectedAvatars).def(100);
  IG_F(defaultMaxDetectedBuffer).def(0.1f);
  IG_F(lowerSpeedValidationFudgePercent).def(0.5f);
  IG_F(upperSpeedValidationFudgePercent).def(3.0f);
  IG_F(maxSpeedValidationViolationSeconds).def(1.0f);
}

bool qenAvatarConfig::init() {
  igSmartPointer<igRegistry> registry = createInsensitiveRegistry();
  if (!registry->load(kFileName)) {
    NETBASE_LOG(LogSevFatal, Log::Configuration, "Unable to read %s", kFileName);
    return false;
  }
  const int section = registry->findSection("Avatar");
  if (section < 0) {
    NETBASE_LOG(LogSevError, Log::Avatar, "qenAvatarConfig failed to find its section");
    return false;
  }
  igSmartPointer<qenAvatarConfig> config = qenAvatarConfig::_instantiateRef();
  g_pAvatarConstants = config;
  readObjectFromRegistry(config.get(), registry.get(), section, false, true);
  return true;
}

void qenAvatarConfig::cleanup() { g_pAvatarConstants = nullptr; }

// --- avatar combat configuration ---------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenAvatarCombatConfig, GameModel, IG_CONCRETE)

void qenAvatarCombatConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(parryMin).def(1.0f);
  IG_F(parryMax).def(1.0f);
  IG_F(blockMin).def(1.0f);
  IG_F(blockMax).def(1.0f);
  IG_F(dodgeMin).def(1.0f);
  IG_F(dodgeMax).def(1.0f);
  IG_F(forwardArc).def(160.0f);
  IG_F(rearParryPenalty).def(0.1f);
  IG_F(rearBlockPenalty).def(0.1f);
  IG_F(rearDodgePenalty).def(0.1f);
  IG_F(rearBalanceValue).def(0.0f);
  IG_F(balanceDamageMults);
  IG_F(knockBackMults);
  IG_F(knockBackMods);
  IG_F(knockBackThresholds);
  IG_F(knockBackDistances);
  IG_F(closeCombatDistanceM).def(10.0f);
  IG_F(minAttackSlotClearanceM).def(0.5f);
  IG_F(corpseRemovalInterval).def(1.0f);
  IG_F(corpseRemovalTime).def(30.0f);
  IG_F(overwhelmingAttackWindow).def(5.0f);
  IG_F(overwhelmingAttackInterval).def(0.25f);
  IG_F(inCombatSearchRadiusM).def(10.0f);
  IG_F(inCombatSearchRadius2).def(0.0f).transient();
  IG_F(autoFaceForAoeSkills).def(false);
}

bool qenAvatarCombatConfig::initFromRegistry(igRegistry* registry, const char* name) {
  setName(name);
  const int section = registry != nullptr ? registry->findSection(name) : -1;
  if (section < 0) {
    NETBASE_LOG(LogSevError, Log::Avatar, "qenAvatarCombatConfig failed to find its section");
    return false;
  }
  readObjectFromRegistry(this, registry, section, false, true);
  const float radius = _inCombatSearchRadiusM * 100.0f;
  _inCombatSearchRadius2 = radius * radius;
  return true;
}

namespace avatarCombatConfig {
float byResult(const float* values, qenEnums::ManeuverResult result, const char* what) {
  if (result < 0 || result >= qenEnums::MANEUVER_RESULT_COUNT) {
    NETBASE_LOG(LogSevError, Log::Avatar, "%s: maneuver result %d out of range", what, static_cast<int>(result));
    return 0.0f;
  }
  return values[result];
}
}  // namespace avatarCombatConfig

float qenAvatarCombatConfig::getBalanceDamageMult(qenEnums::ManeuverResult result) const {
  return avatarCombatConfig::byResult(_balanceDamageMults, result, "getBalanceDamageMult");
}
float qenAvatarCombatConfig::getKnockBackMult(qenEnums::ManeuverResult result) const {
  return avatarCombatConfig::byResult(_knockBackMults, result, "getKnockBackMult");
}
float qenAvatarCombatConfig::getKnockBackMod(qenEnums::ManeuverResult result) const {
  return avatarCombatConfig::byResult(_knockBackMods, result, "getKnockBackMod");
}
float qenAvatarCombatConfig::getKnockBackThreshold(int32_t level) const {
  return _knockBackThresholds[level >= 0 && level <= 2 ? level : 2];
}
float qenAvatarCombatConfig::getKnockBackDistance(int32_t level) const {
  return _knockBackDistances[level >= 0 && level <= 2 ? level : 2];
}

// --- avatar constants --------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenAvatarConstants, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenDynamicAvatarCombatConstants, qenAvatarMotionConstants))

void qenAvatarConstants::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(aiInventory).def("");
  IG_F(baseDynamic);
  IG_F(motionType).def("Normal");
  IG_F(overwhelmingAttackTable).def("Default");
  IG_F(motionConstants).transient();
}

igSmartPointer<qenAvatarConstants> qenAvatarConstants::find(const char* name) {
  igSmartPointer<qenSharedObject> found = qenNamedStatic::findByName(getClassTypeSafe(), name);
  return dynamicCast(found.get());
}

void qenAvatarConstants::preAddToDatabase() {
  _motionConstants = qenAvatarMotionConstants::find(_motionType.c_str());
  if (!_motionConstants)
    NETBASE_LOG(LogSevFatal, Log::Avatar, "Unable to find avatar motion type %s for avatar constants %s",
                _motionType.c_str() ? _motionType.c_str() : "", getName() ? getName() : "");
  qenNamedStatic::preAddToDatabase();
}

void qenAvatarConstants::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenNamedStatic::fillFieldList(classData);
  // The motion constants replicate as their own object, ahead of these constants.
  classData->setFieldAsChild(k_motionConstants, true);
}

IG_IMPLEMENT_CLASS(qenAvatarConstantsNugget, GameModel, IG_CONCRETE, IG_DEPENDS(qenAvatarConstants))
IG_NO_FIELDS(qenAvatarConstantsNugget)

}  // namespace Zez::Qen
