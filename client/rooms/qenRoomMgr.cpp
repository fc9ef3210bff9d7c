#include "client/rooms/qenRoomMgr.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenRoomMgr, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenRoomMgr)

}  // namespace Zez::Qen
