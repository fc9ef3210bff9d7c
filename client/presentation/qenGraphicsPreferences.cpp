#include "client/presentation/qenGraphicsPreferences.h"

#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenGraphicsPreferences, Client, IG_CONCRETE)
void qenGraphicsPreferences::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(askAboutFullScreen).def(0);
  IG_F(fullScreen).def(false);
  IG_F(width).def(1024);
  IG_F(height).def(768);
  IG_F(windowTop).def(10);
  IG_F(windowLeft).def(10);
  IG_F(windowWidth).def(1024);
  IG_F(windowHeight).def(768);
  IG_F(showReflections).def(true);
  IG_F(minTextureMemoryMB).def(0.0f);
}

namespace graphicsPreferences {
igSmartPointer<qenGraphicsPreferences> g_clientGraphicsPrefs;
}  // namespace graphicsPreferences

qenGraphicsPreferences* qenGraphicsPreferences::getPrefsStatic() {
  if (!graphicsPreferences::g_clientGraphicsPrefs)
    graphicsPreferences::g_clientGraphicsPrefs = qenGraphicsPreferences::_instantiateRef();
  return graphicsPreferences::g_clientGraphicsPrefs.get();
}

void qenGraphicsPreferences::setPrefsStatic(qenGraphicsPreferences* prefs) {
  graphicsPreferences::g_clientGraphicsPrefs = prefs;
}

bool qenGraphicsPreferences::meetsMinimumRequirements(qenVisualContext* context, bool& softwareVertexProcessing) {
  softwareVertexProcessing = false;
  return context != nullptr;
}

bool qenGraphicsPreferences::meetsMinimumTextureMemory(qenVisualContext* context) {
  const double megabytes = context ? context->getStatisticValue(qenVisualContext::kStatVideoMemory) / 1048576.0 : 0.0;
  if (megabytes < _minTextureMemoryMB) {
    NETBASE_LOG(LogSevWarning, Log::Prefs, "Not enough video memory (%g MB < %g MB)", megabytes,
                static_cast<double>(_minTextureMemoryMB));
    return false;
  }
  return true;
}

igSmartPointer<qenWindow> qenGraphicsPreferences::createWindow(bool /*flag*/, qenVisualContext* /*context*/) {
  igSmartPointer<qenWindow> window = qenWindow::_instantiateRef();
  const bool opened = _fullScreen ? window->open(0, 0, _width, _height, true)
                                  : window->open(_windowLeft, _windowTop, _windowWidth, _windowHeight, false);
  if (!opened) return nullptr;
  return window;
}

void qenGraphicsPreferences::applyGraphicsPreferences(bool /*flag*/) {}

void qenGraphicsPreferences::onWMMove(int32_t left, int32_t top) {
  if (_fullScreen) return;
  _windowLeft = left;
  _windowTop = top;
}

void qenGraphicsPreferences::onWMResize(int32_t width, int32_t height) {
  if (_fullScreen || width <= 0 || height <= 0) return;
  _windowWidth = width;
  _windowHeight = height;
}

void qenGraphicsPreferences::onWMDisplayChange(int32_t /*width*/, int32_t /*height*/) {}

void qenGraphicsPreferences::cleanup() {}

}  // namespace Zez::Qen
