#pragma once
// Requirements on the character of an evaluation: nation, level and the level gap to the target,
// career, gender, ship archetype, gold, owned skills and the skill points spent on them, a
// privilege, being a player, a ready cooldown and the standing with a faction. All are decided
// on the zone side. A kind whose validation demands an object answers that validation's error
// when it is tested without it.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/rules/qenNumericRequirement.h"

namespace Zez {
inline namespace Core {
class igStringRefList;
}
}  // namespace Zez

namespace Zez::Qen {

class qenFaction;

class qenReqNationMember : public qenRequirement {
  IG_DECLARE_CLASS(qenReqNationMember, qenRequirement)

 public:
  IG_FIELD(qenEnums::Nation, nation);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);
  IG_GETSET(nation, Nation)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::WrongNation; }
  igStringRef getDescriptionInternal() override;
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
};

// The nation a mission stands for is the mission server's to know: never holds here.
class qenReqMatchingNation : public qenRequirement {
  IG_DECLARE_CLASS(qenReqMatchingNation, qenRequirement)

 public:
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::RequirementInvalid; }
  Error testInternal(const qenRuleParameters*) override { return ErrorCode::RequirementInvalid; }
  Error getNegatedError() override { return ErrorCode::WrongNation; }
  bool omitFromShortList() const override { return true; }
  igStringRef getDescriptionInternal() override { return igStringRef("Citizen of the nation for this mission"); }
};

// The character's nation against the owner of the zone's port (the room manager's encounter
// information).
class qenReqSameNationAsPort : public qenRequirement {
  IG_DECLARE_CLASS(qenReqSameNationAsPort, qenRequirement)

 public:
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  // WrongNation outside a zone as well.
  Error testInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::WrongNation; }
  igStringRef getDescriptionInternal() override { return igStringRef("Same nation as the current port"); }
};

// The failure code follows the stored operation, not the one negation makes of it: -1 (no error
// name) for "!=" and unknown operations.
class qenReqLevel : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqLevel, qenNumericRequirement)

 public:
  IG_FIELD(int32_t, level);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);
  IG_GETSET(level, Level)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _level; }
  Error getFailureCode() override;
  igStringRef getDescriptionInternal() override;
};

// The absolute gap between the captain levels of the character and of the target.
class qenReqLevelDiff : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqLevelDiff, qenNumericRequirement)

 public:
  IG_FIELD(int32_t, levelDiff);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);
  IG_FIELD_REDECLARE(OPERATION, operation);
  IG_GETSET(levelDiff, LevelDiff)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _levelDiff; }
  Error getFailureCode() override;
  igStringRef getDescriptionInternal() override;

 protected:
  // Both captain levels; false when either captain is missing.
  bool getLevels(const qenRuleParameters* parameters, int32_t* own, int32_t* target) const;
};

// Target level minus character level.
class qenReqLevelDiffAbove : public qenReqLevelDiff {
  IG_DECLARE_CLASS(qenReqLevelDiffAbove, qenReqLevelDiff)

 public:
  double getNumericValue(const qenRuleParameters* parameters) const override;
  Error getFailureCode() override;
  igStringRef getDescriptionInternal() override;
};

// Character level minus target level.
class qenReqLevelDiffBelow : public qenReqLevelDiff {
  IG_DECLARE_CLASS(qenReqLevelDiffBelow, qenReqLevelDiff)

 public:
  double getNumericValue(const qenRuleParameters* parameters) const override;
  Error getFailureCode() override;
  igStringRef getDescriptionInternal() override;
};

class qenReqCareer : public qenRequirement {
  IG_DECLARE_CLASS(qenReqCareer, qenRequirement)

 public:
  IG_FIELD(qenEnums::CAREER, career);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);
  IG_GETSET(career, Career)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::WrongCareer; }
  igStringRef getDescriptionInternal() override;
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
};

// Only MALE or FEMALE make a valid requirement (GENDER_BOTH is no "either").
class qenReqGender : public qenRequirement {
  IG_DECLARE_CLASS(qenReqGender, qenRequirement)

 public:
  IG_FIELD(qenEnums::GENDER, gender);
  IG_GETSET(gender, Gender)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
};

// The archetype of the controlled ship's type.
class qenReqArchetype : public qenRequirement {
  IG_DECLARE_CLASS(qenReqArchetype, qenRequirement)

 public:
  IG_FIELD(qenEnums::ARCHETYPE, archetype);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);
  IG_GETSET(archetype, Archetype)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::WrongArchetype; }
  igStringRef getDescriptionInternal() override;
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
};

// Available gold: the balance less what is reserved.
class qenReqMoney : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqMoney, qenNumericRequirement)

 public:
  IG_FIELD(int32_t, amount);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);
  IG_FIELD_REDECLARE(OPERATION, operation);
  IG_GETSET(amount, Amount)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _amount; }
  Error getFailureCode() override { return ErrorCode::IncorrectFunds; }
  igStringRef getDescriptionInternal() override;
};

// Every listed skill type must be owned; AIs pass unless `_ignoreNPCs` is off.
class qenReqHasSkills : public qenRequirement {
  IG_DECLARE_CLASS(qenReqHasSkills, qenRequirement)

 public:
  IG_FIELD(igSmartPointer<igStringRefList>, skills);  // skill type names, created with the object
  IG_FIELD(bool, ignoreNPCs);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);
  IG_GETSET(ignoreNPCs, IgnoreNPCs)
  igStringRefList* getSkills() const { return _skills.get(); }
  void appendSkill(const char* name);

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::HasSkill; }
  igStringRef getDescriptionInternal() override;
  // "REQVALUE": a nested "commaList<n>" of the skills found, numbered "_E1" … in order.
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
};

// The skill points (avatar and ship prices) of every owned skill; the archetype only names it.
class qenReqSkillPointsSpent : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqSkillPointsSpent, qenNumericRequirement)

 public:
  IG_FIELD(qenEnums::ARCHETYPE, archetype);
  IG_FIELD(int32_t, points);
  IG_FIELD_REDECLARE(OPERATION, operation);
  IG_GETSET(archetype, Archetype)
  IG_GETSET(points, Points)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _points; }
  Error getFailureCode() override { return ErrorCode::NotEnoughPointsSpent; }
  igStringRef getDescriptionInternal() override;
};

// Asks the context, which knows no privileges here.
class qenReqPrivilege : public qenRequirement {
  IG_DECLARE_CLASS(qenReqPrivilege, qenRequirement)

 public:
  IG_FIELD(igStringRef, privilege);
  IG_GETSET(privilege, Privilege)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
};

class qenReqPlayer : public qenRequirement {
  IG_DECLARE_CLASS(qenReqPlayer, qenRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::NotAnNPC; }
  igStringRef getDescriptionInternal() override { return igStringRef("Agent is a player"); }
};

// A cooldown category of the character that has run out; shops and help pages always pass.
class qenReqCooldown : public qenRequirement {
  IG_DECLARE_CLASS(qenReqCooldown, qenRequirement)

 public:
  IG_FIELD(int32_t, categoryIndex);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);
  IG_GETSET(categoryIndex, CategoryIndex)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  // "REQVALUE": the key "requirements^cooldown_<category>".
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
};

// The character's points with a faction.
class qenReqFactionStanding : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqFactionStanding, qenNumericRequirement)

 public:
  IG_FIELD(igStringRef, factionName);
  IG_FIELD(float, factionPoints);
  IG_GETSET(factionName, FactionName)
  IG_GETSET(factionPoints, FactionPoints)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  bool omitFromShortList() const override { return true; }
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _factionPoints; }
  igStringRef getDescriptionInternal() override;
};

// The character's reputation level with a faction. The faction "landmark" (any case) is the one
// configured for the nation owning the zone's port; without one the value is the constant itself.
class qenReqFactionStandingRep : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqFactionStandingRep, qenNumericRequirement)

 public:
  IG_FIELD(igStringRef, factionName);
  IG_FIELD(qenEnums::FACTION_REP, factionRep);
  IG_GETSET(factionName, FactionName)
  IG_GETSET(factionRep, FactionRep)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  bool omitFromShortList() const override { return true; }
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _factionRep; }
  igStringRef getDescriptionInternal() override;
  // The numeric arguments, then "FACTION" (the faction's short name key) and "REPUTATION".
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
  // `_factionName`, or for "landmark" the port owner's faction ("" when there is none).
  const char* getTrueFactionName() const;
};

// The faction of that name in the faction manager, found by its named-static id; none without
// a manager.
qenFaction* findRuleFaction(const char* name);

}  // namespace Zez::Qen
