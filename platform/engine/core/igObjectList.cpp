#include "platform/engine/core/igObjectList.h"

#include <utility>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igObjectList, igCore, IG_CONCRETE)
IG_NO_FIELDS(igObjectList)
IG_IMPLEMENT_CLASS(igMetaObjectList, igCore, IG_CONCRETE | IG_ELEMENT(igMetaObject))
IG_NO_FIELDS(igMetaObjectList)
IG_IMPLEMENT_CLASS(igMetaFieldList, igCore, IG_CONCRETE | IG_ELEMENT(igMetaField))
IG_NO_FIELDS(igMetaFieldList)

igObjectList::~igObjectList() { destroyElements(0, _count); }

void igObjectList::destroyElements(int32_t from, int32_t to) {
  for (int32_t i = from; i < to; ++i) {
    if (igObject* o = std::exchange(slots()[i], nullptr)) o->release();
  }
}

igMetaObject* igObjectList::getElementType() const {
  igMetaObject* meta = getMeta();
  return meta ? meta->getElementType() : nullptr;
}

void igObjectList::set(int32_t index, igObject* object) {
  if (!inRange(index)) return;
  if (object) object->addRef();
  igObject* old = std::exchange(slots()[index], object);
  if (old) old->release();
}

void igObjectList::insert(int32_t index, igObject* object) {
  if (index < 0 || index > _count || !openGap(index)) return;
  if (object) object->addRef();
  slots()[index] = object;
}

void igObjectList::remove(int32_t index) {
  if (!inRange(index)) return;
  igObject* old = slots()[index];
  closeGap(index);
  // Released after the list is consistent again, since the release may reach this list.
  if (old) old->release();
}

bool igObjectList::removeByValue(const igObject* object) {
  const int32_t i = find(object);
  if (i == kNotFound) return false;
  remove(i);
  return true;
}

int32_t igObjectList::find(const igObject* object) const {
  for (int32_t i = 0; i < _count; ++i)
    if (slots()[i] == object) return i;
  return kNotFound;
}

bool igObjectList::appendUnique(igObject* object) {
  if (find(object) != kNotFound) return false;
  append(object);
  return true;
}

bool igObjectList::appendUnique(igObject* object, igListCompareFn compare, void* user) {
  if (!compare) return appendUnique(object);
  for (int32_t i = 0; i < _count; ++i)
    if (compare(&slots()[i], &object, user) == 0) return false;
  append(object);
  return true;
}

int32_t igObjectList::sortedAdd(igObject* object, igListCompareFn compare, void* user) {
  int32_t lo = 0, hi = _count;
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (compare(&slots()[mid], &object, user) <= 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  insert(lo, object);
  return lo;
}

int32_t igObjectList::sortedFind(const igObject* object, igListCompareFn compare, void* user) const {
  int32_t lo = 0, hi = _count;
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (compare(&slots()[mid], &object, user) < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo < _count && compare(&slots()[lo], &object, user) == 0 ? lo : kNotFound;
}

void igObjectList::bubbleSort(igListCompareFn compare, void* user) {
  igObject** s = slots();
  for (int32_t end = _count - 1; end > 0; --end) {
    bool swapped = false;
    for (int32_t i = 0; i < end; ++i) {
      if (compare(&s[i], &s[i + 1], user) > 0) {
        std::swap(s[i], s[i + 1]);
        swapped = true;
      }
    }
    if (!swapped) break;
  }
}

void igObjectList::concatenate(const igObjectList* other) {
  if (!other) return;
  // Appending a list to itself copies its elements as they were.
  const int32_t n = other->_count;
  for (int32_t i = 0; i < n; ++i) append(other->slots()[i]);
}

void igObjectList::copyElementsFrom(const igDataList* source, igCopyMap* map) {
  const auto* other = static_cast<const igObjectList*>(source);
  for (int32_t i = 0; i < other->_count; ++i) {
    igObject* element = other->slots()[i];
    append(map ? map->copyOf(element) : element);
  }
}

bool igObjectList::elementsAlike(const igDataList* other, igAlikeMap& map) const {
  const auto* list = static_cast<const igObjectList*>(other);
  for (int32_t i = 0; i < _count; ++i)
    if (!map.alike(slots()[i], list->slots()[i])) return false;
  return true;
}

}  // namespace Core
}  // namespace Zez
