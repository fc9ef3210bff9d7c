#include "platform/engine/core/igStringRefList.h"

#include <cstring>
#include <new>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igStringRefList, igCore, IG_CONCRETE)
IG_NO_FIELDS(igStringRefList)

namespace stringRefList {
const igStringRef& nullRef() {
  static const igStringRef* none = new igStringRef();
  return *none;
}
}  // namespace stringRefList

// Elements are zero bytes when they appear (a null igStringRef is a null pointer), so only
// their release needs work.
igStringRefList::~igStringRefList() { destroyElements(0, _count); }

void igStringRefList::destroyElements(int32_t from, int32_t to) {
  for (int32_t i = from; i < to; ++i) refs()[i] = nullptr;
}

const char* igStringRefList::get(int32_t index) const { return getRef(index).c_str(); }

const igStringRef& igStringRefList::getRef(int32_t index) const {
  return index >= 0 && index < _count ? refs()[index] : stringRefList::nullRef();
}

void igStringRefList::set(int32_t index, const char* text) {
  if (index >= 0 && index < _count) refs()[index] = text;
}

void igStringRefList::insert(int32_t index, const igStringRef& text) {
  if (index < 0 || index > _count) return;
  igStringRef copy(text);  // `text` may live in this list's block, which may move
  if (!openGap(index)) return;
  refs()[index] = std::move(copy);
}

void igStringRefList::remove(int32_t index) {
  if (index < 0 || index >= _count) return;
  refs()[index] = nullptr;
  closeGap(index);
}

int32_t igStringRefList::find(const char* text) const {
  const igStringRef key(text);
  for (int32_t i = 0; i < _count; ++i)
    if (refs()[i] == key) return i;
  return kNotFound;
}

void igStringRefList::copyElementsFrom(const igDataList* source, igCopyMap*) {
  const auto* other = static_cast<const igStringRefList*>(source);
  if (!setCount(other->_count)) return;
  for (int32_t i = 0; i < _count; ++i) refs()[i] = other->refs()[i];
}

bool igStringRefList::elementsAlike(const igDataList* other, igAlikeMap&) const {
  const auto* list = static_cast<const igStringRefList*>(other);
  for (int32_t i = 0; i < _count; ++i) {
    const char* left = refs()[i].c_str();
    const char* right = list->refs()[i].c_str();
    if (std::strcmp(left ? left : "", right ? right : "") != 0) return false;
  }
  return true;
}

}  // namespace Core
}  // namespace Zez
