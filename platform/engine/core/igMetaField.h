#pragma once
// Meta fields: the description of one field of an engine class (name, offset, size, kind,
// persistence, default) and the operations the readers and writers use on it (text forms, raw
// bytes, numbers, copies). One registered engine class per field kind, with the exact names
// data files and other processes know them by.
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igStringRef.h"
#include "platform/engine/math/igMath.h"

namespace Zez {
inline namespace Core {

enum class igFieldKind : uint8_t {
  Bool,
  Char,
  UChar,
  Short,
  UShort,
  Int,
  UInt,
  Long,
  ULong,
  Float,
  Double,
  Enum,
  String,
  ObjectRef,
  RawRef,
  MemoryRef,
  Struct,
  Vec2f,
  Vec3f,
  Vec4f,
  Matrix44f,
  Array,
  Compound
};

// The eleven number kinds.
constexpr bool igIsNumberKind(igFieldKind k) { return k <= igFieldKind::Double; }

// The largest value the raw forms handle in one piece (the packers' scratch area).
constexpr int32_t kIgRawScratchSize = 256;

class igMetaField : public igObject {
  IG_DECLARE_CLASS(igMetaField, igObject)

 public:
  // --- description ----------------------------------------------------------------------------
  const char* getName() const { return _name.c_str(); }  // with its leading underscore
  const char* getKey() const;                            // the name without its first character
  uint32_t getOffset() const { return _offset; }
  uint16_t getSize() const { return _size; }
  igFieldKind getKind() const { return _kind; }
  bool isPersistent() const { return _persistent; }
  void setPersistent(bool value) { _persistent = value; }
  // Engine bookkeeping (reference count, pool index): listed, but never written through a field.
  bool isReadOnly() const { return _readOnly; }
  igMetaObject* getOwnerMeta() const { return _ownerMeta; }

  void* addressIn(igObject* object) const { return reinterpret_cast<char*>(object) + _offset; }
  const void* addressIn(const igObject* object) const { return reinterpret_cast<const char*>(object) + _offset; }

  // --- defaults -----------------------------------------------------------------------------------
  bool hasDefault() const { return _hasDefault; }
  void clearDefault() { _hasDefault = false; }
  // The default as text; null when the field has none.
  virtual igStringRef getDefaultText() const;
  // Stores the default (nothing without one). `pool` serves constructed references.
  virtual void applyDefault(igObject* object, igMemoryPool* pool) const;

  // --- text and raw forms ---------------------------------------------------------------------------
  // The field's own text form of its value; null when the kind has none.
  virtual igStringRef toText(const igObject* object) const;
  // Parses and stores; false (field unchanged) when the text is not a value of the kind.
  virtual bool fromText(igObject* object, const char* text) const;
  // The value's raw bytes as they lie in the instance; returns their count, 0 when the kind
  // has no raw form or `capacity` is too small.
  virtual int32_t copyOut(const igObject* object, void* buffer, int32_t capacity) const;
  // Stores raw bytes; false unless exactly the field's size is given for a raw kind.
  virtual bool copyIn(igObject* object, const void* buffer, int32_t length) const;

  // --- numbers ------------------------------------------------------------------------------------
  virtual bool isNumber() const { return false; }
  // Stores `value` (element `index` of an array) converted to the field's width: integers
  // truncate towards zero and saturate at their range, NaN gives 0. Number kinds, their
  // arrays, enums and enum arrays; false for the rest.
  virtual bool setDouble(igObject* object, int32_t index, double value) const;
  // The value as text (integers in decimal, floats with 17 significant digits); number kinds
  // and their arrays only, null for the rest.
  virtual igStringRef getNumberText(const igObject* object, int32_t index) const;

  // --- copies ---------------------------------------------------------------------------------------
  // Field by field: counted references are shared (a new reference), texts stay interned.
  virtual void copyValue(igObject* destination, const igObject* source) const;
  // As copyValue, but counted references are copied through `map`.
  virtual void copyValueDeep(igObject* destination, const igObject* source, igCopyMap& map) const;
  // Whether the field holds the same value in both objects: the raw bytes where the kind has
  // them, else the text form (no form at all counts as equal).
  virtual bool isAlikeValue(const igObject* a, const igObject* b, igAlikeMap& map) const;
  // A new field object with the same description (count 1, owned by the caller).
  virtual igMetaField* clone() const;

  // --- set up by the field builder ---------------------------------------------------------------
  void setBasics(const char* name, uint32_t offset, uint16_t size, igMetaObject* owner);
  void setReadOnly(bool value) { _readOnly = value; }

 protected:
  igMetaField() = default;
  igMetaField(const igMetaField&) = default;
  explicit igMetaField(igFieldKind kind) : _kind(kind) {}
  bool writable(const igObject* object) const { return object && !_readOnly; }

  igStringRef _name;
  uint32_t _offset = 0;
  uint16_t _size = 0;
  igFieldKind _kind = igFieldKind::Compound;
  bool _persistent = true;
  bool _readOnly = false;
  bool _hasDefault = false;
  igMetaObject* _ownerMeta = nullptr;
};

// Concrete field classes also answer clone() with their own type.
#define IG_META_FIELD_CLASS_(Self_, Base_) \
  IG_DECLARE_CLASS(Self_, Base_)           \
                                           \
 public:                                   \
  igMetaField* clone() const override {    \
    auto* c = new Self_(*this);            \
    c->addRef();                           \
    return c;                              \
  }                                        \
                                           \
 private:

// --- plain values ---------------------------------------------------------------------------------

// A value of type T stored by copy (numbers, bools, vectors, matrices).
template <class T, igFieldKind K>
class igTValueMetaField : public igMetaField {
 public:
  using value_type = T;

  T get(const igObject* object) const {
    T v;
    std::memcpy(&v, addressIn(object), sizeof(T));
    return v;
  }
  void set(igObject* object, const T& v) const {
    if (writable(object)) std::memcpy(addressIn(object), &v, sizeof(T));
  }
  void setDefault(const T& v) {
    _default = v;
    _hasDefault = true;
  }
  T getDefault() const { return _default; }

  igStringRef getDefaultText() const override;
  void applyDefault(igObject* object, igMemoryPool* pool) const override;
  igStringRef toText(const igObject* object) const override;
  bool fromText(igObject* object, const char* text) const override;
  int32_t copyOut(const igObject* object, void* buffer, int32_t capacity) const override;
  bool copyIn(igObject* object, const void* buffer, int32_t length) const override;
  void copyValue(igObject* destination, const igObject* source) const override;
  void copyValueDeep(igObject* destination, const igObject* source, igCopyMap&) const override {
    copyValue(destination, source);
  }

 protected:
  igTValueMetaField() : igMetaField(K) {}
  igTValueMetaField(const igTValueMetaField&) = default;
  T _default{};
};

// One of the eleven number kinds.
template <class T, igFieldKind K>
class igTNumberMetaField : public igTValueMetaField<T, K> {
 public:
  bool isNumber() const override { return true; }
  bool setDouble(igObject* object, int32_t index, double value) const override;
  igStringRef getNumberText(const igObject* object, int32_t index) const override;

 protected:
  igTNumberMetaField() = default;
  igTNumberMetaField(const igTNumberMetaField&) = default;
};

using igBoolMetaFieldBase = igTNumberMetaField<bool, igFieldKind::Bool>;
using igCharMetaFieldBase = igTNumberMetaField<int8_t, igFieldKind::Char>;
using igUnsignedCharMetaFieldBase = igTNumberMetaField<uint8_t, igFieldKind::UChar>;
using igShortMetaFieldBase = igTNumberMetaField<int16_t, igFieldKind::Short>;
using igUnsignedShortMetaFieldBase = igTNumberMetaField<uint16_t, igFieldKind::UShort>;
using igIntMetaFieldBase = igTNumberMetaField<int32_t, igFieldKind::Int>;
using igUnsignedIntMetaFieldBase = igTNumberMetaField<uint32_t, igFieldKind::UInt>;
using igLongMetaFieldBase = igTNumberMetaField<int64_t, igFieldKind::Long>;
using igUnsignedLongMetaFieldBase = igTNumberMetaField<uint64_t, igFieldKind::ULong>;
using igFloatMetaFieldBase = igTNumberMetaField<float, igFieldKind::Float>;
using igDoubleMetaFieldBase = igTNumberMetaField<double, igFieldKind::Double>;
using igVec2fMetaFieldBase = igTValueMetaField<igVec2f, igFieldKind::Vec2f>;
using igVec3fMetaFieldBase = igTValueMetaField<igVec3f, igFieldKind::Vec3f>;
using igVec4fMetaFieldBase = igTValueMetaField<igVec4f, igFieldKind::Vec4f>;
using igMatrix44fMetaFieldBase = igTValueMetaField<igMatrix44f, igFieldKind::Matrix44f>;

class igBoolMetaField : public igBoolMetaFieldBase {
  IG_META_FIELD_CLASS_(igBoolMetaField, igBoolMetaFieldBase)
};
class igCharMetaField : public igCharMetaFieldBase {
  IG_META_FIELD_CLASS_(igCharMetaField, igCharMetaFieldBase)
};
class igUnsignedCharMetaField : public igUnsignedCharMetaFieldBase {
  IG_META_FIELD_CLASS_(igUnsignedCharMetaField, igUnsignedCharMetaFieldBase)
};
class igShortMetaField : public igShortMetaFieldBase {
  IG_META_FIELD_CLASS_(igShortMetaField, igShortMetaFieldBase)
};
class igUnsignedShortMetaField : public igUnsignedShortMetaFieldBase {
  IG_META_FIELD_CLASS_(igUnsignedShortMetaField, igUnsignedShortMetaFieldBase)
};
class igIntMetaField : public igIntMetaFieldBase {
  IG_META_FIELD_CLASS_(igIntMetaField, igIntMetaFieldBase)
};
class igUnsignedIntMetaField : public igUnsignedIntMetaFieldBase {
  IG_META_FIELD_CLASS_(igUnsignedIntMetaField, igUnsignedIntMetaFieldBase)
};
class igLongMetaField : public igLongMetaFieldBase {
  IG_META_FIELD_CLASS_(igLongMetaField, igLongMetaFieldBase)
};
class igUnsignedLongMetaField : public igUnsignedLongMetaFieldBase {
  IG_META_FIELD_CLASS_(igUnsignedLongMetaField, igUnsignedLongMetaFieldBase)
};
class igFloatMetaField : public igFloatMetaFieldBase {
  IG_META_FIELD_CLASS_(igFloatMetaField, igFloatMetaFieldBase)
};
class igDoubleMetaField : public igDoubleMetaFieldBase {
  IG_META_FIELD_CLASS_(igDoubleMetaField, igDoubleMetaFieldBase)
};
class igVec2fMetaField : public igVec2fMetaFieldBase {
  IG_META_FIELD_CLASS_(igVec2fMetaField, igVec2fMetaFieldBase)
};
class igVec3fMetaField : public igVec3fMetaFieldBase {
  IG_META_FIELD_CLASS_(igVec3fMetaField, igVec3fMetaFieldBase)
};
class igVec4fMetaField : public igVec4fMetaFieldBase {
  IG_META_FIELD_CLASS_(igVec4fMetaField, igVec4fMetaFieldBase)
};
class igMatrix44fMetaField : public igMatrix44fMetaFieldBase {
  IG_META_FIELD_CLASS_(igMatrix44fMetaField, igMatrix44fMetaFieldBase)
};

// --- enumerations ------------------------------------------------------------------------------------

// A 32-bit enumeration value converted to and from text through its meta enum. Not a number
// kind: exact-class tests and isNumber() keep enums apart from ints.
class igEnumMetaField : public igMetaField {
  IG_META_FIELD_CLASS_(igEnumMetaField, igMetaField)

 public:
  igEnumMetaField() : igMetaField(igFieldKind::Enum) {}
  using value_type = int32_t;
  using MetaEnumFn = igMetaEnum* (*)();

  igMetaEnum* getMetaEnum() const { return _metaEnumFn ? _metaEnumFn() : nullptr; }
  void setMetaEnumFunction(MetaEnumFn fn) { _metaEnumFn = fn; }
  MetaEnumFn getMetaEnumFunction() const { return _metaEnumFn; }

  int32_t get(const igObject* object) const;
  void set(igObject* object, int32_t value) const;
  void setDefault(int32_t value) {
    _default = value;
    _hasDefault = true;
  }
  int32_t getDefault() const { return _default; }

  // The default's enumerator name (its first name), or the number when it has none.
  igStringRef getDefaultText() const override;
  void applyDefault(igObject* object, igMemoryPool* pool) const override;
  igStringRef toText(const igObject* object) const override;
  // An exact enumerator name, or a decimal number.
  bool fromText(igObject* object, const char* text) const override;
  int32_t copyOut(const igObject* object, void* buffer, int32_t capacity) const override;
  bool copyIn(igObject* object, const void* buffer, int32_t length) const override;
  bool setDouble(igObject* object, int32_t index, double value) const override;
  void copyValue(igObject* destination, const igObject* source) const override;
  void copyValueDeep(igObject* d, const igObject* s, igCopyMap&) const override { copyValue(d, s); }

 private:
  MetaEnumFn _metaEnumFn = nullptr;
  int32_t _default = 0;
};

// --- strings -------------------------------------------------------------------------------------------

class igStringMetaField : public igMetaField {
  IG_META_FIELD_CLASS_(igStringMetaField, igMetaField)

 public:
  igStringMetaField() : igMetaField(igFieldKind::String) {}
  const char* get(const igObject* object) const { return getRef(object).c_str(); }
  const igStringRef& getRef(const igObject* object) const {
    return *static_cast<const igStringRef*>(addressIn(object));
  }
  // Interns `value`; null stores the null string.
  void set(igObject* object, const char* value) const;
  void set(igObject* object, const igStringRef& value) const;
  // A null default means "none": the field then has no default.
  void setDefault(const char* value);
  const char* getDefault() const { return _default.c_str(); }

  igStringRef getDefaultText() const override;
  void applyDefault(igObject* object, igMemoryPool* pool) const override;
  // The text; the null string gives null.
  igStringRef toText(const igObject* object) const override;
  bool fromText(igObject* object, const char* text) const override;
  void copyValue(igObject* destination, const igObject* source) const override;
  void copyValueDeep(igObject* d, const igObject* s, igCopyMap&) const override { copyValue(d, s); }
  // Equal texts, letter case included; null and "" are both the unset text.
  bool isAlikeValue(const igObject* a, const igObject* b, igAlikeMap& map) const override;

 private:
  igStringRef _default;
};

// --- references -----------------------------------------------------------------------------------------

// Base of the reference kinds (object, raw and memory references).
class igRefMetaField : public igMetaField {
  IG_META_FIELD_CLASS_(igRefMetaField, igMetaField)

 protected:
  igRefMetaField() = default;
  explicit igRefMetaField(igFieldKind kind) : igMetaField(kind) {}
};

// A reference to an engine object of a declared class: counted (igSmartPointer member) or
// borrowed (plain pointer member), optionally created together with its owner.
class igObjectRefMetaField : public igRefMetaField {
  IG_META_FIELD_CLASS_(igObjectRefMetaField, igRefMetaField)

 public:
  igObjectRefMetaField() : igRefMetaField(igFieldKind::ObjectRef) {}
  using GetFn = igObject* (*)(const void* slot);
  using SetFn = void (*)(void* slot, igObject* value);

  // The declared class, registered on first request (null: any object).
  igMetaObject* getMetaObject() const;
  // The class's lazy accessor (no registration, so reference cycles need none) and its safe
  // accessor, used when the class is needed.
  void setMetaObjectFunctions(igMetaGetterFn lazy, igMetaGetterFn safe);
  igMetaObject* getMetaObjectLazy() const { return _metaLazy ? _metaLazy() : nullptr; }
  bool getConstruct() const { return _construct; }
  void setConstruct(bool value) { _construct = value; }
  bool getRefCounted() const { return _refCounted; }
  void setRefCounted(bool value) { _refCounted = value; }
  // How the member is read and written; `ownsReference` when it is an igSmartPointer.
  void setAccessors(GetFn get, SetFn set, bool ownsReference) {
    _get = get;
    _set = set;
    _ownsReference = ownsReference;
  }

  // How copies and resets of the owner treat the reference (the engine's copy and reset
  // method codes; 0 is the plain behaviour):
  //   1  a collection the owner keeps for itself (a node's children): never copied, the copy
  //      keeps the list it was made with; a reset leaves it as it is.
  //   3  a part of the owner (a node's appearance): never shared, a copy gets a copy of its own
  //      (shallow or deep as the owner's copy); a reset gives a new one when it is constructed.
  //   4  a back-link (a node's parent): never copied, the copy's link and a reset link are
  //      empty until the new owner sets them.
  enum CopyMethod : uint8_t { kCopyShared = 0, kCopyKeepOwn = 1, kCopyOwnedPart = 3, kCopyNone = 4 };
  CopyMethod getCopyMethod() const { return _copyMethod; }
  void setCopyMethod(CopyMethod value) { _copyMethod = value; }

  igObject* get(const igObject* object) const;
  // Stores `value` (a new reference when counted, the old one released after); false and no
  // change when `value` is not of the declared class.
  bool set(igObject* object, igObject* value) const;

  // Constructed references that hold nothing receive a new instance of the declared class.
  void applyDefault(igObject* object, igMemoryPool* pool) const override;
  void copyValue(igObject* destination, const igObject* source) const override;
  // Counted references are copied (once per object, through the map); borrowed ones kept.
  void copyValueDeep(igObject* destination, const igObject* source, igCopyMap& map) const override;
  // Counted references are compared in depth; borrowed ones by identity.
  bool isAlikeValue(const igObject* a, const igObject* b, igAlikeMap& map) const override;

 private:
  igMetaGetterFn _metaLazy = nullptr;
  igMetaGetterFn _metaSafe = nullptr;
  GetFn _get = nullptr;
  SetFn _set = nullptr;
  bool _construct = false;
  bool _refCounted = false;
  bool _ownsReference = false;
  CopyMethod _copyMethod = kCopyShared;
};

// A raw pointer: never written, never counted, copied as the pointer.
class igRawRefMetaField : public igRefMetaField {
  IG_META_FIELD_CLASS_(igRawRefMetaField, igRefMetaField)

 public:
  igRawRefMetaField() : igRefMetaField(igFieldKind::RawRef) { _persistent = false; }
  void* get(const igObject* object) const;
  void set(igObject* object, void* value) const;
  void copyValue(igObject* destination, const igObject* source) const override;
  void copyValueDeep(igObject* d, const igObject* s, igCopyMap&) const override { copyValue(d, s); }
  bool isAlikeValue(const igObject* a, const igObject* b, igAlikeMap&) const override { return get(a) == get(b); }

 protected:
  explicit igRawRefMetaField(igFieldKind kind) : igRefMetaField(kind) { _persistent = false; }
};

// A pointer to a memory block.
class igMemoryRefMetaField : public igRawRefMetaField {
  IG_META_FIELD_CLASS_(igMemoryRefMetaField, igRawRefMetaField)

 public:
  igMemoryRefMetaField() : igRawRefMetaField(igFieldKind::MemoryRef) {}
};

// --- structs ------------------------------------------------------------------------------------------------

// An opaque struct member. Raw copies only when it is trivially copyable; otherwise the field
// is never persistent and copies go through the type's own assignment.
class igStructMetaField : public igMetaField {
  IG_META_FIELD_CLASS_(igStructMetaField, igMetaField)

 public:
  igStructMetaField() : igMetaField(igFieldKind::Struct) {}
  using CopyFn = void (*)(void* destination, const void* source);
  using ConstructFn = void (*)(void*);

  bool isTriviallyCopyable() const { return _trivial; }
  void setStructInfo(bool trivial, CopyFn copy) {
    _trivial = trivial;
    _copy = copy;
  }
  // Kept for the exported construct/destruct names; instances are built by their own class.
  void setConstructDestruct(ConstructFn construct, ConstructFn destruct) {
    _constructFn = construct;
    _destructFn = destruct;
  }
  // Run on the member when the owner's fields are reset (a handle that releases what it holds
  // when emptied); null: resets leave the member alone.
  void setResetFunction(ConstructFn reset) { _resetFn = reset; }
  void applyDefault(igObject* object, igMemoryPool* pool) const override;

  int32_t copyOut(const igObject* object, void* buffer, int32_t capacity) const override;
  bool copyIn(igObject* object, const void* buffer, int32_t length) const override;
  void copyValue(igObject* destination, const igObject* source) const override;
  void copyValueDeep(igObject* d, const igObject* s, igCopyMap&) const override { copyValue(d, s); }

 private:
  bool _trivial = false;
  CopyFn _copy = nullptr;
  ConstructFn _constructFn = nullptr;
  ConstructFn _destructFn = nullptr;
  ConstructFn _resetFn = nullptr;
};

// --- fixed arrays ---------------------------------------------------------------------------------------------

class igArrayMetaField : public igMetaField {
  IG_META_FIELD_CLASS_(igArrayMetaField, igMetaField)

 public:
  int32_t getElementCount() const { return _count; }
  igFieldKind getElementKind() const { return _elementKind; }
  uint16_t getElementSize() const { return _count ? static_cast<uint16_t>(_size / _count) : 0; }
  bool isNumberArray() const { return igIsNumberKind(_elementKind); }
  void setElementCount(int32_t count) { _count = count; }

 protected:
  igArrayMetaField() : igMetaField(igFieldKind::Array) {}
  explicit igArrayMetaField(igFieldKind elementKind) : igMetaField(igFieldKind::Array), _elementKind(elementKind) {}
  void* elementAddress(igObject* object, int32_t index) const {
    return static_cast<char*>(addressIn(object)) + static_cast<size_t>(index) * getElementSize();
  }
  const void* elementAddress(const igObject* object, int32_t index) const {
    return static_cast<const char*>(addressIn(object)) + static_cast<size_t>(index) * getElementSize();
  }

  int32_t _count = 0;
  igFieldKind _elementKind = igFieldKind::Int;
};

// T[N] of a value kind (numbers, bools, vectors, matrices, enums as int32_t).
template <class T, igFieldKind K>
class igTArrayMetaField : public igArrayMetaField {
 public:
  using element_type = T;

  T get(const igObject* object, int32_t index) const;
  void set(igObject* object, int32_t index, const T& value) const;
  // Every element gets `value`.
  void setDefault(const T& value) {
    _default = value;
    _hasDefault = true;
  }
  T getDefault() const { return _default; }

  igStringRef getDefaultText() const override;
  void applyDefault(igObject* object, igMemoryPool* pool) const override;
  // Elements separated by one blank.
  igStringRef toText(const igObject* object) const override;
  // Blank-separated elements; false when fewer than the array holds (those read are kept).
  bool fromText(igObject* object, const char* text) const override;
  int32_t copyOut(const igObject* object, void* buffer, int32_t capacity) const override;
  bool copyIn(igObject* object, const void* buffer, int32_t length) const override;
  bool setDouble(igObject* object, int32_t index, double value) const override;
  igStringRef getNumberText(const igObject* object, int32_t index) const override;
  void copyValue(igObject* destination, const igObject* source) const override;
  void copyValueDeep(igObject* d, const igObject* s, igCopyMap&) const override { copyValue(d, s); }

  // Enum arrays: the enumeration of the elements.
  using MetaEnumFn = igMetaEnum* (*)();
  void setMetaEnumFunction(MetaEnumFn fn) { _metaEnumFn = fn; }
  igMetaEnum* getMetaEnum() const { return _metaEnumFn ? _metaEnumFn() : nullptr; }

 protected:
  igTArrayMetaField() : igArrayMetaField(K) {}
  igTArrayMetaField(const igTArrayMetaField&) = default;
  T _default{};
  MetaEnumFn _metaEnumFn = nullptr;
};

using igBoolArrayMetaFieldBase = igTArrayMetaField<bool, igFieldKind::Bool>;
using igCharArrayMetaFieldBase = igTArrayMetaField<int8_t, igFieldKind::Char>;
using igUnsignedCharArrayMetaFieldBase = igTArrayMetaField<uint8_t, igFieldKind::UChar>;
using igShortArrayMetaFieldBase = igTArrayMetaField<int16_t, igFieldKind::Short>;
using igUnsignedShortArrayMetaFieldBase = igTArrayMetaField<uint16_t, igFieldKind::UShort>;
using igIntArrayMetaFieldBase = igTArrayMetaField<int32_t, igFieldKind::Int>;
using igUnsignedIntArrayMetaFieldBase = igTArrayMetaField<uint32_t, igFieldKind::UInt>;
using igLongArrayMetaFieldBase = igTArrayMetaField<int64_t, igFieldKind::Long>;
using igUnsignedLongArrayMetaFieldBase = igTArrayMetaField<uint64_t, igFieldKind::ULong>;
using igFloatArrayMetaFieldBase = igTArrayMetaField<float, igFieldKind::Float>;
using igDoubleArrayMetaFieldBase = igTArrayMetaField<double, igFieldKind::Double>;
using igEnumArrayMetaFieldBase = igTArrayMetaField<int32_t, igFieldKind::Enum>;
using igVec2fArrayMetaFieldBase = igTArrayMetaField<igVec2f, igFieldKind::Vec2f>;
using igVec3fArrayMetaFieldBase = igTArrayMetaField<igVec3f, igFieldKind::Vec3f>;
using igVec4fArrayMetaFieldBase = igTArrayMetaField<igVec4f, igFieldKind::Vec4f>;
using igMatrix44fArrayMetaFieldBase = igTArrayMetaField<igMatrix44f, igFieldKind::Matrix44f>;

class igBoolArrayMetaField : public igBoolArrayMetaFieldBase {
  IG_META_FIELD_CLASS_(igBoolArrayMetaField, igBoolArrayMetaFieldBase)
};
class igCharArrayMetaField : public igCharArrayMetaFieldBase {
  IG_META_FIELD_CLASS_(igCharArrayMetaField, igCharArrayMetaFieldBase)
};
class igUnsignedCharArrayMetaField : public igUnsignedCharArrayMetaFieldBase {
  IG_META_FIELD_CLASS_(igUnsignedCharArrayMetaField, igUnsignedCharArrayMetaFieldBase)
};
class igShortArrayMetaField : public igShortArrayMetaFieldBase {
  IG_META_FIELD_CLASS_(igShortArrayMetaField, igShortArrayMetaFieldBase)
};
class igUnsignedShortArrayMetaField : public igUnsignedShortArrayMetaFieldBase {
  IG_META_FIELD_CLASS_(igUnsignedShortArrayMetaField, igUnsignedShortArrayMetaFieldBase)
};
class igIntArrayMetaField : public igIntArrayMetaFieldBase {
  IG_META_FIELD_CLASS_(igIntArrayMetaField, igIntArrayMetaFieldBase)
};
class igUnsignedIntArrayMetaField : public igUnsignedIntArrayMetaFieldBase {
  IG_META_FIELD_CLASS_(igUnsignedIntArrayMetaField, igUnsignedIntArrayMetaFieldBase)
};
class igLongArrayMetaField : public igLongArrayMetaFieldBase {
  IG_META_FIELD_CLASS_(igLongArrayMetaField, igLongArrayMetaFieldBase)
};
class igUnsignedLongArrayMetaField : public igUnsignedLongArrayMetaFieldBase {
  IG_META_FIELD_CLASS_(igUnsignedLongArrayMetaField, igUnsignedLongArrayMetaFieldBase)
};
class igFloatArrayMetaField : public igFloatArrayMetaFieldBase {
  IG_META_FIELD_CLASS_(igFloatArrayMetaField, igFloatArrayMetaFieldBase)
};
class igDoubleArrayMetaField : public igDoubleArrayMetaFieldBase {
  IG_META_FIELD_CLASS_(igDoubleArrayMetaField, igDoubleArrayMetaFieldBase)
};
class igEnumArrayMetaField : public igEnumArrayMetaFieldBase {
  IG_META_FIELD_CLASS_(igEnumArrayMetaField, igEnumArrayMetaFieldBase)
};
class igVec2fArrayMetaField : public igVec2fArrayMetaFieldBase {
  IG_META_FIELD_CLASS_(igVec2fArrayMetaField, igVec2fArrayMetaFieldBase)
};
class igVec3fArrayMetaField : public igVec3fArrayMetaFieldBase {
  IG_META_FIELD_CLASS_(igVec3fArrayMetaField, igVec3fArrayMetaFieldBase)
};
class igVec4fArrayMetaField : public igVec4fArrayMetaFieldBase {
  IG_META_FIELD_CLASS_(igVec4fArrayMetaField, igVec4fArrayMetaFieldBase)
};
class igMatrix44fArrayMetaField : public igMatrix44fArrayMetaFieldBase {
  IG_META_FIELD_CLASS_(igMatrix44fArrayMetaField, igMatrix44fArrayMetaFieldBase)
};

// igSmartPointer<T>[N] (counted) or T*[N] (borrowed): a fixed row of references to objects of
// a declared class, optionally each created together with the owner. No text or raw form: the
// file writers store one object per element.
class igObjectRefArrayMetaField : public igArrayMetaField {
  IG_META_FIELD_CLASS_(igObjectRefArrayMetaField, igArrayMetaField)

 public:
  igObjectRefArrayMetaField() : igArrayMetaField(igFieldKind::ObjectRef) {}
  using GetFn = igObjectRefMetaField::GetFn;
  using SetFn = igObjectRefMetaField::SetFn;

  igMetaObject* getMetaObject() const;
  void setMetaObjectFunctions(igMetaGetterFn lazy, igMetaGetterFn safe);
  igMetaObject* getMetaObjectLazy() const { return _metaLazy ? _metaLazy() : nullptr; }
  bool getConstruct() const { return _construct; }
  void setConstruct(bool value) { _construct = value; }
  bool getRefCounted() const { return _refCounted; }
  void setRefCounted(bool value) { _refCounted = value; }
  void setAccessors(GetFn get, SetFn set, bool ownsReference) {
    _get = get;
    _set = set;
    _ownsReference = ownsReference;
  }

  // Null out of range.
  igObject* get(const igObject* object, int32_t index) const;
  // False and no change out of range or when `value` is not of the declared class.
  bool set(igObject* object, int32_t index, igObject* value) const;

  // Constructed arrays: every empty element receives a new instance of the declared class.
  void applyDefault(igObject* object, igMemoryPool* pool) const override;
  void copyValue(igObject* destination, const igObject* source) const override;
  void copyValueDeep(igObject* destination, const igObject* source, igCopyMap& map) const override;

 private:
  igMetaGetterFn _metaLazy = nullptr;
  igMetaGetterFn _metaSafe = nullptr;
  GetFn _get = nullptr;
  SetFn _set = nullptr;
  bool _construct = false;
  bool _refCounted = false;
  bool _ownsReference = false;
};

// Interned strings; no text form as a whole (texts may hold blanks).
class igStringArrayMetaField : public igArrayMetaField {
  IG_META_FIELD_CLASS_(igStringArrayMetaField, igArrayMetaField)

 public:
  igStringArrayMetaField() : igArrayMetaField(igFieldKind::String) {}
  const char* get(const igObject* object, int32_t index) const;
  void set(igObject* object, int32_t index, const char* value) const;
  // The interned element itself (the null string out of range), and its store without a new
  // intern: the packers move elements one string at a time, since pool pointers have no
  // meaning outside the process and so the field has no raw form.
  const igStringRef& getRef(const igObject* object, int32_t index) const;
  void setRef(igObject* object, int32_t index, const igStringRef& value) const;
  void setDefault(const char* value);

  igStringRef getDefaultText() const override { return _hasDefault ? _default : igStringRef(); }
  void applyDefault(igObject* object, igMemoryPool* pool) const override;
  void copyValue(igObject* destination, const igObject* source) const override;
  void copyValueDeep(igObject* d, const igObject* s, igCopyMap&) const override { copyValue(d, s); }

 private:
  igStringRef _default;
};

}  // namespace Core
}  // namespace Zez
