// The UI manager's input side: the window procedures, bubbling from an object to its parents,
// mouse buttons, wheel, hover and held buttons, the object under the mouse, keyboard text and
// the key-state table, keyboard focus, mouse confinement and the input thief.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "BaseKit/frame/qenMessages.h"
#include "BaseKit/frame/qenMessenger.h"
#include "NetBase/logger/Logger.h"
#include "RenderKit/context/qenVisualContext.h"
#include "RenderKit/context/qenWindow.h"
#include "UI/core/qenUIMessages.h"
#include "UI/core/UIKeyFlags.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/tree/qenUIHandler.h"
#include "UI/tree/qenUIHoverText.h"
#include "platform/engine/device/igWin32Window.h"
#include "platform/engine/system/igReport.h"
#include "platform/engine/system/igTimer.h"
#include "platform/os/BufferedKeyboard.h"
#include "platform/os/Keyboard.h"
#include "platform/window/WindowServices.h"

namespace Zez::Qen {

namespace uiObjectManagerInput {

// Flag-word bits of onKey's second argument.
constexpr uint32_t kVirtualKeyFlag = uiKeyFlags::kVirtualKey;
constexpr uint32_t kShiftFlag = uiKeyFlags::kShift;
constexpr uint32_t kControlFlag = uiKeyFlags::kControl;
constexpr uint32_t kAltFlag = uiKeyFlags::kAlt;
// What onKey receives: the four flag bits and the low four bits of the repeat count; a
// character never carries the virtual-key bit.
constexpr uint32_t kKeyFlagsPassed = 0xF000000Fu;
constexpr uint32_t kCharFlagsPassed = 0x7000000Fu;
// Modifier word of the key bindings.
constexpr int16_t kModShift = 0x4000;
constexpr int16_t kModControl = 0x2000;
constexpr int16_t kModAlt = 0x1000;
// A left button held this long (engine seconds) repeats onLButtonHeld every frame.
constexpr double kHeldDelaySeconds = 0.25;

using KeyOp = bool (qenUIObject::*)(uint32_t, uint32_t);

int32_t lowSigned(intptr_t value) { return static_cast<int16_t>(static_cast<uint32_t>(value) & 0xFFFFu); }
int32_t highSigned(intptr_t value) { return static_cast<int16_t>((static_cast<uint32_t>(value) >> 16) & 0xFFFFu); }
int32_t lowUnsigned(intptr_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value) & 0xFFFFu); }
int32_t highUnsigned(intptr_t value) { return static_cast<int32_t>((static_cast<uint32_t>(value) >> 16) & 0xFFFFu); }

// Alive and not inside its release.
bool lives(const qenUIObject* object) {
  return object && object->getRefCount() > 0 && object->getRefCount() < igObject::kReleaseGuard;
}

void send(qenMessage* message) { qenSendMessage(igSmartPointer<qenMessage>(message)); }

// Sends a new message of a class without fields.
template <class M>
void sendNew() {
  igSmartPointer<M> message = M::_instantiateRef();
  send(message.get());
}

// The flag word of a key message: bit 31 and bits 0-15 of lParam, plus the modifiers held.
uint32_t keyFlags(const qenUIObjectManager& manager, intptr_t lParam) {
  uint32_t flags = static_cast<uint32_t>(lParam) & 0x8000FFFFu;
  if (manager.isKeyDown(qplat::VK_SHIFT)) flags |= kShiftFlag;
  if (manager.isKeyDown(qplat::VK_MENU)) flags |= kAltFlag;
  if (manager.isKeyDown(qplat::VK_CONTROL)) flags |= kControlFlag;
  return flags;
}

// The same bubbling as the manager's, for the key operations.
qenUIObject* bubbleKey(int32_t waitCount, qenUIObject* object, uint32_t key, uint32_t flags, KeyOp method) {
  if (waitCount != 0 || !object) return object;
  igSmartPointer<qenUIObject> current(object);
  while (current) {
    if (!(current.get()->*method)(key, flags)) return current.get();
    qenUIObject* parent = current->getParent();
    if (!parent) return nullptr;
    if (!lives(parent)) return current.get();
    current = parent;
  }
  return nullptr;
}

// Whether the system cursor lies on the window's client area.
bool cursorInClientArea(HWND window) {
  qplat::POINT point;
  if (!qplat::GetCursorPos(&point) || !qplat::ScreenToClient(window, &point)) return false;
  igWin32Window* engine = igWin32Window::fromHandle(window);
  if (!engine) return false;
  int32_t width = 0, height = 0;
  engine->getSize(width, height);
  return point.x >= 0 && point.y >= 0 && point.x < width && point.y < height;
}

}  // namespace uiObjectManagerInput

bool (*qenUIObjectManager::s_cursorInWindowTest)() = nullptr;

// --- key flag words ------------------------------------------------------------------------------

bool qenUIObjectManager::isShiftDown(int32_t flags) {
  return (static_cast<uint32_t>(flags) & uiObjectManagerInput::kShiftFlag) != 0;
}
bool qenUIObjectManager::isControlDown(int32_t flags) {
  return (static_cast<uint32_t>(flags) & uiObjectManagerInput::kControlFlag) != 0;
}
bool qenUIObjectManager::isAltDown(int32_t flags) {
  return (static_cast<uint32_t>(flags) & uiObjectManagerInput::kAltFlag) != 0;
}
bool qenUIObjectManager::isShiftDown() { return qplat::GetAsyncKeyState(qplat::VK_SHIFT) < 0; }
bool qenUIObjectManager::isControlDown() { return qplat::GetAsyncKeyState(qplat::VK_CONTROL) < 0; }
bool qenUIObjectManager::isAltDown() { return qplat::GetAsyncKeyState(qplat::VK_MENU) < 0; }

int16_t qenUIObjectManager::gatherMetaKeysPressed() {
  int16_t keys = 0;
  if (isShiftDown()) keys |= 4;
  if (isControlDown()) keys |= 1;
  if (isAltDown()) keys |= 2;
  return keys;
}

// --- the key-state table -------------------------------------------------------------------------

qplat::DIDEVICEOBJECTDATA* qenUIObjectManager::getKeyRecord(int32_t vk) const {
  if (!_keyboardState || vk < 0 || vk >= kKeyStateCount) return nullptr;
  return &_keyboardState[vk];
}

bool qenUIObjectManager::isKeyDown(int32_t vk) const {
  const qplat::DIDEVICEOBJECTDATA* record = getKeyRecord(vk);
  return record && (record->dwData & 0x80u) != 0;
}

int16_t qenUIObjectManager::getModifierKeys() const {
  int16_t mods = 0;
  if (isKeyDown(qplat::VK_SHIFT)) mods |= uiObjectManagerInput::kModShift;
  if (isKeyDown(qplat::VK_CONTROL)) mods |= uiObjectManagerInput::kModControl;
  if (isKeyDown(qplat::VK_MENU)) mods |= uiObjectManagerInput::kModAlt;
  return mods;
}

bool qenUIObjectManager::processKey(int32_t vk, int32_t modifiers) {
  qenUIObject* focus = getFocus();
  if (!focus) return true;
  return !focus->wantKey(static_cast<uint32_t>(vk), (modifiers & uiObjectManagerInput::kModShift) != 0,
                         (modifiers & uiObjectManagerInput::kModControl) != 0,
                         (modifiers & uiObjectManagerInput::kModAlt) != 0);
}

int16_t qenUIObjectManager::mapVirtKey(uint32_t scanCode) {
  struct Fixed {
    uint32_t scan;
    int16_t vk;
  };
  static constexpr Fixed fixed[] = {{157, 17}, {184, 18}, {199, 36}, {200, 38}, {201, 33}, {203, 37},
                                    {205, 39}, {208, 40}, {207, 35}, {209, 34}, {210, 45}, {211, 46}};
  for (const Fixed& f : fixed)
    if (f.scan == scanCode) return f.vk;
  struct Keypad {
    uint32_t scan;
    int16_t numLockOn;
    int16_t numLockOff;
  };
  static constexpr Keypad keypad[] = {{71, 103, 36}, {72, 104, 38}, {73, 105, 33}, {75, 100, 37},
                                      {76, 101, 12}, {77, 102, 39}, {79, 97, 35},  {80, 98, 40},
                                      {81, 99, 34},  {82, 96, 45},  {83, 110, 46}};
  for (const Keypad& k : keypad)
    if (k.scan == scanCode) return (qplat::GetKeyState(qplat::VK_NUMLOCK) & 1) ? k.numLockOn : k.numLockOff;
  return static_cast<int16_t>(qplat::MapVirtualKeyA(scanCode, 1));
}

// --- the keyboard device -------------------------------------------------------------------------

bool qenUIObjectManager::initializeDirectInput(void* /*instance*/) {
  releaseDirectInput();
  std::unique_ptr<qplat::BufferedKeyboard> keyboard = qplat::BufferedKeyboard::create();
  if (!keyboard) {
    igReport(kReportError, "Failed to initialize direction input");
    return false;
  }
  // Key records, non-exclusive foreground use: the device works that way by itself.
  keyboard->setBufferSize(qplat::kKeyboardBufferSize);
  _keyboardDevice = keyboard.release();
  return true;
}

void qenUIObjectManager::releaseDirectInput() {
  delete static_cast<qplat::BufferedKeyboard*>(_keyboardDevice);
  _keyboardDevice = nullptr;
  _directInput = nullptr;
}

void qenUIObjectManager::flushDIBuffer() {
  auto* keyboard = static_cast<qplat::BufferedKeyboard*>(_keyboardDevice);
  if (!keyboard) return;
  uint32_t count = qplat::INFINITE_COUNT;
  const qplat::HRESULT result = keyboard->GetDeviceData(nullptr, &count);
  if (result == qplat::DIERR_INPUTLOST || result == qplat::DIERR_NOTACQUIRED) {
    keyboard->Acquire();
    count = qplat::INFINITE_COUNT;
    keyboard->GetDeviceData(nullptr, &count);
  }
}

void qenUIObjectManager::processKeysOnGainFocus() {
  const uint32_t now = qplat::GetTickCount();
  // Records 0-4 (the mouse buttons among them) and 251-255 keep their state.
  for (int32_t vk = 5; vk <= 250; ++vk) {
    if (qplat::DIDEVICEOBJECTDATA* record = getKeyRecord(vk)) {
      record->dwData &= ~0x80u;
      record->dwTimeStamp = now;
    }
  }
  flushDIBuffer();
}

// --- bubbling and hit tests ----------------------------------------------------------------------

qenUIObject* qenUIObjectManager::handleRecurseCall(qenUIObject* object, int32_t a, int32_t b,
                                                   qenUIObject::PointOp method, bool relative) {
  if (_waitCount != 0 || !object) return object;
  igSmartPointer<qenUIObject> current(object);
  while (current) {
    int32_t x = a, y = b;
    // Each object converts the caller's coordinates itself: a parent's frame differs.
    if (relative) current->toRelative(x, y);
    if (!(current.get()->*method)(x, y)) return current.get();
    qenUIObject* parent = current->getParent();
    if (!parent) return nullptr;
    if (!uiObjectManagerInput::lives(parent)) return current.get();
    current = parent;
  }
  return nullptr;
}

qenUIObject* qenUIObjectManager::getObjectUnderMouse(int32_t x, int32_t y, int32_t& rootChildIndex) {
  qenUIObject* skipDragged = _dragItem ? _dragItem->getUiObject() : nullptr;
  for (int32_t i = _root ? _root->getChildCount() - 1 : -1; i >= 0; --i) {
    qenUIObject* child = _root->getChild(i);
    if (!child || child == _cursor.get() || child == skipDragged) continue;
    if (qenUIObject* found = child->findObject(x, y)) {
      rootChildIndex = i;
      return found;
    }
  }
  return nullptr;
}

qenUIObject* qenUIObjectManager::getObjectUnderMouse(int32_t x, int32_t y) {
  int32_t index = -1;
  return getObjectUnderMouse(x, y, index);
}

bool qenUIObjectManager::handleButton(int32_t x, int32_t y, qenUIObject::PointOp method, bool& consumed) {
  consumed = false;
  if (!getVisible() || _waitCount != 0) return true;
  if (_inputThief) {
    igSmartPointer<qenUIObject> thief(_inputThief);
    int32_t tx = x, ty = y;
    thief->toRelative(tx, ty);
    consumed = !(thief.get()->*method)(tx, ty);
    return true;
  }
  qenUIObject* under = getObjectUnderMouse(x, y);
  if (!under) return true;
  consumed = handleRecurseCall(under, x, y, method, true) != nullptr;
  return false;
}

bool qenUIObjectManager::handleButton(int32_t x, int32_t y, qenUIObject::PointOp method) {
  bool consumed = false;
  return handleButton(x, y, method, consumed);
}

// --- mouse buttons -------------------------------------------------------------------------------

void qenUIObjectManager::processMouseButtonDown(int32_t button, intptr_t lParam, int16_t mods,
                                                qenUIObject::PointOp method, bool* keep) {
  igSmartPointer<qenUIObjectManager> hold(this);
  if (button == 2 && _dragItem) {
    setDragItem(nullptr);
    return;
  }
  const int32_t x = uiObjectManagerInput::lowUnsigned(lParam);
  const int32_t y = uiObjectManagerInput::highUnsigned(lParam);
  qenClientMouseEventHandler* client = _clientMouseEventHandler.get();
  bool overUI = false;
  if (!client || !client->skipUIForButtonDown(button)) {
    bool consumed = false;
    *keep = handleButton(x, y, method, consumed);
    overUI = !*keep;
    // A left press on empty game space takes the keyboard away from the UI.
    if (!overUI && button == 1) setFocus(nullptr, false, true);
  }
  if (!overUI && *keep && !_dragItem && client) *keep = client->buttonDown(button, x, y);
  setLastClick(button, x, y);
  if (button == 1) _lastLeftClickTime = igTimer::getGlobalTime();
  if (*keep) processMouseKeyBinding(button, true, mods, 0, qplat::GetTickCount());
  setRecentEvent();
}

void qenUIObjectManager::processMouseButtonUp(int32_t button, intptr_t lParam, int16_t mods,
                                              qenUIObject::PointOp method, bool* keep) {
  igSmartPointer<qenUIObjectManager> hold(this);
  if (_clientMouseEventHandler) _clientMouseEventHandler->buttonUp(button);
  *keep = true;
  const int32_t x = uiObjectManagerInput::lowSigned(lParam);
  const int32_t y = uiObjectManagerInput::highSigned(lParam);
  bool dropped = false;
  if (button == 1) {
    if (_uiDragging) {
      finishUIDrag(x, y);
    } else if (_dragItem) {
      dropped = handleDrop(x, y);
      *keep = !dropped;
    }
  }
  if (!dropped) *keep = handleButton(x, y, method);
  // The press ends even after a drop, so no drag of this button outlives its release.
  if (getMouseDragging(button)) endMouseDrag(button);
  clearLastClick(button);
  if (*keep && !dropped) processMouseKeyBinding(button, false, mods, 0, qplat::GetTickCount());
  setRecentEvent();
}

// --- keyboard text -------------------------------------------------------------------------------

void qenUIObjectManager::processKeyDown(uintptr_t wParam, intptr_t lParam, bool* keep) {
  igSmartPointer<qenUIObjectManager> hold(this);
  const uint32_t scan = (static_cast<uint32_t>(lParam) >> 16) & 0xFFu;
  const uint32_t flags = uiObjectManagerInput::keyFlags(*this, lParam) | uiObjectManagerInput::kVirtualKeyFlag;
  _lastScanCodePressed = scan;
  const bool consumed =
      uiObjectManagerInput::bubbleKey(_waitCount, getFocus(), static_cast<uint32_t>(wParam),
                                      flags & uiObjectManagerInput::kKeyFlagsPassed, &qenUIObject::onKey) != nullptr;

  uint8_t keyState[256];
  qplat::GetKeyboardState(keyState);
  char16_t text[4] = {};
  if (qplat::ToUnicodeEx(static_cast<uint32_t>(wParam), scan, keyState, text, 4, 0, qplat::GetKeyboardLayout(0)) == 1) {
    _lastKeyPressed = text[0];
    // The focus may have moved on the key itself (an Enter that closes an edit).
    uiObjectManagerInput::bubbleKey(_waitCount, getFocus(), text[0], flags & uiObjectManagerInput::kCharFlagsPassed,
                                    &qenUIObject::onKey);
  }
  *keep = !consumed;
}

void qenUIObjectManager::processSysKeyDown(uintptr_t wParam, intptr_t lParam, bool* keep) {
  igSmartPointer<qenUIObjectManager> hold(this);
  const uint32_t flags = uiObjectManagerInput::keyFlags(*this, lParam);
  if (!getObjectUnderMouse(_mouseX, _mouseY)) return;
  *keep =
      uiObjectManagerInput::bubbleKey(_waitCount, getFocus(), static_cast<uint32_t>(wParam),
                                      flags & uiObjectManagerInput::kKeyFlagsPassed, &qenUIObject::onKey) == nullptr;
}

// --- the window procedures -----------------------------------------------------------------------

intptr_t qenUIObjectManager::WindowProc(HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam,
                                        bool* keepProcessing) {
  bool keepLocal = true;
  bool* keep = keepProcessing ? keepProcessing : &keepLocal;
  const uint32_t started = qplat::GetTickCount();
  igSmartPointer<qenUIObjectManager> manager(s_pInstance);
  const int16_t mods = manager ? manager->getModifierKeys() : 0;
  intptr_t result = 0;

  switch (message) {
    case WM_CLOSE: {
      igSmartPointer<qenMsgWindowCloseReceived> close = qenMsgWindowCloseReceived::_instantiateRef();
      uiObjectManagerInput::send(close.get());
      if (!close->getKeepProcessing()) *keep = false;
      break;
    }
    case WM_MOVE:
      if (!qplat::IsIconic(window)) {
        igSmartPointer<qenMsgWMMove> move = qenMsgWMMove::_instantiateRef();
        if (igWin32Window* engine = igWin32Window::fromHandle(window)) {
          move->setLeft(engine->_x);
          move->setTop(engine->_y);
        }
        uiObjectManagerInput::send(move.get());
      }
      break;
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED) {
        qenVisualContext* context = qenVisualContext::getInstance();
        if (context && !context->isDeviceValid()) {
          *keep = false;
          break;
        }
        igSmartPointer<qenMsgWMResize> resize = qenMsgWMResize::_instantiateRef();
        resize->setWidth(uiObjectManagerInput::lowUnsigned(lParam));
        resize->setHeight(uiObjectManagerInput::highUnsigned(lParam));
        uiObjectManagerInput::send(resize.get());
      } else {
        *keep = false;
        uiObjectManagerInput::sendNew<qenMsgVCDeviceReset>();
      }
      break;
    case WM_ACTIVATE:
      result = qplat::DefWindowProcA(window, message, wParam, lParam);
      *keep = false;
      break;
    case WM_SETFOCUS:
      if (manager) {
        manager->_hasFocus = true;
        manager->processKeysOnGainFocus();
      }
      uiObjectManagerInput::sendNew<qenMsgAppGainFocus>();
      break;
    case WM_KILLFOCUS:
      if (manager) {
        manager->_hasFocus = false;
        manager->processKeysOnLoseFocus();
      }
      uiObjectManagerInput::sendNew<qenMsgAppLoseFocus>();
      break;
    case WM_ACTIVATEAPP:
      result = qplat::DefWindowProcA(window, message, wParam, lParam);
      *keep = false;
      if (qenVisualContext* context = qenVisualContext::getInstance()) {
        if (wParam == 0)
          context->deactivate();
        else
          context->activate();
      }
      break;
    case WM_SETCURSOR:
      // Inside the client area the UI's cursor is put back over whatever the system set.
      if (manager && uiObjectManagerInput::cursorInClientArea(window)) {
        igStringRef last = manager->_lastCursor;
        manager->_lastCursor = nullptr;
        setCursor(last);
        *keep = false;
        result = 1;
      }
      break;
    case WM_MENUCHAR:
      *keep = false;
      result = 0x10000;
      break;
    case WM_KEYDOWN:
      if (manager) {
        manager->processKeyDown(wParam, lParam, keep);
        manager->setRecentEvent();
      }
      break;
    case WM_SYSKEYDOWN:
      if (manager) manager->processSysKeyDown(wParam, lParam, keep);
      break;
    case WM_MOUSEMOVE:
      // The position itself is polled every frame.
      if (manager) manager->setRecentEvent();
      break;
    case WM_LBUTTONDOWN:
      if (manager) manager->processMouseButtonDown(1, lParam, mods, &qenUIObject::onLButtonDown, keep);
      break;
    case WM_LBUTTONUP:
      if (manager) manager->processMouseButtonUp(1, lParam, mods, &qenUIObject::onLButtonUp, keep);
      break;
    case WM_LBUTTONDBLCLK:
      if (manager) {
        const int32_t x = uiObjectManagerInput::lowSigned(lParam);
        const int32_t y = uiObjectManagerInput::highSigned(lParam);
        bool consumed = false;
        *keep = manager->handleButton(x, y, &qenUIObject::onLButtonDblClk, consumed);
        // An object that ignores double clicks gets the second click as a press and a release.
        if (!*keep && !consumed) {
          manager->handleButton(x, y, &qenUIObject::onLButtonDown);
          manager->handleButton(x, y, &qenUIObject::onLButtonUp);
        }
      }
      break;
    case WM_RBUTTONDOWN:
      if (manager) manager->processMouseButtonDown(2, lParam, mods, &qenUIObject::onRButtonDown, keep);
      break;
    case WM_RBUTTONUP:
      if (manager) manager->processMouseButtonUp(2, lParam, mods, &qenUIObject::onRButtonUp, keep);
      break;
    case WM_MBUTTONDOWN:
      if (manager) manager->processMouseButtonDown(4, lParam, mods, &qenUIObject::onMButtonDown, keep);
      break;
    case WM_MBUTTONUP:
      if (manager) manager->processMouseButtonUp(4, lParam, mods, &qenUIObject::onMButtonUp, keep);
      break;
    case WM_MOUSEWHEEL:
      if (manager) manager->processMouseWheel(window, wParam, lParam, keep);
      break;
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP:
      if (manager) manager->processXButton(message == WM_XBUTTONDOWN, wParam, lParam, mods, keep);
      break;
    default:
      break;
  }

  if (manager) manager->_windowsMsgTime += qplat::GetTickCount() - started;
  return result;
}

void qenUIObjectManager::processMouseWheel(HWND window, uintptr_t wParam, intptr_t lParam, bool* keep) {
  igSmartPointer<qenUIObjectManager> hold(this);
  const int32_t clicks = uiObjectManagerInput::highSigned(static_cast<intptr_t>(wParam)) / WHEEL_DELTA;
  // Less than a notch makes no click; dispatched, 0 would read as a turn downward.
  if (clicks != 0) {
    qplat::POINT point{uiObjectManagerInput::lowSigned(lParam), uiObjectManagerInput::highSigned(lParam)};
    qplat::ScreenToClient(window, &point);
    igSmartPointer<qenUIObject> target(_inputThief ? _inputThief : getObjectUnderMouse(point.x, point.y));
    if (target) {
      *keep = true;
      handleRecurseCall(target.get(), clicks, 0, &qenUIObject::onMouseWheel, false);
    } else {
      if (_clientMouseEventHandler)
        _clientMouseEventHandler->handleWheelEvent(clicks, uiObjectManagerInput::lowUnsigned(wParam));
      *keep = false;
    }
  }
  setRecentEvent();
}

void qenUIObjectManager::processXButton(bool down, uintptr_t wParam, intptr_t lParam, int16_t mods, bool* keep) {
  igSmartPointer<qenUIObjectManager> hold(this);
  const int32_t x = uiObjectManagerInput::lowSigned(lParam);
  const int32_t y = uiObjectManagerInput::highSigned(lParam);
  const uint32_t which = (static_cast<uint32_t>(wParam) >> 16) & 0xFFFFu;
  int32_t code = 0;
  if (which == XBUTTON1) {
    code = 5;
    *keep = handleButton(x, y, down ? &qenUIObject::onXButton1Down : &qenUIObject::onXButton1Up);
  } else if (which == XBUTTON2) {
    code = 6;
    *keep = handleButton(x, y, down ? &qenUIObject::onXButton2Down : &qenUIObject::onXButton2Up);
  }
  if (*keep) processMouseKeyBinding(code, down, mods, 0, qplat::GetTickCount());
  setRecentEvent();
}

intptr_t qenUIObjectManager::ORVEditWindowProc(HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam,
                                               bool* keepProcessing) {
  igSmartPointer<qenUIObjectManager> manager(s_pInstance);
  if (!manager) return WindowProc(window, message, wParam, lParam, keepProcessing);
  if (message == WM_KEYDOWN || message == WM_CHAR) {
    if (message == WM_KEYDOWN) lParam = static_cast<intptr_t>(static_cast<uint32_t>(lParam) | 0x80000000u);
    manager->_lastScanCodePressed = (static_cast<uint32_t>(lParam) >> 16) & 0xFFu;
    if (!(static_cast<uint32_t>(lParam) & uiObjectManagerInput::kVirtualKeyFlag))
      manager->_lastKeyPressed = static_cast<uint32_t>(wParam);
    const uint32_t flags = uiObjectManagerInput::keyFlags(*manager, lParam);
    if (igSmartPointer<qenUIHandler> handler = manager->_handler) {
      handler->onKey(static_cast<uint32_t>(wParam), flags & uiObjectManagerInput::kKeyFlagsPassed);
      return 0;
    }
    return WindowProc(window, message, wParam, static_cast<intptr_t>(flags), keepProcessing);
  }
  if (message == WM_LBUTTONDOWN) {
    igSmartPointer<qenUIObject> under(manager->getObjectUnderMouse(uiObjectManagerInput::lowSigned(lParam),
                                                                   uiObjectManagerInput::highSigned(lParam)));
    if (under && manager->_handler) manager->_handler->controlNotification(nullptr, under, UI_NOTIFICATION_FIRED);
  }
  return WindowProc(window, message, wParam, lParam, keepProcessing);
}

// --- the polled mouse ----------------------------------------------------------------------------

bool qenUIObjectManager::cursorInWindow() {
  return s_cursorInWindowTest ? s_cursorInWindowTest() : qenWindow::cursorInWindow();
}

void qenUIObjectManager::updateMouse(double elapsed) {
  if (!cursorInWindow()) return;
  igSmartPointer<qenUIObjectManager> hold(this);
  qenUIManagerDragInfo* left = _dragInfoList->getInfo(1);
  if (left && left->isButtonDown() && !left->getDragging() &&
      igTimer::getGlobalTime() - _lastLeftClickTime > uiObjectManagerInput::kHeldDelaySeconds)
    handleButton(left->getLastClickX(), left->getLastClickY(), &qenUIObject::onLButtonHeld);

  const igVec2f position = getCursorPos();
  const int32_t x = static_cast<int32_t>(position.x);
  const int32_t y = static_cast<int32_t>(position.y);
  const int32_t dx = x - _mouseX;
  const int32_t dy = y - _mouseY;
  qenClientMouseEventHandler* client = _clientMouseEventHandler.get();
  if (_mouseRectActive && client) client->update(x, y, dx, dy, _mouseRect);

  if (client && client->getDragging()) {
    if (dx != 0 || dy != 0) handleMouseMove(x, y);
    return;
  }
  if (dx == 0 && dy == 0) {
    _mouseHoverClock += static_cast<float>(elapsed);
    if (_mouseHoverClock > _config->getMouseHoverTime()) {
      if (!_inputThief) {
        if (igSmartPointer<qenUIObject> under(getObjectUnderMouse(x, y)); under) {
          if (under.get() != _lastObjectUnderMouse)
            objectUnderMouseChanged(_lastObjectUnderMouse, under, x, y);
          else
            handleRecurseCall(under, x, y, &qenUIObject::onMouseHover, true);
        }
      }
      _mouseHoverClock = 0.0f;
    }
    return;
  }
  for (int32_t button : {1, 2, 4})
    if (qenUIManagerDragInfo* info = _dragInfoList->getInfo(button);
        info && info->getButton() == button && info->canStartDrag(x, y))
      startMouseDrag(button, x, y);
  left = _dragInfoList->getInfo(1);
  if (!_uiDragging && left && left->getDragging()) {
    _checkUIDragMouseX = x;
    _checkUIDragMouseY = y;
    handleButton(left->getLastClickX(), left->getLastClickY(), &qenUIObject::onCheckDrag);
  }
  handleMouseMove(x, y);
  _mouseHoverClock = 0.0f;
}

void qenUIObjectManager::handleMouseMove(int32_t x, int32_t y) {
  igSmartPointer<qenUIObjectManager> hold(this);
  const int32_t unclampedX = x, unclampedY = y;
  if (handleMouseMargins(x, y)) {
    if (_clientMouseEventHandler)
      _clientMouseEventHandler->handleOutOfMarginEvent(x, y, unclampedX - x, unclampedY - y, _mouseRect);
    setCursorPos(x, y);
  }
  if (_usingSoftCursor && _cursor) _cursor->setPosition(x - _cursor->getHotX(), y - _cursor->getHotY());
  if (_dragItem) _dragItem->updatePosition(x, y);
  _mouseX = x;
  _mouseY = y;
  if (!_inputThief) {
    objectUnderMouseChanged(_lastObjectUnderMouse, getObjectUnderMouse(x, y), x, y);
  } else if (_waitCount == 0) {
    igSmartPointer<qenUIObject> thief(_inputThief);
    int32_t tx = x, ty = y;
    thief->toRelative(tx, ty);
    thief->onMouseMove(tx, ty);
  }
}

void qenUIObjectManager::objectUnderMouseChanged(qenUIObject* oldObject, qenUIObject* newObject, int32_t x, int32_t y) {
  // An object inside its release only gets no further events.
  igSmartPointer<qenUIObject> before(uiObjectManagerInput::lives(oldObject) ? oldObject : nullptr);
  igSmartPointer<qenUIObject> now(uiObjectManagerInput::lives(newObject) ? newObject : nullptr);
  _mouseHoverClock = 0.0f;
  _lastObjectUnderMouse = newObject;
  if (oldObject == newObject) {
    handleRecurseCall(newObject, x, y, &qenUIObject::onMouseMove, true);
    return;
  }
  if (theLogger && theLogger->CheckConditional(Log::UI, LogSevInfo))
    theLogger->screenlog(LogSevInfo, Log::UI, "objectUnderMouseChanged x=%d y=%d old=%s new=%s", x, y,
                         before && before->getName() ? before->getName() : "",
                         now && now->getName() ? now->getName() : "");
  if (before) {
    handleRecurseCall(before, x, y, &qenUIObject::onMouseLeave, true);
    if (_dragItem) handleRecurseCall(before, x, y, &qenUIObject::onDragLeave, true);
  }
  if (now) {
    if (!before) setCursor("NORMAL");
    handleRecurseCall(now, x, y, &qenUIObject::onMouseEnter, true);
    if (_dragItem) handleRecurseCall(now, x, y, &qenUIObject::onDragEnter, true);
  }
  qenUIHoverText::hideAll();
}

void qenUIObjectManager::objectVisibilityChange(qenUIObject* /*object*/) {
  if (_inputThief) return;
  qenUIObject* under = getObjectUnderMouse(_mouseX, _mouseY);
  if (under != _lastObjectUnderMouse) objectUnderMouseChanged(_lastObjectUnderMouse, under, _mouseX, _mouseY);
}

void qenUIObjectManager::stealInput(qenUIObject* object) {
  qenUIObjectManager* manager = s_pInstance;
  if (!manager) return;
  igSmartPointer<qenUIObjectManager> hold(manager);
  manager->objectUnderMouseChanged(manager->_lastObjectUnderMouse,
                                   manager->getObjectUnderMouse(manager->_mouseX, manager->_mouseY), manager->_mouseX,
                                   manager->_mouseY);
  manager->_inputThief = object;
}

// --- position and confinement --------------------------------------------------------------------

igVec2f qenUIObjectManager::getCursorPos() const {
  qplat::POINT point;
  qplat::GetCursorPos(&point);
  qplat::ScreenToClient(getMainWindowHwnd(), &point);
  return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

void qenUIObjectManager::setCursorPos(float x, float y) {
  qplat::POINT point{static_cast<int32_t>(x), static_cast<int32_t>(y)};
  qplat::ClientToScreen(getMainWindowHwnd(), &point);
  qplat::SetCursorPos(point.x, point.y);
}

void qenUIObjectManager::setCursorPos(int32_t x, int32_t y) {
  setCursorPos(static_cast<float>(x), static_cast<float>(y));
}

void qenUIObjectManager::centerMouse() {
  qenUIObjectManager* manager = s_pInstance;
  if (!manager) return;
  int32_t width = 0, height = 0;
  manager->getScreenArea(width, height);
  manager->_mouseX = width / 2;
  manager->_mouseY = height / 2;
  manager->setCursorPos(manager->_mouseX, manager->_mouseY);
}

void qenUIObjectManager::setMouseRect(const qplat::RECT* rect) {
  igWin32Window* window = igWin32Window::fromHandle(getMainWindowHwnd());
  if (rect) {
    _mouseRect = {static_cast<float>(rect->left), static_cast<float>(rect->right), static_cast<float>(rect->top),
                  static_cast<float>(rect->bottom)};
    _mouseRectActive = true;
    if (window) {
      // The system confinement works in screen coordinates.
      qplat::POINT topLeft{rect->left, rect->top}, bottomRight{rect->right, rect->bottom};
      qplat::ClientToScreen(window->getNativeHandle(), &topLeft);
      qplat::ClientToScreen(window->getNativeHandle(), &bottomRight);
      const qplat::RECT screen{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
      qplat::ClipCursor(&screen);
    }
  } else {
    if (_clientMouseEventHandler) _clientMouseEventHandler->stopHandling();
    _mouseRect = {0.0f, 0.0f, 0.0f, 0.0f};
    _mouseRectActive = false;
    qplat::ClipCursor(nullptr);
  }
}

qplat::RECT qenUIObjectManager::getMouseRect() const {
  return {static_cast<int32_t>(_mouseRect.x), static_cast<int32_t>(_mouseRect.z), static_cast<int32_t>(_mouseRect.y),
          static_cast<int32_t>(_mouseRect.w)};
}

bool qenUIObjectManager::handleMouseMargins(int32_t& x, int32_t& y) {
  if (!_mouseRectActive) return false;
  const int32_t left = static_cast<int32_t>(_mouseRect.x), right = static_cast<int32_t>(_mouseRect.y);
  const int32_t top = static_cast<int32_t>(_mouseRect.z), bottom = static_cast<int32_t>(_mouseRect.w);
  const int32_t cx = std::clamp(x, left, std::max(left, right));
  const int32_t cy = std::clamp(y, top, std::max(top, bottom));
  const bool clamped = cx != x || cy != y;
  x = cx;
  y = cy;
  return clamped;
}

// --- focus ---------------------------------------------------------------------------------------

qenUIObject* qenUIObjectManager::getFocus() { return s_pInstance ? s_pInstance->_pCurFocus : nullptr; }

bool qenUIObjectManager::setFocus(qenUIObject* object, bool force, bool clearIfCannot) {
  qenUIObjectManager* manager = s_pInstance;
  if (!manager || manager->_inputThief) return false;
  qenUIObject* current = manager->_pCurFocus;
  if (current && !uiObjectManagerInput::lives(current)) {
    NETBASE_LOG(LogSevAssert, Log::UI, "qenUIObjectMgr::setFocus, deleting an object that has focus");
    manager->_pCurFocus = nullptr;
    return true;
  }
  if (object == current) return false;
  const bool canTake = object && (object->getCanGetFocus() || force);
  const bool dropOld = current && (!object || canTake || clearIfCannot);
  if (!canTake && !dropOld) return false;
  igSmartPointer<qenUIObjectManager> hold(manager);
  igSmartPointer<qenUIObject> old(dropOld ? current : nullptr);
  igSmartPointer<qenUIObject> next(canTake ? object : nullptr);
  if (old) {
    // Keys the edit held back reach the bindings before it lets the keyboard go.
    if (old->wantKeyboardInput()) manager->processHotKeys(0.0);
    old->onLoseFocus();
    // Cleared first: clearing the state of a hidden focus would otherwise look for another
    // focus from inside this change and leave two objects marked focused.
    manager->_pCurFocus = nullptr;
    old->setState(FOCUSED, false);
  }
  if (next) {
    next->onSetFocus();
    next->setState(FOCUSED, true);
    if (qenUIObject* dialog = next->getParentDialog()) dialog->placeOnTop();
    manager->_pCurFocus = next.get();
  }
  if (old) old->onLostFocus();
  return true;
}

void qenUIObjectManager::findAnotherFocus() {
  qenUIObjectManager* manager = s_pInstance;
  qenUIObject* focus = manager ? manager->_pCurFocus : nullptr;
  if (!focus) return;
  qenUIObject* parent = focus->getParent();
  if (!parent || !uiObjectManagerInput::lives(parent)) {
    setFocus(nullptr, false, true);
    return;
  }
  bool shown = true;
  for (const qenUIObject* up = parent; up && shown; up = up->getParent()) shown = up->getState(VISIBLE);
  if (shown) {
    for (int32_t i = parent->getChildCount() - 1; i >= 0; --i) {
      qenUIObject* child = parent->getChild(i);
      if (child && child != focus && uiObjectManagerInput::lives(child) && child->getCanGetFocus() &&
          child->getState(VISIBLE)) {
        setFocus(child, false, false);
        return;
      }
    }
  }
  if (parent->getCanGetFocus())
    setFocus(parent, false, false);
  else
    setFocus(nullptr, false, true);
}

void qenUIObjectManager::cleanupDeadObject(qenUIObject* object) {
  qenUIObjectManager* manager = s_pInstance;
  if (!manager || !object) return;
  // The dying object must not be the "old" one of the hover update that ending a theft runs.
  if (manager->_lastObjectUnderMouse == object) manager->_lastObjectUnderMouse = nullptr;
  if (manager->_inputThief == object) stealInput(nullptr);
  if (manager->_pCurFocus == object) {
    findAnotherFocus();
    // While input is stolen the focus cannot move; it must still not outlive its object.
    if (manager->_pCurFocus == object) manager->_pCurFocus = nullptr;
  }
}

}  // namespace Zez::Qen
