#include <gtest/gtest.h>

#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/io/igIGBFile.h"
#include "UI/UILibrary.h"
#include "UI/text/qenFont.h"
#include "UI/text/qenUIText.h"
#include "UI/widgets/qenCursor.h"
#include "tests/BaseKit/MetaMapScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/support/FieldShape.h"

namespace Zez::Qen {
namespace fontRecords {

TEST(UIFontRecords, ClassShapes) {
  const std::vector<FieldShape> shapes = {
      {&qenFont::getClassMetaSafe,
       "qenFont",
       "igInfo",
       false,
       {"_height:igFloatMetaField =0", "_baseLine:igFloatMetaField =0",
        refField("_attrList", "igAttrList", "construct counted"), "_vertexFlags:igUnsignedIntMetaField =0",
        refField("_glyphList", "qenGlyphList", "construct counted"),
        refField("_textureBind", "igTextureBindAttr", "construct counted"), "_imageName:igStringMetaField"},
       {}},
      {&qenFontList::getClassMetaSafe, "qenFontList", "igObjectList", false, {}, {}},
      {&qenGlyphList::getClassMetaSafe, "qenGlyphList", "igDataList", false, {}, {}},
      {&qenGlyphMetaField::getClassMetaSafe, "qenGlyphMetaField", "igCompoundMetaField", false, {}, {}},
      {&qenDXFont::getClassMetaSafe,
       "qenDXFont",
       "igObject",
       false,
       {"_fontFace:igStringMetaField =Arial", "_fontSize:igIntMetaField =12", "_bold:igBoolMetaField =false",
        "_italic:igBoolMetaField =false", "_ttFont:igRawRefMetaField transient"},
       {}},
      {&qenDXFontList::getClassMetaSafe, "qenDXFontList", "igObjectList", false, {}, {}},
      {&qenFontAlias::getClassMetaSafe,
       "qenFontAlias",
       "igObject",
       false,
       {"_keyName:igStringMetaField", "_fontFace:igStringMetaField =Arial", "_fontSize:igIntMetaField =12",
        "_bold:igBoolMetaField =false", "_italic:igBoolMetaField =false"},
       {}},
      {&qenFontAliasList::getClassMetaSafe, "qenFontAliasList", "igObjectList", false, {}, {}},
      {&qenFontManager::getClassMetaSafe,
       "qenFontManager",
       "igObject",
       false,
       {refField("_children", "qenFontList", "construct counted"),
        refField("_childrenDX", "qenDXFontList", "construct counted"),
        refField("_fontAliases", "qenFontAliasList", "counted")},
       {}},
      {&qenDXTextAttr::getClassMetaSafe,
       "qenDXTextAttr",
       "igDrawableAttr",
       false,
       {"_pText:igRawRefMetaField transient", "_count:igIntMetaField =0", "_traversed:igBoolMetaField =false",
        "_ttFont:igRawRefMetaField transient", "_rc:igIntArrayMetaField[4] =0", "_textColor:igIntMetaField =-1",
        "_flags:igUnsignedIntMetaField =0"},
       {}},
      {&qenCursor::getClassMetaSafe,
       "qenCursor",
       "qenUIObject",
       false,
       {"_hotX:igCharMetaField =0", "_hotY:igCharMetaField =0"},
       {}},
      {&qenCursorInfo::getClassMetaSafe,
       "qenCursorInfo",
       "igNamedObject",
       false,
       {"_handle:igStructMetaField transient", "_imageName:igStringMetaField", "_hotX:igCharMetaField =0",
        "_hotY:igCharMetaField =0"},
       {}},
      {&qenCursorInfoList::getClassMetaSafe, "qenCursorInfoList", "igObjectList", false, {}, {}},
      {&qenUIText::getClassMetaSafe,
       "qenUIText",
       "qenUIObject",
       false,
       {"_multiline:igBoolMetaField =false", "_hAlign:igEnumMetaField =HMIDDLE", "_vAlign:igEnumMetaField =VMIDDLE",
        "_font:igObjectRefMetaField ->qenFont counted", "_scaleToFit:igBoolMetaField =false",
        "_marginHoriz:igIntMetaField =3", "_marginVert:igIntMetaField =3", "_pText:igRawRefMetaField transient",
        "_maxLength:igUnsignedShortMetaField =10922", "_textOffsetX:igIntMetaField =0",
        "_textOffsetY:igIntMetaField =0", "_textWidth:igIntMetaField =0", "_textHeight:igIntMetaField =0",
        "_enabledStateColor:igUnsignedIntMetaField =0", "_disabledStateColor:igUnsignedIntMetaField =0"},
       {}},
  };
  for (const FieldShape& shape : shapes) expectFieldShape(shape);
}

TEST(UIFontRecords, NewTextIsCentredWithItsMarginsAndLimit) {
  auto text = igSmartPointer<qenUIText>::adopt(qenUIText::_instantiate());
  EXPECT_EQ(text->getHAlign(), HMIDDLE);
  EXPECT_EQ(text->getVAlign(), VMIDDLE);
  EXPECT_EQ(text->getMarginHoriz(), 3);
  EXPECT_EQ(text->getMarginVert(), 3);
  EXPECT_EQ(text->getMaxLength(), 10922);
  EXPECT_STREQ(text->getName(), "unnamed");  // the node's own defaults come first
}

// The alias file and the cursor file come back as they were written; fields at their defaults
// and run-time fields are left out of the file.
TEST(UIFontRecords, AliasAndCursorListsRoundTripThroughXML) {
  uilib_arkRegister();
  MetaMapScope metaMap;
  TempDir folder;

  auto aliases = igSmartPointer<qenFontAliasList>::adopt(qenFontAliasList::_instantiate());
  auto title = igSmartPointer<qenFontAlias>::adopt(qenFontAlias::_instantiate());
  title->setKeyName("Title");
  title->setFontFace("Georgia");
  title->setFontSize(18);
  title->setBold(true);
  auto body = igSmartPointer<qenFontAlias>::adopt(qenFontAlias::_instantiate());
  body->setKeyName("Body");
  body->setItalic(true);
  aliases->append(title);
  aliases->append(body);

  const std::string aliasPath = folder.path() + "/fontalias.xml";
  ASSERT_TRUE(writeObjectToXML(aliases.get(), aliasPath.c_str()));
  igSmartPointer<igObject> readAliases = readObjectFromXML(aliasPath.c_str(), false);
  auto* aliasesBack = qenFontAliasList::dynamicCast(readAliases.get());
  ASSERT_NE(aliasesBack, nullptr);
  ASSERT_EQ(aliasesBack->getCount(), 2);
  struct Alias {
    const char* key;
    const char* face;
    int32_t size;
    bool bold;
    bool italic;
  };
  const Alias expected[] = {{"Title", "Georgia", 18, true, false}, {"Body", "Arial", 12, false, true}};
  for (int32_t i = 0; i < 2; ++i) {
    const qenFontAlias* alias = aliasesBack->get(i);
    SCOPED_TRACE(expected[i].key);
    EXPECT_STREQ(alias->getKeyName(), expected[i].key);
    EXPECT_STREQ(alias->getFontFace(), expected[i].face);
    EXPECT_EQ(alias->getFontSize(), expected[i].size);
    EXPECT_EQ(alias->getBold(), expected[i].bold);
    EXPECT_EQ(alias->getItalic(), expected[i].italic);
  }

  auto cursors = igSmartPointer<qenCursorInfoList>::adopt(qenCursorInfoList::_instantiate());
  auto normal = igSmartPointer<qenCursorInfo>::adopt(qenCursorInfo::_instantiate());
  normal->setName("NORMAL");
  normal->setImageName("cursor_normal.tga");
  normal->setHotX(static_cast<int8_t>(-3));
  normal->setHotY(static_cast<int8_t>(7));
  cursors->append(normal);
  const std::string cursorPath = folder.path() + "/cursors.xml";
  ASSERT_TRUE(writeObjectToXML(cursors.get(), cursorPath.c_str()));
  igSmartPointer<igObject> readCursors = readObjectFromXML(cursorPath.c_str(), false);
  auto* cursorsBack = qenCursorInfoList::dynamicCast(readCursors.get());
  ASSERT_NE(cursorsBack, nullptr);
  ASSERT_EQ(cursorsBack->getCount(), 1);
  EXPECT_STREQ(cursorsBack->get(0)->getName(), "NORMAL");
  EXPECT_STREQ(cursorsBack->get(0)->getImageName(), "cursor_normal.tga");
  EXPECT_EQ(cursorsBack->get(0)->getHotX(), -3);
  EXPECT_EQ(cursorsBack->get(0)->getHotY(), 7);
}

// A TrueType font's run-time handle is never written.
TEST(UIFontRecords, FontHandleIsNotWritten) {
  uilib_arkRegister();
  TempDir folder;
  auto font = igSmartPointer<qenDXFont>::adopt(qenDXFont::_instantiate());
  int handle = 0;
  font->_ttFont = &handle;
  font->setFontSize(20);
  const std::string path = folder.path() + "/font.xml";
  ASSERT_TRUE(writeObjectToXML(font.get(), path.c_str()));
  const std::string text = readFileText(path);
  EXPECT_EQ(text.find("ttFont"), std::string::npos) << text;
  EXPECT_NE(text.find("fontSize"), std::string::npos) << text;
  font->_ttFont = nullptr;  // not a device font: the release must not drop it
}

// The glyph record: 40 bytes, members in the font file's order.
TEST(UIFontRecords, GlyphRecordDescribesFortyBytesInOrder) {
  auto list = igSmartPointer<qenGlyphList>::adopt(qenGlyphList::_instantiate());
  const igCompoundMetaField* glyph = list->getElementDescription();
  ASSERT_NE(glyph, nullptr);
  EXPECT_EQ(glyph, qenGlyphMetaField::getDescription());
  EXPECT_TRUE(glyph->isExactly(qenGlyphMetaField::getClassMetaSafe()));
  EXPECT_EQ(glyph->getRecordSize(), 40);
  EXPECT_EQ(list->elementSize(), 40u);
  struct Member {
    const char* name;
    igFieldKind kind;
    uint16_t offset;
  };
  const Member members[] = {{"charNumber", igFieldKind::UShort, 0},  {"step", igFieldKind::Float, 4},
                            {"offset", igFieldKind::Vec2f, 8},       {"size", igFieldKind::Vec2f, 16},
                            {"texCoordMin", igFieldKind::Vec2f, 24}, {"texCoordMax", igFieldKind::Vec2f, 32}};
  ASSERT_EQ(glyph->getMemberCount(), 6);
  for (int32_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(members[i].name);
    EXPECT_STREQ(glyph->getMember(i)->name, members[i].name);
    EXPECT_EQ(glyph->getMember(i)->kind, members[i].kind);
    EXPECT_EQ(glyph->getMember(i)->offset, members[i].offset);
  }
}

void expectSameGlyphs(const qenGlyphList* a, const qenGlyphList* b) {
  ASSERT_EQ(a->getCount(), b->getCount());
  for (int32_t i = 0; i < a->getCount(); ++i) {
    SCOPED_TRACE(i);
    const qenGlyph x = a->get(i);
    const qenGlyph y = b->get(i);
    EXPECT_EQ(x.charNumber, y.charNumber);
    EXPECT_EQ(x.step, y.step);
    EXPECT_EQ(x.offset, y.offset);
    EXPECT_EQ(x.size, y.size);
    EXPECT_EQ(x.texCoordMin, y.texCoordMin);
    EXPECT_EQ(x.texCoordMax, y.texCoordMax);
  }
}

igSmartPointer<qenFont> fontWithGlyphs() {
  auto font = igSmartPointer<qenFont>::adopt(qenFont::_instantiate());
  font->setName("Serif12");
  font->setHeight(14.5f);
  font->setBaseLine(11.0f);
  font->setImageName("serif12.png");
  font->getGlyphList()->append({0x41, 7.25f, {0.5f, -1.0f}, {7.0f, 12.0f}, {0.0f, 0.125f}, {0.0546875f, 0.21875f}});
  font->getGlyphList()->append({0x416, 9.0f, {0.0f, 0.0f}, {9.0f, 12.0f}, {0.5f, 0.5f}, {0.6f, 0.7f}});
  font->getGlyphList()->append({0xFFFF, 0.0f, {}, {}, {}, {1.0f, 1.0f}});
  return font;
}

// A font written to an object archive and read back keeps every member of every glyph.
TEST(UIFontRecords, FontWithGlyphsRoundTripsThroughTheObjectArchive) {
  uilib_arkRegister();
  igSmartPointer<qenFont> font = fontWithGlyphs();
  auto roots = igSmartPointer<igObjectList>::adopt(igObjectList::_instantiate());
  roots->append(font);
  const std::string bytes = igIGBFile::writeToMemory(roots);
  igSmartPointer<igObjectList> back = igIGBFile::readFromMemory(bytes.data(), bytes.size());
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->getCount(), 1);
  auto* read = qenFont::dynamicCast(back->get(0));
  ASSERT_NE(read, nullptr);
  EXPECT_STREQ(read->getName(), "Serif12");
  EXPECT_EQ(read->getHeight(), 14.5f);
  EXPECT_EQ(read->getBaseLine(), 11.0f);
  EXPECT_STREQ(read->getImageName(), "serif12.png");
  expectSameGlyphs(read->getGlyphList(), font->getGlyphList());
}

// The glyph list's XML form: one record per element, members in order.
TEST(UIFontRecords, GlyphListRoundTripsThroughXML) {
  uilib_arkRegister();
  MetaMapScope metaMap;
  TempDir folder;
  igSmartPointer<qenFont> font = fontWithGlyphs();
  const std::string path = folder.path() + "/serif12.xml";
  ASSERT_TRUE(writeObjectToXML(font.get(), path.c_str()));
  EXPECT_NE(readFileText(path).find("<e>65 7.25 0.5 -1 7 12 0 0.125 0.0546875 0.21875</e>"), std::string::npos)
      << readFileText(path);
  igSmartPointer<igObject> back = readObjectFromXML(path.c_str(), false);
  auto* read = qenFont::dynamicCast(back.get());
  ASSERT_NE(read, nullptr);
  expectSameGlyphs(read->getGlyphList(), font->getGlyphList());

  // A record with a member missing makes the file unreadable, as any unreadable element does.
  const char* good = "<qenGlyphList>\n\t<e>66 1 0 0 1 1 0 0 1 1</e>\n</qenGlyphList>\n";
  const char* bad = "<qenGlyphList>\n\t<e>66 1 0 0 1 1 0 0 1 1</e>\n\t<e>67 1 0 0 1 1 0 0 1</e>\n</qenGlyphList>\n";
  igSmartPointer<igObject> one = readObjectFromXMLString(good);
  ASSERT_NE(qenGlyphList::dynamicCast(one.get()), nullptr);
  EXPECT_EQ(qenGlyphList::dynamicCast(one.get())->get(0).charNumber, 66);
  EXPECT_EQ(readObjectFromXMLString(bad), nullptr);
}

// The cursor handle is run-time state: never written, and emptied by a reset.
TEST(UIFontRecords, CursorHandleIsNeverWritten) {
  uilib_arkRegister();
  TempDir folder;
  auto info = igSmartPointer<qenCursorInfo>::adopt(qenCursorInfo::_instantiate());
  info->setName("WAIT");
  EXPECT_EQ(info->_handle, nullptr);  // no display, no system cursor
  const std::string path = folder.path() + "/cursor.xml";
  ASSERT_TRUE(writeObjectToXML(info.get(), path.c_str()));
  EXPECT_EQ(readFileText(path).find("handle"), std::string::npos) << readFileText(path);
  auto roots = igSmartPointer<igObjectList>::adopt(igObjectList::_instantiate());
  roots->append(info);
  EXPECT_EQ(igIGBFile::writeToMemory(roots).find("_handle"), std::string::npos);
}

}  // namespace fontRecords
}  // namespace Zez::Qen
