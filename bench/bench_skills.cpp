// The toolbar's question for every skill it shows: checkUse of 100 learnt skills with their
// descriptions, as the client asks it each frame (target: under 1 ms).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/skills/qenSkillContainer.h"
#include "GameModel/skills/qenSkillType.h"
#include "ModelBase/shared/SharedObjectManager.h"

using namespace Zez;
using namespace Zez::Qen;

namespace benchSkills {

void BM_CheckUseOfAHundredToolbarSkills(benchmark::State& state) {
  libGameModel_arkRegister();
  SharedObjectManager manager;
  SharedObjectManager* previous = g_pObjectManager;
  g_pObjectManager = &manager;
  igSmartPointer<qenCharacter> character = qenCharacter::_instantiateRef();
  igSmartPointer<qenRuleParameters> parameters = character->buildRuleParam();
  std::vector<igSmartPointer<qenSkillType>> types;
  std::vector<igSmartPointer<qenInventoryUnit>> units;
  for (int i = 0; i < 100; ++i) {
    igSmartPointer<qenSkillType> type = qenSkillType::_instantiateRef();
    type->setName(("Skill" + std::to_string(i)).c_str());
    type->_duration = i % 10 == 0 ? qenEnums::DURATION_TOGGLE : qenEnums::DURATION_TIMED;
    type->_resetTimeSec = 30.0f;
    types.push_back(type);
    units.push_back(type->createUnit(1, 0));
  }
  igSmartPointer<qenStringKeyDescList> texts = qenStringKeyDescList::_instantiateRef();
  igSmartPointer<igBoolList> met = igSmartPointer<igBoolList>::adopt(igBoolList::_instantiate());
  for (auto _ : state) {
    for (size_t i = 0; i < types.size(); ++i) {
      texts->removeAll();
      met->removeAll();
      benchmark::DoNotOptimize(types[i]->checkUse(parameters.get(), units[i].get(), texts.get(), met.get()));
    }
  }
  units.clear();
  types.clear();
  parameters = nullptr;
  character = nullptr;
  g_pObjectManager = previous;
}

}  // namespace benchSkills

using namespace benchSkills;

BENCHMARK(BM_CheckUseOfAHundredToolbarSkills)->Unit(benchmark::kMicrosecond);
