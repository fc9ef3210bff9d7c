// The shared timers' display-types file on arbitrary bytes: the timer manager starts from it
// in a temporary game folder; every category it made must read back under its own number.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/rooms/qenSharedTimer.h"
#include "NetBase/util/GamePaths.h"

namespace {

std::string& displayTypesFolder() {
  static std::string folder;
  return folder;
}

void removeDisplayTypesFolder() {
  std::error_code ec;
  std::filesystem::remove_all(displayTypesFolder(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zez::Qen;
  static const bool ready = [] {
    libGameModel_arkRegister();
    std::string& folder = displayTypesFolder();
    folder = (std::filesystem::temp_directory_path() / "timertypesfuzz-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) std::abort();
    std::atexit(&removeDisplayTypesFolder);
    std::filesystem::create_directories(folder + "/data/sharedTimers");
    const std::filesystem::path original = std::filesystem::current_path();
    if (chdir(folder.c_str()) != 0) std::abort();
    InitGamePath(false, nullptr);
    if (chdir(original.c_str()) != 0) std::abort();
    return true;
  }();
  (void)ready;
  {
    std::ofstream file(displayTypesFolder() + "/data/sharedTimers/timerDisplayTypes.ini", std::ios::binary);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  qenSoftEnum::init(false);
  if (qenSharedTimerMgr::init()) {
    qenSoftEnum* categories = qenSharedTimerMgr::getDisplayCategories();
    if (categories == nullptr || qenSharedTimerMgr::getInstance() == nullptr) std::abort();
    for (int i = 0; i < categories->getEnumCount(); ++i) {
      const char* name = categories->getEnumName(i);
      if (name == nullptr || *name == '\0' || *name == ';') std::abort();
    }
  }
  qenSharedTimerMgr::setInstance(nullptr);
  qenSoftEnum::cleanup();
  return 0;
}
