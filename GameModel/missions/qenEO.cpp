#include "GameModel/missions/qenEO.h"

#include <cstring>
#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/missions/qenEOEvent.h"
#include "GameModel/missions/qenEOWaypoint.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "GameModel/rules/qenRuleText.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igDerivedTypes.h"

namespace Zez::Qen {

namespace eo {

using ruleText::textOf;

const char* templateName(const qenEOTemplate* eoTemplate) { return eoTemplate ? textOf(eoTemplate->getName()) : ""; }

}  // namespace eo

// --- templates -------------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenEOTemplate, GameModel, IG_ABSTRACT, IG_DEPENDS(qenResultList))
void qenEOTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(displayName);
  IG_F(windowText);
  IG_F(activeFormatOverride);
  IG_F(sortOrder).def(0).transient();
  IG_F(target).def(1);
  IG_F(offset).def(0);
  IG_F(expirationTime).def(0);
  IG_F(failOnExpire).def(true);
  IG_F(failOnComplete).def(false);
  IG_F(optional).def(false);
  IG_F(hidden).def(false);
  IG_F(placerRoom);
  IG_F(placerName);
  IG_F(onActivation).construct();
  IG_F(onCompletion).construct();
  IG_F(onFailure).construct();
  IG_F(onIncrement).construct();
  IG_F(onIncrementTarget).construct();
  IG_F(keepIncrementing).def(false);
  IG_F(onActivationMulti).def(false);
  IG_F(onCompletionMulti).def(false);
  IG_F(onFailureMulti).def(false);
  IG_F(onIncrementMulti).def(false);
  IG_F(announceIncrements).def(true);
}

void qenEOTemplate::prefixNames(const char* prefix) {
  if (!isSet(prefix)) return;
  setName((std::string(prefix) + eo::textOf(getName())).c_str());
  _placerRoom = (std::string(prefix) + eo::textOf(_placerRoom.c_str())).c_str();
  for (qenResultList* list :
       {_onActivation.get(), _onCompletion.get(), _onFailure.get(), _onIncrement.get(), _onIncrementTarget.get()}) {
    if (list != nullptr) list->prefixNames(prefix);
  }
}

igSmartPointer<qenEOTemplate> qenEOTemplate::getTemplate(const char* name) {
  for (igMetaObject* meta : getDerivedTypes(getClassMetaSafe())) {
    if (meta->isAbstract()) continue;
    igSmartPointer<qenSharedObject> found = qenNamedStatic::findByName(meta, name);
    if (found) return igSmartPointer<qenEOTemplate>(qenEOTemplate::dynamicCast(found.get()));
  }
  return nullptr;
}

igSmartPointer<qenEO> qenEOTemplate::createEO() {
  igMetaObject* meta = getEOMeta();
  igSmartPointer<qenEO> objective(
      meta ? qenEO::dynamicCast(igSmartPointer<igObject>::adopt(meta->createInstance()).get()) : nullptr);
  if (!objective) return nullptr;
  objective->setTemplate(this);

  const char* handlerClass = getHandlerClass();
  if (isSet(handlerClass)) {
    igMetaObject* handlerMeta = qenMetaMap::findMeta(handlerClass);
    if (handlerMeta == nullptr) {
      NETBASE_LOG(LogSevError, Log::EncounterObjective, "Could not find handler class %s for template %s", handlerClass,
                  getMeta()->getName());
      return nullptr;
    }
    igSmartPointer<igObject> made = igSmartPointer<igObject>::adopt(handlerMeta->createInstance());
    auto* handler = qenEOHandler::dynamicCast(made.get());
    if (handler == nullptr) {
      NETBASE_LOG(LogSevError, Log::EncounterObjective,
                  "Handler class %s is not a subclass of qenEOHandler for template %s", handlerClass,
                  getMeta()->getName());
      return nullptr;
    }
    handler->init(objective.get());
  }

  objective->setTarget(_target);
  objective->setHidden(_hidden);
  objective->setExpirationTime(_expirationTime);
  objective->addToDatabase(-1);
  objective->markDirty();
  return objective;
}

// --- handlers --------------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenEOHandler, GameModel, IG_ABSTRACT)
void qenEOHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(eo);
}

bool qenEOHandler::init(qenEO* objective) {
  _eo = objective;
  if (objective == nullptr) return onInit(objective);
  igSmartPointer<qenEOHandler> previous(objective->_handler);
  if (previous && previous.get() != this) previous->_eo = nullptr;
  objective->_handler = this;
  return onInit(objective);
}

void qenEOHandler::cleanup() {
  igSmartPointer<qenEOHandler> self(this);
  onCleanup();
  if (_eo != nullptr && _eo->_handler.get() == this) _eo->_handler = nullptr;
  _eo = nullptr;
}

// --- objectives ------------------------------------------------------------------------------------------------

igMetaEnum* qenEO::getEOStateMetaEnum() {
  static const int32_t values[] = {Inactive, Active, Complete, Failed, STATE_MAX};
  static igMetaEnum* const metaEnum =
      qenEnums::createMetaEnumFromList("EOState", "Inactive, Active, Complete, Failed, STATE_MAX", values, 5);
  return metaEnum;
}

igMetaEnum* qenEO::getEOOwnershipMetaEnum() {
  static const int32_t values[] = {Personal, OwnSide, Side, OWNERSHIP_MAX};
  static igMetaEnum* const metaEnum =
      qenEnums::createMetaEnumFromList("EOOwnership", "Personal, OwnSide, Side, OWNERSHIP_MAX", values, 4);
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenEO, GameModel, IG_ABSTRACT, IG_DEPENDS(qenEOTemplate, qenEOHandler))
void qenEO::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(template);
  IG_F(state).def(Inactive);
  IG_F(progress).def(0);
  IG_F(target).def(1);
  IG_F(expires).def(0);
  IG_F(expirationTime).def(0);
  IG_F(handler);
  IG_F(hidden).def(false);
}

void qenEO::fillFieldList(qenSharedMeta* classData) {
  qenSharedObject::fillFieldList(classData);
  classData->setFieldAsChild(k_template, false);
}

qenEOList* qenEO::getParentList() const { return qenEOList::dynamicCast(getParent()); }

void qenEO::setHidden(bool hidden) {
  _hidden = hidden;
  if (!hidden && _state == Active && _handler) {
    igSmartPointer<qenEOHandler> handler(_handler);
    handler->onShown();
  }
}

void qenEO::setState(EOState state) {
  _state = state;
  NETBASE_LOG(LogSevInfo, Log::EncounterObjective, "EO %s is now %s", eo::templateName(_template.get()),
              eo::textOf(getEOStateMetaEnum()->getEnumName(state)));
}

void qenEO::applyResults(qenResultList* list, bool multi) {
  if (list == nullptr) return;
  qenEOList* parent = getParentList();
  qenEOListOwnerTracker* tracker = parent ? parent->getOwnerTracker() : nullptr;
  if (tracker == nullptr) {
    // Nothing can apply them; a list without results loses nothing.
    if (list->getCount() > 0) {
      NETBASE_LOG(LogSevWarning, Log::EncounterObjective, "EO %s has no objective list owner: %d results not applied",
                  eo::templateName(_template.get()), list->getCount());
    }
    return;
  }
  igSmartPointer<qenEOListOwnerTracker> keep(tracker);
  tracker->applyResults(list, multi);
}

void qenEO::setActive() {
  if (_state != Inactive) {
    NETBASE_LOG(LogSevInfo, Log::EncounterObjective, "Trying to set an already activated EO to active.");
    return;
  }
  igSmartPointer<qenEO> self(this);
  setState(Active);
  startTimer();
  igSmartPointer<qenEOTemplate> eoTemplate(_template);
  if (eoTemplate) applyResults(eoTemplate->getOnActivation(), eoTemplate->getOnActivationMulti());
  if (igSmartPointer<qenEOHandler> handler = _handler) {
    handler->onActivate();
    if (!_hidden) handler->onShown();
  }
  markDirty();
  makeClean(false);
}

void qenEO::setComplete(bool success) {
  if (!success && _template && _template->getFailOnComplete()) {
    setFailed();
    return;
  }
  if (_state != Active) {
    NETBASE_LOG(LogSevInfo, Log::EncounterObjective, "Trying to set an already completed EO to complete.");
    return;
  }
  igSmartPointer<qenEO> self(this);
  setState(Complete);
  pauseTimer();
  igSmartPointer<qenEOTemplate> eoTemplate(_template);
  if (eoTemplate) applyResults(eoTemplate->getOnCompletion(), eoTemplate->getOnCompletionMulti());
  if (igSmartPointer<qenEOHandler> handler = _handler) {
    handler->onComplete();
    handler->onSuccess();
  }
  markDirty();
  makeClean(false);
}

void qenEO::setFailed() {
  if (_state != Active) {
    NETBASE_LOG(LogSevInfo, Log::EncounterObjective, "Trying to set an already completed EO to failed.");
    return;
  }
  igSmartPointer<qenEO> self(this);
  setState(Failed);
  pauseTimer();
  igSmartPointer<qenEOTemplate> eoTemplate(_template);
  if (eoTemplate) applyResults(eoTemplate->getOnFailure(), eoTemplate->getOnFailureMulti());
  if (igSmartPointer<qenEOHandler> handler = _handler) {
    handler->onComplete();
    handler->onFailed();
  }
  markDirty();
  makeClean(false);
}

void qenEO::setInactive() {
  igSmartPointer<qenEO> self(this);
  setState(Inactive);
  pauseTimer();
  markDirty();
  makeClean(false);
}

void qenEO::testGoal() {
  const int32_t offset = _template ? _template->getOffset() : 0;
  if (_state == Active && offset + _progress >= _target) setComplete(false);
}

void qenEO::setProgress(int32_t progress) {
  igSmartPointer<qenEO> self(this);
  _progress = progress;
  NETBASE_LOG(LogSevInfo, Log::EncounterObjective, "Setting progress for EO %s to %d",
              eo::templateName(_template.get()), _progress);
  testGoal();
  markDirty();
}

void qenEO::incrementProgress(int32_t amount) {
  if (amount < 1) return;
  igSmartPointer<qenEO> self(this);
  _progress += amount;
  NETBASE_LOG(LogSevInfo, Log::EncounterObjective, "Incrementing progress for EO %s by %d to %d",
              eo::templateName(_template.get()), amount, _progress);
  igSmartPointer<qenEOTemplate> eoTemplate(_template);
  if (eoTemplate) applyResults(eoTemplate->getOnIncrement(), eoTemplate->getOnIncrementMulti());
  testGoal();
  if (igSmartPointer<qenEOHandler> handler = _handler) handler->onIncrement();
  markDirty();
}

void qenEO::startTimer() {
  if (_expirationTime == 0 || isTimerRegistered()) return;
  _expires = GetSecondsSinceEpoch() + static_cast<int64_t>(_expirationTime);
  qenPulseManager::registerForTimer(this, static_cast<float>(getGlobalTime()), static_cast<float>(_expirationTime));
}

void qenEO::pauseTimer() {
  if (_expirationTime == 0 || !isTimerRegistered()) return;
  _expirationTime = static_cast<int32_t>(_expires - GetSecondsSinceEpoch());
  qenPulseManager::unregisterTimer(this);
}

void qenEO::timerExpired(float) {
  if (_state != Active) return;
  if (_template && _template->getFailOnExpire()) {
    setFailed();
  } else {
    setComplete(true);
  }
}

void qenEO::userRelease() {
  if (_handler) {
    _handler->onCleanup();
    // A handler that someone else still holds must not point at a freed objective.
    if (_handler->getEo() == this) _handler->_eo = nullptr;
  }
  qenSharedObject::userRelease();
}

void qenEO::fillStatusText(qenStringKeyDesc* desc) const {
  if (desc == nullptr) return;
  fillStringArgs(desc);
  const char* format = "eo_nostatus";
  if (_state == Failed) {
    format = "eo_failed";
  } else if (_state == Complete) {
    format = "eo_complete";
  } else if (_state == Active) {
    const char* override = _template ? _template->getActiveFormatOverride() : nullptr;
    if (isSet(override)) {
      format = override;
    } else if (_expires != 0 && _target > 1) {
      format = "eo_progress_timed";
    } else if (_expires != 0) {
      format = "eo_timed";
    } else if (_target > 1) {
      format = "eo_progress";
    }
  }
  desc->setFormat(format, true, false);
}

void qenEO::fillStringArgs(qenStringKeyDesc* desc) const {
  if (desc == nullptr) return;
  const int32_t offset = _template ? _template->getOffset() : 0;
  desc->addStringKey("TITLE", _template ? eo::textOf(_template->getWindowText()) : "");
  desc->addFormattedString("PROGRESS", "%d", _progress);
  desc->addFormattedString("REMAINING", "%d", _target - _progress);
  desc->addFormattedString("TARGET", "%d", _target);
  desc->addFormattedString("OFFSETPROGRESS", "%d", offset + _progress);
  desc->addFormattedString("OFFSETREMAINING", "%d", _target - _progress - offset);
  desc->addFormattedString("OFFSETTARGET", "%d", _target - offset);
  desc->addTimePeriod("TIMELEFT", _expires != 0 ? _expires - GetSecondsSinceEpoch() : 0, true);
}

// --- lists and owners ------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenEOListOwnerTracker, GameModel, IG_ABSTRACT)
void qenEOListOwnerTracker::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(list);
}

IG_IMPLEMENT_CLASS(qenEOList, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenEO, qenEOListOwnerTracker, qenEOKill, qenEOCapture, qenEODestroy, qenEOPvPDeath,
                              qenEOPortBattle, qenEOAvatarKill, qenEOInteract, qenEOInert, qenEOEvent, qenEOWaypoint,
                              qenEOEscort))
void qenEOList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(ownerTracker);
}

qenEO* qenEOList::findEOByTemplate(const qenEOTemplate* eoTemplate) const {
  for (int i = 0; i < getCount(); ++i) {
    qenEO* objective = get(i);
    if (objective != nullptr && objective->getTemplate() == eoTemplate) return objective;
  }
  return nullptr;
}

void qenEOList::removeEOByTemplate(const qenEOTemplate* eoTemplate) {
  for (int i = getCount() - 1; i >= 0; --i) {
    qenEO* objective = get(i);
    if (objective != nullptr && objective->getTemplate() == eoTemplate) remove(i, false);
  }
}

IG_IMPLEMENT_CLASS(qenEOTemplateList, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenEOTemplate, qenEOKillTemplate, qenEOCaptureTemplate, qenEODestroyTemplate,
                              qenEOPvPDeathTemplate, qenEOPortBattleTemplate, qenEOAvatarKillTemplate,
                              qenEOInteractTemplate, qenEOInertTemplate, qenEOWaypointTemplate, qenEOEscortTemplate))
IG_NO_FIELDS(qenEOTemplateList)

qenEOTemplate* qenEOTemplateList::findTemplate(const char* name) const {
  if (name == nullptr) return nullptr;
  for (int i = 0; i < getCount(); ++i) {
    qenEOTemplate* candidate = get(i);
    const char* candidateName = candidate ? candidate->getName() : nullptr;
    if (candidateName != nullptr && std::strcmp(candidateName, name) == 0) return candidate;
  }
  return nullptr;
}

}  // namespace Zez::Qen
