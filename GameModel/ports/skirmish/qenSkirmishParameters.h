#pragma once
// A skirmish's match settings as one value record: kind of battle, map, lobby and owner names,
// time limit and respawns. It travels packed inside other records and calls.
#include <cstdint>

#include "GameModel/ports/skirmish/qenSkirmishRules.h"
#include "ModelBase/shared/qenSharedObject.h"

class CPackedData;

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenSkirmishParameters : public qenSharedObject {
  IG_DECLARE_CLASS(qenSkirmishParameters, qenSharedObject)

 public:
  IG_FIELD(qenSkirmishRules, battleType);
  IG_FIELD(igStringRef, encounter);
  IG_FIELD(igStringRef, mapThumbnail);
  IG_FIELD(igStringRef, lobbyName);
  IG_FIELD(igStringRef, ownerName);
  IG_FIELD(bool, enableTimeLimit);
  IG_FIELD(bool, enableRespawn);
  IG_FIELD(bool, enableSharedRespawns);
  IG_FIELD(uint32_t, battleTimeLimit);
  IG_FIELD(uint32_t, respawnCount);  // 0 with respawn enabled: unlimited
  IG_FIELD(uint32_t, respawnTimer);  // seconds
  IG_FIELD(int32_t, cloneId);        // reserved when the record is first packed; -1 none yet

  IG_GETSET(battleType, BattleType)
  IG_GETSET(encounter, Encounter)
  IG_GETSET(mapThumbnail, MapThumbnail)
  IG_GETSET(lobbyName, LobbyName)
  IG_GETSET(ownerName, OwnerName)
  IG_GETSET(enableTimeLimit, EnableTimeLimit)
  IG_GETSET(enableRespawn, EnableRespawn)
  IG_GETSET(enableSharedRespawns, EnableSharedRespawns)
  IG_GETSET(battleTimeLimit, BattleTimeLimit)
  IG_GETSET(respawnCount, RespawnCount)
  IG_GETSET(respawnTimer, RespawnTimer)
  IG_GETSET(cloneId, CloneId)

  // Reserves the clone id from the class table first when none is held; then the fields.
  void pack(CPackedData* data);
  void unpack(CPackedData* data);
};

}  // namespace Zez::Qen
