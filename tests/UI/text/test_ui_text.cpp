// Text nodes: the stored text, layout into the appearance, sizing, alignment and state colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/text/qenFont.h"
#include "UI/text/qenUIText.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igVertexArray.h"
#include "tests/UI/text/FontTestSupport.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {

// A text node that counts its layouts.
class qenUITestCountingText : public qenUIText {
  IG_DECLARE_CLASS(qenUITestCountingText, qenUIText)

 public:
  void updateAppearance(int32_t start) override {
    ++layouts;
    qenUIText::updateAppearance(start);
  }
  int32_t layouts = 0;
};
IG_IMPLEMENT_CLASS(qenUITestCountingText, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUITestCountingText)

namespace uiTextTest {

using namespace fontTestSupport;

std::u16string textOf(const qenUIText& node) {
  const uint16_t* t = node.getText();
  return t ? std::u16string(reinterpret_cast<const char16_t*>(t)) : std::u16string(u"<none>");
}

class UITextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _fixed = fixedStepFont("fixed10");
    _default = fixedStepFont("arial12");
    _fonts.add(_fixed.get());
    _fonts.add(_default.get());
  }

  template <class T = qenUIText>
  igSmartPointer<T> makeText(bool withFont = true) {
    auto node = igSmartPointer<T>::adopt(T::_instantiate());
    node->setName("text");
    if (withFont) node->setFontObject(_fixed.get());
    return node;
  }

  FontManagerScope _fonts;
  igSmartPointer<qenFont> _fixed, _default;
};

TEST_F(UITextTest, StoredTextIsCutAndTurnsBackslashNIntoALineFeed) {
  auto node = makeText();
  EXPECT_TRUE(node->isEmpty());
  const std::u16string longText(20000, u'x');
  node->setNonlocalizedText(w(longText.c_str()));
  EXPECT_EQ(textOf(*node).size(), 10922u);

  node->setNonlocalizedText(w(u"ab\\ncd\\N"));
  EXPECT_EQ(textOf(*node), u"ab\ncd\\N");
  node->appendText(w(u"\\nx"));
  EXPECT_EQ(textOf(*node), u"ab\ncd\\N\\nx");  // appended as it is

  node->setMaxLength(3);
  node->setNonlocalizedText(w(u"a\\nbcd"));
  EXPECT_EQ(textOf(*node), u"a\nb");  // the line feed counts as one character

  node->setNonlocalizedText(nullptr);
  EXPECT_EQ(textOf(*node), u"");
  EXPECT_TRUE(node->isEmpty());
  node->appendText(nullptr);
  EXPECT_EQ(textOf(*node), u"");
}

TEST_F(UITextTest, TheSameTextAgainDoesNoLayout) {
  auto node = makeText<qenUITestCountingText>();
  node->setNonlocalizedText(w(u"Ahoy"));
  EXPECT_EQ(node->layouts, 1);
  node->setNonlocalizedText(w(u"Ahoy"));
  EXPECT_EQ(node->layouts, 1);
  node->setNonlocalizedText(w(u"Ahoy!"));
  EXPECT_EQ(node->layouts, 2);
  auto empty = makeText<qenUITestCountingText>();
  empty->setNonlocalizedText(nullptr);  // none over none
  EXPECT_EQ(empty->layouts, 0);
  node->setState(ENABLED, false);  // a change of ENABLED lays out again
  EXPECT_EQ(node->layouts, 3);
  node->setState(VISIBLE, false);
  EXPECT_EQ(node->layouts, 3);
}

TEST_F(UITextTest, TextIsLaidOutAsTwoTrianglesACharacterInAReusedArray) {
  auto node = makeText();
  node->setNonlocalizedText(w(u"ab c"));
  auto* geometry = igGeometryAttr::dynamicCast(node->getAppearance()->getGeometry());
  ASSERT_NE(geometry, nullptr);
  EXPECT_EQ(geometry->getPrimitiveType(), IG_PRIMITIVE_TRIANGLES);
  EXPECT_EQ(geometry->getPrimitiveCount(), 8);
  igVertexArray* va = geometry->getVertexArray();
  ASSERT_NE(va, nullptr);
  EXPECT_EQ(va->getVertexCount(), 24);
  EXPECT_EQ(va->getVertexFormat(), qenFont::kTextVertexFormat);

  node->setNonlocalizedText(w(u"ab"));
  EXPECT_EQ(geometry->getVertexArray(), va);
  EXPECT_EQ(geometry->getPrimitiveCount(), 4);
  EXPECT_EQ(va->getPosition(12), (igVec3f{0, 0, 0}));  // what the old text used is cleared
  node->setNonlocalizedText(w(u"abcdefgh"));
  EXPECT_NE(geometry->getVertexArray(), va);
  EXPECT_EQ(geometry->getVertexArray()->getVertexCount(), 48);
  // The appearance draws with the font's attributes: its atlas, blending, texturing.
  EXPECT_NE(node->getAppearance()->getAttributes()->getAttributes()->find(_fixed->getTextureBind()), -1);
}

TEST_F(UITextTest, ASingleLineSizedToItsTextIsTheTextPlusMargins) {
  auto node = makeText();
  node->setScaleToFit(true);
  node->setNonlocalizedText(w(u"abc"));
  EXPECT_EQ(node->getWidth(), 30 + 6);
  EXPECT_EQ(node->getHeight(), 16 + 6);
  EXPECT_EQ(node->getTextWidth(), 30);
  EXPECT_EQ(node->getTextOffsetX(), 3);
}

TEST_F(UITextTest, AMultilineTextWithoutHeightTakesTheHeightOfItsLines) {
  auto node = makeText();
  node->resize(46, 0);
  EXPECT_EQ(node->getHeight(), 6);  // the margins
  node->setMultiline(true);
  node->setNonlocalizedText(w(u"ab cd"));  // "ab " and "cd" within 40
  EXPECT_EQ(node->getWidth(), 46);
  EXPECT_EQ(node->getHeight(), 32 + 6);
  EXPECT_EQ(node->getTextHeight(), 32);
}

TEST_F(UITextTest, TextAndWidthWrapsBeyondTheMostAndKeepsTheLeast) {
  auto wide = makeText();
  wide->setScaleToFit(true);
  auto desc = qenStringKeyDesc::create("ab cd ef", false, true);
  wide->setTextAndWidth(desc.get(), 46, 20);
  EXPECT_TRUE(wide->getMultiline());
  EXPECT_EQ(wide->getWidth(), 46);
  EXPECT_EQ(wide->getHeight(), 48 + 6);  // three lines

  auto narrow = makeText();
  narrow->setScaleToFit(true);
  auto shortDesc = qenStringKeyDesc::create("a", false, true);
  narrow->setTextAndWidth(shortDesc.get(), 46, 20);
  EXPECT_EQ(narrow->getWidth(), 20);
  EXPECT_EQ(narrow->getHeight(), 16 + 6);
}

struct Placement {
  HORIZALIGN h;
  VERTALIGN v;
  int32_t textWidth, textHeight;
  int32_t offsetX, offsetY;
};

// Offsets in a node of 100 by 30 with margins of 3: right and bottom never go negative,
// centring may.
TEST_F(UITextTest, TextOffsetsPerAlignment) {
  auto node = makeText();
  node->resize(100, 30);
  const Placement cases[] = {
      {LEFT, TOP, 20, 16, 3, 3},         {RIGHT, BOTTOM, 20, 16, 77, 11},      {HMIDDLE, VMIDDLE, 20, 16, 40, 7},
      {RIGHT, BOTTOM, 150, 40, 0, 0},    {HMIDDLE, VMIDDLE, 150, 40, -25, -5}, {LEFT, BOTTOM, 97, 27, 3, 0},
      {HMIDDLE, VMIDDLE, 21, 17, 39, 6},
  };
  for (const Placement& c : cases) {
    SCOPED_TRACE(std::to_string(c.h) + "/" + std::to_string(c.v) + " " + std::to_string(c.textWidth));
    node->setHAlign(c.h);
    node->setVAlign(c.v);
    node->setPosition(5, 6, c.textWidth, c.textHeight);
    EXPECT_EQ(node->getTextOffsetX(), c.offsetX);
    EXPECT_EQ(node->getTextOffsetY(), c.offsetY);
    EXPECT_EQ(node->getAppearance()->getX(), 5 + c.offsetX);
    EXPECT_EQ(node->getAppearance()->getY(), 6 + c.offsetY);
    EXPECT_EQ(node->getObjectCenter(),
              (igVec3f{float(c.offsetX + c.textWidth / 2), float(c.offsetY + c.textHeight / 2), 0.0f}));
  }
  EXPECT_EQ(node->getTransform().getTranslation(), (igVec3f{5, 6, 0}));  // the node's place only

  // The two-argument form measures the text.
  node->setHAlign(RIGHT);
  node->setVAlign(TOP);
  node->setNonlocalizedText(w(u"abc"));
  node->setPosition(10, 20);
  EXPECT_EQ(node->getTextWidth(), 30);
  EXPECT_EQ(node->getTextOffsetX(), 100 - 3 - 30);
  EXPECT_EQ(node->getAppearance()->getX(), 10 + 67);
}

TEST_F(UITextTest, DisabledColourAndBack) {
  auto node = makeText();
  node->setNonlocalizedText(w(u"ab"));
  node->setDisabledStateColor(0x80808080u);
  node->setColor(0xFF00FF00u);
  node->setState(ENABLED, false);
  EXPECT_EQ(node->getColor(), 0x80808080u);
  EXPECT_EQ(node->getEnabledStateColor(), 0xFF00FF00u);
  node->setState(ENABLED, true);
  EXPECT_EQ(node->getColor(), 0xFF00FF00u);
}

TEST_F(UITextTest, TheAppearanceKeepsItsPlaceAmongItsSiblings) {
  auto parent = uitreetest::makeNode("parent", 0, 0, 200, 100);
  auto first = uitreetest::makeNode("first", 0, 0, 10, 10, parent);
  auto node = makeText();
  parent->addChild(node, -1);
  auto last = uitreetest::makeNode("last", 0, 0, 10, 10, parent);
  qenUIAppearance* parentLook = parent->getAppearance();
  const int32_t index = parentLook->indexOfChild(node->getAppearance());
  ASSERT_GE(index, 0);
  node->setNonlocalizedText(w(u"Ahoy"));
  EXPECT_EQ(parentLook->indexOfChild(node->getAppearance()), index);
  EXPECT_EQ(node->getAppearance()->getParent(), parentLook);
  EXPECT_LT(parentLook->indexOfChild(first->getAppearance()), index);
  EXPECT_GT(parentLook->indexOfChild(last->getAppearance()), index);
}

TEST_F(UITextTest, WithoutAFontTheDefaultFontIsUsed) {
  auto node = makeText(false);
  node->setNonlocalizedText(w(u"ab"));
  EXPECT_EQ(node->getFont(), _default.get());

  LogCapture log;
  node->setFont("FIXED10");
  EXPECT_EQ(node->getFont(), _fixed.get());
  node->setFont("nope");
  EXPECT_TRUE(log.contains("set font couldn't find font with name nope")) << log.dump();
  EXPECT_EQ(node->getFont(), _default.get());  // the layout after the change fell back
}

TEST_F(UITextTest, StringTableTextWordsAndNumbers) {
  auto node = makeText();
  node->setText("Ahoy");  // without a string table a key is its own text
  EXPECT_EQ(textOf(*node), u"Ahoy");
  node->appendStringTableText(" there");
  EXPECT_EQ(textOf(*node), u"Ahoy there");
  node->setFormattedText("%d guns, %s", 42, "ready");
  EXPECT_EQ(textOf(*node), u"42 guns, ready");
  node->setFormattedText(w(u"%s has %d guns, %S, %5.1f%%, %c%-4s|%3s|%.2s%n"), w(u"Фрегат"), 42, "прочь", 3.14159,
                         int(u'Ж'), w(u"ab"), w(u"c"), w(u"xyz"), nullptr);
  EXPECT_EQ(textOf(*node), u"Фрегат has 42 guns, прочь,   3.1%, Жab  |  c|xy");
  node->setFormattedText(w(u"%lld|%lu|%x|%*d|%q"), -9000000000LL, 7UL, 255u, -4, 5);
  EXPECT_EQ(textOf(*node), u"-9000000000|7|ff|5   |%q");
  const std::u16string many(3000, u'z');
  node->setFormattedText(w(u"%s"), w(many.c_str()));
  EXPECT_EQ(textOf(*node).size(), 2047u);

  struct Words {
    const char16_t* text;
    int32_t words;
  };
  for (const Words& c : {Words{u"", 0}, Words{u"  ab  cd e ", 3}, Words{u"a\tb", 1}, Words{u"x", 1}}) {
    node->setNonlocalizedText(w(c.text));
    EXPECT_EQ(node->getWordCount(), c.words)
        << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
  }
  node->setNonlocalizedText(w(u"-9000000000"));
  EXPECT_EQ(node->convertLong(), -9000000000LL);
  node->setNonlocalizedText(w(u"42"));
  EXPECT_EQ(node->convertInt(), 42);
  EXPECT_EQ(makeText()->convertInt(), 0);
}

TEST_F(UITextTest, ACopyOwnsItsText) {
  auto node = makeText();
  node->setNonlocalizedText(w(u"Ahoy"));
  igSmartPointer<qenUIText> copy(static_cast<qenUIText*>(node->copyShallow().get()));
  ASSERT_NE(copy->getText(), nullptr);
  EXPECT_NE(copy->getText(), node->getText());
  node->setNonlocalizedText(w(u"Avast"));
  EXPECT_EQ(textOf(*copy), u"Ahoy");
}

}  // namespace uiTextTest
}  // namespace Zez::Qen
