#include "BaseKit/text/qenIndexByName.h"

#include <algorithm>
#include <cstring>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenIndexByName, BaseKit, IG_CONCRETE | IG_NOT_PERSISTABLE)

void qenIndexByName::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(ignoredPrefixes).construct();
  IG_F(ignoredPrefixLengths).construct();
}

void qenIndexByName::addIgnoredPrefix(const char* prefix) {
  if (!prefix) return;
  _ignoredPrefixes->append(prefix);
  _ignoredPrefixLengths->append(static_cast<int32_t>(std::strlen(prefix)));
}

const char* qenIndexByName::skipIgnored(const char* name) const {
  if (!name) return name;
  for (int32_t i = 0; i < _ignoredPrefixes->getCount(); ++i) {
    const int32_t length = _ignoredPrefixLengths->get(i);
    if (std::strncmp(name, _ignoredPrefixes->get(i), static_cast<size_t>(length)) == 0) return name + length;
  }
  return name;
}

void qenIndexByName::startBatch(unsigned int n) {
  if (n == 0) return;
  setCapacity(_count + static_cast<int32_t>(n));
}

void qenIndexByName::batchEntry(const char* name, const void* data, unsigned int size) {
  if (!name) return;
  append({skipIgnored(name), data, size});
}

void qenIndexByName::endBatch() {
  NameIndexEntry* entries = getData();
  if (!entries) return;
  std::stable_sort(entries, entries + _count,
                   [](const NameIndexEntry& a, const NameIndexEntry& b) { return std::strcmp(a.name, b.name) < 0; });
}

int32_t qenIndexByName::lowerBoundByName(const char* name) const {
  const NameIndexEntry* entries = getData();
  int32_t lo = 0, hi = _count;
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (std::strcmp(entries[mid].name, name) < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo;
}

bool qenIndexByName::findEntry(const char* name, const void** data, unsigned int* size) const {
  if (!name || _count == 0) return false;
  name = skipIgnored(name);
  const int32_t i = lowerBoundByName(name);
  if (i >= _count || std::strcmp(getData()[i].name, name) != 0) return false;
  if (data) *data = getData()[i].data;
  if (size) *size = getData()[i].size;
  return true;
}

bool qenIndexByName::findFirstPrefixMatch(const char* prefix, int* first, int* count) const {
  if (!prefix || _count == 0) return false;
  prefix = skipIgnored(prefix);
  const size_t length = std::strlen(prefix);
  const int32_t start = lowerBoundByName(prefix);
  int32_t end = start;
  while (end < _count && std::strncmp(getData()[end].name, prefix, length) == 0) ++end;
  if (end == start) return false;
  if (first) *first = start;
  if (count) *count = end - start;
  return true;
}

}  // namespace Zez::Qen
