// "ai.ini" on arbitrary bytes, read into the AI configuration as the game reads it; then every
// reader of what was read, the handled events and the rudder curve included.
#include <cstddef>
#include <cstdint>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/ai/qenAIConfig.h"
#include "fuzz/FuzzGameFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zez;
  using namespace Zez::Qen;
  static const bool ready = [] {
    libGameModel_arkRegister();
    fuzzGameFolder::make("ai-config", "data/ai");
    return true;
  }();
  (void)ready;
  fuzzGameFolder::write("data/ai/ai.ini", data, size);
  qenAIConfig::init();
  const qenAIConfig* config = qenAIConfig::getInstance();
  if (config != nullptr) {
    for (uint32_t id : {0u, 1u, 0x7FFFFFFFu, 0xFFFFFFFFu}) (void)config->isEventHandled(id);
    const igUnsignedIntList* ids = config->getHandledEvents();
    for (int32_t i = 0; ids && i < ids->getCount(); ++i) (void)config->isEventHandled(ids->get(i));
    for (int type = -1; type <= qenEnums::ACTOR_TYPE_MAX; ++type) {
      const auto actor = static_cast<qenEnums::ACTOR_TYPE>(type);
      for (int choice = -1; choice < 4; ++choice) (void)config->getRudderPercent(choice, actor);
      (void)config->getMaxAPFCareDistM(actor);
      (void)config->getPathfindUseSmoothing(actor);
    }
    for (int level = -128; level < 128; level += 17) (void)config->getMinSurrenderTTD(static_cast<int8_t>(level));
    for (int speed = -1; speed <= qenEnums::SPEED_COUNT; ++speed)
      (void)config->getShipMaxSpeedPercentage(static_cast<qenEnums::MovementSpeed>(speed));
  }
  qenAIConfig::cleanup();
  return 0;
}
