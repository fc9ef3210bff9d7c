#pragma once
// A fresh folder under the system temporary folder, removed with everything in it.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

class igTestTempDir {
 public:
  igTestTempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/igtest-XXXXXX";
    if (mkdtemp(pattern.data())) _path = pattern;
  }
  ~igTestTempDir() {
    if (!_path.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(_path, ec);
    }
  }
  igTestTempDir(const igTestTempDir&) = delete;
  igTestTempDir& operator=(const igTestTempDir&) = delete;

  const std::string& path() const { return _path; }
  std::string operator/(std::string_view name) const { return _path + "/" + std::string(name); }

  // Writes the bytes exactly (binary), creating parent folders.
  void write(std::string_view name, std::string_view bytes) const {
    const std::string full = *this / name;
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    if (FILE* f = std::fopen(full.c_str(), "wb")) {
      std::fwrite(bytes.data(), 1, bytes.size(), f);
      std::fclose(f);
    }
  }
  std::string read(std::string_view name) const {
    std::string out;
    if (FILE* f = std::fopen((*this / name).c_str(), "rb")) {
      char buf[4096];
      size_t n;
      while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
      std::fclose(f);
    }
    return out;
  }

 private:
  std::string _path;
};
