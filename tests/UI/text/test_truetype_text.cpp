// TrueType text nodes: their fields, the draw attribute's rectangle, flags and colour, sizing to
// the text and shrinking the font until the text fits.
#include <gtest/gtest.h>

#include <string>

#include "RenderKit/context/qenVisualContext.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/drawing/qenUIRenderer.h"
#include "UI/text/qenFont.h"
#include "UI/text/qenUIText.h"
#include "platform/fonts/ID3DXFont.h"
#include "tests/UI/text/FontTestSupport.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/support/FieldShape.h"

namespace Zez::Qen {
namespace trueTypeTextTest {

using namespace fontTestSupport;

TEST(TrueTypeTextRecords, ClassShape) {
  uilib_arkRegister();
  expectFieldShape(
      {&qenUITrueTypeText::getClassMetaSafe,
       "qenUITrueTypeText",
       "qenUIText",
       false,
       {"_fontFace:igStringMetaField =Arial", "_fontSize:igIntMetaField =12", "_bold:igBoolMetaField =false",
        "_italic:igBoolMetaField =false", "_underline:igBoolMetaField =false", "_sizeTextToFit:igBoolMetaField =false"},
       {}});
}

TEST(TrueTypeTextRecords, RedAndBlueAreExchanged) {
  EXPECT_EQ(qenSwapRedBlue(0xFF0000FFu), 0xFFFF0000u);
  EXPECT_EQ(qenSwapRedBlue(0x80123456u), 0x80563412u);
  EXPECT_EQ(qenSwapRedBlue(qenSwapRedBlue(0x11223344u)), 0x11223344u);
}

// TrueType fonts are made on the UI renderer's device, through a font manager of the test.
class TrueTypeTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _context = igSmartPointer<qenVisualContext>::adopt(qenVisualContext::_instantiate());
    _context->setViewport(0, 0, 400, 300);
    _ui->getRenderer()->setVisualContext(_context.get());
    auto aliases = igSmartPointer<qenFontAliasList>::adopt(qenFontAliasList::_instantiate());
    auto title = igSmartPointer<qenFontAlias>::adopt(qenFontAlias::_instantiate());
    title->setKeyName("Title");
    title->setFontSize(18);
    title->setBold(true);
    aliases->append(title.get());
    _fonts->setFontAliases(aliases.get());
  }

  igSmartPointer<qenUITrueTypeText> makeText(int32_t width, int32_t height) {
    auto node = igSmartPointer<qenUITrueTypeText>::adopt(qenUITrueTypeText::_instantiate());
    node->resize(width, height);
    return node;
  }

  // The width of the text in the font of that size, as the device measures it.
  int32_t widthAt(const char16_t* text, int32_t size) {
    qenDXFont* font = _fonts->findDXFont("Arial", size, false, false);
    if (!font) return -1;
    RECT r{0, 0, 0, 0};
    font->getTTFont()->DrawTextW(nullptr, w(text), -1, &r, DT_CALCRECT | DT_WORDBREAK, 0);
    return r.right;
  }

  uitreetest::ManagerScope _ui;
  FontManagerScope _fonts;
  igSmartPointer<qenVisualContext> _context;
};

TEST_F(TrueTypeTextTest, TheAttributeFillsTheBoxWithTheAlignmentFlags) {
  if (widthAt(u"x", 12) < 0) GTEST_SKIP() << "no face for Arial";
  auto node = makeText(106, 26);
  node->setNonlocalizedText(w(u"Ahoy"));
  qenDXTextAttr* attr = node->getTextAttr();
  ASSERT_NE(attr, nullptr);
  EXPECT_EQ(attr->getText(), node->getText());
  EXPECT_EQ(attr->getCount(), 4);
  ASSERT_NE(attr->getTTFont(), nullptr);
  EXPECT_EQ(attr->getTTFont()->getHeight(), 12);
  EXPECT_EQ(attr->getRect()[2], 100);  // the box inside the margins
  EXPECT_EQ(attr->getRect()[3], 20);
  EXPECT_EQ(node->getWidth(), 106);

  struct Flags {
    HORIZALIGN h;
    VERTALIGN v;
    uint32_t flags;
  };
  for (const Flags& c : {Flags{LEFT, TOP, 0x110u}, Flags{RIGHT, BOTTOM, 0x11Au}, Flags{HMIDDLE, VMIDDLE, 0x115u},
                         Flags{LEFT, VMIDDLE, 0x114u}}) {
    node->setHAlign(c.h);
    node->setVAlign(c.v);
    node->rebuildAppearance();
    EXPECT_EQ(attr->getFlags(), c.flags) << c.h << "/" << c.v;
  }

  node->setColor(0xFF0000FFu);  // opaque red
  EXPECT_EQ(node->getColor(), 0xFF0000FFu);
  EXPECT_EQ(uint32_t(attr->getTextColor()), 0xFFFF0000u);

  node->setPosition(10, 20);  // the text block is the box: offsets are the margins
  EXPECT_EQ(node->getTextOffsetX(), 3);
  EXPECT_EQ(node->getTextOffsetY(), 3);
  EXPECT_EQ(node->getTextWidth(), 100);
}

TEST_F(TrueTypeTextTest, SizedToItsTextOrToItsFontSizeWithoutText) {
  const int32_t width = widthAt(u"Ahoy there", 12);
  if (width < 0) GTEST_SKIP() << "no face for Arial";
  auto node = makeText(300, 40);
  node->setScaleToFit(true);
  node->rebuildAppearance();  // never had a text: nothing to measure
  EXPECT_EQ(node->getWidth(), 6);
  EXPECT_EQ(node->getHeight(), 6);
  node->setNonlocalizedText(w(u"Ahoy there"));
  EXPECT_EQ(node->getWidth(), width + 6);
  EXPECT_GE(node->getHeight(), 12 + 6);

  auto noHeight = makeText(300, 0);
  noHeight->rebuildAppearance();
  EXPECT_EQ(noHeight->getHeight(), 12 + 6);  // the font size stands in for a line
}

TEST_F(TrueTypeTextTest, SizeToFitShrinksTheFontUntilTheTextFits) {
  const char16_t* text = u"Ahoy there, captain";
  const int32_t at24 = widthAt(text, 24);
  if (at24 < 0) GTEST_SKIP() << "no face for Arial";
  // Twice too wide: about half the size in one step, stored.
  auto halved = makeText(at24 / 2 + 6, 40);
  halved->setFontSize(24);
  halved->setSizeTextToFit(true);
  halved->setNonlocalizedText(w(text));
  EXPECT_LE(halved->getFontSize(), 12);
  EXPECT_GE(halved->getFontSize(), 10);
  EXPECT_LE(widthAt(text, halved->getFontSize()), at24 / 2);

  // One pixel too wide: the formula gives the same size, which becomes one less.
  const int32_t at12 = widthAt(text, 12);
  auto tight = makeText(at12 - 1 + 6, 40);
  tight->setSizeTextToFit(true);
  tight->setNonlocalizedText(w(text));
  EXPECT_EQ(tight->getFontSize(), 11);

  // No room at all: the shrinking ends at size 1.
  auto none = makeText(6, 40);
  none->setSizeTextToFit(true);
  none->setNonlocalizedText(w(text));
  EXPECT_EQ(none->getFontSize(), 1);
}

TEST_F(TrueTypeTextTest, FontFromAnAlias) {
  if (widthAt(u"x", 12) < 0) GTEST_SKIP() << "no face for Arial";
  auto node = makeText(200, 30);
  node->setNonlocalizedText(w(u"Ahoy"));
  node->setFont("TITLE");
  EXPECT_EQ(node->getFontSize(), 18);
  EXPECT_TRUE(node->getBold());
  ASSERT_NE(node->getTextAttr()->getTTFont(), nullptr);
  EXPECT_EQ(node->getTextAttr()->getTTFont()->getHeight(), 18);
  EXPECT_EQ(node->getTextAttr()->getTTFont()->getWeight(), FW_BOLD);
  node->setFont("Unknown");
  EXPECT_EQ(node->getFontSize(), 18);
}

}  // namespace trueTypeTextTest
}  // namespace Zez::Qen
