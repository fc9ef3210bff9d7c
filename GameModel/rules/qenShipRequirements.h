#pragma once
// Conditions on the acting ship's state at sea, each a number compared with the rule data's:
// damage-area integrity, sails, speed, heading against the wind, wind speed, depth under the keel,
// hull weight, ship sizes, healthy crews, the turn input and the garage against its first slots.
// The zone decides them all.
#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/rules/qenNumericRequirement.h"

namespace Zez::Qen {

// The current integrity of a damage area of the acting object against `_minIntegrity`. Avatars
// and vessels are told apart: a requirement for one fails validation on the other.
class qenReqIntegrityAmount : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqIntegrityAmount, qenNumericRequirement)

 public:
  IG_FIELD(qenEnums::ACTOR_TYPE, controlType);
  IG_FIELD(qenEnums::DamageArea, damageArea);
  IG_FIELD(float, minIntegrity);
  IG_FIELD_REDECLARE(OPERATION, operation);
  IG_GETSET(controlType, ControlType)
  IG_GETSET(damageArea, DamageArea)
  IG_GETSET(minIntegrity, MinIntegrity)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  // Without what the validation asks for: the validation's error.
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _minIntegrity; }
  Error getFailureCode() override { return ErrorCode::IntegrityTooLow; }
};

// The share of a damage area's integrity left (1 = whole) against `_percent`, also a share; the
// player reads it multiplied by 100.
class qenReqIntegrityPercent : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqIntegrityPercent, qenNumericRequirement)

 public:
  IG_FIELD(qenEnums::ACTOR_TYPE, controlType);
  IG_FIELD(qenEnums::DamageArea, damageArea);
  IG_FIELD(float, percent);
  IG_FIELD_REDECLARE(OPERATION, operation);
  IG_GETSET(controlType, ControlType)
  IG_GETSET(damageArea, DamageArea)
  IG_GETSET(percent, Percent)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  // "REQVALUE": the share times 100.
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
  // An area without a positive maximum has nothing left: 0.
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _percent; }
  Error getFailureCode() override { return ErrorCode::IntegrityTooLow; }
};

// The acting ship's sail setting against `_sailState`.
class qenReqSailState : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqSailState, qenNumericRequirement)

 public:
  IG_FIELD(qenEnums::SAIL_TYPE, sailState);
  IG_FIELD_REDECLARE(OPERATION, operation);
  IG_GETSET(sailState, SailState)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  // "REQVALUE": the sail setting's text key.
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
  // -1 for a vessel that is not a ship.
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _sailState; }
  Error getFailureCode() override { return ErrorCode::WrongSailState; }
};

// The speed a player is shown, in knots, against `_speed`; an object that is not a vessel counts
// its planar velocity times 100.
class qenReqSpeed : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqSpeed, qenNumericRequirement)

 public:
  IG_FIELD(float, speed);
  IG_FIELD_REDECLARE(OPERATION, operation);
  IG_GETSET(speed, Speed)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _speed; }
  // Too low for a lower bound, too high otherwise.
  Error getFailureCode() override;
};

// The acting ship's heading against the zone's wind: the cosine between the two against the
// negated entry of the ship type's sailing table for the point of sail `_direction`.
class qenReqWindDirection : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqWindDirection, qenNumericRequirement)

 public:
  IG_FIELD(qenEnums::SAILPOINTS, direction);
  IG_FIELD_REDECLARE(OPERATION, operation);
  IG_GETSET(direction, Direction)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  // "REQVALUE": the point of sail's text key.
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
  // 0 for a vessel that is not a ship, and without a zone's wind.
  double getNumericValue(const qenRuleParameters* parameters) const override;
  // 0 without a context, a vessel or its sailing table, and for a point of sail outside the table.
  double getCompareConstant(const qenRuleParameters* parameters) const override;
  // By the operation as stored: too far for an upper bound, too close otherwise.
  Error getFailureCode() override;
};

// The zone's wind speed in knots against `_windSpeed`.
class qenReqWindSpeed : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqWindSpeed, qenNumericRequirement)

 public:
  IG_FIELD(float, windSpeed);
  IG_FIELD_REDECLARE(OPERATION, operation);
  IG_GETSET(windSpeed, WindSpeed)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  // 0 outside a zone.
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _windSpeed; }
  Error getFailureCode() override;
};

// The navigation mesh's height under the acting vessel against `_depth`.
class qenReqOceanDepth : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqOceanDepth, qenNumericRequirement)

 public:
  IG_FIELD(float, depth);
  IG_GETSET(depth, Depth)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  // A living vessel.
  Error validate(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  // 0 off the mesh or outside a room with one.
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _depth; }
  Error getFailureCode() override { return ErrorCode::OceanDepthWrong; }
};

// The acting vessel's hull weight against `_hullWeight`.
class qenReqHullWeight : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqHullWeight, qenNumericRequirement)

 public:
  IG_FIELD(float, hullWeight);
  IG_FIELD_REDECLARE(OPERATION, operation);
  IG_GETSET(hullWeight, HullWeight)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  // -1 without a vessel or its constants.
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _hullWeight; }
  Error getFailureCode() override;
};

// The outfit size of the acting ship's deed (the context's ship first) against `_shipSize`.
class qenReqShipSize : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqShipSize, qenNumericRequirement)

 public:
  IG_FIELD(qenEnums::OutfitSize, shipSize);

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  // 0 without a deed; a context ship without one does not fall back to the vessel.
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _shipSize; }
};

// The outfit size of the target's deed against `_shipSize`.
class qenReqTargetShipSize : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqTargetShipSize, qenNumericRequirement)

 public:
  IG_FIELD(qenEnums::OutfitSize, shipSize);

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _shipSize; }
};

// The outfit size of the target's deed against the acting vessel's.
class qenReqTargetShipSizeRelative : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqTargetShipSizeRelative, qenNumericRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  double getNumericValue(const qenRuleParameters* parameters) const override;
  // 0 without a context, a vessel or its deed.
  double getCompareConstant(const qenRuleParameters* parameters) const override;
};

// Own healthy crew over the target's against `_ratio`. No crew of one's own is 0, whatever the
// target has; crew against none is the largest finite number.
class qenReqTargetCrewRatio : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqTargetCrewRatio, qenNumericRequirement)

 public:
  IG_FIELD(float, ratio);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);
  IG_GETSET(ratio, Ratio)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _ratio; }
  // By the operation as stored; -1 for "!=", which names no error.
  Error getFailureCode() override;
};

// The acting object's turn input against `_controlsTurn`.
class qenReqControlsTurn : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqControlsTurn, qenNumericRequirement)

 public:
  IG_FIELD(float, controlsTurn);
  IG_FIELD_REDECLARE(OPERATION, operation);
  IG_GETSET(controlsTurn, ControlsTurn)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _controlsTurn; }
  Error getFailureCode() override { return ErrorCode::NoControlledObject; }
};

// The ships in the player's garage against the ship configuration's first garage slots.
class qenReqCompareShipsToInitialSlots : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqCompareShipsToInitialSlots, qenNumericRequirement)

 public:
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  // Players only.
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  // "LIMIT": the first garage slots, in place of the number.
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
  double getNumericValue(const qenRuleParameters* parameters) const override;
  // 0 without a ship configuration.
  double getCompareConstant(const qenRuleParameters* parameters) const override;
};

}  // namespace Zez::Qen
