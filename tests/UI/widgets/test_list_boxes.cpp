#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "UI/core/qenKeyBinding.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/text/qenUIText.h"
#include "UI/tree/qenUIDescriptor.h"
#include "UI/tree/qenUIHandler.h"
#include "UI/widgets/qenUIButton.h"
#include "UI/widgets/qenUIFrame.h"
#include "UI/widgets/qenUISlider.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/UI/widgets/WidgetTestSupport.h"
#include "tests/support/FieldShape.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {

// The FIRED notifications that reached the node under test, by source name.
std::vector<std::string> g_listTestFired;

class qenUIListTestHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUIListTestHandler, qenUIHandler)

 public:
  bool controlNotification(qenUIObject* /*owner*/, qenUIObject* source, UI_NOTIFICATION_TYPES type) override {
    if (type == UI_NOTIFICATION_FIRED)
      g_listTestFired.emplace_back(source && source->getName() ? source->getName() : "");
    return false;
  }
};
IG_IMPLEMENT_CLASS(qenUIListTestHandler, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUIListTestHandler)

}  // namespace Zez::Qen

using namespace Zez::Qen;
using Zez::igSmartPointer;

namespace listBoxesTest {

using uitreetest::makeNode;

// Scroll bars are 12 wide here (their step buttons).
class ListBoxes : public ::testing::Test {
 protected:
  void SetUp() override {
    g_listTestFired.clear();
    textures.addScrollImages();
  }
  void TearDown() override { g_listTestFired.clear(); }

  static void listen(qenUIObject* node) {
    node->setHandler(igSmartPointer<qenUIListTestHandler>(qenUIListTestHandler::_instantiateRef()).get());
  }
  // A listened 200 x 100 list box (its vertical bar 12 wide).
  igSmartPointer<qenUIListBox> list(int32_t width = 200) {
    auto made = makeNode<qenUIListBox>("list", 0, 0, width, 100);
    listen(made.get());
    return made;
  }
  static igSmartPointer<qenUIListItem> row(const char* name, int32_t w = 100, int32_t h = 20) {
    return makeNode<qenUIListItem>(name, 0, 0, w, h);
  }
  // Rows named r0, r1, ... appended.
  static std::vector<igSmartPointer<qenUIListItem>> fill(qenUIListBox* box, int32_t count) {
    std::vector<igSmartPointer<qenUIListItem>> rows;
    for (int32_t i = 0; i < count; ++i) {
      rows.push_back(row(("r" + std::to_string(i)).c_str()));
      box->addItem(rows.back(), -1);
    }
    return rows;
  }
  static std::vector<int> states(qenUIListBox* box) {
    std::vector<int> out;
    for (int32_t i = 0; i < box->getItemCount(); ++i) out.push_back(box->getItem(i)->getButtonState());
    return out;
  }
  static std::string order(qenUIListBox* box) {
    std::string out;
    for (int32_t i = 0; i < box->getItemCount(); ++i)
      out += std::string(out.empty() ? "" : " ") + box->getItem(i)->getName();
    return out;
  }

  widgettest::TextureScope textures;
  uitreetest::ManagerScope manager;
  LogCapture log;
};

TEST(ListRecords, ClassShapes) {
  const std::vector<FieldShape> shapes = {
      {&qenUIListBox::getClassMetaSafe,
       "qenUIListBox",
       "qenUIFrame",
       false,
       {"_sel:igIntMetaField =-1", refField("_items", "qenUIItemList", "construct counted"),
        "_selectAddedItemWhenEmpty:igBoolMetaField =false", "_multicolumn:igBoolMetaField =false",
        refField("_example", "qenUIListItem", "counted")},
       {"_sortChildren:igBoolMetaField =false"}},
      {&qenUIListItem::getClassMetaSafe,
       "qenUIListItem",
       "qenUIPushButton",
       false,
       {"_resizeHeightToChildren:igBoolMetaField =false", "_selectable:igBoolMetaField =true"},
       {"_allowUnpressDefault:igBoolMetaField =false"}},
      {&qenUIRadioGroup::getClassMetaSafe,
       "qenUIRadioGroup",
       "qenUIObject",
       false,
       {refField("_items", "qenUIButtonList", "construct counted"), "_sel:igIntMetaField =-1"},
       {}},
      {&qenUISortingColumnGroup::getClassMetaSafe,
       "qenUISortingColumnGroup",
       "qenUIRadioGroup",
       false,
       {"_sortLowToHigh:igBoolMetaField =true"},
       {}},
      {&qenUITabHandler::getClassMetaSafe,
       "qenUITabHandler",
       "qenUIHandler",
       false,
       {refField("_self", "qenUIObject", "transient"), refField("_nextTab", "qenUIButton", "counted"),
        refField("_prevTab", "qenUIButton", "counted"), refField("_tabLabel", "qenUIText", "counted"),
        refField("_tabList", "igStringRefList", "construct counted"), "_currentTab:igIntMetaField =-1"},
       {"_warnOnMissingField:igBoolMetaField =false transient"}},
      {&qenUIPlaceholder::getClassMetaSafe,
       "qenUIPlaceholder",
       "qenUIObject",
       false,
       {"_fileName:igStringMetaField =", refField("_UIObject", "qenUIObject", "counted")},
       {}},
      {&qenUIPlaceholderHandler::getClassMetaSafe,
       "qenUIPlaceholderHandler",
       "qenUIHandler",
       false,
       {refField("_self", "qenUIPlaceholder", "transient")},
       {}},
  };
  for (const FieldShape& shape : shapes) expectFieldShape(shape);
}

TEST_F(ListBoxes, ANewListBoxHasAVerticalBarAndRowsStackFromTheClipOffsets) {
  auto box = list();
  ASSERT_NE(box->getScrollbarV(), nullptr);
  EXPECT_FALSE(box->getSortChildren());
  EXPECT_FALSE(box->getContent()->getSortChildren());
  box->setClipOffsetLeft(3);
  box->setClipOffsetTop(5);
  auto rows = fill(box.get(), 3);
  auto tall = row("tall", 80, 35);
  box->addItem(tall, 1);
  EXPECT_EQ(order(box.get()), "r0 tall r1 r2");
  const std::vector<std::pair<int32_t, int32_t>> expected = {{3, 5}, {3, 25}, {3, 60}, {3, 80}};
  for (int32_t i = 0; i < box->getItemCount(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(box->getItem(i)->getX(), expected[i].first);
    EXPECT_EQ(box->getItem(i)->getY(), expected[i].second);
    EXPECT_EQ(box->getContent()->getChild(i), box->getItem(i));
  }
  EXPECT_EQ(box->getScrollbarV()->getPageAmount(), 100);
  EXPECT_EQ(box->getScrollbarV()->getScrollButtonAmount(), 35);
  EXPECT_EQ(states(box.get()), (std::vector<int>{NORMAL, NORMAL, NORMAL, NORMAL}));
  EXPECT_EQ(box->getSel(), -1);
  EXPECT_EQ(box->getSelectedItem(), nullptr);
  EXPECT_TRUE(g_listTestFired.empty());
  EXPECT_EQ(box->getItem(4), nullptr);
  EXPECT_EQ(box->getItem(-1), nullptr);
}

TEST_F(ListBoxes, ADoubleClickFromItsOwnBarStopsAtTheList) {
  auto box = list();
  auto rows = fill(box.get(), 2);
  EXPECT_TRUE(box->childControlNotification(box->getScrollbarV()->getUpButton(), UI_NOTIFICATION_DBL_CLICK));
  EXPECT_FALSE(box->childControlNotification(rows[0], UI_NOTIFICATION_DBL_CLICK));
}

TEST_F(ListBoxes, PeggedRowsTakeTheClipSize) {
  auto box = list();
  auto wide = row("wide", 10, 10);
  wide->setPegWidth(true);
  box->addItem(wide, -1);
  EXPECT_EQ(wide->getWidth(), box->getClipWidth());
  EXPECT_EQ(wide->getHeight(), 10);
}

TEST_F(ListBoxes, MulticolumnRowsFlowAndWrapAtTheWidthLeftOfTheBar) {
  auto box = list(350 + 12);
  box->setMulticolumn(true);
  fill(box.get(), 2);
  box->addItem(row("third", 100, 25), -1);
  box->addItem(row("fourth"), -1);
  box->addItem(row("fifth"), -1);
  const std::vector<std::pair<int32_t, int32_t>> expected = {{0, 0}, {100, 0}, {200, 0}, {0, 25}, {100, 25}};
  for (int32_t i = 0; i < box->getItemCount(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(box->getItem(i)->getX(), expected[i].first);
    EXPECT_EQ(box->getItem(i)->getY(), expected[i].second);
  }
  // Narrower, two fit on a line; wider again, the layout follows.
  box->resize(250, 100);
  EXPECT_EQ(box->getItem(2)->getX(), 0);
  EXPECT_EQ(box->getItem(2)->getY(), 20);
  box->resize(362, 100);
  EXPECT_EQ(box->getItem(2)->getX(), 200);
  EXPECT_EQ(box->getItem(3)->getY(), 25);
  // A row wider than the list still takes a line of its own.
  auto huge = row("huge", 500, 10);
  box->addItem(huge, 0);
  EXPECT_EQ(huge->getX(), 0);
  EXPECT_EQ(box->getItem(1)->getX(), 0);
  EXPECT_EQ(box->getItem(1)->getY(), 10);
}

TEST_F(ListBoxes, SelectingChangesOnlyForAValidSelectableRow) {
  struct Case {
    const char* what;
    int32_t index;
    int32_t returned;
    int32_t sel;
    size_t fired;
  };
  // Rows 0-2, row 2 not selectable, row 1 selected before each case.
  const std::vector<Case> cases = {
      {"another row", 0, 0, 0, 1},   {"the selected row", 1, 1, 1, 0}, {"below -1", -2, -2, 1, 0},
      {"the row count", 3, 3, 1, 0}, {"not selectable", 2, -1, 1, 0},  {"none", -1, -1, -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto box = list();
    auto rows = fill(box.get(), 3);
    rows[2]->setSelectable(false);
    ASSERT_EQ(box->selectItemByIndex(1, false, false), 1);
    g_listTestFired.clear();
    EXPECT_EQ(box->selectItemByIndex(c.index, false, true), c.returned);
    EXPECT_EQ(box->getSel(), c.sel);
    EXPECT_EQ(g_listTestFired.size(), c.fired);
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(rows[i]->getButtonState(), i == c.sel ? PRESSED : NORMAL) << i;
  }
}

TEST_F(ListBoxes, ClickingARowSelectsItAndASecondClickKeepsItPressed) {
  auto box = list();
  auto rows = fill(box.get(), 3);
  auto* action = qenListAction::dynamicCast(rows[1]->getAction());
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->getListbox(), box.get());
  EXPECT_EQ(action->getItem(), rows[1].get());
  rows[1]->setStateOnMouseDown(0);
  EXPECT_EQ(box->getSel(), 1);
  EXPECT_EQ(box->getSelectedItem(), rows[1].get());
  // The selection's report, then the row's own click.
  EXPECT_EQ(g_listTestFired, (std::vector<std::string>{"list", "r1"}));
  rows[1]->setStateOnMouseDown(0);
  EXPECT_EQ(rows[1]->getButtonState(), PRESSED);
  EXPECT_EQ(g_listTestFired.size(), 2u);
  rows[2]->setStateOnMouseDown(0);
  EXPECT_EQ(states(box.get()), (std::vector<int>{NORMAL, NORMAL, PRESSED}));
}

TEST_F(ListBoxes, AddingToAnEmptyListSelectsTheRowOnlyWhenAsked) {
  for (bool selectAdded : {false, true}) {
    SCOPED_TRACE(selectAdded);
    g_listTestFired.clear();
    auto box = list();
    box->setSelectAddedItemWhenEmpty(selectAdded);
    auto first = row("first");
    first->setButtonState(PRESSED);
    box->addItem(first, -1);
    EXPECT_EQ(box->getSel(), selectAdded ? 0 : -1);
    EXPECT_EQ(first->getButtonState(), selectAdded ? PRESSED : NORMAL);
    EXPECT_EQ(g_listTestFired.size(), selectAdded ? 1u : 0u);
    // A row added in front keeps the selection's index, and is not selected itself.
    box->addItem(row("second"), 0);
    EXPECT_EQ(box->getSel(), selectAdded ? 0 : -1);
    EXPECT_EQ(box->getItem(0)->getButtonState(), NORMAL);
  }
}

TEST_F(ListBoxes, RemovingTheSelectedLastRowSelectsTheNewLastRow) {
  auto box = list();
  auto rows = fill(box.get(), 3);
  box->selectItemByIndex(2, false, false);
  g_listTestFired.clear();
  EXPECT_EQ(box->removeItem(rows[2]), 2);
  EXPECT_EQ(box->getSel(), 1);
  EXPECT_EQ(rows[1]->getButtonState(), PRESSED);
  EXPECT_EQ(g_listTestFired.size(), 1u);
  EXPECT_EQ(rows[2]->getParent(), nullptr);
  EXPECT_EQ(box->removeItem(rows[2]), -1);

  // A selection before the end keeps its index; the rows after the removed one move up.
  box->addItem(row("r3"), -1);
  g_listTestFired.clear();
  box->removeItemByIndex(0);
  EXPECT_EQ(box->getSel(), 1);
  EXPECT_EQ(g_listTestFired.size(), 0u);
  EXPECT_EQ(order(box.get()), "r1 r3");
  EXPECT_EQ(box->getItem(0)->getY(), 0);
  EXPECT_EQ(box->getItem(1)->getY(), 20);

  box->removeItemByIndex(5);
  box->removeItemByIndex(-1);
  EXPECT_EQ(box->getItemCount(), 2);
  box->removeItemByIndex(1);
  box->removeItemByIndex(0);
  EXPECT_EQ(box->getSel(), -1);
  EXPECT_EQ(box->getItemCount(), 0);
}

TEST_F(ListBoxes, RemoveAllReportsOnlyWhenSomethingWasSelected) {
  for (bool selected : {false, true}) {
    SCOPED_TRACE(selected);
    auto box = list();
    auto rows = fill(box.get(), 3);
    if (selected) box->selectItemByIndex(1, false, false);
    g_listTestFired.clear();
    box->removeAll();
    EXPECT_EQ(box->getItemCount(), 0);
    EXPECT_EQ(box->getContent()->getChildCount(), 0);
    EXPECT_EQ(box->getSel(), -1);
    EXPECT_EQ(g_listTestFired.size(), selected ? 1u : 0u);
  }
}

TEST_F(ListBoxes, ARowThatOutlivesItsListNoLongerSelectsInIt) {
  igSmartPointer<qenUIListItem> kept = row("kept");
  {
    auto box = list();
    box->addItem(kept, -1);
    auto other = row("other");
    box->addItem(other, -1);
    box->removeItem(other);
    EXPECT_EQ(qenListAction::dynamicCast(other->getAction())->getListbox(), nullptr);
    EXPECT_EQ(qenListAction::dynamicCast(kept->getAction())->getListbox(), box.get());
  }
  auto* action = qenListAction::dynamicCast(kept->getAction());
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->getListbox(), nullptr);
  kept->getAction()->doIt(0.0f);  // no list to select in: nothing happens
}

TEST_F(ListBoxes, SortingKeepsTheSelectionIndexAndEqualRowsInOrder) {
  auto box = list();
  const char* texts[] = {"b", "A", "c", "a"};
  for (const char* text : texts) {
    auto made = row((std::string("row_") + text).c_str());
    made->setNonlocalizedTextMB(text);
    box->addItem(made, -1);
  }
  box->selectItemByIndex(0, false, false);
  box->sortAlphabetically();
  EXPECT_EQ(order(box.get()), "row_A row_a row_b row_c");
  EXPECT_EQ(box->getSel(), 0);
  EXPECT_EQ(states(box.get()), (std::vector<int>{NORMAL, NORMAL, PRESSED, NORMAL}));
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(box->getItem(i)->getY(), 20 * i) << i;

  // The library's quick sort, by name descending.
  box->quickSortItems([](const void* a, const void* b) {
    return -std::string((*static_cast<qenUIListItem* const*>(a))->getName())
                .compare((*static_cast<qenUIListItem* const*>(b))->getName());
  });
  EXPECT_EQ(order(box.get()), "row_c row_b row_a row_A");
  EXPECT_EQ(box->getItem(3)->getY(), 60);
}

TEST_F(ListBoxes, ScrollingToARowShowsAllOfIt) {
  auto box = list();
  fill(box.get(), 10);  // 200 tall in a 100 tall list
  box->selectItemByIndex(7, true, false);
  EXPECT_EQ(box->getScrollY(), -(8 * 20 - 100));
  EXPECT_EQ(box->getScrollbarV()->getScrollPos(), 8 * 20 - 100);
  box->scrollToView(2);
  EXPECT_EQ(box->getScrollY(), -40);
  box->scrollToView(10);
  box->scrollToView(-1);
  EXPECT_EQ(box->getScrollY(), -40);
  box->scrollSelectionToView();
  EXPECT_EQ(box->getScrollY(), -60);
}

TEST_F(ListBoxes, ARowCanTakeItsHeightFromItsTopPeggedChildren) {
  auto item = row("item", 100, 20);
  item->setResizeHeightToChildren(true);
  auto label = makeNode("label", 0, 5, 50, 30, item.get());
  EXPECT_EQ(item->getHeight(), 35);
  auto bottomPegged = makeNode("foot", 0, 50, 50, 30);
  bottomPegged->setPegPos(BOTTOMLEFT);
  item->addChild(bottomPegged, -1);
  EXPECT_EQ(item->getHeight(), 35);
  auto right = makeNode("right", 60, 10, 20, 40);
  right->setPegPos(TOPRIGHT);
  item->addChild(right, -1);
  EXPECT_EQ(item->getHeight(), 50);
  item->removeChild(right);
  EXPECT_EQ(item->getHeight(), 35);
}

// --- radio groups and sorting columns ------------------------------------------------------------

class RadioGroups : public ListBoxes {
 protected:
  template <class Group>
  igSmartPointer<Group> group(std::vector<igSmartPointer<qenUIPushButton>>& buttons) {
    auto made = makeNode<Group>("group", 0, 0, 300, 20);
    listen(made.get());
    for (const char* name : {"Name", "Level", "Ship"}) {
      buttons.push_back(makeNode<qenUIPushButton>(name, 0, 0, 100, 20, made.get()));
      buttons.back()->setChildNotificationPassthrough(true);
    }
    makeNode("decoration", 0, 0, 10, 10, made.get());
    return made;
  }
};

TEST_F(RadioGroups, OnlyPushButtonChildrenAreItemsAndFiringOneSelectsIt) {
  std::vector<igSmartPointer<qenUIPushButton>> buttons;
  auto radio = group<qenUIRadioGroup>(buttons);
  ASSERT_EQ(radio->getItemCount(), 3);
  EXPECT_EQ(radio->findItemByName("LEVEL"), 1);
  buttons[1]->setStateOnMouseDown(0);
  EXPECT_EQ(radio->getSel(), 1);
  EXPECT_EQ(g_listTestFired, (std::vector<std::string>{"group"}));
  buttons[2]->setStateOnMouseDown(0);
  EXPECT_EQ(radio->getSelectedItem(), buttons[2].get());
  EXPECT_EQ(buttons[1]->getButtonState(), NORMAL);
  // Clicking the selected one again leaves it down and reports nothing.
  buttons[2]->setStateOnMouseDown(0);
  EXPECT_EQ(buttons[2]->getButtonState(), PRESSED);
  EXPECT_EQ(g_listTestFired.size(), 2u);

  EXPECT_EQ(radio->selectItemByName("name"), 0);
  EXPECT_EQ(radio->selectItemByName("nothing"), -1);
  EXPECT_EQ(radio->getSel(), -1);
  auto stranger = makeNode<qenUIPushButton>("stranger", 0, 0, 10, 10);
  radio->selectItemByIndex(1);
  EXPECT_EQ(radio->selectItem(stranger.get()), -1);
  EXPECT_EQ(radio->getSel(), -1);
  for (const auto& button : buttons) EXPECT_EQ(button->getButtonState(), NORMAL);

  radio->selectItemByIndex(2);
  radio->removeChild(buttons[0]);
  EXPECT_EQ(radio->getItemCount(), 2);
  EXPECT_EQ(radio->getSelectedItem(), buttons[2].get());
}

TEST_F(RadioGroups, ASortingColumnStartsAscendingAndFlipsWhenClickedAgain) {
  std::vector<igSmartPointer<qenUIPushButton>> buttons;
  auto columns = group<qenUISortingColumnGroup>(buttons);
  EXPECT_STREQ(columns->getSelectedColumnName(), "");
  buttons[0]->setStateOnMouseDown(0);
  EXPECT_STREQ(columns->getSelectedColumnName(), "Name");
  EXPECT_TRUE(columns->getSortLowToHigh());
  g_listTestFired.clear();
  buttons[0]->setStateOnMouseDown(0);
  EXPECT_FALSE(columns->getSortLowToHigh());
  EXPECT_EQ(buttons[0]->getButtonState(), PRESSED);
  EXPECT_EQ(g_listTestFired, (std::vector<std::string>{"group"}));
  buttons[0]->setStateOnMouseDown(0);
  EXPECT_TRUE(columns->getSortLowToHigh());
  columns->setSortLowToHigh(false);
  buttons[1]->setStateOnMouseDown(0);
  EXPECT_TRUE(columns->getSortLowToHigh());

  columns->resetToDefault("ship");
  EXPECT_EQ(columns->getSel(), 2);
  EXPECT_FALSE(LogCapture::has("Cannot find sort header"));
  columns->resetToDefault("Rank");
  EXPECT_EQ(columns->getSel(), -1);
  EXPECT_EQ(LogCapture::count("qenUISortingColumnGroup: Cannot find sort header 'Rank'"), 1);
}

// --- tabs -----------------------------------------------------------------------------------------

class Tabs : public ListBoxes {
 protected:
  // Pages a, b and c with their buttons, the step buttons, the label and children that are no
  // pages.
  void SetUp() override {
    ListBoxes::SetUp();
    // The window's own handler is the tab handler: its reports are heard above it.
    outer = makeNode("outer", 0, 0, 400, 300);
    listen(outer.get());
    window = makeNode("window", 0, 0, 400, 300, outer.get());
    window->setChildNotificationPassthrough(true);
    for (const char* name : {"a_body", "b", "mid_body_x", "b_body", "a", "dbody", "x_body_body", "c_body", "c"}) {
      if (std::string(name).size() == 1)
        makeNode<qenUIPushButton>(name, 0, 0, 20, 20, window.get());
      else
        makeNode(name, 0, 0, 100, 100, window.get());
    }
    next = makeNode<qenUIButton>("nextTab", 0, 0, 20, 20, window.get());
    prev = makeNode<qenUIButton>("prevTab", 0, 0, 20, 20, window.get());
    label = makeNode<qenUIText>("tabLabel", 0, 0, 50, 20, window.get());
    handler = qenUITabHandler::_instantiateRef();
    window->setHandler(handler);
    g_listTestFired.clear();
  }
  bool shown(const char* name) { return window->findChild(name)->getState(VISIBLE); }
  int pressed(const char* name) { return qenUIButton::dynamicCast(window->findChild(name))->getButtonState(); }
  std::string tabs() const {
    std::string out;
    for (int32_t i = 0; i < handler->getTabList()->getCount(); ++i)
      out += std::string(out.empty() ? "" : " ") + handler->getTabList()->get(i);
    return out;
  }

  igSmartPointer<qenUIObject> outer, window;
  igSmartPointer<qenUIButton> next, prev;
  igSmartPointer<qenUIText> label;
  igSmartPointer<qenUITabHandler> handler;
};

TEST_F(Tabs, PagesAreFoundByTheirEndingAndTheFirstShowsOnAttach) {
  EXPECT_EQ(tabs(), "a b c");
  EXPECT_STREQ(handler->getCurrentTabName(), "a");
  EXPECT_EQ(handler->getNextTab(), next.get());
  EXPECT_EQ(handler->getPrevTab(), prev.get());
  EXPECT_EQ(handler->getTabLabel(), label.get());
  EXPECT_TRUE(shown("a_body"));
  for (const char* hidden : {"b_body", "c_body", "mid_body_x", "dbody"}) EXPECT_FALSE(shown(hidden)) << hidden;
  EXPECT_EQ(pressed("a"), PRESSED);
  EXPECT_EQ(pressed("b"), NORMAL);
  EXPECT_TRUE(label->getState(VISIBLE));
  EXPECT_EQ(handler->getTabButton("B"), window->findChild("b"));
  EXPECT_EQ(handler->getTabButton("a_body"), nullptr);
  EXPECT_FALSE(LogCapture::has("Unable to bind field"));

  // A window without step buttons or label logs nothing when the handler binds.
  auto bare = makeNode("bare", 0, 0, 10, 10);
  makeNode("only_body", 0, 0, 10, 10, bare.get());
  igSmartPointer<qenUITabHandler> other = qenUITabHandler::_instantiateRef();
  bare->setHandler(other);
  EXPECT_STREQ(other->getCurrentTabName(), "only");
  EXPECT_FALSE(LogCapture::has("Unable to bind field")) << LogCapture::dump();
}

TEST_F(Tabs, StepsWrapAroundAndNamesMatchWithCase) {
  EXPECT_TRUE(handler->onPrevTab());
  EXPECT_STREQ(handler->getCurrentTabName(), "c");
  ASSERT_NE(label->getText(), nullptr);
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(label->getText())), u"c");
  EXPECT_TRUE(shown("c_body"));
  EXPECT_FALSE(shown("a_body"));
  EXPECT_EQ(pressed("c"), PRESSED);
  EXPECT_EQ(pressed("a"), NORMAL);
  EXPECT_TRUE(handler->onNextTab());
  EXPECT_STREQ(handler->getCurrentTabName(), "a");
  EXPECT_EQ(g_listTestFired, (std::vector<std::string>{"window", "window"}));

  g_listTestFired.clear();
  handler->showTab("B");  // the list is looked up with case
  handler->showTab("a");  // already shown
  handler->showTab("zz");
  EXPECT_STREQ(handler->getCurrentTabName(), "a");
  EXPECT_TRUE(g_listTestFired.empty());

  igSmartPointer<qenUITabHandler> empty = qenUITabHandler::_instantiateRef();
  EXPECT_FALSE(empty->onNextTab());
  EXPECT_FALSE(empty->onPrevTab());
  EXPECT_STREQ(empty->getCurrentTabName(), "");
}

TEST_F(Tabs, ButtonsOfTheWindowChooseTheirPages) {
  qenUIObject* b = window->findChild("b");
  EXPECT_TRUE(handler->controlNotification(window.get(), b, UI_NOTIFICATION_FIRED));
  EXPECT_STREQ(handler->getCurrentTabName(), "b");
  EXPECT_FALSE(handler->controlNotification(window.get(), b, UI_NOTIFICATION_LBUTTON_DOWN));
  EXPECT_TRUE(handler->controlNotification(window.get(), next.get(), UI_NOTIFICATION_FIRED));
  EXPECT_STREQ(handler->getCurrentTabName(), "c");
  EXPECT_FALSE(handler->controlNotification(window.get(), prev.get(), UI_NOTIFICATION_SCROLL));
  EXPECT_TRUE(handler->controlNotification(window.get(), prev.get(), UI_NOTIFICATION_FIRED));
  EXPECT_STREQ(handler->getCurrentTabName(), "b");
  // Only direct children of the window choose a page.
  auto deep = makeNode<qenUIButton>("a", 0, 0, 10, 10, window->findChild("b_body"));
  EXPECT_FALSE(handler->controlNotification(window.get(), deep.get(), UI_NOTIFICATION_FIRED));
  EXPECT_STREQ(handler->getCurrentTabName(), "b");
  // A click on a tab button reaches the handler through the window.
  window->findChild("a")->setChildNotificationPassthrough(true);
  qenUIPushButton::dynamicCast(window->findChild("a"))->setStateOnMouseDown(0);
  EXPECT_STREQ(handler->getCurrentTabName(), "a");
}

// --- placeholders -------------------------------------------------------------------------------------

class Placeholders : public ListBoxes {
 protected:
  // A layout "inner.xml" of 120 x 80 in the manager's cache.
  void SetUp() override {
    ListBoxes::SetUp();
    igSmartPointer<qenUIDescriptor> layout = qenUIDescriptor::_instantiateRef();
    layout->setName("inner");
    layout->setWidth(120);
    layout->setHeight(80);
    igSmartPointer<qenUIDescriptorFile> file = qenUIDescriptorFile::_instantiateRef();
    file->setName("inner.xml");
    file->setDescriptor(layout.get());
    manager->getDescriptorFiles()->insertByName(file.get());
  }
};

TEST_F(Placeholders, TheLoadedLayoutTakesThePlaceholdersSizeWhereItHasOne) {
  struct Case {
    int32_t width, height, expectedWidth, expectedHeight;
  };
  for (const Case& c : std::vector<Case>{{0, 0, 120, 80}, {200, 0, 200, 80}, {0, 30, 120, 30}, {50, 40, 50, 40}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    auto place = makeNode<qenUIPlaceholder>("place", 0, 0, c.width, c.height);
    makeNode("first", 0, 0, 5, 5, place.get());
    place->setFileName("inner.xml");
    place->placeObject();
    ASSERT_NE(place->getUIObject(), nullptr);
    EXPECT_EQ(place->getUIObject()->getWidth(), c.expectedWidth);
    EXPECT_EQ(place->getUIObject()->getHeight(), c.expectedHeight);
    EXPECT_EQ(place->getChild(1), place->getUIObject());
    place->removeObject();
    EXPECT_EQ(place->getUIObject(), nullptr);
    EXPECT_EQ(place->getChildCount(), 1);
  }
}

TEST_F(Placeholders, TheHandlerFillsOnAttachAndEmptiesOnDetach) {
  auto place = makeNode<qenUIPlaceholder>("place", 0, 0, 0, 0);
  place->setFileName("inner.xml");
  igSmartPointer<qenUIPlaceholderHandler> handler = qenUIPlaceholderHandler::_instantiateRef();
  place->setHandler(handler);
  EXPECT_EQ(handler->getSelf(), place.get());
  ASSERT_EQ(place->getChildCount(), 1);
  EXPECT_STREQ(place->getChild(0)->getName(), "inner");
  // Attaching again replaces the layout rather than adding a second.
  handler->attach(place.get());
  EXPECT_EQ(place->getChildCount(), 1);
  place->setHandler(nullptr);
  EXPECT_EQ(place->getChildCount(), 0);
  EXPECT_EQ(place->getUIObject(), nullptr);

  auto missing = makeNode<qenUIPlaceholder>("missing", 0, 0, 0, 0);
  missing->setFileName("absent.xml");
  missing->placeObject();
  EXPECT_EQ(missing->getChildCount(), 0);
  EXPECT_EQ(LogCapture::count("Cannot find UI file: absent.xml"), 1);
}

}  // namespace listBoxesTest
