#pragma once
// Rule-engine results as other game-model classes already carry them: the result base with its
// fields, chance and packed form, the ordered list of mixed results applied as a whole, and the
// parameters a rule runs with. The rule engine adds the result kinds, compilation for an outcome
// and the rest of the parameters.
#include <cstdint>

#include "GameModel/rules/qenRuleParameters.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRef.h"

class CPackedData;

namespace Zez::Qen {

class qenCombatantView;
class qenCharacter;
class qenControlledZoneObject;
class qenEncounter;
class qenMissionQualifierList;
class qenRequirementList;
class qenGameEffectContainer;
class qenRequirement;
class qenRuleParameters;
class qenSpawnTrigger;

// Which server carries a result out; RES_UNKNOWN as a filter takes every one.
enum RESULT_TYPE : int32_t { RES_UNKNOWN = -1, RES_MISSION = 0, RES_ZONE = 1 };
igMetaEnum* getRESULT_TYPEMetaEnum();
IG_META_ENUM_OF(RESULT_TYPE, getRESULT_TYPEMetaEnum)

// The outcome a result is compiled for.
enum RESULT_STATUS : int32_t { STATUS_ANY = 0, STATUS_SUCCESS = 1, STATUS_FAILURE = 2 };
igMetaEnum* getRESULT_STATUSMetaEnum();
IG_META_ENUM_OF(RESULT_STATUS, getRESULT_STATUSMetaEnum)

class qenResult : public igObject {
  IG_DECLARE_CLASS(qenResult, igObject)

 public:
  IG_FIELD(bool, ownerOnly);
  IG_FIELD(RESULT_STATUS, status);
  IG_FIELD(igStringRef, qualifier);
  IG_FIELD(igStringRef, resultCategory);
  IG_FIELD(int32_t, priority);
  IG_FIELD(float, applyChance);
  IG_FIELD(bool, cppDebugMode);  // never stored or packed

  IG_GETSET(ownerOnly, OwnerOnly)
  IG_GETSET(status, Status)
  IG_GETSET(qualifier, Qualifier)
  IG_GETSET(resultCategory, ResultCategory)
  IG_GETSET(priority, Priority)
  IG_GET(applyChance, ApplyChance)
  IG_GET(cppDebugMode, CppDebugMode)

  // "Owner Only" or "Group".
  const char* getOwnerOnlyString() const;
  // "Any Completion", "Success" or "Failure"; empty for a status outside the three.
  const char* getStatusString() const;
  // Applies the result with its chance (one draw per call, whatever the chance) and answers
  // None: what the result itself answers is not passed on.
  Error checkApply(qenRuleParameters* parameters);
  // A kind's description: `head`, then ". " and the common tail "owner, status, qualifier,
  // Pri priority" (C locale, as every rule text).
  igStringRef describeWithTail(const char* head) const;
  // STATUS_ANY always; otherwise the status that names the outcome.
  bool checkStatus(bool success) const;
  // Whether the qualifier (category) is set and its string id is the one given.
  bool checkQualifier(uint32_t id) const;
  bool checkCategory(uint32_t id) const;

  // The kinds answer their own; the defaults here are the neutral ones (kinds built before the
  // engine rely on them).
  virtual RESULT_TYPE getResultType() const { return RES_UNKNOWN; }
  virtual Error copyRuleParams(qenRuleParameters*) { return ErrorCode::None; }
  virtual Error validate(const qenRuleParameters*) { return ErrorCode::None; }
  virtual igSmartPointer<qenRequirement> getIntrinsicRequirement();
  // The persistent fields of the whole class, base first.
  virtual void pack(CPackedData* data) const;
  virtual void unpack(CPackedData* data);
  virtual bool postObjectsInit() { return true; }
  virtual igStringRef getDescription() { return igStringRef(""); }
  virtual void prefixNames(const char*) {}
  virtual Error apply(qenRuleParameters*) { return ErrorCode::None; }
  virtual bool postLoadEncounter(qenEncounter*) { return true; }
};

// Results in order. On the wire: a 16-bit count, then per result its class name as a packed
// string and the result's own pack.
class qenResultList : public igTObjectList<qenResult> {
  IG_DECLARE_CLASS(qenResultList, igTObjectList<qenResult>)

 public:
  // Result lists nest through results that hold a list; a peer's nesting deeper than this marks
  // the packet bad.
  static constexpr int32_t kMaxNesting = 16;

  virtual void pack(CPackedData* data) const;
  // Appends to what the list holds. A class the peer names that is not a result, or nesting past
  // kMaxNesting, stops the reading and marks the packet bad.
  virtual void unpack(CPackedData* data);
  // Each member of that type copies what it needs of the context (logged); the first failure
  // answers.
  virtual Error copyRuleParams(qenRuleParameters* parameters, RESULT_TYPE type);
  // The first validation failure of the members of that type (logged), or None.
  virtual Error validate(const qenRuleParameters* parameters, RESULT_TYPE type) const;
  // All or nothing: when every member of that type validates, each is applied in order with its
  // chance and the answer is None; otherwise nothing is applied and the failure is the answer.
  virtual Error apply(qenRuleParameters* parameters, RESULT_TYPE type);
  virtual void prefixNames(const char* prefix);
  // Every result is told, even after a failure; true when all answered true.
  virtual bool postLoadEncounter(qenEncounter* encounter);
  // Stops at the first result that fails.
  bool callPostObjectsInit();

  // Appends the results for an outcome (status respected unless `ignoreStatus`, a qualifier
  // only when `qualifiers` holds it), then drops from `destination` every categorised result
  // below its category's highest priority. `qualifiers` must be given.
  void compileResults(qenResultList* destination, const qenMissionQualifierList* qualifiers, bool success,
                      bool ignoreStatus) const;
  // The highest priority of the category's results, never below 0.
  int32_t findHighestPriority(const char* category) const;
  void copyMatching(qenResultList* destination, RESULT_TYPE type) const;
  void copyOwnerOnly(qenResultList* destination, bool ownerOnly) const;
  // Every result's intrinsic requirement that exists.
  void addIntrinsicRequirements(qenRequirementList* requirements) const;
  // The results' descriptions, "\r\n" between them.
  igStringRef getDescription() const;
  bool save(const char* file);
  // The result list an XML file holds; none when it holds anything else.
  static igSmartPointer<qenResultList> load(const char* file);
};

}  // namespace Zez::Qen
