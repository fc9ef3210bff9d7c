#pragma once
// The meta object of an engine class: name, parent and subclasses, flags, field list, instance
// counts and the factory. One per class, created lazily by the class's accessors, registered on
// first real use, never destroyed.
#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez {
inline namespace Core {

class igMetaObject : public igObject {
  IG_DECLARE_CLASS(igMetaObject, igObject)

 public:
  using ProxyFn = igMetaObject* (*)();

  // --- identity and the class tree ---------------------------------------------------------
  const char* getName() const { return _name; }
  igMetaObject* getParent() const { return _parent; }
  // This class or one of its ancestors is `base`.
  bool isOfType(const igMetaObject* base) const;
  int32_t getSubclassCount() const { return static_cast<int32_t>(_subclasses.size()); }
  igMetaObject* getSubclass(int32_t i) const;
  uint32_t getInstanceSize() const { return _instanceSize; }
  // Position in the list of registered classes (-1 before registration).
  int32_t getTypeIndex() const { return _typeIndex; }

  static int32_t getMetaObjectCount();
  static igMetaObject* getMetaObjectByIndex(int32_t index);
  // Registered class by exact name, or null.
  static igMetaObject* findByName(const char* name);

  // --- state ----------------------------------------------------------------------------------
  bool isRegistered() const { return _registered; }
  bool isAbstract() const { return _abstract; }
  bool getPersistable() const { return _persistable; }
  void setPersistable(bool value) { _persistable = value; }
  int32_t getIndexSlot() const { return _indexSlot; }
  void setIndexSlot(int32_t value) { _indexSlot = value; }
  // Creation through this meta object makes an instance of the class the function returns.
  ProxyFn getAbstractProxy() const { return _abstractProxy; }
  void setAbstractProxy(ProxyFn fn) { _abstractProxy = fn; }
  // The class a library's substitute stands for: the class whose abstract proxy makes this
  // one. Whatever names the class to a peer names that class instead. Null for other classes.
  igMetaObject* getStandsFor() const { return _standsFor; }
  void setStandsFor(igMetaObject* shared) { _standsFor = shared; }
  // Declared element class of an object list; null means any object.
  igMetaObject* getElementType() const;
  void setElementType(igMetaObject* meta) { _elementType = meta; }
  igMemoryPool* getMemoryPool() const { return _memoryPool; }
  void setMemoryPool(igMemoryPool* pool) { _memoryPool = pool; }
  // Live instances of exactly this class, and including every subclass.
  int64_t getInstanceCount() const { return _instanceCount.load(std::memory_order_relaxed); }
  int64_t getDerivedInstanceCount() const;
  void setUserRegister(void (*fn)()) { _userRegister = fn; }
  void setClassDestructor(void (*fn)()) { _classDestructor = fn; }

  // --- fields -------------------------------------------------------------------------------
  // Inherited fields first, root class first, then each class's own in declaration order.
  int32_t getMetaFieldCount() const { return static_cast<int32_t>(_fields.size()); }
  igMetaField* getIndexedMetaField(int32_t index) const;
  // By name; where a class reuses an ancestor's field name, its own field.
  igMetaField* getMetaField(const char* name) const;        // exact
  igMetaField* getMetaFieldNoCase(const char* name) const;  // ASCII case-insensitive
  int32_t getMetaFieldIndex(const igMetaField* field) const;
  int32_t getInheritedFieldCount() const { return _inheritedFieldCount; }

  // --- instances ------------------------------------------------------------------------------
  // A new instance with count 1 owned by the caller, its fields at their defaults. Follows the
  // abstract proxy; null when the class is abstract or cannot be built.
  igObject* createInstance(igMemoryPool* pool = nullptr);
  igObject* createInstanceNoProxy(igMemoryPool* pool = nullptr);
  // Every field with a default gets it, in field order; construct-with-owner references that
  // hold nothing get a new instance of their declared class.
  void resetFields(igObject* object) const;
  // Frees an instance whose last reference is gone.
  void deallocate(igObject* object);

  // --- registration ---------------------------------------------------------------------------
  // The class's lazy accessor: an unregistered meta object that knows its name and how to
  // register its class.
  static igMetaObject* createLazy(const char* name, void (*arkRegister)());
  // The engine's full registration of one class; idempotent.
  static void registerClass(const igClassRecord& record);
  // Body of the classes' _instantiateFromPool: registers if needed, creates, checks the type.
  static igObject* instantiateAs(igMetaObject* meta, igMemoryPool* pool);
  // Runs every class destructor hook once (engine shutdown).
  static void runClassDestructors();

  // Field list editing for the builder.
  void appendMetaField(igMetaField* field);
  void replaceMetaField(int32_t index, igMetaField* field);

 private:
  void registerNow(const igClassRecord& record);
  void checkDeclaredFields(const char* const* declared) const;

  const char* _name = nullptr;  // points at the record's literal or an interned copy
  igMetaObject* _parent = nullptr;
  std::vector<igMetaObject*> _subclasses;
  std::vector<igMetaField*> _fields;  // each holds one reference
  uint32_t _instanceSize = 0;
  int32_t _typeIndex = -1;
  int32_t _indexSlot = -1;
  int32_t _inheritedFieldCount = 0;
  bool _registered = false;
  bool _registering = false;
  bool _abstract = false;
  bool _persistable = true;
  igFactoryFn _factory = nullptr;
  void (*_arkRegister)() = nullptr;
  ProxyFn _abstractProxy = nullptr;
  igMetaObject* _standsFor = nullptr;
  igMetaGetterFn _elementTypeFn = nullptr;
  igMetaObject* _elementType = nullptr;
  igMemoryPool* _memoryPool = nullptr;
  void (*_userRegister)() = nullptr;
  void (*_classDestructor)() = nullptr;
  std::atomic<int64_t> _instanceCount{0};
};

// --- record of a class (used by IG_IMPLEMENT_CLASS) ----------------------------------------------
template <class Self>
igClassRecord igClassAccess::makeRecord(const char* name, igClassFlags flags, const igRegisterFn* deps) {
  igClassRecord r;
  r.name = name;
  r.metaSlot = &Self::_Meta;
  r.registerFunction = &Self::arkRegister;
  using MetaBase = typename Self::MetaBase;
  if constexpr (!std::is_void_v<MetaBase>) {
    r.baseRegisterInternal = &MetaBase::arkRegisterInternal;
    r.baseGetClassMeta = &MetaBase::getClassMeta;
  }
  r.getClassMetaSafe = &Self::getClassMetaSafe;
  r.instanceSize = static_cast<uint32_t>(sizeof(Self));
  if constexpr (!std::is_abstract_v<Self>) {
    r.factory = []() -> igObject* { return new Self(); };
  }
  r.declareFields = &Self::arkRegisterInitialize;
  r.declaredFields = declaredFieldNames<Self>();
  r.dependencies = deps;
  r.flags = flags;
  // Fields are addressed from the igObject pointer: refuse classes where the base moves. The
  // probe address is never dereferenced; the cast only adds the base's offset.
  constexpr uintptr_t kProbe = alignof(Self) * 4096;
  Self* self = reinterpret_cast<Self*>(kProbe);
  r.objectBaseOffset = static_cast<intptr_t>(reinterpret_cast<uintptr_t>(static_cast<igObject*>(self)) - kProbe);
  return r;
}

}  // namespace Core
}  // namespace Zez
