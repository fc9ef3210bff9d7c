#pragma once
// Records of the folder cache that keeps images fetched from the web for the UI (the pictures
// of featured store items): its limits, one entry per cached file, and the cache itself.
#include <cstdint>

#include "BaseKit/config/qenCommandLine.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez::Qen {

// Limits, read from the ini section the owner names; 0 sets no limit of its own.
class qenUCCacheManagerConfig : public qenCommandLine {
  IG_DECLARE_CLASS(qenUCCacheManagerConfig, qenCommandLine)

 public:
  IG_FIELD(int32_t, maxFiles);
  IG_FIELD(int32_t, maxHours);
  IG_FIELD(bool, useCreationTime);  // age counts from creation, else from the last access
  IG_GETSET(maxFiles, MaxFiles)
  IG_GETSET(maxHours, MaxHours)
  IG_GETSET(useCreationTime, UseCreationTime)
};

// One cached file: its path relative to the program's root folder without extension, and its
// creation or last-access time in 100-nanosecond units since 1 January 1601.
class qenUCCacheEntry : public igObject {
  IG_DECLARE_CLASS(qenUCCacheEntry, igObject)

 public:
  IG_FIELD(igStringRef, filename);
  IG_FIELD(uint64_t, time);
  IG_GETSET(filename, Filename)
  IG_GETSET(time, Time)

  // -1 when the entry's time is earlier than `time`, 0 when equal, 1 when later.
  int32_t compareTime(uint64_t time) const { return _time < time ? -1 : (_time > time ? 1 : 0); }
};

class qenUCCacheEntryList : public igTObjectList<qenUCCacheEntry> {
  IG_DECLARE_CLASS(qenUCCacheEntryList, igTObjectList<qenUCCacheEntry>)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUCCacheManager : public igObject {
  IG_DECLARE_CLASS(qenUCCacheManager, igObject)

 public:
  IG_FIELD(igSmartPointer<qenUCCacheManagerConfig>, config);
  IG_FIELD(igSmartPointer<qenUCCacheEntryList>, entries);
  IG_GET(config, Config)
  IG_GET(entries, Entries)
};

}  // namespace Zez::Qen
