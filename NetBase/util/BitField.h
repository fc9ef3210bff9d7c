#pragma once
// A growable set of bits with a round-robin search for set bits.
#include <cstdint>

class BitField {
 public:
  explicit BitField(int bits = 0);
  BitField(const BitField& other);
  BitField& operator=(const BitField& other);
  virtual ~BitField();

  // Allocates zeroed words for `bits` bits (none for 0 or less); the start bit becomes 0.
  void Init(int bits);
  void Dispose();
  // Bits that become part of the set by growing always read as 0.
  void Resize(int bits);

  // Returns the bit's previous value; false for a negative index, and for an index at or
  // beyond the size unless `grow`, which first resizes to index + 1.
  bool Set(int index, bool value, bool grow);
  bool Get(int index, bool unused = false) const;
  int Size() const { return m_bitCount; }
  void Clear();
  void SetAll();

  int GetCountOfBits(bool value) const;
  // Index of the n-th set bit counting from 0, or -1.
  int GetIndexOfNthBitSet(int n) const;
  // Lowest set bit in [start, end); end -1 means the size. -1 when none.
  int FindSetBit(int start, int end) const;
  // Lowest set bit from the start bit on, else wrapping round; the start bit moves past it.
  int FindSetBitAfterStartBit();

  int getStartBit() const { return m_startBit; }
  void setStartBit(int bit) { m_startBit = bit; }
  void resetStartBit() { m_startBit = 0; }

 private:
  uint32_t* m_words = nullptr;
  int32_t m_bitCount = 0;
  int32_t m_wordCount = 0;
  int32_t m_startBit = 0;
};
