#pragma once
// Recipes: item types a character holds and runs in one of its economic structures, turning input
// resources and the structure's stored labour into output resources and results.
#include <cstdint>

#include "GameModel/items/items/qenInventoryType.h"
#include "GameModel/items/items/qenInventoryUnit.h"

namespace Zez::Qen {

class qenEconResources;
class qenEconStructure;

class qenEconRecipeType : public qenInventoryType {
  IG_DECLARE_CLASS(qenEconRecipeType, qenInventoryType)

 public:
  IG_FIELD_REDECLARE(qenEnums::InventoryCategory, category);
  IG_FIELD_REDECLARE(bool, tradable);
  IG_FIELD_REDECLARE(bool, canAuction);
  IG_FIELD_REDECLARE(int32_t, maxPerStack);
  IG_FIELD_REDECLARE(bool, autostack);
  IG_FIELD_REDECLARE(bool, consumedOnUse);
  IG_FIELD_REDECLARE(float, weightPerUnit);
  IG_FIELD_REDECLARE(bool, canDestroy);
  IG_FIELD_REDECLARE(igStringRef, keyTable);
  IG_FIELD_REDECLARE(igStringRef, UIFilter);
  IG_FIELD(igSmartPointer<qenResultList>, results);
  IG_FIELD(igSmartPointer<qenEconResources>, inputResources);
  IG_FIELD(int32_t, inputLabor);
  IG_FIELD(igSmartPointer<qenEconResources>, outputResources);
  IG_FIELD(igStringRef, requiredStructure);
  IG_FIELD(int32_t, freetraderExecutedXP);

  qenResultList* getResults() const { return _results.get(); }
  qenEconResources* getInputResources() const { return _inputResources.get(); }
  IG_GETSET(inputLabor, InputLabor)
  qenEconResources* getOutputResources() const { return _outputResources.get(); }
  IG_GETSET(requiredStructure, RequiredStructure)
  IG_GETSET(freetraderExecutedXP, FreetraderExecutedXP)

  // True without a required category, else when the structure provides it.
  bool matchesStructure(const qenEconStructure* structure) const;
  // Labour of one run in the structure: its multiplier applied, in whole minutes, at least one.
  int calcInputLabor(const qenEconStructure* structure) const;
  // Whether the parameters' structure stores the labour of the parameters' count of runs.
  bool checkLabor(const qenRuleParameters* parameters) const;

  igSmartPointer<qenInventoryUnit> createUnit(int32_t amount, int32_t replacementDepth) override;
  // Sends UseRecipeWithStructure once the item's own use passes.
  int use(const qenInventoryUnit* unit, qenRuleParameters* parameters) override;
  // The item's own check, the structure's category, access and status, then its labour and the
  // inputs; a recipe only runs in a structure.
  Error checkUse(qenRuleParameters* parameters, const qenInventoryUnit* unit, qenStringKeyDescList* descriptions,
                 igBoolList* met) override;
  const char* getHoverTextName() const override { return "econRecipe"; }
  igSmartPointer<qenStringKeyDesc> getDisplayStatus(const qenInventoryUnit*) const override { return nullptr; }
  bool postObjectsInit() override;
};

// A held recipe.
class qenEconRecipeUnit : public qenInventoryUnit {
  IG_DECLARE_CLASS(qenEconRecipeUnit, qenInventoryUnit)

 public:
  qenEconRecipeType* getRecipeType() const;
  bool matchesStructure(const qenEconStructure* structure) const;
  // The gold of the recipe's inputs; 0 without a recipe type.
  int getCostWithTaxRate(const qenRuleParameters* parameters, bool useGoldMult, float* taxOut) const;
  // A recipe is never dragged.
  Error canDrag(const qenRuleParameters*) const override { return ErrorCode::InvalidOperation; }
};

}  // namespace Zez::Qen
