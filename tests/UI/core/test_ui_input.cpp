#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "BaseKit/frame/qenMessages.h"
#include "BaseKit/frame/qenMessenger.h"
#include "UI/core/qenUIMessages.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/tree/qenUIHandler.h"
#include "platform/engine/device/igWin32Window.h"
#include "platform/os/BufferedKeyboard.h"
#include "platform/os/Keyboard.h"
#include "platform/window/WindowServices.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {

// What the input objects, the outside-mouse handler and the editor handler saw, in order.
std::vector<std::string> g_uiInputEvents;

// A node that records its input events and takes those named in `takes`.
class qenUITestInputObject : public qenUIObject {
  IG_DECLARE_CLASS(qenUITestInputObject, qenUIObject)

 public:
  std::set<std::string> takes;
  bool wantsKeyboard = false;

  bool record(const char* event, int64_t a, int64_t b) {
    g_uiInputEvents.push_back(std::string(getName()) + " " + event + " " + std::to_string(a) + "," + std::to_string(b));
    return takes.count(event) == 0;
  }
  bool onLButtonDown(int32_t x, int32_t y) override { return record("ldown", x, y); }
  bool onLButtonUp(int32_t x, int32_t y) override { return record("lup", x, y); }
  bool onLButtonDblClk(int32_t x, int32_t y) override { return record("ldbl", x, y); }
  bool onLButtonHeld(int32_t x, int32_t y) override { return record("lheld", x, y); }
  bool onRButtonDown(int32_t x, int32_t y) override { return record("rdown", x, y); }
  bool onRButtonUp(int32_t x, int32_t y) override { return record("rup", x, y); }
  bool onXButton1Down(int32_t x, int32_t y) override { return record("x1down", x, y); }
  bool onMouseWheel(int32_t clicks, int32_t y) override { return record("wheel", clicks, y); }
  bool onMouseMove(int32_t x, int32_t y) override { return record("move", x, y); }
  bool onMouseEnter(int32_t x, int32_t y) override { return record("enter", x, y); }
  bool onMouseLeave(int32_t x, int32_t y) override { return record("leave", x, y); }
  bool onMouseHover(int32_t x, int32_t y) override { return record("hover", x, y); }
  bool onCheckDrag(int32_t x, int32_t y) override { return record("checkdrag", x, y); }
  bool onKey(uint32_t key, uint32_t flags) override { return record("key", key, flags); }
  bool onSetFocus() override { return record("setfocus", 0, 0); }
  bool onLoseFocus() override { return record("losefocus", 0, 0); }
  bool onLostFocus() override { return record("lostfocus", 0, 0); }
  bool wantKeyboardInput() const override { return wantsKeyboard; }
  bool wantKey(uint32_t key, bool /*shift*/, bool ctrl, bool /*alt*/) const override {
    return wantsKeyboard && key == 'W' && !ctrl;
  }
};
IG_IMPLEMENT_CLASS(qenUITestInputObject, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUITestInputObject)

class qenUITestMouseHandler : public qenClientMouseEventHandler {
  IG_DECLARE_CLASS(qenUITestMouseHandler, qenClientMouseEventHandler)

 public:
  bool takesButtons = false;
  bool dragging = false;
  void log(const std::string& text) { g_uiInputEvents.push_back("client " + text); }
  bool update(int32_t x, int32_t y, int32_t dx, int32_t dy, const igVec4f&) override {
    log("update " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(dx) + "," + std::to_string(dy));
    return false;
  }
  void handleOutOfMarginEvent(int32_t x, int32_t y, int32_t dx, int32_t dy, const igVec4f&) override {
    log("margin " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(dx) + "," + std::to_string(dy));
  }
  bool handleWheelEvent(int32_t clicks, int32_t keys) override {
    log("wheel " + std::to_string(clicks) + "," + std::to_string(keys));
    return true;
  }
  bool getDragging() override { return dragging; }
  bool buttonDown(int32_t button, int32_t x, int32_t y) override {
    log("down " + std::to_string(button) + " " + std::to_string(x) + "," + std::to_string(y));
    return !takesButtons;
  }
  bool buttonUp(int32_t button) override {
    log("up " + std::to_string(button));
    return true;
  }
};
IG_IMPLEMENT_CLASS(qenUITestMouseHandler, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUITestMouseHandler)

class qenUITestEditorHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUITestEditorHandler, qenUIHandler)

 public:
  bool onKey(uint32_t key, uint32_t flags) override {
    g_uiInputEvents.push_back("editor key " + std::to_string(key) + "," + std::to_string(flags));
    return false;
  }
  bool controlNotification(qenUIObject* /*owner*/, qenUIObject* source, UI_NOTIFICATION_TYPES type) override {
    g_uiInputEvents.push_back(std::string("editor notify ") + source->getName() + " " + std::to_string(type));
    return true;
  }
};
IG_IMPLEMENT_CLASS(qenUITestEditorHandler, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUITestEditorHandler)

class qenUITestInputReceiver : public qenMessageReceiver {
  IG_DECLARE_CLASS(qenUITestInputReceiver, qenMessageReceiver)

 public:
  bool vetoClose = false;
  void messageHandler(qenMessage* message) override {
    if (auto* resize = qenMsgWMResize::dynamicCast(message))
      g_uiInputEvents.push_back("msg resize " + std::to_string(resize->getWidth()) + "x" +
                                std::to_string(resize->getHeight()));
    else if (qenMsgVCDeviceReset::dynamicCast(message))
      g_uiInputEvents.push_back("msg reset");
    else if (qenMsgAppGainFocus::dynamicCast(message))
      g_uiInputEvents.push_back("msg gainfocus");
    else if (qenMsgAppLoseFocus::dynamicCast(message))
      g_uiInputEvents.push_back("msg losefocus");
    else if (auto* close = qenMsgWindowCloseReceived::dynamicCast(message)) {
      g_uiInputEvents.push_back("msg close");
      if (vetoClose) close->setKeepProcessing(false);
    }
  }
};
IG_IMPLEMENT_CLASS(qenUITestInputReceiver, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUITestInputReceiver)

namespace uiInputTest {

using Node = igSmartPointer<qenUITestInputObject>;

intptr_t point(int32_t x, int32_t y) {
  return static_cast<intptr_t>((static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) | static_cast<uint16_t>(x));
}

// A UI manager made the process's one, a scene holding `panel` at (100, 100) sized 200 x 200
// with `button` at (20, 20) sized 50 x 30 inside it, a recording outside-mouse handler, a
// messenger, an empty key table and a fixed tick clock; everything is put back afterwards.
class UIInput : public ::testing::Test {
 protected:
  void SetUp() override {
    g_uiInputEvents.clear();
    qplat::resetKeyboardState();
    qplat::resetWindowServices();
    qplat::setTickSource([] { return 5000u; });
    _previousManager = qenUIObjectManager::s_pInstance;
    _previousCursorTest = qenUIObjectManager::s_cursorInWindowTest;
    qenUIObjectManager::s_cursorInWindowTest = [] { return true; };
    manager = qenUIObjectManager::_instantiateRef();
    qenUIObjectManager::s_pInstance = manager.get();
    if (manager->getDragInfoList()->getCount() == 0) manager->createDragInfos();
    client = qenUITestMouseHandler::_instantiateRef();
    manager->setClientMouseEventHandler(client.get());

    scene = qenUIScene::_instantiateRef();
    scene->setName("GameUI");
    if (scene->getParent() != manager->getRoot()) manager->addUIObject(scene.get());
    scene->resize(1024, 768);
    panel = node("panel", 100, 100, 200, 200, scene.get());
    button = node("button", 20, 20, 50, 30, panel.get());

    _previousMessenger = qenGetMessenger();
    _messenger = qenMessenger::_instantiateRef();
    qenRegisterMessenger(_messenger.get());
    receiver = qenUITestInputReceiver::_instantiateRef();
    for (igMetaObject* meta : {qenMsgWMResize::getClassMetaSafe(), qenMsgVCDeviceReset::getClassMetaSafe(),
                               qenMsgAppGainFocus::getClassMetaSafe(), qenMsgAppLoseFocus::getClassMetaSafe(),
                               qenMsgWindowCloseReceived::getClassMetaSafe()})
      _messenger->registerReceiver(receiver.get(), meta);
  }
  void TearDown() override {
    _messenger->unregisterReceiver(receiver.get());
    qenRegisterMessenger(_previousMessenger.get());
    qenUIObjectManager::s_pInstance = _previousManager;
    qenUIObjectManager::s_cursorInWindowTest = _previousCursorTest;
    qplat::setTickSource({});
    qplat::clearPendingKeyText();
    qplat::resetKeyboardState();
    qplat::resetWindowServices();
    g_uiInputEvents.clear();
  }

  static Node node(const char* name, int32_t x, int32_t y, int32_t w, int32_t h, qenUIObject* parent) {
    Node n = qenUITestInputObject::_instantiateRef();
    n->setName(name);
    n->setPosition(x, y);
    n->resize(w, h);
    if (parent) parent->addChild(n.get(), -1);
    return n;
  }

  // One message through the game window procedure; the keep flag it left.
  bool send(uint32_t message, uintptr_t wParam, intptr_t lParam, intptr_t* result = nullptr) {
    bool keep = true;
    const intptr_t r = qenUIObjectManager::WindowProc(nullptr, message, wParam, lParam, &keep);
    if (result) *result = r;
    return keep;
  }

  void setKey(int32_t vk, bool down) {
    if (qplat::DIDEVICEOBJECTDATA* record = manager->getKeyRecord(vk)) record->dwData = down ? 0x80u : 0u;
  }

  std::vector<std::string> takeEvents() {
    std::vector<std::string> events;
    events.swap(g_uiInputEvents);
    return events;
  }

  igSmartPointer<qenUIObjectManager> manager;
  igSmartPointer<qenUITestMouseHandler> client;
  igSmartPointer<qenUITestInputReceiver> receiver;
  igSmartPointer<qenUIScene> scene;
  Node panel;
  Node button;
  LogCapture capture;

 private:
  qenUIObjectManager* _previousManager = nullptr;
  bool (*_previousCursorTest)() = nullptr;
  igSmartPointer<qenMessenger> _previousMessenger;
  igSmartPointer<qenMessenger> _messenger;
};

using Events = std::vector<std::string>;

TEST_F(UIInput, ButtonsBubbleUpWithCoordinatesConvertedForEachObject) {
  struct Case {
    const char* name;
    uint32_t message;
    int32_t x, y;
    std::set<std::string> buttonTakes, panelTakes;
    bool keep;
    Events events;
  };
  const Case cases[] = {
      {"taken by the button", WM_LBUTTONDOWN, 130, 125, {"ldown"}, {}, false, {"button ldown 10,5"}},
      // The panel sees the press in its own frame, not in the button's.
      {"passed to the panel",
       WM_LBUTTONDOWN,
       130,
       125,
       {},
       {"ldown"},
       false,
       {"button ldown 10,5", "panel ldown 30,25"}},
      // Over the UI but taken by nobody: still not the game's.
      {"taken by nobody", WM_LBUTTONDOWN, 130, 125, {}, {}, false, {"button ldown 10,5", "panel ldown 30,25"}},
      {"right press", WM_RBUTTONDOWN, 210, 250, {}, {"rdown"}, false, {"panel rdown 110,150"}},
      {"release", WM_LBUTTONUP, 130, 125, {"lup"}, {}, false, {"client up 1", "button lup 10,5"}},
      {"press on empty space", WM_LBUTTONDOWN, 600, 500, {}, {}, true, {"client down 1 600,500"}},
      {"release on empty space", WM_LBUTTONUP, 600, 500, {}, {}, true, {"client up 1"}},
      {"middle press on empty space", WM_MBUTTONDOWN, 600, 500, {}, {}, true, {"client down 4 600,500"}},
      {"first X button", WM_XBUTTONDOWN, 130, 125, {"x1down"}, {}, false, {"button x1down 10,5"}},
  };
  for (const Case& c : cases) {
    button->takes = c.buttonTakes;
    panel->takes = c.panelTakes;
    const uintptr_t wParam = c.message == WM_XBUTTONDOWN ? (XBUTTON1 << 16) : 0;
    EXPECT_EQ(send(c.message, wParam, point(c.x, c.y)), c.keep) << c.name;
    EXPECT_EQ(takeEvents(), c.events) << c.name;
    send(c.message == WM_LBUTTONDOWN || c.message == WM_MBUTTONDOWN || c.message == WM_RBUTTONDOWN ? c.message + 1
                                                                                                   : WM_NULL,
         0, point(1000, 760));
    g_uiInputEvents.clear();
  }
}

TEST_F(UIInput, PressCoordinatesAreUnsignedAndReleaseCoordinatesSigned) {
  // (-2, -3) as the window reports it while the mouse is captured outside the client area.
  send(WM_LBUTTONDOWN, 0, point(-2, -3));
  EXPECT_EQ(takeEvents(), (Events{"client down 1 65534,65533"}));
  EXPECT_EQ(manager->getDragInfoList()->getInfo(1)->getLastClickX(), 65534);
  send(WM_LBUTTONUP, 0, point(-2, -3));
  EXPECT_EQ(takeEvents(), (Events{"client up 1"}));
  EXPECT_FALSE(manager->getDragInfoList()->getInfo(1)->isButtonDown());
}

TEST_F(UIInput, ALeftPressOnEmptySpaceClearsTheFocusAndAPressOnTheUIDoesNot) {
  button->setCanGetFocus(true);
  panel->setCanGetFocus(true);
  ASSERT_TRUE(qenUIObjectManager::setFocus(button.get(), false, false));
  panel->takes = {"ldown"};
  send(WM_LBUTTONDOWN, 0, point(250, 250));  // on the panel
  send(WM_LBUTTONUP, 0, point(250, 250));
  EXPECT_EQ(qenUIObjectManager::getFocus(), button.get());
  send(WM_RBUTTONDOWN, 0, point(600, 500));  // a right press on empty space leaves it
  send(WM_RBUTTONUP, 0, point(600, 500));
  EXPECT_EQ(qenUIObjectManager::getFocus(), button.get());
  send(WM_LBUTTONDOWN, 0, point(600, 500));
  EXPECT_EQ(qenUIObjectManager::getFocus(), nullptr);
}

TEST_F(UIInput, ADoubleClickNobodyTakesArrivesAsAPressAndARelease) {
  EXPECT_FALSE(send(WM_LBUTTONDBLCLK, 0, point(130, 125)));
  EXPECT_EQ(takeEvents(), (Events{"button ldbl 10,5", "panel ldbl 30,25", "button ldown 10,5", "panel ldown 30,25",
                                  "button lup 10,5", "panel lup 30,25"}));
  button->takes = {"ldbl"};
  EXPECT_FALSE(send(WM_LBUTTONDBLCLK, 0, point(130, 125)));
  EXPECT_EQ(takeEvents(), (Events{"button ldbl 10,5"}));
  // Over the game a double click is the game's.
  EXPECT_TRUE(send(WM_LBUTTONDBLCLK, 0, point(600, 500)));
  EXPECT_EQ(takeEvents(), Events{});
  EXPECT_TRUE(send(WM_RBUTTONDBLCLK, 0, point(130, 125)));
  EXPECT_EQ(takeEvents(), Events{});
}

TEST_F(UIInput, TheWheelGoesToTheObjectUnderItElseToTheClientHandler) {
  struct Case {
    int16_t delta;
    int32_t x, y;
    bool keep;
    Events events;
  };
  const Case cases[] = {
      {240, 130, 125, true, {"button wheel 2,0", "panel wheel 2,0"}},
      {-120, 130, 125, true, {"button wheel -1,0", "panel wheel -1,0"}},
      {-360, 600, 500, false, {"client wheel -3,8"}},
      // Less than a notch is no click at all, neither up nor down.
      {60, 130, 125, true, {}},
      {-119, 600, 500, true, {}},
  };
  for (const Case& c : cases) {
    const uintptr_t wParam = (static_cast<uintptr_t>(static_cast<uint16_t>(c.delta)) << 16) | MK_CONTROL;
    EXPECT_EQ(send(WM_MOUSEWHEEL, wParam, point(c.x, c.y)), c.keep) << c.delta;
    EXPECT_EQ(takeEvents(), c.events) << c.delta;
  }
}

TEST_F(UIInput, TheWaitCursorKeepsEveryEventFromTheUI) {
  button->setCanGetFocus(true);
  ASSERT_TRUE(qenUIObjectManager::setFocus(button.get(), false, false));
  g_uiInputEvents.clear();
  manager->_waitCount = 1;
  // Presses over the UI count as not taken and go on to the game.
  EXPECT_TRUE(send(WM_LBUTTONDOWN, 0, point(130, 125)));
  EXPECT_TRUE(send(WM_LBUTTONUP, 0, point(130, 125)));
  send(WM_MOUSEWHEEL, static_cast<uintptr_t>(120) << 16, point(130, 125));
  qplat::setPendingKeyText('A', 30, u"a");
  send(WM_KEYDOWN, 'A', 30 << 16);
  manager->setMouseHoverClock(10.0f);
  manager->updateMouse(0.1);
  // Only the focus, taken away by the press on "the game", is told anything.
  for (const std::string& event : takeEvents())
    if (event.find("focus") == std::string::npos) EXPECT_EQ(event.rfind("client ", 0), 0u) << event;
  manager->_waitCount = 0;
  // The left press above counted as one on the game, which takes the focus away.
  EXPECT_EQ(qenUIObjectManager::getFocus(), nullptr);
  qenUIObjectManager::setFocus(button.get(), false, false);
  send(WM_KEYDOWN, 'A', 30 << 16);
  EXPECT_FALSE(takeEvents().empty());
}

TEST_F(UIInput, AKeyGoesToTheFocusAsAVirtualKeyThenAsItsCharacter) {
  struct Case {
    const char* name;
    std::vector<int32_t> held;
    uint32_t lParam;
    const char* text;
    Events events;
  };
  const uint32_t vk = 0x80000000u, shift = 0x40000000u, control = 0x20000000u, alt = 0x10000000u;
  const Case cases[] = {
      {"plain", {}, (30u << 16) | 1u, "a", {"button key 65," + std::to_string(vk | 1), "button key 97,1"}},
      // Only the low four bits of the repeat count are passed on.
      {"repeated",
       {qplat::VK_SHIFT},
       (30u << 16) | 0x13u,
       "A",
       {"button key 65," + std::to_string(vk | shift | 3), "button key 65," + std::to_string(shift | 3)}},
      {"with Control and Alt",
       {qplat::VK_CONTROL, qplat::VK_MENU},
       (30u << 16) | 1u,
       "",
       {"button key 65," + std::to_string(vk | control | alt | 1)}},
  };
  button->setCanGetFocus(true);
  ASSERT_TRUE(qenUIObjectManager::setFocus(button.get(), false, false));
  for (const Case& c : cases) {
    g_uiInputEvents.clear();
    for (int32_t key : c.held) setKey(key, true);
    qplat::setPendingKeyText('A', 30, std::u16string(c.text, c.text + std::char_traits<char>::length(c.text)));
    EXPECT_TRUE(send(WM_KEYDOWN, 'A', static_cast<intptr_t>(c.lParam))) << c.name;
    // The panel sees what the button passed on.
    Events seen;
    for (const std::string& event : takeEvents())
      if (event.rfind("button", 0) == 0) seen.push_back(event);
    EXPECT_EQ(seen, c.events) << c.name;
    EXPECT_EQ(manager->getLastScanCodePressed(), 30u) << c.name;
    for (int32_t key : c.held) setKey(key, false);
  }
  EXPECT_EQ(manager->getLastKeyPressed(), uint32_t{'A'});
  // Taken by the focus: the window's own handling does not run.
  button->takes = {"key"};
  qplat::setPendingKeyText('A', 30, u"a");
  EXPECT_FALSE(send(WM_KEYDOWN, 'A', 30 << 16));
  // Without a focus nothing is taken.
  qenUIObjectManager::setFocus(nullptr, false, true);
  g_uiInputEvents.clear();
  EXPECT_TRUE(send(WM_KEYDOWN, 'A', 30 << 16));
  EXPECT_EQ(takeEvents(), Events{});
}

TEST_F(UIInput, FlagWordsAndModifierWordsDecode) {
  EXPECT_TRUE(qenUIObjectManager::isVKey(static_cast<int32_t>(0x80000005u)));
  EXPECT_FALSE(qenUIObjectManager::isVKey(0x40000005));
  EXPECT_TRUE(qenUIObjectManager::isShiftDown(0x40000000));
  EXPECT_TRUE(qenUIObjectManager::isControlDown(0x20000000));
  EXPECT_TRUE(qenUIObjectManager::isAltDown(0x10000000));
  EXPECT_FALSE(qenUIObjectManager::isAltDown(0x60000000));
  EXPECT_EQ(qenUIObjectManager::getRepeat(static_cast<int32_t>(0xF00001FFu)), 0xFF);

  EXPECT_EQ(manager->getModifierKeys(), 0);
  setKey(qplat::VK_SHIFT, true);
  setKey(qplat::VK_MENU, true);
  EXPECT_EQ(manager->getModifierKeys(), 0x5000);
  qplat::setKeyDown(qplat::VK_CONTROL, true);
  qplat::setKeyDown(qplat::VK_SHIFT, true);
  EXPECT_EQ(qenUIObjectManager::gatherMetaKeysPressed(), 5);

  // A key reaches the bindings unless the focus object wants it.
  EXPECT_TRUE(manager->processKey('W', 0));
  button->setCanGetFocus(true);
  button->wantsKeyboard = true;
  qenUIObjectManager::setFocus(button.get(), false, false);
  EXPECT_FALSE(manager->processKey('W', 0));
  EXPECT_TRUE(manager->processKey('W', 0x2000));
  EXPECT_TRUE(manager->processKey('Q', 0));
}

TEST_F(UIInput, ScanCodesMapToVirtualKeysWithTheKeypadFollowingNumLock) {
  struct Case {
    uint32_t scan;
    int16_t numLockOn, numLockOff;
  };
  const Case cases[] = {{71, 103, 36}, {76, 101, 12}, {82, 96, 45},  {83, 110, 46},  {157, 17, 17},
                        {184, 18, 18}, {199, 36, 36}, {211, 46, 46}, {30, 'A', 'A'}, {1, 27, 27}};
  for (const Case& c : cases) {
    qplat::setKeyToggled(qplat::VK_NUMLOCK, true);
    EXPECT_EQ(qenUIObjectManager::mapVirtKey(c.scan), c.numLockOn) << c.scan;
    qplat::setKeyToggled(qplat::VK_NUMLOCK, false);
    EXPECT_EQ(qenUIObjectManager::mapVirtKey(c.scan), c.numLockOff) << c.scan;
  }
}

TEST_F(UIInput, FocusMovesInItsOrderAndNotWhileInputIsStolen) {
  button->setCanGetFocus(true);
  panel->setCanGetFocus(true);
  EXPECT_TRUE(qenUIObjectManager::setFocus(button.get(), false, false));
  EXPECT_TRUE(button->getState(FOCUSED));
  g_uiInputEvents.clear();
  // The new focus is set up before the old one hears it has lost it.
  EXPECT_TRUE(qenUIObjectManager::setFocus(panel.get(), false, false));
  EXPECT_EQ(takeEvents(), (Events{"button losefocus 0,0", "panel setfocus 0,0", "button lostfocus 0,0"}));
  EXPECT_FALSE(button->getState(FOCUSED));
  EXPECT_TRUE(panel->getState(FOCUSED));
  EXPECT_FALSE(qenUIObjectManager::setFocus(panel.get(), false, false));  // the same object

  Node plain = node("plain", 0, 0, 10, 10, scene.get());
  EXPECT_FALSE(qenUIObjectManager::setFocus(plain.get(), false, false));  // cannot take it, old kept
  EXPECT_EQ(qenUIObjectManager::getFocus(), panel.get());
  EXPECT_TRUE(qenUIObjectManager::setFocus(plain.get(), true, false));  // forced
  EXPECT_EQ(qenUIObjectManager::getFocus(), plain.get());
  EXPECT_TRUE(qenUIObjectManager::setFocus(button.get(), false, false));
  EXPECT_TRUE(qenUIObjectManager::setFocus(plain.get(), false, true));  // cannot take it, old dropped
  EXPECT_EQ(qenUIObjectManager::getFocus(), nullptr);

  qenUIObjectManager::setFocus(button.get(), false, false);
  qenUIObjectManager::stealInput(panel.get());
  EXPECT_FALSE(qenUIObjectManager::setFocus(panel.get(), false, false));
  EXPECT_EQ(qenUIObjectManager::getFocus(), button.get());
  qenUIObjectManager::stealInput(nullptr);
  EXPECT_TRUE(qenUIObjectManager::setFocus(panel.get(), false, false));
}

TEST_F(UIInput, TheFocusNeverMarksTwoObjectsNorOutlivesItsObject) {
  Node other = node("other", 0, 0, 10, 10, panel.get());
  for (qenUIObject* object : {button.get(), panel.get(), other.get()}) object->setCanGetFocus(true);
  // A hidden focus that gives way must not pick a third object while it does.
  ASSERT_TRUE(qenUIObjectManager::setFocus(button.get(), true, false));
  button->_state &= ~(1 << VISIBLE);
  EXPECT_TRUE(qenUIObjectManager::setFocus(panel.get(), false, false));
  EXPECT_EQ(qenUIObjectManager::getFocus(), panel.get());
  EXPECT_FALSE(other->getState(FOCUSED));
  EXPECT_FALSE(button->getState(FOCUSED));
  // While input is stolen the focus cannot move, but a destroyed focus is still let go.
  ASSERT_TRUE(qenUIObjectManager::setFocus(other.get(), false, false));
  qenUIObjectManager::stealInput(button.get());
  panel->removeChild(other.get());
  other = nullptr;
  EXPECT_EQ(qenUIObjectManager::getFocus(), nullptr);
}

TEST_F(UIInput, TheInputThiefAloneGetsButtonsInItsOwnCoordinates) {
  qenUIObjectManager::stealInput(button.get());
  g_uiInputEvents.clear();
  panel->takes = {"ldown"};
  // Over the panel and over the game the press goes to the thief only, not bubbling; the game
  // still sees it.
  EXPECT_TRUE(send(WM_LBUTTONDOWN, 0, point(250, 250)));
  EXPECT_EQ(takeEvents(), (Events{"button ldown 130,130", "client down 1 250,250"}));
  send(WM_MOUSEWHEEL, static_cast<uintptr_t>(120) << 16, point(600, 500));
  EXPECT_EQ(takeEvents(), (Events{"button wheel 1,0", "panel wheel 1,0"}));
  // A thief that is destroyed ends the theft.
  panel->removeChild(button.get());
  button = nullptr;
  EXPECT_EQ(manager->getInputThief(), nullptr);
}

TEST_F(UIInput, TheMouseEntersLeavesAndHoversAsItMovesAndRests) {
  qplat::SetCursorPos(130, 125);
  manager->updateMouse(0.016);
  EXPECT_EQ(takeEvents(), (Events{"button enter 10,5", "panel enter 30,25"}));
  EXPECT_EQ(manager->getLastObjectUnderMouse(), button.get());
  qplat::SetCursorPos(131, 125);
  manager->updateMouse(0.016);
  EXPECT_EQ(takeEvents(), (Events{"button move 11,5", "panel move 31,25"}));
  // At rest the hover repeats every hover time, not every frame.
  const float hover = manager->getConfig()->getMouseHoverTime();
  manager->updateMouse(hover * 0.6);
  EXPECT_EQ(takeEvents(), Events{});
  manager->updateMouse(hover * 0.6);
  EXPECT_EQ(takeEvents(), (Events{"button hover 11,5", "panel hover 31,25"}));
  manager->updateMouse(hover * 0.6);
  EXPECT_EQ(takeEvents(), Events{});
  manager->updateMouse(hover * 0.6);
  EXPECT_EQ(takeEvents(), (Events{"button hover 11,5", "panel hover 31,25"}));
  qplat::SetCursorPos(250, 250);
  manager->updateMouse(0.016);
  EXPECT_EQ(takeEvents(), (Events{"button leave 130,130", "panel leave 150,150", "panel enter 150,150"}));
  // Outside the window nothing moves.
  qenUIObjectManager::s_cursorInWindowTest = [] { return false; };
  qplat::SetCursorPos(600, 500);
  manager->updateMouse(0.016);
  EXPECT_EQ(takeEvents(), Events{});
  EXPECT_EQ(manager->getMouseX(), 250);
}

TEST_F(UIInput, AHeldLeftButtonRepeatsAfterAQuarterSecondAndDragsStartAtTheThreshold) {
  qplat::SetCursorPos(130, 125);
  manager->updateMouse(0.016);
  send(WM_LBUTTONDOWN, 0, point(130, 125));
  g_uiInputEvents.clear();
  manager->updateMouse(0.016);
  EXPECT_EQ(takeEvents(), Events{});  // not yet a quarter second
  manager->_lastLeftClickTime -= 0.3;
  manager->updateMouse(0.016);
  manager->updateMouse(0.016);
  EXPECT_EQ(takeEvents(), (Events{"button lheld 10,5", "panel lheld 30,25", "button lheld 10,5", "panel lheld 30,25"}));
  // Threshold 2: one pixel is no drag, two are.
  qenUIManagerDragInfo* left = manager->getDragInfoList()->getInfo(1);
  left->setDragThreshold(2);
  manager->_lastLeftClickTime += 0.3;
  qplat::SetCursorPos(131, 125);
  manager->updateMouse(0.016);
  EXPECT_FALSE(left->getDragging());
  qplat::SetCursorPos(132, 125);
  g_uiInputEvents.clear();
  manager->updateMouse(0.016);
  EXPECT_TRUE(left->getDragging());
  // The press's object is asked whether it starts a drag, at the press position.
  const Events events = takeEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "button checkdrag 10,5");
  EXPECT_EQ(manager->_checkUIDragMouseX, 132);
  send(WM_LBUTTONUP, 0, point(132, 125));
  EXPECT_FALSE(left->getDragging());
  EXPECT_FALSE(left->isButtonDown());
}

TEST_F(UIInput, TheMouseRectangleClampsTheCursorAndReportsTheOvershoot) {
  manager->_mouseRect = {100.0f, 300.0f, 50.0f, 200.0f};  // left, right, top, bottom
  manager->setMouseRectActive(true);
  const qplat::RECT rect = manager->getMouseRect();
  EXPECT_EQ(rect.left, 100);
  EXPECT_EQ(rect.top, 50);
  EXPECT_EQ(rect.right, 300);
  EXPECT_EQ(rect.bottom, 200);
  qplat::SetCursorPos(320, 40);
  manager->updateMouse(0.016);
  const Events events = takeEvents();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0], "client update 320,40 321,41");
  EXPECT_EQ(events[1], "client margin 300,50 20,-10");
  const igVec2f cursor = manager->getCursorPos();
  EXPECT_EQ(cursor.x, 300.0f);
  EXPECT_EQ(cursor.y, 50.0f);
  EXPECT_EQ(manager->getMouseX(), 300);
  EXPECT_EQ(manager->getMouseY(), 50);
  // On the border itself nothing is clamped.
  int32_t x = 100, y = 200;
  EXPECT_FALSE(manager->handleMouseMargins(x, y));
  manager->setMouseRectActive(false);
  x = -5;
  EXPECT_FALSE(manager->handleMouseMargins(x, y));
}

TEST_F(UIInput, WindowMessagesAnnounceSizeFocusAndClose) {
  intptr_t result = 0;
  EXPECT_TRUE(send(WM_SIZE, SIZE_RESTORED, point(800, 600)));
  EXPECT_FALSE(send(WM_SIZE, SIZE_MINIMIZED, 0));
  EXPECT_EQ(takeEvents(), (Events{"msg resize 800x600", "msg reset"}));

  qplat::DIDEVICEOBJECTDATA* shift = manager->getKeyRecord(qplat::VK_SHIFT);
  shift->dwData = 0x80u;
  manager->getKeyRecord(qplat::VK_LBUTTON)->dwData = 0x80u;
  manager->getKeyRecord(251)->dwData = 0x80u;
  send(WM_SETFOCUS, 0, 0);
  EXPECT_TRUE(manager->_hasFocus);
  EXPECT_FALSE(manager->isKeyDown(qplat::VK_SHIFT));
  EXPECT_EQ(shift->dwTimeStamp, 5000u);
  EXPECT_TRUE(manager->isKeyDown(qplat::VK_LBUTTON));
  EXPECT_TRUE(manager->isKeyDown(251));
  send(WM_KILLFOCUS, 0, 0);
  EXPECT_FALSE(manager->_hasFocus);
  EXPECT_EQ(takeEvents(), (Events{"msg gainfocus", "msg losefocus"}));

  EXPECT_TRUE(send(WM_CLOSE, 0, 0));
  receiver->vetoClose = true;
  EXPECT_FALSE(send(WM_CLOSE, 0, 0));
  EXPECT_EQ(takeEvents(), (Events{"msg close", "msg close"}));

  EXPECT_FALSE(send(WM_MENUCHAR, 0, 0, &result));
  EXPECT_EQ(result, 0x10000);
  EXPECT_TRUE(send(WM_USER + 7, 1, 2, &result));
  EXPECT_EQ(result, 0);
}

TEST_F(UIInput, TheEditorProcedureHandsKeysAndClicksToTheEditorHandler) {
  igSmartPointer<qenUITestEditorHandler> editor = qenUITestEditorHandler::_instantiateRef();
  manager->setHandler(editor.get());
  setKey(qplat::VK_SHIFT, true);
  bool keep = true;
  EXPECT_EQ(qenUIObjectManager::ORVEditWindowProc(nullptr, WM_CHAR, 'q', (16 << 16) | 0x21, &keep), 0);
  EXPECT_EQ(takeEvents(), (Events{"editor key 113," + std::to_string(0x40000001u)}));
  EXPECT_EQ(manager->getLastKeyPressed(), uint32_t{'q'});
  EXPECT_EQ(manager->getLastScanCodePressed(), 16u);
  qenUIObjectManager::ORVEditWindowProc(nullptr, WM_KEYDOWN, 'Q', 16 << 16, &keep);
  EXPECT_EQ(takeEvents(), (Events{"editor key 81," + std::to_string(0xC0000000u)}));
  EXPECT_EQ(manager->getLastKeyPressed(), uint32_t{'q'});  // a virtual key is no character
  qenUIObjectManager::ORVEditWindowProc(nullptr, WM_LBUTTONDOWN, 0, point(130, 125), &keep);
  const Events events = takeEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "editor notify button " + std::to_string(UI_NOTIFICATION_FIRED));
}

}  // namespace uiInputTest
}  // namespace Zez::Qen
