#include "GameModel/skills/modifiers/qenAttributeManager.h"

#include <cmath>
#include <cstdlib>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "GameModel/character/avatar/qenAvatar.h"
#include "GameModel/character/avatar/qenMotionConstants.h"
#include "GameModel/character/qenAdvancement.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/ports/factions/qenFactionManager.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/combat/qenDamageSummary.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "GameModel/ships/combatant/qenGarage.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/skills/modifiers/qenModifierParams.h"
#include "ModelBase/config/qenEconomyConfig.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace attributeManager {
constexpr float kZeroTolerance = 5e-7f;

bool sameName(const char* a, const char* b) { return qplat::_stricmp(a ? a : "", b ? b : "") == 0; }

// Inserts keeping the list sorted by decreasing magnitude; equal magnitudes keep arrival order.
void insertByMagnitude(igFloatList* list, float amount) {
  int32_t at = 0;
  while (at < list->getCount() && std::fabs(list->get(at)) >= std::fabs(amount)) ++at;
  list->insert(at, amount);
}

// Sum of exp(-(i*i)/d) * element i, each step rounded to single precision.
float diminishedSum(const igFloatList* list, float d) {
  float sum = 0.0f;
  for (int32_t i = 0; i < list->getCount(); ++i) {
    const float exponent = -static_cast<float>(i * i) / d;
    const float weight = std::exp(exponent);
    sum = sum + weight * list->get(i);
  }
  return sum;
}

const char* sourceName(qenAttributeMapEntry::ATTRIBUTE_SOURCE source) {
  const char* name = qenAttributeMapEntry::getATTRIBUTE_SOURCEMetaEnum()->getEnumName(source);
  return name ? name : "";
}

// A float array counts as numeric too: its elements are numbers.
bool isNumeric(const igMetaField* field) { return isNumberField(field) || isNumberArray(field); }
}  // namespace attributeManager

// --- stacking categories ------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenStackingCategory, GameModel, IG_ABSTRACT)
void qenStackingCategory::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(categoryName);
  IG_F(categoryId).def(-1);
}

void qenStackingCategory::addResult(qenAttributeStack* stack, float* absoluteSum, float* relativeSum) const {
  *absoluteSum += stack->value(true);
  *relativeSum += stack->value(false);
}

IG_IMPLEMENT_CLASS(qenUnlimitedStackingCategory, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenUnlimitedStackingCategory)

void qenUnlimitedStackingCategory::append(qenAttributeStack* stack, float amount, bool absolute) const {
  ++stack->count(absolute);
  stack->value(absolute) += amount;
}

IG_IMPLEMENT_CLASS(qenGreatestStackingCategory, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenGreatestStackingCategory)

void qenGreatestStackingCategory::append(qenAttributeStack* stack, float amount, bool absolute) const {
  ++stack->count(absolute);
  float& slot = stack->value(absolute);
  if (slot != 0.0f && amount != 0.0f && ((slot > 0.0f) != (amount > 0.0f))) {
    NETBASE_LOG(LogSevAssert, Log::Characteristics,
                "You cannot mix positive and negative stacking in greatest stacking categories like %s",
                getCategoryName());
  }
  if (std::fabs(amount) > std::fabs(slot)) slot = amount;
}

IG_IMPLEMENT_CLASS(qenAccumulatedStackingCategory, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenAccumulatedStackingCategory)

void qenAccumulatedStackingCategory::addResult(qenAttributeStack* stack, float* absoluteSum, float* relativeSum) const {
  // Reported without changing the stack, so that asking twice gives the same result.
  for (bool absolute : {true, false}) {
    float value = stack->value(absolute);
    if (stack->count(absolute) > 1) value += static_cast<float>(stack->count(absolute) - 1);
    *(absolute ? absoluteSum : relativeSum) += value;
  }
}

IG_IMPLEMENT_CLASS(qenDiminishingStackingCategory, GameModel, IG_CONCRETE)
void qenDiminishingStackingCategory::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(diminishingModifier).def(1.0f);
}

void qenDiminishingStackingCategory::append(qenAttributeStack* stack, float amount, bool absolute) const {
  attributeManager::insertByMagnitude(amount > 0.0f ? stack->sortedPositive(absolute) : stack->sortedNegative(absolute),
                                      amount);
  ++stack->count(absolute);
  const float negative = attributeManager::diminishedSum(stack->sortedNegative(absolute), _diminishingModifier);
  const float positive = attributeManager::diminishedSum(stack->sortedPositive(absolute), _diminishingModifier);
  stack->value(absolute) = negative + positive;
}

IG_IMPLEMENT_CLASS(qenStackingCategoryList, GameModel, IG_CONCRETE, IG_DEPENDS(qenStackingCategory))
IG_NO_FIELDS(qenStackingCategoryList)

// --- stacks -------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenAttributeStack, GameModel, IG_CONCRETE)
void qenAttributeStack::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(valueAbsolute).def(0.0f);
  IG_F(valueRelative).def(0.0f);
  IG_F(countAbsolute).def(0);
  IG_F(countRelative).def(0);
  IG_F(sortedAbsoluteNegative).construct();
  IG_F(sortedAbsolutePositive).construct();
  IG_F(sortedRelativeNegative).construct();
  IG_F(sortedRelativePositive).construct();
}

void qenAttributeStack::reset() {
  _valueAbsolute = _valueRelative = 0.0f;
  _countAbsolute = _countRelative = 0;
  for (igFloatList* list : {_sortedAbsoluteNegative.get(), _sortedAbsolutePositive.get(), _sortedRelativeNegative.get(),
                            _sortedRelativePositive.get()}) {
    if (list != nullptr) list->removeAll();
  }
}

IG_IMPLEMENT_CLASS(qenAttributeStackList, GameModel, IG_CONCRETE, IG_DEPENDS(qenAttributeStack))
IG_NO_FIELDS(qenAttributeStackList)

// --- balanced objects ---------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenAttributeBalancedObject, GameModel, IG_CONCRETE)
void qenAttributeBalancedObject::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(characteristicModsRel).def(0.0f);
  IG_F(characteristicModsAbs).def(0.0f);
}

float qenAttributeBalancedObject::calcLevelPoints(float amount, bool absolute,
                                                  qenEnums::EQUIP_LOCATION location) const {
  const int size = static_cast<int>(qenEnums::mapEquipLocationToOutfitSize(location));
  if (size < 0 || size >= 6) return 0.0f;
  return amount * (absolute ? _characteristicModsAbs[size] : _characteristicModsRel[size]);
}

// --- attributes ---------------------------------------------------------------------------------

igMetaEnum* qenAttributeMapEntry::getATTRIBUTE_SOURCEMetaEnum() {
  static const int32_t values[] = {AS_SHIP_CONSTANTS_BASE_MOTION,
                                   AS_SHIP_CONSTANTS_DYN_MOTION,
                                   AS_SHIP_CONSTANTS_BASE_SAILINGMAP,
                                   AS_SHIP_CONSTANTS_DYN_SAILINGMAP,
                                   AS_SHIP_CONSTANTS_BASE_COMBAT,
                                   AS_SHIP_CONSTANTS_DYN_COMBAT,
                                   AS_AVATAR_CONSTANTS_BASE_COMBAT,
                                   AS_AVATAR_CONSTANTS_DYN_COMBAT,
                                   AS_CHARACTER,
                                   AS_DAMAGE_SUMMARY,
                                   AS_GARAGE,
                                   AS_SHIP_CONFIG,
                                   AS_COMBAT_CONFIG,
                                   AS_ECONOMY_CONFIG,
                                   AS_FACTION_CONFIG,
                                   AS_ADVANCEMENT_CONFIG,
                                   ATTRIBUTE_SOURCE_MAX};
  static igMetaEnum* const metaEnum = qenEnums::createMetaEnumFromList(
      "ATTRIBUTE_SOURCE",
      "AS_SHIP_CONSTANTS_BASE_MOTION, AS_SHIP_CONSTANTS_DYN_MOTION, AS_SHIP_CONSTANTS_BASE_SAILINGMAP, "
      "AS_SHIP_CONSTANTS_DYN_SAILINGMAP, AS_SHIP_CONSTANTS_BASE_COMBAT, AS_SHIP_CONSTANTS_DYN_COMBAT, "
      "AS_AVATAR_CONSTANTS_BASE_COMBAT, AS_AVATAR_CONSTANTS_DYN_COMBAT, AS_CHARACTER, AS_DAMAGE_SUMMARY, AS_GARAGE, "
      "AS_SHIP_CONFIG, AS_COMBAT_CONFIG, AS_ECONOMY_CONFIG, AS_FACTION_CONFIG, AS_ADVANCEMENT_CONFIG, "
      "ATTRIBUTE_SOURCE_MAX",
      values, 17);
  return metaEnum;
}

igMetaEnum* qenAttributeMapEntry::getCONVERT_TYPEMetaEnum() {
  static const int32_t values[] = {CONVERT_NONE, CONVERT_KNOTS_TO_CMS, CONVERT_METERS_TO_CM,
                                   CONVERT_DEGREES_TO_RADIANS};
  static igMetaEnum* const metaEnum = qenEnums::createMetaEnumFromList(
      "CONVERT_TYPE", "CONVERT_NONE, CONVERT_KNOTS_TO_CMS, CONVERT_METERS_TO_CM, CONVERT_DEGREES_TO_RADIANS", values,
      4);
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenAttributeMapEntry, GameModel, IG_CONCRETE, IG_DEPENDS(qenAttributeStackList))
void qenAttributeMapEntry::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(attributeId).def(-1);
  IG_F(sourceObjectType).def(AS_SHIP_CONSTANTS_BASE_MOTION);
  IG_F(sourceFieldName);
  IG_F(destObjectType).def(AS_SHIP_CONSTANTS_BASE_MOTION);
  IG_F(destFieldName);
  IG_F(convertType).def(CONVERT_NONE);
  IG_F(bestMultiplier).def(1.1f);
  IG_F(worstMultiplier).def(0.9f);
  IG_F(absoluteMin).def(0.0f);
  IG_F(absoluteMax).def(0.0f);
  IG_F(absoluteMinWorld).def(0.0f);
  IG_F(absoluteMaxWorld).def(0.0f);
  IG_F(warnOnInoperativeRelativeMod).def(true);
  // Bound at load from the names; never written to a file.
  IG_F(sourceField).transient();
  IG_F(destField).transient();
  IG_F(stacks).construct().transient();
}

float qenAttributeMapEntry::convert(float value) const {
  switch (_convertType) {
    case CONVERT_KNOTS_TO_CMS:
      return value * 51.4444f;
    case CONVERT_METERS_TO_CM:
      return value * 100.0f;
    case CONVERT_DEGREES_TO_RADIANS:
      return value * 0.017453292f;
    default:
      return value;
  }
}

float qenAttributeMapEntry::unconvert(float value) const {
  switch (_convertType) {
    case CONVERT_KNOTS_TO_CMS:
      return value * 0.01943846f;
    case CONVERT_METERS_TO_CM:
      return value / 100.0f;
    case CONVERT_DEGREES_TO_RADIANS:
      return value * 57.29578f;
    default:
      return value;
  }
}

bool qenAttributeMapEntry::init(int categoryCount) {
  _stacks->removeAll();
  _stacks->setCount(categoryCount);
  const char* name = getNameText();
  igMetaObject* sourceClass = getApplyMetaObject(_sourceObjectType);
  if (sourceClass == nullptr) {
    NETBASE_LOG(LogSevError, Log::Characteristics, "Unable to find source meta object for attribute %s", name);
    return false;
  }
  _sourceField = sourceClass->getMetaField(getSourceFieldName());
  if (!_sourceField) {
    NETBASE_LOG(LogSevError, Log::Characteristics, "Unable to find source meta field for attribute %s: %s", name,
                getSourceFieldName());
    return false;
  }
  if (!attributeManager::isNumeric(_sourceField.get())) {
    NETBASE_LOG(LogSevError, Log::Characteristics, "Source field %s is not a numeric field for attribute",
                getSourceFieldName());
    return false;
  }
  igMetaObject* destClass = getApplyMetaObject(_destObjectType);
  if (destClass == nullptr) {
    NETBASE_LOG(LogSevError, Log::Characteristics, "Unable to find dest meta object for attribute %s", name);
    return false;
  }
  _destField = destClass->getMetaField(getDestFieldName());
  if (!_destField) {
    NETBASE_LOG(LogSevError, Log::Characteristics, "Unable to find dest meta field for attribute %s: %s", name,
                getDestFieldName());
    return false;
  }
  if (!attributeManager::isNumeric(_destField.get())) {
    NETBASE_LOG(LogSevError, Log::Characteristics, "Dest field %s is not a numeric field for attribute",
                getDestFieldName());
    return false;
  }
  _absoluteMinWorld = convert(_absoluteMin);
  _absoluteMaxWorld = convert(_absoluteMax);
  return true;
}

float qenAttributeMapEntry::getBaseValueHelper(igObject* object) const {
  return static_cast<float>(getFloatVal(_sourceField.get(), object, 0));
}

bool qenAttributeMapEntry::setFinalValueHelper(igObject* object, float value) const {
  setVal(_destField.get(), object, 0, value);
  return true;
}

void qenAttributeMapEntry::append(const qenStackingCategory* category, float amount, bool absolute) {
  if (category == nullptr) return;
  const int32_t slot = category->getCategoryId();
  if (slot < 0) return;
  qenAttributeStack* stack = _stacks->get(slot);
  if (stack == nullptr) {
    igSmartPointer<qenAttributeStack> made = qenAttributeStack::_instantiateRef();
    // A stack is kept only in a slot the list has; otherwise it serves this one modifier.
    if (slot < _stacks->getCount()) _stacks->set(slot, made.get());
    category->append(made.get(), amount, absolute);
    return;
  }
  category->append(stack, amount, absolute);
}

float qenAttributeMapEntry::compute(float base) const {
  float absoluteSum = 0.0f;
  float relativeSum = 0.0f;
  qenAttributeManager* manager = qenAttributeManager::getInstance();
  const int categories = manager != nullptr ? manager->getStackingCategoryCount() : 0;
  for (int i = 0; i < categories; ++i) {
    qenAttributeStack* stack = _stacks->get(i);
    if (stack != nullptr) manager->getStackingCategory(i)->addResult(stack, &absoluteSum, &relativeSum);
  }
  if (_warnOnInoperativeRelativeMod && std::fabs(base) <= attributeManager::kZeroTolerance &&
      std::fabs(relativeSum) > attributeManager::kZeroTolerance) {
    NETBASE_LOG(LogSevWarning, Log::Characteristics,
                "Attribute %s (final relative %f) used relative to base value 0.  No effect.", getNameText(),
                static_cast<double>(relativeSum));
  }
  const float maxRelative = manager != nullptr ? manager->getMaxRelative() : 20.0f;
  if (relativeSum > maxRelative) relativeSum = maxRelative;
  if (relativeSum < -maxRelative) relativeSum = -maxRelative;
  const float multiplier = relativeSum < 0.0f ? _worstMultiplier : _bestMultiplier;
  const float scaled = base * (multiplier - 1.0f) * std::fabs(relativeSum) / maxRelative;
  float value = convert(absoluteSum) + base + scaled;
  if (value > _absoluteMaxWorld) {
    NETBASE_LOG(LogSevInfo, Log::Characteristics,
                "Value %f for attribute %s is greater than max of %f with %.0f relative and %f absolute",
                static_cast<double>(unconvert(value)), getNameText(), static_cast<double>(_absoluteMax),
                static_cast<double>(relativeSum), static_cast<double>(absoluteSum));
    value = _absoluteMaxWorld;
  }
  if (value < _absoluteMinWorld) {
    NETBASE_LOG(LogSevInfo, Log::Characteristics,
                "Value %f for attribute %s is less than min of %f with %.0f relative and %f absolute",
                static_cast<double>(unconvert(value)), getNameText(), static_cast<double>(_absoluteMin),
                static_cast<double>(relativeSum), static_cast<double>(absoluteSum));
    value = _absoluteMinWorld;
  }
  return value;
}

float qenAttributeMapEntry::getBaseValue(qenModifierParams* params) const {
  igObject* source = params != nullptr ? params->getObject(_sourceObjectType) : nullptr;
  if (source == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Characteristics, "Unable to find source object type %s in getBaseValue",
                attributeManager::sourceName(_sourceObjectType));
    return _absoluteMinWorld;
  }
  return getBaseValueHelper(source);
}

void qenAttributeMapEntry::setFinalValue(qenModifierParams* params, float value) const {
  igObject* dest = params != nullptr ? params->getObject(_destObjectType) : nullptr;
  if (dest == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Characteristics, "Unable to find dest object type %s in setFinalValue",
                attributeManager::sourceName(_destObjectType));
    return;
  }
  if (setFinalValueHelper(dest, value)) params->dirtyObject(_destObjectType);
}

void qenAttributeMapEntry::setToFinal(qenModifierParams* params) const {
  if (params == nullptr || params->getObject(_sourceObjectType) == nullptr ||
      params->getObject(_destObjectType) == nullptr) {
    return;
  }
  setFinalValue(params, compute(getBaseValue(params)));
}

void qenAttributeMapEntry::reset() {
  for (int32_t i = 0; i < _stacks->getCount(); ++i) {
    if (qenAttributeStack* stack = _stacks->get(i)) stack->reset();
  }
}

igMetaObject* qenAttributeMapEntry::getApplyMetaObject(ATTRIBUTE_SOURCE source) {
  switch (source) {
    case AS_SHIP_CONSTANTS_BASE_MOTION:
    case AS_SHIP_CONSTANTS_DYN_MOTION:
    case AS_SHIP_CONSTANTS_BASE_SAILINGMAP:
    case AS_SHIP_CONSTANTS_DYN_SAILINGMAP:
      return qenDynamicMotionConstants::getClassMetaSafe();
    case AS_SHIP_CONSTANTS_BASE_COMBAT:
    case AS_SHIP_CONSTANTS_DYN_COMBAT:
      return qenDynamicCombatConstants::getClassMetaSafe();
    case AS_AVATAR_CONSTANTS_BASE_COMBAT:
    case AS_AVATAR_CONSTANTS_DYN_COMBAT:
      return qenDynamicAvatarCombatConstants::getClassMetaSafe();
    case AS_CHARACTER:
      return qenCharacter::getClassMetaSafe();
    case AS_DAMAGE_SUMMARY:
      return qenDamageSummary::getClassMetaSafe();
    case AS_GARAGE:
      return qenGarage::getClassMetaSafe();
    case AS_SHIP_CONFIG:
      return qenShipConfiguration::getClassMetaSafe();
    case AS_COMBAT_CONFIG:
      return qenCombatConfig::getClassMetaSafe();
    case AS_ECONOMY_CONFIG:
      return qenEconomyConfig::getClassMetaSafe();
    case AS_FACTION_CONFIG:
      return qenFactionManagerConfig::getClassMetaSafe();
    case AS_ADVANCEMENT_CONFIG:
      return qenAdvancementManagerConfig::getClassMetaSafe();
    default:
      break;
  }
  NETBASE_LOG(LogSevAssert, Log::Characteristics, "Unknown attribute source");
  return nullptr;
}

igObject* qenAttributeMapEntry::getApplyObject(ATTRIBUTE_SOURCE source, qenRuleParameters* parameters) {
  qenMyCombatantConstants* mine = nullptr;
  qenCombatantView* view = parameters != nullptr ? parameters->getControlledCombatantView() : nullptr;
  if (view != nullptr) mine = view->getMyCombatantConstants();
  qenShipTypeConstants* shared = mine != nullptr ? mine->getSharedConstants() : nullptr;
  qenAvatar* avatar = parameters != nullptr ? qenAvatar::dynamicCast(parameters->getControlledObj()) : nullptr;
  qenCharacter* character = parameters != nullptr ? parameters->getCharacter() : nullptr;
  switch (source) {
    case AS_SHIP_CONSTANTS_BASE_MOTION:
      return shared ? shared->getDynamicMotionConstants() : nullptr;
    case AS_SHIP_CONSTANTS_DYN_MOTION:
      return mine ? mine->getMyZoneConsts() : nullptr;
    case AS_SHIP_CONSTANTS_BASE_SAILINGMAP:
      return shared ? shared->getDynamicSailingMapMotionConstants() : nullptr;
    case AS_SHIP_CONSTANTS_DYN_SAILINGMAP:
      return mine ? mine->getMySailingMapConsts() : nullptr;
    case AS_SHIP_CONSTANTS_BASE_COMBAT:
      return shared ? shared->getDynamicCombatConstants() : nullptr;
    case AS_SHIP_CONSTANTS_DYN_COMBAT:
      return mine ? mine->getCombatConsts() : nullptr;
    case AS_AVATAR_CONSTANTS_BASE_COMBAT:
      return avatar ? avatar->getBaseDynamicConstants() : nullptr;
    case AS_AVATAR_CONSTANTS_DYN_COMBAT:
      return avatar ? avatar->getCombatConstants() : nullptr;
    case AS_CHARACTER:
      return character;
    case AS_DAMAGE_SUMMARY: {
      qenControlledZoneObject* controlled = parameters != nullptr ? parameters->getControlledObj() : nullptr;
      return controlled ? controlled->getDamageSummary() : nullptr;
    }
    case AS_GARAGE:
      return character ? character->getGarage() : nullptr;
    case AS_SHIP_CONFIG:
      return g_pShipConfig.get();
    case AS_COMBAT_CONFIG:
      return g_pCombatConfig.get();
    case AS_ECONOMY_CONFIG:
      return qenEconomyConfig::getInstanceNonConst();
    case AS_FACTION_CONFIG:
      return qenFactionManager::sm_manager ? qenFactionManager::sm_manager->_config.get() : nullptr;
    case AS_ADVANCEMENT_CONFIG:
      return qenAdvancementManager::sm_instance ? qenAdvancementManager::sm_instance->_config.get() : nullptr;
    default:
      break;
  }
  NETBASE_LOG(LogSevAssert, Log::Characteristics, "Unknown attribute source");
  return nullptr;
}

// --- typed attributes ---------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenFloatAttributeMapEntry, GameModel, IG_CONCRETE)
void qenFloatAttributeMapEntry::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sourceFloatField).transient();
  IG_F(destFloatField).transient();
}

bool qenFloatAttributeMapEntry::init(int categoryCount) {
  if (!qenAttributeMapEntry::init(categoryCount)) return false;
  _sourceFloatField = igFloatMetaField::dynamicCast(getSourceField());
  if (!_sourceFloatField) {
    NETBASE_LOG(LogSevError, Log::Characteristics,
                "Source field %s for attribute %s must be igFloatMetaField to use the float type", getSourceFieldName(),
                getNameText());
    return false;
  }
  _destFloatField = igFloatMetaField::dynamicCast(getDestField());
  if (!_destFloatField) {
    NETBASE_LOG(LogSevError, Log::Characteristics,
                "dest field %s for attribute %s must be igFloatMetaField to use the float type", getDestFieldName(),
                getNameText());
    return false;
  }
  return true;
}

float qenFloatAttributeMapEntry::getBaseValueHelper(igObject* object) const { return _sourceFloatField->get(object); }

bool qenFloatAttributeMapEntry::setFinalValueHelper(igObject* object, float value) const {
  if (_destFloatField->get(object) == value) return false;
  _destFloatField->set(object, value);
  return true;
}

IG_IMPLEMENT_CLASS(qenIntAttributeMapEntry, GameModel, IG_CONCRETE)
void qenIntAttributeMapEntry::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sourceIntField).transient();
  IG_F(destIntField).transient();
}

bool qenIntAttributeMapEntry::init(int categoryCount) {
  if (!qenAttributeMapEntry::init(categoryCount)) return false;
  _sourceIntField = igIntMetaField::dynamicCast(getSourceField());
  if (!_sourceIntField) {
    NETBASE_LOG(LogSevError, Log::Characteristics,
                "Source field %s for attribute %s must be igIntMetaField to use the int type", getSourceFieldName(),
                getNameText());
    return false;
  }
  _destIntField = igIntMetaField::dynamicCast(getDestField());
  if (!_destIntField) {
    NETBASE_LOG(LogSevError, Log::Characteristics,
                "dest field %s for attribute %s must be igIntMetaField to use the int type", getDestFieldName(),
                getNameText());
    return false;
  }
  return true;
}

float qenIntAttributeMapEntry::getBaseValueHelper(igObject* object) const {
  return static_cast<float>(_sourceIntField->get(object));
}

bool qenIntAttributeMapEntry::setFinalValueHelper(igObject* object, float value) const {
  // Out-of-range floats would make the conversion undefined; the int's own limits hold them.
  double clamped = static_cast<double>(value);
  if (!(clamped >= -2147483648.0)) clamped = -2147483648.0;
  if (clamped > 2147483647.0) clamped = 2147483647.0;
  const int32_t truncated = static_cast<int32_t>(clamped);
  if (_destIntField->get(object) == truncated) return false;
  _destIntField->set(object, truncated);
  return true;
}

IG_IMPLEMENT_CLASS(qenArrayAttributeMapEntry, GameModel, IG_CONCRETE)
void qenArrayAttributeMapEntry::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sourceFieldIndex).def(0);
  IG_F(destFieldIndex).def(0);
  IG_F(sourceFloatArrayField).transient();
  IG_F(destFloatArrayField).transient();
}

bool qenArrayAttributeMapEntry::init(int categoryCount) {
  if (!qenAttributeMapEntry::init(categoryCount)) return false;
  _sourceFloatArrayField = igFloatArrayMetaField::dynamicCast(getSourceField());
  if (!_sourceFloatArrayField) {
    NETBASE_LOG(LogSevError, Log::Characteristics,
                "Source field %s for attribute %s must be igFloatArrayMetaField to use the array type",
                getSourceFieldName(), getNameText());
    return false;
  }
  _destFloatArrayField = igFloatArrayMetaField::dynamicCast(getDestField());
  if (!_destFloatArrayField) {
    NETBASE_LOG(LogSevError, Log::Characteristics,
                "dest field %s for attribute %s must be igFloatArrayMetaField to use the array type",
                getDestFieldName(), getNameText());
    return false;
  }
  if (_sourceFieldIndex < 0 || _sourceFieldIndex >= getArraySize(_sourceFloatArrayField.get())) {
    NETBASE_LOG(LogSevError, Log::Characteristics, "source field %s index %d for attribute %s is out of bounds",
                getSourceFieldName(), _sourceFieldIndex, getNameText());
    return false;
  }
  if (_destFieldIndex < 0 || _destFieldIndex >= getArraySize(_destFloatArrayField.get())) {
    NETBASE_LOG(LogSevError, Log::Characteristics, "dest field %s index %d for attribute %s is out of bounds",
                getDestFieldName(), _destFieldIndex, getNameText());
    return false;
  }
  return true;
}

float qenArrayAttributeMapEntry::getBaseValueHelper(igObject* object) const {
  return _sourceFloatArrayField->get(object, _sourceFieldIndex);
}

bool qenArrayAttributeMapEntry::setFinalValueHelper(igObject* object, float value) const {
  if (_destFloatArrayField->get(object, _destFieldIndex) == value) return false;
  _destFloatArrayField->set(object, _destFieldIndex, value);
  return true;
}

IG_IMPLEMENT_CLASS(qenAttributeMapEntryList, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenAttributeMapEntry, qenFloatAttributeMapEntry, qenIntAttributeMapEntry,
                              qenArrayAttributeMapEntry))
IG_NO_FIELDS(qenAttributeMapEntryList)

// --- groups -------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenAttributeGroup, GameModel, IG_CONCRETE, IG_DEPENDS(igStringRefList, qenAttributeMapEntryList))
void qenAttributeGroup::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(attributeNames).construct();
  // Filled from the names at load.
  IG_F(attributes).construct();
}

bool qenAttributeGroup::init() {
  if (!_attributeNames || _attributeNames->getCount() == 0) {
    NETBASE_LOG(LogSevError, Log::Characteristics,
                "All attribute groups must contain at least one attribute %s does not", getNameText());
    return false;
  }
  qenAttributeManager* manager = qenAttributeManager::getInstance();
  // Members come from the names only, never from a list written into the file.
  _attributes->removeAll();
  bool ok = true;
  for (int32_t i = 0; i < _attributeNames->getCount(); ++i) {
    const char* name = _attributeNames->get(i);
    qenAttributeMapEntry* attribute = manager != nullptr ? manager->findAttribute(name) : nullptr;
    if (attribute == nullptr) {
      NETBASE_LOG(LogSevError, Log::Characteristics, "Unable to find attribute %s in group %s ", name ? name : "",
                  getNameText());
      ok = false;
      continue;
    }
    _attributes->append(attribute);
  }
  return ok;
}

IG_IMPLEMENT_CLASS(qenAttributeGroupList, GameModel, IG_CONCRETE, IG_DEPENDS(qenAttributeGroup))
IG_NO_FIELDS(qenAttributeGroupList)

// --- manager ------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenAttributeManager, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenStackingCategoryList, qenAttributeMapEntryList, qenAttributeGroupList,
                              qenModifierParams, qenUnlimitedStackingCategory, qenGreatestStackingCategory,
                              qenAccumulatedStackingCategory, qenDiminishingStackingCategory))
void qenAttributeManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(stackingCategories).construct();
  IG_F(attributes).construct();
  IG_F(modifierParams);
  IG_F(groups).construct();
  IG_F(maxRelative).def(20.0f);
  IG_F(weightMods).def(0.0f);
  IG_F(freqMods).def(0.0f);
  IG_F(slotTypeMods).def(0.0f);
  IG_F(specializationFactor).def(1.5f);
  IG_F(sizeToLevelOffset).def(0.0f);
}

qenStackingCategory* qenAttributeManager::findStackingCategory(const char* name) const {
  for (int32_t i = 0; i < _stackingCategories->getCount(); ++i) {
    qenStackingCategory* category = _stackingCategories->get(i);
    if (category != nullptr && attributeManager::sameName(category->getCategoryName(), name)) return category;
  }
  return nullptr;
}

qenAttributeMapEntry* qenAttributeManager::findAttribute(const char* name) const {
  for (int32_t i = 0; i < _attributes->getCount(); ++i) {
    qenAttributeMapEntry* attribute = _attributes->get(i);
    if (attribute != nullptr && attributeManager::sameName(attribute->getNameText(), name)) return attribute;
  }
  return nullptr;
}

qenAttributeGroup* qenAttributeManager::findAttributeGroup(const char* name) const {
  for (int32_t i = 0; i < _groups->getCount(); ++i) {
    qenAttributeGroup* group = _groups->get(i);
    if (group != nullptr && attributeManager::sameName(group->getNameText(), name)) return group;
  }
  return nullptr;
}

bool qenAttributeManager::initAttributeMapEntries() {
  bool failed = false;
  const int categories = getStackingCategoryCount();
  for (int32_t i = 0; i < _attributes->getCount(); ++i) {
    qenAttributeMapEntry* attribute = _attributes->get(i);
    if (attribute == nullptr) {
      failed = true;
      continue;
    }
    if (!attribute->init(categories)) {
      NETBASE_LOG(LogSevError, Log::Characteristics, "Unable to init attribute %s", attribute->getNameText());
      failed = true;
    }
    attribute->setAttributeId(i);
  }
  return failed;
}

void qenAttributeManager::resetAttributes() {
  for (int32_t i = 0; i < _attributes->getCount(); ++i) {
    if (qenAttributeMapEntry* attribute = _attributes->get(i)) attribute->reset();
  }
}

void qenAttributeManager::applyAttributes(qenModifierParams* params) {
  for (int32_t i = 0; i < _attributes->getCount(); ++i) {
    if (qenAttributeMapEntry* attribute = _attributes->get(i)) attribute->setToFinal(params);
  }
}

// --- nugget -------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenAttributeNugget, GameModel, IG_CONCRETE, IG_DEPENDS(qenAttributeManager))
void qenAttributeNugget::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(manager);
}

bool qenAttributeNugget::initManager(qenAttributeManager* manager) {
  _manager = manager;
  qenAttributeManager::setInstance(manager);
  if (manager == nullptr) {
    NETBASE_LOG(LogSevFatal, Log::Characteristics, "Unable to read attribute manager");
    return false;
  }
  bool failed = manager->initAttributeMapEntries();
  // _maxRelative divides every relative bonus: a value of 0 or below cannot be used.
  if (!(manager->getMaxRelative() > 0.0f)) {
    NETBASE_LOG(LogSevError, Log::Characteristics, "maxRelative must be positive, not %f",
                static_cast<double>(manager->getMaxRelative()));
    failed = true;
  }
  for (int32_t i = 0; i < manager->getStackingCategoryCount(); ++i) {
    if (qenStackingCategory* category = manager->getStackingCategory(i)) {
      category->setCategoryId(i);
    } else {
      failed = true;
    }
  }
  for (int32_t i = 0; i < manager->getAttributeGroupCount(); ++i) {
    qenAttributeGroup* group = manager->getAttributeGroup(i);
    if (group == nullptr || !group->init()) failed = true;
  }
  if (failed) {
    NETBASE_LOG(LogSevFatal, Log::Characteristics, "Unable to init attributes");
    _manager = nullptr;
    return false;
  }
  return true;
}

bool qenAttributeNugget::buildNuggetFromXML(igRegistry*) {
  igSmartPointer<igObject> read =
      readObjectFromXML(GetRemoteFullPath("data\\modifications\\characteristics.xml").c_str(), false);
  return initManager(qenAttributeManager::dynamicCast(read.get()));
}

bool qenAttributeNugget::initFromNugget(igRegistry*) {
  qenAttributeManager::setInstance(_manager.get());
  return _manager && !_manager->initAttributeMapEntries();
}

void qenAttributeNugget::cleanup() { qenAttributeManager::cleanup(); }

}  // namespace Zez::Qen
