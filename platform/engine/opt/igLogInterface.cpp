#include "platform/engine/opt/igLogInterface.h"

#include <cstdio>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igLogInterface, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE)
void igLogInterface::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(verbose).def(false);
  IG_F(silent).def(false);
}

int32_t igLogInterface::printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int32_t n = vprintf(format, args);
  va_end(args);
  return n;
}

void igLogInterface::fflush() { std::fflush(stdout); }

int32_t igLogInterface::vprintf(const char* format, va_list args) {
  if (!format) return 0;
  if (_silent) {
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    return n;
  }
  return std::vprintf(format, args);
}

}  // namespace Core
}  // namespace Zez
