#pragma once
// An economic inventory stack: an amount of one item type per unit of a resource record, and
// whether a character owns it.
#include <cstdint>

#include "GameModel/items/containers/qenContainer.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenRuleParameters;

class qenEconInventoryStack : public qenSharedObject {
  IG_DECLARE_CLASS(qenEconInventoryStack, qenSharedObject)

 public:
  IG_FIELD(int32_t, amount);
  // Resolved from the key after loading; travels as a reference to the named static.
  IG_FIELD(igSmartPointer<qenInventoryType>, cargoType);
  // The key as the data give it; never replicated.
  IG_FIELD(igStringRef, cargoTypeKey);

  IG_GETSET(amount, Amount)
  qenInventoryType* getCargoType() const { return _cargoType.get(); }
  void setCargoType(qenInventoryType* type) { _cargoType = type; }
  const char* getCargoTypeKey() const { return _cargoTypeKey.c_str(); }
  void setCargoTypeKey(const char* key) { _cargoTypeKey = key; }

  // Units of the type the parameters' character holds, its current port's storage included; 0
  // without a character.
  int64_t ownsHowManyUnits(const qenRuleParameters* parameters) const;
  // How many units of the resource record the held units pay for.
  int64_t ownsHowMany(const qenRuleParameters* parameters) const;
  // InsufficientGoods when fewer than the parameters' count times the amount are held.
  Error owns(const qenRuleParameters* parameters, int64_t& owned) const;
  // The same, explained into `descriptions` (with one pass flag per line into `met` when given).
  Error owns(const qenRuleParameters* parameters, qenStringKeyDescList* descriptions, igBoolList* met) const;
  // "%3d %s": the amount and the key.
  virtual igStringRef getDescription() const;

  void fillFieldList(qenSharedMeta* classData) override;
  bool postObjectsInit() override;
};

class qenEconInventoryStackList : public qenSharedObjectList<qenEconInventoryStack> {
  IG_DECLARE_CLASS(qenEconInventoryStackList, qenSharedObjectList<qenEconInventoryStack>)

 public:
  // The stacks' descriptions, one per line, joined by "\r\n".
  virtual igStringRef getDescription() const;
};

}  // namespace Zez::Qen
