#include "tests/GameModel/missions/MissionTestSupport.h"

#include "BaseKit/text/qenStringKeyManager.h"
#include "GameModel/GameModelLibrary.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/phrasekit/Kv7.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTestPOIProcManager, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestPOIProcManager)

bool qenTestPOIProcManager::runProc(const char* name, qenProcArguments* arguments) {
  if (arguments == nullptr) {
    calls.push_back({name, nullptr, nullptr, nullptr});
    return true;
  }
  calls.push_back({name, arguments->getActorNom(), arguments->getActorAcc(), arguments->getActorDat()});
  return true;
}

}  // namespace Zez::Qen

namespace missionTest {

void MissionTest::SetUp() {
  GameModelTest::SetUp();
  libGameModel_arkRegister();
}

}  // namespace missionTest
