#pragma once
// The splash screen shown while the managers start; its clean-up announces the end.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenSplashScreen : public igObject {
  IG_DECLARE_CLASS(qenSplashScreen, igObject)

 public:
  void init();
  // Posts qenMsgSplashOver through the messenger and removes the splash screen.
  void cleanup();
  bool isShown() const { return _shown; }

 private:
  bool _shown = false;
};

// The crash-report window for one minidump (upload of the dump and its log).
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenWSendCrashDump {
 public:
  static void initialize(igRegistry* registry, const char* dumpPath, uint64_t crashTime);
  // What the last initialize was given, for the program's checks.
  static const char* getLastDumpPath();
  static uint64_t getLastCrashTime();
  static int32_t getInitializeCount();
  static void resetForTests();
};

}  // namespace Zez::Qen
