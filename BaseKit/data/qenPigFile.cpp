#include "BaseKit/data/qenPigFile.h"

#include <zlib.h>

#include <cstring>

#include "NetBase/logger/Logger.h"
#include "NetBase/util/Md5.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMemoryPool.h"

namespace Zez::Qen {

namespace pigFile {

uint16_t u16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t u32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
uint64_t u64(const unsigned char* p) { return u32(p) | (static_cast<uint64_t>(u32(p + 4)) << 32); }

// A name record is only usable as text when it ends with its terminating zero.
const char* nameOf(const unsigned char* data, unsigned length) {
  if (!data || length == 0 || data[length - 1] != 0) return "";
  return reinterpret_cast<const char*>(data);
}

// zlib's stream cannot expand data by more than about 1032 to 1; an entry that claims more
// than its stored bytes can give is damaged, and trusting it would size a caller's buffer.
bool inflatedSizeFits(uint32_t size, uint32_t packed) {
  return static_cast<uint64_t>(size) <= static_cast<uint64_t>(packed) * 1032 + 1024;
}

bool readExactly(igFile* file, void* destination, unsigned size) {
  return file->fread(destination, 1, size) == static_cast<int>(size);
}

// Record i of a pool or list: its bytes and length, or null and 0 past the end.
const unsigned char* recordAt(const void* records, uint32_t count, unsigned i, unsigned* length) {
  if (i >= count || !records) {
    if (length) *length = 0;
    return nullptr;
  }
  const qenDataRecord& r = static_cast<const qenDataRecord*>(records)[i];
  if (length) *length = r.length;
  return r.data;
}

}  // namespace pigFile

#define QEN_PIG_LOG(severity, ...) NETBASE_LOG(severity, Log::Pig, __VA_ARGS__)

// --- the interface ---------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenPigFileInterface, BaseKit, IG_ABSTRACT)
IG_NO_FIELDS(qenPigFileInterface)

IG_IMPLEMENT_CLASS(qenPigFileList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenPigFileInterface))
IG_NO_FIELDS(qenPigFileList)

igSmartPointer<qenPigFileInterface> qenPigFileInterface::createFromFile(const char* path) {
  // Archives are always read from disk, never through an installed replacement file class.
  auto file = igSmartPointer<igFile>::adopt(static_cast<igFile*>(igFile::getClassMetaSafe()->createInstanceNoProxy()));
  if (!file || !file->fopen(path, "rb")) {
    QEN_PIG_LOG(LogSevError, "Unable to open pig file %s", path ? path : "");
    return nullptr;
  }
  return createFromFile(file.get());
}

igSmartPointer<qenPigFileInterface> qenPigFileInterface::createFromFile(igFile* file) {
  if (!file) return nullptr;
  unsigned char marker[4];
  file->fseek(0, SEEK_SET);
  const int read = file->fread(marker, 1, sizeof marker);
  if (read != static_cast<int>(sizeof marker)) {
    QEN_PIG_LOG(LogSevError, "Unable to read pig %s header: %d bytes read instead of %d", file->getFileName(), read, 4);
    return nullptr;
  }
  switch (pigFile::u32(marker)) {
    case qenPigFile::kMarker:
      return qenPigFile::createFromFile(file);
    case qenHogFile::kMarker:
      return qenHogFile::createFromFile(file);
    default:
      return nullptr;
  }
}

// --- shared extraction -----------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenPackedPigFile, BaseKit, IG_ABSTRACT)

void qenPackedPigFile::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(file);
  IG_F(blockCount).def(0u);
}

int64_t qenPackedPigFile::archiveLength(igFile* file) {
  if (file->fseek(0, SEEK_END) != 0) return -1;
  const int64_t length = file->ftell();
  if (file->fseek(0, SEEK_SET) != 0) return -1;
  return length;
}

void qenPackedPigFile::userRelease() {
  _file = nullptr;
  Base::userRelease();
}

bool qenPackedPigFile::getFile(void* buffer, unsigned bufferSize, unsigned i) {
  if (i >= getFileCount()) return false;
  const char* name = getFileName(i);
  const unsigned size = getFileSize(i);
  if (size > bufferSize) {
    QEN_PIG_LOG(LogSevAssert, "Attempting to read %s (%d bytes) into %d byte buffer", name, static_cast<int>(size),
                static_cast<int>(bufferSize));
    return false;
  }
  if (size == 0) return true;
  if (!buffer || !_file) return false;

  if (!_critSection.tryEnter()) {
    _critSection.enter();
    ++_blockCount;
  }
  bool ok = false;
  if (_file->fseek(getOffset(i), SEEK_SET) != 0) {
    QEN_PIG_LOG(LogSevError, "Failed to seek for %s", name);
  } else if (const unsigned packed = getPackedFileSize(i); packed == 0) {
    ok = pigFile::readExactly(_file.get(), buffer, size);
    if (!ok) QEN_PIG_LOG(LogSevError, "Failed to read for %s", name);
  } else {
    ok = inflateInto(static_cast<unsigned char*>(buffer), size, packed, name);
  }
  if (ok && _verifyChecksums) {
    md5_state_s state;
    md5_init(&state);
    // md5_append takes an int length; feed large files in pieces.
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    for (unsigned done = 0; done < size;) {
      const unsigned piece = size - done < (1u << 30) ? size - done : (1u << 30);
      md5_append(&state, bytes + done, static_cast<int>(piece));
      done += piece;
    }
    unsigned char digest[16];
    md5_finish(&state, digest);
    ok = pigFile::u32(digest) == getChecksum(i);
  }
  _critSection.leave();
  return ok;
}

namespace pigFile {

voidpf allocate(voidpf, uInt items, uInt size) { return igMemory::igMalloc(static_cast<size_t>(items) * size); }
void release(voidpf, voidpf block) { igMemory::igFree(block); }

}  // namespace pigFile

bool qenPackedPigFile::inflateInto(unsigned char* buffer, unsigned size, unsigned packedSize, const char* name) {
  constexpr unsigned kInputSize = 32768;
  unsigned char input[kInputSize];
  z_stream stream{};
  stream.zalloc = &pigFile::allocate;
  stream.zfree = &pigFile::release;
  int rc = inflateInit(&stream);
  if (rc != Z_OK) {
    QEN_PIG_LOG(LogSevError, "Error %d initing inflate for %s", rc, name);
    return false;
  }
  // The output never passes the entry's stated size, whatever the stream holds.
  stream.next_out = buffer;
  stream.avail_out = size;
  unsigned read = 0;  // bytes taken from the archive so far
  bool ok = true;
  bool ended = false;
  while (stream.total_out < size && stream.total_in < packedSize) {
    const unsigned target =
        packedSize - stream.total_in < kInputSize ? static_cast<unsigned>(packedSize - stream.total_in) : kInputSize;
    if (stream.avail_in > 0 && stream.next_in != input) std::memmove(input, stream.next_in, stream.avail_in);
    if (target > stream.avail_in && read < packedSize) {
      unsigned want = target - stream.avail_in;
      if (want > packedSize - read) want = packedSize - read;
      if (!pigFile::readExactly(_file.get(), input + stream.avail_in, want)) {
        QEN_PIG_LOG(LogSevError, "Error %d reading during inflate for %s", 0, name);
        ok = false;
        break;
      }
      read += want;
      stream.avail_in += want;
    }
    stream.next_in = input;
    rc = inflate(&stream, Z_NO_FLUSH);
    if (rc == Z_STREAM_END) {
      ended = true;
      break;
    }
    if (rc != Z_OK) {
      QEN_PIG_LOG(LogSevError, "Error %s during inflate for %s", stream.msg ? stream.msg : zError(rc), name);
      ok = false;
      break;
    }
  }
  // A stream that ends short of the stated size would leave part of the buffer unwritten.
  if (ok && stream.total_out != size) {
    QEN_PIG_LOG(LogSevError, "Error %s during inflate for %s", ended ? "stream too short" : "truncated stream", name);
    ok = false;
  }
  rc = inflateEnd(&stream);
  if (rc != Z_OK) {
    QEN_PIG_LOG(LogSevError, "Error %s ending inflate for %s", zError(rc), name);
    ok = false;
  }
  return ok;
}

// --- data pools ----------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenDataPool, BaseKit, IG_CONCRETE)

void qenDataPool::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(count).def(0u);
  IG_F(records);
  IG_F(data);
}

void qenDataPool::userRelease() {
  igMemory::igFree(_records);
  igMemory::igFree(_data);
  _records = _data = nullptr;
  _count = 0;
  Base::userRelease();
}

const unsigned char* qenDataPool::getData(unsigned i, unsigned* length) const {
  return pigFile::recordAt(_records, _count, i, length);
}

bool qenDataPool::readFromFile(igFile* file, unsigned marker, int64_t available) {
  const char* name = file->getFileName();
  unsigned char header[12];
  if (!pigFile::readExactly(file, header, sizeof header)) {
    QEN_PIG_LOG(LogSevError, "Unable to read data pool header for %s:", name);
    return false;
  }
  const uint32_t found = pigFile::u32(header);
  const uint32_t count = pigFile::u32(header + 4);
  const uint32_t size = pigFile::u32(header + 8);
  if (found != marker) {
    QEN_PIG_LOG(LogSevError, "Mismatched header flags %X != %X", marker, found);
    return false;
  }
  // The block cannot be larger than what is left of the archive.
  void* block = static_cast<int64_t>(size) + 12 <= available ? igMemory::igMalloc(size) : nullptr;
  if (!block) {
    QEN_PIG_LOG(LogSevError, "Unable to allocate %d bytes datapool for %s: number is probably crazy",
                static_cast<int>(size), name);
    return false;
  }
  igMemory::igFree(_data);
  _data = block;
  const int read = size == 0 ? 0 : file->fread(block, 1, size);
  if (read != static_cast<int>(size)) {
    QEN_PIG_LOG(LogSevError, "Unable to read %d bytes datapool for %s: %d read instead", static_cast<int>(size), name,
                read);
    return false;
  }
  // Every record takes at least its 4-byte length, which bounds the record array.
  const uint32_t room = count < size / 4 ? count : size / 4;
  igMemory::igFree(_records);
  _records = igMemory::igMalloc(static_cast<size_t>(room) * sizeof(qenDataRecord));
  _count = 0;
  if (!_records) return false;
  auto* records = static_cast<qenDataRecord*>(_records);
  const auto* bytes = static_cast<const unsigned char*>(block);
  uint32_t at = 0;
  for (uint32_t i = 0; i < count; ++i) {
    if (size - at < 4 || i >= room) {
      QEN_PIG_LOG(LogSevError, "Unable to read datapool element size %d in %s", static_cast<int>(i), name);
      return false;
    }
    const uint32_t length = pigFile::u32(bytes + at);
    at += 4;
    if (length > size - at) {
      QEN_PIG_LOG(LogSevError, "Unable to read datapool element data %d in %s", static_cast<int>(i), name);
      return false;
    }
    records[i] = {bytes + at, length};
    _count = i + 1;
    at += length;
  }
  if (at != size) {
    QEN_PIG_LOG(LogSevError, "Unable to read all datapool elements %s", name);
    return false;
  }
  return true;
}

// --- data lists ------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenDataList, BaseKit, IG_CONCRETE)

void qenDataList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(count).def(0u);
  IG_F(records);
  IG_F(fromFile);
  IG_F(fromJournal);
}

void qenDataList::userRelease() {
  igMemory::igFree(_records);
  _records = nullptr;
  _count = 0;
  _fromFile = nullptr;
  _fromJournal = nullptr;
  Base::userRelease();
}

bool qenDataList::expandRecords(unsigned n) {
  if (n == 0) return true;
  if (n > UINT32_MAX - _count) return false;
  const size_t total = static_cast<size_t>(_count) + n;
  void* grown = igMemory::igMalloc(total * sizeof(qenDataRecord));
  if (!grown) return false;
  if (_count) std::memcpy(grown, _records, _count * sizeof(qenDataRecord));
  auto* records = static_cast<qenDataRecord*>(grown);
  for (size_t i = _count; i < total; ++i) records[i] = {nullptr, 0};
  igMemory::igFree(_records);
  _records = grown;
  _count = static_cast<uint32_t>(total);
  return true;
}

const unsigned char* qenDataList::getData(unsigned i, unsigned* length) const {
  return pigFile::recordAt(_records, _count, i, length);
}

bool qenDataList::readFromFile(igSmartPointer<qenFileBuffer> buffer) {
  if (!buffer || buffer->getSize() < 8) return false;
  _fromFile = buffer;
  const unsigned char* bytes = buffer->getData();
  const uint32_t size = buffer->getSize();
  const uint32_t version = pigFile::u32(bytes);
  if (version != 0) {
    QEN_PIG_LOG(LogSevError, "Data list version %d too new; expected %d", static_cast<int>(version), 0);
    return false;
  }
  const uint32_t count = pigFile::u32(bytes + 4);
  // At most one record per four bytes of the file: a larger count fails in the walk below.
  const uint32_t room = count < (size - 8) / 4 ? count : (size - 8) / 4;
  const uint32_t first = _count;
  if (!expandRecords(room)) {
    QEN_PIG_LOG(LogSevError, "Unable to allocate datalist record block");
    return false;
  }
  uint32_t at = 8;
  for (uint32_t i = 0; i < count; ++i) {
    if (size - at < 4 || i >= room) {
      QEN_PIG_LOG(LogSevError, "Unable to read size of datalist file element %d", static_cast<int>(i));
      return false;
    }
    const uint32_t length = pigFile::u32(bytes + at);
    at += 4;
    if (length > size - at) {
      QEN_PIG_LOG(LogSevError, "Unable to read data for datalist file element %d", static_cast<int>(i));
      return false;
    }
    recordArray()[first + i] = {bytes + at, length};
    at += length;
  }
  if (at != size) {
    QEN_PIG_LOG(LogSevError, "Unable to read all data list file elements");
    return false;
  }
  return true;
}

bool qenDataList::readFromJournal(igSmartPointer<qenFileBuffer> buffer) {
  if (!buffer) return false;
  _fromJournal = buffer;
  const unsigned char* bytes = buffer->getData();
  if (buffer->getSize() < 12) {
    QEN_PIG_LOG(LogSevError, "Failed to parse data list journal");
    return false;
  }
  if (pigFile::u32(bytes) != 0) {
    QEN_PIG_LOG(LogSevError, "Data list journal is corrupt");
    return false;
  }
  const uint32_t length = pigFile::u32(bytes + 4);
  if (length > buffer->getSize() - 12) {
    QEN_PIG_LOG(LogSevError, "Failed to parse data list journal");
    return false;
  }
  const unsigned char* ops = bytes + 12;

  // First walk: validate and count.
  uint32_t at = 0;
  uint32_t opCount = 0;
  bool parsed = true;
  while (at < length) {
    const int n = static_cast<int>(opCount);
    const uint8_t code = ops[at++];
    if (code != 1 && code != 2) {
      QEN_PIG_LOG(LogSevError, "Invalid operation for datalist journal element %d", n);
      parsed = false;
      break;
    }
    if (length - at < 4) {
      QEN_PIG_LOG(LogSevError, "Unable to read index of datalist journal element %d", n);
      parsed = false;
      break;
    }
    at += 4;
    if (code == 1) {
      if (length - at < 4) {
        QEN_PIG_LOG(LogSevError, "Unable to read size of datalist journal element %d", n);
        parsed = false;
        break;
      }
      const uint32_t size = pigFile::u32(ops + at);
      at += 4;
      if (size > length - at) {
        QEN_PIG_LOG(LogSevError, "Unable to read data for datalist journal element %d", n);
        parsed = false;
        break;
      }
      at += size;
    }
    ++opCount;
  }
  if (parsed && at != length) {
    QEN_PIG_LOG(LogSevError, "Unable to read all data list journal elements");
    parsed = false;
  }
  if (!parsed) {
    QEN_PIG_LOG(LogSevError, "Failed to parse data list journal");
    return false;
  }
  if (!expandRecords(opCount)) return false;

  // Second walk: apply.
  at = 0;
  for (uint32_t op = 0; op < opCount; ++op) {
    const uint8_t code = ops[at++];
    const uint32_t index = pigFile::u32(ops + at);
    at += 4;
    qenDataRecord record{nullptr, 0};
    if (code == 1) {
      const uint32_t size = pigFile::u32(ops + at);
      at += 4;
      record = {ops + at, size};
      at += size;
    }
    if (index < _count) recordArray()[index] = record;
  }
  return true;
}

// --- pig archives ----------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenPigFile, BaseKit, IG_CONCRETE)

void qenPigFile::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(fileCount).def(0u);
  IG_F(fileHeaders);
  IG_F(stringData).construct();
  IG_F(headerData).construct();
}

void qenPigFile::userRelease() {
  igMemory::igFree(_fileHeaders);
  _fileHeaders = nullptr;
  Base::userRelease();
}

uint32_t qenPigFile::headerWord(unsigned i, unsigned offset) const {
  if (i >= _fileCount || !_fileHeaders) return 0;
  return pigFile::u32(static_cast<const unsigned char*>(_fileHeaders) + i * kFileHeaderSize + offset);
}

const char* qenPigFile::getFileName(unsigned i) {
  if (i >= _fileCount) return "";
  unsigned length = 0;
  const unsigned char* data = _stringData->getData(headerWord(i, 4), &length);
  return pigFile::nameOf(data, length);
}

unsigned qenPigFile::getFileSize(unsigned i) { return headerWord(i, 8); }
unsigned qenPigFile::getChecksum(unsigned i) { return headerWord(i, 28); }
unsigned qenPigFile::getPackedFileSize(unsigned i) { return headerWord(i, 44); }
unsigned qenPigFile::getOffset(unsigned i) { return headerWord(i, 16); }

igSmartPointer<qenPigFile> qenPigFile::createFromFile(igFile* file) {
  if (!file) return nullptr;
  const char* name = file->getFileName();
  const int64_t length = archiveLength(file);
  unsigned char header[16];
  const int read = length < 0 ? 0 : file->fread(header, 1, sizeof header);
  if (read != static_cast<int>(sizeof header)) {
    QEN_PIG_LOG(LogSevError, "Unable to read pig %s header: %d bytes read instead of %d", name, read, 16);
    return nullptr;
  }
  const uint32_t marker = pigFile::u32(header);
  const uint16_t version = pigFile::u16(header + 6);
  const uint16_t headerSize = pigFile::u16(header + 8);
  const uint16_t fileHeaderSize = pigFile::u16(header + 10);
  const uint32_t count = pigFile::u32(header + 12);
  if (marker != kMarker) {
    QEN_PIG_LOG(LogSevError, "Bad pig flag on %s: %X says it's not a pig file", name, marker);
    return nullptr;
  }
  if (version > 2) {
    QEN_PIG_LOG(LogSevError, "Pig file %s is too new", name);
    return nullptr;
  }
  if (headerSize < 16) {
    QEN_PIG_LOG(LogSevError, "Header too large on pig file %s", name);
    return nullptr;
  }
  if (headerSize > 16) {
    const int slack = headerSize - 16;
    QEN_PIG_LOG(LogSevInfo, "Skipping %d slack in pig file %s", slack, name);
    if (file->fseek(headerSize, SEEK_SET) != 0 || headerSize > length) {
      QEN_PIG_LOG(LogSevError, "SKipping %d slack in %s failed", slack, name);
      return nullptr;
    }
  }
  if (count == 0) {
    QEN_PIG_LOG(LogSevError, "invalid file count %d in %s", static_cast<int>(count), name);
    return nullptr;
  }
  if (fileHeaderSize != kFileHeaderSize) {
    QEN_PIG_LOG(LogSevError, "File header size in %s doesn't match", name);
    return nullptr;
  }

  auto pig = igSmartPointer<qenPigFile>::adopt(qenPigFile::_instantiate());
  const uint64_t headerBytes = static_cast<uint64_t>(count) * kFileHeaderSize;
  const int64_t left = length - headerSize;
  // The headers cannot be larger than the archive holds; asking for more is damage, not a
  // reason to allocate.
  if (static_cast<int64_t>(headerBytes) > left) {
    QEN_PIG_LOG(LogSevError, "Unable to read %d file header bytes for %s: %d read instead",
                static_cast<int>(headerBytes), name, static_cast<int>(left / kFileHeaderSize));
    return nullptr;
  }
  pig->_fileHeaders = igMemory::igMalloc(headerBytes);
  if (!pig->_fileHeaders) {
    QEN_PIG_LOG(LogSevError, "Unable to alloc %d file headers for %s", static_cast<int>(count), name);
    return nullptr;
  }
  const int got = file->fread(pig->_fileHeaders, kFileHeaderSize, count);
  if (got != static_cast<int>(count)) {
    QEN_PIG_LOG(LogSevError, "Unable to read %d file header bytes for %s: %d read instead",
                static_cast<int>(headerBytes), name, got);
    return nullptr;
  }
  pig->_fileCount = count;

  const auto* headers = static_cast<const unsigned char*>(pig->_fileHeaders);
  bool headersOk = true;
  for (uint32_t i = 0; i < count && headersOk; ++i) {
    const unsigned char* h = headers + i * kFileHeaderSize;
    const uint32_t size = pigFile::u32(h + 8);
    const uint32_t packed = pigFile::u32(h + 44);
    const uint64_t end = static_cast<uint64_t>(pigFile::u32(h + 16)) + (packed ? packed : size);
    if (pigFile::u32(h) != kFileHeaderMarker) {
      QEN_PIG_LOG(LogSevError, "Bad flag on fileheader #");
      headersOk = false;
    } else if (end > static_cast<uint64_t>(length) || (packed && !pigFile::inflatedSizeFits(size, packed))) {
      QEN_PIG_LOG(LogSevError, "Fileheader extends past end of .pigg, probably corrupt .pigg file!  #");
      headersOk = false;
    } else if (static_cast<int32_t>(pigFile::u32(h + 4)) < 0) {
      QEN_PIG_LOG(LogSevError, "Bad name id");
      headersOk = false;
    }
  }
  if (!headersOk) {
    QEN_PIG_LOG(LogSevError, "error of some kind in file headers for %s", name);
    return nullptr;
  }

  const int64_t afterHeaders = file->ftell();
  if (!pig->_stringData->readFromFile(file, kStringPoolMarker, length - afterHeaders) ||
      !pig->_headerData->readFromFile(file, kHeaderDataMarker, length - file->ftell())) {
    QEN_PIG_LOG(LogSevError, "Unable to read string pool in pig %s", name);
    return nullptr;
  }
  pig->_file = file;
  return pig;
}

// --- hog archives ----------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenHogFile, BaseKit, IG_CONCRETE)

void qenHogFile::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(fileCount).def(0u);
  IG_F(fileHeaders);
  IG_F(eaHeaders);
  IG_F(dataList).construct();
}

unsigned qenHogFile::getRawFileCount() const { return _fileHeaders ? _fileHeaders->getSize() / 32 : 0; }
unsigned qenHogFile::getEACount() const { return _eaHeaders ? _eaHeaders->getSize() / 16 : 0; }

qenHogFile::FileHeader qenHogFile::getRawFileHeader(unsigned raw) const {
  if (raw >= getRawFileCount()) return {0, kFreeSlot, 0, 0, -1};
  const unsigned char* h = _fileHeaders->getData() + raw * 32;
  return {pigFile::u64(h), pigFile::u32(h + 8), pigFile::u32(h + 16), pigFile::u16(h + 24),
          static_cast<int32_t>(pigFile::u32(h + 28))};
}

qenHogFile::FileHeader qenHogFile::getFileHeader(unsigned i) const {
  return i < _rawIndex.size() ? getRawFileHeader(_rawIndex[i]) : FileHeader{0, kFreeSlot, 0, 0, -1};
}

qenHogFile::EAHeader qenHogFile::getEAHeader(unsigned id) const {
  if (id >= getEACount()) return {-1, 0, 1};
  const unsigned char* h = _eaHeaders->getData() + id * 16;
  return {static_cast<int32_t>(pigFile::u32(h)), pigFile::u32(h + 8), pigFile::u32(h + 12)};
}

bool qenHogFile::hasEA(const FileHeader& header) const { return header.eaMarker == kEAValid && header.eaId != -1; }

const char* qenHogFile::getFileName(unsigned i) {
  const FileHeader header = getFileHeader(i);
  if (i >= _fileCount || !hasEA(header)) return "";
  const EAHeader ea = getEAHeader(static_cast<unsigned>(header.eaId));
  unsigned length = 0;
  const unsigned char* data = _dataList->getData(static_cast<unsigned>(ea.nameId), &length);
  return pigFile::nameOf(data, length);
}

unsigned qenHogFile::getFileSize(unsigned i) {
  const FileHeader header = getFileHeader(i);
  if (i >= _fileCount) return 0;
  if (hasEA(header)) {
    const EAHeader ea = getEAHeader(static_cast<unsigned>(header.eaId));
    if (ea.size != 0) return ea.size;
  }
  return header.storedSize;
}

unsigned qenHogFile::getPackedFileSize(unsigned i) {
  if (i >= _fileCount) return 0;
  const unsigned stored = getFileHeader(i).storedSize;
  return getFileSize(i) == stored ? 0 : stored;
}

unsigned qenHogFile::getOffset(unsigned i) {
  if (i >= _fileCount) return 0;
  const uint64_t offset = getFileHeader(i).offset;
  if (offset >= 0x80000000ull) {
    QEN_PIG_LOG(LogSevError, "Invalid offset %lld for %s; maximum file size is %d", static_cast<long long>(offset),
                getFileName(i), 2147483647);
    return 0;
  }
  return static_cast<unsigned>(offset);
}

unsigned qenHogFile::getChecksum(unsigned i) { return i < _fileCount ? getFileHeader(i).checksum : 0; }

igSmartPointer<qenHogFile> qenHogFile::createFromFile(igFile* file) {
  if (!file) return nullptr;
  const char* name = file->getFileName();
  const int64_t length = archiveLength(file);
  unsigned char header[24];
  const int read = length < 0 ? 0 : file->fread(header, 1, sizeof header);
  if (read != static_cast<int>(sizeof header)) {
    QEN_PIG_LOG(LogSevError, "Unable to read hog %s header: %d bytes read instead of %d", name, read, 24);
    return nullptr;
  }
  const uint32_t marker = pigFile::u32(header);
  const uint16_t version = pigFile::u16(header + 4);
  const uint32_t journalSize = pigFile::u16(header + 6);
  const uint32_t headerListSize = pigFile::u32(header + 8);
  const uint32_t eaListSize = pigFile::u32(header + 12);
  const int32_t dataListFile = static_cast<int32_t>(pigFile::u32(header + 16));
  const uint32_t dataJournalSize = pigFile::u16(header + 20);
  if (marker != kMarker) {
    QEN_PIG_LOG(LogSevError, "Bad hog flag on %s: %X says it's not a hog file", name, marker);
    return nullptr;
  }
  if (version > 10) {
    QEN_PIG_LOG(LogSevError, "Hog file %s is too new", name);
    return nullptr;
  }
  const uint32_t rawCount = headerListSize / 32;
  if (rawCount == 0) {
    QEN_PIG_LOG(LogSevError, "invalid file count %d in %s", static_cast<int>(rawCount), name);
    return nullptr;
  }

  auto hog = igSmartPointer<qenHogFile>::adopt(qenHogFile::_instantiate());
  const uint64_t headersAt = 24ull + journalSize + dataJournalSize;
  // Both lists must lie inside the archive before either is allocated.
  const bool listsFit = headersAt + headerListSize + eaListSize <= static_cast<uint64_t>(length);
  if (listsFit) {
    hog->_fileHeaders = qenFileBuffer::createFromFile(*file, static_cast<unsigned>(headersAt), headerListSize);
    if (hog->_fileHeaders && eaListSize / 16 > 0)
      hog->_eaHeaders =
          qenFileBuffer::createFromFile(*file, static_cast<unsigned>(headersAt + headerListSize), eaListSize);
  }
  if (!hog->_fileHeaders || (eaListSize / 16 > 0 && !hog->_eaHeaders)) {
    QEN_PIG_LOG(LogSevError, "Unable to retreive file headers for %s", name);
    return nullptr;
  }

  const unsigned eaCount = hog->getEACount();
  for (uint32_t raw = 0; raw < rawCount; ++raw) {
    const FileHeader h = hog->getRawFileHeader(raw);
    if (h.storedSize == kFreeSlot) continue;
    if (hog->hasEA(h)) {
      if (h.eaId < 0 || static_cast<unsigned>(h.eaId) >= eaCount) {
        QEN_PIG_LOG(LogSevError, "Invalid EA id %d in file header %d in %s", h.eaId, static_cast<int>(raw), name);
        return nullptr;
      }
      const EAHeader ea = hog->getEAHeader(static_cast<unsigned>(h.eaId));
      if (ea.flags & 1u) {
        QEN_PIG_LOG(LogSevError, "Bad EA reference %d in file header %d in %s", h.eaId, static_cast<int>(raw), name);
        return nullptr;
      }
      if (ea.size != 0 && ea.size != h.storedSize && !pigFile::inflatedSizeFits(ea.size, h.storedSize)) {
        QEN_PIG_LOG(LogSevError, "Fileheader for %d extends past end of %s, probably corrupt file.",
                    static_cast<int>(raw), name);
        return nullptr;
      }
    }
    if (h.storedSize > 0 &&
        (h.offset > static_cast<uint64_t>(length) || h.storedSize > static_cast<uint64_t>(length) - h.offset)) {
      QEN_PIG_LOG(LogSevError, "Fileheader for %d extends past end of %s, probably corrupt file.",
                  static_cast<int>(raw), name);
      return nullptr;
    }
    if (static_cast<int64_t>(raw) != dataListFile) hog->_rawIndex.push_back(raw);
  }
  hog->_fileCount = static_cast<uint32_t>(hog->_rawIndex.size());

  const FileHeader listHeader = dataListFile >= 0 ? hog->getRawFileHeader(static_cast<unsigned>(dataListFile))
                                                  : FileHeader{0, kFreeSlot, 0, 0, -1};
  if (listHeader.storedSize == kFreeSlot) {
    QEN_PIG_LOG(LogSevError, "No '?Datalist' file in %s", name);
    return nullptr;
  }
  if (listHeader.offset >= 0x80000000ull) {
    QEN_PIG_LOG(LogSevError, "Invalid offset %lld for %s; maximum file size is %d",
                static_cast<long long>(listHeader.offset), name, 2147483647);
    return nullptr;
  }
  auto listBuffer =
      qenFileBuffer::createFromFile(*file, static_cast<unsigned>(listHeader.offset), listHeader.storedSize);
  if (!listBuffer) {
    QEN_PIG_LOG(LogSevError, "Could not create '?DataList' filebuffer from file %d in %s", dataListFile, name);
    return nullptr;
  }
  if (!hog->_dataList->readFromFile(listBuffer)) {
    QEN_PIG_LOG(LogSevError, "Could not read '?Datalist' from file %d in %s", dataListFile, name);
    return nullptr;
  }
  auto journal = qenFileBuffer::createFromFile(*file, 24 + journalSize, dataJournalSize);
  if (!journal) {
    QEN_PIG_LOG(LogSevError, "Could not create DataList journal filebuffer from file %d in %s", dataListFile, name);
    return nullptr;
  }
  if (!hog->_dataList->readFromJournal(journal)) {
    QEN_PIG_LOG(LogSevError, "Could not read DataList journal in %s", name);
    return nullptr;
  }

  for (unsigned id = 0; id < eaCount; ++id) {
    const EAHeader ea = hog->getEAHeader(id);
    if (ea.flags & 1u) continue;
    unsigned nameLength = 0;
    const unsigned char* data = hog->_dataList->getData(static_cast<unsigned>(ea.nameId), &nameLength);
    if (*pigFile::nameOf(data, nameLength) == '\0')
      QEN_PIG_LOG(LogSevError, "EA entry %d has no name in %s", static_cast<int>(id), name);
  }
  hog->_file = file;
  return hog;
}

#undef QEN_PIG_LOG

}  // namespace Zez::Qen
