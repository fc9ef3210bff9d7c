#include "platform/os/CrashHook.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace crashHookTest {

int g_markerFd = -1;

// Async-signal-safe: one write of the signal number and fault address.
void writeMarker(int sig, void* address) {
  const uintptr_t record[2] = {static_cast<uintptr_t>(sig), reinterpret_cast<uintptr_t>(address)};
  if (write(g_markerFd, record, sizeof record) < 0) _exit(99);
}

enum class Cause { NullWrite, RaiseSegv, DivideByZero, Abort, RaiseBus, RaiseIll };

[[noreturn]] void crash(Cause cause) {
  switch (cause) {
    case Cause::NullWrite: {
      // Read through a volatile so the compiler cannot see (or warn about) the bad address.
      int* volatile target = reinterpret_cast<int*>(uintptr_t{0x10});
      *target = 1;
      break;
    }
    case Cause::RaiseSegv:
      raise(SIGSEGV);
      break;
    case Cause::DivideByZero:
      raise(SIGFPE);
      break;
    case Cause::Abort:
      abort();
    case Cause::RaiseBus:
      raise(SIGBUS);
      break;
    case Cause::RaiseIll:
      raise(SIGILL);
      break;
  }
  _exit(42);  // the handler returned instead of ending the process
}

struct Outcome {
  int status = 0;
  int records = 0;
  uintptr_t signal = 0;
  uintptr_t address = 0;
};

Outcome runCrashingChild(Cause cause) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    g_markerFd = fds[1];
    qplat::installCrashHandler(&writeMarker);
    crash(cause);
  }
  close(fds[1]);
  Outcome out;
  uintptr_t record[2];
  ssize_t n;
  while ((n = read(fds[0], record, sizeof record)) == static_cast<ssize_t>(sizeof record)) {
    ++out.records;
    out.signal = record[0];
    out.address = record[1];
  }
  close(fds[0]);
  waitpid(pid, &out.status, 0);
  return out;
}

TEST(CrashHook, WriterRunsOnceThenTheProcessDiesOfTheSignal) {
  const struct {
    Cause cause;
    int sig;
  } cases[] = {
      {Cause::NullWrite, SIGSEGV}, {Cause::RaiseSegv, SIGSEGV}, {Cause::DivideByZero, SIGFPE},
      {Cause::Abort, SIGABRT},     {Cause::RaiseBus, SIGBUS},   {Cause::RaiseIll, SIGILL},
  };
  for (const auto& c : cases) {
    const Outcome out = runCrashingChild(c.cause);
    SCOPED_TRACE(strsignal(c.sig));
    EXPECT_EQ(out.records, 1);
    EXPECT_EQ(out.signal, static_cast<uintptr_t>(c.sig));
    ASSERT_TRUE(WIFSIGNALED(out.status)) << "status " << out.status;
    EXPECT_EQ(WTERMSIG(out.status), c.sig);
    if (c.cause == Cause::NullWrite) {
      EXPECT_EQ(out.address, 0x10u);
    }
  }
}

TEST(CrashHook, UninstallRestoresThePreviousAction) {
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGFPE, [](int) { _exit(7); });
    qplat::installCrashHandler(&writeMarker);
    qplat::uninstallCrashHandler();
    raise(SIGFPE);
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 7);
}

}  // namespace crashHookTest
