#pragma once
// Results that change the character of an evaluation: gold (with the notifications players see),
// experience, skill points, free skills and respecs, faction standing, PvP states and cooldowns,
// and the side and skill-list changes that servers carry out. All are applied on the zone side.
// A result whose validation demands the character answers that validation's error when it is
// applied without one.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/rules/qenResult.h"

namespace Zez::Qen {

// Gold times the character's reward multiplier, rounded up from a hundredth in single precision;
// the client hears "MoneyAwarded" with the amount.
class qenResAwardMoney : public qenResult {
  IG_DECLARE_CLASS(qenResAwardMoney, qenResult)

 public:
  IG_FIELD(int32_t, amount);
  IG_GETSET(amount, Amount)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
  // The gold `_amount` comes to at that multiplier.
  int64_t getRewardAmount(float multiplier) const;
};

// Takes the amount's magnitude; the client hears "MoneyRemoved" with the amount as stored.
class qenResRemoveMoney : public qenResult {
  IG_DECLARE_CLASS(qenResRemoveMoney, qenResult)

 public:
  IG_FIELD(int32_t, amount);
  IG_GETSET(amount, Amount)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  // Available gold of at least the magnitude.
  igSmartPointer<qenRequirement> getIntrinsicRequirement() override;
  igStringRef getDescription() override;
};

class qenResAwardXP : public qenResult {
  IG_DECLARE_CLASS(qenResAwardXP, qenResult)

 public:
  IG_FIELD(int32_t, amount);
  IG_GETSET(amount, Amount)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

// A share of a level's experience: the level of the mission it was prepared for, or the
// character's own.
class qenResPercentXP : public qenResult {
  IG_DECLARE_CLASS(qenResPercentXP, qenResult)

 public:
  IG_FIELD(int32_t, missionLevel);
  IG_FIELD(bool, useMissionLevel);
  IG_FIELD(float, multiplier);
  IG_GETSET(missionLevel, MissionLevel)
  IG_GETSET(useMissionLevel, UseMissionLevel)
  IG_GETSET(multiplier, Multiplier)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  // Keeps the active mission's level; Generic without one.
  Error copyRuleParams(qenRuleParameters* parameters) override;
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

// Positive counts are added, negative ones removed.
class qenResAwardSkillPoints : public qenResult {
  IG_DECLARE_CLASS(qenResAwardSkillPoints, qenResult)

 public:
  IG_FIELD(int32_t, numShipSkillPoints);
  IG_FIELD(int32_t, numAvatarSkillPoints);

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

class qenResAwardFreeSkills : public qenResult {
  IG_DECLARE_CLASS(qenResAwardFreeSkills, qenResult)

 public:
  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

class qenResRespec : public qenResult {
  IG_DECLARE_CLASS(qenResRespec, qenResult)

 public:
  IG_FIELD(qenEnums::RespecType, respecType);
  IG_GETSET(respecType, RespecType)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

// Carried out by servers: always invalid here.
class qenResSetSkillList : public qenResult {
  IG_DECLARE_CLASS(qenResSetSkillList, qenResult)

 public:
  IG_FIELD(igStringRef, skillListFile);
  IG_FIELD(qenEnums::ACTOR_TYPE, controlType);
  IG_GETSET(skillListFile, SkillListFile)
  IG_GETSET(controlType, ControlType)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::RequirementInvalid; }
  Error apply(qenRuleParameters*) override { return ErrorCode::None; }
  igStringRef getDescription() override;
};

class qenResAdjustFactionStanding : public qenResult {
  IG_DECLARE_CLASS(qenResAdjustFactionStanding, qenResult)

 public:
  IG_FIELD(igStringRef, factionName);
  IG_FIELD(float, factionPoints);
  IG_GETSET(factionName, FactionName)
  IG_GETSET(factionPoints, FactionPoints)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

// Carried out by servers: always invalid here.
class qenResTurncoat : public qenResult {
  IG_DECLARE_CLASS(qenResTurncoat, qenResult)

 public:
  IG_FIELD(igStringRef, sideName);
  IG_FIELD(igSmartPointer<igObject>, side);  // the encounter's side of that name; never stored
  IG_GETSET(sideName, SideName)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::RequirementInvalid; }
  Error apply(qenRuleParameters*) override { return ErrorCode::None; }
  igStringRef getDescription() override;
  void prefixNames(const char* prefix) override;
};

// Raises or lowers one PvP state of the controlled ship.
class qenResAdjustPVP : public qenResult {
  IG_DECLARE_CLASS(qenResAdjustPVP, qenResult)

 public:
  IG_FIELD(qenEnums::PVPState, pvpState);
  IG_FIELD(bool, increment);
  IG_SET(pvpState, PvpState)
  IG_SET(increment, Increment)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

// Starts a cooldown category (by name) of the character for at least that many seconds.
class qenResSetCooldownTime : public qenResult {
  IG_DECLARE_CLASS(qenResSetCooldownTime, qenResult)

 public:
  IG_FIELD(igStringRef, cooldownCategory);
  IG_FIELD(float, cooldownTime);
  IG_GETSET(cooldownCategory, CooldownCategory)
  IG_GETSET(cooldownTime, CooldownTime)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  // Generic for a category name the cooldown categories lack.
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

class qenResClearCooldown : public qenResult {
  IG_DECLARE_CLASS(qenResClearCooldown, qenResult)

 public:
  IG_FIELD(igStringRef, cooldownCategory);
  IG_GETSET(cooldownCategory, CooldownCategory)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

}  // namespace Zez::Qen
