#pragma once
// The process's GL contexts: a display window's surface (installed by the window layer), and a
// GL 4.5 core context of EGL's surfaceless platform, made on first use and kept until the
// process ends. Each device stays on the context it was made on. Main thread only.
#include <string>

namespace Zez {
inline namespace Core {

class igGLSurface;

struct igGLContext {
  // Makes the window surface's context current, or with null the offscreen one (created first
  // when needed); false when it cannot be made (the offscreen reason is kept).
  static bool makeCurrent(igGLSurface* surface);
  static const std::string& getFailure();
  // The window surface new devices are made on, or null for the offscreen context.
  static igGLSurface* getSurface();
  static void setSurface(igGLSurface* surface);
  // Leaves the offscreen context, so that a window's context can be made current on this
  // thread. The offscreen context is made first if it was not, which keeps the driver loaded
  // for the rest of the process.
  static void releaseOffscreen();
};

}  // namespace Core
}  // namespace Zez
