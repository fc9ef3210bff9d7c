#pragma once
// A replicated list of shared objects kept ascending by a key that each element holds in one of
// its meta fields (named by getKeyField), so look-ups bisect. The order is that of the list's
// storage, a keyed object list that the named subclass makes in allocListClass (its isLessThan
// decides, signed or unsigned). Packets and membership are those of qenSharedObjectList; only
// where an element goes differs: every append (append, appendUnique, appendObject, a packet's
// elements) takes the key's place, while insert and set place by index and do not re-sort.
#include <cstdint>

#include "BaseKit/text/qenKeyObjectList.h"
#include "ModelBase/collections/qenSharedObjectList.h"

namespace Zez::Qen {

template <class T, class K, class F>
class qenSortedSharedObjectList : public qenSharedObjectList<T> {
  using List = qenSharedObjectList<T>;

 public:
  using KeyedStorage = qenTKeyObjectList<T, K, F>;

  // The meta field of T that holds the key.
  virtual F* getKeyField() const = 0;

  // The identity search of the plain list stays beside the search by key below (remove by
  // element uses it).
  using List::find;
  // The index of an element whose key equals `element`'s, not necessarily `element` itself; -1
  // when there is none.
  virtual int32_t find(T* element) const {
    F* field = getKeyField();
    if (field == nullptr || element == nullptr) return -1;
    return findIndexByKey(keyOf(field, element));
  }
  // -1 (null) when no element has the key, when there is no key field or when the storage is
  // not keyed.
  virtual int32_t findIndexByKey(K key) const {
    const KeyedStorage* storage = keyedStorage();
    return storage != nullptr ? storage->findIndexByKey(getKeyField(), key) : -1;
  }
  virtual T* findByKey(K key) const {
    const int32_t pos = findIndexByKey(key);
    return pos < 0 ? nullptr : this->get(pos);
  }

  // Removes one element with that key: 0 when one was removed, 1 when there is none.
  int32_t removeByKey(K key, bool database) {
    const int32_t pos = findIndexByKey(key);
    if (pos < 0) return 1;
    this->remove(pos, database);
    return 0;
  }

  // At the key's place found by bisection: in front of an element with an equal key that the
  // search meets, not a second time when that place holds this very object, at the end for the
  // greatest key. An element of another class (its key field cannot be read), or a list without
  // a key field or keyed storage, appends at the end rather than losing the element.
  int appendInternal(qenSharedObject* object) override {
    KeyedStorage* storage = keyedStorage();
    F* field = getKeyField();
    if (storage == nullptr || field == nullptr || object == nullptr || !object->isOfType(T::getClassMeta()))
      return List::appendInternal(object);
    return storage->insertByKey(field, static_cast<T*>(object));
  }

 protected:
  static K keyOf(F* field, const T* element) { return static_cast<K>(field->get(element)); }
  KeyedStorage* keyedStorage() const { return dynamic_cast<KeyedStorage*>(this->_rValues.get()); }
};

}  // namespace Zez::Qen
