#pragma once
// Rules on a character's mission-side state: zone aliases (tested here; made, changed and
// dropped by the mission server), the patron mark of a cast member, and a patron's greetings;
// and the key substitution pairs that message results carry.
#include "GameModel/rules/qenNumericRequirement.h"
#include "GameModel/rules/qenServerRule.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenZoneAliasCriteria;

class qenReqHasAlias : public qenRequirement {
  IG_DECLARE_CLASS(qenReqHasAlias, qenRequirement)

 public:
  IG_FIELD(igStringRef, aliasName);
  IG_GETSET(aliasName, AliasName)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_MISSION; }
  Error validate(const qenRuleParameters* parameters) override;
  // The name is matched ignoring case.
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
};

class qenResAddAlias : public qenTServerResult<qenResult, ErrorCode::RequirementInvalid, ErrorCode::Generic> {
  IG_DECLARE_CLASS(qenResAddAlias, qenResult)

 public:
  IG_FIELD(igSmartPointer<qenZoneAliasCriteria>, aliasCriteria);
  qenZoneAliasCriteria* getAliasCriteria() const { return _aliasCriteria.get(); }

  RESULT_TYPE getResultType() const override { return RES_MISSION; }
  igStringRef getDescription() override;
};

class qenResModifyAlias : public qenTServerResult<qenResult, ErrorCode::RequirementInvalid, ErrorCode::Generic> {
  IG_DECLARE_CLASS(qenResModifyAlias, qenResult)

 public:
  IG_FIELD(igSmartPointer<qenZoneAliasCriteria>, aliasCriteria);
  qenZoneAliasCriteria* getAliasCriteria() const { return _aliasCriteria.get(); }

  RESULT_TYPE getResultType() const override { return RES_MISSION; }
  igStringRef getDescription() override;
};

class qenResRemoveAlias : public qenTServerResult<qenResult, ErrorCode::RequirementInvalid, ErrorCode::Generic> {
  IG_DECLARE_CLASS(qenResRemoveAlias, qenResult)

 public:
  IG_FIELD(igStringRef, aliasName);
  IG_GETSET(aliasName, AliasName)

  RESULT_TYPE getResultType() const override { return RES_MISSION; }
  igStringRef getDescription() override;
};

// The role's cast member's patron mark (0 without a member) against `_isPatron`.
class qenReqPatronFlag : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqPatronFlag, qenNumericRequirement)

 public:
  IG_FIELD(igStringRef, roleName);
  IG_FIELD(bool, isPatron);
  IG_GETSET(roleName, RoleName)
  IG_GETSET(isPatron, IsPatron)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_MISSION; }
  Error validate(const qenRuleParameters* parameters) override;
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _isPatron ? 1.0 : 0.0; }
  igStringRef getDescriptionInternal() override;
};

// Marks or unmarks the role's cast member as a patron and keeps the patron list in step.
class qenResSetPatronFlag : public qenResult {
  IG_DECLARE_CLASS(qenResSetPatronFlag, qenResult)

 public:
  IG_FIELD(igStringRef, roleName);
  IG_FIELD(bool, isPatron);
  IG_GETSET(roleName, RoleName)
  IG_GETSET(isPatron, IsPatron)

  RESULT_TYPE getResultType() const override { return RES_MISSION; }
  Error validate(const qenRuleParameters* parameters) override;
  // Generic, with nothing changed, when the role has no cast member.
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
};

class qenResPatronGreeting : public qenTServerResult<qenResult, ErrorCode::None, ErrorCode::None> {
  IG_DECLARE_CLASS(qenResPatronGreeting, qenResult)

 public:
  IG_FIELD(igStringRef, patronGreeting);
  IG_FIELD(igStringRef, patronComplete);
  IG_GETSET(patronGreeting, PatronGreeting)
  IG_GETSET(patronComplete, PatronComplete)

  RESULT_TYPE getResultType() const override { return RES_MISSION; }
  igStringRef getDescription() override;
};

// One argument of a localised text and its value: plain text when literal, else a text key
// localised in its turn.
class qenKeySubstitutionPair : public igObject {
  IG_DECLARE_CLASS(qenKeySubstitutionPair, igObject)

 public:
  IG_FIELD(igStringRef, key);
  IG_FIELD(igStringRef, substitution);
  IG_FIELD(bool, literal);
  IG_GETSET(key, Key)
  IG_GETSET(substitution, Substitution)
  IG_GETSET(literal, Literal)
};

class qenKeySubstitutionPairList : public igTObjectList<qenKeySubstitutionPair> {
  IG_DECLARE_CLASS(qenKeySubstitutionPairList, igTObjectList<qenKeySubstitutionPair>)
};

}  // namespace Zez::Qen
