#include "NetBase/util/BitField.h"

#include <cstring>

namespace bitField {

int32_t wordsFor(int bits) { return (bits + 31) / 32; }

int popCount(uint32_t word) { return __builtin_popcount(word); }

}  // namespace bitField

BitField::BitField(int bits) {
  if (bits > 0) Init(bits);
}

BitField::BitField(const BitField& other)
    : m_bitCount(other.m_bitCount), m_wordCount(other.m_wordCount), m_startBit(other.m_startBit) {
  if (m_wordCount > 0) {
    m_words = new uint32_t[m_wordCount];
    std::memcpy(m_words, other.m_words, sizeof(uint32_t) * m_wordCount);
  }
}

BitField& BitField::operator=(const BitField& other) {
  if (this == &other) return *this;
  uint32_t* words = nullptr;
  if (other.m_wordCount > 0) {
    words = new uint32_t[other.m_wordCount];
    std::memcpy(words, other.m_words, sizeof(uint32_t) * other.m_wordCount);
  }
  delete[] m_words;
  m_words = words;
  m_bitCount = other.m_bitCount;
  m_wordCount = other.m_wordCount;
  m_startBit = other.m_startBit;
  return *this;
}

BitField::~BitField() { delete[] m_words; }

void BitField::Init(int bits) {
  delete[] m_words;
  m_words = nullptr;
  m_bitCount = 0;
  m_wordCount = 0;
  m_startBit = 0;
  if (bits <= 0) return;
  m_wordCount = bitField::wordsFor(bits);
  m_words = new uint32_t[m_wordCount]();
  m_bitCount = bits;
}

void BitField::Dispose() {
  delete[] m_words;
  m_words = nullptr;
  m_bitCount = 0;
  m_wordCount = 0;
}

void BitField::Resize(int bits) {
  if (!m_words) {
    Init(bits);
    return;
  }
  if (bits <= m_bitCount) {
    if (bits > 0)
      m_bitCount = bits;
    else
      Dispose();
    return;
  }
  if (bits <= m_wordCount * 32) {
    for (int i = m_bitCount; i < bits; ++i) m_words[i / 32] &= ~(1u << (i % 32));
    m_bitCount = bits;
    return;
  }
  // Clear the old last word beyond the old size; later words are fresh zeros.
  for (int i = m_bitCount; i < m_wordCount * 32; ++i) m_words[i / 32] &= ~(1u << (i % 32));
  const int32_t wordCount = bitField::wordsFor(bits);
  auto* words = new uint32_t[wordCount]();
  std::memcpy(words, m_words, sizeof(uint32_t) * m_wordCount);
  delete[] m_words;
  m_words = words;
  m_wordCount = wordCount;
  m_bitCount = bits;
}

bool BitField::Set(int index, bool value, bool grow) {
  if (index < 0) return false;
  if (index >= m_bitCount) {
    if (!grow) return false;
    Resize(index + 1);
  }
  uint32_t& word = m_words[index / 32];
  const uint32_t mask = 1u << (index % 32);
  const bool previous = (word & mask) != 0;
  if (value)
    word |= mask;
  else
    word &= ~mask;
  return previous;
}

bool BitField::Get(int index, bool) const {
  if (index < 0 || index >= m_bitCount) return false;
  return (m_words[index / 32] >> (index % 32)) & 1u;
}

void BitField::Clear() {
  if (m_words) std::memset(m_words, 0, sizeof(uint32_t) * m_wordCount);
}

void BitField::SetAll() {
  if (m_words) std::memset(m_words, 0xFF, sizeof(uint32_t) * m_wordCount);
}

int BitField::GetCountOfBits(bool value) const {
  int set = 0;
  const int fullWords = m_bitCount / 32;
  for (int i = 0; i < fullWords; ++i) set += bitField::popCount(m_words[i]);
  const int rest = m_bitCount % 32;
  if (rest) set += bitField::popCount(m_words[fullWords] & ((1u << rest) - 1));
  return value ? set : m_bitCount - set;
}

int BitField::GetIndexOfNthBitSet(int n) const {
  if (n < 0) return -1;
  for (int i = 0; i < m_bitCount; ++i)
    if (Get(i) && n-- == 0) return i;
  return -1;
}

int BitField::FindSetBit(int start, int end) const {
  if (end == -1 || end > m_bitCount) end = m_bitCount;
  if (start < 0) start = 0;
  for (int i = start; i < end; ++i) {
    const uint32_t word = m_words[i / 32] >> (i % 32);
    if (word == 0) {
      i |= 31;  // nothing more in this word
      continue;
    }
    if (word & 1u) return i;
  }
  return -1;
}

int BitField::FindSetBitAfterStartBit() {
  int found = FindSetBit(m_startBit, -1);
  if (found < 0) found = FindSetBit(0, m_startBit);
  m_startBit = (found < 0 || found + 1 >= m_bitCount) ? 0 : found + 1;
  return found;
}
