#pragma once
// The migration-code, service-item and crash-transfer calls: one class per line of
// ServiceItemCalls.def, with its handler slot fptr_<Call> and its shared-object sender <Call>SO.
#include "GameModel/items/qenContainer.h"
#include "ModelBase/calls/RpcWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define QEN_RPC_TABLE "RPCs/login/ServiceItemCalls.def"
#define QEN_RPC_TABLE_IDS kServiceItemCallIds
#include "ModelBase/calls/RpcTableDeclare.inc"

}  // namespace Zez::Qen
