#include "NetBase/util/NetUtil.h"

#include <sched.h>

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string_view>

#include "NetBase/logger/Logger.h"
#include "NetBase/util/Progress.h"
#include "platform/os/Clock.h"
#include "platform/os/Process.h"
#include "platform/os/Win32Types.h"

// ---- numbers --------------------------------------------------------------------------------

namespace netUtil {

// At most `length` characters of `text`, never reading past its terminator.
std::string prefixOf(const char* text, int length) {
  if (!text || length <= 0) return std::string();
  return std::string(text, strnlen(text, static_cast<size_t>(length)));
}

}  // namespace netUtil

int64_t stringToInt64(const char* text) { return text ? static_cast<int64_t>(std::strtoll(text, nullptr, 10)) : 0; }
int64_t stringToInt64(const char* text, int length) { return stringToInt64(netUtil::prefixOf(text, length).c_str()); }
int32_t stringToInt32(const char* text, int length) { return static_cast<int32_t>(stringToInt64(text, length)); }
int16_t stringToInt16(const char* text, int length) { return static_cast<int16_t>(stringToInt64(text, length)); }
int8_t stringToInt8(const char* text, int length) { return static_cast<int8_t>(stringToInt64(text, length)); }
int32_t stringToInt32(const char* text) { return static_cast<int32_t>(stringToInt64(text)); }
int16_t stringToInt16(const char* text) { return static_cast<int16_t>(stringToInt64(text)); }
int8_t stringToInt8(const char* text) { return static_cast<int8_t>(stringToInt64(text)); }

uint64_t stringToUint64(const char* text, int length) {
  if (!text) return 0;
  const size_t available = std::strlen(text);
  const size_t n = length < 0 ? available : std::min(available, static_cast<size_t>(length));
  if (n < 16) return static_cast<uint64_t>(stringToInt64(text, static_cast<int>(n)));
  const int lead = static_cast<int>(n - 10);
  const uint64_t high = static_cast<uint64_t>(stringToInt64(text, lead));
  const uint64_t low = static_cast<uint64_t>(stringToInt64(text + lead, 10));
  return high * 10000000000ull + low;
}
uint32_t stringToUint32(const char* text, int length) { return static_cast<uint32_t>(stringToUint64(text, length)); }
uint16_t stringToUint16(const char* text, int length) { return static_cast<uint16_t>(stringToUint64(text, length)); }
uint8_t stringToUint8(const char* text, int length) { return static_cast<uint8_t>(stringToUint64(text, length)); }
uint64_t stringToUint64(const char* text) { return stringToUint64(text, -1); }
uint32_t stringToUint32(const char* text) { return static_cast<uint32_t>(stringToUint64(text)); }
uint16_t stringToUint16(const char* text) { return static_cast<uint16_t>(stringToUint64(text)); }
uint8_t stringToUint8(const char* text) { return static_cast<uint8_t>(stringToUint64(text)); }

double stringToFloat(const char* text) { return text ? std::strtod(text, nullptr) : 0.0; }
double stringToFloat(const char* text, int length) { return stringToFloat(netUtil::prefixOf(text, length).c_str()); }

std::string int64ToString(int64_t value) { return std::to_string(static_cast<long long>(value)); }
std::string uint64ToString(uint64_t value) { return std::to_string(static_cast<unsigned long long>(value)); }

std::string floatToString(double value) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

std::string boolToString(bool value) { return value ? "true" : "false"; }

// ---- strings and paths ----------------------------------------------------------------------

void string2wstring(std::u16string& out, const std::string& in) {
  out.clear();
  out.reserve(in.size());
  for (const char c : in) out.push_back(static_cast<char16_t>(static_cast<uint8_t>(c)));
}

void wstring2string(std::string& out, const std::u16string& in) {
  out.clear();
  out.reserve(in.size());
  for (const char16_t c : in) out.push_back(c < 256 ? static_cast<char>(c) : ' ');
}

namespace netUtil {
constexpr const char* kBlanks = " \t";
}  // namespace netUtil

std::string strLTrim(const std::string& text) {
  const size_t first = text.find_first_not_of(netUtil::kBlanks);
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::string strRTrim(const std::string& text) {
  const size_t last = text.find_last_not_of(netUtil::kBlanks);
  return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string strTrim(const std::string& text) { return strRTrim(strLTrim(text)); }

std::string removePath(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string removeExtension(const std::string& path) {
  const size_t dot = path.find_last_of('.');
  return dot == std::string::npos ? path : path.substr(0, dot);
}

void replaceExtension(std::string& path, const std::string& extension) {
  const size_t dot = path.find_last_of('.');
  if (dot != std::string::npos) path.resize(dot);
  path += '.';
  path += extension;
}

// ---- math -----------------------------------------------------------------------------------

float interpolate(float from, float to, float t) { return from + (to - from) * t; }
float lerp(float t, float from, float to) { return from + (to - from) * t; }
float caribbeanAngleToWorld(float angle) { return -angle; }
float worldAngleToCaribbean(float angle) { return -angle; }

void validateRotation(float& angle, float period) {
  if (!(period > 0.0f)) return;
  while (angle > period) {
    const float next = angle - period;
    // A value so large that a period no longer changes it (or infinity) would never come
    // down by subtraction.
    if (next == angle) {
      angle = std::fmod(angle, period);
      break;
    }
    angle = next;
  }
  while (angle < -period) {
    const float next = angle + period;
    if (next == angle) {
      angle = std::fmod(angle, period);
      break;
    }
    angle = next;
  }
}

void constrainAngle(float& angle, float limit) {
  if (angle > limit) angle = limit;
  if (angle < -limit) angle = -limit;
}

namespace Zez::Qen {
float roundf(float x) { return std::floor(x + 0.5f); }
int round(float x) { return static_cast<int>(roundf(x)); }
}  // namespace Zez::Qen

float makeRatioSShaped(float ratio) {
  const float value = std::atan((ratio - 0.5f) / 0.09f) * 0.36f + 0.5f;
  return value < 0.0f ? 0.0f : value;
}

int closestPowerOfTwo(int n) {
  if (n < 2) return 1;
  if (n > 8192) return 8192;
  int lower = 1;
  while (lower * 2 <= n) lower *= 2;
  const int upper = lower * 2;
  return n - lower <= upper - n ? lower : upper;
}

float getChance(float chancePerUnit, float unitLength, float amount, float maxChance) {
  if (chancePerUnit < 0.0f) {
    NETBASE_LOG(LogSevError, Log::Generic, "fChancePerUnit is %f.  It's valid range is [0,%f).",
                static_cast<double>(chancePerUnit), static_cast<double>(maxChance));
    chancePerUnit = 0.0f;
  }
  if (chancePerUnit >= maxChance) return maxChance;
  const float base = 1.0f / (1.0f - chancePerUnit);
  return maxChance - maxChance / std::pow(base, amount / (maxChance * unitLength));
}

// ---- processes ------------------------------------------------------------------------------

int spawnWithLoggedOutput(const char* program, const std::vector<std::string>& arguments) {
  std::vector<std::string> argv;
  argv.reserve(arguments.size() + 1);
  argv.emplace_back(program ? program : "");
  std::string commandLine = argv.front();
  for (const std::string& a : arguments) {
    argv.push_back(a);
    commandLine += ' ';
    commandLine += a;
  }
  if (theLogger && theLogger->CheckConditional(Log::Generic, LogSevInfo) && !theLogger->getBSquelchLogger())
    theLogger->debuglog(LogSevInfo, Log::Generic, "%s", commandLine.c_str());

  CProgress progress;
  const int code = qplat::spawnWithOutput(argv, std::string(), [&](std::string_view piece) {
    progress.begin(0.1f);
    if (theLogger && theLogger->CheckConditional(Log::Generic, LogSevInfo) && !theLogger->getBSquelchLogger()) {
      const std::string text(piece);
      theLogger->debuglog(LogSevInfo, Log::Generic, "%s", text.c_str());
    }
  });
  if (code == -1) {
    NETBASE_LOG(LogSevError, Log::Generic, "spawnWithLoggedOutput: Failed to execute \"%s\" with command line \"%s\".",
                argv.front().c_str(), commandLine.c_str());
  }
  return code;
}

int spawnWithLoggedOutputV(const char* program, ...) {
  std::vector<std::string> arguments;
  va_list args;
  va_start(args, program);
  while (const char* a = va_arg(args, const char*)) arguments.emplace_back(a);
  va_end(args);
  return spawnWithLoggedOutput(program, arguments);
}

namespace netUtil {

std::string g_perforceProgram = "p4";

// One run of the client; true when it ended with exit code 0.
bool runPerforce(const char* command, const char* path) {
  errno = 0;
  const int code = spawnWithLoggedOutput(g_perforceProgram.c_str(), {command, path ? path : ""});
  if (code == 0) return true;
  const int err = errno;
  NETBASE_LOG(LogSevError, Log::Generic, "Failed to run 'p4 %s %s': %s", command, path ? path : "", std::strerror(err));
  return false;
}

}  // namespace netUtil

void setPerforceProgram(const char* program) { netUtil::g_perforceProgram = program && *program ? program : "p4"; }
const char* getPerforceProgram() { return netUtil::g_perforceProgram.c_str(); }

// The path travels as one argument of its own (no shell, no quoting), so both forms pass it
// the same way.
bool PerforceCheckoutFile(const char* path) { return netUtil::runPerforce("edit", path); }
void PerforceRevertFile(const char* path) { netUtil::runPerforce("revert", path); }
void PerforceDeleteFile(const char* path) { netUtil::runPerforce("delete", path); }
void PerforceAddFile(const char* path) { netUtil::runPerforce("add", path); }
void PerforceAddFileNoQuotes(const char* path) { netUtil::runPerforce("add", path); }

uint64_t GetProcessAffinityMask() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 0;
  uint64_t mask = 0;
  for (int cpu = 0; cpu < 64; ++cpu)
    if (CPU_ISSET(cpu, &set)) mask |= uint64_t{1} << cpu;
  return mask;
}

uint64_t ChooseRandomProcessor() {
  const uint64_t mask = GetProcessAffinityMask();
  if (mask < 2) return mask;
  std::minstd_rand random(qplat::getTickCount());
  const int count = __builtin_popcountll(mask);
  int pick = static_cast<int>(random() % static_cast<unsigned>(count));
  for (int cpu = 0; cpu < 64; ++cpu) {
    if (!(mask & (uint64_t{1} << cpu))) continue;
    if (pick-- == 0) return uint64_t{1} << cpu;
  }
  return mask;
}

// ---- desktop --------------------------------------------------------------------------------

int rectIsOnDesktop(const qplat::RECT* rect) {
  return rect && rect->right > rect->left && rect->bottom > rect->top ? 1 : 0;
}

void MsgSleep(uint32_t milliseconds) { qplat::sleepMilliseconds(milliseconds); }
