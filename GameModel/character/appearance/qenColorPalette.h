#pragma once
// Named sets of colours from which avatar pieces take their colours: one small uncompressed
// true-colour image per palette under "data\palettes", each pixel one colour.
#include <cstddef>
#include <cstdint>

#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenColorPalette : public igNamedObject {
  IG_DECLARE_CLASS(qenColorPalette, igNamedObject)

 public:
  // Components 0 to 1, in image order.
  IG_FIELD(igSmartPointer<igVec3fList>, colors);
  IG_GET(colors, Colors)

  // Named after the file without folder and extension; false when the file cannot be read or
  // is not an uncompressed 24- or 32-bit image.
  bool init(const char* path);
  // The same from the file's bytes; `path` names it in log lines.
  bool initFromImage(const uint8_t* bytes, size_t size, const char* path);

  int32_t getCount() const { return _colors ? _colors->getCount() : 0; }
  igVec3f getColor(int32_t index) const { return _colors ? _colors->get(index) : igVec3f{}; }
  // A colour at a random index; black for an empty palette.
  igVec3f getRandomColor() const;
  uint32_t getPackedColor(int32_t index) const;
  // The first colour whose components each lie within 0.001 of the given ones, or -1.
  int32_t getColorIndex(const igVec3f& colour) const;
  int32_t getColorIndex(uint32_t packed) const;
  bool isColorInPalette(const igVec3f& colour) const { return getColorIndex(colour) != -1; }
  bool isColorInPalette(uint32_t packed) const { return getColorIndex(packed) != -1; }
};

class qenColorPaletteList : public igTObjectList<qenColorPalette> {
  IG_DECLARE_CLASS(qenColorPaletteList, igTObjectList<qenColorPalette>)
};

// The process's palettes; started by the program after its splash screen and by the avatar
// database manager.
class qenColorPaletteManager : public igObject {
  IG_DECLARE_CLASS(qenColorPaletteManager, igObject)

 public:
  // In load order, the palette "empty" last.
  IG_FIELD(igSmartPointer<qenColorPaletteList>, palettes);
  IG_GET(palettes, Palettes)

  // Loads every palette into a new current manager; false when the folder cannot be listed
  // (the new manager then stays current without palettes).
  static bool init();
  static void cleanup();
  static bool isLoaded() { return s_instance != nullptr; }
  static qenColorPaletteManager* getInstance() { return s_instance; }

  // The first palette of that name ignoring case, or null.
  qenColorPalette* findPalette(const char* name) const;

 private:
  static void setInstance(qenColorPaletteManager* manager);
  static qenColorPaletteManager* s_instance;
};

}  // namespace Zez::Qen
