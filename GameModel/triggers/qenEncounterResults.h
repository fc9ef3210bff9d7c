#pragma once
// Results that encounter triggers list: encounter timers, client notifications, endless quests,
// interaction indicators and mission stages. Creating and cancelling an encounter timer work
// here; the others load, pack and describe themselves, but only a zone server carries them out:
// here they fail to apply and validate as invalid rules.
#include <cstdint>

#include "GameModel/rules/qenResult.h"
#include "GameModel/triggers/qenTrigger.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

// A result that notifies clients, with whom it reaches.
class qenTriggeredEventResult : public qenResult {
  IG_DECLARE_CLASS(qenTriggeredEventResult, qenResult)

 public:
  IG_FIELD(qenTriggeredEvent::EVENT_DESTINATION, destination);
  IG_FIELD(igStringRef, destinationSide);

  IG_GETSET(destination, Destination)
  IG_GETSET(destinationSide, DestinationSide)

  // "[Participant]", "[Encounter side <side>]" and so on; empty for an unknown destination.
  igStringRef getDestDescription() const;

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  void prefixNames(const char* prefix) override;
};

class qenResTriggeredNotification : public qenTriggeredEventResult {
  IG_DECLARE_CLASS(qenResTriggeredNotification, qenTriggeredEventResult)

 public:
  IG_FIELD(igStringRef, clientEventName);
  IG_FIELD(igStringRef, hudOverride);
  IG_FIELD(igStringRef, chatOverride);
  IG_FIELD(igStringRef, bubbleOverride);
  IG_FIELD(igStringRef, popupOverride);
  IG_FIELD(igStringRef, popupCancelOverride);
  IG_FIELD(igStringRef, audioOverride);
  IG_FIELD(igStringRef, musicOverride);
  IG_GETSET(clientEventName, ClientEventName)
  IG_GETSET(hudOverride, HudOverride)
  IG_GETSET(chatOverride, ChatOverride)
  IG_GETSET(bubbleOverride, BubbleOverride)
  IG_GETSET(popupOverride, PopupOverride)
  IG_GETSET(popupCancelOverride, PopupCancelOverride)
  IG_GETSET(audioOverride, AudioOverride)
  IG_GETSET(musicOverride, MusicOverride)

  Error validate(const qenRuleParameters*) override;
  igStringRef getDescription() override;
  Error apply(qenRuleParameters*) override;
};

class qenResSubscribeEncTimer : public qenTriggeredEventResult {
  IG_DECLARE_CLASS(qenResSubscribeEncTimer, qenTriggeredEventResult)

 public:
  IG_FIELD(igStringRef, timerName);
  IG_GETSET(timerName, TimerName)

  Error validate(const qenRuleParameters*) override;
  igStringRef getDescription() override;
  Error apply(qenRuleParameters*) override;
};

class qenResCancelEncTimer : public qenResult {
  IG_DECLARE_CLASS(qenResCancelEncTimer, qenResult)

 public:
  IG_FIELD(igStringRef, timerName);
  IG_GETSET(timerName, TimerName)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
  // Removes the timer of that name from the timer manager; Generic when there is none or what
  // is held under the name is not a shared timer.
  Error apply(qenRuleParameters*) override;
};

class qenResCreateEncTimer : public qenResult {
  IG_DECLARE_CLASS(qenResCreateEncTimer, qenResult)

 public:
  IG_FIELD(igStringRef, timerName);
  IG_FIELD(int32_t, cycleGoal);
  IG_FIELD(float, timePerCycle);
  IG_FIELD(igStringRef, displayType);  // a display category of the timer manager
  IG_FIELD(igStringRef, timerTextKey);
  IG_FIELD(igSmartPointer<igStringRefList>, events);

  IG_GETSET(timerName, TimerName)
  IG_GETSET(cycleGoal, CycleGoal)
  IG_GETSET(timePerCycle, TimePerCycle)
  IG_GETSET(displayType, DisplayType)
  IG_GETSET(timerTextKey, TimerTextKey)
  igStringRefList* getEvents() const { return _events.get(); }
  // Null is allowed.
  void setEvents(igStringRefList* events) { _events = events; }

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  // Generic, with a log line, when the display type names no category.
  Error validate(const qenRuleParameters*) override;
  igStringRef getDescription() override;
  // A new encounter timer in the database and the timer manager; Generic when a timer of that
  // name exists, the display type names no category or there is no timer manager.
  Error apply(qenRuleParameters* parameters) override;

 private:
  // The category's value, or -1 (logged) when there is none of that name.
  int32_t displayCategory() const;
};

class qenResSubscribeEndlessQuest : public qenTriggeredEventResult {
  IG_DECLARE_CLASS(qenResSubscribeEndlessQuest, qenTriggeredEventResult)

 public:
  IG_FIELD(igStringRef, endlessQuestName);
  IG_GETSET(endlessQuestName, EndlessQuestName)

  Error validate(const qenRuleParameters*) override;
  igStringRef getDescription() override;
  Error apply(qenRuleParameters*) override;
};

class qenResCancelEndlessQuest : public qenResult {
  IG_DECLARE_CLASS(qenResCancelEndlessQuest, qenResult)

 public:
  IG_FIELD(igStringRef, endlessQuestName);
  IG_FIELD(bool, useCurrent);
  IG_GETSET(endlessQuestName, EndlessQuestName)
  IG_GETSET(useCurrent, UseCurrent)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters*) override;
  igStringRef getDescription() override;
  Error apply(qenRuleParameters*) override;
};

class qenResCreateEndlessQuest : public qenResult {
  IG_DECLARE_CLASS(qenResCreateEndlessQuest, qenResult)

 public:
  IG_FIELD(igStringRef, endlessQuestName);
  IG_FIELD(igStringRef, chapterName);
  IG_FIELD(igStringRef, displayType);
  IG_FIELD(igStringRef, questTextKey);
  IG_GETSET(endlessQuestName, EndlessQuestName)
  IG_GETSET(chapterName, ChapterName)
  IG_GETSET(displayType, DisplayType)
  IG_GETSET(questTextKey, QuestTextKey)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters*) override;
  igStringRef getDescription() override;
  Error apply(qenRuleParameters*) override;
};

class qenResNewEQuestPage : public qenResult {
  IG_DECLARE_CLASS(qenResNewEQuestPage, qenResult)

 public:
  IG_FIELD(igStringRef, endlessQuestName);
  IG_FIELD(bool, useCurrent);
  IG_FIELD(int32_t, page);
  IG_GETSET(endlessQuestName, EndlessQuestName)
  IG_GETSET(useCurrent, UseCurrent)
  IG_GETSET(page, Page)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters*) override;
  igStringRef getDescription() override;
  Error apply(qenRuleParameters*) override;
};

class qenResRefreshIndicators : public qenResult {
  IG_DECLARE_CLASS(qenResRefreshIndicators, qenResult)

 public:
  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters*) override;
  igStringRef getDescription() override;
  Error apply(qenRuleParameters*) override;
};

class qenResAdvanceMission : public qenResult {
  IG_DECLARE_CLASS(qenResAdvanceMission, qenResult)

 public:
  IG_FIELD(igStringRef, missionStage);
  IG_GETSET(missionStage, MissionStage)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters*) override;
  igStringRef getDescription() override;
  Error apply(qenRuleParameters*) override;
};

}  // namespace Zez::Qen
