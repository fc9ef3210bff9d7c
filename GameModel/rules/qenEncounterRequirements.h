#pragma once
// Conditions on the encounter a rule is evaluated in: the actor's side, the agents on a side or
// two sides compared, an ad hoc battle's PvP flag, the encounter's difficulty and age, an
// encounter-specific ship, a realm-versus-realm rank and respawning. They read zone-wide state:
// the current encounter with its sides and the room manager's encounter information.
#include "BaseKit/config/qenEnumDecl.h"
#include "BaseKit/config/qenEnums.h"
#include "GameModel/encounters/qenEncounterSide.h"
#include "GameModel/ports/qenLandmarkRvRState.h"
#include "GameModel/rules/qenNumericRequirement.h"
#include "GameModel/rules/qenReqShipUse.h"
#include "GameModel/rules/qenServerRule.h"

namespace Zez::Qen {

QEN_ENUM(ADHOC_TYPE, ADHOC_UNKNOWN = -1, ADHOC_PVP = 0, ADHOC_PVE = 1)

// The agents on side A compared with those on side B. The sides are looked up by name in the
// current encounter and kept once found; a prefix renames them and drops what was kept.
class qenReqEncounterSideCompare : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqEncounterSideCompare, qenNumericRequirement)

 public:
  IG_FIELD(igStringRef, sideNameA);
  IG_FIELD(igStringRef, sideNameB);
  IG_FIELD(igSmartPointer<qenEncounterSide>, sideA);  // the cache; never stored or packed
  IG_FIELD(igSmartPointer<qenEncounterSide>, sideB);
  IG_GETSET(sideNameA, SideNameA)
  IG_GETSET(sideNameB, SideNameB)
  qenEncounterSide* getSideA() const { return _sideA.get(); }
  qenEncounterSide* getSideB() const { return _sideB.get(); }

  // Looks up, in the current encounter, each side not found yet.
  void cacheSide();

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  // Both sides found.
  Error validate(const qenRuleParameters* parameters) override;
  // Without both sides: the validation error.
  Error testInternal(const qenRuleParameters* parameters) override;
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters* parameters) const override;
  Error getFailureCode() override { return ErrorCode::WrongSideCount; }
  igStringRef getDescriptionInternal() override;
  void prefixNames(const char* prefix) override;
};

// The agents on one side compared with a count.
class qenReqEncounterSideCount : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqEncounterSideCount, qenNumericRequirement)

 public:
  IG_FIELD(igStringRef, sideName);
  IG_FIELD(int32_t, sideCount);  // -1: unset, the requirement is invalid
  IG_FIELD(igSmartPointer<qenEncounterSide>, side);
  IG_GETSET(sideName, SideName)
  IG_GETSET(sideCount, SideCount)
  qenEncounterSide* getSide() const { return _side.get(); }

  void cacheSide();

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _sideCount; }
  Error getFailureCode() override { return ErrorCode::WrongSideCount; }
  igStringRef getDescriptionInternal() override;
  void prefixNames(const char* prefix) override;
};

// Holds when the character's captain fights on the side.
class qenReqEncounterSide : public qenRequirement {
  IG_DECLARE_CLASS(qenReqEncounterSide, qenRequirement)

 public:
  IG_FIELD(igStringRef, sideName);
  IG_FIELD(igSmartPointer<qenEncounterSide>, side);
  IG_GETSET(sideName, SideName)
  qenEncounterSide* getSide() const { return _side.get(); }

  void cacheSide();

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  // The side found and a character in the context.
  Error validate(const qenRuleParameters* parameters) override;
  // Without the side, the character or its captain information: the validation error.
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  void prefixNames(const char* prefix) override;
};

// An ad hoc zone whose battle is PvP or PvE, as the encounter information says.
class qenReqAdHocType : public qenReqEncounterType {
  IG_DECLARE_CLASS(qenReqAdHocType, qenReqEncounterType)

 public:
  IG_FIELD_REDECLARE(qenEnums::ZONE_TYPE, type);
  IG_FIELD(ADHOC_TYPE, adhocType);
  IG_GETSET(adhocType, AdhocType)

  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  // "ZONE_TYPE": "Location_" and the ad hoc type's name, in place of the zone type's.
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
};

// The encounter's difficulty compared with a level; invalid while the encounter has none.
class qenReqEncounterDifficulty : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqEncounterDifficulty, qenNumericRequirement)

 public:
  IG_FIELD(int32_t, difficulty);
  IG_GETSET(difficulty, Difficulty)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  // Without encounter information: the validation error.
  Error testInternal(const qenRuleParameters* parameters) override;
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _difficulty; }
  igStringRef getDescriptionInternal() override;
  // The numeric arguments, then "Difficulty": the text of the encounter's level, counted from 1.
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
};

// The seconds since the encounter began compared with an age.
class qenReqEncounterAge : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqEncounterAge, qenNumericRequirement)

 public:
  IG_FIELD(float, age);  // seconds
  IG_GETSET(age, Age)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  // The zone's type is known.
  Error validate(const qenRuleParameters* parameters) override;
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _age; }
  Error getFailureCode() override { return ErrorCode::EncounterInvalidAge; }
  igStringRef getDescriptionInternal() override;
  // "REQVALUE": the age as a time period of whole seconds, in place of the number.
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
};

// Holds when the character sails an encounter-specific ship outside a skirmish.
class qenReqEncounterCombatant : public qenRequirement {
  IG_DECLARE_CLASS(qenReqEncounterCombatant, qenRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
};

// A nation's realm-versus-realm rank; only the servers know ranks, so it never validates here.
class qenReqVictoryRank : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqVictoryRank, qenNumericRequirement)

 public:
  IG_FIELD(qenEnums::Nation, nation);
  IG_FIELD(RvRRank, rank);
  IG_FIELD_REDECLARE(OPERATION, operation);
  IG_GETSET(nation, Nation)
  IG_GETSET(rank, Rank)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_UNKNOWN; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::RequirementInvalid; }
  // The rank the servers would supply; here always 0.
  double getNumericValue(const qenRuleParameters*) const override { return 0.0; }
  double getCompareConstant(const qenRuleParameters*) const override { return _rank; }
  igStringRef getDescriptionInternal() override;
};

class qenReqCanRespawn : public qenTServerRequirement<qenRequirement, ErrorCode::None, ErrorCode::Generic> {
  IG_DECLARE_CLASS(qenReqCanRespawn, qenRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  igStringRef getDescriptionInternal() override { return igStringRef("Player can respawn"); }
};

}  // namespace Zez::Qen
