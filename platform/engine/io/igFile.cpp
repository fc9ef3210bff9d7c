#include "platform/engine/io/igFile.h"

#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/CodePage.h"
#include "platform/os/Path.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igFile, igCore, IG_CONCRETE)

void igFile::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(fileName);
  IG_F(openMode).def(kRead);
}

namespace file {

constexpr int kCtrlZ = 0x1A;

const char* cModeFor(int32_t mode) {
  switch (mode) {
    case igFile::kRead:
    case igFile::kReadBinary:
      return "rb";  // text translation is done here, not by the C library
    case igFile::kWrite:
    case igFile::kWriteBinary:
      return "wb";
    case igFile::kAppend:
    case igFile::kAppendBinary:
      return "ab";
    default:
      return nullptr;
  }
}

}  // namespace file

int32_t igFile::modeFromText(const char* mode) {
  if (!mode) return -1;
  static constexpr struct {
    const char* text;
    int32_t mode;
  } kModes[] = {{"r", kRead},  {"rt", kRead},  {"rb", kReadBinary},  {"a", kAppend},       {"ab", kAppendBinary},
                {"w", kWrite}, {"wt", kWrite}, {"wb", kWriteBinary}, {"wb+", kWriteBinary}};
  for (const auto& m : kModes)
    if (std::strcmp(mode, m.text) == 0) return m.mode;
  return -1;
}

int igFile::open(int32_t mode) {
  if (isOpen()) return kSuccess;
  if (mode == kStoredMode) mode = _openMode;
  const char* cMode = file::cModeFor(mode);
  if (!cMode || _fileName.isEmpty()) return kFailure;
  _openMode = mode;
  _stream = qplat::openFile(_fileName.c_str(), cMode);
  if (!_stream) return kFailure;
  _fileHandle = _stream;
  _pushback = -1;
  _textEnd = false;
  return kSuccess;
}

int igFile::close() {
  if (!isOpen()) return kFailure;
  int result = kSuccess;
  if (_stream && std::fclose(_stream) != 0) result = kFailure;
  _stream = nullptr;
  _fileHandle = nullptr;
  _pushback = -1;
  _textEnd = false;
  return result;
}

igFile* igFile::fopen(const char* name, const char* mode) {
  const int32_t engineMode = modeFromText(mode);
  if (engineMode < 0) return nullptr;
  if (isOpen()) close();
  _fileName = name;
  return open(engineMode) == kSuccess ? this : nullptr;
}

int igFile::fclose() { return close() == kSuccess ? 0 : EOF; }

int igFile::readTextByte() {
  if (_pushback >= 0) return std::exchange(_pushback, -1);
  if (_textEnd) return EOF;
  int c = std::fgetc(_stream);
  if (c == file::kCtrlZ) {
    _textEnd = true;
    return EOF;
  }
  if (c == '\r') {
    const int next = std::fgetc(_stream);
    if (next == '\n') return '\n';
    if (next != EOF) std::ungetc(next, _stream);
  }
  return c;
}

int igFile::fread(void* destination, size_t elementSize, size_t count) {
  if (!_stream) return -1;
  if (elementSize == 0 || count == 0) return 0;
  if (!textReads() && _pushback < 0) return static_cast<int>(std::fread(destination, elementSize, count, _stream));
  auto* out = static_cast<unsigned char*>(destination);
  const size_t total = elementSize * count;
  size_t got = 0;
  if (!textReads()) {
    out[got++] = static_cast<unsigned char>(std::exchange(_pushback, -1));
    got += std::fread(out + got, 1, total - got, _stream);
    return static_cast<int>(got / elementSize);
  }
  while (got < total) {
    const int c = readTextByte();
    if (c == EOF) break;
    out[got++] = static_cast<unsigned char>(c);
  }
  return static_cast<int>(got / elementSize);
}

std::string igFile::readToEnd() {
  std::string bytes;
  char chunk[16384];
  for (;;) {
    const int n = fread(chunk, 1, sizeof chunk);
    if (n <= 0) break;
    bytes.append(chunk, static_cast<size_t>(n));
  }
  return bytes;
}

int igFile::fwrite(const void* source, size_t elementSize, size_t count) {
  if (!_stream) return -1;
  _pushback = -1;
  return static_cast<int>(std::fwrite(source, elementSize, count, _stream));
}

int igFile::vfprintfImpl(const char* format, va_list args) {
  if (!_stream) return -1;
  return std::vfprintf(_stream, format, args);
}

int igFile::fprintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = vfprintfImpl(format, args);
  va_end(args);
  return n;
}

int igFile::fscanf(const char* format, ...) {
  if (!_stream) return -1;
  va_list args;
  va_start(args, format);
  const int n = std::vfscanf(_stream, format, args);
  va_end(args);
  return n;
}

int igFile::fflush() {
  if (!_stream) return EOF;
  return std::fflush(_stream);
}

int igFile::fgetc() {
  if (!_stream) return -1;
  if (textReads()) return readTextByte();
  if (_pushback >= 0) return std::exchange(_pushback, -1);
  return std::fgetc(_stream);
}

int igFile::fputc(int c) {
  if (!_stream) return -1;
  _pushback = -1;
  return std::fputc(c, _stream);
}

int igFile::ungetc(int c) {
  if (!_stream || c == EOF || _pushback >= 0) return EOF;
  _pushback = c & 0xFF;
  return _pushback;
}

char* igFile::fgets(char* destination, int count) {
  if (!_stream || !destination || count <= 0) return nullptr;
  int n = 0;
  while (n < count - 1) {
    const int c = fgetc();
    if (c == EOF) break;
    destination[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  destination[n] = '\0';
  return n > 0 ? destination : nullptr;
}

int igFile::fputs(const char* text) {
  if (!_stream || !text) return EOF;
  _pushback = -1;
  return std::fputs(text, _stream);
}

int igFile::fputws(const char16_t* text) {
  if (!_stream || !text) return EOF;
  const std::string utf8 = qplat::utf16ToUtf8(text);
  return fputs(utf8.c_str());
}

int igFile::fseek(int64_t offset, int origin) {
  if (!_stream) return -1;
  if (origin < SEEK_SET || origin > SEEK_END) return -1;
  // A byte given back by ungetc sits one before the stream's position.
  if (origin == SEEK_CUR && _pushback >= 0) --offset;
  _pushback = -1;
  _textEnd = false;
  return fseeko(_stream, static_cast<off_t>(offset), origin) == 0 ? 0 : -1;
}

int64_t igFile::ftell() {
  if (!_stream) return -1;
  const off_t pos = ftello(_stream);
  if (pos < 0) return -1;
  return static_cast<int64_t>(pos) - (_pushback >= 0 ? 1 : 0);
}

bool igFile::hasNoError() { return _stream && !std::ferror(_stream); }

namespace igFileSearch {
std::mutex lock;
std::vector<std::string>& paths() {
  static std::vector<std::string> entries;
  return entries;
}
}  // namespace igFileSearch

void igFile::addSearchPath(const char* folder) {
  std::lock_guard<std::mutex> guard(igFileSearch::lock);
  igFileSearch::paths().emplace_back(folder ? folder : "");
}

void igFile::removeAllSearchPaths() {
  std::lock_guard<std::mutex> guard(igFileSearch::lock);
  igFileSearch::paths().clear();
}

int32_t igFile::getSearchPathCount() {
  std::lock_guard<std::mutex> guard(igFileSearch::lock);
  return static_cast<int32_t>(igFileSearch::paths().size());
}

std::string igFile::getSearchPath(int32_t index) {
  std::lock_guard<std::mutex> guard(igFileSearch::lock);
  const auto& p = igFileSearch::paths();
  return index >= 0 && index < static_cast<int32_t>(p.size()) ? p[static_cast<size_t>(index)] : std::string();
}

void igFile::userRelease() {
  if (_stream) close();
  Base::userRelease();
}

}  // namespace Core
}  // namespace Zez
