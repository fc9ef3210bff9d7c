#pragma once
// The character property table: one record per covered code point, sorted by code point.
#include <cstdint>

struct HvxCharRecord {
  uint16_t codePoint;
  uint16_t otherCase;  // upper form of a lower-case letter, lower form of an upper-case one, or 0
  int8_t numericCode;  // 0..100 the value itself; -1..-24 an entry of the value list
  uint8_t classBits;
};
static_assert(sizeof(HvxCharRecord) == 6, "records are six bytes");

enum HvxClassBits : uint8_t {
  HVX_CLASS_OTHER_LETTER = 0x01,
  HVX_CLASS_CONTROL = 0x02,
  HVX_CLASS_DIGIT = 0x04,
  HVX_CLASS_LOWER = 0x08,
  HVX_CLASS_ALPHA = 0x10,
  HVX_CLASS_PUNCT = 0x20,
  HVX_CLASS_SPACE = 0x40,
  HVX_CLASS_UPPER = 0x80,
};

extern const HvxCharRecord kHvxCharTable[];
extern const int32_t kHvxCharTableCount;
extern const char* const kHvxCharTableUnicodeVersion;
