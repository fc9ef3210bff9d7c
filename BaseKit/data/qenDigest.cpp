#include "BaseKit/data/qenDigest.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "NetBase/util/Md5.h"
#include "platform/engine/io/igFile.h"
#include "platform/os/Path.h"

namespace Zez::Qen {

namespace digest {

constexpr const char* kFolder = "VARA";

igSmartPointer<igFile> openGameFile(const char* path, const char* mode) {
  auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  const std::string full = GetFullPath(path);
  if (!file || !file->fopen(full.c_str(), mode)) return nullptr;
  return file;
}

int64_t nanoseconds(const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; }

// The file's status; the error number on failure.
int readAttributes(const char* path, qenDigest::Attributes& out) {
  struct stat st {};
  const std::string resolved = qplat::resolvePath(GetFullPath(path));
  if (::stat(resolved.c_str(), &st) != 0) return errno;
  out.flags = static_cast<uint32_t>(st.st_mode);
  out.creationTime = nanoseconds(st.st_ctim);
  out.lastAccessTime = nanoseconds(st.st_atim);
  out.lastWriteTime = nanoseconds(st.st_mtim);
  out.size = static_cast<uint64_t>(st.st_size);
  return 0;
}

bool isSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace digest

void md5_hash(const char* text, unsigned char digest[16]) {
  if (!text) return;
  md5_state_s state;
  md5_init(&state);
  md5_append(&state, reinterpret_cast<const unsigned char*>(text), static_cast<int>(std::strlen(text)));
  md5_finish(&state, digest);
}

bool md5_hashFile(const char* path, unsigned char digest[16]) {
  auto file = digest::openGameFile(path, "rb");
  if (!file) {
    NETBASE_LOG(LogSevError, Log::Generic, "could not open file \"%s\" to compute md5 hash", GetFullPath(path).c_str());
    return false;
  }
  md5_state_s state;
  md5_init(&state);
  unsigned char chunk[4096];
  int read = 0;
  while ((read = file->fread(chunk, 1, sizeof chunk)) > 0) md5_append(&state, chunk, read);
  md5_finish(&state, digest);
  file->fclose();
  return true;
}

qenString md5_string(const unsigned char digest[16]) {
  qenString out;
  for (int i = 0; i < 16; ++i) out.appendPrintf("%02x", digest[i]);
  return out;
}

bool loadDigest(const char* path, unsigned char digest[16]) {
  auto file = digest::openGameFile(path, "rb");
  if (!file) {
    NETBASE_LOG(LogSevInfo, Log::Generic, "could not open digest file \"%s\" for reading", path);
    return false;
  }
  unsigned char read[16];
  const bool ok = file->fread(read, 1, sizeof read) == static_cast<int>(sizeof read);
  file->fclose();
  if (ok) std::memcpy(digest, read, sizeof read);
  return ok;
}

bool saveDigest(const char* path, const unsigned char digest[16]) {
  auto file = digest::openGameFile(path, "wb");
  if (!file) {
    createDigestDirectory(path);
    file = digest::openGameFile(path, "wb");
  }
  if (!file) {
    NETBASE_LOG(LogSevError, Log::Generic, "could not open digest file \"%s\" for writing", path);
    return false;
  }
  const bool ok = file->fwrite(digest, 1, 16) == 16;
  return file->fclose() == 0 && ok;
}

qenString getDigestDirectoryPath(const char* path) {
  using digest::isSeparator;
  std::string p = path ? path : "";
  const size_t slash = p.find_last_of("\\/");
  const std::string last = slash == std::string::npos ? p : p.substr(slash + 1);
  if (qenStringBase::isEqualNoCase(last.c_str(), digest::kFolder)) return qenString(p.c_str());
  const std::string folder = slash == std::string::npos ? std::string() : p.substr(0, slash);
  const size_t folderSlash = folder.find_last_of("\\/");
  const std::string folderName = folderSlash == std::string::npos ? folder : folder.substr(folderSlash + 1);
  if (qenStringBase::isEqualNoCase(folderName.c_str(), digest::kFolder)) return qenString(folder.c_str());
  std::string out = folder;
  const char separator = p.find('/') != std::string::npos ? '/' : '\\';
  if (!out.empty() && !isSeparator(out.back())) out += separator;
  out += digest::kFolder;
  return qenString(out.c_str());
}

qenString getDigestPath(const char* path) {
  std::string p = path ? path : "";
  const size_t slash = p.find_last_of("\\/");
  const std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
  std::string out = getDigestDirectoryPath(path).get();
  const char separator = p.find('/') != std::string::npos ? '/' : '\\';
  if (!out.empty() && !digest::isSeparator(out.back())) out += separator;
  out += name + ".md5";
  return qenString(out.c_str());
}

bool createDigestDirectory(const char* path) {
  const qenString folder = getDigestDirectoryPath(path);
  const std::string full = GetFullPath(folder.get());
  // Linux has no hidden attribute: the folder keeps its name and is an ordinary folder.
  if (qplat::makeDirectory(full)) {
    struct stat st {};
    if (::stat(qplat::resolvePath(full).c_str(), &st) != 0) {
      NETBASE_LOG(LogSevError, Log::Generic, "could not get attributes of digest file directory \"%s\". Error %d",
                  folder.get(), errno);
      return false;
    }
    return true;
  }
  NETBASE_LOG(LogSevError, Log::Generic, "could not create digest file directory \"%s\". Error %d", folder.get(),
              errno);
  return false;
}

qenDigest::qenDigest(const char* dataFilePath) {
  _file.path = dataFilePath;
  const int error = digest::readAttributes(dataFilePath, _file.attributes);
  _file.attributesRead = error == 0;
  if (error == ENOENT) {
    NETBASE_LOG(LogSevError, Log::Generic, "File \"%s\" not found.", dataFilePath);
  } else if (error != 0) {
    NETBASE_LOG(LogSevError, Log::Generic, "Could not get attributes for file \"%s\". Error %d.", dataFilePath, error);
  }
  _digestFile.path = getDigestPath(dataFilePath);
  const int digestError = digest::readAttributes(_digestFile.path.get(), _digestFile.attributes);
  _digestFile.attributesRead = digestError == 0;
  if (digestError != 0 && digestError != ENOENT && digestError != ENOTDIR) {
    NETBASE_LOG(LogSevError, Log::Generic, "Could not get attributes for cached digest file \"%s\". Error %d",
                _digestFile.path.get(), digestError);
  }
}

bool qenDigest::fileHasChanged() {
  if (!_digestFile.attributesRead) return true;
  if (!_digestFile.digestValid) {
    if (!loadDigest(_digestFile.path.get(), _digestFile.digest)) return true;
    _digestFile.digestValid = true;
  }
  if (_file.attributesRead && _digestFile.attributes.lastWriteTime > _file.attributes.lastWriteTime) return false;
  if (!_file.digestValid) {
    if (!md5_hashFile(_file.path.get(), _file.digest)) return true;
    _file.digestValid = true;
  }
  return std::memcmp(_file.digest, _digestFile.digest, 16) != 0;
}

bool qenDigest::save() {
  if (!_file.digestValid) {
    if (!md5_hashFile(_file.path.get(), _file.digest)) return false;
    _file.digestValid = true;
  }
  return saveDigest(_digestFile.path.get(), _file.digest);
}

}  // namespace Zez::Qen
