#pragma once
// Graphics start-up: the window class, the preferences' detail level, the full-screen
// question, the size and minimum-requirement checks, and the main window with its fallbacks,
// title and position.
#include <cstdint>

#include "RenderKit/context/qenVisualContext.h"
#include "RenderKit/context/qenWindow.h"

namespace Zez {
inline namespace Core {
class igRegistry;
}
namespace Qen {

class qenUberManager;

inline constexpr int32_t kFallbackWidth = 1024;
inline constexpr int32_t kFallbackHeight = 768;
inline constexpr int32_t kFallbackPosition = 10;
inline constexpr double kLowDetailVideoMemory = 170000000.0;
inline constexpr const char* kWindowClassName = "igWin32WindowClass";

// The program's display and device: the main window is shown when there is a display and draws
// with OpenGL (the display window's context, or offscreen without a display); where no GL
// context can be made it stays a null device. Runs that skip this (tests) stay offscreen and null.
void useDisplayAndOpenGL();

void registerWindowClass();
void startPreferences(qenUberManager* app, qenVisualContext* context);

struct GraphicsStart {
  igSmartPointer<qenWindow> window;
  int32_t exitCode = 0;  // -1 requirements not met, -2 no window
};
GraphicsStart startGraphics(qenUberManager* app, qenVisualContext* context);

// The title text: "GameWindowTitle" with the version parts.
std::u16string makeWindowTitle();

}  // namespace Qen
}  // namespace Zez
