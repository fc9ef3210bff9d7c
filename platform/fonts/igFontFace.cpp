#include "platform/fonts/igFontFace.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <strings.h>

#include <cstdlib>
#include <map>
#include <thread>
#include <tuple>

#include "platform/engine/system/igReport.h"

namespace Zez {
inline namespace Core {

namespace igFontFace {

// The one FreeType library; every face holds it, so it goes with the last face.
struct Library {
  FT_Library handle = nullptr;
  Library() {
    if (FT_Init_FreeType(&handle) != 0) handle = nullptr;
  }
  ~Library() {
    if (handle != nullptr) FT_Done_FreeType(handle);
  }
};

std::shared_ptr<Library> library() {
  static std::weak_ptr<Library> s_library;
  std::shared_ptr<Library> lib = s_library.lock();
  if (!lib) {
    lib = std::make_shared<Library>();
    if (lib->handle == nullptr) return nullptr;
    s_library = lib;
  }
  return lib;
}

using FaceKey = std::tuple<std::string, int32_t, int32_t, bool, bool>;

// Faces stay loaded until released: fonts made again and again reuse them.
struct FaceCache {
  std::map<FaceKey, std::shared_ptr<igSizedFace>> faces;
  ~FaceCache() { faces.clear(); }
};

FaceCache& cache() {
  static FaceCache s_cache;
  return s_cache;
}

bool sameFamily(const char* a, const char* b) { return a != nullptr && b != nullptr && strcasecmp(a, b) == 0; }

// fontconfig's best face for one family name, when its family is that name.
bool matchFamily(const std::string& family, bool bold, bool italic, igFontFaceFile& out) {
  // fontconfig's configuration is loaded once and released at exit.
  struct Session {
    bool ready = FcInit() == FcTrue;
    ~Session() {
      if (ready) FcFini();
    }
  };
  static const Session s_session;
  if (!s_session.ready) return false;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return false;
  bool found = false;
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (sameFamily(reinterpret_cast<const char*>(name), family.c_str())) {
      out.family = reinterpret_cast<const char*>(name);
      found = true;
      break;
    }
  }
  FcChar8* file = nullptr;
  if (found && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    out.path = reinterpret_cast<const char*>(file);
    int index = 0;
    out.index = FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch ? index : 0;
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    out.bold = weight >= FC_WEIGHT_DEMIBOLD;
    out.italic = slant != FC_SLANT_ROMAN;
  } else {
    found = false;
  }
  FcPatternDestroy(match);
  return found;
}

}  // namespace igFontFace

bool igFontThreadCheck() {
  static const std::thread::id s_owner = std::this_thread::get_id();
  if (std::this_thread::get_id() == s_owner) return true;
  igReport(kReportError, "font call refused off the thread that owns the fonts");
  return false;
}

std::vector<std::string> igFontFamilyAliases(const char* family) {
  if (igFontFace::sameFamily(family, "Arial")) return {"Liberation Sans", "DejaVu Sans"};
  return {};
}

bool igFindFontFace(const char* family, bool bold, bool italic, igFontFaceFile& out) {
  if (family == nullptr || *family == '\0' || !igFontThreadCheck()) return false;
  if (igFontFace::matchFamily(family, bold, italic, out)) return true;
  for (const std::string& alias : igFontFamilyAliases(family))
    if (igFontFace::matchFamily(alias, bold, italic, out)) return true;
  return false;
}

struct igSizedFace::Impl {
  std::shared_ptr<igFontFace::Library> library;
  FT_Face face = nullptr;
  bool emboldened = false;  // styles the file lacks
  bool slanted = false;
  ~Impl() {
    if (face != nullptr) FT_Done_Face(face);
  }
};

igSizedFace::igSizedFace(std::unique_ptr<Impl> impl) : m(std::move(impl)) {}
igSizedFace::~igSizedFace() = default;

std::shared_ptr<igSizedFace> igSizedFace::get(const igFontFaceFile& file, int32_t height, bool bold, bool italic) {
  if (height == 0 || height < -4096 || height > 4096 || file.path.empty() || !igFontThreadCheck()) return nullptr;
  const bool embolden = bold && !file.bold, slant = italic && !file.italic;
  const igFontFace::FaceKey key{file.path, file.index, height, embolden, slant};
  auto& faces = igFontFace::cache().faces;
  if (auto it = faces.find(key); it != faces.end()) return it->second;

  auto impl = std::make_unique<Impl>();
  impl->library = igFontFace::library();
  if (!impl->library) return nullptr;
  if (FT_New_Face(impl->library->handle, file.path.c_str(), file.index, &impl->face) != 0) {
    impl->face = nullptr;
    igReport(kReportError, "cannot read the font file %s", file.path.c_str());
    return nullptr;
  }
  FT_Size_RequestRec request{};
  request.type = height > 0 ? FT_SIZE_REQUEST_TYPE_CELL : FT_SIZE_REQUEST_TYPE_NOMINAL;
  request.height = static_cast<FT_Long>(std::abs(height)) * 64;
  if (FT_Request_Size(impl->face, &request) != 0) return nullptr;
  impl->emboldened = embolden;
  impl->slanted = slant;

  const FT_Size_Metrics& metrics = impl->face->size->metrics;
  auto face = std::shared_ptr<igSizedFace>(new igSizedFace(std::move(impl)));
  face->_ascent = static_cast<int32_t>((metrics.ascender + 32) >> 6);
  face->_lineHeight = height > 0 ? height : static_cast<int32_t>((metrics.ascender - metrics.descender + 32) >> 6);
  faces.emplace(key, face);
  return face;
}

void igSizedFace::releaseUnused() {
  auto& faces = igFontFace::cache().faces;
  for (auto it = faces.begin(); it != faces.end();) it = it->second.use_count() == 1 ? faces.erase(it) : std::next(it);
}

int32_t igSizedFace::getLoadedCount() { return static_cast<int32_t>(igFontFace::cache().faces.size()); }

bool igSizedFace::hasGlyph(uint32_t codePoint) const { return FT_Get_Char_Index(m->face, codePoint) != 0; }

bool igSizedFace::load(uint32_t codePoint) {
  const FT_UInt index = FT_Get_Char_Index(m->face, codePoint);  // 0: the missing glyph
  if (FT_Load_Glyph(m->face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return false;
  if (m->slanted) FT_GlyphSlot_Oblique(m->face->glyph);
  if (m->emboldened) FT_GlyphSlot_Embolden(m->face->glyph);
  return true;
}

int32_t igSizedFace::getAdvance(uint32_t codePoint) {
  int32_t* slot = nullptr;
  if (codePoint < kDirectAdvances) {
    slot = &_advances[codePoint];
    if (*slot >= 0) return *slot;
  } else if (auto it = _otherAdvances.find(codePoint); it != _otherAdvances.end()) {
    return it->second;
  }
  int32_t advance = 0;
  if (load(codePoint)) advance = static_cast<int32_t>((m->face->glyph->advance.x + 32) >> 6);
  if (advance < 0) advance = 0;
  if (slot != nullptr)
    *slot = advance;
  else
    _otherAdvances.emplace(codePoint, advance);
  return advance;
}

bool igSizedFace::render(uint32_t codePoint, igGlyphBitmap& out) {
  out = igGlyphBitmap{};
  if (!load(codePoint)) return false;
  FT_GlyphSlot slot = m->face->glyph;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
  const FT_Bitmap& bitmap = slot->bitmap;
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.width = static_cast<int32_t>(bitmap.width);
  out.height = static_cast<int32_t>(bitmap.rows);
  out.coverage.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
  for (int32_t y = 0; y < out.height; ++y) {
    const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    for (int32_t x = 0; x < out.width; ++x) {
      uint8_t value = 0;
      if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
        value = row[x];
      else if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
        value = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
      out.coverage[static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)] = value;
    }
  }
  return true;
}

}  // namespace Core
}  // namespace Zez
