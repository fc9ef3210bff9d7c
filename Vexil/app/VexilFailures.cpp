#include "Vexil/app/VexilFailures.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>

#include "BaseKit/data/qenObjectHelpers.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "NetBase/util/Version.h"
#include "RenderKit/context/qenWindow.h"
#include "Vexil/app/VexilResources.h"
#include "libOrv/shell/qenSplashScreen.h"
#include "libOrv/shell/qenTextEscapes.h"
#include "platform/os/CodePage.h"
#include "platform/os/CrashHook.h"
#include "platform/os/MessageBox.h"
#include "platform/os/ModuleResources.h"
#include "platform/os/Path.h"

namespace Zez::Qen {

// --- message boxes ---------------------------------------------------------------------------

namespace vexilFailures {
const char* const kVexilPhysicsKeys[9] = {"NxPhysicsLoaded",
                                          "NxPhysicsNotFound",
                                          "NxPhysicsBadVersion",
                                          "NxPhysicsBadDescriptor",
                                          "NxPhysicsCardConnectionError",
                                          "NxPhysicsCardResetError",
                                          "NxPhysicsCardInUse",
                                          "NxPhysicsCardFirmware",
                                          "NxPhysicsCardUnknown"};

std::u16string vexilCutKeyText(const char* text) {
  std::string value = text ? text : "";
  if (value.size() > kBoxKeyTextSize - 1) value.resize(kBoxKeyTextSize - 1);
  return qplat::utf8ToUtf16(value);
}
}  // namespace vexilFailures

int showMessageBoxW(const std::u16string& text, const std::u16string& title, uint32_t type) {
  qenWindow* window = qenWindow::getInstance();
  if (window && window->getFullScreenState()) window->setVideoMode2(false, -1, -1, -1, -1, -1.0f);
  std::vector<char16_t> buffer(kBoxTextSize);
  replaceNewlinesUnicode(buffer.data(), buffer.size(), text.c_str());
  return qplat::showMessageBox(qplat::utf16ToUtf8(buffer.data()), qplat::utf16ToUtf8(title), type);
}

std::string builtInBoxText() {
  std::string text =
      "An error occurred loading the correct message for this dialog. Please run a full "
      "scan of your game client or visit ";
  text += kSupportAddress;
  text += " to file a support ticket.";
  return text;
}

int showMessageBox(const char* textKey, const char* titleKey, uint32_t type) {
  if (!qenStringKeyManager::getInstance()) {
    showMessageBoxW(qplat::utf8ToUtf16(builtInBoxText()), u"Error in showMessageBox", qplat::kMB_OK);
    if (type != qplat::kMB_OK) std::exit(1);
    return qplat::kIDOK;
  }
  const std::u16string text = vexilFailures::vexilCutKeyText(qenStringKeyDesc::evalKey(textKey));
  const std::u16string title = vexilFailures::vexilCutKeyText(qenStringKeyDesc::evalKey(titleKey));
  return showMessageBoxW(text, title, type);
}

void showPigErrorBox(const char* /*path*/) { showMessageBox("PigErrorDescription", "PigErrorTitle", qplat::kMB_OK); }

const char* physicsErrorKey(int32_t code) {
  if (code < 0) code = 0;
  return vexilFailures::kVexilPhysicsKeys[code >= 8 ? 8 : code];
}

void showPhysicsErrorBox(int32_t code) { showMessageBox(physicsErrorKey(code), "NxPhysicsError_title", qplat::kMB_OK); }

std::u16string initializationErrorText(const std::string& logFileName) {
  std::u16string text;
  const size_t room = kBoxTextSize - 1;
  for (const std::u16string& part :
       {qplat::utf8ToUtf16(qplat::loadStringResource(kResourceInitErrorHead).value_or("")),
        qplat::utf8ToUtf16(logFileName),
        qplat::utf8ToUtf16(qplat::loadStringResource(kResourceInitErrorTail).value_or(""))}) {
    text.append(part, 0, room - text.size());
  }
  return text;
}

void showInitializationErrorBox() {
  // The player reads the name in this platform's form.
  const std::string logName = theLogger ? qplat::toForwardSlashes(theLogger->getFileName()) : std::string();
  showMessageBoxW(initializationErrorText(logName), u"Initialization Error", qplat::kMB_OK);
}

// --- failure handlers ------------------------------------------------------------------------

void onInvalidParameter(const char* expression, const char* function, const char* file, unsigned line) {
  NETBASE_LOG(LogSevFatal, Log::Generic,
              "Invalid parameter detected in function %s. File: %s Line: %d Expression: %s\n", function ? function : "",
              file ? file : "", static_cast<int>(line), expression ? expression : "");
  raiseProgramException(kExceptionInvalidParameter);
}

bool onAllocationFailure(igMemoryPool* pool, uint32_t size, igAllocationFailureReason reason, int32_t attempt) {
  if (memAllocFailed(pool, size, reason, attempt)) return true;
  showMessageBox("OutOfMemoryErrorDescription", "OutOfMemoryErrorTitle", qplat::kMB_OK);
  raiseProgramException(kExceptionOutOfMemory);
}

// --- crash dumps -----------------------------------------------------------------------------

namespace vexilFailures {
// Everything the fatal-signal path needs, prepared before any crash: it may only use
// async-signal-safe calls, so nothing there allocates or formats through the C library.
struct VexilCrashState {
  bool installed = false;
  char folder[512] = {};
  char debug[32] = {};
  char logName[1024] = {};
  int version[4] = {};
  int pid = 0;
  long utcOffset = 0;  // seconds east of UTC when installed
  unsigned random = 0;
};
VexilCrashState g_vexilCrash;

// Appends text to a fixed buffer; the buffer stays terminated.
void crashAppend(char* buffer, size_t size, size_t& used, const char* text) {
  for (; text && *text && used + 1 < size; ++text) buffer[used++] = *text;
  buffer[used] = 0;
}

void crashAppendNumber(char* buffer, size_t size, size_t& used, long value, int minDigits, int base = 10) {
  char digits[24];
  int count = 0;
  const bool negative = value < 0;
  unsigned long magnitude = negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  do {
    digits[count++] = "0123456789abcdef"[magnitude % static_cast<unsigned>(base)];
    magnitude /= static_cast<unsigned>(base);
  } while (magnitude != 0 && count < 22);
  while (count < minDigits && count < 22) digits[count++] = '0';
  char text[26];
  size_t n = 0;
  if (negative) text[n++] = '-';
  while (count > 0) text[n++] = digits[--count];
  text[n] = 0;
  crashAppend(buffer, size, used, text);
}

void formatDumpName(char* buffer, size_t size, const char* folder, const int version[4], const char* debug, int pid,
                    const DumpTime& t, unsigned random) {
  size_t used = 0;
  buffer[0] = 0;
  crashAppend(buffer, size, used, folder);
  crashAppend(buffer, size, used, "/Vexil_");
  for (int i = 0; i < 4; ++i) {
    if (i) crashAppend(buffer, size, used, ".");
    crashAppendNumber(buffer, size, used, version[i], 2);
  }
  crashAppend(buffer, size, used, debug);
  crashAppend(buffer, size, used, "_");
  crashAppendNumber(buffer, size, used, pid, 1);
  const long parts[6] = {t.year, t.month, t.day, t.hour, t.minute, t.second};
  for (int i = 0; i < 6; ++i) {
    crashAppend(buffer, size, used, i == 0 || i == 3 ? "_" : "-");
    crashAppendNumber(buffer, size, used, parts[i], 1);
  }
  crashAppend(buffer, size, used, "_");
  crashAppendNumber(buffer, size, used, random & 0xffffu, 4, 16);
  crashAppend(buffer, size, used, ".dmp");
}

// Civil date from a count of seconds, without the C library's time-zone lock.
DumpTime crashBreakDown(long long seconds) {
  long long days = seconds / 86400;
  long long rest = seconds % 86400;
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long doe = days - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return {
      year, month, day, static_cast<int>(rest / 3600), static_cast<int>(rest % 3600 / 60), static_cast<int>(rest % 60)};
}

void crashWriteAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n <= 0) {
      if (n < 0 && errno == EINTR) continue;
      return;
    }
    p += n;
    size -= static_cast<size_t>(n);
  }
}

void crashWriteText(int fd, const char* text) { crashWriteAll(fd, text, std::strlen(text)); }

void crashWriteStream(int fd, uint32_t type, const void* data, uint32_t size) {
  crashWriteAll(fd, &type, sizeof type);
  crashWriteAll(fd, &size, sizeof size);
  crashWriteAll(fd, data, size);
}

// The output folder as a real path (the game's paths are written with backslashes).
std::string vexilOutputFolder() {
  const char* folder = GetGameOutputPath();
  std::string real = qplat::resolvePath(folder && *folder ? folder : ".", true);
  if (real.empty()) real = ".";
  while (real.size() > 1 && real.back() == '/') real.pop_back();
  return real;
}

constexpr char kVexilDumpMagic[8] = {'V', 'X', 'D', 'U', 'M', 'P', '0', '1'};

extern "C" void vexilCrashWriter(int signal, void* faultAddress) {
  writeMiniDump(signal, faultAddress);
  _exit(1);
}
}  // namespace vexilFailures

std::string makeMiniDumpName(const char* folder, int major, int minor, int minor2, int build, const char* debug,
                             int pid, const DumpTime& time, unsigned random) {
  char buffer[kDumpNameSize];
  const int version[4] = {major, minor, minor2, build};
  vexilFailures::formatDumpName(buffer, sizeof buffer, folder ? folder : "", version, debug ? debug : "", pid, time,
                                random);
  return buffer;
}

bool writeMiniDump(int signal, void* faultAddress) {
  const vexilFailures::VexilCrashState& state = vexilFailures::g_vexilCrash;
  char name[kDumpNameSize];
  const long long now = static_cast<long long>(::time(nullptr)) + state.utcOffset;
  vexilFailures::formatDumpName(name, sizeof name, state.folder, state.version, state.debug, state.pid,
                                vexilFailures::crashBreakDown(now), state.random);
  const int fd = ::open(name, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    char line[64];
    size_t used = 0;
    vexilFailures::crashAppend(line, sizeof line, used, "CreateFile failed. Error: ");
    vexilFailures::crashAppendNumber(line, sizeof line, used, errno, 1);
    vexilFailures::crashAppend(line, sizeof line, used, " \n");
    vexilFailures::crashWriteText(STDOUT_FILENO, line);
    return false;
  }
  vexilFailures::crashWriteAll(fd, vexilFailures::kVexilDumpMagic, sizeof vexilFailures::kVexilDumpMagic);
  const uint32_t streams = state.logName[0] ? 2 : 1;
  vexilFailures::crashWriteAll(fd, &streams, sizeof streams);
  struct {
    int32_t signal;
    int32_t pid;
    uint64_t address;
  } crash{signal, state.pid, reinterpret_cast<uint64_t>(faultAddress)};
  vexilFailures::crashWriteStream(fd, kDumpStreamCrash, &crash, sizeof crash);
  if (state.logName[0])
    vexilFailures::crashWriteStream(fd, kDumpStreamLogName, state.logName,
                                    static_cast<uint32_t>(std::strlen(state.logName) + 1));
  ::close(fd);
  vexilFailures::crashWriteText(STDOUT_FILENO, "Minidump created.\n");
  return true;
}

void installCrashHandling() {
  vexilFailures::VexilCrashState& state = vexilFailures::g_vexilCrash;
  const std::string folder = vexilFailures::vexilOutputFolder();
  std::snprintf(state.folder, sizeof state.folder, "%s", folder.c_str());
  size_t length = std::strlen(state.folder);
  while (length > 1 && state.folder[length - 1] == '/') state.folder[--length] = 0;
  std::snprintf(state.debug, sizeof state.debug, "%s", Version::getDebug());
  const Version& version = Version::current();
  state.version[0] = version.getMajor();
  state.version[1] = version.getMinor();
  state.version[2] = version.getMinor2();
  state.version[3] = version.getBuild();
  state.pid = static_cast<int>(::getpid());
  const std::string logName = theLogger ? theLogger->getFileName() : std::string();
  std::snprintf(state.logName, sizeof state.logName, "%s", logName.c_str());
  const time_t now = ::time(nullptr);
  struct tm local {};
  localtime_r(&now, &local);
  state.utcOffset = local.tm_gmtoff;
  state.random = static_cast<unsigned>(std::rand()) & 0xffffu;
  state.installed = true;
  qplat::installCrashHandler(vexilFailures::vexilCrashWriter);
}

void uninstallCrashHandling() {
  if (!vexilFailures::g_vexilCrash.installed) return;
  qplat::uninstallCrashHandler();
  vexilFailures::g_vexilCrash.installed = false;
}

bool crashHandlingInstalled() { return vexilFailures::g_vexilCrash.installed; }

void raiseProgramException(uint32_t code) {
  if (vexilFailures::g_vexilCrash.installed) {
    writeMiniDump(static_cast<int>(code), nullptr);
    _exit(1);
  }
  std::abort();
}

bool readMiniDumpStream(const uint8_t* data, size_t size, uint32_t type, std::string& out) {
  if (!data || size < sizeof vexilFailures::kVexilDumpMagic + 4 ||
      std::memcmp(data, vexilFailures::kVexilDumpMagic, sizeof vexilFailures::kVexilDumpMagic) != 0)
    return false;
  size_t at = sizeof vexilFailures::kVexilDumpMagic;
  uint32_t count = 0;
  std::memcpy(&count, data + at, 4);
  at += 4;
  for (uint32_t i = 0; i < count; ++i) {
    if (size - at < 8) return false;
    uint32_t streamType = 0;
    uint32_t streamSize = 0;
    std::memcpy(&streamType, data + at, 4);
    std::memcpy(&streamSize, data + at + 4, 4);
    at += 8;
    if (streamSize > size - at) return false;
    if (streamType == type) {
      out.assign(reinterpret_cast<const char*>(data + at), streamSize);
      return true;
    }
    at += streamSize;
  }
  return false;
}

std::string readMiniDumpLogName(const std::string& dumpPath) {
  std::ifstream file(dumpPath, std::ios::binary);
  if (!file) return {};
  const std::string data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string stream;
  if (!readMiniDumpStream(reinterpret_cast<const uint8_t*>(data.data()), data.size(), kDumpStreamLogName, stream))
    return {};
  const size_t end = stream.find('\0');
  return end == std::string::npos ? stream : stream.substr(0, end);
}

const FoundDump* pickNewestDump(const std::vector<FoundDump>& dumps) {
  const FoundDump* newest = nullptr;
  for (const FoundDump& dump : dumps)
    if (!newest || dump.fileTime > newest->fileTime) newest = &dump;
  return newest;
}

void sendOldCrashDumps(igRegistry* registry) {
  const std::string folder = vexilFailures::vexilOutputFolder();
  std::vector<FoundDump> dumps;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (dirent* entry = ::readdir(dir)) {
      if (fnmatch("Vexil*.dmp", entry->d_name, 0) != 0) continue;
      struct stat info {};
      const std::string path = folder + "/" + entry->d_name;
      if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
      constexpr uint64_t kEpochDifference = 11644473600ULL;  // 1601 to 1970, in seconds
      const uint64_t fileTime = (static_cast<uint64_t>(info.st_mtim.tv_sec) + kEpochDifference) * 10000000ULL +
                                static_cast<uint64_t>(info.st_mtim.tv_nsec) / 100;
      dumps.push_back({entry->d_name, fileTime});
    }
    ::closedir(dir);
  }
  if (const FoundDump* newest = pickNewestDump(dumps)) {
    const std::string path = folder + "/" + newest->name;
    qenWSendCrashDump::initialize(registry, path.c_str(), newest->fileTime);
  }
}

}  // namespace Zez::Qen
