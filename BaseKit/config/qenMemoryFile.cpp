#include "BaseKit/config/qenMemoryFile.h"

#include <cstring>

#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMemoryPool.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenFileBuffer, BaseKit, IG_CONCRETE)

void qenFileBuffer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(size).def(0u);
  IG_F(data);
}

igSmartPointer<qenFileBuffer> qenFileBuffer::createFromFile(igFile& file, unsigned offset, unsigned size) {
  const char* name = file.getFileName();
  if (size == 0) {
    NETBASE_LOG(LogSevError, Log::Generic, "qenFileBuffer: Invalid size to read from %s", name);
    return nullptr;
  }
  const int64_t position = file.ftell();
  if (position == -1) {
    NETBASE_LOG(LogSevError, Log::Generic, "qenFileBuffer: Error retrieving file cursor for %s", name);
    return nullptr;
  }
  auto buffer = igSmartPointer<qenFileBuffer>::adopt(qenFileBuffer::_instantiate());
  buffer->_data = igMemory::igMalloc(size);
  if (!buffer->_data) {
    NETBASE_LOG(LogSevError, Log::Generic, "qenFileBuffer: Could not allocate %d bytes for %s", static_cast<int>(size),
                name);
    return nullptr;
  }
  if (file.fseek(offset, SEEK_SET) != 0) {
    NETBASE_LOG(LogSevError, Log::Generic, "qenFileBuffer: Could not seek to %d in %s", static_cast<int>(offset), name);
    return nullptr;
  }
  const int read = file.fread(buffer->_data, 1, size);
  const bool complete = read >= 0 && static_cast<unsigned>(read) == size;
  if (!complete) {
    NETBASE_LOG(LogSevError, Log::Generic, "qenFileBuffer: Could not read %d bytes from %s; read %d instead",
                static_cast<int>(size), name, read);
  } else {
    buffer->_size = size;
  }
  file.fseek(position, SEEK_SET);
  if (!complete) return nullptr;
  return buffer;
}

void qenFileBuffer::userRelease() {
  if (_data) igMemory::igFree(_data);
  _data = nullptr;
  _size = 0;
  Base::userRelease();
}

IG_IMPLEMENT_CLASS(qenMemoryFile, BaseKit, IG_CONCRETE)

void qenMemoryFile::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(bIsOpen).def(false);
  IG_F(buffer);
  IG_F(iBufferSize).def(0);
  IG_F(iSeekPosition).def(0);
}

void qenMemoryFile::init(void* buffer, int size) {
  _buffer = buffer;
  _iBufferSize = size < 0 ? 0 : size;
}

int32_t qenMemoryFile::remaining() const {
  // A failed seek may leave the position outside the block; nothing is readable there.
  if (_iSeekPosition < 0 || _iSeekPosition >= _iBufferSize) return 0;
  return _iBufferSize - _iSeekPosition;
}

int qenMemoryFile::open(int32_t mode) {
  if (_bIsOpen) return kSuccess;
  if (mode == kStoredMode) mode = _openMode;
  if ((mode != kRead && mode != kReadBinary) || !_buffer) return kFailure;
  _openMode = mode;
  _iSeekPosition = 0;
  _bIsOpen = true;
  _fileHandle = _buffer;
  return kSuccess;
}

int qenMemoryFile::close() {
  _bIsOpen = false;
  _fileHandle = nullptr;
  return kSuccess;
}

igFile* qenMemoryFile::fopen(const char* name, const char* mode) {
  _fileName = name;
  int32_t engineMode = -1;
  if (mode && std::strcmp(mode, "r") == 0) engineMode = kRead;
  if (mode && std::strcmp(mode, "rb") == 0) engineMode = kReadBinary;
  if (engineMode < 0) return nullptr;
  return open(engineMode) == kSuccess ? this : nullptr;
}

int qenMemoryFile::fclose() { return close(); }

int qenMemoryFile::fread(void* destination, size_t elementSize, size_t count) {
  if (!_bIsOpen) return -1;
  if (elementSize == 0 || count == 0 || !destination) return 0;
  const size_t left = static_cast<size_t>(remaining());
  // Only what is left can be asked for, so the product is bounded before it can wrap.
  const size_t wanted = count > left / elementSize + 1 ? left : elementSize * count;
  const size_t bytes = wanted < left ? wanted : left;
  std::memcpy(destination, static_cast<const unsigned char*>(_buffer) + _iSeekPosition, bytes);
  _iSeekPosition += static_cast<int32_t>(bytes);
  return static_cast<int>(bytes / elementSize);
}

int qenMemoryFile::fwrite(const void*, size_t, size_t) { return -1; }
int qenMemoryFile::fprintf(const char*, ...) { return -1; }
int qenMemoryFile::fscanf(const char*, ...) { return -1; }
int qenMemoryFile::fflush() { return 0; }
int qenMemoryFile::fputc(int) { return -1; }
int qenMemoryFile::ungetc(int) { return -1; }
int qenMemoryFile::fputs(const char*) { return -1; }

int qenMemoryFile::fgetc() {
  if (!_bIsOpen || remaining() == 0) return -1;
  const auto byte = static_cast<const unsigned char*>(_buffer)[_iSeekPosition++];
  return static_cast<int>(static_cast<int8_t>(byte));
}

char* qenMemoryFile::fgets(char* destination, int count) {
  if (!destination || count <= 0) return nullptr;
  const auto* data = static_cast<const unsigned char*>(_buffer);
  const int32_t left = remaining();
  int copied = 0;
  while (copied < count - 1) {
    if (copied == left) {
      destination[copied] = '\0';
      _iSeekPosition += copied;
      return nullptr;
    }
    const unsigned char c = data[_iSeekPosition + copied];
    destination[copied++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  destination[copied] = '\0';
  _iSeekPosition += copied;
  return destination;
}

int qenMemoryFile::fseek(int64_t offset, int origin) {
  int64_t position = 0;
  switch (origin) {
    case SEEK_SET:
      position = offset;
      break;
    case SEEK_CUR:
      position = static_cast<int64_t>(_iSeekPosition) + offset;
      break;
    case SEEK_END:
      position = static_cast<int64_t>(_iBufferSize) + offset;
      break;
    default:
      return -1;
  }
  // Held in the int position; a value beyond its range is kept outside the block.
  if (position < INT32_MIN) position = INT32_MIN;
  if (position > INT32_MAX) position = INT32_MAX;
  _iSeekPosition = static_cast<int32_t>(position);
  return _iSeekPosition >= 0 && _iSeekPosition <= _iBufferSize ? 0 : -1;
}

int64_t qenMemoryFile::ftell() { return _iSeekPosition; }

void qenMemoryFile::userRelease() {
  _bIsOpen = false;
  _fileHandle = nullptr;
  Base::userRelease();
}

}  // namespace Zez::Qen
