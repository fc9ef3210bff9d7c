#pragma once
// The graphics preference set: full screen or windowed, the sizes and the window position,
// the minimum-requirement checks and the creation of the main window.
#include <cstdint>

#include "BaseKit/config/qenPreferences.h"
#include "RenderKit/context/qenVisualContext.h"
#include "RenderKit/context/qenWindow.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenGraphicsPreferences : public qenClientPreferenceSet {
  IG_DECLARE_CLASS(qenGraphicsPreferences, qenClientPreferenceSet)

 public:
  IG_FIELD(int32_t, askAboutFullScreen);
  IG_FIELD(bool, fullScreen);
  IG_FIELD(int32_t, width);
  IG_FIELD(int32_t, height);
  IG_FIELD(int32_t, windowTop);
  IG_FIELD(int32_t, windowLeft);
  IG_FIELD(int32_t, windowWidth);
  IG_FIELD(int32_t, windowHeight);
  IG_FIELD(bool, showReflections);
  IG_FIELD(float, minTextureMemoryMB);

  // The process's graphics preferences, created on first use.
  static qenGraphicsPreferences* getPrefsStatic();
  // Replaces the process's preferences (null drops them; the next use creates new ones).
  static void setPrefsStatic(qenGraphicsPreferences* prefs);

  // False when the device is below the configured minimum; the flag reports that vertex work
  // falls back to software. The device profile has no shader limits yet, so it passes.
  bool meetsMinimumRequirements(qenVisualContext* context, bool& softwareVertexProcessing);
  // False, with a warning, when the video memory is below the configured minimum.
  bool meetsMinimumTextureMemory(qenVisualContext* context);
  // The main window at the preferred size and position, or none.
  igSmartPointer<qenWindow> createWindow(bool flag, qenVisualContext* context);
  void applyGraphicsPreferences(bool flag);
  void onWMMove(int32_t left, int32_t top);
  void onWMResize(int32_t width, int32_t height);
  void onWMDisplayChange(int32_t width, int32_t height);
  static void cleanup();
};

}  // namespace Zez::Qen
