#pragma once
// Base of every engine class: a counted reference (atomic, objects cross threads), the class's
// meta object, and the hooks the meta object runs on creation, reset and last release.
#include <atomic>
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igCoreFwd.h"
#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez {
inline namespace Core {

class igObject {
  IG_DECLARE_ROOT_CLASS(igObject)

 public:
  // While the release hook runs the count holds this value, so nested addRef/release pairs
  // on the dying object never reach zero again.
  static constexpr int32_t kReleaseGuard = 1 << 29;

  void addRef() const noexcept { _refCount.fetch_add(1, std::memory_order_relaxed); }
  // Drops one reference; at zero runs userRelease once and frees the object.
  void release() const;
  int32_t getRefCount() const noexcept { return _refCount.load(std::memory_order_relaxed); }

  // True for the class of `meta` and its subclasses; false for null.
  bool isOfType(const igMetaObject* meta) const;
  bool isExactly(const igMetaObject* meta) const { return meta && getMeta() == meta; }

  // Last reference gone. Overrides end by calling the base.
  virtual void userRelease();
  // Gives every field its registered default (overrides call the base).
  virtual void userResetFields(bool);
  // Runs after creation and the defaults.
  virtual void userInstantiate(bool);
  // Runs once an object archive has set every object it read (references and lists included);
  // overrides check what came from the file and call the base.
  virtual void postFileRead() {}
  // Copies list contents and other storage that is not a meta field; lists override it.
  // `map` is null for a shallow copy.
  virtual void userCopyFrom(const igObject* source, igCopyMap* map);

  int32_t getMemoryPoolIndex() const noexcept { return _memPoolIndex; }
  igMemoryPool* getMemoryPool() const;

  // New instance of the same class with every field copied; counted references and list
  // elements are shared (shallow) or copied recursively keeping shared objects shared (deep).
  igSmartPointer<igObject> copyShallow() const;
  igSmartPointer<igObject> copyDeep() const;
  // Deep equality: the same class, every writable field equal and every list alike, referenced
  // objects compared in depth the same way (two nulls are alike). What a deep copy makes is
  // alike to its source.
  bool isAlikeDeep(const igObject* other) const;
  // Compares list contents and other storage that is not a meta field (`other` is of the same
  // class); lists override it.
  virtual bool userIsAlike(const igObject* other, igAlikeMap& map) const;

 protected:
  igObject() = default;
  // A copy never copies the count or the pool accounting of its source.
  igObject(const igObject&) {}
  igObject& operator=(const igObject&) { return *this; }
  virtual ~igObject();

 private:
  friend class igMetaObject;
  static constexpr uint32_t kCreatedByMeta = 1u;

  mutable std::atomic<int32_t> _refCount{0};  // field "_refCount", transient, read-only
  int32_t _memPoolIndex = -1;                 // field "_memPoolIndex", transient, read-only
  uint32_t _coreFlags = 0;
};

// Old object -> its copy, so a deep copy keeps objects shared that were shared.
class igCopyMap {
 public:
  igCopyMap();
  ~igCopyMap();
  igCopyMap(const igCopyMap&) = delete;
  igCopyMap& operator=(const igCopyMap&) = delete;

  igObject* find(const igObject* source) const;
  void add(const igObject* source, igObject* copy);
  // The copy of `source` (made on first request); null for null.
  igObject* copyOf(const igObject* source);

 private:
  struct Impl;
  Impl* _impl;
};

// Pairs of objects under deep comparison: a pair met again while it is being compared counts as
// alike, so reference cycles end.
class igAlikeMap {
 public:
  igAlikeMap();
  ~igAlikeMap();
  igAlikeMap(const igAlikeMap&) = delete;
  igAlikeMap& operator=(const igAlikeMap&) = delete;

  // Whether `a` and `b` are alike in depth; two nulls are, one null is not.
  bool alike(const igObject* a, const igObject* b);

 private:
  struct Impl;
  Impl* _impl;
};

}  // namespace Core
}  // namespace Zez
