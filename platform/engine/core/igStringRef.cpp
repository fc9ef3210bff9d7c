#include "platform/engine/core/igStringRef.h"

#include <cstddef>
#include <cstdlib>
#include <utility>
#include <mutex>
#include <new>
#include <string_view>
#include <unordered_map>

namespace Zez {
inline namespace Core {

// The text (length bytes and a terminator) follows the header in the same block.
struct igStringPoolEntry {
  int32_t refs;
  uint32_t length;
  char* text() { return reinterpret_cast<char*>(this + 1); }
};

namespace stringRef {

struct Pool {
  std::mutex lock;
  // Keys view the entries' own text, which never moves while the entry lives.
  std::unordered_map<std::string_view, igStringPoolEntry*> entries;
  uint64_t textBytes = 0;
  uint64_t internCount = 0;
};

// Never destroyed: strings held by statics of other libraries are released after this
// library's statics would have been.
Pool& pool() {
  static Pool* p = new Pool;
  return *p;
}

constexpr size_t kEntryOverhead = sizeof(igStringPoolEntry);

igStringPoolEntry* intern(std::string_view text) {
  Pool& p = pool();
  std::lock_guard<std::mutex> guard(p.lock);
  ++p.internCount;
  auto it = p.entries.find(text);
  if (it != p.entries.end()) {
    ++it->second->refs;
    return it->second;
  }
  auto* e = static_cast<igStringPoolEntry*>(std::malloc(kEntryOverhead + text.size() + 1));
  if (!e) throw std::bad_alloc();
  e->refs = 1;
  e->length = static_cast<uint32_t>(text.size());
  if (!text.empty()) std::memcpy(e->text(), text.data(), text.size());
  e->text()[text.size()] = '\0';
  p.entries.emplace(std::string_view(e->text(), text.size()), e);
  p.textBytes += text.size() + 1;
  return e;
}

void addRef(igStringPoolEntry* e) {
  if (!e) return;
  std::lock_guard<std::mutex> guard(pool().lock);
  ++e->refs;
}

void release(igStringPoolEntry* e) {
  if (!e) return;
  Pool& p = pool();
  std::lock_guard<std::mutex> guard(p.lock);
  if (--e->refs > 0) return;
  p.entries.erase(std::string_view(e->text(), e->length));
  p.textBytes -= e->length + 1;
  std::free(e);
}

}  // namespace stringRef

igStringRef::igStringRef(const char* text) : _entry(text ? stringRef::intern(text) : nullptr) {}
igStringRef::igStringRef(std::string_view text) : _entry(stringRef::intern(text)) {}
igStringRef::igStringRef(const igStringRef& other) : _entry(other._entry) { stringRef::addRef(_entry); }
igStringRef::~igStringRef() { stringRef::release(_entry); }

igStringRef& igStringRef::operator=(const igStringRef& other) {
  // Reference the new entry before dropping the old one: assigning a text to itself keeps it.
  stringRef::addRef(other._entry);
  igStringPoolEntry* old = _entry;
  _entry = other._entry;
  stringRef::release(old);
  return *this;
}

igStringRef& igStringRef::operator=(igStringRef&& other) noexcept {
  if (this != &other) {
    igStringPoolEntry* old = _entry;
    _entry = other._entry;
    other._entry = nullptr;
    stringRef::release(old);
  }
  return *this;
}

igStringRef& igStringRef::operator=(const char* text) {
  igStringPoolEntry* fresh = text ? stringRef::intern(text) : nullptr;
  igStringPoolEntry* old = _entry;
  _entry = fresh;
  stringRef::release(old);
  return *this;
}

igStringRef& igStringRef::operator=(std::nullptr_t) {
  stringRef::release(std::exchange(_entry, nullptr));
  return *this;
}

const char* igStringRef::c_str() const noexcept { return _entry ? _entry->text() : nullptr; }
uint32_t igStringRef::length() const noexcept { return _entry ? _entry->length : 0; }
std::string_view igStringRef::view() const noexcept {
  return _entry ? std::string_view(_entry->text(), _entry->length) : std::string_view();
}

igStringPoolStatistics igStringPool::getStatistics() {
  stringRef::Pool& p = stringRef::pool();
  std::lock_guard<std::mutex> guard(p.lock);
  igStringPoolStatistics s;
  s.entryCount = static_cast<uint32_t>(p.entries.size());
  s.textBytes = p.textBytes;
  s.totalBytes = p.textBytes + p.entries.size() * stringRef::kEntryOverhead;
  s.internCount = p.internCount;
  return s;
}

uint32_t igStringPool::getReportedBytes() {
  const uint64_t total = getStatistics().totalBytes;
  return total > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(total);
}

int32_t igStringPool::getRefCount(const char* text) {
  if (!text) return 0;
  stringRef::Pool& p = stringRef::pool();
  std::lock_guard<std::mutex> guard(p.lock);
  auto it = p.entries.find(text);
  return it == p.entries.end() ? 0 : it->second->refs;
}

}  // namespace Core
}  // namespace Zez
