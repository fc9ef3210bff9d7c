#pragma once
// A private X server for a test (Xvfb), stopped by its own process id at the end, and a scope
// that points DISPLAY and SDL at it and puts both back afterwards.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testXvfb {

inline bool onPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    const size_t end = dirs.find(':', start);
    const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

class XvfbServer {
 public:
  bool start() {
    for (int attempt = 0; attempt < 20; ++attempt) {
      const int number = 90 + static_cast<int>((getpid() + attempt * 7) % 400);
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
      if (access(socket.c_str(), F_OK) == 0) continue;
      display_ = ":" + std::to_string(number);
      std::vector<std::string> args = {"Xvfb", display_, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init(&actions);
      posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
      const int rc = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
      posix_spawn_file_actions_destroy(&actions);
      if (rc != 0) return false;
      for (int i = 0; i < 100; ++i) {
        if (access(socket.c_str(), F_OK) == 0) return true;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) break;  // could not take that display
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      stop();
    }
    return false;
  }
  void stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
      pid_ = 0;
    }
  }
  ~XvfbServer() { stop(); }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = 0;
  std::string display_;
};

// DISPLAY and SDL's video driver pointed at the server while the scope lives.
class DisplayScope {
 public:
  explicit DisplayScope(const std::string& display) {
    const char* old = std::getenv("DISPLAY");
    if (old) saved_ = old;
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }
  ~DisplayScope() {
    if (saved_)
      setenv("DISPLAY", saved_->c_str(), 1);
    else
      unsetenv("DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
  }
  DisplayScope(const DisplayScope&) = delete;
  DisplayScope& operator=(const DisplayScope&) = delete;

 private:
  std::optional<std::string> saved_;
};

}  // namespace testXvfb
