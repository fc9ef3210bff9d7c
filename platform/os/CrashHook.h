#pragma once
// Fatal-signal hook: lets the program write its crash record before the process dies.
#include <csignal>

namespace qplat {

// Called from the signal handler, on an alternate stack, at most once per process. It must
// restrict itself to async-signal-safe work (open/write/close, no allocation, no locks).
using CrashWriter = void (*)(int signal, void* faultAddress);

// Catches SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT. The handler runs on an alternate stack
// (set up for the calling thread, normally the main one) and calls the writer, then
// restores the default action and re-raises, so the process still dies of the signal.
// Installing again replaces the writer.
void installCrashHandler(CrashWriter writer);

// Restores the actions that were in place before installCrashHandler.
void uninstallCrashHandler();

}  // namespace qplat
