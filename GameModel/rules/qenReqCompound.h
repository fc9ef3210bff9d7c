#pragma once
// Requirements that combine a list of their own (and, or, exclusive or), and the replicated
// holder of one requirement list that other replicated records carry.
#include "GameModel/rules/qenRequirement.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenCharacter;
class qenCombatantView;

class qenReqCompound : public qenRequirement {
  IG_DECLARE_CLASS(qenReqCompound, qenRequirement)

 public:
  IG_FIELD(igSmartPointer<qenRequirementList>, reqList);
  IG_FIELD(igSmartPointer<qenRequirement>, failureDisplayReq);  // chosen by the last test; never stored

  qenRequirementList* getReqList() const { return _reqList.get(); }

  // The side all typed members agree on; REQ_UNKNOWN when they disagree or there are none.
  REQUIREMENT_TYPE getRequirementType() const override;
  // RequirementMismatch for mixed or no members; the members validate when tested.
  Error validate(const qenRuleParameters* parameters) override;
  // The fields, then the member list nested in the list's own form.
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
  bool postObjectsInit() override;
  void prefixNames(const char* prefix) override;
  // Without a display key, a failed compound is explained by its chosen member.
  igSmartPointer<qenStringKeyDesc> getLocalizedDescription(const qenRuleParameters* parameters, Error error,
                                                           const char* prefix) override;
  qenRequirement* getFailureDisplayReq() const override { return _failureDisplayReq.get(); }
  // "NAME(first; second)".
  igStringRef getDescriptionInternal() override;
  virtual const char* getCompoundName() const = 0;

 protected:
  // A member's validation, then its test.
  static Error evaluate(qenRequirement* member, const qenRuleParameters* parameters);
  // Keeps the failed member's explainer when it outranks the one kept (the earlier on a tie).
  void noteFailure(qenRequirement* member);
};

// Every member is evaluated (so the explanation sees each failure); the first failure answers.
class qenReqAnd : public qenReqCompound {
  IG_DECLARE_CLASS(qenReqAnd, qenReqCompound)

 public:
  Error testInternal(const qenRuleParameters* parameters) override;
  const char* getCompoundName() const override { return "AND"; }
};

// Stops at the first member that holds; otherwise the last failure answers.
class qenReqOr : public qenReqCompound {
  IG_DECLARE_CLASS(qenReqOr, qenReqCompound)

 public:
  Error testInternal(const qenRuleParameters* parameters) override;
  const char* getCompoundName() const override { return "OR"; }
};

// Holds when exactly one member holds; Generic with no members or with all holding.
class qenReqXor : public qenReqCompound {
  IG_DECLARE_CLASS(qenReqXor, qenReqCompound)

 public:
  Error testInternal(const qenRuleParameters* parameters) override;
  const char* getCompoundName() const override { return "XOR"; }
};

// One requirement list inside replicated records; update packets carry none.
class qenSharedRequirements : public qenSharedObject {
  IG_DECLARE_CLASS(qenSharedRequirements, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenRequirementList>, reqList);

  qenRequirementList* getReqList() const { return _reqList.get(); }
  void append(qenRequirement* requirement) { _reqList->append(requirement); }
  void prepend(qenRequirement* requirement) { _reqList->insert(0, requirement); }
  bool isEmpty() const { return _reqList->getCount() == 0; }
  Error test(const qenRuleParameters* parameters, REQUIREMENT_TYPE type) { return _reqList->test(parameters, type); }
  Error validate(const qenRuleParameters* parameters, REQUIREMENT_TYPE type) {
    return _reqList->validate(parameters, type);
  }
  Error check(const qenRuleParameters* parameters, qenStringKeyDescList* descriptions, igBoolList* passed,
              const char* prefix) {
    return _reqList->check(parameters, descriptions, passed, prefix);
  }
  bool callPostObjectsInit() { return _reqList->callPostObjectsInit(); }
  // The zone-side members for a character on its ship and the ship's target, in a pooled context.
  Error testZone(qenCharacter* character, qenCombatantView* view);

  void preBuildPacket(CPackedData* data, qenEnums::PacketType type, qenObjectListener* listener) override;
  bool preParsePacket(CPackedData* data, qenEnums::PacketType type) override;
};

}  // namespace Zez::Qen
