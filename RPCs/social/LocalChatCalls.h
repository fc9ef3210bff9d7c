#pragma once
// The local chat, character start, preference, sound and chat-side notice calls: one class per line
// of LocalChatCalls.def, with its handler slot fptr_<Call> and its shared-object sender <Call>SO.
#include "GameModel/character/qenCharacter.h"
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define QEN_RPC_TABLE "RPCs/social/LocalChatCalls.def"
#define QEN_RPC_TABLE_IDS kLocalChatCallIds
#include "ModelBase/calls/RpcTableDeclare.inc"

}  // namespace Zez::Qen
