#include "platform/engine/core/igDataList.h"

#include <bit>
#include <cstdlib>
#include <cstring>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igDataList, igCore, IG_ABSTRACT)

void igDataList::arkRegisterInitialize() {
  igFieldBuilder<igDataList> f;
  // Storage bookkeeping, not content: never read from or written to files.
  const auto countOffset = static_cast<uint32_t>(std::bit_cast<ptrdiff_t>(&igDataList::_count));
  const auto capacityOffset = static_cast<uint32_t>(std::bit_cast<ptrdiff_t>(&igDataList::_capacity));
  f.addAt<igIntMetaField>("_count", countOffset, sizeof(int32_t)).transient().field()->setReadOnly(true);
  f.addAt<igIntMetaField>("_capacity", capacityOffset, sizeof(int32_t)).transient().field()->setReadOnly(true);
}

#define IG_DATA_LIST_IMPL_(Name)                \
  IG_IMPLEMENT_CLASS(Name, igCore, IG_CONCRETE) \
  IG_NO_FIELDS(Name)
IG_DATA_LIST_IMPL_(igIntList)
IG_DATA_LIST_IMPL_(igUnsignedIntList)
IG_DATA_LIST_IMPL_(igLongList)
IG_DATA_LIST_IMPL_(igUnsignedLongList)
IG_DATA_LIST_IMPL_(igShortList)
IG_DATA_LIST_IMPL_(igUnsignedShortList)
IG_DATA_LIST_IMPL_(igCharList)
IG_DATA_LIST_IMPL_(igUnsignedCharList)
IG_DATA_LIST_IMPL_(igFloatList)
IG_DATA_LIST_IMPL_(igDoubleList)
IG_DATA_LIST_IMPL_(igBoolList)
IG_DATA_LIST_IMPL_(igVec2fList)
IG_DATA_LIST_IMPL_(igVec3fList)
IG_DATA_LIST_IMPL_(igVec4fList)
IG_DATA_LIST_IMPL_(igMatrix44fList)
#undef IG_DATA_LIST_IMPL_

igDataList::~igDataList() { std::free(_data); }

bool igDataList::setCapacity(int32_t capacity) {
  if (capacity < 0) return false;
  if (capacity < _count) {
    destroyElements(capacity, _count);
    _count = capacity;
  }
  if (capacity == _capacity) return true;
  if (capacity == 0) {
    std::free(_data);
    _data = nullptr;
    _capacity = 0;
    return true;
  }
  // Every element kind (plain values, interned string handles, object pointers) may be moved
  // bytewise, so growing may move the block.
  void* grown = std::realloc(_data, static_cast<size_t>(capacity) * elementSize());
  if (!grown) return false;
  _data = grown;
  _capacity = capacity;
  return true;
}

bool igDataList::setCount(int32_t count) {
  if (count < 0) return false;
  if (count > _capacity && !setCapacity(count)) return false;
  if (count > _count) {
    std::memset(elementAt(_count), 0, static_cast<size_t>(count - _count) * elementSize());
  } else if (count < _count) {
    destroyElements(count, _count);
  }
  _count = count;
  return true;
}

bool igDataList::openGap(int32_t index) {
  if (_count == INT32_MAX) return false;
  if (_count == _capacity) {
    // Doubling growth, at least four elements.
    const int64_t wanted = _capacity < 4 ? 4 : static_cast<int64_t>(_capacity) * 2;
    if (!setCapacity(static_cast<int32_t>(wanted > INT32_MAX ? INT32_MAX : wanted))) return false;
  }
  std::memmove(elementAt(index + 1), elementAt(index), static_cast<size_t>(_count - index) * elementSize());
  std::memset(elementAt(index), 0, elementSize());
  ++_count;
  return true;
}

void igDataList::closeGap(int32_t index) {
  std::memmove(elementAt(index), elementAt(index + 1), static_cast<size_t>(_count - index - 1) * elementSize());
  --_count;
}

void igDataList::copyElementsFrom(const igDataList* source, igCopyMap*) {
  if (!setCount(source->_count)) return;
  if (_count) std::memcpy(_data, source->_data, static_cast<size_t>(_count) * elementSize());
}

bool igDataList::elementsAlike(const igDataList* other, igAlikeMap&) const {
  return _count == 0 || std::memcmp(_data, other->_data, static_cast<size_t>(_count) * elementSize()) == 0;
}

bool igDataList::userIsAlike(const igObject* other, igAlikeMap& map) const {
  if (!igObject::userIsAlike(other, map)) return false;
  const auto* list = static_cast<const igDataList*>(other);
  return list->_count == _count && elementsAlike(list, map);
}

void igDataList::userCopyFrom(const igObject* source, igCopyMap* map) {
  igObject::userCopyFrom(source, map);
  // Copies come from an instance of the same class, so the elements are of the same kind.
  if (!source || source == this || source->getMeta() != getMeta()) return;
  const auto* other = static_cast<const igDataList*>(source);
  removeAll();
  copyElementsFrom(other, map);
}

}  // namespace Core
}  // namespace Zez
