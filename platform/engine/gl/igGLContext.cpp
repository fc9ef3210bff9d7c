// EGL stays in this file: its platform header would otherwise bring X11's macros along.
#define EGL_NO_X11
#include "platform/engine/gl/igGLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>

#include "platform/engine/gl/igGLBackend.h"

namespace Zez {
inline namespace Core {

namespace glContext {

struct Offscreen {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  bool tried = false;
  std::string failure;

  bool fail(const char* step) {
    char text[160];
    std::snprintf(text, sizeof text, "%s failed (EGL error 0x%04X)", step, static_cast<unsigned>(eglGetError()));
    failure = text;
    return false;
  }

  bool create() {
    tried = true;
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) return fail("eglGetPlatformDisplay(surfaceless)");
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
      display = EGL_NO_DISPLAY;
      return fail("eglInitialize");
    }
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    if (!extensions || !std::strstr(extensions, "EGL_KHR_surfaceless_context")) {
      failure = "the EGL display offers no surfaceless context";
      return false;
    }
    if (!eglBindAPI(EGL_OPENGL_API)) return fail("eglBindAPI(OpenGL)");
    EGLConfig config = EGL_NO_CONFIG_KHR;
    if (!std::strstr(extensions, "EGL_KHR_no_config_context")) {
      const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
      EGLint count = 0;
      if (!eglChooseConfig(display, wanted, &config, 1, &count) || count < 1) return fail("eglChooseConfig");
    }
    const EGLint attributes[] = {
        EGL_CONTEXT_MAJOR_VERSION,           4,       EGL_CONTEXT_MINOR_VERSION, 5, EGL_CONTEXT_OPENGL_PROFILE_MASK,
        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) return fail("eglCreateContext(OpenGL 4.5 core)");
    return true;
  }
};

// Kept until the process ends: the software driver leaves a few blocks behind when its display
// is terminated after drawing, and nothing is gained by tearing it down at exit.
Offscreen& offscreen() {
  static Offscreen* state = new Offscreen;
  return *state;
}

igGLSurface* g_surface = nullptr;

}  // namespace glContext

bool igGLContext::makeCurrent(igGLSurface* surface) {
  if (surface) return surface->makeCurrent();
  glContext::Offscreen& o = glContext::offscreen();
  if (!o.tried) o.create();
  if (o.context == EGL_NO_CONTEXT) return false;
  eglBindAPI(EGL_OPENGL_API);
  if (eglGetCurrentContext() == o.context) return true;
  if (!eglMakeCurrent(o.display, EGL_NO_SURFACE, EGL_NO_SURFACE, o.context)) return o.fail("eglMakeCurrent");
  return true;
}

const std::string& igGLContext::getFailure() { return glContext::offscreen().failure; }

igGLSurface* igGLContext::getSurface() { return glContext::g_surface; }

void igGLContext::setSurface(igGLSurface* surface) { glContext::g_surface = surface; }

void igGLContext::releaseOffscreen() {
  glContext::Offscreen& o = glContext::offscreen();
  // Made if it was not: while its display stays open, the driver stays loaded, and the blocks
  // it keeps after a window's display is terminated stay reachable (LeakSanitizer would report
  // them at exit once the driver is unloaded).
  if (!o.tried) o.create();
  // Whatever API is bound now (a window library may have bound another one).
  if (o.context != EGL_NO_CONTEXT) eglMakeCurrent(o.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

}  // namespace Core
}  // namespace Zez
