#pragma once
// Font records: bitmap fonts (a glyph texture with its glyph table, stored as scene files),
// TrueType fonts made on demand, the alias file's entries and the font manager's lists.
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

namespace Zez {
inline namespace Core {
class igAttrList;
class igTextureBindAttr;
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

// One bitmap font, the single directory entry of a font file.
class qenFont : public igInfo {
  IG_DECLARE_CLASS(qenFont, igInfo)

 public:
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
};

class qenFontList : public igTObjectList<qenFont> {
  IG_DECLARE_CLASS(qenFontList, igTObjectList<qenFont>)
};

// One TrueType font made on demand.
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

// The font manager's record: the loaded bitmap fonts, the TrueType fonts made so far and the
// aliases.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenFontManager : public igObject {
  IG_DECLARE_CLASS(qenFontManager, igObject)

 public:
  IG_FIELD(igSmartPointer<qenFontList>, children);
  IG_FIELD(igSmartPointer<qenDXFontList>, childrenDX);
  IG_FIELD(igSmartPointer<qenFontAliasList>, fontAliases);

  IG_GET(children, Children)
  IG_GET(childrenDX, ChildrenDX)
  IG_GETSET(fontAliases, FontAliases)

  // Start and end of the font manager with the UI; they load and drop nothing yet.
  static void init() {}
  static void cleanup() {}
};

}  // namespace Qen
}  // namespace Zez
