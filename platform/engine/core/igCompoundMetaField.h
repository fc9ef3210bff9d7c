#pragma once
// A compound field kind: a fixed-size record of named members (numbers and float vectors) laid
// out at fixed offsets, registered once as a field type. It serves as the element description
// of a data list of such records, and as a field holding one record. Records are copied as raw
// bytes; their text form is the members in order, separated by one blank (a vector gives its
// components), each member in its kind's text form.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/igMetaField.h"

namespace Zez {
inline namespace Core {

class igCompoundMetaField : public igMetaField {
  IG_META_FIELD_CLASS_(igCompoundMetaField, igMetaField)

 public:
  struct Member {
    const char* name;
    igFieldKind kind;  // a number kind, Vec2f, Vec3f or Vec4f
    uint16_t offset;
  };

  igCompoundMetaField() : igMetaField(igFieldKind::Compound) {}

  // Bytes per record.
  uint16_t getRecordSize() const { return _recordSize; }
  int32_t getMemberCount() const { return static_cast<int32_t>(_members.size()); }
  // Null out of range.
  const Member* getMember(int32_t index) const;
  int32_t getMemberIndex(const char* name) const;

  std::string recordToText(const void* record) const;
  // False (record unchanged) unless the text holds exactly one value of each member's kind.
  bool recordFromText(void* record, std::string_view text) const;

  // As a field of an object: one record at the field's place.
  igStringRef toText(const igObject* object) const override;
  bool fromText(igObject* object, const char* text) const override;
  int32_t copyOut(const igObject* object, void* buffer, int32_t capacity) const override;
  bool copyIn(igObject* object, const void* buffer, int32_t length) const override;
  void copyValue(igObject* destination, const igObject* source) const override;
  void copyValueDeep(igObject* d, const igObject* s, igCopyMap&) const override { copyValue(d, s); }

 protected:
  // Subclasses describe their record in their constructor. A member that does not fit the
  // record is refused (reported).
  void setRecordSize(uint16_t size) { _recordSize = size; }
  bool addMember(const char* name, igFieldKind kind, uint16_t offset);

 private:
  uint16_t _recordSize = 0;
  std::vector<Member> _members;
};

}  // namespace Core
}  // namespace Zez
