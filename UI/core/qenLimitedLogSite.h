#pragma once
// A log site that could repeat every frame: it writes at most `limit` lines over the program's
// run, and before its last one the line "Count exceeded, Ignoring all further logs of:".
#include <atomic>
#include <cstdint>

#include "NetBase/logger/Logger.h"

namespace Zez::Qen {

class qenLimitedLogSite {
 public:
  explicit qenLimitedLogSite(int32_t limit) : m_limit(limit) {}
  qenLimitedLogSite(const qenLimitedLogSite&) = delete;
  qenLimitedLogSite& operator=(const qenLimitedLogSite&) = delete;

  // Whether the caller writes its line now; writes the warning line first when this is the last.
  bool take(LogItemSeverityLevel severity, int32_t category) {
    const int32_t n = m_count.fetch_add(1, std::memory_order_relaxed) + 1;
    if (n > m_limit) {
      m_count.store(m_limit + 1, std::memory_order_relaxed);  // no overflow over a long run
      return false;
    }
    if (n == m_limit) NETBASE_LOG(severity, category, "Count exceeded, Ignoring all further logs of:");
    return true;
  }
  int32_t getCount() const { return m_count.load(std::memory_order_relaxed); }
  // Tests start the site afresh.
  void resetForTest() { m_count.store(0, std::memory_order_relaxed); }

 private:
  const int32_t m_limit;
  std::atomic<int32_t> m_count{0};
};

}  // namespace Zez::Qen
