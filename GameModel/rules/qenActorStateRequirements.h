#pragma once
// Conditions on the acting object's state and its relation to the target: in combat, holding a
// target, which sides face each other, a valid PvP target, a PvP state, how an avatar moves,
// whether a ship is stuck, how many agents it sees.
#include <cstdint>
#include <string>

#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/rules/qenNumericRequirement.h"
#include "GameModel/rules/qenRequirement.h"

namespace Zez::Qen {

class qenCombatantView;

// Holds while the acting object is in combat; shop and help pages pass, negated or not.
class qenReqInCombat : public qenRequirement {
  IG_DECLARE_CLASS(qenReqInCombat, qenRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  Error testNegatedInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::InCombat; }
  igStringRef getDescriptionInternal() override { return igStringRef("Player is involved in combat"); }
};

// Holds while the context names any target.
class qenReqHasTarget : public qenRequirement {
  IG_DECLARE_CLASS(qenReqHasTarget, qenRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::None; }
  Error testInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::AimHasTarget; }
  igStringRef getDescriptionInternal() override { return igStringRef("Has any kind of target."); }
};

// Holds when the acting ship faces one of the target's sides whose flag is set.
class qenReqTargetFacing : public qenRequirement {
  IG_DECLARE_CLASS(qenReqTargetFacing, qenRequirement)

 public:
  IG_FIELD(bool, port);
  IG_FIELD(bool, starboard);
  IG_FIELD(bool, bow);
  IG_FIELD(bool, stern);
  IG_GETSET(port, Port)
  IG_GETSET(starboard, Starboard)
  IG_GETSET(bow, Bow)
  IG_GETSET(stern, Stern)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  // "_" and one letter (P, S, B, A) per set flag; negated, per clear flag.
  igStringRef getKeyModifier() override;
  igStringRef getDescriptionInternal() override;

 protected:
  // The side of `other` on which `view` lies, against the flags.
  Error testFacing(const qenCombatantView* view, const qenCombatantView* other) const;
  // The set flags' phrases in the order port, starboard, bow, stern.
  std::string sidePhrases() const;
};

// Holds when one of the acting ship's own sides whose flag is set faces the target.
class qenReqFacing : public qenReqTargetFacing {
  IG_DECLARE_CLASS(qenReqFacing, qenReqTargetFacing)

 public:
  // The target's view of the actor: no target is no view to ask, hence InvalidArguments.
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
};

// Holds when the acting ship may attack its target on the sailing map; each refusal keeps its own
// aim code.
class qenReqValidPvPTarget : public qenRequirement {
  IG_DECLARE_CLASS(qenReqValidPvPTarget, qenRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  // The key is the base key, "_" and the failure's name; no arguments.
  igSmartPointer<qenStringKeyDesc> getLocalizedDescription(const qenRuleParameters* parameters, Error error,
                                                           const char* prefix) override;
  igStringRef getDescriptionInternal() override { return igStringRef("Target must be valid PvP entity"); }
  igStringRef getBaseKey() override { return igStringRef("requirements^qenReqValidPvPTarget"); }
};

// Holds while the context's ship may attack players.
class qenReqPVPPlusAny : public qenRequirement {
  IG_DECLARE_CLASS(qenReqPVPPlusAny, qenRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override { return igStringRef("Is in a PvP state"); }
};

// Holds while the context's avatar moves as `_motionState` says.
class qenReqAvatarMotionState : public qenRequirement {
  IG_DECLARE_CLASS(qenReqAvatarMotionState, qenRequirement)

 public:
  IG_FIELD(qenEnums::AvatarMotionType, motionState);
  IG_GETSET(motionState, MotionState)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters*) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
};

// Holds while the acting object has been stuck for `_stuckTimeSeconds`.
class qenReqStuck : public qenRequirement {
  IG_DECLARE_CLASS(qenReqStuck, qenRequirement)

 public:
  IG_FIELD(float, stuckTimeSeconds);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override { return igStringRef("Is stuck on another ship"); }
};

// The number of agents of a category the actor sees, compared with `_agentCount`. Counting is a
// zone server's: here the count is always 0.
class qenReqVisibleAgents : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqVisibleAgents, qenNumericRequirement)

 public:
  IG_FIELD(qenEnums::AGENT_CATEGORIES, agentCategory);
  IG_FIELD(int32_t, agentCount);
  IG_GETSET(agentCategory, AgentCategory)
  IG_GETSET(agentCount, AgentCount)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters*) override;
  double getNumericValue(const qenRuleParameters*) const override { return 0.0; }
  double getCompareConstant(const qenRuleParameters*) const override { return _agentCount; }
  Error getFailureCode() override { return ErrorCode::WrongVisibleAgentCount; }
  igStringRef getDescriptionInternal() override;
};

}  // namespace Zez::Qen
