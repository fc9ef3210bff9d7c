#include "platform/os/Process.h"

#include "platform/os/Clock.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace qplat {

namespace process {

constexpr size_t kPieceSize = 1000;
constexpr int kPollMs = 100;

// More than a full pipe buffer, so a round drains everything a finished child left behind,
// yet bounded so a writer that never stops cannot keep us from checking the time-out.
constexpr int kMaxPiecesPerRound = 256;

// Reads what the pipe holds now, in pieces of at most kPieceSize bytes. False at end of file
// or on a read error.
bool drain(int fd, const std::function<void(std::string_view)>& onOutput) {
  char buffer[kPieceSize];
  for (int pieces = 0; pieces < kMaxPiecesPerRound;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      ++pieces;
      if (onOutput) onOutput(std::string_view(buffer, static_cast<size_t>(n)));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
  return true;
}

int exitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

pid_t waitChild(pid_t pid, int& status, int options) {
  pid_t r;
  do {
    r = ::waitpid(pid, &status, options);
  } while (r < 0 && errno == EINTR);
  return r;
}

}  // namespace process

int spawnWithOutput(const std::vector<std::string>& argv, const std::string& workingDir,
                    const std::function<void(std::string_view)>& onOutput, uint32_t timeoutMs) {
  if (argv.empty() || argv[0].empty()) return -1;

  // Close-on-exec so children started by other threads do not inherit our pipe; dup2 below
  // clears the flag on the child's copies.
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return -1;
  const int readFd = fds[0], writeFd = fds[1];

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, writeFd, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, writeFd, STDERR_FILENO);
  if (!workingDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());

  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  pid_t pid = -1;
  const int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(writeFd);
  if (rc != 0) {
    ::close(readFd);
    return -1;
  }
  ::fcntl(readFd, F_SETFL, ::fcntl(readFd, F_GETFL) | O_NONBLOCK);

  const int64_t start = monotonicNanoseconds();
  bool pipeOpen = true;
  int status = 0;
  for (;;) {
    if (pipeOpen) {
      pollfd p{readFd, POLLIN, 0};
      if (::poll(&p, 1, process::kPollMs) > 0) pipeOpen = process::drain(readFd, onOutput);
    } else {
      sleepMilliseconds(process::kPollMs);
    }
    // The child may have ended while a grandchild still holds the pipe, so its exit is
    // checked on every round rather than waiting for end of file.
    const pid_t waited = process::waitChild(pid, status, WNOHANG);
    if (waited == pid) break;
    if (waited < 0) {  // not our child any more (SIGCHLD ignored): no exit code to give
      ::close(readFd);
      return -1;
    }
    if (timeoutMs != 0 && monotonicNanoseconds() - start >= int64_t{timeoutMs} * 1'000'000) {
      ::kill(pid, SIGKILL);
      process::waitChild(pid, status, 0);
      if (pipeOpen) process::drain(readFd, onOutput);
      ::close(readFd);
      return kSpawnTimedOut;
    }
  }
  if (pipeOpen) process::drain(readFd, onOutput);
  ::close(readFd);
  return process::exitCodeOf(status);
}

}  // namespace qplat
