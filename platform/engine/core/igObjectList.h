#pragma once
// Lists of engine objects. Each element holds one reference: adding takes one, removing
// releases it. The declared element class comes from the list class's meta object.
#include <cstdint>

#include "platform/engine/core/igDataList.h"

namespace Zez {
inline namespace Core {

class igObjectList : public igDataList {
  IG_DECLARE_CLASS(igObjectList, igDataList)

 public:
  ~igObjectList() override;
  uint32_t elementSize() const override { return sizeof(igObject*); }
  bool isRawElements() const override { return false; }

  // Declared element class, null for any object.
  igMetaObject* getElementType() const;

  // Out-of-range indexes read as null and change nothing.
  igObject* get(int32_t index) const { return inRange(index) ? slots()[index] : nullptr; }
  void set(int32_t index, igObject* object);
  void append(igObject* object) { insert(_count, object); }
  void insert(int32_t index, igObject* object);
  void remove(int32_t index);
  void removeFirst() { remove(0); }
  // Removes the first slot holding that pointer; false when there is none.
  bool removeByValue(const igObject* object);
  // First index holding that very pointer, or kNotFound.
  int32_t find(const igObject* object) const;
  // Appends unless the pointer is already held; true when appended.
  bool appendUnique(igObject* object);
  // Appends unless `compare` finds an equal element; true when appended.
  bool appendUnique(igObject* object, igListCompareFn compare, void* user = nullptr);
  // On a list sorted by `compare`: inserts after any equal elements and returns the index.
  // The compare function receives pointers to two element slots (igObject* const*).
  int32_t sortedAdd(igObject* object, igListCompareFn compare, void* user = nullptr);
  // On a sorted list: the index of an element equal to `object`, or kNotFound.
  int32_t sortedFind(const igObject* object, igListCompareFn compare, void* user = nullptr) const;
  void bubbleSort(igListCompareFn compare, void* user = nullptr);
  // Appends every element of `other` in order, each with a new reference.
  void concatenate(const igObjectList* other);

 protected:
  bool inRange(int32_t index) const { return index >= 0 && index < _count; }
  igObject** slots() const { return static_cast<igObject**>(_data); }
  void destroyElements(int32_t from, int32_t to) override;
  void copyElementsFrom(const igDataList* source, igCopyMap* map) override;
  bool elementsAlike(const igDataList* other, igAlikeMap& map) const override;
};

// Typed access to an object list of T. No meta object of its own: a class derived from it
// registers with igObjectList (or its nearest registered ancestor) as its parent.
template <class T>
class igTObjectList : public igObjectList {
 public:
  T* get(int32_t index) const { return static_cast<T*>(igObjectList::get(index)); }
  void set(int32_t index, T* object) { igObjectList::set(index, object); }
  void append(T* object) { igObjectList::append(object); }
  void insert(int32_t index, T* object) { igObjectList::insert(index, object); }
  bool appendUnique(T* object) { return igObjectList::appendUnique(object); }
  bool appendUnique(T* object, igListCompareFn compare, void* user = nullptr) {
    return igObjectList::appendUnique(object, compare, user);
  }
  int32_t sortedAdd(T* object, igListCompareFn compare, void* user = nullptr) {
    return igObjectList::sortedAdd(object, compare, user);
  }
};

class igMetaObjectList : public igTObjectList<igMetaObject> {
  IG_DECLARE_CLASS(igMetaObjectList, igTObjectList<igMetaObject>)
};

// Meta fields (include igMetaField.h to read the elements); entries may be null.
class igMetaFieldList : public igTObjectList<igMetaField> {
  IG_DECLARE_CLASS(igMetaFieldList, igTObjectList<igMetaField>)
};

}  // namespace Core
}  // namespace Zez
