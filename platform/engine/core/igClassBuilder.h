#pragma once
// What a class's implementation file needs: the meta object, the field kinds and the field
// builder used inside arkRegisterInitialize (see igClassMacros.h for the whole pattern).
#include <bit>
#include <cstddef>
#include <type_traits>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igObject.h"

namespace Zez {
inline namespace Core {

// Registration mistakes in a class's builder block (unknown redeclared field and the like).
void igReportRegistrationError(const char* className, const char* what, const char* fieldName);

template <class E>
igMetaEnum* igMetaEnumGetter() {
  static_assert(
      requires { igMetaEnumOf(static_cast<E*>(nullptr)); }, "enum field without IG_META_ENUM_OF next to its enum");
  return igMetaEnumOf(static_cast<E*>(nullptr));
}

// Chained settings of one field: IG_F(level).def(-1).transient()
template <class K>
class igFieldConfig {
 public:
  explicit igFieldConfig(K* field) : _field(field) {}
  K* field() const { return _field; }

  // Typed default: numbers, bools, enums, vectors, strings (nullptr: none), array elements.
  template <class V>
  igFieldConfig& def(const V& value) {
    if (!_field) return *this;
    if constexpr (std::is_same_v<K, igStringMetaField> || std::is_same_v<K, igStringArrayMetaField>) {
      _field->setDefault(static_cast<const char*>(value));
    } else if constexpr (std::is_same_v<K, igEnumMetaField> || std::is_same_v<K, igEnumArrayMetaField>) {
      _field->setDefault(static_cast<int32_t>(value));
    } else if constexpr (std::is_base_of_v<igArrayMetaField, K>) {
      _field->setDefault(static_cast<typename K::element_type>(value));
    } else {
      static_assert(!std::is_base_of_v<igRefMetaField, K> && !std::is_same_v<K, igStructMetaField>,
                    "reference and struct fields take no default");
      _field->setDefault(static_cast<typename K::value_type>(value));
    }
    return *this;
  }
  igFieldConfig& def(std::nullptr_t) {
    if constexpr (std::is_same_v<K, igStringMetaField>) {
      if (_field) _field->setDefault(nullptr);
    } else {
      static_assert(std::is_same_v<K, igStringMetaField>, "only string fields take nullptr");
    }
    return *this;
  }
  // Run-time state: never read from or written to files, never packed.
  igFieldConfig& transient() {
    if (_field) _field->setPersistent(false);
    return *this;
  }
  igFieldConfig& persistent(bool value) {
    if (_field) _field->setPersistent(value);
    return *this;
  }
  // The referenced object is created together with its owner.
  static constexpr bool kIsReference =
      std::is_same_v<K, igObjectRefMetaField> || std::is_same_v<K, igObjectRefArrayMetaField>;
  igFieldConfig& construct(bool value = true) {
    static_assert(kIsReference, "construct() is for object references");
    if (_field) _field->setConstruct(value);
    return *this;
  }
  igFieldConfig& counted(bool value) {
    static_assert(kIsReference, "counted() is for object references");
    if (_field) _field->setRefCounted(value);
    return *this;
  }
  // A narrower referenced class, for a redeclared reference: constructed values are made of it.
  template <class U>
  igFieldConfig& refersTo() {
    static_assert(kIsReference, "refersTo() is for object references");
    if (_field) _field->setMetaObjectFunctions(&U::getClassTypeLazy, &U::getClassMetaSafe);
    return *this;
  }
  // The engine's copy and reset method code (see igObjectRefMetaField::CopyMethod).
  igFieldConfig& copyMethod(igObjectRefMetaField::CopyMethod method) {
    static_assert(std::is_same_v<K, igObjectRefMetaField>, "copyMethod() is for object references");
    if (_field) _field->setCopyMethod(method);
    return *this;
  }
  // Struct members that a reset empties (their type's empty value releases what they held).
  template <class T>
  igFieldConfig& clearOnReset() {
    static_assert(std::is_same_v<K, igStructMetaField>, "clearOnReset() is for struct fields");
    if (_field) _field->setResetFunction([](void* slot) { *static_cast<T*>(slot) = T{}; });
    return *this;
  }
  igFieldConfig& enumeration(igMetaEnum* (*getter)()) {
    static_assert(std::is_same_v<K, igEnumMetaField> || std::is_same_v<K, igEnumArrayMetaField>,
                  "enumeration() is for enum fields");
    if (_field) _field->setMetaEnumFunction(getter);
    return *this;
  }

 private:
  K* _field;
};

template <class Self>
class igFieldBuilder {
 public:
  igFieldBuilder() : _meta(Self::getClassTypeLazy()) {}
  igMetaObject* meta() const { return _meta; }

  // One new field of the class (IG_F). The slot's type, chosen in the header, says the kind.
  template <class T, class C, class K>
  igFieldConfig<K> add(T C::*member, const char* name, K*& slot) {
    static_assert(std::is_base_of_v<C, Self>, "field of another class");
    static_assert(sizeof(T) <= 0xFFFF, "field too large");
    static_assert(sizeof(T Self::*) == sizeof(ptrdiff_t), "unexpected member pointer layout");
    T Self::*own = member;
    // A data member pointer holds the member's byte offset in the object.
    const ptrdiff_t offset = std::bit_cast<ptrdiff_t>(own);
    K* field = create<K>(name, static_cast<uint32_t>(offset), static_cast<uint16_t>(sizeof(T)));
    configure<T>(field);
    slot = field;
    return igFieldConfig<K>(field);
  }

  // A field at a known offset (engine bookkeeping members that have no plain member type).
  template <class K>
  igFieldConfig<K> addAt(const char* name, uint32_t offset, uint16_t size) {
    return igFieldConfig<K>(create<K>(name, offset, size));
  }

  // An inherited field with another default, at the same place in this class's list; the
  // parent's field stays as it was. `slot` must be the class's own (IG_FIELD_REDECLARE).
  template <class K>
  igFieldConfig<K> redeclare(const char* name, K*& slot) {
    K* copy = redeclare<K>(name);
    if (copy) slot = copy;
    return igFieldConfig<K>(copy);
  }

 private:
  template <class K>
  K* create(const char* name, uint32_t offset, uint16_t size) {
    K* field = new K();
    field->addRef();
    field->setBasics(name, offset, size, _meta);
    _meta->appendMetaField(field);
    field->release();  // the meta object holds it
    return field;
  }

  template <class K>
  K* redeclare(const char* name) {
    const int32_t index = _meta->getMetaFieldIndex(_meta->getMetaField(name));
    if (index < 0 || index >= _meta->getInheritedFieldCount()) {
      igReportRegistrationError(_meta->getName(), "redeclares no inherited field", name);
      return nullptr;
    }
    igMetaField* inherited = _meta->getIndexedMetaField(index);
    if (!inherited->isExactly(K::getClassTypeSafe())) {
      igReportRegistrationError(_meta->getName(), "redeclares a field of another kind", name);
      return nullptr;
    }
    igMetaField* copy = inherited->clone();
    _meta->replaceMetaField(index, copy);
    copy->release();
    return static_cast<K*>(copy);
  }

  template <class T, class K>
  static void configure(K* field) {
    if constexpr (std::is_same_v<K, igEnumMetaField>) {
      static_assert(std::is_enum_v<T> && sizeof(T) == 4, "enum fields are 32-bit enums");
      field->setMetaEnumFunction(&igMetaEnumGetter<T>);
    } else if constexpr (std::is_same_v<K, igStringMetaField>) {
      static_assert(std::is_same_v<T, igStringRef>);
    } else if constexpr (std::is_same_v<K, igObjectRefMetaField>) {
      configureRef<T>(field);
    } else if constexpr (std::is_base_of_v<igRawRefMetaField, K>) {
      static_assert(std::is_pointer_v<T>, "raw fields hold pointers");
      field->setPersistent(false);
    } else if constexpr (std::is_same_v<K, igStructMetaField>) {
      constexpr bool trivial = std::is_trivially_copyable_v<T>;
      typename igStructMetaField::CopyFn copy = nullptr;
      if constexpr (std::is_copy_assignable_v<T>) {
        copy = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
      }
      field->setStructInfo(trivial, copy);
      if (!trivial) field->setPersistent(false);
    } else if constexpr (std::is_base_of_v<igArrayMetaField, K>) {
      static_assert(std::is_array_v<T>);
      using E = std::remove_extent_t<T>;
      field->setElementCount(static_cast<int32_t>(std::extent_v<T>));
      if constexpr (std::is_same_v<K, igObjectRefArrayMetaField>) {
        configureRef<E>(field);
      } else if constexpr (std::is_same_v<K, igEnumArrayMetaField>) {
        static_assert(std::is_enum_v<E> && sizeof(E) == 4, "enum arrays hold 32-bit enums");
        field->setMetaEnumFunction(&igMetaEnumGetter<E>);
      } else if constexpr (std::is_same_v<K, igStringArrayMetaField>) {
        static_assert(std::is_same_v<E, igStringRef>);
      } else {
        static_assert(std::is_same_v<E, typename K::element_type>, "array element type mismatch");
      }
    } else {
      static_assert(std::is_same_v<T, typename K::value_type>, "field type mismatch");
    }
  }

  template <class T, class R>
  static void configureRef(R* field) {
    if constexpr (igIsSmartPointer<T>::value) {
      using U = typename T::element_type;
      static_assert(std::is_base_of_v<igObject, U>, "references hold engine objects");
      field->setRefCounted(true);
      field->setMetaObjectFunctions(&U::getClassTypeLazy, &U::getClassMetaSafe);
      field->setAccessors([](const void* s) -> igObject* { return static_cast<const T*>(s)->get(); },
                          [](void* s, igObject* v) { *static_cast<T*>(s) = static_cast<U*>(v); }, true);
    } else {
      static_assert(std::is_pointer_v<T>);
      using U = std::remove_pointer_t<T>;
      static_assert(std::is_base_of_v<igObject, U>, "references hold engine objects");
      field->setRefCounted(false);
      field->setMetaObjectFunctions(&U::getClassTypeLazy, &U::getClassMetaSafe);
      field->setAccessors([](const void* s) -> igObject* { return *static_cast<U* const*>(s); },
                          [](void* s, igObject* v) { *static_cast<U**>(s) = static_cast<U*>(v); }, false);
    }
  }

  igMetaObject* _meta;
};

}  // namespace Core
}  // namespace Zez
