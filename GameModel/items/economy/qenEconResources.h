#pragma once
// Economic resources: gold and item stacks, the costs and outputs of structures, recipes,
// exchange offers and rewards; and the special cost whose gold grows with the structures a
// character already owns.
#include <cstdint>

#include "GameModel/items/economy/qenEconInventoryStack.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenRuleParameters;
class qenRequirement;

class qenEconResources : public qenSharedObject {
  IG_DECLARE_CLASS(qenEconResources, qenSharedObject)

 public:
  IG_FIELD(int32_t, gold);
  IG_FIELD(igSmartPointer<qenEconInventoryStackList>, itemList);

  IG_GETSET(gold, Gold)
  qenEconInventoryStackList* getItemList() const { return _itemList.get(); }

  virtual bool isEmpty() const;
  // The gold of the parameters' count of units with the parameters' tax rate, in whole gold;
  // the gold multiplier applies when asked. `taxOut` receives the tax part.
  virtual int getCostWithTaxRate(const qenRuleParameters* parameters, bool useGoldMult, float* taxOut) const;
  virtual int getCostWithoutTax(const qenRuleParameters* parameters, bool useGoldMult) const;
  // For logs: "%d gold", then the stacks one per line.
  virtual igStringRef getDescription() const;

  // InsufficientFunds when the character's gold is below the cost; NoCharacter without one.
  // Explained into `descriptions` (one pass flag per line into `met` when given); no line for a
  // cost of 0.
  Error ownsGold(const qenRuleParameters* parameters, bool useGoldMult, qenStringKeyDescList* descriptions,
                 igBoolList* met, bool useTax) const;
  // The gold, then every stack: without `met` the first failure ends the check; with it every
  // condition gets its line and the first failure is the answer.
  Error owns(const qenRuleParameters* parameters, bool useGoldMult, qenStringKeyDescList* descriptions, igBoolList* met,
             bool useTax) const;
  // How many times the character could pay the bundle; 0 without a character.
  int64_t ownsHowMany(const qenRuleParameters* parameters, bool useGoldMult) const;
  // Whether `count` units of the items fit the character's cargo and personal containers, or
  // with `warehouse` its storage in the current port.
  Error canFit(const qenRuleParameters* parameters, int count, bool warehouse) const;
  // A requirement that the port storage takes one unit of the items; null when they take no room.
  igSmartPointer<qenRequirement> createFitRequirement() const;
  // The first purchase refusal of the stacks' item types.
  Error canPurchase(qenRuleParameters* parameters) const;
  // Drops the stacks that have no item type; returns how many.
  int validateItems();

  bool postObjectsInit() override;

  // One amount of gold with the multiplier and the tax rate, rounded as every cost is; the tax
  // part goes to `taxOut` when given.
  static int roundGold(int base, double goldMult, float taxRate, float* taxOut);
};

class qenEconResourcesSpecialCost : public qenEconResources {
  IG_DECLARE_CLASS(qenEconResourcesSpecialCost, qenEconResources)

 public:
  IG_FIELD(int32_t, multiplier);
  IG_FIELD(int32_t, exponent);
  IG_FIELD(igStringRef, category);

  IG_GETSET(multiplier, Multiplier)
  IG_GETSET(exponent, Exponent)
  const char* getCategory() const { return _category.c_str(); }
  void setCategory(const char* category) { _category = category; }

  bool isEmpty() const override;
  // (structures of the category + 1) to the exponent, times the multiplier; neither the count,
  // the gold nor the stacks take part. 0 without a character.
  int getCostWithTaxRate(const qenRuleParameters* parameters, bool useGoldMult, float* taxOut) const override;
  int getCostWithoutTax(const qenRuleParameters* parameters, bool useGoldMult) const override;
  igStringRef getDescription() const override;

 private:
  int cost(const qenRuleParameters* parameters, bool useGoldMult, float taxRate, float* taxOut) const;
};

}  // namespace Zez::Qen
