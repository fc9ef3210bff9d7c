// The advancement tables and lists on arbitrary text: the reward and level tables, then the same
// text as a starting-ship file against the level table read and as an invalid-ship list.
#include <cstddef>
#include <cstdint>
#include <string>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/qenAdvancement.h"

using namespace Zez;
using namespace Zez::Qen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    libGameModel_arkRegister();
    return true;
  }();
  (void)registered;
  const std::string text(reinterpret_cast<const char*>(data), size);
  igSmartPointer<qenAdvancementNugget> nugget = qenAdvancementNugget::_instantiateRef();
  nugget->readRewardTable(text);
  nugget->readLevelTable(text);
  igSmartPointer<igStringRefList> ships = nugget->readStartingShips(text, "fuzz.csv");
  igSmartPointer<igStringRefList> names = qenAdvancementNugget::readNameList(text);
  igSmartPointer<qenAdvancementManager> manager = qenAdvancementManager::_instantiateRef();
  nugget->copyDataToManager(manager.get());
  for (int difference = -3; difference < 4; ++difference) manager->getXPReward(difference);
  for (int level = -1; level < 4; ++level) manager->getNextLevelXP(level);
  (void)ships;
  (void)names;
  return 0;
}
