#pragma once
// Results for missions, NPC casts and skirmish matches: roles and personas, forcing an
// interaction, a zone object's interaction type, the character's mission PvP state, a mission's
// difficulty and the skirmish actions. Setting the interaction type and the mission PvP state
// act here; the others carry their data and answer fixed codes, their effects being the servers'.
#include "BaseKit/config/qenEnums.h"
#include "GameModel/rules/qenServerRule.h"

namespace Zez::Qen {

// Changes the controlled object's interaction type and sends the change to its listeners.
class qenResSetInteractType : public qenResult {
  IG_DECLARE_CLASS(qenResSetInteractType, qenResult)

 public:
  IG_FIELD(qenEnums::INTERACTION_TYPE, interactionType);
  IG_GETSET(interactionType, InteractionType)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  // A controlled object and a type within the enumeration that is not the player's.
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

// Switches the character's voluntary mission PvP state.
class qenResSetMissionPVP : public qenResult {
  IG_DECLARE_CLASS(qenResSetMissionPVP, qenResult)

 public:
  IG_FIELD(bool, pvpFlag);
  void setPvpFlag(bool on) { _pvpFlag = on; }

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

class qenResSetMissionDifficulty
    : public qenTServerResult<qenResult, ErrorCode::RequirementInvalid, ErrorCode::Generic> {
  IG_DECLARE_CLASS(qenResSetMissionDifficulty, qenResult)

 public:
  IG_FIELD(int32_t, difficulty);
  IG_GETSET(difficulty, Difficulty)

  RESULT_TYPE getResultType() const override { return RES_MISSION; }
  igStringRef getDescription() override;
};

class qenResAssignRole : public qenTServerResult<qenResult, ErrorCode::RequirementInvalid, ErrorCode::Generic> {
  IG_DECLARE_CLASS(qenResAssignRole, qenResult)

 public:
  IG_FIELD(igStringRef, roleName);
  IG_FIELD(igStringRef, personaName);
  IG_FIELD(bool, isPatron);
  IG_FIELD(bool, forceAssign);
  IG_GETSET(roleName, RoleName)
  IG_GETSET(personaName, PersonaName)
  IG_GETSET(isPatron, IsPatron)
  IG_GETSET(forceAssign, ForceAssign)

  RESULT_TYPE getResultType() const override { return RES_MISSION; }
  igStringRef getDescription() override;
};

class qenResRewriteRole : public qenTServerResult<qenResult, ErrorCode::RequirementInvalid, ErrorCode::Generic> {
  IG_DECLARE_CLASS(qenResRewriteRole, qenResult)

 public:
  IG_FIELD(igStringRef, sourceRole);
  IG_FIELD(igStringRef, destinationRole);
  IG_GETSET(sourceRole, SourceRole)
  IG_GETSET(destinationRole, DestinationRole)

  RESULT_TYPE getResultType() const override { return RES_MISSION; }
  igStringRef getDescription() override;
};

// Sends the player to the NPC its requirements name (a persona, a default persona or a role).
class qenResForceInteraction : public qenTServerResult<qenResult, ErrorCode::RequirementInvalid, ErrorCode::None> {
  IG_DECLARE_CLASS(qenResForceInteraction, qenResult)

 public:
  IG_FIELD(igSmartPointer<qenRequirementList>, requirements);
  qenRequirementList* getRequirements() const { return _requirements.get(); }
  void setRequirements(qenRequirementList* requirements) { _requirements = requirements; }

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

class qenResEndSkirmish : public qenTServerResult<qenResult, ErrorCode::None, ErrorCode::Generic> {
  IG_DECLARE_CLASS(qenResEndSkirmish, qenResult)

 public:
  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

class qenResOfferSkirmishRespawn : public qenTServerResult<qenResult, ErrorCode::RequirementInvalid, ErrorCode::None> {
  IG_DECLARE_CLASS(qenResOfferSkirmishRespawn, qenResult)

 public:
  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

class qenResNotifySkirmishRespawnDelayed
    : public qenTServerResult<qenResult, ErrorCode::RequirementInvalid, ErrorCode::None> {
  IG_DECLARE_CLASS(qenResNotifySkirmishRespawnDelayed, qenResult)

 public:
  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

class qenResDecrementRespawns : public qenTServerResult<qenResult, ErrorCode::None, ErrorCode::Generic> {
  IG_DECLARE_CLASS(qenResDecrementRespawns, qenResult)

 public:
  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

}  // namespace Zez::Qen
