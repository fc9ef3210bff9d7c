#pragma once
// The integrity of every damageable location of a ship or an avatar: incoming damage through the
// owner's multipliers, repair, a ship's damage-control work, and the structure histories from
// which a ship's time to death is estimated. The summary also carries the energy values its
// owner's pool 0 reads.
#include <cstdint>

#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/frame/qenTimestampedSharedObject.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenCombatantView;
class qenCombatantTypeHitLocation;
class qenDynamicAvatarCombatConstants;

// Integrities are stored one float per location; locations are addressed by damage area and,
// for batteries, a battery index.
class qenDamageSummary : public qenTimestampedSharedObject {
  IG_DECLARE_CLASS(qenDamageSummary, qenTimestampedSharedObject)

 public:
  IG_FIELD(uint8_t, integrityCount);  // travels with the integrities in the summary's own block
  IG_FIELD(float, maxEnergy);
  IG_FIELD(float, energyRecoveryRateMult);

  IG_GETSET(maxEnergy, MaxEnergy)
  IG_GETSET(energyRecoveryRateMult, EnergyRecoveryRateMult)
  uint8_t getIntegrityCount() const { return _integrityCount; }
  // The stored value of a location index; 0 outside the array.
  float getIntegrityAt(int index) const;

  void userRelease() override;
  void preBuildPacket(CPackedData* packet, qenEnums::PacketType type, qenObjectListener* listener) override;
  bool preParsePacket(CPackedData* packet, qenEnums::PacketType type) override;
  void fillFieldList(qenSharedMeta* classData) override;

  // Damage after the multipliers and `mult`, at most the location's integrity; the applied
  // amount. Group areas of a ship spread it.
  virtual float addDamage(qenEnums::DamageArea area, int battery, float amount, qenEnums::DAMAGE_TYPE type,
                          float reduction, float floor, float cap, float mult);
  // Repair up to the maximum; the repaired amount. Negative amounts are refused.
  virtual float removeDamage(qenEnums::DamageArea area, int battery, float amount);
  // -1 (logged) for a location the summary does not hold.
  virtual int getDamageAreaIndex(qenEnums::DamageArea area, int battery) const = 0;
  virtual void getDamageAreaInfo(int index, qenEnums::DamageArea* area, int* battery) const = 0;
  virtual float getTypeReceiveDamageMult(qenEnums::DAMAGE_TYPE type) const = 0;
  virtual float getAreaReceiveDamageMult(qenEnums::DamageArea area) const = 0;
  virtual float getIntegrity(qenEnums::DamageArea area, int battery) const;
  virtual float getMaxIntegrity(qenEnums::DamageArea area, int battery) const = 0;

  float getDamage(qenEnums::DamageArea area, int battery) const;
  float getPercentHealth(qenEnums::DamageArea area, int battery) const;
  float getAimPointIntegrity(qenEnums::AIM_TARGET aim) const;
  float getAimPointMaxIntegrity(qenEnums::AIM_TARGET aim) const;
  // Adds the location's integrity and maximum to the sums.
  void getHealth(const qenCombatantTypeHitLocation* location, float* integritySum, float* maxSum) const;
  void setIntegrity(qenEnums::DamageArea area, int battery, float value);
  float modifyIncomingDamage(qenEnums::DamageArea area, qenEnums::DAMAGE_TYPE type, float amount, float reduction,
                             float floor, float cap) const;
  void repairAll();
  // Integrities above their maximum lose the excess as system damage.
  void validate();
  // A new zeroed array of n locations when n differs from the count.
  void updateIntegrityCount(unsigned char count);

  // --- damage control (ships) ---
  float applyRepair(qenCombatantView* view, qenEnums::DamageArea area, int battery, float amount);
  void applyDistributedRepair(qenCombatantView* view, qenEnums::RepairArea area, float amount, int locations);
  void applyPriorityRepair(qenCombatantView* view, qenEnums::RepairArea area, float amount, int locations);
  // What is left of the amount after repairing the most urgent damaged location.
  float repairHighestPriority(qenCombatantView* view, qenEnums::RepairArea area, float amount);
  // Repair areas with damage, and damaged locations per repair area (hull, sails, batteries).
  void getActiveRepairAreas(int* areaCount, int* counts) const;
  int computeRepairCrew(qenCombatantView* view) const;
  void applyDamageControlWork(qenCombatantView* view, float seconds);
  // One draw among the masts still standing, weighted by the configured chances of the arc.
  qenEnums::DamageArea determineMastDamageArea(qenEnums::FIRING_ARC arc) const;

 protected:
  float* _integrities = nullptr;  // _integrityCount floats, not a meta field

 private:
  bool validIndex(int index) const { return _integrities != nullptr && index >= 0 && index < _integrityCount; }
};

// One contribution to a structure history.
class qenDamageEntry : public igObject {
  IG_DECLARE_CLASS(qenDamageEntry, igObject)

 public:
  IG_FIELD(int64_t, sourceID);  // -1: none
  IG_FIELD(double, time);       // local time of the first contribution
  IG_FIELD(float, amount);

  IG_GETSET(sourceID, SourceID)
  IG_GETSET(time, Time)
  IG_GETSET(amount, Amount)
};

// Oldest first.
class qenDamageEntryList : public igTObjectList<qenDamageEntry> {
  IG_DECLARE_CLASS(qenDamageEntryList, igTObjectList<qenDamageEntry>)

 public:
  // Adds to the newest entry of the same source, or appends; source -1 always appends.
  void addEntry(int64_t sourceId, double time, float amount);
  // The sum inside the window ending now; older entries are dropped. `span` receives the time
  // the sum covers, at least minSpan.
  float getAmount(double now, float minSpan, float window, float* span);
};

class qenCombatantDamageSummary : public qenDamageSummary {
  IG_DECLARE_CLASS(qenCombatantDamageSummary, qenDamageSummary)

 public:
  IG_FIELD(igSmartPointer<qenMyCombatantConstants>, combatantConstants);
  IG_FIELD(igSmartPointer<qenDamageEntryList>, structureDamageHistory);
  IG_FIELD(igSmartPointer<qenDamageEntryList>, structureRepairHistory);

  qenMyCombatantConstants* getCombatantConstants() const { return _combatantConstants.get(); }
  void setCombatantConstants(qenMyCombatantConstants* constants) { _combatantConstants = constants; }
  qenDamageEntryList* getStructureDamageHistory() const { return _structureDamageHistory.get(); }
  qenDamageEntryList* getStructureRepairHistory() const { return _structureRepairHistory.get(); }

  // Nine locations plus one per battery position, all repaired.
  void initialize(qenMyCombatantConstants* constants);
  float getSailIntegrity() const { return getIntegrity(qenEnums::DAMAGE_AREA_ALL_MASTS, 0); }
  float getSailMaxIntegrity() const { return getMaxIntegrity(qenEnums::DAMAGE_AREA_ALL_MASTS, 0); }
  float getArmorIntegrity() const { return getIntegrity(qenEnums::DAMAGE_AREA_ALL_ARMOR, 0); }
  float getArmorMaxIntegrity() const { return getMaxIntegrity(qenEnums::DAMAGE_AREA_ALL_ARMOR, 0); }
  float getBatteryIntegrity() const { return getIntegrity(qenEnums::DAMAGE_AREA_ALL_BATTERIES, 0); }
  float getBatteryMaxIntegrity() const { return getMaxIntegrity(qenEnums::DAMAGE_AREA_ALL_BATTERIES, 0); }
  // Each battery's integrity rounded up to whole guns, summed.
  int getCannonCount() const;
  // Positive amounts are damage, negative ones repairs; 0 is ignored.
  void addStructureDamageEntry(int64_t sourceId, float amount);
  // Seconds until the structure fails at the recent rate of damage less repair; the largest
  // float when it is not failing.
  float getTimeToDeath(float minSpan, float window);

  void fillFieldList(qenSharedMeta* classData) override;
  float addDamage(qenEnums::DamageArea area, int battery, float amount, qenEnums::DAMAGE_TYPE type, float reduction,
                  float floor, float cap, float mult) override;
  float removeDamage(qenEnums::DamageArea area, int battery, float amount) override;
  int getDamageAreaIndex(qenEnums::DamageArea area, int battery) const override;
  void getDamageAreaInfo(int index, qenEnums::DamageArea* area, int* battery) const override;
  float getTypeReceiveDamageMult(qenEnums::DAMAGE_TYPE type) const override;
  float getAreaReceiveDamageMult(qenEnums::DamageArea area) const override;
  float getIntegrity(qenEnums::DamageArea area, int battery) const override;
  float getMaxIntegrity(qenEnums::DamageArea area, int battery) const override;

 private:
  int batteryCount() const { return _integrityCount > 9 ? _integrityCount - 9 : 0; }
};

// An avatar's damage: its life, whose maximum comes from its combat constants.
class qenAvatarDamageSummary : public qenDamageSummary {
  IG_DECLARE_CLASS(qenAvatarDamageSummary, qenDamageSummary)

 public:
  // Not held: the avatar owns its constants and outlives its summary's use of them.
  void setAvatarConstants(qenDynamicAvatarCombatConstants* constants) { _avatarConstants = constants; }
  qenDynamicAvatarCombatConstants* getAvatarConstants() const { return _avatarConstants; }

  // One location, at full life.
  void initialize(qenDynamicAvatarCombatConstants* constants);

  void fillFieldList(qenSharedMeta* classData) override;
  int getDamageAreaIndex(qenEnums::DamageArea area, int battery) const override;
  void getDamageAreaInfo(int index, qenEnums::DamageArea* area, int* battery) const override;
  float getTypeReceiveDamageMult(qenEnums::DAMAGE_TYPE type) const override;
  float getAreaReceiveDamageMult(qenEnums::DamageArea) const override { return 1.0f; }
  float getMaxIntegrity(qenEnums::DamageArea area, int battery) const override;

 private:
  qenDynamicAvatarCombatConstants* _avatarConstants = nullptr;
};

}  // namespace Zez::Qen
