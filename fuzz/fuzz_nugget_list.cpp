// Nugget lists on arbitrary text: entries, "file:" list files, parameters in parentheses. The
// game path is a fresh temporary folder holding two list files, one of which names itself.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BaseKit/BaseKitLibrary.h"
#include "BaseKit/frame/qenCacheInfo.h"
#include "BaseKit/frame/qenNugget.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

// Builds from nothing; fails when its parameter says so.
class qenFuzzNugget : public qenNugget {
  IG_DECLARE_CLASS(qenFuzzNugget, qenNugget)
 public:
  bool buildNuggetFromXML(igRegistry*) override { return std::string(getParam()) != "fail"; }
  bool initFromNugget(igRegistry*) override { return true; }
};
IG_LIBRARY(FuzzNuggetList)
IG_IMPLEMENT_CLASS(qenFuzzNugget, FuzzNuggetList, IG_CONCRETE)
IG_NO_FIELDS(qenFuzzNugget)

}  // namespace Zez::Qen

namespace fuzzNuggetList {
std::string& fuzzGameFolder() {
  static std::string folder;
  return folder;
}
void removeFuzzGameFolder() {
  std::error_code ec;
  std::filesystem::remove_all(fuzzGameFolder(), ec);
}
}  // namespace fuzzNuggetList

using namespace fuzzNuggetList;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    Zez::Qen::libBaseKit_arkRegister();
    Zez::Qen::libFuzzNuggetList_arkRegister();
    std::string& folder = fuzzGameFolder();
    folder = (std::filesystem::temp_directory_path() / "nuggetfuzz-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) std::abort();
    std::atexit(&removeFuzzGameFolder);
    std::filesystem::create_directories(folder + "/data/shared/nuggets");
    std::ofstream(folder + "/data/shared/nuggets/list.txt") << "qenFuzzNugget(a)\n; note\nqenFuzzNugget\n";
    std::ofstream(folder + "/data/shared/nuggets/loop.txt") << "qenFuzzNugget\nfile:loop.txt\n";
    // The game path is taken from the working directory; the fuzzer's own paths stay relative
    // to the original one.
    const std::filesystem::path original = std::filesystem::current_path();
    if (chdir(folder.c_str()) != 0) std::abort();
    InitGamePath(false, nullptr);
    if (chdir(original.c_str()) != 0) std::abort();
    return true;
  }();
  (void)ready;
  const std::string text(reinterpret_cast<const char*>(data), size);
  Zez::igSmartPointer<Zez::Qen::qenCacheInfo> info =
      Zez::Qen::qenCacheInfo::buildAndInitInfoFromXML(text.c_str(), nullptr, Zez::Qen::StartupXML);
  if (info) info->cleanup();
  return 0;
}
