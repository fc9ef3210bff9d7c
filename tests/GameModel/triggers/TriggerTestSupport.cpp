#include "TriggerTestSupport.h"

#include "platform/engine/core/igClassBuilder.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTestTriggerPlacer, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestTriggerPlacer)

IG_IMPLEMENT_CLASS(qenTestTriggerResult, GameModelTests, IG_CONCRETE)
void qenTestTriggerResult::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(tag);
  IG_F(amount).def(0);
}

IG_IMPLEMENT_CLASS(qenTestTriggerRequirement, GameModelTests, IG_CONCRETE)
void qenTestTriggerRequirement::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(tag);
}

IG_IMPLEMENT_CLASS(qenTestTriggerEncounter, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestTriggerEncounter)

}  // namespace Zez::Qen

void TriggerTest::SetUp() {
  GameModelTest::SetUp();
  savedEncounter = qenEncounter::s_encounter;
  qenEncounter::s_encounter = nullptr;
}

void TriggerTest::TearDown() {
  qenEncounter::s_encounter = savedEncounter;
  GameModelTest::TearDown();
}

igSmartPointer<qenTestTriggerPlacer> TriggerTest::makePlacer(const char* name, uint32_t id) {
  igSmartPointer<qenTestTriggerPlacer> placer = qenTestTriggerPlacer::_instantiateRef();
  placer->setName(name);
  placer->setID(id);
  return placer;
}

std::vector<std::string> TriggerTest::namesOf(const igStringRefList* list) {
  std::vector<std::string> names;
  for (int32_t i = 0; list != nullptr && i < list->getCount(); ++i)
    names.emplace_back(list->get(i) ? list->get(i) : "");
  return names;
}

void TriggerTest::fill(igStringRefList* list, std::initializer_list<const char*> names) {
  for (const char* name : names) list->append(name);
}
