#pragma once
// Conditions on what the acting ship or avatar can do in combat right now: fire, capture a ship
// (or seize it as a deed, or take command of it), accept a surrender, sail a deed's ship, count
// boarding waves and boarders, have made a defensive manoeuvre lately, carry a named effect, and
// hold a weapon. The firing and capture kinds explain a failure by its own cause.
#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/rules/qenNumericRequirement.h"
#include "GameModel/rules/qenRequirement.h"

namespace Zez::Qen {

// Holds when the acting vessel can fire its selected guns at its target; every aim failure keeps
// its own code, so that the explanation names the exact cause.
class qenReqCanFire : public qenRequirement {
  IG_DECLARE_CLASS(qenReqCanFire, qenRequirement)

 public:
  IG_FIELD(qenEnums::GUNSTYLE, gunStyle);
  IG_FIELD(qenEnums::AIM_TARGET, aimTarget);
  IG_FIELD(qenEnums::CANNON_STATE, cannonState);
  IG_FIELD(bool, navAttack);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);
  IG_GETSET(gunStyle, GunStyle)
  IG_GETSET(aimTarget, AimTarget)
  IG_SET(cannonState, CannonState)
  IG_GETSET(navAttack, NavAttack)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::None; }
  // The key is the base key, "_" and the failure's name; then the aim point.
  igSmartPointer<qenStringKeyDesc> getLocalizedDescription(const qenRuleParameters* parameters, Error error,
                                                           const char* prefix) override;
  // Not a vessel: WrongControlType.
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  igStringRef getBaseKey() override;
  // "AIM_TARGET": the aim point's text key.
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
  // The loading state the guns must have reached.
  virtual qenEnums::CANNON_STATE getCannonState() const { return _cannonState; }
};

// Holds when the acting vessel may capture its target: the target's deed can be captured, no
// block of the same side or of earlier capture stands in the way.
class qenReqCanCapture : public qenRequirement {
  IG_DECLARE_CLASS(qenReqCanCapture, qenRequirement)

 public:
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  // The key is the base key, "_" and the failure's name; no arguments.
  igSmartPointer<qenStringKeyDesc> getLocalizedDescription(const qenRuleParameters* parameters, Error error,
                                                           const char* prefix) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
};

// Capturing the target to keep as a deed: tested as a capture.
class qenReqCanSeizeShipAsDeed : public qenReqCanCapture {
  IG_DECLARE_CLASS(qenReqCanSeizeShipAsDeed, qenReqCanCapture)

 public:
  igStringRef getDescriptionInternal() override;
};

// Capturing the target to sail it: a capture, by a character of the deed's level at least, with
// room in the garage.
class qenReqCanTakeCommandOfShip : public qenReqCanCapture {
  IG_DECLARE_CLASS(qenReqCanTakeCommandOfShip, qenReqCanCapture)

 public:
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
};

// Holds when the target, a captained vessel, may surrender to the acting vessel: neither refuses
// the other nor has an offer pending.
class qenReqCanSurrender : public qenRequirement {
  IG_DECLARE_CLASS(qenReqCanSurrender, qenRequirement)

 public:
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
};

// Holds when the character may sail a ship of the deed `_deedName`.
class qenReqCombatantValid : public qenRequirement {
  IG_DECLARE_CLASS(qenReqCombatantValid, qenRequirement)

 public:
  IG_FIELD(igStringRef, deedName);
  IG_GETSET(deedName, DeedName)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
};

// The boarding waves against `_waveCount`; boarding is the servers', so the count here is 0.
class qenReqBoardingWaves : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqBoardingWaves, qenNumericRequirement)

 public:
  IG_FIELD(int32_t, waveCount);
  IG_GETSET(waveCount, WaveCount)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  double getNumericValue(const qenRuleParameters*) const override { return 0.0; }
  double getCompareConstant(const qenRuleParameters*) const override { return _waveCount; }
  Error getFailureCode() override { return ErrorCode::WrongBoardingWaveCount; }
};

// The boarders against `_boarderCount`; as the waves, 0 here.
class qenReqCurrentBoarders : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqCurrentBoarders, qenNumericRequirement)

 public:
  IG_FIELD(int32_t, boarderCount);
  IG_GETSET(boarderCount, BoarderCount)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  double getNumericValue(const qenRuleParameters*) const override { return 0.0; }
  double getCompareConstant(const qenRuleParameters*) const override { return _boarderCount; }
};

// Holds when the acting avatar's last defensive manoeuvre with `_maneuverResultType` lies at most
// `_maxElapsedTime` seconds back.
class qenReqACDefensiveStatus : public qenRequirement {
  IG_DECLARE_CLASS(qenReqACDefensiveStatus, qenRequirement)

 public:
  IG_FIELD(qenEnums::ManeuverResult, maneuverResultType);
  IG_FIELD(float, maxElapsedTime);
  IG_GETSET(maneuverResultType, ManeuverResultType)
  IG_GETSET(maxElapsedTime, MaxElapsedTime)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  // At the local clock's time.
  Error testInternal(const qenRuleParameters* parameters) override;
  // At `now`, on the local clock.
  Error testInternal(const qenRuleParameters* parameters, double now);
  igStringRef getDescriptionInternal() override;
};

// Holds while the acting object carries the game effect `_effectName`; shop lists and help pages
// pass it either way.
class qenReqEffect : public qenRequirement {
  IG_DECLARE_CLASS(qenReqEffect, qenRequirement)

 public:
  IG_FIELD(igStringRef, effectName);
  IG_GETSET(effectName, EffectName)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  Error testNegatedInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::ProhibitedEffect; }
  igStringRef getDescriptionInternal() override;
  // "EFFECTNAME": the effect's name key.
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
};

// Holds while the target carries the game effect `_effectName`.
class qenReqTargetEffect : public qenReqEffect {
  IG_DECLARE_CLASS(qenReqTargetEffect, qenReqEffect)

 public:
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::TargetProhibitedEffect; }
  igStringRef getDescriptionInternal() override;
};

// Holds when the character's weapon at an avatar weapon location is of the type and sub type
// asked for; type WEAPON_TYPE_NONE asks for an empty hand.
class qenReqWeaponEquipped : public qenRequirement {
  IG_DECLARE_CLASS(qenReqWeaponEquipped, qenRequirement)

 public:
  IG_FIELD(qenEnums::EQUIP_LOCATION, weaponLocation);
  IG_FIELD(qenEnums::AVATAR_WEAPON_TYPE, weaponType);
  IG_FIELD(qenEnums::AVATAR_WEAPON_SUB_TYPE, weaponSubType);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);
  IG_GETSET(weaponLocation, WeaponLocation)
  IG_GETSET(weaponType, WeaponType)
  IG_GETSET(weaponSubType, WeaponSubType)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
};

}  // namespace Zez::Qen
