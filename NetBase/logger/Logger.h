#pragma once
// The process-wide logger. Every deliverable writes through `theLogger` as a guarded statement:
//
//     if (theLogger && theLogger->CheckConditional(Log::Network, LogSevWarning) &&
//         !theLogger->getBSquelchLogger())
//         theLogger->syslog(LogSevWarning, Log::Network, "lost %s", name);
//
// (NETBASE_LOG below spells exactly that), so arguments are only evaluated for lines that will
// be written. `syslog` repeats its own tests, so an unguarded call is also correct.
#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "NetBase/logger/LogCategories.h"

namespace qplat {
class CriticalSection;
}

// Receives each finished line: no date, no line end. `prefixLength` counts the leading severity
// word and category name, so a receiver can show the bare text; `channelName` is empty for the
// main log file.
using LogOutputFunction = void (*)(LogItemSeverityLevel severity, int32_t category, const char* message,
                                   int32_t prefixLength, const char* channelName);

// Bits of the location mask: which outputs `syslog` feeds.
enum : int32_t {
  kLogLocationDebugger = 1,
  kLogLocationConsole = 2,
  kLogLocationFile = 4,
  kLogLocationDatabase = 8,
  kLogLocationPipe = 16,
};

// Per-category settings.
class ConditionalLog {
 public:
  explicit ConditionalLog(int32_t category);
  virtual ~ConditionalLog() = default;

  LogItemSeverityLevel getLevel() const { return m_level.load(std::memory_order_relaxed); }
  void setLevel(LogItemSeverityLevel level) { m_level.store(level, std::memory_order_relaxed); }
  const std::string& getPrefix() const { return m_prefix; }
  uint32_t getUserData() const { return m_userData; }
  void setUserData(uint32_t data) { m_userData = data; }
  int32_t getChannel() const { return m_channel; }
  void setChannel(int32_t channel) { m_channel = channel; }
  bool getDateFlag() const { return m_dateFlag; }
  void setDateFlag(bool on) { m_dateFlag = on; }
  bool getNameFlag() const { return m_nameFlag; }
  void setNameFlag(bool on) { m_nameFlag = on; }
  bool getLevelFlag() const { return m_levelFlag; }
  void setLevelFlag(bool on) { m_levelFlag = on; }

 private:
  // Read without the lock by the inline level test of every call site.
  std::atomic<LogItemSeverityLevel> m_level;
  std::string m_prefix;
  uint32_t m_userData = 0;
  int32_t m_channel = 0;
  bool m_dateFlag = true;
  bool m_nameFlag = true;
  bool m_levelFlag = true;
};

class Logger;

// One output file. Created, used and deleted by the logger under its main lock.
struct LogChannel {
  Logger* owner = nullptr;
  std::string filePrefix;  // the logger's prefix, or name + "_" + prefix for a named channel
  std::string name;        // empty for channel 0
  std::string fileName;    // full path of the current file; empty until one was opened
  FILE* stream = nullptr;
  bool opened = false;  // an open was attempted for the current prefix and directory
  std::string lastDirectory;
  bool writeFailureReported = false;  // a failed write was reported for the current file
};

class Logger {
 public:
  static constexpr int32_t kPatternSize = 1024;
  static constexpr int32_t kMessageSize = 4096;
  static constexpr int32_t kMaxLineLength = 4094;  // without the line end
  static constexpr int32_t kMaxOpenAttempts = 1000;

  // No file is opened until the first line is written.
  Logger(const char* prefix, const char* directory);
  virtual ~Logger();
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  // Channels and files.
  void setFilePrefix(const char* prefix);
  void resetFilePrefix();
  void SetConditionalChannel(int category, const char* channelName);
  std::string getFilePrefix();
  std::string getFileName();
  std::string getLogDirName() const { return m_logDirName; }
  void flush();

  // Per-category settings; a category outside 0-194 is ignored.
  void SetConditional(int category, LogItemSeverityLevel level);
  void SetConditionalDateFlag(int category, bool on);
  void SetConditionalNameFlag(int category, bool on);
  void SetConditionalLevelFlag(int category, bool on);
  void SetConditionalData(int category, unsigned data);
  // 3 (error) for a category outside 0-194.
  LogItemSeverityLevel GetConditional(int category);

  // Lock-free: would a line of this category and severity pass the level test?
  bool CheckConditional(int category, LogItemSeverityLevel severity) const {
    if (static_cast<uint32_t>(category) >= static_cast<uint32_t>(kLogCategoryCount)) return severity <= LogSevError;
    return m_categories[category]->getLevel() >= severity;
  }

  // Logger-wide settings.
  void setBSquelchLogger(bool on);
  bool getBSquelchLogger() const { return m_squelch.load(std::memory_order_relaxed); }
  void setFlushOnWrite(bool on);
  bool getFlushOnWrite() const { return m_flushOnWrite.load(std::memory_order_relaxed); }
  void setLogLocationMask(int mask);
  int getLogLocationMask() const { return m_locationMask.load(std::memory_order_relaxed); }
  void setUseDialogs(bool on);
  bool getUseDialogs() const { return m_useDialogs.load(std::memory_order_relaxed); }
  void setConsoleLogFunction(LogOutputFunction fn);
  void setPipeLogFunction(LogOutputFunction fn);
  void setDBLogFunction(LogOutputFunction fn);
  void setOutputToDebugger(bool on) { m_outputToDebugger.store(on, std::memory_order_relaxed); }
  bool getOutputToDebugger() const { return m_outputToDebugger.load(std::memory_order_relaxed); }
  // Takes effect at the next resetFilePrefix.
  void setIncludePIDInName(bool on) { m_includePID.store(on, std::memory_order_relaxed); }
  bool getIncludePIDInName() const { return m_includePID.load(std::memory_order_relaxed); }
  void setSecondsBetweenFlushes(int seconds) { m_secondsBetweenFlushes.store(seconds); }
  int getSecondsBetweenFlushes() const { return m_secondsBetweenFlushes.load(); }
  void setLastFlush(int64_t seconds) { m_lastFlush.store(seconds); }
  int64_t getLastFlush() const { return m_lastFlush.load(); }

  // Opens an existing named pipe (a FIFO here) for writing; on failure the pipe stays -1.
  // The logger never writes to it: an installed pipe function sends lines through getPipe().
  void setPipeName(const char* name);
  int getPipe() const { return m_pipe; }

  // Logging; format and arguments follow printf.
  void syslog(LogItemSeverityLevel severity, int category, const char* format, ...)
      __attribute__((format(printf, 4, 5)));
  void vsyslog(LogItemSeverityLevel severity, int category, const char* format, va_list args)
      __attribute__((format(printf, 4, 0)));
  // Debugger and console only.
  void screenlog(LogItemSeverityLevel severity, int category, const char* format, ...)
      __attribute__((format(printf, 4, 5)));
  // Debugger, file and database only.
  void debuglog(LogItemSeverityLevel severity, int category, const char* format, ...)
      __attribute__((format(printf, 4, 5)));
  // As syslog, but never a message box: for lines that received data can trigger, so a peer
  // cannot stop the program on a modal box.
  void datalog(LogItemSeverityLevel severity, int category, const char* format, ...)
      __attribute__((format(printf, 4, 5)));

 protected:
  int findChannel(const char* name);
  int addChannel(const char* prefix, const char* name);
  void logIt(uint32_t mask, LogItemSeverityLevel severity, int category, const char* format, va_list args)
      __attribute__((format(printf, 5, 0)));

 private:
  bool passes(LogItemSeverityLevel severity, int category);
  void writeToChannel(int channel, const char* message, bool withDate, bool errorLine);
  void openChannelFile(LogChannel& channel);
  // One line on standard error: the log file cannot be created or written, and why.
  static void reportLogFileFailure(const char* what, const std::string& fileName, int error);

  ConditionalLog* m_categories[kLogCategoryCount] = {};
  std::vector<LogChannel*> m_channels;  // capacity 4 at start, doubled when full
  int32_t m_channelCount = 0;
  std::unique_ptr<qplat::CriticalSection> m_lock;
  std::string m_logDirName;
  std::string m_baseFilePrefix;
  std::atomic<int32_t> m_locationMask{-1};
  std::atomic<bool> m_useDialogs{true};
  std::set<uint32_t> m_threadsInside;
  std::unique_ptr<qplat::CriticalSection> m_threadLock;
  std::atomic<bool> m_squelch{false};
  std::atomic<bool> m_flushOnWrite{true};
  std::atomic<bool> m_outputToDebugger{true};
  std::atomic<bool> m_includePID{false};
  std::atomic<int32_t> m_secondsBetweenFlushes{0};
  std::atomic<int64_t> m_lastFlush{0};
  LogOutputFunction m_consoleFunction = nullptr;
  LogOutputFunction m_dbFunction = nullptr;
  LogOutputFunction m_pipeFunction = nullptr;
  int m_pipe = -1;
};

// Null until the main program creates the logger; every caller tests it first.
extern Logger* theLogger;

// The guarded log statement for lines that received data can trigger: logged, never a box.
#define NETBASE_LOG_DATA(severity, category, ...)                                                            \
  do {                                                                                                       \
    if (theLogger && theLogger->CheckConditional((category), (severity)) && !theLogger->getBSquelchLogger()) \
      theLogger->datalog((severity), (category), __VA_ARGS__);                                               \
  } while (0)

// The guarded log statement.
#define NETBASE_LOG(severity, category, ...)                                                                 \
  do {                                                                                                       \
    if (theLogger && theLogger->CheckConditional((category), (severity)) && !theLogger->getBSquelchLogger()) \
      theLogger->syslog((severity), (category), __VA_ARGS__);                                                \
  } while (0)
