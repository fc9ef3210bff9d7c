#include "GameModel/triggers/qenEncounterResults.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/rooms/qenSharedTimer.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace encounterResults {

// Zone-server results answer these where they cannot run.
constexpr Error kNotHere = ErrorCode::Generic;
constexpr Error kInvalidHere = ErrorCode::RequirementInvalid;

const char* text(const igStringRef& value) { return value.c_str() ? value.c_str() : ""; }

__attribute__((format(printf, 1, 2))) igStringRef format(const char* pattern, ...) {
  va_list args;
  va_start(args, pattern);
  va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, pattern, args);
  va_end(args);
  std::string out(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(out.data(), out.size() + 1, pattern, again);
  va_end(again);
  return igStringRef(out.c_str());
}

// The quest's name, or the current quest's placeholder when it has none.
const char* questName(const igStringRef& name) { return *text(name) != '\0' ? text(name) : "[current endless quest]"; }

}  // namespace encounterResults

using encounterResults::format;
using encounterResults::text;

// --- the notification base -----------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenTriggeredEventResult, GameModel, IG_ABSTRACT)
void qenTriggeredEventResult::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(destination).def(qenTriggeredEvent::EVENT_DEST_PARTICIPANT);
  IG_F(destinationSide).def("");
}

igStringRef qenTriggeredEventResult::getDestDescription() const {
  switch (_destination) {
    case qenTriggeredEvent::EVENT_DEST_PARTICIPANT:
      return igStringRef("[Participant]");
    case qenTriggeredEvent::EVENT_DEST_PARTICIPANT_SIDE:
      return igStringRef("[Participant's side]");
    case qenTriggeredEvent::EVENT_DEST_NAMED_SIDE:
      return format("[Encounter side %s]", text(_destinationSide));
    case qenTriggeredEvent::EVENT_DEST_VISIBLE_RANGE:
      return igStringRef("[Everyone in range]");
    case qenTriggeredEvent::EVENT_DEST_ALL:
      return igStringRef("[Everyone in the zone]");
  }
  return igStringRef("");
}

void qenTriggeredEventResult::prefixNames(const char* prefix) {
  if (prefix == nullptr) return;
  _destinationSide = (std::string(prefix) + text(_destinationSide)).c_str();
}

// --- notification ---------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResTriggeredNotification, GameModel, IG_CONCRETE)
void qenResTriggeredNotification::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(clientEventName).def("");
  IG_F(hudOverride).def("");
  IG_F(chatOverride).def("");
  IG_F(bubbleOverride).def("");
  IG_F(popupOverride).def("");
  IG_F(popupCancelOverride).def("");
  IG_F(audioOverride).def("");
  IG_F(musicOverride).def("");
}

Error qenResTriggeredNotification::validate(const qenRuleParameters*) { return encounterResults::kInvalidHere; }
Error qenResTriggeredNotification::apply(qenRuleParameters*) { return encounterResults::kNotHere; }

igStringRef qenResTriggeredNotification::getDescription() {
  return format("Notify clients %s with event %s : hud=%s, chat=%s, bubble=%s, popup=%s, cancel=%s, audio=%s, Pri=%d",
                text(getDestDescription()), text(_clientEventName), text(_hudOverride), text(_chatOverride),
                text(_bubbleOverride), text(_popupOverride), text(_popupCancelOverride), text(_audioOverride),
                _priority);
}

// --- encounter timers -----------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResSubscribeEncTimer, GameModel, IG_CONCRETE)
void qenResSubscribeEncTimer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(timerName).def("");
}

Error qenResSubscribeEncTimer::validate(const qenRuleParameters*) { return encounterResults::kInvalidHere; }
Error qenResSubscribeEncTimer::apply(qenRuleParameters*) { return encounterResults::kNotHere; }

igStringRef qenResSubscribeEncTimer::getDescription() {
  return format("Subscribe clients %s to encounter timer %s, Pri %d", text(getDestDescription()), text(_timerName),
                _priority);
}

IG_IMPLEMENT_CLASS(qenResCancelEncTimer, GameModel, IG_CONCRETE)
void qenResCancelEncTimer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(timerName).def("");
}

igStringRef qenResCancelEncTimer::getDescription() {
  return format("Cancel timer %s, Pri %d", text(_timerName), _priority);
}

Error qenResCancelEncTimer::apply(qenRuleParameters*) {
  qenSharedTimerMgr* manager = qenSharedTimerMgr::getInstance();
  const qenSharedTimer* held = manager ? manager->findTimer(text(_timerName)) : nullptr;
  if (held == nullptr || !held->isOfType(qenSharedTimer::getClassMetaSafe())) return ErrorCode::Generic;
  manager->removeTimer(text(_timerName));
  return ErrorCode::None;
}

IG_IMPLEMENT_CLASS(qenResCreateEncTimer, GameModel, IG_CONCRETE, IG_DEPENDS(igStringRefList))
void qenResCreateEncTimer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(timerName).def("");
  IG_F(cycleGoal).def(0);
  IG_F(timePerCycle).def(0.0f);
  IG_F(displayType).def("");
  IG_F(timerTextKey).def("");
  IG_F(events).construct();
}

int32_t qenResCreateEncTimer::displayCategory() const {
  qenSoftEnum* categories = qenSharedTimerMgr::getDisplayCategories();
  const int32_t value = categories ? categories->getEnumValue(text(_displayType)) : -1;
  if (value < 0) {
    NETBASE_LOG(LogSevError, Log::Encounter, "Unable to create encounter timer because enum %s doesn't exist",
                text(_displayType));
  }
  return value;
}

Error qenResCreateEncTimer::validate(const qenRuleParameters*) {
  return displayCategory() < 0 ? ErrorCode::Generic : ErrorCode::None;
}

igStringRef qenResCreateEncTimer::getDescription() {
  return format("Create timer %s, Pri %d", text(_timerName), _priority);
}

Error qenResCreateEncTimer::apply(qenRuleParameters* parameters) {
  qenSharedTimerMgr* manager = qenSharedTimerMgr::getInstance();
  if (manager == nullptr || manager->findTimer(text(_timerName)) != nullptr) return ErrorCode::Generic;
  const int32_t category = displayCategory();
  if (category < 0) return ErrorCode::Generic;
  igSmartPointer<qenEncounterTimer> timer = qenEncounterTimer::_instantiateRef();
  timer->setTimerName(text(_timerName));
  timer->setTimerStringID(makeStringID(text(_timerName)));
  timer->setCycleGoal(_cycleGoal);
  timer->setTimePerCycle(_timePerCycle);
  timer->setDisplayType(category);
  timer->setTimerTextKey(text(_timerTextKey));
  timer->setEvents(_events.get());
  qenControlledZoneObject* creator = parameters ? parameters->getControlledObj() : nullptr;
  if (creator != nullptr) timer->setCreatedById(creator->getId());
  timer->addToDatabase(-1);
  manager->addTimer(timer.get());
  return ErrorCode::None;
}

// --- endless quests, indicators and missions ---------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResSubscribeEndlessQuest, GameModel, IG_CONCRETE)
void qenResSubscribeEndlessQuest::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(endlessQuestName).def("");
}

Error qenResSubscribeEndlessQuest::validate(const qenRuleParameters*) { return encounterResults::kInvalidHere; }
Error qenResSubscribeEndlessQuest::apply(qenRuleParameters*) { return encounterResults::kNotHere; }

igStringRef qenResSubscribeEndlessQuest::getDescription() {
  return format("Subscribe clients %s to endless quest %s, Pri %d", text(getDestDescription()), text(_endlessQuestName),
                _priority);
}

IG_IMPLEMENT_CLASS(qenResCancelEndlessQuest, GameModel, IG_CONCRETE)
void qenResCancelEndlessQuest::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(endlessQuestName).def("");
  IG_F(useCurrent).def(false);
}

Error qenResCancelEndlessQuest::validate(const qenRuleParameters*) { return encounterResults::kInvalidHere; }
Error qenResCancelEndlessQuest::apply(qenRuleParameters*) { return encounterResults::kNotHere; }

igStringRef qenResCancelEndlessQuest::getDescription() {
  return format("Cancel endless quest %s, Pri %d", encounterResults::questName(_endlessQuestName), _priority);
}

IG_IMPLEMENT_CLASS(qenResCreateEndlessQuest, GameModel, IG_CONCRETE)
void qenResCreateEndlessQuest::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(endlessQuestName).def("");
  IG_F(chapterName).def("");
  IG_F(displayType).def("");
  IG_F(questTextKey).def("");
}

Error qenResCreateEndlessQuest::validate(const qenRuleParameters*) { return encounterResults::kInvalidHere; }
Error qenResCreateEndlessQuest::apply(qenRuleParameters*) { return encounterResults::kNotHere; }

igStringRef qenResCreateEndlessQuest::getDescription() {
  return format("Create endless quest %s using chapter %s, Pri %d", text(_endlessQuestName), text(_chapterName),
                _priority);
}

IG_IMPLEMENT_CLASS(qenResNewEQuestPage, GameModel, IG_CONCRETE)
void qenResNewEQuestPage::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(endlessQuestName).def("");
  IG_F(useCurrent).def(false);
  IG_F(page).def(0);
}

Error qenResNewEQuestPage::validate(const qenRuleParameters*) { return encounterResults::kInvalidHere; }
Error qenResNewEQuestPage::apply(qenRuleParameters*) { return encounterResults::kNotHere; }

igStringRef qenResNewEQuestPage::getDescription() {
  return format("Change endless quest %s to page %d, Pri %d", encounterResults::questName(_endlessQuestName), _page,
                _priority);
}

IG_IMPLEMENT_CLASS(qenResRefreshIndicators, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenResRefreshIndicators)

Error qenResRefreshIndicators::validate(const qenRuleParameters*) { return encounterResults::kInvalidHere; }
Error qenResRefreshIndicators::apply(qenRuleParameters*) { return encounterResults::kNotHere; }

igStringRef qenResRefreshIndicators::getDescription() {
  return format("Forces a refresh of the interact indicators for a player, Pri %d", _priority);
}

IG_IMPLEMENT_CLASS(qenResAdvanceMission, GameModel, IG_CONCRETE)
void qenResAdvanceMission::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(missionStage).def("");
}

Error qenResAdvanceMission::validate(const qenRuleParameters*) { return encounterResults::kInvalidHere; }
Error qenResAdvanceMission::apply(qenRuleParameters*) { return encounterResults::kNotHere; }

igStringRef qenResAdvanceMission::getDescription() {
  return format("Advance Mission Stage '%s'. %s, %s, %s, Pri %d", text(_missionStage), getOwnerOnlyString(),
                getStatusString(), text(_qualifier), _priority);
}

}  // namespace Zez::Qen
