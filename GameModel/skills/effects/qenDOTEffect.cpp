#include "GameModel/skills/effects/qenDOTEffect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/config/qenStringID.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/avatar/qenAvatar.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/ships/combat/qenDamageSummary.h"
#include "GameModel/ships/combatant/qenCombatant.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace baseDOTEffectTemplate {

bool isSet(const char* text) { return text != nullptr && text[0] != '\0'; }

constexpr float kTolerance = 5e-7f;
constexpr float kFloatEpsilon = 1.1920929e-7f;

const char* areaName(int area) {
  const char* name = qenEnums::getDamageAreaMetaEnum()->getEnumName(area);
  return name != nullptr ? name : "";
}

const char* effectName(const qenGameEffect* effect) {
  const char* name = effect != nullptr ? effect->getEffectName() : nullptr;
  return name != nullptr ? name : "";
}

float areaEntry(const float* array, qenEnums::DamageArea area) {
  return area >= 0 && area < kDOTAreaCount ? array[area] : 0.0f;
}

// Sends the amount applied to the owner's client as a combat notice under the key.
void reportDamage(qenControlledZoneObject* owner, float applied, const char* reportKey) {
  if (owner == nullptr || reportKey == nullptr || *reportKey == '\0') return;
  const int rounded = static_cast<int>(std::fabs(std::floor(applied + 0.5f)));
  if (rounded == 0) return;
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::create(reportKey, true, false);
  desc->addFormattedString("AMOUNT", applied > 0.0f ? "-%d" : "+%d", rounded);
  const igSmartPointer<qenSharedObject> context(owner);
  if (auto* avatar = qenAvatar::dynamicCast(owner)) {
    ShowClientAvatarCombatNotification{context}(reportKey, desc.get(), avatar, avatar);
  } else {
    ShowClientCombatNotification{context}(reportKey, desc.get(), owner, owner);
  }
}

bool wrongControlType(const qenGameEffect* effect, const char* areaText) {
  NETBASE_LOG(LogSevError, Log::DOTEffects, "Effect %s is trying to damage %s on the wrong control type.",
              effectName(effect), areaText);
  return false;
}

}  // namespace baseDOTEffectTemplate

using baseDOTEffectTemplate::areaName;
using baseDOTEffectTemplate::effectName;

// --- effects ---------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenDOTEffect, GameModel, IG_CONCRETE)
void qenDOTEffect::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(pulseTarget).def(0.0f);
}

void qenDOTEffect::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenGameEffect::fillFieldList(classData);
  classData->setFieldLevel(k_pulseTarget, false, true);
}

IG_IMPLEMENT_CLASS(qenMaxIntegrityEffect, GameModel, IG_CONCRETE)
void qenMaxIntegrityEffect::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(maxIntegrity).def(-1.0f);
  IG_F(maxEnergy).def(0.0f);
}

void qenMaxIntegrityEffect::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenDOTEffect::fillFieldList(classData);
  classData->setFieldLevel(k_maxIntegrity, false, true);
  classData->setFieldLevel(k_maxEnergy, false, true);
}

float qenMaxIntegrityEffect::getMaxIntegrity(qenEnums::DamageArea area) const {
  return area >= 0 && area < kDOTAreaCount ? _maxIntegrity[area] : -1.0f;
}

void qenMaxIntegrityEffect::setMaxIntegrity(qenEnums::DamageArea area, float value) {
  if (area >= 0 && area < kDOTAreaCount) _maxIntegrity[area] = value;
}

// --- base template ---------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenBaseDOTEffectTemplate, GameModel, IG_CONCRETE, IG_DEPENDS(qenDOTEffect))
void qenBaseDOTEffectTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(pulseInterval).def(1.0f);
}

igSmartPointer<qenGameEffect> qenBaseDOTEffectTemplate::makeEffect() {
  return igSmartPointer<qenDOTEffect>(qenDOTEffect::_instantiateRef());
}

void qenBaseDOTEffectTemplate::userResetFields(bool fromFile) {
  qenGameEffectTemplate::userResetFields(fromFile);
  // These effects pulse unless their section says otherwise.
  _update = true;
}

bool qenBaseDOTEffectTemplate::init(igRegistry* registry, int section) {
  if (!qenGameEffectTemplate::init(registry, section)) return false;
  if (!_cancelEvents) _cancelEvents = igIntList::_instantiateRef();
  _cancelEvents->append(static_cast<int32_t>(makeStringID("AvatarDeath")));
  _cancelEvents->append(static_cast<int32_t>(makeStringID("ShipDeath")));
  return validateEffect();
}

bool qenBaseDOTEffectTemplate::validateEffect() {
  if (_baseDuration == 0.0f) {
    NETBASE_LOG(LogSevError, Log::DOTEffects, "%s has a duration of 0, which is pointless", effectClassName());
    return false;
  }
  if (_pulseInterval <= 0.0f) {
    NETBASE_LOG(LogSevError, Log::DOTEffects, "%s has an invalid pulse interval", effectClassName());
    return false;
  }
  return true;
}

bool qenBaseDOTEffectTemplate::readAreaArray(igRegistry* registry, int section, igMetaField* field) {
  if (registry == nullptr) return true;
  return readEnumNumberArrayFromRegistry(this, field, qenEnums::getDamageAreaMetaEnum(), registry, section, false,
                                         getDefaultDamageValue());
}

bool qenBaseDOTEffectTemplate::onStart(qenSharedObject* owner, qenGameEffect* effect) {
  if (auto* dot = qenDOTEffect::dynamicCast(effect)) {
    dot->setPulseTarget(static_cast<float>(getGlobalTime()) + _pulseInterval);
  }
  return qenGameEffectTemplate::onStart(owner, effect);
}

bool qenBaseDOTEffectTemplate::update(qenSharedObject* owner, qenGameEffect* effect) {
  if (owner == nullptr) {
    NETBASE_LOG(LogSevError, Log::DOTEffects, "%s is being applied on a NULL object.", effectName(effect));
    return false;
  }
  auto* dot = qenDOTEffect::dynamicCast(effect);
  if (dot == nullptr) return false;
  const float now = static_cast<float>(getGlobalTime());
  if (dot->getPulseTarget() > now) return true;
  float elapsed = now - dot->getPulseTarget() + _pulseInterval;
  if (dot->isExpiring() && dot->checkExpire(now)) {
    elapsed = std::max(0.0f, elapsed - (now - dot->getExpireTargetShared()));
  }
  const bool ok = updateInternal(owner, dot, elapsed);
  dot->setPulseTarget(static_cast<float>(getGlobalTime()) + _pulseInterval);
  return ok;
}

bool qenBaseDOTEffectTemplate::updateInternal(qenSharedObject*, qenDOTEffect*, float) { return true; }

// --- damage over time ------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenDOTEffectTemplate, GameModel, IG_CONCRETE)
void qenDOTEffectTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(damageType).def(qenEnums::DAMAGE_TYPE_UNKNOWN);
  IG_F(damage).def(0.0f);
  IG_F(energy).def(0.0f);
}

float qenDOTEffectTemplate::getDamage(qenEnums::DamageArea area) const {
  return baseDOTEffectTemplate::areaEntry(_damage, area);
}

void qenDOTEffectTemplate::setDamage(qenEnums::DamageArea area, float value) {
  if (area >= 0 && area < kDOTAreaCount) _damage[area] = value;
}

bool qenDOTEffectTemplate::init(igRegistry* registry, int section) {
  if (!qenBaseDOTEffectTemplate::init(registry, section)) return false;
  if (!readAreaArray(registry, section, k_damage)) {
    NETBASE_LOG(LogSevError, Log::DOTEffects, "Could not read damage array for %s", effectClassName());
    return false;
  }
  return true;
}

bool qenDOTEffectTemplate::appendAmounts(qenStringKeyDescList* list, const char* prefix, const float* amounts,
                                         float energy) const {
  bool appended = false;
  const auto add = [&](const std::string& key, float amount) {
    if (list != nullptr) {
      igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::create(key.c_str(), true, false);
      desc->addFormattedString("ARG", "%g", static_cast<double>(std::fabs(amount)));
      list->append(desc.get());
    }
    appended = true;
  };
  for (int area = 0; area < kDOTAreaCount; ++area) {
    if (amounts[area] == 0.0f) continue;
    add(std::string(prefix) + areaName(area) + (amounts[area] < 0.0f ? "_repair" : ""), amounts[area]);
  }
  // A gain of energy is the repair form.
  if (energy != 0.0f) add(std::string(prefix) + "morale" + (energy > 0.0f ? "_repair" : ""), energy);
  return appended;
}

bool qenDOTEffectTemplate::appendUIDescription(qenStringKeyDescList* list) {
  if (baseDOTEffectTemplate::isSet(_displayKey.c_str())) return qenGameEffectTemplate::appendUIDescription(list);
  return appendAmounts(list, "skills^tt_dot_", _damage, _energy);
}

float qenDOTEffectTemplate::applyDamage(qenControlledZoneObject* owner, qenEnums::DamageArea area, int index,
                                        float amount, const char* reportKey) const {
  qenDamageSummary* summary = owner->getDamageSummary();
  float applied = 0.0f;
  if (summary != nullptr) {
    if (amount > 0.0f) {
      applied = summary->addDamage(area, index, amount, _damageType, 0.0f, 0.0f, 0.0f, 1.0f);
    } else if (amount < 0.0f) {
      applied = -summary->removeDamage(area, index, -amount);
    }
  }
  baseDOTEffectTemplate::reportDamage(owner, applied, reportKey);
  return applied;
}

bool qenDOTEffectTemplate::damageArmor(qenControlledZoneObject* owner, qenDOTEffect* effect, qenEnums::DamageArea area,
                                       float amount) const {
  if (qenCombatantView::dynamicCast(owner) == nullptr) {
    return baseDOTEffectTemplate::wrongControlType(effect, areaName(area));
  }
  applyDamage(owner, area, 0, amount, amount < 0.0f ? "DOTRepairReportArmor" : "DOTDamageReportArmor");
  return true;
}

bool qenDOTEffectTemplate::damageStructure(qenControlledZoneObject* owner, qenDOTEffect* effect, float amount) const {
  qenCombatantView* view = qenCombatantView::dynamicCast(owner);
  if (view == nullptr)
    return baseDOTEffectTemplate::wrongControlType(effect, areaName(qenEnums::DAMAGE_AREA_STRUCTURE));
  // This effect may not sink a ship that is kept afloat.
  if (qenBlockingEffect::isBlockingEffect(*view, "DestroyStructure")) {
    amount = std::min(amount, std::max(0.0f, view->getIntegrity(qenEnums::DAMAGE_AREA_STRUCTURE, 0) - 1.0f));
  }
  const float applied = applyDamage(owner, qenEnums::DAMAGE_AREA_STRUCTURE, 0, amount,
                                    amount < 0.0f ? "DOTRepairReportStructure" : "DOTDamageReportStructure");
  view->addStructureDamageEntry(effect->getId(), applied);
  if (view->getIntegrity(qenEnums::DAMAGE_AREA_STRUCTURE, 0) <= 0.0f) view->beginDoom(0.0f);
  return true;
}

bool qenDOTEffectTemplate::damageSails(qenControlledZoneObject* owner, qenDOTEffect* effect, qenEnums::DamageArea area,
                                       float amount) const {
  qenCombatantView* view = qenCombatantView::dynamicCast(owner);
  if (view == nullptr) return baseDOTEffectTemplate::wrongControlType(effect, areaName(area));
  // A mast is never brought fully down by this effect.
  const float integrity = view->getIntegrity(area, 0);
  if (integrity > baseDOTEffectTemplate::kFloatEpsilon) {
    // Above about 2 the epsilon vanishes in the subtraction: the next float below still leaves
    // the mast standing.
    const float limit = std::min(integrity - baseDOTEffectTemplate::kFloatEpsilon, std::nextafter(integrity, 0.0f));
    amount = std::min(amount, limit);
  }
  applyDamage(owner, area, 0, amount, amount < 0.0f ? "DOTRepairReportSails" : "DOTDamageReportSails");
  return true;
}

bool qenDOTEffectTemplate::damageBatteries(qenControlledZoneObject* owner, qenDOTEffect* effect, float amount) const {
  qenCombatantView* view = qenCombatantView::dynamicCast(owner);
  if (view == nullptr) return baseDOTEffectTemplate::wrongControlType(effect, "DAMAGE_AREA_BATTERIES");
  const char* key = amount < 0.0f ? "DOTRepairReportGun" : "DOTDamageReportGun";
  for (int b = 0; b < view->getBatteryCount(); ++b) applyDamage(owner, qenEnums::DAMAGE_AREA_BATTERIES, b, amount, key);
  return true;
}

bool qenDOTEffectTemplate::damageAllBatteries(qenControlledZoneObject* owner, qenDOTEffect* effect,
                                              float amount) const {
  if (qenCombatantView::dynamicCast(owner) == nullptr) {
    return baseDOTEffectTemplate::wrongControlType(effect, "DAMAGE_AREA_ALL_BATTERIES");
  }
  applyDamage(owner, qenEnums::DAMAGE_AREA_ALL_BATTERIES, 0, amount,
              amount < 0.0f ? "DOTRepairReportGun" : "DOTDamageReportGun");
  return true;
}

bool qenDOTEffectTemplate::damageCrew(qenControlledZoneObject* owner, qenDOTEffect* effect, float amount) const {
  qenCombatantView* view = qenCombatantView::dynamicCast(owner);
  if (view == nullptr) return baseDOTEffectTemplate::wrongControlType(effect, "DAMAGE_AREA_CREW");
  if (qenBlockingEffect::isBlockingEffect(*view, "DestroyCrew")) {
    const int healthy = view->getCrew() != nullptr ? view->getCrew()->getHealthy() : 0;
    amount = std::min(amount, static_cast<float>(healthy - 1));
  }
  int affected = 0;
  if (amount > 0.0f) {
    affected = view->injureCrew(amount);
  } else if (amount < 0.0f) {
    affected = view->healCrew(-amount);
  }
  if (affected != 0) {
    const char* key = amount > 0.0f ? "DOTDamageReportCrewInjured" : "DOTRepairReportCrewHealed";
    igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::create(key, true, false);
    desc->addFormattedString("AMOUNT", amount > 0.0f ? "-%d" : "+%d", std::abs(affected));
    ShowClientCombatNotification{igSmartPointer<qenSharedObject>(view)}(key, desc.get(), view, view);
  }
  return true;
}

bool qenDOTEffectTemplate::damageAvatarLife(qenControlledZoneObject* owner, qenDOTEffect* effect, float amount) const {
  qenAvatar* avatar = qenAvatar::dynamicCast(owner);
  if (avatar == nullptr) {
    return baseDOTEffectTemplate::wrongControlType(effect, areaName(qenEnums::DAMAGE_AREA_AVATAR_LIFE));
  }
  const float applied = applyDamage(owner, qenEnums::DAMAGE_AREA_AVATAR_LIFE, 0, amount,
                                    amount < 0.0f ? "DOTRepairReportAvatar" : "DOTDamageReportAvatar");
  if (applied > 0.0f) {
    if (qenGameEffectContainer* effects = avatar->getEffectContainer())
      effects->removeEffectsByEventName("AvatarDamage");
  }
  if (avatar->getIntegrity(qenEnums::DAMAGE_AREA_AVATAR_LIFE, 0) <= 0.0f) {
    if (qenBlockingEffect::isBlockingEffect(*avatar, "KillAvatar")) {
      // Kept at the edge of death.
      if (qenDamageSummary* summary = avatar->getDamageSummary())
        summary->removeDamage(qenEnums::DAMAGE_AREA_AVATAR_LIFE, 0, 1.0f);
    } else {
      avatar->die(true);
    }
  }
  return true;
}

bool qenDOTEffectTemplate::updateInternal(qenSharedObject* ownerObject, qenDOTEffect* effect, float elapsed) {
  qenControlledZoneObject* owner = qenControlledZoneObject::dynamicCast(ownerObject);
  if (owner == nullptr) {
    NETBASE_LOG(LogSevError, Log::DOTEffects, "%s is being applied on an object that is not an qenControlledZoneObject",
                effectName(effect));
    return false;
  }
  if (!owner->isAlive()) {
    NETBASE_LOG(LogSevInfo, Log::DOTEffects, "%s being applied to %s post-mortem.", effectName(effect),
                owner->getDisplayName());
    return false;
  }
  if (owner->isDoomed()) return false;
  float duration = effect->getCalcDuration();
  if (duration == 0.0f) return false;
  if (_baseDuration <= 0.0f) duration = 1.0f;
  const float intensity = effect->getIntensityMult();
  for (int a = 0; a < kDOTAreaCount; ++a) {
    if (_damage[a] == 0.0f) continue;
    const auto area = static_cast<qenEnums::DamageArea>(a);
    const float amount = intensity * _damage[a] * elapsed / duration;
    NETBASE_LOG(LogSevInfo, Log::DOTEffects, "%s doing %.2f damage to %s's %s at an interval of %.2f / %.2f",
                effectName(effect), static_cast<double>(amount), owner->getDisplayName(), areaName(a),
                static_cast<double>(elapsed), static_cast<double>(duration));
    bool ok = true;
    switch (area) {
      case qenEnums::DAMAGE_AREA_HULL_PORT:
      case qenEnums::DAMAGE_AREA_HULL_STARBOARD:
      case qenEnums::DAMAGE_AREA_HULL_BOW:
      case qenEnums::DAMAGE_AREA_HULL_STERN:
      case qenEnums::DAMAGE_AREA_ALL_ARMOR:
      case qenEnums::DAMAGE_AREA_ALL_HULL:
        ok = damageArmor(owner, effect, area, amount);
        break;
      case qenEnums::DAMAGE_AREA_STRUCTURE:
        ok = damageStructure(owner, effect, amount);
        break;
      case qenEnums::DAMAGE_AREA_MAST_BOWSPRIT:
      case qenEnums::DAMAGE_AREA_MAST_FOREMAST:
      case qenEnums::DAMAGE_AREA_MAST_MAINMAST:
      case qenEnums::DAMAGE_AREA_MAST_MIZZENMAST:
      case qenEnums::DAMAGE_AREA_ALL_MASTS:
        ok = damageSails(owner, effect, area, amount);
        break;
      case qenEnums::DAMAGE_AREA_BATTERIES:
        // Each battery once; the all-batteries step would hit them a second time.
        ok = damageBatteries(owner, effect, amount);
        break;
      case qenEnums::DAMAGE_AREA_CREW:
        ok = damageCrew(owner, effect, amount);
        break;
      case qenEnums::DAMAGE_AREA_AVATAR_LIFE:
        ok = damageAvatarLife(owner, effect, amount);
        break;
      case qenEnums::DAMAGE_AREA_ALL_BATTERIES:
        ok = damageAllBatteries(owner, effect, amount);
        break;
      default:
        NETBASE_LOG(LogSevAssert, Log::DOTEffects, "Un-handled damage area %s", areaName(a));
        break;
    }
    if (!ok) return false;
  }
  if (_energy != 0.0f) owner->assignEnergy(owner->getEnergy() + elapsed * (_energy * intensity) / duration);
  return true;
}

// --- proportional damage over time -----------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenProportionalDOTEffectTemplate, GameModel, IG_CONCRETE)
void qenProportionalDOTEffectTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(damagePercent).def(0.0f);
  IG_F(energyPercent).def(0.0f);
}

float qenProportionalDOTEffectTemplate::getDamagePercent(qenEnums::DamageArea area) const {
  return baseDOTEffectTemplate::areaEntry(_damagePercent, area);
}

bool qenProportionalDOTEffectTemplate::init(igRegistry* registry, int section) {
  if (!qenDOTEffectTemplate::init(registry, section)) return false;
  if (!readAreaArray(registry, section, k_damagePercent)) {
    NETBASE_LOG(LogSevError, Log::DOTEffects, "Could not read damage percent array for %s", effectClassName());
    return false;
  }
  if (std::fabs(_damagePercent[qenEnums::DAMAGE_AREA_BATTERIES]) > baseDOTEffectTemplate::kTolerance) {
    NETBASE_LOG(LogSevError, Log::DOTEffects,
                "%s defined a proportional DOT effect for damage area DAMAGE_AREA_BATTERIES which is NOT supported!",
                effectClassName());
    return false;
  }
  return true;
}

bool qenProportionalDOTEffectTemplate::onStart(qenSharedObject* ownerObject, qenGameEffect* effect) {
  qenControlledZoneObject* owner = qenControlledZoneObject::dynamicCast(ownerObject);
  if (owner == nullptr) {
    NETBASE_LOG(LogSevError, Log::DOTEffects, "%s is being started on an object that is not an qenControlledZoneObject",
                effectName(effect));
    return false;
  }
  for (int a = 0; a < kDOTAreaCount; ++a) {
    if (a == qenEnums::DAMAGE_AREA_BATTERIES) continue;
    const auto area = static_cast<qenEnums::DamageArea>(a);
    _damage[a] = std::fabs(_damagePercent[a]) <= baseDOTEffectTemplate::kTolerance
                     ? 0.0f
                     : owner->getMaxIntegrity(area, 0) * _damagePercent[a];
  }
  _energy = owner->getCombatPoolMaxValue(qenEnums::SHARED_POOL_ENERGY, false) * _energyPercent;
  return qenBaseDOTEffectTemplate::onStart(ownerObject, effect);
}

bool qenProportionalDOTEffectTemplate::appendUIDescription(qenStringKeyDescList* list) {
  if (baseDOTEffectTemplate::isSet(_displayKey.c_str())) return qenGameEffectTemplate::appendUIDescription(list);
  float percents[kDOTAreaCount];
  for (int a = 0; a < kDOTAreaCount; ++a) percents[a] = _damagePercent[a] * 100.0f;
  return appendAmounts(list, "skills^tt_dotprop_", percents, _energyPercent * 100.0f);
}

// --- integrity caps --------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenMaxIntegrityEffectTemplate, GameModel, IG_CONCRETE, IG_DEPENDS(qenMaxIntegrityEffect))
void qenMaxIntegrityEffectTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(maxIntegrity).def(-1.0f);
  IG_F(maxEnergy).def(0.0f);
}

igSmartPointer<qenGameEffect> qenMaxIntegrityEffectTemplate::makeEffect() {
  return igSmartPointer<qenMaxIntegrityEffect>(qenMaxIntegrityEffect::_instantiateRef());
}

float qenMaxIntegrityEffectTemplate::getMaxIntegrity(qenEnums::DamageArea area) const {
  return area >= 0 && area < kDOTAreaCount ? _maxIntegrity[area] : -1.0f;
}

bool qenMaxIntegrityEffectTemplate::init(igRegistry* registry, int section) {
  if (!qenBaseDOTEffectTemplate::init(registry, section)) return false;
  if (!readAreaArray(registry, section, k_maxIntegrity)) {
    NETBASE_LOG(LogSevError, Log::DOTEffects, "Could not read max integrity array for %s", effectClassName());
    return false;
  }
  return true;
}

bool qenMaxIntegrityEffectTemplate::onStart(qenSharedObject* owner, qenGameEffect* effect) {
  if (auto* capped = qenMaxIntegrityEffect::dynamicCast(effect)) {
    for (int a = 0; a < kDOTAreaCount; ++a)
      capped->setMaxIntegrity(static_cast<qenEnums::DamageArea>(a), _maxIntegrity[a]);
    capped->setMaxEnergy(_maxEnergy);
  }
  return qenBaseDOTEffectTemplate::onStart(owner, effect);
}

bool qenMaxIntegrityEffectTemplate::updateInternal(qenSharedObject* ownerObject, qenDOTEffect* effect, float) {
  qenCombatantView* view = qenCombatantView::dynamicCast(ownerObject);
  if (view == nullptr) {
    NETBASE_LOG(LogSevError, Log::DOTEffects, "%s is being applied on an object that is not an qenCombatantView",
                effectName(effect));
    return false;
  }
  if (!view->isAlive()) {
    const qenCombatant* combatant = view->getCombatantData();
    NETBASE_LOG(LogSevError, Log::DOTEffects, "%s being applied to sinking combatant %s.", effectName(effect),
                combatant != nullptr ? combatant->getName() : view->getDisplayName());
    return false;
  }
  auto* capped = qenMaxIntegrityEffect::dynamicCast(effect);
  if (capped == nullptr) return false;
  qenDamageSummary* summary = view->getDamageSummary();
  for (int a = 0; a < kDOTAreaCount; ++a) {
    if (a >= qenEnums::DAMAGE_AREA_BATTERIES && a <= qenEnums::DAMAGE_AREA_BATTERY_11) continue;
    const auto area = static_cast<qenEnums::DamageArea>(a);
    const float cap = capped->getMaxIntegrity(area);
    if (cap < 0.0f) continue;
    if (area == qenEnums::DAMAGE_AREA_CREW) {
      const int healthy = view->getCrew() != nullptr ? view->getCrew()->getHealthy() : 0;
      if (cap < static_cast<float>(healthy)) view->injureCrew(static_cast<float>(healthy) - cap);
      continue;
    }
    if (area == qenEnums::DAMAGE_AREA_AVATAR_LIFE && view->getControlType() != qenEnums::ACTOR_AVATAR) continue;
    // Nothing is reported: the cap is a ceiling, not a hit.
    const float integrity = view->getIntegrity(area, 0);
    if (summary != nullptr && cap < integrity) {
      summary->addDamage(area, 0, integrity - cap, qenEnums::DAMAGE_GOD, 0.0f, 0.0f, 0.0f, 1.0f);
    }
  }
  const float maxEnergy = capped->getMaxEnergy();
  if (maxEnergy != 0.0f && maxEnergy < view->getEnergy()) view->deductEnergy(view->getEnergy() - maxEnergy);
  return true;
}

IG_IMPLEMENT_CLASS(qenProportionalMaxIntegrityEffectTemplate, GameModel, IG_CONCRETE)
void qenProportionalMaxIntegrityEffectTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(maxIntegrityPercent).def(1.0f);
  IG_F(maxEnergyPercent).def(0.0f);
}

float qenProportionalMaxIntegrityEffectTemplate::getMaxIntegrityPercent(qenEnums::DamageArea area) const {
  return area >= 0 && area < kDOTAreaCount ? _maxIntegrityPercent[area] : 1.0f;
}

bool qenProportionalMaxIntegrityEffectTemplate::init(igRegistry* registry, int section) {
  // The fixed caps stay unread: they are computed from the owner at start.
  if (!qenBaseDOTEffectTemplate::init(registry, section)) return false;
  if (!readAreaArray(registry, section, k_maxIntegrityPercent)) {
    NETBASE_LOG(LogSevError, Log::DOTEffects, "Could not read max integrity percent array for %s", effectClassName());
    return false;
  }
  return true;
}

bool qenProportionalMaxIntegrityEffectTemplate::onStart(qenSharedObject* owner, qenGameEffect* effect) {
  qenCombatantView* view = qenCombatantView::dynamicCast(owner);
  if (view == nullptr) {
    NETBASE_LOG(LogSevError, Log::DOTEffects,
                "qenProportionalMaxIntegrityEffect '%s' is being started on an object that is not an qenCombatantView",
                effectName(effect));
    return false;
  }
  if (auto* capped = qenMaxIntegrityEffect::dynamicCast(effect)) {
    for (int a = 0; a < kDOTAreaCount; ++a) {
      const auto area = static_cast<qenEnums::DamageArea>(a);
      capped->setMaxIntegrity(area, view->getMaxIntegrity(area, 0) * _maxIntegrityPercent[a]);
    }
    capped->setMaxEnergy(view->getCombatPoolMaxValue(qenEnums::SHARED_POOL_ENERGY, false) * _maxEnergyPercent);
  }
  return qenBaseDOTEffectTemplate::onStart(owner, effect);
}

}  // namespace Zez::Qen
