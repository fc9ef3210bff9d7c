#include "GameModel/items/economy/qenEconRecipeType.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/items/economy/qenEconResources.h"
#include "GameModel/items/economy/qenEconStructure.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igDataList.h"

namespace Zez::Qen {

namespace econRecipeType {

// Truncates toward zero, held within the 64-bit range.
int64_t truncated(double value) {
  if (std::isnan(value)) return 0;
  if (value <= -9.2e18) return INT64_MIN;
  if (value >= 9.2e18) return INT64_MAX;
  return static_cast<int64_t>(value);
}

void explain(qenStringKeyDescList* descriptions, igBoolList* met, igSmartPointer<qenStringKeyDesc> text, bool pass) {
  if (descriptions != nullptr) descriptions->append(text.get());
  if (met != nullptr) met->append(pass);
}

}  // namespace econRecipeType

IG_IMPLEMENT_CLASS(qenEconRecipeType, GameModel, IG_CONCRETE, IG_DEPENDS(qenEconResources, qenEconRecipeUnit))
void qenEconRecipeType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_category", k_category).def(qenEnums::RECIPE);
  f.redeclare("_tradable", k_tradable).def(false);
  f.redeclare("_canAuction", k_canAuction).def(false);
  f.redeclare("_maxPerStack", k_maxPerStack).def(1);
  f.redeclare("_autostack", k_autostack).def(false);
  f.redeclare("_consumedOnUse", k_consumedOnUse).def(false);
  f.redeclare("_weightPerUnit", k_weightPerUnit).def(0.0F);
  f.redeclare("_canDestroy", k_canDestroy).def(false);
  f.redeclare("_keyTable", k_keyTable).def("structures");
  f.redeclare("_UIFilter", k_UIFilter).def("filter_outfitting");
  IG_F(results).construct();
  IG_F(inputResources).construct();
  IG_F(inputLabor).def(3600);
  IG_F(outputResources).construct();
  IG_F(requiredStructure).def("");
  IG_F(freetraderExecutedXP).def(0);
}

bool qenEconRecipeType::matchesStructure(const qenEconStructure* structure) const {
  const char* required = _requiredStructure.c_str();
  if (required == nullptr || *required == '\0') return true;
  return structure != nullptr && structure->matchesCategory(required);
}

int qenEconRecipeType::calcInputLabor(const qenEconStructure* structure) const {
  // Without a structure the recipe's own labour counts, unscaled.
  const double mult = structure != nullptr ? static_cast<double>(structure->getRecipeLaborMult()) : 1.0;
  const int64_t labor = econRecipeType::truncated(static_cast<double>(static_cast<float>(mult) * _inputLabor) + 0.5);
  const int64_t minutes = qenStringKeyDesc::roundToMinutes(labor);
  return static_cast<int>(std::clamp<int64_t>(minutes, 60, INT_MAX));
}

bool qenEconRecipeType::checkLabor(const qenRuleParameters* parameters) const {
  qenEconStructure* structure = parameters != nullptr ? parameters->getStructure() : nullptr;
  if (structure == nullptr) return false;
  const int64_t runs = static_cast<int64_t>(parameters->getCount()) * calcInputLabor(structure);
  const int64_t needed = econRecipeType::truncated(static_cast<float>(runs) * parameters->getLaborMult());
  return structure->getStoredLabor(parameters) >= needed;
}

igSmartPointer<qenInventoryUnit> qenEconRecipeType::createUnit(int32_t amount, int32_t replacementDepth) {
  if (getReplacementType() != nullptr && replacementDepth != -1) return replaceUnit(amount, replacementDepth);
  igSmartPointer<qenEconRecipeUnit> unit = qenEconRecipeUnit::_instantiateRef();
  unit->setCargoType(this);
  unit->setCount(amount);
  return igSmartPointer<qenInventoryUnit>(unit.get());
}

int qenEconRecipeType::use(const qenInventoryUnit* unit, qenRuleParameters* parameters) {
  const int result = qenInventoryType::use(unit, parameters);
  if (result != static_cast<int>(ErrorCode::None)) return result;
  auto* sent = const_cast<qenInventoryUnit*>(unit);
  qenEconStructure* structure = parameters != nullptr ? parameters->getStructure() : nullptr;
  const int32_t count = parameters != nullptr ? parameters->getCount() : 1;
  if (UseRecipeWithStructureSO != nullptr) {
    UseRecipeWithStructureSO(nullptr, sent, structure, count);
  } else {
    UseRecipeWithStructure{}(sent, structure, count);  // the same message, before the call registry is built
  }
  return static_cast<int>(ErrorCode::None);
}

Error qenEconRecipeType::checkUse(qenRuleParameters* parameters, const qenInventoryUnit* unit,
                                  qenStringKeyDescList* descriptions, igBoolList* met) {
  using econRecipeType::explain;
  const bool fullList = met != nullptr;
  const bool helpDoc = parameters != nullptr && parameters->isHelpContext();
  qenEconStructure* structure = parameters != nullptr ? parameters->getStructure() : nullptr;

  Error result = qenInventoryType::checkUse(parameters, unit, descriptions, met);
  if (result != ErrorCode::None && !fullList) return result;

  const bool matches = structure == nullptr || matchesStructure(structure);
  if (fullList) {
    if (!helpDoc) {
      igSmartPointer<qenStringKeyDesc> text = qenStringKeyDesc::create("structures^recipeReqStructure", true, false);
      const std::string category =
          std::string("structures^cat_") + (_requiredStructure.c_str() ? _requiredStructure.c_str() : "");
      text->addStringKey("VALUE", category.c_str());
      explain(descriptions, met, text, matches);
    }
    if (!matches) result = ErrorCode::RecipeInvalidStructure;
  } else if (!matches) {
    return ErrorCode::RecipeInvalidStructure;
  }

  if (structure != nullptr) {
    if (!structure->hasFullAccess(parameters)) {
      if (!fullList) return ErrorCode::PresenceNotInPort;
      explain(descriptions, met, qenStringKeyDesc::create("Error_PresenceNotInPort", true, false), false);
      result = ErrorCode::PresenceNotInPort;
    }
    // A busy, constructing or shuttered structure runs no recipe.
    if (!structure->isActive()) {
      if (!fullList) return ErrorCode::StructureNotActive;
      explain(descriptions, met, qenStringKeyDesc::create("structures^recipe_structure_not_active", true, false),
              false);
      return ErrorCode::StructureNotActive;
    }
  }
  if (result != ErrorCode::None) return result;
  if (helpDoc) return ErrorCode::None;
  if (structure != nullptr && !checkLabor(parameters)) return ErrorCode::RecipeNotEnoughLabor;
  if (_inputResources) {
    if (const Error owned = _inputResources->owns(parameters, true, nullptr, nullptr, true); owned != ErrorCode::None)
      return owned;
  }
  return structure == nullptr ? ErrorCode::StructureRequired : ErrorCode::None;
}

bool qenEconRecipeType::postObjectsInit() {
  if (!qenInventoryType::postObjectsInit()) return false;
  const bool hasResults = _results && _results->getCount() > 0;
  if (hasResults) {
    if (!_activationRequirements) _activationRequirements = qenRequirementList::_instantiateRef();
    _results->addIntrinsicRequirements(_activationRequirements.get());
    if (!_results->callPostObjectsInit()) return false;
  }
  if (_outputResources && !_outputResources->postObjectsInit()) return false;
  if (_outputResources) {
    // The port storage must take one run's output.
    if (igSmartPointer<qenRequirement> fit = _outputResources->createFitRequirement())
      appendActivationRequirement(fit.get());
  }
  return true;
}

IG_IMPLEMENT_CLASS(qenEconRecipeUnit, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenEconRecipeUnit)

qenEconRecipeType* qenEconRecipeUnit::getRecipeType() const { return qenEconRecipeType::dynamicCast(getCargoType()); }

bool qenEconRecipeUnit::matchesStructure(const qenEconStructure* structure) const {
  const qenEconRecipeType* type = getRecipeType();
  return type != nullptr && type->matchesStructure(structure);
}

int qenEconRecipeUnit::getCostWithTaxRate(const qenRuleParameters* parameters, bool useGoldMult, float* taxOut) const {
  const qenEconRecipeType* type = getRecipeType();
  if (type == nullptr || type->getInputResources() == nullptr) return 0;
  return type->getInputResources()->getCostWithTaxRate(parameters, useGoldMult, taxOut);
}

}  // namespace Zez::Qen
