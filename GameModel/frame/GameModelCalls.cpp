// The handler slots, senders and prototypes of the game model's calls, in table order.
#include "GameModel/frame/GameModelCalls.h"

namespace Zez::Qen {

#define RPC QEN_RPC_DEFINE
#define RPC_OBJ QEN_RPC_OBJ_DEFINE
#include "GameModel/frame/GameModelCalls.def"
#undef RPC
#undef RPC_OBJ

}  // namespace Zez::Qen
