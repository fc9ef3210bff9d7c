#pragma once
// The frame loop: frame-rate cap, rendering while the window is visible, one pulse of the
// pulse manager per iteration.
#include <cstdint>

namespace Zez {
inline namespace Core {
class igRegistry;
}
namespace Qen {

class qenClientCommandLine;
class qenUberManager;
class qenWindow;

inline constexpr int32_t kDefaultMaxFrameRate = 50;
inline constexpr uint32_t kHiddenSleepMs = 30;

// The frame period in nanoseconds for a maximum frame rate. A rate of 0 or less would divide
// by zero: it takes the default rate, with a warning.
int64_t computeFramePeriod(int32_t maxFrameRate);

// What one loop iteration does: sleep first (when sleepMs is not negative), then render or not.
struct FrameStep {
  int64_t sleepMs = -1;
  bool render = false;
};

// The loop's timing state: the previous iteration's time and the time accumulated since the
// last rendered frame, both in nanoseconds.
class FramePacer {
 public:
  explicit FramePacer(int64_t periodNs) : _period(periodNs) {}
  FrameStep step(int64_t nowNs, bool visible);
  int64_t getPeriod() const { return _period; }

 private:
  int64_t _period;
  int64_t _previous = 0;
  int64_t _accumulated = 1;
  bool _first = true;
};

// One pulse of the pulse manager with the local time.
void pulseFrame();
// False (after the launcher box) when a launcher login has no session id.
bool checkLauncherSession(qenUberManager* app);
// Runs the managers' start, the loop while the window is open, and their shutdown; 0.
int32_t mainLoop(qenUberManager* app, qenWindow* window, qenClientCommandLine* commandLine, igRegistry* registry);

}  // namespace Qen
}  // namespace Zez
