#include "GameModel/character/stats/qenStatDayBuckets.h"

#include <cstdint>

#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace statDayBuckets {

// first - today + extra as a bucket index; false when a received date is so far off that the
// sum does not fit (no bucket is then addressed).
bool bucketIndex(int64_t first, int64_t today, int64_t extra, int64_t* index) {
  int64_t diff = 0;
  return !__builtin_sub_overflow(first, today, &diff) && !__builtin_add_overflow(diff, extra, index);
}

}  // namespace statDayBuckets

IG_IMPLEMENT_CLASS(qenStatDayBuckets, GameModel, IG_CONCRETE)
void qenStatDayBuckets::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(monthOldPlus).def(int64_t{0});
  IG_F(firstBucketDate).def(int64_t{0});
  IG_F(changeTime).def(int64_t{-1});
}

int64_t qenStatDayBuckets::getCurrentDay() { return GetSecondsSinceEpoch() / 86400; }

void qenStatDayBuckets::userInstantiate(bool flag) {
  qenSharedUnsignedIntList::userInstantiate(flag);
  updateChangeTime();
}

void qenStatDayBuckets::updateChangeTime() { _changeTime = GetSecondsSinceEpoch(); }

bool qenStatDayBuckets::shouldBeCrawled(int64_t since) const { return since < 604801 || since < _changeTime; }

void qenStatDayBuckets::adjustBucketsToDate() {
  const int64_t today = getCurrentDay();
  if (_firstBucketDate >= today || !_rValues) return;
  setCount(kDayBucketCount, 0u);
  // Beyond 31 days every bucket has been folded; the date then jumps to today below.
  for (int step = 0; step < kDayBucketCount && _firstBucketDate < today; ++step) {
    const int last = getCount() - 1;
    if (last < 0) break;
    ++_firstBucketDate;
    _monthOldPlus = static_cast<int64_t>(static_cast<uint64_t>(_monthOldPlus) + _rValues->get(last));
    _rValues->remove(last);
    _rValues->insert(0, 0u);
  }
  _firstBucketDate = today;
  markDirty();
}

void qenStatDayBuckets::addToStat(uint32_t amount) {
  adjustBucketsToDate();
  if (getCount() == 0) return;
  markDirty();
  _rValues->set(0, _rValues->get(0) + amount);
}

uint32_t qenStatDayBuckets::getRelativeDayStat(int daysBack) const {
  if (static_cast<unsigned>(daysBack) >= static_cast<unsigned>(kDayBucketCount)) {
    NETBASE_LOG(LogSevAssert, Log::Stat,
                "Attemping to get a stat for an invalid day in qenStatDayBuckets::getRelativeDayStat");
    return 0;
  }
  int64_t index = 0;
  if (!statDayBuckets::bucketIndex(_firstBucketDate, getCurrentDay(), daysBack, &index)) return 0;
  if (index < 0 || index >= getCount()) return 0;
  return get(static_cast<int>(index));
}

int qenStatDayBuckets::adjustRelativeDayBucket(int daysBack, int delta) {
  adjustBucketsToDate();
  if (daysBack < 0) {
    NETBASE_LOG(LogSevAssert, Log::Stat,
                "Attemping to adjust bucket that does not exist yet in qenStatDayBuckets::adjustRelativeDayBucket");
    return 0;
  }
  if (daysBack >= kDayBucketCount) {
    const int64_t old = _monthOldPlus;
    int64_t sum = 0;
    if (__builtin_add_overflow(old, static_cast<int64_t>(delta), &sum)) sum = INT64_MAX;
    markDirty();
    if (sum < 0) {
      _monthOldPlus = 0;
      return static_cast<int>(-old);
    }
    _monthOldPlus = sum;
    return delta;
  }
  if (daysBack >= getCount()) return 0;
  const uint32_t old = get(daysBack);
  if (delta < 0 && static_cast<int64_t>(old) < -static_cast<int64_t>(delta)) {
    set(daysBack, 0u);
    return -static_cast<int>(old);
  }
  set(daysBack, old + static_cast<uint32_t>(delta));
  return delta;
}

uint64_t qenStatDayBuckets::getAllTimeStats() const {
  uint64_t total = static_cast<uint64_t>(_monthOldPlus);
  for (int i = 0; i < getCount(); ++i) total += get(i);
  return total;
}

uint64_t qenStatDayBuckets::getMonthOldPlus() const {
  uint64_t total = static_cast<uint64_t>(_monthOldPlus);
  int64_t first = 0;
  if (!statDayBuckets::bucketIndex(_firstBucketDate, getCurrentDay(), kDayBucketCount, &first))
    first = _firstBucketDate < 0 ? 0 : getCount();
  if (first < 0) first = 0;
  for (int64_t i = first; i < getCount(); ++i) total += get(static_cast<int>(i));
  return total;
}

}  // namespace Zez::Qen
