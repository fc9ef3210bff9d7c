#pragma once
// The clipboard: formats 13 (UTF-16 text) and 1 (text) reach the desktop's clipboard text
// through a backend the window layer installs; other formats stay inside the process. Bytes
// are kept as given: line ends are the caller's business.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qplat {

constexpr uint32_t CF_TEXT = 1;
constexpr uint32_t CF_UNICODETEXT = 13;

// The desktop's text clipboard (UTF-8): set and get. Without a backend the text stays in the
// process.
struct ClipboardBackend {
  std::function<bool(const std::string&)> setText;
  std::function<std::optional<std::string>()> getText;
};
void setClipboardBackend(ClipboardBackend backend);  // empty members: in-process only

// The usual sequence: open, empty, set one or more formats, close. Opening fails while the
// clipboard is open.
bool OpenClipboard(void* owner);
bool CloseClipboard();
bool EmptyClipboard();
// The data of a format: for 13 UTF-16 units with the terminator, for 1 UTF-8 bytes with the
// terminator, anything for other formats. False while the clipboard is not open.
bool SetClipboardData(uint32_t format, const void* data, size_t size);
bool IsClipboardFormatAvailable(uint32_t format);
// The bytes of a format (text formats come from the desktop's text when another program put
// it there); nullopt when the format is absent or the clipboard is not open.
std::optional<std::vector<uint8_t>> GetClipboardData(uint32_t format);

}  // namespace qplat
