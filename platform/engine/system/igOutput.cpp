#include "platform/engine/system/igOutput.h"

#include <atomic>
#include <cstdio>

#include "platform/engine/io/igFile.h"
#include "platform/os/Debugger.h"
#include "platform/os/Locks.h"
#include "platform/os/MessageBox.h"

namespace Zez {
inline namespace Core {

namespace output {

struct OutputState {
  qplat::CriticalSection lock;
  igSmartPointer<igFile> out;
  igSmartPointer<igFile> err;
  std::atomic<bool> echo{true};
  std::atomic<bool> dialog{true};
};

// Never destroyed: reports may still be written while static objects are torn down.
OutputState& state() {
  static OutputState* s = new OutputState;
  return *s;
}

// True when the text went to the engine file, false when to the process stream.
bool writeTo(igSmartPointer<igFile>& file, FILE* fallback, const char* text) {
  OutputState& s = state();
  qplat::ScopedLock hold(s.lock);
  const bool toFile = file && file->isOpen();
  if (toFile) {
    file->fputs(text);
    file->fflush();
  } else {
    std::fputs(text, fallback);
    std::fflush(fallback);
  }
  if (s.echo.load()) qplat::outputDebugString(text);
  return toFile;
}

}  // namespace output

void igOutput::setStandardOutput(igFile* file) {
  qplat::ScopedLock hold(output::state().lock);
  output::state().out = file;
}

void igOutput::setStandardError(igFile* file) {
  qplat::ScopedLock hold(output::state().lock);
  output::state().err = file;
}

igFile* igOutput::getStandardOutput() {
  qplat::ScopedLock hold(output::state().lock);
  return output::state().out.get();
}

igFile* igOutput::getStandardError() {
  qplat::ScopedLock hold(output::state().lock);
  return output::state().err.get();
}

void igOutput::setEchoToDebugger(bool on) { output::state().echo = on; }
bool igOutput::getEchoToDebugger() { return output::state().echo; }
void igOutput::setUseDialogBoxForStandardError(bool on) { output::state().dialog = on; }
bool igOutput::getUseDialogBoxForStandardError() { return output::state().dialog; }

void igOutput::writeStandardOutput(const char* text) {
  if (!text) return;
  output::writeTo(output::state().out, stdout, text);
}

void igOutput::writeStandardError(const char* text) {
  if (!text) return;
  output::OutputState& s = output::state();
  const bool toProcessStream = !output::writeTo(s.err, stderr, text);
  if (!s.dialog.load()) return;
  // Without a dialog to show, a box is only logged to the process's stderr; when the text
  // has just gone there, that would print it twice.
  const bool dialogShown = qplat::getMessageBoxHook() && qplat::dialogsEnabled();
  if (dialogShown || !toProcessStream) qplat::showMessageBox(text, "Error", qplat::kMB_OK | qplat::kMB_ICONERROR);
}

}  // namespace Core
}  // namespace Zez
