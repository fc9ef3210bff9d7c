#pragma once
// The organisation, direct, named-channel and system chat calls: one class per line of
// ChatChannelCalls.def, with its handler slot fptr_<Call> and its shared-object sender <Call>SO.
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define QEN_RPC_TABLE "RPCs/social/ChatChannelCalls.def"
#define QEN_RPC_TABLE_IDS kChatChannelCallIds
#include "ModelBase/calls/RpcTableDeclare.inc"

}  // namespace Zez::Qen
