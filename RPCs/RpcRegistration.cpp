// The prototypes of every call of this library, registered while the library loads, in the
// order the tables are listed here and the calls within each table: one line per table in
// each of the three lists below (its header, its definitions, its ids).
#include <cstdint>

#include "ModelBase/calls/TGeneratedRpc.h"

// Table headers:
#include "RPCs/login/AuthServerCalls.h"
#include "RPCs/login/CacheServerCalls.h"
#include "RPCs/login/LagAndTimeCalls.h"
#include "RPCs/login/ConnectionLoginCalls.h"
#include "RPCs/login/ConnectionZoneCalls.h"
#include "RPCs/login/LoginServerCalls.h"
#include "RPCs/login/AccountAdminCalls.h"
#include "RPCs/login/CharacterRenameCalls.h"
#include "RPCs/login/ZoneSessionCalls.h"
#include "RPCs/login/ClaimCalls.h"
#include "RPCs/login/ClusterAdminCalls.h"
#include "RPCs/login/CharacterSelectionCalls.h"
#include "RPCs/login/PregameCharacterCalls.h"
#include "RPCs/login/ServiceItemCalls.h"
#include "RPCs/social/LocalChatCalls.h"
#include "RPCs/social/ChatSessionCalls.h"
#include "RPCs/social/BuddyCalls.h"
#include "RPCs/social/ChatChannelCalls.h"
#include "RPCs/social/WhoCalls.h"
#include "RPCs/social/ChatAdminCalls.h"

namespace Zez::Qen {

#define RPC QEN_RPC_DEFINE
#define RPC_OBJ QEN_RPC_OBJ_DEFINE
// Table definitions:
#include "RPCs/login/AuthServerCalls.def"
#include "RPCs/login/CacheServerCalls.def"
#include "RPCs/login/LagAndTimeCalls.def"
#include "RPCs/login/ConnectionLoginCalls.def"
#include "RPCs/login/ConnectionZoneCalls.def"
#include "RPCs/login/LoginServerCalls.def"
#include "RPCs/login/AccountAdminCalls.def"
#include "RPCs/login/CharacterRenameCalls.def"
#include "RPCs/login/ZoneSessionCalls.def"
#include "RPCs/login/ClaimCalls.def"
#include "RPCs/login/ClusterAdminCalls.def"
#include "RPCs/login/CharacterSelectionCalls.def"
#include "RPCs/login/PregameCharacterCalls.def"
#include "RPCs/login/ServiceItemCalls.def"
#include "RPCs/social/LocalChatCalls.def"
#include "RPCs/social/ChatSessionCalls.def"
#include "RPCs/social/BuddyCalls.def"
#include "RPCs/social/ChatChannelCalls.def"
#include "RPCs/social/WhoCalls.def"
#include "RPCs/social/ChatAdminCalls.def"
#undef RPC
#undef RPC_OBJ

namespace RpcRegistration {

#define RPC QEN_RPC_ID
#define RPC_OBJ QEN_RPC_ID
// Table ids, so that two tables cannot share an id either:
inline constexpr uint32_t kLibraryCallIds[] = {
#include "RPCs/login/AuthServerCalls.def"
#include "RPCs/login/CacheServerCalls.def"
#include "RPCs/login/LagAndTimeCalls.def"
#include "RPCs/login/ConnectionLoginCalls.def"
#include "RPCs/login/ConnectionZoneCalls.def"
#include "RPCs/login/LoginServerCalls.def"
#include "RPCs/login/AccountAdminCalls.def"
#include "RPCs/login/CharacterRenameCalls.def"
#include "RPCs/login/ZoneSessionCalls.def"
#include "RPCs/login/ClaimCalls.def"
#include "RPCs/login/ClusterAdminCalls.def"
#include "RPCs/login/CharacterSelectionCalls.def"
#include "RPCs/login/PregameCharacterCalls.def"
#include "RPCs/login/ServiceItemCalls.def"
#include "RPCs/social/LocalChatCalls.def"
#include "RPCs/social/ChatSessionCalls.def"
#include "RPCs/social/BuddyCalls.def"
#include "RPCs/social/ChatChannelCalls.def"
#include "RPCs/social/WhoCalls.def"
#include "RPCs/social/ChatAdminCalls.def"
};
#undef RPC
#undef RPC_OBJ

static_assert(qenRpcIdsDistinct(kLibraryCallIds), "two calls of the library share a function id");

}  // namespace RpcRegistration

}  // namespace Zez::Qen
