#pragma once
// Ship types: the record of one type with its four blocks of constants, the static block (model
// files, hull, batteries, hit locations, mesh handles, path-finding shapes), and the catalogue of
// every type in load order, whose positions are the type numbers every process agrees on.
#include <cstdint>
#include <string>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/ships/constants/qenBatteryPosition.h"
#include "GameModel/ships/constants/qenShipHitLocation.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/pathfinding/iPathEngine.h"

namespace Zez {
inline namespace Core {
class igRegistry;
}
namespace Qen {

class qenInventoryUnitList;
class qenDynamicMotionConstants;
class qenDynamicCombatConstants;
class qenMyCombatantConstants;

class qenStaticCombatantConstants : public igObject {
  IG_DECLARE_CLASS(qenStaticCombatantConstants, igObject)

 public:
  static constexpr int32_t kMaxShapeRadius = 8191;
  static constexpr double kDegreesToRadians = 0.01745329238474369;
  static constexpr double kCollisionMassScale = 101604688.0;
  static constexpr uint64_t kMeshNotLoaded = 0xFFFFFFFFull;
  static constexpr uint64_t kMeshBox = 0xFFFFFFFEull;

  IG_FIELD(igStringRef, shipTypeFriendlyName);
  IG_FIELD(igStringRef, graphicsFileName);
  IG_FIELD(igStringRef, lowResGraphicsFileName);
  IG_FIELD(igStringRef, combatUIFileName);
  IG_FIELD(float, selectionHeight);
  IG_FIELD(igStringRef, bowsprayParticle);
  IG_FIELD(igStringRef, bowsprayGeometry);
  IG_FIELD(igStringRef, combatantInfoKey);
  IG_FIELD(bool, alwaysDrawCaptain);
  IG_FIELD(qenEnums::ARCHETYPE, archetype);
  IG_FIELD(igSmartPointer<qenBatteryPositionList>, batteries);
  IG_FIELD(igSmartPointer<qenCombatantTypeHitLocationList>, hitLocations);
  IG_FIELD(igVec2f, sailUVScale);
  IG_FIELD(float, maxSquareSailRotation);
  IG_FIELD(float, hullLength);
  IG_FIELD(float, hullBeam);
  IG_FIELD(float, heightOffset);
  IG_FIELD(float, hullWeight);
  IG_FIELD(float, shipRollSpeedLimit);
  IG_FIELD(float, rollPeriod);
  IG_FIELD(float, rollAmount);
  IG_FIELD(float, pitchPeriod);
  IG_FIELD(float, pitchAmount);
  IG_FIELD(float, maxHeel);
  IG_FIELD(float, maxRudderAngle);
  IG_FIELD(igStringRef, containerDescriptionString);
  IG_FIELD(float, backwardDragMult);
  IG_FIELD(float, sidewaysDragMult);
  IG_FIELD(igVec3f, inertia);
  IG_FIELD(float, collisionMass);
  IG_FIELD(int32_t, minFP);
  IG_FIELD(int32_t, maxFP);
  IG_FIELD(int32_t, maxGrunts);
  IG_FIELD(igStringRef, explosionParticle);
  IG_FIELD(igStringRef, explosionSound);
  IG_FIELD(igStringRef, sinkingSound);
  IG_FIELD(float, sinkSoundStopDepthM);
  IG_FIELD(float, sinkBilgePumpStopDepthM);
  IG_FIELD(int32_t, bowArcDegrees);
  IG_FIELD(int32_t, sternArcDegrees);
  IG_FIELD(float, bowArcCos);
  IG_FIELD(float, sternArcCos);
  IG_FIELD(float, minGunPercent);
  IG_FIELD(igStringRef, outfittingString);
  IG_FIELD(igStringRef, AIOutfittingString);
  IG_FIELD(igSmartPointer<qenInventoryUnitList>, outfitting);
  IG_FIELD(igSmartPointer<qenInventoryUnitList>, AIOutfitting);
  IG_FIELD(igStringRef, startingAmmo);
  IG_FIELD(uint64_t, minProductionCost);
  IG_FIELD(uint32_t, skirmishPointValue);
  IG_FIELD(uint64_t, physicsHandle);
  IG_FIELD(uint64_t, physicsCameraHandle);
  IG_FIELD(igStringRef, collisionSound);
  IG_FIELD(igStringRef, FXCategoryListName);
  IG_FIELD(igStringRef, customizableFlagName);
  IG_FIELD(igStringRef, flagModelName);
  IG_FIELD(igStringRef, firingArcFileName);
  IG_FIELD(igStringRef, firingArcNarrowFileName);
  IG_FIELD(float, firingArcHeightOffset);
  IG_FIELD(igStringRef, windIndFileName);
  IG_FIELD(float, windIndHeightOffset);
  IG_FIELD(float, windIndScale);
  IG_FIELD(float, windIndOkMinMult);
  IG_FIELD(float, windIndGoodMinMult);
  IG_FIELD(igStringRef, spawnCompiledResultsName);
  IG_FIELD(int32_t, combatLevel);

  IG_GET(shipTypeFriendlyName, ShipTypeFriendlyName)
  IG_GET(graphicsFileName, GraphicsFileName)
  IG_GET(combatUIFileName, CombatUIFileName)
  IG_GET(selectionHeight, SelectionHeight)
  IG_GET(bowsprayParticle, BowsprayParticle)
  IG_GET(bowsprayGeometry, BowsprayGeometry)
  IG_GET(combatantInfoKey, CombatantInfoKey)
  IG_GET(alwaysDrawCaptain, AlwaysDrawCaptain)
  IG_GET(archetype, Archetype)
  IG_GET(batteries, Batteries)
  IG_GET(hitLocations, HitLocations)
  IG_GET(sailUVScale, SailUVScale)
  IG_GET(maxSquareSailRotation, MaxSquareSailRotation)
  IG_GET(hullLength, HullLength)
  IG_GET(hullBeam, HullBeam)
  IG_GET(heightOffset, HeightOffset)
  IG_GET(hullWeight, HullWeight)
  IG_GET(shipRollSpeedLimit, ShipRollSpeedLimit)
  IG_GETSET(rollPeriod, RollPeriod)
  IG_GETSET(rollAmount, RollAmount)
  IG_GETSET(pitchPeriod, PitchPeriod)
  IG_GETSET(pitchAmount, PitchAmount)
  IG_GET(maxHeel, MaxHeel)
  IG_GET(maxRudderAngle, MaxRudderAngle)
  IG_GET(containerDescriptionString, ContainerDescriptionString)
  IG_GETSET(backwardDragMult, BackwardDragMult)
  IG_GETSET(sidewaysDragMult, SidewaysDragMult)
  IG_GETSET(inertia, Inertia)
  IG_GETSET(collisionMass, CollisionMass)
  IG_GET(minFP, MinFP)
  IG_GET(maxFP, MaxFP)
  IG_GET(maxGrunts, MaxGrunts)
  IG_GET(explosionParticle, ExplosionParticle)
  IG_GET(explosionSound, ExplosionSound)
  IG_GET(sinkingSound, SinkingSound)
  IG_GET(sinkSoundStopDepthM, SinkSoundStopDepthM)
  IG_GET(sinkBilgePumpStopDepthM, SinkBilgePumpStopDepthM)
  IG_GET(bowArcDegrees, BowArcDegrees)
  IG_GET(sternArcDegrees, SternArcDegrees)
  IG_GET(bowArcCos, BowArcCos)
  IG_GET(sternArcCos, SternArcCos)
  IG_GET(minGunPercent, MinGunPercent)
  qenInventoryUnitList* getOutfitting() const { return _outfitting.get(); }
  qenInventoryUnitList* getAIOutfitting() const { return _AIOutfitting.get(); }
  IG_GET(startingAmmo, StartingAmmo)
  IG_GETSET(minProductionCost, MinProductionCost)
  IG_GET(skirmishPointValue, SkirmishPointValue)
  IG_GETSET(collisionSound, CollisionSound)
  IG_GETSET(FXCategoryListName, FXCategoryListName)
  IG_GETSET(customizableFlagName, CustomizableFlagName)
  IG_GETSET(flagModelName, FlagModelName)
  IG_GET(firingArcFileName, FiringArcFileName)
  IG_GET(firingArcNarrowFileName, FiringArcNarrowFileName)
  IG_GET(firingArcHeightOffset, FiringArcHeightOffset)
  IG_GET(windIndFileName, WindIndFileName)
  IG_GET(windIndHeightOffset, WindIndHeightOffset)
  IG_GET(windIndScale, WindIndScale)
  IG_GET(windIndOkMinMult, WindIndOkMinMult)
  IG_GET(windIndGoodMinMult, WindIndGoodMinMult)
  IG_GET(spawnCompiledResultsName, SpawnCompiledResultsName)
  IG_GET(combatLevel, CombatLevel)

  // The low-resolution model when one is named, else the model.
  const char* getLowResGraphicsFileName() const;
  qenEnums::OutfitSize getOutfitSize() const;

  // Reads the persistent fields of one section; missing keys keep their values.
  bool readConstantsFromRegistry(igRegistry* registry, int section);
  // The section `sectionName`, then Battery0, Battery1, ... up to the first gap, then
  // "ShipParts"; false at the first thing missing, keeping what was read.
  bool initFromRegistry(igRegistry* registry, const char* sectionName);
  // Back to a fresh record's values with empty lists, so that a type can be read again.
  void resetToDefaults();
  void initNonPersistentFields();

  int32_t getBatteryCount() const;
  qenBatteryPosition* getBattery(int32_t index) const;
  qenBatteryPosition* findBatteryPosition(qenEnums::DECK deck, qenEnums::FIRING_ARC arc,
                                          qenEnums::GUNSTYLE gunstyle) const;

  int32_t getHitLocationCount() const;
  qenCombatantTypeHitLocation* getHitLocation(int32_t index) const;
  qenCombatantTypeHitLocation* findHitLocation(const qenShipHitLocation* shipHitLocation) const;
  void appendHitLocation(qenCombatantTypeHitLocation* hitLocation);

  // The hull's cooked mesh, loaded on first request; a failure (the box value) is kept too, so a
  // missing file is tried once.
  uint64_t getPhysicsHandle(bool checkDimensions);
  uint64_t getPhysicsCameraHandle();

  // The AI configuration's path-finding radius of the actor type times the scale, truncated and
  // limited to 8191; 0 without an AI configuration.
  static int32_t getPathingShapeRadius(float scale, qenEnums::ACTOR_TYPE actorType);
  static int32_t getCollisionShapeRadius(float scale, qenEnums::ACTOR_TYPE actorType);
  // The path engine's shape of the actor type, made with the radius above on first use; the
  // first scale asked decides it for the run.
  static iShape* getPathingShape(float scale, qenEnums::ACTOR_TYPE actorType);
  static iShape* getCollisionShape(float scale, qenEnums::ACTOR_TYPE actorType);

 private:
  uint64_t loadMesh(const char* suffix);
};

class qenShipTypeConstants : public igObject {
  IG_DECLARE_CLASS(qenShipTypeConstants, igObject)

 public:
  static constexpr const char* kShipFolder = "data\\ship\\constants\\";
  static constexpr const char* kFortFolder = "data\\ship\\fortConstants\\";

  // Pulse intervals ships register on; they stay invalid until something creates them.
  static uint8_t PulseShipMotion;
  static uint8_t PulseShipUpdates;
  static uint8_t PulseShipCrewEffectUpdates;
  static uint8_t PulseShipDamage;
  static uint8_t PulseDirectionalEffects;
  static uint8_t PulseGroupStrength;

  IG_FIELD(igStringRef, name);
  IG_FIELD(igSmartPointer<qenDynamicMotionConstants>, dynamicMotionConstants);
  IG_FIELD(igSmartPointer<qenDynamicMotionConstants>, dynamicSailingMapMotionConstants);
  IG_FIELD(igSmartPointer<qenDynamicCombatConstants>, dynamicCombatConstants);
  IG_FIELD(igSmartPointer<qenStaticCombatantConstants>, staticConstants);

  IG_GETSET(name, Name)
  qenDynamicMotionConstants* getDynamicMotionConstants() const { return _dynamicMotionConstants.get(); }
  qenDynamicMotionConstants* getDynamicSailingMapMotionConstants() const {
    return _dynamicSailingMapMotionConstants.get();
  }
  qenDynamicCombatConstants* getDynamicCombatConstants() const { return _dynamicCombatConstants.get(); }
  qenStaticCombatantConstants* getStaticConstants() const { return _staticConstants.get(); }
  void setStaticConstants(qenStaticCombatantConstants* constants) { _staticConstants = constants; }

  const char* getBowsprayParticle() const;
  const char* getBowsprayGeometry() const;
  qenEnums::ARCHETYPE getArchetype() const;
  const char* getGraphicsFileName() const;
  const char* getLowResGraphicsFileName() const;
  bool isFort() const { return getArchetype() == qenEnums::ARCH_FORT; }
  const char* getShipTypeFriendlyName() const;
  int32_t getMaxCannonCount(int32_t batteryIndex) const;
  // The data-relative file the type was loaded from.
  std::string getFullPathName() const;

  // "Dynamic", "Combat", the static sections and "SailingMap", stopping at the first failure.
  bool initFromRegistry(igRegistry* registry);
  // Loads the type's own file again into this record, starting from fresh values.
  bool reload();
  // Copies the bundle's values (not its objects) into the three dynamic blocks.
  void resetDynamicConstants(const qenMyCombatantConstants* myConstants);
};

class qenShipTypeConstantsList : public igTObjectList<qenShipTypeConstants> {
  IG_DECLARE_CLASS(qenShipTypeConstantsList, igTObjectList<qenShipTypeConstants>)

 public:
  // Empties the list and loads the ship folder, then (when it loaded) the fort folder.
  bool initialize();

 private:
  bool loadFromFolder(const char* folder);
};

}  // namespace Qen
}  // namespace Zez
