#pragma once
// Where optimisations print: a replaceable log interface. The manager holds one and every
// optimisation prints through it; a subclass (a game's logger bridge) overrides vprintf to
// see each format string whole, before it is formatted.
#include <cstdarg>
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez {
inline namespace Core {

class igLogInterface : public igObject {
  IG_DECLARE_CLASS(igLogInterface, igObject)

 public:
  IG_FIELD(bool, verbose);
  IG_FIELD(bool, silent);

  // Formats through vprintf (so an override sees every line).
  virtual int32_t printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  virtual void fflush();
  // Verbose: optimisations also print their detail lines. Silent: nothing reaches the output.
  virtual void setVerbose(bool on) { _verbose = on; }
  virtual void setSilent(bool on) { _silent = on; }
  // Writes the formatted text to standard output unless silent; the number of characters
  // formatted.
  virtual int32_t vprintf(const char* format, va_list args);

  bool isVerbose() const { return _verbose; }
  bool isSilent() const { return _silent; }
};

}  // namespace Core
}  // namespace Zez
