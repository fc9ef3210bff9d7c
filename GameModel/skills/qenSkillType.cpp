#include "GameModel/skills/qenSkillType.h"

#include "GameModel/rules/qenRequirement.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSkillType, GameModel, IG_CONCRETE, IG_DEPENDS(qenInventoryType))
void qenSkillType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(selfEffects).construct();
  IG_F(duration).def(0.0F);
  IG_F(avatarSkill).def(false);
  IG_F(noRespec).def(false);
}

void qenSkillType::addSelfEffect(const char* name) {
  if (_selfEffects && name != nullptr) _selfEffects->append(igStringRef(name));
}

igSmartPointer<qenInventoryUnit> qenSkillType::createUnit(int32_t count, int32_t) {
  igSmartPointer<qenSkillUnit> unit = qenSkillUnit::_instantiateRef();
  unit->setCargoType(this);
  unit->setCount(count);
  return unit;
}

IG_IMPLEMENT_CLASS(qenSkillUnit, GameModel, IG_CONCRETE, IG_DEPENDS(qenInventoryUnit, qenSkillType))
void qenSkillUnit::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(active).def(false);
}

qenSkillType* qenSkillUnit::getSkillType() const { return dynamic_cast<qenSkillType*>(getCargoType()); }

}  // namespace Zez::Qen
