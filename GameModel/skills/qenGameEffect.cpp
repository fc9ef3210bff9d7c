#include "GameModel/skills/qenGameEffect.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <strings.h>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "NetBase/logger/Errors.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "NetBase/util/SharedTools.h"
#include "GameModel/world/qenZoneObject.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenGameEffectContainer, GameModel, IG_CONCRETE)
void qenGameEffectContainer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(blockTypes).construct();
}

bool qenGameEffectContainer::isBlocked(uint32_t blockType) const {
  if (!_blockTypes) return false;
  const uint32_t* first = _blockTypes->getData();
  const uint32_t* last = first + _blockTypes->getCount();
  return std::binary_search(first, last, blockType);
}

bool qenGameEffectContainer::isBlocked(const char* name) const {
  if (name == nullptr || *name == '\0') return false;
  return isBlocked(makeStringID(name));
}

void qenGameEffectContainer::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  classData->removeField(k_blockTypes);
}

void qenGameEffectContainer::initialize() { m_effects.clear(); }

void qenGameEffectContainer::addEffect(const igSmartPointer<qenGameEffect>& effect) {
  if (effect) m_effects.push_back(effect);
}

qenGameEffect* qenGameEffectContainer::addEffect(const char* name) {
  if (name == nullptr || *name == '\0') return nullptr;
  qenGameEffectManager* manager = qenGameEffectManager::getInstance();
  qenGameEffectTemplate* effectTemplate = manager != nullptr ? manager->findTemplate(name) : nullptr;
  igSmartPointer<qenGameEffect> effect =
      effectTemplate != nullptr ? effectTemplate->createEffect() : igSmartPointer<qenGameEffect>(qenGameEffect::_instantiateRef());
  if (!effect) return nullptr;
  if (effectTemplate == nullptr) effect->setEffectName(name);
  m_effects.push_back(effect);
  return effect.get();
}

bool qenGameEffectContainer::hasEffect(const char* name) const {
  if (name == nullptr) return false;
  return std::any_of(m_effects.begin(), m_effects.end(),
                     [name](const igSmartPointer<qenGameEffect>& e) { return std::strcmp(e->getName(), name) == 0; });
}

bool qenGameEffectContainer::removeEffect(qenGameEffect* effect) {
  const auto found = std::find_if(m_effects.begin(), m_effects.end(),
                                  [effect](const igSmartPointer<qenGameEffect>& e) { return e.get() == effect; });
  if (found == m_effects.end()) return false;
  m_effects.erase(found);
  return true;
}

bool qenGameEffectContainer::removeEffectsByName(const char* name) {
  if (name == nullptr) return false;
  const size_t before = m_effects.size();
  std::erase_if(m_effects,
                [name](const igSmartPointer<qenGameEffect>& e) { return std::strcmp(e->getName(), name) == 0; });
  return m_effects.size() != before;
}

bool qenGameEffectContainer::removeEffectsByStringID(uint32_t nameId) {
  const size_t before = m_effects.size();
  std::erase_if(m_effects,
                [nameId](const igSmartPointer<qenGameEffect>& e) { return makeStringID(e->getName()) == nameId; });
  return m_effects.size() != before;
}

bool qenGameEffectContainer::removeEffectsByCat(const char*, int, bool* removedAll) {
  if (removedAll != nullptr) *removedAll = true;
  return false;
}

qenGameEffect* qenGameEffectContainer::getEffect(int index) const {
  return index >= 0 && index < getEffectCount() ? m_effects[static_cast<size_t>(index)].get() : nullptr;
}

IG_IMPLEMENT_CLASS(qenGameEffectTemplate, GameModel, IG_CONCRETE)
void qenGameEffectTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(effectClass);
  IG_F(delayTime).def(0.0f);
  IG_F(baseDuration).def(-1.0f);
  IG_F(baseDurationName);
  IG_F(effectType);
  IG_F(effectTypeID).def(0u);
  IG_F(categories).construct();
  IG_F(priority).def(0);
  IG_F(cancelEvents).construct();
  IG_F(statusIcon);
  IG_F(minimapIcon);
  IG_F(minimapIconColor).def(0u);
  IG_F(friendFloatyIcon);
  IG_F(enemyFloatyIcon);
  IG_F(neutralFloatyIcon);
  IG_F(delayInit).def(false);
  IG_F(update).def(false);
  IG_F(masterEffect).def(true);
  IG_F(addOnce).def(false);
  IG_F(persistent).def(true);
  IG_F(startEvent).def(-1);
  IG_F(finishEvent).def(-1);
  IG_F(displayKey);
  IG_F(interactionEffect).def(false);
  IG_F(displayTimer).def(true);
}

void qenGameEffectTemplate::setEffectType(const char* name) {
  _effectType = name;
  _effectTypeID = makeStringID(getEffectType());
}

bool qenGameEffectTemplate::hasCategory(const char* name) const {
  if (!_categories || name == nullptr) return false;
  for (int32_t i = 0; i < _categories->getCount(); ++i) {
    const char* category = _categories->get(i);
    if (category != nullptr && strcasecmp(category, name) == 0) return true;
  }
  return false;
}

igSmartPointer<qenGameEffect> qenGameEffectTemplate::makeEffect() { return qenGameEffect::_instantiateRef(); }

igSmartPointer<qenGameEffect> qenGameEffectTemplate::createEffect() {
  igSmartPointer<qenGameEffect> effect = makeEffect();
  if (!effect) return nullptr;
  effect->assignEffectTemplate(this);
  effect->setEffectType(getEffectType());
  effect->setCalcDuration(_baseDuration);
  return effect;
}

bool qenGameEffectTemplate::onStart(qenSharedObject* owner, qenGameEffect* effect) {
  bool expired = false;
  if (effect != nullptr) {
    effect->setHasInitialized(true);
    if (_baseDuration > 0.0f) {
      const float duration = effect->getCalcDuration();
      if (duration != 0.0f) {
        effect->setExpireTargetShared(static_cast<float>(getGlobalTime() + duration));
      } else {
        expired = true;
      }
    }
  }
  if (owner != nullptr && _startEvent != -1) owner->eventAllListeners(static_cast<Event>(_startEvent));
  return expired;
}

bool qenGameEffectTemplate::onPreInit(qenSharedObject*, qenGameEffect* effect) {
  if (!_delayInit || effect == nullptr) return false;
  effect->setDelayTarget(static_cast<float>(getGlobalTime() + _delayTime));
  return true;
}

bool qenGameEffectTemplate::update(qenSharedObject*, qenGameEffect*) { return true; }

void qenGameEffectTemplate::onFinish(qenSharedObject* owner) {
  if (owner != nullptr && _finishEvent != -1) owner->eventAllListeners(static_cast<Event>(_finishEvent));
}

IG_IMPLEMENT_CLASS(qenGameEffectManager, GameModel, IG_CONCRETE)
void qenGameEffectManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(gameEffectFile);
  IG_F(effectTemplates).construct();
}

igSmartPointer<qenGameEffectManager> qenGameEffectManager::s_manager;

bool qenGameEffectManager::init() {
  s_manager = qenGameEffectManager::_instantiateRef();
  return true;
}

void qenGameEffectManager::cleanup() { s_manager = nullptr; }

qenGameEffectTemplate* qenGameEffectManager::findTemplate(const char* name) const {
  if (!_effectTemplates || name == nullptr) return nullptr;
  const uint32_t id = makeStringID(name);
  for (int32_t i = 0; i < _effectTemplates->getCount(); ++i) {
    igObject* object = _effectTemplates->get(i);
    if (object == nullptr || !object->isOfType(qenGameEffectTemplate::getClassMeta())) continue;
    auto* effectTemplate = static_cast<qenGameEffectTemplate*>(object);
    if (effectTemplate->isType(id)) return effectTemplate;
  }
  return nullptr;
}

bool qenGameEffectManager::isMasterEffect(const char* name) const {
  const qenGameEffectTemplate* effectTemplate = findTemplate(name);
  return effectTemplate != nullptr && effectTemplate->getMasterEffect();
}

bool qenGameEffectManager::relinkEffect(qenGameEffect* effect, const char* name) const {
  qenGameEffectTemplate* effectTemplate = findTemplate(name);
  if (effectTemplate == nullptr || effect == nullptr) return false;
  effect->assignEffectTemplate(effectTemplate);
  return true;
}

igSmartPointer<qenGameEffect> qenGameEffectManager::createEffect(qenGameEffectTemplate* effectTemplate) {
  if (effectTemplate == nullptr) return nullptr;
  igSmartPointer<qenGameEffect> effect = effectTemplate->createEffect();
  if (!effect) {
    NETBASE_LOG(LogSevError, Log::GameEffects, "Manager failed to create effect %s", effectTemplate->getEffectType());
    return nullptr;
  }
  effect->addToDatabase(-1);
  return effect;
}

igSmartPointer<qenGameEffect> qenGameEffectManager::createEffect(const char* name) {
  qenGameEffectTemplate* effectTemplate = findTemplate(name);
  if (effectTemplate == nullptr) {
    NETBASE_LOG(LogSevError, Log::GameEffects, "No effect template for desired effect %s", name ? name : "");
    return nullptr;
  }
  return createEffect(effectTemplate);
}

IG_IMPLEMENT_CLASS(qenGameEffect, GameModel, IG_CONCRETE, IG_DEPENDS(qenGameEffectTemplate))
void qenGameEffect::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(effectType);
  IG_F(delayTarget).def(0.0f);
  IG_F(expireTargetShared).def(0.0f);
  IG_F(expireTargetPersistent).def(int64_t{0});
  IG_F(calcDuration).def(0.0f);
  IG_F(durationMult).def(1.0f);
  IG_F(hasInitialized).def(false);
  IG_F(hasExpired).def(false);
  IG_F(creatorStringID).def(0u);
  IG_F(effectTemplate);
  IG_F(intensityMult).def(1.0f);
  IG_F(clientCalcDuration).def(0.0f);
  IG_F(displayedYet).def(false);
}

void qenGameEffect::setCalcDuration(float d) {
  _calcDuration = d;
  _expireTargetShared = static_cast<float>(d + getGlobalTime());
}

bool qenGameEffect::isTimedEffect() const {
  const qenGameEffectTemplate* t = _effectTemplate.get();
  return t != nullptr && (t->getUpdate() || t->getDelayInit() || t->getBaseDuration() > 0.0f);
}

bool qenGameEffect::isCountingInit() const {
  return _effectTemplate && _effectTemplate->getDelayInit() && !_hasInitialized;
}

bool qenGameEffect::isUpdating() const { return _effectTemplate && _effectTemplate->getUpdate() && _hasInitialized; }

bool qenGameEffect::isExpiring() const {
  return _effectTemplate && _effectTemplate->getBaseDuration() > 0.0f && _hasInitialized;
}

bool qenGameEffect::isInteractionEffect() const { return _effectTemplate && _effectTemplate->getInteractionEffect(); }

int qenGameEffect::getPriority() const { return _effectTemplate ? _effectTemplate->getPriority() : 2147483647; }

bool qenGameEffect::getIsMasterEffect() const { return _effectTemplate && _effectTemplate->getMasterEffect(); }

const char* qenGameEffect::getStatusIcon() const { return _effectTemplate ? _effectTemplate->getStatusIcon() : ""; }

bool qenGameEffect::hasCategory(const char* name) const { return _effectTemplate && _effectTemplate->hasCategory(name); }

bool qenGameEffect::onStart(qenSharedObject* owner) {
  return _effectTemplate && _effectTemplate->onStart(owner, this);
}

bool qenGameEffect::update(qenSharedObject* owner) { return _effectTemplate && _effectTemplate->update(owner, this); }

void qenGameEffect::onFinish(qenSharedObject* owner) {
  if (_effectTemplate) _effectTemplate->onFinish(owner);
}

bool qenGameEffect::onPreInit(qenSharedObject* owner) {
  return _effectTemplate && _effectTemplate->onPreInit(owner, this);
}

void qenGameEffect::retrieveBlockTypes(igUnsignedIntList* list) {
  if (_effectTemplate) _effectTemplate->retrieveBlockTypes(list);
}

void qenGameEffect::updateBestSuffix(const char** suffix, int* priority) {
  if (_effectTemplate) _effectTemplate->updateBestSuffix(suffix, priority);
}

const char* qenGameEffect::getEffectName() const { return _effectTemplate ? _effectTemplate->getEffectType() : ""; }

bool qenGameEffect::isPersistent() const { return _effectTemplate && _effectTemplate->getPersistent(); }

bool qenGameEffect::isBlockingWithTarget(uint32_t blockType, int64_t targetId, bool notTarget) const {
  return _effectTemplate && _effectTemplate->isBlockingWithTarget(blockType, targetId, notTarget, this);
}

bool qenGameEffect::isType(uint32_t typeId) const { return _effectTemplate && _effectTemplate->isType(typeId); }

void qenGameEffect::collectModifiers(qenModifierList* list) {
  if (!_hasExpired && _effectTemplate) _effectTemplate->collectModifiers(list, _intensityMult);
}

const char* qenGameEffect::getName() const {
  // An effect made by name before templates were loaded still answers to that name.
  return _effectTemplate ? getEffectName() : getEffectType();
}

void qenGameEffect::userRelease() {
  NETBASE_LOG(LogSevDetail, Log::GameEffects, "Releasing game effect %s (%d)", getEffectType(),
              static_cast<int>(getLocalId()));
  qenSharedObject::userRelease();
}

bool qenGameEffect::showsTimer() const {
  return _effectTemplate && _effectTemplate->getBaseDuration() > 0.0f && _effectTemplate->getDisplayTimer();
}

void qenGameEffect::postCreate() {
  qenSharedObject::postCreate();
  if (showsTimer() && _clientCalcDuration <= 0.0f) {
    _clientCalcDuration = std::max(0.0f, static_cast<float>(_expireTargetShared - getGlobalTime()));
  }
}

void qenGameEffect::postUpdate() {
  qenSharedObject::postUpdate();
  if (!showsTimer()) return;
  const float remaining = static_cast<float>(_expireTargetShared - getGlobalTime());
  if (remaining > _clientCalcDuration) _clientCalcDuration = remaining;
}

void qenGameEffect::preBuildPacket(CPackedData* data, qenEnums::PacketType type, qenObjectListener* listener) {
  qenSharedObject::preBuildPacket(data, type, listener);
  if (type == qenEnums::PACKET_DATABASE) {
    // Stored as the wall-clock moment so the timer runs on while the effect is out of memory.
    _expireTargetPersistent =
        _expireTargetShared > 0.0f
            ? static_cast<int64_t>(static_cast<double>(GetSecondsSinceEpoch()) +
                                   (static_cast<double>(_expireTargetShared) - getGlobalTime()))
            : 0;
  }
  if (data == nullptr || type == qenEnums::PACKET_UPDATE) return;
  data->PutString(_effectTemplate ? _effectTemplate->getEffectType() : "");
}

bool qenGameEffect::preParsePacket(CPackedData* data, qenEnums::PacketType type) {
  const bool result = qenSharedObject::preParsePacket(data, type);
  if (data == nullptr || type == qenEnums::PACKET_UPDATE) return result;
  const std::string name = data->GetString();
  qenGameEffectManager* manager = qenGameEffectManager::getInstance();
  if (manager != nullptr && !manager->relinkEffect(this, name.c_str())) {
    NETBASE_LOG(LogSevError, Log::GameEffects, "Unable to relink effect %s in preParsePacket... was template removed?",
                name.c_str());
  }
  return result;
}

void qenGameEffect::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  classData->removeField(k_effectTemplate);
  classData->removeField(k_clientCalcDuration);
  classData->removeField(k_displayedYet);
  // Only the type, the expiry, the duration and the intensity travel; the rest lives in the
  // database record.
  for (const igMetaField* field : std::initializer_list<const igMetaField*>{k_delayTarget, k_expireTargetPersistent, k_durationMult, k_hasInitialized,
                                   k_hasExpired, k_creatorStringID}) {
    if (qenSharedMetaField* d = classData->getField(field)) d->setSendInPackets(false);
    classData->setFieldLevel(field, false, true);
  }
  classData->setFieldLevel(k_effectType, false, true);
  classData->setFieldLevel(k_expireTargetShared, true, false);
  classData->setFieldLevel(k_calcDuration, true, true);
  classData->setFieldLevel(k_intensityMult, true, true);
}

void qenGameEffect::postReadFromDatabase() {
  if (_expireTargetPersistent <= 0) {
    _expireTargetShared = 0.0f;
  } else {
    const int64_t left = _expireTargetPersistent - GetSecondsSinceEpoch();
    _expireTargetShared = static_cast<float>(getGlobalTime() + static_cast<double>(left));
  }
  qenGameEffectManager* manager = qenGameEffectManager::getInstance();
  if (manager != nullptr && !manager->relinkEffect(this, getEffectType())) {
    NETBASE_LOG(LogSevError, Log::GameEffects,
                "Unable to relink effect %s in postReadFromDatabase... was template removed?", getEffectType());
  }
  qenSharedObject::postReadFromDatabase();
}

IG_IMPLEMENT_CLASS(qenBlockingEffect, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenBlockingEffect)

bool qenBlockingEffect::isBlockingEffect(const qenZoneObject& object, const char* blockType) {
  // Asking for the container changes nothing; the accessor is not const only for its owners.
  const qenGameEffectContainer* container = const_cast<qenZoneObject&>(object).getEffectContainer();
  return container != nullptr && container->isBlocked(blockType);
}

bool qenBlockingEffect::isBlockingEffect(const qenZoneObject& object, uint32_t blockTypeId) {
  const qenGameEffectContainer* container = const_cast<qenZoneObject&>(object).getEffectContainer();
  return container != nullptr && container->isBlocked(blockTypeId);
}

}  // namespace Zez::Qen
