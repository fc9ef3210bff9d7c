#include "Vexil/app/VexilGraphics.h"

#include "BaseKit/text/qenStringKeyDesc.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/NetUtil.h"
#include "NetBase/util/Version.h"
#include "Vexil/app/VexilFailures.h"
#include "Vexil/app/VexilResources.h"
#include "Vexil/app/qenUberManager.h"
#include "client/presentation/qenGraphicsPreferences.h"
#include "platform/engine/gl/igGLBackend.h"
#include "platform/os/CodePage.h"
#include "platform/os/MessageBox.h"
#include "platform/window/Window.h"

namespace Zez::Qen {

void useDisplayAndOpenGL() {
  igGLBackend::install();
  qenWindow::setShowOnDisplay(true);
}

void registerWindowClass() {
  qenWindow::getClassMetaSafe();
  qplat::unregisterWindowClass(kWindowClassName);
  // Own device context and double clicks, as the engine's window expects.
  qplat::registerWindowClass({kWindowClassName, 0x28, qplat::loadIconResource(kResourceWindowIcon)});
}

void startPreferences(qenUberManager* app, qenVisualContext* context) {
  const double memory = context ? context->getStatisticValue(qenVisualContext::kStatVideoMemory) : 0.0;
  const bool low = memory < kLowDetailVideoMemory;
  NETBASE_LOG(LogSevInfo, Log::Startup, "Prefs video card: mem=%lld, detail=%s", static_cast<long long>(memory),
              low ? "low" : "high");
  qenPreferencesManager* prefs = app->getPreferencesManager();
  prefs->setLoadLowDetailPrefs(low);
  uberTrace("registerToInsight", "qenPreferencesManager");
  prefs->registerToInsight();
  uberTrace("startupProfile", "qenPreferencesManager");
  prefs->startupProfile(app->_registry.get(), app->_commandLine.get(), true);
}

std::u16string makeWindowTitle() {
  igSmartPointer<qenStringKeyDesc> title = qenStringKeyDesc::create("GameWindowTitle", true, false);
  const Version& version = Version::current();
  title->addFormattedString("MAJOR", "%d", version.getMajor());
  title->addFormattedString("MINOR", "%d", version.getMinor());
  title->addFormattedString("MINOR2", "%d", version.getMinor2());
  title->addFormattedString("BUILD", "%d", version.getBuild());
  title->addStringLiteral("BUILD_TYPE", "");
  const char* text = title->eval();
  return qplat::utf8ToUtf16(text ? text : "");
}

GraphicsStart startGraphics(qenUberManager* app, qenVisualContext* context) {
  GraphicsStart result;
  qenGraphicsPreferences* prefs = qenGraphicsPreferences::getPrefsStatic();

  if (prefs->_askAboutFullScreen != 0) {
    const int answer = showMessageBox("FullScreenMBoxQuestion", "FullScreenMBoxTitle", qplat::kMB_YESNO);
    prefs->_fullScreen = answer == qplat::kIDYES;
    if (prefs->_askAboutFullScreen == 1) prefs->_askAboutFullScreen = 0;
  }

  if (prefs->_fullScreen) {
    if (prefs->_width == 0 || prefs->_height == 0) {
      NETBASE_LOG(LogSevWarning, Log::Prefs, "Invalid fullscreen window size %dx%d. Using default %dx%d size instead.",
                  prefs->_width, prefs->_height, kFallbackWidth, kFallbackHeight);
      prefs->_width = kFallbackWidth;
      prefs->_height = kFallbackHeight;
    }
  } else if (prefs->_windowWidth == 0 || prefs->_windowHeight == 0) {
    NETBASE_LOG(LogSevWarning, Log::Prefs, "Invalid window size %dx%d. Using default %dx%d size instead.",
                prefs->_windowWidth, prefs->_windowHeight, kFallbackWidth, kFallbackHeight);
    prefs->_windowWidth = kFallbackWidth;
    prefs->_windowHeight = kFallbackHeight;
  }

  qenClientCommandLine* commandLine = app->_commandLine.get();
  if (!commandLine || !commandLine->getSkipVideoChecks()) {
    bool softwareVertices = false;
    if (!prefs->meetsMinimumRequirements(context, softwareVertices)) {
      showMessageBox("prefs^pref_graphics_failed_to_open_window", "prefs^pref_graphics_failed_to_open_window_title",
                     qplat::kMB_OK);
      app->savePreferences();
      result.exitCode = -1;
      return result;
    }
    if (softwareVertices)
      showMessageBox("prefs^pref_graphics_insufficient_vertex_shaders",
                     "prefs^pref_graphics_insufficient_vertex_shaders_title", qplat::kMB_OK);
  }
  if (!prefs->meetsMinimumTextureMemory(context))
    showMessageBox("prefs^pref_graphics_insufficient_video_ram", "prefs^pref_graphics_insufficient_video_ram_title",
                   qplat::kMB_OK);

  igSmartPointer<qenWindow> window = prefs->createWindow(true, context);
  if (!window && prefs->_fullScreen) {
    prefs->_fullScreen = false;
    window = prefs->createWindow(true, context);
  }
  if (!window) {
    prefs->_fullScreen = false;
    prefs->_windowWidth = kFallbackWidth;
    prefs->_windowHeight = kFallbackHeight;
    window = prefs->createWindow(true, context);
  }
  if (!window) {
    NETBASE_LOG(LogSevError, Log::Startup,
                "Could not open client window (even with fallback resolution width=%d and "
                "height=%d).",
                kFallbackWidth, kFallbackHeight);
    showMessageBox("prefs^pref_graphics_failed_to_open_window", "prefs^pref_graphics_failed_to_open_window_title",
                   qplat::kMB_OK);
    result.exitCode = -2;
    return result;
  }

  window->setTitle(makeWindowTitle());

  if (!prefs->_fullScreen) {
    int32_t left = prefs->_windowLeft;
    int32_t top = prefs->_windowTop;
    const qplat::RECT rect{left, top, left + prefs->_windowWidth, top + prefs->_windowHeight};
    if (!rectIsOnDesktop(&rect)) {
      NETBASE_LOG(LogSevWarning, Log::Prefs,
                  "Prefs have an offscreen window position x=%d y=%d. Using default position "
                  "instead.",
                  left, top);
      left = kFallbackPosition;
      top = kFallbackPosition;
    }
    window->setPosition(left, top, false);
  }
  result.window = window;
  return result;
}

}  // namespace Zez::Qen
