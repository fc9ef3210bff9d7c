// The UI object tree: pegging and resizing, hit tests, stacking order, focus, notifications
// and the answers of the input operations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseKit/frame/qenMessenger.h"
#include "UI/core/qenLimitedLogSite.h"
#include "UI/tree/qenUIHandler.h"
#include "UI/widgets/qenUIFrame.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/BaseKit/text/StringKeyFixture.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {

// Records the notifications offered to it and takes those it is told to.
class qenUITestNotifyHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUITestNotifyHandler, qenUIHandler)

 public:
  struct Seen {
    qenUIObject* owner;
    qenUIObject* source;
    UI_NOTIFICATION_TYPES type;
  };
  bool controlNotification(qenUIObject* owner, qenUIObject* source, UI_NOTIFICATION_TYPES type) override {
    seen.push_back({owner, source, type});
    return take;
  }
  bool notifySimpleEvent(const char* name, qenUIObject* object) override {
    events.push_back(std::string(name) + "@" + object->getName());
    return takeEvents;
  }
  bool notifyMessage(qenMessage*, qenUIObject* object) override {
    events.push_back(std::string("message@") + object->getName());
    return !stopMessages;
  }
  bool onKey(uint32_t, uint32_t) override { return !consumeKeys; }
  bool dropNotification(qenUIObject* owner, qenUIObject* target, qenUIDragItem*) override {
    drops.push_back({owner, target, UI_NOTIFICATION_UNKNOWN});
    return takeDrops;
  }
  int count(UI_NOTIFICATION_TYPES type) const {
    int n = 0;
    for (const Seen& s : seen) n += s.type == type;
    return n;
  }

  std::vector<Seen> seen;
  std::vector<Seen> drops;
  std::vector<std::string> events;
  bool take = false;
  bool takeEvents = false;
  bool stopMessages = false;
  bool consumeKeys = false;
  bool takeDrops = false;
};
IG_IMPLEMENT_CLASS(qenUITestNotifyHandler, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUITestNotifyHandler)

// Counts the resizes its parent passes on.
class qenUITestResizeWatcher : public qenUIObject {
  IG_DECLARE_CLASS(qenUITestResizeWatcher, qenUIObject)

 public:
  void parentResize(int32_t nw, int32_t nh, int32_t ow, int32_t oh) override {
    ++calls;
    qenUIObject::parentResize(nw, nh, ow, oh);
  }
  void update() override { ++updates; }
  int calls = 0;
  int updates = 0;
};
IG_IMPLEMENT_CLASS(qenUITestResizeWatcher, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUITestResizeWatcher)

class qenUITestDialog : public qenUIObject {
  IG_DECLARE_CLASS(qenUITestDialog, qenUIObject)

 public:
  bool isDialog() const override { return true; }
};
IG_IMPLEMENT_CLASS(qenUITestDialog, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUITestDialog)

namespace uiObjectTreeTest {

using uitreetest::makeNode;
using uitreetest::ManagerScope;

igSmartPointer<qenUITestNotifyHandler> attachRecorder(qenUIObject* object) {
  igSmartPointer<qenUITestNotifyHandler> handler = qenUITestNotifyHandler::_instantiateRef();
  handler->setWarnOnMissingField(false);
  object->setHandler(handler);
  return handler;
}

// One parent resize over pegs, zero old extents, odd and negative changes and growth.
TEST(UIObjectTree, PeggedChildrenFollowTheirParent) {
  struct Case {
    const char* what;
    CORNER_PIECES peg;
    bool pegWidth, pegHeight;
    int32_t oldW, oldH, newW, newH;
    int32_t x, y, w, h;  // expected child after the resize (it starts at 10, 20, 30 x 40)
  };
  const Case cases[] = {
      {"top left stays", TOPLEFT, false, false, 100, 100, 150, 170, 10, 20, 30, 40},
      {"bottom right follows both", BOTTOMRIGHT, false, false, 100, 100, 150, 170, 60, 90, 30, 40},
      {"centre, odd growth", CENTER, false, false, 100, 100, 105, 105, 13, 23, 30, 40},
      {"centre, odd shrink", CENTER, false, false, 105, 105, 100, 100, 7, 17, 30, 40},
      {"right centre", RIGHTCENTER, false, false, 100, 100, 110, 120, 20, 30, 30, 40},
      {"top centre, even change", TOPCENTER, false, false, 100, 100, 120, 140, 20, 20, 30, 40},
      {"bottom left", BOTTOMLEFT, false, false, 100, 100, 90, 80, 10, 0, 30, 40},
      {"first layout from width 0", BOTTOMRIGHT, true, true, 0, 100, 150, 170, 10, 90, 30, 110},
      {"first layout from height 0", BOTTOMRIGHT, true, true, 100, 0, 150, 170, 60, 20, 80, 40},
      {"growth after the move", BOTTOMRIGHT, true, false, 100, 100, 90, 100, 0, 20, 20, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto child = makeNode("child", 10, 20, 30, 40);
    child->setPegPos(c.peg);
    child->setPegWidth(c.pegWidth);
    child->setPegHeight(c.pegHeight);
    child->parentResize(c.newW, c.newH, c.oldW, c.oldH);
    EXPECT_EQ(child->getX(), c.x);
    EXPECT_EQ(child->getY(), c.y);
    EXPECT_EQ(child->getWidth(), c.w);
    EXPECT_EQ(child->getHeight(), c.h);
  }
}

// The third of the parent's width around 0.5 counts as the middle, both ends included; the
// choice is made afresh from the old size every time and the peg stays SMARTPOS.
TEST(UIObjectTree, SmartPositionsPickTheNearestPeg) {
  struct Case {
    int32_t x, y;
    CORNER_PIECES expected;
  };
  const Case cases[] = {
      {0, 0, TOPLEFT},  {50, 0, TOPCENTER},    {51, 0, TOPRIGHT},     {29, 30, LEFTCENTER}, {29, 29, TOPLEFT},
      {50, 50, CENTER}, {51, 51, BOTTOMRIGHT}, {80, 40, RIGHTCENTER}, {40, 50, CENTER},     {0, 90, BOTTOMLEFT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    auto child = makeNode("child", c.x, c.y, 20, 20);  // centre at x + 10: 50 -> 0.6 of 100
    EXPECT_EQ(child->calcSmartPos(100, 100), c.expected);
  }
  auto parent = makeNode("parent", 0, 0, 100, 100);
  auto child = makeNode("child", 70, 70, 20, 20, parent);
  child->setPegPos(SMARTPOS);
  parent->resize(200, 200);  // bottom right: moves by the whole change
  EXPECT_EQ(child->getX(), 170);
  EXPECT_EQ(child->getPegPos(), SMARTPOS);
  parent->resize(100, 100);  // now judged from 200 x 200: centre 180 -> 0.9, still bottom right
  EXPECT_EQ(child->getX(), 70);
}

// Children always hear the resize; the notifications come only for real changes.
TEST(UIObjectTree, ResizeAndMoveNotifyOnlyOnChange) {
  auto parent = makeNode("parent", 0, 0, 100, 100);
  auto handler = attachRecorder(parent);
  auto watcher = makeNode<qenUITestResizeWatcher>("watcher", 0, 0, 10, 10, parent);
  parent->resize(100, 100);
  EXPECT_EQ(watcher->calls, 1);
  EXPECT_EQ(handler->count(UI_NOTIFICATION_RESIZED), 0);
  parent->resize(120, 100);
  EXPECT_EQ(watcher->calls, 2);
  EXPECT_EQ(handler->count(UI_NOTIFICATION_RESIZED), 1);
  EXPECT_EQ(parent->getWidth(), 120);

  parent->setPosition(0, 0);
  EXPECT_EQ(handler->count(UI_NOTIFICATION_MOVED), 0);
  parent->move(3, -4);
  EXPECT_EQ(handler->count(UI_NOTIFICATION_MOVED), 1);
  EXPECT_EQ(parent->getPosition(), (igVec2f{3.0f, -4.0f}));
  EXPECT_EQ(parent->getAppearance()->getX(), 3);
  EXPECT_EQ(parent->getAppearance()->getY(), -4);
}

TEST(UIObjectTree, ResizeToChildrenCountsOnlyVisibleUnpeggedExtents) {
  auto parent = makeNode("parent", 0, 0, 50, 60);
  auto a = makeNode("a", 10, 10, 30, 20, parent);
  auto b = makeNode("b", 0, 40, 80, 15, parent);
  auto hidden = makeNode("hidden", 0, 0, 500, 500, parent);
  hidden->setState(VISIBLE, false);
  parent->resizeToChildren();
  EXPECT_EQ(parent->getWidth(), 80);
  EXPECT_EQ(parent->getHeight(), 55);

  // Every visible child pegs its height: the height keeps its extent instead of collapsing.
  a->setPegHeight(true);
  b->setPegHeight(true);
  b->setPosition(0, 0);
  parent->resizeToChildren();
  EXPECT_EQ(parent->getWidth(), 80);
  EXPECT_EQ(parent->getHeight(), 55);

  // No child counts toward the width: nothing changes.
  a->setPegWidth(true);
  b->setPegWidth(true);
  parent->resizeToChildren();
  EXPECT_EQ(parent->getWidth(), 80);
}

// Strict bounds, hidden and drop-through objects, groups of size 0 and scenes.
TEST(UIObjectTree, HitTestsFindTheFrontMostObject) {
  auto scene = makeNode<qenUIScene>("scene", 0, 0, 200, 200);
  auto panel = makeNode("panel", 10, 10, 100, 100, scene);
  auto back = makeNode("back", 0, 0, 50, 50, panel);
  auto front = makeNode("front", 20, 20, 50, 50, panel);
  auto group = makeNode("group", 120, 120, 0, 0, scene);
  auto inGroup = makeNode("inGroup", 0, 0, 30, 30, group);
  auto glass = makeNode("glass", 0, 150, 40, 40, scene);
  auto underGlass = makeNode("underGlass", 5, 5, 10, 10, glass);
  glass->setDropThrough(true);

  struct Case {
    int32_t x, y;
    qenUIObject* expected;
  };
  const Case cases[] = {
      {11, 11, back},                            // one pixel in from the shared top-left edge
      {10, 50, nullptr},                         // panel's left edge is outside it
      {40, 40, front},                           // both cover it: the later child is in front
      {79, 79, front},                           // width - 1 is inside
      {80, 80, panel},                           // front's right edge is outside it
      {149, 149, inGroup},                       // a 0 x 0 group passes the point to its children
      {150, 150, nullptr}, {190, 190, nullptr},  // the scene answers nothing itself
      {10, 160, nullptr},                        // nothing inside a sized drop-through object
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(scene->findObject(c.x, c.y), c.expected);
  }
  front->setState(VISIBLE, false);
  EXPECT_EQ(scene->findObject(40, 40), back);
  EXPECT_TRUE(front->pointInside(40, 40, true));  // a forced test ignores the state
  EXPECT_FALSE(front->pointInside(40, 40, false));
}

TEST(UIObjectTree, ScreenCoordinatesGoThroughEveryAncestor) {
  auto root = makeNode("root", 100, 50, 400, 400);
  auto child = makeNode("child", 20, 30, 100, 100, root);
  int32_t x = 5, y = 6;
  child->toScreen(x, y);
  EXPECT_EQ(x, 125);
  EXPECT_EQ(y, 86);
  child->toRelative(x, y);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 6);
  igVec3f centre;
  child->getScreenPosCenter(centre);
  EXPECT_EQ(centre, (igVec3f{170.0f, 130.0f, 0.0f}));
}

std::string order(qenUIObject* parent) {
  std::string names;
  for (int32_t i = 0; i < parent->getChildCount(); ++i) names += parent->getChild(i)->getName();
  return names;
}

std::string appearanceOrder(qenUIObject* parent) {
  std::string names;
  qenUIAppearance* appearance = parent->getAppearance();
  for (int32_t i = 0; i < appearance->getChildCount(); ++i) names += appearance->getChild(i)->getName();
  return names;
}

TEST(UIObjectTree, ChildrenStaySortedByZOrderStably) {
  auto parent = makeNode("parent", 0, 0, 10, 10);
  for (auto [name, z] : {std::pair{"a", 5}, {"b", 1}, {"c", 3}, {"d", 3}}) {
    auto child = makeNode(name, 0, 0, 1, 1);
    child->setZOrder(static_cast<int8_t>(z));
    parent->addChild(child, -1);
  }
  EXPECT_EQ(order(parent), "bcda");
  EXPECT_EQ(appearanceOrder(parent), "bcda");  // the scene graph draws in the same order

  parent->findChild("c")->placeOnTop();  // after the sibling of equal z-order
  EXPECT_EQ(order(parent), "bdca");

  auto e = makeNode("e", 0, 0, 1, 1);
  e->setZOrder(9);
  parent->addChild(e, 0);  // an index inserts without sorting
  EXPECT_EQ(order(parent), "ebdca");
  EXPECT_EQ(appearanceOrder(parent), "ebdca");
  parent->removeChild(e);

  parent->findChild("a")->setZOrder(0);  // a change sorts the parent; d stays before c
  EXPECT_EQ(order(parent), "abdc");

  parent->findChild("a")->placeUnder(parent->findChild("d"));  // directly behind, unsorted
  EXPECT_EQ(order(parent), "badc");

  auto stranger = makeNode("stranger", 0, 0, 1, 1);
  auto other = makeNode("other", 0, 0, 1, 1);
  other->addChild(stranger, -1);
  LogCapture log;
  stranger->placeUnder(parent->findChild("d"));
  EXPECT_TRUE(log.contains("placeUnder: Do you really want this object to change parents?"));
  EXPECT_EQ(stranger->getParent(), other.get());

  EXPECT_EQ(parent->removeChild(stranger), -1);
  EXPECT_EQ(parent->removeChild(parent->findChild("c")), 3);
  EXPECT_EQ(order(parent), "bad");
}

TEST(UIObjectTree, AddingToAnotherParentMovesTheChild) {
  auto first = makeNode("first", 0, 0, 10, 10);
  auto second = makeNode("second", 0, 0, 10, 10);
  auto child = makeNode("child", 0, 0, 1, 1, first);
  second->addChild(child, -1);
  EXPECT_EQ(first->getChildCount(), 0);
  EXPECT_EQ(first->getAppearance()->getChildCount(), 0);
  EXPECT_EQ(child->getParent(), second.get());
  EXPECT_EQ(child->getAppearance()->getParent(), second->getAppearance());
}

// Hiding takes the focus away from a hidden subtree; disabling leaves it.
TEST(UIObjectTree, HidingAnAncestorMovesTheFocusDisablingDoesNot) {
  ManagerScope manager;
  auto root = makeNode("root", 0, 0, 100, 100);
  auto panel = makeNode("panel", 0, 0, 50, 50, root);
  auto edit = makeNode("edit", 0, 0, 10, 10, panel);
  auto other = makeNode("other", 60, 0, 10, 10, root);
  edit->setCanGetFocus(true);
  other->setCanGetFocus(true);
  ASSERT_TRUE(qenUIObjectManager::setFocus(edit, false, false));
  EXPECT_TRUE(edit->getState(FOCUSED));

  panel->setState(ENABLED, false);
  EXPECT_EQ(qenUIObjectManager::getFocus(), edit.get());

  panel->setState(VISIBLE, false);
  EXPECT_NE(qenUIObjectManager::getFocus(), edit.get());
  EXPECT_FALSE(edit->getState(FOCUSED));

  // A visible sibling that can take the focus gets it when the focus object itself hides.
  ASSERT_TRUE(qenUIObjectManager::setFocus(other, false, false));
  auto third = makeNode("third", 80, 0, 10, 10, root);
  third->setCanGetFocus(true);
  other->setState(VISIBLE, false);
  EXPECT_EQ(qenUIObjectManager::getFocus(), third.get());

  // A disabled object cannot take the focus.
  third->setState(ENABLED, false);
  EXPECT_FALSE(third->getCanGetFocus());
}

TEST(UIObjectTree, ReleasingTheFocusedObjectLeavesNoFocus) {
  ManagerScope manager;
  auto root = makeNode("root", 0, 0, 100, 100);
  {
    auto edit = makeNode("edit", 0, 0, 10, 10, root);
    edit->setCanGetFocus(true);
    qenUIObjectManager::setFocus(edit, false, false);
    root->removeChild(edit);
  }
  EXPECT_EQ(qenUIObjectManager::getFocus(), nullptr);
}

TEST(UIObjectTree, NotificationsClimbToTheFirstHandlerThatTakesThem) {
  auto top = makeNode("top", 0, 0, 100, 100);
  auto middle = makeNode("middle", 0, 0, 50, 50, top);
  auto button = makeNode("button", 0, 0, 10, 10, middle);
  auto topHandler = attachRecorder(top);
  auto middleHandler = attachRecorder(middle);

  EXPECT_FALSE(button->controlNotification(UI_NOTIFICATION_FIRED));
  ASSERT_EQ(middleHandler->seen.size(), 1u);
  ASSERT_EQ(topHandler->seen.size(), 1u);
  EXPECT_EQ(topHandler->seen[0].source, button.get());
  EXPECT_EQ(topHandler->seen[0].owner, top.get());

  topHandler->take = true;
  EXPECT_TRUE(button->controlNotification(UI_NOTIFICATION_FIRED));
  middle->setChildNotificationPassthrough(false);
  EXPECT_FALSE(button->controlNotification(UI_NOTIFICATION_FIRED));
  EXPECT_EQ(topHandler->seen.size(), 2u);
  EXPECT_EQ(middleHandler->seen.size(), 3u);
}

// Each input operation answers true when nothing consumed the event: one row per operation,
// with the answer when a handler above takes its notification and when none does.
TEST(UIObjectTree, InputOperationsAnswerWhetherTheEventGoesOn) {
  struct Case {
    const char* what;
    bool (*call)(qenUIObject*);
    UI_NOTIFICATION_TYPES raised;
    bool answerWhenTaken, answerWhenNot;
  };
  const Case cases[] = {
      {"double click", [](qenUIObject* o) { return o->onLButtonDblClk(1, 1); }, UI_NOTIFICATION_DBL_CLICK, false, true},
      {"x button 1", [](qenUIObject* o) { return o->onXButton1Down(1, 1); }, UI_NOTIFICATION_XBUTTON1_DOWN, false,
       true},
      {"x button 2", [](qenUIObject* o) { return o->onXButton2Down(1, 1); }, UI_NOTIFICATION_XBUTTON2_DOWN, false,
       true},
      {"lost focus", [](qenUIObject* o) { return o->onLostFocus(); }, UI_NOTIFICATION_LOST_FOCUS, false, true},
      {"wheel up", [](qenUIObject* o) { return o->onMouseWheel(1, 0); }, UI_NOTIFICATION_MOUSEWHEEL_UP, false, true},
      {"wheel down at 0", [](qenUIObject* o) { return o->onMouseWheel(0, 0); }, UI_NOTIFICATION_MOUSEWHEEL_DOWN, false,
       true},
      {"enter", [](qenUIObject* o) { return o->onEnterChar(); }, UI_NOTIFICATION_CONFIRM, false, true},
      {"left press", [](qenUIObject* o) { return o->onLButtonDown(1, 1); }, UI_NOTIFICATION_LBUTTON_DOWN, false, true},
      {"right press", [](qenUIObject* o) { return o->onRButtonDown(1, 1); }, UI_NOTIFICATION_RBUTTON_DOWN, false, true},
      {"hover", [](qenUIObject* o) { return o->onMouseHover(1, 1); }, UI_NOTIFICATION_HOVER, false, true},
      {"drag check", [](qenUIObject* o) { return o->onCheckDrag(1, 1); }, UI_NOTIFICATION_DRAG_CHECK, false, false},
      {"drag enter", [](qenUIObject* o) { return o->onDragEnter(1, 1); }, UI_NOTIFICATION_DRAG_ENTER, false, true},
      {"drag leave", [](qenUIObject* o) { return o->onDragLeave(1, 1); }, UI_NOTIFICATION_DRAG_LEAVE, false, true},
  };
  for (bool taken : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << (taken ? ", taken" : ", not taken"));
      auto parent = makeNode("parent", 0, 0, 10, 10);
      auto object = makeNode("object", 0, 0, 5, 5, parent);
      object->setDragable(true);
      object->setDropTarget(true);
      auto handler = attachRecorder(parent);
      handler->take = taken;
      EXPECT_EQ(c.call(object), taken ? c.answerWhenTaken : c.answerWhenNot);
      EXPECT_EQ(handler->count(c.raised), 1);
    }
  }
  // The answers that raise nothing.
  auto plain = makeNode("plain", 0, 0, 5, 5);
  auto handler = attachRecorder(plain);
  EXPECT_TRUE(plain->onCheckDrag(1, 1));  // not dragable
  EXPECT_TRUE(plain->onDragEnter(1, 1));  // not a drop target
  EXPECT_TRUE(plain->onLButtonUp(1, 1) && plain->onMouseMove(1, 1) && plain->onMouseLeave(1, 1));
  EXPECT_TRUE(handler->seen.empty());
  // An object that can take the focus consumes the press it is given the focus by.
  plain->setCanGetFocus(true);
  EXPECT_FALSE(plain->onLButtonDown(1, 1));
  EXPECT_FALSE(plain->onRButtonDown(1, 1));
}

TEST(UIObjectTree, EnterWithoutAltConfirms) {
  struct Case {
    uint32_t key, flags;
    bool confirms;
  };
  const Case cases[] = {
      {13, 0, true},             // the Enter character
      {13, 0x10000000u, false},  // with Alt held
      {13, 0x80000000u, false},  // the virtual key, not the character
      {10, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " " << std::hex << c.flags);
    auto object = makeNode("object", 0, 0, 5, 5);
    auto handler = attachRecorder(object);
    handler->take = true;
    EXPECT_EQ(object->onKey(c.key, c.flags), !c.confirms);
    EXPECT_EQ(handler->count(UI_NOTIFICATION_CONFIRM), c.confirms ? 1 : 0);
  }
  auto object = makeNode("object", 0, 0, 5, 5);
  auto handler = attachRecorder(object);
  handler->consumeKeys = true;
  EXPECT_FALSE(object->onKey('a', 0));
}

TEST(UIObjectTree, BroadcastsGoBackToFrontAndStopWhereTaken) {
  auto root = makeNode("root", 0, 0, 100, 100);
  auto a = makeNode("a", 0, 0, 10, 10, root);
  auto b = makeNode("b", 0, 0, 10, 10, root);
  auto rootHandler = attachRecorder(root);
  auto aHandler = attachRecorder(a);
  auto bHandler = attachRecorder(b);

  EXPECT_TRUE(root->notifySimpleEvent("tick"));
  EXPECT_EQ(rootHandler->events.size(), 1u);
  EXPECT_EQ(bHandler->events.size(), 1u);
  EXPECT_EQ(aHandler->events.size(), 1u);

  // Hidden subtrees hear no simple events, but every message.
  b->setState(VISIBLE, false);
  EXPECT_TRUE(root->notifySimpleEvent("tick"));
  EXPECT_EQ(bHandler->events.size(), 1u);
  EXPECT_TRUE(root->notifyMessage(nullptr));
  EXPECT_EQ(bHandler->events.back(), "message@b");

  // The later child is asked first and stops the rest.
  b->setState(VISIBLE, true);
  bHandler->takeEvents = true;
  EXPECT_FALSE(root->notifySimpleEvent("tick"));
  EXPECT_EQ(aHandler->events.size(), 3u);  // two ticks and a message, none of them now
  bHandler->stopMessages = true;
  EXPECT_FALSE(root->notifyMessage(nullptr));
  EXPECT_EQ(aHandler->events.size(), 3u);
}

TEST(UIObjectTree, DropsClimbToADropTargetUntilADialog) {
  auto dialog = makeNode<qenUITestDialog>("dialog", 0, 0, 100, 100);
  auto slot = makeNode("slot", 0, 0, 50, 50, dialog);
  auto icon = makeNode("icon", 0, 0, 10, 10, slot);
  auto above = makeNode("above", 0, 0, 200, 200);
  above->addChild(dialog, -1);
  slot->setDropTarget(true);
  auto slotHandler = attachRecorder(slot);
  auto aboveHandler = attachRecorder(above);

  EXPECT_TRUE(icon->onDrop(nullptr, icon));
  ASSERT_EQ(slotHandler->drops.size(), 1u);
  EXPECT_EQ(slotHandler->drops[0].source, slot.get());  // the drop target stands in for the icon
  EXPECT_TRUE(aboveHandler->drops.empty());             // a dialog stops the climb

  slotHandler->takeDrops = true;
  EXPECT_FALSE(icon->onDrop(nullptr, icon));
}

TEST(UIObjectTree, FindingChildrenByName) {
  auto root = makeNode("root", 0, 0, 100, 100);
  auto panel = makeNode("Panel", 0, 0, 50, 50, root);
  auto deep = makeNode("OkButton", 0, 0, 10, 10, panel);
  auto owned = makeNode("Owned", 0, 0, 10, 10, root);
  auto inside = makeNode("insideOwned", 0, 0, 5, 5, owned);
  attachRecorder(owned);
  deep->setHelpName("HelpOk");

  EXPECT_EQ(root->findChild("panel"), panel.get());
  EXPECT_EQ(root->findChild("okbutton"), nullptr);  // only direct children
  EXPECT_EQ(root->findAnyChild("OKBUTTON", true), deep.get());
  EXPECT_EQ(root->findAnyChild("insideowned", true), nullptr);
  EXPECT_EQ(root->findAnyChild("insideowned", false), inside.get());
  EXPECT_EQ(root->findChildByHelpName("helpok"), deep.get());

  auto list = root->findAllChildren("ANE", nullptr);
  ASSERT_EQ(list->getCount(), 1);
  EXPECT_EQ(list->get(0), panel.get());
  EXPECT_EQ(root->findAllChildren("o", "")->getCount(), 1);  // "Owned"; "Panel" has none
  EXPECT_EQ(root->findAllChildren("", "wned")->getCount(), 1);
  EXPECT_TRUE(deep->isAnyChildOf(root));
  EXPECT_FALSE(root->isAnyChildOf(deep));
}

TEST(UIObjectTree, ExtentsOfChildrenCountGroupsByTheirOwnChildren) {
  auto root = makeNode("root", 0, 0, 10, 10);
  makeNode("a", 5, 5, 20, 30, root);
  auto group = makeNode("group", 40, 0, 0, 0, root);
  makeNode("inGroup", 10, 50, 15, 15, group);
  auto hidden = makeNode("hidden", 0, 0, 300, 300, root);
  hidden->setState(VISIBLE, false);
  EXPECT_EQ(root->getMaxChildX(false), 65);
  EXPECT_EQ(root->getMaxChildY(false), 65);
  EXPECT_EQ(root->getMaxChildX(true), 300);
}

TEST(UIObjectTree, RecursionVisitsChildrenFirstAndSkipsHiddenOnRequest) {
  auto root = makeNode<qenUITestResizeWatcher>("root", 0, 0, 10, 10);
  auto shown = makeNode<qenUITestResizeWatcher>("shown", 0, 0, 1, 1, root);
  auto hidden = makeNode<qenUITestResizeWatcher>("hidden", 0, 0, 1, 1, root);
  hidden->setState(VISIBLE, false);
  root->recurseDown(&qenUIObject::update, true);
  EXPECT_EQ(root->updates + shown->updates + hidden->updates, 2);
  root->recurseDown(&qenUIObject::update, false);
  EXPECT_EQ(hidden->updates, 1);
}

// The transform message may repeat every frame: it is written twice over the run at most.
TEST(UIObjectTree, TransformWithoutAppearanceLogsTwiceInTheRun) {
  qenUIObject::noAppearanceLog().resetForTest();
  LogCapture log;
  auto object = makeNode("bare", 0, 0, 1, 1);
  object->getAppearance();  // keep the object, lose the appearance below
  auto* appearanceField = qenUIObject::getk_appearance();
  appearanceField->set(object, nullptr);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(object->getTransform().isIdentity());
  EXPECT_EQ(log.count("Unable to get transform for UI object bare becuase it has no appearance."), 2);
  EXPECT_EQ(log.count("Count exceeded, Ignoring all further logs of:"), 1);
  EXPECT_EQ(log.lines()[1].text, "Count exceeded, Ignoring all further logs of:");
  qenUIObject::noAppearanceLog().resetForTest();
}

TEST(UIObjectTree, HoverTextsAreOwnedCopies) {
  auto object = makeNode("object", 0, 0, 1, 1);
  object->setHoverTextMB("Ahoy");
  ASSERT_NE(object->getHoverText(), nullptr);
  igSmartPointer<qenUIObject> copy(static_cast<qenUIObject*>(object->copyShallow().get()));
  ASSERT_NE(copy->getHoverText(), nullptr);
  EXPECT_NE(copy->getHoverText(), object->getHoverText());
  object->setHoverTextMB("");
  EXPECT_EQ(object->getHoverText(), nullptr);
  EXPECT_EQ(copy->getHoverText()[0], u'A');
  object->suppressHoverText();
  ASSERT_NE(object->getHoverText(), nullptr);
  EXPECT_EQ(object->getHoverText()[0], 0);
}

TEST(UIObjectTree, ReplacingTheAppearanceKeepsPlaceChildrenAndOrder) {
  auto parent = makeNode("parent", 0, 0, 100, 100);
  auto first = makeNode("first", 0, 0, 10, 10, parent);
  auto object = makeNode("object", 7, 9, 30, 20, parent);
  auto last = makeNode("last", 0, 0, 10, 10, parent);
  auto child = makeNode("child", 1, 1, 5, 5, object);
  object->setColor(0x80FF0000u);
  object->setOutlineColor(0xFF00FF00u);
  auto* outline = qenUIOutlineAppearance::dynamicCast(object->getAppearance());
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->getWidth(), 30);
  EXPECT_EQ(outline->getX(), 7);
  EXPECT_EQ(outline->getY(), 9);
  EXPECT_EQ(outline->getColor(), 0x80FF0000u);
  EXPECT_EQ(parent->getAppearance()->indexOfChild(outline), 1);
  EXPECT_EQ(child->getAppearance()->getParent(), outline);
  EXPECT_EQ(outline->getLineAttributes()->getAttrCount(), 1);
}

std::u16string text16(const uint16_t* text) {
  std::u16string out;
  for (; text && *text; ++text) out += static_cast<char16_t>(*text);
  return out;
}

using VerboseHoverText = StringKeyFixture;

// The tooltip suffix follows the short text once, however often the long text is set.
TEST_F(VerboseHoverText, AddsTheTooltipSuffixOnce) {
  auto object = makeNode("object", 0, 0, 1, 1);
  object->setVerboseHoverText("tip_long");
  EXPECT_EQ(object->getHoverText(), nullptr);  // no short text: nothing to add to
  EXPECT_EQ(text16(object->getVerboseHoverText()), u"The long text of a tip");
  object->setHoverTextMB("Short");
  for (int i = 0; i < 3; ++i) {
    object->setVerboseHoverText("tip_long");
    EXPECT_EQ(text16(object->getHoverText()), u"Short+more");
  }
  object->setHoverTextMB("Other");
  object->setVerboseHoverText("tip_long");
  EXPECT_EQ(text16(object->getHoverText()), u"Other+more");
}

}  // namespace uiObjectTreeTest
}  // namespace Zez::Qen
