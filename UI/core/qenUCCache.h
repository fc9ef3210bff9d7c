#pragma once
// Records of the folder cache that keeps images fetched from the web for the UI (the pictures
// of featured store items): its limits, one entry per cached file, and the cache itself.
#include <cstdint>
#include <string>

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
  // The cached file: the full output path of the name with the image extension.
  std::string getFullFilename() const;
};

class qenUCCacheEntryList : public igTObjectList<qenUCCacheEntry> {
  IG_DECLARE_CLASS(qenUCCacheEntryList, igTObjectList<qenUCCacheEntry>)
};

// Downloaded files kept in a folder below the output folder, limited by count and age. There is
// no index file: start-up lists the folder. Names are relative to the output folder, without
// extension, and compare ignoring case.
class qenUCCacheManager : public igObject {
  IG_DECLARE_CLASS(qenUCCacheManager, igObject)

 public:
  IG_FIELD(igSmartPointer<qenUCCacheManagerConfig>, config);
  IG_FIELD(igSmartPointer<qenUCCacheEntryList>, entries);
  IG_GET(config, Config)
  IG_GET(entries, Entries)

  // Reads the limits from the section, lists "<subFolder>*<extension>" (deleting what exceeds
  // the file limit) and drops expired files. The registry may be null (limits stay).
  void init(igRegistry* registry, const char* sectionName, const char* subFolder, const char* extension);
  // The entry of the name, written from the bytes when it is new; null when the name is refused
  // or the file cannot be written. Makes room first by dropping the oldest entries.
  qenUCCacheEntry* add(const char* name, const void* data, uint32_t size);
  // The index of the name's entry, or -1; an entry whose file has gone is dropped.
  int32_t find(const char* name);
  // Drops the entry and deletes its file; false when there was none.
  bool remove(const char* name);
  // False when a removal failed before the list was empty.
  bool removeAll();
  // Drops every entry older than the hour limit (or dated in the future); true when any went.
  bool removeExpiredEntries();

  // The full path of the name below the output folder; a name with a drive letter is kept.
  static std::string getFullOutputPath(const char* name);
  // The file's local creation or last access time, or 0 (logged) when it cannot be read.
  static uint64_t getFileCreationTime(const char* name);
  static uint64_t getFileLastAccessTime(const char* name);
  // Whether the file at getFullOutputPath(name) opens for reading.
  static bool fileExists(const char* name);
  // Whether a caller's name may name a cached file: letters, digits, '_', '.' and '-', at most
  // one sub-folder, and no part made of dots only.
  static bool isSafeName(const char* name);
  // The local file-time clock expiry reads (tests); null restores the system clock.
  using Clock = uint64_t (*)();
  static void setClock(Clock clock);

 private:
  bool remove(int32_t index);
  // The first entry of the oldest time, or -1.
  int32_t findVictim() const;
  uint64_t entryTime(const char* name) const;
  std::string pathOf(const qenUCCacheEntry* entry) const;

  std::string _extension = ".dds";
};

}  // namespace Zez::Qen
