#pragma once
// The calls between the zone servers and the cache server: one class per line of
// CacheServerCalls.def, with its handler slot fptr_<Call> and its shared-object sender <Call>SO.
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define RPC QEN_RPC_DECLARE
#define RPC_OBJ QEN_RPC_OBJ_DECLARE
#include "RPCs/login/CacheServerCalls.def"
#undef RPC
#undef RPC_OBJ

#define RPC QEN_RPC_ID
#define RPC_OBJ QEN_RPC_ID
inline constexpr uint32_t kCacheServerCallIds[] = {
#include "RPCs/login/CacheServerCalls.def"
};
#undef RPC
#undef RPC_OBJ
static_assert(qenRpcIdsDistinct(kCacheServerCallIds), "two calls of CacheServerCalls.def share a function id");

}  // namespace Zez::Qen
