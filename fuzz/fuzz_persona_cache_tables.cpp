// The two persona cache tables on arbitrary bytes: the same input read as the mission-stage
// table and as the role table, then looked up.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/npcs/qenMissionPersonaMappingList.h"
#include "GameModel/encounters/npcs/qenRolePersonaMappingTable.h"
#include "fuzz/FuzzGameFolder.h"

namespace fuzzPersonaCacheTables {

// Both cache files of the game folder are links to one in-memory file, which each input
// replaces, so nothing is written to disk per run.
int scratchFd() {
  static const int fd = [] {
    const int made = memfd_create("fuzz_persona_cache_tables", 0);
    if (made < 0) std::abort();
    const std::string target = "/proc/self/fd/" + std::to_string(made);
    fuzzGameFolder::make("persona-cache", "cache");
    for (const char* file : {"/cache/MissionPersonaMap.csv", "/cache/RolePersonaMap.csv"}) {
      if (symlink(target.c_str(), (fuzzGameFolder::path() + file).c_str()) != 0) std::abort();
    }
    Zez::Qen::libGameModel_arkRegister();
    return made;
  }();
  return fd;
}

}  // namespace fuzzPersonaCacheTables

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zez;
  using namespace Zez::Qen;
  const int fd = fuzzPersonaCacheTables::scratchFd();
  if (ftruncate(fd, 0) != 0) return 0;
  if (size > 0 && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) return 0;

  igSmartPointer<qenMissionPersonaMappingList> missions = qenMissionPersonaMappingList::_instantiateRef();
  missions->loadFromCSV();
  for (int32_t i = 0; i < missions->getCount(); ++i) (void)missions->findByName(missions->get(i)->getName());

  igSmartPointer<qenRolePersonaMappingTable> roles = qenRolePersonaMappingTable::_instantiateRef();
  roles->loadFromCSV();
  for (int32_t i = 0; i < roles->getCount(); ++i) {
    const qenRolePersonaMappings* group = roles->findByName(roles->get(i)->getRoleName());
    for (int32_t p = 0; group != nullptr && p < group->getCount(); ++p) (void)group->get(p)->getPort();
  }
  return 0;
}
