#pragma once
// A byte stream in memory for cooking tests: stores append, reads take from the front; a short
// read gives 0 (a short buffer read copies nothing).
#include <cstring>
#include <vector>

#include "platform/physics/NxFoundation.h"

class MemoryStream : public NxStream {
 public:
  std::vector<uint8_t> bytes;
  mutable size_t at = 0;

  NxU8 readByte() const override { return take<NxU8>(); }
  NxU16 readWord() const override { return take<NxU16>(); }
  NxU32 readDword() const override { return take<NxU32>(); }
  NxF32 readFloat() const override { return take<NxF32>(); }
  NxF64 readDouble() const override { return take<NxF64>(); }
  void readBuffer(void* out, NxU32 size) const override {
    if (at + size > bytes.size()) return;
    std::memcpy(out, bytes.data() + at, size);
    at += size;
  }
  NxStream& storeByte(NxU8 v) override { return put(v); }
  NxStream& storeWord(NxU16 v) override { return put(v); }
  NxStream& storeDword(NxU32 v) override { return put(v); }
  NxStream& storeFloat(NxF32 v) override { return put(v); }
  NxStream& storeDouble(NxF64 v) override { return put(v); }
  NxStream& storeBuffer(const void* p, NxU32 size) override {
    const auto* b = static_cast<const uint8_t*>(p);
    bytes.insert(bytes.end(), b, b + size);
    return *this;
  }

 private:
  template <class T>
  T take() const {
    T v{};
    if (at + sizeof(T) <= bytes.size()) std::memcpy(&v, bytes.data() + at, sizeof(T));
    at += sizeof(T);
    return v;
  }
  template <class T>
  NxStream& put(T v) {
    const auto* b = reinterpret_cast<const uint8_t*>(&v);
    bytes.insert(bytes.end(), b, b + sizeof(T));
    return *this;
  }
};
