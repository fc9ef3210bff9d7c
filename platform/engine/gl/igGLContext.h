#pragma once
// The process's GL context (one for every device, so their objects can be shared): the display
// window's surface when one is installed, else a GL 4.5 core context of EGL's surfaceless
// platform, made on first use and kept until the process ends. Main thread only.
#include <string>

namespace Zez {
inline namespace Core {

class igGLSurface;

struct igGLContext {
  // Makes the context current, creating it first when needed; false when none can be made
  // (the reason is kept).
  static bool makeCurrent();
  static const std::string& getFailure();
  // The window surface in use, or null for the offscreen context.
  static igGLSurface* getSurface();
  static void setSurface(igGLSurface* surface);
  // Leaves the offscreen context, so that another API's context can be made current on this
  // thread (a thread holds one API's context at a time).
  static void releaseOffscreen();
};

}  // namespace Core
}  // namespace Zez
