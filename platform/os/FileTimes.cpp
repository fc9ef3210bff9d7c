#include "platform/os/FileTimes.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cctype>
#include <ctime>

#include "platform/os/Path.h"

namespace qplat {
namespace fileTimes {
// Seconds from 1601-01-01 to 1970-01-01.
constexpr int64_t kEpochOffsetSeconds = 11644473600LL;
constexpr uint64_t kTicksPerSecond = 10000000ULL;

bool matchFrom(const char* name, const char* pattern) {
  // Iterative match with one backtrack point for the last '*'.
  const char* starP = nullptr;
  const char* starN = nullptr;
  while (*name) {
    if (*pattern == '*') {
      starP = ++pattern;
      starN = name;
    } else if (*pattern == '?' || (*pattern && std::tolower(static_cast<unsigned char>(*pattern)) ==
                                                   std::tolower(static_cast<unsigned char>(*name)))) {
      ++pattern;
      ++name;
    } else if (starP) {
      pattern = starP;
      name = ++starN;
    } else {
      return false;
    }
  }
  while (*pattern == '*') ++pattern;
  return *pattern == '\0';
}
}  // namespace fileTimes

int32_t CompareFileTime(const FILETIME* a, const FILETIME* b) {
  const uint64_t x = fileTimeValue(*a);
  const uint64_t y = fileTimeValue(*b);
  return x < y ? -1 : x > y ? 1 : 0;
}

uint64_t unixToFileTime(int64_t seconds, int64_t nanoseconds) {
  const int64_t s = seconds + fileTimes::kEpochOffsetSeconds;
  if (s < 0) return 0;
  return static_cast<uint64_t>(s) * fileTimes::kTicksPerSecond + static_cast<uint64_t>(nanoseconds / 100);
}

FILETIME FileTimeToLocalFileTime(const FILETIME& utc) {
  const uint64_t v = fileTimeValue(utc);
  const auto unixSeconds =
      static_cast<time_t>(static_cast<int64_t>(v / fileTimes::kTicksPerSecond) - fileTimes::kEpochOffsetSeconds);
  struct tm local {};
  localtime_r(&unixSeconds, &local);
  const int64_t offset = local.tm_gmtoff * static_cast<int64_t>(fileTimes::kTicksPerSecond);
  const int64_t shifted = static_cast<int64_t>(v) + offset;
  return makeFileTime(shifted < 0 ? 0 : static_cast<uint64_t>(shifted));
}

FILETIME localFileTimeNow() {
  struct timespec now {};
  clock_gettime(CLOCK_REALTIME, &now);
  return FileTimeToLocalFileTime(makeFileTime(unixToFileTime(now.tv_sec, now.tv_nsec)));
}

std::optional<FileTimes> getLocalFileTimes(const std::string& path) {
  const std::string resolved = resolvePath(path);
  struct statx sx {};
  if (statx(AT_FDCWD, resolved.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0) return std::nullopt;
  auto local = [](const struct statx_timestamp& t) {
    return FileTimeToLocalFileTime(makeFileTime(unixToFileTime(t.tv_sec, t.tv_nsec)));
  };
  FileTimes times;
  times.lastAccess = local(sx.stx_atime);
  times.lastWrite = local(sx.stx_mtime);
  // File systems that keep no birth time give the modification time as the creation time.
  times.creationIsBirthTime = (sx.stx_mask & STATX_BTIME) != 0;
  times.creation = times.creationIsBirthTime ? local(sx.stx_btime) : times.lastWrite;
  return times;
}

bool matchesFilePattern(const std::string& name, const std::string& pattern) {
  if (pattern == "*.*") return true;
  return fileTimes::matchFrom(name.c_str(), pattern.c_str());
}

std::vector<FoundFile> listFiles(const std::string& pattern) {
  const std::string slashed = toForwardSlashes(pattern);
  const size_t cut = slashed.rfind('/');
  const std::string folder = cut == std::string::npos ? "." : slashed.substr(0, cut);
  const std::string namePattern = cut == std::string::npos ? slashed : slashed.substr(cut + 1);
  std::vector<FoundFile> found;
  const std::string resolvedFolder = resolvePath(folder.empty() ? "/" : folder);
  for (const std::string& name : listDirectory(resolvedFolder)) {
    if (name == "." || name == ".." || !matchesFilePattern(name, namePattern)) continue;
    const std::string full = resolvedFolder + "/" + name;
    struct stat st {};
    if (stat(full.c_str(), &st) != 0) continue;
    FoundFile f;
    f.name = name;
    f.isFolder = S_ISDIR(st.st_mode);
    f.size = static_cast<uint64_t>(st.st_size);
    if (auto t = getLocalFileTimes(full)) f.times = *t;
    found.push_back(std::move(f));
  }
  return found;
}

}  // namespace qplat
