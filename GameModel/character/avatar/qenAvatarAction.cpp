#include "GameModel/character/avatar/qenAvatarAction.h"

#include <cstdio>
#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "GameModel/character/qenAvatarActionInterface.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

QEN_ENUMS_META_ENUM(ActionCategory, AC_Unknown, AC_PreAttach, AC_Detach, AC_Attach, AC_PostAttach)

namespace avatarAction {

const char* text(const igStringRef& value) { return value.c_str() != nullptr ? value.c_str() : ""; }

const char* nameOrEmpty(const char* value) { return value != nullptr ? value : ""; }

template <class... A>
igStringRef format(const char* pattern, A... arguments) {
  const int length = std::snprintf(nullptr, 0, pattern, arguments...);
  std::string out(static_cast<size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) std::snprintf(out.data(), out.size() + 1, pattern, arguments...);
  return igStringRef(out.c_str());
}

bool logs(LogItemSeverityLevel severity) {
  return theLogger != nullptr && theLogger->CheckConditional(Log::AvatarAnimation, severity) &&
         !theLogger->getBSquelchLogger();
}

}  // namespace avatarAction

// --- the action base ------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenAvatarAction, GameModel, IG_ABSTRACT)
void qenAvatarAction::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(category).def(uint8_t{0});
  IG_F(group).def(int8_t{-1});
  IG_F(priority).def(uint8_t{255});
  IG_F(playChance).def(uint8_t{100});
}

std::string qenAvatarAction::describeTail() const {
  const char* category = avatarAction::nameOrEmpty(getActionCategoryMetaEnum()->getEnumName(_category));
  return std::string(category) + ", " + std::to_string(_group) + ", " + std::to_string(_priority);
}

// --- animations ----------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenAAAnimationBase, GameModel, IG_ABSTRACT)
void qenAAAnimationBase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(animation).def("");
}

IG_IMPLEMENT_CLASS(qenAAPlayAnimation, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenAAPlayAnimation)

bool qenAAPlayAnimation::apply(qenAvatarActionInterface* avatar) const {
  // Started: wait for it to finish. Not started: go straight on.
  return avatar == nullptr || !avatar->startAnimation(avatarAction::text(_animation), _priority);
}

igStringRef qenAAPlayAnimation::getDesc() const {
  return avatarAction::format("playAnim(%s, %s)", avatarAction::text(_animation), describeTail().c_str());
}

IG_IMPLEMENT_CLASS(qenAASetBaseAnimation, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenAASetBaseAnimation)

bool qenAASetBaseAnimation::apply(qenAvatarActionInterface* avatar) const {
  return avatar == nullptr || !avatar->setBaseAnimation(avatarAction::text(_animation));
}

igStringRef qenAASetBaseAnimation::getDesc() const {
  return avatarAction::format("setBaseAnim(%s, %s)", avatarAction::text(_animation), describeTail().c_str());
}

// --- props -----------------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenAAAttachProp, GameModel, IG_CONCRETE)
void qenAAAttachProp::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_category", k_category).def(uint8_t{AC_Attach});
  IG_F(socket).def("");
  IG_F(prop).def("");
}

bool qenAAAttachProp::apply(qenAvatarActionInterface* avatar) const {
  if (avatar != nullptr) avatar->addAttachment(avatarAction::text(_socket), avatarAction::text(_prop));
  return true;
}

void qenAAAttachProp::undo(qenAvatarActionInterface* avatar) const {
  if (avatar != nullptr) avatar->removeAttachment(avatarAction::text(_socket));
}

igStringRef qenAAAttachProp::getDesc() const {
  return avatarAction::format("attachProp(%s=%s, %s)", avatarAction::text(_socket), avatarAction::text(_prop),
                              describeTail().c_str());
}

IG_IMPLEMENT_CLASS(qenAADetachProp, GameModel, IG_CONCRETE)
void qenAADetachProp::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_category", k_category).def(uint8_t{AC_Detach});
  IG_F(socket).def("");
}

bool qenAADetachProp::apply(qenAvatarActionInterface* avatar) const {
  if (avatar != nullptr) avatar->removeAttachment(avatarAction::text(_socket));
  return true;
}

igStringRef qenAADetachProp::getDesc() const {
  return avatarAction::format("detachProp(%s, %s)", avatarAction::text(_socket), describeTail().c_str());
}

// --- sounds, particles, scenes, appearance -------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenAAPlaySound, GameModel, IG_CONCRETE)
void qenAAPlaySound::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sound).def("");
  IG_F(warnOnMissing).def(true);
}

bool qenAAPlaySound::apply(qenAvatarActionInterface* avatar) const {
  if (avatar != nullptr) avatar->startSound(avatarAction::text(_sound), _warnOnMissing);
  return true;
}

void qenAAPlaySound::undo(qenAvatarActionInterface* avatar) const {
  if (avatar != nullptr) avatar->stopSound(avatarAction::text(_sound), _warnOnMissing);
}

igStringRef qenAAPlaySound::getDesc() const {
  return avatarAction::format("playSound(%s, %s)", avatarAction::text(_sound), describeTail().c_str());
}

IG_IMPLEMENT_CLASS(qenAAPlayLocatorParticle, GameModel, IG_CONCRETE)
void qenAAPlayLocatorParticle::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(particleName).def("");
  IG_F(socketName).def("");
  IG_F(locatorName).def("");
  IG_F(endTime).def(0.0f);
}

bool qenAAPlayLocatorParticle::apply(qenAvatarActionInterface* avatar) const {
  if (avatar != nullptr)
    avatar->startLocatorParticle(avatarAction::text(_particleName), avatarAction::text(_socketName),
                                 avatarAction::text(_locatorName), _endTime);
  return true;
}

void qenAAPlayLocatorParticle::undo(qenAvatarActionInterface* avatar) const {
  if (avatar != nullptr)
    avatar->stopLocatorParticle(avatarAction::text(_particleName), avatarAction::text(_socketName));
}

igStringRef qenAAPlayLocatorParticle::getDesc() const {
  const char* category = avatarAction::nameOrEmpty(getActionCategoryMetaEnum()->getEnumName(_category));
  return avatarAction::format("playLocatorParticle(%s on %s.%s, %s, %d, %d %f)", avatarAction::text(_particleName),
                              avatarAction::text(_socketName), avatarAction::text(_locatorName), category,
                              static_cast<int>(_group), static_cast<int>(_priority), static_cast<double>(_endTime));
}

IG_IMPLEMENT_CLASS(qenAAStopLocatorParticle, GameModel, IG_CONCRETE)
void qenAAStopLocatorParticle::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(particleName).def("");
  IG_F(socketName).def("");
}

bool qenAAStopLocatorParticle::apply(qenAvatarActionInterface* avatar) const {
  if (avatar != nullptr)
    avatar->stopLocatorParticle(avatarAction::text(_particleName), avatarAction::text(_socketName));
  return true;
}

igStringRef qenAAStopLocatorParticle::getDesc() const {
  return avatarAction::format("stopLocatorParticle(%s on %s, %s)", avatarAction::text(_particleName),
                              avatarAction::text(_socketName), describeTail().c_str());
}

IG_IMPLEMENT_CLASS(qenAAPlayLocatorScene, GameModel, IG_CONCRETE)
void qenAAPlayLocatorScene::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sceneName).def("");
  IG_F(socketName).def("");
  IG_F(locatorName).def("");
  IG_F(lit).def(false);
}

bool qenAAPlayLocatorScene::apply(qenAvatarActionInterface* avatar) const {
  if (avatar != nullptr)
    avatar->startLocatorScene(avatarAction::text(_sceneName), avatarAction::text(_socketName),
                              avatarAction::text(_locatorName), _lit);
  return true;
}

igStringRef qenAAPlayLocatorScene::getDesc() const {
  return avatarAction::format("playLocatorScene(%s (%s) on %s.%s, %s)", avatarAction::text(_sceneName),
                              _lit ? "lit" : "unlit", avatarAction::text(_socketName), avatarAction::text(_locatorName),
                              describeTail().c_str());
}

IG_IMPLEMENT_CLASS(qenAASetAppearanceState, GameModel, IG_CONCRETE)
void qenAASetAppearanceState::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(state).def(qenEnums::APPEARANCE_STATE_NORMAL);
}

bool qenAASetAppearanceState::apply(qenAvatarActionInterface* avatar) const {
  if (avatar != nullptr) avatar->setAppearanceState(_state);
  return true;
}

igStringRef qenAASetAppearanceState::getDesc() const {
  const char* state = qenEnums::getAVATAR_APPEARANCE_STATEMetaEnum()->getEnumName(_state);
  return avatarAction::format("setAppearanceState(%s)", avatarAction::nameOrEmpty(state));
}

// --- lists -----------------------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenAvatarActionList, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenAvatarAction, qenAAPlayAnimation, qenAASetBaseAnimation, qenAAAttachProp,
                              qenAADetachProp, qenAAPlaySound, qenAAPlayLocatorParticle, qenAAStopLocatorParticle,
                              qenAAPlayLocatorScene, qenAASetAppearanceState))
void qenAvatarActionList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(weight).def(uint8_t{1});
}

void qenAvatarActionList::playAnimationOnce(const char* name, ActionCategory category, char group,
                                            unsigned char priority) {
  if (name == nullptr || *name == '\0') return;
  igSmartPointer<qenAAPlayAnimation> action = qenAAPlayAnimation::_instantiateRef();
  action->setAnimation(name);
  action->setCategory(category);
  action->setGroup(static_cast<int8_t>(group));
  action->setPriority(priority);
  append(action.get());
}

void qenAvatarActionList::setBaseAnimation(const char* name, ActionCategory category, char group) {
  if (name == nullptr || *name == '\0') return;
  igSmartPointer<qenAASetBaseAnimation> action = qenAASetBaseAnimation::_instantiateRef();
  action->setAnimation(name);
  action->setCategory(category);
  action->setGroup(static_cast<int8_t>(group));
  append(action.get());
}

void qenAvatarActionList::playSound(const char* name, ActionCategory category, char group) {
  if (name == nullptr || *name == '\0') return;
  igSmartPointer<qenAAPlaySound> action = qenAAPlaySound::_instantiateRef();
  action->setSound(name);
  action->setWarnOnMissing(true);
  action->setCategory(category);
  action->setGroup(static_cast<int8_t>(group));
  append(action.get());
}

int qenAvatarActionList::getBestPriorityIndex(bool includeAll) const {
  int best = -1;
  for (int i = 0; i < getCount(); ++i) {
    const qenAvatarAction* action = get(i);
    if (action == nullptr || (!includeAll && !action->isSlow())) continue;
    if (best == -1 || action->getPriority() < get(best)->getPriority()) best = i;
  }
  return best;
}

unsigned char qenAvatarActionList::getBestPriority(bool includeAll) const {
  const int best = getBestPriorityIndex(includeAll);
  return best == -1 ? 255 : get(best)->getPriority();
}

int qenAvatarActionList::getBestAnimationAction() const {
  int best = -1;
  for (int i = 0; i < getCount(); ++i) {
    const qenAvatarAction* action = get(i);
    if (qenAAAnimationBase::dynamicCast(const_cast<qenAvatarAction*>(action)) == nullptr) continue;
    if (best == -1 || action->getPriority() < get(best)->getPriority()) best = i;
  }
  return best;
}

int qenAvatarActionList::flushSlowActions(unsigned char priority) {
  if (getCount() > 0)
    NETBASE_LOG(LogSevInfo, Log::AvatarAnimation, "Flushing below priority %d", static_cast<int>(priority));
  int removed = 0;
  for (int i = getCount() - 1; i >= 0; --i) {
    const qenAvatarAction* action = get(i);
    if (action == nullptr || !action->isSlow() || action->getPriority() <= priority) continue;
    if (avatarAction::logs(LogSevInfo))
      NETBASE_LOG(LogSevInfo, Log::AvatarAnimation, "    Removing: %s", avatarAction::text(action->getDesc()));
    remove(i);
    ++removed;
  }
  return removed;
}

igStringRef qenAvatarActionList::getDesc() const {
  std::string out = "Wt (" + std::to_string(_weight) + "):";
  if (getCount() == 0) return igStringRef((out + "empty").c_str());
  for (int i = 0; i < getCount(); ++i) {
    if (i > 0) out += "; ";
    const qenAvatarAction* action = get(i);
    if (action != nullptr) out += avatarAction::text(action->getDesc());
  }
  return igStringRef(out.c_str());
}

IG_IMPLEMENT_CLASS(qenAvatarActionListList, GameModel, IG_CONCRETE | IG_ELEMENT(qenAvatarActionList))
void qenAvatarActionListList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(totalWeight).def(0).transient();
}

void qenAvatarActionListList::calcTotalWeight() {
  int32_t total = 0;
  for (int i = 0; i < getCount(); ++i)
    if (const qenAvatarActionList* list = get(i)) total += list->getWeight();
  _totalWeight = total;
}

qenAvatarActionList* qenAvatarActionListList::getRandomList() {
  if (getCount() == 0) return nullptr;
  if (_totalWeight == 0) calcTotalWeight();
  if (_totalWeight != 0) {
    int r = irand(0, _totalWeight - 1);
    for (int i = 0; i < getCount(); ++i) {
      qenAvatarActionList* list = get(i);
      const int weight = list != nullptr ? list->getWeight() : 0;
      if (weight > r) return list;
      r -= weight;
    }
    NETBASE_LOG(LogSevAssert, Log::AvatarAnimation, "Total weight in qenAvatarActionListList doesn't match the sum");
    return get(getCount() - 1);
  }
  NETBASE_LOG(LogSevAssert, Log::AvatarAnimation, "0 total weight in qenAvatarActionListList");
  return get(irand(0, getCount() - 1));
}

igStringRef qenAvatarActionListList::getDesc() const { return avatarAction::format("%d lists", getCount()); }

}  // namespace Zez::Qen
