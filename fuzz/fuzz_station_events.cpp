// The station events file on arbitrary bytes, read as the station nugget reads it, then asked for
// the range of a few events.
#include <cstddef>
#include <cstdint>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/stations/qenStationType.h"
#include "fuzz/FuzzGameFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zez;
  using namespace Zez::Qen;
  static const bool ready = [] {
    libGameModel_arkRegister();
    fuzzGameFolder::make("station-events", "data/avatar");
    return true;
  }();
  (void)ready;
  fuzzGameFolder::write("data/avatar/stationEvents.csv", data, size);
  qenStationType::loadStationEvents();
  for (const char* name : {"CannonFiring", "", "IncomingFire"}) (void)qenStationType::getStationEventRange(name);
  qenStationType::cleanup();
  return 0;
}
