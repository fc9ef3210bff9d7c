#pragma once
// The chat administration and snoop calls: one class per line of ChatAdminCalls.def, with its
// handler slot fptr_<Call> and its shared-object sender <Call>SO.
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define QEN_RPC_TABLE "RPCs/social/ChatAdminCalls.def"
#define QEN_RPC_TABLE_IDS kChatAdminCallIds
#include "ModelBase/calls/RpcTableDeclare.inc"

}  // namespace Zez::Qen
