#pragma once
// The object-addressed calls of the game model: one class per line of GameModelCalls.def, with
// its handler slot fptr_<Call> and its shared-object sender <Call>SO.
#include "GameModel/character/appearance/qenAvatarDesc.h"
#include "GameModel/encounters/qenAdHocInfo.h"
#include "GameModel/frame/qenAvatarCallWords.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/items/economy/qenEconStructure.h"
#include "GameModel/ships/combatant/qenCombatant.h"
#include "GameModel/skills/qenSkillType.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "GameModel/world/qenZoneObject.h"
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define QEN_RPC_TABLE "GameModel/frame/GameModelCalls.def"
#define QEN_RPC_TABLE_IDS kGameModelCallIds
#include "ModelBase/calls/RpcTableDeclare.inc"

}  // namespace Zez::Qen
