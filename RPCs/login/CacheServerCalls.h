#pragma once
// The calls between the zone servers and the cache server: one class per line of
// CacheServerCalls.def, with its handler slot fptr_<Call> and its shared-object sender <Call>SO.
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define QEN_RPC_TABLE "RPCs/login/CacheServerCalls.def"
#define QEN_RPC_TABLE_IDS kCacheServerCallIds
#include "ModelBase/calls/RpcTableDeclare.inc"

}  // namespace Zez::Qen
