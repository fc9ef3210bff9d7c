// The proximity template file on arbitrary bytes: the template manager reads it from a temporary
// game folder, templates are looked up by name and bound to a proximity object.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BaseKit/frame/qenMetaMap.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/triggers/qenProximityZoneObject.h"
#include "NetBase/util/GamePaths.h"

namespace {

std::string& proximityFolder() {
  static std::string folder;
  return folder;
}

void removeProximityFolder() {
  std::error_code ec;
  std::filesystem::remove_all(proximityFolder(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zez;
  using namespace Zez::Qen;
  static const bool ready = [] {
    libGameModel_arkRegister();
    qenMetaMap::init();
    std::string& folder = proximityFolder();
    folder = (std::filesystem::temp_directory_path() / "proximityfuzz-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) std::abort();
    std::atexit(&removeProximityFolder);
    std::filesystem::create_directories(folder + "/data/server");
    const std::filesystem::path original = std::filesystem::current_path();
    if (chdir(folder.c_str()) != 0) std::abort();
    InitGamePath(false, nullptr);
    if (chdir(original.c_str()) != 0) std::abort();
    return true;
  }();
  (void)ready;
  {
    std::ofstream file(proximityFolder() + "/data/server/ProximityZoneObjects.xml", std::ios::binary);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  if (!qenProximityZoneObjectMgr::init()) std::abort();
  qenProximityZoneObjectMgr* manager = qenProximityZoneObjectMgr::getInstance();
  if (manager == nullptr || !manager->_templateList) std::abort();
  for (int32_t i = 0; i < manager->_templateList->getCount(); ++i) {
    qenProximityZoneObjectTemplate* entry = manager->_templateList->get(i);
    if (entry != nullptr && entry->getName() != nullptr && manager->findTemplate(entry->getName()) == nullptr)
      std::abort();
  }
  igSmartPointer<qenRangedProximityZoneObject> object = qenRangedProximityZoneObject::_instantiateRef();
  for (const char* name : {"NormalHotspot", "PiracyHotspot", "ContentionHotspot"}) {
    object->initialize(name);
    object->onEnter(nullptr);
  }
  object = nullptr;
  qenProximityZoneObjectMgr::cleanup();
  return 0;
}
