#include "GameModel/character/appearance/qenColorPalette.h"

#include <cmath>
#include <cstring>
#include <string>

#include "BaseKit/data/qenFileHelpers.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igFile.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenColorPalette, GameModel, IG_CONCRETE)
void qenColorPalette::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(colors).construct();
}

IG_IMPLEMENT_CLASS(qenColorPaletteList, GameModel, IG_CONCRETE | IG_ELEMENT(qenColorPalette))
IG_NO_FIELDS(qenColorPaletteList)

IG_IMPLEMENT_CLASS(qenColorPaletteManager, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE, IG_DEPENDS(qenColorPaletteList))
void qenColorPaletteManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(palettes).construct();
}

qenColorPaletteManager* qenColorPaletteManager::s_instance = nullptr;

namespace colorPalette {

constexpr size_t kHeaderSize = 18;
constexpr float kTolerance = 0.001f;
// The engine lays this format out as the descriptors' one, so descriptor colours test true.
constexpr int kColorFormat = 1;
const char* const kFolder = "data\\palettes";

// The file name without folder and extension.
std::string baseName(const char* path) {
  std::string name = path ? path : "";
  const size_t slash = name.find_last_of("\\/");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

int16_t readInt16(const uint8_t* at) { return static_cast<int16_t>(at[0] | (at[1] << 8)); }

}  // namespace colorPalette

bool qenColorPalette::init(const char* path) {
  setName(colorPalette::baseName(path).c_str());
  auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  if (!file || path == nullptr || file->fopen(path, "rb") == nullptr) {
    NETBASE_LOG(LogSevError, Log::Avatar, "Could not load palette image file '%s'", path ? path : "");
    return false;
  }
  const std::string bytes = file->readToEnd();
  file->fclose();
  return initFromImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), path);
}

bool qenColorPalette::initFromImage(const uint8_t* bytes, size_t size, const char* path) {
  using namespace colorPalette;
  if (!_colors) _colors = igVec3fList::_instantiateRef();
  _colors->setCount(0);
  bool valid = bytes != nullptr && size >= kHeaderSize;
  int32_t width = 0;
  int32_t height = 0;
  int32_t pixelBytes = 0;
  if (valid) {
    width = readInt16(bytes + 12);
    height = readInt16(bytes + 14);
    pixelBytes = bytes[16] / 8;
    valid = bytes[1] == 0 && (bytes[16] == 24 || bytes[16] == 32) && bytes[2] == 2 && width >= 0 && height >= 0 &&
            static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * static_cast<uint64_t>(pixelBytes) <=
                size - kHeaderSize;
  }
  if (!valid) {
    NETBASE_LOG(LogSevError, Log::Avatar, "Palette image file '%s' is in an invalide format", path ? path : "");
    return false;
  }
  // Rows from the last stored to the first: reading order for the usual bottom-up image.
  const uint8_t* pixels = bytes + kHeaderSize;
  for (int32_t row = height - 1; row >= 0; --row) {
    for (int32_t column = 0; column < width; ++column) {
      const uint8_t* pixel = pixels + (static_cast<size_t>(row) * width + column) * pixelBytes;
      _colors->append(igVec3f{pixel[2] / 255.0f, pixel[1] / 255.0f, pixel[0] / 255.0f});
    }
  }
  return true;
}

igVec3f qenColorPalette::getRandomColor() const {
  const int32_t count = getCount();
  return count > 0 ? getColor(irand(0, count - 1)) : igVec3f{};
}

uint32_t qenColorPalette::getPackedColor(int32_t index) const {
  return getColor(index).packColor(colorPalette::kColorFormat, 1.0f);
}

int32_t qenColorPalette::getColorIndex(const igVec3f& colour) const {
  using colorPalette::kTolerance;
  for (int32_t i = 0; i < getCount(); ++i) {
    const igVec3f c = getColor(i);
    if (std::fabs(c.x - colour.x) <= kTolerance && std::fabs(c.y - colour.y) <= kTolerance &&
        std::fabs(c.z - colour.z) <= kTolerance)
      return i;
  }
  return -1;
}

int32_t qenColorPalette::getColorIndex(uint32_t packed) const {
  igVec3f colour;
  colour.unpackColor(colorPalette::kColorFormat, packed);
  return getColorIndex(colour);
}

void qenColorPaletteManager::setInstance(qenColorPaletteManager* manager) {
  if (manager) manager->addRef();
  if (s_instance) s_instance->release();
  s_instance = manager;
}

bool qenColorPaletteManager::init() {
  igSmartPointer<qenColorPaletteManager> manager = qenColorPaletteManager::_instantiateRef();
  setInstance(manager.get());
  const std::string folder = GetFullPath(colorPalette::kFolder);
  igSmartPointer<igStringRefList> files = getFolderFiles(folder.c_str());
  if (!files) {
    NETBASE_LOG(LogSevError, Log::Avatar, "Unable to load any palette image files from from %s", folder.c_str());
    return false;
  }
  for (int32_t i = 0; i < files->getCount(); ++i) {
    igSmartPointer<qenColorPalette> palette = qenColorPalette::_instantiateRef();
    const std::string path = folder + "\\" + (files->get(i) ? files->get(i) : "");
    if (palette->init(path.c_str())) manager->_palettes->append(palette.get());
  }
  igSmartPointer<qenColorPalette> empty = qenColorPalette::_instantiateRef();
  empty->setName("empty");
  manager->_palettes->append(empty.get());
  return true;
}

void qenColorPaletteManager::cleanup() { setInstance(nullptr); }

qenColorPalette* qenColorPaletteManager::findPalette(const char* name) const {
  if (!_palettes) return nullptr;
  for (int32_t i = 0; i < _palettes->getCount(); ++i) {
    qenColorPalette* palette = _palettes->get(i);
    const char* own = palette ? palette->getName() : nullptr;
    if (palette && qplat::_stricmp(own ? own : "", name ? name : "") == 0) return palette;
  }
  return nullptr;
}

}  // namespace Zez::Qen
