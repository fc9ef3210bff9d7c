#include "GameModel/skills/effects/qenGameEffect.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>
#include <initializer_list>
#include <strings.h>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "NetBase/util/GamePaths.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "NetBase/logger/Errors.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "NetBase/util/SharedTools.h"
#include "GameModel/world/qenZoneObject.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenGameEffectContainer, GameModel, IG_CONCRETE, IG_DEPENDS(qenGameEffect))
void qenGameEffectContainer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(timedEffects).def(0);
  IG_F(masterContainer);
  IG_F(isMasterContainer).def(false);
  IG_F(blockTypes).construct();
  IG_F(animationSuffix);
}

uint8_t qenGameEffectContainer::s_iEffectPulseInterval = qenPulseObject::InvalidInterval;

namespace gameEffectContainer {

// Effects made by name before any template was loaded answer to their own type name.
bool isOfType(const qenGameEffect* effect, uint32_t id) {
  if (effect == nullptr) return false;
  if (effect->getEffectTemplate() != nullptr) return effect->isType(id);
  return makeStringID(effect->getEffectType()) == id;
}

const char* nameOf(const qenGameEffect* effect) {
  const char* name = effect != nullptr ? effect->getName() : nullptr;
  return name != nullptr && *name != '\0' ? name : "Unknown";
}

}  // namespace gameEffectContainer

int qenGameEffectContainer::getEffectCount() const {
  return getCount() + (_masterContainer ? _masterContainer->getCount() : 0);
}

qenGameEffect* qenGameEffectContainer::getEffect(int index) const {
  if (index < 0) return nullptr;
  if (index < getCount()) return get(index);
  return _masterContainer ? _masterContainer->get(index - getCount()) : nullptr;
}

bool qenGameEffectContainer::isBlocked(uint32_t blockType) const {
  if (_masterContainer && _masterContainer->isBlocked(blockType)) return true;
  if (!_blockTypes) return false;
  const uint32_t* first = _blockTypes->getData();
  const uint32_t* last = first + _blockTypes->getCount();
  return std::binary_search(first, last, blockType);
}

bool qenGameEffectContainer::isBlocked(const char* name) const {
  if (name == nullptr || *name == '\0') return false;
  return isBlocked(makeStringID(name));
}

bool qenGameEffectContainer::isBlockedWithTarget(uint32_t blockType, int64_t targetId, bool notTarget) const {
  for (int i = 0; i < getEffectCount(); ++i) {
    const qenGameEffect* effect = getEffect(i);
    if (effect != nullptr && effect->isBlockingWithTarget(blockType, targetId, notTarget)) return true;
  }
  return false;
}

bool qenGameEffectContainer::isBlockedWithTarget(const char* name, const qenSharedObject* target) const {
  return isBlockedWithTarget(name, target != nullptr ? target->getId() : int64_t{-1});
}

bool qenGameEffectContainer::isBlockedWithTarget(const char* name, int64_t targetId) const {
  if (name == nullptr) return false;
  return isBlockedWithTarget(makeStringID(name), targetId, false);
}

bool qenGameEffectContainer::isBlockedWithNotTarget(const char* name, const qenSharedObject* target) const {
  return isBlockedWithNotTarget(name, target != nullptr ? target->getId() : int64_t{-1});
}

bool qenGameEffectContainer::isBlockedWithNotTarget(const char* name, int64_t targetId) const {
  if (name == nullptr) return false;
  return isBlockedWithTarget(makeStringID(name), targetId, true);
}

bool qenGameEffectContainer::hasEffect(const char* name) const { return findEffect(name) != nullptr; }

qenGameEffect* qenGameEffectContainer::findEffect(const qenGameEffectTemplate* effectTemplate) const {
  for (int i = 0; i < getEffectCount(); ++i) {
    qenGameEffect* effect = getEffect(i);
    if (effect != nullptr && effect->getEffectTemplate() == effectTemplate) return effect;
  }
  return nullptr;
}

qenGameEffect* qenGameEffectContainer::findEffect(const char* name) const {
  if (name == nullptr) return nullptr;
  const uint32_t id = makeStringID(name);
  for (int i = 0; i < getEffectCount(); ++i) {
    qenGameEffect* effect = getEffect(i);
    if (gameEffectContainer::isOfType(effect, id)) return effect;
  }
  return nullptr;
}

qenGameEffect* qenGameEffectContainer::findEffectByCategory(const char* name) const {
  for (int i = 0; i < getEffectCount(); ++i) {
    qenGameEffect* effect = getEffect(i);
    if (effect != nullptr && effect->hasCategory(name)) return effect;
  }
  return nullptr;
}

int qenGameEffectContainer::durationRemaining(const char* name) const {
  qenGameEffectManager* manager = qenGameEffectManager::getInstance();
  const qenGameEffectTemplate* effectTemplate = manager != nullptr ? manager->findTemplate(name) : nullptr;
  if (effectTemplate == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::GameEffects, "No effect template for %s.", name ? name : "");
    return 0;
  }
  // Callers ask only for effects that are present; an absent one has nothing left.
  const qenGameEffect* effect = findEffect(effectTemplate);
  return effect != nullptr ? static_cast<int>(std::floor(effect->getCalcDuration() + 0.5f)) : 0;
}

qenSharedObject* qenGameEffectContainer::getParentObject() const {
  qenSharedObject* parent = getParent();
  while (parent != nullptr && parent->isOfType(qenGameEffectContainer::getClassMeta())) parent = parent->getParent();
  return parent;
}

void qenGameEffectContainer::collectModifiers(qenModifierList* list) const {
  for (int i = getEffectCount() - 1; i >= 0; --i) {
    if (qenGameEffect* effect = getEffect(i)) effect->collectModifiers(list);
  }
}

void qenGameEffectContainer::initialize() {
  qenPulseManager* pulses = qenPulseManager::getInstance();
  if (s_iEffectPulseInterval != qenPulseObject::InvalidInterval && pulses != nullptr) {
    pulses->registerPulse(this, s_iEffectPulseInterval);
  }
}

qenGameEffect* qenGameEffectContainer::addEffect(const char* name) {
  if (name == nullptr || *name == '\0') return nullptr;
  qenGameEffectManager* manager = qenGameEffectManager::getInstance();
  if (manager == nullptr) {
    // No effects data loaded in this process: the effect carries only its name.
    igSmartPointer<qenGameEffect> effect = qenGameEffect::_instantiateRef();
    effect->setEffectName(name);
    return addEffectInternal(effect.get()) ? effect.get() : nullptr;
  }
  qenGameEffectTemplate* effectTemplate = manager->findTemplate(name);
  if (effectTemplate == nullptr) {
    NETBASE_LOG(LogSevError, Log::GameEffects, "No effect template for desired effect %s", name);
    return nullptr;
  }
  if (effectTemplate->getAddOnce()) return addOrResetEffectInternal(effectTemplate, nullptr);
  igSmartPointer<qenGameEffect> effect = manager->createEffect(effectTemplate);
  if (!effect) return nullptr;
  return addEffectInternal(effect.get()) ? effect.get() : nullptr;
}

void qenGameEffectContainer::addEffect(const igSmartPointer<qenGameEffect>& effect) {
  if (!effect) return;
  qenGameEffectTemplate* effectTemplate = effect->getEffectTemplate();
  if (effectTemplate != nullptr && effectTemplate->getAddOnce()) {
    addOrResetEffectInternal(effectTemplate, effect.get());
  } else {
    addEffectInternal(effect.get());
  }
}

bool qenGameEffectContainer::addEffectInternal(qenGameEffect* effect) {
  if (effect == nullptr) return false;
  igSmartPointer<qenGameEffect> hold(effect);
  if (_masterContainer && effect->getIsMasterEffect()) return _masterContainer->addEffectInternal(effect);
  if (_isMasterContainer != effect->getIsMasterEffect()) {
    NETBASE_LOG(LogSevWarning, Log::GameEffects, "Trying to add effect %s (master = %s) to the wrong container.",
                effect->getEffectType(), effect->getIsMasterEffect() ? "true" : "false");
  }
  bool refused = false;
  if (const qenGameEffectTemplate* effectTemplate = effect->getEffectTemplate()) {
    const igStringRefList* categories = effectTemplate->getCategories();
    for (int32_t i = 0; categories != nullptr && i < categories->getCount(); ++i) {
      bool blocked = false;
      removeEffectsByCat(categories->get(i), effect->getPriority(), &blocked);
      refused = refused || blocked;
    }
  }
  if (refused) return false;
  append(effect, false);
  markDirty();
  updateBlockTypes();
  updateAnimationSuffix();
  if (effect->isTimedEffect()) ++_timedEffects;
  if (effect->isCountingInit()) {
    effect->onPreInit(getParentObject());
  } else {
    startEffect(effect);
  }
  if (effect->isInteractionEffect()) setFlag(SO_InteractionEffectAdd, true);
  setFlag(SO_EffectAdd, true);
  NETBASE_LOG(LogSevInfo, Log::GameEffects, "Adding effect %s to container %d.  %d effects left (%d timed)",
              gameEffectContainer::nameOf(effect), static_cast<int>(getLocalId()), getCount(), _timedEffects);
  return true;
}

void qenGameEffectContainer::startEffect(qenGameEffect* effect) {
  if (effect->onStart(getParentObject())) {
    NETBASE_LOG(LogSevInfo, Log::GameEffects, "Effect %s has expired in startEffect.",
                gameEffectContainer::nameOf(effect));
    effect->setHasExpired(true);
  }
}

qenGameEffect* qenGameEffectContainer::addOrResetEffectInternal(qenGameEffectTemplate* effectTemplate,
                                                                qenGameEffect* effect) {
  igSmartPointer<qenGameEffect> hold(effect);
  if (effectTemplate == nullptr) return nullptr;
  if (_masterContainer && effectTemplate->getMasterEffect()) {
    return _masterContainer->addOrResetEffectInternal(effectTemplate, effect);
  }
  if (qenGameEffect* present = findEffect(effectTemplate)) {
    if (present->isTimedEffect()) {
      present->setExpireTargetShared(static_cast<float>(getGlobalTime() + present->getCalcDuration()));
    }
    if (isSet(effectTemplate->getStatusIcon()) && effectTemplate->getDisplayTimer()) {
      present->markDirty();
    } else {
      present->markDBDirty();
    }
    return present;
  }
  if (!hold) {
    qenGameEffectManager* manager = qenGameEffectManager::getInstance();
    if (manager != nullptr) hold = manager->createEffect(effectTemplate);
    if (!hold) return nullptr;
  }
  return addEffectInternal(hold.get()) ? hold.get() : nullptr;
}

void qenGameEffectContainer::remove(int index, bool database) {
  igSmartPointer<qenGameEffect> effect(get(index));
  if (!effect) {
    qenSharedObjectList<qenGameEffect>::remove(index, database);
    return;
  }
  if (effect->isTimedEffect()) --_timedEffects;
  qenSharedObjectList<qenGameEffect>::remove(index, database);
  NETBASE_LOG(LogSevInfo, Log::GameEffects, "Removing effect %s from container %d.  %d effects left (%d timed).",
              gameEffectContainer::nameOf(effect.get()), static_cast<int>(getLocalId()), getCount(), _timedEffects);
  updateBlockTypes();
  updateAnimationSuffix();
  effect->onFinish(getParentObject());
}

bool qenGameEffectContainer::removeEffect(qenGameEffect* effect) {
  const int at = effect != nullptr ? find(effect) : -1;
  if (at < 0) return _masterContainer && _masterContainer->removeEffect(effect);
  const bool interaction = effect->isInteractionEffect();
  remove(at, false);
  if (interaction) setFlag(SO_InteractionEffectRemoved, true);
  setFlag(SO_EffectRemoved, true);
  return true;
}

template <class Match>
bool qenGameEffectContainer::removeMatching(Match match) {
  bool removed = false;
  for (int i = getEffectCount() - 1; i >= 0; --i) {
    qenGameEffect* effect = getEffect(i);
    if (effect != nullptr && match(effect)) removed = removeEffect(effect) || removed;
  }
  return removed;
}

bool qenGameEffectContainer::removeEffectsByName(const char* name) {
  if (name == nullptr) return false;
  const uint32_t id = makeStringID(name);
  return removeMatching([id](const qenGameEffect* e) { return gameEffectContainer::isOfType(e, id); });
}

bool qenGameEffectContainer::removeEffectsByStringID(uint32_t creatorId) {
  return removeMatching([creatorId](const qenGameEffect* e) { return e->getCreatorStringID() == creatorId; });
}

bool qenGameEffectContainer::removeEffectsByCat(const char* category, int priority, bool* blocked) {
  bool stronger = false;
  const bool removed = removeMatching([&](const qenGameEffect* e) {
    if (!e->hasCategory(category)) return false;
    if (e->getPriority() <= priority) return true;
    stronger = true;
    return false;
  });
  if (blocked != nullptr) *blocked = stronger;
  return removed;
}

bool qenGameEffectContainer::removeEffectsByEventName(const char* eventName) {
  if (eventName == nullptr) return false;
  const int32_t id = static_cast<int32_t>(makeStringID(eventName));
  return removeMatching([id](const qenGameEffect* e) {
    const qenGameEffectTemplate* t = e->getEffectTemplate();
    return t != nullptr && t->getCancelEvents() != nullptr && t->getCancelEvents()->find(id) >= 0;
  });
}

bool qenGameEffectContainer::removeAllEffects() {
  bool removed = false;
  for (int i = getCount() - 1; i >= 0; --i) removed = removeEffect(get(i)) || removed;
  return removed;
}

void qenGameEffectContainer::assignMasterContainer(qenGameEffectContainer* master) {
  if (_masterContainer) {
    _masterContainer->removeAllListeners();
    _masterContainer->setParent(nullptr);
  }
  _masterContainer = master;
  if (master != nullptr) {
    master->setParent(igSmartPointer<qenSharedObject>(this));
    master->createAllListeners(this);
  }
}

void qenGameEffectContainer::detachMasterContainer() {
  if (!_masterContainer) return;
  igSmartPointer<qenGameEffectContainer> copy = qenGameEffectContainer::_instantiateRef();
  copy->setIsMasterContainer(true);
  for (int i = 0; i < _masterContainer->getCount(); ++i) {
    qenGameEffect* effect = _masterContainer->get(i);
    if (effect == nullptr) continue;
    igSmartPointer<qenGameEffect> made(static_cast<qenGameEffect*>(effect->copyShallow().get()));
    if (!made) continue;
    made->setLocalId(-1);
    copy->append(made.get(), false);
  }
  copy->markDirty();
  copy->updateBlockTypes();
  copy->addToDatabase(-1);
  assignMasterContainer(copy.get());
}

void qenGameEffectContainer::updateBlockTypes() {
  if (!_blockTypes) _blockTypes = igUnsignedIntList::_instantiateRef();
  _blockTypes->setCount(0);
  for (int i = 0; i < getCount(); ++i) {
    if (qenGameEffect* effect = get(i)) effect->retrieveBlockTypes(_blockTypes.get());
  }
}

void qenGameEffectContainer::updateAnimationSuffix() {
  const char* best = "";
  int priority = 2147483647;
  for (int i = 0; i < getEffectCount(); ++i) {
    if (qenGameEffect* effect = getEffect(i)) effect->updateBestSuffix(&best, &priority);
  }
  _animationSuffix = best;
}

void qenGameEffectContainer::removeExpiredEffects() {
  qenGameEffectContainer* outer = this;
  while (outer->getParent() != nullptr && outer->getParent()->isOfType(qenGameEffectContainer::getClassMeta())) {
    outer = static_cast<qenGameEffectContainer*>(outer->getParent());
  }
  igSmartPointer<qenGameEffectContainer> hold(outer);
  for (int i = outer->getEffectCount() - 1; i >= 0; --i) {
    qenGameEffect* effect = outer->getEffect(i);
    if (effect == nullptr || !effect->getHasExpired()) continue;
    NETBASE_LOG(LogSevInfo, Log::GameEffects, "Effect %s is being removed because it expired.",
                gameEffectContainer::nameOf(effect));
    outer->removeEffect(effect);
  }
}

void qenGameEffectContainer::pulse(float elapsedSeconds, unsigned char intervalId) {
  qenSharedObjectList<qenGameEffect>::pulse(elapsedSeconds, intervalId);
  if (intervalId != s_iEffectPulseInterval || _timedEffects <= 0) return;
  const float now = static_cast<float>(getGlobalTime());
  qenSharedObject* owner = getParentObject();
  for (int i = 0; i < getCount(); ++i) {
    qenGameEffect* effect = get(i);
    if (effect == nullptr || !effect->isTimedEffect()) continue;
    if (effect->isCountingInit()) {
      if (effect->checkInitExpire(now)) startEffect(effect);
      continue;
    }
    if (effect->isUpdating() && !effect->update(owner)) {
      NETBASE_LOG(LogSevInfo, Log::GameEffects, "Effect %s has failed to update and will be removed.",
                  gameEffectContainer::nameOf(effect));
      effect->setHasExpired(true);
    }
    if (effect->isExpiring() && effect->checkExpire(now)) {
      NETBASE_LOG(LogSevInfo, Log::GameEffects, "Effect %s has expired in pulse.", gameEffectContainer::nameOf(effect));
      effect->setHasExpired(true);
    }
  }
  removeExpiredEffects();
}

void qenGameEffectContainer::postCreate() {
  qenSharedObjectList<qenGameEffect>::postCreate();
  updateBlockTypes();
}

void qenGameEffectContainer::postUpdate() {
  qenSharedObjectList<qenGameEffect>::postUpdate();
  updateBlockTypes();
}

void qenGameEffectContainer::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObjectList<qenGameEffect>::fillFieldList(classData);
  classData->removeField(k_blockTypes);
  classData->setFieldLevel(k_masterContainer, true, false);
  classData->setFieldAsChild(k_masterContainer, false);
  classData->setFieldLevel(k_isMasterContainer, true, false);
}

void qenGameEffectContainer::makeClean(bool force) {
  bool childStillDirty = false;
  if (force || getFlag(SO_ChildUpdateDirty)) {
    for (int i = 0; i < getCount(); ++i) {
      qenGameEffect* effect = get(i);
      if (effect == nullptr) continue;
      effect->makeClean(force);
      childStillDirty =
          childStillDirty || effect->getFlag(SO_UpdateDirtyGuaranteed) || effect->getFlag(SO_ChildUpdateDirty);
    }
  }
  qenSharedObjectList<qenGameEffect>::makeClean(force);
  if (childStillDirty) setFlag(SO_ChildUpdateDirty, true);
  const std::pair<SOFlag, Event> events[] = {{SO_EffectAdd, EventKind::EffectAdded},
                                             {SO_EffectRemoved, EventKind::EffectRemoved},
                                             {SO_InteractionEffectAdd, EventKind::InteractionEffectAdded},
                                             {SO_InteractionEffectRemoved, EventKind::InteractionEffectRemoved}};
  qenSharedObject* owner = getParentObject();
  // Cleared before raising: a listener that adds or removes effects marks them afresh.
  bool raise[4] = {};
  for (int i = 0; i < 4; ++i) {
    raise[i] = getFlag(events[i].first);
    setFlag(events[i].first, false);
  }
  for (int i = 0; i < 4; ++i) {
    if (raise[i] && owner != nullptr) owner->eventAllListeners(events[i].second);
  }
  if (_masterContainer) _masterContainer->makeClean(force);
}

void qenGameEffectContainer::postReadFromDatabase() {
  for (int i = getCount() - 1; i >= 0; --i) {
    qenGameEffect* effect = get(i);
    if (effect == nullptr || !effect->isPersistent()) remove(i, true);
  }
  updateBlockTypes();
  updateAnimationSuffix();
  qenSharedObjectList<qenGameEffect>::postReadFromDatabase();
}

void qenGameEffectContainer::userRelease() {
  if (_masterContainer && _masterContainer->getParent() == this) _masterContainer->setParent(nullptr);
  qenPulseManager::unregisterObjectSafe(this);
  qenSharedObjectList<qenGameEffect>::userRelease();
}

IG_IMPLEMENT_CLASS(qenGameEffectTemplate, GameModel, IG_CONCRETE, IG_DEPENDS(qenCompiledResults))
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
  IG_F(startResults);
  IG_F(finishResults);
  IG_F(displayKey);
  IG_F(interactionEffect).def(false);
  IG_F(displayTimer).def(true);
}

void qenGameEffectTemplate::setStartResults(qenCompiledResults* results) { _startResults = results; }

void qenGameEffectTemplate::setFinishResults(qenCompiledResults* results) { _finishResults = results; }

igSmartPointer<qenCompiledResults> qenGameEffectTemplate::readCompiledResults(igRegistry* registry, int section,
                                                                              const char* key) {
  const char* name = nullptr;
  if (registry == nullptr || !registry->getValue(section, key, name, nullptr) || !isSet(name)) return nullptr;
  // Without a process-wide manager a passing one loads the entry; the template keeps it alive.
  igSmartPointer<qenCompiledResultsManager> manager = qenCompiledResultsManager::getInstance();
  if (!manager) manager = qenCompiledResultsManager::_instantiateRef();
  return igSmartPointer<qenCompiledResults>(manager->loadCompiledResults(name));
}

bool qenGameEffectTemplate::appendUIDescription(qenStringKeyDescList* list) {
  if (!isSet(_displayKey.c_str())) return false;
  if (list != nullptr) list->append(qenStringKeyDesc::create(_displayKey.c_str(), true, false).get());
  return true;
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

namespace gameEffectTemplate {

// The value trimmed of spaces at both ends and split at commas; empty names are dropped.
std::vector<std::string> splitNames(const char* text) {
  std::vector<std::string> names;
  const std::string all = text != nullptr ? text : "";
  size_t start = 0;
  while (start <= all.size()) {
    size_t end = all.find(',', start);
    if (end == std::string::npos) end = all.size();
    std::string name = all.substr(start, end - start);
    const size_t first = name.find_first_not_of(" \t");
    const size_t last = name.find_last_not_of(" \t");
    if (first != std::string::npos) names.push_back(name.substr(first, last - first + 1));
    start = end + 1;
  }
  return names;
}

int32_t readEvent(igRegistry* registry, int section, const char* key) {
  const char* value = nullptr;
  if (!registry->getValue(section, key, value, nullptr) || value == nullptr) return -1;
  return Event_NameToValue(value);
}

}  // namespace gameEffectTemplate

bool qenGameEffectTemplate::init(igRegistry* registry, int section) {
  if (registry == nullptr) return true;
  const std::string type = getEffectType();
  readObjectFromRegistry(this, registry, section, false, false);
  if (!type.empty() && *getEffectType() == '\0') _effectType = type.c_str();
  _effectTypeID = makeStringID(getEffectType());
  if (isSet(_baseDurationName.c_str())) {
    const qenNamedFloatList* times = qenGameEffectManager::getNamedTimes();
    _baseDuration = times != nullptr ? times->findByName(_baseDurationName.c_str()) : 0.0f;
  }
  const char* value = nullptr;
  if (!_categories) _categories = igStringRefList::_instantiateRef();
  _categories->setCount(0);
  if (registry->getValue(section, "categories", value, nullptr)) {
    for (const std::string& name : gameEffectTemplate::splitNames(value)) _categories->append(name.c_str());
  }
  if (!_cancelEvents) _cancelEvents = igIntList::_instantiateRef();
  _cancelEvents->setCount(0);
  if (registry->getValue(section, "cancelEventStrings", value, nullptr)) {
    for (const std::string& name : gameEffectTemplate::splitNames(value)) {
      _cancelEvents->append(static_cast<int32_t>(makeStringID(name.c_str())));
    }
  }
  _startEvent = gameEffectTemplate::readEvent(registry, section, "startEvent");
  _finishEvent = gameEffectTemplate::readEvent(registry, section, "finishEvent");
  _startResults = readCompiledResults(registry, section, "startResults");
  _finishResults = readCompiledResults(registry, section, "finishResults");
  return true;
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
  if (owner != nullptr) {
    if (_startEvent != -1) owner->eventAllListeners(static_cast<Event>(_startEvent));
    if (_startResults) _startResults->applyResults(owner);
  }
  return expired;
}

bool qenGameEffectTemplate::onPreInit(qenSharedObject*, qenGameEffect* effect) {
  if (!_delayInit || effect == nullptr) return false;
  effect->setDelayTarget(static_cast<float>(getGlobalTime() + _delayTime));
  return true;
}

bool qenGameEffectTemplate::update(qenSharedObject*, qenGameEffect*) { return true; }

void qenGameEffectTemplate::onFinish(qenSharedObject* owner) {
  if (owner == nullptr) return;
  if (_finishEvent != -1) owner->eventAllListeners(static_cast<Event>(_finishEvent));
  if (_finishResults) _finishResults->applyResults(owner);
}

IG_IMPLEMENT_CLASS(qenGameEffectTemplateList, GameModel, IG_CONCRETE | IG_ELEMENT(qenGameEffectTemplate))
IG_NO_FIELDS(qenGameEffectTemplateList)

IG_IMPLEMENT_CLASS(qenGameEffectManager, GameModel, IG_CONCRETE, IG_DEPENDS(qenGameEffectTemplateList))
void qenGameEffectManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(gameEffectFile);
  IG_F(effectTemplates).construct();
  IG_F(namedTimes);
}

float qenGameEffectManager::calcEffectListDuration(const igStringRefList* names) const {
  float longest = 0.0f;
  for (int32_t i = 0; names != nullptr && i < names->getCount(); ++i) {
    const qenGameEffectTemplate* effectTemplate = findTemplate(names->get(i));
    if (effectTemplate != nullptr) longest = std::max(longest, effectTemplate->getBaseDuration());
  }
  return longest;
}

void qenGameEffectManager::addEffect(qenGameEffectContainer* container, const char* effectName,
                                     const char* creatorName) {
  if (!s_manager || container == nullptr) return;
  igSmartPointer<qenGameEffect> effect = s_manager->createEffect(effectName);
  if (!effect) return;
  effect->setCreatorStringID(makeStringID(creatorName != nullptr ? creatorName : ""));
  container->addEffect(effect);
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
    qenGameEffectTemplate* effectTemplate = _effectTemplates->get(i);
    if (effectTemplate != nullptr && effectTemplate->isType(id)) return effectTemplate;
  }
  return nullptr;
}

qenGameEffectTemplate* qenGameEffectManager::findTemplate(const char* name) {
  return static_cast<const qenGameEffectManager*>(this)->findTemplate(name);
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

IG_IMPLEMENT_CLASS(qenGameEffectList, GameModel, IG_CONCRETE | IG_ELEMENT(qenGameEffect))
IG_NO_FIELDS(qenGameEffectList)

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

bool qenGameEffect::hasCategory(const char* name) const {
  return _effectTemplate && _effectTemplate->hasCategory(name);
}

bool qenGameEffect::onStart(qenSharedObject* owner) { return _effectTemplate && _effectTemplate->onStart(owner, this); }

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
    _expireTargetPersistent = _expireTargetShared > 0.0f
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
  for (const igMetaField* field :
       std::initializer_list<const igMetaField*>{k_delayTarget, k_expireTargetPersistent, k_durationMult,
                                                 k_hasInitialized, k_hasExpired, k_creatorStringID}) {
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
void qenBlockingEffect::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(targetID).def(int64_t{-1});
}

bool qenBlockingEffect::isTargetType() const {
  const auto* t = static_cast<const qenBlockingEffectTemplate*>(getEffectTemplate());
  return t != nullptr && t->isOfType(qenBlockingEffectTemplate::getClassMeta()) && t->getIsTargetType();
}

void qenBlockingEffect::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenGameEffect::fillFieldList(classData);
  classData->setFieldLevel(k_targetID, false, true);
}

namespace blockingEffect {

const qenGameEffectContainer* containerOf(const qenZoneObject* object) {
  // Asking for the container changes nothing; the accessor is not const only for its owners.
  return object != nullptr ? const_cast<qenZoneObject*>(object)->getEffectContainer() : nullptr;
}

}  // namespace blockingEffect

bool qenBlockingEffect::isBlockingEffectTarget(const qenZoneObject* object, const char* blockType,
                                               qenSharedObject* target) {
  const qenGameEffectContainer* container = blockingEffect::containerOf(object);
  return container != nullptr && container->isBlockedWithTarget(blockType, target);
}

bool qenBlockingEffect::isBlockingEffectTarget(const qenZoneObject* object, const char* blockType, int64_t targetId) {
  const qenGameEffectContainer* container = blockingEffect::containerOf(object);
  return container != nullptr && container->isBlockedWithTarget(blockType, targetId);
}

bool qenBlockingEffect::isBlockingEffectNotTarget(const qenZoneObject* object, const char* blockType,
                                                  qenSharedObject* target) {
  const qenGameEffectContainer* container = blockingEffect::containerOf(object);
  return container != nullptr && container->isBlockedWithNotTarget(blockType, target);
}

bool qenBlockingEffect::isBlockingEffectNotTarget(const qenZoneObject* object, const char* blockType,
                                                  int64_t targetId) {
  const qenGameEffectContainer* container = blockingEffect::containerOf(object);
  return container != nullptr && container->isBlockedWithNotTarget(blockType, targetId);
}

IG_IMPLEMENT_CLASS(qenBlockingEffectTemplate, GameModel, IG_CONCRETE, IG_DEPENDS(qenBlockingEffect))
void qenBlockingEffectTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(blockTypes).construct();
  IG_F(isTargetType).def(false);
  IG_F(blockType);
}

igSmartPointer<qenGameEffect> qenBlockingEffectTemplate::makeEffect() {
  igSmartPointer<qenBlockingEffect> made = qenBlockingEffect::_instantiateRef();
  return igSmartPointer<qenGameEffect>(made.get());
}

bool qenBlockingEffectTemplate::init(igRegistry* registry, int section) {
  const bool result = qenGameEffectTemplate::init(registry, section);
  const std::string names = _blockType.c_str() ? _blockType.c_str() : "";
  setBlockType(names.c_str());
  return result;
}

void qenBlockingEffectTemplate::setBlockType(const char* names) {
  _blockType = names;
  if (!_blockTypes) _blockTypes = igUnsignedIntList::_instantiateRef();
  _blockTypes->setCount(0);
  const std::string text = names != nullptr ? names : "";
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    std::string name = text.substr(start, end - start);
    const size_t first = name.find_first_not_of(" \t");
    const size_t last = name.find_last_not_of(" \t");
    name = first == std::string::npos ? "" : name.substr(first, last - first + 1);
    if (!name.empty()) {
      const uint32_t id = makeStringID(name.c_str());
      uint32_t* data = _blockTypes->getData();
      const int32_t at = static_cast<int32_t>(std::lower_bound(data, data + _blockTypes->getCount(), id) - data);
      if (at == _blockTypes->getCount() || _blockTypes->getData()[at] != id) _blockTypes->insert(at, id);
    }
    start = end + 1;
  }
}

void qenBlockingEffectTemplate::retrieveBlockTypes(igUnsignedIntList* list) {
  if (_isTargetType || list == nullptr || !_blockTypes) return;
  for (int32_t i = 0; i < _blockTypes->getCount(); ++i) {
    const uint32_t id = _blockTypes->getData()[i];
    uint32_t* data = list->getData();
    const int32_t at = static_cast<int32_t>(std::lower_bound(data, data + list->getCount(), id) - data);
    if (at == list->getCount() || list->getData()[at] != id) list->insert(at, id);
  }
}

bool qenBlockingEffectTemplate::isBlockingWithTarget(uint32_t blockType, int64_t targetId, bool notTarget,
                                                     const qenGameEffect* effect) const {
  if (!_isTargetType || effect == nullptr || !_blockTypes) return false;
  if (!effect->isOfType(qenBlockingEffect::getClassMeta())) return false;
  const int64_t own = static_cast<const qenBlockingEffect*>(effect)->getTargetID();
  if ((targetId == own) == notTarget) return false;
  const uint32_t* first = _blockTypes->getData();
  return std::binary_search(first, first + _blockTypes->getCount(), blockType);
}

IG_IMPLEMENT_CLASS(qenSuffixEffectTemplate, GameModel, IG_CONCRETE)
void qenSuffixEffectTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(suffix);
  IG_F(suffixPriority).def(0);
}

void qenSuffixEffectTemplate::updateBestSuffix(const char** suffix, int* priority) {
  if (suffix == nullptr || priority == nullptr || _suffixPriority >= *priority) return;
  *suffix = _suffix.c_str() ? _suffix.c_str() : "";
  *priority = _suffixPriority;
}

IG_IMPLEMENT_CLASS(qenSuffixEffect, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenSuffixEffect)

const char* qenSuffixEffect::getSuffix(const qenZoneObject* object) {
  const qenGameEffectContainer* container = blockingEffect::containerOf(object);
  return container != nullptr ? container->getAnimationSuffix() : nullptr;
}

IG_IMPLEMENT_CLASS(qenIFFColorEffectTemplate, GameModel, IG_CONCRETE)
void qenIFFColorEffectTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(IFFColorType).def(qenEnums::IFF_COLOR_UNKNOWN);
}

IG_IMPLEMENT_CLASS(qenBoardingModEffectTemplate, GameModel, IG_CONCRETE)
void qenBoardingModEffectTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(spawnTable);
  IG_F(isLieutenant).def(false);
}

bool qenBoardingModEffectTemplate::onStart(qenSharedObject* owner, qenGameEffect* effect) {
  if (owner != nullptr) owner->eventAllListeners(EventKind::ModificationChange);
  return qenGameEffectTemplate::onStart(owner, effect);
}

void qenBoardingModEffectTemplate::onFinish(qenSharedObject* owner) {
  qenGameEffectTemplate::onFinish(owner);
  if (owner != nullptr) owner->eventAllListeners(EventKind::ModificationChange);
}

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

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenGameEffectNugget, GameModel, IG_CONCRETE, IG_DEPENDS(qenGameEffectTemplateList))
void qenGameEffectNugget::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(effectTemplates).construct();
  IG_F(namedTimes);
}

bool qenGameEffectNugget::buildNuggetFromXML(igRegistry*) {
  static const char* const kEffectsFile = "data\\gameEffects\\GameEffects.ini";
  static const char* const kTimesFile = "data\\combat\\namedTimes.ini";
  igSmartPointer<igRegistry> effects = igRegistry::_instantiateRef();
  effects->setCaseInsensitive(true);
  if (!effects->load(GetRemoteFullPath(kEffectsFile).c_str())) {
    NETBASE_LOG(LogSevFatal, Log::GameEffects, "Unable to load data\\gameEffects\\GameEffects.ini");
    return false;
  }
  igSmartPointer<igRegistry> times = igRegistry::_instantiateRef();
  times->setCaseInsensitive(true);
  if (!times->load(GetRemoteFullPath(kTimesFile).c_str())) {
    NETBASE_LOG(LogSevError, Log::Advancement, "Unable to read ini file \"%s\"", GetFullPath(kTimesFile).c_str());
    return false;
  }
  _namedTimes = qenNamedFloatList::_instantiateRef();
  const int section = times->findSection("NamedTimes");
  if (section < 0) {
    NETBASE_LOG(LogSevError, Log::Advancement, "Could not find NamedTimes section in registry");
    return false;
  }
  _namedTimes->readFromRegistry(times.get(), section);
  if (!qenGameEffectManager::init()) {
    NETBASE_LOG(LogSevError, Log::Nuggets, "Error initing GameEffect manager");
    return false;
  }
  qenGameEffectManager::getInstance()->setNamedTimes(_namedTimes.get());
  return initInternal(effects.get());
}

bool qenGameEffectNugget::initInternal(igRegistry* registry) {
  if (registry == nullptr || registry->getSectionCount() == 0) {
    NETBASE_LOG(LogSevError, Log::GameEffects, "No individual template definitions for game effects");
    return false;
  }
  if (!_effectTemplates) _effectTemplates = qenGameEffectTemplateList::_instantiateRef();
  for (int section = 0; section < registry->getSectionCount(); ++section) {
    const char* name = registry->getSectionName(section);
    const char* className = nullptr;
    if (!registry->getValue(section, "effectClass", className, nullptr) || className == nullptr) {
      NETBASE_LOG(LogSevError, Log::GameEffects, "Game effect type %s missing class type; cannot create", name);
      continue;
    }
    // The class is tested before anything is made of it.
    igMetaObject* meta = igMetaObject::findByName(className);
    if (meta == nullptr || meta->isAbstract() || !meta->isOfType(qenGameEffectTemplate::getClassMetaSafe())) {
      NETBASE_LOG(LogSevError, Log::GameEffects, "Failure to create effect template %s", className);
      continue;
    }
    igSmartPointer<qenGameEffectTemplate> made =
        igSmartPointer<qenGameEffectTemplate>::adopt(static_cast<qenGameEffectTemplate*>(meta->createInstance()));
    if (!made) {
      NETBASE_LOG(LogSevError, Log::GameEffects, "Failure to create effect template %s", className);
      continue;
    }
    made->setEffectType(name);
    if (made->init(registry, section)) {
      _effectTemplates->append(made.get());
    } else {
      NETBASE_LOG(LogSevError, Log::GameEffects, "Unable to read game effect template %s", name);
    }
  }
  NETBASE_LOG(LogSevInfo, Log::GameEffects, "Read %d game effects", _effectTemplates->getCount());
  return true;
}

bool qenGameEffectNugget::initFromNugget(igRegistry*) {
  if (!qenGameEffectManager::init()) {
    NETBASE_LOG(LogSevError, Log::Nuggets, "Error initing GameEffect manager");
    return false;
  }
  qenGameEffectManager::getInstance()->setEffectTemplates(_effectTemplates.get());
  qenGameEffectManager::getInstance()->setNamedTimes(_namedTimes.get());
  return true;
}

bool qenGameEffectNugget::postBuildInitFromNugget(igRegistry*) {
  if (qenGameEffectManager* manager = qenGameEffectManager::getInstance()) {
    manager->setEffectTemplates(_effectTemplates.get());
  }
  return true;
}

void qenGameEffectNugget::cleanup() { qenGameEffectManager::cleanup(); }

}  // namespace Zez::Qen
