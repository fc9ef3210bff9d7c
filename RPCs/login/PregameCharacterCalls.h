#pragma once
// The login server's pre-game character calls: one class per line of
// PregameCharacterCalls.def, with its handler slot fptr_<Call> and its shared-object sender <Call>SO.
#include "GameModel/character/appearance/qenAvatarDesc.h"
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define QEN_RPC_TABLE "RPCs/login/PregameCharacterCalls.def"
#define QEN_RPC_TABLE_IDS kPregameCharacterCallIds
#include "ModelBase/calls/RpcTableDeclare.inc"

}  // namespace Zez::Qen
