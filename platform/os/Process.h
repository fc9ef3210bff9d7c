#pragma once
// Starting a helper program and collecting what it prints.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qplat {

// Runs argv[0] (searched on PATH when it has no slash) with the given arguments, passed as
// they are with no shell in between. Its stdout and stderr share one pipe whose output is
// handed to `onOutput` in pieces of at most 1000 bytes as it arrives. `workingDir`, when not
// empty, is the child's working directory; ours is left unchanged. A `timeoutMs` of 0 waits
// for the child to finish; otherwise the child is killed and reaped when the time is up.
// Returns the exit code (128 + signal number when the child died of a signal), -1 when the
// program could not be started, or kSpawnTimedOut when it was killed for the time-out.
inline constexpr int kSpawnTimedOut = -2;
int spawnWithOutput(const std::vector<std::string>& argv, const std::string& workingDir,
                    const std::function<void(std::string_view)>& onOutput, uint32_t timeoutMs = 0);

}  // namespace qplat
