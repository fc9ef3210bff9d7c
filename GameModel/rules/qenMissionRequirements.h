#pragma once
// Conditions on whom an interaction is about and where it happens: the NPC's persona, a spawn's
// default persona or role, the mission owner, an active trigger, the actor's mission PvP state
// and the zone's name. Only the PvP state and the zone name are decided here; the others check
// their inputs and leave the verdict to the servers, failing here.
#include "GameModel/rules/qenRequirement.h"

namespace Zez::Qen {

// Holds when the controlled object's mission PvP state (either mission PvP effect) is the flag.
class qenReqMissionPVP : public qenRequirement {
  IG_DECLARE_CLASS(qenReqMissionPVP, qenRequirement)

 public:
  IG_FIELD(bool, pvpFlag);
  void setPvpFlag(bool on) { _pvpFlag = on; }

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
};

class qenReqPersona : public qenRequirement {
  IG_DECLARE_CLASS(qenReqPersona, qenRequirement)

 public:
  IG_FIELD(igStringRef, personaName);
  IG_GETSET(personaName, PersonaName)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  // The context must name the persona spoken to.
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters*) override { return ErrorCode::Generic; }
  igStringRef getDescriptionInternal() override;
};

class qenReqDefaultPersona : public qenRequirement {
  IG_DECLARE_CLASS(qenReqDefaultPersona, qenRequirement)

 public:
  IG_FIELD(igStringRef, personaName);
  IG_GETSET(personaName, PersonaName)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  // The context must name the spawn trigger.
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters*) override { return ErrorCode::Generic; }
  igStringRef getDescriptionInternal() override;
};

class qenReqDefaultRole : public qenRequirement {
  IG_DECLARE_CLASS(qenReqDefaultRole, qenRequirement)

 public:
  IG_FIELD(igStringRef, roleName);
  IG_GETSET(roleName, RoleName)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  // The context must name the spawn trigger.
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters*) override { return ErrorCode::Generic; }
  igStringRef getDescriptionInternal() override;
};

class qenReqMissionOwner : public qenRequirement {
  IG_DECLARE_CLASS(qenReqMissionOwner, qenRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  // The context must hold a character with its captain information.
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters*) override { return ErrorCode::Generic; }
  igStringRef getDescriptionInternal() override;
};

class qenReqTriggerActive : public qenRequirement {
  IG_DECLARE_CLASS(qenReqTriggerActive, qenRequirement)

 public:
  IG_FIELD(igStringRef, triggerName);
  IG_GETSET(triggerName, TriggerName)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters*) override { return ErrorCode::Generic; }
  Error getNegatedError() override { return ErrorCode::TriggerIsActive; }
  igStringRef getDescriptionInternal() override;
};

// Holds when the context's zone has the name, in any letter case. Decided by the mission server.
class qenReqZoneName : public qenRequirement {
  IG_DECLARE_CLASS(qenReqZoneName, qenRequirement)

 public:
  IG_FIELD(igStringRef, zoneName);
  IG_GETSET(zoneName, ZoneName)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_MISSION; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
};

}  // namespace Zez::Qen
