#pragma once
// The object-addressed calls of the game model: one class per line of GameModelCalls.def, with
// its handler slot fptr_<Call> and its shared-object sender <Call>SO.
#include "GameModel/world/qenControlledZoneObject.h"
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define QEN_RPC_TABLE "GameModel/frame/GameModelCalls.def"
#define QEN_RPC_TABLE_IDS kGameModelCallIds
#include "ModelBase/calls/RpcTableDeclare.inc"

}  // namespace Zez::Qen
