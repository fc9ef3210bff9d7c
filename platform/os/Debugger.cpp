#include "platform/os/Debugger.h"

#include <unistd.h>

#include <atomic>

namespace qplat {

namespace debugger {
std::atomic<bool> g_enabled{false};
}  // namespace debugger

void outputDebugString(std::string_view text) {
  if (!debugger::g_enabled.load(std::memory_order_relaxed)) return;
  // One write per call so lines from several threads do not interleave mid-text.
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(STDERR_FILENO, p, left);
    if (n <= 0) break;
    p += n;
    left -= static_cast<size_t>(n);
  }
}

void setDebuggerOutputEnabled(bool enabled) { debugger::g_enabled.store(enabled, std::memory_order_relaxed); }

bool debuggerOutputEnabled() { return debugger::g_enabled.load(std::memory_order_relaxed); }

}  // namespace qplat
