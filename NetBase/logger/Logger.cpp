#include "NetBase/logger/Logger.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "NetBase/util/GamePaths.h"
#include "NetBase/util/SharedTools.h"
#include "platform/os/Crt.h"
#include "platform/os/Debugger.h"
#include "platform/os/Locks.h"
#include "platform/os/MessageBox.h"
#include "platform/os/Path.h"
#include "platform/os/Thread.h"
#include "platform/os/UserText.h"

Logger* theLogger = nullptr;

namespace logger {

bool validCategory(int category) { return static_cast<uint32_t>(category) < static_cast<uint32_t>(kLogCategoryCount); }

// Appends `text` to `out` (holding `pos` characters) without passing `cap`; false when cut.
bool appendText(char* out, size_t& pos, size_t cap, const char* text) {
  while (*text) {
    if (pos >= cap) return false;
    out[pos++] = *text++;
  }
  return true;
}

// Appends the caller's format. The Windows size prefixes I64, I32 and I become ll, nothing and z
// so the line reads as it did there. A conversion that does not fit whole is left out, so a cut
// pattern never ends in half a conversion.
void appendFormat(char* out, size_t& pos, size_t cap, const char* format) {
  const char* p = format;
  while (*p) {
    if (*p != '%') {
      if (pos >= cap) return;
      out[pos++] = *p++;
      continue;
    }
    char conversion[64];
    size_t n = 0;
    conversion[n++] = *p++;
    if (*p == '%') {
      conversion[n++] = *p++;
    } else {
      while (*p && std::strchr("-+ #0'", *p) && n < 40) conversion[n++] = *p++;
      while (*p && (*p == '*' || (*p >= '0' && *p <= '9')) && n < 48) conversion[n++] = *p++;
      if (*p == '.') {
        conversion[n++] = *p++;
        while (*p && (*p == '*' || (*p >= '0' && *p <= '9')) && n < 56) conversion[n++] = *p++;
      }
      if (p[0] == 'I' && p[1] == '6' && p[2] == '4') {
        conversion[n++] = 'l';
        conversion[n++] = 'l';
        p += 3;
      } else if (p[0] == 'I' && p[1] == '3' && p[2] == '2') {
        p += 3;
      } else if (p[0] == 'I') {
        conversion[n++] = 'z';
        p += 1;
      } else {
        while (*p && std::strchr("hlLqjzt", *p) && n < 60) conversion[n++] = *p++;
      }
      if (!*p || n >= 63) return;  // no conversion character: drop the fragment
      conversion[n++] = *p++;
    }
    if (pos + n > cap) return;
    std::memcpy(out + pos, conversion, n);
    pos += n;
  }
}

// The 24-character form of ctime, always in English whatever the locale.
void formatDate(char (&out)[32]) {
  static const char kDays[][4] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char kMonths[][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const time_t now = std::time(nullptr);
  struct tm local {};
  localtime_r(&now, &local);
  std::snprintf(out, sizeof out, "%.3s %.3s%3d %.2d:%.2d:%.2d %d", kDays[local.tm_wday % 7], kMonths[local.tm_mon % 12],
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, 1900 + local.tm_year);
}

// Leading decimal digits of `text`; none counts as 0.
int64_t leadingNumber(const char* text) {
  int64_t value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    if (value > (INT64_MAX - 9) / 10) break;
    value = value * 10 + (*text - '0');
  }
  return value;
}

// One above the highest number among the files "<prefix>_*.txt" of `dir` (letter case ignored,
// as the file system this was written for did).
int64_t nextFileNumber(const std::string& dir, const std::string& prefix) {
  int64_t highest = 0;
  for (const std::string& entry : qplat::listDirectory(dir)) {
    if (entry.size() < prefix.size() + 1 + 4) continue;
    if (qplat::_strnicmp(entry.c_str(), prefix.c_str(), prefix.size()) != 0) continue;
    if (entry[prefix.size()] != '_') continue;
    if (qplat::_stricmp(entry.c_str() + entry.size() - 4, ".txt") != 0) continue;
    const int64_t number = leadingNumber(entry.c_str() + prefix.size() + 1);
    if (number > highest) highest = number;
  }
  return highest < INT64_MAX ? highest + 1 : highest;
}

// A new file that must not exist yet, opened for appending.
FILE* createNewFile(const std::string& name) {
  const std::string path = qplat::resolvePath(name, true);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  qplat::invalidatePathCache();
  FILE* stream = ::fdopen(fd, "a");
  if (!stream) ::close(fd);
  return stream;
}

FILE* appendToFile(const std::string& name) { return std::fopen(qplat::resolvePath(name, true).c_str(), "a"); }

// Moves a file without replacing one that is already there.
bool moveFile(const std::string& from, const std::string& to) {
  const std::string source = qplat::resolvePath(from);
  const std::string target = qplat::resolvePath(to, true);
  bool moved = ::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0;
  if (!moved && (errno == EINVAL || errno == ENOSYS)) {
    // File systems without the no-replace flag: the check and the move are separate steps.
    struct stat st {};
    moved = ::lstat(target.c_str(), &st) != 0 && std::rename(source.c_str(), target.c_str()) == 0;
  }
  if (moved) qplat::invalidatePathCache();
  return moved;
}

}  // namespace logger

ConditionalLog::ConditionalLog(int32_t category)
    : m_level(LogSevWarning), m_prefix(Log_ValueToName(static_cast<Log>(category))) {}

Logger::Logger(const char* prefix, const char* directory)
    : m_lock(std::make_unique<qplat::CriticalSection>()),
      m_logDirName(directory ? directory : ""),
      m_baseFilePrefix(prefix ? prefix : ""),
      m_threadLock(std::make_unique<qplat::CriticalSection>()) {
  for (int32_t i = 0; i < kLogCategoryCount; ++i) m_categories[i] = new ConditionalLog(i);
  m_categories[Log::Generic]->setLevel(LogSevDetail);
  m_categories[Log::Generic]->setNameFlag(false);

  m_channels.reserve(4);
  auto* main = new LogChannel;
  main->owner = this;
  main->filePrefix = m_baseFilePrefix;
  m_channels.push_back(main);
  m_channelCount = 1;
}

Logger::~Logger() {
  for (ConditionalLog*& record : m_categories) {
    delete record;
    record = nullptr;
  }
  for (LogChannel* channel : m_channels) {
    if (channel->stream) std::fclose(channel->stream);
    delete channel;
  }
  m_channels.clear();
  if (m_pipe >= 0) ::close(m_pipe);
  m_threadsInside.clear();
}

void Logger::setFilePrefix(const char* prefix) {
  qplat::ScopedLock guard(*m_lock);
  m_baseFilePrefix = prefix ? prefix : "";
  resetFilePrefix();
}

void Logger::resetFilePrefix() {
  qplat::ScopedLock guard(*m_lock);
  std::string prefix = m_baseFilePrefix;
  if (getIncludePIDInName()) prefix += "_" + std::to_string(qplat::currentProcessId());
  for (LogChannel* channel : m_channels) {
    std::string wanted = channel->name.empty() ? prefix : channel->name + "_" + prefix;
    if (wanted == channel->filePrefix) continue;
    channel->filePrefix = std::move(wanted);
    if (channel->stream) {
      std::fclose(channel->stream);
      channel->stream = nullptr;
    }
    channel->opened = false;
  }
}

int Logger::findChannel(const char* name) {
  if (!name) return -1;
  qplat::ScopedLock guard(*m_lock);
  for (int32_t i = 0; i < m_channelCount; ++i)
    if (m_channels[i]->name == name) return i;
  return -1;
}

int Logger::addChannel(const char* prefix, const char* name) {
  if (!name) return 0;
  qplat::ScopedLock guard(*m_lock);
  const int existing = findChannel(name);
  if (existing >= 0) return existing;
  if (m_channels.size() == m_channels.capacity()) m_channels.reserve(m_channels.capacity() * 2);
  auto* channel = new LogChannel;
  channel->owner = this;
  channel->name = name;
  channel->filePrefix = std::string(name) + "_" + (prefix ? prefix : "");
  m_channels.push_back(channel);
  return m_channelCount++;
}

void Logger::SetConditionalChannel(int category, const char* channelName) {
  qplat::ScopedLock guard(*m_lock);
  int index = findChannel(channelName);
  if (index < 0) index = addChannel(getFilePrefix().c_str(), channelName);
  if (logger::validCategory(category)) m_categories[category]->setChannel(index);
}

std::string Logger::getFilePrefix() {
  qplat::ScopedLock guard(*m_lock);
  return m_channels[0]->filePrefix;
}

std::string Logger::getFileName() {
  qplat::ScopedLock guard(*m_lock);
  return m_channels[0]->fileName;
}

void Logger::flush() {
  qplat::ScopedLock guard(*m_lock);
  for (LogChannel* channel : m_channels)
    if (channel->stream) std::fflush(channel->stream);
}

void Logger::SetConditional(int category, LogItemSeverityLevel level) {
  if (!logger::validCategory(category)) return;
  qplat::ScopedLock guard(*m_lock);
  m_categories[category]->setLevel(level);
}

void Logger::SetConditionalDateFlag(int category, bool on) {
  if (!logger::validCategory(category)) return;
  qplat::ScopedLock guard(*m_lock);
  m_categories[category]->setDateFlag(on);
}

void Logger::SetConditionalNameFlag(int category, bool on) {
  if (!logger::validCategory(category)) return;
  qplat::ScopedLock guard(*m_lock);
  m_categories[category]->setNameFlag(on);
}

void Logger::SetConditionalLevelFlag(int category, bool on) {
  if (!logger::validCategory(category)) return;
  qplat::ScopedLock guard(*m_lock);
  m_categories[category]->setLevelFlag(on);
}

void Logger::SetConditionalData(int category, unsigned data) {
  if (!logger::validCategory(category)) return;
  qplat::ScopedLock guard(*m_lock);
  m_categories[category]->setUserData(data);
}

LogItemSeverityLevel Logger::GetConditional(int category) {
  if (!logger::validCategory(category)) return LogSevError;
  qplat::ScopedLock guard(*m_lock);
  return m_categories[category]->getLevel();
}

void Logger::setBSquelchLogger(bool on) {
  qplat::ScopedLock guard(*m_lock);
  m_squelch.store(on);
}

void Logger::setFlushOnWrite(bool on) {
  qplat::ScopedLock guard(*m_lock);
  m_flushOnWrite.store(on);
}

void Logger::setLogLocationMask(int mask) {
  qplat::ScopedLock guard(*m_lock);
  m_locationMask.store(mask);
}

void Logger::setUseDialogs(bool on) {
  qplat::ScopedLock guard(*m_lock);
  m_useDialogs.store(on);
}

void Logger::setConsoleLogFunction(LogOutputFunction fn) {
  qplat::ScopedLock guard(*m_lock);
  m_consoleFunction = fn;
}

void Logger::setPipeLogFunction(LogOutputFunction fn) {
  qplat::ScopedLock guard(*m_lock);
  m_pipeFunction = fn;
}

void Logger::setDBLogFunction(LogOutputFunction fn) {
  qplat::ScopedLock guard(*m_lock);
  m_dbFunction = fn;
}

void Logger::setPipeName(const char* name) {
  qplat::ScopedLock guard(*m_lock);
  if (m_pipe >= 0) {
    ::close(m_pipe);
    m_pipe = -1;
  }
  if (!name || !*name) return;
  // Only an existing pipe with a reader: never create or truncate a file of that name, and
  // never block the logger waiting for a reader.
  const std::string path = qplat::resolvePath(name);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISFIFO(st.st_mode)) return;
  m_pipe = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
}

bool Logger::passes(LogItemSeverityLevel severity, int category) {
  return !getBSquelchLogger() && severity <= GetConditional(category);
}

void Logger::syslog(LogItemSeverityLevel severity, int category, const char* format, ...) {
  if (!passes(severity, category)) return;
  va_list args;
  va_start(args, format);
  logIt(static_cast<uint32_t>(getLogLocationMask()), severity, category, format, args);
  va_end(args);
}

void Logger::vsyslog(LogItemSeverityLevel severity, int category, const char* format, va_list args) {
  if (!passes(severity, category)) return;
  logIt(static_cast<uint32_t>(getLogLocationMask()), severity, category, format, args);
}

void Logger::screenlog(LogItemSeverityLevel severity, int category, const char* format, ...) {
  if (!passes(severity, category)) return;
  va_list args;
  va_start(args, format);
  logIt(static_cast<uint32_t>(getLogLocationMask()) & 3u, severity, category, format, args);
  va_end(args);
}

void Logger::debuglog(LogItemSeverityLevel severity, int category, const char* format, ...) {
  if (!passes(severity, category)) return;
  va_list args;
  va_start(args, format);
  logIt(static_cast<uint32_t>(getLogLocationMask()) & 13u, severity, category, format, args);
  va_end(args);
}

namespace logger {
// Set while a line that received data triggered is written: it opens no message box. (The
// location mask cannot carry it: a mask of all bits is a valid setting.)
thread_local bool t_loggerNoDialog = false;
}  // namespace logger

void Logger::datalog(LogItemSeverityLevel severity, int category, const char* format, ...) {
  if (!passes(severity, category)) return;
  va_list args;
  va_start(args, format);
  logger::t_loggerNoDialog = true;
  logIt(static_cast<uint32_t>(getLogLocationMask()), severity, category, format, args);
  logger::t_loggerNoDialog = false;
  va_end(args);
}

void Logger::logIt(uint32_t mask, LogItemSeverityLevel severity, int category, const char* format, va_list args) {
  if (severity <= LogSevNone || getBSquelchLogger() || !format) return;

  // A thread already inside a log call (an output function that logs) is turned away, so
  // nesting can neither recurse nor deadlock.
  const uint32_t thread = qplat::currentThreadId();
  {
    qplat::ScopedLock guard(*m_threadLock);
    if (!m_threadsInside.insert(thread).second) return;
  }
  struct LeaveGuard {
    Logger* self;
    uint32_t thread;
    ~LeaveGuard() {
      qplat::ScopedLock guard(*self->m_threadLock);
      self->m_threadsInside.erase(thread);
    }
  } leave{this, thread};

  const bool known = logger::validCategory(category);
  bool withDate = true, withName = false, withLevel = false;
  int32_t channel = 0;
  std::string channelName;
  const char* categoryName = "";
  if (known) {
    qplat::ScopedLock guard(*m_lock);
    const ConditionalLog* record = m_categories[category];
    if (severity > record->getLevel()) return;
    withDate = record->getDateFlag();
    withName = record->getNameFlag();
    withLevel = record->getLevelFlag();
    channel = record->getChannel();
    if (channel < 0 || channel >= m_channelCount) channel = 0;
    channelName = m_channels[channel]->name;
    categoryName = record->getPrefix().c_str();  // records live as long as the logger
  }

  char pattern[kPatternSize];
  size_t length = 0;
  const size_t cap = kPatternSize - 1;
  bool errorLine = false;
  if (known) {
    bool wroteWord = false;
    if (withLevel && severity >= LogSevFatal && severity <= LogSevError) {
      logger::appendText(pattern, length, cap, "ERROR ");
      errorLine = wroteWord = true;
    } else if (withLevel && severity == LogSevWarning) {
      logger::appendText(pattern, length, cap, "WARNING ");
      wroteWord = true;
    }
    if (withName) logger::appendText(pattern, length, cap, categoryName);
    if (withName || wroteWord) logger::appendText(pattern, length, cap, ": ");
  }
  const int32_t prefixLength = static_cast<int32_t>(length);
  logger::appendFormat(pattern, length, cap, format);
  pattern[length] = '\0';

  char message[kMessageSize];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  std::vsnprintf(message, sizeof message, pattern, args);
#pragma GCC diagnostic pop

  if ((mask & kLogLocationDebugger) && getOutputToDebugger()) {
    qplat::ScopedLock guard(*m_lock);
    qplat::outputDebugString(message);
    qplat::outputDebugString("\n");
  }
  if (mask & kLogLocationConsole) {
    qplat::ScopedLock guard(*m_lock);
    if (m_consoleFunction) m_consoleFunction(severity, category, message, prefixLength, channelName.c_str());
  }
  if (mask & kLogLocationFile) {
    qplat::ScopedLock guard(*m_lock);
    writeToChannel(channel, message, withDate, errorLine);
  }
  if (mask & kLogLocationDatabase) {
    qplat::ScopedLock guard(*m_lock);
    if (m_dbFunction) m_dbFunction(severity, category, message, prefixLength, channelName.c_str());
  }
  if (mask & kLogLocationPipe) {
    qplat::ScopedLock guard(*m_lock);
    if (m_pipeFunction) m_pipeFunction(severity, category, message, prefixLength, channelName.c_str());
  }

  if (getUseDialogs() && !logger::t_loggerNoDialog && (severity == LogSevFatal || severity == LogSevAssert))
    qplat::showMessageBox(message, "Error", qplat::kMB_ICONERROR);
}

void Logger::writeToChannel(int index, const char* message, bool withDate, bool errorLine) {
  LogChannel& channel = *m_channels[index];
  openChannelFile(channel);
  if (!channel.stream) return;

  char line[kMaxLineLength + 2];
  size_t length = 0;
  if (withDate) {
    char date[32];
    logger::formatDate(date);
    length = std::strlen(date);
    std::memcpy(line, date, length);
    line[length++] = ' ';
  }
  const size_t room = kMaxLineLength - length;
  const size_t messageLength = strnlen(message, room);
  std::memcpy(line + length, message, messageLength);
  length += messageLength;
  line[length++] = '\n';
  bool written = std::fwrite(line, 1, length, channel.stream) == length;

  if (errorLine || getFlushOnWrite()) {
    written = std::fflush(channel.stream) == 0 && written;
  } else if (const int32_t every = getSecondsBetweenFlushes(); every > 0) {
    const int64_t now = GetSecondsSinceEpoch();
    if (now > getLastFlush() + every) {
      written = std::fflush(channel.stream) == 0 && written;
      setLastFlush(now);
    }
  }
  // A full disk loses the log silently otherwise; said once per file.
  if (!written && !channel.writeFailureReported) {
    channel.writeFailureReported = true;
    reportLogFileFailure("write", channel.fileName, errno);
  }
}

void Logger::reportLogFileFailure(const char* what, const std::string& fileName, int error) {
  qplat::reportToStandardError("cannot %s the log file %s: %s", what,
                               qplat::printableText(qplat::toForwardSlashes(fileName)).c_str(), std::strerror(error));
}

void Logger::openChannelFile(LogChannel& channel) {
  const std::string directory =
      m_logDirName.empty() ? std::string(GetGameOutputPath()) : GetOutputPath(m_logDirName.c_str());
  if (channel.opened && directory == channel.lastDirectory) return;
  if (!m_logDirName.empty()) ensureDirectoryExists(directory.c_str());
  channel.lastDirectory = directory;

  std::string name;
  int error = 0;
  for (int attempt = 0; attempt < kMaxOpenAttempts; ++attempt) {
    const int64_t number = logger::nextFileNumber(directory, channel.filePrefix);
    char numbered[48];
    std::snprintf(numbered, sizeof numbered, "_%.*lld.%s", 5, static_cast<long long>(number), "txt");
    name = directory + "\\" + channel.filePrefix + numbered;

    FILE* stream = nullptr;
    if (channel.fileName.empty()) {
      stream = logger::createNewFile(name);
    } else if (channel.fileName == name) {
      stream = logger::appendToFile(name);
    } else {
      if (channel.stream) {
        std::fclose(channel.stream);
        channel.stream = nullptr;
      }
      if (logger::moveFile(channel.fileName, name)) {
        channel.fileName = name;
        stream = logger::appendToFile(name);
      } else {
        stream = logger::createNewFile(name);
      }
    }
    channel.opened = true;
    if (stream) {
      channel.fileName = name;
      if (channel.stream) std::fclose(channel.stream);
      channel.stream = stream;
      channel.writeFailureReported = false;
      return;
    }
    // Only a name taken meanwhile is worth another number; any other failure (no folder,
    // no permission, a full disk) would meet every name alike.
    error = errno;
    if (error != EEXIST) break;
  }
  reportLogFileFailure("create", name, error);
}
