// An effects file and a named-times file from arbitrary text: the first half of the input is read
// as the named times, the rest as effect templates of whatever classes the sections name.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "BaseKit/frame/qenNugget.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "platform/engine/io/igRegistry.h"

using namespace Zez;
using namespace Zez::Qen;

namespace fuzzEffectIni {

// The registry reads files only, so each input goes through in-memory files.
int scratchFd(int which) {
  static const int fds[2] = {memfd_create("fuzz_effect_times", 0), memfd_create("fuzz_effect_templates", 0)};
  return fds[which];
}

igSmartPointer<igRegistry> readText(int which, const uint8_t* data, size_t size) {
  const int fd = scratchFd(which);
  if (fd < 0 || ftruncate(fd, 0) != 0) return nullptr;
  if (size > 0 && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) return nullptr;
  igSmartPointer<igRegistry> registry = igRegistry::_instantiateRef();
  registry->setCaseInsensitive(true);
  if (!registry->load(("/proc/self/fd/" + std::to_string(fd)).c_str())) return nullptr;
  return registry;
}

}  // namespace fuzzEffectIni

using namespace fuzzEffectIni;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    libGameModel_arkRegister();
    return true;
  }();
  (void)registered;
  const size_t half = size / 2;
  qenGameEffectManager::init();
  if (igSmartPointer<igRegistry> times = readText(0, data, half)) {
    igSmartPointer<qenNamedFloatList> list = qenNamedFloatList::_instantiateRef();
    const int section = times->findSection("NamedTimes");
    if (section >= 0) list->readFromRegistry(times.get(), section);
    qenGameEffectManager::getInstance()->setNamedTimes(list.get());
  }
  if (igSmartPointer<igRegistry> effects = readText(1, data + half, size - half)) {
    igSmartPointer<qenGameEffectNugget> nugget = qenGameEffectNugget::_instantiateRef();
    nugget->initInternal(effects.get());
  }
  qenGameEffectManager::cleanup();
  return 0;
}
