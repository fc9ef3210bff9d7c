#pragma once
// A log site that could repeat every frame: it writes at most `limit` lines over the program's
// run, and before its last one the line "Count exceeded, Ignoring all further logs of:".
#include <atomic>
#include <cstdint>

#include "NetBase/logger/Logger.h"

namespace Zez::Qen {

class qenLimitedLogSite {
 public:
  explicit qenLimitedLogSite(int32_t limit) : _limit(limit) {}
  qenLimitedLogSite(const qenLimitedLogSite&) = delete;
  qenLimitedLogSite& operator=(const qenLimitedLogSite&) = delete;

  // Whether the caller writes its line now; writes the warning line first when this is the last.
  bool take(LogItemSeverityLevel severity, int32_t category) {
    const int32_t n = _count.fetch_add(1, std::memory_order_relaxed) + 1;
    if (n > _limit) {
      _count.store(_limit + 1, std::memory_order_relaxed);  // no overflow over a long run
      return false;
    }
    if (n == _limit) NETBASE_LOG(severity, category, "Count exceeded, Ignoring all further logs of:");
    return true;
  }
  int32_t getCount() const { return _count.load(std::memory_order_relaxed); }
  // Tests start the site afresh.
  void resetForTest() { _count.store(0, std::memory_order_relaxed); }

 private:
  const int32_t _limit;
  std::atomic<int32_t> _count{0};
};

}  // namespace Zez::Qen
