#include "GameModel/skills/qenSkillType.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "BaseKit/data/qenPackedObject.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenAdvancement.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/rules/qenCompiledResults.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/ships/combat/qenCooldownTracker.h"
#include "GameModel/skills/qenSkillContainer.h"
#include "GameModel/skills/skills/qenSkillRequirements.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "ModelBase/collections/qenSharedPrimitiveList.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace skillType {
bool isSingleTarget(qenEnums::SKILL_TARGET target) {
  return target == qenEnums::TARGET_GROUP_MEMBER || target == qenEnums::TARGET_ALLY ||
         target == qenEnums::TARGET_ENEMY || target == qenEnums::TARGET_DERELICT;
}
bool isAreaTarget(qenEnums::SKILL_TARGET target) {
  return target == qenEnums::TARGET_ALL_GROUP || target == qenEnums::TARGET_ALL_ALLY ||
         target == qenEnums::TARGET_ALL_ENEMY;
}
bool isSet(const igStringRef& text) { return text.c_str() != nullptr && text.c_str()[0] != '\0'; }
}  // namespace skillType

IG_IMPLEMENT_CLASS(qenSkillPointsEntry, GameModel, IG_CONCRETE)
void qenSkillPointsEntry::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(archetype).def(static_cast<qenEnums::ARCHETYPE>(0));
  IG_F(points).def(0);
}

IG_IMPLEMENT_CLASS(qenSkillPointsEntryList, GameModel, IG_CONCRETE, IG_DEPENDS(qenSkillPointsEntry))
IG_NO_FIELDS(qenSkillPointsEntryList)

IG_IMPLEMENT_CLASS(qenSkillType, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenInventoryType, qenSkillPointsEntryList, qenRequirementList, qenResultList,
                              igStringRefList, qenSkillHandler))
void qenSkillType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  // The defaults of an item that is a skill.
  f.redeclare("_priceAvatarSkill", k_priceAvatarSkill).def(0);
  f.redeclare("_priceShipSkill", k_priceShipSkill).def(1);
  f.redeclare("_weightPerUnit", k_weightPerUnit).def(0.0f);
  f.redeclare("_category", k_category).def(qenEnums::SKILL);
  f.redeclare("_maxPerStack", k_maxPerStack).def(1);
  f.redeclare("_autostack", k_autostack).def(false);
  f.redeclare("_tradable", k_tradable).def(false);
  f.redeclare("_canAuction", k_canAuction).def(false);
  f.redeclare("_consumedOnUse", k_consumedOnUse).def(false);
  f.redeclare("_keyTable", k_keyTable).def("skills");
  f.redeclare("_canDestroy", k_canDestroy).def(false);
  f.redeclare("_addToToolbar", k_addToToolbar).def(qenEnums::ACTOR_NONE);
  f.redeclare("_priceGold", k_priceGold).def(0);
  f.redeclare("_priceFaction", k_priceFaction).def(0);
  IG_F(iconName).def("");
  IG_F(toolTip).def("");
  IG_F(prepEmote).def("");
  IG_F(mainEmote).def("");
  IG_F(responseEmote).def("");
  IG_F(prerequisitePointsSpent).construct();
  IG_F(resetTime).def("");
  IG_F(executionTime).def(0.0f);
  IG_F(target).def(qenEnums::TARGET_SELF);
  IG_F(range).def(0.0f);
  IG_F(checkLOS).def(false);
  IG_F(areaOfEffect).def(qenEnums::AREA_TARGET);
  IG_F(arc).def(0.0f);
  IG_F(arcOffset).def(0.0f);
  IG_F(areaRadius).def(0.0f);
  IG_F(duration).def(qenEnums::DURATION_TIMED);
  IG_F(energyCost).def(0.0f);
  IG_F(maintenance).def(0.0f);
  IG_F(useDescriptionKey);
  IG_F(useDescriptionDesc).transient();
  IG_F(resetTimeSec).def(0.0f);
  IG_F(pulseTime).def(-1.0f);
  IG_F(maintenanceRequirements);
  IG_F(targetRequirements);
  IG_F(aiUseRequirements);
  IG_F(aiTargetRequirements);
  IG_F(selfEffects).construct();
  IG_F(targetEffects).construct();
  IG_F(removeSelfEffects).construct();
  IG_F(removeTargetEffects).construct();
  IG_F(selfEffectIntensity).def(1.0f);
  IG_F(targetEffectIntensity).def(1.0f);
  IG_F(perHitBaseMultiplier).def(1.0f);
  IG_F(perHitMultiplier).def(0.0f);
  IG_F(perHitMaxCount).def(0);
  IG_F(beginSelfResultList).construct();
  IG_F(endSelfResultList).construct();
  IG_F(beginTargetResultList).construct();
  IG_F(endTargetResultList).construct();
  IG_F(aiBeginSelfResultList).construct();
  IG_F(aiEndSelfResultList).construct();
  IG_F(aiBeginTargetResultList).construct();
  IG_F(aiEndTargetResultList).construct();
  IG_F(beginSelfCompiledResults1).def("");
  IG_F(beginSelfCompiledResults2).def("");
  IG_F(endSelfCompiledResults1).def("");
  IG_F(endSelfCompiledResults2).def("");
  IG_F(beginTargetCompiledResults1).def("");
  IG_F(beginTargetCompiledResults2).def("");
  IG_F(endTargetCompiledResults1).def("");
  IG_F(endTargetCompiledResults2).def("");
  IG_F(handler);
  IG_F(aiUseOnSecondaryTargets).def(false);
  IG_F(flogOnUse).def(true);
  IG_F(avatarSkill).def(false);
  IG_F(noRespec).def(false);
  IG_F(priceNPC).def(0);
  IG_F(canMuteEmote).def(false);
}

void qenSkillType::addSelfEffect(const char* name) {
  if (_selfEffects && name != nullptr) _selfEffects->append(igStringRef(name));
}

qenSkillType* qenSkillType::findSkillType(const char* name) {
  if (g_pObjectManager == nullptr || name == nullptr) return nullptr;
  const qenSharedMeta* classData = getClassSharedMeta(getClassTypeSafe());
  if (classData == nullptr) return nullptr;
  igSmartPointer<qenSharedObject> found =
      g_pObjectManager->find(makeId(classData->getDbId(), qenNamedStatic::getLocalIdFromName(name)));
  return dynamicCast(found.get());
}

bool qenSkillType::isTargeted() const {
  if (skillType::isSingleTarget(_target)) return true;
  return _areaOfEffect == qenEnums::AREA_TARGET && _arc >= 0.0f && _areaRadius > 0.0f;
}

bool qenSkillType::isFreeSkill(const qenCharacter* character) const {
  if (_priceNPC > 0 && qenNPCCharacter::dynamicCast(character) != nullptr) return false;
  return _priceAvatarSkill == 0 && _priceShipSkill == 0 && _priceGold == 0 && _priceFaction == 0;
}

float qenSkillType::calcDurationTime() const {
  const qenGameEffectManager* manager = qenGameEffectManager::getInstance();
  if (_duration != qenEnums::DURATION_TIMED || manager == nullptr) return 0.0f;
  return std::max(manager->calcEffectListDuration(_selfEffects.get()),
                  manager->calcEffectListDuration(_targetEffects.get()));
}

void qenSkillType::removeResults() {
  for (qenResultList* list : {_beginSelfResultList.get(), _endSelfResultList.get(), _beginTargetResultList.get(),
                              _endTargetResultList.get(), _aiBeginSelfResultList.get(), _aiEndSelfResultList.get(),
                              _aiBeginTargetResultList.get(), _aiEndTargetResultList.get()})
    if (list != nullptr) list->removeAll();
  for (igStringRef* name : {&_beginSelfCompiledResults1, &_beginSelfCompiledResults2, &_endSelfCompiledResults1,
                            &_endSelfCompiledResults2, &_beginTargetCompiledResults1, &_beginTargetCompiledResults2,
                            &_endTargetCompiledResults1, &_endTargetCompiledResults2})
    *name = "";
}

Error qenSkillType::canPurchase(qenRuleParameters* parameters) const {
  return _purchaseRequirements ? _purchaseRequirements->test(parameters, REQ_UNKNOWN) : ErrorCode::None;
}

Error qenSkillType::checkValidInShop(qenRuleParameters* parameters) const {
  return _category == qenEnums::SKILL ? canPurchase(parameters) : ErrorCode::None;
}

const char* qenSkillType::getUseName() const { return getNameKey(); }

igSmartPointer<qenStringKeyDesc> qenSkillType::getUseDescriptionDesc() {
  if (_useDescriptionDesc) return _useDescriptionDesc;
  if (!skillType::isSet(_useDescriptionKey)) return nullptr;
  _useDescriptionDesc = qenStringKeyDesc::_instantiateRef();
  const std::string text = std::string(_keyTable.c_str() ? _keyTable.c_str() : "") + "^" + _useDescriptionKey.c_str();
  _useDescriptionDesc->setFormat(text.c_str(), true, false);
  return _useDescriptionDesc;
}

// --- requirements ---------------------------------------------------------------------------------

namespace skillType {
void appendTo(igSmartPointer<qenRequirementList>& list, qenRequirement* requirement) {
  if (requirement == nullptr) return;
  if (!list) list = qenRequirementList::_instantiateRef();
  list->append(requirement);
}
}  // namespace skillType

void qenSkillType::appendCareerRequirement(qenRequirement* requirement) {
  if (requirement == nullptr) return;
  skillRequirements::setField(requirement, "_career", std::to_string(static_cast<int>(_career)).c_str());
  skillRequirements::setField(requirement, "_displayKey", "NONE");
  appendPurchaseRequirement(requirement);
}
void qenSkillType::appendPrerequisite(qenRequirement* requirement) { appendPurchaseRequirement(requirement); }
void qenSkillType::appendPurchaseRequirement(qenRequirement* requirement) {
  skillType::appendTo(_purchaseRequirements, requirement);
}
void qenSkillType::appendMaintenanceRequirement(qenRequirement* requirement) {
  skillType::appendTo(_maintenanceRequirements, requirement);
}
void qenSkillType::appendTargetRequirement(qenRequirement* requirement) {
  skillType::appendTo(_targetRequirements, requirement);
}
void qenSkillType::appendAIUseRequirement(qenRequirement* requirement) {
  skillType::appendTo(_aiUseRequirements, requirement);
}
void qenSkillType::appendAITargetRequirement(qenRequirement* requirement) {
  skillType::appendTo(_aiTargetRequirements, requirement);
}

igSmartPointer<qenInventoryUnit> qenSkillType::createUnit(int32_t count, int32_t) {
  igSmartPointer<qenSkillUnit> unit = qenSkillUnit::_instantiateRef();
  unit->setCargoType(this);
  unit->setCount(count);
  return unit;
}

// --- load ------------------------------------------------------------------------------------------

void qenSkillType::preAddToDatabase() {
  qenInventoryType::preAddToDatabase();
  const char* name = getName();
  if (_target == qenEnums::TARGET_SELF && _range > 0.0f)
    NETBASE_LOG(LogSevFatal, Log::Skills, "Skill %s has target type SELF, but has a non-zero range", name);
  if (_duration != qenEnums::DURATION_TOGGLE && _maintenance > 0.0f)
    NETBASE_LOG(LogSevFatal, Log::Skills, "Skill %s is not a toggle but has a maintenance cost", name);
  if (isPassive()) {
    if (_activationRequirements && _activationRequirements->getCount() > 0)
      NETBASE_LOG(LogSevFatal, Log::Skills,
                  "Skill %s is a passive skill (duration_none) but has a non-empty activation requirement list.  "
                  "All requirements for passive skills should be maintenance requirements",
                  name);
    if (_energyCost > 0.0f)
      NETBASE_LOG(LogSevFatal, Log::Skills, "Skill %s is a passive skill, but has an energy cost", name);
    if (_maintenance > 0.0f)
      NETBASE_LOG(LogSevFatal, Log::Skills, "Skill %s is a passive skill, but has a maintenance energy cost", name);
    if (skillType::isSet(_cooldownTime))
      NETBASE_LOG(LogSevFatal, Log::Skills, "Skill %s is a passive skill, but has a cooldown time", name);
    if (const qenGameEffectManager* manager = qenGameEffectManager::getInstance(); manager && _selfEffects) {
      for (int32_t i = 0; i < _selfEffects->getCount(); ++i) {
        const qenGameEffectTemplate* effect = manager->findTemplate(_selfEffects->get(i));
        if (effect != nullptr && effect->getPersistent())
          NETBASE_LOG(LogSevWarning, Log::Skills, "%s is a passive skill, but uses effect %s which is persistent", name,
                      _selfEffects->get(i));
      }
    }
  }
  if (skillType::isSingleTarget(_target) && _duration == qenEnums::DURATION_TOGGLE)
    NETBASE_LOG(LogSevFatal, Log::Skills,
                "Skill %s is a toggle skill, but has target enemy or target ally.  Toggle skills must be target "
                "self or area skills",
                name);
  if (skillType::isAreaTarget(_target)) {
    const qenAdvancementManager* advancement = qenAdvancementManager::sm_instance.get();
    const float limit = advancement && advancement->getConfig() ? advancement->getConfig()->_maxAOERange : 5000.0f;
    if (!(_areaRadius > 0.0f)) {
      NETBASE_LOG(LogSevFatal, Log::Skills,
                  "Skill %s is an AOE skill, but doesn't have an area radius value set.  Using max range instead",
                  name);
      _areaRadius = limit;
    } else if (_areaRadius > limit) {
      NETBASE_LOG(
          LogSevFatal, Log::Skills,
          "Skill %s is an AOE skill, but has an area radius (%f) that is greater than the max allowed range of %f",
          name, static_cast<double>(_areaRadius), static_cast<double>(limit));
      _areaRadius = limit;
    }
  }
  if (skillType::isSet(_resetTime)) {
    const qenNamedFloatList* times = qenGameEffectManager::getNamedTimes();
    _resetTimeSec = times != nullptr ? times->findByName(_resetTime.c_str()) : 0.0f;
    if (_resetTimeSec == 0.0f)
      NETBASE_LOG(LogSevFatal, Log::Skills, "Skill %s appears to have invalid reset time, %s", name,
                  _resetTime.c_str());
  }
  _description = (std::string(name) + "_desc").c_str();
  if (!skillType::isSet(_icon) || std::string(_icon.c_str()) == "icon_signal_p") {
    const std::string icon = std::string("icon_signal_") + (name[0] != '\0' ? std::string(1, name[0]) : std::string());
    _icon = icon.c_str();
  }
  _toolTip = (std::string(name) + "tooltip").c_str();
  _UIFilter = "filter_general";
  if (_cooldownCategoryIndex >= 0) _cooldownTimeSec = std::max(_cooldownTimeSec, _executionTime);
}

void qenSkillType::compileResults(const igStringRef& name, qenResultList* list) {
  if (!skillType::isSet(name) || list == nullptr) return;
  qenCompiledResultsManager* manager = qenCompiledResultsManager::getInstance().get();
  qenResultList* compiled = manager != nullptr ? manager->computeResultList(name.c_str()) : nullptr;
  if (compiled == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Result, "Skill %s: Unable to find compiled result list %s", getName(), name.c_str());
    return;
  }
  for (int32_t i = 0; i < compiled->getCount(); ++i) list->append(compiled->get(i));
}

void qenSkillType::validateEffectNames(const igStringRefList* names) {
  const qenGameEffectManager* manager = qenGameEffectManager::getInstance();
  if (manager == nullptr || names == nullptr) return;
  for (int32_t i = 0; i < names->getCount(); ++i)
    if (!manager->validateEffect(names->get(i)))
      NETBASE_LOG(LogSevFatal, Log::Skills,
                  "Skill %s removes effect '%s', but this does not appear to be a legit effect", getName(),
                  names->get(i));
}

void qenSkillType::validateEffects() {
  const qenGameEffectManager* manager = qenGameEffectManager::getInstance();
  if (manager == nullptr) return;
  validateEffectNames(_selfEffects.get());
  const bool toggle = _duration == qenEnums::DURATION_TOGGLE;
  float pulseLength = -1.0f;
  for (int32_t i = 0; _targetEffects && i < _targetEffects->getCount(); ++i) {
    const char* effectName = _targetEffects->get(i);
    const qenGameEffectTemplate* effect = manager->findTemplate(effectName);
    if (effect == nullptr) {
      NETBASE_LOG(LogSevFatal, Log::Skills, "Skill %s uses effect '%s', but this does not appear to be a legit effect",
                  getName(), effectName);
    } else if (!(effect->getBaseDuration() > 0.0f)) {
      NETBASE_LOG(LogSevFatal, Log::Skills, "Skill %s has target effect '%s' that doesn't expire!", getName(),
                  effectName);
    } else if (toggle) {
      if (pulseLength < 0.0f) {
        pulseLength = effect->getBaseDuration();
      } else if (effect->getBaseDuration() != pulseLength) {
        NETBASE_LOG(LogSevFatal, Log::Skills, "Skill %s is a pulse skill, but has target effects of differing lengths",
                    getName());
      }
    }
  }
  if (toggle) {
    if (!(_pulseTime > 0.0f)) _pulseTime = pulseLength;
    if (_pulseTime > 0.0f && !skillType::isAreaTarget(_target))
      NETBASE_LOG(LogSevFatal, Log::Skills, "Skill %s appears to be a pulse skill, but is not an area effect",
                  getName());
  }
  validateEffectNames(_removeSelfEffects.get());
  validateEffectNames(_removeTargetEffects.get());
}

bool qenSkillType::postObjectsInit() {
  if (!_handler) {
    // Every skill needs a handler; a plain one keeps the skill usable.
    NETBASE_LOG(LogSevError, Log::Skills, "Skill %s has no handler; using a plain one", getName());
    _handler = qenSkillHandler::_instantiateRef();
  }
  _handler->init(this);
  _range *= 100.0f;
  compileResults(_beginSelfCompiledResults1, _beginSelfResultList.get());
  compileResults(_beginSelfCompiledResults2, _beginSelfResultList.get());
  compileResults(_endSelfCompiledResults1, _endSelfResultList.get());
  compileResults(_endSelfCompiledResults2, _endSelfResultList.get());
  compileResults(_beginTargetCompiledResults1, _beginTargetResultList.get());
  compileResults(_beginTargetCompiledResults2, _beginTargetResultList.get());
  compileResults(_endTargetCompiledResults1, _endTargetResultList.get());
  compileResults(_endTargetCompiledResults2, _endTargetResultList.get());
  for (qenResultList* list : {_beginSelfResultList.get(), _endSelfResultList.get(), _beginTargetResultList.get(),
                              _endTargetResultList.get(), _aiBeginSelfResultList.get(), _aiEndSelfResultList.get(),
                              _aiBeginTargetResultList.get(), _aiEndTargetResultList.get()})
    if (list != nullptr) list->callPostObjectsInit();
  validateEffects();
  for (int32_t i = 0; _prerequisitePointsSpent && i < _prerequisitePointsSpent->getCount(); ++i) {
    const qenSkillPointsEntry* entry = _prerequisitePointsSpent->get(i);
    appendPurchaseRequirement(skillRequirements::make(
        "qenReqSkillPointsSpent", {{"_archetype", std::to_string(static_cast<int>(entry->getArchetype()))},
                                   {"_points", std::to_string(entry->getPoints())}}));
  }
  if (_range > 0.0f && isTargeted())
    appendMaintenanceRequirement(skillRequirements::make("qenReqTargetRange", {{"_range", std::to_string(_range)}}));
  if (_energyCost > 0.0f)
    appendActivationRequirement(skillRequirements::make("qenReqEnergy", {{"_energy", std::to_string(_energyCost)}}));
  if (isTargeted())
    appendActivationRequirement(
        skillRequirements::make("qenReqTargetType", {{"_targetType", std::to_string(static_cast<int>(_target))}}));
  for (qenRequirementList* list : {_maintenanceRequirements.get(), _targetRequirements.get(), _aiUseRequirements.get(),
                                   _aiTargetRequirements.get()})
    if (list != nullptr) list->callPostObjectsInit();
  return qenInventoryType::postObjectsInit();
}

// --- packet ----------------------------------------------------------------------------------------

void qenSkillType::preBuildPacket(CPackedData* data, qenEnums::PacketType type, qenObjectListener* listener) {
  qenInventoryType::preBuildPacket(data, type, listener);
  if (data == nullptr) return;
  qenPackSharedStringList(_selfEffects.get(), data);
  qenPackSharedStringList(_targetEffects.get(), data);
  qenPackSharedStringList(_removeSelfEffects.get(), data);
  qenPackSharedStringList(_removeTargetEffects.get(), data);
  igMetaObject* handlerMeta = _handler ? _handler->getMeta() : nullptr;
  data->PutString(handlerMeta != nullptr ? handlerMeta->getName() : "");
  if (handlerMeta != nullptr) packOdlObject(_handler.get(), data, handlerMeta);
}

bool qenSkillType::preParsePacket(CPackedData* data, qenEnums::PacketType type) {
  const bool result = qenInventoryType::preParsePacket(data, type);
  if (data == nullptr) return false;
  for (igStringRefList* list :
       {_selfEffects.get(), _targetEffects.get(), _removeSelfEffects.get(), _removeTargetEffects.get()})
    qenParseSharedStringList(list, data);
  const std::string className = data->GetString();
  if (className.empty()) return result;
  igMetaObject* meta = igMetaObject::findByName(className.c_str());
  // Only a handler class may be made from what a packet names.
  if (meta == nullptr || !meta->isOfType(qenSkillHandler::getClassMetaSafe()) || meta->isAbstract()) {
    NETBASE_LOG(LogSevError, Log::Skills, "Skill %s names handler class %s, which is not a skill handler", getName(),
                className.c_str());
    return false;
  }
  igSmartPointer<igObject> made = igSmartPointer<igObject>::adopt(meta->createInstance());
  auto* handler = dynamic_cast<qenSkillHandler*>(made.get());
  if (handler == nullptr) return false;
  parseOdlObject(handler, data, meta);
  _handler = handler;
  return result;
}

void qenSkillType::fillFieldList(qenSharedMeta* classData) {
  if (classData != nullptr) {
    getClassTypeSafe();
    classData->removeField(k_aiUseRequirements);
    classData->removeField(k_aiTargetRequirements);
  }
  qenInventoryType::fillFieldList(classData);
}

// --- skill target and unit -------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenSkillTarget, GameModel, IG_CONCRETE, IG_DEPENDS(igStringRefList))
void qenSkillTarget::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(target);
  IG_F(qualifiers).construct();
  IG_F(maneuverResult).def(qenEnums::MANEUVER_RESULT_UNKNOWN);
  IG_F(maneuverDamage);
  IG_F(modifiedManeuverDamage).def(0.0f);
  IG_F(applySkillTargetEffects).def(true);
  IG_F(applySkillTargetResults).def(true);
}

void qenSkillTarget::setTarget(qenZoneObject* object) { _target = object; }

void qenSkillTarget::userResetFields(bool full) {
  igObject::userResetFields(full);
  for (float& damage : _maneuverDamage) damage = 0.0f;
}

IG_IMPLEMENT_CLASS(qenSkillTargetList, GameModel, IG_CONCRETE, IG_DEPENDS(qenSkillTarget))
IG_NO_FIELDS(qenSkillTargetList)

IG_IMPLEMENT_CLASS(qenSkillUnit, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenInventoryUnit, qenSkillType, qenGameEffectList, qenSkillTargetList))
void qenSkillUnit::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(active).def(false);
  IG_F(resetTimeShared).def(0.0);
  IG_F(resetTimePersistent).def(0.0f);
  IG_F(pulseTime).def(0.0f);
  IG_F(selfEffects).construct();
  IG_F(targetList).construct();
  IG_F(lastHitCount).def(0);
}

qenSkillType* qenSkillUnit::getSkillType() const { return dynamic_cast<qenSkillType*>(getCargoType()); }

void qenSkillUnit::setActive(bool active) {
  if (active == _active) return;
  _active = active;
  markNetworkDirty();
}

void qenSkillUnit::setResetTime(double time) {
  if (std::fabs(time - _resetTimeShared) <= 0.0000005) return;
  _resetTimeShared = time;
  markNetworkDirty();
}

Error qenSkillUnit::canDrag(const qenRuleParameters*) const {
  const qenSkillType* type = getSkillType();
  return type != nullptr && type->isPassive() ? ErrorCode::InvalidOperation : ErrorCode::None;
}

void qenSkillUnit::copyFrom(const qenInventoryUnit* other) {
  if (other == nullptr) return;
  setCargoType(other->getCargoType());
  setCount(other->getCount());
  const auto* skill = dynamic_cast<const qenSkillUnit*>(other);
  if (skill == nullptr || skill->getSkillType() != getSkillType()) return;
  _active = skill->_active;
  _resetTimeShared = skill->_resetTimeShared;
  _resetTimePersistent = skill->_resetTimePersistent;
  _pulseTime = skill->_pulseTime;
  _lastHitCount = skill->_lastHitCount;
  _selfEffects = skill->_selfEffects;
  _targetList = skill->_targetList;
}

void qenSkillUnit::preBuildPacket(CPackedData* data, qenEnums::PacketType type, qenObjectListener* listener) {
  qenInventoryUnit::preBuildPacket(data, type, listener);
  // The database keeps the time left, so the timer runs on from the moment it is read back.
  if (type == qenEnums::PACKET_DATABASE) _resetTimePersistent = static_cast<float>(_resetTimeShared - getGlobalTime());
}

void qenSkillUnit::postReadFromDatabase() {
  qenInventoryUnit::postReadFromDatabase();
  _resetTimeShared = getGlobalTime() + static_cast<double>(_resetTimePersistent);
}

void qenSkillUnit::fillFieldList(qenSharedMeta* classData) {
  if (classData != nullptr) {
    getClassTypeSafe();
    classData->removeField(k_selfEffects);
    classData->removeField(k_targetList);
    if (qenSharedMetaField* field = classData->getField(k_resetTimeShared)) field->setStoreInDb(false);
    if (qenSharedMetaField* field = classData->getField(k_resetTimePersistent)) field->setSendInPackets(false);
  }
  qenInventoryUnit::fillFieldList(classData);
}

IG_IMPLEMENT_CLASS(qenSkillUnitList, GameModel, IG_CONCRETE, IG_DEPENDS(qenSkillUnit))
IG_NO_FIELDS(qenSkillUnitList)

}  // namespace Zez::Qen
