#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "UI/core/qenKeyBinding.h"
#include "UI/text/qenUIText.h"
#include "UI/tree/qenUIHandler.h"
#include "UI/widgets/qenSpinner.h"
#include "UI/widgets/qenUIButton.h"
#include "tests/UI/text/FontTestSupport.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/UI/widgets/WidgetTestSupport.h"
#include "tests/support/FieldShape.h"

namespace Zez::Qen {

// What the spinner and chooser tests observed.
int g_spinnerTestActions = 0;
int g_spinnerTestFired = 0;

class qenSpinnerTestAction : public qenUIAction {
  IG_DECLARE_CLASS(qenSpinnerTestAction, qenUIAction)

 public:
  void doIt(float /*amount*/) override { ++g_spinnerTestActions; }
};
IG_IMPLEMENT_CLASS(qenSpinnerTestAction, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenSpinnerTestAction)

// The window above a chooser: counts the changes it hears of.
class qenSpinnerTestWindow : public qenUIHandler {
  IG_DECLARE_CLASS(qenSpinnerTestWindow, qenUIHandler)

 public:
  bool controlNotification(qenUIObject* /*owner*/, qenUIObject* /*source*/, UI_NOTIFICATION_TYPES type) override {
    if (type == UI_NOTIFICATION_FIRED) ++g_spinnerTestFired;
    return type == UI_NOTIFICATION_FIRED;
  }
};
IG_IMPLEMENT_CLASS(qenSpinnerTestWindow, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenSpinnerTestWindow)

// A chooser over `_count` items named "item <index>".
class qenSpinnerTestChooser : public qenUISpinnerHandler {
  IG_DECLARE_CLASS(qenSpinnerTestChooser, qenUISpinnerHandler)

 public:
  int32_t _count = 0;
  int32_t _selection = 0;
  int32_t getItemCount() const override { return _count; }
  int32_t getSelectionIndex() const override { return _selection; }
  void setSelectionByIndex(int32_t index) override {
    _selection = index;
    qenUISpinnerHandler::setSelectionByIndex(index);
  }
  void getText(qenStringKeyDesc* description, int32_t index) const override {
    description->setFormat(("item " + std::to_string(index)).c_str(), false, true);
  }
};
IG_IMPLEMENT_CLASS(qenSpinnerTestChooser, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenSpinnerTestChooser)

}  // namespace Zez::Qen

using namespace Zez::Qen;
using Zez::igSmartPointer;

namespace spinnersTest {

using uitreetest::makeNode;

std::string narrow(const uint16_t* text) {
  std::string out;
  for (; text && *text; ++text) out += static_cast<char>(*text);
  return out;
}

TEST(SpinnerRecords, ClassShapes) {
  const std::vector<FieldShape> shapes = {
      {&qenSpinner::getClassMetaSafe,
       "qenSpinner",
       "qenUIObject",
       false,
       {refField("_Value", "qenUIText", "construct counted"), refField("_Up", "qenUIButton", "construct counted"),
        refField("_Dn", "qenUIButton", "construct counted"), "_Val:igIntMetaField =0",
        refField("_action", "qenUIAction", "counted"), "_minVal:igIntMetaField =-2147483647",
        "_maxVal:igIntMetaField =2147483647", "_incrementVal:igIntMetaField =1", "_wrap:igBoolMetaField =false"},
       {}},
      {&qenActionSpinnerCommand::getClassMetaSafe,
       "qenActionSpinnerCommand",
       "qenUIAction",
       false,
       {refField("_spinner", "qenSpinner"), "_IsUp:igBoolMetaField =false"},
       {}},
      {&qenUISpinnerHandler::getClassMetaSafe,
       "qenUISpinnerHandler",
       "qenUIHandler",
       true,
       {refField("_text", "qenUIObject", "counted"), refField("_self", "qenUIObject", "transient"),
        refField("_next", "qenUIButton", "counted"), refField("_prev", "qenUIButton", "counted"),
        "_wrapAround:igBoolMetaField =true"},
       {"_warnOnMissingField:igBoolMetaField =false transient"}},
      {&qenUIEnumSpinnerHandler::getClassMetaSafe,
       "qenUIEnumSpinnerHandler",
       "qenUISpinnerHandler",
       false,
       {"_keyPrefix:igStringMetaField =", "_showTooltip:igBoolMetaField =true",
        refField("_metaEnum", "igMetaEnum", "counted"), "_minEnum:igIntMetaField =0", "_enumCount:igIntMetaField =-1",
        "_selIndex:igIntMetaField =0", refField("_enums", "igIntList", "construct counted")},
       {}},
  };
  for (const FieldShape& shape : shapes) expectFieldShape(shape);
}

class Spinners : public ::testing::Test {
 protected:
  void SetUp() override {
    g_spinnerTestActions = 0;
    textures.addScrollImages();  // step buttons 12 x 15
  }
  igSmartPointer<qenSpinner> spinner() { return qenSpinner::_instantiateRef(); }

  widgettest::TextureScope textures;
};

TEST_F(Spinners, LayOutTheValueBesideTheTwoStepButtons) {
  auto s = spinner();
  qenUIText* value = s->getValueText();
  qenUIButton* up = s->getUpButton();
  qenUIButton* down = s->getDownButton();
  ASSERT_TRUE(value && up && down);
  EXPECT_EQ(s->getIndexForChild(value), 0);
  EXPECT_EQ(s->getIndexForChild(up), 1);
  EXPECT_EQ(s->getIndexForChild(down), 2);
  EXPECT_EQ(value->getWidth(), 36);
  EXPECT_EQ(value->getHeight(), 33);
  EXPECT_EQ(value->getHAlign(), RIGHT);
  EXPECT_EQ(value->getVAlign(), VMIDDLE);
  EXPECT_EQ(value->getColor(), 0xFF7CC2E1u);
  EXPECT_EQ(up->getX(), 36);
  EXPECT_EQ(up->getY(), 0);
  EXPECT_EQ(down->getX(), 36);
  EXPECT_EQ(down->getY(), 18);
  EXPECT_TRUE(up->getRepeat());
  EXPECT_TRUE(down->getRepeat());
  EXPECT_EQ(s->getWidth(), 48);
  EXPECT_EQ(s->getHeight(), 33);
  EXPECT_EQ(s->getColor(), 0xFF000000u);

  auto* upCommand = qenActionSpinnerCommand::dynamicCast(up->getAction());
  auto* downCommand = qenActionSpinnerCommand::dynamicCast(down->getAction());
  ASSERT_TRUE(upCommand && downCommand);
  EXPECT_EQ(upCommand->getSpinner(), s.get());
  EXPECT_TRUE(upCommand->getIsUp());
  EXPECT_FALSE(downCommand->getIsUp());
}

TEST_F(Spinners, StepStopsAtTheBoundOrWrapsToTheOtherWithoutOverflowing) {
  struct Case {
    int32_t value, increment, minVal, maxVal;
    bool wrap, up;
    int32_t expected;
  };
  const int32_t kMin = -INT32_MAX;  // the default bounds
  const int32_t kMax = INT32_MAX;
  const Case cases[] = {
      {9, 3, 0, 10, false, true, 10},
      {9, 3, 0, 10, true, true, 0},
      {1, 3, 0, 10, false, false, 0},
      {1, 3, 0, 10, true, false, 10},
      {4, 3, 0, 10, false, true, 7},
      {10, 3, 0, 10, false, false, 7},
      {0, 1, kMin, kMax, false, true, 1},
      {kMax, 1, kMin, kMax, false, true, kMax},
      {kMax, 1, kMin, kMax, true, true, kMin},
      {kMax - 5, 1000, kMin, kMax, false, true, kMax},
      {kMin, 1, kMin, kMax, false, false, kMin},
      {kMin, 1, kMin, kMax, true, false, kMax},
      {kMin + 5, kMax, kMin, kMax, false, false, kMin},
      {kMin, kMax, kMin, kMax, false, true, 0},
      {kMax, kMax, kMin, kMax, true, true, kMin},
      {INT32_MIN, 1, INT32_MIN, kMax, false, false, INT32_MIN},
      {INT32_MIN, 1, INT32_MIN, kMax, true, false, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + (c.up ? " up " : " down ") + std::to_string(c.increment) +
                 (c.wrap ? " wrapping" : ""));
    auto s = spinner();
    s->setMinVal(c.minVal);
    s->setMaxVal(c.maxVal);
    s->setIncrementVal(c.increment);
    s->setWrap(c.wrap);
    s->setVal(c.value);
    s->handleInput(c.up);
    EXPECT_EQ(s->getVal(), c.expected);
    EXPECT_EQ(narrow(s->getValueText()->getText()), std::to_string(c.expected));
  }
}

TEST_F(Spinners, ButtonsStepAndRunTheActionEachTime) {
  auto s = spinner();
  igSmartPointer<qenSpinnerTestAction> action = qenSpinnerTestAction::_instantiateRef();
  s->setAction(action.get());
  s->getUpButton()->onClick(0);
  s->getUpButton()->onClick(0);
  s->getDownButton()->onClick(0);
  EXPECT_EQ(s->getVal(), 1);
  EXPECT_EQ(g_spinnerTestActions, 3);
  EXPECT_EQ(narrow(s->getValueText()->getText()), "1");
}

TEST_F(Spinners, NewBoundsWaitForTheNextStep) {
  auto s = spinner();
  s->setVal(3);
  s->setMinVal(5);
  EXPECT_EQ(s->getVal(), 3);
  EXPECT_EQ(narrow(s->getValueText()->getText()), "3");
  s->handleInput(false);
  EXPECT_EQ(s->getVal(), 5);
}

TEST_F(Spinners, InitSetsTheFontAndTextAndAReleasedSpinnerLetsItsButtonsGo) {
  fontTestSupport::FontManagerScope fonts;
  auto font = fontTestSupport::fixedStepFont();
  igSmartPointer<qenUIButton> up;
  {
    auto s = spinner();
    s->init(fontTestSupport::w(u"42"), font.get());
    EXPECT_EQ(s->getValueText()->getFont(), font.get());
    EXPECT_EQ(narrow(s->getValueText()->getText()), "42");
    up = s->getUpButton();
  }
  // The button outlived its spinner: a click must not step freed memory.
  auto* command = qenActionSpinnerCommand::dynamicCast(up->getAction());
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->getSpinner(), nullptr);
  command->doIt(1.0f);
}

// A window holding a text and the next and previous buttons, with the chooser attached.
class Choosers : public ::testing::Test {
 protected:
  void SetUp() override {
    g_spinnerTestFired = 0;
    window = makeNode("window", 0, 0, 200, 50);
    window->setHandler(igSmartPointer<qenSpinnerTestWindow>(qenSpinnerTestWindow::_instantiateRef()).get());
    box = makeNode("box", 0, 0, 200, 50, window.get());
    text = makeNode<qenUIText>("text", 0, 0, 100, 20, box.get());
    next = makeNode<qenUIButton>("next", 100, 0, 20, 20, box.get());
    prev = makeNode<qenUIButton>("prev", 120, 0, 20, 20, box.get());
  }

  igSmartPointer<qenUIObject> window, box;
  igSmartPointer<qenUIText> text;
  igSmartPointer<qenUIButton> next, prev;
};

TEST_F(Choosers, NextAndPreviousStepWrapOrStopAndNotifyTheWindow) {
  struct Case {
    int32_t count, start;
    bool wrap;
    bool forward;  // next, else prev
    bool taken;
    int32_t selection;
  };
  const Case cases[] = {
      {3, 0, true, true, true, 1},  {3, 2, true, true, true, 0},   {3, 2, false, true, true, 2},
      {3, 0, true, false, true, 2}, {3, 0, false, false, true, 0}, {3, 1, false, false, true, 0},
      {0, 0, true, true, false, 0}, {0, 0, true, false, false, 0},
  };
  for (const Case& c : cases) {
    const bool forward = c.forward;
    SCOPED_TRACE(std::to_string(c.count) + " items from " + std::to_string(c.start) + (forward ? " next" : " prev") +
                 (c.wrap ? " wrapping" : ""));
    igSmartPointer<qenSpinnerTestChooser> chooser = qenSpinnerTestChooser::_instantiateRef();
    chooser->_count = c.count;
    chooser->_selection = c.start;
    chooser->setWrapAround(c.wrap);
    box->setHandler(chooser.get());
    ASSERT_EQ(chooser->getNext(), next.get());
    ASSERT_EQ(chooser->getSelf(), box.get());
    g_spinnerTestFired = 0;
    text->setNonlocalizedText(fontTestSupport::w(u"unchanged"));

    const bool taken =
        chooser->controlNotification(box.get(), forward ? next.get() : prev.get(), UI_NOTIFICATION_FIRED);
    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(chooser->getSelectionIndex(), c.selection);
    EXPECT_EQ(g_spinnerTestFired, c.taken ? 1 : 0);
    EXPECT_EQ(narrow(text->getText()), c.taken ? "item " + std::to_string(c.selection) : "unchanged");
    box->setHandler(nullptr);
  }
}

TEST_F(Choosers, EnablingRedrawsTheSelectionAndSwitchesTheButtons) {
  igSmartPointer<qenSpinnerTestChooser> chooser = qenSpinnerTestChooser::_instantiateRef();
  chooser->_count = 2;
  chooser->_selection = 1;
  box->setHandler(chooser.get());
  chooser->setEnabled(false);
  EXPECT_FALSE(next->getState(ENABLED));
  EXPECT_FALSE(prev->getState(ENABLED));
  EXPECT_EQ(narrow(text->getText()), "");
  chooser->setEnabled(true);
  EXPECT_TRUE(next->getState(ENABLED));
  EXPECT_EQ(narrow(text->getText()), "item 1");
  box->setHandler(nullptr);
}

TEST_F(Choosers, EnumChooserOffersConsecutiveValuesByKey) {
  igSmartPointer<qenUIEnumSpinnerHandler> chooser = qenUIEnumSpinnerHandler::_instantiateRef();
  box->setHandler(chooser.get());
  EXPECT_EQ(chooser->getItemCount(), 0);  // nothing until a count is given
  EXPECT_FALSE(chooser->controlNotification(box.get(), next.get(), UI_NOTIFICATION_FIRED));

  chooser->setKeyPrefix("state_");
  chooser->setMetaEnum(getBUTTONSTATEMetaEnum(), 3, 0);
  ASSERT_EQ(chooser->getItemCount(), 3);
  Zez::igStringRef key;
  chooser->getEnumKey(key, 2);
  EXPECT_STREQ(key.c_str(), "state_HIGHLIGHT");
  EXPECT_EQ(chooser->getEnumForIndex(3), -1);
  EXPECT_EQ(chooser->getEnumForIndex(-1), -1);
  EXPECT_EQ(chooser->getIndexForEnum(1), 1);
  EXPECT_EQ(chooser->getIndexForEnum(7), -1);

  chooser->setSelection(2);
  EXPECT_EQ(chooser->getSelection(), 2);
  EXPECT_EQ(g_spinnerTestFired, 1);
  chooser->setSelection(7);  // not offered
  EXPECT_EQ(chooser->getSelection(), 2);
  EXPECT_EQ(g_spinnerTestFired, 1);

  chooser->setMetaEnum(getBUTTONSTATEMetaEnum(), 2, 1);  // PRESSED and HIGHLIGHT
  EXPECT_EQ(chooser->getIndexForEnum(0), -1);
  EXPECT_EQ(chooser->getEnumForIndex(0), 1);

  chooser->disableAndClear();
  EXPECT_FALSE(next->getState(ENABLED));
  EXPECT_FALSE(prev->getState(ENABLED));
  box->setHandler(nullptr);
}

}  // namespace spinnersTest
