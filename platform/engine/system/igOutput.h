#pragma once
// The engine's standard output and standard error: the process streams until an engine file
// is set for either. Text can also be echoed to the debugger channel, and standard error can
// raise a message box.

#include "platform/engine/core/igCoreFwd.h"

namespace Zez {
inline namespace Core {

class igFile;

class igOutput {
 public:
  // The file holds a reference while set; null returns to the process stream.
  static void setStandardOutput(igFile* file);
  static void setStandardError(igFile* file);
  static igFile* getStandardOutput();
  static igFile* getStandardError();

  // On by default (the debugger channel itself is off unless the platform layer enables it).
  static void setEchoToDebugger(bool on);
  static bool getEchoToDebugger();
  // On by default: each standard-error text is also shown in an error box. A box that could
  // only be logged to the process's stderr is skipped while standard error goes there itself.
  static void setUseDialogBoxForStandardError(bool on);
  static bool getUseDialogBoxForStandardError();

  static void writeStandardOutput(const char* text);
  static void writeStandardError(const char* text);
};

}  // namespace Core
}  // namespace Zez
