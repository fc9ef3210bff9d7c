#include "platform/os/Path.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/os/AsciiText.h"

namespace qplat {

namespace path {

unsigned char foldUpper(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - ('a' - 'A')) : u;
}

// Listing order of the original file system: names compared with ASCII letters folded to
// upper case; names equal that way are ordered by their bytes so the order is total.
bool listingLess(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const unsigned char ca = foldUpper(a[i]), cb = foldUpper(b[i]);
    if (ca != cb) return ca < cb;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

bool readDirectory(const std::string& dir, std::vector<std::string>& names) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return false;
  while (const dirent* e = ::readdir(d)) names.emplace_back(e->d_name);
  ::closedir(d);
  std::sort(names.begin(), names.end(), listingLess);
  return true;
}

bool entryExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// Sorted listings of directories looked into while resolving, keyed by device and inode so a
// change of working directory cannot confuse relative names. An entry is trusted only while the
// directory's modification time is unchanged, and a listing taken within the time-stamp
// granularity of its last change is not kept, since a second change could then go unseen.
class ListingCache {
 public:
  std::optional<std::string> findNoCase(const std::string& dir, std::string_view name) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    const Key key{st.st_dev, st.st_ino};
    std::shared_ptr<const Listing> listing;
    {
      std::lock_guard<std::mutex> lock(_mutex);
      auto it = _listings.find(key);
      if (it != _listings.end()) {
        if (sameTime(it->second->mtime, st.st_mtim))
          listing = it->second;
        else
          _listings.erase(it);
      }
    }
    if (!listing) {
      auto fresh = std::make_shared<Listing>();
      fresh->mtime = st.st_mtim;
      if (!readDirectory(dir, fresh->names)) return std::nullopt;
      listing = fresh;
      if (settled(st.st_mtim)) {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_listings.size() >= kMaxDirectories) _listings.clear();
        _listings[key] = fresh;
      }
    }
    for (const std::string& entry : listing->names)
      if (qplat::equalsNoCase(entry, name)) return entry;
    return std::nullopt;
  }

  void clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _listings.clear();
  }

 private:
  struct Listing {
    timespec mtime{};
    std::vector<std::string> names;
  };
  using Key = std::pair<dev_t, ino_t>;
  static constexpr size_t kMaxDirectories = 1024;

  static bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

  static bool settled(const timespec& mtime) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec - mtime.tv_sec >= 2;
  }

  std::mutex _mutex;
  std::map<Key, std::shared_ptr<const Listing>> _listings;
};

ListingCache& cache() {
  // Never destroyed: paths may still be resolved while other statics are torn down.
  static ListingCache* const instance = new ListingCache;
  return *instance;
}

std::string homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  passwd pw{};
  passwd* found = nullptr;
  char buffer[4096];
  if (::getpwuid_r(::getuid(), &pw, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir) return found->pw_dir;
  return {};
}

std::string withoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The documents entry of a user-dirs.dirs file: a quoted value that is either absolute or
// starts with $HOME/.
std::optional<std::string> documentsFromUserDirs(const std::string& file, const std::string& home) {
  std::ifstream in(file);
  std::string line;
  constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
  while (std::getline(in, line)) {
    std::string_view s(line);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    if (s.substr(0, kKey.size()) != kKey) continue;
    s.remove_prefix(kKey.size());
    if (s.size() < 2 || s.front() != '"') continue;
    const size_t close = s.find('"', 1);
    if (close == std::string_view::npos) continue;
    std::string_view value = s.substr(1, close - 1);
    if (value.substr(0, 5) == "$HOME" && (value.size() == 5 || value[5] == '/')) {
      if (home.empty()) continue;
      return home + std::string(value.substr(5));
    }
    if (!value.empty() && value.front() == '/') return std::string(value);
  }
  return std::nullopt;
}

}  // namespace path

std::string toForwardSlashes(std::string_view path) {
  std::string out(path);
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

std::string resolvePath(std::string_view path, bool /*forWriting*/) {
  std::string p = toForwardSlashes(path);
  if (p.empty() || path::entryExists(p)) return p;

  std::string out;
  out.reserve(p.size());
  size_t i = 0;
  bool unmatched = false;  // once a component matches nothing, the rest cannot exist
  while (i <= p.size()) {
    size_t j = p.find('/', i);
    if (j == std::string::npos) j = p.size();
    const std::string_view component(p.data() + i, j - i);
    if (unmatched || component.empty() || component == "." || component == "..") {
      out.append(component);
    } else {
      const size_t before = out.size();
      out.append(component);
      if (!path::entryExists(out)) {
        const std::string dir = before == 0 ? std::string(".") : out.substr(0, before);
        if (auto match = path::cache().findNoCase(dir, component))
          out.replace(before, std::string::npos, *match);
        else
          unmatched = true;
      }
    }
    if (j < p.size()) out.push_back('/');
    i = j + 1;
  }
  return out;
}

void invalidatePathCache() { path::cache().clear(); }

FILE* openFile(std::string_view path, const char* mode) {
  const bool writing = mode && (std::strchr(mode, 'w') || std::strchr(mode, 'a'));
  const std::string resolved = resolvePath(path, writing);
  FILE* f = std::fopen(resolved.c_str(), mode);
  if (f && writing) invalidatePathCache();
  return f;
}

bool fileExists(std::string_view path) {
  struct stat st {};
  return ::stat(resolvePath(path).c_str(), &st) == 0;
}

bool isDirectory(std::string_view path) {
  struct stat st {};
  return ::stat(resolvePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool makeDirectory(std::string_view path) {
  const std::string resolved = resolvePath(path, true);
  if (::mkdir(resolved.c_str(), 0777) == 0) {
    invalidatePathCache();
    return true;
  }
  struct stat st {};
  return errno == EEXIST && ::stat(resolved.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> listDirectory(std::string_view dir) {
  std::string resolved = resolvePath(dir);
  if (resolved.empty()) resolved = ".";
  std::vector<std::string> names;
  if (!path::readDirectory(resolved, names)) names.clear();
  return names;
}

std::string documentsFolder() {
  if (const char* env = std::getenv("XDG_DOCUMENTS_DIR"); env && *env) return path::withoutTrailingSlash(env);
  const std::string home = path::homeFolder();
  std::string configHome;
  if (const char* env = std::getenv("XDG_CONFIG_HOME"); env && *env == '/')
    configHome = env;
  else if (!home.empty())
    configHome = home + "/.config";
  if (!configHome.empty())
    if (auto fromFile = path::documentsFromUserDirs(configHome + "/user-dirs.dirs", home))
      return path::withoutTrailingSlash(*fromFile);
  return path::withoutTrailingSlash(home + "/Documents");
}

std::string executablePath() {
  std::string buffer(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return {};
    if (static_cast<size_t>(n) < buffer.size()) {
      buffer.resize(static_cast<size_t>(n));
      return buffer;
    }
    buffer.resize(buffer.size() * 2);
  }
}

std::string currentDirectory() {
  std::string buffer(256, '\0');
  for (;;) {
    if (::getcwd(buffer.data(), buffer.size())) {
      buffer.resize(std::strlen(buffer.c_str()));
      return buffer;
    }
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
}

bool setCurrentDirectory(std::string_view path) { return ::chdir(resolvePath(path).c_str()) == 0; }

}  // namespace qplat
