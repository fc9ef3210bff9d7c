#pragma once
// Object lists kept sorted by a key that each element holds in one of its meta fields, so they
// can be searched by bisection: a general keyed list, its string-keyed form ignoring case, and
// the named form keyed by the engine object name.
#include <cstdint>
#include <type_traits>

#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

template <class T, class K, class F>
class qenTKeyObjectList : public igTObjectList<T> {
  using List = igTObjectList<T>;

 public:
  // Orders two keys; by default as unsigned numbers (pointers by address).
  virtual bool isLessThan(const K& a, const K& b) const {
    if constexpr (std::is_pointer_v<K>) {
      return reinterpret_cast<uintptr_t>(a) < reinterpret_cast<uintptr_t>(b);
    } else if constexpr (std::is_enum_v<K>) {
      using U = std::make_unsigned_t<std::underlying_type_t<K>>;
      return static_cast<U>(a) < static_cast<U>(b);
    } else if constexpr (std::is_integral_v<K>) {
      using U = std::make_unsigned_t<K>;
      return static_cast<U>(a) < static_cast<U>(b);
    } else {
      return a < b;
    }
  }
  bool isEquivalent(const K& a, const K& b) const { return !isLessThan(a, b) && !isLessThan(b, a); }

  T* get(int32_t index) const { return List::get(index); }

  // Inserts in key order and returns the position; -1 without a field.
  int32_t insertByKey(F* field, T* element) {
    if (field == nullptr || element == nullptr) return -1;
    const int32_t pos = findInsertIndexByKey(field, keyOf(field, element));
    if (pos >= this->getCount()) {
      List::append(element);
    } else if (get(pos) != element) {
      List::insert(pos, element);
    }
    return pos;
  }

  int32_t findIndexByKey(F* field, K key) const {
    if (field == nullptr) return -1;
    const int32_t pos = findInsertIndexByKey(field, key);
    if (pos < this->getCount() && isEquivalent(keyOf(field, get(pos)), key)) return pos;
    return -1;
  }

  T* findByKey(F* field, K key) const {
    const int32_t pos = findIndexByKey(field, key);
    return pos < 0 ? nullptr : get(pos);
  }

  // Removes only the element whose key is the very same value (for texts, the same interned
  // pointer): 0 when one was removed, 1 otherwise.
  int32_t removeByKey(F* field, K key) {
    const int32_t pos = findIndexByKey(field, key);
    if (pos < 0 || !(keyOf(field, get(pos)) == key)) return 1;
    List::remove(pos);
    return 0;
  }

  // Unsorted appends: they may break the order the searches rely on.
  void append(T* element) { List::append(element); }
  void appendUnsorted(T* element) { List::append(element); }
  void append(int n, T* const* elements) {
    for (int i = 0; i < n; ++i) List::append(elements[i]);
  }
  bool appendUnique(T* element) { return List::appendUnique(element); }
  bool appendUniqueUnsorted(T* element) { return List::appendUnique(element); }
  bool appendUnique(T* element, igListCompareFn compare) { return List::appendUnique(element, compare); }

 protected:
  static K keyOf(F* field, const T* element) { return static_cast<K>(field->get(element)); }

  // Where the key belongs: bisection that stops at the first equivalent element it meets.
  int32_t findInsertIndexByKey(F* field, const K& key) const {
    if (field == nullptr) return -1;
    const int32_t n = this->getCount();
    if (n == 0) return 0;
    int32_t lo = 0;
    int32_t hi = n - 1;
    while (lo < hi) {
      const int32_t mid = (lo + hi) / 2;
      const K atMid = keyOf(field, get(mid));
      if (isLessThan(atMid, key)) {
        lo = mid + 1;
      } else if (isLessThan(key, atMid)) {
        hi = mid - 1;
      } else {
        return mid;
      }
    }
    return lo + (isLessThan(keyOf(field, get(lo)), key) ? 1 : 0);
  }
};

template <class T>
class qenTStringKeyObjectList : public qenTKeyObjectList<T, const char*, igStringMetaField> {
 public:
  bool isLessThan(const char* const& a, const char* const& b) const override {
    return qplat::_stricmp(a ? a : "", b ? b : "") < 0;
  }
};

template <class T>
class qenTNamedObjectList : public qenTStringKeyObjectList<T> {
  using Keyed = qenTStringKeyObjectList<T>;

 public:
  int32_t insertByName(T* element) { return Keyed::insertByKey(nameField(), element); }
  int32_t append(T* element) { return insertByName(element); }
  T* findByName(const char* name) const { return Keyed::findByKey(nameField(), name); }
  int32_t findIndexByName(const char* name) const { return Keyed::findIndexByKey(nameField(), name); }
  int32_t removeByName(const char* name) { return Keyed::removeByKey(nameField(), name); }
  void appendUnsortedList(const qenTNamedObjectList* other) {
    if (other == nullptr) return;
    for (int32_t i = 0; i < other->getCount(); ++i) insertByName(other->get(i));
  }

 private:
  static igStringMetaField* nameField() {
    igNamedObject::getClassTypeSafe();
    return igNamedObject::getk_name();
  }
};

}  // namespace Zez::Qen
