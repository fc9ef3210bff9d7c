#pragma once
// The tuning values of ship play that are the same for every ship, and the crew shares of
// repair, each held process-wide. Servers read them from their files; clients start with the
// defaults and install what the server sends, after which qenShipConfigChanged goes out.
#include <cstdint>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "BaseKit/frame/qenMessenger.h"
#include "platform/engine/core/igSmartPointer.h"

namespace Zez {
inline namespace Core {
class igRegistry;
}
namespace Qen {

class qenShipConfiguration : public qenConfiguration {
  IG_DECLARE_CLASS(qenShipConfiguration, qenConfiguration)

 public:
  static constexpr int kDamageAreas = 27;
  static constexpr float kKnotsToCmPerSecond = 51.4444f;

  IG_FIELD(float, motionInterval);
  IG_FIELD(float, updateInterval);
  IG_FIELD(float, updateCrewEffectsInterval);
  IG_FIELD(float, updateGroupStrengthInterval);
  IG_FIELD(float, maxFrame);
  IG_FIELD(float, directionalEffectsInterval);
  IG_FIELD(float, damageInterval);
  IG_FIELD(float, disregardRangeMult);
  IG_FIELD(float, shipInteractionRange);
  IG_FIELD(float, avatarInteractionRange);
  IG_FIELD(float, smapInteractionRange);
  IG_FIELD(float, clientShipInteractionRange);
  IG_FIELD(float, clientAvatarInteractionRange);
  IG_FIELD(float, clientSmapInteractionRange);
  IG_FIELD(float, shipPickUpRange);
  IG_FIELD(float, avatarPickUpRange);
  IG_FIELD(float, smapPickUpRange);
  IG_FIELD(float, shipLocalChatRange);
  IG_FIELD(float, avatarLocalChatRange);
  IG_FIELD(float, smapLocalChatRange);
  IG_FIELD(float, speedMult);
  IG_FIELD(float, turnMult);
  IG_FIELD(float, cargoUnitWeight);
  IG_FIELD(float, defaultEngagmentInterval);
  IG_FIELD(float, draftPercentageSlowStart);
  IG_FIELD(float, draftPercentageSlowEnd);
  IG_FIELD(float, draftEndSpeedMult);
  IG_FIELD(int32_t, initialGarageSlots);
  IG_FIELD(uint32_t, maxDrydockSlots);
  IG_FIELD_ARRAY(qenEnums::RepairArea, damageAreaRepairType, kDamageAreas);
  IG_FIELD_ARRAY(int32_t, damageAreaRepairPriority, kDamageAreas);
  IG_FIELD_ARRAY(float, shipWindSpeeds, 6);
  IG_FIELD_ARRAY(float, turningRateSpeedIndicies, 2);
  IG_FIELD_ARRAY(float, defaultThrottleValues, 4);
  IG_FIELD(float, staticFriction);
  IG_FIELD(float, dynamicFriction);
  IG_FIELD(float, restitution);
  IG_FIELD(float, physicsFrameRate);
  IG_FIELD(float, maxSpottingRangeM);
  IG_FIELD(int32_t, ucFlagPriceGold);
  IG_FIELD(int32_t, ucSailPriceGold);
  IG_FIELD(float, shipSpawnSearchRadiusM);
  IG_FIELD(float, openSeaSpawnSearchRadiusM);
  IG_FIELD(int32_t, levelCap);

  IG_GET(motionInterval, MotionInterval)
  IG_GET(updateInterval, UpdateInterval)
  IG_GET(updateCrewEffectsInterval, UpdateCrewEffectsInterval)
  IG_GET(updateGroupStrengthInterval, UpdateGroupStrengthInterval)
  IG_GET(maxFrame, MaxFrame)
  IG_GET(directionalEffectsInterval, DirectionalEffectsInterval)
  IG_GET(damageInterval, DamageInterval)
  IG_GET(disregardRangeMult, DisregardRangeMult)
  IG_GET(shipInteractionRange, ShipInteractionRange)
  IG_GET(avatarInteractionRange, AvatarInteractionRange)
  IG_GET(smapInteractionRange, SmapInteractionRange)
  IG_GET(clientShipInteractionRange, ClientShipInteractionRange)
  IG_GET(clientAvatarInteractionRange, ClientAvatarInteractionRange)
  IG_GET(clientSmapInteractionRange, ClientSmapInteractionRange)
  IG_GET(shipPickUpRange, ShipPickUpRange)
  IG_GET(avatarPickUpRange, AvatarPickUpRange)
  IG_GET(smapPickUpRange, SmapPickUpRange)
  IG_GET(shipLocalChatRange, ShipLocalChatRange)
  IG_GET(avatarLocalChatRange, AvatarLocalChatRange)
  IG_GET(smapLocalChatRange, SmapLocalChatRange)
  IG_GET(speedMult, SpeedMult)
  IG_GET(turnMult, TurnMult)
  IG_GET(cargoUnitWeight, CargoUnitWeight)
  IG_GET(defaultEngagmentInterval, DefaultEngagmentInterval)
  IG_GET(draftPercentageSlowStart, DraftPercentageSlowStart)
  IG_GET(draftPercentageSlowEnd, DraftPercentageSlowEnd)
  IG_GET(draftEndSpeedMult, DraftEndSpeedMult)
  IG_GET(initialGarageSlots, InitialGarageSlots)
  IG_GETSET(maxDrydockSlots, MaxDrydockSlots)
  IG_GETSET(staticFriction, StaticFriction)
  IG_GETSET(dynamicFriction, DynamicFriction)
  IG_GETSET(restitution, Restitution)
  IG_GETSET(physicsFrameRate, PhysicsFrameRate)
  IG_GET(maxSpottingRangeM, MaxSpottingRangeM)
  IG_GET(ucFlagPriceGold, UcFlagPriceGold)
  IG_GET(ucSailPriceGold, UcSailPriceGold)
  IG_GET(shipSpawnSearchRadiusM, ShipSpawnSearchRadiusM)
  IG_GET(openSeaSpawnSearchRadiusM, OpenSeaSpawnSearchRadiusM)
  IG_GET(levelCap, LevelCap)
  const qenEnums::RepairArea* getDamageAreaRepairType() const { return _damageAreaRepairType; }
  const int32_t* getDamageAreaRepairPriority() const { return _damageAreaRepairPriority; }
  const float* getShipWindSpeeds() const { return _shipWindSpeeds; }
  const float* getTurningRateSpeedIndicies() const { return _turningRateSpeedIndicies; }
  const float* getDefaultThrottleValues() const { return _defaultThrottleValues; }

  // Names the record after the section and reads it and its "Arrays" section; false (one error
  // line) when a section or an array fails, with what was read so far kept.
  bool initFromRegistry(igRegistry* registry, const char* section);

  // Ships and forts share the ship range; any other actor type answers 0 with an assert line.
  float getInteractionRange(qenEnums::ACTOR_TYPE type) const;
  float getClientInteractionRange(qenEnums::ACTOR_TYPE type) const;
  float getPickUpRange(qenEnums::ACTOR_TYPE type) const;
  float getLocalChatRange(qenEnums::ACTOR_TYPE type) const;

  // An area outside 0 to 26 answers REPAIR_AREA_NONE and 0 with an assert line.
  qenEnums::RepairArea getRepairType(qenEnums::DamageArea area) const;
  int32_t getRepairPriority(qenEnums::DamageArea area) const;

  // The area a shot aimed at `aim` from `side` strikes.
  static qenEnums::DamageArea getDamageArea(qenEnums::AIM_TARGET aim, qenEnums::FIRING_ARC side);
};

class qenRepairConfiguration : public qenConfiguration {
  IG_DECLARE_CLASS(qenRepairConfiguration, qenConfiguration)

 public:
  IG_FIELD(float, outOfCombatRepairCrewPercent);
  IG_FIELD(float, restRepairCrewPercent);
  IG_FIELD(float, repairZeroCrewMult);
  IG_FIELD(float, injuryRecoveryRate);
  IG_FIELD(float, boardingInjuryRecoveryRate);

  IG_GET(outOfCombatRepairCrewPercent, OutOfCombatRepairCrewPercent)
  IG_GET(restRepairCrewPercent, RestRepairCrewPercent)
  IG_GET(repairZeroCrewMult, RepairZeroCrewMult)
  IG_GET(injuryRecoveryRate, InjuryRecoveryRate)
  IG_GET(boardingInjuryRecoveryRate, BoardingInjuryRecoveryRate)
};

// Sent after new ship and repair records have been installed.
class qenShipConfigChanged : public qenMessage {
  IG_DECLARE_CLASS(qenShipConfigChanged, qenMessage)
};

// None until a configuration is installed.
extern igSmartPointer<qenShipConfiguration> g_pShipConfig;
extern igSmartPointer<qenRepairConfiguration> g_pRepairConfig;

// What the configuration call does on arrival: both records replace the global ones (readers
// that still hold the old ones keep them by reference), then one qenShipConfigChanged is sent.
void installShipConfiguration(qenShipConfiguration* ship, qenRepairConfiguration* repair);

}  // namespace Qen
}  // namespace Zez
