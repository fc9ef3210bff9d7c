#include "NetBase/util/GamePaths.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/os/Crt.h"
#include "platform/os/Path.h"
#include "platform/os/UserText.h"

namespace gamePaths {

constexpr size_t kPathBufferSize = 256;  // at most 255 characters

char s_gamePath[kPathBufferSize];
char s_parentPath[kPathBufferSize];
char s_remoteGamePath[kPathBufferSize];
char s_outputPath[kPathBufferSize];
bool s_useMyDocuments = false;  // remembered; nothing reads it

// Copies at most 255 characters. Paths here can be longer than the buffers allow, so a cut is
// logged (when a logger exists) rather than passing silently.
void copyPath(char* dest, const char* src) {
  if (!src) src = "";
  const size_t length = std::strlen(src);
  const size_t n = length < kPathBufferSize - 1 ? length : kPathBufferSize - 1;
  std::memmove(dest, src, n);
  dest[n] = '\0';
  if (n < length) NETBASE_LOG(LogSevError, Log::Generic, "Path cut to %zu characters: %s", n, src);
}

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool hasDriveLetter(const char* path) { return path[0] != '\0' && path[1] == ':'; }

// Creates the folder and every missing folder above it; the system's reason when it cannot.
bool makeFolderWithParents(const std::string& folder, int& error) {
  error = 0;
  for (size_t at = 1; at <= folder.size(); ++at) {
    if (at < folder.size() && !isSeparator(folder[at])) continue;
    const std::string part = folder.substr(0, at);
    if (qplat::isDirectory(part)) continue;
    if (!qplat::makeDirectory(part)) {
      error = errno;
      return false;
    }
  }
  return true;
}

std::string joinPath(const char* base, const char* path) {
  std::string out(base);
  out += '\\';
  out += path;
  return out;
}

}  // namespace gamePaths

// The working directory keeps its case: on this platform "Data" and "data" can be two folders,
// and the path layer already matches a name in another case only when the exact one is absent.
void InitGamePath(bool useMyDocuments, const char* subdir) {
  gamePaths::copyPath(gamePaths::s_gamePath, qplat::currentDirectory().c_str());
  gamePaths::s_useMyDocuments = useMyDocuments;

  gamePaths::copyPath(gamePaths::s_outputPath, gamePaths::s_gamePath);
  if (useMyDocuments) {
    const std::string documents = qplat::documentsFolder();
    if (!documents.empty()) {
      const char* folder = Zez::Qen::isSet(subdir) ? subdir : "Corsa of the Amber Wake";
      const std::string output = gamePaths::joinPath(documents.c_str(), folder);
      // A fresh account may have no documents folder yet: its parents are made too. The
      // logger does not exist yet, so a failure is told on standard error.
      int error = 0;
      if (!gamePaths::makeFolderWithParents(output, error))
        qplat::reportToStandardError("cannot create the output folder %s: %s",
                                     qplat::printableText(qplat::toForwardSlashes(output)).c_str(),
                                     std::strerror(error));
      gamePaths::copyPath(gamePaths::s_outputPath, output.c_str());
    }
  }

  // The working directory uses '/', Windows-style names '\': cut at the last of either.
  gamePaths::copyPath(gamePaths::s_parentPath, gamePaths::s_gamePath);
  for (char* p = gamePaths::s_parentPath + std::strlen(gamePaths::s_parentPath); p != gamePaths::s_parentPath; --p) {
    if (gamePaths::isSeparator(p[-1])) {
      p[-1] = '\0';
      break;
    }
  }
  gamePaths::copyPath(gamePaths::s_remoteGamePath, gamePaths::s_gamePath);
}

void InitRemotePath(const char* path) { gamePaths::copyPath(gamePaths::s_remoteGamePath, path); }

void SetOutputPath(const char* path) { gamePaths::copyPath(gamePaths::s_outputPath, path); }

// A leading '/' is this platform's absolute path; the other two forms are kept because data
// names may still carry them.
std::string GetFullPath(const char* path) {
  if (!path) path = "";
  if (gamePaths::hasDriveLetter(path) || (path[0] == '\\' && path[1] == '\\') || path[0] == '/') return path;
  return gamePaths::joinPath(gamePaths::s_gamePath, path);
}

std::string GetRemoteFullPath(const char* path) {
  if (!path) path = "";
  if (gamePaths::hasDriveLetter(path) || (path[0] == '\\' && path[1] == '\\') || path[0] == '/') return path;
  return gamePaths::joinPath(gamePaths::s_remoteGamePath, path);
}

std::string GetOutputPath(const char* path) {
  if (!path) path = "";
  if (gamePaths::hasDriveLetter(path) || path[0] == '/') return path;
  return gamePaths::joinPath(gamePaths::s_outputPath, path);
}

std::string GetRelativePath(const char* path) {
  if (!path) return std::string();
  const size_t gameLength = std::strlen(gamePaths::s_gamePath);
  if (qplat::_strnicmp(path, gamePaths::s_gamePath, gameLength) != 0) return path;
  // Skip the separator after the game path; the game path itself has nothing after it.
  const size_t length = std::strlen(path);
  return length > gameLength ? std::string(path + gameLength + 1) : std::string();
}

namespace gamePaths {

std::string makePath(const char* base, const char* dir, const char* file) {
  std::string out(base);
  out += '\\';
  if (dir) {
    out += dir;
    out += '\\';
  }
  if (file) out += file;
  return out;
}

}  // namespace gamePaths

std::string MakeFullPath(const char* dir, const char* file) {
  return gamePaths::makePath(gamePaths::s_gamePath, dir, file);
}

std::string MakeRemoteFullPath(const char* dir, const char* file) {
  return gamePaths::makePath(gamePaths::s_remoteGamePath, dir, file);
}

std::string MakeFullRoomPath(const char* room) {
  if (!room) room = "";
  const std::string roomFile = std::string(room) + '\\' + room;
  return MakeFullPath("data\\World\\Rooms", roomFile.c_str());
}

const char* GetGamePath() { return gamePaths::s_gamePath; }
const char* GetRemoteGamePath() { return gamePaths::s_remoteGamePath; }
const char* GetGameOutputPath() { return gamePaths::s_outputPath; }
const char* GetParentPath() { return gamePaths::s_parentPath; }

bool hasExtension(const char* path, const char* ext) {
  if (!path || !ext) return false;
  const char* dot = std::strrchr(path, '.');
  return dot && qplat::_stricmp(dot + 1, ext) == 0;
}

bool isPlainFileName(const char* name) {
  return name != nullptr && *name != '\0' && std::strpbrk(name, "\\/:") == nullptr &&
         std::strstr(name, "..") == nullptr;
}

int ForceExePath() {
  std::string folder = qplat::executablePath();
  const size_t slash = folder.find_last_of('/');
  if (folder.empty() || slash == std::string::npos) {
    const int error = errno;
    std::printf("*** --- *** Could not find the working directory\n");
    return error;
  }
  folder.resize(slash == 0 ? 1 : slash);
  if (!qplat::setCurrentDirectory(folder)) {
    const int error = errno;
    std::printf("%s: %s\n", folder.c_str(), std::strerror(error));
    return error;
  }
  return 0;
}
