#include "ModelBase/HvxString/HvxBuffer.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

// Byte searches and comparisons of HvxBuffer; none of them writes.

namespace hvxBufferSearch {

inline unsigned char foldAscii(unsigned char b) { return b < 0x80 ? static_cast<unsigned char>(std::tolower(b)) : b; }

bool bytesLike(const char* a, const char* b, uint32_t n) {
  for (uint32_t i = 0; i < n; ++i)
    if (foldAscii(static_cast<unsigned char>(a[i])) != foldAscii(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace hvxBufferSearch

// ---- Search ---------------------------------------------------------------------------------

int32_t HvxBuffer::findChar(char c, int32_t start) const {
  if (!_data || start < 0 || static_cast<uint32_t>(start) >= capacity()) return -1;
  uint32_t end = textLength();
  for (uint32_t i = static_cast<uint32_t>(start); i < end; ++i)
    if (_data[i] == c) return static_cast<int32_t>(i);
  return -1;
}

int32_t HvxBuffer::findString(const char* text, int32_t start) const {
  if (!text || !_data || start < 0 || static_cast<uint32_t>(start) >= capacity()) return -1;
  if (_data[start] == 0) return -1;
  std::string_view hay(_data, textLength());
  size_t at = hay.find(text, static_cast<size_t>(start));
  return at == std::string_view::npos ? -1 : static_cast<int32_t>(at);
}

int32_t HvxBuffer::findString(const HvxBuffer* other, int32_t start) const {
  if (!other) return -1;
  std::string needle(other->_data ? other->_data : "", other->textLength());
  return findString(needle.c_str(), start);
}

int32_t HvxBuffer::findLastChar(char c, int32_t lowest) const {
  if (c == 0 || !_data) return -1;
  int32_t low = std::max(lowest, 0);
  for (int32_t i = static_cast<int32_t>(textLength()) - 1; i >= low; --i)
    if (_data[i] == c) return i;
  return -1;
}

int32_t HvxBuffer::findLastString(const char* text, int32_t lowest) const {
  if (!text) return -1;
  std::string_view hay(_data ? _data : "", textLength());
  std::string_view needle(text);
  if (needle.size() > hay.size()) return -1;
  size_t at = hay.rfind(needle);
  if (at == std::string_view::npos || static_cast<int64_t>(at) < lowest) return -1;
  return static_cast<int32_t>(at);
}

int32_t HvxBuffer::findLastString(const HvxBuffer* other, int32_t lowest) const {
  if (!other) return -1;
  std::string needle(other->_data ? other->_data : "", other->textLength());
  return findLastString(needle.c_str(), lowest);
}

// ---- Comparison -----------------------------------------------------------------------------

bool HvxBuffer::isSame(const char* text, int32_t pos, int32_t len) const {
  if (!text) {
    hvxLogLine("HvxBuffer::isSame - NULL input for comparison");
    return false;
  }
  if (len < 0) len = static_cast<int32_t>(std::strlen(text));
  if (len == 0 || !_data) return false;
  if (pos < 0 || static_cast<uint32_t>(pos) >= capacity()) {
    hvxLogLine("HvxBuffer::isSame - requested starts beyond end of buffer");
    return false;
  }
  if (capacity() - static_cast<uint32_t>(pos) < static_cast<uint32_t>(len)) {
    hvxLogLine("HvxBuffer::isSame - requested reaches beyond end of buffer");
    return false;
  }
  return std::memcmp(_data + pos, text, static_cast<size_t>(len)) == 0;
}

bool HvxBuffer::isSame(const HvxBuffer* other) const {
  if (other == this) return true;
  if (!other) {
    hvxLogLine("HvxBuffer::isSame - NULL input for comparison");
    return false;
  }
  return isSame(other->_data ? other->_data : "", 0, static_cast<int32_t>(other->textLength()));
}

bool HvxBuffer::isSame(char c, int32_t pos) const {
  return _data && pos >= 0 && static_cast<uint32_t>(pos) < capacity() && _data[pos] == c;
}

bool HvxBuffer::isLike(const char* text, int32_t pos, int32_t len) const {
  if (!text) {
    hvxLogLine("HvxBuffer::isLike - NULL input for comparison");
    return false;
  }
  if (len < 0) len = static_cast<int32_t>(std::strlen(text));
  if (len == 0 || !_data) return false;
  if (pos < 0 || static_cast<uint32_t>(pos) >= capacity()) {
    hvxLogLine("HvxBuffer::isLike - requested beyond end of buffer");
    return false;
  }
  if (capacity() - static_cast<uint32_t>(pos) < static_cast<uint32_t>(len)) return false;
  return hvxBufferSearch::bytesLike(_data + pos, text, static_cast<uint32_t>(len));
}

bool HvxBuffer::isLike(const HvxBuffer* other) const {
  if (other == this) return true;
  if (!other) {
    hvxLogLine("HvxBuffer::isLike - NULL input for comparison");
    return false;
  }
  return isLike(other->_data ? other->_data : "", 0, static_cast<int32_t>(other->textLength()));
}

bool HvxBuffer::isLike(char c, int32_t pos) const {
  return _data && pos >= 0 && static_cast<uint32_t>(pos) < capacity() &&
         hvxBufferSearch::foldAscii(static_cast<unsigned char>(_data[pos])) ==
             hvxBufferSearch::foldAscii(static_cast<unsigned char>(c));
}

bool HvxBuffer::endsSame(const char* text, int32_t len) const {
  if (!text) return false;
  uint32_t n = len < 0 ? static_cast<uint32_t>(std::strlen(text)) : static_cast<uint32_t>(len);
  uint32_t have = textLength();
  if (n > have) return false;
  return n == 0 || std::memcmp(_data + have - n, text, n) == 0;
}

bool HvxBuffer::endsLike(const char* text, int32_t len) const {
  if (!text) return false;
  uint32_t n = len < 0 ? static_cast<uint32_t>(std::strlen(text)) : static_cast<uint32_t>(len);
  uint32_t have = textLength();
  if (n == 0 || n > have) return false;
  return hvxBufferSearch::bytesLike(_data + have - n, text, n);
}
