#include "platform/fonts/ID3DXFont.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/device/igVisualContext.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igVertexArray.h"
#include "platform/engine/scene/igVisualAttrs.h"
#include "platform/fonts/igFontFace.h"
#include "platform/fonts/igTextLayout.h"

namespace Zez {
inline namespace Core {

namespace d3dxFont {

constexpr int32_t kAtlasWidth = 512;
constexpr int32_t kAtlasFirstHeight = 128;
constexpr int32_t kAtlasMaxHeight = 4096;

int32_t advanceOf(void* face, uint32_t codePoint) { return static_cast<igSizedFace*>(face)->getAdvance(codePoint); }

// Where a glyph's coverage sits in the atlas and where its bitmap goes from the pen.
struct AtlasGlyph {
  int32_t x = 0, y = 0, width = 0, height = 0;  // in the atlas, y from its top row
  int32_t left = 0, top = 0;
};

// One glyph to draw: its pixels on the target (right and bottom exclusive) and in the atlas.
struct Quad {
  int32_t x0, y0, x1, y1;
  int32_t ax, ay;
};

// The game's orthographic projection in row-vector form: x right and y down over the viewport.
igMatrix44f pixelProjection(int32_t width, int32_t height) {
  igMatrix44f m = igMatrix44f::identity();
  const float w = static_cast<float>(std::max(width, 1)), h = static_cast<float>(std::max(height, 1));
  m.m[0][0] = 2.0f / w;
  m.m[1][1] = -2.0f / h;
  m.m[2][2] = 1.0f;
  m.m[3][0] = -1.0f;
  m.m[3][1] = 1.0f;
  return m;
}

// The context state a draw changes, put back afterwards.
struct SavedState {
  static constexpr igRenderState kStates[] = {
      IG_STATE_BLEND,      IG_STATE_BLEND_SOURCE,     IG_STATE_BLEND_DESTINATION,
      IG_STATE_TEXTURING,  IG_STATE_TEXTURE_FUNCTION, IG_STATE_TEXTURE_MATRIX,
      IG_STATE_ALPHA_TEST, IG_STATE_DEPTH_TEST,       IG_STATE_DEPTH_WRITE,
      IG_STATE_CULL_FACE,  IG_STATE_LIGHTING,         IG_STATE_STENCIL};
  igVisualContext& context;
  igMatrix44f projection, modelView;
  uint32_t color;
  int32_t states[std::size(kStates)];
  igSmartPointer<igTextureAttr> texture;
  qenShaderFactory* factory;
  int32_t pass;

  explicit SavedState(igVisualContext& c)
      : context(c),
        projection(c.getMatrix(IG_MATRIX_PROJECTION)),
        modelView(c.getMatrix(IG_MATRIX_MODEL_VIEW)),
        color(c.getColor()),
        texture(c.getCurrentTexture(0)),
        factory(c.getShaderFactory()),
        pass(c.getShaderPass()) {
    for (size_t i = 0; i < std::size(kStates); ++i) states[i] = c.getState(kStates[i]);
  }
  ~SavedState() {
    for (size_t i = 0; i < std::size(kStates); ++i) context.setState(kStates[i], states[i]);
    context.setMatrix(IG_MATRIX_PROJECTION, projection);
    context.setMatrix(IG_MATRIX_MODEL_VIEW, modelView);
    context.setColor(color);
    context.setShaderFactory(factory, pass);
    context.bindTexture(0, texture.get());
  }
};

}  // namespace d3dxFont

struct ID3DXFont::Impl {
  igSmartPointer<igVisualContext> device;
  std::string faceName;
  igFontFaceFile file;
  int32_t height = 0;
  uint32_t weight = FW_NORMAL;
  bool italic = false;
  std::shared_ptr<igSizedFace> face;

  // The glyph atlas: white pixels whose alpha is the glyph's coverage.
  igSmartPointer<igImage> atlas;
  igSmartPointer<igTextureAttr> texture;
  std::unordered_map<uint32_t, d3dxFont::AtlasGlyph> glyphs;
  int32_t shelfX = 0, shelfY = 0, shelfHeight = 0;
  bool atlasChanged = false;

  igSmartPointer<igGeometryAttr> geometry;
  std::vector<igTextLine> lines;
  std::vector<d3dxFont::Quad> quads;

  bool makeAtlas(int32_t rows) {
    auto image = igSmartPointer<igImage>::adopt(igImage::_instantiate());
    image->setFormat(IG_IMAGE_FORMAT_RGBA_8888);
    image->setWidth(d3dxFont::kAtlasWidth);
    image->setHeight(rows);
    if (!image->allocateMemory()) return false;
    unsigned char* data = image->getData();
    const size_t bytes = size_t(d3dxFont::kAtlasWidth) * size_t(rows) * 4;
    for (size_t i = 0; i < bytes; i += 4) data[i] = data[i + 1] = data[i + 2] = 255, data[i + 3] = 0;
    if (atlas) std::memcpy(data, atlas->getData(), size_t(d3dxFont::kAtlasWidth) * size_t(atlas->getHeight()) * 4);
    atlas = image;
    texture->setImage(atlas.get());
    atlasChanged = true;
    return true;
  }

  void clearAtlas() {
    glyphs.clear();
    shelfX = shelfY = shelfHeight = 0;
    atlas = nullptr;
    makeAtlas(d3dxFont::kAtlasFirstHeight);
  }

  // The glyph's place in the atlas, rasterising it on first use; null when the atlas is full.
  const d3dxFont::AtlasGlyph* place(uint32_t codePoint) {
    if (auto it = glyphs.find(codePoint); it != glyphs.end()) return &it->second;
    igGlyphBitmap bitmap;
    d3dxFont::AtlasGlyph glyph;
    if (face->render(codePoint, bitmap) && bitmap.width > 0 && bitmap.height > 0) {
      if (bitmap.width + 1 > d3dxFont::kAtlasWidth) return nullptr;
      if (shelfX + bitmap.width + 1 > d3dxFont::kAtlasWidth) {
        shelfY += shelfHeight;
        shelfX = shelfHeight = 0;
      }
      while (shelfY + bitmap.height + 1 > atlas->getHeight())
        if (atlas->getHeight() * 2 > d3dxFont::kAtlasMaxHeight || !makeAtlas(atlas->getHeight() * 2)) return nullptr;
      glyph = {shelfX, shelfY, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
      unsigned char* data = atlas->getData();
      for (int32_t y = 0; y < bitmap.height; ++y)
        for (int32_t x = 0; x < bitmap.width; ++x)
          data[(size_t(glyph.y + y) * d3dxFont::kAtlasWidth + size_t(glyph.x + x)) * 4 + 3] =
              bitmap.coverage[size_t(y) * size_t(bitmap.width) + size_t(x)];
      shelfX += bitmap.width + 1;  // a blank column and row keep neighbours out of each other
      shelfHeight = std::max(shelfHeight, bitmap.height + 1);
      atlasChanged = true;
    }
    return &glyphs.emplace(codePoint, glyph).first->second;
  }

  // The quads of the laid-out lines; false when the atlas ran full.
  bool buildQuads(const uint16_t* text, const RECT& rect, int32_t top, uint32_t format) {
    quads.clear();
    const int32_t rectWidth = rect.right - rect.left;
    const int32_t lineHeight = face->getLineHeight(), ascent = face->getAscent();
    for (size_t l = 0; l < lines.size(); ++l) {
      const igTextLine& line = lines[l];
      int32_t x = rect.left;
      if (format & DT_RIGHT)
        x = rect.right - line.width;
      else if (format & DT_CENTER)
        x = rect.left + (rectWidth - line.width) / 2;
      const int32_t baseLine = top + static_cast<int32_t>(l) * lineHeight + ascent;
      for (int32_t i = line.start, units = 1; i < line.end; i += units) {
        const uint32_t c = igDecodeUtf16(text, line.end, i, units);
        const d3dxFont::AtlasGlyph* glyph = place(c);
        if (glyph == nullptr) return false;
        if (glyph->width > 0) {
          d3dxFont::Quad q{x + glyph->left, baseLine - glyph->top, 0, 0, glyph->x, glyph->y};
          q.x1 = q.x0 + glyph->width;
          q.y1 = q.y0 + glyph->height;
          quads.push_back(q);
        }
        x += face->getAdvance(c);
      }
    }
    return true;
  }

  void clip(const RECT& rect) {
    size_t kept = 0;
    for (d3dxFont::Quad q : quads) {
      if (q.x0 < rect.left) q.ax += rect.left - q.x0, q.x0 = rect.left;
      if (q.y0 < rect.top) q.ay += rect.top - q.y0, q.y0 = rect.top;
      q.x1 = std::min(q.x1, rect.right);
      q.y1 = std::min(q.y1, rect.bottom);
      if (q.x0 < q.x1 && q.y0 < q.y1) quads[kept++] = q;
    }
    quads.resize(kept);
  }

  void draw(uint32_t color) {
    igVisualContext& context = *device;
    if (!geometry) {
      geometry = igSmartPointer<igGeometryAttr>::adopt(igGeometryAttr::_instantiate());
      geometry->setVertexArray(igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate()));
    }
    igVertexArray* va = geometry->getVertexArray();
    const int32_t vertices = static_cast<int32_t>(quads.size()) * 6;
    if (va->getVertexCount() < vertices) {
      int32_t capacity = 96;
      while (capacity < vertices) capacity *= 2;
      va->configure(IG_VERTEX_POSITION | (1u << IG_VERTEX_TEXCOORD_SHIFT), capacity);
    }
    const float w = static_cast<float>(atlas->getWidth()), h = static_cast<float>(atlas->getHeight());
    int32_t v = 0;
    for (const d3dxFont::Quad& q : quads) {
      // Pixel centres sit on whole coordinates: a quad from x - 0.5 covers pixel x first.
      const float x0 = float(q.x0) - 0.5f, y0 = float(q.y0) - 0.5f;
      const float x1 = float(q.x1) - 0.5f, y1 = float(q.y1) - 0.5f;
      // V = 1 is the atlas's top row.
      const float s0 = float(q.ax) / w, t0 = 1.0f - float(q.ay) / h;
      const float s1 = float(q.ax + (q.x1 - q.x0)) / w, t1 = 1.0f - float(q.ay + (q.y1 - q.y0)) / h;
      const igVec3f corners[6] = {{x0, y0, 0}, {x1, y1, 0}, {x1, y0, 0}, {x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}};
      const igVec2f uvs[6] = {{s0, t0}, {s1, t1}, {s1, t0}, {s0, t0}, {s0, t1}, {s1, t1}};
      for (int32_t k = 0; k < 6; ++k, ++v) {
        va->setPosition(v, corners[k]);
        va->setTextureCoord(0, v, uvs[k]);
      }
    }
    geometry->setPrimitives(IG_PRIMITIVE_TRIANGLES, static_cast<int32_t>(quads.size()) * 2, 0);
    geometry->setVertexRange(0, vertices);

    d3dxFont::SavedState saved(context);
    // A texture already on the device is loaded again with the glyphs added since.
    if (atlasChanged && texture->getTextureHandle() != igTextureAttr::kNoHandle &&
        texture->getVisualContext() == &context)
      context.unloadTexture(texture->getTextureHandle());
    atlasChanged = false;
    const igViewport& viewport = context.getViewport();
    context.setMatrix(IG_MATRIX_PROJECTION, d3dxFont::pixelProjection(viewport.width, viewport.height));
    context.setMatrix(IG_MATRIX_MODEL_VIEW, igMatrix44f::identity());
    context.setColor(color);
    context.setShaderFactory(nullptr);
    for (const auto& [state, value] :
         {std::pair{IG_STATE_BLEND, 1}, std::pair{IG_STATE_BLEND_SOURCE, 4}, std::pair{IG_STATE_BLEND_DESTINATION, 5},
          std::pair{IG_STATE_TEXTURING, 1}, std::pair{IG_STATE_TEXTURE_FUNCTION, 0},
          std::pair{IG_STATE_TEXTURE_MATRIX, 0}, std::pair{IG_STATE_ALPHA_TEST, 0}, std::pair{IG_STATE_DEPTH_TEST, 0},
          std::pair{IG_STATE_DEPTH_WRITE, 0}, std::pair{IG_STATE_CULL_FACE, 0}, std::pair{IG_STATE_LIGHTING, 0},
          std::pair{IG_STATE_STENCIL, 0}})
      context.setState(state, value);
    context.bindTexture(0, texture.get());
    context.drawGeometry(geometry.get());
  }
};

ID3DXFont::ID3DXFont() : m(std::make_unique<Impl>()) {}

ID3DXFont::~ID3DXFont() {
  m->face.reset();
  m.reset();
}

uint32_t ID3DXFont::AddRef() { return ++_references; }

uint32_t ID3DXFont::Release() {
  const uint32_t left = --_references;
  if (left == 0) delete this;
  return left;
}

const char* ID3DXFont::getFaceName() const { return m->faceName.c_str(); }
const igFontFaceFile& ID3DXFont::getFaceFile() const { return m->file; }
int32_t ID3DXFont::getHeight() const { return m->height; }
uint32_t ID3DXFont::getWeight() const { return m->weight; }
bool ID3DXFont::getItalic() const { return m->italic; }
int32_t ID3DXFont::getLineHeight() const { return m->face->getLineHeight(); }
int32_t ID3DXFont::getAscent() const { return m->face->getAscent(); }
igVisualContext* ID3DXFont::getDevice() const { return m->device.get(); }

int32_t ID3DXFont::getAtlasGlyphCount() const {
  return static_cast<int32_t>(
      std::count_if(m->glyphs.begin(), m->glyphs.end(), [](const auto& entry) { return entry.second.width > 0; }));
}

int32_t ID3DXFont::DrawTextW(void* sprite, const uint16_t* text, int32_t count, LPRECT rect, uint32_t format,
                             uint32_t color) {
  if (sprite != nullptr || rect == nullptr || !igFontThreadCheck()) return 0;
  const int32_t length = igTextLength(text, count);
  igBreakLines(text, length, rect->right - rect->left, (format & DT_WORDBREAK) != 0, &d3dxFont::advanceOf,
               m->face.get(), m->lines);
  int32_t widest = 0;
  for (const igTextLine& line : m->lines) widest = std::max(widest, line.width);
  const int32_t height = static_cast<int32_t>(m->lines.size()) * m->face->getLineHeight();
  if (format & DT_CALCRECT) {
    rect->right = rect->left + widest;
    rect->bottom = rect->top + height;
    return height;
  }
  if (height == 0) return 0;
  int32_t top = rect->top;
  if (format & DT_BOTTOM)
    top = rect->bottom - height;
  else if (format & DT_VCENTER)
    top = rect->top + (rect->bottom - rect->top - height) / 2;
  // A text whose glyphs do not all fit in the atlas starts it again with only its own.
  if (!m->buildQuads(text, *rect, top, format)) {
    m->clearAtlas();
    m->buildQuads(text, *rect, top, format);
  }
  if (!(format & DT_NOCLIP)) m->clip(*rect);
  if (!m->quads.empty()) m->draw(color);
  return top - rect->top + height;
}

HRESULT D3DXCreateFontA(igVisualContext* device, int32_t height, uint32_t /*width*/, uint32_t weight,
                        uint32_t /*mipLevels*/, bool italic, uint32_t /*charSet*/, uint32_t /*outputPrecision*/,
                        uint32_t /*quality*/, uint32_t /*pitchAndFamily*/, const char* faceName, ID3DXFont** font) {
  if (font != nullptr) *font = nullptr;
  if (device == nullptr || faceName == nullptr || font == nullptr || height == 0) return D3DERR_INVALIDCALL;
  const bool bold = weight >= FW_BOLD;
  igFontFaceFile file;
  if (!igFindFontFace(faceName, bold, italic, file)) return D3DXERR_INVALIDDATA;
  std::shared_ptr<igSizedFace> face = igSizedFace::get(file, height, bold, italic);
  if (!face) return D3DXERR_INVALIDDATA;
  auto* made = new ID3DXFont();
  made->m->device = device;
  made->m->faceName = faceName;
  made->m->file = file;
  made->m->height = height;
  made->m->weight = weight;
  made->m->italic = italic;
  made->m->face = std::move(face);
  made->m->texture = igSmartPointer<igTextureAttr>::adopt(igTextureAttr::_instantiate());
  made->m->texture->setMagnificationFilter(0);
  made->m->texture->setMinificationFilter(0);
  made->m->texture->setWrapS(0);
  made->m->texture->setWrapT(0);
  made->m->clearAtlas();
  *font = made;
  return D3D_OK;
}

}  // namespace Core
}  // namespace Zez
