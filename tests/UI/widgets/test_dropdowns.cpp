#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BaseKit/frame/qenMessenger.h"
#include "UI/core/qenUIMessages.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUIRenderer.h"
#include "UI/tree/qenUIHandler.h"
#include "UI/widgets/qenUIButton.h"
#include "UI/widgets/qenUIFrame.h"
#include "UI/tree/qenUIDescriptor.h"
#include "UI/widgets/qenSpinner.h"
#include "UI/widgets/qenUIPopupMenu.h"
#include "UI/core/qenUIManagerRecords.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/support/FieldShape.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {

// What the receiver of the dropdown under test heard, in order, and the rows it adds when the
// list opens (their widths; each row is 20 tall).
std::vector<std::string> g_dropdownTestHeard;
std::vector<int32_t> g_dropdownTestRows;
int g_dropdownTestClicks = 0;

class qenDropdownTestReceiver : public qenUIHandler {
  IG_DECLARE_CLASS(qenDropdownTestReceiver, qenUIHandler)

 public:
  bool controlNotification(qenUIObject* owner, qenUIObject* /*source*/, UI_NOTIFICATION_TYPES type) override {
    qenUIDropdownHandler* dropdown = nullptr;
    if (auto* plain = qenUIDropdownButtonBase::dynamicCast(owner)) dropdown = plain->getDropdownHandler();
    if (auto* styled = qenUIDropdownStyleButton::dynamicCast(owner)) dropdown = styled->getDropdownHandler();
    if (!dropdown) return false;
    switch (type) {
      case UI_NOTIFICATION_POPUP_INIT:
        g_dropdownTestHeard.push_back("init");
        for (int32_t width : g_dropdownTestRows)
          dropdown->addItem(uitreetest::makeNode<qenUIListItem>("row", 0, 0, width, 20).get(), -1);
        return true;
      case UI_NOTIFICATION_POPUP_SET:
        // The choice is read while the list still holds it.
        g_dropdownTestHeard.push_back("set " + std::to_string(dropdown->getSel()) + " of " +
                                      std::to_string(dropdown->getItemCount()));
        return true;
      case UI_NOTIFICATION_POPUP_MODIFIED:
        g_dropdownTestHeard.push_back("highlight " + std::to_string(dropdown->getHighlight()));
        return true;
      case UI_NOTIFICATION_DISMISSED:
        g_dropdownTestHeard.push_back("dismissed");
        return true;
      default:
        return false;
    }
  }
};
IG_IMPLEMENT_CLASS(qenDropdownTestReceiver, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenDropdownTestReceiver)

class qenDropdownTestClick : public qenUIAction {
  IG_DECLARE_CLASS(qenDropdownTestClick, qenUIAction)

 public:
  void doIt(float /*amount*/) override { ++g_dropdownTestClicks; }
};
IG_IMPLEMENT_CLASS(qenDropdownTestClick, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenDropdownTestClick)

}  // namespace Zez::Qen

using namespace Zez::Qen;
using Zez::igSmartPointer;

namespace dropdownsTest {

using uitreetest::makeNode;

// What a window sends before it opens a popup of its own.
void sendPopupMessage() {
  igSmartPointer<qenMsgShowPopupMenu> message = qenMsgShowPopupMenu::_instantiateRef();
  qenSendMessage(igSmartPointer<qenMessage>(message.get()));
}

TEST(DropdownRecords, ClassShapes) {
  const std::vector<std::string> buttonFields = {"_dropdownXML:igStringMetaField =ui_defaultDropdown.xml",
                                                 "_itemXML:igStringMetaField =ui_defaultDropdownItem.xml",
                                                 "_receiverName:igStringMetaField =self",
                                                 "_alphabetical:igBoolMetaField =false",
                                                 refField("_dropdown", "qenUIObject", "counted transient"),
                                                 refField("_dropdownHandler", "qenUIDropdownHandler", "counted")};
  const std::vector<FieldShape> shapes = {
      {&qenUIPopupMenuHandler::getClassMetaSafe,
       "qenUIPopupMenuHandler",
       "qenUIHandler",
       false,
       {refField("_self", "qenUIObject", "transient"), refField("_receiver", "qenUIObject", "transient")},
       {}},
      {&qenUIDropdownHandler::getClassMetaSafe,
       "qenUIDropdownHandler",
       "qenUIPopupMenuHandler",
       false,
       {refField("_listBox", "qenUIListBox", "counted"), refField("_cache", "qenUIObjectCache", "counted transient"),
        "_highlight:igIntMetaField =-1", "_hMargin:igIntMetaField =0", "_vMargin:igIntMetaField =0",
        "_maxItemWidth:igIntMetaField =0"},
       {}},
      {&qenUIDropdownButtonBase::getClassMetaSafe, "qenUIDropdownButtonBase", "qenUIButton", true, buttonFields, {}},
      {&qenUIDropdownButton::getClassMetaSafe, "qenUIDropdownButton", "qenUIDropdownButtonBase", false, {}, {}},
      {&qenUIDropdownStyleButton::getClassMetaSafe,
       "qenUIDropdownStyleButton",
       "qenUIStyleButton",
       false,
       buttonFields,
       {}},
  };
  for (const FieldShape& shape : shapes) expectFieldShape(shape);
}

// An 800 x 600 screen with a messenger; menus and buttons hang under `root`, the game scene.
class Popups : public ::testing::Test {
 protected:
  void SetUp() override {
    g_dropdownTestHeard.clear();
    g_dropdownTestRows = {60, 90};
    g_dropdownTestClicks = 0;
    manager->getRenderer()->resize(800, 600);
    previousMessenger = qenGetMessenger();
    messenger = qenMessenger::_instantiateRef();
    qenRegisterMessenger(messenger.get());
    ASSERT_NE(manager->getRoot(), nullptr);
    root = makeNode("GameUI", 0, 0, 800, 600, manager->getRoot());
  }
  void TearDown() override {
    for (qenUIObject* menu : menus) menu->setHandler(nullptr);  // leaves the messenger
    manager->getRoot()->removeChild(root.get());
    qenRegisterMessenger(previousMessenger.get());
  }

  // A menu of 100 x 50 with a plain popup handler, under the root.
  igSmartPointer<qenUIPopupMenuHandler> popup(const char* name) {
    auto menu = makeNode(name, 0, 0, 100, 50, root.get());
    igSmartPointer<qenUIPopupMenuHandler> handler = qenUIPopupMenuHandler::_instantiateRef();
    menu->setHandler(handler.get());
    menus.push_back(menu);
    return handler;
  }

  // A dropdown menu whose list box sits at (4, 3), not yet in the tree.
  igSmartPointer<qenUIDropdownHandler> dropdownMenu() {
    auto menu = makeNode("menu", 0, 0, 50, 50);
    makeNode<qenUIListBox>("listBox", 4, 3, 40, 40, menu.get());
    igSmartPointer<qenUIDropdownHandler> handler = qenUIDropdownHandler::_instantiateRef();
    menu->setHandler(handler.get());
    menus.push_back(menu);
    return handler;
  }

  // A dropdown button at (100, 100), 80 x 20, receiving its own dropdown's news.
  template <class Button>
  igSmartPointer<Button> dropdownButton() {
    auto button = makeNode<Button>("button", 100, 100, 80, 20, root.get());
    button->setHandler(igSmartPointer<qenDropdownTestReceiver>(qenDropdownTestReceiver::_instantiateRef()).get());
    button->setAction(igSmartPointer<qenDropdownTestClick>(qenDropdownTestClick::_instantiateRef()).get());
    igSmartPointer<qenUIDropdownHandler> handler = dropdownMenu();
    button->_dropdown = handler->getSelf();
    button->_dropdownHandler = handler;
    button->findAndSetReceiver("SELF");
    return button;
  }

  uitreetest::ManagerScope manager;
  igSmartPointer<qenMessenger> previousMessenger, messenger;
  igSmartPointer<qenUIObject> root;
  std::vector<igSmartPointer<qenUIObject>> menus;
  LogCapture log;
};

TEST_F(Popups, PlacementKeepsTheMenuOnScreenBelowOrAboveItsObject) {
  igSmartPointer<qenUIPopupMenuHandler> handler = popup("menu");
  qenUIObject* menu = handler->getSelf();
  struct AtPoint {
    int32_t x, y, expectedX, expectedY;
  };
  for (const AtPoint& c :
       {AtPoint{10, 20, 10, 20}, AtPoint{750, 580, 700, 550}, AtPoint{-5, 0, 0, 0}, AtPoint{900, 700, 700, 550}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    handler->setPositionOnScreen(c.x, c.y);
    EXPECT_EQ(menu->getX(), c.expectedX);
    EXPECT_EQ(menu->getY(), c.expectedY);
  }

  struct Under {
    int32_t x, y;
    bool preferAbove;
    int32_t expectedX, expectedY;
  };
  const Under cases[] = {
      {100, 100, false, 100, 120},  // room below
      {100, 560, false, 100, 510},  // no room below, lower half: above
      {100, 535, false, 100, 485},  // 535 + 20 + 50 runs off by 5
      {100, 100, true, 100, 50},    // room above
      {100, 30, true, 100, 50},     // no room above, upper half: below
      {790, 100, false, 700, 120},  // kept inside on the right
  };
  for (const Under& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + (c.preferAbove ? " above" : ""));
    auto object = makeNode("object", c.x, c.y, 80, 20);
    handler->setWindowPositionUnder(object.get(), c.preferAbove);
    EXPECT_EQ(menu->getX(), c.expectedX);
    EXPECT_EQ(menu->getY(), c.expectedY);
  }
}

TEST_F(Popups, OpeningOnePopupClosesTheOtherAndThePopupMessageClosesEvery) {
  igSmartPointer<qenUIPopupMenuHandler> first = popup("first");
  igSmartPointer<qenUIPopupMenuHandler> second = popup("second");
  EXPECT_FALSE(first->getSelf()->getState(VISIBLE));  // hidden when attached

  first->showMenu(5);
  EXPECT_TRUE(first->getSelf()->getState(VISIBLE));
  EXPECT_EQ(qenUIObjectManager::getFocus(), first->getSelf());
  EXPECT_EQ(first->getSelf()->getZOrder(), 15);

  second->showMenu(-1);  // takes the focus from the first
  EXPECT_FALSE(first->getSelf()->getState(VISIBLE));
  EXPECT_TRUE(second->getSelf()->getState(VISIBLE));
  EXPECT_EQ(second->getSelf()->getZOrder(), 0);

  sendPopupMessage();
  EXPECT_FALSE(second->getSelf()->getState(VISIBLE));
}

TEST_F(Popups, FocusInsideTheMenuKeepsItOpenAndDismissOrARightClickClosesIt) {
  igSmartPointer<qenUIPopupMenuHandler> handler = popup("menu");
  qenUIObject* menu = handler->getSelf();
  auto inside = makeNode("inside", 0, 0, 10, 10, menu);
  auto outside = makeNode("outside", 200, 200, 10, 10, root.get());
  inside->setCanGetFocus(true);
  outside->setCanGetFocus(true);

  handler->showMenu(-1);
  qenUIObjectManager::setFocus(inside.get(), false, false);
  EXPECT_TRUE(menu->getState(VISIBLE));
  qenUIObjectManager::setFocus(outside.get(), false, false);
  EXPECT_FALSE(menu->getState(VISIBLE));

  handler->showMenu(-1);
  EXPECT_FALSE(handler->notifySimpleEvent("Close", menu));
  EXPECT_TRUE(handler->notifySimpleEvent("dismiss", menu));
  EXPECT_FALSE(menu->getState(VISIBLE));

  handler->showMenu(-1);
  EXPECT_FALSE(inside->onRButtonDown(1, 1));
  EXPECT_FALSE(menu->getState(VISIBLE));
}

TEST_F(Popups, ADropdownOpensSizedUnderItsButtonAndReportsTheChoiceBeforeClosing) {
  auto button = dropdownButton<qenUIDropdownButton>();
  qenUIDropdownHandler* handler = button->getDropdownHandler();
  qenUIObject* menu = button->getDropdown();
  EXPECT_EQ(handler->getHMargin(), 4);
  EXPECT_EQ(handler->getVMargin(), 3);

  button->onClick(0);
  EXPECT_EQ(g_dropdownTestClicks, 1);
  EXPECT_EQ(menu->getParent(), root.get());
  ASSERT_TRUE(menu->getState(VISIBLE));
  EXPECT_EQ(qenUIObjectManager::getFocus(), menu);
  ASSERT_EQ(handler->getItemCount(), 2);
  EXPECT_EQ(handler->getMaxItemWidth(), 90);
  EXPECT_EQ(handler->getListBox()->getItem(0)->getWidth(), 91);
  EXPECT_EQ(handler->getListBox()->getWidth(), 90);
  EXPECT_EQ(handler->getListBox()->getHeight(), 40);
  EXPECT_EQ(menu->getWidth(), 98);
  EXPECT_EQ(menu->getHeight(), 46);
  EXPECT_EQ(menu->getX(), 100);
  EXPECT_EQ(menu->getY(), 120);

  handler->getListBox()->selectItemByIndex(1, false, true);
  EXPECT_EQ(g_dropdownTestHeard, (std::vector<std::string>{"init", "set 1 of 2", "dismissed"}));
  EXPECT_FALSE(menu->getState(VISIBLE));
  EXPECT_EQ(handler->getItemCount(), 0);
  EXPECT_EQ(handler->getMaxItemWidth(), 0);
}

TEST_F(Popups, ADropdownWithNoRowsStaysClosed) {
  g_dropdownTestRows.clear();
  auto button = dropdownButton<qenUIDropdownButton>();
  button->showDropdown();
  EXPECT_EQ(g_dropdownTestHeard, (std::vector<std::string>{"init"}));
  EXPECT_FALSE(button->getDropdown()->getState(VISIBLE));
}

TEST_F(Popups, PressingTheButtonOfAnOpenDropdownClosesItWithoutAClick) {
  auto button = dropdownButton<qenUIDropdownButton>();
  button->showDropdown();
  ASSERT_TRUE(button->getDropdown()->getState(VISIBLE));
  EXPECT_FALSE(button->onLButtonDown(5, 5));
  EXPECT_FALSE(button->getDropdown()->getState(VISIBLE));
  EXPECT_EQ(button->getButtonState(), NORMAL);
  EXPECT_EQ(g_dropdownTestClicks, 0);
  EXPECT_EQ(g_dropdownTestHeard, (std::vector<std::string>{"init", "dismissed"}));
  EXPECT_EQ(button->getDropdownHandler()->getItemCount(), 0);
}

TEST_F(Popups, AContextMenuOpeningClosesAnOpenDropdown) {
  auto button = dropdownButton<qenUIDropdownButton>();
  button->showDropdown();
  sendPopupMessage();
  EXPECT_FALSE(button->getDropdown()->getState(VISIBLE));
  EXPECT_EQ(g_dropdownTestHeard, (std::vector<std::string>{"init", "dismissed"}));
}

TEST_F(Popups, AStyleDropdownOpensAboveItsButtonsZOrderAndClosesOnTheNextClick) {
  auto button = dropdownButton<qenUIDropdownStyleButton>();
  button->setZOrder(20);
  button->onClick(0);
  EXPECT_TRUE(button->getDropdown()->getState(VISIBLE));
  EXPECT_EQ(button->getDropdown()->getZOrder(), 30);
  button->onClick(0);
  EXPECT_FALSE(button->getDropdown()->getState(VISIBLE));
  EXPECT_EQ(g_dropdownTestClicks, 2);
}

TEST_F(Popups, HighlightChangesAreReportedOncePerNewRow) {
  auto button = dropdownButton<qenUIDropdownButton>();
  g_dropdownTestRows = {60, 60, 60};
  button->showDropdown();
  qenUIDropdownHandler* handler = button->getDropdownHandler();
  qenUIListBox* list = handler->getListBox();
  g_dropdownTestHeard.clear();
  struct Report {
    qenUIObject* source;
    int32_t state;
  };
  const Report reports[] = {{list->getItem(1), HIGHLIGHT},
                            {list->getItem(1), HIGHLIGHT},
                            {list->getItem(2), NORMAL},
                            {list, HIGHLIGHT},
                            {list->getItem(2), HIGHLIGHT}};
  for (const Report& r : reports) {
    if (auto* item = qenUIListItem::dynamicCast(r.source)) item->setButtonState(r.state);
    handler->controlNotification(handler->getSelf(), r.source, UI_NOTIFICATION_BUTTON_STATE_CHANGED);
  }
  EXPECT_EQ(g_dropdownTestHeard, (std::vector<std::string>{"highlight 1", "highlight 2"}));
}

TEST_F(Popups, AReceiverIsFoundByNameBesideTheButtonAndForgottenOnRelease) {
  auto button = dropdownButton<qenUIDropdownButton>();
  auto panel = makeNode("panel", 0, 0, 10, 10, root.get());
  auto target = makeNode("Target", 0, 0, 10, 10, panel.get());
  igSmartPointer<qenUIDropdownHandler> handler = button->_dropdownHandler;
  button->findAndSetReceiver("target");
  EXPECT_EQ(handler->getReceiver(), target.get());
  button->findAndSetReceiver("nobody");
  EXPECT_EQ(handler->getReceiver(), nullptr);
  button->findAndSetReceiver("self");
  button->showDropdown();
  root->removeChild(button.get());
  button = nullptr;  // released: the menu closes and keeps no receiver
  EXPECT_EQ(handler->getReceiver(), nullptr);
  EXPECT_FALSE(handler->getSelf()->getState(VISIBLE));
}

TEST_F(Popups, AChooserFillsItsDropdownFromTheItemCacheAndTakesTheChoice) {
  auto box = makeNode("box", 0, 0, 200, 50, root.get());
  auto button = makeNode<qenUIDropdownButton>("text", 0, 0, 80, 20, box.get());
  igSmartPointer<qenUIDropdownHandler> dropdown = dropdownMenu();
  button->_dropdown = dropdown->getSelf();
  button->_dropdownHandler = dropdown;
  button->findAndSetReceiver("self");
  igSmartPointer<qenUIListItemDescriptor> itemLayout = qenUIListItemDescriptor::_instantiateRef();
  dropdown->_cache = qenUIObjectCache::createCache(itemLayout.get());
  igSmartPointer<qenUIEnumSpinnerHandler> chooser = qenUIEnumSpinnerHandler::_instantiateRef();
  box->setHandler(chooser.get());
  chooser->setMetaEnum(getBUTTONSTATEMetaEnum(), 3, 0);

  EXPECT_FALSE(chooser->onDropdownInit(box.get()));  // not a dropdown
  EXPECT_TRUE(chooser->onDropdownSet(nullptr));
  EXPECT_TRUE(chooser->onDropdownSet(button.get()));  // nothing chosen: no change
  EXPECT_EQ(chooser->getSelection(), 0);

  button->showDropdown();
  ASSERT_TRUE(dropdown->getSelf()->getState(VISIBLE));
  ASSERT_EQ(dropdown->getItemCount(), 3);
  dropdown->getListBox()->selectItemByIndex(2, false, true);
  EXPECT_EQ(chooser->getSelection(), 2);
  EXPECT_FALSE(dropdown->getSelf()->getState(VISIBLE));
  EXPECT_EQ(dropdown->getItemCount(), 0);
  EXPECT_EQ(dropdown->getCache()->getCount(), 3);  // the rows went back for the next opening

  button->showDropdown();  // reuses them
  EXPECT_EQ(dropdown->getItemCount(), 3);
  EXPECT_EQ(dropdown->getCache()->getCount(), 0);
  box->setHandler(nullptr);
}

TEST_F(Popups, ADropdownLayoutThatCannotBeMadeLeavesOnlyTheClick) {
  auto button = makeNode<qenUIDropdownButton>("button", 0, 0, 80, 20, root.get());
  button->setAction(igSmartPointer<qenDropdownTestClick>(qenDropdownTestClick::_instantiateRef()).get());
  button->setDropdownXML("no_such_dropdown.xml");
  button->init();
  EXPECT_TRUE(LogCapture::has("qenUIDropdownButtonBase: Cannot create dropdown UI: 'no_such_dropdown.xml'"));
  EXPECT_EQ(button->getDropdownHandler(), nullptr);
  button->onClick(0);
  EXPECT_EQ(g_dropdownTestClicks, 1);
}

}  // namespace dropdownsTest
