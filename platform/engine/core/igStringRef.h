#pragma once
// Interned, reference-counted text. Equal texts share one pool entry, so two igStringRefs of
// equal text hold the same pointer and compare by identity. The null string and the empty
// string are different values. The pool lives once per process (inside the engine library)
// and one lock guards every intern, copy and release.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace Zez {
inline namespace Core {

struct igStringPoolEntry;

class igStringRef {
 public:
  igStringRef() noexcept = default;
  igStringRef(std::nullptr_t) noexcept {}
  igStringRef(const char* text);  // interns; nullptr gives the null string
  igStringRef(std::string_view text);
  igStringRef(const igStringRef& other);
  igStringRef(igStringRef&& other) noexcept : _entry(other._entry) { other._entry = nullptr; }
  ~igStringRef();

  igStringRef& operator=(const igStringRef& other);
  igStringRef& operator=(igStringRef&& other) noexcept;
  igStringRef& operator=(const char* text);
  igStringRef& operator=(std::nullptr_t);

  // Stable pointer into the pool entry; nullptr for the null string.
  const char* c_str() const noexcept;
  operator const char*() const noexcept { return c_str(); }
  bool isNull() const noexcept { return _entry == nullptr; }
  bool isEmpty() const noexcept { return length() == 0; }  // null or ""
  uint32_t length() const noexcept;
  std::string_view view() const noexcept;

  // Identity: interned texts are equal exactly when they are the same entry.
  friend bool operator==(const igStringRef& a, const igStringRef& b) noexcept { return a._entry == b._entry; }
  // Text comparison with an outside text; null equals only null.
  friend bool operator==(const igStringRef& a, const char* b) noexcept {
    const char* s = a.c_str();
    if (!s || !b) return s == b;
    return std::strcmp(s, b) == 0;
  }

 private:
  igStringPoolEntry* _entry = nullptr;
};

static_assert(sizeof(igStringRef) == sizeof(void*));

// Pool figures for memory reports.
struct igStringPoolStatistics {
  uint32_t entryCount = 0;   // distinct texts alive
  uint64_t textBytes = 0;    // bytes of those texts including terminators
  uint64_t totalBytes = 0;   // text bytes plus entry overhead
  uint64_t internCount = 0;  // intern requests since start
};

class igStringPool {
 public:
  static igStringPoolStatistics getStatistics();
  // The figure memory reports print for the pool: its total bytes.
  static uint32_t getReportedBytes();
  // Reference count of the entry holding `text` (0 when the text is not interned).
  static int32_t getRefCount(const char* text);
};

}  // namespace Core
}  // namespace Zez
