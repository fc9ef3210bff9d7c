#pragma once
// The notification and privilege calls of the shared-object core: one class per line of
// CoreCalls.def, with its handler slot fptr_<Call> and its shared-object sender <Call>SO.
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define QEN_RPC_TABLE "ModelBase/calls/CoreCalls.def"
#define QEN_RPC_TABLE_IDS kCoreCallIds
#include "ModelBase/calls/RpcTableDeclare.inc"

}  // namespace Zez::Qen
