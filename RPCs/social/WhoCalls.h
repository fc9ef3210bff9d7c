#pragma once
// The who and looking-for-group calls: one class per line of WhoCalls.def, with its handler slot
// fptr_<Call> and its shared-object sender <Call>SO.
#include "GameModel/frame/qenWhoInfo.h"
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define QEN_RPC_TABLE "RPCs/social/WhoCalls.def"
#define QEN_RPC_TABLE_IDS kWhoCallIds
#include "ModelBase/calls/RpcTableDeclare.inc"

}  // namespace Zez::Qen
