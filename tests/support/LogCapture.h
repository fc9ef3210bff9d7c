#pragma once
// The one log capture of the tests: while it lives, a logger whose lines are collected in memory
// instead of files is the process's logger, and the previous one is put back afterwards.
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
  // Which output is read: the console (syslog and screenlog lines) or the database output
  // (syslog and debuglog lines).
  enum Output { kSyslogAndScreen, kSyslogAndDebug };

  explicit LogCapture(Output output = kSyslogAndScreen, LogItemSeverityLevel level = LogSevDetail)
      : _logger("captest", "") {
    _logger.setUseDialogs(false);
    _logger.setOutputToDebugger(false);
    for (int32_t c = 0; c < kLogCategoryCount; ++c) _logger.SetConditional(c, level);
    if (output == kSyslogAndScreen) {
      _logger.setLogLocationMask(kLogLocationConsole);
      _logger.setConsoleLogFunction(&LogCapture::receive);
    } else {
      _logger.setLogLocationMask(kLogLocationDatabase);
      _logger.setDBLogFunction(&LogCapture::receive);
    }
    lines().clear();
    _previous = theLogger;
    theLogger = &_logger;
  }
  ~LogCapture() {
    theLogger = _previous;
    lines().clear();
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  Logger& logger() { return _logger; }
  static std::vector<CapturedLine>& lines() {
    static std::vector<CapturedLine> captured;
    return captured;
  }
  static void clear() { lines().clear(); }
  // A line that reads exactly `text`.
  static bool contains(const std::string& text) {
    return std::any_of(lines().begin(), lines().end(), [&](const CapturedLine& l) { return l.text == text; });
  }
  static int count(LogItemSeverityLevel severity) {
    return static_cast<int>(
        std::count_if(lines().begin(), lines().end(), [&](const CapturedLine& l) { return l.severity == severity; }));
  }
  // Lines containing `part`.
  static int count(const std::string& part) {
    return static_cast<int>(std::count_if(
        lines().begin(), lines().end(), [&](const CapturedLine& l) { return l.text.find(part) != std::string::npos; }));
  }
  static bool has(const std::string& part) { return line(part) != nullptr; }
  // The first line containing `part`, or null / "".
  static const CapturedLine* line(const std::string& part) {
    for (const CapturedLine& l : lines())
      if (l.text.find(part) != std::string::npos) return &l;
    return nullptr;
  }
  static std::string find(const std::string& part) {
    const CapturedLine* l = line(part);
    return l ? l->text : std::string();
  }
  static std::string dump() {
    std::string all;
    for (const auto& l : lines()) all += "[" + std::to_string(l.severity) + "] " + l.text + "\n";
    return all;
  }

 private:
  static void receive(LogItemSeverityLevel severity, int32_t category, const char* message, int32_t prefixLength,
                      const char* channel) {
    lines().push_back({severity, category, std::string(message + prefixLength), message, channel ? channel : ""});
  }

  Logger _logger;
  Logger* _previous = nullptr;
};
