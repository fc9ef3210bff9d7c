#pragma once
// For the fuzz targets that read a data file from the game folder: a fresh temporary folder,
// made the game path once per process and removed at exit, into which each input is written.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "NetBase/util/GamePaths.h"

namespace fuzzGameFolder {

inline std::string& path() {
  static std::string folder;
  return folder;
}

inline void remove() {
  std::error_code ec;
  std::filesystem::remove_all(path(), ec);
}

// Makes the folder (named after `stem`) and its `subfolder`, and sets the game path to it; the
// fuzzer's own paths stay relative to the original working folder.
inline void make(const char* stem, const char* subfolder) {
  std::string& folder = path();
  folder = (std::filesystem::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
  if (mkdtemp(folder.data()) == nullptr) std::abort();
  std::atexit(&remove);
  std::filesystem::create_directories(folder + "/" + subfolder);
  const std::filesystem::path original = std::filesystem::current_path();
  if (chdir(folder.c_str()) != 0) std::abort();
  InitGamePath(false, nullptr);
  if (chdir(original.c_str()) != 0) std::abort();
}

// Replaces the file at `relative` (slashes) under the folder with the input's bytes.
inline void write(const char* relative, const uint8_t* data, size_t size) {
  std::ofstream file(path() + "/" + relative, std::ios::binary);
  file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzzGameFolder
