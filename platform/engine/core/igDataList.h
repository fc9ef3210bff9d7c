#pragma once
// Engine lists over one contiguous block: the abstract igDataList (count, capacity, element
// size, raw block access for packers), the typed number and vector lists, and the data-list
// template whose searches and sorts take a compare function, for element types without
// operators.
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/math/igMath.h"

namespace Zez {
inline namespace Core {

// Compare function of searches and sorts: two element pointers and the caller's argument;
// negative, zero or positive.
using igListCompareFn = int (*)(const void* a, const void* b, void* user);

class igDataList : public igObject {
  IG_DECLARE_CLASS(igDataList, igObject)

 public:
  static constexpr int32_t kNotFound = -1;

  int32_t getCount() const { return _count; }
  int32_t getCapacity() const { return _capacity; }
  virtual uint32_t elementSize() const = 0;
  // True when the elements are plain bytes that may be copied as a block (number, bool,
  // vector lists); false for lists holding references.
  virtual bool isRawElements() const { return true; }
  // The compound field that describes one element (the list's data field's element
  // description); null for lists of plain numbers, vectors, strings or objects.
  virtual const igCompoundMetaField* getElementDescription() const { return nullptr; }

  // Room for `capacity` elements; elements beyond it are removed. False (nothing changed)
  // for a negative capacity or when memory is refused.
  bool setCapacity(int32_t capacity);
  // `count` elements; new ones are zero, removed ones released. Grows the capacity as needed.
  bool setCount(int32_t count);
  void removeAll() { setCount(0); }
  void* getData() { return _data; }
  const void* getData() const { return _data; }

  void userCopyFrom(const igObject* source, igCopyMap* map) override;
  // The same count and alike elements (raw elements byte for byte).
  bool userIsAlike(const igObject* other, igAlikeMap& map) const override;

 protected:
  igDataList() = default;
  igDataList(const igDataList&) = delete;
  ~igDataList() override;
  // Subclasses holding references release elements [from, to) here.
  virtual void destroyElements(int32_t /*from*/, int32_t /*to*/) {}
  // Copies the elements of `source` (same element size) after this list was emptied.
  virtual void copyElementsFrom(const igDataList* source, igCopyMap* map);
  // Whether the elements equal those of `other` (same class and count); lists of references
  // override it.
  virtual bool elementsAlike(const igDataList* other, igAlikeMap& map) const;
  // Makes room for one more element at `index` (shifting the rest up); false when refused.
  bool openGap(int32_t index);
  // Removes element `index` without releasing it (shifting the rest down).
  void closeGap(int32_t index);
  char* elementAt(int32_t index) const {
    return static_cast<char*>(_data) + static_cast<size_t>(index) * elementSize();
  }

  int32_t _count = 0;     // field "_count", transient
  int32_t _capacity = 0;  // field "_capacity", transient
  void* _data = nullptr;
};

// Typed access over a block of trivially copyable T. No meta object of its own.
template <class T>
class igTDataList : public igDataList {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  using value_type = T;

  uint32_t elementSize() const override { return sizeof(T); }
  T* getData() { return static_cast<T*>(_data); }
  const T* getData() const { return static_cast<const T*>(_data); }

  // Out-of-range indexes read as T{} and write nothing.
  T get(int32_t index) const { return inRange(index) ? getData()[index] : T{}; }
  void set(int32_t index, const T& value) {
    if (inRange(index)) getData()[index] = value;
  }
  void append(const T& value) { insert(_count, value); }
  void insert(int32_t index, const T& value) {
    if (index < 0 || index > _count || !openGap(index)) return;
    getData()[index] = value;
  }
  void remove(int32_t index) {
    if (inRange(index)) closeGap(index);
  }
  int32_t find(const T& value) const requires std::equality_comparable<T> {
    for (int32_t i = 0; i < _count; ++i)
      if (getData()[i] == value) return i;
    return kNotFound;
  }
  int32_t find(const T& value, igListCompareFn compare, void* user = nullptr) const {
    for (int32_t i = 0; i < _count; ++i)
      if (compare(&getData()[i], &value, user) == 0) return i;
    return kNotFound;
  }
  // Stable sort.
  void sort(igListCompareFn compare, void* user = nullptr) {
    T* d = getData();
    for (int32_t i = 1; i < _count; ++i) {
      T v = d[i];
      int32_t j = i;
      for (; j > 0 && compare(&d[j - 1], &v, user) > 0; --j) d[j] = d[j - 1];
      d[j] = v;
    }
  }
  // On a sorted list: the index of the first element equal to `key`, or kNotFound.
  int32_t sortedFind(const T& key, igListCompareFn compare, void* user = nullptr) const {
    const int32_t i = lowerBound(key, compare, user);
    return i < _count && compare(&getData()[i], &key, user) == 0 ? i : kNotFound;
  }
  // On a sorted list: inserts after any equal elements; returns the index.
  int32_t sortedInsert(const T& value, igListCompareFn compare, void* user = nullptr) {
    int32_t lo = 0, hi = _count;
    while (lo < hi) {
      const int32_t mid = lo + (hi - lo) / 2;
      if (compare(&getData()[mid], &value, user) <= 0)
        lo = mid + 1;
      else
        hi = mid;
    }
    insert(lo, value);
    return lo;
  }

 protected:
  bool inRange(int32_t index) const { return index >= 0 && index < _count; }
  int32_t lowerBound(const T& key, igListCompareFn compare, void* user) const {
    int32_t lo = 0, hi = _count;
    while (lo < hi) {
      const int32_t mid = lo + (hi - lo) / 2;
      if (compare(&getData()[mid], &key, user) < 0)
        lo = mid + 1;
      else
        hi = mid;
    }
    return lo;
  }
};

#define IG_DATA_LIST_CLASS_(Name, T)       \
  class Name : public igTDataList<T> {     \
    IG_DECLARE_CLASS(Name, igTDataList<T>) \
  };

IG_DATA_LIST_CLASS_(igIntList, int32_t)
IG_DATA_LIST_CLASS_(igUnsignedIntList, uint32_t)
IG_DATA_LIST_CLASS_(igLongList, int64_t)
IG_DATA_LIST_CLASS_(igUnsignedLongList, uint64_t)
IG_DATA_LIST_CLASS_(igShortList, int16_t)
IG_DATA_LIST_CLASS_(igUnsignedShortList, uint16_t)
IG_DATA_LIST_CLASS_(igCharList, int8_t)
IG_DATA_LIST_CLASS_(igUnsignedCharList, uint8_t)
IG_DATA_LIST_CLASS_(igFloatList, float)
IG_DATA_LIST_CLASS_(igDoubleList, double)
IG_DATA_LIST_CLASS_(igVec2fList, igVec2f)
IG_DATA_LIST_CLASS_(igVec3fList, igVec3f)
IG_DATA_LIST_CLASS_(igVec4fList, igVec4f)
IG_DATA_LIST_CLASS_(igMatrix44fList, igMatrix44f)

// Bools are kept as bytes, so a block copied in from outside never holds an invalid bool;
// any non-zero byte reads as true.
class igBoolList : public igTDataList<uint8_t> {
  IG_DECLARE_CLASS(igBoolList, igTDataList<uint8_t>)

 public:
  bool get(int32_t index) const { return igTDataList<uint8_t>::get(index) != 0; }
  void set(int32_t index, bool value) { igTDataList<uint8_t>::set(index, value ? 1 : 0); }
  void append(bool value) { igTDataList<uint8_t>::append(value ? 1 : 0); }
  void insert(int32_t index, bool value) { igTDataList<uint8_t>::insert(index, value ? 1 : 0); }
};

}  // namespace Core
}  // namespace Zez
