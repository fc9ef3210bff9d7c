#pragma once
// Stand-in for the debugger output channel.
#include <string_view>

namespace qplat {

// Writes the text to stderr when enabled; does nothing otherwise (the default).
void outputDebugString(std::string_view text);
void setDebuggerOutputEnabled(bool enabled);
bool debuggerOutputEnabled();

}  // namespace qplat
