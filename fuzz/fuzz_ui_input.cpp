// Window messages on arbitrary bytes: each step of the input is a mouse, wheel, key, focus,
// size or close message through the UI window procedure, a polled mouse position, a frame of
// the mouse update, a shown or hidden window, a destroyed control, an input theft or the wait
// cursor. After every step the focus, the input thief, the object under the mouse and the
// mouse capture must still agree with the tree and the press records.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "UI/UILibrary.h"
#include "UI/core/qenUIObjectManager.h"
#include "platform/engine/device/igWindowMessages.h"
#include "platform/os/BufferedKeyboard.h"
#include "platform/os/Keyboard.h"
#include "platform/window/WindowServices.h"

namespace fuzzUIInput {

using namespace Zez;
using namespace Zez::Qen;

const uint32_t kMessages[] = {WM_LBUTTONDOWN, WM_LBUTTONUP,  WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP,
                              WM_MBUTTONDOWN, WM_MBUTTONUP,  WM_MOUSEWHEEL,    WM_XBUTTONDOWN, WM_XBUTTONUP,
                              WM_KEYDOWN,     WM_SYSKEYDOWN, WM_MOUSEMOVE,     WM_SETFOCUS,    WM_KILLFOCUS,
                              WM_SETCURSOR,   WM_MENUCHAR,   WM_CLOSE,         WM_SIZE,        WM_CHAR};

class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : _data(data), _size(size) {}
  bool more() const { return _at < _size; }
  uint8_t byte() { return _at < _size ? _data[_at++] : 0; }
  uint16_t word() { return static_cast<uint16_t>(byte() | (byte() << 8)); }
  uint32_t dword() { return static_cast<uint32_t>(word()) | (static_cast<uint32_t>(word()) << 16); }

 private:
  const uint8_t* _data;
  size_t _size;
  size_t _at = 0;
};

void fail(const char* what) {
  std::fprintf(stderr, "inconsistent input state: %s\n", what);
  std::abort();
}

bool inTree(qenUIObject* object, qenUIObject* root) {
  for (qenUIObject* up = object; up; up = up->getParent())
    if (up == root) return true;
  return false;
}

void check(qenUIObjectManager* manager, const std::vector<igSmartPointer<qenUIObject>>& nodes) {
  qenUIObject* focus = qenUIObjectManager::getFocus();
  bool focusKnown = focus == nullptr;
  for (const igSmartPointer<qenUIObject>& node : nodes) {
    if (!node) continue;
    if (node.get() == focus) focusKnown = true;
    if (node->getState(FOCUSED) != (node.get() == focus)) fail("FOCUSED state differs from the focus");
  }
  if (!focusKnown) fail("the focus is no live object");
  qenUIObject* thief = manager->getInputThief();
  qenUIObject* under = manager->getLastObjectUnderMouse();
  bool thiefKnown = thief == nullptr, underKnown = under == nullptr;
  for (const igSmartPointer<qenUIObject>& node : nodes) {
    if (node && node.get() == thief) thiefKnown = true;
    if (node && node.get() == under) underKnown = true;
  }
  if (!thiefKnown) fail("the input thief is no live object");
  if (!underKnown) fail("the object under the mouse is no live object");
  if (under && !inTree(under, manager->getRoot())) fail("the object under the mouse left the tree");
  bool dragging = manager->getClientMouseEventHandler() && manager->getClientMouseEventHandler()->getDragging();
  qenUIManagerDragInfoList* infos = manager->getDragInfoList();
  for (int32_t i = 0; i < infos->getCount(); ++i) {
    qenUIManagerDragInfo* info = infos->get(i);
    if (info->getDragging()) dragging = true;
    if (info->getDragging() && !info->isButtonDown()) fail("a drag without its press");
  }
  if (qplat::GetCapture() != (dragging ? manager->getMainWindowHwnd() : nullptr))
    fail("mouse capture differs from the drags");
}

}  // namespace fuzzUIInput

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzUIInput;
  static const bool registered = [] {
    uilib_arkRegister();
    qplat::setTickSource([] { return 1000u; });
    qenUIObjectManager::s_cursorInWindowTest = [] { return true; };
    return true;
  }();
  (void)registered;
  qplat::resetKeyboardState();
  qplat::resetWindowServices();

  igSmartPointer<qenUIObjectManager> manager = qenUIObjectManager::_instantiateRef();
  qenUIObjectManager::s_pInstance = manager.get();
  if (manager->getDragInfoList()->getCount() == 0) manager->createDragInfos();
  manager->initializeDirectInput(nullptr);

  // Two windows of three controls each, partly overlapping; some controls take the focus.
  std::vector<igSmartPointer<qenUIObject>> nodes;
  {
    igSmartPointer<qenUIScene> scene = qenUIScene::_instantiateRef();
    if (scene->getParent() != manager->getRoot()) manager->addUIObject(scene.get());
    scene->resize(1024, 768);
    nodes.push_back(igSmartPointer<qenUIObject>(scene.get()));
    for (int32_t w = 0; w < 2; ++w) {
      igSmartPointer<qenUIObject> window = qenUIObject::_instantiateRef();
      window->setPosition(100 + w * 150, 100 + w * 50);
      window->resize(300, 250);
      window->setCanGetFocus(w == 0);
      scene->addChild(window.get(), -1);
      nodes.push_back(window);
      for (int32_t c = 0; c < 3; ++c) {
        igSmartPointer<qenUIObject> control = qenUIObject::_instantiateRef();
        control->setPosition(10 + c * 60, 10 + c * 40);
        control->resize(100, 50);
        control->setCanGetFocus(c != 1);
        window->addChild(control.get(), -1);
        nodes.push_back(control);
      }
    }
  }

  Reader in(data, size);
  int32_t steps = 0;
  while (in.more() && steps++ < 256) {
    const uint8_t op = in.byte();
    const uint32_t pick = in.byte();
    switch (op % 8) {
      case 0:
      case 1:
      case 2: {
        const uint32_t message = kMessages[pick % (sizeof kMessages / sizeof kMessages[0])];
        const uintptr_t wParam = in.dword();
        const intptr_t lParam = static_cast<intptr_t>(in.dword());
        bool keep = true;
        if (pick & 0x80)
          qenUIObjectManager::ORVEditWindowProc(nullptr, message, wParam, lParam, &keep);
        else
          qenUIObjectManager::WindowProc(nullptr, message, wParam, lParam, &keep);
        break;
      }
      case 3: {
        const int32_t x = static_cast<int16_t>(in.word()) % 1400, y = static_cast<int16_t>(in.word()) % 1000;
        qplat::SetCursorPos(x, y);
        manager->updateMouse((pick % 64) / 100.0);
        break;
      }
      case 4: {
        igSmartPointer<qenUIObject>& node = nodes[pick % nodes.size()];
        if (node) node->setState(VISIBLE, !node->getState(VISIBLE));
        break;
      }
      case 5: {
        // A control (never the scene) leaves the tree and is destroyed.
        const size_t index = 1 + pick % (nodes.size() - 1);
        igSmartPointer<qenUIObject>& node = nodes[index];
        if (node && node->getParent()) {
          qenUIObject* parent = node->getParent();
          for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i] && nodes[i]->getParent() == node.get()) nodes[i] = nullptr;
          igSmartPointer<qenUIObject> hold(node);
          node = nullptr;
          parent->removeChild(hold.get());
        }
        break;
      }
      case 6: {
        igSmartPointer<qenUIObject>& node = nodes[pick % nodes.size()];
        if (pick & 0x40)
          qenUIObjectManager::stealInput((pick & 0x20) ? nullptr : node.get());
        else
          qenUIObjectManager::setFocus(node.get(), (pick & 0x20) != 0, (pick & 0x10) != 0);
        break;
      }
      case 7:
        manager->_waitCount = (pick & 1) ? 1 : 0;
        qplat::setKeyDown(pick & 0x7F, (pick & 0x80) != 0);
        if (qplat::DIDEVICEOBJECTDATA* record = manager->getKeyRecord(pick & 0x7F))
          record->dwData = (pick & 0x80) ? 0x80u : 0u;
        break;
    }
    check(manager.get(), nodes);
  }

  qenUIObjectManager::stealInput(nullptr);
  qenUIObjectManager::setFocus(nullptr, false, true);
  nodes.clear();
  manager->releaseDirectInput();
  qenUIObjectManager::s_pInstance = nullptr;
  qplat::clearPendingKeyText();
  return 0;
}
