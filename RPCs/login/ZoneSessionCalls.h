#pragma once
// The calls of a player's session in a zone and the servers' zone loading: one class per line of
// ZoneSessionCalls.def, with its handler slot fptr_<Call> and its shared-object sender <Call>SO.
#include "GameModel/encounters/qenTweaker.h"
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define QEN_RPC_TABLE "RPCs/login/ZoneSessionCalls.def"
#define QEN_RPC_TABLE_IDS kZoneSessionCallIds
#include "ModelBase/calls/RpcTableDeclare.inc"

}  // namespace Zez::Qen
