#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UI/core/qenLimitedLogSite.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/drawing/qenUIImageProgressBar.h"
#include "UI/drawing/qenUITextureInfo.h"
#include "UI/drawing/qenUITextureManager.h"
#include "UI/widgets/qenUIButton.h"
#include "UI/widgets/qenUIProgressBar.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/UI/widgets/WidgetTestSupport.h"
#include "tests/support/FieldShape.h"
#include "tests/support/LogCapture.h"

using namespace Zez::Qen;
using Zez::igSmartPointer;

namespace progressBarsTest {

using uitreetest::makeNode;
using DIRECTION = qenUIProgressBar::DIRECTION;

double g_now = 0.0;
double testClock() { return g_now; }

const char* kOutOfRange = "Progress bar bar given a value ";

// A bar of 100 x 80 at (0, 0) with `bars` children, each the bar's size; the clock reads g_now
// and the out-of-range log starts afresh (both put back after).
class ProgressBars : public ::testing::Test {
 protected:
  void SetUp() override {
    g_now = 10.0;
    qenUIProgressBar::setClock(&testClock);
    qenUIProgressBar::rangeLog().resetForTest();
  }
  void TearDown() override {
    qenUIProgressBar::setClock(nullptr);
    qenUIProgressBar::rangeLog().resetForTest();
  }

  igSmartPointer<qenUIProgressBar> makeBar(DIRECTION direction, int bars, bool cumulative = false) {
    auto bar = makeNode<qenUIProgressBar>("bar", 0, 0, 100, 80);
    bar->setDirection(direction);
    bar->setCumulative(cumulative);
    for (int i = 0; i < bars; ++i)
      makeNode<qenUIObject>(("fill" + std::to_string(i)).c_str(), 0, 0, 100, 80, bar.get());
    return bar;
  }
  static bool horizontal(DIRECTION d) { return d == qenUIProgressBar::RIGHT || d == qenUIProgressBar::LEFT; }
  // The child's scale and position along the bar's axis.
  static float scaleAlong(const qenUIProgressBar* bar, int index) {
    const qenUIAppearance* a = bar->getChild(index)->getAppearance();
    return horizontal(bar->getDirection()) ? a->getScaleX() : a->getScaleY();
  }
  static int positionAlong(const qenUIProgressBar* bar, int index) {
    const qenUIObject* child = bar->getChild(index);
    return horizontal(bar->getDirection()) ? child->getX() : child->getY();
  }

  uitreetest::ManagerScope manager;
  LogCapture log;
};

TEST(ProgressBarRecords, ClassShape) {
  expectFieldShape(
      {&qenUIProgressBar::getClassMetaSafe,
       "qenUIProgressBar",
       "qenUIObject",
       false,
       {"_direction:igEnumMetaField =RIGHT", "_cumulative:igBoolMetaField =false",
        refField("_values", "igFloatList", "construct counted"),
        refField("_ranges", "igFloatList", "construct counted"), refField("_transition", "qenUIObject", "counted"),
        "_transitionStartTime:igFloatMetaField =0", "_transitionStartPercent:igFloatMetaField =0"},
       {}});
  const igMetaEnum* directions = getDIRECTIONMetaEnum();
  ASSERT_NE(directions, nullptr);
  EXPECT_STREQ(directions->getEnumName(qenUIProgressBar::UP), "UP");
  EXPECT_STREQ(directions->getEnumName(qenUIProgressBar::DOWN), "DOWN");
}

// Each direction with a value inside, above and below the range: the bar is scaled to whole
// pixels and placed against the edge it fills from; values outside are held at the range's ends.
TEST_F(ProgressBars, ScalesAndPlacesTheBarInEachDirectionAndClampsBothEnds) {
  struct Row {
    DIRECTION direction;
    float value, range;
    float stored, scale;
    int position;
  };
  const Row rows[] = {
      {qenUIProgressBar::RIGHT, 25, 100, 25, 0.25f, 0}, {qenUIProgressBar::LEFT, 25, 100, 25, 0.25f, 75},
      {qenUIProgressBar::UP, 25, 100, 25, 0.25f, 60},   {qenUIProgressBar::DOWN, 25, 100, 25, 0.25f, 0},
      {qenUIProgressBar::RIGHT, 150, 100, 100, 1, 0},   {qenUIProgressBar::LEFT, 150, 100, 100, 1, 0},
      {qenUIProgressBar::UP, 150, 100, 100, 1, 0},      {qenUIProgressBar::DOWN, 150, 100, 100, 1, 0},
      {qenUIProgressBar::RIGHT, -20, 100, 0, 0, 0},     {qenUIProgressBar::LEFT, -20, 100, 0, 0, 100},
      {qenUIProgressBar::UP, -20, 100, 0, 0, 80},       {qenUIProgressBar::DOWN, -20, 100, 0, 0, 0},
      {qenUIProgressBar::RIGHT, 1, 3, 1, 0.33f, 0},  // 33 whole pixels of 100
      {qenUIProgressBar::RIGHT, 0, 0, 0, 0, 0},      // no range: empty
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "direction " << row.direction << ", " << row.value << " of " << row.range);
    auto bar = makeBar(row.direction, 1);
    bar->update(0, row.value, row.range, false);
    ASSERT_EQ(bar->getValues()->getCount(), 1);
    EXPECT_FLOAT_EQ(bar->getValues()->get(0), row.stored);
    EXPECT_FLOAT_EQ(bar->getRanges()->get(0), row.range);
    EXPECT_FLOAT_EQ(scaleAlong(bar.get(), 0), row.scale);
    EXPECT_EQ(positionAlong(bar.get(), 0), row.position);
    EXPECT_EQ(log.count(kOutOfRange), row.value == row.stored ? 0 : 1);
    EXPECT_FALSE(log.has("past the"));
    qenUIProgressBar::rangeLog().resetForTest();
    log.clear();
  }
}

TEST_F(ProgressBars, TheOutOfRangeMessageIsWrittenTwiceOverTheRun) {
  auto bar = makeBar(qenUIProgressBar::RIGHT, 1);
  bar->update(0, 150, 100, false);
  EXPECT_TRUE(log.contains("Progress bar bar given a value 150.000000 that is out of its range 100.000000."));
  EXPECT_FALSE(log.has("Count exceeded"));
  bar->update(0, -5, 100, false);
  EXPECT_TRUE(log.contains("Count exceeded, Ignoring all further logs of:"));
  EXPECT_TRUE(log.contains("Progress bar bar given a value -5.000000 that is out of its range 100.000000."));
  bar->update(0, 300, 100, false);
  EXPECT_EQ(log.count(kOutOfRange), 2);
  EXPECT_EQ(log.count(LogSevError), 3);
  EXPECT_FLOAT_EQ(bar->getValues()->get(0), 100);  // still clamped without a line
}

TEST_F(ProgressBars, IndexesWithoutABarChangeNothingAndValuesGrowWithZeros) {
  auto bar = makeBar(qenUIProgressBar::RIGHT, 3);
  bar->setTransitionColor(0xFF0000FFu);  // the overlay is a child but carries no value
  for (int index : {-1, 3, 4}) bar->update(index, 10, 100, false);
  EXPECT_EQ(bar->getValues()->getCount(), 0);
  EXPECT_EQ(bar->getTransition()->getWidth(), 0);

  bar->update(2, 40, 50, false);
  ASSERT_EQ(bar->getValues()->getCount(), 3);
  EXPECT_EQ(bar->getValues()->get(0), 0.0f);
  EXPECT_EQ(bar->getRanges()->get(1), 0.0f);
  EXPECT_FLOAT_EQ(bar->getValues()->get(2), 40);
  EXPECT_FLOAT_EQ(scaleAlong(bar.get(), 2), 0.8f);
}

// Stacked bars start at the previous bar's visible end, in each direction.
TEST_F(ProgressBars, CumulativeBarsFollowEachOther) {
  struct Row {
    DIRECTION direction;
    std::vector<int> positions;
  };
  const Row rows[] = {
      {qenUIProgressBar::RIGHT, {0, 30, 50}},
      {qenUIProgressBar::LEFT, {70, 50, 40}},
      {qenUIProgressBar::DOWN, {0, 24, 40}},
      {qenUIProgressBar::UP, {56, 40, 32}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "direction " << row.direction);
    auto bar = makeBar(row.direction, 3, true);
    const float values[] = {30, 20, 10};
    for (int i = 0; i < 3; ++i) bar->update(i, values[i], 100, false);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(positionAlong(bar.get(), i), row.positions[i]) << "bar " << i;
    EXPECT_FALSE(log.has("past the"));
    // Without stacking each bar starts at the edge.
    bar->setCumulative(false);
    bar->update(2, 10, 100, false);
    EXPECT_EQ(positionAlong(bar.get(), 2), row.positions[0] == 0 ? 0 : (horizontal(row.direction) ? 90 : 72));
  }
}

// A stacked bar pushed past an edge is logged and held inside; upward bars are not checked.
TEST_F(ProgressBars, StackedBarsPastAnEdgeAreHeldInside) {
  struct Row {
    DIRECTION direction;
    int firstAt;  // where the first bar is moved to before the second is updated
    const char* message;
    int position;
  };
  const Row rows[] = {
      {qenUIProgressBar::RIGHT, 50, "Attempting to push progress bar bar past the right edge.", 40},
      {qenUIProgressBar::RIGHT, -50, "Attempting to push progress bar bar past the left edge.", 0},
      {qenUIProgressBar::LEFT, 40, "Attempting to push progress bar bar past the left edge.", 0},
      {qenUIProgressBar::LEFT, 200, "Attempting to push progress bar bar past the right edge.", 40},
      {qenUIProgressBar::DOWN, 50, "Attempting to push progress bar bar past the bottom edge.", 32},
      {qenUIProgressBar::DOWN, -50, "Attempting to push progress bar bar past the top edge.", 0},
      {qenUIProgressBar::UP, 20, nullptr, -28},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "direction " << row.direction << ", first bar at " << row.firstAt);
    log.clear();
    auto bar = makeBar(row.direction, 2, true);
    bar->update(0, 10, 100, false);
    qenUIObject* first = bar->getChild(0);
    if (horizontal(row.direction))
      first->setPosition(row.firstAt, 0);
    else
      first->setPosition(0, row.firstAt);
    bar->update(1, 60, 100, false);
    EXPECT_EQ(positionAlong(bar.get(), 1), row.position);
    if (row.message) {
      EXPECT_TRUE(log.contains(row.message)) << log.dump();
      EXPECT_EQ(log.line(row.message)->severity, LogSevWarning);
    } else {
      EXPECT_FALSE(log.has("past the"));
    }
  }
}

TEST_F(ProgressBars, TheTransitionOverlayIsCreatedRecolouredAndRemoved) {
  auto bar = makeBar(qenUIProgressBar::RIGHT, 1);
  EXPECT_EQ(bar->getTransition(), nullptr);
  bar->setTransitionColor(0);  // nothing to remove
  bar->setTransitionColor(0xFF0000FFu);
  qenUIObject* overlay = bar->getTransition();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(bar->getIndexForChild(overlay), 1);
  EXPECT_EQ(overlay->getZOrder(), 50);
  EXPECT_EQ(overlay->getColor(), 0xFF0000FFu);
  EXPECT_FALSE(overlay->getState(VISIBLE));

  bar->setTransitionColor(0xFF00FF00u);
  EXPECT_EQ(bar->getTransition(), overlay);
  EXPECT_EQ(overlay->getColor(), 0xFF00FF00u);

  bar->setTransitionColor(0);
  EXPECT_EQ(bar->getTransition(), nullptr);
  EXPECT_EQ(bar->getChildCount(), 1);
}

// A change of bar 0 shows the overlay over the length that appeared or disappeared, in each
// direction, and names the animation that runs it.
TEST_F(ProgressBars, TheOverlayCoversTheChangeInEachDirection) {
  struct Row {
    DIRECTION direction;
    float from, to;
    int x, y, width, height;
    const char* animation;
  };
  const Row rows[] = {
      {qenUIProgressBar::RIGHT, 25, 50, 25, 0, 25, 80, "progress_horiz_grow"},
      {qenUIProgressBar::RIGHT, 50, 25, 25, 0, 25, 80, "progress_horiz_shrink"},
      {qenUIProgressBar::LEFT, 25, 50, 50, 0, 25, 80, "progress_horiz_grow"},
      {qenUIProgressBar::LEFT, 50, 25, 50, 0, 25, 80, "progress_horiz_shrink"},
      {qenUIProgressBar::UP, 25, 50, 0, 40, 100, 20, "progress_vert_grow"},
      {qenUIProgressBar::UP, 50, 25, 0, 40, 100, 20, "progress_vert_shrink"},
      {qenUIProgressBar::DOWN, 25, 50, 0, 20, 100, 20, "progress_vert_grow"},
      {qenUIProgressBar::DOWN, 50, 25, 0, 20, 100, 20, "progress_vert_shrink"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "direction " << row.direction << ", " << row.from << " to " << row.to);
    log.clear();
    auto bar = makeBar(row.direction, 1);
    bar->setTransitionColor(0xFF0000FFu);
    bar->update(0, row.from, 100, false);
    bar->update(0, row.to, 100, true);
    const qenUIObject* overlay = bar->getTransition();
    EXPECT_TRUE(overlay->getState(VISIBLE));
    EXPECT_EQ(overlay->getX(), row.x);
    EXPECT_EQ(overlay->getY(), row.y);
    EXPECT_EQ(overlay->getWidth(), row.width);
    EXPECT_EQ(overlay->getHeight(), row.height);
    // No animation data is loaded, so the manager names the one asked for.
    EXPECT_TRUE(
        log.contains(std::string("startAnimation couldn't find the animation data with name ") + row.animation));
    EXPECT_FLOAT_EQ(bar->getTransitionStartTime(), 10.0f);
    EXPECT_FLOAT_EQ(bar->getTransitionStartPercent(), row.from / 100);
  }
}

// A change within a second of the one before starts the overlay from where that one has got to.
TEST_F(ProgressBars, TransitionTimingFollowsTheClock) {
  auto bar = makeBar(qenUIProgressBar::RIGHT, 1);
  bar->setTransitionColor(0xFF0000FFu);
  const qenUIObject* overlay = bar->getTransition();
  bar->update(0, 25, 100, false);
  bar->update(0, 75, 100, true);  // at 10 s: from 0.25
  EXPECT_EQ(overlay->getX(), 25);
  EXPECT_EQ(overlay->getWidth(), 50);

  g_now = 10.5;  // halfway through: from 0.25 + (0.75 - 0.25) / 2
  bar->update(0, 25, 100, true);
  EXPECT_FLOAT_EQ(bar->getTransitionStartPercent(), 0.5f);
  EXPECT_FLOAT_EQ(bar->getTransitionStartTime(), 10.5f);
  EXPECT_EQ(overlay->getX(), 25);
  EXPECT_EQ(overlay->getWidth(), 25);

  g_now = 11.5;  // a full second later: from the previous value again
  bar->update(0, 50, 100, true);
  EXPECT_FLOAT_EQ(bar->getTransitionStartPercent(), 0.25f);
  EXPECT_EQ(overlay->getX(), 25);
  EXPECT_EQ(overlay->getWidth(), 25);

  // No change, no animation, or another bar: the overlay hides (or stays as it is).
  bar->update(0, 50, 100, true);
  EXPECT_FALSE(overlay->getState(VISIBLE));
  bar->update(0, 60, 100, true);
  EXPECT_TRUE(overlay->getState(VISIBLE));
  bar->update(0, 70, 100, false);
  EXPECT_FALSE(overlay->getState(VISIBLE));
}

TEST_F(ProgressBars, EndPositionsRoundToThePixel) {
  auto bar = makeNode<qenUIProgressBar>("bar", 10, 5, 100, 80);
  struct Row {
    float fraction;
    int x, y;
  };
  const Row rows[] = {{0, 10, 5}, {0.255f, 36, 25}, {0.5f, 60, 45}, {1, 110, 85}};
  for (const Row& row : rows) {
    EXPECT_EQ(bar->getEndPosX(row.fraction), row.x) << row.fraction;
    EXPECT_EQ(bar->getEndPosY(row.fraction), row.y) << row.fraction;
  }
}

// Image bars with images "PB0", "PB1", ... (the manager keeps names upper-case) in order from empty to full.
class ImageProgressBars : public ::testing::Test {
 protected:
  igSmartPointer<qenUIImageProgressBar> makeImageBar(int images) {
    auto bar = makeNode<qenUIImageProgressBar>("imageBar", 0, 0, 20, 20);
    addImages(bar.get(), images);
    return bar;
  }
  void addImages(qenUIImageProgressBar* bar, int images) {
    for (int i = 0; i < images; ++i) {
      const std::string name = "PB" + std::to_string(i);
      if (i >= added) textures.addImage(name, 4, 4);
      bar->getTextures()->append(qenUITextureManager::getInstance()->getTextureInfo(name.c_str()));
    }
    added = std::max(added, images);
  }

  int added = 0;  // images made so far
  widgettest::TextureScope textures;
  uitreetest::ManagerScope manager;
  LogCapture log;
};

TEST_F(ImageProgressBars, MappersTurnFractionsIntoImageIndexes) {
  struct Row {
    bool structure;
    int images;
    float fraction;
    int index;
  };
  const Row rows[] = {
      {false, 11, 0, 0}, {false, 11, 0.05f, 1}, {false, 11, 0.95f, 10}, {false, 11, 1, 10},
      {true, 19, 0, 0},  {true, 19, 0.1f, 4},   {true, 19, 0.134f, 6},  {true, 19, 0.13333334f, 5},
      {true, 19, 1, 18}, {true, 18, 0.5f, 9},  // the wrong count falls back to the even spread
  };
  auto linear = igSmartPointer<qenUIImageProgressBarMapper>(qenUIImageProgressBarMapper::_instantiateRef());
  auto structure = igSmartPointer<qenStructureUIProgressMapper>(qenStructureUIProgressMapper::_instantiateRef());
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << (row.structure ? "structure" : "linear") << " with " << row.images
                                    << " images at " << row.fraction);
    log.clear();
    auto bar = makeImageBar(row.images);
    const qenUIImageProgressBarMapper* mapper = row.structure ? structure.get() : linear.get();
    EXPECT_EQ(mapper->calcImageIndex(bar.get(), row.fraction), row.index);
    const bool wrongCount = row.structure && row.images != 19;
    EXPECT_EQ(log.contains("Health UI mapper: Wrong number of images in progress bar."), wrongCount);
    if (wrongCount) EXPECT_EQ(log.count(LogSevAssert), 1);
  }
}

// Values are held inside the range and logged every time; the inverted bar stores the rest.
TEST_F(ImageProgressBars, UpdatePicksTheImageAndClampsTheValue) {
  struct Row {
    float value, range;
    bool invert;
    float stored, storedRange;
    int index;
    bool logged;
  };
  const Row rows[] = {
      {5, 10, false, 5, 10, 5, false}, {15, 10, false, 10, 10, 10, true}, {-3, 10, false, 0, 10, 0, true},
      {3, 10, true, 7, 10, 3, false},  {4, 0, false, 0, 0, 0, true},      {0, 0, false, 0, 0, 0, false},
      {5, -1, false, 1, 2, 2, false},  // a negative range keeps what was shown before
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.value << " of " << row.range << (row.invert ? " inverted" : ""));
    log.clear();
    auto bar = makeImageBar(11);
    bar->update(1, 2);  // index 5
    bar->setInvertTooltipValue(row.invert);
    bar->update(row.value, row.range);
    EXPECT_FLOAT_EQ(bar->getValue(), row.stored);
    EXPECT_FLOAT_EQ(bar->getRange(), row.storedRange);
    EXPECT_EQ(bar->getImageIndex(), row.index == 2 ? 5 : row.index);
    EXPECT_STREQ(bar->getImageName(), ("PB" + std::to_string(bar->getImageIndex())).c_str());
    EXPECT_EQ(log.has("qenUIImageProgressBar given a value"), row.logged);
  }
  auto bar = makeImageBar(11);
  bar->update(15, 10);
  bar->update(15, 10);
  EXPECT_EQ(log.count("qenUIImageProgressBar given a value 15.000000 that is out of it's range (0 - 10.000000)."), 2);
  bar->updateProgressImage(11);  // no such image
  bar->updateProgressImage(-1);
  EXPECT_EQ(bar->getImageIndex(), 10);
}

TEST_F(ImageProgressBars, TheColourRunsFromEmptyThroughMidToFull) {
  auto bar = makeImageBar(3);
  struct Row {
    float fraction;
    uint32_t colour;
  };
  const Row rows[] = {
      {0, 0xFF00FF00u}, {0.25f, 0xFF00FF80u}, {0.5f, 0xFF00FFFFu}, {0.75f, 0xFF0080FFu}, {1, 0xFF0000FFu}};
  for (const Row& row : rows) EXPECT_EQ(bar->calcProgressColor(row.fraction), row.colour) << row.fraction;

  // Every channel, alpha included, runs on its own.
  bar->setEmptyColor(0x00000000u);
  bar->setMidColor(0x80402010u);
  EXPECT_EQ(bar->calcProgressColor(0.25f), 0x40201008u);

  bar->update(10, 10);  // the colour is left alone until asked for
  EXPECT_NE(bar->getColor(), 0xFF0000FFu);
  bar->setUpdateColor(true);
  bar->update(10, 10);
  EXPECT_EQ(bar->getColor(), 0xFF0000FFu);
}

// Ten images in five groups of two, one group per button appearance: the progress step stays
// the same while the appearance changes.
TEST_F(ImageProgressBars, TheButtonShowsItsStepInTheGroupOfItsAppearance) {
  auto button = makeNode<qenUIImageProgressBarButton>("button", 0, 0, 20, 20);
  qenUIImageProgressBar* bar = button->getProgressBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(button->getIndexForChild(bar), button->getChildCount() - 1);
  addImages(bar, 10);
  EXPECT_EQ(button->getTextures(), bar->getTextures());
  EXPECT_EQ(button->getGroupSize(), 2);

  button->update(1, 1);
  EXPECT_EQ(bar->getImageIndex(), 1);
  button->update(5, 0);  // no range: unchanged
  EXPECT_EQ(bar->getImageIndex(), 1);

  struct Step {
    const char* what;
    int buttonState;  // -1: disable instead
    int index;
  };
  const Step steps[] = {
      {"pressed", PRESSED, 3},
      {"disabled while pressed", -1, 9},
      {"disabled", NORMAL, 7},
  };
  for (const Step& step : steps) {
    if (step.buttonState < 0)
      button->setState(ENABLED, false);
    else
      button->setButtonState(step.buttonState);
    EXPECT_EQ(bar->getImageIndex(), step.index) << step.what;
  }
  button->setState(ENABLED, false);  // no change of the flag: no move
  EXPECT_EQ(bar->getImageIndex(), 7);
  button->update(0, 1);  // the disabled group's first image
  EXPECT_EQ(bar->getImageIndex(), 6);
  EXPECT_STREQ(bar->getImageName(), "PB6");
}

}  // namespace progressBarsTest
