#include "GameModel/missions/qenSubstRequirement.h"

#include "GameModel/missions/qenMissionStageTemplate.h"
#include "GameModel/rules/qenRequirement.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSubstRequirement, GameModel, IG_CONCRETE, IG_DEPENDS(qenRequirement))
void qenSubstRequirement::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(fromReq);
  IG_F(toReq);
}

void qenSubstRequirement::setFromReq(qenRequirement* requirement) { _fromReq = requirement; }
void qenSubstRequirement::setToReq(qenRequirement* requirement) { _toReq = requirement; }

IG_IMPLEMENT_CLASS(qenSubstRequirementList, GameModel, IG_CONCRETE | IG_ELEMENT(qenSubstRequirement),
                   IG_DEPENDS(qenSubstRequirement))
IG_NO_FIELDS(qenSubstRequirementList)

void qenSubstRequirementList::checkForSubstitution(qenRequirementList* requirements) const {
  if (requirements == nullptr) return;
  const int32_t count = requirements->getCount();
  for (int32_t s = 0; s < getCount(); ++s) {
    const qenSubstRequirement* substitution = get(s);
    if (substitution == nullptr || substitution->getFromReq() == nullptr || substitution->getToReq() == nullptr)
      continue;
    for (int32_t i = 0; i < count; ++i) {
      if (!substitution->getFromReq()->isAlikeDeep(requirements->get(i))) continue;
      // Every substituted entry is an object of its own.
      igSmartPointer<igObject> copy = substitution->getToReq()->copyDeep();
      if (auto* replacement = qenRequirement::dynamicCast(copy.get())) requirements->set(i, replacement);
    }
  }
}

IG_IMPLEMENT_CLASS(qenSubstRequirements, GameModel, IG_CONCRETE, IG_DEPENDS(qenSubstRequirementList))
void qenSubstRequirements::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(england);
  IG_F(spain);
  IG_F(france);
  IG_F(pirate);
}

qenSubstRequirementList* qenSubstRequirements::getSubstRequirementListForNation(qenEnums::Nation nation) const {
  return byPlayerNation(nation, _england.get(), _spain.get(), _france.get(), _pirate.get());
}

}  // namespace Zez::Qen
