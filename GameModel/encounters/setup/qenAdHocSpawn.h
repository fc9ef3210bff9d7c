#pragma once
// What a persona contributes to open-sea encounters, and as what and where an AI ship of an
// open-sea battle is spawned again (the argument of the respawn call).
#include <cstdint>

#include "BaseKit/data/qenPackedContainers.h"
#include "ModelBase/calls/RpcWords.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenAdHocSpawn : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenAdHocSpawn, qenCustomPackObject)

 public:
  IG_FIELD(igStringRef, personaName);
  IG_FIELD(igStringRef, spawnTable);
  IG_FIELD(igStringRef, personality);  // AI personality name
  IG_FIELD(igSmartPointer<igStringRefList>, personaAdjectives);

  IG_GETSET(personaName, PersonaName)
  IG_GETSET(spawnTable, SpawnTable)
  IG_GETSET(personality, Personality)
  IG_GET(personaAdjectives, PersonaAdjectives)
};

class qenAdHocSpawnList : public qenTPacketObjectList<qenAdHocSpawn> {
  IG_DECLARE_CLASS(qenAdHocSpawnList, qenTPacketObjectList<qenAdHocSpawn>)
};

class qenAdHocRespawnDesc : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenAdHocRespawnDesc, qenCustomPackObject)

 public:
  IG_FIELD(igStringRef, personaName);
  IG_FIELD(igStringRef, deedType);
  IG_FIELD(igStringRef, constantsName);  // the combatant constants
  IG_FIELD(int32_t, shipLevel);
  IG_FIELD(int32_t, avatarLevel);
  IG_FIELD(igVec3f, position);
  IG_FIELD(float, rotation);
  IG_FIELD(igStringRef, destPort);
  IG_FIELD(int32_t, oldZoneObjectClientID);  // -1: the ship had none

  IG_GETSET(personaName, PersonaName)
  IG_GETSET(deedType, DeedType)
  IG_GETSET(constantsName, ConstantsName)
  IG_GETSET(shipLevel, ShipLevel)
  IG_GETSET(avatarLevel, AvatarLevel)
  IG_GETSET(position, Position)
  IG_GETSET(rotation, Rotation)
  IG_GETSET(destPort, DestPort)
  IG_GETSET(oldZoneObjectClientID, OldZoneObjectClientID)
};
using w_qenAdHocRespawnDescRef = qenRpcByContents<qenAdHocRespawnDesc, "qenAdHocRespawnDescRef">;

}  // namespace Zez::Qen
