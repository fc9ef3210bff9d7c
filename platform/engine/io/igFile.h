#pragma once
// The engine's file object: a disk file named the Windows way, opened through the path layer.
// Subclasses (memory files, archive wrappers) override the virtual operations, and creation
// through the meta object's proxy slot lets them take the place of this class everywhere.
//
// Open modes: 0 read, 1 write, 2 append (text); 4 read, 5 write, 6 append (binary); 8 means
// the mode stored in the object. Text-mode reads turn CR LF into LF and end at a Ctrl-Z byte,
// as files written on Windows expect; writes are never translated.

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/engine/core/igObject.h"

namespace Zez {
inline namespace Core {

class igFile : public igObject {
  IG_DECLARE_CLASS(igFile, igObject)

 public:
  enum OpenMode : int32_t {
    kRead = 0,
    kWrite = 1,
    kAppend = 2,
    kReadBinary = 4,
    kWriteBinary = 5,
    kAppendBinary = 6,
    kStoredMode = 8,
  };
  static constexpr int kSuccess = 0;
  static constexpr int kFailure = 1;

  IG_FIELD(igStringRef, fileName)
  IG_FIELD(int32_t, openMode)
  IG_GETSET(fileName, FileName)
  IG_GETSET(openMode, OpenMode)

  // The engine mode for a C mode text ("r", "rt", "rb", "a", "ab", "w", "wt", "wb", "wb+"),
  // or -1 for any other text.
  static int32_t modeFromText(const char* mode);
  static bool isTextMode(int32_t mode) { return mode == kRead || mode == kWrite || mode == kAppend; }

  // The file search path: folders where readers of images and scene files look for a name
  // not found as given, in order. An empty entry stands for the requested file's own folder.
  static void addSearchPath(const char* folder);
  static void removeAllSearchPaths();
  static int32_t getSearchPathCount();
  // Entry `index`, or "" out of range.
  static std::string getSearchPath(int32_t index);

  // Non-null while open; subclasses that serve data from elsewhere set it to mark themselves
  // open. The disk stream is kept apart, so only a stream this class opened is ever closed.
  void* getFileHandle() const { return _fileHandle; }
  bool isOpen() const { return _fileHandle != nullptr; }

  // Opens the stored file name in `mode` (8: the stored mode). 0 on success, 1 on failure.
  // Already open counts as success.
  virtual int open(int32_t mode);
  virtual int close();
  // Sets the name, maps the mode text, opens; this file on success, null on failure.
  virtual igFile* fopen(const char* name, const char* mode);
  virtual int fclose();
  // Whole elements read or written; -1 when not open.
  virtual int fread(void* destination, size_t elementSize, size_t count);
  virtual int fwrite(const void* source, size_t elementSize, size_t count);
  // Everything from the current position to the end, through fread (so subclasses serve it too).
  std::string readToEnd();
  virtual int fprintf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  virtual int fscanf(const char* format, ...) __attribute__((format(scanf, 2, 3)));
  virtual int fflush();
  // The next byte (0..255), or -1 at the end or when not open.
  virtual int fgetc();
  virtual int fputc(int c);
  virtual int ungetc(int c);
  // Up to count - 1 bytes, stopping after a line feed; null at the end or when not open.
  virtual char* fgets(char* destination, int count);
  virtual int fputs(const char* text);
  // Writes the UTF-16 text as UTF-8.
  virtual int fputws(const char16_t* text);
  // origin: 0 start, 1 current, 2 end. 0 on success, -1 on failure.
  virtual int fseek(int64_t offset, int origin);
  virtual int64_t ftell();
  // False when the stream reports an error (or the file is not open).
  virtual bool hasNoError();

  void userRelease() override;

 protected:
  int vfprintfImpl(const char* format, va_list args) __attribute__((format(printf, 2, 0)));

  void* _fileHandle = nullptr;

 private:
  int readTextByte();
  bool textReads() const { return isTextMode(_openMode); }

  FILE* _stream = nullptr;
  int _pushback = -1;     // one byte given back by ungetc, after translation
  bool _textEnd = false;  // a Ctrl-Z ended text input until the next seek
};

}  // namespace Core
}  // namespace Zez
