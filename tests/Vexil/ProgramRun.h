#pragma once
// Runs the whole program in a forked child inside a scratch folder and reads back what it
// logged: for checks of start-up, shutdown and the bundled sample data.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Vexil/app/VexilStartup.h"

namespace vexil_program_run {

// A fresh folder whose name is all lower case: the program folds its game path to lower
// case, as its players' file systems ignore case.
class LowerCaseDir {
 public:
  LowerCaseDir() {
    static int s_counter = 0;
    m_path = (std::filesystem::temp_directory_path() /
              ("vexiltest-" + std::to_string(getpid()) + "-" + std::to_string(++s_counter)))
                 .string();
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
  }
  ~LowerCaseDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  LowerCaseDir(const LowerCaseDir&) = delete;
  LowerCaseDir& operator=(const LowerCaseDir&) = delete;
  const std::string& path() const { return m_path; }
  std::string file(const std::string& name) const { return m_path + "/" + name; }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(file(name), std::ios::binary) << text;
  }

 private:
  std::string m_path;
};

// Runs the program in a child process inside the folder; answers its pid. `prepare` runs in
// the child first (hooks the test observes the run through).
inline pid_t startProgram(const std::string& folder, std::vector<std::string> args,
                          void (*prepare)(const std::string& folder) = nullptr) {
  const pid_t child = fork();
  if (child != 0) return child;
  if (prepare) prepare(folder);
  if (chdir(folder.c_str()) != 0) _exit(100);
  args.insert(args.begin(), "Vexil");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  _exit(Zez::Qen::vexilMain(static_cast<int>(argv.size()), argv.data()) & 0xff);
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

inline size_t countOf(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace vexil_program_run
