// The prototypes of every call of this library, registered while the library loads. The
// tables are found by the build (vexil_rpc_tables in RPCs/CMakeLists.txt): every *Calls.def
// under RPCs/ is one, listed in the two generated files below.
#include <cstdint>

#include "ModelBase/calls/TGeneratedRpc.h"
#include "RPCs/RpcTableHeaders.inc"

namespace Zez::Qen {

#define RPC QEN_RPC_DEFINE
#define RPC_OBJ QEN_RPC_OBJ_DEFINE
#include "RPCs/RpcTableDefs.inc"
#undef RPC
#undef RPC_OBJ

namespace RpcRegistration {

#define RPC QEN_RPC_ID
#define RPC_OBJ QEN_RPC_ID
// Table ids, so that two tables cannot share an id either:
inline constexpr uint32_t kLibraryCallIds[] = {
#include "RPCs/RpcTableDefs.inc"
};
#undef RPC
#undef RPC_OBJ

static_assert(qenRpcIdsDistinct(kLibraryCallIds), "two calls of the library share a function id");

}  // namespace RpcRegistration

}  // namespace Zez::Qen
