#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igRegistrationObserver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igCoreReport.h"
#include "platform/engine/core/igMemoryPool.h"
#include "platform/os/Crt.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igMetaObject, igCore, IG_CONCRETE)
IG_NO_FIELDS(igMetaObject)

namespace metaObject {

igRegistrationObserver g_registrationObserver = nullptr;
// Class registrations running (under the class table's lock).
int32_t g_registrationDepth = 0;

struct ClassTable {
  // Recursive: registering a class registers its base and dependencies on the same thread.
  std::recursive_mutex lock;
  std::vector<igMetaObject*> classes;
  std::unordered_map<std::string_view, igMetaObject*> byName;
  bool bootstrapped = false;
};

// Never destroyed: meta objects outlive every library's statics.
ClassTable& table() {
  static ClassTable* t = new ClassTable;
  return *t;
}

}  // namespace metaObject

igMetaObject* igMetaObject::getSubclass(int32_t i) const {
  return i >= 0 && i < getSubclassCount() ? _subclasses[static_cast<size_t>(i)] : nullptr;
}

bool igMetaObject::isOfType(const igMetaObject* base) const {
  if (!base) return false;
  for (const igMetaObject* m = this; m; m = m->_parent)
    if (m == base) return true;
  return false;
}

int32_t igMetaObject::getMetaObjectCount() {
  metaObject::ClassTable& t = metaObject::table();
  std::lock_guard<std::recursive_mutex> guard(t.lock);
  return static_cast<int32_t>(t.classes.size());
}

igMetaObject* igMetaObject::getMetaObjectByIndex(int32_t index) {
  metaObject::ClassTable& t = metaObject::table();
  std::lock_guard<std::recursive_mutex> guard(t.lock);
  return index >= 0 && static_cast<size_t>(index) < t.classes.size() ? t.classes[static_cast<size_t>(index)] : nullptr;
}

igMetaObject* igMetaObject::findByName(const char* name) {
  if (!name) return nullptr;
  metaObject::ClassTable& t = metaObject::table();
  std::lock_guard<std::recursive_mutex> guard(t.lock);
  auto it = t.byName.find(name);
  return it == t.byName.end() ? nullptr : it->second;
}

igMetaObject* igMetaObject::getElementType() const {
  if (!_elementType && _elementTypeFn) const_cast<igMetaObject*>(this)->_elementType = _elementTypeFn();
  return _elementType;
}

int64_t igMetaObject::getDerivedInstanceCount() const {
  int64_t total = getInstanceCount();
  for (const igMetaObject* sub : _subclasses) total += sub->getDerivedInstanceCount();
  return total;
}

igMetaField* igMetaObject::getIndexedMetaField(int32_t index) const {
  return index >= 0 && index < getMetaFieldCount() ? _fields[static_cast<size_t>(index)] : nullptr;
}

// Searched from the last field: a class that reuses an ancestor's field name is found by it.
igMetaField* igMetaObject::getMetaField(const char* name) const {
  if (!name) return nullptr;
  for (auto it = _fields.rbegin(); it != _fields.rend(); ++it)
    if (std::strcmp((*it)->getName(), name) == 0) return *it;
  return nullptr;
}

igMetaField* igMetaObject::getMetaFieldNoCase(const char* name) const {
  if (!name) return nullptr;
  for (auto it = _fields.rbegin(); it != _fields.rend(); ++it)
    if (qplat::_stricmp((*it)->getName(), name) == 0) return *it;
  return nullptr;
}

int32_t igMetaObject::getMetaFieldIndex(const igMetaField* field) const {
  if (!field) return -1;
  for (size_t i = 0; i < _fields.size(); ++i)
    if (_fields[i] == field) return static_cast<int32_t>(i);
  return -1;
}

void igMetaObject::appendMetaField(igMetaField* field) {
  if (!field) return;
  field->addRef();
  _fields.push_back(field);
}

void igMetaObject::replaceMetaField(int32_t index, igMetaField* field) {
  if (!field || index < 0 || index >= getMetaFieldCount()) return;
  field->addRef();
  igMetaField* old = _fields[static_cast<size_t>(index)];
  _fields[static_cast<size_t>(index)] = field;
  old->release();
}

// --- instances --------------------------------------------------------------------------------------

igObject* igMetaObject::createInstance(igMemoryPool* pool) {
  igMetaObject* target = this;
  if (_abstractProxy) {
    if (igMetaObject* proxy = _abstractProxy()) target = proxy;
  }
  return target->createInstanceNoProxy(pool);
}

igObject* igMetaObject::createInstanceNoProxy(igMemoryPool* pool) {
  if (!_registered && _arkRegister) _arkRegister();
  if (!_registered || _abstract || !_factory) return nullptr;
  if (!pool) pool = _memoryPool ? _memoryPool : igMemoryPool::getDefaultPool();
  igObject* object = _factory();
  object->_memPoolIndex = pool->getIndex();
  object->_coreFlags |= igObject::kCreatedByMeta;
  pool->noteAllocation(_instanceSize);
  _instanceCount.fetch_add(1, std::memory_order_relaxed);
  object->addRef();
  object->userResetFields(false);
  object->userInstantiate(false);
  return object;
}

void igMetaObject::resetFields(igObject* object) const {
  if (!object) return;
  igMemoryPool* pool = object->getMemoryPool();
  for (igMetaField* f : _fields) f->applyDefault(object, pool);
}

void igMetaObject::deallocate(igObject* object) {
  if (!object) return;
  _instanceCount.fetch_sub(1, std::memory_order_relaxed);
  if (igMemoryPool* pool = igGetMemoryPool(object->_memPoolIndex)) pool->noteFree(_instanceSize);
  delete object;
}

igObject* igMetaObject::instantiateAs(igMetaObject* meta, igMemoryPool* pool) {
  if (!meta) return nullptr;
  igObject* object = meta->createInstance(pool);
  if (object && !object->isOfType(meta)) {
    igCoreWarning("abstract proxy of class %s made an object of unrelated class %s", meta->getName(),
                  object->getMeta() ? object->getMeta()->getName() : "unknown");
    object->release();
    return nullptr;
  }
  return object;
}

// --- registration ---------------------------------------------------------------------------------

igMetaObject* igMetaObject::createLazy(const char* name, void (*arkRegister)()) {
  auto* meta = new igMetaObject();
  meta->addRef();  // held forever by the class's _Meta
  meta->_name = name;
  meta->_arkRegister = arkRegister;
  if (igMemoryPool* pool = igMemoryPool::getMetaDataPool()) {
    meta->_memPoolIndex = pool->getIndex();
    pool->noteAllocation(sizeof(igMetaObject));
  }
  return meta;
}

void igMetaObject::registerClass(const igClassRecord& record) {
  metaObject::ClassTable& t = metaObject::table();
  std::lock_guard<std::recursive_mutex> guard(t.lock);
  if (!t.bootstrapped) {
    // The engine's own classes first, so the field classes and their parents exist before
    // any class declares a field or asks about field kinds.
    t.bootstrapped = true;
    igArkRegisterLibrary("igCore");
  }
  igMetaObject* meta = *record.metaSlot;
  if (!meta) meta = *record.metaSlot = createLazy(record.name, record.registerFunction);
  if (meta->_registered || meta->_registering) return;
  if (metaObject::g_registrationObserver) metaObject::g_registrationObserver(meta);
  // Bases and dependent classes register inside, one level deeper.
  ++metaObject::g_registrationDepth;
  meta->registerNow(record);
  --metaObject::g_registrationDepth;
}

int32_t igGetRegistrationDepth() {
  metaObject::ClassTable& t = metaObject::table();
  std::lock_guard<std::recursive_mutex> guard(t.lock);
  return metaObject::g_registrationDepth;
}

igRegistrationObserver igSetRegistrationObserver(igRegistrationObserver observer) {
  metaObject::ClassTable& t = metaObject::table();
  std::lock_guard<std::recursive_mutex> guard(t.lock);
  igRegistrationObserver previous = metaObject::g_registrationObserver;
  metaObject::g_registrationObserver = observer;
  return previous;
}

// The fields the class declares must be the fields its builder block added, in the same order
// (fields the engine adds at a fixed offset have no declaration and are passed over). A
// mismatch is a mistake in the class's source that would silently drop or reorder a field in
// files, packets and storage, so the process stops at once, naming the class and the field.
void igMetaObject::checkDeclaredFields(const char* const* declared) const {
  const auto isDeclared = [declared](const char* name) {
    for (const char* const* d = declared; *d; ++d)
      if (std::strcmp(*d, name) == 0) return true;
    return false;
  };
  const char* const* next = declared;
  const char* problem = nullptr;
  const char* field = nullptr;
  for (int32_t i = _inheritedFieldCount; i < getMetaFieldCount() && !problem; ++i) {
    const char* name = _fields[static_cast<size_t>(i)]->getName();
    if (*next && std::strcmp(*next, name) == 0) {
      ++next;
    } else if (isDeclared(name)) {
      // The expected field either has a line further down (this one came too early) or none.
      bool later = false;
      for (int32_t j = i + 1; j < getMetaFieldCount() && !later; ++j)
        later = std::strcmp(_fields[static_cast<size_t>(j)]->getName(), *next) == 0;
      if (*next && !later) {
        problem = "declares a field without its builder line";
        field = *next;
      } else {
        problem = "has a builder line out of its declaration order";
        field = name;
      }
    }
  }
  if (!problem && *next) {
    problem = "declares a field without its builder line";
    field = *next;
  }
  if (!problem) return;
  igReportRegistrationError(_name, problem, field);
  std::fprintf(stderr, "class %s %s: %s\n", _name, problem, field);
  std::abort();
}

void igMetaObject::registerNow(const igClassRecord& record) {
  _registering = true;
  if (record.baseRegisterInternal) record.baseRegisterInternal();

  _name = record.name;
  _arkRegister = record.registerFunction;
  _parent = record.baseGetClassMeta ? record.baseGetClassMeta() : nullptr;
  _instanceSize = record.instanceSize;
  _factory = record.factory;
  if (record.objectBaseOffset != 0) {
    igCoreWarning("class %s does not start with its igObject base; it cannot be instantiated", record.name);
    _factory = nullptr;
  }
  _abstract = record.flags.abstract;
  _persistable = !record.flags.notPersistable;
  _elementTypeFn = record.flags.elementType;
  if (!_elementTypeFn && _parent) {
    _elementTypeFn = _parent->_elementTypeFn;
    _elementType = _parent->_elementType;
  }
  _userRegister = record.flags.userRegister;
  _classDestructor = record.flags.classDestructor;

  if (_parent) {
    for (igMetaField* f : _parent->_fields) appendMetaField(f);
  }
  _inheritedFieldCount = getMetaFieldCount();
  if (record.declareFields) record.declareFields();
  if (record.declaredFields) checkDeclaredFields(record.declaredFields);

  _registered = true;
  _registering = false;
  metaObject::ClassTable& t = metaObject::table();
  _typeIndex = static_cast<int32_t>(t.classes.size());
  t.classes.push_back(this);
  t.byName.emplace(std::string_view(_name), this);
  if (_parent) _parent->_subclasses.push_back(this);

  // Classes named by the fields come after the class itself, so a class that names one of its
  // own subclasses still sees its fields complete when the subclass copies them.
  if (record.dependencies) {
    for (const igRegisterFn* dep = record.dependencies; *dep; ++dep) (*dep)();
  }
  if (_userRegister) _userRegister();
}

void igMetaObject::runClassDestructors() {
  std::vector<void (*)()> hooks;
  {
    metaObject::ClassTable& t = metaObject::table();
    std::lock_guard<std::recursive_mutex> guard(t.lock);
    for (igMetaObject* m : t.classes) {
      if (m->_classDestructor) hooks.push_back(std::exchange(m->_classDestructor, nullptr));
    }
  }
  for (auto hook : hooks) hook();
}

}  // namespace Core
}  // namespace Zez
