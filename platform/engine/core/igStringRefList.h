#pragma once
// A list of interned strings; each element holds one reference on its pool entry.
#include <cstdint>

#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez {
inline namespace Core {

class igStringRefList : public igDataList {
  IG_DECLARE_CLASS(igStringRefList, igDataList)

 public:
  ~igStringRefList() override;
  uint32_t elementSize() const override { return sizeof(igStringRef); }
  bool isRawElements() const override { return false; }

  // Out-of-range indexes read as null.
  const char* get(int32_t index) const;
  const igStringRef& getRef(int32_t index) const;
  void set(int32_t index, const char* text);
  void append(const char* text) { insert(_count, text); }
  void append(const igStringRef& text) { insert(_count, text); }
  void insert(int32_t index, const char* text) { insert(index, igStringRef(text)); }
  void insert(int32_t index, const igStringRef& text);
  void remove(int32_t index);
  // The first element holding the same interned text, or kNotFound.
  int32_t find(const char* text) const;

 protected:
  void destroyElements(int32_t from, int32_t to) override;
  void copyElementsFrom(const igDataList* source, igCopyMap* map) override;
  bool elementsAlike(const igDataList* other, igAlikeMap& map) const override;

 private:
  igStringRef* refs() const { return static_cast<igStringRef*>(_data); }
};

}  // namespace Core
}  // namespace Zez
