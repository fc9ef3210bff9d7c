#pragma once
// Helpers for the text library's tests: capture of the error stream, and restoring the
// class-wide settings a test changes.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ModelBase/HvxString/HvxBuffer.h"
#include "ModelBase/HvxString/HvxErrors.h"
#include "ModelBase/HvxString/HvxString.h"

// Three characters, the middle one two bytes long: a ñ b.
inline const char* const kANB =
    "a\xC3\xB1"
    "b";

// The string's bytes, or "" for a string without storage.
inline std::string text(const HvxString& s) {
  return s.data() ? std::string(s.data(), static_cast<size_t>(s.byteLength())) : std::string();
}

// Installs an in-memory error stream for its lifetime.
class ErrorCapture {
 public:
  ErrorCapture() {
    _stream = open_memstream(&_text, &_size);
    setErrorStream(_stream);
  }
  ~ErrorCapture() {
    setErrorStream(nullptr);
    std::fclose(_stream);
    std::free(_text);
  }
  ErrorCapture(const ErrorCapture&) = delete;
  ErrorCapture& operator=(const ErrorCapture&) = delete;

  // Everything written so far; clears it for the next check.
  std::string take() {
    std::fflush(_stream);
    std::string out(_text ? _text : "", _size);
    std::rewind(_stream);
    std::fflush(_stream);
    return out;
  }

 private:
  FILE* _stream = nullptr;
  char* _text = nullptr;
  size_t _size = 0;
};

// The code line as the library writes it.
inline std::string codeLine(int32_t code) {
  return "HvxErrors code (" + std::to_string(code) + "): " + hvxErrorText(code) + ".\n";
}

// Puts the class-wide buffer settings back to their defaults when it goes out of scope.
class SettingsGuard {
 public:
  ~SettingsGuard() {
    FILE* stream = hvxErrorStream();
    setErrorStream(nullptr);
    HvxBuffer::setMaximumSize(HvxBuffer::MAX_DATA_REPRESENTATION);
    HvxBuffer::setMinimumSize(0);
    HvxBuffer::setMinimumResize(32);
    HvxBuffer::setRecaptureSize(256);
    HvxBuffer::setHeap(nullptr);
    setErrorStream(stream);
  }
};
