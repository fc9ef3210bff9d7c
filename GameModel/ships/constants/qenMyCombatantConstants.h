#pragma once
// The values a ship fights and sails with: the combat block of a ship type, and each ship's own
// bundle of blocks, which starts from its type (or the deed-modified copy of it), is changed by
// modifiers and answers every constant the rest of the game asks of a ship.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/character/avatar/qenMotionConstants.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenCombatantDeed;

class qenDynamicCombatConstants : public qenSharedObject {
  IG_DECLARE_CLASS(qenDynamicCombatConstants, qenSharedObject)

 public:
  IG_FIELD(float, cargoCapacity);
  IG_FIELD(int32_t, maxCrew);
  IG_FIELD(float, draftEmptyCm);
  IG_FIELD(float, draftFullCm);
  IG_FIELD(float, navZoneMaxAttackDistMult);
  IG_FIELD(float, navZoneMaxAttackDistMod);
  IG_FIELD(float, killAILootGainedMult);
  IG_FIELD(float, killAILootGainedMod);
  IG_FIELD(float, surrenderedGoodsMult);
  IG_FIELD(int32_t, grapplingAttackMod);
  IG_FIELD(int32_t, grapplingDefenseMod);
  IG_FIELD(int32_t, boarderSpawnLevel);
  IG_FIELD(int32_t, boardingWaves);
  IG_FIELD_ARRAY(float, repairTime, 2);
  IG_FIELD_ARRAY(float, maxIntegrity, 9);
  IG_FIELD_ARRAY(float, damageReduction, 4);
  IG_FIELD_ARRAY(float, minAbsorbPercent, 4);
  IG_FIELD(float, mastDamageReduction);
  IG_FIELD_ARRAY(float, damageAimMults, 3);
  IG_FIELD_ARRAY(float, damageNationMults, 12);
  IG_FIELD_ARRAY(float, nationReceiveDamageMults, 12);
  IG_FIELD_ARRAY(float, damageArchetypeMults, 4);
  IG_FIELD_ARRAY(float, archetypeReceiveDamageMults, 4);
  IG_FIELD_ARRAY(float, areaReceiveDamageMult, 27);
  IG_FIELD_ARRAY(float, typeReceiveDamageMult, 8);
  IG_FIELD(int32_t, attackMod);
  IG_FIELD(int32_t, defenseModSails);
  IG_FIELD(int32_t, defenseModCrew);
  IG_FIELD(int32_t, defenseModBow);
  IG_FIELD(int32_t, defenseModStern);
  IG_FIELD(int32_t, defenseModSide);
  IG_FIELD(float, gunneryEfficiency);
  IG_FIELD(float, repairEfficiency);
  IG_FIELD(float, crewRecoveryMult);
  IG_FIELD_ARRAY(float, nationAggroMults, 12);
  IG_FIELD(float, aggroRangeMult);
  IG_FIELD(float, aggroRangeMod);
  IG_FIELD(float, aggroHateMult);
  IG_FIELD(float, aggroHateMod);
  IG_FIELD(float, damageLongRangeMult);
  IG_FIELD(float, damageShortRangeMult);
  IG_FIELD_ARRAY(float, accuracyAimMods, 3);
  IG_FIELD(float, accuracyShortRangeMod);
  IG_FIELD(float, accuracyMidRangeMod);
  IG_FIELD(float, accuracyLongRangeMod);
  IG_FIELD(float, reloadMult);
  IG_FIELD(float, boardingRangeMult);
  IG_FIELD(int32_t, capturedShipLives);
  IG_FIELD(float, cannonMaxRangeMult);
  IG_FIELD(float, cannonMaxRangeMod);
  IG_FIELD(int32_t, trackingAttackMod);
  IG_FIELD(float, shipInsuranceMultiplier);
  IG_FIELD(float, shipMissionXpMult);
  IG_FIELD(bool, dummyLastVariable);

  IG_GET(cargoCapacity, CargoCapacity)
  IG_GET(maxCrew, MaxCrew)
  IG_GET(draftEmptyCm, DraftEmptyCm)
  IG_GET(draftFullCm, DraftFullCm)
  IG_GET(navZoneMaxAttackDistMult, NavZoneMaxAttackDistMult)
  IG_GET(navZoneMaxAttackDistMod, NavZoneMaxAttackDistMod)
  IG_GET(killAILootGainedMult, KillAILootGainedMult)
  IG_GET(killAILootGainedMod, KillAILootGainedMod)
  IG_GET(surrenderedGoodsMult, SurrenderedGoodsMult)
  IG_GETSET(grapplingAttackMod, GrapplingAttackMod)
  IG_GETSET(grapplingDefenseMod, GrapplingDefenseMod)
  IG_GET(boarderSpawnLevel, BoarderSpawnLevel)
  IG_GET(boardingWaves, BoardingWaves)
  IG_GET(mastDamageReduction, MastDamageReduction)
  IG_GETSET(attackMod, AttackMod)
  IG_GETSET(defenseModSails, DefenseModSails)
  IG_GETSET(defenseModCrew, DefenseModCrew)
  IG_GETSET(defenseModBow, DefenseModBow)
  IG_GETSET(defenseModStern, DefenseModStern)
  IG_GETSET(defenseModSide, DefenseModSide)
  IG_GET(gunneryEfficiency, GunneryEfficiency)
  IG_GET(repairEfficiency, RepairEfficiency)
  IG_GET(crewRecoveryMult, CrewRecoveryMult)
  IG_GET(aggroRangeMult, AggroRangeMult)
  IG_GET(aggroRangeMod, AggroRangeMod)
  IG_GET(aggroHateMult, AggroHateMult)
  IG_GET(aggroHateMod, AggroHateMod)
  IG_GET(damageLongRangeMult, DamageLongRangeMult)
  IG_GET(damageShortRangeMult, DamageShortRangeMult)
  IG_GETSET(accuracyShortRangeMod, AccuracyShortRangeMod)
  IG_GETSET(accuracyMidRangeMod, AccuracyMidRangeMod)
  IG_GETSET(accuracyLongRangeMod, AccuracyLongRangeMod)
  IG_GET(reloadMult, ReloadMult)
  IG_GET(boardingRangeMult, BoardingRangeMult)
  IG_GET(capturedShipLives, CapturedShipLives)
  IG_GET(cannonMaxRangeMult, CannonMaxRangeMult)
  IG_GET(cannonMaxRangeMod, CannonMaxRangeMod)
  IG_GET(trackingAttackMod, TrackingAttackMod)
  IG_GETSET(shipInsuranceMultiplier, ShipInsuranceMultiplier)
  IG_GET(shipMissionXpMult, ShipMissionXpMult)

  // Array entries; an index outside the array answers 0 with an assert-level line.
  float getRepairTime(qenEnums::RepairMode mode) const;
  float getMaxIntegrity(qenEnums::DamageArea area) const;
  float getDamageReduction(qenEnums::DamageArea area) const;
  float getMinAbsorbPercent(qenEnums::DamageArea area) const;
  float getMaxHullIntegrity() const;
  float getMaxSailIntegrity() const;

  float getDamageAimMult(qenEnums::AIM_TARGET target) const;
  float getAccuracyAimMod(qenEnums::AIM_TARGET target) const;
  void setAccuracyAimMod(int aim, float value) {
    if (aim >= 0 && aim < 3) _accuracyAimMods[aim] = value;
  }
  float getAreaReceiveDamageMult(qenEnums::DamageArea area) const;
  float getTypeReceiveDamageMult(qenEnums::DAMAGE_TYPE type) const;
  float getDamageArchetypeMult(qenEnums::ARCHETYPE archetype) const;
  float getArchetypeReceiveDamageMult(qenEnums::ARCHETYPE archetype) const;
  float getDamageNationMult(qenEnums::Nation nation) const;
  float getNationReceiveDamageMult(qenEnums::Nation nation) const;
  float getNationAggroMult(qenEnums::Nation nation) const;
  int32_t getDefenseMod(qenEnums::DamageArea area) const;

  // Copies every value field up to, not including, the marker.
  void reset(const qenDynamicCombatConstants* other);
  // Sets the per-entry factors, reads the section and its "Arrays" section.
  bool initFromRegistry(igRegistry* registry, const char* sectionName);
};

class qenMyCombatantConstants : public qenSharedObject {
  IG_DECLARE_CLASS(qenMyCombatantConstants, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenDynamicMotionConstants>, myZoneConsts);
  IG_FIELD(igSmartPointer<qenDynamicMotionConstants>, mySailingMapConsts);
  IG_FIELD(igSmartPointer<qenDynamicCombatConstants>, combatConsts);
  IG_FIELD(igSmartPointer<qenDynamicMotionConstants>, motionConsts);
  IG_FIELD(igSmartPointer<qenShipTypeConstants>, shipConstants);
  IG_FIELD(igStringRef, name);
  IG_FIELD(igStringRef, deedName);
  IG_FIELD(bool, isSailingMap);
  IG_FIELD(igSmartPointer<qenShipTypeConstants>, modifiedShipConstants);

  void init(qenShipTypeConstants* shipType, const qenCombatantDeed* deed, bool isSailingMap);
  void init(qenShipTypeConstants* shipType, const char* deedName, const char* modifierString, bool isSailingMap);
  void initModifiedShipConstants(qenShipTypeConstants* shipType, const qenCombatantDeed* deed, bool isSailingMap);

  void setIsSailingMap(bool isSailingMap);
  bool getIsSailingMap() const { return _isSailingMap; }
  qenDynamicMotionConstants* getMyZoneConsts() const { return _myZoneConsts.get(); }
  qenDynamicMotionConstants* getMySailingMapConsts() const { return _mySailingMapConsts.get(); }
  qenDynamicCombatConstants* getCombatConsts() const { return _combatConsts.get(); }
  qenDynamicMotionConstants* getMotionConsts() const { return _motionConsts.get(); }
  qenShipTypeConstants* getShipConstants() const { return _shipConstants.get(); }
  qenShipTypeConstants* getModifiedShipConstants() const { return _modifiedShipConstants.get(); }
  const char* getName() const override { return _name; }
  const char* getDeedName() const { return _deedName; }
  void setCombatConsts(qenDynamicCombatConstants* consts) { _combatConsts = consts; }
  void setMotionConsts(qenDynamicMotionConstants* consts) { _motionConsts = consts; }
  void setShipConstants(qenShipTypeConstants* consts) { _shipConstants = consts; }
  void setModifiedShipConstants(qenShipTypeConstants* consts) { _modifiedShipConstants = consts; }

  // The ship type whose blocks are the base values: the deed-modified copy when there is one.
  qenShipTypeConstants* getSharedConstants() const;
  qenStaticCombatantConstants* getStaticConstants() const;
  const char* getShipTypeFriendlyName() const;

  // --- from the motion block in use ---
  float getDetectionRange() const;
  float getDetectingRangeMult() const;
  float getDetectingRangeMod() const;
  float getInteractRangeMod() const;
  float getDecelFactor() const;
  float getMinDeceleration() const;
  float getAngularDecelerationFactor() const;
  float getMinAngularDeceleration() const;
  float getCloseHauledDirection() const;
  float getWindDirection(qenEnums::SAILPOINTS point) const;
  float getMaxWindForHeel() const;
  float getMaxVelocityEver() const;
  float getSpeedForWindAngle(float windCosine) const;
  float getMaxSpeedForWindAngle() const;
  float getMaxAngularVelocity() const;
  float getMaxAngularVelocity(float speed) const;
  float getAngularDragCoeff() const;
  float getForwardDragCoeff() const;
  float getMaxVelocityForWind(float wind, float multiplier, float rudder, float value) const;
  float getSidewaysDragCoeff() const;
  float getBackwardsDragCoeff() const;

  // --- from the combat block ---
  int32_t getShipAttackMod() const { return _combatConsts->getAttackMod(); }
  void setShipAttackMod(int32_t value);
  float getAreaReceiveDamageMult(qenEnums::DamageArea area) const {
    return _combatConsts->getAreaReceiveDamageMult(area);
  }
  int32_t getBoarderSpawnLevel() const { return _combatConsts->getBoarderSpawnLevel(); }
  int32_t getBoardingWaves() const { return _combatConsts->getBoardingWaves(); }
  float getDamageAimMult(qenEnums::AIM_TARGET target) const { return _combatConsts->getDamageAimMult(target); }
  float getDamageLongRangeMult() const { return _combatConsts->getDamageLongRangeMult(); }
  float getDamageShortRangeMult() const { return _combatConsts->getDamageShortRangeMult(); }
  float getDamageNationMult(qenEnums::Nation nation) const { return _combatConsts->getDamageNationMult(nation); }
  float getNationReceiveDamageMult(qenEnums::Nation nation) const {
    return _combatConsts->getNationReceiveDamageMult(nation);
  }
  float getDamageReduction(qenEnums::DamageArea area) const { return _combatConsts->getDamageReduction(area); }
  float getMastDamageReduction() const { return _combatConsts->getMastDamageReduction(); }
  float getMaxHullIntegrity() const { return _combatConsts->getMaxHullIntegrity(); }
  float getMaxSailIntegrity() const { return _combatConsts->getMaxSailIntegrity(); }
  float getNavZoneMaxAttackDistMult() const { return _combatConsts->getNavZoneMaxAttackDistMult(); }
  float getNavZoneMaxAttackDistMod() const { return _combatConsts->getNavZoneMaxAttackDistMod(); }
  float getSurrenderedGoodsMult() const { return _combatConsts->getSurrenderedGoodsMult(); }
  float getKillAILootGainedMult() const { return _combatConsts->getKillAILootGainedMult(); }
  float getKillAILootGainedMod() const { return _combatConsts->getKillAILootGainedMod(); }
  float getMinAbsorbPercent(qenEnums::DamageArea area) const { return _combatConsts->getMinAbsorbPercent(area); }
  float getDamageArchetypeMult(qenEnums::ARCHETYPE archetype) const {
    return _combatConsts->getDamageArchetypeMult(archetype);
  }
  float getArchetypeReceiveDamageMult(qenEnums::ARCHETYPE archetype) const {
    return _combatConsts->getArchetypeReceiveDamageMult(archetype);
  }
  float getRepairEfficiency() const { return _combatConsts->getRepairEfficiency(); }
  float getCrewRecoveryMult() const { return _combatConsts->getCrewRecoveryMult(); }
  float getTypeReceiveDamageMult(qenEnums::DAMAGE_TYPE type) const {
    return _combatConsts->getTypeReceiveDamageMult(type);
  }
  float getAccuracyAimMod(qenEnums::AIM_TARGET target) const { return _combatConsts->getAccuracyAimMod(target); }
  float getAccuracyLongRangeMod() const { return _combatConsts->getAccuracyLongRangeMod(); }
  float getAccuracyMidRangeMod() const { return _combatConsts->getAccuracyMidRangeMod(); }
  float getAccuracyShortRangeMod() const { return _combatConsts->getAccuracyShortRangeMod(); }
  int32_t getGrapplingAttackMod() const { return _combatConsts->getGrapplingAttackMod(); }
  int32_t getGrapplingDefenseMod() const { return _combatConsts->getGrapplingDefenseMod(); }
  int32_t getDefenseMod(qenEnums::DamageArea area) const { return _combatConsts->getDefenseMod(area); }
  float getNationAggroMult(qenEnums::Nation nation) const { return _combatConsts->getNationAggroMult(nation); }
  float getGunneryEfficiency() const { return _combatConsts->getGunneryEfficiency(); }
  float getReloadMult() const { return _combatConsts->getReloadMult(); }
  float getBoardingRangeMult() const { return _combatConsts->getBoardingRangeMult(); }
  float getMaxIntegrity(qenEnums::DamageArea area) const { return _combatConsts->getMaxIntegrity(area); }
  float getCannonMaxRangeMult() const { return _combatConsts->getCannonMaxRangeMult(); }
  float getCannonMaxRangeMod() const { return _combatConsts->getCannonMaxRangeMod(); }
  int32_t getTrackingAttackMod() const { return _combatConsts->getTrackingAttackMod(); }
  float getShipMissionXpMult() const { return _combatConsts->getShipMissionXpMult(); }
  float getAggroRangeMult() const { return _combatConsts->getAggroRangeMult(); }
  float getAggroRangeMod() const { return _combatConsts->getAggroRangeMod(); }
  float getAggroHateMult() const { return _combatConsts->getAggroHateMult(); }
  float getAggroHateMod() const { return _combatConsts->getAggroHateMod(); }
  float getCargoCapacity() const { return _combatConsts->getCargoCapacity(); }
  float getDraftFullCm() const { return _combatConsts->getDraftFullCm(); }
  float getDraftEmptyCm() const { return _combatConsts->getDraftEmptyCm(); }
  int32_t getMaxCrew() const { return _combatConsts->getMaxCrew(); }
  float getRepairTime(qenEnums::RepairMode mode) const { return _combatConsts->getRepairTime(mode); }

  // --- from the type's static block (shared by every ship of the type) ---
  float getSelectionHeight() const { return getStaticConstants()->getSelectionHeight(); }
  float getMaxSquareSailRotation() const { return getStaticConstants()->getMaxSquareSailRotation(); }
  float getHeightOffset() const { return getStaticConstants()->getHeightOffset(); }
  float getShipRollSpeedLimit() const { return getStaticConstants()->getShipRollSpeedLimit(); }
  float getRollAmount() const { return getStaticConstants()->getRollAmount(); }
  float getRollPeriod() const { return getStaticConstants()->getRollPeriod(); }
  float getPitchAmount() const { return getStaticConstants()->getPitchAmount(); }
  float getPitchPeriod() const { return getStaticConstants()->getPitchPeriod(); }
  void setRollAmount(float value) { getStaticConstants()->setRollAmount(value); }
  void setRollPeriod(float value) { getStaticConstants()->setRollPeriod(value); }
  void setPitchAmount(float value) { getStaticConstants()->setPitchAmount(value); }
  void setPitchPeriod(float value) { getStaticConstants()->setPitchPeriod(value); }
  float getMaxHeel() const { return getStaticConstants()->getMaxHeel(); }
  uint64_t getMinProductionCost() const { return getStaticConstants()->getMinProductionCost(); }
  qenEnums::ARCHETYPE getArchetype() const { return getStaticConstants()->getArchetype(); }
  float getHullLength() const { return getStaticConstants()->getHullLength(); }
  float getHullWeight() const { return getStaticConstants()->getHullWeight(); }
  float getHullBeam() const { return getStaticConstants()->getHullBeam(); }
  igVec3f getMomentOfInertia() const { return getStaticConstants()->getInertia(); }
  float getCollisionMass() const { return getStaticConstants()->getCollisionMass(); }
  const char* getCollisionSound() const { return getStaticConstants()->getCollisionSound(); }
  const char* getCombatUIFileName() const { return getStaticConstants()->getCombatUIFileName(); }
  bool getAlwaysDrawCaptain() const { return getStaticConstants()->getAlwaysDrawCaptain(); }
  int32_t getBatteryCount() const { return getStaticConstants()->getBatteryCount(); }
  qenBatteryPosition* getBattery(int32_t index) const { return getStaticConstants()->getBattery(index); }
  int32_t getHitLocationCount() const { return getStaticConstants()->getHitLocationCount(); }
  qenCombatantTypeHitLocation* getHitLocation(int32_t index) const {
    return getStaticConstants()->getHitLocation(index);
  }
  qenCombatantTypeHitLocation* getHitLocationById(int32_t id) const { return getStaticConstants()->getHitLocation(id); }
  qenCombatantTypeHitLocation* findHitLocation(const qenShipHitLocation* location) const {
    return getStaticConstants()->findHitLocation(location);
  }
  uint64_t getPhysicsHandle() const { return getStaticConstants()->getPhysicsHandle(true); }
  static iShape* getCollisionShape(float scale, qenEnums::ACTOR_TYPE actorType) {
    return qenStaticCombatantConstants::getCollisionShape(scale, actorType);
  }
  static iShape* getPathingShape(float scale, qenEnums::ACTOR_TYPE actorType) {
    return qenStaticCombatantConstants::getPathingShape(scale, actorType);
  }

  int32_t getMaxCannonCount(int32_t batteryIndex) const;
  float getMaxIntegrity(qenEnums::RepairArea area) const;
  virtual uint64_t insuranceValue() const;

  void postCreate() override;
  void postUpdate() override;
  void fillFieldList(qenSharedMeta* classData) override;

 protected:
  void initFields(qenShipTypeConstants* shipType, const char* deedName, bool isSailingMap);
  void initModifiedShipConstants(qenShipTypeConstants* shipType, const char* deedName, const char* modifierString,
                                 bool isSailingMap, bool reinitialize);
};

}  // namespace Zez::Qen
