#pragma once
// Results whose work a server does: external results run a list on other actors than the
// evaluation's own, adapted results convert an external template for the mission server, and
// the generic zone-server results act on the player's account or the follower AIs. Here they
// carry their data, travel, copy and describe themselves; all are zone-side.
#include <cstdint>

#include "BaseKit/config/qenEnumDecl.h"
#include "GameModel/rules/qenResult.h"

namespace Zez::Qen {

class qenRequirementList;

// On the wire: the requirements, then the persistent fields of the whole class; the target
// requirements never travel.
class qenExternalResult : public qenResult {
  IG_DECLARE_CLASS(qenExternalResult, qenResult)

 public:
  IG_FIELD(igSmartPointer<qenRequirementList>, requirements);
  IG_FIELD(igSmartPointer<qenRequirementList>, targetRequirements);
  IG_FIELD(bool, useNpc);
  IG_FIELD(bool, useSource);
  IG_FIELD(bool, targetSource);
  IG_FIELD(bool, randomTarget);
  IG_FIELD(bool, useOwner);
  IG_FIELD(bool, targetOwner);

  qenRequirementList* getRequirements() const { return _requirements.get(); }
  void setRequirements(qenRequirementList* list);
  qenRequirementList* getTargetRequirements() const { return _targetRequirements.get(); }
  void setTargetRequirements(qenRequirementList* list);
  IG_GETSET(useNpc, UseNpc)
  IG_GETSET(useSource, UseSource)
  IG_GETSET(targetSource, TargetSource)
  IG_GETSET(randomTarget, RandomTarget)
  IG_GETSET(useOwner, UseOwner)
  IG_GETSET(targetOwner, TargetOwner)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
  void prefixNames(const char* prefix) override;
  // A new result of the same class owning copies of what it carries over.
  virtual igSmartPointer<qenExternalResult> copyResult() const = 0;
};

class qenExternalListResult : public qenExternalResult {
  IG_DECLARE_CLASS(qenExternalListResult, qenExternalResult)

 public:
  IG_FIELD(igSmartPointer<qenResultList>, resultList);
  qenResultList* getResultList() const { return _resultList.get(); }
  void setResultList(qenResultList* list) { _resultList = list; }

  Error validate(const qenRuleParameters*) override { return ErrorCode::RequirementInvalid; }
  Error apply(qenRuleParameters*) override { return ErrorCode::None; }
  igStringRef getDescription() override { return igStringRef("Execute an embedded list of other results"); }
  // The embedded list first, then the external form.
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
  void prefixNames(const char* prefix) override;
  bool postObjectsInit() override;
  // Copies of the list and the requirements; every other field at its default.
  igSmartPointer<qenExternalResult> copyResult() const override;
};

class qenExternalAliasResult : public qenExternalResult {
  IG_DECLARE_CLASS(qenExternalAliasResult, qenExternalResult)

 public:
  IG_FIELD(igStringRef, listName);
  IG_GETSET(listName, ListName)

  Error validate(const qenRuleParameters*) override { return ErrorCode::RequirementInvalid; }
  Error apply(qenRuleParameters*) override { return ErrorCode::None; }
  igStringRef getDescription() override;
  // The name and a copy of the requirements; every other field at its default.
  igSmartPointer<qenExternalResult> copyResult() const override;
};

QEN_ENUM(ADAPT_TYPE, ADAPT_PERSONA = 0, ADAPT_ROLE = 1, ADAPT_TARGET = 2, ADAPT_PATRON = 3, ADAPT_NPC = 4,
         ADAPT_ALL = 5)

class qenAdaptedResult : public qenResult {
  IG_DECLARE_CLASS(qenAdaptedResult, qenResult)

 public:
  IG_FIELD(ADAPT_TYPE, adaptType);
  IG_FIELD(igStringRef, adaptName);
  IG_FIELD(igSmartPointer<qenExternalResult>, resultTemplate);  // none until set

  IG_GETSET(adaptType, AdaptType)
  IG_GETSET(adaptName, AdaptName)
  qenExternalResult* getResultTemplate() const { return _resultTemplate.get(); }
  void setResultTemplate(qenExternalResult* result) { _resultTemplate = result; }

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::RequirementInvalid; }
  Error apply(qenRuleParameters*) override { return ErrorCode::None; }
  igStringRef getDescription() override {
    return igStringRef("Convert a result over to use mission server specific information");
  }
};

// Validates, and its application has no effect here. Each kind gives `_description` its own
// default.
class qenGenericZoneServerResult : public qenResult {
  IG_DECLARE_CLASS(qenGenericZoneServerResult, qenResult)

 public:
  IG_FIELD(igStringRef, description);
  IG_GETSET(description, Description)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::None; }
  Error apply(qenRuleParameters*) override { return ErrorCode::Generic; }
  igStringRef getDescription() override { return _description; }
};

class qenResAddRmtPoints : public qenGenericZoneServerResult {
  IG_DECLARE_CLASS(qenResAddRmtPoints, qenGenericZoneServerResult)

 public:
  IG_FIELD_REDECLARE(igStringRef, description);
  IG_FIELD(int32_t, points);
  IG_GETSET(points, Points)
};

class qenResAddCharacterSlots : public qenGenericZoneServerResult {
  IG_DECLARE_CLASS(qenResAddCharacterSlots, qenGenericZoneServerResult)

 public:
  IG_FIELD_REDECLARE(igStringRef, description);
  IG_FIELD(int32_t, slots);
  IG_GETSET(slots, Slots)
};

class qenResDespawnAllFollowers : public qenGenericZoneServerResult {
  IG_DECLARE_CLASS(qenResDespawnAllFollowers, qenGenericZoneServerResult)

 public:
  IG_FIELD_REDECLARE(igStringRef, description);
  IG_FIELD(bool, leaveDerelict);
  IG_GETSET(leaveDerelict, LeaveDerelict)
};

class qenResDespawnFollowerAI : public qenGenericZoneServerResult {
  IG_DECLARE_CLASS(qenResDespawnFollowerAI, qenGenericZoneServerResult)

 public:
  IG_FIELD_REDECLARE(igStringRef, description);
  IG_FIELD(bool, leaveDerelict);
  IG_FIELD(igStringRef, personaName);
  IG_GETSET(leaveDerelict, LeaveDerelict)
  const char* getPersonaName() const { return _personaName.c_str(); }
};

}  // namespace Zez::Qen
