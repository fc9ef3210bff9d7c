#include "platform/os/CrashHook.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>

namespace qplat {

namespace crashHook {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr size_t kSignalCount = sizeof kSignals / sizeof kSignals[0];
// Room for the writer's own frames; a stack overflow leaves the normal stack unusable.
constexpr size_t kAltStackSize = 256 * 1024;

std::atomic<CrashWriter> g_writer{nullptr};
std::atomic<bool> g_fired{false};
struct sigaction g_previous[kSignalCount];
bool g_installed = false;

void restoreDefault(int sig) {
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, nullptr);
}

void onFatalSignal(int sig, siginfo_t* info, void* /*context*/) {
  if (g_fired.exchange(true)) {
    // Another thread is writing the crash record; it ends the process when done.
    for (;;) pause();
  }
  if (CrashWriter writer = g_writer.load()) writer(sig, info ? info->si_addr : nullptr);
  // Die of the same signal with its default action: a fault re-executes and traps again,
  // and a raised signal stays pending until this handler returns.
  restoreDefault(sig);
  raise(sig);
}

void ensureAltStack() {
  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE) && current.ss_size >= kAltStackSize)
    return;
  void* mem = mmap(nullptr, kAltStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mem == MAP_FAILED) return;
  stack_t stack{};
  stack.ss_sp = mem;
  stack.ss_size = kAltStackSize;
  stack.ss_flags = 0;
  if (sigaltstack(&stack, nullptr) != 0) munmap(mem, kAltStackSize);
}

}  // namespace crashHook

void installCrashHandler(CrashWriter writer) {
  crashHook::g_writer.store(writer);
  crashHook::ensureAltStack();
  struct sigaction action {};
  action.sa_sigaction = crashHook::onFatalSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  // Block the other fatal signals while the writer runs, so it is not torn down half-way.
  for (int sig : crashHook::kSignals) sigaddset(&action.sa_mask, sig);
  for (size_t i = 0; i < crashHook::kSignalCount; ++i)
    sigaction(crashHook::kSignals[i], &action, crashHook::g_installed ? nullptr : &crashHook::g_previous[i]);
  crashHook::g_installed = true;
}

void uninstallCrashHandler() {
  if (!crashHook::g_installed) return;
  for (size_t i = 0; i < crashHook::kSignalCount; ++i)
    sigaction(crashHook::kSignals[i], &crashHook::g_previous[i], nullptr);
  crashHook::g_installed = false;
  crashHook::g_writer.store(nullptr);
}

}  // namespace qplat
