#include "GameModel/rules/qenItemRules.h"

#include <string>

#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/items/economy/qenCharPortPresence.h"
#include "GameModel/items/loot/qenLootBox.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/items/items/qenCargoMessages.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/ships/combatant/qenCombatant.h"
#include "GameModel/ships/combatant/qenGarage.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "GameModel/skills/qenSkillType.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "NetBase/logger/Logger.h"
#include "GameModel/rules/qenRuleText.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

namespace itemRules {

using ruleText::text;
using ruleText::textOf;

const qenCharacter* characterOf(const qenRuleParameters* parameters) {
  return parameters ? parameters->getCharacter() : nullptr;
}

qenInventoryType* typeOfKey(const char* key) {
  return qenInventoryType::dynamicCast(qenSharedObject::getObjectFromKey(key));
}

void appendIfThere(qenContainerList* list, qenContainer* container) {
  if (container != nullptr) list->append(container);
}

// A count entry: a whole decimal number, the empty text being 0; false for anything else.
bool readCount(const char* text, int32_t* count) {
  int value = 0;
  if (!qenString(textOf(text)).asInt(value)) return false;
  *count = value;
  return true;
}

}  // namespace itemRules

igSmartPointer<qenContainerList> gatherItemContainers(const qenCharacter* character, const qenInventoryType* type,
                                                      bool span) {
  igSmartPointer<qenContainerList> list = qenContainerList::_instantiateRef();
  if (character == nullptr) return list;
  itemRules::appendIfThere(list.get(), character->getContainer(type));
  if (!span) return list;
  if (const qenCombatant* ship = character->getCombatant()) itemRules::appendIfThere(list.get(), ship->getInventory());
  if (const qenGarage* garage = character->getGarage()) {
    for (int i = 0; i < garage->getCombatantCount(); ++i)
      if (const qenCombatant* parked = garage->peekCombatant(i))
        itemRules::appendIfThere(list.get(), parked->getInventory());
  }
  if (const qenCharPortPresenceList* presences = character->getPortPresenceList()) {
    for (int i = 0; i < presences->getCount(); ++i)
      if (const qenCharPortPresence* presence = presences->get(i))
        itemRules::appendIfThere(list.get(), presence->getPortStorage());
  }
  return list;
}

// --- owning and fitting ------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqOwnsItem, GameModel, IG_CONCRETE)
void qenReqOwnsItem::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(itemKey);
  IG_F(itemCount).def(1);
  IG_F(itemNameKey).def("NONE");
  IG_F(spanContainers).def(false);
  IG_F(includeEquipped).def(true);
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_PURCHASE);
}

Error qenReqOwnsItem::validate(const qenRuleParameters* parameters) {
  return itemRules::characterOf(parameters) ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

bool qenReqOwnsItem::postObjectsInit() {
  if (const qenInventoryType* type = itemRules::typeOfKey(itemRules::textOf(_itemKey)))
    _itemNameKey = type->getNameKey();
  return true;
}

Error qenReqOwnsItem::testInternal(const qenRuleParameters* parameters) {
  const qenInventoryType* type = itemRules::typeOfKey(itemRules::textOf(_itemKey));
  if (type == nullptr) return ErrorCode::ItemNotOwned;
  const qenCharacter* character = itemRules::characterOf(parameters);
  if (character == nullptr) return ErrorCode::RequirementInvalid;
  igSmartPointer<qenContainerList> containers = gatherItemContainers(character, type, _spanContainers);
  int64_t owned = 0;
  for (int i = 0; i < containers->getCount(); ++i) {
    owned += containers->get(i)->containsItemCount(type, _includeEquipped);
    if (owned >= _itemCount) return ErrorCode::None;
  }
  return ErrorCode::ItemNotOwned;
}

igStringRef qenReqOwnsItem::getDescriptionInternal() {
  return itemRules::text(
      qenString::format("Character owns %i of the item %s", _itemCount, itemRules::textOf(_itemKey)));
}

void qenReqOwnsItem::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  if (description == nullptr) return;
  description->addStringKey("ITEM", itemRules::textOf(_itemNameKey));
  description->addFormattedString("COUNT", "%i", _itemCount);
}

IG_IMPLEMENT_CLASS(qenReqFitItem, GameModel, IG_CONCRETE, IG_DEPENDS(qenInventoryType))
void qenReqFitItem::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(count).def(1);
  IG_F(objectKey);
  IG_F(objectType).transient();
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_PURCHASE);
}

void qenReqFitItem::cacheObjectType() {
  if (!_objectType) _objectType = itemRules::typeOfKey(itemRules::textOf(_objectKey));
}

bool qenReqFitItem::postObjectsInit() {
  cacheObjectType();
  if (_objectType) return true;
  NETBASE_LOG(LogSevError, Log::Inventory, "qenReqFitItem produces invalid cargo type %s",
              itemRules::textOf(_objectKey));
  return false;
}

Error qenReqFitItem::validate(const qenRuleParameters* parameters) {
  cacheObjectType();
  const qenCharacter* character = itemRules::characterOf(parameters);
  if (!_objectType || character == nullptr || character->getContainer(_objectType.get()) == nullptr)
    return ErrorCode::RequirementInvalid;
  return ErrorCode::None;
}

Error qenReqFitItem::testInternal(const qenRuleParameters* parameters) {
  if (Error invalid = validate(parameters); invalid != ErrorCode::None) return invalid;
  const qenContainer* container = parameters->getCharacter()->getContainer(_objectType.get());
  return container->canAddHowMany(_objectType.get()) < _count ? ErrorCode::InsufficientSpace : ErrorCode::None;
}

igStringRef qenReqFitItem::getDescriptionInternal() {
  return itemRules::text(qenString::format("Can fit %d of %s", _count, itemRules::textOf(_objectKey)));
}

void qenReqFitItem::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  if (description == nullptr || !_objectType) return;
  description->addFormattedString("REQCOUNT", "%d", _count);
  description->addStringKey("REQVALUE", _objectType->getNameKey());
}

IG_IMPLEMENT_CLASS(qenReqCargoSpace, GameModel, IG_CONCRETE)
void qenReqCargoSpace::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(personal).def(false);
  IG_F(stackCount).def(1);
  IG_F(weight).def(-1);
}

Error qenReqCargoSpace::testInternal(const qenRuleParameters* parameters) {
  const qenCharacter* character = itemRules::characterOf(parameters);
  if (character == nullptr) return ErrorCode::NoInventory;
  const qenContainer* container = _personal ? character->getPersonalContainer() : character->getMainInventory();
  if (container == nullptr) return ErrorCode::NoInventory;
  if (_stackCount >= 1 && !container->canAddStacks(_stackCount)) return ErrorCode::InsufficientSpace;
  if (_weight < 0 || container->getMaxWeight() < 1.0f) return ErrorCode::None;
  return container->getMaxWeight() - container->getTotalWeight(false) >= static_cast<float>(_weight)
             ? ErrorCode::None
             : ErrorCode::InsufficientSpace;
}

igStringRef qenReqCargoSpace::getDescriptionInternal() {
  return itemRules::text(qenString::format("Must have %d slots / %d lbs free %s cargo space", _stackCount, _weight,
                                           _personal ? "personal" : "ship"));
}

IG_IMPLEMENT_CLASS(qenReqLootBoxEmpty, GameModel, IG_CONCRETE)
void qenReqLootBoxEmpty::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_PURCHASE);
}

Error qenReqLootBoxEmpty::validate(const qenRuleParameters* parameters) {
  return itemRules::characterOf(parameters) ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenReqLootBoxEmpty::testInternal(const qenRuleParameters* parameters) {
  const qenCharacter* character = itemRules::characterOf(parameters);
  const qenLootBox* box = character ? character->getLootBox() : nullptr;
  if (box == nullptr) return ErrorCode::RequirementInvalid;
  return box->isEmpty() ? ErrorCode::None : ErrorCode::Generic;
}

// --- awarding ----------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResItem, GameModel, IG_CONCRETE, IG_DEPENDS(qenInventoryType))
void qenResItem::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(count).def(1);
  IG_F(objectKey);
  IG_F(force).def(false);
  IG_F(intrinsicDescriptionOverride);
  IG_F(objectType).transient();
  IG_F(notifyClient).def(true);
}

void qenResItem::cacheObjectType() {
  if (!_objectType) _objectType = itemRules::typeOfKey(itemRules::textOf(_objectKey));
}

bool qenResItem::postObjectsInit() {
  cacheObjectType();
  if (_objectType) return true;
  NETBASE_LOG(LogSevError, Log::Inventory, "qenResItem produces invalid cargo type %s", itemRules::textOf(_objectKey));
  return false;
}

Error qenResItem::validate(const qenRuleParameters* parameters) {
  cacheObjectType();
  const qenCharacter* character = itemRules::characterOf(parameters);
  if (!_objectType || character == nullptr || character->getContainer(_objectType.get()) == nullptr)
    return ErrorCode::RequirementInvalid;
  return ErrorCode::None;
}

igSmartPointer<qenRequirement> qenResItem::getIntrinsicRequirement() {
  if (_force) return nullptr;
  igSmartPointer<qenReqFitItem> fit = qenReqFitItem::_instantiateRef();
  fit->setObjectKey(itemRules::textOf(_objectKey));
  fit->setCount(_count);
  if (_intrinsicDescriptionOverride.c_str() != nullptr) fit->setDisplayKey(_intrinsicDescriptionOverride.c_str());
  return igSmartPointer<qenRequirement>(fit.get());
}

igStringRef qenResItem::getDescription() {
  return describeWithTail(qenString::format("Awards item %s", itemRules::textOf(_objectKey)));
}

Error qenResItem::apply(qenRuleParameters* parameters) {
  if (Error invalid = validate(parameters); invalid != ErrorCode::None) return invalid;
  qenCharacter* character = parameters->getCharacter();
  qenInventoryType* type = _objectType.get();
  igSmartPointer<qenInventoryUnit> unit = type->createUnit(_count, 1);
  qenContainer* container = character->getContainer(type);
  if (!unit) return ErrorCode::Generic;
  const Error verdict = container->canAddItem(unit.get(), true);
  if (verdict == ErrorCode::AlreadyOwned) {
    NETBASE_LOG(LogSevInfo, Log::Inventory, "Skipping add of %s because one was already owned", type->getName());
    return ErrorCode::None;
  }
  if (verdict != ErrorCode::None && !_force) return verdict;
  if (qenSkillType* skill = qenSkillType::dynamicCast(type)) {
    character->addSkill(skill);
  } else {
    container->addItem(CContainerFlogHelper("result"), unit.get(), unit->getCount());
  }
  igObject* player = parameters->getZonePlayer();
  if (_notifyClient && player != nullptr) {
    igSmartPointer<qenMsgCargoClientEvent> message = qenMsgCargoClientEvent::_instantiateRef();
    message->setPlayer(qenContextObj::dynamicCast(player));  // the zone player is its connection
    message->setCount(_count);
    message->setCargoType(type);
    message->setContainerKey(container->getDisplayNameKey());
    message->setEvent("ItemAwarded");
    qenSendMessage(igSmartPointer<qenMessage>(message.get()));
  }
  return ErrorCode::None;
}

IG_IMPLEMENT_CLASS(qenResItemForce, GameModel, IG_CONCRETE)
void qenResItemForce::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_force", k_force).def(true);
}

// --- consuming ---------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResConsumeItems, GameModel, IG_CONCRETE, IG_DEPENDS(igStringRefList))
void qenResConsumeItems::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(itemKeys).construct();
  IG_F(itemCounts).construct();
  IG_F(spanContainers).def(false);
  IG_F(forceRemove).def(false);
}

Error qenResConsumeItems::validate(const qenRuleParameters* parameters) {
  const int keys = _itemKeys ? _itemKeys->getCount() : 0;
  const int counts = _itemCounts ? _itemCounts->getCount() : 0;
  if (itemRules::characterOf(parameters) == nullptr || keys != counts) return ErrorCode::RequirementInvalid;
  // A count that is no whole number would leave nothing defined to take.
  for (int i = 0; i < counts; ++i) {
    int32_t count = 0;
    if (!itemRules::readCount(_itemCounts->get(i), &count)) return ErrorCode::RequirementInvalid;
  }
  return ErrorCode::None;
}

int32_t qenResConsumeItems::removeItems(const qenRuleParameters* parameters, qenContainer* container,
                                        const qenInventoryType* type, int32_t count) {
  if (container == nullptr) return count;
  igSmartPointer<qenInventoryUnitUnsharedList> units = container->getItems(type);
  for (int i = 0; i < units->getCount() && count != 0; ++i) {
    qenInventoryUnit* unit = units->get(i);
    if (unit->canDestroy(parameters, true) != ErrorCode::None && !_forceRemove) continue;
    const int32_t amount = unit->getCount();
    const int32_t taken = count == -1 || amount < count ? amount : count;
    if (!container->removeItem(CContainerFlogHelper("result"), unit, taken)) continue;
    if (count != -1) count -= taken;
  }
  return count;
}

Error qenResConsumeItems::apply(qenRuleParameters* parameters) {
  if (Error invalid = validate(parameters); invalid != ErrorCode::None) return invalid;
  qenCharacter* character = parameters->getCharacter();
  const qenControlledZoneObject* controlled = parameters->getControlledObj();
  const bool blocked = controlled && qenBlockingEffect::isBlockingEffect(*controlled, "ConsumeConsumables");
  for (int i = 0; i < _itemKeys->getCount(); ++i) {
    const qenInventoryType* type = itemRules::typeOfKey(_itemKeys->get(i));
    if (type == nullptr || (blocked && !type->getAlwaysConsume() && !_forceRemove)) continue;
    int32_t count = 0;
    itemRules::readCount(_itemCounts->get(i), &count);
    igSmartPointer<qenContainerList> containers = gatherItemContainers(character, type, _spanContainers);
    for (int c = 0; c < containers->getCount() && count != 0; ++c)
      count = removeItems(parameters, containers->get(c), type, count);
  }
  character->makeClean(false);
  return ErrorCode::None;
}

igStringRef qenResConsumeItems::getDescription() {
  std::string text = "Consume the following items: ";
  for (int i = 0; _itemKeys && i < _itemKeys->getCount(); ++i) {
    if (i > 0) text += ", ";
    text += itemRules::textOf(_itemKeys->get(i));
  }
  return igStringRef(text.c_str());
}

// --- carried out by servers --------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResLootTable, GameModel, IG_CONCRETE)
void qenResLootTable::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(tableName);
  IG_F(level).def(-1);
  IG_F(combatLevel).def(-1);
  IG_F(groupLoot).def(false);
}

Error qenResLootTable::validate(const qenRuleParameters* parameters) {
  if (itemRules::textOf(_tableName)[0] == '\0') return ErrorCode::Generic;
  if (parameters && parameters->getIsAI()) return ErrorCode::TargetNotPC;
  if (itemRules::characterOf(parameters) == nullptr) return ErrorCode::NoCharacter;
  return ErrorCode::None;
}

igStringRef qenResLootTable::getDescription() {
  return itemRules::text(qenString::format("Awards loot from table %s, level %d, %s, %s, Pri %d",
                                           itemRules::textOf(_tableName), _level, getOwnerOnlyString(),
                                           getStatusString(), _priority));
}

IG_IMPLEMENT_CLASS(qenResAttemptToClaim, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenResAttemptToClaim)

Error qenResAttemptToClaim::validate(const qenRuleParameters* parameters) {
  return parameters && parameters->getControlledObj() ? ErrorCode::None : ErrorCode::NoControlledObject;
}

}  // namespace Zez::Qen
