#pragma once
// The connection server's character list and selection calls: one class per line of
// CharacterSelectionCalls.def, with its handler slot fptr_<Call> and its shared-object sender <Call>SO.
#include "GameModel/character/qenCharacterInfo.h"
#include "GameModel/ports/qenNationInfo.h"
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define QEN_RPC_TABLE "RPCs/login/CharacterSelectionCalls.def"
#define QEN_RPC_TABLE_IDS kCharacterSelectionCallIds
#include "ModelBase/calls/RpcTableDeclare.inc"

}  // namespace Zez::Qen
