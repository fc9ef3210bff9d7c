#include "platform/os/Clipboard.h"

#include <cstring>
#include <map>
#include <mutex>

#include "platform/os/CodePage.h"

namespace qplat {
namespace clipboard {

struct ClipboardState {
  std::mutex lock;
  ClipboardBackend backend;
  bool open = false;
  std::map<uint32_t, std::vector<uint8_t>> formats;
  std::string lastDesktopText;  // what we put on the desktop, to tell whether another program replaced it
  bool ownsDesktop = false;
};

ClipboardState& clipboardState() {
  static ClipboardState s;
  return s;
}

// The text of a text format's bytes, up to its terminator.
std::string textOf(uint32_t format, const std::vector<uint8_t>& bytes) {
  if (format == CF_UNICODETEXT) {
    std::u16string wide(bytes.size() / 2, u'\0');
    std::memcpy(wide.data(), bytes.data(), wide.size() * 2);
    const size_t end = wide.find(u'\0');
    if (end != std::u16string::npos) wide.resize(end);
    return utf16ToUtf8(wide);
  }
  std::string narrow(bytes.begin(), bytes.end());
  const size_t end = narrow.find('\0');
  if (end != std::string::npos) narrow.resize(end);
  return narrow;
}

std::vector<uint8_t> bytesOf(uint32_t format, const std::string& utf8) {
  if (format == CF_UNICODETEXT) {
    const std::u16string wide = utf8ToUtf16(utf8);
    std::vector<uint8_t> out((wide.size() + 1) * 2, 0);
    std::memcpy(out.data(), wide.data(), wide.size() * 2);
    return out;
  }
  std::vector<uint8_t> out(utf8.begin(), utf8.end());
  out.push_back(0);
  return out;
}

// Another program's text replaces what we hold for the text formats.
void refreshFromDesktop(ClipboardState& s) {
  if (!s.backend.getText) return;
  const std::optional<std::string> text = s.backend.getText();
  if (!text) return;
  if (s.ownsDesktop && *text == s.lastDesktopText) return;
  s.formats.clear();
  s.ownsDesktop = false;
  if (!text->empty()) {
    s.formats[CF_TEXT] = bytesOf(CF_TEXT, *text);
    s.formats[CF_UNICODETEXT] = bytesOf(CF_UNICODETEXT, *text);
  }
}

}  // namespace clipboard

void setClipboardBackend(ClipboardBackend backend) {
  clipboard::ClipboardState& s = clipboard::clipboardState();
  std::lock_guard<std::mutex> guard(s.lock);
  s.backend = std::move(backend);
  s.ownsDesktop = false;
}

bool OpenClipboard(void*) {
  clipboard::ClipboardState& s = clipboard::clipboardState();
  std::lock_guard<std::mutex> guard(s.lock);
  if (s.open) return false;
  s.open = true;
  clipboard::refreshFromDesktop(s);
  return true;
}

bool CloseClipboard() {
  clipboard::ClipboardState& s = clipboard::clipboardState();
  std::lock_guard<std::mutex> guard(s.lock);
  if (!s.open) return false;
  s.open = false;
  return true;
}

bool EmptyClipboard() {
  clipboard::ClipboardState& s = clipboard::clipboardState();
  std::lock_guard<std::mutex> guard(s.lock);
  if (!s.open) return false;
  s.formats.clear();
  return true;
}

bool SetClipboardData(uint32_t format, const void* data, size_t size) {
  clipboard::ClipboardState& s = clipboard::clipboardState();
  std::lock_guard<std::mutex> guard(s.lock);
  if (!s.open || (!data && size)) return false;
  const auto* p = static_cast<const uint8_t*>(data);
  s.formats[format] = std::vector<uint8_t>(p, p + size);
  if (format == CF_UNICODETEXT || format == CF_TEXT) {
    // The wide text wins when both are given; either serves the other on reading.
    const uint32_t source = s.formats.count(CF_UNICODETEXT) ? CF_UNICODETEXT : CF_TEXT;
    const std::string text = clipboard::textOf(source, s.formats[source]);
    if (s.backend.setText && s.backend.setText(text)) {
      s.lastDesktopText = text;
      s.ownsDesktop = true;
    }
  }
  return true;
}

bool IsClipboardFormatAvailable(uint32_t format) {
  clipboard::ClipboardState& s = clipboard::clipboardState();
  std::lock_guard<std::mutex> guard(s.lock);
  if (s.formats.count(format)) return true;
  if (format == CF_TEXT) return s.formats.count(CF_UNICODETEXT) > 0;
  if (format == CF_UNICODETEXT) return s.formats.count(CF_TEXT) > 0;
  return false;
}

std::optional<std::vector<uint8_t>> GetClipboardData(uint32_t format) {
  clipboard::ClipboardState& s = clipboard::clipboardState();
  std::lock_guard<std::mutex> guard(s.lock);
  if (!s.open) return std::nullopt;
  auto it = s.formats.find(format);
  if (it != s.formats.end()) return it->second;
  // One text format stands in for the other, converted.
  const uint32_t other = format == CF_TEXT ? CF_UNICODETEXT : format == CF_UNICODETEXT ? CF_TEXT : 0;
  if (other) {
    auto o = s.formats.find(other);
    if (o != s.formats.end()) return clipboard::bytesOf(format, clipboard::textOf(other, o->second));
  }
  return std::nullopt;
}

}  // namespace qplat
