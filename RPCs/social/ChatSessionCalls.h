#pragma once
// The chat server's character session, chat configuration and object report calls: one class per
// line of ChatSessionCalls.def, with its handler slot fptr_<Call> and its shared-object sender
// <Call>SO.
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define QEN_RPC_TABLE "RPCs/social/ChatSessionCalls.def"
#define QEN_RPC_TABLE_IDS kChatSessionCallIds
#include "ModelBase/calls/RpcTableDeclare.inc"

}  // namespace Zez::Qen
