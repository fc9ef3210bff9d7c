#pragma once
// The account administration and login-server upkeep calls: one class per line of
// AccountAdminCalls.def, with its handler slot fptr_<Call> and its shared-object sender <Call>SO.
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define QEN_RPC_TABLE "RPCs/login/AccountAdminCalls.def"
#define QEN_RPC_TABLE_IDS kAccountAdminCallIds
#include "ModelBase/calls/RpcTableDeclare.inc"

}  // namespace Zez::Qen
