#pragma once
// Mission stage tests: the test string tables as the process's string-key manager, and a fixture
// with the game-model classes registered.
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "GameModel/rules/qenProcManager.h"
#include "GameModel/missions/qenMissionStageTemplate.h"
#include "NetBase/util/SharedTools.h"
#include "tests/GameModel/GameModelTestSupport.h"
#include "tests/BaseKit/text/StringKeyFixture.h"

namespace Zez::Qen {

// Records each procedure it is asked to run with its three actors.
class qenTestPOIProcManager : public qenProcManagerBase {
  IG_DECLARE_CLASS(qenTestPOIProcManager, qenProcManagerBase)
 public:
  struct Call {
    std::string name;
    igObject* nom;
    igObject* acc;
    igObject* dat;
  };
  std::vector<Call> calls;
  bool runProc(const char* name, qenProcArguments* arguments) override;
};

}  // namespace Zez::Qen

namespace missionTest {

// The string tables of the tests ("missiontest" holds the mission's texts) while it lives.
using MissionStrings = StringKeyScope;

// Moves the server-following clock for one test.
class ServerClock {
 public:
  explicit ServerClock(int64_t now) : _offset(GetSecondsSinceEpoch() - static_cast<int64_t>(std::time(nullptr))) {
    SetSecondsSinceEpoch(now);
  }
  ~ServerClock() { SetSecondsSinceEpoch(static_cast<int64_t>(std::time(nullptr)) + _offset); }
  ServerClock(const ServerClock&) = delete;
  ServerClock& operator=(const ServerClock&) = delete;

 private:
  int64_t _offset;
};

class MissionTest : public GameModelTest {
 protected:
  void SetUp() override;
};

// A template of class T named `name`.
template <class T = Zez::Qen::qenMissionStageTemplate>
Zez::igSmartPointer<T> makeTemplate(const char* name) {
  Zez::igSmartPointer<T> made = T::_instantiateRef();
  made->setName(name);
  return made;
}

}  // namespace missionTest
