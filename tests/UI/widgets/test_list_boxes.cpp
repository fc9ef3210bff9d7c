#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "UI/core/qenKeyBinding.h"
#include "UI/core/qenUIObjectManager.h"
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

}  // namespace listBoxesTest
