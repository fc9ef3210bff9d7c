#pragma once
// Resource archives: the pig and hog formats, read through one interface that lists the stored
// files by index and extracts one into a caller's buffer (inflating and, when enabled, checking
// its digest). Archives come from disk and may be damaged or hostile: every size and offset
// they hold is checked against the archive's real size before anything is allocated or read.
#include <cstdint>
#include <vector>

#include "BaseKit/config/qenMemoryFile.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/io/igFile.h"
#include "platform/os/Locks.h"

namespace Zez::Qen {

// A record of a data pool or data list: bytes inside the block it was read from.
struct qenDataRecord {
  const unsigned char* data;
  uint32_t length;
};

class qenPigFileInterface : public igObject {
  IG_DECLARE_CLASS(qenPigFileInterface, igObject)

 public:
  // Opens the path for binary reading and hands the file to the other form; null on failure.
  static igSmartPointer<qenPigFileInterface> createFromFile(const char* path);
  // Picks the format by the file's first word; null for an unknown marker or a damaged archive.
  static igSmartPointer<qenPigFileInterface> createFromFile(igFile* file);

  static void setVerifyChecksums(bool verify) { _verifyChecksums = verify; }
  static bool getVerifyChecksums() { return _verifyChecksums; }

  virtual unsigned getFileCount() = 0;
  // Never null: a file without a name answers the empty text.
  virtual const char* getFileName(unsigned i) = 0;
  // Size after extraction.
  virtual unsigned getFileSize(unsigned i) = 0;
  virtual unsigned getChecksum(unsigned i) = 0;
  virtual bool getFile(void* buffer, unsigned bufferSize, unsigned i) = 0;

 protected:
  static inline bool _verifyChecksums = false;
};

class qenPigFileList : public igTObjectList<qenPigFileInterface> {
  IG_DECLARE_CLASS(qenPigFileList, igTObjectList<qenPigFileInterface>)
};

// Shared extraction: one lock per archive around seek and read.
class qenPackedPigFile : public qenPigFileInterface {
  IG_DECLARE_CLASS(qenPackedPigFile, qenPigFileInterface)

 public:
  IG_FIELD(igSmartPointer<igFile>, file);
  IG_FIELD(uint32_t, blockCount);

  bool getFile(void* buffer, unsigned bufferSize, unsigned i) override;
  uint32_t getBlockCount() const { return _blockCount; }

  void userRelease() override;

 protected:
  // 0 when the file is stored uncompressed.
  virtual unsigned getPackedFileSize(unsigned i) = 0;
  // Byte offset of the stored bytes in the archive.
  virtual unsigned getOffset(unsigned i) = 0;

  // The archive's length, learnt by seeking to its end; -1 when that fails. The position is
  // back at the start afterwards.
  static int64_t archiveLength(igFile* file);

  qplat::CriticalSection _critSection;

 private:
  bool inflateInto(unsigned char* buffer, unsigned size, unsigned packedSize, const char* name);
};

// A counted block of length-prefixed records.
class qenDataPool : public igObject {
  IG_DECLARE_CLASS(qenDataPool, igObject)

 public:
  IG_FIELD(uint32_t, count);
  IG_FIELD_RAW(void*, records);
  IG_FIELD_RAW(void*, data);

  // Reads one pool at the file's position; `available` bounds the block (the bytes left in
  // the archive).
  bool readFromFile(igFile* file, unsigned marker, int64_t available = INT64_MAX);
  // Null and 0 for an index outside the pool.
  const unsigned char* getData(unsigned i, unsigned* length = nullptr) const;
  unsigned getCount() const { return _count; }

  void userRelease() override;
};

// Records from a list file plus a journal of changes to them.
class qenDataList : public igObject {
  IG_DECLARE_CLASS(qenDataList, igObject)

 public:
  IG_FIELD(uint32_t, count);
  IG_FIELD_RAW(void*, records);
  IG_FIELD(igSmartPointer<qenFileBuffer>, fromFile);
  IG_FIELD(igSmartPointer<qenFileBuffer>, fromJournal);

  bool readFromFile(igSmartPointer<qenFileBuffer> buffer);
  bool readFromJournal(igSmartPointer<qenFileBuffer> buffer);
  // Adds n empty records at the end.
  bool expandRecords(unsigned n);
  const unsigned char* getData(unsigned i, unsigned* length = nullptr) const;
  unsigned getCount() const { return _count; }

  void userRelease() override;

 private:
  qenDataRecord* recordArray() const { return static_cast<qenDataRecord*>(_records); }
};

class qenPigFile : public qenPackedPigFile {
  IG_DECLARE_CLASS(qenPigFile, qenPackedPigFile)

 public:
  static constexpr uint32_t kMarker = 0x123;
  static constexpr uint32_t kFileHeaderMarker = 0x3456;
  static constexpr uint32_t kStringPoolMarker = 0x6789;
  static constexpr uint32_t kHeaderDataMarker = 0x9ABC;
  static constexpr unsigned kFileHeaderSize = 48;

  IG_FIELD(uint32_t, fileCount);
  IG_FIELD_RAW(void*, fileHeaders);
  IG_FIELD(igSmartPointer<qenDataPool>, stringData);
  IG_FIELD(igSmartPointer<qenDataPool>, headerData);

  static igSmartPointer<qenPigFile> createFromFile(igFile* file);

  qenDataPool* getStringData() const { return _stringData.get(); }
  qenDataPool* getHeaderData() const { return _headerData.get(); }

  unsigned getFileCount() override { return _fileCount; }
  const char* getFileName(unsigned i) override;
  unsigned getFileSize(unsigned i) override;
  unsigned getChecksum(unsigned i) override;

  void userRelease() override;

 protected:
  unsigned getPackedFileSize(unsigned i) override;
  unsigned getOffset(unsigned i) override;

 private:
  uint32_t headerWord(unsigned i, unsigned offset) const;
};

class qenHogFile : public qenPackedPigFile {
  IG_DECLARE_CLASS(qenHogFile, qenPackedPigFile)

 public:
  static constexpr uint32_t kMarker = 0xDEADF00D;
  static constexpr uint32_t kFreeSlot = 0xFFFFFFFF;
  static constexpr uint16_t kEAValid = 0xFFFE;

  struct FileHeader {
    uint64_t offset;
    uint32_t storedSize;
    uint32_t checksum;
    uint16_t eaMarker;
    int32_t eaId;
  };
  struct EAHeader {
    int32_t nameId;
    uint32_t size;
    uint32_t flags;
  };

  IG_FIELD(uint32_t, fileCount);
  IG_FIELD(igSmartPointer<qenFileBuffer>, fileHeaders);
  IG_FIELD(igSmartPointer<qenFileBuffer>, eaHeaders);
  IG_FIELD(igSmartPointer<qenDataList>, dataList);

  static igSmartPointer<qenHogFile> createFromFile(igFile* file);

  // Decoded copies of the headers (the loaded bytes are little-endian and unaligned).
  FileHeader getRawFileHeader(unsigned raw) const;
  FileHeader getFileHeader(unsigned i) const;
  EAHeader getEAHeader(unsigned id) const;
  unsigned getRawFileCount() const;
  unsigned getEACount() const;
  qenDataList* getDataList() const { return _dataList.get(); }

  unsigned getFileCount() override { return _fileCount; }
  const char* getFileName(unsigned i) override;
  unsigned getFileSize(unsigned i) override;
  unsigned getChecksum(unsigned i) override;

 protected:
  unsigned getPackedFileSize(unsigned i) override;
  unsigned getOffset(unsigned i) override;

 private:
  bool hasEA(const FileHeader& header) const;
  std::vector<uint32_t> _rawIndex;  // visible index -> raw header index
};

}  // namespace Zez::Qen
