// The shared timers' display-types file on arbitrary bytes: the timer manager starts from it
// in a temporary game folder; every category it made is a trimmed name, neither empty nor a
// comment.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "FuzzGameFolder.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/rooms/qenSharedTimer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zez::Qen;
  static const bool ready = [] {
    libGameModel_arkRegister();
    fuzzGameFolder::make("timertypesfuzz", "data/sharedTimers");
    return true;
  }();
  (void)ready;
  fuzzGameFolder::write("data/sharedTimers/timerDisplayTypes.ini", data, size);
  qenSoftEnum::init(false);
  if (qenSharedTimerMgr::init()) {
    qenSoftEnum* categories = qenSharedTimerMgr::getDisplayCategories();
    if (categories == nullptr || qenSharedTimerMgr::getInstance() == nullptr) std::abort();
    for (int i = 0; i < categories->getEnumCount(); ++i) {
      const char* name = categories->getEnumName(i);
      if (name == nullptr || *name == '\0' || *name == ';') std::abort();
      const char last = name[std::strlen(name) - 1];
      if (*name == ' ' || *name == '\t' || last == ' ' || last == '\t' || last == '\n') std::abort();
    }
  }
  qenSharedTimerMgr::setInstance(nullptr);
  qenSoftEnum::cleanup();
  return 0;
}
