// A trigger file on arbitrary bytes: whatever trigger (or list of triggers) it holds is prefixed,
// initialised, handed an encounter, matched against a placer and written and read back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BaseKit/frame/qenMetaMap.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/rooms/qenRoomPlacer.h"
#include "GameModel/triggers/qenExit.h"
#include "GameModel/triggers/qenSpawnTrigger.h"
#include "GameModel/triggers/qenTriggerKinds.h"

namespace fuzzTriggerFile {

std::string& triggerFolder() {
  static std::string folder;
  return folder;
}

void removeTriggerFolder() {
  std::error_code ec;
  std::filesystem::remove_all(triggerFolder(), ec);
}

void exerciseTrigger(Zez::Qen::qenTrigger* trigger, Zez::Qen::qenRoomPlacer* placer) {
  using namespace Zez;
  using namespace Zez::Qen;
  if (trigger == nullptr) return;
  trigger->prefixNames("F_");
  trigger->initTrigger();
  igSmartPointer<qenEncounter> encounter = qenEncounter::_instantiateRef();
  trigger->postLoadEncounter(encounter.get());
  igSmartPointer<igUnsignedIntList> ids = igUnsignedIntList::_instantiateRef();
  trigger->collectEventIDs(ids.get());
  for (int32_t i = 1; i < ids->getCount(); ++i)
    if (ids->get(i - 1) >= ids->get(i)) std::abort();
  for (const auto& [id, state] : trigger->getTriggerEventMap())
    if (trigger->findTriggerEvent(id) != state) std::abort();
  trigger->addNameAndMarkerForPlacer(trigger->getPlacerRoom(), placer);
  trigger->validateRoom(trigger->getPlacerRoomID());
  trigger->isVisible(nullptr);
  if (auto* spawn = qenSpawnTrigger::dynamicCast(trigger)) (void)spawn->getStartPlacerName();
  if (auto* respawn = qenRespawnTrigger::dynamicCast(trigger)) {
    igSmartPointer<qenRuleParameters> participant = qenRuleParameters::_instantiateRef();
    respawn->isValidRespawn(participant.get());
  }
}

}  // namespace fuzzTriggerFile

using namespace fuzzTriggerFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zez;
  using namespace Zez::Qen;
  static const bool ready = [] {
    libGameModel_arkRegister();
    qenMetaMap::init();
    std::string& folder = triggerFolder();
    folder = (std::filesystem::temp_directory_path() / "triggerfuzz-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) std::abort();
    std::atexit(&removeTriggerFolder);
    return true;
  }();
  (void)ready;
  const std::string path = triggerFolder() + "/trigger.xml";
  {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  igSmartPointer<igObject> read = qenTrigger::loadTrigger(path.c_str());
  igSmartPointer<qenRoomPlacer> placer = qenRoomPlacer::_instantiateRef();
  placer->setName("gate");
  if (auto* trigger = qenTrigger::dynamicCast(read.get())) {
    exerciseTrigger(trigger, placer.get());
    // What a file keeps reads back as a trigger of the same class, its run-time state reset.
    const std::string again = triggerFolder() + "/again.xml";
    if (trigger->saveTrigger(again.c_str()) != 0) std::abort();
    igSmartPointer<igObject> reread = qenTrigger::loadTrigger(again.c_str());
    auto* back = qenTrigger::dynamicCast(reread.get());
    if (back == nullptr || back->getMeta() != trigger->getMeta()) std::abort();
    if (back->getState() != qenTrigger::TRIGGER_INACTIVE || !back->getTriggerEventMap().empty()) std::abort();
  } else if (auto* list = igObjectList::dynamicCast(read.get())) {
    for (int32_t i = 0; i < list->getCount(); ++i) exerciseTrigger(qenTrigger::dynamicCast(list->get(i)), placer.get());
  }
  return 0;
}
