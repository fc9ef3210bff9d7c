#include "GameModel/encounters/npcs/PersonaCacheFiles.h"

#include <cctype>
#include <cstdlib>

#include "NetBase/util/GamePaths.h"
#include "platform/os/Path.h"

namespace Zez::Qen::personaCacheFiles {

FILE* openForWriting(const char* relativePath) {
  const std::string path = MakeFullPath(nullptr, relativePath);
  if (FILE* file = qplat::openFile(path, "wt")) return file;
  const size_t folderEnd = path.find_last_of("\\/");
  if (folderEnd == std::string::npos) return nullptr;
  for (size_t at = 1; at <= folderEnd; ++at) {
    if (at < folderEnd && path[at] != '\\' && path[at] != '/') continue;
    const std::string folder = path.substr(0, at);
    if (folder.empty() || folder.back() == ':' || qplat::isDirectory(folder)) continue;
    if (!qplat::makeDirectory(folder)) return nullptr;
  }
  return qplat::openFile(path, "wt");
}

bool readLine(FILE* file, std::string& line) {
  line.clear();
  int c = 0;
  while ((c = std::fgetc(file)) != EOF && c != '\n') line.push_back(static_cast<char>(c));
  if (c == EOF && line.empty()) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool isSkipped(const std::string& line) {
  return line.empty() || line[0] == ';' || std::isspace(static_cast<unsigned char>(line[0])) != 0;
}

std::string trimmed(const std::string& text) {
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && isSpace(text[begin])) ++begin;
  while (end > begin && isSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

}  // namespace Zez::Qen::personaCacheFiles
