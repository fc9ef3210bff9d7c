#pragma once
// Declaring an engine class: one macro line in the class, one line per field, one builder block.
//
// Header:
//   class qenWhoInfo : public igObject {
//     IG_DECLARE_CLASS(qenWhoInfo, igObject)
//    public:
//     IG_FIELD(igStringRef, name);                // igStringRef _name; k_name; getk_name()
//     IG_FIELD(int32_t, level);
//     IG_FIELD(qenEnums::Nation, nation);         // needs IG_META_ENUM_OF next to the enum
//     IG_FIELD(igSmartPointer<qenFooList>, list); // counted reference
//     IG_FIELD(qenRoom*, room);                   // borrowed reference
//     IG_FIELD_ARRAY(int32_t, nationTally, 4);
//     IG_FIELD_RAW(void*, scratch);               // raw pointer, never persistent
//     IG_GETSET(name, Name)                       // const char* getName() const; setName(const char*)
//   };
//
// Implementation file (same namespace as the library's IG_LIBRARY line):
//   IG_IMPLEMENT_CLASS(qenWhoInfo, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE, IG_DEPENDS(qenFooList))
//   void qenWhoInfo::arkRegisterInitialize() {
//     igFieldBuilder<Self> f;     // call order below is the field order
//     IG_F(name).def("");
//     IG_F(level).def(-1);
//     IG_F(nation).def(qenEnums::UNKNOWN_NATION);
//     IG_F(list).construct();
//     IG_F(room);
//     IG_F(nationTally);
//     IG_F(scratch);
//   }
//   A class with no fields of its own writes IG_NO_FIELDS(Self) instead of the block.
//   An inherited field with another default: IG_FIELD_REDECLARE(float, visibleRadius) in the
//   header gives the class its own k_ slot; in the block f.redeclare("_visibleRadius",
//   k_visibleRadius).def(1.0e9f).
//
// One line per deliverable: IG_LIBRARY(GameModel) defines _libGameModel_Init,
// libGameModel_arkRegister (registers every class that IG_IMPLEMENT_CLASS listed for
// GameModel) and the C function createLibraryObject. The engine's own classes use the library
// name igCore and are registered together before any other class.
//
// Templates carry no meta object: a class derived from a template registers with the nearest
// registered ancestor as its meta-object parent (through the inherited MetaSelf).
#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/engine/core/igCoreFwd.h"
#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez {
inline namespace Core {

using igRegisterFn = void (*)();
using igMetaGetterFn = igMetaObject* (*)();
using igFactoryFn = igObject* (*)();

// Notes a use of a deprecated pool overload of _instantiate / _instantiateRef.
void igInstantiateRefDeprecated();
// How often the deprecated overloads were used.
int64_t igGetDeprecatedInstantiationCount();
// Runs a class's internal registration; registration itself is idempotent.
void igArkRegister(void (*internalRegister)());

// --- class flags of IG_IMPLEMENT_CLASS ----------------------------------------------------
struct igClassFlags {
  bool abstract = false;
  bool notPersistable = false;
  igMetaGetterFn elementType = nullptr;  // declared element class of an object list
  void (*userRegister)() = nullptr;      // run once the class is registered
  void (*classDestructor)() = nullptr;   // run when classes are torn down

  constexpr igClassFlags operator|(const igClassFlags& o) const {
    igClassFlags r = *this;
    r.abstract = abstract || o.abstract;
    r.notPersistable = notPersistable || o.notPersistable;
    if (o.elementType) r.elementType = o.elementType;
    if (o.userRegister) r.userRegister = o.userRegister;
    if (o.classDestructor) r.classDestructor = o.classDestructor;
    return r;
  }
};

#define IG_CONCRETE (::Zez::Core::igClassFlags{})
#define IG_ABSTRACT (::Zez::Core::igClassFlags{true})
#define IG_NOT_PERSISTABLE (::Zez::Core::igClassFlags{false, true})
#define IG_ELEMENT(T) (::Zez::Core::igClassFlags{false, false, &T::getClassMetaSafe})
#define IG_USER_REGISTER(fn) (::Zez::Core::igClassFlags{false, false, nullptr, (fn)})
#define IG_CLASS_DESTRUCTOR(fn) (::Zez::Core::igClassFlags{false, false, nullptr, nullptr, (fn)})

// --- dependency lists ------------------------------------------------------------------------
template <class... Ts>
struct igDeps {
  static inline const igRegisterFn list[] = {&Ts::arkRegister..., nullptr};
};
template <class... Ts>
struct igDepsList {
  static const igRegisterFn* get() { return nullptr; }
};
template <class... Ts>
struct igDepsList<igDeps<Ts...>> {
  static const igRegisterFn* get() { return igDeps<Ts...>::list; }
};
#define IG_DEPENDS(...) ::Zez::Core::igDeps<__VA_ARGS__>

// --- registration record ----------------------------------------------------------------------
struct igClassRecord {
  const char* name = nullptr;
  igMetaObject** metaSlot = nullptr;
  igRegisterFn registerFunction = nullptr;      // the class's own arkRegister
  igRegisterFn baseRegisterInternal = nullptr;  // null for the root class
  igMetaGetterFn baseGetClassMeta = nullptr;
  igMetaGetterFn getClassMetaSafe = nullptr;
  uint32_t instanceSize = 0;
  igFactoryFn factory = nullptr;               // null: cannot be instantiated
  igRegisterFn declareFields = nullptr;        // arkRegisterInitialize
  const igRegisterFn* dependencies = nullptr;  // null-terminated, may be null
  igClassFlags flags;
  // Names of the fields the class declares (IG_FIELD…), in order, null-terminated.
  const char* const* declaredFields = nullptr;
  // Distance of the igObject base inside the class; registration refuses anything but 0.
  intptr_t objectBaseOffset = 0;
};

// Adds a class's arkRegister to its library's list (run by static objects at load time).
void igAddLibraryClass(const char* library, igRegisterFn arkRegister);
void igAddLibraryClass(const char* library, const char* className, igRegisterFn arkRegister);
// Registers every class listed for the library.
void igArkRegisterLibrary(const char* library);
// Registers the library's classes named in `order` (null-terminated) in that order, then the
// rest of its classes in load order. Names with no class in the library are passed over, so a
// library's fixed order can name classes that other parts of the tree add later.
void igArkRegisterLibraryInOrder(const char* library, const char* const* order);
// Body of createLibraryObject: a new igLibrary holding `registerLibrary` into *out.
void igCreateLibraryObject(igObject** out, igRegisterFn registerLibrary);

struct igClassAutoRegister {
  igClassAutoRegister(const char* library, igRegisterFn arkRegister) { igAddLibraryClass(library, arkRegister); }
  igClassAutoRegister(const char* library, const char* className, igRegisterFn arkRegister) {
    igAddLibraryClass(library, className, arkRegister);
  }
};

// --- declared fields ----------------------------------------------------------------------------
// Each IG_FIELD numbers itself within its class at compile time (__COUNTER__ from the class's
// IG_DECLARE_CLASS line, which nothing else in the tree uses) and keeps its name under that
// number. Registration compares those names with the fields the builder block added, so a field
// without its builder line, or one out of order, cannot go unnoticed.
template <class Scope, int N>
struct igFieldKey {};

// Reaches the private parts of a class for the record and the field builder.
struct igClassAccess {
  template <class Self>
  static igClassRecord makeRecord(const char* name, igClassFlags flags, const igRegisterFn* deps);

  template <class C, int N>
  static constexpr bool hasField() {
    return requires { C::_igFieldName(igFieldKey<C, N>{}); };
  }
  template <class C, int N>
  static constexpr const char* fieldName() {
    return C::_igFieldName(igFieldKey<C, N>{});
  }
  // How many fields C declares itself (those of a class template count for the template alone).
  template <class C, int N = 1>
  static constexpr int fieldCount() {
    if constexpr (hasField<C, N>()) {
      return fieldCount<C, N + 1>();
    } else {
      return N - 1;
    }
  }
  // The names of the fields Self declares, in declaration order, null-terminated.
  template <class Self>
  static const char* const* declaredFieldNames();
};

// A class template between two registered classes that declares fields starts them with
// IG_TEMPLATE_FIELDS(Name); they belong to the registered class below it.
template <class Self>
struct igDeclaredFields {
  using Base = typename Self::Base;
  static constexpr int templateCount = [] {
    if constexpr (std::is_void_v<Base> || std::is_same_v<Base, typename Self::MetaBase>) {
      return 0;
    } else if constexpr (std::is_same_v<typename Base::_igFieldScope, Base>) {
      return igClassAccess::fieldCount<Base>();
    } else {
      return 0;
    }
  }();
  static constexpr int ownCount = igClassAccess::fieldCount<Self>();

  template <int... I, int... J>
  static constexpr auto make(std::integer_sequence<int, I...>, std::integer_sequence<int, J...>) {
    return std::array<const char*, sizeof...(I) + sizeof...(J) + 1>{
        igClassAccess::fieldName<Base, I + 1>()..., igClassAccess::fieldName<Self, J + 1>()..., nullptr};
  }
  static constexpr auto names =
      make(std::make_integer_sequence<int, templateCount>{}, std::make_integer_sequence<int, ownCount>{});
};

template <class Self>
const char* const* igClassAccess::declaredFieldNames() {
  return igDeclaredFields<Self>::names.data();
}

// --- field kind of a member type ---------------------------------------------------------------
template <class T>
struct igMetaFieldForT;  // no kind for this member type: use IG_FIELD_RAW, or another type

template <class T>
struct igIsSmartPointer : std::false_type {};
template <class T>
struct igIsSmartPointer<igSmartPointer<T>> : std::true_type {};

template <>
struct igMetaFieldForT<bool> {
  using type = igBoolMetaField;
};
template <>
struct igMetaFieldForT<int8_t> {
  using type = igCharMetaField;
};
template <>
struct igMetaFieldForT<uint8_t> {
  using type = igUnsignedCharMetaField;
};
template <>
struct igMetaFieldForT<int16_t> {
  using type = igShortMetaField;
};
template <>
struct igMetaFieldForT<uint16_t> {
  using type = igUnsignedShortMetaField;
};
template <>
struct igMetaFieldForT<int32_t> {
  using type = igIntMetaField;
};
template <>
struct igMetaFieldForT<uint32_t> {
  using type = igUnsignedIntMetaField;
};
template <>
struct igMetaFieldForT<int64_t> {
  using type = igLongMetaField;
};
template <>
struct igMetaFieldForT<uint64_t> {
  using type = igUnsignedLongMetaField;
};
template <>
struct igMetaFieldForT<float> {
  using type = igFloatMetaField;
};
template <>
struct igMetaFieldForT<double> {
  using type = igDoubleMetaField;
};
template <>
struct igMetaFieldForT<igStringRef> {
  using type = igStringMetaField;
};
template <>
struct igMetaFieldForT<igVec2f> {
  using type = igVec2fMetaField;
};
template <>
struct igMetaFieldForT<igVec3f> {
  using type = igVec3fMetaField;
};
template <>
struct igMetaFieldForT<igVec4f> {
  using type = igVec4fMetaField;
};
template <>
struct igMetaFieldForT<igMatrix44f> {
  using type = igMatrix44fMetaField;
};
template <>
struct igMetaFieldForT<void*> {
  using type = igRawRefMetaField;
};
template <class T>
requires std::is_enum_v<T>
struct igMetaFieldForT<T> {
  using type = igEnumMetaField;
};
template <class T>
struct igMetaFieldForT<igSmartPointer<T>> {
  using type = igObjectRefMetaField;
};
template <class T>
requires std::is_class_v<T>
struct igMetaFieldForT<T*> {
  using type = igObjectRefMetaField;
};
// Any other class type is an opaque struct; it is persistent only when trivially copyable.
template <class T>
requires(std::is_class_v<T> && !igIsSmartPointer<T>::value) struct igMetaFieldForT<T> {
  using type = igStructMetaField;
};

template <class E>
struct igArrayFieldForT;
template <>
struct igArrayFieldForT<bool> {
  using type = igBoolArrayMetaField;
};
template <>
struct igArrayFieldForT<int8_t> {
  using type = igCharArrayMetaField;
};
template <>
struct igArrayFieldForT<uint8_t> {
  using type = igUnsignedCharArrayMetaField;
};
template <>
struct igArrayFieldForT<int16_t> {
  using type = igShortArrayMetaField;
};
template <>
struct igArrayFieldForT<uint16_t> {
  using type = igUnsignedShortArrayMetaField;
};
template <>
struct igArrayFieldForT<int32_t> {
  using type = igIntArrayMetaField;
};
template <>
struct igArrayFieldForT<uint32_t> {
  using type = igUnsignedIntArrayMetaField;
};
template <>
struct igArrayFieldForT<int64_t> {
  using type = igLongArrayMetaField;
};
template <>
struct igArrayFieldForT<uint64_t> {
  using type = igUnsignedLongArrayMetaField;
};
template <>
struct igArrayFieldForT<float> {
  using type = igFloatArrayMetaField;
};
template <>
struct igArrayFieldForT<double> {
  using type = igDoubleArrayMetaField;
};
template <>
struct igArrayFieldForT<igStringRef> {
  using type = igStringArrayMetaField;
};
template <>
struct igArrayFieldForT<igVec2f> {
  using type = igVec2fArrayMetaField;
};
template <>
struct igArrayFieldForT<igVec3f> {
  using type = igVec3fArrayMetaField;
};
template <>
struct igArrayFieldForT<igVec4f> {
  using type = igVec4fArrayMetaField;
};
template <>
struct igArrayFieldForT<igMatrix44f> {
  using type = igMatrix44fArrayMetaField;
};
template <class E>
requires std::is_enum_v<E>
struct igArrayFieldForT<E> {
  using type = igEnumArrayMetaField;
};
template <class T>
struct igArrayFieldForT<igSmartPointer<T>> {
  using type = igObjectRefArrayMetaField;
};
template <class T>
requires std::is_class_v<T>
struct igArrayFieldForT<T*> {
  using type = igObjectRefArrayMetaField;
};
template <class E, size_t N>
struct igMetaFieldForT<E[N]> {
  using type = typename igArrayFieldForT<E>::type;
};

template <class T>
using igMetaFieldFor = typename igMetaFieldForT<T>::type;

// --- accessor signatures of IG_GET / IG_SET ------------------------------------------------------
template <class T>
struct igAccess {
  using in_type = T;
  static T get(const T& v) { return v; }
  static void set(T& slot, T v) { slot = v; }
};
template <>
struct igAccess<igStringRef> {
  using in_type = const char*;
  static const char* get(const igStringRef& v) { return v.c_str(); }
  static void set(igStringRef& slot, const char* v) { slot = v; }
};
template <class T>
struct igAccess<igSmartPointer<T>> {
  using in_type = T*;
  static T* get(const igSmartPointer<T>& v) { return v.get(); }
  static void set(igSmartPointer<T>& slot, T* v) { slot = v; }
};

template <class Self>
class igFieldBuilder;

}  // namespace Core
}  // namespace Zez

// --- in the class --------------------------------------------------------------------------------
#define IG_DECLARE_CLASS_COMMON_(Self_)                                                                             \
 public:                                                                                                            \
  using Self = Self_;                                                                                               \
  using MetaSelf = Self_;                                                                                           \
  static ::Zez::Core::igMetaObject* _Meta;                                                                          \
  static void arkRegister();                                                                                        \
  static void arkRegisterInternal();                                                                                \
  static ::Zez::Core::igMetaObject* getClassType() { return _Meta; }                                                \
  static ::Zez::Core::igMetaObject* getClassMeta() { return _Meta; }                                                \
  static ::Zez::Core::igMetaObject* getClassTypeLazy();                                                             \
  static ::Zez::Core::igMetaObject* getClassTypeSafe();                                                             \
  static ::Zez::Core::igMetaObject* getClassMetaSafe() { return getClassTypeSafe(); }                               \
  static Self_* _instantiateFromPool(::Zez::Core::igMemoryPool* pool);                                              \
  static Self_* _instantiate() { return _instantiateFromPool(nullptr); }                                            \
  static Self_* _instantiate(::Zez::Core::igMemoryPool* pool) {                                                     \
    ::Zez::Core::igInstantiateRefDeprecated();                                                                      \
    return _instantiateFromPool(pool);                                                                              \
  }                                                                                                                 \
  static ::Zez::Core::igTypeWrapper<Self_> _instantiateRef() { return {}; }                                         \
  static ::Zez::Core::igTypeWrapperWithMemoryPool<Self_> _instantiateRefFromPool(::Zez::Core::igMemoryPool* pool) { \
    return {pool};                                                                                                  \
  }                                                                                                                 \
  static ::Zez::Core::igTypeWrapperWithMemoryPool<Self_> _instantiateRef(::Zez::Core::igMemoryPool* pool) {         \
    ::Zez::Core::igInstantiateRefDeprecated();                                                                      \
    return {pool};                                                                                                  \
  }                                                                                                                 \
  static Self_* dynamicCast(::Zez::Core::igObject* object);                                                         \
  static const Self_* dynamicCast(const ::Zez::Core::igObject* object);                                             \
                                                                                                                    \
 private:                                                                                                           \
  static void arkRegisterInitialize();                                                                              \
  friend struct ::Zez::Core::igClassAccess;                                                                         \
  template <class>                                                                                                  \
  friend class ::Zez::Core::igFieldBuilder;

// First line of every registered class. Base is the C++ base class (an alias when it holds
// commas); the meta-object parent is the nearest registered ancestor.
#define IG_DECLARE_CLASS(Self_, Base_)                 \
 public:                                               \
  using Base = Base_;                                  \
  using MetaBase = typename Base_::MetaSelf;           \
  IG_FIELD_SCOPE_(Self_)                               \
  ::Zez::Core::igMetaObject* getMeta() const override; \
  IG_DECLARE_CLASS_COMMON_(Self_)

// igObject only.
#define IG_DECLARE_ROOT_CLASS(Self_)                  \
 public:                                              \
  using Base = void;                                  \
  using MetaBase = void;                              \
  IG_FIELD_SCOPE_(Self_)                              \
  virtual ::Zez::Core::igMetaObject* getMeta() const; \
  IG_DECLARE_CLASS_COMMON_(Self_)

// Where a class's (or a class template's) field numbering starts.
#define IG_FIELD_SCOPE_(Scope_) \
  using _igFieldScope = Scope_; \
  static constexpr int _igFieldCounterBase = __COUNTER__;

// First line of a class template that declares fields for the registered class below it.
#define IG_TEMPLATE_FIELDS(Scope_) \
 public:                           \
  IG_FIELD_SCOPE_(Scope_)

// Numbers the field within its class and keeps its name for the registration check.
#define IG_FIELD_DECLARED_(n)                                                      \
  static constexpr const char* _igFieldName(                                       \
      ::Zez::Core::igFieldKey<_igFieldScope, __COUNTER__ - _igFieldCounterBase>) { \
    return "_" #n;                                                                 \
  }

// T _n{}; with its meta-field slot k_n and getk_n(). Types holding commas need an alias first.
#define IG_FIELD(T, n)                                           \
  IG_FIELD_DECLARED_(n)                                          \
  T _##n{};                                                      \
  static inline ::Zez::Core::igMetaFieldFor<T>* k_##n = nullptr; \
  static ::Zez::Core::igMetaFieldFor<T>* getk_##n() { return k_##n; }

#define IG_FIELD_ARRAY(T, n, N)                                     \
  IG_FIELD_DECLARED_(n)                                             \
  T _##n[N]{};                                                      \
  static inline ::Zez::Core::igMetaFieldFor<T[N]>* k_##n = nullptr; \
  static ::Zez::Core::igMetaFieldFor<T[N]>* getk_##n() { return k_##n; }

// A raw pointer or memory block: never persistent, never counted.
#define IG_FIELD_RAW(T, n)                                       \
  IG_FIELD_DECLARED_(n)                                          \
  T _##n{};                                                      \
  static inline ::Zez::Core::igRawRefMetaField* k_##n = nullptr; \
  static ::Zez::Core::igRawRefMetaField* getk_##n() { return k_##n; }

// The class's own slot for an inherited field it redeclares with another default.
#define IG_FIELD_REDECLARE(T, n)                                 \
  static inline ::Zez::Core::igMetaFieldFor<T>* k_##n = nullptr; \
  static ::Zez::Core::igMetaFieldFor<T>* getk_##n() { return k_##n; }

#define IG_GET(n, N) \
  auto get##N() const { return ::Zez::Core::igAccess<decltype(_##n)>::get(_##n); }
#define IG_SET(n, N)                                                           \
  void set##N(typename ::Zez::Core::igAccess<decltype(_##n)>::in_type value) { \
    ::Zez::Core::igAccess<decltype(_##n)>::set(_##n, value);                   \
  }
#define IG_GETSET(n, N) IG_GET(n, N) IG_SET(n, N)

// --- in the implementation file ----------------------------------------------------------------------
#define IG_IMPLEMENT_CLASS_COMMON_(Self_, Lib, flags_, ...)                                                            \
  void _lib##Lib##_Init();                                                                                             \
  ::Zez::Core::igMetaObject* Self_::_Meta = nullptr;                                                                   \
  static_assert((flags_).abstract || !std::is_abstract_v<Self_>,                                                       \
                #Self_ " is registered concrete but leaves a pure virtual operation unimplemented");                   \
  ::Zez::Core::igMetaObject* Self_::getClassTypeLazy() {                                                               \
    if (!_Meta) _Meta = ::Zez::Core::igMetaObject::createLazy(#Self_, &Self_::arkRegister);                            \
    return _Meta;                                                                                                      \
  }                                                                                                                    \
  void Self_::arkRegister() {                                                                                          \
    if (_Meta && _Meta->isRegistered()) return;                                                                        \
    ::Zez::Core::igArkRegister(&Self_::arkRegisterInternal);                                                           \
  }                                                                                                                    \
  void Self_::arkRegisterInternal() {                                                                                  \
    _lib##Lib##_Init();                                                                                                \
    ::Zez::Core::igMetaObject::registerClass(                                                                          \
        ::Zez::Core::igClassAccess::makeRecord<Self_>(#Self_, (flags_), ::Zez::Core::igDepsList<__VA_ARGS__>::get())); \
  }                                                                                                                    \
  ::Zez::Core::igMetaObject* Self_::getClassTypeSafe() {                                                               \
    if (!_Meta || !_Meta->isRegistered()) arkRegister();                                                               \
    return _Meta;                                                                                                      \
  }                                                                                                                    \
  ::Zez::Core::igMetaObject* Self_::getMeta() const { return _Meta; }                                                  \
  Self_* Self_::_instantiateFromPool(::Zez::Core::igMemoryPool* pool) {                                                \
    arkRegister();                                                                                                     \
    return static_cast<Self_*>(::Zez::Core::igMetaObject::instantiateAs(_Meta, pool));                                 \
  }                                                                                                                    \
  Self_* Self_::dynamicCast(::Zez::Core::igObject* object) {                                                           \
    return object && object->isOfType(_Meta) ? static_cast<Self_*>(object) : nullptr;                                  \
  }                                                                                                                    \
  const Self_* Self_::dynamicCast(const ::Zez::Core::igObject* object) {                                               \
    return object && object->isOfType(_Meta) ? static_cast<const Self_*>(object) : nullptr;                            \
  }                                                                                                                    \
  static const ::Zez::Core::igClassAutoRegister _igAutoRegister_##Self_(#Lib, #Self_, &Self_::arkRegister);

// Defines everything IG_DECLARE_CLASS declared except arkRegisterInitialize. Flags: IG_CONCRETE
// or IG_ABSTRACT, optionally | IG_NOT_PERSISTABLE | IG_ELEMENT(T) | IG_USER_REGISTER(fn) |
// IG_CLASS_DESTRUCTOR(fn). The optional last argument is IG_DEPENDS(classes...).
#define IG_IMPLEMENT_CLASS(Self_, Lib, flags_, ...) IG_IMPLEMENT_CLASS_COMMON_(Self_, Lib, flags_, __VA_ARGS__)

#define IG_NO_FIELDS(Self_) \
  void Self_::arkRegisterInitialize() {}

// Declares one field in the builder block; the call order is the field order.
#define IG_F(n) f.add(&Self::_##n, "_" #n, Self::k_##n)

#define IG_LIBRARY(Lib) IG_LIBRARY_AS(Lib, lib##Lib##_arkRegister)

// A library whose registration function has a name of its own (the UI toolkit's
// uilib_arkRegister).
#define IG_LIBRARY_AS(Lib, registerFn)                                                                      \
  void _lib##Lib##_Init() {                                                                                 \
    static bool s_initialised = false;                                                                      \
    if (!s_initialised) s_initialised = true;                                                               \
  }                                                                                                         \
  void registerFn() { ::Zez::Core::igArkRegisterLibrary(#Lib); }                                            \
  extern "C" __attribute__((visibility("default"))) void createLibraryObject(::Zez::Core::igObject** out) { \
    ::Zez::Core::igCreateLibraryObject(out, &registerFn);                                                   \
  }

// Next to an enum declaration (at namespace scope; inside a class write `friend` before it):
// gives igEnumMetaField fields of that enum their meta enum.
#define IG_META_ENUM_OF(E, getter) \
  inline ::Zez::Core::igMetaEnum* igMetaEnumOf(E*) { return getter(); }
