#pragma once
// The log-in calls of the connection server: one class per line of
// ConnectionLoginCalls.def, with its handler slot fptr_<Call> and its shared-object sender <Call>SO.
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define QEN_RPC_TABLE "RPCs/login/ConnectionLoginCalls.def"
#define QEN_RPC_TABLE_IDS kConnectionLoginCallIds
#include "ModelBase/calls/RpcTableDeclare.inc"

}  // namespace Zez::Qen
