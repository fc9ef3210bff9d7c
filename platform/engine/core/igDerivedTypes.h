#pragma once
// The classes below a class at any depth. A meta object lists its direct subclasses only;
// code that must reach every kind of a family (a base's concrete classes, however deep) walks
// the tree through these.
#include <cstdint>
#include <vector>

namespace Zez {
inline namespace Core {

class igMetaObject;

// Every registered class derived from `meta` at any depth (not `meta` itself), in registration
// order; empty for null.
std::vector<igMetaObject*> getDerivedTypes(const igMetaObject* meta);
int32_t getDerivedTypeCount(const igMetaObject* meta);
// Null outside 0..count-1.
igMetaObject* getDerivedType(const igMetaObject* meta, int32_t index);

}  // namespace Core
}  // namespace Zez
