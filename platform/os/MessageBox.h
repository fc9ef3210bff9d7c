#pragma once
// Modal message boxes go through one replaceable hook, so headless runs never block.
#include <cstdint>
#include <string_view>

namespace qplat {

// Box types (combinable flags, as on Windows).
inline constexpr uint32_t kMB_OK = 0;
inline constexpr uint32_t kMB_YESNO = 4;
inline constexpr uint32_t kMB_ICONERROR = 0x10;
inline constexpr uint32_t kMB_ICONINFORMATION = 0x40;
inline constexpr uint32_t kMB_SERVICE_NOTIFICATION = 0x00200000;

// Answers.
inline constexpr int kIDOK = 1;
inline constexpr int kIDYES = 6;
inline constexpr int kIDNO = 7;

// Text and title are UTF-8. Returns the button chosen.
using MessageBoxHook = int (*)(std::string_view text, std::string_view title, uint32_t type);

// Shows the box. With dialogs off, or with no hook installed, the box is written to stderr and
// answered at once with its default button (OK; Yes for a yes/no box), so nothing ever blocks.
// An installed hook is called whenever dialogs are on; a hook that draws a real window must
// check hasDisplay() itself and fall back to defaultMessageBoxAnswer() without one.
int showMessageBox(std::string_view text, std::string_view title, uint32_t type);

// nullptr restores the default.
void setMessageBoxHook(MessageBoxHook hook);
// The installed hook, or nullptr.
MessageBoxHook getMessageBoxHook();
// Dialogs are on by default; off sends every box to the default answer.
void setDialogsEnabled(bool enabled);
bool dialogsEnabled();

// What the default answers for a box type.
int defaultMessageBoxAnswer(uint32_t type);
// True when a graphical session is available (DISPLAY or WAYLAND_DISPLAY set and not empty).
bool hasDisplay();

}  // namespace qplat
