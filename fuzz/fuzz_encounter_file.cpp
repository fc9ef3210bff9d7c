// An encounter file on arbitrary bytes, with GameModel's classes registered: loaded as the
// encounter of a process (level check, wind, sorted room mods), written and read back, and
// turned into the room-entry cache, whose look-ups must find every named room of the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/encounters/qenEncounterRoomCache.h"
#include "fuzz/FuzzGameFolder.h"

namespace encounterFileFuzz {

constexpr const char* kFile = "data/World/Encounters/Alpha.enc";

// Every room entry with a name has a cache item of that name.
void checkCache(const Zez::Qen::qenEncounter& encounter) {
  using namespace Zez;
  using namespace Zez::Qen;
  igSmartPointer<qenEncounterRoomCacheManager> manager = qenEncounterRoomCacheManager::_instantiateRef();
  if (!manager->buildNuggetFromXML(nullptr)) std::abort();
  const qenRoomEntryList* entries = encounter.getRoomEntries();
  for (int32_t i = 0; entries && i < entries->getCount(); ++i) {
    const qenRoomEntry* entry = entries->get(i);
    if (entry == nullptr) continue;
    if (manager->getCacheItemFromEncounterRoom("alpha", entry->getName()) == nullptr) std::abort();
  }
}

}  // namespace encounterFileFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zez;
  using namespace Zez::Qen;
  static const bool ready = [] {
    libGameModel_arkRegister();
    qenMetaMap::init();
    fuzzGameFolder::make("encounterfuzz", "data/World/Encounters");
    return true;
  }();
  (void)ready;
  fuzzGameFolder::write(encounterFileFuzz::kFile, data, size);
  const std::string path = fuzzGameFolder::path() + "/" + encounterFileFuzz::kFile;
  igSmartPointer<qenEncounter> encounter = qenEncounter::loadEncounter(path.c_str());
  if (!encounter) return 0;
  if (qenEncounter::getInstance() != encounter.get()) std::abort();
  const qenEncounterConfig* config = encounter->getConfig();
  if (config == nullptr || config->getLevelAdjustment() > qenEncounterConfig::kMaxLevelAdjustment) std::abort();
  encounter->getVisibilityAttackMod();
  encounterFileFuzz::checkCache(*encounter);

  // What a file keeps reads back as an encounter.
  const std::string again = fuzzGameFolder::path() + "/again.xml";
  if (!writeObjectToXML(encounter.get(), again.c_str())) std::abort();
  igSmartPointer<igObject> reread = readObjectFromXML(again.c_str(), true);
  if (qenEncounter::dynamicCast(reread.get()) == nullptr) std::abort();
  encounter->cleanup();
  if (qenEncounter::getInstance() != nullptr) std::abort();
  return 0;
}
