#pragma once
// Shared set-up of the server-side log tests: an output folder of the test's own, an ini file
// read into a registry, and a pulse manager driven with an injected clock.
#include <filesystem>
#include <string>
#include <vector>

#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "NetBase/util/GamePaths.h"
#include "TempDir.h"
#include "platform/engine/io/igRegistry.h"

// Points the output path at a fresh folder for the test and back afterwards.
class LoggingOutputFolder {
 public:
  LoggingOutputFolder() : _previous(GetGameOutputPath() ? GetGameOutputPath() : "") {
    SetOutputPath(_dir.path().c_str());
  }
  ~LoggingOutputFolder() { SetOutputPath(_previous.c_str()); }
  const TempDir& dir() const { return _dir; }
  std::string file(const std::string& relative) const { return _dir.file(relative); }

  static std::string read(const std::string& path) { return readFileText(path); }
  // File names of a folder, sorted.
  std::vector<std::string> list(const std::string& relative) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(file(relative), ec))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  TempDir _dir;
  std::string _previous;
};

inline Zez::igSmartPointer<Zez::igRegistry> loggingRegistry(const TempDir& dir, const std::string& ini) {
  dir.write("test.ini", ini);
  auto registry = Zez::Qen::createInsensitiveRegistry();
  registry->load(dir.file("test.ini").c_str(), ".");
  return registry;
}

// A pulse manager for one test, pulsed with a clock that only the test moves.
class LoggingPulseScope {
 public:
  LoggingPulseScope() { Zez::Qen::qenPulseManager::init(); }
  ~LoggingPulseScope() { Zez::Qen::qenPulseManager::cleanup(); }
  void advance(double seconds) {
    _now += seconds;
    Zez::Qen::qenPulseManager::getInstance()->pulse(_now, nullptr);
  }

 private:
  double _now = 100.0;
};
