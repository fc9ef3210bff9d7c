#pragma once
// The condition of the rule engine and its ordered list. A requirement answers None when it
// holds for an evaluation context; it can be negated, decides from its display setting whether
// a shop list or help page tests it, and explains itself with a text key made from its class
// name. Concrete kinds supply the test, the validation, the side and a debug description.
#include <cstdint>

#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRef.h"

class CPackedData;

namespace Zez {
inline namespace Core {
class igBoolList;
}
}  // namespace Zez

namespace Zez::Qen {

class qenRuleParameters;
class qenStringKeyDesc;
class qenStringKeyDescList;

// Which server decides a requirement; REQ_UNKNOWN as a filter takes every one.
enum REQUIREMENT_TYPE : int32_t { REQ_UNKNOWN = -1, REQ_MISSION = 0, REQ_ZONE = 1 };
igMetaEnum* getREQUIREMENT_TYPEMetaEnum();
IG_META_ENUM_OF(REQUIREMENT_TYPE, getREQUIREMENT_TYPEMetaEnum)

// When a requirement is tested and when it is explained.
enum REQUIREMENT_DISPLAY : int32_t { REQ_PURCHASE = 0, REQ_PURCHASE_DISPLAY_ONLY = 1, REQ_FAILURE_DISPLAY = 2 };
igMetaEnum* getREQUIREMENT_DISPLAYMetaEnum();
IG_META_ENUM_OF(REQUIREMENT_DISPLAY, getREQUIREMENT_DISPLAYMetaEnum)

class qenRequirement : public igObject {
  IG_DECLARE_CLASS(qenRequirement, igObject)

 public:
  IG_FIELD(bool, negated);
  IG_FIELD(igStringRef, displayKey);
  IG_FIELD(REQUIREMENT_DISPLAY, displaySetting);
  IG_FIELD(int32_t, failureDisplayPriority);
  IG_FIELD(bool, cppDebugMode);  // never stored or packed

  IG_GETSET(negated, Negated)
  IG_GETSET(displayKey, DisplayKey)
  IG_GET(displaySetting, DisplaySetting)
  IG_GETSET(failureDisplayPriority, FailureDisplayPriority)
  IG_GET(cppDebugMode, CppDebugMode)

  // --- virtual slots, in order ---
  virtual REQUIREMENT_TYPE getRequirementType() const = 0;
  virtual bool getHelpDoc() const { return true; }
  // Whether the context holds what the test needs.
  virtual Error validate(const qenRuleParameters* parameters) = 0;
  // The persistent fields of the whole class, base first.
  virtual void pack(CPackedData* data) const;
  virtual void unpack(CPackedData* data);
  // Called once the static data holding the requirement has loaded.
  virtual bool postObjectsInit() { return true; }
  // The verdict in the light of the context's situation; the explanation goes to
  // `descriptions` and the pass flag to `passed` (either may be absent), index for index.
  virtual Error check(const qenRuleParameters* parameters, qenStringKeyDescList* descriptions, igBoolList* passed,
                      const char* prefix);
  virtual void prefixNames(const char*) {}
  virtual bool omitFromShortList() const { return false; }
  // The class hash of qenRequirement; field values do not enter it.
  virtual uint32_t getHash() const;
  virtual igSmartPointer<qenStringKeyDesc> getLocalizedDescription(const qenRuleParameters* parameters, Error error,
                                                                   const char* prefix);
  // The requirement that explains a failure.
  virtual qenRequirement* getFailureDisplayReq() const { return const_cast<qenRequirement*>(this); }
  // The test proper: None when the requirement holds.
  virtual Error testInternal(const qenRuleParameters* parameters) = 0;
  // Holds exactly when the plain test fails, whatever its code.
  virtual Error testNegatedInternal(const qenRuleParameters* parameters);
  virtual Error getNegatedError() { return ErrorCode::Generic; }
  // A plain, untranslated description for logs and tools.
  virtual igStringRef getDescriptionInternal() = 0;
  // "requirements^" and the registered class name.
  virtual igStringRef getBaseKey();
  // "_NOT" when negated.
  virtual igStringRef getKeyModifier();
  // The kind's named text arguments.
  virtual void addLocalizedArgs(qenStringKeyDesc*, const qenRuleParameters*) const {}

  // --- shared operations ---
  // The verdict, without validation; logged in detail.
  Error test(const qenRuleParameters* parameters);
  // The validation first; the test only runs when it passed.
  Error validateAndTest(const qenRuleParameters* parameters);
  // Whether the situation tests this requirement at all.
  bool testInContext(const qenRuleParameters* parameters) const;
  bool displayStringOnSuccess(const qenRuleParameters* parameters) const;
  // The debug description, "NOT " in front when negated.
  igStringRef getDescription();
  // The explanation's key: the display key when set, else base key and modifier.
  igStringRef getTextKey();
  void setDisplaySetting(REQUIREMENT_DISPLAY setting) { _displaySetting = setting; }
};

// Requirements in data order. On the wire: a 16-bit count, then per member the class name it
// stands for (a library's substitute writes the shared class's name) and its own pack.
class qenRequirementList : public igTObjectList<qenRequirement> {
  IG_DECLARE_CLASS(qenRequirementList, igTObjectList<qenRequirement>)

 public:
  // Compounds nest lists; a peer's nesting deeper than this marks the packet bad.
  static constexpr int32_t kMaxNesting = 16;

  // The first failure of the members of that type, in order; None when all pass (an empty list
  // passes).
  Error test(const qenRuleParameters* parameters, REQUIREMENT_TYPE type);
  Error validate(const qenRuleParameters* parameters, REQUIREMENT_TYPE type);
  // Zone-side and untyped members only. With pass flags every member is explained and the first
  // failure answered; without them the check stops at the first failure.
  Error check(const qenRuleParameters* parameters, qenStringKeyDescList* descriptions, igBoolList* passed,
              const char* prefix);
  // Appends the matching members themselves to `destination`.
  void copyMatching(qenRequirementList* destination, REQUIREMENT_TYPE type) const;
  // Stops at the first requirement that fails.
  bool callPostObjectsInit();
  // Members' descriptions; the short form leaves out those omitted from short lists and
  // separates with "; " (by index, so it may end with a separator), the long form with "\r\n".
  igStringRef getDescription(bool shortForm);

  // Only for a set prefix.
  virtual void prefixNames(const char* prefix);
  // The class hash of the list, exclusive-or every member's hash.
  virtual uint32_t getHash() const;
  virtual void pack(CPackedData* data) const;
  // Appends to what the list holds. A class the peer names that is not a requirement, or
  // nesting past kMaxNesting, stops the reading and marks the packet bad.
  virtual void unpack(CPackedData* data);
};

}  // namespace Zez::Qen
