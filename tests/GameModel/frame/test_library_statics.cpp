// What the game-model library holds from load: one prototype of each of its calls on the
// process-wide list, and the pulse intervals that no owner has created yet reading as invalid.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "NetBase/rpc/Rpc.h"

using namespace Zez;
using namespace Zez::Qen;

TEST(GameModelLibraryStatics, EachCallHasOnePrototypeInTheRegistry) {
  CRpcMgr::Cleanup();
  CRpcMgr* registry = CRpcMgr::GetInstance();
  std::map<std::string, int> seen;
  for (int i = 0; i < registry->getRpcTypeCount(); ++i) ++seen[registry->getRpcTypeNameByIndex(i)];
  int found = 0;
#define RPC(Name, Fid, ...)                           \
  EXPECT_EQ(seen[#Name], 1) << #Name;                 \
  EXPECT_STREQ(registry->getRpcTypeName(Fid), #Name); \
  ++found;
#define RPC_OBJ RPC
#include "GameModel/frame/GameModelCalls.def"
#undef RPC
#undef RPC_OBJ
  EXPECT_EQ(found, 33);
  CRpcMgr::Cleanup();
}

TEST(GameModelLibraryStatics, PulseIntervalsWithoutAnOwnerYetReadInvalid) {
  const std::pair<const char*, uint8_t> ids[] = {
      {"PulseShipMotion", qenShipTypeConstants::PulseShipMotion},
      {"PulseShipUpdates", qenShipTypeConstants::PulseShipUpdates},
      {"PulseShipCrewEffectUpdates", qenShipTypeConstants::PulseShipCrewEffectUpdates},
      {"PulseShipDamage", qenShipTypeConstants::PulseShipDamage},
      {"PulseDirectionalEffects", qenShipTypeConstants::PulseDirectionalEffects},
      {"PulseGroupStrength", qenShipTypeConstants::PulseGroupStrength},
      {"s_iEffectPulseInterval", qenGameEffectContainer::s_iEffectPulseInterval},
  };
  for (const auto& [name, id] : ids) EXPECT_EQ(id, qenPulseObject::InvalidInterval) << name;
}
