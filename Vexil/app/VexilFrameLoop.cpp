#include "Vexil/app/VexilFrameLoop.h"

#include <cctype>
#include <string>

#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "BaseKit/logging/qenPerfRecorder.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/NetUtil.h"
#include "RenderKit/context/qenWindow.h"
#include "Vexil/app/VexilFailures.h"
#include "Vexil/app/qenUberManager.h"
#include "client/presentation/qenGraphicsPreferences.h"
#include "platform/engine/system/igTimer.h"
#include "platform/os/MessageBox.h"
#include "platform/window/Window.h"

namespace Zez::Qen {

int64_t computeFramePeriod(int32_t maxFrameRate) {
  if (maxFrameRate <= 0) {
    NETBASE_LOG(LogSevWarning, Log::Startup, "Maximum frame rate %d is not positive; using %d instead.", maxFrameRate,
                kDefaultMaxFrameRate);
    maxFrameRate = kDefaultMaxFrameRate;
  }
  return static_cast<int64_t>(1000000000) / static_cast<int64_t>(maxFrameRate);
}

FrameStep FramePacer::step(int64_t nowNs, bool visible) {
  _accumulated += nowNs - _previous;
  _previous = nowNs;
  FrameStep result;
  const bool first = _first;
  _first = false;
  if (visible) {
    // The engine clock starts with the process, so the first iteration is kept from sleeping
    // explicitly rather than by a large clock value.
    if (_accumulated < _period && !first) result.sleepMs = (_period - _accumulated) / 1000000;
    _accumulated = 0;
    result.render = true;
  } else {
    result.sleepMs = kHiddenSleepMs;
  }
  return result;
}

void pulseFrame() {
  if (qenPulseManager* pulses = qenPulseManager::getInstance()) pulses->pulse(getLocalTime(), nullptr);
}

bool checkLauncherSession(qenUberManager* app) {
  qenClientInfoManager* info = app ? app->_clientInfoManager.get() : nullptr;
  if (!info || info->getLoginMode() != 2) return true;
  qenClientCommandLine* commandLine = info->getCommandLine();
  std::string session = commandLine && commandLine->getSessionId() ? commandLine->getSessionId() : "";
  const bool blank = session.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
  if (!blank || (commandLine && commandLine->getTestLoginUI())) return true;
  showMessageBox("UseLauncher_Text", "UseLauncher_Title", qplat::kMB_OK);
  return false;
}

int32_t mainLoop(qenUberManager* app, qenWindow* window, qenClientCommandLine* commandLine, igRegistry* registry) {
  app->startApplication(registry, commandLine);
  app->getRenderer()->initializeDrawing();
  app->beginManagers();
  if (!checkLauncherSession(app) && window) window->postClose();
  if (commandLine && commandLine->getHandleCrash()) sendOldCrashDumps(registry);
  qenGraphicsPreferences::getPrefsStatic()->applyGraphicsPreferences(false);

  static int64_t s_framePeriod = 0;
  if (s_framePeriod == 0) {
    qenClientConfig* config = app->_clientInfoManager->getConfig();
    s_framePeriod = computeFramePeriod(config ? config->getMaxFrameRate() : kDefaultMaxFrameRate);
  }
  FramePacer pacer(s_framePeriod);
  pulseFrame();

  for (;;) {
    qenWindow* current = qenWindow::getInstance();
    if (!current || !current->isOpen()) break;
    const FrameStep step = pacer.step(igTimer::getGlobalTimeAsLong(), current->isVisible());
    // A close signal ends the sleep at once rather than after the rest of the frame.
    if (step.sleepMs >= 0) qplat::sleepUnlessCloseSignal(static_cast<uint32_t>(step.sleepMs));
    if (step.render) app->getRenderer()->renderFrame();
    g_perfRecorder.endFrame();
    pulseFrame();
  }

  if (commandLine && commandLine->getDumpMemoryStatsOnExit()) {
    if (theLogger) theLogger->SetConditional(Log::Memory, LogSevInfo);
    app->_clientInfoManager->displayMemoryStats(false);
  }
  app->shutdownManagers();
  app->stopApplication();
  return 0;
}

}  // namespace Zez::Qen
