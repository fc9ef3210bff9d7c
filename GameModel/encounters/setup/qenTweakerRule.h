#pragma once
// Named, categorised and prioritised rules an encounter instance's set-up holds. Nothing here
// derives from the rule base yet: derived rules and their users build on these operations.
#include <cstdint>

#include "BaseKit/text/qenKeyObjectList.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenTweakerRuleBase : public igObject {
  IG_DECLARE_CLASS(qenTweakerRuleBase, igObject)

 public:
  IG_FIELD(igStringRef, ruleName);
  IG_FIELD(uint32_t, ruleNameID);  // of `_ruleName`, set by initRule
  IG_FIELD(igStringRef, ruleCategory);
  IG_FIELD(uint32_t, ruleCategoryID);  // of `_ruleCategory`, set by initRule
  IG_FIELD(int32_t, rulePriority);     // within its category; higher wins

  // The setters of the two names leave the identifiers alone until the next initRule.
  IG_GETSET(ruleName, RuleName)
  IG_GETSET(ruleNameID, RuleNameID)
  IG_GETSET(ruleCategory, RuleCategory)
  IG_GETSET(ruleCategoryID, RuleCategoryID)
  IG_GETSET(rulePriority, RulePriority)

  // Recomputes the identifiers; an empty category keeps the category id it had.
  virtual void initRule();
};

class qenTweakerRuleList : public igTObjectList<qenTweakerRuleBase> {
  IG_DECLARE_CLASS(qenTweakerRuleList, igTObjectList<qenTweakerRuleBase>)

 public:
  // The rule of that category with the highest priority, the earliest one of a tie; null when
  // no rule has the category.
  qenTweakerRuleBase* findHighestPriority(uint32_t categoryId) const;
};

using qenTweakerRuleKeyedList = qenTKeyObjectList<qenTweakerRuleBase, uint32_t, igUnsignedIntMetaField>;

// Rules sorted ascending by one of their unsigned 32-bit fields, chosen by the caller with each
// keyed operation.
class qenTweakerRuleMap : public qenTweakerRuleKeyedList {
  IG_DECLARE_CLASS(qenTweakerRuleMap, qenTweakerRuleKeyedList)
};

}  // namespace Zez::Qen
