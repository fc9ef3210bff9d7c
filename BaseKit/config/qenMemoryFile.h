#pragma once
// File data moved through memory: a byte range of an open file read into an owned block, and a
// read-only engine file served from a block that its caller owns.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/io/igFile.h"

namespace Zez::Qen {

class qenFileBuffer : public igObject {
  IG_DECLARE_CLASS(qenFileBuffer, igObject)

 public:
  IG_FIELD(uint32_t, size);
  IG_FIELD_RAW(void*, data);

  // `size` bytes from `offset` of the open file, or null (logged). The file's position is the
  // same afterwards, unless a seek failed.
  static igSmartPointer<qenFileBuffer> createFromFile(igFile& file, unsigned offset, unsigned size);

  uint32_t getSize() const { return _size; }
  const unsigned char* getData() const { return static_cast<const unsigned char*>(_data); }

  void userRelease() override;
};

class qenMemoryFile : public igFile {
  IG_DECLARE_CLASS(qenMemoryFile, igFile)

 public:
  IG_FIELD(bool, bIsOpen);
  IG_FIELD_RAW(void*, buffer);
  IG_FIELD(int32_t, iBufferSize);
  IG_FIELD(int32_t, iSeekPosition);

  // Serves `size` bytes at `buffer`; nothing is copied, the caller keeps the block alive.
  void init(void* buffer, int size);

  int open(int32_t mode) override;
  int close() override;
  igFile* fopen(const char* name, const char* mode) override;
  int fclose() override;
  int fread(void* destination, size_t elementSize, size_t count) override;
  int fwrite(const void* source, size_t elementSize, size_t count) override;
  int fprintf(const char* format, ...) override __attribute__((format(printf, 2, 3)));
  int fscanf(const char* format, ...) override __attribute__((format(scanf, 2, 3)));
  int fflush() override;
  int fgetc() override;
  int fputc(int c) override;
  int ungetc(int c) override;
  char* fgets(char* destination, int count) override;
  int fputs(const char* text) override;
  int fseek(int64_t offset, int origin) override;
  int64_t ftell() override;
  bool hasNoError() override { return _bIsOpen; }

  void userRelease() override;

 private:
  int32_t remaining() const;
};

}  // namespace Zez::Qen
