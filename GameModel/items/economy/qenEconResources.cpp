#include "GameModel/items/economy/qenEconResources.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "GameModel/rules/qenPortRequirements.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igDataList.h"

namespace Zez::Qen {

namespace econResources {

// Truncates toward zero; values beyond the int range stop at its ends instead of being undefined.
int truncatedToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(value);
}

int clampedToInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }

// x to the whole power e by repeated squaring; a negative power gives the reciprocal.
double wholePower(double x, int e) {
  const bool negative = e < 0;
  uint64_t n = negative ? -static_cast<int64_t>(e) : static_cast<int64_t>(e);
  double result = 1.0;
  while (n != 0) {
    if ((n & 1U) != 0) result *= x;
    x *= x;
    n >>= 1;
  }
  return negative ? 1.0 / result : result;
}

double goldMultOf(const qenRuleParameters* parameters, bool useGoldMult) {
  return useGoldMult && parameters != nullptr ? static_cast<double>(parameters->getGoldMult()) : 1.0;
}

// Container stacks and weight that `units` units of a type take, cut at its stack size.
struct Space {
  int64_t stacks = 0;
  int64_t weight = 0;
  void add(const qenInventoryType* type, int64_t units) {
    if (type == nullptr || units <= 0) return;
    // A type without a positive stack size is not cut: all its units make one stack.
    const int64_t perStack = type->getMaxPerStack() > 0 ? type->getMaxPerStack() : units;
    const int64_t full = units / perStack;
    const int64_t rest = units % perStack;
    stacks += full + (rest > 0 ? 1 : 0);
    weight += full * type->getStackWeight(clampedToInt(perStack)) + type->getStackWeight(clampedToInt(rest));
  }
  void add(const qenEconInventoryStack* stack, int count) {
    if (stack != nullptr) add(stack->getCargoType(), static_cast<int64_t>(stack->getAmount()) * count);
  }
};

Error spaceCheck(const qenContainer* container, const Space& space) {
  if (space.stacks == 0 && space.weight == 0) return ErrorCode::None;
  if (container == nullptr) return ErrorCode::NoContainer;
  if (!container->canAddStacks(clampedToInt(space.stacks)) || !container->canAddWeight(clampedToInt(space.weight)))
    return ErrorCode::InsufficientSpace;
  return ErrorCode::None;
}

}  // namespace econResources

IG_IMPLEMENT_CLASS(qenEconResources, GameModel, IG_CONCRETE, IG_DEPENDS(qenEconInventoryStackList))
void qenEconResources::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(gold).def(0);
  IG_F(itemList).construct();
}

int qenEconResources::roundGold(int base, double goldMult, float taxRate, float* taxOut) {
  using namespace econResources;
  const int amount = truncatedToInt(static_cast<double>(base) * goldMult + 0.5);
  const float tax = static_cast<float>(amount) * taxRate;
  if (taxOut != nullptr) *taxOut = tax;
  return truncatedToInt(static_cast<double>(static_cast<float>(static_cast<float>(amount) + tax)) + 0.5);
}

bool qenEconResources::isEmpty() const { return _gold == 0 && (!_itemList || _itemList->getCount() == 0); }

int qenEconResources::getCostWithTaxRate(const qenRuleParameters* parameters, bool useGoldMult, float* taxOut) const {
  const float taxRate = parameters != nullptr ? parameters->getTaxRate() : 0.0F;
  const int count = parameters != nullptr ? parameters->getCount() : 1;
  float unitTax = 0.0F;
  const int unitCost = roundGold(_gold, econResources::goldMultOf(parameters, useGoldMult), taxRate, &unitTax);
  if (taxOut != nullptr) *taxOut = static_cast<float>(count) * unitTax;
  return econResources::clampedToInt(static_cast<int64_t>(count) * unitCost);
}

int qenEconResources::getCostWithoutTax(const qenRuleParameters* parameters, bool useGoldMult) const {
  const int count = parameters != nullptr ? parameters->getCount() : 1;
  const int unitCost = roundGold(_gold, econResources::goldMultOf(parameters, useGoldMult), 0.0F, nullptr);
  return econResources::clampedToInt(static_cast<int64_t>(count) * unitCost);
}

igStringRef qenEconResources::getDescription() const {
  char head[32];
  std::snprintf(head, sizeof head, "%d gold\r\n", _gold);
  std::string text = head;
  if (_itemList) text += _itemList->getDescription().c_str();
  return igStringRef(text.c_str());
}

Error qenEconResources::ownsGold(const qenRuleParameters* parameters, bool useGoldMult,
                                 qenStringKeyDescList* descriptions, igBoolList* met, bool useTax) const {
  const qenCharacter* character = parameters != nullptr ? parameters->getCharacter() : nullptr;
  if (character == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Inventory, "The rule parameter in qenEconResources::ownsGold has no character.");
    return ErrorCode::NoCharacter;
  }
  const int cost =
      useTax ? getCostWithTaxRate(parameters, useGoldMult, nullptr) : getCostWithoutTax(parameters, useGoldMult);
  const Error result =
      character->getAvailableFunds(qenEnums::GOLD) < cost ? ErrorCode::InsufficientFunds : ErrorCode::None;
  if (cost == 0 || descriptions == nullptr) return result;
  if (met == nullptr && result == ErrorCode::None) return result;
  igSmartPointer<qenStringKeyDesc> text = qenStringKeyDesc::create("requirements^econResourceGold", true, false);
  text->addFormattedString("COUNT", "%d", cost);
  descriptions->append(text.get());
  if (met != nullptr) met->append(result == ErrorCode::None);
  return result;
}

Error qenEconResources::owns(const qenRuleParameters* parameters, bool useGoldMult, qenStringKeyDescList* descriptions,
                             igBoolList* met, bool useTax) const {
  Error result = ownsGold(parameters, useGoldMult, descriptions, met, useTax);
  if (result != ErrorCode::None && met == nullptr) return result;
  for (int i = 0; _itemList && i < _itemList->getCount(); ++i) {
    const qenEconInventoryStack* stack = _itemList->get(i);
    if (stack == nullptr) continue;
    const Error held = stack->owns(parameters, descriptions, met);
    if (held == ErrorCode::None) continue;
    if (met == nullptr) return held;
    if (result == ErrorCode::None) result = held;
  }
  return result;
}

int64_t qenEconResources::ownsHowMany(const qenRuleParameters* parameters, bool useGoldMult) const {
  const qenCharacter* character = parameters != nullptr ? parameters->getCharacter() : nullptr;
  if (character == nullptr) return 0;
  const int cost = getCostWithTaxRate(parameters, useGoldMult, nullptr);
  int64_t times = cost != 0 ? character->getAvailableFunds(qenEnums::GOLD) / cost : INT_MAX;
  for (int i = 0; _itemList && i < _itemList->getCount(); ++i)
    if (const qenEconInventoryStack* stack = _itemList->get(i)) times = std::min(times, stack->ownsHowMany(parameters));
  return times;
}

Error qenEconResources::canFit(const qenRuleParameters* parameters, int count, bool warehouse) const {
  using namespace econResources;
  const qenCharacter* character = parameters != nullptr ? parameters->getCharacter() : nullptr;
  if (character == nullptr) return ErrorCode::NoCharacter;
  Space cargo;
  Space personal;
  for (int i = 0; _itemList && i < _itemList->getCount(); ++i) {
    const qenEconInventoryStack* stack = _itemList->get(i);
    if (stack == nullptr || stack->getCargoType() == nullptr) continue;
    switch (stack->getCargoType()->getCategory()) {
      case qenEnums::CARGO:
        cargo.add(stack, count);
        break;
      case qenEnums::PERSONAL:
        personal.add(stack, count);
        break;
      default:
        break;
    }
  }
  if (warehouse) {
    const Space both{cargo.stacks + personal.stacks, cargo.weight + personal.weight};
    if (both.stacks == 0 || both.weight == 0) return ErrorCode::None;
    return spaceCheck(character->findPortStorage(nullptr), both);
  }
  if (const Error result = spaceCheck(character->getContainer(qenEnums::CARGO), cargo); result != ErrorCode::None)
    return result;
  return spaceCheck(character->getContainer(qenEnums::PERSONAL), personal);
}

igSmartPointer<qenRequirement> qenEconResources::createFitRequirement() const {
  econResources::Space space;
  for (int i = 0; _itemList && i < _itemList->getCount(); ++i) space.add(_itemList->get(i), 1);
  if (space.stacks == 0 && space.weight == 0) return nullptr;
  igSmartPointer<qenReqPortStorageSpace> requirement = qenReqPortStorageSpace::_instantiateRef();
  requirement->setStackCount(econResources::clampedToInt(space.stacks));
  requirement->setWeight(econResources::clampedToInt(space.weight));
  return igSmartPointer<qenRequirement>(requirement.get());
}

Error qenEconResources::canPurchase(qenRuleParameters* parameters) const {
  for (int i = 0; _itemList && i < _itemList->getCount(); ++i) {
    const qenEconInventoryStack* stack = _itemList->get(i);
    if (stack == nullptr || stack->getCargoType() == nullptr) continue;
    if (const Error result = stack->getCargoType()->canPurchase(parameters); result != ErrorCode::None) return result;
  }
  return ErrorCode::None;
}

int qenEconResources::validateItems() {
  if (!_itemList) return 0;
  int removed = 0;
  for (int i = _itemList->getCount() - 1; i >= 0; --i) {
    const qenEconInventoryStack* stack = _itemList->get(i);
    if (stack != nullptr && stack->getCargoType() != nullptr) continue;
    NETBASE_LOG(LogSevError, Log::Inventory, "qenEconResources references invalid cargo type in stack %d. Removing.",
                i);
    _itemList->remove(i, false);
    ++removed;
  }
  return removed;
}

bool qenEconResources::postObjectsInit() {
  if (!qenSharedObject::postObjectsInit()) return false;
  for (int i = 0; _itemList && i < _itemList->getCount(); ++i) {
    qenEconInventoryStack* stack = _itemList->get(i);
    if (stack != nullptr && !stack->postObjectsInit()) return false;
  }
  return true;
}

IG_IMPLEMENT_CLASS(qenEconResourcesSpecialCost, GameModel, IG_CONCRETE)
void qenEconResourcesSpecialCost::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(multiplier).def(1);
  IG_F(exponent).def(4);
  IG_F(category).def("");
}

bool qenEconResourcesSpecialCost::isEmpty() const { return qenEconResources::isEmpty() && _multiplier == 0; }

int qenEconResourcesSpecialCost::cost(const qenRuleParameters* parameters, bool useGoldMult, float taxRate,
                                      float* taxOut) const {
  using namespace econResources;
  const qenCharacter* character = parameters != nullptr ? parameters->getCharacter() : nullptr;
  if (character == nullptr) return 0;
  const int owned = character->getStructureCount(_category.c_str());
  const int base = truncatedToInt(wholePower(static_cast<double>(owned) + 1.0, _exponent) * _multiplier + 0.5);
  return roundGold(base, goldMultOf(parameters, useGoldMult), taxRate, taxOut);
}

int qenEconResourcesSpecialCost::getCostWithTaxRate(const qenRuleParameters* parameters, bool useGoldMult,
                                                    float* taxOut) const {
  return cost(parameters, useGoldMult, parameters != nullptr ? parameters->getTaxRate() : 0.0F, taxOut);
}

int qenEconResourcesSpecialCost::getCostWithoutTax(const qenRuleParameters* parameters, bool useGoldMult) const {
  return cost(parameters, useGoldMult, 0.0F, nullptr);
}

igStringRef qenEconResourcesSpecialCost::getDescription() const {
  char head[256];
  std::snprintf(head, sizeof head, "exp=%d mult=%d category=%s\r\n", _exponent, _multiplier, _category.c_str());
  std::string text = head;
  if (getItemList() != nullptr) text += getItemList()->getDescription().c_str();
  return igStringRef(text.c_str());
}

}  // namespace Zez::Qen
