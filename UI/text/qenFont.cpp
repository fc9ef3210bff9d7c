#include "UI/text/qenFont.h"

#include <cstddef>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/scene/igVisualAttrs.h"

namespace Zez::Qen {

static_assert(sizeof(qenGlyph) == 40, "font files hold glyph records of 40 bytes");

IG_IMPLEMENT_CLASS(qenGlyphMetaField, UI, IG_CONCRETE)
IG_NO_FIELDS(qenGlyphMetaField)

qenGlyphMetaField::qenGlyphMetaField() {
  setRecordSize(sizeof(qenGlyph));
  addMember("charNumber", igFieldKind::UShort, offsetof(qenGlyph, charNumber));
  addMember("step", igFieldKind::Float, offsetof(qenGlyph, step));
  addMember("offset", igFieldKind::Vec2f, offsetof(qenGlyph, offset));
  addMember("size", igFieldKind::Vec2f, offsetof(qenGlyph, size));
  addMember("texCoordMin", igFieldKind::Vec2f, offsetof(qenGlyph, texCoordMin));
  addMember("texCoordMax", igFieldKind::Vec2f, offsetof(qenGlyph, texCoordMax));
}

const qenGlyphMetaField* qenGlyphMetaField::getDescription() {
  // Made once and kept for the life of the process, as field types are.
  static const qenGlyphMetaField* s_description = qenGlyphMetaField::_instantiate();
  return s_description;
}

IG_IMPLEMENT_CLASS(qenGlyphList, UI, IG_CONCRETE, IG_DEPENDS(qenGlyphMetaField))
void qenGlyphList::arkRegisterInitialize() {
  // The list's only registration work: its elements are described by the glyph record.
  qenGlyphMetaField::getDescription();
}

const igCompoundMetaField* qenGlyphList::getElementDescription() const { return qenGlyphMetaField::getDescription(); }

IG_IMPLEMENT_CLASS(qenFont, UI, IG_CONCRETE, IG_DEPENDS(qenGlyphList))
void qenFont::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(height).def(0.0f);
  IG_F(baseLine).def(0.0f);
  IG_F(attrList).construct();
  IG_F(vertexFlags).def(0u);
  IG_F(glyphList).construct();
  IG_F(textureBind).construct();
  IG_F(imageName).def(nullptr);
}

IG_IMPLEMENT_CLASS(qenFontList, UI, IG_CONCRETE | IG_ELEMENT(qenFont))
IG_NO_FIELDS(qenFontList)

IG_IMPLEMENT_CLASS(qenDXFont, UI, IG_CONCRETE)
void qenDXFont::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(fontFace).def("Arial");
  IG_F(fontSize).def(12);
  IG_F(bold).def(false);
  IG_F(italic).def(false);
  IG_F(ttFont);
}

IG_IMPLEMENT_CLASS(qenDXFontList, UI, IG_CONCRETE | IG_ELEMENT(qenDXFont))
IG_NO_FIELDS(qenDXFontList)

IG_IMPLEMENT_CLASS(qenFontAlias, UI, IG_CONCRETE)
void qenFontAlias::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(keyName).def(nullptr);
  IG_F(fontFace).def("Arial");
  IG_F(fontSize).def(12);
  IG_F(bold).def(false);
  IG_F(italic).def(false);
}

IG_IMPLEMENT_CLASS(qenFontAliasList, UI, IG_CONCRETE | IG_ELEMENT(qenFontAlias))
IG_NO_FIELDS(qenFontAliasList)

IG_IMPLEMENT_CLASS(qenFontManager, UI, IG_CONCRETE, IG_DEPENDS(qenFontList, qenDXFontList, qenFontAliasList))
void qenFontManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(children).construct();
  IG_F(childrenDX).construct();
  IG_F(fontAliases);
}

}  // namespace Zez::Qen
