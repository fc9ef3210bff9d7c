#pragma once
// Start and stop of the engine core, and its data path.

#include <cstdint>
#include <string>

namespace Zez {
inline namespace Core {

class igArkCore {
 public:
  static igArkCore* getInstance();

  // The folder relative engine names are meant to be found in (the program sets it to its
  // working directory at start-up). Empty until set.
  static void setAlchemyPath(const char* path);
  static const char* getAlchemyPath();
};

// Takes a reference on the engine core. The first one starts the global timer and registers
// the engine's classes; later ones only count. `reserved` is accepted for the callers' form.
// Returns the number of references now held.
int32_t igRefAlchemy(int32_t reserved = 0);
// Gives one reference back. The last one runs every registered class destructor (each once
// per process); nothing the engine keeps for the process is freed. Returns the number of
// references still held (never below 0).
int32_t igReleaseAlchemy();
// Registers the classes that scene files may hold: the info object and the list classes.
void igArkRegisterForIGBFiles();

}  // namespace Core
}  // namespace Zez
