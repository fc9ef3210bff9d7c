#include <gtest/gtest.h>

#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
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
       {"_imageName:igStringMetaField", "_hotX:igCharMetaField =0", "_hotY:igCharMetaField =0"},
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
}

}  // namespace fontRecords
}  // namespace Zez::Qen
