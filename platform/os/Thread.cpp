#include "platform/os/Thread.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace qplat {

uint32_t currentThreadId() {
  // Cached per thread: the id is logged on every line and the syscall is not free.
  thread_local const uint32_t id = static_cast<uint32_t>(::syscall(SYS_gettid));
  return id;
}

uint32_t currentProcessId() { return static_cast<uint32_t>(::getpid()); }

}  // namespace qplat
