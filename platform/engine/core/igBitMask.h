#pragma once
// A resizable array of bits kept in 32-bit words: bit n is bit n % 32 of word n / 32. The bit
// count says how many bits are meant; the words may hold more (a mask read from outside brings
// its own word count), and bits past the words read as clear and cannot be set.
#include <cstdint>
#include <vector>

#include "platform/engine/core/igObject.h"

namespace Zez {
inline namespace Core {

class igBitMask : public igObject {
  IG_DECLARE_CLASS(igBitMask, igObject)

 public:
  int32_t getBitCount() const { return _bitCount; }
  // Sizes the words to hold `count` bits; bits that stay in range keep their values, new bits are
  // clear. A negative count is taken as 0.
  void setBitCount(int32_t count);
  int32_t getWordCount() const { return static_cast<int32_t>(_words.size()); }
  // The raw words, first word first (null when there are none).
  const uint32_t* getWords() const { return _words.empty() ? nullptr : _words.data(); }
  // Replaces the words with `count` words read from `words` (zero words when null); the bit count
  // stays.
  void setWords(const uint32_t* words, int32_t count);

  // False for a negative bit or one past the words.
  bool getBit(int32_t bit) const;
  // Changes nothing for a negative bit or one past the words.
  void setBit(int32_t bit, bool value);
  // Clears every word.
  void clearAll();
  // Whether any of the first bit-count bits is set.
  bool anySet() const;
  // The set bits over every word, bits past the bit count included.
  int32_t countSetBits() const;

 private:
  std::vector<uint32_t> _words;
  int32_t _bitCount = 0;
};

}  // namespace Core
}  // namespace Zez
