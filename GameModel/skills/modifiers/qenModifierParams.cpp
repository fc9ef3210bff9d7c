#include "GameModel/skills/modifiers/qenModifierParams.h"

#include "GameModel/character/qenAdvancement.h"
#include "GameModel/ports/factions/qenFactionManager.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "GameModel/skills/modifiers/qenAttributeManager.h"
#include "GameModel/skills/modifiers/qenModifier.h"
#include "ModelBase/config/qenEconomyConfig.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenModifierParams, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenModifierParams)

void qenModifierParams::setObject(int32_t source, igObject* object) {
  if (source < 0 || source >= kSourceCount) return;
  _object[source] = object;
  _sharedObject[source] = qenSharedObject::dynamicCast(object);
}

igObject* qenModifierParams::getObject(int32_t source) const {
  return source >= 0 && source < kSourceCount ? _object[source].get() : nullptr;
}

void qenModifierParams::dirtyObject(int32_t source) const {
  if (source < 0 || source >= kSourceCount) return;
  if (qenSharedObject* object = _sharedObject[source].get()) object->markDirty();
}

void qenModifierParams::buildModifierParams(qenRuleParameters* ruleParameters, qenModifierParams* params) {
  if (params == nullptr) return;
  for (int32_t i = 0; i < kSourceCount; ++i) {
    params->setObject(i, qenAttributeMapEntry::getApplyObject(static_cast<qenAttributeMapEntry::ATTRIBUTE_SOURCE>(i),
                                                              ruleParameters));
  }
}

igSmartPointer<qenModifierParams> qenModifierParams::buildFromRuleParameters(qenRuleParameters* ruleParameters) {
  igSmartPointer<qenModifierParams> params = _instantiateRef();
  buildModifierParams(ruleParameters, params.get());
  return params;
}

void qenModifierParams::applyModifiersToConstants(qenMyCombatantConstants* constants, const char* modifierString,
                                                  const char* categoryName) {
  if (constants == nullptr || modifierString == nullptr || *modifierString == '\0' || categoryName == nullptr ||
      *categoryName == '\0') {
    return;
  }
  qenAttributeManager* manager = qenAttributeManager::getInstance();
  qenStackingCategory* category = manager != nullptr ? manager->findStackingCategory(categoryName) : nullptr;
  if (category == nullptr) {
    NETBASE_LOG(LogSevError, Log::Characteristics, "Unable to find stacking category %s.", categoryName);
    return;
  }
  igSmartPointer<qenModifierList> list = qenModifierList::_instantiateRef();
  list->parseModifierString(modifierString, category);
  igSmartPointer<qenModifierParams> params = _instantiateRef();
  using Entry = qenAttributeMapEntry;
  if (qenShipTypeConstants* shared = constants->getSharedConstants()) {
    params->setObject(Entry::AS_SHIP_CONSTANTS_BASE_MOTION, shared->getDynamicMotionConstants());
    params->setObject(Entry::AS_SHIP_CONSTANTS_BASE_SAILINGMAP, shared->getDynamicSailingMapMotionConstants());
    params->setObject(Entry::AS_SHIP_CONSTANTS_BASE_COMBAT, shared->getDynamicCombatConstants());
  }
  params->setObject(Entry::AS_SHIP_CONSTANTS_DYN_MOTION, constants->getMyZoneConsts());
  params->setObject(Entry::AS_SHIP_CONSTANTS_DYN_SAILINGMAP, constants->getMySailingMapConsts());
  params->setObject(Entry::AS_SHIP_CONSTANTS_DYN_COMBAT, constants->getCombatConsts());
  params->setObject(Entry::AS_SHIP_CONFIG, g_pShipConfig.get());
  params->setObject(Entry::AS_COMBAT_CONFIG, g_pCombatConfig.get());
  params->setObject(Entry::AS_ECONOMY_CONFIG, qenEconomyConfig::getInstanceNonConst());
  params->setObject(Entry::AS_FACTION_CONFIG,
                    qenFactionManager::sm_manager ? qenFactionManager::sm_manager->_config.get() : nullptr);
  params->setObject(Entry::AS_ADVANCEMENT_CONFIG,
                    qenAdvancementManager::sm_instance ? qenAdvancementManager::sm_instance->_config.get() : nullptr);
  list->computeModifiers(params.get());
}

}  // namespace Zez::Qen
