#include "platform/engine/core/igMetaField.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igFieldText.h"
#include "platform/engine/core/igMetaEnum.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igMetaField, igCore, IG_ABSTRACT)
IG_NO_FIELDS(igMetaField)

#define IG_FIELD_CLASS_IMPL_(Name, flags) \
  IG_IMPLEMENT_CLASS(Name, igCore, flags) \
  IG_NO_FIELDS(Name)

IG_FIELD_CLASS_IMPL_(igBoolMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igCharMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igUnsignedCharMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igShortMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igUnsignedShortMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igIntMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igUnsignedIntMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igLongMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igUnsignedLongMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igFloatMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igDoubleMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igVec2fMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igVec3fMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igVec4fMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igMatrix44fMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igEnumMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igStringMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igRefMetaField, IG_ABSTRACT)
IG_FIELD_CLASS_IMPL_(igObjectRefMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igRawRefMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igMemoryRefMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igStructMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igArrayMetaField, IG_ABSTRACT)
IG_FIELD_CLASS_IMPL_(igBoolArrayMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igCharArrayMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igUnsignedCharArrayMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igShortArrayMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igUnsignedShortArrayMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igIntArrayMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igUnsignedIntArrayMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igLongArrayMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igUnsignedLongArrayMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igFloatArrayMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igDoubleArrayMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igEnumArrayMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igStringArrayMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igVec2fArrayMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igVec3fArrayMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igVec4fArrayMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igMatrix44fArrayMetaField, IG_CONCRETE)
IG_FIELD_CLASS_IMPL_(igObjectRefArrayMetaField, IG_CONCRETE)

namespace metaField {
igStringRef toRef(const std::string& s) { return igStringRef(std::string_view(s)); }

// Stored bools are always 0 or 1, whatever bytes came in.
template <class T>
void storeRaw(void* slot, const void* bytes) {
  if constexpr (std::is_same_v<T, bool>) {
    const bool b = *static_cast<const unsigned char*>(bytes) != 0;
    std::memcpy(slot, &b, 1);
  } else {
    std::memcpy(slot, bytes, sizeof(T));
  }
}
}  // namespace metaField

// --- igMetaField --------------------------------------------------------------------------------------

const char* igMetaField::getKey() const {
  const char* n = _name.c_str();
  return n && n[0] ? n + 1 : n;
}

void igMetaField::setBasics(const char* name, uint32_t offset, uint16_t size, igMetaObject* owner) {
  _name = name;
  _offset = offset;
  _size = size;
  _ownerMeta = owner;
}

igStringRef igMetaField::getDefaultText() const { return {}; }
void igMetaField::applyDefault(igObject*, igMemoryPool*) const {}
igStringRef igMetaField::toText(const igObject*) const { return {}; }
bool igMetaField::fromText(igObject*, const char*) const { return false; }
int32_t igMetaField::copyOut(const igObject*, void*, int32_t) const { return 0; }
bool igMetaField::copyIn(igObject*, const void*, int32_t) const { return false; }
bool igMetaField::setDouble(igObject*, int32_t, double) const { return false; }
igStringRef igMetaField::getNumberText(const igObject*, int32_t) const { return {}; }
void igMetaField::copyValue(igObject*, const igObject*) const {}
void igMetaField::copyValueDeep(igObject* d, const igObject* s, igCopyMap&) const { copyValue(d, s); }

bool igMetaField::isAlikeValue(const igObject* a, const igObject* b, igAlikeMap&) const {
  if (_size > 0) {
    std::vector<unsigned char> left(_size), right(_size);
    const int32_t n = copyOut(a, left.data(), _size);
    if (n > 0) return n == copyOut(b, right.data(), _size) && std::memcmp(left.data(), right.data(), n) == 0;
  }
  const igStringRef left = toText(a), right = toText(b);
  return std::strcmp(left.c_str() ? left.c_str() : "", right.c_str() ? right.c_str() : "") == 0;
}

igMetaField* igMetaField::clone() const {
  // Only concrete field classes can be copied; each answers with its own type.
  return nullptr;
}

// --- plain values -------------------------------------------------------------------------------------

template <class T, igFieldKind K>
igStringRef igTValueMetaField<T, K>::getDefaultText() const {
  return _hasDefault ? metaField::toRef(igFieldText::format(_default)) : igStringRef();
}

template <class T, igFieldKind K>
void igTValueMetaField<T, K>::applyDefault(igObject* object, igMemoryPool*) const {
  if (_hasDefault) set(object, _default);
}

template <class T, igFieldKind K>
igStringRef igTValueMetaField<T, K>::toText(const igObject* object) const {
  return object ? metaField::toRef(igFieldText::format(get(object))) : igStringRef();
}

template <class T, igFieldKind K>
bool igTValueMetaField<T, K>::fromText(igObject* object, const char* text) const {
  T v{};
  if (!writable(object) || !text || !igFieldText::parse(text, v)) return false;
  set(object, v);
  return true;
}

template <class T, igFieldKind K>
int32_t igTValueMetaField<T, K>::copyOut(const igObject* object, void* buffer, int32_t capacity) const {
  if (!object || !buffer || capacity < static_cast<int32_t>(sizeof(T))) return 0;
  std::memcpy(buffer, addressIn(object), sizeof(T));
  return static_cast<int32_t>(sizeof(T));
}

template <class T, igFieldKind K>
bool igTValueMetaField<T, K>::copyIn(igObject* object, const void* buffer, int32_t length) const {
  if (!writable(object) || !buffer || length != static_cast<int32_t>(sizeof(T))) return false;
  metaField::storeRaw<T>(addressIn(object), buffer);
  return true;
}

template <class T, igFieldKind K>
void igTValueMetaField<T, K>::copyValue(igObject* destination, const igObject* source) const {
  if (writable(destination) && source) set(destination, get(source));
}

template <class T, igFieldKind K>
bool igTNumberMetaField<T, K>::setDouble(igObject* object, int32_t, double value) const {
  if (!this->writable(object)) return false;
  this->set(object, igFieldText::fromDouble<T>(value));
  return true;
}

template <class T, igFieldKind K>
igStringRef igTNumberMetaField<T, K>::getNumberText(const igObject* object, int32_t) const {
  return object ? metaField::toRef(igFieldText::formatNumber(this->get(object))) : igStringRef();
}

template class igTValueMetaField<bool, igFieldKind::Bool>;
template class igTValueMetaField<int8_t, igFieldKind::Char>;
template class igTValueMetaField<uint8_t, igFieldKind::UChar>;
template class igTValueMetaField<int16_t, igFieldKind::Short>;
template class igTValueMetaField<uint16_t, igFieldKind::UShort>;
template class igTValueMetaField<int32_t, igFieldKind::Int>;
template class igTValueMetaField<uint32_t, igFieldKind::UInt>;
template class igTValueMetaField<int64_t, igFieldKind::Long>;
template class igTValueMetaField<uint64_t, igFieldKind::ULong>;
template class igTValueMetaField<float, igFieldKind::Float>;
template class igTValueMetaField<double, igFieldKind::Double>;
template class igTValueMetaField<igVec2f, igFieldKind::Vec2f>;
template class igTValueMetaField<igVec3f, igFieldKind::Vec3f>;
template class igTValueMetaField<igVec4f, igFieldKind::Vec4f>;
template class igTValueMetaField<igMatrix44f, igFieldKind::Matrix44f>;
template class igTNumberMetaField<bool, igFieldKind::Bool>;
template class igTNumberMetaField<int8_t, igFieldKind::Char>;
template class igTNumberMetaField<uint8_t, igFieldKind::UChar>;
template class igTNumberMetaField<int16_t, igFieldKind::Short>;
template class igTNumberMetaField<uint16_t, igFieldKind::UShort>;
template class igTNumberMetaField<int32_t, igFieldKind::Int>;
template class igTNumberMetaField<uint32_t, igFieldKind::UInt>;
template class igTNumberMetaField<int64_t, igFieldKind::Long>;
template class igTNumberMetaField<uint64_t, igFieldKind::ULong>;
template class igTNumberMetaField<float, igFieldKind::Float>;
template class igTNumberMetaField<double, igFieldKind::Double>;

// --- enums -------------------------------------------------------------------------------------------------

namespace metaField {
std::string enumText(const igMetaEnum* metaEnum, int32_t value) {
  if (metaEnum) {
    if (const char* name = metaEnum->getEnumName(value)) return name;
  }
  return igFieldText::format(value);
}
}  // namespace metaField

int32_t igEnumMetaField::get(const igObject* object) const {
  int32_t v;
  std::memcpy(&v, addressIn(object), sizeof v);
  return v;
}

void igEnumMetaField::set(igObject* object, int32_t value) const {
  if (writable(object)) std::memcpy(addressIn(object), &value, sizeof value);
}

igStringRef igEnumMetaField::getDefaultText() const {
  return _hasDefault ? metaField::toRef(metaField::enumText(getMetaEnum(), _default)) : igStringRef();
}

void igEnumMetaField::applyDefault(igObject* object, igMemoryPool*) const {
  if (_hasDefault) set(object, _default);
}

igStringRef igEnumMetaField::toText(const igObject* object) const {
  return object ? metaField::toRef(metaField::enumText(getMetaEnum(), get(object))) : igStringRef();
}

bool igEnumMetaField::fromText(igObject* object, const char* text) const {
  if (!writable(object) || !text) return false;
  int32_t v = 0;
  const igMetaEnum* metaEnum = getMetaEnum();
  if ((metaEnum && metaEnum->getEnumValue(text, &v) == 0) || igFieldText::parse(text, v)) {
    set(object, v);
    return true;
  }
  return false;
}

int32_t igEnumMetaField::copyOut(const igObject* object, void* buffer, int32_t capacity) const {
  if (!object || !buffer || capacity < 4) return 0;
  std::memcpy(buffer, addressIn(object), 4);
  return 4;
}

bool igEnumMetaField::copyIn(igObject* object, const void* buffer, int32_t length) const {
  if (!writable(object) || !buffer || length != 4) return false;
  std::memcpy(addressIn(object), buffer, 4);
  return true;
}

bool igEnumMetaField::setDouble(igObject* object, int32_t, double value) const {
  if (!writable(object)) return false;
  set(object, igFieldText::fromDouble<int32_t>(value));
  return true;
}

void igEnumMetaField::copyValue(igObject* destination, const igObject* source) const {
  if (writable(destination) && source) set(destination, get(source));
}

// --- strings -------------------------------------------------------------------------------------------------

void igStringMetaField::set(igObject* object, const char* value) const {
  if (writable(object)) *static_cast<igStringRef*>(addressIn(object)) = value;
}

void igStringMetaField::set(igObject* object, const igStringRef& value) const {
  if (writable(object)) *static_cast<igStringRef*>(addressIn(object)) = value;
}

void igStringMetaField::setDefault(const char* value) {
  _default = value;
  _hasDefault = value != nullptr;
}

igStringRef igStringMetaField::getDefaultText() const { return _hasDefault ? _default : igStringRef(); }

void igStringMetaField::applyDefault(igObject* object, igMemoryPool*) const {
  if (_hasDefault) set(object, _default);
}

igStringRef igStringMetaField::toText(const igObject* object) const { return object ? getRef(object) : igStringRef(); }

bool igStringMetaField::fromText(igObject* object, const char* text) const {
  if (!writable(object)) return false;
  set(object, text);
  return true;
}

bool igStringMetaField::isAlikeValue(const igObject* a, const igObject* b, igAlikeMap&) const {
  const char* left = get(a);
  const char* right = get(b);
  return std::strcmp(left ? left : "", right ? right : "") == 0;
}

void igStringMetaField::copyValue(igObject* destination, const igObject* source) const {
  if (writable(destination) && source) set(destination, getRef(source));
}

// --- object references ------------------------------------------------------------------------------------------

igMetaObject* igObjectRefMetaField::getMetaObject() const {
  if (_metaSafe) return _metaSafe();
  return _metaLazy ? _metaLazy() : nullptr;
}

void igObjectRefMetaField::setMetaObjectFunctions(igMetaGetterFn lazy, igMetaGetterFn safe) {
  _metaLazy = lazy;
  _metaSafe = safe;
}

igObject* igObjectRefMetaField::get(const igObject* object) const {
  return object && _get ? _get(addressIn(object)) : nullptr;
}

bool igObjectRefMetaField::set(igObject* object, igObject* value) const {
  if (!writable(object) || !_set) return false;
  if (value) {
    igMetaObject* declared = getMetaObject();
    if (declared && !value->isOfType(declared)) return false;
  }
  _set(addressIn(object), value);
  return true;
}

void igObjectRefMetaField::applyDefault(igObject* object, igMemoryPool* pool) const {
  if (!writable(object)) return;
  if (_copyMethod == kCopyNone) {
    set(object, nullptr);
    return;
  }
  if (!_construct || (get(object) && _copyMethod != kCopyOwnedPart)) return;
  igMetaObject* declared = getMetaObject();
  if (!declared) return;
  igObject* created = declared->createInstance(pool);
  if (!created) return;
  set(object, created);
  // A plain-pointer member cannot hold a reference of its own: the creator's stays with it.
  if (_ownsReference) created->release();
}

void igObjectRefMetaField::copyValue(igObject* destination, const igObject* source) const {
  if (!writable(destination) || !source || destination == source) return;
  switch (_copyMethod) {
    case kCopyKeepOwn:
      return;
    case kCopyNone:
      set(destination, nullptr);
      return;
    case kCopyOwnedPart:
      // Only a counted member can own the copy; a borrowed one stays shared.
      if (_ownsReference) {
        igObject* value = get(source);
        igSmartPointer<igObject> copy = value ? value->copyShallow() : nullptr;
        set(destination, copy.get());
        return;
      }
      set(destination, get(source));
      return;
    default:
      set(destination, get(source));
  }
}

bool igObjectRefMetaField::isAlikeValue(const igObject* a, const igObject* b, igAlikeMap& map) const {
  const igObject* left = get(a);
  const igObject* right = get(b);
  return _refCounted ? map.alike(left, right) : left == right;
}

void igObjectRefMetaField::copyValueDeep(igObject* destination, const igObject* source, igCopyMap& map) const {
  if (!writable(destination) || !source || destination == source) return;
  if (_copyMethod == kCopyKeepOwn) return;
  if (_copyMethod == kCopyNone) {
    set(destination, nullptr);
    return;
  }
  igObject* value = get(source);
  set(destination, _refCounted ? map.copyOf(value) : value);
}

// --- arrays of object references -------------------------------------------------------------------------------

igMetaObject* igObjectRefArrayMetaField::getMetaObject() const {
  if (_metaSafe) return _metaSafe();
  return _metaLazy ? _metaLazy() : nullptr;
}

void igObjectRefArrayMetaField::setMetaObjectFunctions(igMetaGetterFn lazy, igMetaGetterFn safe) {
  _metaLazy = lazy;
  _metaSafe = safe;
}

igObject* igObjectRefArrayMetaField::get(const igObject* object, int32_t index) const {
  if (!object || !_get || index < 0 || index >= _count) return nullptr;
  return _get(elementAddress(object, index));
}

bool igObjectRefArrayMetaField::set(igObject* object, int32_t index, igObject* value) const {
  if (!writable(object) || !_set || index < 0 || index >= _count) return false;
  if (value) {
    igMetaObject* declared = getMetaObject();
    if (declared && !value->isOfType(declared)) return false;
  }
  _set(elementAddress(object, index), value);
  return true;
}

void igObjectRefArrayMetaField::applyDefault(igObject* object, igMemoryPool* pool) const {
  if (!_construct || !writable(object)) return;
  igMetaObject* declared = getMetaObject();
  if (!declared) return;
  for (int32_t i = 0; i < _count; ++i) {
    if (get(object, i)) continue;
    igObject* created = declared->createInstance(pool);
    if (!created) return;
    set(object, i, created);
    if (_ownsReference) created->release();
  }
}

void igObjectRefArrayMetaField::copyValue(igObject* destination, const igObject* source) const {
  if (!writable(destination) || !source || destination == source) return;
  for (int32_t i = 0; i < _count; ++i) set(destination, i, get(source, i));
}

void igObjectRefArrayMetaField::copyValueDeep(igObject* destination, const igObject* source, igCopyMap& map) const {
  if (!writable(destination) || !source || destination == source) return;
  for (int32_t i = 0; i < _count; ++i) {
    igObject* value = get(source, i);
    set(destination, i, _refCounted ? map.copyOf(value) : value);
  }
}

// --- raw references and structs -------------------------------------------------------------------------------------

void* igRawRefMetaField::get(const igObject* object) const {
  void* v = nullptr;
  if (object) std::memcpy(&v, addressIn(object), sizeof v);
  return v;
}

void igRawRefMetaField::set(igObject* object, void* value) const {
  if (writable(object)) std::memcpy(addressIn(object), &value, sizeof value);
}

void igRawRefMetaField::copyValue(igObject* destination, const igObject* source) const {
  if (writable(destination) && source) set(destination, get(source));
}

int32_t igStructMetaField::copyOut(const igObject* object, void* buffer, int32_t capacity) const {
  if (!_trivial || !object || !buffer || capacity < _size) return 0;
  std::memcpy(buffer, addressIn(object), _size);
  return _size;
}

bool igStructMetaField::copyIn(igObject* object, const void* buffer, int32_t length) const {
  if (!_trivial || !writable(object) || !buffer || length != _size) return false;
  std::memcpy(addressIn(object), buffer, _size);
  return true;
}

void igStructMetaField::applyDefault(igObject* object, igMemoryPool*) const {
  if (_resetFn && writable(object)) _resetFn(addressIn(object));
}

void igStructMetaField::copyValue(igObject* destination, const igObject* source) const {
  if (!writable(destination) || !source || destination == source) return;
  if (_copy) _copy(addressIn(destination), addressIn(source));
}

// --- arrays --------------------------------------------------------------------------------------------------------

namespace metaField {
template <class T, igFieldKind K>
std::string elementText(const igTArrayMetaField<T, K>& field, const T& v) {
  if constexpr (K == igFieldKind::Enum) {
    return enumText(field.getMetaEnum(), v);
  } else {
    return igFieldText::format(v);
  }
}

template <class T, igFieldKind K>
bool parseElement(const igTArrayMetaField<T, K>& field, std::string_view token, T& v) {
  if constexpr (K == igFieldKind::Enum) {
    const igMetaEnum* metaEnum = field.getMetaEnum();
    const std::string name(token);
    return (metaEnum && metaEnum->getEnumValue(name.c_str(), &v) == 0) || igFieldText::parse(token, v);
  } else {
    return igFieldText::parse(token, v);
  }
}

// Number of floats in one element of a vector or matrix kind; 0 for scalars.
constexpr int componentCount(igFieldKind k) {
  switch (k) {
    case igFieldKind::Vec2f:
      return 2;
    case igFieldKind::Vec3f:
      return 3;
    case igFieldKind::Vec4f:
      return 4;
    case igFieldKind::Matrix44f:
      return 16;
    default:
      return 0;
  }
}
}  // namespace metaField

template <class T, igFieldKind K>
T igTArrayMetaField<T, K>::get(const igObject* object, int32_t index) const {
  T v{};
  if (object && index >= 0 && index < _count) std::memcpy(&v, elementAddress(object, index), sizeof(T));
  return v;
}

template <class T, igFieldKind K>
void igTArrayMetaField<T, K>::set(igObject* object, int32_t index, const T& value) const {
  if (writable(object) && index >= 0 && index < _count) std::memcpy(elementAddress(object, index), &value, sizeof(T));
}

template <class T, igFieldKind K>
igStringRef igTArrayMetaField<T, K>::getDefaultText() const {
  if (!_hasDefault) return {};
  std::string out;
  for (int32_t i = 0; i < _count; ++i) {
    if (i) out += ' ';
    out += metaField::elementText(*this, _default);
  }
  return metaField::toRef(out);
}

template <class T, igFieldKind K>
void igTArrayMetaField<T, K>::applyDefault(igObject* object, igMemoryPool*) const {
  if (!_hasDefault) return;
  for (int32_t i = 0; i < _count; ++i) set(object, i, _default);
}

template <class T, igFieldKind K>
igStringRef igTArrayMetaField<T, K>::toText(const igObject* object) const {
  if (!object) return {};
  std::string out;
  for (int32_t i = 0; i < _count; ++i) {
    if (i) out += ' ';
    out += metaField::elementText(*this, get(object, i));
  }
  return metaField::toRef(out);
}

template <class T, igFieldKind K>
bool igTArrayMetaField<T, K>::fromText(igObject* object, const char* text) const {
  if (!writable(object) || !text) return false;
  std::string_view rest(text);
  constexpr int components = metaField::componentCount(K);
  for (int32_t i = 0; i < _count; ++i) {
    T v{};
    if constexpr (components > 0) {
      // A vector element spans several blank-separated numbers.
      std::string joined;
      std::string_view token;
      for (int c = 0; c < components; ++c) {
        if (!igFieldText::nextToken(rest, token)) return false;
        if (c) joined += ' ';
        joined.append(token);
      }
      if (!igFieldText::parse(joined, v)) return false;
    } else {
      std::string_view token;
      if (!igFieldText::nextToken(rest, token) || !metaField::parseElement(*this, token, v)) return false;
    }
    set(object, i, v);
  }
  return true;
}

template <class T, igFieldKind K>
int32_t igTArrayMetaField<T, K>::copyOut(const igObject* object, void* buffer, int32_t capacity) const {
  if (!object || !buffer || capacity < _size) return 0;
  std::memcpy(buffer, addressIn(object), _size);
  return _size;
}

template <class T, igFieldKind K>
bool igTArrayMetaField<T, K>::copyIn(igObject* object, const void* buffer, int32_t length) const {
  if (!writable(object) || !buffer || length != _size) return false;
  for (int32_t i = 0; i < _count; ++i)
    metaField::storeRaw<T>(elementAddress(object, i), static_cast<const char*>(buffer) + i * sizeof(T));
  return true;
}

template <class T, igFieldKind K>
bool igTArrayMetaField<T, K>::setDouble(igObject* object, int32_t index, double value) const {
  if constexpr (igIsNumberKind(K) || K == igFieldKind::Enum) {
    if (!writable(object) || index < 0 || index >= _count) return false;
    set(object, index, igFieldText::fromDouble<T>(value));
    return true;
  } else {
    return false;
  }
}

template <class T, igFieldKind K>
igStringRef igTArrayMetaField<T, K>::getNumberText(const igObject* object, int32_t index) const {
  if constexpr (igIsNumberKind(K)) {
    if (!object || index < 0 || index >= _count) return {};
    return metaField::toRef(igFieldText::formatNumber(get(object, index)));
  } else {
    return {};
  }
}

template <class T, igFieldKind K>
void igTArrayMetaField<T, K>::copyValue(igObject* destination, const igObject* source) const {
  if (writable(destination) && source && destination != source)
    std::memcpy(addressIn(destination), addressIn(source), _size);
}

template class igTArrayMetaField<bool, igFieldKind::Bool>;
template class igTArrayMetaField<int8_t, igFieldKind::Char>;
template class igTArrayMetaField<uint8_t, igFieldKind::UChar>;
template class igTArrayMetaField<int16_t, igFieldKind::Short>;
template class igTArrayMetaField<uint16_t, igFieldKind::UShort>;
template class igTArrayMetaField<int32_t, igFieldKind::Int>;
template class igTArrayMetaField<uint32_t, igFieldKind::UInt>;
template class igTArrayMetaField<int64_t, igFieldKind::Long>;
template class igTArrayMetaField<uint64_t, igFieldKind::ULong>;
template class igTArrayMetaField<float, igFieldKind::Float>;
template class igTArrayMetaField<double, igFieldKind::Double>;
template class igTArrayMetaField<int32_t, igFieldKind::Enum>;
template class igTArrayMetaField<igVec2f, igFieldKind::Vec2f>;
template class igTArrayMetaField<igVec3f, igFieldKind::Vec3f>;
template class igTArrayMetaField<igVec4f, igFieldKind::Vec4f>;
template class igTArrayMetaField<igMatrix44f, igFieldKind::Matrix44f>;

const char* igStringArrayMetaField::get(const igObject* object, int32_t index) const {
  if (!object || index < 0 || index >= _count) return nullptr;
  return static_cast<const igStringRef*>(elementAddress(object, index))->c_str();
}

void igStringArrayMetaField::set(igObject* object, int32_t index, const char* value) const {
  if (writable(object) && index >= 0 && index < _count)
    *static_cast<igStringRef*>(elementAddress(object, index)) = value;
}

const igStringRef& igStringArrayMetaField::getRef(const igObject* object, int32_t index) const {
  static const igStringRef s_nullElement;
  if (!object || index < 0 || index >= _count) return s_nullElement;
  return *static_cast<const igStringRef*>(elementAddress(object, index));
}

void igStringArrayMetaField::setRef(igObject* object, int32_t index, const igStringRef& value) const {
  if (writable(object) && index >= 0 && index < _count)
    *static_cast<igStringRef*>(elementAddress(object, index)) = value;
}

void igStringArrayMetaField::setDefault(const char* value) {
  _default = value;
  _hasDefault = value != nullptr;
}

void igStringArrayMetaField::applyDefault(igObject* object, igMemoryPool*) const {
  if (!_hasDefault || !writable(object)) return;
  for (int32_t i = 0; i < _count; ++i) *static_cast<igStringRef*>(elementAddress(object, i)) = _default;
}

void igStringArrayMetaField::copyValue(igObject* destination, const igObject* source) const {
  if (!writable(destination) || !source || destination == source) return;
  for (int32_t i = 0; i < _count; ++i)
    *static_cast<igStringRef*>(elementAddress(destination, i)) =
        *static_cast<const igStringRef*>(elementAddress(source, i));
}

}  // namespace Core
}  // namespace Zez
