#pragma once
// The zone change, transfer and connection-administration calls of the connection server: one
// class per line of ConnectionZoneCalls.def, with its handler slot fptr_<Call> and its shared-object sender <Call>SO.
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define QEN_RPC_TABLE "RPCs/login/ConnectionZoneCalls.def"
#define QEN_RPC_TABLE_IDS kConnectionZoneCallIds
#include "ModelBase/calls/RpcTableDeclare.inc"

}  // namespace Zez::Qen
