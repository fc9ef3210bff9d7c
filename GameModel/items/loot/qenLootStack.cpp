#include "GameModel/items/loot/qenLootStack.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

QEN_ENUM_DEFINE_META(LootClaimSpecialValues)

IG_IMPLEMENT_CLASS(qenLootClaim, GameModel, IG_CONCRETE)
void qenLootClaim::arkRegisterInitialize() {
  getLootClaimSpecialValuesMetaEnum();
  igFieldBuilder<Self> f;
  IG_F(charID).def(0u);
  IG_F(value).def(static_cast<int32_t>(UNDECIDED));
}

IG_IMPLEMENT_CLASS(qenLootClaimList, GameModel, IG_CONCRETE | IG_ELEMENT(qenLootClaim), IG_DEPENDS(qenLootClaim))
IG_NO_FIELDS(qenLootClaimList)

IG_IMPLEMENT_CLASS(qenLootStack, GameModel, IG_CONCRETE, IG_DEPENDS(qenLootClaimList))
void qenLootStack::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(amount).def(0);
  IG_F(cargoType).persistent(false);
  IG_F(claimList).construct();
}

void qenLootStack::setAmount(int32_t amount) {
  _amount = amount;
  markDirty();
}

const qenInventoryType* qenLootStack::getCargoType() const { return _cargoType.get(); }

void qenLootStack::setCargoType(qenInventoryType* type) { _cargoType = type; }

int qenLootStack::getClaimCount() const { return _claimList ? _claimList->getCount() : 0; }

int qenLootStack::getClaim(uint32_t charID) const {
  for (int i = 0; i < getClaimCount(); ++i) {
    const qenLootClaim* claim = _claimList->get(i);
    if (claim != nullptr && claim->getCharID() == charID) return claim->getValue();
  }
  return PASS;
}

void qenLootStack::setClaim(uint32_t charID, int value) {
  for (int i = 0; i < getClaimCount(); ++i) {
    qenLootClaim* claim = _claimList->get(i);
    if (claim != nullptr && claim->getCharID() == charID) {
      claim->setValue(value);
      claim->markDirty();
      return;
    }
  }
  if (!_claimList) _claimList = qenLootClaimList::_instantiateRef();
  igSmartPointer<qenLootClaim> claim = qenLootClaim::_instantiateRef();
  claim->setCharID(charID);
  claim->setValue(value);
  claim->addToDatabase(-1);
  _claimList->append(claim.get(), false);
}

int qenLootStack::getClaimValueByIndex(int index) const {
  const qenLootClaim* claim = _claimList ? _claimList->get(index) : nullptr;
  return claim != nullptr ? claim->getValue() : PASS;
}

uint32_t qenLootStack::getClaimCharByIndex(int index) const {
  const qenLootClaim* claim = _claimList ? _claimList->get(index) : nullptr;
  return claim != nullptr ? claim->getCharID() : 0u;
}

void qenLootStack::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  classData->setFieldAsChild(k_cargoType, false);
}

}  // namespace Zez::Qen
