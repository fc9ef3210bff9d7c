#pragma once
// The resources of the running program: texts, icons and cursors that the program carries
// with it and looks up by number or by name. The program puts them into one process-wide
// table (normally while its image loads); lookups come from anywhere afterwards.
//
// Pictures are kept as drawn in source, one character per pixel with a palette, and turned
// into RGBA pixels at each lookup, so a malformed drawing is refused when it is added rather
// than shown half-decoded.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qplat {

enum class ResourceKind : uint8_t { String, Icon, Cursor };

// A resource's identity: a number or a name, never both. Names compare without regard to the
// case of ASCII letters (resource names are case-blind on the program's original platform);
// everything else in a name counts. A name made of digits is still a name, not that number.
class ResourceName {
 public:
  ResourceName(uint32_t number) : _number(number), _isNumber(true) {}  // NOLINT: as the OS takes ids
  ResourceName(std::string_view name) : _name(name) {}                 // NOLINT
  ResourceName(const char* name) : _name(name ? name : "") {}          // NOLINT
  ResourceName(const std::string& name) : _name(name) {}               // NOLINT

  bool isNumber() const { return _isNumber; }
  uint32_t number() const { return _number; }
  const std::string& name() const { return _name; }
  bool matches(const ResourceName& other) const;

 private:
  std::string _name;
  uint32_t _number = 0;
  bool _isNumber = false;
};

// One palette entry: the character drawn and its colour as 0xRRGGBBAA.
struct PixelColour {
  char key;
  uint32_t rgba;
};

// A picture as drawn: equal-length rows, top row first; the hot spot is the pixel that
// points (cursors) and must lie inside the picture.
struct PixelDrawing {
  std::span<const char* const> rows;
  std::span<const PixelColour> palette;
  int32_t hotX = 0;
  int32_t hotY = 0;
};

// A decoded picture: width * height pixels of four bytes (R, G, B, A), rows top to bottom.
struct ResourceImage {
  int32_t width = 0;
  int32_t height = 0;
  int32_t hotX = 0;
  int32_t hotY = 0;
  std::vector<uint8_t> rgba;

  uint32_t pixel(int32_t x, int32_t y) const;  // 0xRRGGBBAA
};

// Adds a text (UTF-8) under a number; adding under a number already used replaces the text.
void addStringResource(uint32_t id, std::string_view text);
// Adds an icon or cursor picture; one already under that kind and name is replaced. False,
// and nothing added, when the kind is String or the drawing is empty, ragged, uses a
// character missing from its palette, or has its hot spot outside.
bool addImageResource(ResourceKind kind, const ResourceName& name, const PixelDrawing& drawing);
// Takes a resource out of the table; false when there was none.
bool removeResource(ResourceKind kind, const ResourceName& name);

std::optional<std::string> loadStringResource(uint32_t id);
// The picture of an icon or cursor, or nothing when the table has none of that kind and name.
std::optional<ResourceImage> loadImageResource(ResourceKind kind, const ResourceName& name);
inline std::optional<ResourceImage> loadIconResource(const ResourceName& name) {
  return loadImageResource(ResourceKind::Icon, name);
}
inline std::optional<ResourceImage> loadCursorResource(const ResourceName& name) {
  return loadImageResource(ResourceKind::Cursor, name);
}

}  // namespace qplat
