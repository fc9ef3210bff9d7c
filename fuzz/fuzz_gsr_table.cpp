// A group-strength-ratio table file from arbitrary text: read as the combat configuration reads
// it, built into a table, looked up at a few strengths and packed and read back.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "NetBase/transport/PackedData.h"

using namespace Zez;
using namespace Zez::Qen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    libGameModel_arkRegister();
    return true;
  }();
  (void)registered;
  // The reader takes a file name, so each input goes through an in-memory file.
  static const int fd = memfd_create("fuzz_gsr_table", 0);
  if (fd < 0 || ftruncate(fd, 0) != 0) return 0;
  if (size > 0 && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) return 0;
  igSmartPointer<igIntList> keys = igIntList::_instantiateRef();
  igSmartPointer<igFloatList> values = igFloatList::_instantiateRef();
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  if (!qenGroupStrengthRatioBucketList::readTableFile(path.c_str(), keys.get(), values.get())) return 0;
  igSmartPointer<qenGroupStrengthRatioBucketList> table =
      qenGroupStrengthRatioBucketList::create(keys.get(), values.get());
  if (!table) return 0;
  for (int strength : {INT32_MIN, -1, 0, 1, 10, 100, INT32_MAX}) (void)table->getGroupStrengthRatio(strength);
  CPackedData packed;
  table->pack(&packed);
  CPackedData reader(packed.data(), static_cast<int>(packed.size()));
  igSmartPointer<qenGroupStrengthRatioBucketList> copy = qenGroupStrengthRatioBucketList::_instantiateRef();
  copy->unpack(&reader);
  if (copy->getBucketKeys()->getCount() != table->getBucketKeys()->getCount()) __builtin_trap();
  return 0;
}
