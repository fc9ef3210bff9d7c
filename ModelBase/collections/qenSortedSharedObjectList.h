#pragma once
// A replicated list of shared objects kept ascending by a key that each element holds in one of
// its meta fields (named by getKeyField), so look-ups bisect. Packets and membership are those
// of qenSharedObjectList; only where an element goes differs.
#include <cstdint>
#include <type_traits>

#include "ModelBase/collections/qenSharedObjectList.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
template <class T, class K, class F>
class qenSortedSharedObjectList : public qenSharedObjectList<T> {
  using List = qenSharedObjectList<T>;

 public:
  // The meta field of T that holds the key.
  virtual F* getKeyField() const = 0;
  virtual bool isLessThan(const K& a, const K& b) const { return a < b; }
  bool isEquivalent(const K& a, const K& b) const { return !isLessThan(a, b) && !isLessThan(b, a); }

  // Where `key` belongs: the first position whose element does not sort before it.
  int32_t findInsertIndexByKey(const K& key) const {
    int32_t lo = 0;
    int32_t hi = this->getCount();
    while (lo < hi) {
      const int32_t mid = lo + (hi - lo) / 2;
      if (isLessThan(keyAt(mid), key)) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    return lo;
  }
  int32_t findIndexByKey(const K& key) const {
    const int32_t pos = findInsertIndexByKey(key);
    return pos < this->getCount() && isEquivalent(keyAt(pos), key) ? pos : -1;
  }
  T* findByKey(const K& key) const {
    const int32_t pos = findIndexByKey(key);
    return pos < 0 ? nullptr : this->get(pos);
  }
  // Inserts at the key's place (after equivalent keys); the very same object is not inserted
  // twice. Answers the position, or -1 for null.
  int32_t insertByKey(T* element, bool quiet) {
    if (element == nullptr) return -1;
    const K key = keyOf(element);
    int32_t pos = findInsertIndexByKey(key);
    while (pos < this->getCount() && !isLessThan(key, keyAt(pos))) {
      if (this->getUntyped(pos) == element) return pos;
      ++pos;
    }
    this->insertUntyped(pos, element, quiet);
    return pos;
  }
  // Removes one element with that key: 0 when one was removed, 1 when there is none.
  int32_t removeByKey(const K& key, bool database) {
    const int32_t pos = findIndexByKey(key);
    if (pos < 0) return 1;
    this->remove(pos, database);
    return 0;
  }

 protected:
  K keyOf(const qenSharedObject* element) const {
    F* field = getKeyField();
    if (field == nullptr || element == nullptr) return K{};
    return static_cast<K>(field->get(element));
  }
  K keyAt(int32_t index) const { return keyOf(this->getUntyped(index)); }
};

}  // namespace Zez::Qen
