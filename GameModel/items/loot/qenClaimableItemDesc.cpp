#include "GameModel/items/loot/qenClaimableItemDesc.h"

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "GameModel/items/loot/qenUserBenefitManager.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenClaimableItemDesc, GameModel, IG_CONCRETE)
void qenClaimableItemDesc::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(claimOnCreateChar).def(false);
  IG_F(canClaimInUI).def(true);
  IG_F(cargoType).persistent(false);
  IG_F(cargoStackSize).def(1);
  IG_F(cargoTypeKey).def("");
}

qenInventoryType* qenClaimableItemDesc::getCargoType() const { return _cargoType.get(); }

bool qenClaimableItemDesc::postReadInit() {
  qenSharedObject* found = qenSharedObject::getObjectFromKey(_cargoTypeKey.c_str());
  _cargoType = qenInventoryType::dynamicCast(found);
  if (_cargoType) return true;
  NETBASE_LOG(LogSevError, Log::UserBenefits, "qenClaimableItemDesc id=%d has invalid cargo type %s", _id,
              _cargoTypeKey.c_str());
  return false;
}

igSmartPointer<qenStringKeyDesc> qenClaimableItemDesc::getCommentStringDesc() const {
  return qenStringKeyDesc::create(_commentKey.c_str(), true, false);
}

Error qenClaimableItemDesc::checkQualifiedForClaim(qenRuleParameters* parameters) const {
  if (!_cargoType) return ErrorCode::UnknownType;
  return _cargoType->canPurchase(parameters);
}

Error qenClaimableItemDesc::checkAddClaimStack(qenRuleParameters* parameters) const {
  const Error qualified = checkQualifiedForClaim(parameters);
  if (qualified != ErrorCode::None) return qualified;
  return _cargoType->canAddStack(parameters, _cargoStackSize);
}

IG_IMPLEMENT_CLASS(qenClaimableItem, GameModel, IG_CONCRETE, IG_DEPENDS(qenClaimableItemDesc))
void qenClaimableItem::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(availableCount).def(-1);
  IG_F(desc);
}

void qenClaimableItem::init(qenClaimableItemDesc* desc, int availableCount) {
  _desc = desc;
  _availableCount = availableCount;
}

int32_t qenClaimableItem::getID() const { return _desc ? _desc->getId() : -1; }

qenInventoryType* qenClaimableItem::getCargoType() const { return _desc ? _desc->getCargoType() : nullptr; }

int32_t qenClaimableItem::getStackSize() const { return _desc ? _desc->getCargoStackSize() : 0; }

igSmartPointer<qenStringKeyDesc> qenClaimableItem::getCommentStringDesc() const {
  return _desc ? _desc->getCommentStringDesc() : igSmartPointer<qenStringKeyDesc>();
}

Error qenClaimableItem::checkQualifiedForClaim(qenRuleParameters* parameters) const {
  return _desc ? _desc->checkQualifiedForClaim(parameters) : Error(ErrorCode::UnknownType);
}

Error qenClaimableItem::checkAddClaimStack(qenRuleParameters* parameters) const {
  return _desc ? _desc->checkAddClaimStack(parameters) : Error(ErrorCode::UnknownType);
}

void qenClaimableItem::pack(CPackedData* data) const {
  if (data == nullptr) return;
  qenCustomPackObject::pack(data);
  if (!_desc) NETBASE_LOG(LogSevAssert, Log::UserBenefits, "qenClaimableItem::pack: No desc defined");
  data->PutInt32(getID());
}

void qenClaimableItem::unpack(CPackedData* data) {
  if (data == nullptr) return;
  qenCustomPackObject::unpack(data);
  // An id this catalogue does not know, or one of a feature, leaves the item without one.
  _desc = qenUserBenefitManager::findClaimableDesc(data->GetInt32());
}

IG_IMPLEMENT_CLASS(qenClaimableItemList, GameModel, IG_CONCRETE, IG_DEPENDS(qenClaimableItem))
IG_NO_FIELDS(qenClaimableItemList)

}  // namespace Zez::Qen
