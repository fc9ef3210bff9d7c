// The handler slots, senders and prototypes of the core calls, in table order.
#include "ModelBase/calls/CoreCalls.h"

namespace Zez::Qen {

#define RPC QEN_RPC_DEFINE
#define RPC_OBJ QEN_RPC_OBJ_DEFINE
#include "ModelBase/calls/CoreCalls.def"
#undef RPC
#undef RPC_OBJ

}  // namespace Zez::Qen
