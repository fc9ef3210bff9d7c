#pragma once
// Requirements on a defeated opponent, for bounty missions: the evaluation context carries the
// victory parameter of the kill, the opponent's persona and its merged adjective list. All are
// the mission server's, and none validates without a victory parameter.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/rules/qenNumericRequirement.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez {
inline namespace Core {
class igStringRefList;
}
}  // namespace Zez

namespace Zez::Qen {

// The one order of an adjective list: byte comparison of the texts (an unset text sorts as "").
// The sorted insert that fills a context's list and the search of the adjective requirement
// both use it, so a list built by one is searchable by the other.
bool adjectiveOrdersBefore(const char* a, const char* b);
// Inserts the text at its sorted place unless an equal entry is already there; true when added.
bool insertAdjectiveSorted(igStringRefList* list, const igStringRef& adjective);
// Searches a list kept by insertAdjectiveSorted by halving; false for a null or empty list.
bool findAdjectiveSorted(const igStringRefList* list, const igStringRef& adjective);

class qenReqBountyAdjective : public qenRequirement {
  IG_DECLARE_CLASS(qenReqBountyAdjective, qenRequirement)

 public:
  IG_FIELD(igStringRef, adjective);
  IG_GETSET(adjective, Adjective)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_MISSION; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
};

// Compares the defeated persona's faction, ignoring letter case.
class qenReqBountyFaction : public qenRequirement {
  IG_DECLARE_CLASS(qenReqBountyFaction, qenRequirement)

 public:
  IG_FIELD(igStringRef, factionName);
  IG_GETSET(factionName, FactionName)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_MISSION; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
};

class qenReqBountyNation : public qenRequirement {
  IG_DECLARE_CLASS(qenReqBountyNation, qenRequirement)

 public:
  IG_FIELD(qenEnums::Nation, nation);
  IG_GETSET(nation, Nation)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_MISSION; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
};

class qenReqBountyPlayer : public qenRequirement {
  IG_DECLARE_CLASS(qenReqBountyPlayer, qenRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_MISSION; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
};

class qenReqBountyActorType : public qenRequirement {
  IG_DECLARE_CLASS(qenReqBountyActorType, qenRequirement)

 public:
  IG_FIELD(qenEnums::ACTOR_TYPE, controlType);
  IG_GETSET(controlType, ControlType)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_MISSION; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
};

class qenReqBountyPlayerLevel : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqBountyPlayerLevel, qenNumericRequirement)

 public:
  IG_FIELD(int32_t, level);
  IG_FIELD_REDECLARE(OPERATION, operation);
  IG_GETSET(level, Level)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_MISSION; }
  Error validate(const qenRuleParameters* parameters) override;
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _level; }
  igStringRef getDescriptionInternal() override;
};

class qenReqBountyShipLevel : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqBountyShipLevel, qenNumericRequirement)

 public:
  IG_FIELD(int32_t, level);
  IG_FIELD_REDECLARE(OPERATION, operation);
  IG_GETSET(level, Level)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_MISSION; }
  Error validate(const qenRuleParameters* parameters) override;
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _level; }
  igStringRef getDescriptionInternal() override;
};

}  // namespace Zez::Qen
