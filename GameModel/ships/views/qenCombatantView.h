#pragma once
// A ship's or fort's presence in a room: the object others detect, target, shoot at and board. It
// is made from the owned ship when it enters a room and holds the vessel's live combat state: life
// state, batteries (one per battery position of its type, in position order), crew, damage, looks,
// PvP counts and refused surrender offers. The gunnery checks and the AI's ranges and potentials
// live in their own source files; the motion of moving ships comes with the ship view.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/ships/combatant/qenCombatant.h"
#include "GameModel/ships/combatant/qenCombatantDeed.h"
#include "GameModel/physics/qenNxActor.h"
#include "GameModel/ships/combatant/qenCrew.h"
#include "GameModel/ships/views/qenCombatantLifeState.h"
#include "GameModel/ships/views/qenSurrenderBlock.h"
#include "GameModel/ships/weapons/qenBattery.h"
#include "GameModel/world/qenControlledZoneObject.h"

namespace Zez::Qen {

class qenAPFParameters;
class qenBatterySelection;
class qenCharacter;
class qenShipMotion;
class qenShipMotionData;
class qenZoneObjectList;

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenCombatantView : public qenControlledZoneObject {
  IG_DECLARE_CLASS(qenCombatantView, qenControlledZoneObject)

 public:
  using enum ::Zez::Qen::CombatantLifeState;
  using CombatantLifeState = ::Zez::Qen::CombatantLifeState;

  IG_FIELD(CombatantLifeState, state);
  IG_FIELD(igSmartPointer<qenBatteryList>, batteries);
  IG_FIELD(bool, hasCannons);
  IG_FIELD(igSmartPointer<qenCrew>, crew);
  IG_FIELD(igSmartPointer<qenCombatant>, combatantData);  // neither stored nor sent
  IG_FIELD(igSmartPointer<qenCombatantDeed>, deed);       // replicated as a plain reference
  IG_FIELD(float, sinkTime);
  IG_FIELD_ARRAY(int32_t, pvpStates, 4);  // reasons per PVPState 0..3
  IG_FIELD(igSmartPointer<qenShipCustomization>, shipCustomization);
  IG_FIELD(igSmartPointer<qenCombatantDamageSummary>, combatantDamageSummary);
  IG_FIELD(igStringRef, flagOverrideName);
  IG_FIELD(igSmartPointer<qenNxZoneActor>, visibilityActor);
  IG_FIELD(igSmartPointer<qenSurrenderBlockList>, surrenderBlockList);  // not stored
  IG_FIELD(igStringRef, oldFlagName);
  IG_FIELD(igVec3f, initialRoomPos);
  IG_FIELD(double, lastStructureImpactTime);  // not sent
  IG_FIELD(int32_t, openBoardingSlots);

  IG_GET(batteries, Batteries)
  IG_GET(hasCannons, HasCannons)
  IG_GET(sinkTime, SinkTime)
  IG_GET(initialRoomPos, InitialRoomPos)
  IG_GETSET(lastStructureImpactTime, LastStructureImpactTime)
  IG_GETSET(openBoardingSlots, OpenBoardingSlots)
  qenCrew* getCrew() const { return _crew.get(); }
  qenCombatantDeed* getDeed() const { return _deed.get(); }
  void setDeed(qenCombatantDeed* deed) { _deed = deed; }
  // The deed name of the ship's constants; "" without them.
  const char* getDeedName() const;
  qenShipCustomization* getShipCustomization() const { return _shipCustomization.get(); }
  qenCombatantDamageSummary* getCombatantDamageSummary() const { return _combatantDamageSummary.get(); }
  void setCombatantDamageSummary(qenCombatantDamageSummary* summary) { _combatantDamageSummary = summary; }
  qenSurrenderBlockList* getSurrenderBlockList() const { return _surrenderBlockList.get(); }
  qenNxZoneActor* getVisibilityActor() const { return _visibilityActor.get(); }
  void setVisibilityActor(qenNxZoneActor* actor);
  const char* getFlagOverrideName() const { return _flagOverrideName.c_str() ? _flagOverrideName.c_str() : ""; }
  void setFlagOverrideName(const char* name) { _flagOverrideName = name; }
  const char* getOldFlagName() const { return _oldFlagName.c_str(); }
  void setIsSailingMap(bool isSailingMap);

  // --- creation -------------------------------------------------------------------------------------
  // A new view of the ship in the database: a fort view for a fort, else an open-sea or a room ship
  // view. Loads the ship's start-up ammunition into every battery.
  static igSmartPointer<qenCombatantView> createNewCombatantView(qenCombatant* combatant, bool openSea);
  // Makes the ship from the deed type first; none when that fails.
  static igSmartPointer<qenCombatantView> createNewCombatantView(const char* deedType, unsigned int flags, bool openSea,
                                                                 qenShipCustomizationNP* customization, bool ai);
  // Binds the ship: its constants, deed, looks, damage, pools, crew and batteries.
  virtual void init(qenCombatant* combatant);
  // The ship record the view shows (a reference-counted replace).
  virtual qenCombatant* getCombatantData() const { return _combatantData.get(); }
  void setCombatantData(qenCombatant* combatant) { _combatantData = combatant; }

  // --- life state -----------------------------------------------------------------------------------
  CombatantLifeState getState() const { return _state; }
  // Marks the view only on a change; the ship record always takes the state.
  void setState(CombatantLifeState state);
  bool isFloating() const { return _state == FLOATING; }
  bool isSinking() const { return _state == SINKING; }
  bool isSunk() const { return _state == SUNK; }
  bool isAlive() const override { return _state < SINKING; }
  bool isDoomed() const override { return _state == DOOMED; }
  // From FLOATING only: the ship sinks doomTime + 1 seconds of damage pulses later.
  void beginDoom(float doomTime);
  // Records who hurt an NPC's structure, for its damage summary's shares.
  void addStructureDamageEntry(int64_t attackerId, float amount);
  int computeRepairCrew();
  // While alive.
  void beginSink();
  // From SINKING only.
  void endSink();
  void setBoardedState();
  void setSinkTime(float seconds) { _sinkTime = seconds; }
  // The damage pulse: damage control, then the doom and sinking countdowns.
  void updateDamage(float seconds);

  // --- batteries ------------------------------------------------------------------------------------
  int32_t getBatteryCount() const { return _batteries ? _batteries->getCount() : 0; }
  // None for an index outside the list.
  qenBattery* getBattery(int32_t index) const;
  // New batteries, one per battery position of the ship type.
  void fixBatteryList();
  // Gives existing batteries their positions again (they are not stored).
  void setBatteryPositions();
  // Loads the shot into battery `index` (none: the cannon type's free shot) and records it in the
  // ship; a shot the battery cannot load, or an index outside the list, changes nothing.
  void setAmmoType(int index, qenCannonShotType* shot, bool reset);
  // Loads the shots the ship record keeps, one per battery.
  void restoreLoadedAmmo();
  // Batteries that can no longer load their shot go back to the free one.
  void onAmmoExhausted();
  // Working and mounted guns of the batteries facing `arc` (all for NO_ARC).
  void countGuns(qenEnums::FIRING_ARC arc, int* guns, int* maxGuns) const;
  // The longest reach of a battery with guns that is not a swivel; 0 when none.
  float getMaxBatteryRange() const;
  float getPower() const override;

  // --- health and crew --------------------------------------------------------------------------------
  float getIntegrity(qenEnums::DamageArea area, int index) const override;
  float getMaxIntegrity(qenEnums::DamageArea area, int index) const override;
  float getStructureHealth() const;
  float getSailHealth() const;
  // The masts' share of their maximum; 0 for a vessel without masts.
  float getSailDRIntegrity() const;
  float getAimPointIntegrity(qenEnums::AIM_TARGET aim) const;
  float getAimPointMaxIntegrity(qenEnums::AIM_TARGET aim) const;
  bool isRepairing() const override;
  void initializeCrew();
  void setHealthyCrew(float value);
  int healCrew(float amount);
  int injureCrew(float amount);
  void updateCrewCombatEffects();
  const qenDamageSummary* getDamageSummary() const override { return _combatantDamageSummary.get(); }
  qenDamageSummary* getDamageSummary() override { return _combatantDamageSummary.get(); }

  // --- combat pools (0: the shared energy pool, 1: the crew) -------------------------------------------
  float getCombatPoolStartValue(int pool) const override;
  float getCombatPoolMaxValue(int pool, bool full) const override;
  float getCombatPoolRecoveryRate(int pool) const override;
  using qenControlledZoneObject::refillCombatPools;
  void refillCombatPools() override;
  void reCalibrateCombatPools() override;

  // --- PvP ----------------------------------------------------------------------------------------------
  // The highest state with a reason; PVP_MINUS when none has.
  virtual qenEnums::PVPState getPVPState() const;
  int getPVPStateCount(qenEnums::PVPState state) const;
  void clearPVPStates();
  // A state outside 0..3 changes nothing; a change of the derived state swaps the PvP effect.
  void incrementPVPState(qenEnums::PVPState state);
  void decrementPVPState(qenEnums::PVPState state);
  void updatePVPEffect(qenEnums::PVPState state);
  void refreshPersistentPvPEffect(qenCharacter* character);
  // Takes the character as captain (none: the ship has no captain).
  void setCharacter(qenCharacter* character);
  virtual bool actAsPirate() const;
  bool canAttackPlayers() const;
  bool canAttackPlayer(const qenCombatantView& other) const;

  // --- surrender ------------------------------------------------------------------------------------------
  bool canSurrender(const qenCombatantView* other);
  void blockSurrender(const qenCombatantView* other, float duration, qenEnums::SurrenderOffer offer);
  void unblockSurrender(const qenCombatantView* other);
  void showSurrenderFlag();
  void hideSurrenderFlag();

  // --- controls, geometry, constants ----------------------------------------------------------------------
  void forceEfficiency(float efficiency);
  void forceRudder(float rudder);
  virtual qenEnums::SAIL_TYPE getSailConstant() const;
  float getDraftCm() const;
  virtual void setEfficiency(float) {}
  virtual void setRudder(float) {}
  virtual bool interpolatePosition(float) { return false; }
  virtual void getSailingFactors(float&, float&) {}
  virtual bool isMobile() const = 0;
  // (x, z) of the heading.
  virtual igVec2f getDirection2d() const {
    const igVec3f direction = getDirection();
    return {direction.x, direction.z};
  }
  virtual igVec3f getForward() const { return getDirection(); }
  virtual igVec3f getRight() const;
  virtual igVec2f getPosition2d() const {
    const igVec3f position = getPosition();
    return {position.x, position.z};
  }
  virtual void updatePhysicsPosition(bool check);
  // The strength of the ship's group for open-sea engagement; 0 here.
  virtual int getGroupStrength() const { return 0; }
  // No wind of its own.
  virtual igVec2f getWind() const { return {}; }
  // The replicated motion of a moving ship; none here.
  virtual qenShipMotion* getMotionDataPacket() { return nullptr; }
  virtual const qenShipMotionData* getMotionData() const { return nullptr; }
  virtual qenShipMotionData* getMotionData() { return nullptr; }
  virtual void initPhysics(const qenRoom*, bool) {}
  virtual void destroyPhysics(const qenRoom*) {}
  virtual void deactivateClickable();

  // --- gunnery and aim checks (qenCombatantViewGunnery.cpp) -------------------------------------------
  // Every check answers one AIM_ERROR: of several reasons, the one the combat configuration ranks
  // most important (lowest number); of equal ranks, the one tested first.
  static void updateAimErrorPriority(qenEnums::AIM_ERROR candidate, qenEnums::AIM_ERROR* best, int* bestPriority);
  qenEnums::AIM_ERROR canHitBasic(const qenCombatantView& target) const;
  qenEnums::AIM_ERROR canHitTarget(qenCombatantView* target, int batteryIndex, qenEnums::GUNSTYLE gunStyle,
                                   qenEnums::AIM_TARGET aimTarget, qenEnums::CANNON_STATE cannonState,
                                   float* singleGunPercent);
  // The broadside form: deselects every selected battery that cannot fire.
  qenEnums::AIM_ERROR canHitTarget(qenCombatantView* target, qenBatterySelection* selection,
                                   qenEnums::GUNSTYLE gunStyle, qenEnums::AIM_TARGET aimTarget,
                                   qenEnums::CANNON_STATE cannonState);
  qenEnums::AIM_ERROR isAimBlocked(qenCombatantView* target) const;
  virtual qenEnums::FIRING_ARC getTargetArc(const qenCombatantView* target) const;
  // Degrees.
  float getBatteryMaxYaw(const qenBattery* battery) const;
  bool isBatteryInYawRange(const qenBattery* battery, qenCombatantView* target, const igVec3f& facing) const;
  // -1 when the flattened ray misses the hull's circle.
  float getCannonIntersectionDist(const igVec3f& origin, const igVec3f& direction) const;
  qenCombatantView* getClosestCombatantIntersection(const igVec3f& origin, const igVec3f& direction,
                                                    qenZoneObjectList* candidates) const;
  // Radians of the cheaper way round from one heading to the other, turning through the upwind
  // quarter costing windCostMult per radian.
  static float getSmallestEffectiveAngle(const igVec3f& from, const igVec3f& to, float windCostMult);
  qenEnums::AIM_ERROR canNavAttack(qenZoneObject* target);
  qenEnums::AIM_ERROR canNavAttackWithRangeCheck(qenZoneObject* target);
  // The speed players are shown, in cm/s (0 without a ship configuration).
  float getFakeSpeed() const;
  virtual int getSizeAttackMod() const;
  virtual int getSourceMovementAttackMod() const { return 0; }
  virtual int getTargetMovementAttackMod(const qenCombatantView* target, int batteryIndex, float distance) const;
  // Forts and other vessels that are not ships cannot grapple.
  virtual qenEnums::AIM_ERROR canGrappleTarget(qenCombatantView*) { return qenEnums::AIM_IN_INVALID_COMBATANT; }
  virtual int getDefenderMovementGrapplingMod() const;
  virtual int getRelativeMovementGrapplingMod(const qenCombatantView* other) const;
  virtual int getMassRatioGrapplingMod(const qenCombatantView* other) const;

  // --- AI ranges and potentials (qenCombatantViewAI.cpp) ---------------------------------------------
  float getDetectRange(qenZoneObject* other) override;
  float getMaxDetectingRange() override;
  float getDisregardRange(qenZoneObject* other) override;
  float getExitRange(qenZoneObject* other) override { return getDisregardRange(other); }
  float getEnterRange(qenZoneObject*) override { return 0.0f; }
  using qenControlledZoneObject::getHostilePotential;
  float getHostilePotential(const igVec3f& own, const igVec3f& ownHeading, const igVec3f& point,
                            const igVec3f& pointHeading, qenAPFParameters* parameters) override;
  virtual float getHostilePotential_Combat(const igVec3f& own, const igVec3f& ownHeading, const igVec3f& point,
                                           const igVec3f& pointHeading, qenAPFParameters* parameters);
  virtual float getHostilePotential_NavZone(const igVec3f& own, const igVec3f& ownHeading, const igVec3f& point,
                                            const igVec3f& pointHeading, qenAPFParameters* parameters);
  // Overwrites the hostile weights and ideal ranges of `parameters` before using them.
  float getTargetDefensivePotential(const igVec3f& point, const igVec3f& pointHeading, float seconds,
                                    qenAPFParameters* parameters) override;
  float getBoardingTargetPotential(const igVec3f& point, const igVec3f& pointHeading, float pointSpeed,
                                   qenAPFParameters* parameters) override;
  float getEscortTargetPotential(const igVec3f& point, const igVec3f& pointHeading, float extraLength, float seconds,
                                 qenAPFParameters* parameters) override;
  float getNeutralPotential(const igVec3f& point, const igVec3f& pointHeading, float extraLength, float seconds,
                            qenAPFParameters* parameters) override;
  float getObstructionPotential(const igVec3f& point, const igVec3f& pointHeading) override;
  float getParallelObstructionPotential(const igVec3f& point, const igVec3f& pointHeading) override;

  // --- overrides ----------------------------------------------------------------------------------------------
  void pulse(float elapsedSeconds, unsigned char intervalId) override;
  void postCreate() override;
  void fillFieldList(qenSharedMeta* classData) override;
  bool shouldCleanAfterPulse(unsigned char intervalId) const override;
  bool canResetInstance() const override { return isAlive(); }
  void getNavPosition(cNavPosition& out) const override;
  float getSelectionHeight() const override;
  bool canObserve() const override { return true; }
  float getSpawnRange() const override;
  float getSpawnSearchRange() const override;
  void onEnter(qenZoneObject*) override {}
  void enterRoom(const NavPosition& position) override;
  void exitRoom() override;
  float getDirectionRadians() const override;
  float getAggroMult(qenEnums::Nation nation) override;
  float modifyAIReactionRange(float range) override;
  float modifyAIReactionHate(float hate) override;
  void collectModifiers(qenModifierList* list) override;
  float getInteractRangeMod() const override;

 protected:
  // Gives the battery position `index` of the ship type; false when the type has none.
  bool setSingleBatteryPosition(qenBattery* battery, int index);
  // What a ship answers where a fort answers the neutral base value.
  int getShipSourceMovementAttackMod() const;
  qenEnums::AIM_ERROR canGrappleTargetAsShip(qenCombatantView* target);
};

}  // namespace Zez::Qen
