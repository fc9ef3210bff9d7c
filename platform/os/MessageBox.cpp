#include "platform/os/MessageBox.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>

namespace qplat {

namespace messageBox {
std::atomic<MessageBoxHook> g_hook{nullptr};
std::atomic<bool> g_dialogsEnabled{true};

// The button group is the low nibble of the type, as on Windows.
constexpr uint32_t kButtonMask = 0x0F;

void writeAll(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n <= 0) return;
    p += n;
    left -= static_cast<size_t>(n);
  }
}
}  // namespace messageBox

int defaultMessageBoxAnswer(uint32_t type) { return (type & messageBox::kButtonMask) == kMB_YESNO ? kIDYES : kIDOK; }

bool hasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

int showMessageBox(std::string_view text, std::string_view title, uint32_t type) {
  const MessageBoxHook hook = messageBox::g_hook.load();
  if (hook && messageBox::g_dialogsEnabled.load()) return hook(text, title, type);

  const int answer = defaultMessageBoxAnswer(type);
  std::string line = "[message box] ";
  line.append(title);
  line.append(": ");
  line.append(text);
  line.append(answer == kIDYES ? " (answered Yes)\n" : " (answered OK)\n");
  messageBox::writeAll(STDERR_FILENO, line);
  return answer;
}

void setMessageBoxHook(MessageBoxHook hook) { messageBox::g_hook.store(hook); }

MessageBoxHook getMessageBoxHook() { return messageBox::g_hook.load(); }

void setDialogsEnabled(bool enabled) { messageBox::g_dialogsEnabled.store(enabled); }

bool dialogsEnabled() { return messageBox::g_dialogsEnabled.load(); }

}  // namespace qplat
