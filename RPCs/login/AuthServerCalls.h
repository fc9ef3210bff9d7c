#pragma once
// The calls between the login servers and the authentication server: one class per line of
// AuthServerCalls.def, with its handler slot fptr_<Call> and its shared-object sender <Call>SO.
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define QEN_RPC_TABLE "RPCs/login/AuthServerCalls.def"
#define QEN_RPC_TABLE_IDS kAuthServerCallIds
#include "ModelBase/calls/RpcTableDeclare.inc"

}  // namespace Zez::Qen
