#pragma once
// A sorted index from names to caller-owned data, filled in one batch and then searched by
// exact name or by prefix. Names are not copied: the caller keeps them alive.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

struct NameIndexEntry {
  const char* name;  // already past any ignored prefix
  const void* data;
  uint32_t size;
};

class qenIndexByName : public igTDataList<NameIndexEntry> {
  IG_DECLARE_CLASS(qenIndexByName, igTDataList<NameIndexEntry>)

 public:
  IG_FIELD(igSmartPointer<igStringRefList>, ignoredPrefixes);
  IG_FIELD(igSmartPointer<igIntList>, ignoredPrefixLengths);

  void addIgnoredPrefix(const char* prefix);

  // Room for n more entries.
  void startBatch(unsigned int n);
  // Appends without sorting; entries are found reliably only after endBatch.
  void batchEntry(const char* name, const void* data, unsigned int size);
  // Sorts by name in byte order.
  void endBatch();

  bool findEntry(const char* name, const void** data, unsigned int* size) const;
  bool findFirstPrefixMatch(const char* prefix, int* first, int* count) const;
  const char* getName(int i) const { return inRange(i) ? getData()[i].name : nullptr; }

 protected:
  const char* skipIgnored(const char* name) const;

 private:
  int32_t lowerBoundByName(const char* name) const;
};

}  // namespace Zez::Qen
