#pragma once
// Claimable benefits: the description of an item a character can claim (an item type and a stack
// size), and the items a server offers a character, which travel with the description's id.
#include <cstdint>

#include "BaseKit/data/qenPackedContainers.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/items/loot/qenGameFeatureDesc.h"
#include "ModelBase/calls/RpcWords.h"
#include "NetBase/logger/Errors.h"

namespace Zez::Qen {

class qenInventoryType;
class qenRuleParameters;

class qenClaimableItemDesc : public qenUserBenefitDesc {
  IG_DECLARE_CLASS(qenClaimableItemDesc, qenUserBenefitDesc)

 public:
  IG_FIELD(bool, claimOnCreateChar);
  IG_FIELD(bool, canClaimInUI);
  // Resolved from `_cargoTypeKey` by postReadInit; never read from or written to files.
  IG_FIELD(igSmartPointer<qenInventoryType>, cargoType);
  IG_FIELD(int32_t, cargoStackSize);
  // "@qenInventoryType:" and the type's name.
  IG_FIELD(igStringRef, cargoTypeKey);

  bool getClaimOnCreateChar() const { return _claimOnCreateChar; }
  bool canClaimInUI() const { return _canClaimInUI; }
  qenInventoryType* getCargoType() const;
  int32_t getCargoStackSize() const { return _cargoStackSize; }
  const char* getCargoTypeKey() const { return _cargoTypeKey.c_str(); }

  bool isClaimable() const override { return true; }
  // Resolves the item type from its key; false (with an error line) when the key names none.
  bool postReadInit() override;

  // The comment key as a localised text.
  igSmartPointer<qenStringKeyDesc> getCommentStringDesc() const;
  // The item type's purchase requirements; UnknownType without a type.
  Error checkQualifiedForClaim(qenRuleParameters* parameters) const;
  // Qualified, and the character's container takes a stack of the claim's size.
  Error checkAddClaimStack(qenRuleParameters* parameters) const;
};

// One claimable item offered to a character.
class qenClaimableItem : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenClaimableItem, qenCustomPackObject)

 public:
  // How many more claims are available; -1 without limit.
  IG_FIELD(int32_t, availableCount);
  // Travels by its id, not as an object.
  IG_FIELD(igSmartPointer<qenClaimableItemDesc>, desc);

  IG_GETSET(availableCount, AvailableCount)
  qenClaimableItemDesc* getDesc() const { return _desc.get(); }

  void init(qenClaimableItemDesc* desc, int availableCount);

  // Forwarded to the description. An item without one (its id unknown here) has id -1, no type,
  // stacks of 0 and no comment, and answers every check with UnknownType.
  int32_t getID() const;
  qenInventoryType* getCargoType() const;
  int32_t getStackSize() const;
  igSmartPointer<qenStringKeyDesc> getCommentStringDesc() const;
  Error checkQualifiedForClaim(qenRuleParameters* parameters) const;
  Error checkAddClaimStack(qenRuleParameters* parameters) const;

  // The plain fields, then the description's id (-1 without one) as a 32-bit value; a read
  // finds the description under that id in the benefit catalogue.
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
};

// The items offered to a character, as sent.
class qenClaimableItemList : public qenTCustomPackObjectList<qenClaimableItem> {
  IG_DECLARE_CLASS(qenClaimableItemList, qenTCustomPackObjectList<qenClaimableItem>)
};
using w_qenClaimableItemListRef = qenRpcByContents<qenClaimableItemList, "qenClaimableItemListRef">;

}  // namespace Zez::Qen
