// Objectives and their templates: transitions from every state with the results, hooks and
// update in order, progress and the goal, countdowns on a frozen clock, the status text, making
// objectives with and without handler classes, finding templates by name across kinds, and the
// handler's attachment and the objective lists' searches.
#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/missions/qenEOEvent.h"
#include "GameModel/missions/qenEOResults.h"
#include "GameModel/missions/qenEOWaypoint.h"
#include "NetBase/util/SharedTools.h"
#include "ObjectiveTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace objectivesTest {

using Journal = std::vector<std::string>;

template <class T>
igSmartPointer<qenEOTemplate> madeObjectiveTemplate() {
  igSmartPointer<T> instance = T::_instantiateRef();
  return igSmartPointer<qenEOTemplate>(instance.get());
}

void driveTo(qenEO* objective, qenEO::EOState state) {
  if (state == qenEO::Inactive) return;
  objective->setActive();
  if (state == qenEO::Complete) objective->setComplete(true);
  if (state == qenEO::Failed) objective->setFailed();
}

void runOperation(qenEO* objective, const std::string& operation) {
  if (operation == "activate") objective->setActive();
  if (operation == "complete") objective->setComplete(true);
  if (operation == "completeFalse") objective->setComplete(false);
  if (operation == "fail") objective->setFailed();
  if (operation == "inactive") objective->setInactive();
}

TEST_F(ObjectiveTest, TransitionsRunStateResultsHooksAndUpdateInOrderFromEveryState) {
  const Journal activated = {"results:activation", "onActivate", "onShown", "update"};
  const Journal completed = {"results:completion:multi", "onComplete", "onSuccess", "update"};
  const Journal failed = {"results:failure", "onComplete", "onFailed", "update"};
  const std::string again = "Trying to set an already activated EO to active.";
  const std::string toComplete = "Trying to set an already completed EO to complete.";
  const std::string toFailed = "Trying to set an already completed EO to failed.";
  struct Row {
    qenEO::EOState from;
    const char* operation;
    bool failOnComplete;
    bool hidden;
    qenEO::EOState to;
    Journal journal;
    std::string refused;
  };
  const Row rows[] = {
      {qenEO::Inactive, "activate", false, false, qenEO::Active, activated, ""},
      {qenEO::Inactive, "activate", false, true, qenEO::Active, {"results:activation", "onActivate", "update"}, ""},
      {qenEO::Active, "activate", false, false, qenEO::Active, {}, again},
      {qenEO::Complete, "activate", false, false, qenEO::Complete, {}, again},
      {qenEO::Failed, "activate", false, false, qenEO::Failed, {}, again},
      {qenEO::Active, "complete", false, false, qenEO::Complete, completed, ""},
      {qenEO::Active, "complete", true, false, qenEO::Complete, completed, ""},
      {qenEO::Active, "completeFalse", false, false, qenEO::Complete, completed, ""},
      {qenEO::Active, "completeFalse", true, false, qenEO::Failed, failed, ""},
      {qenEO::Inactive, "complete", false, false, qenEO::Inactive, {}, toComplete},
      {qenEO::Failed, "complete", false, false, qenEO::Failed, {}, toComplete},
      {qenEO::Complete, "completeFalse", false, false, qenEO::Complete, {}, toComplete},
      {qenEO::Inactive, "completeFalse", true, false, qenEO::Inactive, {}, toFailed},
      {qenEO::Active, "fail", false, false, qenEO::Failed, failed, ""},
      {qenEO::Inactive, "fail", false, false, qenEO::Inactive, {}, toFailed},
      {qenEO::Complete, "fail", false, false, qenEO::Complete, {}, toFailed},
      {qenEO::Inactive, "inactive", false, false, qenEO::Inactive, {"update"}, ""},
      {qenEO::Active, "inactive", false, false, qenEO::Inactive, {"update"}, ""},
      {qenEO::Complete, "inactive", false, false, qenEO::Inactive, {"update"}, ""},
      {qenEO::Failed, "inactive", false, false, qenEO::Inactive, {"update"}, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.operation) + " from " + std::to_string(row.from) +
                 (row.failOnComplete ? " failOnComplete" : "") + (row.hidden ? " hidden" : ""));
    igSmartPointer<qenTestEOTemplate> eoTemplate = makeTemplate("Sink");
    eoTemplate->setFailOnComplete(row.failOnComplete);
    eoTemplate->setHidden(row.hidden);
    eoTemplate->setOnCompletionMulti(true);
    igSmartPointer<qenEO> objective = makeTracked(eoTemplate.get());
    ASSERT_TRUE(objective);
    driveTo(objective.get(), row.from);
    ASSERT_EQ(objective->getState(), row.from);
    journal.clear();
    LogCapture::clear();
    runOperation(objective.get(), row.operation);
    EXPECT_EQ(objective->getState(), row.to);
    EXPECT_EQ(journal, row.journal);
    if (!row.refused.empty()) {
      EXPECT_TRUE(LogCapture::contains(row.refused)) << LogCapture::dump();
    } else {
      EXPECT_FALSE(LogCapture::has("Trying to set"));
    }
    list->removeAll(false);
  }
}

TEST_F(ObjectiveTest, FinishedObjectivesCanBeSetInactiveAndActivatedAgain) {
  igSmartPointer<qenTestEOTemplate> eoTemplate = makeTemplate("Again");
  igSmartPointer<qenEO> objective = makeTracked(eoTemplate.get());
  objective->setActive();
  objective->setFailed();
  objective->setInactive();
  journal.clear();
  objective->setActive();
  EXPECT_EQ(objective->getState(), qenEO::Active);
  EXPECT_EQ(journal, (Journal{"results:activation", "onActivate", "onShown", "update"}));
  EXPECT_TRUE(LogCapture::contains("EO Again is now Active"));
}

TEST_F(ObjectiveTest, WithoutAListOwnerResultsAreSkippedWithAWarningAndHooksStillRun) {
  igSmartPointer<qenTestEOTemplate> eoTemplate = makeTemplate("Loose", "qenTestEOHandler");
  igSmartPointer<qenResultRemoveEO> removal = qenResultRemoveEO::_instantiateRef();
  eoTemplate->getOnActivation()->append(removal.get());
  igSmartPointer<qenEO> objective = eoTemplate->createEO();
  ASSERT_TRUE(objective);
  static_cast<qenTestEOHandler*>(objective->getHandler())->journal = &journal;
  objective->setActive();  // in no list
  EXPECT_EQ(journal, (Journal{"onActivate", "onShown"}));
  const CapturedLine* warning = LogCapture::line("EO Loose has no objective list owner: 1 results not applied");
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->severity, LogSevWarning);

  // A list without an owner skips them the same way; an empty result list loses nothing.
  igSmartPointer<qenEOList> ownerless = qenEOList::_instantiateRef();
  ownerless->append(objective.get(), false);
  LogCapture::clear();
  objective->setComplete(true);
  EXPECT_EQ(objective->getState(), qenEO::Complete);
  EXPECT_FALSE(LogCapture::has("no objective list owner"));
  ownerless->removeAll(false);
}

TEST_F(ObjectiveTest, ProgressCompletesOnlyWhileActiveWithOffsetAndFailOnComplete) {
  struct Row {
    const char* name;
    int32_t target;
    int32_t offset;
    bool failOnComplete;
    bool activateFirst;
    std::vector<std::pair<char, int32_t>> steps;  // 's' setProgress, 'i' incrementProgress
    qenEO::EOState state;
    int32_t progress;
    Journal journal;
  };
  const Row rows[] = {
      {"first increment completes",
       1,
       0,
       false,
       true,
       {{'i', 1}},
       qenEO::Complete,
       1,
       {"results:increment", "results:completion", "onComplete", "onSuccess", "update", "onIncrement"}},
      {"offset at the target: activation alone does not complete", 3, 3, false, true, {}, qenEO::Active, 0, {}},
      {"offset at the target: the first change completes",
       3,
       3,
       false,
       true,
       {{'s', 0}},
       qenEO::Complete,
       0,
       {"results:completion", "onComplete", "onSuccess", "update"}},
      {"short of the target",
       5,
       1,
       false,
       true,
       {{'i', 2}, {'s', 3}},
       qenEO::Active,
       3,
       {"results:increment", "onIncrement"}},
      {"inactive objectives count without completing",
       1,
       0,
       false,
       false,
       {{'i', 2}, {'s', 4}},
       qenEO::Inactive,
       4,
       {"results:increment", "onIncrement"}},
      {"zero and negative increments do nothing", 1, 0, false, true, {{'i', 0}, {'i', -3}}, qenEO::Active, 0, {}},
      {"reaching the target fails",
       2,
       0,
       true,
       true,
       {{'i', 2}},
       qenEO::Failed,
       2,
       {"results:increment", "results:failure", "onComplete", "onFailed", "update", "onIncrement"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    igSmartPointer<qenTestEOTemplate> eoTemplate = makeTemplate("Count");
    eoTemplate->setTarget(row.target);
    eoTemplate->setOffset(row.offset);
    eoTemplate->setFailOnComplete(row.failOnComplete);
    igSmartPointer<qenEO> objective = makeTracked(eoTemplate.get());
    if (row.activateFirst) objective->setActive();
    journal.clear();
    for (const auto& [kind, value] : row.steps) {
      if (kind == 's') objective->setProgress(value);
      if (kind == 'i') objective->incrementProgress(value);
    }
    EXPECT_EQ(objective->getState(), row.state);
    EXPECT_EQ(objective->getProgress(), row.progress);
    EXPECT_EQ(journal, row.journal);
    list->removeAll(false);
  }
}

TEST_F(ObjectiveTest, ActivatingAnObjectiveAlreadyAtItsGoalDoesNotTestIt) {
  igSmartPointer<qenTestEOTemplate> eoTemplate = makeTemplate("Early");
  igSmartPointer<qenEO> objective = makeTracked(eoTemplate.get());
  objective->incrementProgress(1);
  objective->setActive();
  EXPECT_EQ(objective->getState(), qenEO::Active);
  EXPECT_TRUE(LogCapture::contains("Incrementing progress for EO Early by 1 to 1"));
  objective->setProgress(1);
  EXPECT_EQ(objective->getState(), qenEO::Complete);
  EXPECT_TRUE(LogCapture::contains("Setting progress for EO Early to 1"));
}

TEST_F(ObjectiveTest, ClearingTheHiddenFlagShowsOnlyActiveObjectives) {
  igSmartPointer<qenTestEOTemplate> eoTemplate = makeTemplate("Shy");
  eoTemplate->setHidden(true);
  igSmartPointer<qenEO> objective = makeTracked(eoTemplate.get());
  EXPECT_TRUE(objective->getHidden());
  objective->setHidden(false);
  EXPECT_TRUE(journal.empty());
  objective->setHidden(true);
  objective->setActive();
  journal.clear();
  objective->setHidden(false);
  EXPECT_EQ(journal, (Journal{"onShown"}));
}

// --- countdowns -------------------------------------------------------------------------------------------------

TEST_F(ObjectiveTest, CountdownPausesWithTheSecondsLeftAndResumesFromThem) {
  const int64_t start = 2000000000;
  SetSecondsSinceEpoch(start);
  frameAt(100.0);
  igSmartPointer<qenTestEOTemplate> eoTemplate = makeTemplate("Timed");
  eoTemplate->setExpirationTime(60);
  igSmartPointer<qenEO> objective = makeTracked(eoTemplate.get());
  EXPECT_EQ(objective->getExpires(), 0);

  objective->setActive();
  EXPECT_TRUE(objective->isTimerRegistered());
  EXPECT_GE(objective->getExpires(), start + 60);
  EXPECT_LE(objective->getExpires(), start + 61);  // the server clock may have ticked

  const int64_t deadline = objective->getExpires();
  SetSecondsSinceEpoch(start + 20);
  objective->setInactive();
  EXPECT_FALSE(objective->isTimerRegistered());
  EXPECT_GE(objective->getExpirationTime(), 39);
  EXPECT_LE(objective->getExpirationTime(), 41);
  EXPECT_EQ(objective->getExpires(), deadline);
  const int32_t left = objective->getExpirationTime();

  // The old timer's moment passes while paused: nothing happens.
  frameAt(170.0);
  EXPECT_EQ(objective->getState(), qenEO::Inactive);

  objective->setActive();
  EXPECT_TRUE(objective->isTimerRegistered());
  frameAt(170.0 + left - 1);
  EXPECT_EQ(objective->getState(), qenEO::Active);
  journal.clear();
  frameAt(170.0 + left);
  EXPECT_EQ(objective->getState(), qenEO::Failed);
  EXPECT_EQ(journal, (Journal{"results:failure", "onComplete", "onFailed", "update"}));
}

TEST_F(ObjectiveTest, ExpiryCompletesWithoutFailOnExpireWhateverFailOnComplete) {
  frameAt(10.0);
  igSmartPointer<qenTestEOTemplate> eoTemplate = makeTemplate("Survive");
  eoTemplate->setExpirationTime(30);
  eoTemplate->setFailOnExpire(false);
  eoTemplate->setFailOnComplete(true);
  igSmartPointer<qenEO> objective = makeTracked(eoTemplate.get());
  objective->setActive();
  frameAt(40.0);
  EXPECT_EQ(objective->getState(), qenEO::Complete);
}

TEST_F(ObjectiveTest, ExpiryIsIgnoredUnlessActiveAndNoTimerStartsWithoutALength) {
  igSmartPointer<qenTestEOTemplate> eoTemplate = makeTemplate("Idle");
  igSmartPointer<qenEO> objective = makeTracked(eoTemplate.get());
  objective->timerExpired(0.0f);
  EXPECT_EQ(objective->getState(), qenEO::Inactive);
  objective->setActive();
  EXPECT_FALSE(objective->isTimerRegistered());
  EXPECT_EQ(objective->getExpires(), 0);
  objective->setComplete(true);
  objective->timerExpired(0.0f);
  EXPECT_EQ(objective->getState(), qenEO::Complete);
}

TEST_F(ObjectiveTest, ACountdownPausedWithNoSecondsLeftIsNoCountdownAnyMore) {
  const int64_t start = 2000000000;
  SetSecondsSinceEpoch(start);
  igSmartPointer<qenTestEOTemplate> eoTemplate = makeTemplate("Spent");
  eoTemplate->setExpirationTime(5);
  igSmartPointer<qenEO> objective = makeTracked(eoTemplate.get());
  objective->setActive();
  SetSecondsSinceEpoch(objective->getExpires());
  objective->setInactive();
  ASSERT_EQ(objective->getExpirationTime(), 0);
  objective->setActive();
  EXPECT_FALSE(objective->isTimerRegistered());
  EXPECT_EQ(objective->getState(), qenEO::Active);
}

// --- status text ------------------------------------------------------------------------------------------------

TEST_F(ObjectiveTest, StatusKeyFollowsStateTargetCountdownAndOverride) {
  struct Row {
    qenEO::EOState state;
    int32_t target;
    bool timed;
    const char* override;
    const char* key;
  };
  const Row rows[] = {
      {qenEO::Failed, 5, true, "eo_custom", "eo_failed"}, {qenEO::Complete, 5, true, "eo_custom", "eo_complete"},
      {qenEO::Active, 5, true, "eo_custom", "eo_custom"}, {qenEO::Active, 5, true, "", "eo_progress_timed"},
      {qenEO::Active, 1, true, "", "eo_timed"},           {qenEO::Active, 5, false, "", "eo_progress"},
      {qenEO::Active, 1, false, "", "eo_nostatus"},       {qenEO::Inactive, 5, true, "eo_custom", "eo_nostatus"},
      {qenEO::STATE_MAX, 5, true, "", "eo_nostatus"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    igSmartPointer<qenTestEOTemplate> eoTemplate = makeTemplate("Shown");
    eoTemplate->setActiveFormatOverride(row.override);
    igSmartPointer<qenTestEO> objective = qenTestEO::_instantiateRef();
    objective->setTemplate(eoTemplate.get());
    objective->_state = row.state;
    objective->setTarget(row.target);
    objective->setExpires(row.timed ? GetSecondsSinceEpoch() + 90 : 0);
    igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
    objective->fillStatusText(desc.get());
    EXPECT_STREQ(desc->getFormat(), row.key);
    EXPECT_TRUE(desc->getIsKey());
    EXPECT_FALSE(desc->getIsFinal());
  }
}

TEST_F(ObjectiveTest, StatusArgumentsCountWithTheTemplatesOffsetAndTheTimeLeft) {
  igSmartPointer<qenTestEOTemplate> eoTemplate = makeTemplate("Args");
  eoTemplate->setWindowText("mission^sink_three");
  eoTemplate->setOffset(1);
  igSmartPointer<qenTestEO> objective = qenTestEO::_instantiateRef();
  objective->setTemplate(eoTemplate.get());
  objective->setTarget(5);
  objective->setProgress(2);
  const int64_t now = GetSecondsSinceEpoch();
  objective->setExpires(now + 90);
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
  objective->fillStringArgs(desc.get());

  std::vector<std::string> names;
  for (int i = 0; i < desc->getCount(); ++i) names.emplace_back(desc->get(i)->getName());
  EXPECT_EQ(names, (std::vector<std::string>{"TITLE", "PROGRESS", "REMAINING", "TARGET", "OFFSETPROGRESS",
                                             "OFFSETREMAINING", "OFFSETTARGET", "TIMELEFT"}));
  EXPECT_EQ(argumentText(desc.get(), "TITLE"), "mission^sink_three");
  EXPECT_TRUE(desc->findByName("TITLE")->getIsKey());
  EXPECT_EQ(argumentText(desc.get(), "PROGRESS"), "2");
  EXPECT_EQ(argumentText(desc.get(), "REMAINING"), "3");
  EXPECT_EQ(argumentText(desc.get(), "TARGET"), "5");
  EXPECT_EQ(argumentText(desc.get(), "OFFSETPROGRESS"), "3");
  EXPECT_EQ(argumentText(desc.get(), "OFFSETREMAINING"), "2");
  EXPECT_EQ(argumentText(desc.get(), "OFFSETTARGET"), "4");
  const int64_t left = secondsOfPeriod(desc->findByName("TIMELEFT"));
  EXPECT_GE(left, 89);
  EXPECT_LE(left, 90);

  // Without a countdown the time left is 0.
  objective->setExpires(0);
  desc = qenStringKeyDesc::_instantiateRef();
  objective->fillStringArgs(desc.get());
  EXPECT_EQ(secondsOfPeriod(desc->findByName("TIMELEFT")), 0);
}

// --- making objectives and finding templates ----------------------------------------------------------------------

TEST_F(ObjectiveTest, CreateEOCopiesTheTemplateAndRegistersTheObjective) {
  igSmartPointer<qenTestEOTemplate> eoTemplate = makeTemplate("Made");
  eoTemplate->setTarget(4);
  eoTemplate->setHidden(true);
  eoTemplate->setExpirationTime(45);
  for (const char* handlerClass : {"", "qenTestEOHandler"}) {
    SCOPED_TRACE(handlerClass);
    eoTemplate->handlerClass = handlerClass;
    igSmartPointer<qenEO> objective = eoTemplate->createEO();
    ASSERT_TRUE(objective);
    EXPECT_EQ(objective->getTemplate(), eoTemplate.get());
    EXPECT_EQ(objective->getState(), qenEO::Inactive);
    EXPECT_EQ(objective->getProgress(), 0);
    EXPECT_EQ(objective->getTarget(), 4);
    EXPECT_TRUE(objective->getHidden());
    EXPECT_EQ(objective->getExpirationTime(), 45);
    EXPECT_NE(objective->getId(), -1);
    EXPECT_EQ(qenSharedObject::findObject(objective->getId()).get(), objective.get());
    EXPECT_TRUE(objective->getFlag(SO_UpdateDirty));
    if (*handlerClass == '\0') {
      EXPECT_EQ(objective->getHandler(), nullptr);
    } else {
      ASSERT_NE(objective->getHandler(), nullptr);
      EXPECT_EQ(objective->getHandler()->getEo(), objective.get());
    }
  }
}

TEST_F(ObjectiveTest, CreateEOWithAMissingOrWrongHandlerClassGivesNullNamingTheTemplateClass) {
  struct Row {
    const char* handlerClass;
    const char* line;
  };
  const Row rows[] = {
      {"qenNoSuchHandler", "Could not find handler class qenNoSuchHandler for template qenTestEOTemplate"},
      {"qenTestEONotAHandler",
       "Handler class qenTestEONotAHandler is not a subclass of qenEOHandler for template qenTestEOTemplate"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.handlerClass);
    LogCapture::clear();
    igSmartPointer<qenTestEOTemplate> eoTemplate = makeTemplate("Broken", row.handlerClass);
    const int64_t before = qenTestEO::getClassMetaSafe()->getInstanceCount();
    EXPECT_FALSE(eoTemplate->createEO());
    EXPECT_EQ(qenTestEO::getClassMetaSafe()->getInstanceCount(), before);
    const CapturedLine* line = LogCapture::line(row.line);
    ASSERT_NE(line, nullptr) << LogCapture::dump();
    EXPECT_EQ(line->severity, LogSevError);
  }
}

TEST_F(ObjectiveTest, EveryKindWithAServerHandlerAnswersNullWhereTheServerClassesAreMissing) {
  struct Row {
    igSmartPointer<qenEOTemplate> eoTemplate;
    const char* line;
  };
  const Row rows[] = {
      {madeObjectiveTemplate<qenEOKillTemplate>(),
       "Could not find handler class qenEOEventHandler for template qenEOKillTemplate"},
      {madeObjectiveTemplate<qenEOPortBattleTemplate>(),
       "Could not find handler class qenEOPortBattleEventHandler for template qenEOPortBattleTemplate"},
      {madeObjectiveTemplate<qenEOPvPDeathTemplate>(),
       "Could not find handler class qenEOPvPDeathEventHandler for template qenEOPvPDeathTemplate"},
      {madeObjectiveTemplate<qenEOInertTemplate>(),
       "Could not find handler class qenEOServerHandler for template qenEOInertTemplate"},
      {madeObjectiveTemplate<qenEOWaypointTemplate>(),
       "Could not find handler class qenEOWaypointHandler for template qenEOWaypointTemplate"},
      {madeObjectiveTemplate<qenEOEscortTemplate>(),
       "Could not find handler class qenEOEscortHandler for template qenEOEscortTemplate"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_FALSE(row.eoTemplate->createEO());
    EXPECT_TRUE(LogCapture::contains(row.line)) << LogCapture::dump();
  }
}

TEST_F(ObjectiveTest, GetTemplateFindsTemplatesOfEveryConcreteKindByName) {
  igSmartPointer<qenEOKillTemplate> kill = qenEOKillTemplate::_instantiateRef();
  kill->setName("Sink the Raven");
  ASSERT_EQ(kill->addToDatabase(-1), ErrorCode::None);
  igSmartPointer<qenEOCaptureTemplate> capture = qenEOCaptureTemplate::_instantiateRef();
  capture->setName("Board the Gull");
  ASSERT_EQ(capture->addToDatabase(-1), ErrorCode::None);
  igSmartPointer<qenEOEscortTemplate> escort = qenEOEscortTemplate::_instantiateRef();
  escort->setName("See her home");
  ASSERT_EQ(escort->addToDatabase(-1), ErrorCode::None);

  EXPECT_EQ(qenEOTemplate::getTemplate("Sink the Raven").get(), kill.get());
  EXPECT_EQ(qenEOTemplate::getTemplate("Board the Gull").get(), capture.get());
  EXPECT_EQ(qenEOTemplate::getTemplate("See her home").get(), escort.get());
  EXPECT_FALSE(qenEOTemplate::getTemplate("Sink the Heron"));
  EXPECT_FALSE(qenEOTemplate::getTemplate(""));
}

// --- handlers and lists -----------------------------------------------------------------------------------------

TEST_F(ObjectiveTest, AReplacedHandlerLetsGoOfTheObjectiveAndItsCleanupLeavesTheNewOne) {
  igSmartPointer<qenTestEOTemplate> eoTemplate = makeTemplate("Watched", "qenTestEOHandler");
  igSmartPointer<qenEO> objective = eoTemplate->createEO();
  igSmartPointer<qenEOHandler> first(objective->getHandler());
  igSmartPointer<qenTestEOHandler> second = qenTestEOHandler::_instantiateRef();
  second->journal = &journal;
  second->tag = "second";
  EXPECT_TRUE(second->init(objective.get()));
  EXPECT_EQ(objective->getHandler(), second.get());
  EXPECT_EQ(first->getEo(), nullptr);

  first->cleanup();
  EXPECT_EQ(objective->getHandler(), second.get());

  second->cleanup();
  EXPECT_EQ(objective->getHandler(), nullptr);
  EXPECT_EQ(second->getEo(), nullptr);
  EXPECT_EQ(journal, (Journal{"second:onCleanup"}));
  journal.clear();
  objective->setActive();
  objective->setComplete(true);
  EXPECT_TRUE(journal.empty());
}

TEST_F(ObjectiveTest, ReleasingTheObjectiveCleansUpItsHandler) {
  igSmartPointer<qenTestEOTemplate> eoTemplate = makeTemplate("Dropped", "qenTestEOHandler");
  igSmartPointer<qenEO> objective = eoTemplate->createEO();
  igSmartPointer<qenTestEOHandler> handler(static_cast<qenTestEOHandler*>(objective->getHandler()));
  handler->journal = &journal;
  objective->removeFromDatabase();
  objective = nullptr;
  EXPECT_EQ(journal, (Journal{"onCleanup"}));
  EXPECT_EQ(handler->getEo(), nullptr);
}

TEST_F(ObjectiveTest, ListsFindAndRemoveObjectivesByTemplateIdentity) {
  igSmartPointer<qenTestEOTemplate> red = makeTemplate("Red");
  igSmartPointer<qenTestEOTemplate> blue = makeTemplate("Blue");
  igSmartPointer<qenEO> first = red->createEO();
  igSmartPointer<qenEO> middle = blue->createEO();
  igSmartPointer<qenEO> last = red->createEO();
  for (qenEO* objective : {first.get(), middle.get(), last.get()}) list->append(objective, false);

  EXPECT_EQ(list->findEOByTemplate(red.get()), first.get());
  EXPECT_EQ(list->findEOByTemplate(blue.get()), middle.get());
  EXPECT_EQ(first->getParentList(), list.get());

  list->removeEOByTemplate(red.get());
  ASSERT_EQ(list->getCount(), 1);
  EXPECT_EQ(list->get(0), middle.get());
  EXPECT_EQ(first->getParentList(), nullptr);
  EXPECT_EQ(qenSharedObject::findObject(first->getId()).get(), first.get());
  EXPECT_EQ(qenSharedObject::findObject(last->getId()).get(), last.get());
  EXPECT_EQ(list->findEOByTemplate(red.get()), nullptr);
}

TEST_F(ObjectiveTest, TemplateListsFindNamesExactlyCaseIncluded) {
  igSmartPointer<qenEOTemplateList> templates = qenEOTemplateList::_instantiateRef();
  igSmartPointer<qenTestEOTemplate> harbour = makeTemplate("Harbour");
  igSmartPointer<qenTestEOTemplate> twin = makeTemplate("Harbour");
  templates->append(harbour.get(), false);
  templates->append(twin.get(), false);
  EXPECT_EQ(templates->findTemplate("Harbour"), harbour.get());
  EXPECT_EQ(templates->findTemplate("harbour"), nullptr);
  EXPECT_EQ(templates->findTemplate(nullptr), nullptr);
  templates->removeAll(false);
}

TEST_F(ObjectiveTest, PrefixingRenamesTheTemplateAndPlacerRoomAndPassesTheListsOn) {
  igSmartPointer<qenTestEOTemplate> eoTemplate = makeTemplate("Harbour");
  eoTemplate->setPlacerName("Dock");
  igSmartPointer<qenResultAddEO> added = qenResultAddEO::_instantiateRef();
  added->setTemplateName("Next");
  eoTemplate->getOnCompletion()->append(added.get());

  for (const char* unset : {"", static_cast<const char*>(nullptr)}) eoTemplate->prefixNames(unset);
  EXPECT_STREQ(eoTemplate->getName(), "Harbour");
  EXPECT_EQ(eoTemplate->getPlacerRoom(), nullptr);

  eoTemplate->prefixNames("E1_");
  EXPECT_STREQ(eoTemplate->getName(), "E1_Harbour");
  EXPECT_STREQ(eoTemplate->getPlacerRoom(), "E1_");
  EXPECT_STREQ(eoTemplate->getPlacerName(), "Dock");
  EXPECT_STREQ(added->getTemplateName(), "E1_Next");
}

}  // namespace objectivesTest
