#include "GameModel/items/items/qenInventoryType.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "GameModel/items/items/qenInventoryUnit.h"
#include "GameModel/items/qenContainer.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenResult.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenInventoryType, GameModel, IG_CONCRETE, IG_DEPENDS(qenRequirementList, igStringRefList))
void qenInventoryType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(description).def("");
  IG_F(category).def(qenEnums::CARGO);
  IG_F(displayCategoryKey);
  IG_F(priceGold).def(1);
  IG_F(priceAvatarSkill).def(0);
  IG_F(priceShipSkill).def(1);
  IG_F(priceFaction).def(1);
  IG_F(tradable).def(true);
  IG_F(canAuction).def(true);
  IG_F(maxPerStack).def(500);
  IG_F(autostack).def(true);
  IG_F(consumedOnUse).def(true);
  IG_F(weightPerUnit).def(1.0f);
  IG_F(canDestroy).def(true);
  IG_F(secured).def(true);
  IG_F(addToToolbar).def(qenEnums::ACTOR_NONE);
  IG_F(activationRequirements);
  IG_F(purchaseRequirements);
  IG_F(icon).def("icon_signal_p");
  IG_F(keyTable);
  IG_F(useNameKey);
  IG_F(UIFilter);
  IG_F(helpDoc).def(true);
  IG_F(displayBgImage).def("");
  IG_F(career).def(qenEnums::CAREER_UNKNOWN);
  IG_F(level).def(1);
  IG_F(prerequisiteSkills).construct();
  IG_F(cooldownTime).def("");
  IG_F(cooldownCategory).def("");
  IG_F(cooldownTimeSec).def(0.0f);
  IG_F(cooldownCategoryHash).def(0u);
  IG_F(cooldownCategoryIndex).def(-1);
  IG_F(replacementType).transient();
}

void qenInventoryType::appendActivationRequirement(qenRequirement* requirement) {
  if (!_activationRequirements) _activationRequirements = qenRequirementList::_instantiateRef();
  _activationRequirements->append(requirement);
}

int qenInventoryType::use(const qenInventoryUnit* unit, qenRuleParameters* parameters) {
  return static_cast<int>(canUse(unit, parameters));
}

Error qenInventoryType::checkUse(qenRuleParameters* parameters, const qenInventoryUnit* unit, qenStringKeyDescList*,
                                 igBoolList*) {
  if (_activationRequirements) {
    const Error result = _activationRequirements->test(parameters, REQ_UNKNOWN);
    if (result != ErrorCode::None) return result;
  }
  if (unit == nullptr) return ErrorCode::None;
  if (unit->findContainer() == nullptr) return ErrorCode::ContainerNotOwned;
  return ErrorCode::None;
}

void qenInventoryType::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenNamedStatic::fillFieldList(classData);
  // The replacement is another type of the same static data: a plain reference, never a child.
  if (classData->getField(k_replacementType) != nullptr) classData->setFieldAsChild(k_replacementType, false);
}

igSmartPointer<qenInventoryUnit> qenInventoryType::createUnit(int32_t count, int32_t) {
  igSmartPointer<qenInventoryUnit> unit = qenInventoryUnit::_instantiateRef();
  unit->setCargoType(this);
  unit->setCount(count);
  return unit;
}

IG_IMPLEMENT_CLASS(qenInventoryTypeList, GameModel, IG_CONCRETE | IG_ELEMENT(qenInventoryType))
IG_NO_FIELDS(qenInventoryTypeList)

namespace inventoryType {

// Leading blanks, an optional sign and the digits up to the first other character; 0 without
// digits. Large values stop growing rather than overflow.
int32_t readAmount(const std::string& text) {
  size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  int64_t value = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
    value = std::min<int64_t>(value * 10 + (text[at] - '0'), INT32_MAX);
  }
  return static_cast<int32_t>(negative ? -value : value);
}

}  // namespace inventoryType

void qenInventoryType::parseInventory(const char* text, qenInventoryUnitList* list, const char* ownerName) {
  if (text == nullptr) return;
  const std::string all(text);
  const char* owner = ownerName ? ownerName : "";
  const bool makeUnits = g_pObjectManager != nullptr && g_pObjectManager->isServer() && list != nullptr;
  size_t start = 0;
  while (start < all.size()) {
    const size_t bar = all.find('|', start);
    const std::string entry = all.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    if (entry.empty()) break;
    start = bar == std::string::npos ? all.size() : bar + 1;
    const size_t comma = entry.find(',');
    int32_t amount = 1;
    if (comma == std::string::npos) {
      NETBASE_LOG(LogSevWarning, Log::ShipInitialization,
                  "couldn't find amount for outfitting %s for %s setting to one", entry.c_str(), owner);
    } else {
      amount = inventoryType::readAmount(entry.substr(comma + 1));
    }
    if (!makeUnits) continue;
    const std::string key = entry.substr(0, comma);
    qenInventoryType* type = qenInventoryType::dynamicCast(qenSharedObject::getObjectFromKey(key.c_str()));
    if (type == nullptr) {
      NETBASE_LOG(LogSevError, Log::ShipInitialization, "couldn't find outfitting %s for %s", key.c_str(), owner);
      continue;
    }
    igSmartPointer<qenInventoryUnit> unit = type->createUnit(amount, 1);
    if (unit) list->append(unit.get());
  }
}

}  // namespace Zez::Qen
