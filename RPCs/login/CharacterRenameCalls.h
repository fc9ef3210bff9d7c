#pragma once
// The character rename and nation switch calls: one class per line of
// CharacterRenameCalls.def, with its handler slot fptr_<Call> and its shared-object sender <Call>SO.
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define QEN_RPC_TABLE "RPCs/login/CharacterRenameCalls.def"
#define QEN_RPC_TABLE_IDS kCharacterRenameCallIds
#include "ModelBase/calls/RpcTableDeclare.inc"

}  // namespace Zez::Qen
