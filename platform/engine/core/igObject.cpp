#include "platform/engine/core/igObject.h"

#include <bit>
#include <set>
#include <unordered_map>
#include <utility>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igCoreReport.h"
#include "platform/engine/core/igMemoryPool.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igObject, igCore, IG_CONCRETE)

void igObject::arkRegisterInitialize() {
  igFieldBuilder<igObject> f;
  // Engine bookkeeping: listed like any field (other layers remove them by name), but never
  // persistent and never written through a meta field.
  const auto refOffset = std::bit_cast<ptrdiff_t>(&igObject::_refCount);
  const auto poolOffset = std::bit_cast<ptrdiff_t>(&igObject::_memPoolIndex);
  f.addAt<igIntMetaField>("_refCount", static_cast<uint32_t>(refOffset), sizeof(int32_t))
      .transient()
      .field()
      ->setReadOnly(true);
  f.addAt<igIntMetaField>("_memPoolIndex", static_cast<uint32_t>(poolOffset), sizeof(int32_t))
      .transient()
      .field()
      ->setReadOnly(true);
}

igObject::~igObject() = default;

void igObject::release() const {
  const int32_t remaining = _refCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (remaining > 0) return;
  igMetaObject* meta = getMeta();
  if (remaining < 0) {
    _refCount.fetch_add(1, std::memory_order_relaxed);
    igCoreWarning("release of an object that holds no reference (class %s)", meta ? meta->getName() : "unknown");
    return;
  }
  auto* self = const_cast<igObject*>(this);
  _refCount.store(kReleaseGuard, std::memory_order_relaxed);
  self->userRelease();
  if (_refCount.load(std::memory_order_acquire) != kReleaseGuard) {
    // The hook kept a reference somewhere: leaking is the only safe outcome.
    igCoreWarning("object of class %s was referenced again while being released; it is kept",
                  meta ? meta->getName() : "unknown");
    return;
  }
  if ((_coreFlags & kCreatedByMeta) && meta) {
    meta->deallocate(self);
    return;
  }
  delete self;
}

bool igObject::isOfType(const igMetaObject* meta) const {
  const igMetaObject* own = getMeta();
  return meta && own && own->isOfType(meta);
}

void igObject::userRelease() {}

void igObject::userResetFields(bool) {
  if (igMetaObject* meta = getMeta()) meta->resetFields(this);
}

void igObject::userInstantiate(bool) {}

void igObject::userCopyFrom(const igObject*, igCopyMap*) {}

igMemoryPool* igObject::getMemoryPool() const {
  igMemoryPool* pool = igGetMemoryPool(_memPoolIndex);
  return pool ? pool : igMemoryPool::getDefaultPool();
}

igSmartPointer<igObject> igObject::copyShallow() const {
  igMetaObject* meta = getMeta();
  if (!meta) return nullptr;
  auto copy = igSmartPointer<igObject>::adopt(meta->createInstanceNoProxy(getMemoryPool()));
  if (!copy) return nullptr;
  for (int32_t i = 0; i < meta->getMetaFieldCount(); ++i) meta->getIndexedMetaField(i)->copyValue(copy, this);
  copy->userCopyFrom(this, nullptr);
  return copy;
}

igSmartPointer<igObject> igObject::copyDeep() const {
  igCopyMap map;
  return igSmartPointer<igObject>(map.copyOf(this));
}

bool igObject::isAlikeDeep(const igObject* other) const {
  igAlikeMap map;
  return map.alike(this, other);
}

bool igObject::userIsAlike(const igObject*, igAlikeMap&) const { return true; }

// --- igAlikeMap -----------------------------------------------------------------------------------

struct igAlikeMap::Impl {
  std::set<std::pair<const igObject*, const igObject*>> open;
};

igAlikeMap::igAlikeMap() : _impl(new Impl) {}
igAlikeMap::~igAlikeMap() { delete _impl; }

bool igAlikeMap::alike(const igObject* a, const igObject* b) {
  if (a == b) return true;
  if (!a || !b) return false;
  igMetaObject* meta = a->getMeta();
  if (!meta || meta != b->getMeta()) return false;
  if (!_impl->open.insert({a, b}).second) return true;
  bool same = true;
  for (int32_t i = 0; same && i < meta->getMetaFieldCount(); ++i) {
    const igMetaField* field = meta->getIndexedMetaField(i);
    // The reference count and pool index are bookkeeping, not value.
    if (field->isReadOnly()) continue;
    same = field->isAlikeValue(a, b, *this);
  }
  same = same && a->userIsAlike(b, *this);
  _impl->open.erase({a, b});
  return same;
}

// --- igCopyMap ------------------------------------------------------------------------------------

struct igCopyMap::Impl {
  std::unordered_map<const igObject*, igSmartPointer<igObject>> copies;
};

igCopyMap::igCopyMap() : _impl(new Impl) {}
igCopyMap::~igCopyMap() { delete _impl; }

igObject* igCopyMap::find(const igObject* source) const {
  auto it = _impl->copies.find(source);
  return it == _impl->copies.end() ? nullptr : it->second.get();
}

void igCopyMap::add(const igObject* source, igObject* copy) { _impl->copies[source] = copy; }

igObject* igCopyMap::copyOf(const igObject* source) {
  if (!source) return nullptr;
  if (igObject* known = find(source)) return known;
  igMetaObject* meta = source->getMeta();
  if (!meta) return nullptr;
  auto copy = igSmartPointer<igObject>::adopt(meta->createInstanceNoProxy(source->getMemoryPool()));
  if (!copy) return nullptr;
  // Known before its fields are copied, so reference cycles end here.
  add(source, copy);
  for (int32_t i = 0; i < meta->getMetaFieldCount(); ++i)
    meta->getIndexedMetaField(i)->copyValueDeep(copy, source, *this);
  copy->userCopyFrom(source, this);
  return copy;
}

}  // namespace Core
}  // namespace Zez
