// The clipboard operations of the edit fields (the class is registered with the manager's
// records).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "UI/core/qenUIManagerRecords.h"
#include "platform/os/Clipboard.h"
#include "platform/os/CodePage.h"

namespace Zez::Qen {

namespace uiClipboard {

// Line feeds become carriage return and line feed, as other programs expect on the clipboard.
template <class Unit>
std::basic_string<Unit> withCrLf(const Unit* text) {
  std::basic_string<Unit> out;
  for (const Unit* p = text; p && *p; ++p) {
    if (*p == Unit('\n')) out.push_back(Unit('\r'));
    out.push_back(*p);
  }
  return out;
}

template <class Unit>
std::basic_string<Unit> withoutCr(std::basic_string<Unit> text) {
  std::erase(text, Unit('\r'));
  return text;
}

// The text of a format up to its first terminator, or nothing.
std::u16string wideData(uint32_t format) {
  const auto bytes = qplat::GetClipboardData(format);
  if (!bytes) return {};
  std::u16string out(bytes->size() / 2, u'\0');
  for (size_t i = 0; i < out.size(); ++i) out[i] = char16_t((*bytes)[2 * i] | ((*bytes)[2 * i + 1] << 8));
  return out.substr(0, out.find(u'\0'));
}

std::string narrowData(uint32_t format) {
  const auto bytes = qplat::GetClipboardData(format);
  if (!bytes) return {};
  std::string out(bytes->begin(), bytes->end());
  return out.substr(0, out.find('\0'));
}

// Empties the clipboard and stores both text formats, the first given first.
void storeBoth(const std::u16string& wide, const std::string& narrow, bool narrowFirst) {
  if (!qplat::OpenClipboard(nullptr)) return;
  qplat::EmptyClipboard();
  const auto storeWide = [&] {
    qenUIClipboard::copyDataToWindowsClipboard(wide.c_str(), (wide.size() + 1) * sizeof(char16_t),
                                               qplat::CF_UNICODETEXT);
  };
  const auto storeNarrow = [&] {
    qenUIClipboard::copyDataToWindowsClipboard(narrow.c_str(), narrow.size() + 1, qplat::CF_TEXT);
  };
  if (narrowFirst) {
    storeNarrow();
    storeWide();
  } else {
    storeWide();
    storeNarrow();
  }
  qplat::CloseClipboard();
}

}  // namespace uiClipboard

void qenUIClipboard::copyStringToWindowsClipboardW(const uint16_t* text) {
  const std::u16string wide = uiClipboard::withCrLf(reinterpret_cast<const char16_t*>(text));
  uiClipboard::storeBoth(wide, qplat::utf16ToUtf8(wide), false);
}

void qenUIClipboard::copyStringToWindowsClipboardMB(const char* text) {
  const std::string narrow = uiClipboard::withCrLf(text);
  uiClipboard::storeBoth(qplat::utf8ToUtf16(narrow), narrow, true);
}

void qenUIClipboard::copyDataToWindowsClipboard(const void* data, size_t size, uint32_t format) {
  qplat::SetClipboardData(format, data, size);
}

std::vector<uint16_t> qenUIClipboard::getStringFromWindowsClipboardW() {
  if (!qplat::OpenClipboard(nullptr)) return {};
  std::u16string text;
  if (qplat::IsClipboardFormatAvailable(qplat::CF_UNICODETEXT))
    text = uiClipboard::wideData(qplat::CF_UNICODETEXT);
  else if (qplat::IsClipboardFormatAvailable(qplat::CF_TEXT))
    text = qplat::utf8ToUtf16(uiClipboard::narrowData(qplat::CF_TEXT));
  qplat::CloseClipboard();
  text = uiClipboard::withoutCr(std::move(text));
  return std::vector<uint16_t>(text.begin(), text.end());
}

const char* qenUIClipboard::getStringFromWindowsClipboardMB() {
  static std::string s_text;
  s_text.clear();
  if (!qplat::OpenClipboard(nullptr)) return s_text.c_str();
  if (qplat::IsClipboardFormatAvailable(qplat::CF_TEXT))
    s_text = uiClipboard::narrowData(qplat::CF_TEXT);
  else if (qplat::IsClipboardFormatAvailable(qplat::CF_UNICODETEXT))
    s_text = qplat::utf16ToUtf8(uiClipboard::wideData(qplat::CF_UNICODETEXT));
  qplat::CloseClipboard();
  s_text = uiClipboard::withoutCr(std::move(s_text));
  return s_text.c_str();
}

}  // namespace Zez::Qen
