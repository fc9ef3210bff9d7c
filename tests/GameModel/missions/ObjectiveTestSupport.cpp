#include "ObjectiveTestSupport.h"

#include <ctime>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/missions/qenEOEvent.h"
#include "GameModel/missions/qenEOWaypoint.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTestEO, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestEO)
IG_IMPLEMENT_CLASS(qenTestEOTemplate, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestEOTemplate)
IG_IMPLEMENT_CLASS(qenTestEOHandler, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestEOHandler)
IG_IMPLEMENT_CLASS(qenTestEONotAHandler, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestEONotAHandler)
IG_IMPLEMENT_CLASS(qenTestEOTracker, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestEOTracker)
IG_IMPLEMENT_CLASS(qenTestEOListener, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestEOListener)

void qenTestEOTracker::applyResults(qenResultList* list, bool multi) {
  std::string name = "other";
  if (names != nullptr) {
    if (list == names->getOnActivation()) name = "activation";
    if (list == names->getOnCompletion()) name = "completion";
    if (list == names->getOnFailure()) name = "failure";
    if (list == names->getOnIncrement()) name = "increment";
  }
  if (journal) journal->push_back("results:" + name + (multi ? ":multi" : ""));
}

}  // namespace Zez::Qen

void ObjectiveTest::SetUp() {
  GameModelTest::SetUp();
  savedPulse = qenPulseManager::s_instance;
  qenPulseManager::init();
  int dbId = 110;
  for (igMetaObject* meta :
       {qenTestEO::getClassMetaSafe(), qenTestEOTemplate::getClassMetaSafe(), qenEOList::getClassMetaSafe(),
        qenEOKill::getClassMetaSafe(), qenEOKillTemplate::getClassMetaSafe(), qenEOCaptureTemplate::getClassMetaSafe(),
        qenEOInertTemplate::getClassMetaSafe(), qenEOWaypoint::getClassMetaSafe(),
        qenEOWaypointTemplate::getClassMetaSafe(), qenEOEscortTemplate::getClassMetaSafe(),
        qenEOPortBattleTemplate::getClassMetaSafe(), qenEOWaypointSensor::getClassMetaSafe()}) {
    addClass(dbId++, meta);
  }
  tracker = qenTestEOTracker::_instantiateRef();
  tracker->journal = &journal;
  list = qenEOList::_instantiateRef();
  list->setOwnerTracker(tracker.get());
  tracker->setList(list.get());
}

void ObjectiveTest::TearDown() {
  list = nullptr;
  tracker = nullptr;
  SetSecondsSinceEpoch(static_cast<int64_t>(std::time(nullptr)));
  qenPulseManager::cleanup();
  qenPulseManager::s_instance = savedPulse;
  GameModelTest::TearDown();
}

igSmartPointer<qenTestEOTemplate> ObjectiveTest::makeTemplate(const char* name, const char* handlerClass) {
  igSmartPointer<qenTestEOTemplate> made = qenTestEOTemplate::_instantiateRef();
  made->setName(name);
  made->handlerClass = handlerClass;
  return made;
}

igSmartPointer<qenEO> ObjectiveTest::makeTracked(qenTestEOTemplate* eoTemplate) {
  eoTemplate->handlerClass = "qenTestEOHandler";
  tracker->names = eoTemplate;
  igSmartPointer<qenEO> objective = eoTemplate->createEO();
  if (!objective) return objective;
  static_cast<qenTestEOHandler*>(objective->getHandler())->journal = &journal;
  list->append(objective.get(), false);
  igSmartPointer<qenTestEOListener> listener = qenTestEOListener::_instantiateRef();
  listener->journal = &journal;
  objective->addListener(igSmartPointer<qenObjectListener>(listener.get()));
  objective->makeClean(false);
  journal.clear();
  return objective;
}

void ObjectiveTest::frameAt(double seconds) {
  setClock(static_cast<int64_t>(seconds * 1000.0));
  qenPulseManager::getInstance()->pulse(seconds, nullptr);
}

int64_t secondsOfPeriod(const qenStringKeyDesc* period) {
  if (period == nullptr) return -1;
  const std::pair<const char*, int64_t> units[] = {
      {"_SEC", 1}, {"_MIN", 60}, {"_HOUR", 3600}, {"_DAY", 86400}, {"_WEEK", 604800}};
  int64_t total = 0;
  for (const auto& [name, seconds] : units) {
    if (const qenStringKeyDesc* part = period->findByName(name)) total += std::stoll(part->getFormat()) * seconds;
  }
  return total;
}

std::string argumentText(const qenStringKeyDesc* desc, const char* name) {
  const qenStringKeyDesc* argument = desc ? desc->findByName(name) : nullptr;
  if (argument == nullptr) return "<none>";
  return argument->getFormat() ? argument->getFormat() : "";
}
