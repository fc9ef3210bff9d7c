#pragma once
// Opening a web address in the desktop's browser. Only http and https addresses are opened,
// handed as one argument to xdg-open and never through a shell; anything else is refused.
// Tests and CI install a recorder so that nothing is started.
#include <cstdint>
#include <functional>
#include <string>

namespace qplat {

using HINSTANCE_ = void*;
// Results: greater than 32 on success, as callers test.
constexpr intptr_t kShellOpened = 42;
constexpr intptr_t SE_ERR_ACCESSDENIED = 5;
constexpr intptr_t SE_ERR_NOASSOC = 31;

// `operation` "open" (or null, meaning open) of `file`; parameters, directory and show mode
// are accepted only. Returns kShellOpened, SE_ERR_ACCESSDENIED for an address that is not
// http or https (or holds control characters), SE_ERR_NOASSOC for another operation or when
// xdg-open cannot be started.
intptr_t ShellExecuteA(void* window, const char* operation, const char* file, const char* parameters,
                       const char* directory, int showCommand);

// True for an absolute http:// or https:// address without spaces or control bytes.
bool isWebAddress(const std::string& address);

// While set, every address that would be opened goes to the recorder instead (empty: start
// xdg-open again).
void setShellOpenRecorder(std::function<void(const std::string& address)> recorder);

}  // namespace qplat
