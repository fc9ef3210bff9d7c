#pragma once
// The buddy, ignore and spam-report calls: one class per line of BuddyCalls.def, with its handler
// slot fptr_<Call> and its shared-object sender <Call>SO.
#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define QEN_RPC_TABLE "RPCs/social/BuddyCalls.def"
#define QEN_RPC_TABLE_IDS kBuddyCallIds
#include "ModelBase/calls/RpcTableDeclare.inc"

}  // namespace Zez::Qen
