#pragma once
// The process entry of the program and the application run it calls.
#include <cstdint>

namespace Zez {
inline namespace Core {
class igRegistry;
}
namespace Qen {

class qenClientCommandLine;

inline constexpr const char* kMainIniFile = "corsa.ini";
// Exit code when the shared objects' replacement or post-initialisation failed.
inline constexpr int32_t kExitObjectInitFailed = 2;

// The whole process: configuration, logger, login-mode check, the application run, and the
// final release. Returns the process exit code.
int32_t vexilMain(int argc, const char* const* argv);
// Creates and runs the application object; its result is the exit code.
int32_t runApplication(qenClientCommandLine* commandLine, igRegistry* registry);

}  // namespace Qen
}  // namespace Zez
