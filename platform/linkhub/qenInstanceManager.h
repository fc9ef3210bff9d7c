#pragma once
// LinkHub's instance manager: the program initialises it from its instance file before the
// managers begin and cleans it up after their clean-up.
#include <string>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenInstanceManager : public igObject {
  IG_DECLARE_CLASS(qenInstanceManager, igObject)

 public:
  // Reads the instance file; false when it cannot be read (the manager stays usable, empty).
  bool init(const char* path);
  void cleanup();
  bool isInitialized() const { return _initialized; }
  const std::string& getPath() const { return _path; }

 private:
  std::string _path;
  bool _initialized = false;
};

void libLinkHub_arkRegister();

}  // namespace Zez::Qen
