#pragma once
// The physics library's byte stream over one packed-data packet: cooked meshes are read from
// and written to the packet at its own positions. Attaching switches the packet's type tags off
// for good; the packet is not owned.
#include "platform/physics/NxFoundation.h"

class CPackedData;

namespace Zez::Qen {

class qenPackedDataStream : public NxStream {
 public:
  explicit qenPackedDataStream(CPackedData* packet);
  ~qenPackedDataStream() override;

  // A value past the end reads 0 and still moves the position on by its size.
  NxU8 readByte() const override;
  NxU16 readWord() const override;
  NxU32 readDword() const override;
  NxF32 readFloat() const override;
  NxF64 readDouble() const override;
  // Copies only when all `size` bytes are there; otherwise nothing is copied or skipped.
  void readBuffer(void* buffer, NxU32 size) const override;
  NxStream& storeByte(NxU8 b) override;
  NxStream& storeWord(NxU16 w) override;
  NxStream& storeDword(NxU32 d) override;
  NxStream& storeFloat(NxF32 f) override;
  NxStream& storeDouble(NxF64 f) override;
  NxStream& storeBuffer(const void* buffer, NxU32 size) override;

 private:
  // Reads the packet's header at position 0 without letting it turn the tags back on.
  void beginRead() const;

  CPackedData* _packet;
};

}  // namespace Zez::Qen
