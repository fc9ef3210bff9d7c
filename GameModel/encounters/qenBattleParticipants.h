#pragma once
// Who fights an ad hoc battle: a player's place in it and an AI ship to spawn. Here only the
// levels that group strength reads; their other fields come with the battle code.
#include <cstdint>

#include "BaseKit/data/qenPackedContainers.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenPlayerLocationMapping : public igObject {
  IG_DECLARE_CLASS(qenPlayerLocationMapping, igObject)

 public:
  IG_FIELD(int32_t, level);      // the captain's level
  IG_FIELD(int32_t, shipLevel);  // the ship's level
  IG_GETSET(level, Level)
  IG_GETSET(shipLevel, ShipLevel)
};

class qenPlayerLocationMappingList : public qenTPacketObjectList<qenPlayerLocationMapping> {
  IG_DECLARE_CLASS(qenPlayerLocationMappingList, qenTPacketObjectList<qenPlayerLocationMapping>)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenAISpawn : public igObject {
  IG_DECLARE_CLASS(qenAISpawn, igObject)

 public:
  IG_FIELD(int32_t, shipLevel);
  IG_GETSET(shipLevel, ShipLevel)
};

class qenAISpawnList : public qenTPacketObjectList<qenAISpawn> {
  IG_DECLARE_CLASS(qenAISpawnList, qenTPacketObjectList<qenAISpawn>)
};

}  // namespace Zez::Qen
