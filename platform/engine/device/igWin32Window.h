#pragma once
// The engine's window, offscreen: it has a size, a video mode, a title and a visual context
// and takes window messages, but shows nothing. Messages arrive by injection (sendMessage, as
// a display would deliver them) or through PostMessageA and pumpMessages. Every message goes
// first to the installed message callback (the game's window procedure); the callback may
// clear the keep-processing flag, and only while it stays set does the window's own handling
// run: a close closes the window, a size message records the new client size.
#include <cstdint>
#include <deque>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/device/igWindowMessages.h"

namespace Zez {
inline namespace Core {

class igVisualContext;

// The window procedure: handle, message, two parameters, the keep-processing flag (starts
// true). Returns the message result.
using igWindowCallback = intptr_t (*)(HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam,
                                      bool* keepProcessing);

class igWin32Window : public igObject {
  IG_DECLARE_CLASS(igWin32Window, igObject)

 public:
  IG_FIELD(igStringRef, title);
  IG_FIELD(int32_t, width);
  IG_FIELD(int32_t, height);
  IG_FIELD(int32_t, x);
  IG_FIELD(int32_t, y);
  IG_FIELD(bool, fullScreen);
  IG_FIELD(int32_t, bitsPerPixel);
  IG_FIELD(int32_t, refreshRate);
  IG_GETSET(title, Title)

  ~igWin32Window() override;

  // Opens the window with its visual context (an igDx9VisualContext, or what is registered in
  // its place); false for a size that is not positive.
  virtual bool open();
  virtual void close();
  bool isOpen() const { return _open; }
  // Offscreen: never visible on a display.
  virtual bool isVisible();
  HWND getNativeHandle() { return this; }
  igVisualContext* getVisualContext() const { return _context; }

  void getSize(int32_t& width, int32_t& height) const;
  void setPosition(int32_t x, int32_t y);
  // The window's video mode; a full-screen mode is refused while the device profile says the
  // device is windowed only.
  virtual bool setVideoMode(bool fullScreen, int32_t width, int32_t height, int32_t bitsPerPixel);
  virtual bool setVideoMode2(bool fullScreen, int32_t width, int32_t height, int32_t bitsPerPixel, int32_t refreshRate,
                             float gamma);
  bool getVideoMode() const { return _fullScreen; }

  void setMessageCallback(igWindowCallback callback) { _callback = callback; }
  igWindowCallback getMessageCallback() const { return _callback; }
  // Delivers a message at once; the result of the callback, or of the window's own handling.
  intptr_t sendMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);
  void postMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);
  // Delivers the queued messages in order; how many.
  int32_t pumpMessages();
  int32_t getPendingMessageCount() const { return static_cast<int32_t>(_queue.size()); }

  // The open window of that handle, or null.
  static igWin32Window* fromHandle(HWND handle);

  void userRelease() override;

 protected:
  // The window's own handling of a message the callback left to it.
  virtual intptr_t defaultWindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam);

 private:
  struct Message {
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
  };
  std::deque<Message> _queue;
  igWindowCallback _callback = nullptr;
  igVisualContext* _context = nullptr;  // one reference while open
  bool _open = false;
};

}  // namespace Core
}  // namespace Zez
