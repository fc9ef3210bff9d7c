#pragma once
// The per-instance set-up of an encounter: the trigger events it starts with, its cast mappings,
// its spawn mappings, the nation it is made for and whether it persists. Zone aliases hand their
// set-up to it.
#include "BaseKit/config/qenEnums.h"
#include "GameModel/encounters/qenRoleMapping.h"
#include "GameModel/encounters/qenSpawnMapping.h"
#include "ModelBase/calls/RpcWords.h"
#include "platform/engine/core/igStringRefList.h"

class CPackedData;

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenTweaker : public igObject {
  IG_DECLARE_CLASS(qenTweaker, igObject)

 public:
  IG_FIELD(igSmartPointer<igStringRefList>, events);
  IG_FIELD(igSmartPointer<qenRoleMappingList>, roleMapping);
  IG_FIELD(igSmartPointer<qenPersonaMappingList>, personaMapping);
  IG_FIELD(igSmartPointer<qenPersonaToRoleMappingList>, personaToRoleMapping);
  IG_FIELD(igSmartPointer<qenSpawnMappingList>, spawnMappings);
  IG_FIELD(qenEnums::Nation, nation);
  IG_FIELD(bool, persistentEncounter);

  IG_GET(events, Events)
  IG_GET(roleMapping, RoleMapping)
  IG_GET(personaMapping, PersonaMapping)
  IG_GET(personaToRoleMapping, PersonaToRoleMapping)
  IG_GET(spawnMappings, SpawnMappings)
  IG_GETSET(nation, Nation)
  IG_GETSET(persistentEncounter, PersistentEncounter)

  // The fields that carry the packing mark, in declaration order.
  void pack(CPackedData* data) const;
  void unpack(CPackedData* data);
};
using w_qenTweakerRef = qenRpcByContents<qenTweaker, "qenTweakerRef">;

}  // namespace Zez::Qen
