#include <gtest/gtest.h>

#include <string>

#include "RenderKit/context/qenVisualContext.h"
#include "UI/UILibrary.h"
#include "UI/drawing/qenUIRenderer.h"
#include "UI/text/qenFont.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/device/igVisualContext.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/io/igIGBFile.h"
#include "platform/engine/scene/igVisualAttrs.h"
#include "platform/fonts/ID3DXFont.h"
#include "tests/BaseKit/MetaMapScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {
namespace fontManagerTest {

const std::string kSampleFonts = std::string(VEXIL_SOURCE_DIR) + "/data/data/fonts";

// The manager of one test over a folder of its own; the folder and the manager before it (usually
// none) come back afterwards.
class FontManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    uilib_arkRegister();
    _previous = qenFontManager::s_pInstance;
    qenFontManager::s_pInstance = nullptr;
  }
  void TearDown() override {
    qenFontManager::cleanup();
    qenFontManager::setFolderForTest(nullptr);
    qenFontManager::s_pInstance = _previous;
  }

  // A font file holding a font of that name whose atlas is `image`; the atlas is written too
  // unless told otherwise.
  void writeFont(const char* file, const char* name, const char* image, bool writeImage = true) {
    auto font = igSmartPointer<qenFont>::adopt(qenFont::_instantiate());
    font->setName(name);
    font->setImageName(image);
    qenGlyph g;
    g.charNumber = 'a';
    g.step = 5;
    font->appendGlyph(g);
    auto roots = igSmartPointer<igObjectList>::adopt(igObjectList::_instantiate());
    roots->append(font.get());
    ASSERT_GT(igIGBFile::write(_dir.file(file).c_str(), roots.get()), 0);
    if (!writeImage) return;
    auto atlas = igSmartPointer<igImage>::adopt(igImage::_instantiate());
    atlas->setFormat(IG_IMAGE_FORMAT_RGBA_8888);
    atlas->setWidth(4);
    atlas->setHeight(4);
    ASSERT_TRUE(atlas->allocateMemory());
    ASSERT_TRUE(atlas->saveAsPNG(_dir.file(image).c_str()));
  }

  void writeAliases(const std::string& entries, const char* root = "qenFontAliasList") {
    _dir.write("fontalias.xml", std::string("<") + root + ">\n" + entries + "</" + root + ">\n");
  }

  static std::string alias(const char* key, const char* face, int size, bool bold = false) {
    return std::string("  <qenFontAlias>\n    <keyName>") + key + "</keyName>\n    <fontFace>" + face +
           "</fontFace>\n    <fontSize>" + std::to_string(size) + "</fontSize>\n" +
           (bold ? "    <bold>true</bold>\n" : "") + "  </qenFontAlias>\n";
  }

  void initOver(const std::string& folder) {
    qenFontManager::setFolderForTest(folder.c_str());
    qenFontManager::init();
    ASSERT_NE(qenFontManager::getManager(), nullptr);
  }

  // The alias file's classes are found by name: the map is built after the library registers.
  bool _registered = (uilib_arkRegister(), true);
  MetaMapScope _metaMap;
  TempDir _dir;

 private:
  qenFontManager* _previous = nullptr;
};

TEST_F(FontManagerTest, LoadsTheFontsWithTheirAtlasesAndLeavesOutAFontWithoutOne) {
  writeFont("serif.igb", "Serif12", "serif.png");
  writeFont("sans.IGB", "Sans10", "sans.png");
  writeFont("broken.igb", "Broken", "missing.png", false);
  writeFont("serif.xml", "NotAFontFile", "serif.png");  // only .igb files are fonts
  _dir.write("junk.igb", "not an archive");
  writeAliases("");
  LogCapture log;
  initOver(_dir.path());
  qenFontManager* manager = qenFontManager::getManager();
  EXPECT_EQ(manager->getChildren()->getCount(), 2);
  qenFont* serif = manager->findFont("serif12");
  ASSERT_NE(serif, nullptr);
  EXPECT_STREQ(serif->getName(), "Serif12");
  ASSERT_NE(serif->getTexture(), nullptr);
  ASSERT_NE(serif->getTexture()->getImage(), nullptr);
  EXPECT_EQ(serif->getTexture()->getImage()->getWidth(), 4);
  EXPECT_NE(manager->findFont("SANS10"), nullptr);
  EXPECT_EQ(manager->findFont("Broken"), nullptr);
  EXPECT_EQ(manager->findFont("NotAFontFile"), nullptr);
  EXPECT_EQ(manager->findFont(""), nullptr);
  EXPECT_EQ(manager->findFont(nullptr), nullptr);
  EXPECT_EQ(log.count("couldn't font file "), 1) << log.dump();
  EXPECT_TRUE(log.has("missing.png")) << log.dump();
}

TEST_F(FontManagerTest, AnEmptyFolderLoadsNothingAndReadsNoAliases) {
  LogCapture log;
  initOver(_dir.path());
  EXPECT_TRUE(log.contains("Unable to load fonts from data\\fonts")) << log.dump();
  EXPECT_EQ(qenFontManager::getManager()->getChildren()->getCount(), 0);
  EXPECT_EQ(qenFontManager::getManager()->getFontAliases(), nullptr);
}

TEST_F(FontManagerTest, TheFirstAliasOfAKeyWinsIgnoringCase) {
  writeFont("a.igb", "A", "a.png");
  writeAliases(alias("Title", "Georgia", 18, true) + alias("TITLE", "Courier", 9) + alias("Body", "Arial", 11));
  initOver(_dir.path());
  qenFontManager* manager = qenFontManager::getManager();
  qenFontAlias* title = manager->findFontAliasFromKeyName("title");
  ASSERT_NE(title, nullptr);
  EXPECT_STREQ(title->getFontFace(), "Georgia");
  EXPECT_EQ(title->getFontSize(), 18);
  EXPECT_TRUE(title->getBold());
  EXPECT_FALSE(title->getItalic());
  EXPECT_NE(manager->findFontAliasFromKeyName("BODY"), nullptr);
  EXPECT_EQ(manager->findFontAliasFromKeyName("Caption"), nullptr);
  EXPECT_EQ(manager->findFontFromAlias("Caption"), nullptr);
}

TEST_F(FontManagerTest, AnAliasFileOfAnotherTypeGivesNoAliases) {
  writeFont("a.igb", "A", "a.png");
  writeAliases(alias("Title", "Georgia", 18), "qenFontList");
  LogCapture log;
  initOver(_dir.path());
  EXPECT_EQ(qenFontManager::getManager()->getFontAliases(), nullptr);
  EXPECT_EQ(qenFontManager::getManager()->findFontAliasFromKeyName("Title"), nullptr);
}

TEST_F(FontManagerTest, TheSampleFontsAndAliasesLoad) {
  LogCapture log(LogCapture::kSyslogAndScreen, LogSevWarning);
  initOver(kSampleFonts);
  EXPECT_EQ(log.lines().size(), 0u) << log.dump();
  qenFontManager* manager = qenFontManager::getManager();
  for (const char* name : {"arial10", "arial12", "garamond12", "garamond15", "garamond17"}) {
    SCOPED_TRACE(name);
    qenFont* font = manager->findFont(name);
    ASSERT_NE(font, nullptr);
    // Text drawn with the font binds its atlas: the bind is the first of its draw attributes.
    ASSERT_EQ(font->getAttrList()->getCount(), 3);
    EXPECT_EQ(font->getAttrList()->get(0), font->getTextureBind());
    ASSERT_NE(font->getTexture(), nullptr);
    EXPECT_NE(font->getTexture()->getImage(), nullptr);
    EXPECT_EQ(font->getVertexFormat(), qenFont::kTextVertexFormat);
  }
  ASSERT_NE(manager->getFontAliases(), nullptr);
  EXPECT_GT(manager->getFontAliases()->getCount(), 0);
  EXPECT_NE(manager->findFontAliasFromKeyName("default"), nullptr);
}

// TrueType fonts are made on the UI renderer's device.
class TrueTypeFontTest : public FontManagerTest {
 protected:
  void SetUp() override {
    FontManagerTest::SetUp();
    _context = igSmartPointer<qenVisualContext>::adopt(qenVisualContext::_instantiate());
    _context->setViewport(0, 0, 200, 100);
    _ui->getRenderer()->setVisualContext(_context.get());
    writeFont("a.igb", "A", "a.png");
    writeAliases(alias("Title", "Arial", 18, true));
    initOver(_dir.path());
    manager = qenFontManager::getManager();
  }

  uitreetest::ManagerScope _ui;
  igSmartPointer<qenVisualContext> _context;
  qenFontManager* manager = nullptr;
};

TEST_F(TrueTypeFontTest, OneFontPerFaceSizeAndStyle) {
  qenDXFont* plain = manager->findDXFont(nullptr, 0, false, false);
  ASSERT_NE(plain, nullptr) << "no face for Arial";
  EXPECT_STREQ(plain->getFontFace(), "Arial");
  EXPECT_EQ(plain->getFontSize(), 12);
  ASSERT_NE(plain->getTTFont(), nullptr);
  EXPECT_EQ(plain->getTTFont()->getHeight(), 12);
  EXPECT_EQ(plain->getTTFont()->getWeight(), FW_NORMAL);
  EXPECT_EQ(manager->findDXFont("ARIAL", 12, false, false), plain);
  EXPECT_EQ(manager->getChildrenDX()->getCount(), 1);

  qenDXFont* bold = manager->findDXFont("Arial", 12, true, false);
  qenDXFont* italic = manager->findDXFont("Arial", 12, false, true);
  qenDXFont* larger = manager->findDXFont("Arial", 14, false, false);
  EXPECT_NE(bold, plain);
  EXPECT_NE(italic, plain);
  EXPECT_NE(larger, plain);
  EXPECT_EQ(bold->getTTFont()->getWeight(), FW_BOLD);
  EXPECT_TRUE(italic->getTTFont()->getItalic());
  EXPECT_EQ(manager->getChildrenDX()->getCount(), 4);

  qenDXFont* title = manager->findFontFromAlias("TITLE");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getFontSize(), 18);
  EXPECT_TRUE(title->getBold());
}

TEST_F(TrueTypeFontTest, AFaceThatCannotBeMadeFallsBackToArial) {
  qenDXFont* font = manager->findDXFont("No Such Face At All", 13, false, false);
  ASSERT_NE(font, nullptr);
  EXPECT_STREQ(font->getFontFace(), "Arial");
  EXPECT_EQ(font->getFontSize(), 13);
  EXPECT_EQ(manager->findDXFont("Arial", 13, false, false), font);
  EXPECT_EQ(manager->getChildrenDX()->getCount(), 1);

  _ui->getRenderer()->setVisualContext(nullptr);  // no device: nothing can be made
  EXPECT_EQ(manager->findDXFont("Arial", 30, false, false), nullptr);
  EXPECT_EQ(manager->CreateTTFont("Arial", 12, false, false), nullptr);
}

TEST_F(TrueTypeFontTest, TextAttributeDrawsMovedByTheTransform) {
  qenDXFont* font = manager->findDXFont("Arial", 12, false, false);
  ASSERT_NE(font, nullptr);
  auto attr = igSmartPointer<qenDXTextAttr>::adopt(qenDXTextAttr::_instantiate());
  EXPECT_EQ(attr->getTextColor(), -1);
  const size_t before = _context->getDrawRecords().size();
  attr->apply(_context.get());  // no font, no text: nothing
  EXPECT_EQ(_context->getDrawRecords().size(), before);

  static const char16_t kText[] = u"Ahoy";
  attr->setText(reinterpret_cast<const uint16_t*>(kText));
  attr->setTTFont(font->getTTFont());
  attr->setRect(0, 0, 100, 20);
  attr->setFlags(DT_NOCLIP);
  igMatrix44f moved = igMatrix44f::identity();
  moved.setTranslation({30.7f, 40.2f, 0.0f});
  _context->setMatrix(IG_MATRIX_MODEL_VIEW, moved);
  attr->apply(_context.get());
  ASSERT_GT(_context->getDrawRecords().size(), before);
  const igDrawRecord& draw = _context->getDrawRecords().back();
  const igVertexArray* va = draw.geometry->getVertexArray();
  float left = 1e9f;
  for (int32_t i = 0; i < draw.primitiveCount * 3; ++i) left = std::min(left, va->getPosition(i).x);
  EXPECT_GE(left, 29.0f);  // the rectangle moved by whole pixels of the translation
  EXPECT_LT(left, 40.0f);
  EXPECT_EQ(attr->getRect()[0], 0);  // the attribute's own rectangle is unchanged
}

}  // namespace fontManagerTest
}  // namespace Zez::Qen
