#pragma once
// Damage over time and integrity caps. A damage-over-time effect wears down (or restores) the parts
// of a ship or the life of an avatar at a fixed pulse interval, paying at each pulse for the time
// since its last payment; a max-integrity effect caps each part, the healthy crew and the energy
// for as long as it lasts. Both schedule their pulses through a common template base.
#include <cstdint>

#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/skills/effects/qenGameEffect.h"

namespace Zez::Qen {

class qenControlledZoneObject;

inline constexpr int kDOTAreaCount = qenEnums::DAMAGE_AREA_MAX;  // one entry per damage area 0..26

class qenDOTEffect : public qenGameEffect {
  IG_DECLARE_CLASS(qenDOTEffect, qenGameEffect)

 public:
  IG_FIELD(float, pulseTarget);  // global time of the next damage pulse

  IG_GETSET(pulseTarget, PulseTarget)

  void fillFieldList(qenSharedMeta* classData) override;
};

class qenMaxIntegrityEffect : public qenDOTEffect {
  IG_DECLARE_CLASS(qenMaxIntegrityEffect, qenDOTEffect)

 public:
  IG_FIELD_ARRAY(float, maxIntegrity, kDOTAreaCount);  // negative: no cap
  IG_FIELD(float, maxEnergy);                          // 0: no cap

  float getMaxIntegrity(qenEnums::DamageArea area) const;
  void setMaxIntegrity(qenEnums::DamageArea area, float value);
  IG_GETSET(maxEnergy, MaxEnergy)

  void fillFieldList(qenSharedMeta* classData) override;
};

// Schedules the pulses; the kinds below say what a pulse does.
class qenBaseDOTEffectTemplate : public qenGameEffectTemplate {
  IG_DECLARE_CLASS(qenBaseDOTEffectTemplate, qenGameEffectTemplate)

 public:
  IG_FIELD(float, pulseInterval);

  IG_GETSET(pulseInterval, PulseInterval)

  void userResetFields(bool fromFile) override;
  // Every such effect ends on "AvatarDeath" and "ShipDeath".
  bool init(igRegistry* registry, int section) override;
  bool onStart(qenSharedObject* owner, qenGameEffect* effect) override;
  // Pays for the time since the last payment, never for time after expiry.
  bool update(qenSharedObject* owner, qenGameEffect* effect) override;

  // A duration of exactly 0 or a pulse interval not above 0 is refused.
  virtual bool validateEffect();
  virtual bool updateInternal(qenSharedObject* owner, qenDOTEffect* effect, float elapsed);
  // The value of array entries the section leaves out.
  virtual float getDefaultDamageValue() const { return 0.0f; }

 protected:
  const char* effectClassName() const { return _effectClass.c_str() ? _effectClass.c_str() : ""; }
  // Fills a per-area array from keys "<field>_<area name>"; missing keys take the default.
  bool readAreaArray(igRegistry* registry, int section, igMetaField* field);

 private:
  igSmartPointer<qenGameEffect> makeEffect() override;
};

class qenDOTEffectTemplate : public qenBaseDOTEffectTemplate {
  IG_DECLARE_CLASS(qenDOTEffectTemplate, qenBaseDOTEffectTemplate)

 public:
  IG_FIELD(qenEnums::DAMAGE_TYPE, damageType);
  IG_FIELD_ARRAY(float, damage, kDOTAreaCount);  // over the full duration; per second without end
  IG_FIELD(float, energy);

  IG_GETSET(damageType, DamageType)
  IG_GETSET(energy, Energy)
  float getDamage(qenEnums::DamageArea area) const;
  void setDamage(qenEnums::DamageArea area, float value);

  bool init(igRegistry* registry, int section) override;
  bool appendUIDescription(qenStringKeyDescList* list) override;
  bool updateInternal(qenSharedObject* owner, qenDOTEffect* effect, float elapsed) override;

 protected:
  // One line per area with an amount and one for energy, under the key prefix.
  bool appendAmounts(qenStringKeyDescList* list, const char* prefix, const float* amounts, float energy) const;

 private:
  // The steps of one pulse by area; false ends the effect.
  float applyDamage(qenControlledZoneObject* owner, qenEnums::DamageArea area, int index, float amount,
                    const char* reportKey) const;
  bool damageArmor(qenControlledZoneObject* owner, qenDOTEffect* effect, qenEnums::DamageArea area, float amount) const;
  bool damageStructure(qenControlledZoneObject* owner, qenDOTEffect* effect, float amount) const;
  bool damageSails(qenControlledZoneObject* owner, qenDOTEffect* effect, qenEnums::DamageArea area, float amount) const;
  bool damageBatteries(qenControlledZoneObject* owner, qenDOTEffect* effect, float amount) const;
  bool damageAllBatteries(qenControlledZoneObject* owner, qenDOTEffect* effect, float amount) const;
  bool damageCrew(qenControlledZoneObject* owner, qenDOTEffect* effect, float amount) const;
  bool damageAvatarLife(qenControlledZoneObject* owner, qenDOTEffect* effect, float amount) const;
};

// Amounts as fractions of the owner's maxima, computed into the template when an effect starts
// (so they hold for every effect of the type until the next start).
class qenProportionalDOTEffectTemplate : public qenDOTEffectTemplate {
  IG_DECLARE_CLASS(qenProportionalDOTEffectTemplate, qenDOTEffectTemplate)

 public:
  IG_FIELD_ARRAY(float, damagePercent, kDOTAreaCount);
  IG_FIELD(float, energyPercent);

  IG_GETSET(energyPercent, EnergyPercent)
  float getDamagePercent(qenEnums::DamageArea area) const;

  bool init(igRegistry* registry, int section) override;
  bool onStart(qenSharedObject* owner, qenGameEffect* effect) override;
  bool appendUIDescription(qenStringKeyDescList* list) override;
};

class qenMaxIntegrityEffectTemplate : public qenBaseDOTEffectTemplate {
  IG_DECLARE_CLASS(qenMaxIntegrityEffectTemplate, qenBaseDOTEffectTemplate)

 public:
  IG_FIELD_ARRAY(float, maxIntegrity, kDOTAreaCount);
  IG_FIELD(float, maxEnergy);

  IG_GETSET(maxEnergy, MaxEnergy)
  float getMaxIntegrity(qenEnums::DamageArea area) const;

  bool init(igRegistry* registry, int section) override;
  bool onStart(qenSharedObject* owner, qenGameEffect* effect) override;
  bool updateInternal(qenSharedObject* owner, qenDOTEffect* effect, float elapsed) override;
  float getDefaultDamageValue() const override { return -1.0f; }

 private:
  igSmartPointer<qenGameEffect> makeEffect() override;
};

class qenProportionalMaxIntegrityEffectTemplate : public qenMaxIntegrityEffectTemplate {
  IG_DECLARE_CLASS(qenProportionalMaxIntegrityEffectTemplate, qenMaxIntegrityEffectTemplate)

 public:
  IG_FIELD_ARRAY(float, maxIntegrityPercent, kDOTAreaCount);
  IG_FIELD(float, maxEnergyPercent);

  IG_GETSET(maxEnergyPercent, MaxEnergyPercent)
  float getMaxIntegrityPercent(qenEnums::DamageArea area) const;

  bool init(igRegistry* registry, int section) override;
  bool onStart(qenSharedObject* owner, qenGameEffect* effect) override;
  float getDefaultDamageValue() const override { return 1.0f; }
};

}  // namespace Zez::Qen
