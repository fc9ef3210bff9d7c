#pragma once
// One statistic counted per calendar day (UTC) over the last 31 days, with everything older
// folded into one running total. Bucket 0 is the day _firstBucketDate, bucket k k days before;
// the buckets roll forward only when something is added or adjusted, and readers allow for a
// list that was last rolled on an earlier day.
#include <cstdint>

#include "ModelBase/collections/qenSharedPrimitiveList.h"

namespace Zez::Qen {

class qenStatDayBuckets : public qenSharedUnsignedIntList {
  IG_DECLARE_CLASS(qenStatDayBuckets, qenSharedUnsignedIntList)

 public:
  static constexpr int kDayBucketCount = 31;

  // Held as a signed field, counted as unsigned.
  IG_FIELD(int64_t, monthOldPlus);
  // Day number of bucket 0: seconds since 1970-01-01 UTC divided by 86400.
  IG_FIELD(int64_t, firstBucketDate);
  // Seconds since 1970-01-01 UTC of the last change; -1 before any.
  IG_FIELD(int64_t, changeTime);

  // Today's day number from the game clock.
  static int64_t getCurrentDay();

  void addToStat(uint32_t amount);
  // 0 being today; 0 (with a log line) outside 0..30. Never rolls.
  uint32_t getRelativeDayStat(int daysBack) const;
  // Changes one day, or the old total for 31 days back or more, by a signed amount that cannot
  // take a count below 0; returns the change applied.
  int adjustRelativeDayBucket(int daysBack, int delta);
  uint64_t getAllTimeStats() const;
  // The old total plus the buckets that are 31 days old or more as of today.
  uint64_t getMonthOldPlus() const;
  int64_t getFirstBucketDate() const { return _firstBucketDate; }
  int64_t getChangeTime() const { return _changeTime; }

  void userInstantiate(bool flag) override;
  void updateChangeTime() override;
  bool shouldBeCrawled(int64_t since) const override;

 private:
  void adjustBucketsToDate();
};

}  // namespace Zez::Qen
