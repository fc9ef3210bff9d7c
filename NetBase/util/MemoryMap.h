#pragma once
// A whole file mapped read-only. Construction failures are logged; callers test GetBuffer().
#include <cstdint>

namespace Zez::Qen {

class MemoryMap {
 public:
  explicit MemoryMap(const char* fileName);
  ~MemoryMap();
  MemoryMap(const MemoryMap&) = delete;
  MemoryMap& operator=(const MemoryMap&) = delete;

  // Null when the file could not be mapped (or is empty).
  const void* GetBuffer() const { return m_view; }
  int64_t GetSize() const { return m_fileSize; }

 private:
  void* m_view = nullptr;
  int64_t m_fileSize = 0;
  int m_file = -1;
  bool m_mapped = false;  // the view is a live mapping that must be unmapped
};

}  // namespace Zez::Qen
