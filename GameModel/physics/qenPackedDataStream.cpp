#include "GameModel/physics/qenPackedDataStream.h"

#include "NetBase/transport/PackedData.h"

namespace Zez::Qen {

qenPackedDataStream::qenPackedDataStream(CPackedData* packet) : _packet(packet) {
  if (_packet) _packet->setDebug(false);
}

qenPackedDataStream::~qenPackedDataStream() { _packet = nullptr; }

void qenPackedDataStream::beginRead() const {
  if (_packet->GetGetIndex() != 0) return;
  _packet->ReadHeader();
  _packet->setDebug(false);
}

NxU8 qenPackedDataStream::readByte() const {
  if (!_packet) return 0;
  beginRead();
  return _packet->GetUint8();
}

NxU16 qenPackedDataStream::readWord() const {
  if (!_packet) return 0;
  beginRead();
  return _packet->GetUint16();
}

NxU32 qenPackedDataStream::readDword() const {
  if (!_packet) return 0;
  beginRead();
  return _packet->GetUint32();
}

NxF32 qenPackedDataStream::readFloat() const {
  if (!_packet) return 0;
  beginRead();
  return _packet->GetFloat();
}

NxF64 qenPackedDataStream::readDouble() const {
  if (!_packet) return 0;
  beginRead();
  return _packet->GetDouble();
}

void qenPackedDataStream::readBuffer(void* buffer, NxU32 size) const {
  if (!_packet) return;
  beginRead();
  if (_packet->isDebug()) {
    const int tag = _packet->GetType();
    if (tag != CPackedData::kTagData) _packet->logReadError(tag, CPackedData::kTagData);
    _packet->GetUint32NoDebug();
  }
  if (size >= 1 && size <= 0x7FFFFFFF) _packet->GetDataNoDebug(buffer, static_cast<int>(size));
}

NxStream& qenPackedDataStream::storeByte(NxU8 b) {
  if (_packet) _packet->PutUint8(b);
  return *this;
}

NxStream& qenPackedDataStream::storeWord(NxU16 w) {
  if (_packet) _packet->PutUint16(w);
  return *this;
}

NxStream& qenPackedDataStream::storeDword(NxU32 d) {
  if (_packet) _packet->PutUint32(d);
  return *this;
}

NxStream& qenPackedDataStream::storeFloat(NxF32 f) {
  if (_packet) _packet->PutFloat(f);
  return *this;
}

NxStream& qenPackedDataStream::storeDouble(NxF64 f) {
  if (_packet) _packet->PutDouble(f);
  return *this;
}

NxStream& qenPackedDataStream::storeBuffer(const void* buffer, NxU32 size) {
  if (_packet && size <= 0x7FFFFFFF) _packet->PutData(buffer, static_cast<int>(size));
  return *this;
}

}  // namespace Zez::Qen
