#pragma once
// A ship's or fort's presence in a room. Here: its batteries, one per battery position of its
// type, in position order, and the gunnery and grappling modifiers the chances read, neutral
// until the gunnery checks and the motion model of the view's own subsystem compute them. Life
// state, crew, damage and the rest come with that subsystem too.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/ships/combatant/qenCombatantDeed.h"
#include "GameModel/ships/combatant/qenCrew.h"
#include "GameModel/ships/views/qenCombatantLifeState.h"
#include "GameModel/ships/weapons/qenBattery.h"
#include "GameModel/world/qenControlledZoneObject.h"

namespace Zez::Qen {

class qenCombatant;

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenCombatantView : public qenControlledZoneObject {
  IG_DECLARE_CLASS(qenCombatantView, qenControlledZoneObject)

 public:
  using enum ::Zez::Qen::CombatantLifeState;
  using CombatantLifeState = ::Zez::Qen::CombatantLifeState;

  IG_FIELD(igSmartPointer<qenBatteryList>, batteries);
  IG_FIELD(igSmartPointer<qenCrew>, crew);
  IG_FIELD(igSmartPointer<qenCombatantDeed>, deed);  // replicated as a plain reference
  IG_GET(batteries, Batteries)
  qenCrew* getCrew() const { return _crew.get(); }
  qenCombatantDeed* getDeed() const { return _deed.get(); }
  void setDeed(qenCombatantDeed* deed) { _deed = deed; }

  // The strength of the ship's group for open-sea engagement; 0 here.
  virtual int getGroupStrength() const { return 0; }
  // The ship record the view shows; none until views hold their ship.
  virtual qenCombatant* getCombatantData() const { return nullptr; }
  void fillFieldList(qenSharedMeta* classData) override;

  int32_t getBatteryCount() const { return _batteries ? _batteries->getCount() : 0; }
  // None for an index outside the list.
  qenBattery* getBattery(int32_t index) const;

  // (x, z) of the heading.
  igVec2f getDirection2d() const {
    const igVec3f direction = getDirection();
    return {direction.x, direction.z};
  }
  // Gunnery and grappling modifiers; neutral here.
  virtual qenEnums::FIRING_ARC getTargetArc(const qenCombatantView*) const { return qenEnums::NO_ARC; }
  virtual qenEnums::SAIL_TYPE getSailConstant() const { return qenEnums::NO_SAIL; }
  virtual int getSizeAttackMod() const { return 0; }
  virtual int getSourceMovementAttackMod() const { return 0; }
  virtual int getTargetMovementAttackMod(const qenCombatantView*, int /*batteryIndex*/, float /*distance*/) const {
    return 0;
  }
  virtual int getDefenderMovementGrapplingMod() const { return 0; }
  virtual int getRelativeMovementGrapplingMod(const qenCombatantView*) const { return 0; }
  virtual int getMassRatioGrapplingMod(const qenCombatantView*) const { return 0; }

  // How many reasons hold each PvP state (PVP_PIRATE_PLUS .. PVP_MISSION_PLUS); a change marks the
  // view dirty. A plain count until the views keep their PvP effect; a state outside the four
  // changes nothing.
  // Damage hooks of the effects and the damage summary, kept to what they need until the view's
  // life state is complete: doom marks the view doomed; the structure entry reaches the damage
  // summary for an NPC view; crew changes go to the crew.
  void beginDoom(float doomTime);
  bool isDoomed() const override { return m_doomed; }
  void addStructureDamageEntry(int64_t attackerId, float amount);
  int healCrew(float amount);
  int injureCrew(float amount);

  void incrementPVPState(qenEnums::PVPState state);
  void decrementPVPState(qenEnums::PVPState state);
  int getPVPStateCount(qenEnums::PVPState state) const;

 private:
  int m_pvpStateCounts[qenEnums::PVP_MAX] = {};
  bool m_doomed = false;
};

// The view of a ship (rather than a fort).
class qenShipView : public qenCombatantView {
  IG_DECLARE_CLASS(qenShipView, qenCombatantView)
};

// The ship's view on the sailing map.
class qenOSShipView : public qenShipView {
  IG_DECLARE_CLASS(qenOSShipView, qenShipView)
};

}  // namespace Zez::Qen
