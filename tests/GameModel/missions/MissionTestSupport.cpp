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

MissionStrings::MissionStrings()
    : _folder(kv7_slot::Kv7::getDataFolder()), _language(qenStringKeyManager::getLanguage()) {
  kv7_slot::Kv7::setDataFolder(VEXIL_FIXTURES_DIR "/strings");
  qenStringKeyManager::useLanguage(qenEnums::QENLANG_US_ENGLISH);
  _manager = qenStringKeyManager::_instantiateRef();
  _manager->init(nullptr);
}

MissionStrings::~MissionStrings() {
  _manager->cleanup();
  qenStringKeyManager::useLanguage(_language);
  kv7_slot::Kv7::setDataFolder(_folder.c_str());
}

void MissionTest::SetUp() {
  GameModelTest::SetUp();
  libGameModel_arkRegister();
}

}  // namespace missionTest
