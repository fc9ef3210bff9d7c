#include "GameModel/encounters/setup/qenTweakerRule.h"

#include "BaseKit/config/qenStringID.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTweakerRuleBase, GameModel, IG_CONCRETE)
void qenTweakerRuleBase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(ruleName).def("");
  IG_F(ruleNameID).def(0u);
  IG_F(ruleCategory).def("");
  IG_F(ruleCategoryID).def(0u);
  IG_F(rulePriority).def(-1);
}

void qenTweakerRuleBase::initRule() {
  _ruleNameID = makeStringID(_ruleName.c_str());
  const char* category = _ruleCategory.c_str();
  if (category != nullptr && *category != '\0') _ruleCategoryID = makeStringID(category);
}

IG_IMPLEMENT_CLASS(qenTweakerRuleList, GameModel, IG_CONCRETE, IG_DEPENDS(qenTweakerRuleBase))
IG_NO_FIELDS(qenTweakerRuleList)

qenTweakerRuleBase* qenTweakerRuleList::findHighestPriority(uint32_t categoryId) const {
  qenTweakerRuleBase* kept = nullptr;
  for (int32_t i = 0; i < getCount(); ++i) {
    qenTweakerRuleBase* rule = get(i);
    if (rule == nullptr || rule->getRuleCategoryID() != categoryId) continue;
    if (kept == nullptr || rule->getRulePriority() > kept->getRulePriority()) kept = rule;
  }
  return kept;
}

IG_IMPLEMENT_CLASS(qenTweakerRuleMap, GameModel, IG_CONCRETE, IG_DEPENDS(qenTweakerRuleBase, igUnsignedIntMetaField))
IG_NO_FIELDS(qenTweakerRuleMap)

}  // namespace Zez::Qen
