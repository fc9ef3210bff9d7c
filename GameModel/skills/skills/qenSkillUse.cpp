// Using a skill: the check with its descriptions, the client's request, the recharge shown on the
// toolbar, and the server's steps that start, execute and pulse a use.
#include <algorithm>

#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/missions/qenMissionQualifier.h"
#include "GameModel/rules/qenRuleParametersCache.h"
#include "GameModel/ships/combat/qenCooldownTracker.h"
#include "GameModel/ships/weapons/qenBatterySelection.h"
#include "GameModel/skills/qenSkillContainer.h"
#include "GameModel/skills/qenSkillType.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "NetBase/logger/Logger.h"

namespace Zez::Qen {

namespace skillUse {
bool blocked(const qenRuleParameters* parameters, const char* blockType) {
  const qenControlledZoneObject* user = parameters->getControlledObj();
  return user != nullptr && qenBlockingEffect::isBlockingEffect(*user, blockType);
}
// The first failure wins; later lists are still evaluated when every state is to be shown.
void keepFirst(Error& kept, Error result) {
  if (kept == ErrorCode::None) kept = result;
}
}  // namespace skillUse

Error qenSkillType::checkRequirements(qenRuleParameters* parameters, const qenInventoryUnit* unit,
                                      qenStringKeyDescList* descriptions, igBoolList* met) {
  const REQ_CONTEXT context = parameters->getReqContext();
  if (context == SHOP_CONTEXT || context == HELPDOC_CONTEXT)
    return _purchaseRequirements ? _purchaseRequirements->check(parameters, descriptions, met, "purchase")
                                 : ErrorCode::None;
  Error kept = qenInventoryType::checkUse(parameters, unit, descriptions, met);
  if (met == nullptr && kept != ErrorCode::None) return kept;
  if (_maintenanceRequirements) {
    const Error result = _maintenanceRequirements->check(parameters, descriptions, met, "maintenance");
    if (met == nullptr && result != ErrorCode::None) return result;
    skillUse::keepFirst(kept, result);
  }
  if (isTargeted() && _targetRequirements) {
    igSmartPointer<qenRuleParameters> targetParameters = buildTargetParams(parameters->getTargetObj());
    if (targetParameters)
      skillUse::keepFirst(kept, _targetRequirements->check(targetParameters.get(), descriptions, met, "target"));
  }
  return kept;
}

Error qenSkillType::checkUse(qenRuleParameters* parameters, const qenInventoryUnit* unit,
                             qenStringKeyDescList* descriptions, igBoolList* met) {
  const qenSkillUnit* skill = nullptr;
  if (unit != nullptr) {
    skill = dynamic_cast<const qenSkillUnit*>(unit);
    if (skill == nullptr) return ErrorCode::Generic;
    if (_duration == qenEnums::DURATION_TOGGLE && skill->getActive() && met == nullptr) return ErrorCode::Active;
  }
  if (parameters == nullptr || parameters->getCharacter() == nullptr) {
    NETBASE_LOG(LogSevFatal, Log::Skills, "SkillType %s is being used, but the pParams->getCharacter is NULL",
                getName());
    return ErrorCode::NoCharacter;
  }
  if (_energyCost > 0.0f && skillUse::blocked(parameters, "SkillStun")) return ErrorCode::SkillStun;
  if (skillUse::blocked(parameters, "UseSkill")) return ErrorCode::HasBlockType;
  Error result = checkRequirements(parameters, unit, descriptions, met);
  if (_resetTimeSec > 0.0f) {
    const bool failed = skill != nullptr && getGlobalTime() < skill->getResetTimeShared();
    if (descriptions != nullptr && (met != nullptr || failed)) {
      igSmartPointer<qenStringKeyDesc> reset = qenStringKeyDesc::create("requirements^reset_timer", true, false);
      reset->addTimePeriod("REQVALUE", static_cast<int64_t>(_resetTimeSec), true);
      descriptions->append(reset.get());
      if (met != nullptr) met->append(!failed);
    }
    if (failed) result = ErrorCode::ResetTimeNotOver;
  }
  if (isPassive()) {
    result = ErrorCode::PassiveCantBeUsed;
    if (descriptions != nullptr) {
      descriptions->append(qenStringKeyDesc::create("requirements^passive_skill", true, false).get());
      if (met != nullptr) met->append(false);
    }
  }
  if (skill != nullptr && skill->getActive() && result == ErrorCode::None) return ErrorCode::Active;
  return result;
}

int qenSkillType::use(const qenInventoryUnit* unit, qenRuleParameters* parameters) {
  const Error result = canUse(unit, parameters);
  if (result != ErrorCode::None && result != ErrorCode::Active) return static_cast<int>(result);
  // A request for a skill that is on still goes: the server decides what it means.
  auto* skill = const_cast<qenSkillUnit*>(dynamic_cast<const qenSkillUnit*>(unit));
  qenZoneObject* target = parameters != nullptr ? parameters->getTargetObj() : nullptr;
  const qenBatterySelection* batteries = parameters != nullptr ? parameters->getUsableBatteries() : nullptr;
  const int32_t mask = batteries != nullptr ? static_cast<int32_t>(batteries->getSelectedBatteries()) : 0;
  if (UseSkillSO != nullptr) {
    UseSkillSO(nullptr, skill, target, mask);
  } else {
    UseSkill{}(skill, target, mask);  // the same message, before the call registry is built
  }
  return static_cast<int>(ErrorCode::None);
}

void qenSkillType::handleUseFailure(qenInventoryUnit* unit, Error error, qenRuleParameters* parameters) {
  if (_handler) _handler->handleUseFailure(parameters);
  qenInventoryType::handleUseFailure(unit, error, parameters);
}

bool qenSkillType::canUseFromContextMenu(const qenRuleParameters* parameters) const {
  return _handler ? _handler->canUseFromContextMenu(parameters) : true;
}

float qenSkillType::getUseProgress(const qenInventoryUnit* unit, const qenRuleParameters* parameters) const {
  const auto* skill = dynamic_cast<const qenSkillUnit*>(unit);
  if (skill == nullptr) {
    NETBASE_LOG(LogSevFatal, Log::Skills, "qenSkillType::getUseProgress() called with an non-qenSkillUnit");
    return 1.0f;
  }
  const qenCharacter* character = parameters != nullptr ? parameters->getCharacter() : nullptr;
  if (character == nullptr) return 1.0f;
  float resetProgress = 1.0f;
  double resetLeft = 0.0;
  const double now = getGlobalTime();
  if (_resetTimeSec > 0.0f && now < skill->getResetTimeShared()) {
    resetLeft = skill->getResetTimeShared() - now;
    resetProgress = static_cast<float>(1.0 - resetLeft / _resetTimeSec);
  }
  float cooldownLeft = 0.0f;
  float cooldownProgress = 1.0f;
  if (_cooldownCategoryIndex != -1 && character->getCooldowns() != nullptr) {
    cooldownLeft = character->getCooldowns()->getTimeLeft(_cooldownCategoryIndex);
    if (cooldownLeft > 0.0f) cooldownProgress = character->getCooldowns()->getProgress(_cooldownCategoryIndex);
  }
  return static_cast<double>(cooldownLeft) > resetLeft ? cooldownProgress : resetProgress;
}

igSmartPointer<qenRuleParameters> qenSkillType::buildTargetParams(qenZoneObject* object) {
  auto* controlled = qenControlledZoneObject::dynamicCast(object);
  if (controlled != nullptr && qenEncounter::getInstance() != nullptr) {
    igSmartPointer<qenRuleParameters> parameters = qenEncounter::getInstance()->buildRuleParam(controlled);
    if (parameters) {
      parameters->setControlledObj(controlled);
      parameters->setTargetObj(qenControlledZoneObject::dynamicCast(controlled->getTarget()));
      return parameters;
    }
  }
  igSmartPointer<qenRuleParameters> parameters = qenRuleParametersCache::createContext();
  parameters->setControlledObj(controlled);
  return parameters;
}

// --- the server's steps ------------------------------------------------------------------------------

void qenSkillType::initiateSkill(qenSkillUnit* unit, qenRuleParameters* parameters) {
  if (unit == nullptr || parameters == nullptr || parameters->getControlledObj() == nullptr) return;
  if (unit->getTargetList()->getCount() == 0) unit->updateTargets(parameters, _checkLOS);
  if (parameters->getApplySkillSelfResults()) {
    handleResults(parameters, _beginSelfResultList.get());
    if (parameters->getIsAI()) handleResults(parameters, _aiBeginSelfResultList.get());
  }
  handleTargetResults(unit, _beginTargetResultList.get(), false);
  handleTargetResults(unit, _aiBeginTargetResultList.get(), true);
}

void qenSkillType::executeSkill(qenSkillUnit* unit, qenRuleParameters* parameters) {
  if (unit == nullptr) return;
  qenControlledZoneObject* user = parameters != nullptr ? parameters->getControlledObj() : nullptr;
  if (user == nullptr || (_handler && _handler->endUse(unit, parameters) != ErrorCode::None)) {
    unit->getTargetList()->removeAll();
    return;
  }
  float selfIntensity = _selfEffectIntensity;
  float targetIntensity = _targetEffectIntensity;
  if (_perHitMaxCount > 0) {
    selfIntensity = targetIntensity =
        _perHitBaseMultiplier +
        _perHitMultiplier * static_cast<float>(std::min(unit->getLastHitCount(), _perHitMaxCount));
  }
  if (parameters->getApplySkillSelfEffects()) {
    handleEffects(unit, user, _selfEffects.get(), true, selfIntensity);
    handleEffects(unit, user, _removeSelfEffects.get(), false, 1.0f);
  }
  handleTargetEffects(unit, _targetEffects.get(), true, targetIntensity);
  handleTargetEffects(unit, _removeTargetEffects.get(), false, 1.0f);
  if (parameters->getApplySkillSelfResults()) {
    handleResults(parameters, _endSelfResultList.get());
    if (parameters->getIsAI()) handleResults(parameters, _aiEndSelfResultList.get());
  }
  handleTargetResults(unit, _endTargetResultList.get(), false);
  handleTargetResults(unit, _aiEndTargetResultList.get(), true);
  unit->getTargetList()->removeAll();
}

void qenSkillType::handleEffects(qenSkillUnit* unit, qenZoneObject* object, const igStringRefList* names, bool add,
                                 float intensity) {
  auto* controlled = qenControlledZoneObject::dynamicCast(object);
  if (controlled == nullptr || names == nullptr) return;
  qenGameEffectManager* manager = qenGameEffectManager::getInstance();
  for (int32_t i = 0; i < names->getCount(); ++i) {
    const char* name = names->get(i);
    if (!add) {
      controlled->removeEffectsByName(name);
      continue;
    }
    qenGameEffectTemplate* effectTemplate = manager != nullptr ? manager->findTemplate(name) : nullptr;
    if (effectTemplate == nullptr) continue;
    igSmartPointer<qenGameEffect> effect = manager->createEffect(effectTemplate);
    if (!effect) continue;
    effect->setIntensityMult(intensity);
    controlled->addEffect(effect.get());
    if (names == _selfEffects.get()) unit->getSelfEffects()->append(effect.get());
  }
}

void qenSkillType::handleTargetEffects(qenSkillUnit* unit, const igStringRefList* names, bool add, float intensity) {
  qenSkillTargetList* targets = unit->getTargetList();
  for (int32_t i = 0; i < targets->getCount(); ++i) {
    qenSkillTarget* record = targets->get(i);
    if (record->getApplySkillTargetEffects() && qenControlledZoneObject::dynamicCast(record->getTarget()) != nullptr)
      handleEffects(unit, record->getTarget(), names, add, intensity);
  }
}

void qenSkillType::handleResults(qenRuleParameters* parameters, const qenResultList* list) {
  if (parameters == nullptr || list == nullptr || list->getCount() == 0) return;
  igSmartPointer<qenMissionQualifierList> qualifiers = qenMissionQualifierList::_instantiateRef();
  if (const igStringRefList* names = parameters->getResultQualifierNameList()) {
    for (int32_t i = 0; i < names->getCount(); ++i) {
      igSmartPointer<qenMissionQualifier> qualifier = qenMissionQualifier::_instantiateRef();
      qualifier->setQualifierName(names->get(i));
      qualifier->initQualifier();
      qualifiers->addQualifier(qualifier);
    }
  }
  igSmartPointer<qenResultList> compiled = qenResultList::_instantiateRef();
  list->compileResults(compiled.get(), qualifiers.get(), true, true);
  compiled->apply(parameters, RES_UNKNOWN);
}

void qenSkillType::handleResults(qenSkillTarget* target, const qenResultList* list) {
  if (target == nullptr || qenControlledZoneObject::dynamicCast(target->getTarget()) == nullptr) return;
  igSmartPointer<qenRuleParameters> parameters = buildTargetParams(target->getTarget());
  if (!parameters) return;
  // Created with the parameters.
  if (igStringRefList* names = parameters->getResultQualifierNameList()) {
    names->removeAll();
    if (const igStringRefList* qualifiers = target->getQualifiers())
      for (int32_t i = 0; i < qualifiers->getCount(); ++i) names->append(qualifiers->get(i));
  }
  handleResults(parameters.get(), list);
}

void qenSkillType::handleTargetResults(qenSkillUnit* unit, const qenResultList* list, bool npcOnly) {
  if (list == nullptr || list->getCount() == 0) return;
  qenSkillTargetList* targets = unit->getTargetList();
  for (int32_t i = 0; i < targets->getCount(); ++i) {
    qenSkillTarget* record = targets->get(i);
    if (!record->getApplySkillTargetResults()) continue;
    const qenZoneObject* target = record->getTarget();
    if (npcOnly && (target == nullptr || !target->isNPC())) continue;
    handleResults(record, list);
  }
}

bool qenSkillType::pulseSkill(qenSkillUnit* unit, qenRuleParameters* parameters, float seconds) {
  if (unit == nullptr) return false;
  qenControlledZoneObject* user = parameters != nullptr ? parameters->getControlledObj() : nullptr;
  if (user == nullptr) return unit->getActive();
  const bool maintenanceFails =
      _maintenanceRequirements && _maintenanceRequirements->test(parameters, REQ_UNKNOWN) != ErrorCode::None;
  qenGameEffectList* effects = unit->getSelfEffects();
  if (_duration == qenEnums::DURATION_TIMED && effects->getCount() > 0 && maintenanceFails) {
    for (int32_t i = 0; i < effects->getCount(); ++i) user->removeEffect(effects->get(i));
    effects->removeAll();
    unit->markDirty();
  }
  if (!unit->getActive() && !isPassive()) return false;
  const qenCharacter* character = parameters->getCharacter();
  if (character != nullptr && character->getSkills() != nullptr && character->getSkills()->findByType(this) != unit)
    return false;  // only the best unit of a skill is pulsed
  if (isPassive() && !unit->getActive()) return !maintenanceFails;
  qenGameEffectContainer* container = user->getEffectContainer();
  for (int32_t i = 0; i < effects->getCount(); ++i) {
    const qenGameEffect* effect = effects->get(i);
    if (container == nullptr || container->findEffect(effect->getEffectTemplate()) == nullptr) return false;
  }
  if (_maintenance > 0.0f && !(user->getEnergy() > 0.0f)) return false;
  if (maintenanceFails) return false;
  if (!(_pulseTime > 0.0f)) return unit->getActive();
  unit->setPulseTime(unit->getPulseTime() - seconds);
  if (unit->getPulseTime() < 0.0f) {
    handleTargetEffects(unit, _targetEffects.get(), true, 1.0f);
    unit->setPulseTime(_pulseTime);
  }
  return unit->getActive();
}

void qenSkillType::pulse(qenSkillUnit* unit, qenRuleParameters* parameters, float seconds) {
  if (_handler) _handler->pulse(unit, parameters, seconds);
}

int qenSkillType::canAIUse(const qenInventoryUnit* unit, qenRuleParameters* parameters) {
  const Error result = canUse(unit, parameters);
  if (result != ErrorCode::None) return static_cast<int>(result);
  if (_aiUseRequirements) {
    const Error aiResult = _aiUseRequirements->test(parameters, REQ_UNKNOWN);
    if (aiResult != ErrorCode::None) return static_cast<int>(aiResult);
  }
  if (!isTargeted() || !_aiTargetRequirements) return static_cast<int>(ErrorCode::None);
  igSmartPointer<qenRuleParameters> targetParameters = buildTargetParams(parameters->getTargetObj());
  igSmartPointer<qenStringKeyDescList> descriptions = qenStringKeyDescList::_instantiateRef();
  igSmartPointer<igBoolList> met = igSmartPointer<igBoolList>::adopt(igBoolList::_instantiate());
  return static_cast<int>(
      _aiTargetRequirements->check(targetParameters.get(), descriptions.get(), met.get(), "aiTarget"));
}

void qenSkillType::cullTargetList(qenControlledZoneObject* user, qenZoneObjectList* list) {
  if (list == nullptr) return;
  for (int32_t i = list->getCount() - 1; i >= 0; --i) {
    igSmartPointer<qenRuleParameters> parameters = buildTargetParams(list->get(i));
    bool drop = _targetRequirements &&
                _targetRequirements->check(parameters.get(), nullptr, nullptr, nullptr) != ErrorCode::None;
    if (!drop && user != nullptr && user->isNPC() && _aiTargetRequirements)
      drop = _aiTargetRequirements->test(parameters.get(), REQ_UNKNOWN) != ErrorCode::None;
    if (drop) list->remove(i);
  }
}

// --- gathering targets ----------------------------------------------------------------------------------

void qenSkillUnit::updateTargets(qenRuleParameters* parameters, bool checkLineOfSight) {
  _targetList->removeAll();
  qenSkillType* type = getSkillType();
  if (type == nullptr || parameters == nullptr) return;
  qenControlledZoneObject* user = parameters->getControlledObj();
  auto addRecord = [this](qenZoneObject* object) {
    igSmartPointer<qenSkillTarget> record = qenSkillTarget::_instantiateRef();
    record->setTarget(object);
    _targetList->append(record.get());
  };
  switch (type->getTarget()) {
    case qenEnums::TARGET_SELF:
      if (user != nullptr) addRecord(user);
      return;
    case qenEnums::TARGET_GROUP_MEMBER:
    case qenEnums::TARGET_ALLY:
    case qenEnums::TARGET_ENEMY:
    case qenEnums::TARGET_DERELICT:
      addRecord(parameters->getTargetObj());
      return;
    case qenEnums::TARGET_ALL_GROUP:
    case qenEnums::TARGET_ALL_ALLY:
    case qenEnums::TARGET_ALL_ENEMY: {
      qenZoneObject* centre = type->getAreaOfEffect() == qenEnums::AREA_SELF ? user : parameters->getTargetObj();
      if (centre == nullptr || user == nullptr) return;
      igSmartPointer<qenZoneObjectList> found = qenZoneObjectList::_instantiateRef();
      constexpr float kDegreesToRadians = 0.0174532923847f;
      centre->getObjectsInRange(type->getTarget(), type->getAreaRadius() * 100.0f, found.get(), checkLineOfSight, user,
                                type->getTarget() != qenEnums::TARGET_ALL_ENEMY, static_cast<int>(user->getSideId()),
                                user->getCaptainGroup(), type->getArc() * kDegreesToRadians,
                                type->getArcOffset() * kDegreesToRadians, true);
      type->cullTargetList(user, found.get());
      for (int32_t i = 0; i < found->getCount(); ++i) addRecord(found->get(i));
      return;
    }
    default:
      return;
  }
}

}  // namespace Zez::Qen
