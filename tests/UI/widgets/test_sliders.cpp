#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/tree/qenUIHandler.h"
#include "UI/widgets/qenUIButton.h"
#include "UI/widgets/qenUISlider.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/UI/widgets/WidgetTestSupport.h"
#include "tests/support/FieldShape.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {

// The scroll notifications the slider under test reported.
int g_sliderTestScrolls = 0;

class qenUISliderTestHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUISliderTestHandler, qenUIHandler)

 public:
  bool controlNotification(qenUIObject* /*owner*/, qenUIObject* /*source*/, UI_NOTIFICATION_TYPES type) override {
    if (type == UI_NOTIFICATION_SCROLL) ++g_sliderTestScrolls;
    return false;
  }
};
IG_IMPLEMENT_CLASS(qenUISliderTestHandler, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUISliderTestHandler)

}  // namespace Zez::Qen

using namespace Zez::Qen;
using Zez::igSmartPointer;

namespace slidersTest {

using uitreetest::makeNode;

// The thumb is 10 x 10 and the step buttons 12 x 15, so a vertical slider 20 x 110 has a travel
// of 100 pixels and a vertical scrollbar 130 tall one of 90.
class Sliders : public ::testing::Test {
 protected:
  void SetUp() override {
    g_sliderTestScrolls = 0;
    textures.addScrollImages();
    manager->createDragInfos();
  }
  void TearDown() override { manager->endUIDrag(); }

  // Reports its scroll notifications to g_sliderTestScrolls.
  template <class T>
  igSmartPointer<T> listened(igSmartPointer<T> slider) {
    slider->setHandler(igSmartPointer<qenUISliderTestHandler>(qenUISliderTestHandler::_instantiateRef()).get());
    g_sliderTestScrolls = 0;
    return slider;
  }
  igSmartPointer<qenUISlider> vertical() { return listened(makeNode<qenUISlider>("slider", 0, 0, 20, 110)); }
  igSmartPointer<qenUIScrollbar> bar() { return listened(makeNode<qenUIScrollbar>("bar", 0, 0, 0, 130)); }

  // The UI manager agrees to the next UI drag.
  void allowDrag() {
    manager->setLastClick(1, 10, 10);
    manager->startMouseDrag(1, 30, 10);
    manager->_checkUIDragMouseX = 30;
    manager->_checkUIDragMouseY = 10;
  }

  widgettest::TextureScope textures;
  uitreetest::ManagerScope manager;
  LogCapture log;
};

TEST(SliderRecords, ClassShapes) {
  const std::vector<FieldShape> shapes = {
      {&qenUISlider::getClassMetaSafe,
       "qenUISlider",
       "qenUIObject",
       false,
       {refField("_thumb", "qenUIObject", "construct counted"), "_thumbDragX:igIntMetaField =-1",
        "_thumbDragY:igIntMetaField =-1", "_thumbXstartOfDrag:igIntMetaField =-1",
        "_thumbYstartOfDrag:igIntMetaField =-1", "_scrollPos:igIntMetaField =0", "_horizontal:igBoolMetaField =false",
        "_range:igIntMetaField =100", "_fakeThumbWidth:igIntMetaField =-1", "_fakeThumbHeight:igIntMetaField =-1",
        "_deadSpace:igIntMetaField =0", "_margin:igIntMetaField =6",
        refField("_childVisibleMargin", "qenUIObject", "construct counted")},
       {}},
      {&qenUIArcSlider::getClassMetaSafe,
       "qenUIArcSlider",
       "qenUISlider",
       false,
       {"_arcStartDeg:igFloatMetaField =180", "_arcEndDeg:igFloatMetaField =0", "_arcCenterX:igFloatMetaField =0",
        "_arcCenterY:igFloatMetaField =0", "_arcRadius:igFloatMetaField =0"},
       {"_horizontal:igBoolMetaField =true"}},
      {&qenUIScrollbar::getClassMetaSafe,
       "qenUIScrollbar",
       "qenUISlider",
       false,
       {refField("_upButton", "qenUIButton", "construct counted"),
        refField("_downButton", "qenUIButton", "construct counted"), "_pageAmount:igIntMetaField =10",
        "_scrollButtonAmount:igIntMetaField =1"},
       {}},
      {&qenUIScrollMessage::getClassMetaSafe,
       "qenUIScrollMessage",
       "qenUIAction",
       false,
       {"_direction:igCharMetaField =0", refField("_scrollbar", "qenUIScrollbar", "transient")},
       {}},
  };
  for (const FieldShape& shape : shapes) expectFieldShape(shape);
}

TEST_F(Sliders, AFreshSliderHasItsThumbAtTheStartAndItsMarginOutlineHidden) {
  auto slider = vertical();
  qenUIObject* thumb = slider->getThumb();
  ASSERT_NE(thumb, nullptr);
  EXPECT_EQ(slider->getIndexForChild(thumb), 0);
  EXPECT_STREQ(thumb->getImageName(), "SCROLL_THUMB");
  EXPECT_EQ(thumb->getX(), 5);  // centred across the track
  EXPECT_EQ(thumb->getY(), 0);
  EXPECT_FALSE(slider->getHorizontal());
  EXPECT_FALSE(slider->isDragging());
  qenUIObject* margin = slider->getChildVisibleMargin();
  EXPECT_EQ(slider->getIndexForChild(margin), 1);
  EXPECT_FALSE(margin->getState(VISIBLE));

  slider->showMargins();  // 6 widths of 20 on every side
  EXPECT_TRUE(margin->getState(VISIBLE));
  EXPECT_EQ(margin->getX(), -120);
  EXPECT_EQ(margin->getY(), -120);
  EXPECT_EQ(margin->getWidth(), 260);
  EXPECT_EQ(margin->getHeight(), 350);
}

TEST_F(Sliders, ScrollingStopsAtTheEndsOfTheRangeAndAlwaysNotifies) {
  struct Case {
    int32_t from;
    int32_t delta;
    int32_t change;
    int32_t to;
  };
  const Case cases[] = {{98, 5, 2, 100},  {3, -5, -3, 0},   {50, 0, 0, 50},           {0, -1, 0, 0},
                        {10, 40, 40, 50}, {100, 1, 0, 100}, {50, INT32_MAX, 50, 100}, {50, -INT32_MAX, -50, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.delta));
    auto slider = vertical();
    slider->setScrollPosNoNotify(c.from);
    EXPECT_EQ(g_sliderTestScrolls, 0);
    EXPECT_EQ(slider->scroll(c.delta), c.change);
    EXPECT_EQ(slider->getScrollPos(), c.to);
    EXPECT_EQ(slider->getThumb()->getY(), c.to);  // one pixel a step on a travel of 100
    EXPECT_EQ(g_sliderTestScrolls, 1);
    EXPECT_EQ(slider->scrollNoNotify(-c.delta), slider->getScrollPos() - c.to);
    EXPECT_EQ(g_sliderTestScrolls, 1);
  }
}

TEST_F(Sliders, ThumbPositionsAreClampedToTheRangeAndFollowTheDeadSpace) {
  auto slider = vertical();
  slider->setDeadSpace(5);  // the travel shrinks to 90 and starts at 5
  EXPECT_TRUE(slider->setThumbPos(110));
  EXPECT_EQ(slider->getScrollPos(), 100);
  EXPECT_EQ(slider->getThumb()->getY(), 95);
  slider->setThumbPos(50);
  EXPECT_EQ(slider->getThumb()->getY(), 50);

  // Without a range the thumb sits at the start of its travel.
  slider->setRange(0);
  slider->setThumbPos(30);
  EXPECT_EQ(slider->getScrollPos(), 0);
  EXPECT_EQ(slider->getThumb()->getY(), 5);
}

TEST_F(Sliders, ANegativeRangeScrollsToZeroOnceAndHidesTheThumbUntilARangeComesBack) {
  auto slider = vertical();
  slider->setScrollPosNoNotify(40);
  slider->setRange(-5);
  EXPECT_EQ(slider->getRange(), 0);
  EXPECT_EQ(slider->getScrollPos(), 0);
  EXPECT_EQ(g_sliderTestScrolls, 1);
  EXPECT_FALSE(slider->getThumb()->getState(VISIBLE));
  const int32_t thumbY = slider->getThumb()->getY();

  slider->setRange(50);
  EXPECT_TRUE(slider->getThumb()->getState(VISIBLE));
  EXPECT_EQ(slider->getScrollPos(), 0);
  EXPECT_EQ(slider->getThumb()->getY(), thumbY);
  EXPECT_EQ(g_sliderTestScrolls, 1);

  // A smaller range leaves the value as it is until the next scroll.
  slider->setRange(100);
  slider->setScrollPosNoNotify(80);
  slider->setRange(50);
  EXPECT_EQ(slider->getScrollPos(), 80);
  EXPECT_EQ(slider->scroll(0), -30);
}

TEST_F(Sliders, TheThumbHitTestUsesTheFakeRectangleWithItsEdgesInside) {
  auto slider = vertical();
  slider->setScrollPosNoNotify(50);  // thumb at (5, 50), 10 x 10
  EXPECT_TRUE(slider->pointInThumb(10, 55));
  EXPECT_FALSE(slider->pointInThumb(5, 50));  // the thumb's own test leaves its top-left edge out

  slider->setFakeThumbWidth(20);  // centred on the thumb: x 0..20, y 45..65
  slider->setFakeThumbHeight(20);
  struct Case {
    int32_t x, y;
    bool inside;
  };
  const Case cases[] = {{0, 45, true},   {20, 65, true},  {10, 55, true}, {-1, 55, false},
                        {21, 55, false}, {10, 44, false}, {10, 66, false}};
  for (const Case& c : cases) EXPECT_EQ(slider->pointInThumb(c.x, c.y), c.inside) << c.x << "," << c.y;

  // Only one of the two set: the thumb's own test.
  slider->setFakeThumbHeight(-1);
  EXPECT_FALSE(slider->pointInThumb(0, 45));

  slider->getThumb()->setState(VISIBLE, false);
  EXPECT_FALSE(slider->pointInThumb(10, 55));
}

TEST_F(Sliders, AClickOnTheTrackJumpsToThePointUnlessDisabledOrDragging) {
  auto slider = listened(makeNode<qenUISlider>("h", 0, 0, 110, 20));
  ASSERT_TRUE(slider->getHorizontal());
  slider->onLButtonDown(60, 10);
  EXPECT_EQ(slider->getScrollPos(), 60);
  EXPECT_EQ(slider->getThumb()->getX(), 60);
  EXPECT_EQ(slider->getThumb()->getY(), 5);

  slider->onLButtonDown(64, 10);  // on the thumb: no jump
  EXPECT_EQ(slider->getScrollPos(), 60);

  slider->setState(ENABLED, false);
  slider->onLButtonDown(20, 10);
  EXPECT_EQ(slider->getScrollPos(), 60);

  // A slider no longer than its thumb has no travel: a click cannot divide by it.
  auto stub = makeNode<qenUISlider>("stub", 0, 0, 10, 5);
  stub->onLButtonDown(0, 2);
  stub->onLButtonDown(12, 2);
  EXPECT_GE(stub->getScrollPos(), 0);
  EXPECT_LE(stub->getScrollPos(), stub->getRange());
}

TEST_F(Sliders, ADragStartsOnlyWithTheManagersConsentAndSnapsBackPastTheMargin) {
  auto slider = vertical();
  // No press to drag from: refused.
  EXPECT_TRUE(slider->onCheckDrag(8, 3));
  EXPECT_FALSE(slider->isDragging());

  allowDrag();
  EXPECT_TRUE(slider->onCheckDrag(60, 60)) << "not on the thumb";
  EXPECT_FALSE(slider->isDragging());
  slider->setState(ENABLED, false);
  EXPECT_TRUE(slider->onCheckDrag(8, 3));
  slider->setState(ENABLED, true);

  EXPECT_FALSE(slider->onCheckDrag(8, 3));
  EXPECT_TRUE(slider->isDragging());
  EXPECT_TRUE(manager->getUIDragging());
  EXPECT_EQ(manager->getInputThief(), slider.get());

  // The tolerance is 6 widths of 20 on each side; the drag offset 3 is kept.
  struct Step {
    int32_t x, y;
    int32_t value;
  };
  const Step steps[] = {{8, 53, 50},   {140, 63, 60}, {141, 63, 0},  {8, 93, 90},   {8, -120, 0},
                        {8, 230, 100}, {8, 231, 0},   {-121, 40, 0}, {-120, 40, 37}};
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.x) + "," + std::to_string(step.y));
    EXPECT_FALSE(slider->onMouseMove(step.x, step.y));
    EXPECT_EQ(slider->getScrollPos(), step.value);
  }

  // While dragging a click on the track does not jump.
  slider->onLButtonDown(8, 100);
  EXPECT_EQ(slider->getScrollPos(), 37);

  EXPECT_FALSE(slider->onEndDrag(8, 40));
  EXPECT_FALSE(slider->isDragging());
  EXPECT_FALSE(manager->getUIDragging());
  EXPECT_EQ(manager->getInputThief(), nullptr);
  EXPECT_TRUE(slider->onMouseMove(8, 80));
  EXPECT_EQ(slider->getScrollPos(), 37);
  EXPECT_TRUE(slider->onEndDrag(8, 40));
}

TEST_F(Sliders, AGripAtTheThumbsCornerStillReadsAsADrag) {
  auto slider = vertical();
  slider->setScrollPosNoNotify(50);  // thumb at (5, 50)
  slider->setFakeThumbWidth(20);
  slider->setFakeThumbHeight(20);
  allowDrag();
  ASSERT_FALSE(slider->onCheckDrag(4, 49));  // one up and left of the thumb's corner
  EXPECT_TRUE(slider->isDragging());
  EXPECT_EQ(slider->_thumbDragX, 0);
  EXPECT_EQ(slider->_thumbDragY, -1);
}

TEST_F(Sliders, TheArcThumbRunsOverTheTopAndTurnsToFollowTheArc) {
  auto arc = makeNode<qenUIArcSlider>("arc", 0, 0, 110, 20);  // a travel of 100
  ASSERT_TRUE(arc->getHorizontal());
  arc->setArcCenterX(50.0f);
  arc->setArcCenterY(60.0f);
  arc->setArcRadius(40.0f);
  struct Case {
    int32_t value;
    int32_t x, y;
    float turn;  // radians
  };
  const float halfPi = 1.57079637f;
  const Case cases[] = {{0, 10, 60, -halfPi}, {50, 50, 20, 0.0f}, {100, 90, 60, halfPi}, {25, 30, 25, -0.5235988f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    arc->setScrollPosNoNotify(c.value);
    EXPECT_EQ(arc->getThumb()->getX(), c.x);
    EXPECT_EQ(arc->getThumb()->getY(), c.y);
    float rx = 0, ry = 0, rz = 0;
    arc->getThumb()->getAppearance()->getRotations(rx, ry, rz);
    EXPECT_NEAR(rz, c.turn, 1e-4);
  }

  // The arc's end angles bound the thumb.
  arc->setArcStartDeg(150.0f);
  arc->setArcEndDeg(30.0f);
  arc->setScrollPosNoNotify(0);
  EXPECT_EQ(arc->getThumb()->getX(), 15);
  EXPECT_EQ(arc->getThumb()->getY(), 40);
  arc->setScrollPosNoNotify(100);
  EXPECT_EQ(arc->getThumb()->getX(), 85);
  EXPECT_EQ(arc->getThumb()->getY(), 40);

  // A pixel past the travel stops at an end instead of leaving the arc.
  arc->setArcStartDeg(180.0f);
  arc->setArcEndDeg(0.0f);
  EXPECT_TRUE(arc->setThumb(250));
  EXPECT_EQ(arc->getThumb()->getX(), 90);
  EXPECT_EQ(arc->getThumb()->getY(), 60);
}

TEST_F(Sliders, AFreshScrollbarIsAVerticalBarWithStepButtonsAtItsEnds) {
  auto scrollbar = makeNode<qenUIScrollbar>("bar", 0, 0, 0, 100);
  EXPECT_FALSE(scrollbar->getHorizontal());
  EXPECT_EQ(scrollbar->getWidth(), 12);  // the down button's
  EXPECT_EQ(scrollbar->getHeight(), 100);
  EXPECT_EQ(scrollbar->getColor(), 0xFF000000u);
  qenUIButton* up = scrollbar->getUpButton();
  qenUIButton* down = scrollbar->getDownButton();
  EXPECT_STREQ(up->getImageName(), "SCROLL_UP");
  EXPECT_STREQ(down->getImageName(), "SCROLL_DOWN");
  EXPECT_EQ(down->getY(), 85);
  EXPECT_TRUE(up->getRepeat());
  auto* upAction = qenUIScrollMessage::dynamicCast(up->getAction());
  auto* downAction = qenUIScrollMessage::dynamicCast(down->getAction());
  ASSERT_NE(upAction, nullptr);
  ASSERT_NE(downAction, nullptr);
  EXPECT_EQ(upAction->getDirection(), -1);
  EXPECT_EQ(downAction->getDirection(), 1);
  EXPECT_EQ(upAction->getScrollbar(), scrollbar.get());
  EXPECT_EQ(scrollbar->getThumb()->getY(), 15);  // the travel starts below the up button

  // Wider than tall: horizontal, as tall as the thumb.
  scrollbar->resize(200, 3);
  EXPECT_TRUE(scrollbar->getHorizontal());
  EXPECT_EQ(scrollbar->getHeight(), 10);
  EXPECT_EQ(down->getX(), 188);
  EXPECT_EQ(down->getY(), 0);
  EXPECT_EQ(scrollbar->getThumb()->getX(), 12);
}

TEST_F(Sliders, TrackClicksBesideTheThumbPageAndTheButtonsStep) {
  auto scrollbar = bar();  // travel 90 from y 15
  scrollbar->setScrollPosNoNotify(50);
  ASSERT_EQ(scrollbar->getThumb()->getY(), 60);
  struct Case {
    int32_t from;
    int32_t y;
    int32_t to;
  };
  const Case cases[] = {{50, 59, 40}, {50, 60, 60}, {50, 120, 60}, {5, 10, 0}, {95, 125, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " at " + std::to_string(c.y));
    scrollbar->setScrollPosNoNotify(c.from);
    scrollbar->nonThumbMouseDown(5, c.y);
    EXPECT_EQ(scrollbar->getScrollPos(), c.to);
  }

  // Through the press: on the thumb nothing pages; beside it the page applies even when disabled.
  scrollbar->setScrollPosNoNotify(50);
  scrollbar->onLButtonDown(6, 65);
  EXPECT_EQ(scrollbar->getScrollPos(), 50);
  scrollbar->setState(ENABLED, false);
  scrollbar->onLButtonDown(6, 100);
  EXPECT_EQ(scrollbar->getScrollPos(), 60);
  scrollbar->setState(ENABLED, true);

  scrollbar->setScrollButtonAmount(3);
  g_sliderTestScrolls = 0;
  scrollbar->getDownButton()->onClick(0);
  EXPECT_EQ(scrollbar->getScrollPos(), 63);
  scrollbar->getUpButton()->onClick(0);
  scrollbar->getUpButton()->onClick(0);
  EXPECT_EQ(scrollbar->getScrollPos(), 57);
  EXPECT_EQ(g_sliderTestScrolls, 3);

  // The held amount is truncated; a message without its scrollbar does nothing.
  auto message = igSmartPointer<qenUIScrollMessage>(qenUIScrollMessage::_instantiateRef());
  message->setDirection(-1);
  message->setScrollbar(scrollbar.get());
  message->doIt(2.9f);
  EXPECT_EQ(scrollbar->getScrollPos(), 51);
  message->setScrollbar(nullptr);
  message->doIt(1.0f);
  EXPECT_EQ(scrollbar->getScrollPos(), 51);
}

TEST_F(Sliders, ADragOnAScrollbarCountsFromBelowTheUpButton) {
  auto scrollbar = bar();
  allowDrag();
  ASSERT_FALSE(scrollbar->onCheckDrag(6, 17));  // thumb at (1, 15): grip (5, 2)
  scrollbar->onMouseMove(6, 62);                // the thumb's top at 60: 45 of 90
  EXPECT_EQ(scrollbar->getScrollPos(), 50);
  scrollbar->onEndDrag(6, 62);
}

TEST_F(Sliders, ScrollImagesAreNamedAfterTheBaseName) {
  textures.addImage("PLAIN_UP", 14, 16);
  textures.addImage("PLAIN_DOWN", 14, 16);
  textures.addImage("PLAIN_THUMB", 14, 8);
  auto scrollbar = bar();
  EXPECT_TRUE(scrollbar->setScrollImages("plain"));
  EXPECT_EQ(scrollbar->getColor(), 0u);
  EXPECT_STREQ(scrollbar->getUpButton()->getImageName(), "PLAIN_UP");
  EXPECT_STREQ(scrollbar->getDownButton()->getImageName(), "PLAIN_DOWN");
  EXPECT_STREQ(scrollbar->getThumb()->getImageName(), "PLAIN_THUMB");
  EXPECT_TRUE(scrollbar->setScrollImages(nullptr));  // "_up", "_down", "_thumb": logged, not fatal
}

TEST_F(Sliders, AStepButtonThatOutlivesItsScrollbarDoesNothing) {
  igSmartPointer<qenUIButton> kept;
  {
    auto scrollbar = bar();
    kept = scrollbar->getDownButton();
    scrollbar->removeChild(kept);
  }
  auto* message = qenUIScrollMessage::dynamicCast(kept->getAction());
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->getScrollbar(), nullptr);
  kept->onClick(0);
}

}  // namespace slidersTest
