#pragma once
// The lag probe, call round trip and server-time calls: one class per line of
// LagAndTimeCalls.def, with its handler slot fptr_<Call> and its shared-object sender <Call>SO.
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define QEN_RPC_TABLE "RPCs/login/LagAndTimeCalls.def"
#define QEN_RPC_TABLE_IDS kLagAndTimeCallIds
#include "ModelBase/calls/RpcTableDeclare.inc"

}  // namespace Zez::Qen
