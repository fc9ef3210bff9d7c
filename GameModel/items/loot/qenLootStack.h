#pragma once
// What a loot package holds: stacks of one item type each, and the characters' claims on them.
#include <cstdint>

#include "BaseKit/config/qenEnumDecl.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenInventoryType;

// A claim's value: these, or any value of 0 or more, which is a claim shown as that number.
QEN_ENUM(LootClaimSpecialValues, UNDECIDED = -1, PASS = -2, CLAIM = 0)

// One character's claim on one stack.
class qenLootClaim : public qenSharedObject {
  IG_DECLARE_CLASS(qenLootClaim, qenSharedObject)

 public:
  // The low 32 bits of the character's shared-object id.
  IG_FIELD(uint32_t, charID);
  IG_FIELD(int32_t, value);

  IG_GETSET(charID, CharID)
  IG_GETSET(value, Value)
};

class qenLootClaimList : public qenSharedObjectList<qenLootClaim> {
  IG_DECLARE_CLASS(qenLootClaimList, qenSharedObjectList<qenLootClaim>)
};

// An amount of one item type, with one claim per character who has a say in it.
class qenLootStack : public qenSharedObject {
  IG_DECLARE_CLASS(qenLootStack, qenSharedObject)

 public:
  IG_FIELD(int32_t, amount);
  // Held, not owned; it replicates as a reference to the type, never as a child.
  IG_FIELD(igSmartPointer<qenInventoryType>, cargoType);
  IG_FIELD(igSmartPointer<qenLootClaimList>, claimList);

  int32_t getAmount() const { return _amount; }
  // Marks the stack dirty.
  void setAmount(int32_t amount);
  const qenInventoryType* getCargoType() const;
  void setCargoType(qenInventoryType* type);
  qenLootClaimList* getClaimList() const { return _claimList.get(); }

  int getClaimCount() const;
  // The character's claim, or PASS when the stack holds none for it.
  int getClaim(uint32_t charID) const;
  // Changes the character's claim, or adds one (into the database) for a new character.
  void setClaim(uint32_t charID, int value);
  // The claim at a position in 0 .. getClaimCount() - 1.
  int getClaimValueByIndex(int index) const;
  uint32_t getClaimCharByIndex(int index) const;

  void fillFieldList(qenSharedMeta* classData) override;
};

}  // namespace Zez::Qen
