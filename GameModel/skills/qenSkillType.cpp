#include "GameModel/skills/qenSkillType.h"

#include "GameModel/character/qenCharacter.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSkillType, GameModel, IG_CONCRETE, IG_DEPENDS(qenInventoryType))
void qenSkillType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(selfEffects).construct();
  IG_F(duration).def(0.0F);
  IG_F(avatarSkill).def(false);
  IG_F(noRespec).def(false);
  IG_F(priceNPC).def(0);
}

bool qenSkillType::isFreeSkill(const qenCharacter* character) const {
  if (_priceNPC > 0 && qenNPCCharacter::dynamicCast(character) != nullptr) return false;
  return _priceAvatarSkill == 0 && _priceShipSkill == 0 && _priceGold == 0 && _priceFaction == 0;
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
