#pragma once
// The notification and privilege calls of the shared-object core: one class per line of
// CoreCalls.def, with its handler slot fptr_<Call> and its shared-object sender <Call>SO.
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define RPC QEN_RPC_DECLARE
#define RPC_OBJ QEN_RPC_OBJ_DECLARE
#include "ModelBase/calls/CoreCalls.def"
#undef RPC
#undef RPC_OBJ

#define RPC QEN_RPC_ID
#define RPC_OBJ QEN_RPC_ID
inline constexpr uint32_t kCoreCallIds[] = {
#include "ModelBase/calls/CoreCalls.def"
};
#undef RPC
#undef RPC_OBJ
static_assert(qenRpcIdsDistinct(kCoreCallIds), "two core calls share a function id");

}  // namespace Zez::Qen
