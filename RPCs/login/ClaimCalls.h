#pragma once
// The claimable-item and benefit calls: one class per line of
// ClaimCalls.def, with its handler slot fptr_<Call> and its shared-object sender <Call>SO.
#include "GameModel/items/qenGameFeatureDesc.h"
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define QEN_RPC_TABLE "RPCs/login/ClaimCalls.def"
#define QEN_RPC_TABLE_IDS kClaimCallIds
#include "ModelBase/calls/RpcTableDeclare.inc"

}  // namespace Zez::Qen
