#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/text/qenUIEdit.h"
#include "UI/text/qenFont.h"
#include "UI/core/UIKeyFlags.h"
#include "tests/UI/text/FontTestSupport.h"
#include "UI/tree/qenUIHandler.h"
#include "UI/widgets/qenUIButton.h"
#include "UI/widgets/qenUIFrame.h"
#include "UI/widgets/qenUISlider.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/UI/widgets/WidgetTestSupport.h"
#include "tests/support/FieldShape.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {

// The notifications that reached the node under test, by name.
std::vector<std::string> g_frameTestNotifications;

class qenUIFrameTestHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUIFrameTestHandler, qenUIHandler)

 public:
  bool controlNotification(qenUIObject* /*owner*/, qenUIObject* source, UI_NOTIFICATION_TYPES type) override {
    const char* what = type == UI_NOTIFICATION_SCROLL          ? "scroll"
                       : type == UI_NOTIFICATION_DBL_CLICK     ? "double click"
                       : type == UI_NOTIFICATION_MOUSEWHEEL_UP ? "wheel up"
                                                               : nullptr;
    if (what) g_frameTestNotifications.push_back(std::string(what) + " from " + source->getName());
    return false;
  }
};
IG_IMPLEMENT_CLASS(qenUIFrameTestHandler, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUIFrameTestHandler)

// Takes every press on its node.
class qenUIFrameTestPressHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUIFrameTestPressHandler, qenUIHandler)

 public:
  bool controlNotification(qenUIObject* owner, qenUIObject* /*source*/, UI_NOTIFICATION_TYPES type) override {
    if (type != UI_NOTIFICATION_LBUTTON_DOWN) return false;
    g_frameTestNotifications.push_back(std::string("press on ") + owner->getName());
    return true;
  }
};
IG_IMPLEMENT_CLASS(qenUIFrameTestPressHandler, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUIFrameTestPressHandler)

}  // namespace Zez::Qen

using namespace Zez::Qen;
using Zez::igSmartPointer;

namespace framesTest {

using uitreetest::makeNode;

// Scroll bars are 12 wide (their step buttons) and 10 tall (their thumb) here.
class Frames : public ::testing::Test {
 protected:
  void SetUp() override {
    g_frameTestNotifications.clear();
    textures.addScrollImages();
  }
  void TearDown() override {
    qenUIObjectManager::stealInput(nullptr);
    g_frameTestNotifications.clear();
  }

  static void listen(qenUIObject* node) {
    node->setHandler(igSmartPointer<qenUIFrameTestHandler>(qenUIFrameTestHandler::_instantiateRef()).get());
  }
  // A 200 x 200 frame with a vertical bar.
  template <class T = qenUIFrame>
  igSmartPointer<T> frame() {
    auto made = makeNode<T>("list", 0, 0, 200, 200);
    made->setScrollbarV(true);
    return made;
  }

  widgettest::TextureScope textures;
  uitreetest::ManagerScope manager;
  LogCapture log;
};

TEST(FrameRecords, ClassShapes) {
  const std::vector<FieldShape> shapes = {
      {&qenUIFrame::getClassMetaSafe,
       "qenUIFrame",
       "qenUIObject",
       false,
       {refField("_clipRegion", "qenUIClipRegion", "construct counted"),
        refField("_scrollbarH", "qenUIScrollbar", "counted"), refField("_scrollbarV", "qenUIScrollbar", "counted"),
        "_scrollbarOffsetX:igIntMetaField =0", "_scrollbarOffsetY:igIntMetaField =0",
        "_scrollbarSizeOffsetX:igIntMetaField =0", "_scrollbarSizeOffsetY:igIntMetaField =0",
        "_clipOffsetTop:igIntMetaField =0", "_clipOffsetBottom:igIntMetaField =0", "_clipOffsetLeft:igIntMetaField =0",
        "_clipOffsetRight:igIntMetaField =0", "_includeInvisible:igBoolMetaField =true",
        "_lockScrollAreas:igBoolMetaField =false"},
       {}},
      {&qenUIDragScrollFrame::getClassMetaSafe,
       "qenUIDragScrollFrame",
       "qenUIFrame",
       false,
       {"_scrollSpeed:igFloatMetaField =1", "_lastX:igIntMetaField =0", "_lastY:igIntMetaField =0",
        "_dragging:igBoolMetaField =false"},
       {}},
      {&qenUIEditScrollFrame::getClassMetaSafe, "qenUIEditScrollFrame", "qenUIFrame", false, {}, {}},
  };
  for (const FieldShape& shape : shapes) expectFieldShape(shape);
}

TEST_F(Frames, ChildrenLiveUnderTheClipRegionsScrollTransform) {
  auto list = frame();
  qenUIClipRegion* clip = list->getClipRegion();
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->getParent(), list.get());
  EXPECT_EQ(clip->getColor(), 0u);
  EXPECT_TRUE(clip->getChildNotificationPassthrough());
  EXPECT_STREQ(clip->getName(), "list_clipRegion");
  EXPECT_STREQ(list->getContent()->getName(), "list_scrollTransform");
  EXPECT_EQ(list->getScrollbarV()->getParent(), list.get());
  EXPECT_EQ(list->getScrollbarV()->getZOrder(), 1);
  EXPECT_EQ(list->getChildCount(), 0);

  auto a = makeNode("a", 0, 0, 50, 20, list.get());
  auto b = makeNode("b", 0, 20, 50, 20, list.get());
  EXPECT_EQ(a->getParent(), list->getContent());
  EXPECT_EQ(list->getChildCount(), 2);
  EXPECT_EQ(list->getChild(1), b.get());
  EXPECT_EQ(list->findChild("b"), b.get());
  EXPECT_EQ(list->removeChild(a), 0);
  EXPECT_EQ(list->removeChild(a), -1);
  EXPECT_EQ(list->getChildCount(), 1);

  // Turning a bar on twice makes one bar; off drops it.
  qenUIScrollbar* bar = list->getScrollbarV();
  list->setScrollbarV(true);
  EXPECT_EQ(list->getScrollbarV(), bar);
  list->setScrollbarV(false);
  EXPECT_EQ(list->getScrollbarV(), nullptr);
  EXPECT_EQ(list->getIndexForChild(bar), -1);

  list->setColor(0xFF112233u);
  list->setScrollbarH(true);
  list->setColor(0xFF445566u);
  EXPECT_EQ(list->getScrollbarH()->getColor(), 0xFF445566u);
}

TEST_F(Frames, TheScrollRangesFollowTheContentAndTheView) {
  struct Case {
    const char* what;
    int32_t contentW, contentH;
    bool horizontalBar;
    int32_t top, bottom;  // clip offsets
    int32_t rangeH, rangeV;
  };
  const Case cases[] = {
      {"smaller than the view", 100, 100, true, 0, 0, 0, 0},
      {"taller than the view", 100, 500, false, 0, 0, 0, 300},
      {"taller, with a horizontal bar", 100, 500, true, 0, 0, 0, 310},
      {"wider than the view", 400, 100, true, 0, 0, 212, 0},
      {"taller, with a bottom inset", 100, 500, false, 0, 30, 0, 330},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto list = makeNode<qenUIFrame>("list", 0, 0, 200, 200);
    list->setClipOffsetTop(c.top);
    list->setClipOffsetBottom(c.bottom);
    list->setScrollbarV(true);
    if (c.horizontalBar) list->setScrollbarH(true);
    makeNode("content", 0, 0, c.contentW, c.contentH, list.get());
    EXPECT_EQ(list->getScrollRangeV(), c.rangeV);
    EXPECT_EQ(list->getScrollRangeH(), c.rangeH);
    // The bars keep their visibility; the frame never hides one.
    EXPECT_TRUE(list->getScrollbarV()->getState(VISIBLE));
    if (c.horizontalBar) EXPECT_TRUE(list->getScrollbarH()->getState(VISIBLE));
  }

  // Placement: the vertical bar right of the clip, the horizontal one below it.
  auto list = makeNode<qenUIFrame>("list", 0, 0, 200, 200);
  list->setScrollbarV(true);
  list->setScrollbarH(true);
  qenUIScrollbar* v = list->getScrollbarV();
  qenUIScrollbar* h = list->getScrollbarH();
  EXPECT_EQ(list->getClipWidth(), 188);
  EXPECT_EQ(list->getClipHeight(), 190);
  EXPECT_FALSE(v->getHorizontal());
  EXPECT_TRUE(h->getHorizontal());
  EXPECT_EQ(v->getX(), 188);
  EXPECT_EQ(v->getY(), 0);
  EXPECT_EQ(v->getHeight(), 200);
  EXPECT_EQ(h->getX(), 0);
  EXPECT_EQ(h->getY(), 190);
  EXPECT_EQ(h->getWidth(), 188);
  EXPECT_EQ(list->getClipRegion()->getWidth(), 188);
  EXPECT_EQ(list->getClipRegion()->getHeight(), 190);
}

TEST_F(Frames, TheBarScrollsTheContentAndShrinkingKeepsAsMuchOfThePlaceAsItCan) {
  auto list = frame();
  listen(list);
  auto content = makeNode("content", 0, 0, 100, 500, list.get());
  qenUIScrollbar* bar = list->getScrollbarV();
  g_frameTestNotifications.clear();
  bar->setScrollPos(250);
  EXPECT_EQ(list->getScrollY(), -250);
  EXPECT_EQ(list->getScrollPosV(), 250);
  EXPECT_EQ(list->getContent()->getY(), -250);
  EXPECT_NE(std::find(g_frameTestNotifications.begin(), g_frameTestNotifications.end(), "scroll from list"),
            g_frameTestNotifications.end());

  content->resize(100, 300);  // range 100
  EXPECT_EQ(list->getScrollRangeV(), 100);
  EXPECT_EQ(list->getScrollPosV(), 100);
  EXPECT_EQ(list->getScrollY(), -100);

  content->resize(100, 150);  // range 0: back to the start
  EXPECT_EQ(list->getScrollRangeV(), 0);
  EXPECT_EQ(list->getScrollY(), 0);
  EXPECT_FALSE(bar->getThumb()->getState(VISIBLE));

  content->resize(100, 1000);
  list->scrollToEnd(false);
  EXPECT_EQ(list->getScrollY(), -800);
  list->setScrollPos(30, false);
  EXPECT_EQ(list->getScrollY(), -30);
  bar->setState(VISIBLE, false);  // a hidden bar is not asked
  list->setScrollPos(60, false);
  EXPECT_EQ(list->getScrollY(), -30);
}

TEST_F(Frames, IntoViewScrollsTheLeastWithTheTopWinning) {
  struct Case {
    int32_t offset;
    int32_t top, bottom;
    int32_t expected;
  };
  const Case cases[] = {
      {100, 50, 80, 50},     // above the view
      {0, 350, 420, 220},    // below the view
      {100, 120, 250, 100},  // already in view
      {100, 50, 500, 50},    // taller than the view, starting above it
      {0, 50, 500, 50},      // taller than the view, starting in it: its top stays in view
      {100, -20, 10, 0},     // never before the start
      {0, 0, 200, 0},        // exactly the view
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.top) + ".." + std::to_string(c.bottom) + " from " + std::to_string(c.offset));
    auto list = frame();
    makeNode("content", 0, 0, 100, 1000, list.get());
    list->scrollTo(0, -c.offset, true);
    list->scrollVertIntoView(c.top, c.bottom, true);
    EXPECT_EQ(list->getScrollY(), -c.expected);
    EXPECT_EQ(list->getScrollPosV(), c.expected);
  }

  // Sideways, keeping the vertical place.
  auto wide = frame();
  wide->setScrollbarH(true);
  makeNode("content", 0, 0, 1000, 1000, wide.get());
  wide->scrollTo(0, -40, true);
  wide->scrollHorizIntoView(300, 350, false);
  EXPECT_EQ(wide->getScrollX(), -(350 - 188));
  EXPECT_EQ(wide->getScrollY(), -40);
  EXPECT_EQ(wide->getScrollPosH(), 0);  // the bars were left alone
}

// A table of rows added one by one: locked, the bars stay; unlocked, one recalculation sets them.
TEST_F(Frames, RecalculationWaitsWhileTheScrollAreasAreLocked) {
  auto list = frame();
  list->lockScrollAreas();
  for (int32_t row = 0; row < 25; ++row)
    makeNode(("row" + std::to_string(row)).c_str(), 0, row * 20, 150, 20, list.get());
  EXPECT_EQ(list->getScrollRangeV(), 0);
  EXPECT_TRUE(list->getLockScrollAreas());
  list->unlockScrollAreas();
  EXPECT_FALSE(list->getLockScrollAreas());
  EXPECT_EQ(list->getScrollRangeV(), 300);

  // Row 20 (y 400..420) brought into view from the top, then row 2 from there.
  list->scrollVertIntoView(400, 420, true);
  EXPECT_EQ(list->getScrollPosV(), 220);
  list->scrollVertIntoView(40, 60, true);
  EXPECT_EQ(list->getScrollPosV(), 40);

  // The lock from a child's side goes to its frame.
  qenUIObject* row = list->getChild(3);
  row->lockFrameScrollAreas();
  EXPECT_TRUE(list->getLockScrollAreas());
  row->unlockFrameScrollAreas();
  EXPECT_FALSE(list->getLockScrollAreas());

  // Hidden rows count unless the frame leaves them out.
  list->getChild(24)->setState(VISIBLE, false);
  list->setIncludeInvisible(false);
  list->recalcScrollAreas();
  EXPECT_EQ(list->getScrollRangeV(), 280);
}

TEST_F(Frames, TheWheelStepsTheVerticalBarUnlessAHandlerTookIt) {
  auto list = frame();
  makeNode("content", 0, 0, 100, 500, list.get());
  list->getScrollbarV()->setScrollButtonAmount(20);
  list->getScrollbarV()->setScrollPos(100);
  EXPECT_FALSE(list->onMouseWheel(1, 0));
  EXPECT_EQ(list->getScrollPosV(), 80);
  EXPECT_FALSE(list->onMouseWheel(-3, 0));
  EXPECT_EQ(list->getScrollPosV(), 140);
  EXPECT_EQ(list->getScrollY(), -140);

  auto bare = makeNode<qenUIFrame>("bare", 0, 0, 100, 100);
  EXPECT_TRUE(bare->onMouseWheel(1, 0));
}

TEST_F(Frames, ADoubleClickOnTheFramesOwnBarStopsAtTheFrame) {
  auto window = makeNode("window", 0, 0, 400, 400);
  listen(window);
  auto list = frame();
  window->addChild(list, -1);
  auto row = makeNode("row", 0, 0, 100, 20, list.get());
  g_frameTestNotifications.clear();
  list->getScrollbarV()->getUpButton()->onLButtonDblClk(1, 1);
  list->getScrollbarV()->onLButtonDblClk(1, 100);
  EXPECT_TRUE(g_frameTestNotifications.empty());
  row->onLButtonDblClk(1, 1);
  EXPECT_EQ(g_frameTestNotifications, (std::vector<std::string>{"double click from row"}));
}

TEST_F(Frames, HitTestsFindTheBarsAndTheScrolledChildren) {
  auto list = frame();
  makeNode("content", 0, 0, 150, 500, list.get());
  auto row = makeNode("row", 10, 300, 100, 20, list.get());
  qenUIObject* found = list->findObject(195, 100);
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(found->isAnyChildOf(list->getScrollbarV()));
  EXPECT_NE(list->findObject(50, 310), row.get());  // scrolled out of the view
  list->getScrollbarV()->setScrollPos(250);         // row now at 50..70
  EXPECT_EQ(list->findObject(50, 60), row.get());
}

TEST_F(Frames, DragScrollingFollowsTheMouseWithinTheContentsOverhang) {
  auto view = makeNode<qenUIDragScrollFrame>("map", 0, 0, 200, 200);
  makeNode("chart", 0, 0, 400, 500, view.get());
  EXPECT_TRUE(view->onMouseMove(10, 10));  // not dragging: the node's own handling
  EXPECT_FALSE(view->onMButtonDown(100, 100));
  EXPECT_TRUE(view->getDragging());
  EXPECT_EQ(manager->getInputThief(), view.get());
  struct Step {
    int32_t x, y;
    int32_t scrollX, scrollY;
  };
  const Step steps[] = {
      {150, 150, 0, 0},          // never right of or below the start
      {100, 60, -50, -90},       // the content moves with the mouse
      {-600, -600, -200, -300},  // never past the overhang
      {-550, -600, -150, -300},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.x) + "," + std::to_string(step.y));
    EXPECT_FALSE(view->onMouseMove(step.x, step.y));
    EXPECT_EQ(view->getScrollX(), step.scrollX);
    EXPECT_EQ(view->getScrollY(), step.scrollY);
  }
  EXPECT_FALSE(view->onMButtonUp(0, 0));
  EXPECT_FALSE(view->getDragging());
  EXPECT_EQ(manager->getInputThief(), nullptr);
  EXPECT_TRUE(view->onMouseMove(300, 300));
  EXPECT_EQ(view->getScrollX(), -150);

  // Half speed; a step under one content pixel moves nothing; losing the focus ends the drag.
  view->setScrollSpeed(0.5f);
  view->onMButtonDown(0, 0);
  view->onMouseMove(1, 1);
  EXPECT_EQ(view->getScrollX(), -150);
  view->onMouseMove(41, 1);
  EXPECT_EQ(view->getScrollX(), -130);
  EXPECT_FALSE(view->onLoseFocus());
  EXPECT_FALSE(view->getDragging());
  EXPECT_EQ(manager->getInputThief(), nullptr);

  // Content smaller than the view cannot be dragged anywhere.
  auto small = makeNode<qenUIDragScrollFrame>("small", 0, 0, 200, 200);
  makeNode("dot", 0, 0, 50, 50, small.get());
  small->onMButtonDown(100, 100);
  small->onMouseMove(0, 0);
  EXPECT_EQ(small->getScrollX(), 0);
  EXPECT_EQ(small->getScrollY(), 0);
  small->onMButtonUp(0, 0);
}

TEST_F(Frames, AnEditsFramePassesPressesInsideItsClipRegionToTheEdit) {
  auto scroller = frame<qenUIEditScrollFrame>();
  scroller->setClipOffsetTop(20);
  scroller->recalcScrollAreas();
  auto edit = makeNode<qenUIEdit>("chat", 0, 0, 150, 40, scroller.get());
  edit->setHandler(igSmartPointer<qenUIFrameTestPressHandler>(qenUIFrameTestPressHandler::_instantiateRef()).get());
  EXPECT_FALSE(scroller->onLButtonDown(50, 150));  // below the edit, inside the clip
  EXPECT_EQ(g_frameTestNotifications, (std::vector<std::string>{"press on chat"}));
  g_frameTestNotifications.clear();
  scroller->onLButtonDown(50, 10);  // above the clip region: the frame's own press
  EXPECT_TRUE(g_frameTestNotifications.empty());
}

TEST_F(Frames, AnEditsFrameKeepsTheCaretInView) {
  fontTestSupport::FontManagerScope fonts;
  igSmartPointer<qenFont> font = fontTestSupport::fixedStepFont("fixed10");
  auto scroller = frame<qenUIEditScrollFrame>();
  auto edit = makeNode<qenUIEdit>("chat", 0, 0, 150, 600, scroller.get());
  edit->setFontObject(font.get());
  edit->setMultiline(true);
  std::u16string lines;
  for (int i = 0; i < 30; ++i) lines += u"line\n";
  edit->setNonlocalizedText(fontTestSupport::w(lines.c_str()));
  scroller->recalcScrollAreas();
  ASSERT_TRUE(qenUIObjectManager::setFocus(edit.get(), false, false));
  EXPECT_EQ(scroller->getScrollY(), 0);
  for (int i = 0; i < 20; ++i) edit->onKey(40, uiKeyFlags::kVirtualKey | 1u);  // Down
  const int32_t top = edit->getCaret()->getY() - edit->getMarginVert();
  ASSERT_GT(top, scroller->getClipHeight()) << "the caret left the first screen";
  // The caret's line is inside the visible band of the content.
  const int32_t shown = -scroller->getScrollY();
  EXPECT_LE(shown, top);
  EXPECT_GE(shown + scroller->getClipHeight(), top + int32_t(font->getHeight()));
  qenUIObjectManager::setFocus(nullptr, false, true);
}

}  // namespace framesTest
