#include "GameModel/character/qenAccolade.h"

#include "GameModel/rules/qenRequirement.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAccoladeType, GameModel, IG_CONCRETE)
void qenAccoladeType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_weightPerUnit", k_weightPerUnit).def(0.0f);
  f.redeclare("_maxPerStack", k_maxPerStack).def(1);
  f.redeclare("_displayCategoryKey", k_displayCategoryKey).def("accolade_default");
  f.redeclare("_tradable", k_tradable).def(false);
  f.redeclare("_canAuction", k_canAuction).def(false);
  f.redeclare("_autostack", k_autostack).def(false);
  f.redeclare("_consumedOnUse", k_consumedOnUse).def(false);
  f.redeclare("_canDestroy", k_canDestroy).def(false);
  f.redeclare("_keyTable", k_keyTable).def("accolades");
  f.redeclare("_category", k_category).def(qenEnums::ACCOLADE);
  f.redeclare("_helpDoc", k_helpDoc).def(false);
  f.redeclare("_icon", k_icon).def("looti_accolade");
  IG_F(sourceKey).def("");
  IG_F(sortOrder).def(0);
  IG_F(finalSourceKey).def("");
}

IG_IMPLEMENT_CLASS(qenAccoladeUnit, GameModel, IG_CONCRETE, IG_DEPENDS(qenAccoladeType))
void qenAccoladeUnit::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(earnDate).def(0u);
}

}  // namespace Zez::Qen
