#include "ProximityTestSupport.h"

#include "platform/engine/core/igClassBuilder.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTestProximityEncounter, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestProximityEncounter)
IG_IMPLEMENT_CLASS(qenTestProximityRequirement, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestProximityRequirement)
IG_IMPLEMENT_CLASS(qenTestProximityResult, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestProximityResult)

std::vector<std::string>& qenTestProximityResult::journal() {
  static std::vector<std::string> entries;
  return entries;
}

}  // namespace Zez::Qen

void ProximityTest::SetUp() {
  WorldTest::SetUp();
  savedEncounter = qenEncounter::s_encounter;
  savedManager = qenProximityZoneObjectMgr::getInstance();
  qenTestProximityResult::journal().clear();
}

void ProximityTest::TearDown() {
  qenEncounter::s_encounter = savedEncounter;
  qenProximityZoneObjectMgr::cleanup();
  if (savedManager) {
    // Only a manager made by init can be the process's: start one and give it the saved list.
    qenProximityZoneObjectMgr::init();
    qenProximityZoneObjectMgr::getInstance()->_templateList = savedManager->_templateList;
  }
  qenTestProximityResult::journal().clear();
  WorldTest::TearDown();
}

igSmartPointer<qenProximityZoneObjectTemplate> ProximityTest::makeTemplate(const char* name) {
  igSmartPointer<qenProximityZoneObjectTemplate> made = qenProximityZoneObjectTemplate::_instantiateRef();
  made->setName(name);
  const std::pair<qenResultList*, const char*> lists[] = {{made->getDetectResults(), "detect"},
                                                          {made->getDisregardResults(), "disregard"},
                                                          {made->getEnterResults(), "enter"},
                                                          {made->getExitResults(), "exit"}};
  for (const auto& [list, event] : lists) {
    igSmartPointer<qenTestProximityResult> result = qenTestProximityResult::_instantiateRef();
    result->label = std::string(name) + ":" + event;
    list->append(result.get());
  }
  return made;
}

igSmartPointer<qenTestControlledObject> ProximityTest::makeObserver(qenEnums::INTERACTION_TYPE type) {
  igSmartPointer<qenTestControlledObject> observer = qenTestControlledObject::_instantiateRef();
  observer->setInteractionType(type);
  keep(observer.get());
  return observer;
}

void ProximityTest::installTemplates(const std::vector<igSmartPointer<qenProximityZoneObjectTemplate>>& list) {
  // The manager starts from a file that is not there, then gets the templates.
  qenProximityZoneObjectMgr::init();
  qenProximityZoneObjectTemplateList* templates = qenProximityZoneObjectMgr::getInstance()->_templateList.get();
  for (const auto& t : list) templates->append(t.get());
}
