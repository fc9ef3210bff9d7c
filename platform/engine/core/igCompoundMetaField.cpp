#include "platform/engine/core/igCompoundMetaField.h"

#include <cstring>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igCoreReport.h"
#include "platform/engine/core/igFieldText.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igCompoundMetaField, igCore, IG_CONCRETE)
IG_NO_FIELDS(igCompoundMetaField)

namespace compoundMetaField {

// Bytes of one member of `kind`; 0 for kinds a record cannot hold.
uint16_t memberSize(igFieldKind kind) {
  switch (kind) {
    case igFieldKind::Bool:
    case igFieldKind::Char:
    case igFieldKind::UChar:
      return 1;
    case igFieldKind::Short:
    case igFieldKind::UShort:
      return 2;
    case igFieldKind::Int:
    case igFieldKind::UInt:
    case igFieldKind::Float:
      return 4;
    case igFieldKind::Long:
    case igFieldKind::ULong:
    case igFieldKind::Double:
    case igFieldKind::Vec2f:
      return 8;
    case igFieldKind::Vec3f:
      return 12;
    case igFieldKind::Vec4f:
      return 16;
    default:
      return 0;
  }
}

template <class T>
std::string format(const unsigned char* at) {
  T v;
  std::memcpy(&v, at, sizeof v);
  return igFieldText::format(v);
}

template <class T>
bool parse(std::string_view& rest, unsigned char* at, int32_t components = 1) {
  for (int32_t c = 0; c < components; ++c) {
    std::string_view token;
    T v{};
    if (!igFieldText::nextToken(rest, token) || !igFieldText::parse(token, v)) return false;
    std::memcpy(at + c * sizeof(T), &v, sizeof v);
  }
  return true;
}

std::string formatMember(igFieldKind kind, const unsigned char* at) {
  switch (kind) {
    case igFieldKind::Bool:
      return format<bool>(at);
    case igFieldKind::Char:
      return format<int8_t>(at);
    case igFieldKind::UChar:
      return format<uint8_t>(at);
    case igFieldKind::Short:
      return format<int16_t>(at);
    case igFieldKind::UShort:
      return format<uint16_t>(at);
    case igFieldKind::Int:
      return format<int32_t>(at);
    case igFieldKind::UInt:
      return format<uint32_t>(at);
    case igFieldKind::Long:
      return format<int64_t>(at);
    case igFieldKind::ULong:
      return format<uint64_t>(at);
    case igFieldKind::Float:
      return format<float>(at);
    case igFieldKind::Double:
      return format<double>(at);
    case igFieldKind::Vec2f:
      return format<igVec2f>(at);
    case igFieldKind::Vec3f:
      return format<igVec3f>(at);
    case igFieldKind::Vec4f:
      return format<igVec4f>(at);
    default:
      return {};
  }
}

bool parseMember(igFieldKind kind, std::string_view& rest, unsigned char* at) {
  switch (kind) {
    case igFieldKind::Bool: {
      std::string_view token;
      bool v = false;
      if (!igFieldText::nextToken(rest, token) || !igFieldText::parse(token, v)) return false;
      *at = v ? 1 : 0;
      return true;
    }
    case igFieldKind::Char:
      return parse<int8_t>(rest, at);
    case igFieldKind::UChar:
      return parse<uint8_t>(rest, at);
    case igFieldKind::Short:
      return parse<int16_t>(rest, at);
    case igFieldKind::UShort:
      return parse<uint16_t>(rest, at);
    case igFieldKind::Int:
      return parse<int32_t>(rest, at);
    case igFieldKind::UInt:
      return parse<uint32_t>(rest, at);
    case igFieldKind::Long:
      return parse<int64_t>(rest, at);
    case igFieldKind::ULong:
      return parse<uint64_t>(rest, at);
    case igFieldKind::Float:
      return parse<float>(rest, at);
    case igFieldKind::Double:
      return parse<double>(rest, at);
    case igFieldKind::Vec2f:
      return parse<float>(rest, at, 2);
    case igFieldKind::Vec3f:
      return parse<float>(rest, at, 3);
    case igFieldKind::Vec4f:
      return parse<float>(rest, at, 4);
    default:
      return false;
  }
}

}  // namespace compoundMetaField

bool igCompoundMetaField::addMember(const char* name, igFieldKind kind, uint16_t offset) {
  const uint16_t size = compoundMetaField::memberSize(kind);
  if (name == nullptr || size == 0 || offset + size > _recordSize) {
    igCoreWarning("compound member %s does not fit its record of %u bytes", name ? name : "(null)",
                  static_cast<unsigned>(_recordSize));
    return false;
  }
  _members.push_back(Member{name, kind, offset});
  return true;
}

const igCompoundMetaField::Member* igCompoundMetaField::getMember(int32_t index) const {
  return index >= 0 && index < getMemberCount() ? &_members[static_cast<size_t>(index)] : nullptr;
}

int32_t igCompoundMetaField::getMemberIndex(const char* name) const {
  for (int32_t i = 0; name && i < getMemberCount(); ++i)
    if (std::strcmp(_members[static_cast<size_t>(i)].name, name) == 0) return i;
  return -1;
}

std::string igCompoundMetaField::recordToText(const void* record) const {
  std::string out;
  if (record == nullptr) return out;
  const auto* bytes = static_cast<const unsigned char*>(record);
  for (const Member& m : _members) {
    if (!out.empty()) out += ' ';
    out += compoundMetaField::formatMember(m.kind, bytes + m.offset);
  }
  return out;
}

bool igCompoundMetaField::recordFromText(void* record, std::string_view text) const {
  if (record == nullptr || _recordSize == 0) return false;
  // Parsed into a scratch copy, so a bad text leaves the record as it was.
  std::vector<unsigned char> scratch(_recordSize);
  std::memcpy(scratch.data(), record, _recordSize);
  std::string_view rest = text;
  for (const Member& m : _members)
    if (!compoundMetaField::parseMember(m.kind, rest, scratch.data() + m.offset)) return false;
  std::string_view extra;
  if (igFieldText::nextToken(rest, extra)) return false;
  std::memcpy(record, scratch.data(), _recordSize);
  return true;
}

igStringRef igCompoundMetaField::toText(const igObject* object) const {
  if (object == nullptr || _size != _recordSize) return {};
  return igStringRef(std::string_view(recordToText(addressIn(object))));
}

bool igCompoundMetaField::fromText(igObject* object, const char* text) const {
  if (!writable(object) || text == nullptr || _size != _recordSize) return false;
  return recordFromText(addressIn(object), text);
}

int32_t igCompoundMetaField::copyOut(const igObject* object, void* buffer, int32_t capacity) const {
  if (!object || !buffer || capacity < _size) return 0;
  std::memcpy(buffer, addressIn(object), _size);
  return _size;
}

bool igCompoundMetaField::copyIn(igObject* object, const void* buffer, int32_t length) const {
  if (!writable(object) || !buffer || length != _size) return false;
  std::memcpy(addressIn(object), buffer, _size);
  return true;
}

void igCompoundMetaField::copyValue(igObject* destination, const igObject* source) const {
  if (writable(destination) && source && destination != source)
    std::memcpy(addressIn(destination), addressIn(source), _size);
}

}  // namespace Core
}  // namespace Zez
