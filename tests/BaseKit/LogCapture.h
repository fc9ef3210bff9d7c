#pragma once
// Installs a logger whose lines are collected in memory instead of files, for tests that check
// what was reported.
#include <algorithm>
#include <string>
#include <vector>

#include "NetBase/logger/Logger.h"

struct CapturedLine {
  LogItemSeverityLevel severity;
  int32_t category;
  std::string text;     // without the severity word and category name
  std::string full;     // as written, with them
  std::string channel;  // empty for the main log file
};

class LogCapture {
 public:
  LogCapture() : _logger("captest", "") {
    _logger.setLogLocationMask(kLogLocationConsole);
    _logger.setUseDialogs(false);
    for (int32_t c = 0; c < kLogCategoryCount; ++c) _logger.SetConditional(c, LogSevDetail);
    _logger.setConsoleLogFunction(&LogCapture::receive);
    lines().clear();
    _previous = theLogger;
    theLogger = &_logger;
  }
  ~LogCapture() {
    theLogger = _previous;
    lines().clear();
  }

  Logger& logger() { return _logger; }
  static std::vector<CapturedLine>& lines() {
    static std::vector<CapturedLine> captured;
    return captured;
  }
  static bool contains(const std::string& text) {
    return std::any_of(lines().begin(), lines().end(),
                       [&](const CapturedLine& l) { return l.text == text; });
  }
  static int count(LogItemSeverityLevel severity) {
    return static_cast<int>(std::count_if(lines().begin(), lines().end(),
                                          [&](const CapturedLine& l) { return l.severity == severity; }));
  }
  static std::string dump() {
    std::string all;
    for (const auto& l : lines()) all += "[" + std::to_string(l.severity) + "] " + l.text + "\n";
    return all;
  }

 private:
  static void receive(LogItemSeverityLevel severity, int32_t category, const char* message,
                      int32_t prefixLength, const char* channel) {
    lines().push_back({severity, category, std::string(message + prefixLength), message,
                       channel ? channel : ""});
  }

  Logger _logger;
  Logger* _previous = nullptr;
};
