// Scene files on arbitrary bytes, read the two ways the loaders read them (the first scene's
// root, and the first geometry through the resource cache), with RenderKit's classes registered.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "RenderKit/RenderKitLibrary.h"
#include "RenderKit/scene/qenGeometryTools.h"
#include "platform/engine/scene/igSceneNodes.h"
#include "platform/engine/system/igReport.h"

namespace fuzzRenderkitSceneLoading {
int quietReports(int, const char*) { return 0; }
}  // namespace fuzzRenderkitSceneLoading

using namespace fuzzRenderkitSceneLoading;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string file = [] {
    Zez::Qen::libRenderKit_arkRegister();
    Zez::igReportHandler::setReportHandlerFunction(&quietReports);
    return (std::filesystem::temp_directory_path() /
            ("fuzz_renderkit_scene_loading_" + std::to_string(getpid()) + ".igb"))
        .string();
  }();
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Zez::igSmartPointer<Zez::igGroup> root = Zez::Qen::loadRootFromFile(file.c_str());
  Zez::igSmartPointer<Zez::igGeometry> geometry = Zez::Qen::getGeometryOutOfFile(file.c_str());
  if (root) Zez::Qen::dumpSceneGraphToFile(root.get(), "/dev/null", nullptr);
  return 0;
}
