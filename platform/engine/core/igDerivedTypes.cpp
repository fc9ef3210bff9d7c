#include "platform/engine/core/igDerivedTypes.h"

#include <algorithm>

#include "platform/engine/core/igMetaObject.h"

namespace Zez {
inline namespace Core {

std::vector<igMetaObject*> getDerivedTypes(const igMetaObject* meta) {
  std::vector<igMetaObject*> out;
  if (meta == nullptr) return out;
  std::vector<const igMetaObject*> pending{meta};
  while (!pending.empty()) {
    const igMetaObject* m = pending.back();
    pending.pop_back();
    for (int32_t i = 0; i < m->getSubclassCount(); ++i) {
      igMetaObject* sub = m->getSubclass(i);
      if (sub == nullptr) continue;
      out.push_back(sub);
      pending.push_back(sub);
    }
  }
  std::sort(out.begin(), out.end(),
            [](const igMetaObject* a, const igMetaObject* b) { return a->getTypeIndex() < b->getTypeIndex(); });
  return out;
}

int32_t getDerivedTypeCount(const igMetaObject* meta) { return static_cast<int32_t>(getDerivedTypes(meta).size()); }

igMetaObject* getDerivedType(const igMetaObject* meta, int32_t index) {
  const std::vector<igMetaObject*> all = getDerivedTypes(meta);
  return index >= 0 && static_cast<size_t>(index) < all.size() ? all[static_cast<size_t>(index)] : nullptr;
}

}  // namespace Core
}  // namespace Zez
