#pragma once
// Fonts: bitmap fonts (a glyph texture with its glyph table, stored as scene files) that
// measure, wrap and draw text, TrueType fonts made on demand with their draw attribute, the
// alias file's entries and the font manager that loads and finds them.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igCompoundMetaField.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igInfo.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/core/igStringRef.h"
#include "platform/engine/math/igMath.h"
#include "platform/engine/scene/igGeometryAttr.h"

namespace Zez {
inline namespace Core {
class igAttrList;
class igTextureAttr;
class igTextureBindAttr;
class igVertexArray;
class igVisualContext;
class ID3DXFont;
}  // namespace Core

namespace Qen {

// One glyph of a bitmap font, as font files store it (40 bytes).
struct qenGlyph {
  uint16_t charNumber = 0;  // UTF-16 unit
  float step = 0.0f;        // horizontal advance after the glyph
  igVec2f offset{};         // of the glyph quad from the pen
  igVec2f size{};           // of the glyph quad
  igVec2f texCoordMin{};
  igVec2f texCoordMax{};
};

// The glyph record as a field type: the element description of glyph lists.
class qenGlyphMetaField : public igCompoundMetaField {
  IG_META_FIELD_CLASS_(qenGlyphMetaField, igCompoundMetaField)

 public:
  qenGlyphMetaField();
  // The one description every glyph list shares.
  static const qenGlyphMetaField* getDescription();
};

class qenGlyphList : public igTDataList<qenGlyph> {
  IG_DECLARE_CLASS(qenGlyphList, igTDataList<qenGlyph>)

 public:
  const igCompoundMetaField* getElementDescription() const override;
};

class qenLimitedLogSite;

// How a word taken from a text ends.
enum class qenWordEnd : uint8_t { TextEnd, Blank, LineBreak };

// One bitmap font, the single directory entry of a font file. It measures, breaks and draws
// UTF-16 text: two triangles a visible character, the pen starting at (0, base line) and moving
// down by the line height per line.
class qenFont : public igInfo {
  IG_DECLARE_CLASS(qenFont, igInfo)

 public:
  // The character drawn in place of one the font lacks.
  static constexpr uint16_t kFallbackChar = 174;
  // The vertex format of text geometry: positions and one set of texture coordinates.
  static constexpr uint32_t kTextVertexFormat = 0x10001;

  IG_FIELD(float, height);
  IG_FIELD(float, baseLine);
  IG_FIELD(igSmartPointer<igAttrList>, attrList);
  IG_FIELD(uint32_t, vertexFlags);
  IG_FIELD(igSmartPointer<qenGlyphList>, glyphList);
  IG_FIELD(igSmartPointer<igTextureBindAttr>, textureBind);
  IG_FIELD(igStringRef, imageName);  // relative to the fonts folder

  IG_GETSET(height, Height)
  IG_GETSET(baseLine, BaseLine)
  IG_GETSET(vertexFlags, VertexFlags)
  IG_GETSET(imageName, ImageName)
  IG_GET(glyphList, GlyphList)
  IG_GET(attrList, AttrList)
  IG_GET(textureBind, TextureBind)
  uint32_t getVertexFormat() const { return _vertexFlags; }

  // --- glyphs -------------------------------------------------------------------------------
  // Inserts a copy at its place by character code.
  void appendGlyph(const qenGlyph& glyph);
  bool isValidChar(uint16_t ch) const;
  // The index of ch's glyph; without one, that of the fallback character (-1 when it is missing
  // too), and a limited warning.
  int32_t getGlyphIndex(uint16_t ch) const;
  virtual float getCharWidth(uint16_t ch) const;
  // Triangles drawn for one character: none for line feed, tab and carriage return.
  virtual int32_t getCharTriangleCount(uint16_t ch) const;
  int32_t getTriangleCount(const uint16_t* text) const;
  void setTexture(igTextureAttr* texture);
  igTextureAttr* getTexture() const;

  // --- measuring and breaking (widths in pixels) ---------------------------------------------
  // The word at p: count = its characters (and the blank that ends it), wordSize its width
  // (and the line height when a line break ends it), nextPos where the pen goes after it.
  // Returns where the next word starts, or null at the end of the text.
  const uint16_t* getWord(const uint16_t* p, int32_t& count, igVec2f& wordSize, igVec2f& nextPos,
                          qenWordEnd* end = nullptr) const;
  // One line of at most maxWidth (0: no limit); where the next line starts, or null.
  const uint16_t* getNextLine(const uint16_t* text, float maxWidth, igVec2f& lineSize) const;
  // The break after the last hyphen-minus of the word that keeps it within maxWidth, or null.
  const uint16_t* findHyphen(const uint16_t* word, float maxWidth, int32_t& count, igVec2f& size,
                             igVec2f& nextPos) const;
  // The first character of the word and as many more as stay strictly below maxWidth; returns
  // the first character not kept.
  const uint16_t* breakLongWord(const uint16_t* word, float maxWidth, igVec2f& size, igVec2f& nextPos) const;
  igVec2f getStringDims(const uint16_t* text, float width, float height, bool overflow, bool wrap) const;
  // The character index nearest to (x, y) of a text laid out as it is drawn.
  virtual int32_t getNearestChar(const uint16_t* text, int32_t width, int32_t height, bool unused, bool wrap, int32_t x,
                                 int32_t y) const;
  virtual int32_t getNearestCharLine(const uint16_t* text, int32_t count, int32_t limit, int32_t unused, bool overflow,
                                     int32_t x, int32_t y) const;

  // --- drawing ------------------------------------------------------------------------------
  // Draws count characters of run from vertex firstVertex (va may be null: only measures);
  // count becomes the characters that fit. Returns the pen after the run.
  virtual igVec2f rasterize(igVertexArray* va, int32_t firstVertex, const uint16_t* run, int32_t& count, igVec2f pen,
                            int32_t maxWidth, int32_t caretIndex, igVec2f* caretPos) const;
  // Draws a text into va (its vertex count is the capacity); unused vertices are moved to the
  // origin. Returns the end of the text, or the caret's place when caretIndex lies inside it.
  virtual igVec2f rasterize(igVertexArray* va, const uint16_t* text, int32_t maxWidth, int32_t maxHeight, bool overflow,
                            bool wrap, int32_t caretIndex) const;
  void rasterizeChar(igVertexArray* va, int32_t vertex, const igVec2f& pen, const qenGlyph& glyph) const;

  // A new font's draw attributes (texture bind, blending, texturing) and text vertex format
  // when the reset is a full one.
  void userResetFields(bool full) override;

  // The missing-character warning (51 lines a run).
  static qenLimitedLogSite& missingGlyphLog();
};

// Units of a 0-terminated UTF-16 text (0 for null).
int32_t qenWideLength(const uint16_t* text);

class qenFontList : public igTObjectList<qenFont> {
  IG_DECLARE_CLASS(qenFontList, igTObjectList<qenFont>)
};

// One TrueType font made on demand; it holds the device font's one reference.
class qenDXFont : public igObject {
  IG_DECLARE_CLASS(qenDXFont, igObject)

 public:
  IG_FIELD(igStringRef, fontFace);
  IG_FIELD(int32_t, fontSize);
  IG_FIELD(bool, bold);  // weight 700, else 400
  IG_FIELD(bool, italic);
  IG_FIELD_RAW(void*, ttFont);

  IG_GETSET(fontFace, FontFace)
  IG_GETSET(fontSize, FontSize)
  IG_GETSET(bold, Bold)
  IG_GETSET(italic, Italic)
  ID3DXFont* getTTFont() const { return static_cast<ID3DXFont*>(_ttFont); }
  // Takes over the caller's reference.
  void setTTFont(ID3DXFont* font);

  void userRelease() override;
};

class qenDXFontList : public igTObjectList<qenDXFont> {
  IG_DECLARE_CLASS(qenDXFontList, igTObjectList<qenDXFont>)
};

// One entry of the alias file: a logical font name (compared without regard to case) for a
// TrueType face, size and style.
class qenFontAlias : public igObject {
  IG_DECLARE_CLASS(qenFontAlias, igObject)

 public:
  IG_FIELD(igStringRef, keyName);
  IG_FIELD(igStringRef, fontFace);
  IG_FIELD(int32_t, fontSize);
  IG_FIELD(bool, bold);
  IG_FIELD(bool, italic);

  IG_GETSET(keyName, KeyName)
  IG_GETSET(fontFace, FontFace)
  IG_GETSET(fontSize, FontSize)
  IG_GETSET(bold, Bold)
  IG_GETSET(italic, Italic)
};

class qenFontAliasList : public igTObjectList<qenFontAlias> {
  IG_DECLARE_CLASS(qenFontAliasList, igTObjectList<qenFontAlias>)
};

// Draws a wide text with a TrueType font when the renderer applies it; the rectangle is moved
// by the current transform's translation.
class qenDXTextAttr : public igDrawableAttr {
  IG_DECLARE_CLASS(qenDXTextAttr, igDrawableAttr)

 public:
  IG_FIELD_RAW(const uint16_t*, pText);  // not owned
  IG_FIELD(int32_t, count);
  IG_FIELD(bool, traversed);
  IG_FIELD_RAW(ID3DXFont*, ttFont);
  IG_FIELD_ARRAY(int32_t, rc, 4);  // left, top, right, bottom
  IG_FIELD(int32_t, textColor);    // 0xAARRGGBB
  IG_FIELD(uint32_t, flags);       // DT_ flags

  IG_GETSET(count, Count)
  IG_GETSET(textColor, TextColor)
  IG_GETSET(flags, Flags)
  const uint16_t* getText() const { return _pText; }
  void setText(const uint16_t* text) { _pText = text; }
  ID3DXFont* getTTFont() const { return _ttFont; }
  void setTTFont(ID3DXFont* font) { _ttFont = font; }
  void setRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
  const int32_t* getRect() const { return _rc; }

  void apply(igVisualContext* context) override;
};

// The fonts of the UI: the bitmap fonts of the fonts folder, the aliases of the alias file and
// the TrueType fonts made so far (one per face, size and style). One manager at a time.
class qenFontManager : public igObject {
  IG_DECLARE_CLASS(qenFontManager, igObject)

 public:
  IG_FIELD(igSmartPointer<qenFontList>, children);
  IG_FIELD(igSmartPointer<qenDXFontList>, childrenDX);
  IG_FIELD(igSmartPointer<qenFontAliasList>, fontAliases);

  IG_GET(children, Children)
  IG_GET(childrenDX, ChildrenDX)
  IG_GETSET(fontAliases, FontAliases)

  static qenFontManager* s_pInstance;
  static qenFontManager* getManager() { return s_pInstance; }
  // Makes the manager (replacing any earlier one) and loads the fonts and the aliases.
  static void init();
  static void cleanup();

  // The first bitmap font of the name, ignoring case; null for a null or empty name.
  qenFont* findFont(const char* name) const;
  qenFontAlias* findFontAliasFromKeyName(const char* key) const;
  qenDXFont* findFontFromAlias(const char* key);
  // The TrueType font of the face (null: "Arial"), size (0: 12) and style, made on first use;
  // a face that cannot be made falls back to "Arial". Null when neither can be made.
  qenDXFont* findDXFont(const char* face, int32_t size, bool bold, bool italic);
  // A new font on the UI renderer's device, or null.
  igSmartPointer<qenDXFont> CreateTTFont(const char* face, int32_t size, bool bold, bool italic);

  // Where fonts and the alias file are read from (tests point it elsewhere).
  static const char* const kFontsFolder;
  static const char* const kAliasFile;
  static void setFolderForTest(const char* folder);

 private:
  void loadFonts();
  void loadAliases();
};

}  // namespace Qen
}  // namespace Zez
