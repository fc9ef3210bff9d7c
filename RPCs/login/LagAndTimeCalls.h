#pragma once
// The lag probe, call round trip and server-time calls: one class per line of
// LagAndTimeCalls.def, with its handler slot fptr_<Call> and its shared-object sender <Call>SO.
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define RPC QEN_RPC_DECLARE
#define RPC_OBJ QEN_RPC_OBJ_DECLARE
#include "RPCs/login/LagAndTimeCalls.def"
#undef RPC
#undef RPC_OBJ

#define RPC QEN_RPC_ID
#define RPC_OBJ QEN_RPC_ID
inline constexpr uint32_t kLagAndTimeCallIds[] = {
#include "RPCs/login/LagAndTimeCalls.def"
};
#undef RPC
#undef RPC_OBJ
static_assert(qenRpcIdsDistinct(kLagAndTimeCallIds), "two calls of LagAndTimeCalls.def share a function id");

}  // namespace Zez::Qen
