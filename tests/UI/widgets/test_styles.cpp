#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/tree/qenUIDescriptor.h"
#include "UI/widgets/qenUIButton.h"
#include "UI/widgets/qenUIStyle.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/UI/widgets/WidgetTestSupport.h"
#include "tests/support/FieldShape.h"
#include "tests/support/LogCapture.h"

using namespace Zez::Qen;
using Zez::igSmartPointer;

namespace stylesTest {

using uitreetest::makeNode;

class Styles : public ::testing::Test {
 protected:
  void addImage(const std::string& name, int32_t w, int32_t h) { textures.addImage(name, w, h); }
  // The nine images of a box style; the corners as given, the edges and the centre 4 x 4.
  void addBox(const std::string& name, int32_t ulW, int32_t ulH, int32_t urW, int32_t urH, int32_t llW, int32_t llH,
              int32_t lrW, int32_t lrH) {
    addImage(name + "_ul", ulW, ulH);
    addImage(name + "_ur", urW, urH);
    addImage(name + "_ll", llW, llH);
    addImage(name + "_lr", lrW, lrH);
    for (const char* edge : {"_top", "_bottom", "_left", "_right", "_back"}) addImage(name + edge, 4, 4);
  }
  // The three images of a horizontal style with a suffix.
  void addHorizontal(const std::string& name, const std::string& suffix) {
    addImage(name + "_left" + suffix, 6, 20);
    addImage(name + "_back" + suffix, 2, 20);
    addImage(name + "_right" + suffix, 7, 20);
  }

  widgettest::TextureScope textures;
  uitreetest::ManagerScope manager;
  LogCapture log;
};

struct Placed {
  const char* name;
  int32_t x, y, w, h;
};

void expectPieces(qenUIObject* style, const std::vector<Placed>& pieces) {
  ASSERT_EQ(style->getChildCount(), static_cast<int32_t>(pieces.size()));
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Placed& p = pieces[i];
    SCOPED_TRACE(p.name);
    qenUIObject* piece = style->getChild(static_cast<int32_t>(i));
    EXPECT_STREQ(piece->getName(), p.name);
    const bool styled = std::string(p.name).find('_') != std::string::npos;
    EXPECT_EQ(piece->isOfType(qenUIStyleElement::getClassMetaSafe()), styled);
    EXPECT_EQ(piece->getX(), p.x);
    EXPECT_EQ(piece->getY(), p.y);
    EXPECT_EQ(piece->getWidth(), p.w);
    EXPECT_EQ(piece->getHeight(), p.h);
  }
}

TEST(StyleRecords, ClassShapes) {
  const std::vector<FieldShape> shapes = {
      {&qenUIStyle::getClassMetaSafe, "qenUIStyle", "qenUIObject", false, {}, {}},
      {&qenUIStyleElement::getClassMetaSafe, "qenUIStyleElement", "qenUIObject", false, {}, {}},
  };
  for (const FieldShape& shape : shapes) expectFieldShape(shape);
}

TEST_F(Styles, ABoxStyleLaysItsNinePiecesOutFromTheCornerImages) {
  addBox("frame", 8, 8, 8, 8, 8, 8, 8, 8);
  auto box = makeNode<qenUIStyle>("box", 0, 0, 100, 50);
  box->populateBoxStyle("frame");
  EXPECT_EQ(box->getColor(), 0u);
  expectPieces(box, {{"Box_ULCorner", 0, 0, 8, 8},
                     {"Box_URCorner", 92, 0, 8, 8},
                     {"Box_LLCorner", 0, 42, 8, 8},
                     {"Box_LRCorner", 92, 42, 8, 8},
                     {"Box_Top", 8, 0, 84, 8},
                     {"Box_Bottom", 8, 42, 84, 8},
                     {"Box_Left", 0, 8, 8, 34},
                     {"Box_Right", 92, 8, 8, 34},
                     {"Box_Back", 8, 8, 84, 34}});
  EXPECT_STREQ(box->findChild("Box_Back")->getImageName(), "FRAME_BACK");

  // The pegs keep the shape at any size.
  box->resize(120, 60);
  expectPieces(box, {{"Box_ULCorner", 0, 0, 8, 8},
                     {"Box_URCorner", 112, 0, 8, 8},
                     {"Box_LLCorner", 0, 52, 8, 8},
                     {"Box_LRCorner", 112, 52, 8, 8},
                     {"Box_Top", 8, 0, 104, 8},
                     {"Box_Bottom", 8, 52, 104, 8},
                     {"Box_Left", 0, 8, 8, 44},
                     {"Box_Right", 112, 8, 8, 44},
                     {"Box_Back", 8, 8, 104, 44}});
}

TEST_F(Styles, TheRightEdgeRunsBetweenCornersOfDifferentHeights) {
  addBox("odd", 6, 5, 10, 12, 7, 9, 10, 6);
  auto box = makeNode<qenUIStyle>("box", 0, 0, 100, 50);
  box->populateBoxStyle("odd");
  qenUIObject* right = box->findChild("Box_Right");
  EXPECT_EQ(right->getX(), 90);
  EXPECT_EQ(right->getY(), 12);  // under the upper-right corner
  EXPECT_EQ(right->getWidth(), 10);
  EXPECT_EQ(right->getHeight(), 32);  // to above the lower-right corner at 44
  qenUIObject* left = box->findChild("Box_Left");
  EXPECT_EQ(left->getY(), 5);
  EXPECT_EQ(left->getHeight(), 36);
  qenUIObject* bottom = box->findChild("Box_Bottom");
  EXPECT_EQ(bottom->getX(), 7);
  EXPECT_EQ(bottom->getY(), 41);
  EXPECT_EQ(bottom->getWidth(), 83);
  EXPECT_EQ(bottom->getHeight(), 9);
}

TEST_F(Styles, MissingImagesStillMakeEveryPiece) {
  auto box = makeNode<qenUIStyle>("box", 0, 0, 40, 30);
  box->populateBoxStyle("nowhere");
  EXPECT_EQ(box->getChildCount(), 9);
  EXPECT_EQ(box->findChild("Box_Back")->getWidth(), 40);
  EXPECT_TRUE(log.has("couldn't find the image with id nowhere_back"));
}

TEST_F(Styles, AHorizontalStyleStretchesItsMiddleAndRepopulatingReplacesThePieces) {
  addHorizontal("tab", "");
  addHorizontal("tab", "_pressed");
  auto bar = makeNode<qenUIStyle>("bar", 0, 0, 100, 20);
  auto extra = makeNode("label", 0, 0, 10, 10, bar.get());
  bar->populateHorizontalStyle("tab", "");
  expectPieces(bar, {{"label", 0, 0, 10, 10},
                     {"Horiz_Left", 0, 0, 6, 20},
                     {"Horiz_Back", 6, 0, 87, 20},
                     {"Horiz_Right", 93, 0, 7, 20}});
  EXPECT_EQ(bar->findChild("Horiz_Left")->getPegPos(), LEFTCENTER);
  EXPECT_TRUE(bar->findChild("Horiz_Back")->getPegWidth());
  EXPECT_EQ(bar->findChild("Horiz_Right")->getPegPos(), RIGHTCENTER);

  qenUIObject* oldBack = bar->findChild("Horiz_Back");
  bar->populateHorizontalStyle("tab", "_pressed");
  EXPECT_EQ(bar->getChildCount(), 4);
  EXPECT_NE(bar->findChild("Horiz_Back"), oldBack);
  EXPECT_EQ(bar->getIndexForChild(bar->findChild("Horiz_Back")), 2);
  EXPECT_STREQ(bar->findChild("Horiz_Right")->getImageName(), "TAB_RIGHT_PRESSED");

  // The colour goes to the pieces only.
  extra->setColor(0xFF0000FFu);
  bar->setColor(0xFF00FF00u);
  EXPECT_EQ(bar->getColor(), 0u);
  EXPECT_EQ(bar->findChild("Horiz_Left")->getColor(), 0xFF00FF00u);
  EXPECT_EQ(extra->getColor(), 0xFF0000FFu);
}

// The style button and the style push button behave alike.
template <class Button>
void checkStyleButton() {
  SCOPED_TRACE(Button::getClassMetaSafe()->getName());
  auto button = makeNode<Button>("tab", 0, 0, 80, 20);
  button->populateStyleButton("sb");
  const char* rightImages[] = {"SB_RIGHT", "SB_RIGHT_PRESSED", "SB_RIGHT_HIGHLIGHT", "SB_RIGHT_DISABLED",
                               "SB_RIGHT_DISABLEDPRESSED"};
  for (int32_t i = 0; i < LASTBUTTONAPPEARANCE; ++i) {
    qenUIStyle* style = button->getStateStyle(i);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->getParent(), button.get());
    EXPECT_TRUE(style->getDropThrough());
    EXPECT_EQ(style->getWidth(), 80);
    EXPECT_STREQ(style->findChild("Horiz_Right")->getImageName(), rightImages[i]);
    EXPECT_EQ(style->findChild("Horiz_Right")->getX(), 73);
  }
  // Only the current appearance's style shows.
  auto shown = [&button]() {
    std::string out;
    for (int32_t i = 0; i < LASTBUTTONAPPEARANCE; ++i)
      if (qenUIStyle* style = button->getStateStyle(i); style && style->getState(VISIBLE)) out += std::to_string(i);
    return out;
  };
  EXPECT_EQ(shown(), "0");
  button->setButtonState(PRESSED);
  EXPECT_EQ(shown(), "1");
  button->setButtonState(HIGHLIGHT);
  EXPECT_EQ(shown(), "2");
  button->setEnabled(false);
  EXPECT_EQ(shown(), "3");
  button->setButtonState(PRESSED);
  EXPECT_EQ(shown(), "4");
  button->setEnabled(true);
  button->setButtonState(NORMAL);

  // The same style again changes nothing; another replaces the old child.
  qenUIStyle* normal = button->getStateStyle(APPEARANCE_NORMAL);
  const int32_t children = button->getChildCount();
  button->setStateStyle(normal, APPEARANCE_NORMAL);
  EXPECT_EQ(button->getChildCount(), children);
  auto plain = igSmartPointer<qenUIStyle>(qenUIStyle::_instantiateRef());
  button->setStateStyle(plain, APPEARANCE_HIGHLIGHT);
  EXPECT_EQ(button->getChildCount(), children);
  EXPECT_EQ(button->getStateStyle(APPEARANCE_HIGHLIGHT), plain.get());
  EXPECT_FALSE(plain->getState(VISIBLE));

  // An appearance without a style shows none.
  button->setStateStyle(nullptr, APPEARANCE_HIGHLIGHT);
  EXPECT_EQ(button->getChildCount(), children - 1);
  button->setButtonState(HIGHLIGHT);
  EXPECT_EQ(shown(), "");

  button->setColor(0xFF123456u);
  EXPECT_EQ(button->getColor(), 0u);
  EXPECT_EQ(normal->findChild("Horiz_Back")->getColor(), 0xFF123456u);
  EXPECT_EQ(normal->getColor(), 0u);

  button->userResetFields(false);
  for (int32_t i = 0; i < LASTBUTTONAPPEARANCE; ++i) EXPECT_EQ(button->getStateStyle(i), nullptr);
}

TEST_F(Styles, StyleButtonsShowOneHorizontalStylePerAppearance) {
  for (const char* suffix : {"", "_pressed", "_highlight", "_disabled", "_disabledpressed"})
    addHorizontal("sb", suffix);
  checkStyleButton<qenUIStyleButton>();
  checkStyleButton<qenUIStylePushButton>();
}

TEST_F(Styles, StyleButtonLayoutsPopulateTheirStylesFromTheStyleName) {
  for (const char* suffix : {"", "_pressed", "_highlight", "_disabled", "_disabledpressed"})
    addHorizontal("sb", suffix);
  auto layout = igSmartPointer<qenUIStyleButtonDescriptor>(qenUIStyleButtonDescriptor::_instantiateRef());
  layout->setName("tab");
  layout->setSize(80, 20);
  layout->setStyleName("sb");
  igSmartPointer<qenUIObject> built = layout->instantiateUI(false, false);
  auto* button = qenUIStyleButton::dynamicCast(built.get());
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->getStateStyle(APPEARANCE_PRESSED), nullptr);
  EXPECT_STREQ(button->getStateStyle(APPEARANCE_PRESSED)->findChild("Horiz_Left")->getImageName(), "SB_LEFT_PRESSED");
  EXPECT_EQ(button->getStateStyle(APPEARANCE_NORMAL)->getWidth(), 80);

  auto pushLayout = igSmartPointer<qenUIStylePushButtonDescriptor>(qenUIStylePushButtonDescriptor::_instantiateRef());
  pushLayout->setStyleName("sb");
  pushLayout->setAllowUnpressDefault(false);
  igSmartPointer<qenUIObject> builtPush = pushLayout->instantiateUI(false, false);
  auto* push = qenUIStylePushButton::dynamicCast(builtPush.get());
  ASSERT_NE(push, nullptr);
  EXPECT_NE(push->getStateStyle(APPEARANCE_DISABLED), nullptr);
  EXPECT_FALSE(push->allowUnpress());
}

TEST_F(Styles, TheTutorialGlowBoxIsABoxStyleThatFollowsItsTarget) {
  addBox("tutorialGlow", 8, 8, 8, 8, 8, 8, 8, 8);
  auto target = makeNode("target", 40, 30, 60, 40, manager->getRoot());
  manager->setGlowObject(target);
  qenUIStyle* glow = manager->getGlowBox();
  EXPECT_EQ(glow->getChildCount(), 9);
  EXPECT_EQ(glow->getWidth(), 70);
  EXPECT_EQ(glow->getHeight(), 50);
  EXPECT_EQ(glow->findChild("Box_LRCorner")->getX(), 62);
  EXPECT_EQ(glow->findChild("Box_LRCorner")->getY(), 42);
  EXPECT_EQ(glow->findChild("Box_Back")->getWidth(), 54);
  EXPECT_EQ(glow->findChild("Box_Back")->getHeight(), 34);
  manager->setGlowObject(nullptr);
  EXPECT_FALSE(glow->getState(VISIBLE));
}

}  // namespace stylesTest
