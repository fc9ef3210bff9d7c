#include "GameModel/character/qenAccolade.h"

#include <string>

#include "GameModel/rules/qenRequirement.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/util/SharedTools.h"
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

const char* qenAccoladeType::getFinalSourceKey() {
  const char* cached = _finalSourceKey.c_str();
  if (cached != nullptr && cached[0] != '\0') return cached;
  const char* source = _sourceKey.c_str();
  if (source != nullptr && source[0] != '\0') {
    _finalSourceKey = source;
  } else {
    const char* nameKey = getNameKey();
    _finalSourceKey = (std::string(nameKey != nullptr ? nameKey : "") + "_source").c_str();
  }
  return _finalSourceKey.c_str();
}

igSmartPointer<qenInventoryUnit> qenAccoladeType::createUnit(int32_t, int32_t) {
  igSmartPointer<qenAccoladeUnit> unit = qenAccoladeUnit::_instantiateRef();
  unit->setCargoType(this);
  unit->setCount(1);
  unit->_earnDate = static_cast<uint32_t>(GetSecondsSinceEpoch());
  return unit;
}

void qenAccoladeType::fillFieldList(qenSharedMeta* classData) {
  if (classData != nullptr) {
    getClassTypeSafe();
    classData->removeField(k_finalSourceKey);
  }
  qenInventoryType::fillFieldList(classData);
}

IG_IMPLEMENT_CLASS(qenAccoladeUnit, GameModel, IG_CONCRETE, IG_DEPENDS(qenAccoladeType))
void qenAccoladeUnit::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(earnDate).def(0u);
}

void qenAccoladeUnit::setEarnDate(uint64_t seconds) {
  _earnDate = static_cast<uint32_t>(seconds);
  markDirty();
}

void qenAccoladeUnit::copyFrom(const qenInventoryUnit* other) {
  if (other == nullptr) return;
  setCargoType(other->getCargoType());
  setCount(other->getCount());
  if (const auto* accolade = dynamic_cast<const qenAccoladeUnit*>(other)) setEarnDate(accolade->getEarnDate());
}

}  // namespace Zez::Qen
