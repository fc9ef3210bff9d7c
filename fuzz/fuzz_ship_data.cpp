// Ship data from arbitrary ini text: the same input is the hit locations file, the cannon types
// file and a ship type file whose "ShipParts" section (or, without one, every section) gives the
// per-type hit locations; it is also read as a whole ship type, with a ship's constants made
// from it. Each input is one in-memory file, which both data files point at.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BaseKit/config/qenIniRegistry.h"
#include "FuzzGameFolder.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "GameModel/ships/constants/qenBatteryPosition.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "GameModel/ships/constants/qenShipHitLocation.h"
#include "GameModel/ships/weapons/qenCannonType.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/io/igRegistry.h"

using namespace Zez;
using namespace Zez::Qen;

namespace fuzzShipData {

int shipDataScratchFd() {
  static const int fd = memfd_create("fuzz_ship_data", 0);
  return fd;
}

// The game folder's two data files are links to the in-memory file.
void shipDataPrepareOnce() {
  static const bool ready = [] {
    libGameModel_arkRegister();
    fuzzGameFolder::make("shipdatafuzz", "data/combat");
    InitRemotePath(fuzzGameFolder::path().c_str());
    const std::string target = "/proc/self/fd/" + std::to_string(shipDataScratchFd());
    for (const char* name : {"/data/combat/hitlocations.ini", "/data/combat/cannontypes.ini"})
      std::filesystem::create_symlink(target, fuzzGameFolder::path() + name);
    return true;
  }();
  (void)ready;
}

}  // namespace fuzzShipData

using namespace fuzzShipData;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  shipDataPrepareOnce();
  const int fd = shipDataScratchFd();
  if (fd < 0 || ftruncate(fd, 0) != 0) return 0;
  if (size > 0 && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) return 0;

  igSmartPointer<qenShipHitNugget> parts = qenShipHitNugget::_instantiateRef();
  const bool haveParts = parts->buildNuggetFromXML(nullptr);

  igSmartPointer<qenCannonNugget> cannons = qenCannonNugget::_instantiateRef();
  if (cannons->buildNuggetFromXML(nullptr)) cannons->initFromNugget(nullptr);

  igSmartPointer<igRegistry> file = createInsensitiveRegistry();
  if (haveParts && file->load(("/proc/self/fd/" + std::to_string(fd)).c_str())) {
    const int shipParts = file->findSection("ShipParts");
    for (int s = 0; s < file->getSectionCount(); ++s) {
      if (shipParts >= 0 && s != shipParts) continue;
      igSmartPointer<qenCombatantTypeHitLocationList> located = qenCombatantTypeHitLocationList::_instantiateRef();
      for (int32_t i = 0; i < qenShipHitLocation::getCount(); ++i) {
        qenShipHitLocation* part = qenShipHitLocation::get(i);
        part->getAimTarget();
        part->isIndestructible();
        igSmartPointer<qenCombatantTypeHitLocation> made = qenCombatantTypeHitLocation::create("Fuzz", part, file, s);
        if (made) located->append(made.get());
      }
      for (int32_t i = 0; i < located->getCount(); ++i) {
        located->get(i)->findRoot();
        located->get(i)->isUnfurled(0.5f);
      }
    }
    igSmartPointer<qenBatteryPosition> position = qenBatteryPosition::_instantiateRef();
    for (int s = 0; s < file->getSectionCount(); ++s) {
      readObjectFromRegistry(position, file, s, false, false);
      position->init(nullptr);
    }
    // The same text as a ship type file, and a ship's constants made from it.
    igSmartPointer<qenShipTypeConstants> type = qenShipTypeConstants::_instantiateRef();
    type->setName("Fuzz");
    type->initFromRegistry(file);
    qenStaticCombatantConstants* statics = type->getStaticConstants();
    statics->getOutfitSize();
    statics->findBatteryPosition(qenEnums::NODECK, qenEnums::NO_ARC, qenEnums::NO_GUNSTYLE);
    for (int32_t i = -1; i <= statics->getBatteryCount(); ++i) type->getMaxCannonCount(i);
    type->getFullPathName();
    igSmartPointer<qenMyCombatantConstants> bundle = qenMyCombatantConstants::_instantiateRef();
    bundle->init(type.get(), "FuzzDeed", "", (size & 1) != 0);
    for (int32_t area = -1; area <= qenEnums::DAMAGE_AREA_UNKNOWN_MAST; ++area) {
      bundle->getMaxIntegrity(static_cast<qenEnums::DamageArea>(area));
      bundle->getDefenseMod(static_cast<qenEnums::DamageArea>(area));
      bundle->getAreaReceiveDamageMult(static_cast<qenEnums::DamageArea>(area));
    }
    for (int32_t area = -1; area <= qenEnums::REPAIR_AREA_MAX; ++area) {
      bundle->getMaxIntegrity(static_cast<qenEnums::RepairArea>(area));
    }
    bundle->getSpeedForWindAngle(0.5f);
    bundle->getSidewaysDragCoeff();
    bundle->insuranceValue();
    type->resetDynamicConstants(bundle.get());
    igSmartPointer<qenShipConfiguration> config = qenShipConfiguration::_instantiateRef();
    for (int s = 0; s < file->getSectionCount(); ++s) config->initFromRegistry(file, file->getSectionName(s));
  }
  parts->cleanup();
  cannons->cleanup();
  return 0;
}
