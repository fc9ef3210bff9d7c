#pragma once
// File times and folder listing as the game reads them: times in 100-nanosecond intervals
// since 1 January 1601, converted to local time; listing of "folder\*.ext" patterns.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qplat {

struct FILETIME {
  uint32_t dwLowDateTime = 0;
  uint32_t dwHighDateTime = 0;
};

inline uint64_t fileTimeValue(const FILETIME& t) {
  return (static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
}
inline FILETIME makeFileTime(uint64_t v) { return {static_cast<uint32_t>(v), static_cast<uint32_t>(v >> 32)}; }
// -1 earlier, 0 equal, 1 later.
int32_t CompareFileTime(const FILETIME* a, const FILETIME* b);

// Seconds and nanoseconds since 1970 (UTC) as a file time (UTC).
uint64_t unixToFileTime(int64_t seconds, int64_t nanoseconds);
// A UTC file time shifted by the local time zone's offset at that moment.
FILETIME FileTimeToLocalFileTime(const FILETIME& utc);
// The current time as a local file time.
FILETIME localFileTimeNow();

struct FileTimes {
  FILETIME creation;  // birth time where the file system keeps it, else the modification time
  FILETIME lastAccess;
  FILETIME lastWrite;
  bool creationIsBirthTime = false;
};
// The file's times as local file times; nullopt when the file cannot be examined.
std::optional<FileTimes> getLocalFileTimes(const std::string& path);

struct FoundFile {
  std::string name;  // without the folder
  bool isFolder = false;
  uint64_t size = 0;
  FileTimes times;
};
// The entries of `pattern`: a folder, a separator ('\' or '/'), and a name pattern in which
// '*' stands for any run of characters and '?' for one (letter case ignored; "*.*" matches
// every name). "." and ".." are left out; sorted by name. Empty when the folder is missing.
std::vector<FoundFile> listFiles(const std::string& pattern);
// True when `name` matches the name pattern as listFiles matches it.
bool matchesFilePattern(const std::string& name, const std::string& pattern);

}  // namespace qplat
