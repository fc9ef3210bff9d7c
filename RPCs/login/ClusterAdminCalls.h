#pragma once
// The cluster administration and dispatch calls: one class per line of
// ClusterAdminCalls.def, with its handler slot fptr_<Call> and its shared-object sender <Call>SO.
#include "GameModel/frame/qenValidateConnectionInfo.h"
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define QEN_RPC_TABLE "RPCs/login/ClusterAdminCalls.def"
#define QEN_RPC_TABLE_IDS kClusterAdminCallIds
#include "ModelBase/calls/RpcTableDeclare.inc"

}  // namespace Zez::Qen
