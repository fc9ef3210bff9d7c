#pragma once
// Turns the display's events into the window messages the game's window procedure reads,
// with their encodings: key-downs carry the virtual key and an lParam of repeat count, scan
// code, extended and transition bits, and the characters of the same press (answered later
// by ToUnicodeEx); mouse messages carry the buttons held and the position; the wheel sends
// whole notches of 120; focus, size, move, activation and close become their messages.
//
// A pure function over events and a small state: the display sends a key's text as a separate
// event after its key-down, so a key-down is held until its text arrives or the next event (or
// the end of the batch, flushPending) shows there is none.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/device/igWindowMessages.h"

namespace qplat {

struct WindowMessage {
  uint32_t message = 0;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
  // Key messages: the key-state and buffered-keyboard change to apply before dispatch.
  bool isKey = false;
  bool keyDown = false;
  uint8_t virtualKey = 0;
  uint8_t scanCode = 0;  // set 1, 0x80 added for extended keys
  // WM_KEYDOWN / WM_SYSKEYDOWN: the characters the press produced.
  std::u16string text;
};

struct TranslatorState {
  bool focused = false;
  bool minimized = false;
  bool maximized = false;
  uintptr_t buttons = 0;  // MK_ bits of the buttons held
  bool capture = false;   // the mouse is captured while a button is held
  int32_t mouseX = 0, mouseY = 0;
  int32_t windowX = 0, windowY = 0;  // client origin on the screen
  int32_t width = 0, height = 0;
  double wheelRemainder = 0;        // wheel travel in 1/120 notches not yet sent
  std::array<bool, 256> keyDown{};  // by virtual key, for repeat bits and releases on focus loss
  std::optional<WindowMessage> pendingKey;
};

// The messages of one event, in order.
std::vector<WindowMessage> translateEvent(const SDL_Event& event, TranslatorState& state);
// The held key-down, when there is one (no text followed it).
std::vector<WindowMessage> flushPending(TranslatorState& state);

// The key tables: virtual key of an SDL key (US codes; keypad keys by NumLock as the game
// expects), set-1 scan code (0x80 for extended) of an SDL scancode; 0 when unknown.
uint8_t virtualKeyOf(SDL_Keycode key, SDL_Scancode scancode, bool numLock);
uint8_t scanCodeOf(SDL_Scancode scancode);

}  // namespace qplat
