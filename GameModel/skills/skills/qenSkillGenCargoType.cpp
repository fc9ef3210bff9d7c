#include "GameModel/skills/skills/qenSkillGenCargoType.h"

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/frame/GameModelCalls.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igDataList.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSkillGenCargoType, GameModel, IG_CONCRETE, IG_DEPENDS(qenEconInventoryStackList))
void qenSkillGenCargoType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_keyTable", k_keyTable).def("outfitting");
  f.redeclare("_useNameKey", k_useNameKey).def("use_generate_recipe_list");
  f.redeclare("_UIFilter", k_UIFilter).def("filter_outfitting");
  IG_F(stackList).construct();
}

int qenSkillGenCargoType::use(const qenInventoryUnit* unit, qenRuleParameters* parameters) {
  const int result = qenInventoryType::use(unit, parameters);
  if (result != static_cast<int>(ErrorCode::None)) return result;
  auto* sent = const_cast<qenInventoryUnit*>(unit);
  if (UseSkillGeneratorSO != nullptr) {
    UseSkillGeneratorSO(nullptr, sent);
  } else {
    UseSkillGenerator{}(sent);  // the same message, before the call registry is built
  }
  return static_cast<int>(ErrorCode::None);
}

Error qenSkillGenCargoType::checkUse(qenRuleParameters* parameters, const qenInventoryUnit* unit,
                                     qenStringKeyDescList* descriptions, igBoolList* met) {
  const Error result = qenInventoryType::checkUse(parameters, unit, descriptions, met);
  if (result != ErrorCode::None) return result;
  for (int32_t i = 0; _stackList && i < _stackList->getCount(); ++i) {
    const qenEconInventoryStack* stack = _stackList->get(i);
    if (stack != nullptr && stack->owns(parameters, nullptr, nullptr) != ErrorCode::None) return ErrorCode::None;
  }
  if (descriptions != nullptr) {
    descriptions->append(qenStringKeyDesc::create("requirements^use_already_own_all_generator", true, false).get());
    if (met != nullptr) met->append(false);
  }
  return ErrorCode::AlreadyOwned_Skill;
}

}  // namespace Zez::Qen
