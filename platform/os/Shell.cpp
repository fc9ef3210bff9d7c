#include "platform/os/Shell.h"

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>

#include <cstring>
#include <mutex>

extern char** environ;

namespace qplat {
namespace shell {
std::mutex g_lock;
std::function<void(const std::string&)> g_recorder;
}  // namespace shell

bool isWebAddress(const std::string& address) {
  const bool http = strncasecmp(address.c_str(), "http://", 7) == 0;
  const bool https = strncasecmp(address.c_str(), "https://", 8) == 0;
  if (!http && !https) return false;
  if (address.size() <= (http ? 7u : 8u)) return false;
  for (unsigned char c : address)
    if (c <= 0x20 || c == 0x7F) return false;
  return true;
}

void setShellOpenRecorder(std::function<void(const std::string&)> recorder) {
  std::lock_guard<std::mutex> guard(shell::g_lock);
  shell::g_recorder = std::move(recorder);
}

intptr_t ShellExecuteA(void*, const char* operation, const char* file, const char*, const char*, int) {
  if (operation && strcasecmp(operation, "open") != 0) return SE_ERR_NOASSOC;
  if (!file || !isWebAddress(file)) return SE_ERR_ACCESSDENIED;
  const std::string address(file);
  {
    std::lock_guard<std::mutex> guard(shell::g_lock);
    if (shell::g_recorder) {
      shell::g_recorder(address);
      return kShellOpened;
    }
  }
  // The address is one argument of xdg-open; no shell sees it.
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return SE_ERR_NOASSOC;
  // xdg-open hands over to the browser and returns; reap it so no zombie stays.
  int status = 0;
  waitpid(pid, &status, 0);
  return kShellOpened;
}

}  // namespace qplat
