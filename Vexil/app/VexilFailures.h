#pragma once
// The program's own failure reporting: message boxes, the process-wide failure handlers,
// crash dumps and the hand-over of the newest old dump to the crash-report window.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/igMemoryPool.h"

namespace Zez {
inline namespace Core {
class igRegistry;
}
namespace Qen {

// --- message boxes ---------------------------------------------------------------------------
inline constexpr size_t kBoxTextSize = 4000;
inline constexpr size_t kBoxKeyTextSize = 1026;
// Support address shown in the built-in texts (a setting of this build).
inline constexpr const char* kSupportAddress = "https://support.vexil.invalid";

int showMessageBoxW(const std::u16string& text, const std::u16string& title, uint32_t type);
// Evaluates both string keys and shows them; without a string-key manager the built-in text
// is shown, and a box that asks a question then ends the process with exit code 1.
int showMessageBox(const char* textKey, const char* titleKey, uint32_t type);
// The built-in text shown when the string-key manager is missing.
std::string builtInBoxText();

void showPigErrorBox(const char* path);
// The text key of a physics error code; codes of 8 and above share the last key.
const char* physicsErrorKey(int32_t code);
void showPhysicsErrorBox(int32_t code);
// Resource 110, the log file's name and resource 111, cut to the box's size.
std::u16string initializationErrorText(const std::string& logFileName);
void showInitializationErrorBox();

// --- failure handlers ------------------------------------------------------------------------
inline constexpr uint32_t kExceptionInvalidParameter = 13;
inline constexpr uint32_t kExceptionOutOfMemory = 14;
inline constexpr uint32_t kExceptionDisplayReset = 21;

void onInvalidParameter(const char* expression, const char* function, const char* file, unsigned line);
bool onAllocationFailure(igMemoryPool* pool, uint32_t size, igAllocationFailureReason reason, int32_t attempt);
// Ends the process on one of the program's exception codes: with crash handling on, a dump
// is written and the exit code is 1; otherwise the process aborts.
[[noreturn]] void raiseProgramException(uint32_t code);

// --- crash dumps -----------------------------------------------------------------------------
inline constexpr uint32_t kDumpStreamLogName = 0x10000;
inline constexpr uint32_t kDumpStreamCrash = 0x1;
inline constexpr size_t kDumpNameSize = 1024;

struct DumpTime {
  int year, month, day, hour, minute, second;
};
// The dump's file name: folder/Vexil_<version><debug>_<pid>_<date>_<time>_<random>.dmp.
std::string makeMiniDumpName(const char* folder, int major, int minor, int minor2, int build, const char* debug,
                             int pid, const DumpTime& time, unsigned random);

// Writes the crash dump for the signal now (also the program's own exception codes) and
// ends the process with exit code 1. Installed by installCrashHandling.
void installCrashHandling();
void uninstallCrashHandling();
bool crashHandlingInstalled();
// Writes a dump file now, without ending the process; false when it could not be written.
bool writeMiniDump(int signal, void* faultAddress);

// The data of one stream of a dump, or false when the dump has none or is malformed.
bool readMiniDumpStream(const uint8_t* data, size_t size, uint32_t type, std::string& out);
// The log file's name recorded in a dump file; empty when absent.
std::string readMiniDumpLogName(const std::string& dumpPath);

struct FoundDump {
  std::string name;
  uint64_t fileTime = 0;  // last write, 100 ns units since 1601
};
// The newest by last-write time; of equal times the first found stays. Null when empty.
const FoundDump* pickNewestDump(const std::vector<FoundDump>& dumps);
// Hands the newest "Vexil*.dmp" of the output folder to the crash-report window.
void sendOldCrashDumps(igRegistry* registry);

}  // namespace Qen
}  // namespace Zez
