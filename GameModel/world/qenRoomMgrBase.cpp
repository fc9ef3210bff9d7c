#include "GameModel/world/qenRoomMgrBase.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenRoomMgrBase, GameModel, IG_ABSTRACT | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenRoomMgrBase)

qenRoomMgrBase* qenRoomMgrBase::s_instance = nullptr;

}  // namespace Zez::Qen
