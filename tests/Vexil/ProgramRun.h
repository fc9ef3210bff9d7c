#pragma once
// Runs the whole program in a forked child inside a scratch folder and reads back what it
// logged: for checks of start-up, shutdown and the bundled sample data.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Vexil/app/VexilStartup.h"

namespace vexil_program_run {

// A fresh folder whose name is all lower case, so that no test depends on how the program
// treats letter case in the folder it runs in.
class LowerCaseDir {
 public:
  LowerCaseDir() {
    static int s_counter = 0;
    _path = (std::filesystem::temp_directory_path() /
             ("vexiltest-" + std::to_string(getpid()) + "-" + std::to_string(++s_counter)))
                .string();
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
  }
  ~LowerCaseDir() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
  }
  LowerCaseDir(const LowerCaseDir&) = delete;
  LowerCaseDir& operator=(const LowerCaseDir&) = delete;
  const std::string& path() const { return _path; }
  std::string file(const std::string& name) const { return _path + "/" + name; }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(file(name), std::ios::binary) << text;
  }

 private:
  std::string _path;
};

// Runs the program in a child process inside the folder; answers its pid. `prepare` runs in
// the child first (hooks the test observes the run through). With `stderrFile`, the child's
// standard error goes to that file.
inline pid_t startProgram(const std::string& folder, std::vector<std::string> args,
                          void (*prepare)(const std::string& folder) = nullptr, const std::string& stderrFile = {}) {
  const pid_t child = fork();
  if (child != 0) return child;
  if (!stderrFile.empty()) {
    const int fd = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::dup2(fd, STDERR_FILENO) < 0) _exit(103);
    ::close(fd);
  }
  if (prepare) prepare(folder);
  if (chdir(folder.c_str()) != 0) _exit(100);
  args.insert(args.begin(), "Vexil");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  _exit(Zez::Qen::vexilMain(static_cast<int>(argv.size()), argv.data()) & 0xff);
}

inline const std::string kSampleDataDir = VEXIL_SOURCE_DIR "/data";

// What a run writes into the data folder (and a developer's local override): left out of the
// copy so that a run in the working tree cannot change what the test sees.
inline bool sampleDataIsRunOutput(const std::filesystem::path& relative) {
  static const std::set<std::string> kOutputs = {"log", "prefs.xml", "prefsORVE.xml", "vexil_cache.igb",
                                                 "corsa_local.ini"};
  return relative.has_parent_path() ? false : kOutputs.count(relative.filename().string()) != 0;
}

// The bundled sample data (the repository's data/ folder), copied into `to`.
inline void copySampleData(const std::string& to) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::directory_iterator(kSampleDataDir)) {
    const fs::path relative = fs::relative(entry.path(), kSampleDataDir);
    if (sampleDataIsRunOutput(relative)) continue;
    fs::copy(entry.path(), fs::path(to) / relative, fs::copy_options::recursive);
  }
}

// The child's exit code, or -1000 when it did not exit normally.
inline int waitExit(pid_t child) {
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1000;
  return WEXITSTATUS(status);
}

// Every log file the program wrote under the folder, concatenated.
inline std::string readLog(const std::string& folder) {
  std::string all;
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
    if (entry.path().filename().string().rfind("Vexil", 0) != 0) continue;
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    all += text.str();
  }
  return all;
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline size_t countOf(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace vexil_program_run
