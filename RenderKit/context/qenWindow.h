#pragma once
// The main window of the client, over the platform window. At most one exists at a time;
// getInstance answers it while it lives.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/window/Window.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenWindow : public igObject {
  IG_DECLARE_CLASS(qenWindow, igObject)

 public:
  ~qenWindow() override;

  static qenWindow* getInstance() { return s_instance; }

  // Opens the window and makes it the instance; false when it cannot be opened.
  bool open(int32_t x, int32_t y, int32_t width, int32_t height, bool fullScreen);
  // Handles pending close requests first, so a closed window answers false.
  bool isOpen();
  bool isVisible() const;
  bool getFullScreenState() const;
  // A width or height of -1 keeps the current size.
  void setVideoMode2(bool fullScreen, int32_t width, int32_t height, int32_t depth, int32_t refresh, float gamma);
  void setPosition(int32_t x, int32_t y, bool flag);
  void* getNativeWindowHandle();
  // The window-text message of the native window.
  void setTitle(const std::u16string& title);
  std::u16string getTitle() const;
  // The window-close message: the window closes when it next handles its events.
  void postClose();
  qplat::Window* getPlatformWindow() { return m_window.get(); }

 private:
  static qenWindow* s_instance;
  std::unique_ptr<qplat::Window> m_window;
};

}  // namespace Zez::Qen
