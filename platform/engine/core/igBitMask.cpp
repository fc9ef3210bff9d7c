#include "platform/engine/core/igBitMask.h"

#include <bit>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igBitMask, igCore, IG_CONCRETE)
IG_NO_FIELDS(igBitMask)

void igBitMask::setBitCount(int32_t count) {
  if (count < 0) count = 0;
  _bitCount = count;
  _words.resize((static_cast<uint32_t>(count) + 31u) / 32u, 0u);
}

void igBitMask::setWords(const uint32_t* words, int32_t count) {
  if (count < 0) count = 0;
  _words.assign(static_cast<size_t>(count), 0u);
  if (words != nullptr)
    for (int32_t i = 0; i < count; ++i) _words[static_cast<size_t>(i)] = words[i];
}

bool igBitMask::getBit(int32_t bit) const {
  if (bit < 0 || bit / 32 >= getWordCount()) return false;
  return (_words[static_cast<size_t>(bit / 32)] >> (bit % 32)) & 1u;
}

void igBitMask::setBit(int32_t bit, bool value) {
  if (bit < 0 || bit / 32 >= getWordCount()) return;
  uint32_t& word = _words[static_cast<size_t>(bit / 32)];
  const uint32_t mask = 1u << (bit % 32);
  word = value ? (word | mask) : (word & ~mask);
}

void igBitMask::clearAll() {
  for (uint32_t& word : _words) word = 0u;
}

bool igBitMask::anySet() const {
  for (int32_t bit = 0; bit < _bitCount; ++bit)
    if (getBit(bit)) return true;
  return false;
}

int32_t igBitMask::countSetBits() const {
  int32_t total = 0;
  for (uint32_t word : _words) total += std::popcount(word);
  return total;
}

}  // namespace Core
}  // namespace Zez
