// A destinations file on arbitrary bytes, read as the mission server reads it: the whole folder
// at start, then the same file loaded alone; every entry read is looked up again by its name.
#include <cstddef>
#include <cstdint>

#include "BaseKit/frame/qenMetaMap.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/missions/qenDestinationManager.h"
#include "fuzz/FuzzGameFolder.h"

namespace fuzzDestinationFiles {

void lookUpEveryEntry(const Zez::Qen::qenDestinationManager* manager) {
  const Zez::Qen::qenDestinationList* list = manager->getDestinationList();
  for (int32_t i = 0; list != nullptr && i < list->getCount(); ++i)
    if (const Zez::Qen::qenDestinationEntry* entry = list->get(i))
      (void)manager->findDestination(entry->getDestinationName());
}

}  // namespace fuzzDestinationFiles

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zez;
  using namespace Zez::Qen;
  static const bool ready = [] {
    libGameModel_arkRegister();
    qenMetaMap::init();
    fuzzGameFolder::make("destinations", "data/server/destinations");
    return true;
  }();
  (void)ready;
  fuzzGameFolder::write("data/server/destinations/places.xml", data, size);
  qenDestinationManager::init();
  qenDestinationManager* manager = qenDestinationManager::getInstance();
  fuzzDestinationFiles::lookUpEveryEntry(manager);
  (void)manager->loadDestinationFile("PLACES.XML");
  fuzzDestinationFiles::lookUpEveryEntry(manager);
  qenDestinationManager::cleanup();
  return 0;
}
