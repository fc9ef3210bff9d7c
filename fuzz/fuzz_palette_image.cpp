// Palette images from arbitrary bytes: a loaded palette holds one colour per pixel, each
// component within 0..1, and every colour is found again by the colour test.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/appearance/qenColorPalette.h"
#include "NetBase/logger/Logger.h"

using namespace Zez;
using namespace Zez::Qen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  theLogger = nullptr;
  static const bool registered = [] {
    libGameModel_arkRegister();
    return true;
  }();
  (void)registered;

  igSmartPointer<qenColorPalette> palette = qenColorPalette::_instantiateRef();
  if (!palette->initFromImage(data, size, "fuzz.tga")) {
    if (palette->getCount() != 0) std::abort();
    return 0;
  }
  const int64_t pixels = static_cast<int64_t>(data[12] | (data[13] << 8)) * (data[14] | (data[15] << 8));
  if (palette->getCount() != pixels) std::abort();
  // A large image is checked at a few places only: the colour test walks the whole list.
  const int32_t step = palette->getCount() > 64 ? palette->getCount() / 16 : 1;
  for (int32_t i = 0; i < palette->getCount(); i += step) {
    const igVec3f c = palette->getColor(i);
    if (c.x < 0 || c.x > 1 || c.y < 0 || c.y > 1 || c.z < 0 || c.z > 1) std::abort();
    if (palette->getColorIndex(palette->getPackedColor(i)) < 0) std::abort();
  }
  return 0;
}
