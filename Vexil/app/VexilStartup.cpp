#include "Vexil/app/VexilStartup.h"

#include <unistd.h>

#include <clocale>
#include <cmath>
#include <ctime>
#include <string>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/data/qenObjectHelpers.h"
#include "BaseKit/data/qenPigManager.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "RenderKit/context/qenMemoryPoolConfig.h"
#include "RenderKit/context/qenVisualContext.h"
#include "Vexil/app/VexilFailures.h"
#include "Vexil/app/VexilFrameLoop.h"
#include "Vexil/app/VexilGraphics.h"
#include "Vexil/app/qenUberManager.h"
#include "client/shell/qenClientInfoManager.h"
#include "libOrv/OrvLibrary.h"
#include "platform/engine/core/igMemoryPool.h"
#include "platform/engine/io/igRegistry.h"
#include "platform/engine/render/igAttr.h"
#include "platform/engine/system/igArkCore.h"
#include "platform/engine/system/igOutput.h"
#include "platform/os/MessageBox.h"
#include "platform/os/Path.h"
#include "platform/os/UserText.h"
#include "platform/window/Window.h"

namespace Zez::Qen {

namespace vexilStartup {
// Offset of local time from GMT in whole hours.
int vexilGmtOffsetHours() {
  const time_t now = std::time(nullptr);
  struct tm utc {};
  gmtime_r(&now, &utc);
  utc.tm_isdst = -1;
  return static_cast<int>(std::floor(std::difftime(now, std::mktime(&utc)) / 3600.0));
}
}  // namespace vexilStartup

int32_t runApplication(qenClientCommandLine* commandLine, igRegistry* registry) {
  igSmartPointer<qenClientCommandLine> heldCommandLine = commandLine;
  igSmartPointer<igRegistry> heldRegistry = registry;
  int32_t exitCode = -1;

  qenPigManager::setErrorHandler(showPigErrorBox);
  igSmartPointer<qenUberManager> app = qenUberManager::_instantiateRef();
  app->getRenderer()->_windowsMessageBoxCallback = showMessageBox;
  app->initApplication(registry, commandLine);
  dumpMemoryStats(false);

  if (!app->loadStaticData()) {
    if (app->getCacheInfo()) {
      exitCode = 0;
    } else {
      exitCode = 1;
      showInitializationErrorBox();
    }
  } else if (!g_pObjectManager->resolveObjectReplacements()) {
    NETBASE_LOG(LogSevFatal, Log::SharedObject, "gameModelReplacement returned false");
    exitCode = kExitObjectInitFailed;
  } else if (!g_pObjectManager->callPostObjectsInit()) {
    NETBASE_LOG(LogSevFatal, Log::SharedObject, "gameModelPostInit returned false");
    exitCode = kExitObjectInitFailed;
  } else {
    igSmartPointer<qenVisualContext> context = qenVisualContext::_instantiateRef();
    startPreferences(app.get(), context.get());
    GraphicsStart graphics = startGraphics(app.get(), context.get());
    // -1: the minimum requirements were not met and the preferences are saved already.
    if (graphics.exitCode != -1) {
      if (graphics.exitCode == -2) {
        exitCode = -2;
      } else if (const int32_t physics = qenNxPhysics::init(); physics != 0) {
        showPhysicsErrorBox(physics);
        exitCode = -1;
      } else {
        exitCode = mainLoop(app.get(), graphics.window.get(), commandLine, registry);
      }
      graphics.window = nullptr;
      app->savePreferences();
    }
  }

  app->cleanupCacheInfo();
  app->releaseGlobals();
  app->finalCleanup();
  return exitCode;
}

int32_t vexilMain(int argc, const char* const* argv) {
  // The edit fields' letter filters classify wide characters, which needs a UTF-8 character
  // locale; numbers and messages keep the "C" conventions.
  std::setlocale(LC_CTYPE, "C.UTF-8");
  {
    std::string cwd(static_cast<size_t>(4096), '\0');
    if (::getcwd(cwd.data(), cwd.size())) igArkCore::setAlchemyPath(cwd.c_str());
  }
  igRefAlchemy(4000);

  igSmartPointer<qenClientCommandLine> commandLine = qenClientCommandLine::_instantiateRef();
  igSmartPointer<igRegistry> registry = readRegistryWithLocal(kMainIniFile);
  if (!registry) {
    // Nothing is written to disk without the configuration, but the player learns why.
    qplat::reportToStandardError("cannot read %s in %s", kMainIniFile,
                                 qplat::printableText(qplat::currentDirectory()).c_str());
    commandLine = nullptr;
    igReleaseAlchemy();
    return -1;
  }

  initMemoryContext(registry.get());
  igMemoryPool::setAllocationFailureCallback(onAllocationFailure);
  // The engine's shader and pipeline attributes, before any scene file can name them.
  igPixelPipelineModeAttr::arkRegister();
  igPixelShaderBindAttr::arkRegister();
  igVertexShaderBindAttr::arkRegister();
  libOrv_arkRegister();
  registerWindowClass();

  commandLine->readFromRegistry(registry.get(), "CommandLine", true, true);
  InitGamePath(commandLine->getUseMyDocuments(), commandLine->getOutputSubdir());
  if (const char* remote = commandLine->getRemoteXMLDir(); remote && *remote) InitRemotePath(remote);

  theLogger = new Logger("Vexil", "log");
  configureLoggerFromRegistry(theLogger, registry.get());
  NETBASE_LOG(LogSevInfo, Log::Generic, "Reporting from GMT%+d", vexilStartup::vexilGmtOffsetHours());

  if (!commandLine->parse(argc, argv)) {
    NETBASE_LOG(LogSevFatal, Log::Generic, "Error parsing command line. See \"%s\" for details.",
                qplat::toForwardSlashes(theLogger->getFileName()).c_str());
  }
  if (commandLine->getNoDialogs()) {
    igOutput::setUseDialogBoxForStandardError(false);
    theLogger->setUseDialogs(false);
    qplat::setDialogsEnabled(false);
  }

  const int32_t loginMode = qenClientInfoManager::translateLoginMode(commandLine->getLoginMode());
  if (loginMode < 0 || loginMode > 2) {
    NETBASE_LOG(LogSevAssert, Log::Login, "Unknown login mode. Client will exit.");
    const char* mode = commandLine->getLoginMode();
    qplat::reportToStandardError("Unknown login mode \"%s\". Client will exit.",
                                 qplat::printableText(mode ? mode : "").c_str());
    delete theLogger;
    theLogger = nullptr;
    registry = nullptr;
    commandLine = nullptr;
    igReleaseAlchemy();
    return -1;
  }

  // SIGINT and SIGTERM close the window, so the frame loop ends and shuts down in order.
  qplat::installCloseSignals();
  if (commandLine->getHandleCrash()) installCrashHandling();
  const int32_t exitCode = runApplication(commandLine.get(), registry.get());
  uninstallCrashHandling();
  qplat::uninstallCloseSignals();

  NETBASE_LOG(LogSevError, Log::Memory, "systemMemIsFull() returned true %d times.", g_systemMem_full);
  NETBASE_LOG(LogSevError, Log::Memory, "systemMemIsFull() returned false %d times.", g_systemMem_notFull);

  delete theLogger;
  theLogger = nullptr;
  commandLine = nullptr;
  registry = nullptr;
  igReleaseAlchemy();
  return exitCode;
}

}  // namespace Zez::Qen
